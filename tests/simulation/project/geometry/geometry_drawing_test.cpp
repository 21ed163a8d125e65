/*
 * Tests how a building geometry's drawing fills a chart with plan and elevation series, and how
 * clicks and settings change them. Nearly all tests get their geometry from one builder, which
 * ties it to a chart and executes it; the series then exist and the tests pick one by level,
 * plenum flag or direction. The chart is the shared state: drawing calls switch its series on, set
 * its title and axes, and a click handler on it moves the selection. The last test builds its
 * spaces by hand, so that the expected wall widths can be worked out from the plan coordinates.
 */
#include "simulation/project/geometry/geometry_drawing.h"

#include "simulation/project/geometry/footprint_shapes.h"
#include "simulation/project/geometry/geometric_space.h"

#include "simulation/project/geometry/footprint_fixture.h"
#include "simulation/project/geometry/geometry_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace
{

using bzl = TOrvBuildingZoneLayoutType;
using O = TOrvOrientation;
using footprint_fixture::Make;
using footprint_fixture::Maker;

// A footprint built with a chart that already holds one series of its own.
struct Drawn
{
    std::unique_ptr<TOrvFootprintBuildingGeometry> g;
    TOrvChart chart;
    TOrvGeometryDrawing& d() { return g->Drawing(); }
};

// Sets the sizes, layout and heights before Execute, which makes the spaces and fills the chart
// given to SetGraf. Tests can therefore ask for series as soon as this returns.
std::unique_ptr<Drawn> Build(const Maker& make, int Floors, double Plenum = 0.0, double UnderGround = 0.0,
                             bzl Layout = bzl::bzlPerimeterAndCore)
{
    // The drawing keeps the address of the chart inside this object, so the object lives on the
    // heap and is handed over by pointer; its address stays the same after the return.
    auto drawn = std::make_unique<Drawn>();
    drawn->g = make();
    footprint_fixture::SetDimensions(*drawn->g, {60, 50, 13, 29, 17, 19, 7, 5, 4});
    drawn->g->SetZoneLayout(Layout);
    drawn->g->SetNbOfFloors(Floors);
    drawn->g->SetWallsHeight(3);
    drawn->g->SetPlenumHeight(Plenum);
    drawn->g->SetUnderGroundHeight(UnderGround);
    for (int o = 0; o <= 4; ++o)
        drawn->g->SetWindowToWallRatio(o, 0.3);
    // This stands for a series the screen already has. It must be there before the geometry
    // executes, because it makes the owned series start at index 1 rather than 0.
    drawn->chart.AddMapSeries();
    drawn->d().SetGraf(&drawn->chart);
    drawn->g->Execute();
    return drawn;
}

// Collects the active map series in chart order and passes over other kinds, such as the two line
// series. Tests compare the result as a vector, so both the choice and the order of series matter.
std::vector<const TOrvMapSeries*> ActiveMaps(const TOrvChart& chart)
{
    std::vector<const TOrvMapSeries*> shown;
    for (int i = 0; i < chart.SeriesCount(); ++i)
        if (auto* map = dynamic_cast<const TOrvMapSeries*>(chart.Series(i)); map && map->Active)
            shown.push_back(map);
    return shown;
}

}  // namespace

