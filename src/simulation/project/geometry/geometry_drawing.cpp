/*
 * Builds the plans and elevations of a building as hidden chart series, then shows them by
 * switching series on and off. ExecuteGraph creates the series in a fixed order from which
 * LevelSeriesNo and ElevationSeriesNo compute an index, so creation order and numbering must
 * change together. Draw and DrawElevation switch the counted series off before activating those
 * asked for. Draw also records the level and kind on show, which PolygonClick and DrawSection need
 * to find a space. Highlighting relies on FSpaceDrawn to give the previous polygon its colours
 * back.
 */
#include "simulation/project/geometry/geometry_drawing.h"

#include "framework/base/format_settings.h"
#include "framework/base/number_format.h"
#include "simulation/project/geometry/building_geometry.h"
#include "simulation/project/geometry/elevation_walk.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr TOrvChartColor OutlineColor = 0x808080;
constexpr TOrvChartColor OutlineHatchColor = 0xC0C0C0;
constexpr TOrvChartColor LineColor = 0x0000FF;
// Mark texts holding it are window tags, left out of the elevations.
const QString WindowTag = QStringLiteral("WD");

// A wall matches by its four-way direction or, failing that, by a diagonal Direction() next to the
// view. A wall facing oNE thus appears in both the north and the east elevation.
bool FacesView(const TOrvCustomBuildingSurface& Wall, TOrvOrientation d)
{
    using O = TOrvOrientation;
    if (Wall.DirectionNESW() == d)
        return true;
    const O dir = Wall.Direction();
    switch (d) {
    case O::oNorth:
        return dir == O::oNE || dir == O::oNW;
    case O::oEast:
        return dir == O::oNE || dir == O::oSE;
    case O::oSouth:
        return dir == O::oSE || dir == O::oSW;
    case O::oWest:
        return dir == O::oSW || dir == O::oNW;
    default:
        return false;
    }
}

// Tells which plan coordinate runs across an elevation: x seen from north or south, y otherwise.
// AddElevation and DrawElevation must agree on it, or the polygons would not match the axes.
bool AlongX(TOrvOrientation d)
{
    return d == TOrvOrientation::oNorth || d == TOrvOrientation::oSouth;
}

QString FormatLength(double Value)
{
    return FormatFloat(QStringLiteral("0.00"), Value, gUserFormatSettings);
}

}  // namespace

// Null without a chart, and also when the series at Index is not a map series, since the cast then
// fails. Callers that cannot be sure of the index have to test the result.
TOrvMapSeries* TOrvGeometryDrawing::MapSeries(int Index) const
{
    return FGraf ? dynamic_cast<TOrvMapSeries*>(FGraf->Series(Index)) : nullptr;
}

// Zones of levels 0 to F come right after the outline, plenums after them. With a first series of
// 1 and 3 floors, level 0 has its zones in 1 + 1 + 0 = 2 and its plenums in 1 + 5 + 0 = 6.
int TOrvGeometryDrawing::LevelSeriesNo(int Level, bool Plenum) const
{
    const int floors = FGeometry->NbOfFloors();
    return FDrawBeginSeries + (Plenum ? floors + 2 : 1) + Level;
}

// Each level takes four consecutive series, and directions count from 1, so the constant is 2 and
// not 3. With a first series of 1 and 3 floors, level 0 north is 1 + 6 + 2 + 0 + 1 = 10 and level
// 3 west is 1 + 6 + 2 + 12 + 4 = 25.
int TOrvGeometryDrawing::ElevationSeriesNo(int Level, TOrvOrientation Direction) const
{
    return FDrawBeginSeries + 2 * FGeometry->NbOfFloors() + 2 + 4 * Level + static_cast<int>(Direction);
}

// Level 0 is the underground one; without it the levels to show start at 1.
int TOrvGeometryDrawing::LowestLevel() const
{
    return FGeometry->HaveUnderGround() ? 0 : 1;
}

// Series start inactive, so nothing shows until Draw or DrawElevation activates it. A counted
// series moves FDrawEndSeries on, which puts it within reach of DrawSeriesOff and DrawSetCursor.
TOrvMapSeries* TOrvGeometryDrawing::NewSeries(TOrvChart& Chart, bool Counted)
{
    TOrvMapSeries* series = Chart.AddMapSeries();
    series->Active = false;
    series->MarksColor = FDrawMarksClr;
    series->CalloutColor = 0x000000;
    series->MarksShadow = false;
    series->MarksBackColor = 0xC0C0C0;
    series->MarksBevel = false;
    series->MarksDrawEvery = true;
    series->MarksVisible = true;
    series->Cursor = -3;
    if (Counted)
        ++FDrawEndSeries;
    return series;
}

