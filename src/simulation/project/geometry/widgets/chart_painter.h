#pragma once

#include "simulation/project/geometry/drawing_chart.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>

class QPainter;

// A model colour (0x00BBGGRR) as a Qt colour.
QColor ChartColor(TOrvChartColor Color);

// Where a chart's plot lies in a widget of a given size, and how chart
// units map to pixels there.
class TOrvChartFrame
{
public:
    TOrvChartFrame(const TOrvChart& Chart, const QRect& Area);

    const QRect& Plot() const { return FPlot; }
    QPointF ToPixels(const QPointF& At) const;

private:
    QRect FPlot;
    TOrvChartAxes FAxes;
};

// Paints the title, the active series (polygons filled in their colours,
// a hatched outline, marks with their callouts, lines), the texts written
// on the chart and the axes' labels in metres.
void PaintChart(QPainter& Painter, const TOrvChart& Chart, const QRect& Area);

// The chart painted into an image of that size.
QImage RenderChart(const TOrvChart& Chart, const QSize& Size);

// The number of the polygon of an active map series under a pixel, the
// topmost first; -1 when none.
int PolygonAt(const TOrvChart& Chart, const QRect& Area, const QPointF& Pixel);
