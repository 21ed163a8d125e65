#pragma once

#include <QWidget>

class TOrvChart;

// Shows a chart of the model; a click tells the chart the polygon under the
// mouse (-1 for none), a resize gives it the plot's size in pixels first.
class TOrvChartView : public QWidget
{
    Q_OBJECT

public:
    explicit TOrvChartView(TOrvChart& Chart, QWidget* Parent = nullptr);

    TOrvChart& Chart() const { return FChart; }
    // The plot's size into the axes, then the chart's resize callback.
    void FitToSize();

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;

private:
    TOrvChart& FChart;
};
