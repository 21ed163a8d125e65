/*
 * Checks the text lines that walls, windows, roofs and underground parts produce when they are
 * listed, singly or as a list of surfaces. Each test sets a few dimensions, lists the object
 * through ListedLines and compares whole lines or their positions. Captions depend on the global
 * caption language, which the fixture resets to French after each test. Derived values such as
 * lengths appear in the listing beside the values that were set.
 */
#include "framework/base/orv_types.h"
#include "simulation/model/building_space.h"
#include "simulation/model/support/listed_lines.h"
#include "simulation/model/support/space_fixture.h"

#include <QRegularExpression>

namespace
{

using O = TOrvOrientation;

class SurfaceListing : public SpaceFixture
{
protected:
    // Runs even when an assertion ends a test early, so an English case cannot leak into later
    // tests.
    ~SurfaceListing() override { gCaptionLanguage = TOrvLanguage::lgFrench; }

    TOrvCustomBuildingSpace& space = AddSpace();
};

// The heading, the class name and the enabled flag keep fixed places at the top; the remaining
// keys follow in alphabetical order. The length is derived, 300 / 10 = 30.
TEST_F(SurfaceListing, AWallListsItsOrientationSurfaceKeysAndLengthSorted)
{
    space.SetName(QStringLiteral("Atelier"));
    space.OutsideWalls().SetHeight(10);
    TOrvOutsideWall& wall = *space.OutsideWalls().Wall(O::oNorth);
    wall.SetArea(300);
    const QStringList lines = ListedLines(wall);
    // Guards the indexed reads below, which would be out of range on a shorter listing.
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines.first().contains(QStringLiteral("NORD")));
    EXPECT_EQ(lines.at(1), QStringLiteral("ClassName=TOrvOutsideWall"));
    EXPECT_EQ(lines.at(2), QStringLiteral("Enabled=Oui"));
    for (const char* line : {"Area=300.0000", "Length=30.0000", "Height=10.0000", "SurfaceType=Mur extérieur",
                             "SurfaceTag=EWALL", "SurfaceTag2=EW", "TagMat=EW-N", "Inclination=90.0000",
                             "IsolationType=0", "BuildingSpace=Atelier", "Tag=N"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;
    // Sorted after the enabled flag.
    EXPECT_LT(lines.indexOf(QStringLiteral("Area=300.0000")), lines.indexOf(QStringLiteral("Height=10.0000")));
    EXPECT_LT(lines.indexOf(QStringLiteral("Length=30.0000")), lines.indexOf(QStringLiteral("TagMat=EW-N")));
}

// The window's key is "TypeOf " with a blank before the equals sign, unlike the roof's "TypeOf".
// Since whole lines are compared, dropping the blank would fail the test.
TEST_F(SurfaceListing, AWindowListsItsGlassAndTypeWithTheTrailingBlankInEitherLanguage)
{
    struct Case
    {
        TOrvLanguage Language;
        TOrvWindowType Type;
        TOrvGlassType Glass;
        const char* Lines[3];
    };
    const Case cases[] = {
        {TOrvLanguage::lgFrench, TOrvWindowType::wtFixedWithFrame, TOrvGlassType::gt2003,
         {"TypeOf =Avec Cadre", "GlassType=2003", "SurfaceType=Fenêtre"}},
        {TOrvLanguage::lgEnglish, TOrvWindowType::wtFixedNoFrame, TOrvGlassType::gtUndefined,
         {"TypeOf =FixedNoFrame", "GlassType=0", "SurfaceType=Window"}},
        {TOrvLanguage::lgEnglish, TOrvWindowType::wtUndefined, TOrvGlassType::gt3623,
         {"TypeOf =Undefined", "GlassType=3623", "BuildingSpace=Bureau"}},
    };
    space.SetName(QStringLiteral("Bureau"));
    TOrvOutsideWindow& window = *space.OutsideWindows().Window(O::oUndefined);
    for (const Case& c : cases) {
        // The language is read while listing, so it has to be set before ListedLines is called.
        gCaptionLanguage = c.Language;
        window.SetTypeOf(c.Type);
        window.SetGlassType(c.Glass);
        const QStringList lines = ListedLines(window);
        for (const char* line : c.Lines)
            EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;
    }
}

// A surface may be built with a null space; listing it must then work without reading the space,
// and it counts as disabled.
TEST_F(SurfaceListing, ASurfaceWithoutSpaceNamesNoSpace)
{
    TOrvRoof roof(nullptr);
    roof.SetTypeOf(TOrvRoofType::rTypeIII);
    const QStringList lines = ListedLines(roof);
    EXPECT_TRUE(lines.contains(QStringLiteral("BuildingSpace=nil")));
    EXPECT_TRUE(lines.contains(QStringLiteral("TypeOf=TypeIII")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Enabled=Non")));
}

// The wall figures are appended as a block of four and not sorted into the floor's keys, so
// PerimeterResistance comes last, after WallLength. The length is 720 / 8 = 90.
TEST_F(SurfaceListing, TheUndergroundPartAddsItsWallFiguresAfterTheFloorKeys)
{
    TOrvUnderGround& part = space.UnderGround();
    part.SetArea(2000);
    part.SetWallArea(720);
    part.SetWallHeight(8);
    const QStringList lines = ListedLines(part);
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines.mid(lines.size() - 4, 3),
              QStringList({"WallArea=720.0000", "WallHeight=8.0000", "WallLength=90.0000"}));
    // The resistance is checked by its key alone, since this test sets no transmission factor.
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("PerimeterResistance=")));
    EXPECT_LT(lines.indexOf(QStringLiteral("InsideFilmRes=0.0000")), lines.indexOf(QStringLiteral("WallArea=720.0000")));
}

TEST_F(SurfaceListing, ListsCloseWithTheirTotalsAfterTheirEnabledSurfaces)
{
    space.OutsideWalls().SetHeight(10);
    space.OutsideWalls().SetInfiltrationFactor(0.25);
    space.OutsideWalls().Wall(O::oEast)->SetArea(200);
    const QStringList lines = ListedLines(space.OutsideWalls());
    // The list search matches the pattern against the whole line, hence the wildcards on both
    // sides.
    const qsizetype total = lines.indexOf(QRegularExpression(QStringLiteral(".*\\*Total\\*.*")));
    // A missing totals line gives -1, and the slice after it would then start at the first line.
    ASSERT_GE(total, 0);
    // Only the enabled east wall is listed, before the totals.
    EXPECT_EQ(lines.filter(QStringLiteral("ClassName=TOrvOutsideWall")).size(), 1);
    EXPECT_LT(lines.indexOf(QStringLiteral("ClassName=TOrvOutsideWall")), total);
    // Takes everything after the totals line to the end, so an extra key would fail as well. The
    // length is 200 / 10 = 20, from the east wall alone.
    EXPECT_EQ(lines.mid(total + 1), QStringList({"Area=200.0000", "Height=10.0000", "Infiltration=0.2500",
                                                 "Isolation=0.0000", "Length=20.0000",
                                                 "SurfaceTag=EWALL", "SurfaceType=Mur extérieur"}));
    space.OutsideWindows().SetShadingCoefFactor(0.9);
    const QStringList windows = ListedLines(space.OutsideWindows());
    EXPECT_TRUE(windows.contains(QStringLiteral("ShadingCoefFactor=0.9000")));
    EXPECT_TRUE(windows.contains(QStringLiteral("AirFilmRes=0.0000")));
}

}  // namespace
