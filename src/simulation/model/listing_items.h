#pragma once

#include "framework/model/var_list.h"

// The listing of each enabled item of a typed list, as a list lists its
// items, for lists that add their own values around them.
template <class TList> void VlistEnabledItems(TOrvvarList& sl, const TList& List)
{
    for (auto* item : List)
        if (item->Enabled()) {
            item->Vlist(sl);
            sl.DecLevel(1);
        }
}

// An enumeration's ordinal as listings show it: "[n]".
inline QString OrdinalText(int Value)
{
    return QStringLiteral("[%1]").arg(Value);
}
