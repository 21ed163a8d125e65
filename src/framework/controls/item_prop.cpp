/*
 * Works out a row's effective edit style and copies properties between rows without their names.
 */
#include "framework/controls/item_prop.h"

TEditStyle TItemProp::EditStyle() const
{
    if (FEditStyle == TEditStyle::esEllipsis)
        return FEditStyle;
    return FPickList.IsEmpty() ? TEditStyle::esSimple : TEditStyle::esPickList;
}

void TItemProp::Assign(const TItemProp& Source)
{
    const QString name = FName;
    *this = Source;
    FName = name;
}
