/*
 * Builds a whole EnergyPlus building in memory, so that edits of expanded inputs have systems and
 * a plant to work from. The constructor sets up the services and the project, takes the rule's
 * building, loads the library, then adds the systems and last configures the plant. Each system
 * comes from one private helper, which gives it a conditioned space and a named zone and appends
 * it to the list that callers loop over. The building and system pointers are raw and lead into
 * what the project holds, so use them only while the bench lives.
 */
#pragma once

// An EnergyPlus building of a programme rule with one system of each kind
// whose expanded objects the second stage edits, their zones named as the
// expansion names them ("ZN-" and the system's number; "-BIS" for the
// packaged terminals under the make-up air unit), a pool, a water-loop
// heat-pump loop cooled by a tower, a boiler and a chiller; the example
// engine library is loaded.
#include "simulation/engines/energyplus/eplus_building.h"
#include "simulation/engines/energyplus/eplus_hvac_system.h"
#include "simulation/engines/energyplus/eplus_plant.h"
#include "simulation/engines/simulation_services.h"
#include "simulation/model/building_space.h"
#include "simulation/model/custom_equipment.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/heat_rejection.h"
#include "simulation/model/thermal_space.h"
#include "simulation/model/thermal_spaces.h"
#include "simulation/model/water_loops.h"
#include "simulation/project/rules/custom_rule.h"
#include "simulation/project/rules/rules.h"
#include "simulation/project/sim_calculation.h"
#include "simulation/project/sim_project.h"

#include <QFile>

#include <memory>
#include <vector>

// Both tags answer the name given at construction, so the loads and the systems see the zone under
// the same name.
class TEplusBenchZone : public TOrvCustomThermalSpace
{
public:
    explicit TEplusBenchZone(const QString& Name) : FName(Name) {}
    QString GetTagSystems() const override { return FName; }
    QString GetTagLoads() const override { return FName; }

private:
    QString FName;
};

struct TEplusSystemsBench
{
    std::unique_ptr<TOrvProject> Project;
    TOrvEplusBuilding* Building = nullptr;
    std::vector<TOrvEplusHvacSystem*> Systems;

