/*
 * Renders diagram primitives on a Qt paint device and builds the small square icons placed among
 * them. The icon functions paint each picture into a transparent image and store it by index in an
 * image list, from which the painter's Image method later fetches it. The painter is active from
 * its constructor to its destructor, so the device must outlive it. Pen, font and text colour are
 * state: SetPen and SetFont must come before the Line, Polyline or Text calls they are meant for.
 */
#include "models/modules/refrigeration/widgets/rfg_qt_painter.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainterPath>
#include <QPalette>
#include <QPolygon>

#include <array>

namespace
{

// The diagram asks for "Arial Narrow", which Linux systems rarely have; the
// metric-compatible Liberation face stands in for it.
void SubstituteNarrowFont()
{
    // A local static runs its initialiser once, on the first call, so building many painters
    // registers the substitution a single time.
    static const bool done = [] {
        QFont::insertSubstitution(QStringLiteral("Arial Narrow"), QStringLiteral("Liberation Sans Narrow"));
        return true;
    }();
    static_cast<void>(done);
}

struct TIconStyle
{
    QColor Fill;
    QColor Ink;
};

// Body colours of the component icons, by image index 0 to 6.
const std::array<TIconStyle, 7> kComponentStyles{{
    {QColor(200, 200, 200), QColor(64, 64, 64)},   // project item
    {QColor(170, 210, 240), QColor(0, 70, 140)},   // zone of undefined kind
    {QColor(150, 220, 230), QColor(0, 90, 110)},   // evaporator
    {QColor(190, 190, 230), QColor(40, 40, 120)},  // compressor
    {QColor(240, 200, 160), QColor(140, 60, 0)},   // condenser
    {QColor(220, 220, 160), QColor(100, 100, 0)},  // process
    {QColor(140, 190, 240), QColor(0, 50, 130)},   // refrigerated room
}};

// The drawing inside an icon of width w: one simple figure per type.
void DrawFigure(QPainter& p, int Index, int w)
{
    // The margin is a sixth of the width, rounded down: for w = 32, m is 5 and the inner square is
    // 22 wide, covering pixels 5 to 26.
    const int m = w / 6;
    const QRect inner(m, m, w - 2 * m, w - 2 * m);
    switch (Index) {
    case 0:  // a building with a flag
        p.drawRect(QRect(m, w / 2, w - 2 * m, w / 2 - m));
        p.drawLine(w / 2, w / 2, w / 2, m);
        p.drawLine(w / 2, m, w / 2 + w / 4, m + w / 8);
        p.drawLine(w / 2 + w / 4, m + w / 8, w / 2, m + w / 4);
        break;
    case 1:  // a room
    case 6:  // a cold room: the room with a frost star
        p.drawRect(inner);
        if (Index == 6) {
            const QPoint c = inner.center();
            // With w = 32 the straight arms reach 6 pixels from the centre and the diagonal ones 4
            // pixels along each axis, so all arms look about equally long.
            const int r = w / 5;
            p.drawLine(c.x() - r, c.y(), c.x() + r, c.y());
            p.drawLine(c.x(), c.y() - r, c.x(), c.y() + r);
            p.drawLine(c.x() - r * 2 / 3, c.y() - r * 2 / 3, c.x() + r * 2 / 3, c.y() + r * 2 / 3);
            p.drawLine(c.x() - r * 2 / 3, c.y() + r * 2 / 3, c.x() + r * 2 / 3, c.y() - r * 2 / 3);
        }
        break;
    case 2:  // a fan
        p.drawEllipse(inner);
        p.drawLine(inner.topLeft(), inner.bottomRight());
        p.drawLine(inner.topRight(), inner.bottomLeft());
        break;
    case 3:  // a compressor: a circle with its arrow
        p.drawEllipse(inner);
        p.drawPolygon(QPolygon({QPoint(w / 2 - w / 6, w / 2 + w / 6), QPoint(w / 2 + w / 6, w / 2 + w / 6),
                                QPoint(w / 2, w / 2 - w / 5)}));
        break;
    case 4: {  // a condenser: a coil in a box
        p.drawRect(inner);
        QPolygon coil;
        // Five points zigzag between an upper and a lower level, even ones up and odd ones down.
        // With w = 32 the x values are 5, 10, 16, 21 and 27, at heights 10 and 21. Multiplying by
        // i before dividing by 4 keeps the rounding from adding up.
        for (int i = 0; i <= 4; ++i)
            coil << QPoint(inner.left() + i * inner.width() / 4,
                           i % 2 ? inner.bottom() - m : inner.top() + m);
        p.drawPolyline(coil);
        break;
    }
    case 5:  // a process: a gear-like octagon
    default: {
        const int c = w / 2;
        const int r = w / 2 - m;
        // Half the length of the flat sides. With w = 32, c is 16, r is 11 and s is 4, so the top
        // side runs from x = 12 to 20 at y = 5.
        const int s = r * 2 / 5;
        p.drawPolygon(QPolygon({QPoint(c - s, c - r), QPoint(c + s, c - r), QPoint(c + r, c - s),
                                QPoint(c + r, c + s), QPoint(c + s, c + r), QPoint(c - s, c + r),
                                QPoint(c - r, c + s), QPoint(c - r, c - s)}));
        break;
    }
    }
}

QImage NewIcon(int Width)
{
    QImage image(Width, Width, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be filled before anything is painted over
    // it.
    image.fill(Qt::transparent);
    return image;
}

// A red corner flag: the object has errors.
void DrawErrorMark(QPainter& p, int w)
{
    // The mark's legs take three eighths of the width: at w = 32 the triangle joins (20, 32), (32,
    // 20) and (32, 32).
    const int s = w * 3 / 8;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 0, 0));
    p.drawPolygon(QPolygon({QPoint(w - s, w), QPoint(w, w - s), QPoint(w, w)}));
}

