/*
 * Implements the look-ups and number handling of the consumption and summary records. An end use
 * is first turned into a child tag and then fetched by that tag, so the yearly and monthly records
 * share one mapping. Months are found by their position in the child table. Selectors without a
 * matching child raise EOrvException.
 */
#include "document/core/consumption_records.h"

#include "framework/base/orv_exception.h"
#include "framework/base/var_convert.h"

QString EndUseCategoryTag(TOrvUsageID Cat)
{
    using enum TOrvUsageID;
    switch (Cat) {
    case ueAreaLights:
        return QStringLiteral("CatAreaLights");
    case ueExtLights:
        return QStringLiteral("CatExtLights");
    case ueMiscEquipmt:
        return QStringLiteral("CatMiscEquipmt");
    case ueSpaceHeat:
        return QStringLiteral("CatSpaceHeat");
    case ueSpaceCool:
        return QStringLiteral("CatSpaceCool");
    case ueHeatReject:
        return QStringLiteral("CatHeatReject");
    case uePumpsMisc:
        return QStringLiteral("CatPumpsMisc");
    case ueVentFans:
        return QStringLiteral("CatVentFans");
    case ueRefrigeration:
        return QStringLiteral("CatRefrigeration");
    case ueDomHotWater:
        return QStringLiteral("CatDomHotWater");
    case ueCooking:
        return QStringLiteral("CatCooking");
    case ueOther:
        return QStringLiteral("CatOther");
    case ueTotal:
        return QStringLiteral("CatTotal");
    case ueUnknown:
    case ueTaskLights:
    case ueSourceUses:
    case ueSupplmtHeat:
    case ueExtMisc:
    case ueCogeneration:
        throw EOrvException(QStringLiteral("unsupported Option : Get_cat(x)"));
    }
    // The switch has no default, so this line is reached only by a value that matches no listed
    // enumerator.
    throw EOrvException(QStringLiteral("unknown Option : Get_cat()"));
}

TXMLElementVokelle* TXMLEnergyEndUsage::Get_Cat(TOrvUsageID Cat)
{
    return ChildByName<TXMLElementVokelle>(EndUseCategoryTag(Cat));
}

TXMLElementVokelle* TXMLSourceUsage::Get_Cat(TOrvUsageID Cat)
{
    return ChildByName<TXMLElementVokelle>(EndUseCategoryTag(Cat));
}

void TXMLEC_MonthlyAjustedDemand::Set_ValueDouble(double value)
{
    // The element stores its own number first, so a demand that has no parent yet is still
    // written; only the copy to the sibling "kVADemand" is skipped.
    TXMLElementVokelle::Set_ValueDouble(value);
    TXMLNode* parent = ParentNode();
    if (!parent)
        return;
    constexpr double PowerFactor = 1.0;
    TXMLNode::As<TXMLElementVokelle>(parent->ChildNode(u"kVADemand"))
        ->Set_RawValueDouble(value / PowerFactor);
}

TXMLSourceUsage* TXMLMonthlyUsage::Get_ElectricalOrFuel(TOrvElectricalOrFuel Value)
{
    switch (Value) {
    case TOrvElectricalOrFuel::uElectrical:
        return Get_ElectricityUsage();
    case TOrvElectricalOrFuel::uFuel:
        return Get_FuelUsage();
    // The two sides are separate children, so no single node could stand for both.
    case TOrvElectricalOrFuel::uBoth:
        throw EOrvException(QStringLiteral("Not yet supported : Get_ElectricalOrFul(uBoth)"));
    }
    throw EOrvException(QStringLiteral("unknown option : Get_ElectricalOrFul()"));
}

TXMLMonthlyUsage* TXMLMonthlyUsageContainer::Get_MonthUsage(quint32 Idx)
{
    if (Idx < 1 || Idx > 13)
        throw EOrvException(QStringLiteral("Idx out of bound pour Get_MonthUsage"));
    // Idx counts from 1 and the rows from 0: 1 reads the JanuaryUsage row and 13 the TotalUsage
    // row. The bounds test above must come first, since 0 would wrap to a huge index.
    const std::span<const TXMLChildRow> rows = ChildRows();
    return ChildByName<TXMLMonthlyUsage>(rows[Idx - 1].Tag);
}

double TXMLSummaryElement::NumberOf(QStringView tag)
{
    return VarToFloatDef(ChildText(tag), 0);
}

void TXMLSummaryElement::SetNumber(QStringView tag, double value)
{
    SetChildText(tag, FloatToPointStr(value));
}

TXMLNodeFactory TXMLVocationSummary::FactoryFor(QStringView tag) const
{
    // These tags repeat and so are not in the child table of the class. Naming them here makes
    // their nodes TXMLSummaryElement, the type that TXMLZoneSummaryList works with.
    for (QStringView list : {u"RoofAreaPerZone", u"SoilContactPerZone", u"FloorPerZone",
                             u"NorthWallToWindowsPerZoneRatio", u"SouthWallToWindowsPerZoneRatio",
                             u"EastWallToWindowsPerZoneRatio", u"WestWallToWindowsPerZoneRatio"})
        if (tag == list)
            return &TXMLNodeFactoryOf<TXMLSummaryElement>;
    // Other tags keep the choice of the base class.
    return TXMLNode::FactoryFor(tag);
}
