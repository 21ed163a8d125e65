/*
 * Replaces the drawing surface and its image lists in diagram tests and draws nothing. The pen and
 * font calls only set the current state. Each drawing call adds its name to one common call list
 * and its details to the list of its own kind; strokes and texts also copy the pen or font state
 * at that moment, so later changes do not alter them. Tests read these public lists directly or
 * search them by start point or by text.
 */
#pragma once

#include "models/modules/refrigeration/rfg_painter.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <vector>

// Image lists of a given icon width that draw nothing.
class TFakeImageList : public IOrvrfgImageList
{
public:
    explicit TFakeImageList(int cWidth) : FWidth(cWidth) {}
    int Width() const override { return FWidth; }
    int Count() const override { return 17; }

private:
    int FWidth;
};

// A painter that keeps every call, with the pen and font in force, so that a
// test reads what the diagram painted and in which order.
class TRecordingPainter : public IOrvrfgPainter
{
public:
    struct TStroke
    {
        QList<QPoint> Points;  // two for a line
        // Tells a two-point polyline from a plain line, which also holds two points.
        bool Poly = false;
        TOrvrfgColor Color;
        bool Dashed = false;
    };
    struct TText
    {
        QPoint At;
        QString Text;
        QString Font;
        int Height = 0;
        TOrvrfgColor Color;
    };
    struct TImage
    {
        // The address of the caller's list, not a copy, so it is valid only while that list lives.
        const IOrvrfgImageList* List = nullptr;
        int Index = 0;
        QPoint At;
        TOrvrfgColor Background;
    };

    void Clear(TOrvrfgColor Background) override
    {
        Calls.append(QStringLiteral("clear"));
        ClearColors.push_back(Background);
    }
    void SetPen(TOrvrfgColor Color, bool Dashed) override
    {
        FPen = Color;
        FDashed = Dashed;
    }
    void Line(QPoint From, QPoint To) override
    {
        Calls.append(QStringLiteral("line"));
        Strokes.push_back({{From, To}, false, FPen, FDashed});
    }
    void Polyline(const QList<QPoint>& Points) override
    {
        Calls.append(QStringLiteral("polyline"));
        Strokes.push_back({Points, true, FPen, FDashed});
    }
    void SetFont(const QString& Name, int Height, TOrvrfgColor Color) override
    {
        FFont = Name;
        FHeight = Height;
        FTextColor = Color;
    }
    void Text(QPoint At, const QString& Text) override
    {
        Calls.append(QStringLiteral("text"));
        Texts.push_back({At, Text, FFont, FHeight, FTextColor});
    }
    void Image(const IOrvrfgImageList& List, int Index, QPoint At, TOrvrfgColor Background) override
    {
        Calls.append(QStringLiteral("image"));
        Images.push_back({&List, Index, At, Background});
    }

    // This also puts the pen and font back to their defaults, not just the recorded lists.
    void Reset() { *this = TRecordingPainter(); }
    // The strokes from or to a point.
    std::vector<TStroke> StrokesFrom(QPoint From) const
    {
        std::vector<TStroke> found;
        // Only the first point is compared: a line from A to B is found by A, not by B. Each
        // stroke needs at least one point, since first() on an empty list is invalid.
        for (const TStroke& stroke : Strokes)
            if (stroke.Points.first() == From)
                found.push_back(stroke);
        return found;
    }
    // Gives the first exact match, or null. The pointer goes into Texts, so a later Text or Reset
    // can leave it dangling.
    const TText* FindText(const QString& Text) const
    {
        for (const TText& text : Texts)
            if (text.Text == Text)
                return &text;
        return nullptr;
    }

    QStringList Calls;
    std::vector<TOrvrfgColor> ClearColors;
    std::vector<TStroke> Strokes;
    std::vector<TText> Texts;
    std::vector<TImage> Images;

private:
    TOrvrfgColor FPen;
    bool FDashed = false;
    QString FFont;
    int FHeight = 0;
    TOrvrfgColor FTextColor;
};
