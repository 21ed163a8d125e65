#include "ui/modules/refrigeration/widgets/rfg_pictures.h"

#include <QPainter>

namespace
{

struct TPictureShape
{
    QColor Fill;
    QString Glyph;
};

// One round badge with a letter or sign per index: readable at 32 pixels
// and plain enough to draw without a picture file.
TPictureShape ShapeOf(int Index)
{
    switch (Index) {
    case 9:
        return {QColor(40, 110, 200), QStringLiteral("?")};  // help
    case 10:
        return {QColor(200, 40, 40), QStringLiteral("!")};  // errors
    case 12:
        return {QColor(40, 140, 200), QStringLiteral("i")};  // information
    case 13:
        return {QColor(40, 160, 70), QStringLiteral("✓")};  // chosen, valid
    case 14:
        return {QColor(90, 90, 160), QStringLiteral("K")};  // compressor
    case 15:
        return {QColor(200, 120, 40), QStringLiteral("C")};  // condenser
    case 16:
        return {QColor(60, 150, 190), QStringLiteral("E")};  // evaporator
    case 17:
        return {QColor(150, 150, 150), QStringLiteral("○")};  // available, not chosen
    case 18:
        return {QColor(110, 80, 150), QStringLiteral("P")};  // project
    case 19:
        return {QColor(60, 130, 120), QStringLiteral("Z")};  // zone
    case 20:
        return {QColor(60, 150, 190), QStringLiteral("→")};  // evaporator, links to
    case 21:
        return {QColor(60, 150, 190), QStringLiteral("←")};  // evaporator, links from
    case 22:
        return {QColor(200, 120, 40), QStringLiteral("→")};  // condenser, links to
    case 23:
        return {QColor(200, 120, 40), QStringLiteral("←")};  // condenser, links from
    case 24:
        return {QColor(220, 150, 30), QStringLiteral("✓")};  // chosen, with errors
    case 25:
        return {QColor(190, 190, 190), QStringLiteral("×")};  // not available
    case 26:
        return {QColor(200, 40, 40), QStringLiteral("×")};  // chosen, not available
    default:
        return {};
    }
}

QPixmap Badge(const TPictureShape& Shape)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    if (!Shape.Fill.isValid())
        return pixmap;
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Shape.Fill.darker(130));
    painter.setBrush(Shape.Fill);
    painter.drawEllipse(QRectF(2, 2, 28, 28));
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(18);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, Shape.Glyph);
    return pixmap;
}

}  // namespace

QPixmap RfgPicture(int Index)
{
    if (Index < 0 || Index >= RfgPictureCount)
        return {};
    return Badge(ShapeOf(Index));
}

QPixmap RfgNewProjectPicture(int Index)
{
    if (Index == 0)
        return Badge({QColor(220, 150, 30), QStringLiteral("!")});
    if (Index == 1)
        return Badge({QColor(200, 40, 40), QStringLiteral("×")});
    return {};
}
