#pragma once

#include "simulation/model/chart_axes_fit.h"

#include <QPointF>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

// A colour as 0x00BBGGRR; -1 stands for "none" or "the default".
using TOrvChartColor = int;

// How the inside of a polygon is filled.
enum class TOrvChartBrush
{
    cbSolid,
    cbDiagonalHatch,
};

// One polygon of a map series: its points in chart units, its mark text and
// colours (MarkColor -1: the series' mark colour).
struct TOrvChartPolygon
{
    std::vector<QPointF> Points;
    QString Text;
    TOrvChartColor Color = 0;
    TOrvChartColor MarkColor = -1;
};

// A series of a chart: shown only when active.
class TOrvChartSeries
{
public:
    virtual ~TOrvChartSeries() = default;

    bool Active = false;
    int Cursor = 0;
};

// Polygons with marks at their centres; a mark shows the polygon's text
// through MarkText when one is set.
class TOrvMapSeries : public TOrvChartSeries
{
public:
    std::vector<TOrvChartPolygon> Polygons;
    bool MarksVisible = true;
    TOrvChartColor MarksColor = 0xC0C0C0;
    TOrvChartColor MarksBackColor = 0xC0C0C0;
    TOrvChartColor CalloutColor = 0x000000;
    bool MarksShadow = false;
    bool MarksBevel = false;
    bool MarksDrawEvery = true;
    TOrvChartBrush Brush = TOrvChartBrush::cbSolid;
    TOrvChartColor BrushColor = -1;
    std::function<QString(const QString&)> MarkText;

    // The text the mark of a polygon shows.
    QString ShownText(const TOrvChartPolygon& Polygon) const
    {
        return MarkText ? MarkText(Polygon.Text) : Polygon.Text;
    }
    TOrvChartColor ShownMarkColor(const TOrvChartPolygon& Polygon) const
    {
        return Polygon.MarkColor == -1 ? MarksColor : Polygon.MarkColor;
    }
};

// A polyline drawn without marks.
class TOrvFastLineSeries : public TOrvChartSeries
{
public:
    std::vector<QPointF> Points;
    TOrvChartColor Color = 0x0000FF;
};

// A text written on the chart, centred at a point in chart units; Below
// puts it one line under that point.
struct TOrvChartText
{
    QPointF At;
    QString Text;
    int FontSize = 8;
    TOrvChartColor Brush = -1;
    bool Below = false;
};

// The chart a building geometry draws into: ordered series, a title, the
// bottom and left axes, the texts written on it, and the callbacks a view
// calls on a resize and on a click on a polygon of a map series.
class TOrvChart
{
public:
    int SeriesCount() const { return static_cast<int>(FSeries.size()); }
    TOrvChartSeries* Series(int Index) const;
    TOrvMapSeries* AddMapSeries();
    TOrvFastLineSeries* AddFastLineSeries();
    // Frees the series from Index on (all with 0).
    void FreeSeriesFrom(int Index);

    QString Title;
    bool TitleVisible = true;
    bool TitleTransparent = true;
    TOrvChartAxes Axes;
    int Cursor = 0;
    TOrvChartColor Color = 0xFFFFFF;
    std::vector<TOrvChartText> Texts;
    std::function<void()> OnResize;
    std::function<void(int PolygonNo)> OnPolygonClick;

private:
    std::vector<std::unique_ptr<TOrvChartSeries>> FSeries;
};
