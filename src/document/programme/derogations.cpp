/*
 * Finds, prunes and counts derogations by reading the stored nodes on each call; a negative Value
 * is neither pruned nor counted as used.
 */
#include "document/programme/derogations.h"

TXMLDerogation* TXMLDerogationList::FindByID(const QString& ID) const
{
    for (int i = 0; i < Count(); ++i)
        if (Get_Item(i)->Get_ID() == ID)
            return Get_Item(i);
    return nullptr;
}

void TXMLDerogationList::RemoveUnused()
{
    // Going backwards keeps the indexes still to visit valid after a deletion.
    for (int i = Count() - 1; i >= 0; --i)
        if (Get_Item(i)->Get_Value() == 0)
            FItems.Delete(i);
}

int TXMLDerogationList::CountUsed() const
{
    int count = 0;
    for (int i = 0; i < Count(); ++i)
        if (Get_Item(i)->Get_Value() > 0)
            ++count;
    return count;
}
