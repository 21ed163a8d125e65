/*
 * Draws a chart with a QPainter and finds the polygon under a pixel. TOrvChartFrame holds the one
 * mapping from chart units to pixels, and both PaintChart and PolygonAt build it from the chart
 * and the area, so a hit matches the picture only when both get the same area. PaintChart goes
 * from back to front: background, title, series, texts and, last, the axes. RenderChart runs the
 * same painting on an image.
 */
#include "simulation/project/geometry/widgets/chart_painter.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace
{

// Room for the title above the plot and the axis labels around it.
constexpr int TitleRoom = 22;
// Used in full on the left and halved at the bottom, where the labels need one line of height.
constexpr int LabelRoom = 40;
constexpr int Margin = 10;

QFont LabelFont(int PointSize = 8)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(PointSize);
    return font;
}

// Maps each point in order, so the polygon has the same number of points as the chart's list.
QPolygonF PixelPolygon(const TOrvChartFrame& Frame, const std::vector<QPointF>& Points)
{
    QPolygonF polygon;
    for (const QPointF& p : Points)
        polygon << Frame.ToPixels(p);
    return polygon;
}

// A step of 1, 2 or 5 times a power of ten giving some five labels.
double LabelStep(double Range)
{
    // Keeps zero and negative ranges away from the logarithm, and gives the label loops a step
    // that moves them on.
    if (Range <= 0.0)
        return 1.0;
    const double raw = Range / 5.0;
    // The power of ten at or below the raw step. A range of 12 gives raw 2.4 and power 1, so the
    // first factor that is large enough is 5 and the labels fall at 0, 5, 10.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0})
        if (raw <= factor * power)
            return factor * power;
    // Reached when the raw step is above five powers: a range of 40 gives raw 8 and a step of 10.
    return 10.0 * power;
}

void PaintAxes(QPainter& Painter, const TOrvChart& Chart, const TOrvChartFrame& Frame)
{
    Painter.setPen(QPen(Qt::black, 1));
    // The series are already painted, so the frame must not be filled.
    Painter.setBrush(Qt::NoBrush);
    Painter.drawRect(Frame.Plot());
    Painter.setFont(LabelFont());
    const QFontMetrics metrics(Painter.font());
    const TOrvChartAxis& bottom = Chart.Axes.Bottom;
    const double xStep = LabelStep(bottom.Range());
    // Starts at the first multiple of the step inside the axis: a minimum of 3 with a step of 5
    // gives 5.
    for (double v = std::ceil(bottom.Minimum / xStep) * xStep; v <= bottom.Maximum; v += xStep) {
        const double x = Frame.ToPixels({v, 0.0}).x();
        const QString text = QString::number(v, 'g', 6) + QStringLiteral(" m");
        Painter.drawText(
            QPointF(x - metrics.horizontalAdvance(text) / 2.0, Frame.Plot().bottom() + metrics.height()),
            text);
    }
    const TOrvChartAxis& left = Chart.Axes.Left;
    const double yStep = LabelStep(left.Range());
    for (double v = std::ceil(left.Minimum / yStep) * yStep; v <= left.Maximum; v += yStep) {
        // Only the y of the result is used, so the x passed in does not matter.
        const double y = Frame.ToPixels({0.0, v}).y();
        const QString text = QString::number(v, 'g', 6);
        Painter.drawText(
            QPointF(Frame.Plot().left() - metrics.horizontalAdvance(text) - 4, y + metrics.ascent() / 2.0),
            text);
    }
}

void PaintMarks(QPainter& Painter, const TOrvMapSeries& Series, const TOrvChartFrame& Frame)
{
    Painter.setFont(LabelFont());
    const QFontMetrics metrics(Painter.font());
    for (const TOrvChartPolygon& polygon : Series.Polygons) {
        const QString text = Series.ShownText(polygon);
        if (text.isEmpty() || polygon.Points.empty())
            continue;
        // The centre of the bounding box, which for an L-shaped polygon can lie outside the
        // polygon itself.
        const QPointF centre = PixelPolygon(Frame, polygon.Points).boundingRect().center();
        QRectF box(0, 0, metrics.horizontalAdvance(text) + 6, metrics.height() + 2);
        // The box is centred one text height above the polygon's centre, which leaves a short gap
        // for the callout line.
        box.moveCenter(centre - QPointF(0, metrics.height()));
        Painter.setPen(QPen(ChartColor(Series.CalloutColor), 1));
        Painter.drawLine(centre, QPointF(box.center().x(), box.bottom()));
        // The callout pen stays in use, so it draws the edge of the box and the text as well.
        Painter.setBrush(ChartColor(Series.ShownMarkColor(polygon)));
        Painter.drawRect(box);
        Painter.drawText(box, Qt::AlignCenter, text);
    }
}

void PaintMap(QPainter& Painter, const TOrvMapSeries& Series, const TOrvChartFrame& Frame)
{
    for (const TOrvChartPolygon& polygon : Series.Polygons) {
        Painter.setPen(QPen(Qt::black, 1));
        if (Series.Brush == TOrvChartBrush::cbDiagonalHatch) {
            // A hatched polygon shows its own colour in the outline and BrushColor in the hatch
            // lines; what was painted before stays visible between them.
            Painter.setPen(QPen(ChartColor(polygon.Color), 1));
            Painter.setBrush(QBrush(ChartColor(Series.BrushColor), Qt::BDiagPattern));
        } else {
            Painter.setBrush(ChartColor(polygon.Color));
        }
        Painter.drawPolygon(PixelPolygon(Frame, polygon.Points));
    }
    // Marks wait until all polygons of the series are done, or a later polygon could cover them.
    if (Series.MarksVisible)
        PaintMarks(Painter, Series, Frame);
}

}  // namespace

