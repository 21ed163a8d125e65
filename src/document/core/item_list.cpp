/*
 * Keeps a named list of choices in the order of adding and finds entries by position, by ID or by
 * the low bits of an ID. The lookups scan from the front, so the first of several equal IDs wins,
 * and they return copies that later changes to the list don't touch.
 */
#include "document/core/item_list.h"

#include "framework/base/orv_exception.h"
#include "framework/localization/caption_table.h"
#include "framework/localization/velta_localizer.h"

namespace
{

[[noreturn]] void Raise(const TResStringRec& rec)
{
    throw EOrvException(VeltaLocalizer().GetRessString(rec));
}

}  // namespace

TOrvItemList::TOrvItemList(const QString& sName) : FName(sName) {}

void TOrvItemList::AddItem(int ID, const QString& Desc, const QString& DescEn, int NewID)
{
    FItems.push_back({ID, Desc, DescEn, NewID});
}

TOrvItemOfList TOrvItemList::GetItem(int index) const
{
    if (index < 0 || index >= Count())
        throw EOrvException(QStringLiteral("Index de liste hors limites (%1)").arg(index));
    return FItems[static_cast<size_t>(index)];
}

int TOrvItemList::IndexOfID(int ID) const
{
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].ID == ID)
            return static_cast<int>(i);
    return -1;
}

TOrvItemOfList TOrvItemList::GetItemByID(int ID) const
{
    const int index = IndexOfID(ID);
    if (index < 0)
        Raise(STRErreurIdInvalide);
    return FItems[static_cast<size_t>(index)];
}

TOrvItemOfList TOrvItemList::GetItemByMaskedID(int ID, int nbBits) const
{
    if (nbBits <= 0 || nbBits > 32)
        Raise(STRNbbitsInvalide);
    // Shifting a 32-bit value by 32 is undefined in C++, hence the separate case. With nbBits 8
    // the mask is 0xFF, so ID 0x105 finds an entry with ID 5.
    const quint32 mask = nbBits == 32 ? 0xFFFFFFFFu : (1u << nbBits) - 1u;
    const quint32 wanted = static_cast<quint32>(ID) & mask;
    for (const TOrvItemOfList& item : FItems)
        if ((static_cast<quint32>(item.ID) & mask) == wanted)
            return item;
    // No return is needed after this, as Raise is declared noreturn.
    Raise(STRErreurIdInvalide);
}
