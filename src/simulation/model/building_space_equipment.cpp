/*
 * Turns the equipment entries of a space's name=value list into pools, refrigerated counters and
 * cold rooms made by the building, and later runs the loads of the pools.
 */
#include "framework/base/string_list.h"
#include "simulation/model/building_space.h"
#include "simulation/model/calculation_face.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/refrigeration_equipment.h"
#include "simulation/model/schedule_names.h"

void TOrvCustomBuildingSpace::loadEquipmentVar(const TStringList& List)
{
    if (!FBuilding)
        return;
    const double area = EquipmentFigure(List, QStringLiteral("POOL_AREA"));
    // Each call asks the building for new equipment, so reading the same list twice would add it
    // twice.
    if (area > 0) {
        TOrvPool* pool = FBuilding->NewPool(this);
        pool->SetArea(area);
        const int kind = GetVarPickIndex(List, QStringLiteral("POOL_TYPE"), 1);
        // The range is tested before the cast, so an unknown choice becomes dhtUndefined.
        pool->SetTypeOfDehum(kind >= 0 && kind <= static_cast<int>(TOrvDehumificatorType::dhtDual)
                                 ? static_cast<TOrvDehumificatorType>(kind)
                                 : TOrvDehumificatorType::dhtUndefined);
    }
    // Just the text "1" counts: "2" adds no counter.
    if (List.Values(QStringLiteral("COUNTERS")) == QLatin1String("1"))
        FBuilding->NewRefrigeratedCounter(this);
    if (List.Values(QStringLiteral("COLDROOMS")) == QLatin1String("1"))
        FBuilding->NewColdRoom(this);
}

void TOrvCustomBuildingSpace::ExecutePoolLoads()
{
    const IOrvCalculation* calculation = FBuilding ? FBuilding->Calculation() : nullptr;
    // Without a calculation the loads still run; an EnergyPlus one skips them.
    if (!FBuilding || (calculation && calculation->GetIsEplus()))
        return;
    FBuilding->Pools().ExecuteLoad(this);
}
