/*
 * Answers questions about a study that mostly depend on the building around it, reached through
 * the parent node. The plant regulation getters combine a stored setting with the presence of the
 * equipment it governs, and the cooling towers ask the building whether they are needed. Outside a
 * building these answers are false or 0. The rest resets regulations, tests area and savings
 * thresholds and computes a checksum of the study's XML.
 */
#include "document/building/study_record.h"

#include "document/building/vocation.h"
#include "document/core/programme_blocks.h"
#include "document/core/value_checks.h"

bool TXMLEtudeContainer::IsDHWElectric()
{
    return Get_DHWEnergy()->ValueAsInteger(0) == 1001;
}

namespace
{

TXMLVocation* BuildingOf(TXMLEtudeContainer& Study)
{
    return dynamic_cast<TXMLVocation*>(Study.ParentNode());
}

}  // namespace

// A stored bit counts only while the building has the matching equipment. The getter changes
// nothing, so the setting takes effect again once the equipment is back; the getters below follow
// the same pattern.
bool TXMLEtudeContainer::GetActivePlantRegulationBit10()
{
    TXMLVocation* building = BuildingOf(*this);
    return building && building->HasHeatPumpWaterCircuit() &&
           Get_RegulationChaudiereAjustementTempExt()->GetBit10();
}

bool TXMLEtudeContainer::GetActivePlantRegulationBit3()
{
    TXMLVocation* building = BuildingOf(*this);
    return building && building->HasBoilerItems() && Get_RegulationChaudiereAjustementTempExt()->GetBit3();
}

bool TXMLEtudeContainer::GetActivePlantRegulationBit2()
{
    TXMLVocation* building = BuildingOf(*this);
    return building && building->HasBoilerItems() && Get_RegulationChaudiereAjustementTempExt()->GetBit2();
}

bool TXMLEtudeContainer::GetActivePlantRegulationBit7()
{
    TXMLVocation* building = BuildingOf(*this);
    return building && building->CountChillerGroupsWithChillers() > 0 &&
           Get_RegulationChaudiereAjustementTempExt()->GetBit7();
}

bool TXMLEtudeContainer::GetActivePlantRegulationBit8()
{
    TXMLVocation* building = BuildingOf(*this);
    return building && building->CountChillerGroupsWithChillers() > 0 &&
           Get_RegulationChaudiereAjustementTempExt()->GetBit8();
}

bool TXMLEtudeContainer::GetActivePlantRegulationBit6()
{
    TXMLVocation* building = BuildingOf(*this);
    return building && building->CountChillerGroupsWithChillers() > 0 &&
           Get_RegulationChaudiereAjustementTempExt()->GetBit6();
}

bool TXMLEtudeContainer::GetActivePlantRegulationBit15()
{
    TXMLVocation* building = BuildingOf(*this);
    return building && building->HasCondenserWaterCircuit() &&
           Get_RegulationChaudiereAjustementTempExt()->GetBit15();
}

// The answer 0 stands both for no condenser water circuit and for a stored choice of 0.
int TXMLEtudeContainer::GetActivePlantRegulationTowerMode()
{
    TXMLVocation* building = BuildingOf(*this);
    return building && building->HasCondenserWaterCircuit()
               ? Get_RegulationChaudiereAjustementTempExt()->GetHighChoice()
               : 0;
}

void TXMLEtudeContainer::ResetRegulations()
{
    Get_ExtLightingRegulationCentralized()->Set_ValueBoolean(false);
    Get_ExtLightingRegulationCentralizedPct()->Set_ValueDouble(0);
    TXMLEC_Plant_Regulation* regulation = Get_RegulationChaudiereAjustementTempExtSecond();
    regulation->SetBit10(false);
    regulation->SetBit3(false);
    regulation->SetBit7(false);
    regulation->SetBit15(false);
}

bool TXMLEtudeContainer::MeetsAreaAndSavingsThresholds()
{
    auto* building = dynamic_cast<TXMLVocation*>(ParentNode());
    // In calculation mode 1 the area is summed from the zones; otherwise, or without a building,
    // the study's own TotalArea is used.
    const double area = building && building->CalculationMode() == 1 ? building->ZonesTotalArea()
                                                                     : Get_TotalArea()->Get_ValueDouble();
    // The factor converts square feet to square metres: 21528 square feet give just over 2000 and
    // pass, 21527 do not. Both thresholds are inclusive.
    if (area * 0.09290304 < 2000)
        return false;
    return Get_NetEnergySavings()->Get_ValueDouble() >= 60000;
}

// Adds up the UTF-16 units of the XML text, so changing one character alters the sum but swapping
// two does not.
int TXMLEtudeContainer::GetChecksum()
{
    qint32 sum = 0;
    // Overflow of the 32-bit sum raises EIntOverflow instead of wrapping to a negative number.
    for (const QChar unit : XmlText())
        if (__builtin_add_overflow(sum, static_cast<qint32>(unit.unicode()), &sum))
            throw EIntOverflow();
    // Folds the sum until it is at most 1000000: 2500000 becomes 2 + 500000 = 500002, and exactly
    // 1000000 stays.
    while (sum > 1000000)
        sum = sum / 1000000 + sum % 1000000;
    return sum;
}

// ---- cooling towers ----

void TXMLWaterTower::CheckValues()
{
    ClampElementValue(*Get_CoolingTowerHeight(), false, 0, 0, 100);
    CheckListChoiceOrDefault(*Get_CoolingTowerType(), Get_CoolingTowerType()->LocalName(), false);
}

namespace
{

// The building is two levels up, from tower to study to building. A detached tower gives null,
// which the callers answer as not needed.
TXMLVocation* BuildingOfTower(const TXMLNode& Tower)
{
    TXMLNode* study = Tower.ParentNode();
    return study ? dynamic_cast<TXMLVocation*>(study->ParentNode()) : nullptr;
}

}  // namespace

bool TXMLHeatPumpWaterTower::IsCoolingTowerNeeded()
{
    TXMLVocation* building = BuildingOfTower(*this);
    return building && building->HasGeothermalCircuit();
}

bool TXMLChillerWaterTower::IsCoolingTowerNeeded()
{
    TXMLVocation* building = BuildingOfTower(*this);
    return building && building->HasCoolingTowerChillers();
}
