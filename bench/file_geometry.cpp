// An EnergyPlus input of 200 zones (two storeys of ten by ten 5 m zones)
// and 2,000 building surfaces (a floor, a top and eight half walls each,
// the inner walls naming their other side) read back as a geometry and
// summed, against the expand-file index alone of the same lines: the
// reading and the sums should stay within 5 times the index.
#include "framework/base/string_list.h"
#include "simulation/project/eplus_expand_file.h"
#include "simulation/project/geometry/eplus_geometry.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

namespace
{

constexpr int Side = 10;
constexpr int Storeys = 2;
constexpr double Size = 5.0;
constexpr double Height = 3.0;

QString ZoneName(int Storey, int i, int j)
{
    return QStringLiteral("ZC-%1-%2").arg(Storey).arg(i * Side + j + 1);
}

QString Point(double x, double y, double z, bool Last)
{
    return QStringLiteral("  %1, %2, %3").arg(x).arg(y).arg(z) + (Last ? u';' : u',') +
           QStringLiteral("  !- X,Y,Z ==> Vertex {m}");
}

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
    struct TSide
    {
        const char* Code;
        const char* Facing;
        int di, dj;
        std::array<std::array<double, 2>, 3> Run;  // start, middle, end
    };
    const TSide sides[] = {{"S", "N", -1, 0, {{{0, 0}, {m, 0}, {Size, 0}}}},
                           {"E", "W", 0, 1, {{{Size, 0}, {Size, m}, {Size, Size}}}},
                           {"N", "S", 1, 0, {{{Size, Size}, {m, Size}, {0, Size}}}},
                           {"W", "E", 0, -1, {{{0, Size}, {0, m}, {0, 0}}}}};
    for (const TSide& side : sides) {
        const int ni = i + side.di, nj = j + side.dj;
        const bool inner = ni >= 0 && ni < Side && nj >= 0 && nj < Side;
        for (int half = 0; half < 2; ++half) {
            const auto& a = side.Run[static_cast<std::size_t>(half)];
            const auto& b = side.Run[static_cast<std::size_t>(half + 1)];
            const QString name = zone + QStringLiteral("-W%1%2").arg(QLatin1String(side.Code)).arg(half + 1);
            const QString other = inner ? ZoneName(Storey, ni, nj) + QStringLiteral("-W%1%2")
                                                                         .arg(QLatin1String(side.Facing))
                                                                         .arg(2 - half)
                                        : QString();
            Surface(Out, name, "Wall", zone, inner ? QStringLiteral("Surface") : QStringLiteral("Outdoors"), other,
                    {{{a[0], a[1], h}, {a[0], a[1], 0}, {b[0], b[1], 0}, {b[0], b[1], h}}});
        }
    }
}

const TStringList& Input()
{
    static const TStringList lines = [] {
        QStringList out{QStringLiteral("Version,9.4;"), QString(), QStringLiteral("Building,"),
                        QStringLiteral("  Grid,  !- Name"), QStringLiteral("  0;  !- North Axis {deg}"), QString()};
        for (int s = 1; s <= Storeys; ++s)
            for (int i = 0; i < Side; ++i)
                for (int j = 0; j < Side; ++j) {
                    const QString zone = ZoneName(s, i, j);
                    out << QStringLiteral("Zone,") << QStringLiteral("  %1,  !- Name [Zone] Bureau").arg(zone)
                        << QStringLiteral("  0,  !- Direction of Relative North {deg}")
                        << QStringLiteral("  %1,  !- X Origin {m}").arg(j * Size)
                        << QStringLiteral("  %1,  !- Y Origin {m}").arg(i * Size)
                        << QStringLiteral("  %1;  !- Z Origin {m}").arg((s - 1) * Height) << QString();
                    const bool ground = s == 1, top = s == Storeys;
                    Surface(out, zone + QStringLiteral("-FL"), "Floor", zone,
                            ground ? QStringLiteral("Ground") : QStringLiteral("Surface"),
                            ground ? QString() : ZoneName(s - 1, i, j) + QStringLiteral("-TP"),
                            {{{0, Size, 0}, {Size, Size, 0}, {Size, 0, 0}, {0, 0, 0}}});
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

class TBenchGeometry : public TOrvEplusBuildingGeometry
{
public:
    using TOrvEplusBuildingGeometry::OutIdfLines;
};

void BM_LoadAndSums(benchmark::State& State)
{
    const TStringList& lines = Input();
    for (auto _ : State) {
        TBenchGeometry geometry;
        geometry.OutIdfLines() = lines;
        geometry.Execute();
        benchmark::DoNotOptimize(geometry.FloorsArea());
        State.counters["surfaces"] = geometry.Surfaces().Count();
        State.counters["zones"] = geometry.GeometricSpaces().Count();
    }
    qsizetype bytes = 0;
    for (const QString& line : lines.Lines())
        bytes += line.size() + 1;
    State.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_LoadAndSums)->Unit(benchmark::kMillisecond);

void BM_ExpandFileIndexAlone(benchmark::State& State)
{
    const TStringList& lines = Input();
    for (auto _ : State) {
        TOrvEplusExpandFile index(nullptr, lines);
        benchmark::DoNotOptimize(index.NbBlocks());
    }
}
BENCHMARK(BM_ExpandFileIndexAlone)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
