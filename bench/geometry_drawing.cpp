// The drawing of a 10-floor building whose levels are one 1,000-vertex zone
// each: its series rebuilt (plans and elevations with their hiding walk)
// and the plan of a level painted into a 1,000 x 1,000 image, next to
// building the same plan and wall polygons by hand and painting the plan
// with QPainter::drawPolygon. The drawing should stay within 3 times the
// bare build.
#include "simulation/project/geometry/building_geometry.h"
#include "simulation/project/geometry/widgets/chart_painter.h"

#include "support/star_outline.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace
{

constexpr int kFloors = 10;
constexpr int kVertices = 1000;
constexpr double kHeight = 3.0;
const QSize kImage(1000, 1000);

aTOrvxyzValues Outline()
{
    return bench_support::StarOutline(kVertices);
}

void Build(TOrvCustomBuildingGeometry& Geometry)
{
    Geometry.SetTypeOf(TOrvBuildingGeometryType::bgtRectangle);
    Geometry.SetNbOfFloors(kFloors);
    Geometry.SetWallsHeight(kHeight);
    const aTOrvxyzValues points = Outline();
    for (int level = 1; level <= kFloors; ++level) {
        TOrvGeometricLevel* outline = Geometry.NewLevel(level);
        outline->SetOrigin({0.0, 0.0, kHeight * (level - 1)});
        for (const rTOrvxyzValues& point : points)
            outline->AddNew(point);
        TOrvGeometricSpace* space = Geometry.NewGeometricSpace();
        space->SetLevelNo(level);
        space->SetSectionNo(1);
        space->Vertices().SetOrigin({0.0, 0.0, kHeight * (level - 1)});
        for (const rTOrvxyzValues& point : points)
            space->Vertices().AddNew(point);
        space->Vertices().ExecuteSum();
        space->Boundary.assign(points.size(), 0);
        space->AddWallsAndWindows();
    }
    Geometry.ExecuteSum0();
    Geometry.GeometricSpaces().ExecuteSum();
    Geometry.ExecuteSum();
}

QPolygonF Plan(const aTOrvxyzValues& Points, double Scale)
{
    QPolygonF polygon;
    for (const rTOrvxyzValues& p : Points)
        polygon << QPointF(500.0 + p.x * Scale, 500.0 - p.y * Scale);
    return polygon;
}

void BM_ExecuteGraphAndPaint(benchmark::State& State)
{
    TOrvCustomBuildingGeometry geometry;
    Build(geometry);
    TOrvChart chart;
    chart.AddMapSeries();
    chart.Axes.Bottom.SizePixels = kImage.width();
    chart.Axes.Left.SizePixels = kImage.height();
    TOrvGeometryDrawing& drawing = geometry.Drawing();
    drawing.SetGraf(&chart);
    for (auto _ : State) {
        drawing.ExecuteGraph();
        drawing.Draw(1, -1, true, false);
        const QImage image = RenderChart(chart, kImage);
        benchmark::DoNotOptimize(image.constBits());
    }
    State.counters["north_walls"] =
        static_cast<double>(drawing.DrawGetSerie(1, TOrvOrientation::oNorth)->Polygons.size());
}
BENCHMARK(BM_ExecuteGraphAndPaint)->Unit(benchmark::kMillisecond);

// The same plan polygons (outline, zones of every level) and one polygon
// per wall for each of the four views, then the plan of the first level
// painted.
void BM_BarePolygons(benchmark::State& State)
{
    TOrvCustomBuildingGeometry geometry;
    Build(geometry);
    for (auto _ : State) {
        std::vector<QPolygonF> plan;
        std::vector<QPolygonF> walls;
        plan.push_back(Plan(geometry.Levels().GetItem(0)->PerimeterPt(), 7.0));
        for (const TOrvGeometricSpace* space : geometry.GeometricSpaces()) {
            plan.push_back(Plan(space->Vertices().PerimeterPt(), 7.0));
            for (int view = 0; view < 4; ++view)
                for (const TOrvCustomBuildingSurface* wall : space->Surfaces()) {
                    QPolygonF polygon;
                    for (const rTOrvxyzValues& p : wall->Vertices().PerimeterPt())
                        polygon << QPointF(view % 2 ? p.y : p.x, p.z);
                    walls.push_back(std::move(polygon));
                }
        }
        QImage image(kImage, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setBrush(QColor(0xC0, 0xDC, 0xC0));
        painter.drawPolygon(plan[0]);
        painter.drawPolygon(plan[1]);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
        benchmark::DoNotOptimize(walls.data());
    }
}
BENCHMARK(BM_BarePolygons)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
