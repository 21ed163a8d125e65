/*
 * Turns a command's theme name and caption into what its ribbon button shows. The icon comes from
 * the icon theme when it has that name, otherwise it is painted from the caption's first letter;
 * the caption has its dots folded and, for a large button, may be broken in two. Nothing is kept
 * between calls but one compiled pattern, and painting the pixmaps needs a QGuiApplication to
 * exist.
 */
#include "ui/shell/ribbon_look.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRegularExpression>

namespace
{

// A page with a folded corner and the caption's first letter: the shape
// of a command, in the colours of the 2010 ribbons.
QPixmap DrawnPicture(const QString& Caption, int Size)
{
    QPixmap picture(Size, Size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // All measures follow from Size: at 32 the margin is 4 and the fold 8, at 16 they are 2 and 4.
    const qreal m = Size / 8.0;
    const qreal fold = Size / 4.0;
    QPainterPath page;
    page.moveTo(m, m);
    page.lineTo(Size - m - fold, m);
    page.lineTo(Size - m, m + fold);
    page.lineTo(Size - m, Size - m);
    page.lineTo(m, Size - m);
    page.closeSubpath();
    painter.setPen(QPen(QColor(0x4f, 0x6f, 0x9f), Size / 16.0));
    painter.setBrush(QColor(0xe8, 0xef, 0xf8));
    painter.drawPath(page);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(qMax(6, Size / 2));
    painter.setFont(font);
    painter.setPen(QColor(0x1f, 0x3f, 0x6f));
    const QString letter = Caption.trimmed().left(1).toUpper();
    painter.drawText(QRectF(m, m + fold / 2, Size - 2 * m, Size - 2 * m - fold / 2), Qt::AlignCenter, letter);
    return picture;
}

}  // namespace

QIcon RibbonIcon(const QString& ThemeName, const QString& Caption)
{
    if (!ThemeName.isEmpty() && QIcon::hasThemeIcon(ThemeName))
        return QIcon::fromTheme(ThemeName);
    QIcon drawn;
    for (const int size : {16, 32})
        drawn.addPixmap(DrawnPicture(Caption, size));
    return drawn;
}

QString RibbonCaption(const QString& Caption, bool Large)
{
    static const QRegularExpression dots(QStringLiteral("\\s*\\.{3,}\\s*$"));
    QString text = Caption;
    if (text.contains(dots))
        text = text.remove(dots) + QChar(0x2026);
    // A short caption stays on one line under its picture.
    constexpr qsizetype OneLineCaption = 11;
    if (!Large || text.size() <= OneLineCaption)
        return text;
    const qsizetype middle = text.size() / 2;
    qsizetype best = -1;
    // Only a strictly nearer space replaces the best one, so of two equally near the left one
    // wins. "Nouveau projet" has 14 characters and its middle is 7, so it breaks at index 7.
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text.at(i) == u' ' && (best < 0 || qAbs(i - middle) < qAbs(best - middle)))
            best = i;
    // A caption without a space leaves best at -1 and stays on one line.
    if (best > 0)
        text[best] = u'\n';
    return text;
}
