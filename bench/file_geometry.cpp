// An EnergyPlus input of 200 zones (two storeys of ten by ten 5 m zones)
// and 2,000 building surfaces (a floor, a top and eight half walls each,
// the inner walls naming their other side) read back as a geometry and
// summed, against the expand-file index alone of the same lines: the
// reading and the sums should stay within 5 times the index. The same
// building as a DOE-2.2 input (each inner wall written once, from the zone
// to its south or west, its other side mirrored) is timed alike.
#include "framework/base/string_list.h"
#include "simulation/project/doe2_expand_file.h"
#include "simulation/project/eplus_expand_file.h"
#include "simulation/project/geometry/doe22_geometry.h"
#include "simulation/project/geometry/eplus_geometry.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

namespace
{

// Zones along each edge of a storey. It also bounds the neighbour tests and spaces the zone
// numbers, so names stay unique when it changes.
constexpr int Side = 10;
constexpr int Storeys = 2;
// In metres, like Height; the DOE-2.2 input converts both to feet.
constexpr double Size = 5.0;
constexpr double Height = 3.0;

// i counts rows northward and j columns eastward, both from 0, while the number in the name runs
// from 1 along the rows: storey 1, i = 2, j = 3 gives "ZC-1-24". Surfaces name their neighbours
// through this function too, so the two sides agree.
QString ZoneName(int Storey, int i, int j)
{
    return QStringLiteral("ZC-%1-%2").arg(Storey).arg(i * Side + j + 1);
}

// The three coordinates share one line. The last point ends with the semicolon that closes the
// object, the others with a comma.
QString Point(double x, double y, double z, bool Last)
{
    return QStringLiteral("  %1, %2, %3").arg(x).arg(y).arg(z) + (Last ? u';' : u',') +
           QStringLiteral("  !- X,Y,Z ==> Vertex {m}");
}

// Writes sixteen lines: eleven fields, four points and a blank. Fields count by position, so an
// empty Other still gets its line, holding just the comma. The vertex count is written as a fixed
// 4 and must change with the size of Points.
void Surface(QStringList& Out, const QString& Name, const char* Kind, const QString& Zone, const QString& Boundary,
             const QString& Other, const std::array<std::array<double, 3>, 4>& Points)
{
    Out << QStringLiteral("BuildingSurface:Detailed,") << QStringLiteral("  %1,  !- Name").arg(Name)
        << QStringLiteral("  %1,  !- Surface Type").arg(QLatin1String(Kind))
        << QStringLiteral("  Generic,  !- Construction Name") << QStringLiteral("  %1,  !- Zone Name").arg(Zone)
        << QStringLiteral("  %1,  !- Outside Boundary Condition").arg(Boundary)
        << QStringLiteral("  %1,  !- Outside Boundary Condition Object").arg(Other)
        << QStringLiteral("  SunExposed,  !- Sun Exposure") << QStringLiteral("  WindExposed,  !- Wind Exposure")
        << QStringLiteral("  0.5,  !- View Factor to Ground") << QStringLiteral("  4,  !- Number of Vertices");
    for (std::size_t k = 0; k < 4; ++k)
        Out << Point(Points[k][0], Points[k][1], Points[k][2], k == 3);
    Out << QString();
}

// The half walls of a zone: south, east, north, west, two each; a wall
// with a neighbour on that side is an inner wall naming the neighbour's
// facing half.
void Walls(QStringList& Out, int Storey, int i, int j)
{
    const QString zone = ZoneName(Storey, i, j);
    const double h = Height;
    const double m = Size / 2;
    // One side of a zone: its letter, the letter of the neighbour's side that touches it, the row
    // and column steps to that neighbour, and the points of its two halves.
    struct TSide
    {
        const char* Code;
        const char* Facing;
        int di, dj;
        std::array<std::array<double, 2>, 3> Run;  // start, middle, end
    };
    // The runs go round the zone counter-clockwise seen from above, each side starting where the
    // one before it ends. The facing halves and the vertex order below both rely on this
    // direction.
    const TSide sides[] = {{"S", "N", -1, 0, {{{0, 0}, {m, 0}, {Size, 0}}}},
                           {"E", "W", 0, 1, {{{Size, 0}, {Size, m}, {Size, Size}}}},
                           {"N", "S", 1, 0, {{{Size, Size}, {m, Size}, {0, Size}}}},
                           {"W", "E", 0, -1, {{{0, Size}, {0, m}, {0, 0}}}}};
    for (const TSide& side : sides) {
        const int ni = i + side.di, nj = j + side.dj;
        // False at the edge of the grid: zone (0, 0) has no neighbour to the south or west, so
        // those walls face outdoors.
        const bool inner = ni >= 0 && ni < Side && nj >= 0 && nj < Side;
        for (int half = 0; half < 2; ++half) {
            const auto& a = side.Run[static_cast<std::size_t>(half)];
            const auto& b = side.Run[static_cast<std::size_t>(half + 1)];
            const QString name = zone + QStringLiteral("-W%1%2").arg(QLatin1String(side.Code)).arg(half + 1);
            // The neighbour runs along the shared wall the other way, so the halves swap numbers.
            // The first east half of ZC-1-1 goes from y = 0 to 2.5; in ZC-1-2 that stretch is the
            // second west half, so the name is "ZC-1-2-WW2". That half names "ZC-1-1-WE1" in turn.
            const QString other = inner ? ZoneName(Storey, ni, nj) + QStringLiteral("-W%1%2")
                                                                         .arg(QLatin1String(side.Facing))
                                                                         .arg(2 - half)
                                        : QString();
            // Top, bottom, bottom, top: counter-clockwise seen from outside, so the wall faces
            // away from the zone. The coordinates are relative to the zone's origin.
            Surface(Out, name, "Wall", zone, inner ? QStringLiteral("Surface") : QStringLiteral("Outdoors"), other,
                    {{{a[0], a[1], h}, {a[0], a[1], 0}, {b[0], b[1], 0}, {b[0], b[1], h}}});
        }
    }
}

// Built once and shared by the reading and the index benchmark, which therefore work on the same
// lines.
const TStringList& Input()
{
    static const TStringList lines = [] {
        QStringList out{QStringLiteral("Version,9.4;"), QString(), QStringLiteral("Building,"),
                        QStringLiteral("  Grid,  !- Name"), QStringLiteral("  0;  !- North Axis {deg}"), QString()};
        for (int s = 1; s <= Storeys; ++s)
            for (int i = 0; i < Side; ++i)
                for (int j = 0; j < Side; ++j) {
                    // Each zone comes just before its own surfaces. Its origin moves by Size per
                    // column and row and by Height per storey, which lets all the zones use the
                    // same local coordinates.
                    const QString zone = ZoneName(s, i, j);
                    out << QStringLiteral("Zone,") << QStringLiteral("  %1,  !- Name [Zone] Bureau").arg(zone)
                        << QStringLiteral("  0,  !- Direction of Relative North {deg}")
                        << QStringLiteral("  %1,  !- X Origin {m}").arg(j * Size)
                        << QStringLiteral("  %1,  !- Y Origin {m}").arg(i * Size)
                        << QStringLiteral("  %1;  !- Z Origin {m}").arg((s - 1) * Height) << QString();
                    // With two storeys each zone is one or the other. The flags choose between an
                    // outer boundary and a neighbour's name; no zone is looked up below the first
                    // storey or above the last.
                    const bool ground = s == 1, top = s == Storeys;
                    // Clockwise seen from above, so the floor faces down. On storey 2 it names the
                    // "-TP" surface of the zone below, which names this "-FL" back.
                    Surface(out, zone + QStringLiteral("-FL"), "Floor", zone,
                            ground ? QStringLiteral("Ground") : QStringLiteral("Surface"),
                            ground ? QString() : ZoneName(s - 1, i, j) + QStringLiteral("-TP"),
                            {{{0, Size, 0}, {Size, Size, 0}, {Size, 0, 0}, {0, 0, 0}}});
                    // The opposite order to the floor's, so this surface faces up.
                    Surface(out, zone + QStringLiteral("-TP"), top ? "Roof" : "Ceiling", zone,
                            top ? QStringLiteral("Outdoors") : QStringLiteral("Surface"),
                            top ? QString() : ZoneName(s + 1, i, j) + QStringLiteral("-FL"),
                            {{{0, 0, Height}, {Size, 0, Height}, {Size, Size, Height}, {0, Size, Height}}});
                    Walls(out, s, i, j);
                }
        TStringList list;
        for (const QString& line : out)
            list.Add(line);
        return list;
    }();
    return lines;
}

// Unlike ZoneName it keeps row and column apart and counts both from 0: the first space is
// "S1-0-0". NEXT-TO uses it as well, so it must match the name given to the SPACE.
QString SpaceName(int Storey, int i, int j)
{
    return QStringLiteral("S%1-%2-%3").arg(Storey).arg(i).arg(j);
}

// The zone polygon in feet, each side in two halves, so that every half
// wall is one edge.
constexpr double SizeFt = Size / 0.3048;

// Same grid as Input, but all spaces share one polygon and are placed by their X and Y, and a
// surface between two spaces is written once.
const TStringList& Input22()
{
    static const TStringList lines = [] {
        const double m = SizeFt / 2;
        // Counter-clockwise from the south-west corner, with the middle of each side at V2, V4, V6
        // and V8. Edge n starts at Vn, which the wall locations depend on.
        const double points[8][2] = {{0, 0},           {m, 0},      {SizeFt, 0}, {SizeFt, m},
                                     {SizeFt, SizeFt}, {m, SizeFt}, {0, SizeFt}, {0, m}};
        QStringList out{QStringLiteral("INPUT .."), QString(), QStringLiteral("\"Zone\" = POLYGON")};
        // Numbers are written with six significant digits: 5 m is 16.40419... feet and appears as
        // 16.4042, its half as 8.2021.
        for (int k = 0; k < 8; ++k)
            out << QStringLiteral("   V%1 = ( %2, %3 )").arg(k + 1).arg(points[k][0]).arg(points[k][1]);
        // The whole storey as one square, ten zones wide: 164.042 feet a side.
        out << QStringLiteral("   ..") << QStringLiteral("\"Outline\" = POLYGON")
            << QStringLiteral("   V1 = ( 0, 0 )") << QStringLiteral("   V2 = ( %1, 0 )").arg(SizeFt * Side)
            << QStringLiteral("   V3 = ( %1, %1 )").arg(SizeFt * Side)
            << QStringLiteral("   V4 = ( 0, %1 )").arg(SizeFt * Side) << QStringLiteral("   ..");
        // Edges 1-2 south, 3-4 east, 5-6 north, 7-8 west.
        struct TSide
        {
            int di, dj;
            bool Written;  // an inner wall is written from this side
        };
        // The order must follow the polygon's edges, since the edge number is computed from the
        // index. South and west are the written sides: the wall north of one space is the wall
        // south of the next, so each inner wall gets exactly one writer.
        const TSide sides[4] = {{-1, 0, true}, {0, 1, false}, {1, 0, false}, {0, -1, true}};
        // 3 m gives 9.84252 feet, used as the height of a storey and as the step in Z to the next.
        const double heightFt = Height / 0.3048;
        for (int s = 1; s <= Storeys; ++s) {
            out << QStringLiteral("\"Storey %1\" = FLOOR").arg(s)
                << QStringLiteral("   Z = %1").arg((s - 1) * heightFt)
                << QStringLiteral("   POLYGON = \"Outline\"")
                << QStringLiteral("   SPACE-HEIGHT = %1").arg(heightFt)
                << QStringLiteral("   FLOOR-HEIGHT = %1").arg(heightFt) << QStringLiteral("   ..");
            for (int i = 0; i < Side; ++i)
                for (int j = 0; j < Side; ++j) {
                    const QString space = SpaceName(s, i, j);
                    out << QStringLiteral("$ [Zone] Bureau") << QStringLiteral("\"%1\" = SPACE").arg(space)
                        << QStringLiteral("   SHAPE = POLYGON") << QStringLiteral("   POLYGON = \"Zone\"")
                        << QStringLiteral("   X = %1").arg(j * SizeFt)
                        << QStringLiteral("   Y = %1").arg(i * SizeFt) << QStringLiteral("   ..");
                    // Only the lowest storey writes a bottom. Higher up, the floor is the other
                    // side of the interior top written by the space below.
                    if (s == 1)
                        out << QStringLiteral("\"%1-FL\" = UNDERGROUND-WALL").arg(space)
                            << QStringLiteral("   LOCATION = BOTTOM") << QStringLiteral("   ..");
                    if (s == Storeys)
                        out << QStringLiteral("\"%1-TP\" = EXTERIOR-WALL").arg(space)
                            << QStringLiteral("   LOCATION = TOP") << QStringLiteral("   ..");
                    else
                        out << QStringLiteral("\"%1-TP\" = INTERIOR-WALL").arg(space)
                            << QStringLiteral("   LOCATION = TOP")
                            << QStringLiteral("   NEXT-TO = \"%1\"").arg(SpaceName(s + 1, i, j))
                            << QStringLiteral("   ..");
                    for (int side = 0; side < 4; ++side) {
                        const int ni = i + sides[side].di, nj = j + sides[side].dj;
                        const bool inner = ni >= 0 && ni < Side && nj >= 0 && nj < Side;
                        // Leaves the inner wall to the neighbour. Outer walls pass here whatever
                        // the flag, as no other space would write them.
                        if (inner && !sides[side].Written)
                            continue;
                        for (int half = 1; half <= 2; ++half) {
                            // Side 1, the east, with half 2 gives edge 4, so the wall is named
                            // "-W4" and located at SPACE-V4.
                            const int edge = side * 2 + half;
                            out << QStringLiteral("\"%1-W%2\" = %3")
                                       .arg(space)
                                       .arg(edge)
                                       .arg(inner ? QStringLiteral("INTERIOR-WALL")
                                                  : QStringLiteral("EXTERIOR-WALL"))
                                << QStringLiteral("   LOCATION = SPACE-V%1").arg(edge);
                            if (inner)
                                out << QStringLiteral("   NEXT-TO = \"%1\"").arg(SpaceName(s, ni, nj));
                            // Closes the command, so it has to follow the NEXT-TO that inner walls
                            // add.
                            out << QStringLiteral("   ..");
                        }
                    }
                }
        }
        out << QStringLiteral("END ..");
        TStringList list;
        for (const QString& line : out)
            list.Add(line);
        return list;
    }();
    return lines;
}

// Makes OutIdfLines callable from the benchmark, so the lines can be handed over directly without
// a file.
template <class TGeometry> class TBenchGeometry : public TGeometry
{
public:
    using TGeometry::OutIdfLines;
};

// A new geometry is made on each pass, so nothing carries over from the one before. The copy of
// the lines into it is part of the time.
template <class TGeometry> void LoadAndSums(benchmark::State& State, const TStringList& Lines)
{
    for (auto _ : State) {
        TBenchGeometry<TGeometry> geometry;
        geometry.OutIdfLines() = Lines;
        // Works on the lines just assigned; the area and the counts below are read from its
        // result.
        geometry.Execute();
        benchmark::DoNotOptimize(geometry.FloorsArea());
        // Set inside the loop because the geometry ends with the pass; each pass writes the same
        // value again.
        State.counters["surfaces"] = geometry.Surfaces().Count();
        State.counters["zones"] = geometry.GeometricSpaces().Count();
    }
    // Characters plus one for each line end, summed once after the timing. It reports the size of
    // the input and not a rate.
    qsizetype bytes = 0;
    for (const QString& line : Lines.Lines())
        bytes += line.size() + 1;
    State.counters["bytes"] = static_cast<double>(bytes);
}

// The construction is the work measured, and the index needs no calculation here, hence the null.
template <class TExpandFile> void IndexAlone(benchmark::State& State, const TStringList& Lines)
{
    for (auto _ : State) {
        TExpandFile index(nullptr, Lines);
        benchmark::DoNotOptimize(index.NbBlocks());
    }
}

void BM_LoadAndSums(benchmark::State& State)
{
    LoadAndSums<TOrvEplusBuildingGeometry>(State, Input());
}
BENCHMARK(BM_LoadAndSums)->Unit(benchmark::kMillisecond);

void BM_ExpandFileIndexAlone(benchmark::State& State)
{
    IndexAlone<TOrvEplusExpandFile>(State, Input());
}
BENCHMARK(BM_ExpandFileIndexAlone)->Unit(benchmark::kMillisecond);

void BM_LoadAndSums22(benchmark::State& State)
{
    // The geometry class must match the syntax of the lines; its baseline below indexes the same
    // Input22.
    LoadAndSums<TOrvDoe22BuildingGeometry>(State, Input22());
}
BENCHMARK(BM_LoadAndSums22)->Unit(benchmark::kMillisecond);

void BM_ExpandFileIndexAlone22(benchmark::State& State)
{
    IndexAlone<TOrvDoe2ExpandFile>(State, Input22());
}
BENCHMARK(BM_ExpandFileIndexAlone22)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