// Appends one polygon, so the call order decides the polygon number. If section 2 of 3 is missing,
// an empty polygon takes its place and section 3 stays at index 2.
void TOrvGeometryDrawing::AddSpacePolygon(TOrvMapSeries& Series, int Level, int Section) const
{
    TOrvChartPolygon polygon;
    polygon.Text = QString::number(Section);
    polygon.Color = FDrawSpaceClr;
    // A missing space keeps its place so that polygon numbers stay sections.
    if (const TOrvGeometricSpace* space = FGeometry->GeometricSpaces().FindSpaceFromNos(Level, Section))
        for (const rTOrvxyzValues& p : space->Vertices().PerimeterPt())
            polygon.Points.emplace_back(p.x, p.y);
    Series.Polygons.push_back(std::move(polygon));
}

void TOrvGeometryDrawing::ExecuteGraph()
{
    if (!FGraf)
        return;
    // Done before the geometry test so that a non-geometric building leaves no old drawing behind,
    // and before SeriesCount is read so that the owned series are not counted.
    FGraf->FreeSeriesFrom(FDrawBeginSeries);
    if (FGeometry->IsNonGeometric())
        return;
    // A chart with fewer series of its own than expected: the owned ones
    // follow those it has, so that the numbering finds them.
    FDrawBeginSeries = std::min(FDrawBeginSeries, FGraf->SeriesCount());
    // Both handlers hold a bare this, so this object must still exist whenever the chart calls
    // them.
    FGraf->OnResize = [this] { Resize(); };
    FGraf->OnPolygonClick = [this](int PolygonNo) { PolygonClick(PolygonNo); };
    FGraf->TitleTransparent = false;
    FGraf->Title.clear();
    FGraf->TitleVisible = true;
    // While series are being added this is one past the last; the decrement after the loops makes
    // it the last counted index. From 1, adding 25 series gives 26, then 25.
    FDrawEndSeries = FDrawBeginSeries;
    const int floors = FGeometry->NbOfFloors();
    const bool haveLevels = FGeometry->Levels().Count() > 0;
    if (haveLevels) {
        // The outline is the perimeter of the first level alone, as a hatched background. It goes
        // in first because OutlineSeriesNo is the first owned index, and its marks are turned back
        // off after NewSeries turned them on.
        TOrvMapSeries* outline = NewSeries(*FGraf, true);
        TOrvChartPolygon polygon;
        for (const rTOrvxyzValues& p : FGeometry->Levels().GetItem(0)->PerimeterPt())
            polygon.Points.emplace_back(p.x, p.y);
        polygon.Color = OutlineColor;
        outline->Polygons.push_back(std::move(polygon));
        outline->MarksVisible = false;
        outline->Brush = TOrvChartBrush::cbDiagonalHatch;
        outline->BrushColor = OutlineHatchColor;
    }
    // A level without sections still gets its series, left empty, because the numbering counts
    // floors + 1 of them. The same holds for the plenums below.
    for (int l = 0; l <= floors; ++l) {
        TOrvMapSeries* zones = NewSeries(*FGraf, true);
        for (int s = 1; s <= FGeometry->NbOfSections(l); ++s)
            AddSpacePolygon(*zones, l, s);
    }
    for (int l = 0; l <= floors; ++l) {
        TOrvMapSeries* plenums = NewSeries(*FGraf, true);
        // A level has either several plenum sections, numbered on from PlenumSectionNo, or a
        // single plenum stored as section 0.
        if (FGeometry->HavePlenumSections(l)) {
            for (int j = 0; j < FGeometry->NbOfPlenumSections(l); ++j)
                AddSpacePolygon(*plenums, l, FGeometry->PlenumSectionNo(l) + j);
        } else if (FGeometry->HavePlenumOnLevel(l)) {
            AddSpacePolygon(*plenums, l, 0);
        }
    }
    for (int l = 0; l <= floors; ++l)
        for (int d = 1; d <= 4; ++d) {
            TOrvMapSeries* elevation = NewSeries(*FGraf, true);
            // Windows are drawn with their tag as text; returning an empty string keeps that text
            // off the elevation while the polygon still carries it.
            elevation->MarkText = [](const QString& Text) {
                return Text.contains(WindowTag) ? QString() : Text;
            };
        }
    // ElevationSeriesNo counts the outline, which was added under this same condition, so each
    // lookup lands on a series made just above and can be dereferenced untested.
    if (haveLevels)
        for (int l = 0; l <= floors; ++l)
            for (int d = 1; d <= 4; ++d) {
                const auto dir = static_cast<TOrvOrientation>(d);
                AddElevation(*MapSeries(ElevationSeriesNo(l, dir)), l, dir);
            }
    --FDrawEndSeries;
    // Added after the end index is settled, so DrawSeriesOff does not reach these lines and they
    // stay active. The next FreeSeriesFrom removes them with the rest.
    for (int i = 0; i < 2; ++i) {
        TOrvFastLineSeries* line = FGraf->AddFastLineSeries();
        line->Color = LineColor;
        line->Active = true;
    }
}