// With 3 floors there are 25 counted series: one outline, then zones for levels 0 to 3, plenums
// for levels 0 to 3, and 4 directions for each of those 4 levels, so 1 + 4 + 4 + 16. The end index
// is inclusive, hence b + 24.
TEST(GeometryDrawingTest, OwnedSeriesAreNumberedFromTheFirstOwnedOne)
{
    auto drawn = Build(Make<TOrvLshapeBuildingGeometry>(), 3);
    TOrvGeometryDrawing& d = drawn->d();
    const int b = d.DrawBeginSeries();
    EXPECT_EQ(b, 1);
    EXPECT_EQ(d.DrawEndSeries(), b + 24);
    // The screen's series, the counted ones, then the two lines.
    ASSERT_EQ(drawn->chart.SeriesCount(), b + 25 + 2);
    // The two line series follow the counted range, so DrawEndSeries leaves them out although they
    // belong to the drawing.
    for (int i : {b + 25, b + 26}) {
        auto* line = dynamic_cast<TOrvFastLineSeries*>(drawn->chart.Series(i));
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(line->Active);
        EXPECT_EQ(line->Color, 0x0000FF);
    }
    EXPECT_EQ(d.DrawGetSerie(), drawn->chart.Series(b));
    EXPECT_EQ(d.DrawGetSerie(2, false), drawn->chart.Series(b + 3));
    // The plenum block starts after the outline and the four zone series, at b + 5, so level 2 is
    // at b + 7.
    EXPECT_EQ(d.DrawGetSerie(2, true), drawn->chart.Series(b + 3 + 2 + 2));
    EXPECT_EQ(d.DrawGetSerie(3, O::oWest), drawn->chart.Series(b + 24));
    EXPECT_TRUE(d.DrawExistSerie(3, O::oWest));
    // A level above the top floor must give no series at all, not a neighbour from another block.
    EXPECT_FALSE(d.DrawExistSerie(5, O::oNorth));
    EXPECT_EQ(d.DrawGetSerie(5, O::oNorth), nullptr);
    EXPECT_EQ(d.DrawGetSerie(2, false)->Polygons.size(), static_cast<std::size_t>(drawn->g->NbOfSections(2)));

    // A new build keeps the screen's series and rebuilds the same ones.
    drawn->g->Execute();
    EXPECT_EQ(drawn->chart.SeriesCount(), b + 25 + 2);
    EXPECT_NE(dynamic_cast<TOrvMapSeries*>(drawn->chart.Series(0)), nullptr);

    // Without a series of the screen's, the owned ones start at the first.
    TOrvChart bare;
    d.SetGraf(&bare);
    drawn->g->Execute();
    EXPECT_EQ(d.DrawBeginSeries(), 0);
    EXPECT_EQ(d.DrawEndSeries(), 24);
    EXPECT_EQ(d.DrawGetSerie(3, O::oWest), bare.Series(24));
    EXPECT_EQ(d.DrawGetSerie(3, O::oWest)->MarkText(QStringLiteral("ZC-3-1-WD-2")), QString());
    d.SetGraf(&drawn->chart);
    // The start index fell to 0 with the bare chart. Setting it back to 1 marks series 0 of this
    // chart as the screen's again, so the next build keeps it.
    d.SetDrawBeginSeries(1);

    // A geometry without geometry owns none.
    drawn->g->SetIsNonGeometric(true);
    drawn->g->Execute();
    EXPECT_EQ(drawn->chart.SeriesCount(), 1);
}

TEST(GeometryDrawingTest, DrawShowsOneLevelWithItsOutline)
{
    struct Case
    {
        double underGround;
        int level;
        bool plenum;
        int shownLevel;
        const char* title;
    };
    // Level -1 asks for the lowest level: 1 without an underground height, 0 with one. A plenum
    // view adds "-PL" to the level in the title.
    const std::vector<Case> table{
        {0.0, -1, false, 1, "1"},
        {3.0, -1, false, 0, "0"},
        {0.0, 2, true, 2, "2-PL"},
    };
    for (const Case& row : table) {
        auto drawn = Build(Make<TOrvRectangleBuildingGeometry>(), 2, 1.0, row.underGround);
        TOrvGeometryDrawing& d = drawn->d();
        d.Draw(row.level, -1, true, row.plenum);
        EXPECT_EQ(drawn->chart.Title, QString::fromLatin1(row.title));
        EXPECT_EQ(d.DrawLevel(), row.shownLevel);
        // The outline comes first because its index is lower than those of the zones and plenums.
        // The screen's own series is not in the list, so it has to be inactive after Draw.
        const std::vector<const TOrvMapSeries*> expected{d.DrawGetSerie(),
                                                         d.DrawGetSerie(row.shownLevel, row.plenum)};
        EXPECT_EQ(ActiveMaps(drawn->chart), expected) << row.title;
        EXPECT_GT(drawn->chart.Axes.Bottom.Range(), 0.0);
    }

    auto drawn = Build(Make<TOrvRectangleBuildingGeometry>(), 2, 1.0);
    TOrvGeometryDrawing& d = drawn->d();
    // With the perimeter off, the outline series drops out of the active maps, but it keeps its
    // polygons and its grey, as checked below.
    d.SetDrawPerim(false);
    d.Draw(1, 0x123456, false, false);
    EXPECT_EQ(ActiveMaps(drawn->chart), std::vector<const TOrvMapSeries*>{d.DrawGetSerie(1, false)});
    EXPECT_EQ(d.DrawSpaceClr(), 0x123456);
    // The colour passed to Draw reaches the zones and plenums of all levels, not just the level
    // shown. A level without polygons goes through this loop unchecked.
    for (int l = 0; l <= 2; ++l)
        for (bool plenum : {false, true})
            for (const TOrvChartPolygon& polygon : d.DrawGetSerie(l, plenum)->Polygons)
                EXPECT_EQ(polygon.Color, 0x123456);
    EXPECT_EQ(d.DrawGetSerie()->Polygons.front().Color, 0x808080);

    // Beyond the top floor nothing is shown.
    d.Draw(3, -1, false, false);
    EXPECT_TRUE(ActiveMaps(drawn->chart).empty());
}

