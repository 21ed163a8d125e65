/*
 * Reads and writes a plenum's geometry index as text, with -1 for a missing or non-numeric one,
 * and gives the container typed access to its children by position.
 */
#include "document/zones/zone_sections.h"
#include "framework/base/number_format.h"

int TXMLPlenum::Get_GeometryIndex()
{
    return StrToIntDef(ChildText(u"GeometryIndex"), -1);
}

void TXMLPlenum::Set_GeometryIndex(int value)
{
    SetChildText(u"GeometryIndex", QString::number(value));
}

TXMLPlenum* TXMLPlenumContainer::Get_Plenum(int Index) const
{
    // The bounds are checked before the cast, since a negative index would turn into a huge
    // unsigned one.
    const std::vector<TXMLNode*> items = ChildElements();
    return Index >= 0 && Index < static_cast<int>(items.size())
               ? As<TXMLPlenum>(items[static_cast<std::size_t>(Index)])
               : nullptr;
}

TXMLPlenum* TXMLPlenumContainer::Add()
{
    return As<TXMLPlenum>(AppendChild(u"Plenum"));
}

TXMLPlenum* TXMLPlenumContainer::Insert(int Index)
{
    // An Index out of range passes null as the node to insert before.
    return As<TXMLPlenum>(InsertChildBefore(u"Plenum", Get_Plenum(Index)));
}