// Collects the perimeter walls facing the view, orders them by depth, lets HideElevationWalls
// settle which remain and over what range, then projects them to (horizontal, z). Zones and plenum
// go through separate passes, so a wall of one is not hidden by a wall of the other.
void TOrvGeometryDrawing::AddElevation(TOrvMapSeries& Series, int Level, TOrvOrientation Direction) const
{
    const bool alongX = AlongX(Direction);
    // Sets the sort direction by coordinate: north and east take the largest depth first, south
    // and west the smallest. Depths 0, 10 and 4 become 10, 4, 0 from the north and 0, 4, 10 from
    // the south.
    const bool farFirst = Direction == TOrvOrientation::oNorth || Direction == TOrvOrientation::oEast;
    const double low = alongX ? FGeometry->BottomAxisMin() : FGeometry->LeftAxisMin();
    const double high = alongX ? FGeometry->BottomAxisMax() : FGeometry->LeftAxisMax();
    // Seen from north or west the coordinate runs right to left, so it is reflected within the
    // axis range, which DrawElevation also uses.
    const bool mirrored = Direction == TOrvOrientation::oNorth || Direction == TOrvOrientation::oWest;
    const auto& spaces = FGeometry->GeometricSpaces();

    auto draw = [&](const std::vector<const TOrvGeometricSpace*>& Owners, bool WithWindows) {
        std::vector<rSurf> walls;
        std::vector<const TOrvGeometricSpace*> owners;
        for (const TOrvGeometricSpace* space : Owners)
            for (const TOrvCustomBuildingSurface* wall : space->Surfaces()) {
                if (!wall->IsPerimeterWall() || !FacesView(*wall, Direction))
                    continue;
                const auto& v = wall->Vertices();
                // The range across the view, then the depth along it. The flag starts false, and
                // walls whose flag is still false after HideElevationWalls are skipped.
                walls.push_back({wall, alongX ? v.VminAbs().x : v.VminAbs().y,
                                 alongX ? v.VmaxAbs().x : v.VmaxAbs().y,
                                 alongX ? v.VmaxAbs().y : v.VmaxAbs().x, false});
                owners.push_back(space);
            }
        // Indices are sorted instead of the walls so that the owner of each can still be found
        // through order.
        std::vector<std::size_t> order(walls.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        // Stable, so walls of equal depth keep the order in which the spaces list them.
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return farFirst ? walls[a].depth > walls[b].depth : walls[a].depth < walls[b].depth;
        });
        std::vector<rSurf> sorted;
        for (std::size_t i : order)
            sorted.push_back(walls[i]);
        // Must keep the size and order of the list, because owners are looked up below by position
        // through order.
        HideElevationWalls(sorted);
        auto polygonOf = [&](const TOrvCustomBuildingSurface& Surface, const rSurf& Range,
                             const QString& Text, TOrvChartColor Color) {
            TOrvChartPolygon polygon;
            polygon.Text = Text;
            polygon.Color = Color;
            for (const rTOrvxyzValues& p : Surface.Vertices().PerimeterPt()) {
                // Cuts the shape to the part of the wall left in view: a wall from 0 to 10 with
                // range 3 to 8 is drawn from 3 to 8. Windows are cut to the range of their wall.
                // Clamping precedes mirroring because the range is in building coordinates.
                double h = std::clamp(alongX ? p.x : p.y, Range.vmin, Range.vmax);
                if (mirrored)
                    h = high - h + low;
                polygon.Points.emplace_back(h, p.z);
            }
            Series.Polygons.push_back(std::move(polygon));
        };
        for (std::size_t k = 0; k < sorted.size(); ++k) {
            const rSurf& wall = sorted[k];
            if (!wall.ok)
                continue;
            polygonOf(*wall.su, wall, owners[order[k]]->AltName(), FDrawSpaceClr);
            if (!WithWindows)
                continue;
            for (const TOrvCustomBuildingSurface* window : wall.su->Windows())
                polygonOf(*window, wall, window->Tag(), FDrawWindowClr);
        }
    };

    std::vector<const TOrvGeometricSpace*> zones;
    for (int s = 1; s <= FGeometry->NbOfSections(Level); ++s)
        if (const TOrvGeometricSpace* space = spaces.FindSpaceFromNos(Level, s))
            zones.push_back(space);
    draw(zones, true);
    // Section 0 is the plenum; its walls join the same series, without windows.
    if (const TOrvGeometricSpace* plenum = spaces.FindSpaceFromNos(Level, 0))
        draw({plenum}, false);
}

