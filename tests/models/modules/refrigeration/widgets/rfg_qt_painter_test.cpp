/*
 * Draws a project's default refrigeration chain through the Qt painter and checks the result pixel
 * by pixel in an image, or as text in an SVG. The fixture configures the project and hands it two
 * icon lists; each drawing test picks a device, calls DrawOn, and then looks up object positions
 * or output. Positions are read after drawing, and expected colours come from the icon lists
 * themselves, so moving an object or changing an icon's picture need not break most checks.
 * Pictures and the SVG are also written to disk for viewing.
 */
#include "models/modules/refrigeration/rfg_test_support.h"
#include "models/modules/refrigeration/widgets/rfg_qt_painter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QSvgGenerator>

#include <gtest/gtest.h>

namespace
{

using enum TOrvrfgComponentType;
using enum TOrvrfgDrawOption;

// Passed to the painter as background and compared exactly in the tests, so it stands for "nothing
// drawn here".
const QColor kButtonFace(240, 240, 240);

// Pictures the tests make are kept beside the build's other artefacts.
QString ArtefactPath(const QString& Name)
{
    // Based on the test program's own folder, so the result does not depend on the working
    // directory. mkpath also succeeds when the folder already exists.
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/../artefacts");
    QDir().mkpath(folder);
    return folder + u'/' + Name;
}

// The default chain with the provisional icons.
class RfgQtPainter : public TRfgTest
{
protected:
    RfgQtPainter() : Project(NewProject(false))
    {
        Project.ConfigureNew(TOrvPmeConfigNewType::pcntInitial);
        // The project receives bare pointers while the fixture keeps ownership, so the lists must
        // stay alive as long as anything is drawn. Slot 0 takes the component icons, slot 1 the
        // measure icons.
        Project.SetDrawImgList(0, Icons.get());
        Project.SetDrawImgList(1, MeasureIcons.get());
    }

    void DrawOn(QPaintDevice& Device)
    {
        TOrvrfgQtPainter painter(Device, kButtonFace);
        Project.SetDrawCanvas(&painter);
        Project.Draw();
        // The painter is local to this call; clearing the canvas keeps the project from holding a
        // pointer to it after it is destroyed.
        Project.SetDrawCanvas(nullptr);
    }
    QPoint At(TOrvrfgComponentType TypeOf) const
    {
        // Gives the position of the first object of a type, so at least one must exist, as it does
        // for the types in the default chain.
        return Project.Components().GetListByType(TypeOf)->GetItem(0)->GetDrawPos();
    }

    TOrvrfgProject& Project;
    std::unique_ptr<TOrvrfgQtImageList> Icons = RfgProvisionalComponentIcons();
    std::unique_ptr<TOrvrfgQtImageList> MeasureIcons = RfgProvisionalMeasureIcons();
};

}  // namespace

TEST_F(RfgQtPainter, ProvisionalIconsCoverEveryImageIndex)
{
    EXPECT_EQ(Icons->Width(), 32);
    // Error icons sit ten places after their normal ones: 3 becomes 13. Indexes 7 and 17 lie just
    // past the two ranges and give null images.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16})
        EXPECT_FALSE(Icons->Image(i).isNull()) << i;
    EXPECT_TRUE(Icons->Image(7).isNull());
    EXPECT_TRUE(Icons->Image(17).isNull());
    // An object with errors gets its icon with a red corner.
    EXPECT_NE(Icons->Image(3).pixelColor(30, 30), Icons->Image(13).pixelColor(30, 30));
    EXPECT_EQ(Icons->Image(13).pixelColor(30, 30), QColor(220, 0, 0));
    EXPECT_EQ(MeasureIcons->Width(), 16);
    EXPECT_EQ(MeasureIcons->Count(), 2);
}

TEST_F(RfgQtPainter, PaintsTheDefaultChainIntoAnImage)
{
    Project.SetDrawOptions({doNames, doInfo, doLinkALL, doLinkSec});
    QImage image(640, 480, QImage::Format_RGB32);
    // Black differs from the background colour, so the last checks prove that drawing repaints the
    // whole image.
    image.fill(Qt::black);
    DrawOn(image);
    ASSERT_TRUE(image.save(ArtefactPath(QStringLiteral("refrigeration_diagram.png"))));

    // The zone (16, 80) and its evaporator (16, 144): the link runs down
    // from under the zone's name to the evaporator's top.
    ASSERT_EQ(At(rctZone), QPoint(16, 80));
    // The 32-pixel zone icon ends at y = 112 and the link shows from 128 down to 143, just above
    // the evaporator. x = 32 is the icon's left edge 16 plus half its width.
    for (int y = 128; y < 144; ++y)
        EXPECT_EQ(image.pixelColor(32, y), QColor(0, 0, 255)) << y;
    // Each icon stands at its computed place, over the link ends.
    for (TOrvrfgComponentType type : {rctProjet, rctZone, rctEvaporateur, rctCompresseur, rctCondenseur}) {
        const TOrvrfgObject* object = Project.Components().GetListByType(type)->GetItem(0);
        // The index is asked of the object, so the comparison uses whichever icon its present
        // state selects.
        const QImage icon = Icons->Image(object->DrawIdxImg());
        const QPoint at = object->GetDrawPos();
        for (const QPoint& inside : {QPoint(0, 0), QPoint(16, 4), QPoint(4, 16), QPoint(31, 31)})
            EXPECT_EQ(image.pixelColor(at + inside), icon.pixelColor(inside))
                << static_cast<int>(type) << " " << inside.x() << "," << inside.y();
    }
    // The background everywhere else.
    for (const QPoint& empty : {QPoint(639, 479), QPoint(300, 20), QPoint(0, 0), QPoint(200, 300)})
        EXPECT_EQ(image.pixelColor(empty), kButtonFace) << empty.x() << "," << empty.y();
}

