/*
 * Copies the study's domestic hot water and exterior lighting into a building's plant assignment,
 * converting codes and units on the way. MapPlantAssignment runs two mappings that do not depend
 * on each other; the rule type matters only to the lighting.
 */
#include "simulation/engines/builder/plant_assignment_mapping.h"

#include "document/building/study_record.h"
#include "document/core/base36.h"
#include "document/core/load_code_converters.h"
#include "framework/base/diagnostics.h"
#include "simulation/model/domestic_hot_water.h"
#include "simulation/model/exterior_lighting.h"
#include "simulation/model/plant_assignment.h"

#include <cmath>

namespace
{

// The study counts hot water in Btu, the model in watt-hours.
constexpr double kBtuPerWh = 3.41214163312794;

// The source keeps the inverse of the efficiency's fraction; without an
// efficiency it keeps none rather than an infinite one.
double FuelEfficiencyOfPercent(double Percent)
{
    // 80 percent gives 1 / 0.8 = 1.25. Zero, negative, infinite and NaN percentages fail the test,
    // NaN because it compares false with 0, and are logged and returned as 0.
    if (Percent > 0 && std::isfinite(Percent))
        return 1 / (Percent / 100);
    qCWarning(lcOrvSimulation) << "domestic hot water: efficiency" << Percent << "% read as none";
    return 0;
}

void MapDomesticHotWater(TXMLEtudeContainer& Study, TOrvCustomDomesticHotWater& Water)
{
    TOrvCustomSource& source = Water.Source();
    source.SetTypeOf(DhwEnergyCodeToSource(Study.Get_DHWEnergy()->ValueAsInteger(0)));
    source.SetNominalPower(Study.Get_DHWPower()->Get_ValueDouble());
    source.SetFuelEfficiency(FuelEfficiencyOfPercent(Study.Get_DHWEfficiency()->Get_ValueDouble()));
    Water.SetScheduleIdx(IntToBase36Len2(Study.Get_DHWSchedule()->ValueAsId()));
    // Dividing turns 3412.14 Btu into about 1000 Wh.
    Water.SetConsumption(Study.Get_DHWConsumption()->Get_ValueDouble() / kBtuPerWh);
}

void MapExteriorLighting(TXMLEtudeContainer& Study, TOrvExteriorLighting& Lighting, TOrvRuleType RuleType)
{
    // Under these two rules the lamp kind already in the model stays, while power, control and
    // percentages still come from the study.
    if (RuleType != TOrvRuleType::rtDovra && RuleType != TOrvRuleType::rtDovraAS)
        Lighting.SetTypeOf(ExteriorLightingCodeToType(Study.Get_ExtLightingType()->ValueAsInteger(0)));
    Lighting.SetNominalPower(Study.Get_ExtLightingPower()->Get_ValueDouble());
    Lighting.SetCentralizedControl(Study.Get_ExtLightingRegulationCentralized()->Get_ValueBoolean());
    Lighting.SetRegulationPourcentage(Study.Get_ExtLightingRegulationCentralizedPct()->Get_ValueDouble());
    Lighting.SetReplacementPourcentage(Study.Get_ExtLightingPct()->Get_ValueDouble());
}

}  // namespace

void MapPlantAssignment(TXMLEtudeContainer& Study, TOrvPlantAssignment& PlantAssign, TOrvRuleType RuleType)
{
    MapDomesticHotWater(Study, PlantAssign.DomesticHotWater());
    MapExteriorLighting(Study, PlantAssign.ExteriorLighting(), RuleType);
}
