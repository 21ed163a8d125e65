#pragma once

#include "models/modules/refrigeration/rfg_types.h"

#include <QString>
#include <QVector>

class TOrvrfgObject;

// One line of an editor's link list: a component of the partner type.
struct TOrvRfgLinkItem
{
    TOrvrfgObject* Partner = nullptr;
    QString Caption;
    bool Linked = false;
    // Taken by another object under a one-partner link rule.
    bool Available = true;
};

// Every component of the partner type, in the order of the project's list,
// with the object's link state for each, and the list's hint. Empty when
// the object has no link list of that type.
struct TOrvRfgLinkList
{
    QVector<TOrvRfgLinkItem> Items;
    QString Hint;
};
TOrvRfgLinkList RfgLinkList(const TOrvrfgObject& Object, TOrvrfgComponentType PartnerType);