// Follows two separate states: the clicked space, which a click beside the polygons clears, and
// the drawn space, which stays until UnDrawSpace or another selection replaces it.
TEST(GeometryDrawingTest, AClickHighlightsOneZoneAtATime)
{
    auto drawn = Build(Make<TOrvRectangleBuildingGeometry>(), 1, 1.0);
    TOrvGeometryDrawing& d = drawn->d();
    d.Draw(1, -1, false, false);
    TOrvMapSeries* zones = d.DrawGetSerie(1, false);
    ASSERT_GE(zones->Polygons.size(), 2u);

    // The index passed to the handler is that of the polygon in the shown series; polygon 0
    // belongs to section 1 and polygon 1 to section 2.
    drawn->chart.OnPolygonClick(0);
    ASSERT_NE(d.SpaceClicked(), nullptr);
    EXPECT_EQ(d.SpaceClicked()->SectionNo(), 1);
    EXPECT_EQ(zones->Polygons[0].Color, d.DrawClickedClr());
    EXPECT_EQ(zones->ShownMarkColor(zones->Polygons[0]), 0x00FFFF);

    // Choosing a second zone first has to give the earlier one its normal fill and mark colours
    // back, or two zones would look selected.
    drawn->chart.OnPolygonClick(1);
    EXPECT_EQ(d.SpaceClicked()->SectionNo(), 2);
    EXPECT_EQ(zones->Polygons[0].Color, d.DrawSpaceClr());
    EXPECT_EQ(zones->ShownMarkColor(zones->Polygons[0]), d.DrawMarksClr());
    EXPECT_EQ(zones->Polygons[1].Color, 0xFFFF00);

    // An index of -1 means that no polygon was hit. The clicked space becomes null while section 2
    // is still the drawn one.
    drawn->chart.OnPolygonClick(-1);
    EXPECT_EQ(d.SpaceClicked(), nullptr);
    EXPECT_EQ(d.SpaceDrawn()->SectionNo(), 2);

    d.UnDrawSpace();
    EXPECT_EQ(d.SpaceDrawn(), nullptr);
    EXPECT_EQ(zones->Polygons[1].Color, d.DrawSpaceClr());

    // A plenum's section while the zones show: the level's plenums are drawn.
    const int plenumSection = drawn->g->HavePlenumSections(1) ? drawn->g->PlenumSectionNo(1) : 0;
    // Selecting by section number acts like a click: it sets the clicked space, and the colour
    // given here also becomes the clicked colour.
    d.DrawSection(plenumSection, 0x0000AA);
    EXPECT_TRUE(d.DrawPlenum());
    EXPECT_EQ(drawn->chart.Title, QStringLiteral("1-PL"));
    ASSERT_NE(d.SpaceClicked(), nullptr);
    EXPECT_TRUE(d.SpaceClicked()->IsPlenum());
    EXPECT_EQ(d.DrawGetSerie(1, true)->Polygons[0].Color, 0x0000AA);
    EXPECT_EQ(d.DrawClickedClr(), 0x0000AA);
}