    // Copies systems of each kind: VAV with return air and recovery, dual
    // duct, single-zone reheat, packaged single zone serving a pool, water-loop
    // heat pumps, and a make-up air unit supplying packaged terminals.
    TEplusSystemsBench(const QString& Library, int Copies)
    {
        EngineInputFile();
        InstallSimulationServices();
        // Calculation() dereferences Project, so the project must exist before the next line. The
        // one rule bit set here is the rule whose building is taken there.
        Project = std::make_unique<TOrvProject>(TOrvProjectType::ptNewConstruction, DefaultCalculationTypes,
                                                TOrvRuleTypes{TOrvRuleType::rtGistol}.Bits());
        Building = dynamic_cast<TOrvEplusBuilding*>(TOrvRules(Calculation()).Gistol()->Breference());
        QFile file(Library);
        if (file.open(QIODevice::ReadOnly)) {
            TStringList lines;
            lines.SetText(QString::fromUtf8(file.readAll()));
            EngineInputFile().AddLib(lines, QStringLiteral("EP."));
        }
        // One pass adds seven systems: two copies leave 14 entries in Systems, and zero copies
        // leave it empty.
        for (int copy = 0; copy < Copies; ++copy) {
            TOrvEplusHvacSystem& vav = System(TOrvHvacSystemType::sys9, TOrvHvacSystemType::sys4, QString());
            vav.VentilationSystem().ReturnAirSystem().SetEnabled(true);
            vav.VentilationSystem().RecoverySystem().SetEnabled(true);
            vav.VentilationSystem().RecoverySystem().SetTypeOf(TOrvHvacRecoveryType::hrtOther);
            vav.VentilationSystem().RecoverySystem().SetOwnEfficiency(0.6);
            System(TOrvHvacSystemType::sys11, TOrvHvacSystemType::sys4, QString());
            System(TOrvHvacSystemType::sys5, TOrvHvacSystemType::sys4, QString());
            TOrvEplusHvacSystem& pool = System(TOrvHvacSystemType::sys4, TOrvHvacSystemType::sys4, QString());
            // System() has already put a space on this system, so item 0 exists for the pool to
            // take.
            TOrvPool* made = Building->NewPool(pool.BuildingSpaces().GetItem(0));
            made->SetArea(100);
            made->SetTypeOfDehum(TOrvDehumificatorType::dhtDx);
            System(TOrvHvacSystemType::sys3, TOrvHvacSystemType::sys4, QString());
            TOrvEplusHvacSystem& unit = System(TOrvHvacSystemType::sys0, TOrvHvacSystemType::sys7, QString());
            TOrvEplusHvacSystem& terminals =
                System(TOrvHvacSystemType::sys2, TOrvHvacSystemType::sys4, QStringLiteral("-BIS"));
            // The link takes the terminals' address, so both systems must be made first.
            unit.AddOutSideAirto(&terminals);
        }
        if (auto* loop = dynamic_cast<TOrvHpWaterLoop*>(Building->HpWaterLoop()))
            loop->SetCoolingLoopType(TOrvHeatRejectionType::hwltCoolingTower);
        TOrvCustomPlant& plant = Building->Plant();
        // Index 0 is the bench's own boiler, and likewise its chiller below; the expanded-edits
        // target sets up boilers 1 and 2 and chiller 1 beside them.
        plant.Boilers().Boiler(0)->SetEnabled(true);
        TOrvChiller& chiller = *plant.Chillers().Chiller(0);
        chiller.SetEnabled(true);
        chiller.SetUnitCount(1);
        chiller.SetCondensationType(TOrvCoolingSystemCondensationType::csctCoolingTower);
        if (plant.CoolingTower() != nullptr)
            plant.CoolingTower()->SetTypeOf(TOrvCoolingTowerType::cttOpened);
    }
    TOrvCustomCalculation& Calculation() const { return *Project->Calculations().Find(TOrvCalculationType::ctEPlus); }
    // A cast to a reference throws std::bad_cast when the plant is of another class, where the
    // pointer casts above give null.
    TOrvEplusPlant& Plant() const { return dynamic_cast<TOrvEplusPlant&>(Building->Plant()); }

private:
    TOrvEplusHvacSystem& System(TOrvHvacSystemType Type, TOrvHvacSystemType SubType, const QString& ZoneSuffix)
    {
        auto& system = dynamic_cast<TOrvEplusHvacSystem&>(*Building->NewHvac(Type, SubType, false));
        system.SetKindFlags();
        system.CoolingSystem().SetEnabled(true);
        system.CoolingSystem().SetLimitTemp(55);
        system.HeatingSystem().SetLimitTemp(95);
        system.HeatingSystem().SetCoilCapacity(34121.4163312794);
        TOrvCustomBuildingSpace* space = Building->NewSpace();
        space->SetTypeOf(TOrvBuildingSpaceType::bstConditioned);
        space->SetZoneArea(1000);
        // Space and system are tied in both directions: the system lists the space, and the space
        // points back to the system.
        system.BuildingSpaces().Add(space);
        space->SetHVAC(&system);
        // With a reference number of 7 the zone is "ZN-7", or "ZN-7-BIS" when the suffix is
        // "-BIS".
        auto zone = std::make_unique<TEplusBenchZone>(QStringLiteral("ZN-") + QString::number(system.RefNo()) +
                                                      ZoneSuffix);
        // The plain pointer is taken before the move empties zone; the building's list receives
        // the ownership and the system only refers to the zone.
        TOrvCustomThermalSpace* made = zone.get();
        Building->ThermalSpaces().Add(std::move(zone));
        system.ThermalSpaces().Add(made);
        Systems.push_back(&system);
        return system;
    }
};
