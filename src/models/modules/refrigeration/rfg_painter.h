#pragma once

#include <QList>
#include <QPoint>
#include <QString>

// What the refrigeration model needs of a drawing surface to paint its system
// diagram. The model never sees a widget or a Qt Gui type: the diagram frame
// hands it a painter and two image lists (component icons, measure icons),
// and tests hand it a recording fake.

// A colour as red, green, blue, or the system's button-face colour, which
// only the painter knows.
struct TOrvrfgColor
{
    enum class TRole
    {
        crRgb,
        crButtonFace
    };

    TRole Role = TRole::crRgb;
    int Red = 0;
    int Green = 0;
    int Blue = 0;

    static constexpr TOrvrfgColor Rgb(int R, int G, int B) { return {TRole::crRgb, R, G, B}; }
    static constexpr TOrvrfgColor ButtonFace() { return {TRole::crButtonFace, 0, 0, 0}; }
    friend constexpr bool operator==(const TOrvrfgColor&, const TOrvrfgColor&) = default;
};

// The colours of the diagram.
namespace RfgDiagramColors
{
inline constexpr TOrvrfgColor PrimaryLink = TOrvrfgColor::Rgb(0, 0, 255);          // blue
inline constexpr TOrvrfgColor OtherLink = TOrvrfgColor::Rgb(255, 0, 255);          // magenta
inline constexpr TOrvrfgColor SecondaryLink = TOrvrfgColor::Rgb(128, 0, 0);        // maroon
inline constexpr TOrvrfgColor Text = TOrvrfgColor::Rgb(0, 128, 0);                 // green
inline constexpr TOrvrfgColor EditingBackground = TOrvrfgColor::Rgb(255, 255, 0);  // yellow
inline constexpr TOrvrfgColor Background = TOrvrfgColor::ButtonFace();
}  // namespace RfgDiagramColors

// A list of square icons of one width, drawn by index.
class IOrvrfgImageList
{
public:
    virtual ~IOrvrfgImageList() = default;
    virtual int Width() const = 0;
    virtual int Count() const = 0;
};

// The drawing operations of the diagram. Points are in pixels of the
// surface; a text is placed by its top-left corner.
class IOrvrfgPainter
{
public:
    virtual ~IOrvrfgPainter() = default;

    // Fills the whole surface with the colour.
    virtual void Clear(TOrvrfgColor Background) = 0;
    // The pen of the next lines.
    virtual void SetPen(TOrvrfgColor Color, bool Dashed) = 0;
    virtual void Line(QPoint From, QPoint To) = 0;
    virtual void Polyline(const QList<QPoint>& Points) = 0;
    // The font and colour of the next texts; Height in pixels.
    virtual void SetFont(const QString& Name, int Height, TOrvrfgColor Color) = 0;
    virtual void Text(QPoint At, const QString& Text) = 0;
    // Image Index of List with its top-left corner At, its transparent parts
    // showing Background.
    virtual void Image(const IOrvrfgImageList& List, int Index, QPoint At, TOrvrfgColor Background) = 0;
};