TEST(GeometryDrawingTest, ASpaceDrawnAloneFillsItsOwnChart)
{
    auto drawn = Build(Make<TOrvLshapeBuildingGeometry>(), 1);
    TOrvGeometryDrawing& d = drawn->d();
    d.Draw(1, -1, false, false);
    TOrvChart alone;
    // The chart gets two series beforehand so that the count of one below proves that drawing a
    // space replaces what was there instead of adding to it.
    alone.AddMapSeries();
    alone.AddFastLineSeries();
    d.DrawSection(&alone, 1, -1);
    ASSERT_EQ(alone.SeriesCount(), 1);
    const auto* series = dynamic_cast<const TOrvMapSeries*>(alone.Series(0));
    ASSERT_NE(series, nullptr);
    EXPECT_EQ(series->Polygons.front().Text, QStringLiteral("1"));
    const TOrvGeometricSpace* space = d.SpaceClicked();
    ASSERT_NE(space, nullptr);
    const rTOrvxyzValues low = space->Vertices().VminAbs();
    const rTOrvxyzValues high = space->Vertices().VmaxAbs();
    const double dx = high.x - low.x;
    const double dy = high.y - low.y;
    // The axes leave a tenth of the space's extent free on either side. A space from 0 to 10 would
    // get an axis from -1 to 11.
    EXPECT_NEAR(alone.Axes.Bottom.Minimum, low.x - dx / 10, 1e-9);
    EXPECT_NEAR(alone.Axes.Bottom.Maximum, high.x + dx / 10, 1e-9);
    EXPECT_NEAR(alone.Axes.Left.Minimum, low.y - dy / 10, 1e-9);
    EXPECT_NEAR(alone.Axes.Left.Maximum, high.y + dy / 10, 1e-9);
    // The geometry's own series stay counted as they were.
    EXPECT_EQ(d.DrawEndSeries(), d.DrawBeginSeries() + 12);
}

// The single layout gives the floor one zone, section 1, covering the whole rectangle, so the
// texts can be checked against its plain dimensions.
TEST(GeometryDrawingTest, MarksAndInfoTexts)
{
    auto drawn = Build(Make<TOrvRectangleBuildingGeometry>(), 1, 0.0, 0.0, bzl::bzlSingle);
    TOrvGeometryDrawing& d = drawn->d();
    d.Draw(1, -1, false, false);
    TOrvGeometricSpace* space = drawn->g->GeometricSpaces().FindSpaceFromNos(1, 1);
    ASSERT_NE(space, nullptr);
    space->SetAltName(QStringLiteral("Bureaux"));
    d.DrawSetMarks(true, true);
    EXPECT_EQ(d.DrawGetSerie(1, false)->Polygons[0].Text, QStringLiteral("Bureaux"));
    d.DrawSetMarks(false, false);
    EXPECT_FALSE(d.DrawGetSerie(1, false)->MarksVisible);

    d.DrawInfo();
    // A 60 x 50 rectangle: four edge lengths at their middles.
    ASSERT_EQ(drawn->chart.Texts.size(), 4u);
    QStringList texts;
    for (const TOrvChartText& text : drawn->chart.Texts) {
        texts << text.Text;
        EXPECT_EQ(text.FontSize, 8);
    }
    // Sorted so that the check does not depend on which edge the drawing starts from.
    texts.sort();
    EXPECT_EQ(texts, QStringList({"50.00", "50.00", "60.00", "60.00"}));

    TOrvChart chart;
    d.DrawSpaceInfo(chart, *space);
    // The area comes first, 60 x 50 = 3000.0 with one decimal, and is placed below its point; four
    // more texts follow it.
    ASSERT_EQ(chart.Texts.size(), 5u);
    EXPECT_EQ(chart.Texts.front().Text, QStringLiteral("3000.0"));
    EXPECT_TRUE(chart.Texts.front().Below);
}

TEST(GeometryDrawingTest, DrawInitForgetsTheSelectionAndTheSeries)
{
    auto drawn = Build(Make<TOrvRectangleBuildingGeometry>(), 1);
    TOrvGeometryDrawing& d = drawn->d();
    d.Draw(1, -1, false, false);
    // A zone is selected first, so that DrawInit has both a clicked and a drawn space to forget.
    drawn->chart.OnPolygonClick(0);
    d.DrawSetCursor(5);
    EXPECT_EQ(d.DrawGetSerie(1, false)->Cursor, 5);
    d.DrawInit();
    EXPECT_EQ(d.SpaceClicked(), nullptr);
    EXPECT_EQ(d.SpaceDrawn(), nullptr);
    EXPECT_EQ(drawn->chart.SeriesCount(), 1);
    EXPECT_EQ(d.DrawEndSeries(), 0);
}

