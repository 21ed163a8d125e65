// A building geometry's plan and elevations in a real window, with the
// choices a screen gives: level, plenums, the four elevations, labels and
// edge lengths. Its screenshots (the plan, then the north elevation) are
// kept as test artefacts, looked at, not compared by pixels.
//   orv_geometry_window <screenshot.png>

#include "simulation/project/geometry/footprint_shapes.h"
#include "simulation/project/geometry/widgets/chart_view.h"

#include "simulation/project/geometry/footprint_fixture.h"
#include "ui/controls/widgets/window_screenshot.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdio>

namespace
{

// The view with its choices over a geometry drawn into Chart.
class TGeometryWindow : public QWidget
{
public:
    // Fills the choices first and connects their signals last. Adding the first level and ticking
    // the boxes would otherwise emit changes that call ShowPlan before FView exists.
    TGeometryWindow(TOrvCustomBuildingGeometry& Geometry, TOrvChart& Chart) : FGeometry(Geometry)
    {
        auto* choices = new QHBoxLayout;
        FLevel = new QComboBox;
        // Level 0 is offered only with an underground. The level travels as item data because the
        // position differs from it: without an underground, position 0 is level 1.
        for (int l = Geometry.HaveUnderGround() ? 0 : 1; l <= Geometry.NbOfFloors(); ++l)
            FLevel->addItem(QString::number(l), l);
        FPlenum = new QCheckBox(QStringLiteral("Plénums"));
        FLabels = new QCheckBox(QStringLiteral("Étiquettes"));
        FLengths = new QCheckBox(QStringLiteral("Longueurs"));
        FLabels->setChecked(true);
        FLengths->setChecked(true);
        choices->addWidget(FLevel);
        choices->addWidget(FPlenum);
        choices->addWidget(FLabels);
        choices->addWidget(FLengths);
        auto* plan = new QPushButton(QStringLiteral("Plan"));
        choices->addWidget(plan);
        connect(plan, &QPushButton::clicked, this, [this] { ShowPlan(); });
        const std::array<std::pair<const char*, TOrvOrientation>, 4> views{{{"N", TOrvOrientation::oNorth},
                                                                            {"E", TOrvOrientation::oEast},
                                                                            {"S", TOrvOrientation::oSouth},
                                                                            {"O", TOrvOrientation::oWest}}};
        for (const auto& [letter, direction] : views) {
            auto* button = new QPushButton(QString::fromLatin1(letter));
            choices->addWidget(button);
            // The direction is copied into the lambda, since the loop variable is gone by the time
            // the button is pressed.
            connect(button, &QPushButton::clicked, this, [this, d = direction] { ShowElevation(d); });
        }
        FView = new TOrvChartView(Chart);
        // The window becomes the Qt parent of the widgets laid out in it and deletes them with
        // itself, so there is no delete here.
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(choices);
        layout->addWidget(FView, 1);
        // A change to one of these four choices goes back to the plan, even while an elevation is
        // shown.
        connect(FLevel, &QComboBox::currentIndexChanged, this, [this] { ShowPlan(); });
        connect(FPlenum, &QCheckBox::toggled, this, [this] { ShowPlan(); });
        connect(FLabels, &QCheckBox::toggled, this, [this] { ShowPlan(); });
        connect(FLengths, &QCheckBox::toggled, this, [this] { ShowPlan(); });
    }

    // Redraws the plan from the present state of the choices. Marks and edge lengths come after
    // Draw, as they add to the plan it has just made.
    void ShowPlan()
    {
        TOrvGeometryDrawing& d = FGeometry.Drawing();
        // Emptied by hand so that texts left by the previous drawing do not stay over the new one.
        d.Graf()->Texts.clear();
        FView->FitToSize();
        d.Draw(FLevel->currentData().toInt(), -1, true, FPlenum->isChecked());
        d.DrawSetMarks(FLabels->isChecked(), false);
        if (FLengths->isChecked())
            d.DrawInfo();
        // update only schedules a repaint, so the drawing must be complete in the chart when
        // control returns to the event loop.
        FView->update();
    }

    // Follows the level and label choices but not the plenum and length ones. It does not refit
    // the view, so it relies on an earlier ShowPlan for the axis sizes.
    void ShowElevation(TOrvOrientation Direction)
    {
        TOrvGeometryDrawing& d = FGeometry.Drawing();
        d.Graf()->Texts.clear();
        d.DrawElevation(Direction, FLevel->currentData().toInt(), FLabels->isChecked());
        FView->update();
    }

private:
    // Held by reference: the geometry must outlive the window. In main it is declared before the
    // window and therefore destroyed after it.
    TOrvCustomBuildingGeometry& FGeometry;
    QComboBox* FLevel = nullptr;
    QCheckBox* FPlenum = nullptr;
    QCheckBox* FLabels = nullptr;
    QCheckBox* FLengths = nullptr;
    TOrvChartView* FView = nullptr;
};

}  // namespace

int main(int argc, char** argv)
{
    // Must exist before any widget is made. Qt also takes the options it knows out of argc and
    // argv, so the count below sees what remains.
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fputs("usage: orv_geometry_window <screenshot.png>\n", stderr);
        return 2;
    }
    TOrvLshapeBuildingGeometry geometry;
    footprint_fixture::SetDimensions(geometry, {60, 50, 13, 29, 17, 19, 7, 5, 4});
    geometry.SetZoneLayout(TOrvBuildingZoneLayoutType::bzlPerimeterAndCore);
    geometry.SetNbOfFloors(2);
    geometry.SetWallsHeight(3);
    geometry.SetPlenumHeight(1);
    for (int o = 0; o <= 4; ++o)
        geometry.SetWindowToWallRatio(o, 0.3);
    TOrvChart chart;
    // The drawing gets its chart before Execute, and before the window asks for Graf().
    geometry.Drawing().SetGraf(&chart);
    geometry.Execute();

    TGeometryWindow window(geometry, chart);
    window.setWindowTitle(QStringLiteral("Géométrie du bâtiment"));
    window.resize(760, 620);
    // The signals were connected after the choices were filled, so nothing has drawn the plan yet.
    window.ShowPlan();
    const QString file = QString::fromLocal8Bit(argv[1]);
    int status = ShowAndGrabWindow(window, file);
    // The elevation is grabbed only if the plan's screenshot succeeded, so the exit status is that
    // of the first grab to fail, or 0.
    if (status == 0) {
        window.ShowElevation(TOrvOrientation::oNorth);
        status = ShowAndGrabWindow(window, ScreenshotNamed(file, QStringLiteral("_north")));
    }
    return status;
}
