// What the building takes of its HVAC systems: making them, their totals
// and their share of the run information.
#include "simulation/model/calculation_face.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/project_face.h"
#include "simulation/model/run_info_file.h"

#include "framework/base/diagnostics.h"

TOrvHvacCustomSystem* TOrvCustomBuilding::NewHvac(TOrvHvacSystemType TypeOfHvac, TOrvHvacSystemType SubType,
                                                  bool Init)
{
    const TOrvCalculationType type = FCalculation ? FCalculation->TypeOf() : TOrvCalculationType::ctUndefined;
    std::unique_ptr<TOrvHvacCustomSystem> made = FProject->NewHvacSystem(type, this, SubType, TypeOfHvac);
    if (!made)
        return nullptr;
    TOrvHvacCustomSystem* system = made.get();
    FHvacSystems->Add(std::move(made));
    system->SetHvacSystems(FHvacSystems.get());
    system->SetRefNo(FHvacSystems->Count() + FHvacSystems->OfsNo());
    if (Init)
        system->InitVar();
    return system;
}

bool TOrvCustomBuilding::NeedChiller() const
{
    return FHvacSystems->NeedChiller();
}

double TOrvCustomBuilding::SupplyToAreaRatio() const
{
    const double area = Area();
    return area == 0 ? 0 : FHvacSystems->Supply() / area;
}

double TOrvCustomBuilding::CorrectedRefrigerationKwh(int Month) const
{
    return FHvacSystems->GetCorrRefgKwh(Month);
}

double TOrvCustomBuilding::CorrectedSpaceHeatKwh(int Month) const
{
    return FHvacSystems->GetCorrSpaceHeat(Month);
}

void TOrvCustomBuilding::SaveSystemsRunInfo(TOrvRunInfo& Info) const
{
    for (int m = 0; m < TOrvRunInfo::MonthCount; ++m) {
        Info.CorrRefgKwh.at(size_t(m)) = CorrectedRefrigerationKwh(m);
        Info.CorrSpaceHeat.at(size_t(m)) = CorrectedSpaceHeatKwh(m);
    }
    for (const TOrvHvacCustomSystem* system : *FHvacSystems)
        Info.Systems.push_back({system->RefNo(), static_cast<int>(system->TypeOf()), system->Name()});
}

void TOrvCustomBuilding::LoadSystemsRunInfo(const TOrvRunInfo& Info)
{
    for (int m = 0; m < TOrvRunInfo::MonthCount; ++m) {
        FHvacSystems->SetCorrRefgKwh(m, Info.CorrRefgKwh.at(size_t(m)));
        FHvacSystems->SetCorrSpaceHeat(m, Info.CorrSpaceHeat.at(size_t(m)));
    }
    for (const TOrvRunInfoSystem& kept : Info.Systems) {
        TOrvHvacSystemType type = TOrvHvacSystemType::sysNil;
        if (!HvacSystemTypeOf(kept.TypeOf, type)) {
            qCWarning(lcOrvSimulation) << "run information: no HVAC system type" << kept.TypeOf;
            continue;
        }
        if (TOrvHvacCustomSystem* system = NewHvac(type, TOrvHvacSystemType::sysNil, false)) {
            system->SetRefNo(kept.RefNo);
            system->SetName(kept.Name);
        }
    }
}
