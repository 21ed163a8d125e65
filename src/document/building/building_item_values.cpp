/*
 * Reads and writes an item's values by tag. The other functions all find their element through
 * ValueOf, so a missing one reads as 0 or false and is never written. ConvertInsulationToFactor
 * ends with SetExplicit.
 */
#include "document/building/building_item_values.h"

#include "document/core/engine_services.h"

namespace detail
{

TXMLElementVokelle* ValueOf(TXMLNode* Item, QStringView Tag)
{
    return dynamic_cast<TXMLElementVokelle*>(Item->ChildNode(Tag));
}

double Number(TXMLNode* Item, QStringView Tag)
{
    const TXMLElementVokelle* value = ValueOf(Item, Tag);
    return value ? value->Get_ValueDouble() : 0.0;
}

int Id(TXMLNode* Item, QStringView Tag)
{
    const TXMLElementVokelle* value = ValueOf(Item, Tag);
    return value ? value->ValueAsInteger(0) : 0;
}

bool Flag(TXMLNode* Item, QStringView Tag)
{
    const TXMLElementVokelle* value = ValueOf(Item, Tag);
    return value && value->ValueAsBoolean(false);
}

void SetExplicit(TXMLNode* Zone, QStringView Tag, double Identifier)
{
    if (TXMLElementVokelle* value = ValueOf(Zone, Tag)) {
        value->Set_ValueDouble(Identifier);
        value->Set_Value(QString());
    }
}

void ConvertInsulationToFactor(TXMLNode* Zone, QStringView ChoiceTag, int Explicit, QStringView FactorTag,
                               int SurfaceKind, int (*IndexOfCode)(int))
{
    TXMLElementVokelle* choice = ValueOf(Zone, ChoiceTag);
    TXMLElementVokelle* factor = ValueOf(Zone, FactorTag);
    // Nothing is written before these checks pass, and a choice that is already explicit keeps the
    // factor entered for it.
    if (!choice || !factor || choice->ValueAsInteger(0) == Explicit)
        return;
    const double value = ReferenceData().GetOutsideSurfaceThermTransFactor(
        SurfaceKind, IndexOfCode(choice->ValueAsInteger(0)));
    if (value < 0)
        return;
    // The factor is stored before the choice turns explicit, since the old choice is what it was
    // looked up from.
    factor->Set_ValueDouble(value);
    SetExplicit(Zone, ChoiceTag, Explicit);
}

}  // namespace detail
