/*
 * Sets up, loads and checks the parts that surround the heat-pump water loop, along with domestic
 * hot water and exterior lighting. The water loops stay with the building and are fetched from it
 * on each call, whereas the boiler, the heat rejections, the hot water and the lighting are held
 * here. LoadList stores on the heat-pump loop the kind of heat rejection it uses;
 * NeedHeatRejection reads it back, and GetIsValid relies on that answer, so the list has to be
 * loaded before the checks mean anything. Failures go to the building's error list, not to the
 * caller.
 */
#include "simulation/model/plant_assignment.h"

#include "framework/base/string_list.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/heat_rejection.h"
#include "simulation/model/heat_rejection_checks.h"
#include "simulation/model/plant_keywords.h"
#include "simulation/model/schedule_names.h"
#include "simulation/model/water_loops.h"

#include <array>

namespace
{

// The heat-pump loop's boiler: no source, electric, hot water, or a fuel
// its meter names.
constexpr std::array<QStringView, 4> kLoopBoilerSources{u"NONE", u"ELECTRIC-BOILER", u"HW", u"FUEL-BOILER"};
// Position of FUEL-BOILER in kLoopBoilerSources. The other positions are cast straight to
// TOrvHeatingSource, so the array must keep the order of that enum.
constexpr int kFuelBoilerPosition = 3;
constexpr int kInvalidHeatPumpLoopError = 100009;
constexpr int kNoCoolingTowerError = 100102;
constexpr int kNoGeothermalExchangeError = 100105;

}  // namespace

TOrvPlantAssignment::TOrvPlantAssignment(TOrvCustomBuilding* Building)
    : FDomesticHotWater(std::make_unique<TOrvCustomDomesticHotWater>(this, Building)),
      FExteriorLighting(std::make_unique<TOrvExteriorLighting>(this, Building)), FBuilding(Building),
      FBoilerHP(std::make_unique<TOrvBoilerHPloop>(Building, Building->HpWaterLoop())),
      FHeatRejections(std::make_unique<TOrvHeatRejections>(nullptr, this))
{
    // Both kinds are requested up front because the loop's choice is only known after LoadList;
    // NeedHeatRejection later tells which one counts.
    Building->NewHeatRejection(TOrvHeatRejectionType::hwltCoolingTower, Building->HpWaterLoop(),
                               *FHeatRejections);
    Building->NewHeatRejection(TOrvHeatRejectionType::hwltGeothermic, Building->HpWaterLoop(),
                               *FHeatRejections);
}

TOrvCoolingTower* TOrvPlantAssignment::CoolingTower() const
{
    return FHeatRejections->CoolingTower();
}

TOrvGeothermalExchange* TOrvPlantAssignment::GeoThermalExchange() const
{
    return FHeatRejections->GeoThermalExchange();
}

// Defaulted here, where TOrvHeatRejections is complete; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
TOrvPlantAssignment::~TOrvPlantAssignment() = default;

TOrvCustomWaterLoop* TOrvPlantAssignment::HotWaterLoop() const
{
    return FBuilding->HotWaterLoop();
}

TOrvCustomWaterLoop* TOrvPlantAssignment::HotLtWaterLoop() const
{
    return FBuilding->HotLtWaterLoop();
}

TOrvCustomWaterLoop* TOrvPlantAssignment::ChilledWaterLoop() const
{
    return FBuilding->ChilledWaterLoop();
}

TOrvCustomWaterLoop* TOrvPlantAssignment::HpWaterLoop() const
{
    return FBuilding->HpWaterLoop();
}

bool TOrvPlantAssignment::NeedHeatRejection(TOrvHeatRejectionType Kind) const
{
    // The cast gives null for a missing loop and for a loop of another class, so both answer
    // false. A loop has one cooling type, so the tower and the exchange are never needed together.
    const auto* loop = dynamic_cast<const TOrvHpWaterLoop*>(HpWaterLoop());
    return loop && loop->GetEnabled() && loop->CoolingLoopType() == Kind;
}

bool TOrvPlantAssignment::NeedAutoSizing() const
{
    return FBoilerHP->GetEnabled() && FBoilerHP->Autosize();
}

