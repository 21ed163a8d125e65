/*
 * Connects a chart to a Qt widget: painting, resizing and clicks all use the widget's full rect(),
 * so the polygon reported for a click is the one drawn there. The chart is held by reference and
 * must outlive the view.
 */
#include "simulation/project/geometry/widgets/chart_view.h"

#include "simulation/project/geometry/widgets/chart_painter.h"

#include <QMouseEvent>
#include <QPainter>

TOrvChartView::TOrvChartView(TOrvChart& Chart, QWidget* Parent) : QWidget(Parent), FChart(Chart)
{
    setMinimumSize(200, 150);
}

void TOrvChartView::FitToSize()
{
    // The axes need their new pixel sizes before OnResize runs, since the callback may read them.
    const TOrvChartFrame frame(FChart, rect());
    FChart.Axes.Bottom.SizePixels = frame.Plot().width();
    FChart.Axes.Left.SizePixels = frame.Plot().height();
    if (FChart.OnResize)
        FChart.OnResize();
    update();
}

void TOrvChartView::paintEvent(QPaintEvent* Event)
{
    QWidget::paintEvent(Event);
    QPainter painter(this);
    PaintChart(painter, FChart, rect());
}

void TOrvChartView::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    FitToSize();
}

void TOrvChartView::mousePressEvent(QMouseEvent* Event)
{
    if (FChart.OnPolygonClick)
        FChart.OnPolygonClick(PolygonAt(FChart, rect(), Event->position()));
    update();
}
