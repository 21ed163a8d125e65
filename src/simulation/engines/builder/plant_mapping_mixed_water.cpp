/*
 * Turns the document's mixed water loop record into the simulation model's loop, boilers, cooling
 * tower and geothermal exchange. BuildMixedWaterLoop sets the loop first, then the boilers, then
 * hands the two heat rejection parts to the local helpers. Log groups are opened and closed in
 * pairs, so a new early return must close its group too.
 */
#include "document/building/vocation.h"
#include "document/zones/boiler_groups.h"
#include "simulation/engines/builder/build_flags.h"
#include "simulation/engines/builder/build_log.h"
#include "simulation/engines/builder/plant_mapping.h"
#include "simulation/engines/builder/plant_mapping_parts.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/heat_rejection.h"
#include "simulation/model/plant_assignment.h"
#include "simulation/model/water_loops.h"

namespace
{

// A code outside the two cases, say 1632, gives hwltUndefined, which the caller stores over the
// loop's former type.
TOrvHeatRejectionType CoolingLoopTypeOfCode(int Code)
{
    switch (Code) {
    case 1630:
        return TOrvHeatRejectionType::hwltCoolingTower;
    case 1631:
        return TOrvHeatRejectionType::hwltGeothermic;
    default:
        return TOrvHeatRejectionType::hwltUndefined;
    }
}

// The mixed loop's tower has no free cooling and no pumps of its own.
void MapCoolingTower(TXMLDovraCoolingTower& Record, TOrvCoolingTower& Tower, TOrvCustomBuilding& Building,
                     const TBuildFlags& Flags)
{
    BuildLogGroup(QStringLiteral("Tour de refroidissement"));
    detail::MapTowerKind(Record, Tower);
    detail::MapTowerFans(Record, Tower);
    // The check reads the drive from the model, not from the record, so the pumps have to be
    // mapped before the tower.
    if (Flags.Engine == TOrvCalculationType::ctDOE22)
        detail::CheckTowerWetBulbReset(Tower, Tower.WaterLoop()->VariableSpeedDrive(), Building);
    BuildLogEnd();
}

void MapGeothermalExchange(TXMLDovraGeothermalExchange& Record, TOrvGeothermalExchange& Exchange)
{
    BuildLogGroup(QStringLiteral("Géothermie"));
    detail::MapExchangeKind(Record, Exchange);
    // MapExchangeKind stores the depth without logging it, hence the entry here.
    BuildLogEntry(QStringLiteral("Profondeur (pi)"), Exchange.WellDepth());
    BuildLogEnd();
}

}  // namespace

void BuildMixedWaterLoop(TXMLVocation& Vocation, TOrvCustomBuilding& Building, TBuildFlags& Flags)
{
    BuildLogGroup(QStringLiteral("Boucle d'eau mitigée"));
    Flags.HeatPumpLoopUsed = false;
    TOrvPlantAssignment& assignment = Building.PlantAssignment();
    TXMLDovraHPWaterLoop& record = *Vocation.Get_HPWaterLoop();
    // The cast is not checked at run time: the assignment must hold a TOrvHpWaterLoop here.
    auto& loop = static_cast<TOrvHpWaterLoop&>(*assignment.HpWaterLoop());
    TXMLElementVokelle& type = *record.Get_TypeOf();
    loop.SetCoolingLoopType(CoolingLoopTypeOfCode(type.ValueAsId()));
    BuildLogEntry(QStringLiteral("Type"), type.ValueAsString(QString()));
    detail::MapLoopPumps(*record.Get_PumpsFlowRegulation(), loop);
    // Group 1 stands for the mixed loop.
    if (TXMLChaudiereDataContainer* groups = BoilerGroupsOf(&Vocation))
        if (TXMLChaudiere* item = groups->GetChaudiere(1))
            BuildBoilers(assignment.BoilerHP(), *item, Vocation);
    // Tower and exchange are both mapped whatever the loop's cooling type is.
    MapCoolingTower(*record.Get_CoolingTower(), *assignment.CoolingTower(), Building, Flags);
    MapGeothermalExchange(*record.Get_GeothermalExchange(), *assignment.GeoThermalExchange());
    BuildLogEnd();
}