void TOrvPlantAssignment::InitVar()
{
    FDomesticHotWater->InitVar();
    FBuilding->WaterLoops().InitVarAll();
    FHeatRejections->InitVarAll();
}

void TOrvPlantAssignment::LoadList(const TStringList& List)
{
    FDomesticHotWater->LoadList(List);
    // The four loops share the same three key endings and are told apart by their tags. Only a
    // pick of 1 turns a drive or a reset on.
    for (TOrvCustomWaterLoop* loop : {HotWaterLoop(), HotLtWaterLoop(), ChilledWaterLoop(), HpWaterLoop()}) {
        const QString tag = loop->Tag();
        loop->SetVariableSpeedDrive(GetVarPickIndex(List, tag + QStringLiteral("CAP_CTRL"), 0) == 1);
        loop->SetTempReset(GetVarPickIndex(List, tag + QStringLiteral("T_RESET"), 0) == 1);
        loop->SetTemperature(GetVarNumber(List, tag + QStringLiteral("T_ALIM")));
    }
    if (auto* loop = dynamic_cast<TOrvHpWaterLoop*>(HpWaterLoop())) {
        const int kind = GetVarPickIndex(List, loop->Tag() + QStringLiteral("COOL"), 0);
        // A pick above hwltGeothermic becomes hwltUndefined, and then neither the tower nor the
        // exchange is needed.
        loop->SetCoolingLoopType(kind <= static_cast<int>(TOrvHeatRejectionType::hwltGeothermic)
                                     ? static_cast<TOrvHeatRejectionType>(kind)
                                     : TOrvHeatRejectionType::hwltUndefined);
    }
    LoadBoilerHP(List);
    FExteriorLighting->LoadList(List);
    FHeatRejections->LoadListAll(List);
}

void TOrvPlantAssignment::LoadBoilerHP(const TStringList& List)
{
    TOrvBoilerHPloop& boiler = *FBoilerHP;
    const QString tag = boiler.Tag();
    boiler.SetKindOf(BoilerKindOfPick(GetVarPickIndex(List, tag + QStringLiteral("KIND"), 0)));
    // "HW" is at position 2 and is cast to the source of value 2; "FUEL-BOILER" at 3 says nothing
    // of the fuel, so the meter's key decides it.
    const int position = KeywordPosition(kLoopBoilerSources, List.Values(tag + QStringLiteral("TYPE")));
    boiler.Source().SetTypeOf(position == kFuelBoilerPosition
                                  ? FuelOfMeter(List.Values(tag + QStringLiteral("COMB_METER")))
                                  : static_cast<TOrvHeatingSource>(position));
    boiler.Source().SetNominalPower(EquipmentFigure(List, tag + QStringLiteral("DIM")));
    boiler.Source().SetFuelEfficiency(GetVarNumber(List, tag + QStringLiteral("HIR")));
    boiler.SetAutosize(List.Values(tag + QStringLiteral("AS")) == u"1");
}

bool TOrvPlantAssignment::GetIsValid()
{
    bool valid = true;
    const TOrvCustomWaterLoop* loop = HpWaterLoop();
    if (loop && FBuilding->GetNeedWaterLoop(TOrvWaterLoopType::wltHeatPump) && !loop->IsValid()) {
        FBuilding->Errors().AddError(kInvalidHeatPumpLoopError, {}, QString());
        valid = false;
    }
    // The check stands before "&& valid" so that it still runs, and can add its own error, after
    // an earlier failure. The boiler and hot water checks below keep the same order.
    valid = CheckRejectionRuns(NeedCoolingTower(), CoolingTower(), kNoCoolingTowerError, *FBuilding) && valid;
    valid = CheckRejectionRuns(NeedGeoThermalExchange(), GeoThermalExchange(), kNoGeothermalExchangeError,
                               *FBuilding) &&
            valid;
    const bool boiler = FBoilerHP->IsValid() && valid;
    // A building without domestic hot water needs no demand schedule.
    return (!FDomesticHotWater->GetEnabled() || FDomesticHotWater->IsValid()) && boiler;
}