void TOrvGeometryDrawing::DrawInit()
{
    FSpaceClicked = nullptr;
    FSpaceDrawn = nullptr;
    // Freed before the first index goes back to 1; the other way round, a drawing starting at 3
    // would also free series 1 and 2, which belong to the caller.
    if (FGraf)
        FGraf->FreeSeriesFrom(FDrawBeginSeries);
    FDrawBeginSeries = 1;
    // An end below the beginning makes the loops over the counted series run zero times.
    FDrawEndSeries = 0;
}

void TOrvGeometryDrawing::DrawSeriesOff()
{
    for (int i = FDrawBeginSeries; i <= FDrawEndSeries; ++i)
        if (TOrvChartSeries* series = FGraf ? FGraf->Series(i) : nullptr)
            series->Active = false;
}

void TOrvGeometryDrawing::DrawSetCursor(int Cursor)
{
    for (int i = FDrawBeginSeries; i <= FDrawEndSeries; ++i)
        if (TOrvChartSeries* series = FGraf ? FGraf->Series(i) : nullptr)
            series->Cursor = Cursor;
}

void TOrvGeometryDrawing::Resize()
{
    // Refits both axes to the geometry bounds; also the chart's own resize handler, so it can run
    // before any geometry is defined.
    if (FGeometry->IsDefined() && FGraf)
        FitChartAxesToBounds(&FGraf->Axes, FGeometry, nullptr, FDrawOrtho, FDrawMode);
}

// Everything goes off first, so a failed load or a level above the top floor leaves the chart
// without a plan, and the recorded level and kind unchanged.
void TOrvGeometryDrawing::Draw(int Level, TOrvChartColor Color, bool AutoScale, bool Plenum)
{
    DrawSeriesOff();
    if (!FGeometry->GetOKLoad() || !FGraf)
        return;
    if (Level == -1)
        Level = LowestLevel();
    if (Level > FGeometry->NbOfFloors())
        return;
    if (AutoScale || FDrawOrtho)
        Resize();
    // Recolours the plans of every level, not just the one shown, because FDrawSpaceClr is also
    // the colour DrawSpace gives back to a space; -1 keeps the current colour.
    if (Color != -1 && Color != FDrawSpaceClr) {
        for (int l = 0; l <= FGeometry->NbOfFloors(); ++l)
            for (bool plenum : {false, true})
                if (TOrvMapSeries* series = DrawGetSerie(l, plenum))
                    for (TOrvChartPolygon& polygon : series->Polygons)
                        polygon.Color = Color;
        FDrawSpaceClr = Color;
    }
    if (FGeometry->Levels().Count() > 0)
        if (TOrvMapSeries* outline = DrawGetSerie())
            outline->Active = FDrawPerim;
    if (TOrvMapSeries* series = DrawGetSerie(Level, Plenum))
        series->Active = true;
    // Recorded after -1 has been resolved, so clicks and DrawSection look up a real level.
    FDrawLevel = Level;
    FDrawPlenum = Plenum;
    FGraf->Title = QString::number(Level) + (Plenum ? QStringLiteral("-PL") : QString());
}