namespace
{

// The total width of the wall polygons of an elevation.
double ShownWallWidth(const TOrvMapSeries& Series, TOrvChartColor WallColor)
{
    double width = 0.0;
    for (const TOrvChartPolygon& polygon : Series.Polygons) {
        // The empty check protects the dereference below: for an empty range minmax_element
        // returns the end iterator.
        if (polygon.Color != WallColor || polygon.Points.empty())
            continue;
        const auto [low, high] =
            std::minmax_element(polygon.Points.begin(), polygon.Points.end(),
                                [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
        width += high->x() - low->x();
    }
    return width;
}

}  // namespace

TEST(GeometryDrawingTest, ElevationsShowEachFacadeOnce)
{
    // Square-cornered shapes: the visible walls of a view tile its extent,
    // walls in a courtyard or behind a wing being hidden.
    const std::vector<Maker> shapes{
        Make<TOrvRectangleBuildingGeometry>(), Make<TOrvLshapeBuildingGeometry>(),
        Make<TOrvUshapeBuildingGeometry>(),    Make<TOrvCourtYardBuildingGeometry>(),
        Make<TOrvHshapeBuildingGeometry>(),    Make<TOrvTshapeBuildingGeometry>()};
    for (const Maker& make : shapes)
        for (bzl layout : {bzl::bzlPerimeterAndCore, bzl::bzlSingle}) {
            auto drawn = Build(make, 1, 0.0, 0.0, layout);
            TOrvGeometryDrawing& d = drawn->d();
            const int type = static_cast<int>(drawn->g->TypeOf());
            for (O dir : {O::oNorth, O::oEast, O::oSouth, O::oWest}) {
                // North and south views look along the width and so span the length; east and west
                // views span the width. A courtyard wall drawn by mistake would push the sum above
                // this extent.
                const double extent =
                    dir == O::oNorth || dir == O::oSouth ? drawn->g->Length() : drawn->g->Width();
                EXPECT_NEAR(ShownWallWidth(*d.DrawGetSerie(1, dir), d.DrawSpaceClr()), extent, 0.05)
                    << type << " " << static_cast<int>(dir);
            }
        }
}

TEST(GeometryDrawingTest, ElevationsMirrorTheFarSideAndKeepWindowMarksEmpty)
{
    auto drawn = Build(Make<TOrvLshapeBuildingGeometry>(), 1, 0.0, 0.0, bzl::bzlSingle);
    TOrvGeometryDrawing& d = drawn->d();
    const TOrvCustomBuildingGeometry& g = *drawn->g;
    const TOrvMapSeries& north = *d.DrawGetSerie(1, O::oNorth);
    const TOrvMapSeries& south = *d.DrawGetSerie(1, O::oSouth);
    // The south view reads from west to east, the north view from east to west.
    auto firstX = [](const TOrvChartPolygon& p) {
        return std::min_element(p.Points.begin(), p.Points.end(),
                                [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); })
            ->x();
    };
    ASSERT_FALSE(south.Polygons.empty());
    ASSERT_FALSE(north.Polygons.empty());
    double southLow = 1e9, northLow = 1e9;
    for (const auto& p : south.Polygons)
        southLow = std::min(southLow, firstX(p));
    for (const auto& p : north.Polygons)
        northLow = std::min(northLow, firstX(p));
    const double west = g.Surfaces().VminAbs().x;
    const double east = g.Surfaces().VmaxAbs().x;
    EXPECT_NEAR(southLow, west, 0.05);
    // The north view maps x to max - x + min, so the easternmost wall gets the lowest position.
    // With an axis from -5 to 65 and the east end at 60, that is 65 - 60 - 5 = 0.
    EXPECT_NEAR(northLow, g.BottomAxisMax() - east + g.BottomAxisMin(), 0.05);

    int windows = 0;
    for (const auto* series : {&north, &south})
        for (const TOrvChartPolygon& polygon : series->Polygons)
            if (polygon.Color == d.DrawWindowClr()) {
                ++windows;
                EXPECT_TRUE(polygon.Text.contains(QStringLiteral("WD"))) << polygon.Text.toStdString();
                EXPECT_TRUE(series->ShownText(polygon).isEmpty());
            } else {
                EXPECT_FALSE(series->ShownText(polygon).isEmpty());
            }
    // Makes sure the window branch above ran; without windows its checks would pass unseen.
    EXPECT_GT(windows, 0);

    d.DrawElevation(O::oWest, -1, false);
    EXPECT_EQ(drawn->chart.Title, QStringLiteral("O"));
    EXPECT_EQ(ActiveMaps(drawn->chart), std::vector<const TOrvMapSeries*>{d.DrawGetSerie(1, O::oWest)});
    EXPECT_FALSE(d.DrawGetSerie(1, O::oWest)->MarksVisible);
    // Seen from the west, the horizontal direction is the plan's y, so the bottom axis takes the
    // limits of the plan's left axis. The vertical axis ends 1 above the highest vertex.
    EXPECT_DOUBLE_EQ(drawn->chart.Axes.Bottom.Minimum, g.LeftAxisMin());
    EXPECT_DOUBLE_EQ(drawn->chart.Axes.Left.Maximum, g.Surfaces().VmaxAbs().z + 1.0);
}

TEST(GeometryDrawingTest, PlenumWallsAreDrawnWithoutWindows)
{
    auto plain = Build(Make<TOrvRectangleBuildingGeometry>(), 1, 0.0, 0.0, bzl::bzlSingle);
    auto withPlenum = Build(Make<TOrvRectangleBuildingGeometry>(), 1, 1.0, 0.0, bzl::bzlSingle);
    auto count = [](Drawn& drawn, TOrvChartColor Color) {
        const TOrvMapSeries& south = *drawn.d().DrawGetSerie(1, O::oSouth);
        return std::count_if(south.Polygons.begin(), south.Polygons.end(),
                             [Color](const TOrvChartPolygon& p) { return p.Color == Color; });
    };
    const TOrvChartColor wall = plain->d().DrawSpaceClr();
    const TOrvChartColor window = plain->d().DrawWindowClr();
    // Under the single layout the plenum is one space with section number 0. If it were missing,
    // the doubled wall count below would have no basis.
    ASSERT_NE(withPlenum->g->GeometricSpaces().FindSpaceFromNos(1, 0), nullptr);
    EXPECT_EQ(count(*withPlenum, window), count(*plain, window));
    // Each facade wall of the zone has a plenum wall above it, which doubles the wall polygons and
    // leaves the window count as it was.
    EXPECT_EQ(count(*withPlenum, wall), 2 * count(*plain, wall));
}

TEST(GeometryDrawingTest, NearerWallsHideFartherOnesAndDiagonalsShowTwice)
{
    // A square with its north-east corner cut, and south of it a narrower
    // block.
    TOrvCustomBuildingGeometry g;
    g.SetTypeOf(TOrvBuildingGeometryType::bgtRectangle);
    g.SetNbOfFloors(1);
    // Has to come before the spaces are added, since AddSpace reads the wall height from the
    // geometry.
    g.SetWallsHeight(3);
    const aTOrvxyzValues cut{{0, 0, 0}, {10, 0, 0}, {10, 6, 0}, {6, 10, 0}, {0, 10, 0}};
    TOrvGeometricLevel* level = g.NewLevel(1);
    for (const rTOrvxyzValues& p : cut)
        level->AddNew(p);
    geometry_fixture::AddSpace(g, 1, 1, cut, {0, 0, 0});
    geometry_fixture::AddSpace(g, 1, 2, geometry_fixture::Rectangle(2, -20, 8, -15), {0, 0, 0});
    // The sums run in this order before ExecuteGraph, which draws from the finished spaces and
    // needs the chart to be set.
    g.ExecuteSum0();
    g.GeometricSpaces().ExecuteSum();
    g.ExecuteSum();
    TOrvChart chart;
    chart.AddMapSeries();
    g.Drawing().SetGraf(&chart);
    g.Drawing().ExecuteGraph();

    struct View
    {
        O dir;
        std::size_t walls;
        double width;
    };
    // North: the block behind the cut square is hidden; east: the diagonal
    // wall again, beside the square's and the block's east walls; south: the
    // square's wall is drawn whole although the block hides its middle.
    const std::vector<View> table{
        {O::oNorth, 2, 10}, {O::oEast, 3, 15}, {O::oSouth, 2, 16}, {O::oWest, 2, 15}};
    for (const View& row : table) {
        const TOrvMapSeries& series = *g.Drawing().DrawGetSerie(1, row.dir);
        EXPECT_EQ(series.Polygons.size(), row.walls) << static_cast<int>(row.dir);
        EXPECT_NEAR(ShownWallWidth(series, g.Drawing().DrawSpaceClr()), row.width, 1e-6)
            << static_cast<int>(row.dir);
    }
}
