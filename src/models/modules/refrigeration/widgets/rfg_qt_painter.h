#pragma once

#include "models/modules/refrigeration/rfg_painter.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <memory>
#include <vector>

class QPaintDevice;

// Square icons of one width kept as images; an index without an image
// draws nothing.
class TOrvrfgQtImageList : public IOrvrfgImageList
{
public:
    explicit TOrvrfgQtImageList(int cWidth) : FWidth(cWidth) {}

    int Width() const override { return FWidth; }
    int Count() const override { return static_cast<int>(FImages.size()); }
    // Puts the image at Index, scaled to the list's width when it differs.
    void SetImage(int Index, const QImage& Image);
    // A null image when Index holds none.
    QImage Image(int Index) const;

private:
    int FWidth;
    std::vector<QImage> FImages;
};

// Component icons drawn in code: the project item 0, zone 1, evaporator 2,
// compressor 3, condenser 4, process 5 and refrigerated room 6, and at 10 to
// 16 the same with a red mark for an object with errors. Provisional: the
// refrigeration page will bring the real icons.
std::unique_ptr<TOrvrfgQtImageList> RfgProvisionalComponentIcons(int Width = 32);
// Measure icons drawn in code: 0 a valid measure, 1 one with errors.
// Provisional as well.
std::unique_ptr<TOrvrfgQtImageList> RfgProvisionalMeasureIcons(int Width = 16);

// Paints the refrigeration diagram on any Qt paint device (a widget, an
// image, an SVG generator, a printer). Lines are drawn without antialiasing
// so that they fall on the pixels the model computed.
class TOrvrfgQtPainter : public IOrvrfgPainter
{
public:
    // ButtonFace: the colour the model's background role stands for; by
    // default the button colour of the application's palette.
    explicit TOrvrfgQtPainter(QPaintDevice& Device, QColor ButtonFace = SystemButtonFace());
    ~TOrvrfgQtPainter() override;

    static QColor SystemButtonFace();
    QColor ToQColor(TOrvrfgColor Color) const;

    void Clear(TOrvrfgColor Background) override;
    void SetPen(TOrvrfgColor Color, bool Dashed) override;
    void Line(QPoint From, QPoint To) override;
    void Polyline(const QList<QPoint>& Points) override;
    void SetFont(const QString& Name, int Height, TOrvrfgColor Color) override;
    void Text(QPoint At, const QString& Text) override;
    // Draws the image when the list is a TOrvrfgQtImageList, otherwise only
    // the background square.
    void Image(const IOrvrfgImageList& List, int Index, QPoint At, TOrvrfgColor Background) override;

private:
    QPaintDevice& FDevice;
    QPainter FPainter;
    QColor FButtonFace;
    QPen FLinePen;
    QColor FTextColor;
};
