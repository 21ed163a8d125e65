/*
 * Checks a water tower's height against 0 to 100, then its type choice.
 */
#include "document/building/building_sections.h"

#include "document/core/value_checks.h"

void IXMLWaterTower::CheckValues()
{
    ClampElementValue(*Get_CoolingTowerHeight(), false, 0, 0, 100);
    TXMLElementVokelle* type = Get_CoolingTowerType();
    CheckListChoiceOrDefault(*type, type->LocalName(), false);
}