// With -1 the elevations from the lowest level to the top floor are active together and make up a
// whole facade, each at its own height.
void TOrvGeometryDrawing::DrawElevation(TOrvOrientation Direction, int Level, bool Marks)
{
    DrawSeriesOff();
    if (Level > FGeometry->NbOfFloors() || !FGeometry->GetOKLoad() || !FGraf)
        return;
    FDrawLevel = Level;
    const int first = Level == -1 ? LowestLevel() : Level;
    const int last = Level == -1 ? FGeometry->NbOfFloors() : Level;
    TOrvChartAxes& axes = FGraf->Axes;
    // The chart's bottom axis carries y for east and west views. The bounds are the ones
    // AddElevation mirrors within, so reflected walls stay inside the axis.
    if (AlongX(Direction)) {
        axes.Bottom.Minimum = FGeometry->BottomAxisMin();
        axes.Bottom.Maximum = FGeometry->BottomAxisMax();
    } else {
        axes.Bottom.Minimum = FGeometry->LeftAxisMin();
        axes.Bottom.Maximum = FGeometry->LeftAxisMax();
    }
    // The left axis is height, with one unit of margin at each end: surfaces from 0 to 9 give an
    // axis from -1 to 10.
    axes.Left.Minimum = FGeometry->Surfaces().VminAbs().z - 1.0;
    axes.Left.Maximum = FGeometry->Surfaces().VmaxAbs().z + 1.0;
    for (int l = first; l <= last; ++l)
        if (TOrvMapSeries* series = DrawGetSerie(l, Direction)) {
            series->Active = true;
            series->MarksVisible = Marks;
        }
    // The initial of the French orientation name: N, E, S, O.
    FGraf->Title = OrientationTexts[2 * static_cast<std::size_t>(Direction)].left(1).toString();
}

// Finds the plan polygon of a space, or null when its series or number does not exist. The pointer
// leads into the series' vector, so use it before polygons are added or the series is freed.
TOrvChartPolygon* TOrvGeometryDrawing::SpacePolygon(const TOrvGeometricSpace& Space) const
{
    TOrvMapSeries* series = DrawGetSerie(Space.LevelNo(), Space.IsPlenum());
    if (!series)
        return nullptr;
    const int no = Space.DrawPolygonNo();
    if (no < 0 || no >= static_cast<int>(series->Polygons.size()))
        return nullptr;
    return &series->Polygons[static_cast<std::size_t>(no)];
}

void TOrvGeometryDrawing::DrawSpace(TOrvGeometricSpace& Space, TOrvChartColor Color, bool UnDraw)
{
    // Restoring comes before highlighting, so drawing the same space again leaves it highlighted.
    if (FSpaceDrawn)
        if (TOrvChartPolygon* previous = SpacePolygon(*FSpaceDrawn)) {
            previous->Color = FDrawSpaceClr;
            previous->MarkColor = FDrawMarksClr;
        }
    // A colour given here becomes the default for later calls with -1, such as those from
    // PolygonClick.
    if (Color == -1)
        Color = FDrawClickedClr;
    else
        FDrawClickedClr = Color;
    if (UnDraw) {
        FSpaceDrawn = nullptr;
        return;
    }
    if (TOrvChartPolygon* polygon = SpacePolygon(Space)) {
        polygon->Color = Color;
        polygon->MarkColor = FDrawMarkClickedClr;
    }
    FSpaceDrawn = &Space;
}

void TOrvGeometryDrawing::PolygonClick(int PolygonNo)
{
    // A click outside the polygons clears the clicked space but leaves the highlight, which
    // UnDrawSpace removes.
    if (PolygonNo == -1) {
        FSpaceClicked = nullptr;
        return;
    }
    FSpaceClicked = FGeometry->GeometricSpaces().FindSpaceFromNos(FDrawLevel, FDrawPlenum, PolygonNo);
    if (FSpaceClicked)
        DrawSpace(*FSpaceClicked, -1, false);
}

void TOrvGeometryDrawing::UnDrawSpace()
{
    // Passing -1 keeps the clicked colour as it is; the true flag stops DrawSpace once the old
    // colours are back.
    if (FSpaceDrawn)
        DrawSpace(*FSpaceDrawn, -1, true);
    FSpaceClicked = nullptr;
}

void TOrvGeometryDrawing::DrawSection(int Section, TOrvChartColor Color)
{
    DrawSection(nullptr, Section, Color);
}