QImage ComponentIcon(int Index, int Width, bool Invalid)
{
    QImage image = NewIcon(Width);
    QPainter p(&image);
    // Index must lie in 0 to 6, since operator[] does not check it; the caller's loop runs over
    // this same table.
    const TIconStyle& style = kComponentStyles[static_cast<std::size_t>(Index)];
    // The body fills the square so that the icon reads at its place.
    p.setPen(QPen(style.Ink, 1));
    p.setBrush(style.Fill);
    // A one-pixel outline is drawn one pixel beyond the rectangle's width and height, hence Width
    // - 1: at 32 the border falls on pixels 0 and 31.
    p.drawRect(QRect(0, 0, Width - 1, Width - 1));
    // Without a brush the figure is drawn as an outline and the body colour shows through it.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(style.Ink, Width >= 24 ? 2 : 1));
    DrawFigure(p, Index, Width);
    // Painted last so that the red corner covers both body and figure.
    if (Invalid)
        DrawErrorMark(p, Width);
    return image;
}

}  // namespace

// ---------------------------------------------------------------------------
// TOrvrfgQtImageList

void TOrvrfgQtImageList::SetImage(int Index, const QImage& Image)
{
    // A negative index is ignored without notice.
    if (Index < 0)
        return;
    // Growing the list leaves null images in the gap: setting index 10 in a list of one gives a
    // count of 11, with 1 to 9 empty.
    if (Index >= Count())
        FImages.resize(static_cast<std::size_t>(Index) + 1);
    // An image already of the right size is stored as it is; another is stretched to the square,
    // even if that distorts it.
    FImages[static_cast<std::size_t>(Index)] =
        Image.width() == FWidth && Image.height() == FWidth
            ? Image
            : Image.scaled(FWidth, FWidth, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage TOrvrfgQtImageList::Image(int Index) const
{
    return Index >= 0 && Index < Count() ? FImages[static_cast<std::size_t>(Index)] : QImage();
}

std::unique_ptr<TOrvrfgQtImageList> RfgProvisionalComponentIcons(int Width)
{
    auto list = std::make_unique<TOrvrfgQtImageList>(Width);
    for (int i = 0; i < static_cast<int>(kComponentStyles.size()); ++i) {
        list->SetImage(i, ComponentIcon(i, Width, false));
        // The marked variant sits 10 above the plain one, so a caller adds 10 to an index to show
        // errors. Indexes 7 to 9 stay null and the count ends at 17.
        list->SetImage(i + 10, ComponentIcon(i, Width, true));
    }
    return list;
}

std::unique_ptr<TOrvrfgQtImageList> RfgProvisionalMeasureIcons(int Width)
{
    auto list = std::make_unique<TOrvrfgQtImageList>(Width);
    for (int i = 0; i < 2; ++i) {
        QImage image = NewIcon(Width);
        QPainter p(&image);
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(i == 0 ? QColor(60, 180, 60) : QColor(220, 40, 40));
        p.drawEllipse(QRect(0, 0, Width - 1, Width - 1));
        // Ends the painting before the list takes its copy of the image.
        p.end();
        list->SetImage(i, image);
    }
    return list;
}

// ---------------------------------------------------------------------------
// TOrvrfgQtPainter

TOrvrfgQtPainter::TOrvrfgQtPainter(QPaintDevice& Device, QColor ButtonFace)
    : FDevice(Device), FButtonFace(ButtonFace), FLinePen(Qt::black), FTextColor(Qt::black)
{
    // Registered before any SetFont call can ask for the narrow face.
    SubstituteNarrowFont();
    FPainter.begin(&FDevice);
    FPainter.setRenderHint(QPainter::Antialiasing, false);
}

TOrvrfgQtPainter::~TOrvrfgQtPainter()
{
    // The painter is inactive here if begin failed on the device.
    if (FPainter.isActive())
        FPainter.end();
}

QColor TOrvrfgQtPainter::SystemButtonFace()
{
    // The palette belongs to a GUI application. With a plain core application, or none, the cast
    // gives null and a fixed light grey is used.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QGuiApplication::palette().color(QPalette::Button);
    return QColor(240, 240, 240);
}

QColor TOrvrfgQtPainter::ToQColor(TOrvrfgColor Color) const
{
    // For this role the colour's own red, green and blue are ignored.
    if (Color.Role == TOrvrfgColor::TRole::crButtonFace)
        return FButtonFace;
    return QColor(Color.Red, Color.Green, Color.Blue);
}

void TOrvrfgQtPainter::Clear(TOrvrfgColor Background)
{
    FPainter.fillRect(QRect(0, 0, FDevice.width(), FDevice.height()), ToQColor(Background));
}

void TOrvrfgQtPainter::SetPen(TOrvrfgColor Color, bool Dashed)
{
    // Stored rather than applied, because Text changes the painter's pen; Line and Polyline put
    // this one back each time.
    FLinePen = QPen(ToQColor(Color), 1, Dashed ? Qt::DashLine : Qt::SolidLine);
}

void TOrvrfgQtPainter::Line(QPoint From, QPoint To)
{
    FPainter.setPen(FLinePen);
    FPainter.drawLine(From, To);
}

void TOrvrfgQtPainter::Polyline(const QList<QPoint>& Points)
{
    FPainter.setPen(FLinePen);
    FPainter.drawPolyline(QPolygon(Points));
}

void TOrvrfgQtPainter::SetFont(const QString& Name, int Height, TOrvrfgColor Color)
{
    QFont font(Name);
    // Qt needs a pixel size above zero, so a zero or negative height becomes 1.
    font.setPixelSize(Height > 0 ? Height : 1);
    FPainter.setFont(font);
    // Kept apart from the font because QFont carries no colour.
    FTextColor = ToQColor(Color);
}

void TOrvrfgQtPainter::Text(QPoint At, const QString& Text)
{
    // Qt draws text in the pen's colour, so the line pen is replaced here.
    FPainter.setPen(FTextColor);
    // The model places texts by their top-left corner, Qt by the baseline.
    FPainter.drawText(QPoint(At.x(), At.y() + QFontMetrics(FPainter.font()).ascent()), Text);
}

void TOrvrfgQtPainter::Image(const IOrvrfgImageList& List, int Index, QPoint At, TOrvrfgColor Background)
{
    const int w = List.Width();
    // Filled first, because icons may have transparent parts, such as the corners around the round
    // measure icons.
    FPainter.fillRect(QRect(At, QSize(w, w)), ToQColor(Background));
    if (const auto* images = dynamic_cast<const TOrvrfgQtImageList*>(&List)) {
        // An index out of range or in a gap gives a null image, and the background square stays
        // empty.
        const QImage image = images->Image(Index);
        if (!image.isNull())
            FPainter.drawImage(At, image);
    }
}