// Red is in the lowest byte: 0xFF8000 gives red 0, green 128, blue 255. A negative value means no
// colour and paints nothing.
QColor ChartColor(TOrvChartColor Color)
{
    if (Color < 0)
        return QColor(Qt::transparent);
    return QColor(Color & 0xFF, (Color >> 8) & 0xFF, (Color >> 16) & 0xFF);
}

// The title's room depends on TitleVisible alone, even when the title is empty. An area of 200 x
// 150 at (0, 0) with a title gives a plot at (40, 32) of 150 x 98.
TOrvChartFrame::TOrvChartFrame(const TOrvChart& Chart, const QRect& Area)
    : FPlot(Area.adjusted(LabelRoom, Margin + (Chart.TitleVisible ? TitleRoom : 0), -Margin, -LabelRoom / 2)),
      FAxes(Chart.Axes)
{
}

QPointF TOrvChartFrame::ToPixels(const QPointF& At) const
{
    const double xRange = FAxes.Bottom.Range();
    const double yRange = FAxes.Left.Range();
    // A range of zero or less puts the point in the middle instead of dividing by it. With a
    // minimum of 0, a range of 10 and a plot 150 wide from 40, the value 5 lands at 115.
    const double x = xRange > 0.0 ? (At.x() - FAxes.Bottom.Minimum) / xRange : 0.5;
    const double y = yRange > 0.0 ? (At.y() - FAxes.Left.Minimum) / yRange : 0.5;
    // Pixels grow downwards and chart values upwards, so y is measured from the bottom edge.
    return {FPlot.left() + x * FPlot.width(), FPlot.bottom() - y * FPlot.height()};
}

void PaintChart(QPainter& Painter, const TOrvChart& Chart, const QRect& Area)
{
    Painter.save();
    Painter.fillRect(Area, ChartColor(Chart.Color));
    const TOrvChartFrame frame(Chart, Area);
    if (Chart.TitleVisible && !Chart.Title.isEmpty()) {
        Painter.setFont(LabelFont(10));
        Painter.setPen(Qt::black);
        Painter.drawText(QRect(Area.left(), Area.top() + Margin / 2, Area.width(), TitleRoom),
                         Qt::AlignCenter, Chart.Title);
    }
    // Series and texts are cut at the plot's edge; the title is drawn before this because it lies
    // outside.
    Painter.setClipRect(frame.Plot());
    // Later series cover earlier ones, an order that PolygonAt relies on.
    for (int i = 0; i < Chart.SeriesCount(); ++i) {
        const TOrvChartSeries* series = Chart.Series(i);
        if (!series->Active)
            continue;
        if (const auto* map = dynamic_cast<const TOrvMapSeries*>(series)) {
            PaintMap(Painter, *map, frame);
        } else if (const auto* line = dynamic_cast<const TOrvFastLineSeries*>(series);
                   line && !line->Points.empty()) {
            Painter.setPen(QPen(ChartColor(line->Color), 1));
            Painter.drawPolyline(PixelPolygon(frame, line->Points));
        }
    }
    Painter.setFont(LabelFont());
    const QFontMetrics metrics(Painter.font());
    for (const TOrvChartText& text : Chart.Texts) {
        QPointF at = frame.ToPixels(text.At);
        if (text.Below)
            at.ry() += metrics.height();
        QRectF box(0, 0, metrics.horizontalAdvance(text.Text) + 4, metrics.height());
        box.moveCenter(at);
        Painter.fillRect(box, ChartColor(text.Brush));
        Painter.setPen(Qt::black);
        Painter.drawText(box, Qt::AlignCenter, text.Text);
    }
    // The axis labels lie outside the plot and would be cut off with the clip still on.
    Painter.setClipping(false);
    PaintAxes(Painter, Chart, frame);
    Painter.restore();
}

QImage RenderChart(const TOrvChart& Chart, const QSize& Size)
{
    QImage image(Size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, and a chart without a background colour would let them
    // show.
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintChart(painter, Chart, image.rect());
    return image;
}

int PolygonAt(const TOrvChart& Chart, const QRect& Area, const QPointF& Pixel)
{
    const TOrvChartFrame frame(Chart, Area);
    // Goes through series and polygons in the reverse of the painting order. Hatched series are
    // passed over, so a click reaches the solid polygon beneath. The result is an index within its
    // series and does not tell which series it was.
    for (int i = Chart.SeriesCount() - 1; i >= 0; --i) {
        const auto* map = dynamic_cast<const TOrvMapSeries*>(Chart.Series(i));
        if (!map || !map->Active || map->Brush != TOrvChartBrush::cbSolid)
            continue;
        for (int k = static_cast<int>(map->Polygons.size()) - 1; k >= 0; --k)
            if (PixelPolygon(frame, map->Polygons[static_cast<std::size_t>(k)].Points)
                    .containsPoint(Pixel, Qt::OddEvenFill))
                return k;
    }
    return -1;
}