void TOrvGeometryDrawing::DrawSection(TOrvChart* Chart, int Section, TOrvChartColor Color)
{
    TOrvGeometricSpace* space = FGeometry->GeometricSpaces().FindSpaceFromNos(FDrawLevel, Section);
    if (!space)
        return;
    // The highlight must land in the series on show, so the level is redrawn in the right kind
    // first. Colour -1 and no autoscale leave the space colour alone and ask for no refit.
    if (space->IsPlenum() != FDrawPlenum)
        Draw(FDrawLevel, -1, false, space->IsPlenum());
    if (Chart)
        DrawSpace(*Chart, *space, false);
    else
        DrawSpace(*space, Color, false);
    FSpaceClicked = space;
}

void TOrvGeometryDrawing::DrawSpace(TOrvChart& Chart, const TOrvGeometricSpace& Space, bool AltName) const
{
    Chart.FreeSeriesFrom(0);
    TOrvMapSeries* series = Chart.AddMapSeries();
    series->Active = true;
    series->MarksColor = FDrawMarksClr;
    TOrvChartPolygon polygon;
    polygon.Text = AltName ? Space.AltName() : QString::number(Space.SectionNo());
    polygon.Color = FDrawSpaceClr;
    const aTOrvxyzValues& points = Space.Vertices().PerimeterPt();
    for (const rTOrvxyzValues& p : points)
        polygon.Points.emplace_back(p.x, p.y);
    series->Polygons.push_back(std::move(polygon));
    // An empty outline has no minimum or maximum to dereference, so the axes keep their values.
    if (points.empty())
        return;
    // Leaves a tenth of the extent free on each side: points from 2 to 12 give an axis from 1 to
    // 13.
    auto fit = [&](TOrvChartAxis& Axis, auto Coordinate) {
        const auto [low, high] =
            std::minmax_element(points.begin(), points.end(),
                                [&](const auto& a, const auto& b) { return Coordinate(a) < Coordinate(b); });
        const double extent = Coordinate(*high) - Coordinate(*low);
        Axis.Minimum = Coordinate(*low) - extent / 10.0;
        Axis.Maximum = Coordinate(*high) + extent / 10.0;
    };
    fit(Chart.Axes.Bottom, [](const rTOrvxyzValues& p) { return p.x; });
    fit(Chart.Axes.Left, [](const rTOrvxyzValues& p) { return p.y; });
}

void TOrvGeometryDrawing::DrawSetMarks(bool On, bool AltNames)
{
    // Goes through the spaces, so a series is set once for each space in it. Texts are rewritten
    // when marks go on; turning them off keeps the old text.
    for (const TOrvGeometricSpace* space : FGeometry->GeometricSpaces()) {
        TOrvMapSeries* series = DrawGetSerie(space->LevelNo(), space->IsPlenum());
        if (!series)
            continue;
        series->MarksVisible = On;
        if (!On)
            continue;
        if (TOrvChartPolygon* polygon = SpacePolygon(*space))
            polygon->Text = AltNames ? space->AltName() : QString::number(space->SectionNo());
    }
}

// Measures in plan, ignoring z, and puts each length at the middle of its edge; a step of 3 by 4
// reads as 5 with two decimals. Texts are appended to those the chart already has.
void TOrvGeometryDrawing::DrawEdgeLengths(TOrvChart& Chart, const aTOrvxyzValues& Points) const
{
    const std::size_t n = Points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const rTOrvxyzValues& a = Points[i];
        // The modulo closes the outline: of 4 points, the last edge runs from point 3 to point 0.
        // With no points the loop body, and so the modulo by zero, is not reached.
        const rTOrvxyzValues& b = Points[(i + 1) % n];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        Chart.Texts.push_back(
            {QPointF((a.x + b.x) / 2.0, (a.y + b.y) / 2.0), FormatLength(length), 8, Chart.Color, false});
    }
}

void TOrvGeometryDrawing::DrawInfo()
{
    if (!FGeometry->GetOKLoad() || !FGraf)
        return;
    for (const TOrvGeometricLevel* level : FGeometry->Levels2())
        DrawEdgeLengths(*FGraf, level->PerimeterPt());
}

// Area with one decimal at the centroid, edge lengths with two; neither needs the geometry's own
// chart.
void TOrvGeometryDrawing::DrawSpaceInfo(TOrvChart& Chart, const TOrvGeometricSpace& Space) const
{
    const rTOrvxyzValues& centre = Space.Vertices().CentroidAbs();
    Chart.Texts.push_back({QPointF(centre.x, centre.y),
                           FormatFloat(QStringLiteral("0.0"), Space.Area(), gUserFormatSettings), 8,
                           Chart.Color, true});
    DrawEdgeLengths(Chart, Space.Vertices().PerimeterPt());
}
