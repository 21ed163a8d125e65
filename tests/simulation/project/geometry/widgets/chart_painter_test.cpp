/*
 * Checks the painted chart of an L-shaped building by reading pixels back, and the chart view by
 * sending it mouse presses. The geometry's drawing fills a chart with polygons, RenderChart turns
 * that chart into an image, and a TOrvChartFrame over the same rectangle converts model points to
 * pixels. A click takes the opposite path, from a pixel to a polygon to the space that the drawing
 * reports as clicked.
 */
#include "simulation/project/geometry/widgets/chart_painter.h"
#include "simulation/project/geometry/widgets/chart_view.h"

#include "simulation/project/geometry/footprint_shapes.h"

#include "simulation/project/geometry/footprint_fixture.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPolygonF>

#include <gtest/gtest.h>

namespace
{

using O = TOrvOrientation;

// Builds the geometry and the chart it draws into. The dimensions and the chart are set before
// Execute, so each test can start drawing at once.
struct LShape
{
    TOrvLshapeBuildingGeometry g;
    TOrvChart chart;
    LShape()
    {
        footprint_fixture::SetDimensions(g, {60, 50, 13, 29, 17, 19, 7, 5, 4});
        g.SetZoneLayout(TOrvBuildingZoneLayoutType::bzlPerimeterAndCore);
        g.SetNbOfFloors(2);
        g.SetWallsHeight(3);
        for (int o = 0; o <= 4; ++o)
            g.SetWindowToWallRatio(o, 0.3);
        // The painter tests have no view to size the axes, so their pixel sizes are given by hand.
        chart.Axes.Bottom.SizePixels = 800;
        chart.Axes.Left.SizePixels = 800;
        g.Drawing().SetGraf(&chart);
        g.Execute();
    }
};

const QSize ImageSize(1000, 1000);

// Gives the centre of the bounding box in pixels, which for a concave polygon may lie outside the
// polygon.
QPointF Centre(const TOrvChartFrame& Frame, const TOrvChartPolygon& Polygon)
{
    QPolygonF pixels;
    for (const QPointF& p : Polygon.Points)
        pixels << Frame.ToPixels(p);
    return pixels.boundingRect().center();
}

}  // namespace

TEST(ChartPainterTest, ModelColoursAreBlueGreenRed)
{
    // Red sits in the lowest byte, so 0x0000FF is pure red, where the usual RGB order would make
    // it blue. A colour of -1 paints nothing, hence the alpha of 0.
    EXPECT_EQ(ChartColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(ChartColor(0xC0DCC0), QColor(0xC0, 0xDC, 0xC0));
    EXPECT_EQ(ChartColor(-1).alpha(), 0);
}

TEST(ChartPainterTest, ThePlanPaintsEachZoneInItsColour)
{
    LShape l;
    TOrvGeometryDrawing& d = l.g.Drawing();
    d.Draw(1, -1, true, false);
    // The second zone highlighted: its inside shows the clicked colour.
    l.chart.OnPolygonClick(1);
    const QImage image = RenderChart(l.chart, ImageSize);
    // The frame must be built over the image's own rectangle, otherwise its pixels would not match
    // the painted ones.
    const TOrvChartFrame frame(l.chart, image.rect());
    const TOrvMapSeries& zones = *d.DrawGetSerie(1, false);
    ASSERT_EQ(zones.Polygons.size(), 8u);
    // The core zone's centre lies away from its mark, which sits above it.
    const TOrvChartPolygon& core = zones.Polygons.back();
    const QPointF inside = Centre(frame, core) + QPointF(0, 12);
    EXPECT_EQ(image.pixelColor(inside.toPoint()), ChartColor(d.DrawSpaceClr())) << core.Text.toStdString();
    // Outside the building, in the plot: the chart's colour.
    EXPECT_EQ(image.pixelColor(frame.Plot().topLeft() + QPoint(3, 3)), ChartColor(l.chart.Color));
    int highlighted = 0;
    // One pixel in 16 is sampled, so 50 hits stand for about 800 pixels, more than a few stray
    // matches.
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            highlighted += image.pixelColor(x, y) == ChartColor(d.DrawClickedClr());
    EXPECT_GT(highlighted, 50);
}

TEST(ChartPainterTest, EachElevationPaintsItsWallsAndWindows)
{
    LShape l;
    TOrvGeometryDrawing& d = l.g.Drawing();
    for (O dir : {O::oNorth, O::oEast, O::oSouth, O::oWest}) {
        d.DrawElevation(dir, 1, false);
        const QImage image = RenderChart(l.chart, ImageSize);
        int walls = 0;
        int windows = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2) {
                // Only exact colours count, so blended pixels along the edges are left out. With
                // one pixel in four sampled, 100 hits are about 400 pixels.
                const QColor c = image.pixelColor(x, y);
                walls += c == ChartColor(d.DrawSpaceClr());
                windows += c == ChartColor(d.DrawWindowClr());
            }
        EXPECT_GT(walls, 100) << static_cast<int>(dir);
        EXPECT_GT(windows, 100) << static_cast<int>(dir);
    }
}

TEST(ChartViewTest, AClickGivesThePolygonUnderTheMouse)
{
    LShape l;
    TOrvGeometryDrawing& d = l.g.Drawing();
    TOrvChartView view(l.chart);
    view.resize(600, 500);
    d.Draw(1, -1, true, false);
    // The view is never shown, and Qt holds back the resize event of a hidden widget, so the fit
    // is asked for directly.
    view.FitToSize();
    // The resize gave the axes the plot's size and equal scales.
    const TOrvChartFrame frame(l.chart, view.rect());
    EXPECT_EQ(l.chart.Axes.Bottom.SizePixels, frame.Plot().width());
    // Model units per pixel must agree on both axes, or the plan would look stretched.
    EXPECT_NEAR(l.chart.Axes.Bottom.Range() / frame.Plot().width(),
                l.chart.Axes.Left.Range() / frame.Plot().height(), 1e-6);

    const TOrvChartPolygon& first = d.DrawGetSerie(1, false)->Polygons.front();
    // This lies a fifth of the way from the first corner to the third: between (0, 0) and (10, 10)
    // it is (2, 2). It stays inside as long as the polygon is convex.
    const QPointF inside = frame.ToPixels(first.Points.front() * 0.8 + first.Points[2] * 0.2);
    QMouseEvent press(QEvent::MouseButtonPress, inside, view.mapToGlobal(inside), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // sendEvent returns after the view has handled the press, so the result can be read on the
    // next line and the event can live on the stack.
    QCoreApplication::sendEvent(&view, &press);
    ASSERT_NE(d.SpaceClicked(), nullptr);
    EXPECT_EQ(d.SpaceClicked()->SectionNo(), 1);

    // Two pixels in from the plot's corner is still within the plot but on no zone, and such a
    // click clears the selection.
    const QPointF outside(frame.Plot().left() + 2, frame.Plot().top() + 2);
    QMouseEvent away(QEvent::MouseButtonPress, outside, view.mapToGlobal(outside), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &away);
    EXPECT_EQ(d.SpaceClicked(), nullptr);
}