TEST_F(RfgQtPainter, AnEditedObjectStandsOnYellow)
{
    // A measure icon is a circle: its corners show the background.
    TOrvrfgObject* compressor = Project.Compresseurs().GetItem(0);
    TOrvrfgMesure* measure = compressor->GetMesure(TOrvrfgTypeMesure::rmAutreKomp, 0);
    measure->SetChecked(true);
    measure->SetEditing(true);
    Project.SetDrawOptions({doMesu});
    // Left unfilled on purpose of the check: the pixels are undefined until DrawOn paints the
    // background.
    QImage image(640, 480, QImage::Format_RGB32);
    DrawOn(image);
    EXPECT_EQ(image.pixelColor(measure->GetDrawPos()), QColor(255, 255, 0));
    measure->SetEditing(false);
    // Draws over the same image, so the yellow disappears only if the background is painted again
    // first.
    DrawOn(image);
    EXPECT_EQ(image.pixelColor(measure->GetDrawPos()), kButtonFace);
}

TEST_F(RfgQtPainter, TheSameDrawingAsSvg)
{
    QBuffer buffer;
    QSvgGenerator svg;
    // The buffer is not opened here; the generator opens it when painting begins. Its content is
    // read once DrawOn has returned and the painter is gone.
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(640, 480));
    svg.setViewBox(QRect(0, 0, 640, 480));
    DrawOn(svg);
    const QString text = QString::fromUtf8(buffer.data());
    QFile file(ArtefactPath(QStringLiteral("refrigeration_diagram.svg")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(buffer.data());

    // Draw options are not set in this test, so names and blue links must appear with the
    // project's defaults.
    for (TOrvrfgComponentType type : {rctProjet, rctZone, rctEvaporateur, rctCompresseur, rctCondenseur})
        EXPECT_TRUE(text.contains(Project.Components().GetListByType(type)->GetItem(0)->Name()))
            << static_cast<int>(type);
    EXPECT_TRUE(text.contains(QStringLiteral("#0000ff"))) << "blue links";
    EXPECT_TRUE(text.contains(QStringLiteral("<image"))) << "icons";
}

TEST_F(RfgQtPainter, MeasuresAroundTheirOwners)
{
    // Two compressors sharing the condenser, each with its checked measures.
    TOrvrfgObject* first = Project.Compresseurs().GetItem(0);
    TOrvrfgObject* second = Project.NewObject(rctCompresseur);
    second->Link(Project.Condenseurs().GetItem(0), true);
    // Linked to the same evaporator as well, so both compressors lie on one chain between shared
    // neighbours.
    second->Link(Project.Evaporateurs().GetItem(0), true);
    second->SetDrawOfs(0, 4);
    std::vector<TOrvrfgMesure*> shown;
    for (TOrvrfgObject* compressor : {first, second})
        for (int i = 0; i < 3; ++i) {
            TOrvrfgMesure* measure = compressor->GetMesure(TOrvrfgTypeMesure::rmAutreKomp, i);
            measure->SetChecked(true);
            // Three measures for each of two compressors, six in all, are kept for the pixel
            // checks after drawing.
            shown.push_back(measure);
        }
    Project.SetDrawOptions({doNames, doMesu, doInfo});
    QImage image(640, 480, QImage::Format_RGB32);
    DrawOn(image);
    ASSERT_TRUE(image.save(ArtefactPath(QStringLiteral("refrigeration_diagram_measures.png"))));
    // Each measure's icon (a circle on the background) at its place.
    for (const TOrvrfgMesure* measure : shown) {
        const QImage icon = MeasureIcons->Image(measure->DrawIdxImg());
        // (8, 8) is the middle of a 16-pixel icon, inside the circle; a corner would show just the
        // background and prove nothing.
        EXPECT_EQ(image.pixelColor(measure->GetDrawPos() + QPoint(8, 8)), icon.pixelColor(8, 8))
            << measure->Desc().toStdString();
    }
}
