#pragma once

#include "models/modules/refrigeration/rfg_painter.h"
#include "models/modules/refrigeration/rfg_types.h"

#include <QHash>
#include <QPoint>
#include <QSet>
#include <QString>

#include <array>

class TOrvrfgObject;
class TOrvrfgProject;

// The values one drawing of the diagram shares between the lists: the
// painter, the project's diagram settings, which objects are active (asked
// once per drawing: a measure's answer takes its rules), and the objects of
// each typed list by xml id (the first of an id, as a search of the list
// finds it), so that a link finds its partner without walking the list.
struct TOrvrfgDrawPass
{
    TOrvrfgDrawPass(TOrvrfgProject& cProject, IOrvrfgPainter& cPainter);

    // The active object of that type and xml id; none when there is none.
    TOrvrfgObject* ActivePartner(TOrvrfgComponentType TypeOf, const QString& XmlID) const;
    bool Shows(TOrvrfgDrawOption Option) const { return Options.Contains(Option); }
    bool IsActive(const TOrvrfgObject* Object) const { return FActive.contains(Object); }

    TOrvrfgProject& Project;
    IOrvrfgPainter& Painter;
    TOrvrfgDrawOptions Options;
    int Step = 32;
    int FontHeight = 10;
    // Room for the name under the icons.
    int LabelGap = 0;
    int Period = -1;

private:
    std::array<QHash<QString, TOrvrfgObject*>, 6> FById;
    QSet<const TOrvrfgObject*> FActive;
};

// Where a link between two icons starts (Q) and ends (P), and the half-way
// step of an elbow (DX across, DY down).
struct TOrvrfgLinkAnchors
{
    QPoint Q;
    QPoint P;
    int DX = 0;
    int DY = 0;
};
