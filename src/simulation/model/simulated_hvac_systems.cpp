/*
 * Builds one result object for each simulated system name of a building and ties it to the
 * building's own HVAC system. SetNames must come before Execute, which empties the list, asks the
 * project for an object per name and links each to the system found under that name. The link runs
 * both ways and is one to one, so LinkTo and the destructor update both ends. The energy, load and
 * capacity getters return 0 here, whatever their arguments.
 */
#include "simulation/model/simulated_hvac_systems.h"

#include "framework/base/number_text.h"
#include "framework/model/var_list.h"
#include "simulation/model/calculation_face.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/project_face.h"
#include "simulation/model/thermal_space.h"

// The building is taken from the list, so an object made without a list has none.
TOrvSimulatedHvacSystem::TOrvSimulatedHvacSystem(int cIdx, TOrvSimulatedHvacSystems* cSystems)
    : TOrvObjectOfList(cSystems, QString(), QStringLiteral("SHS")),
      FBuilding(cSystems ? cSystems->Building() : nullptr), FSystems(cSystems)
{
    SetRefNo(cIdx);
}

TOrvSimulatedHvacSystem::~TOrvSimulatedHvacSystem()
{
    // The system may meanwhile point to another result object; clearing the link without this test
    // would cut that one off.
    if (FHvacSystem && FHvacSystem->SimulatedSystem() == this)
        FHvacSystem->SetSimulatedSystem(nullptr);
}

void TOrvSimulatedHvacSystem::LinkTo(TOrvHvacCustomSystem* System)
{
    // Releasing the old system first also covers linking to the same one again: its back link is
    // then already null, so this object is not told below to forget the system it has just taken.
    if (FHvacSystem && FHvacSystem->SimulatedSystem() == this)
        FHvacSystem->SetSimulatedSystem(nullptr);
    FHvacSystem = System;
    // Cleared before the null return, so unlinking leaves no stale name.
    FName.clear();
    if (!System)
        return;
    // The system's previous holder must drop its pointer, or two objects would refer to one
    // system.
    if (TOrvSimulatedHvacSystem* former = System->SimulatedSystem())
        former->ForgetHvacSystem();
    FName = System->Name();
    System->SetSimulatedSystem(this);
}

double TOrvSimulatedHvacSystem::GetSsbValue(int /*Item*/, int /*Month*/) const
{
    return 0;
}

double TOrvSimulatedHvacSystem::GetSshValue(int /*Item*/, int /*Month*/) const
{
    return 0;
}

double TOrvSimulatedHvacSystem::GetRefgDefrostEnergy(int /*Month*/) const
{
    return 0;
}

double TOrvSimulatedHvacSystem::GetRefgTotalEnergy(int /*Month*/) const
{
    return 0;
}

double TOrvSimulatedHvacSystem::GetUnitLoad(TOrvEnergyTransfertMode /*Mode*/) const
{
    return 0;
}

double TOrvSimulatedHvacSystem::GetHCcapacity(TOrvEnergyTransfertMode /*Mode*/) const
{
    return 0;
}

double TOrvSimulatedHvacSystem::GetDesignHCcapacity(TOrvEnergyTransfertMode /*Mode*/) const
{
    return 0;
}

void TOrvSimulatedHvacSystem::Vlist(TOrvvarList& sl)
{
    constexpr TOrvNumFmt listed{.Decimals = 4};
    // Passed as the month for the values labelled [mTot], so 12 asks for the total and not for a
    // single month.
    constexpr int year = 12;
    TOrvObject::Vlist(sl, Tag());
    sl.addFmt(QStringLiteral("VentilationFlow"), VentilationFlow(), listed);
    sl.addFmt(QStringLiteral("VentilationReturnFlow"), VentilationReturnFlow(), listed);
    sl.addFmt(QStringLiteral("DeservedArea"), DeservedArea(), listed);
    sl.addFmt(QStringLiteral("RefgDefrostEnergy[mTot]"), GetRefgDefrostEnergy(year), listed);
    sl.addFmt(QStringLiteral("RefgTotalEnergy[mTot]"), GetRefgTotalEnergy(year), listed);
    sl.addFmt(QStringLiteral("TypeOf"), TypeOf());
    sl.addFmt(QStringLiteral("ExhaustAirFlow"), ExhaustAirFlow(), listed);
    sl.addFmt(QStringLiteral("OutsideAirRatio"), OutsideAirRatio(), listed);
    sl.addFmt(QStringLiteral("MaxPeople"), MaxPeople(), listed);
    sl.addFmt(QStringLiteral("FanValue"), FanValue(), listed);
    for (auto mode : {TOrvEnergyTransfertMode::etmHeating, TOrvEnergyTransfertMode::etmCooling}) {
        // The suffix keeps the heating and cooling entries apart under the same base names.
        const QString code =
            mode == TOrvEnergyTransfertMode::etmHeating ? QStringLiteral("[CH]") : QStringLiteral("[RF]");
        sl.addFmt(QStringLiteral("UnitLoad") + code, GetUnitLoad(mode), listed);
        sl.addFmt(QStringLiteral("DesignHCcapacity") + code, GetDesignHCcapacity(mode), listed);
        sl.addFmt(QStringLiteral("HCcapacity") + code, GetHCcapacity(mode), listed);
    }
    sl.SetGoSort(false);
    sl.DecLevel();
}

TOrvSimulatedHvacSystems::TOrvSimulatedHvacSystems(TOrvCustomBuilding* cBuilding) : FBuilding(cBuilding) {}

void TOrvSimulatedHvacSystems::SetNames(const QStringList& Value)
{
    FNames = Value;
    // Execute counts with FNumberOf but reads FNames, so the two must change together.
    FNumberOf = static_cast<int>(Value.size());
}

namespace
{

// The first system whose tag is the name, or whose first thermal space
// carries it as its systems tag.
TOrvHvacCustomSystem* SystemNamed(const TOrvHvacSystems& Systems, const QString& Name)
{
    // List order decides before the kind of match: an earlier system found through its first
    // thermal space wins over a later one whose own tag is the name.
    for (TOrvHvacCustomSystem* system : Systems) {
        if (system->Tag() == Name)
            return system;
        const TOrvThermalSpacesView& spaces = system->ThermalSpaces();
        if (spaces.Count() > 0 && spaces.GetItem(0)->TagSystems() == Name)
            return system;
    }
    return nullptr;
}

}  // namespace

void TOrvSimulatedHvacSystems::Execute()
{
    // Done before the early return, so a building without systems ends with an empty list and a
    // second run does not add to the first.
    Clear();
    if (!FBuilding || FBuilding->HvacSystems().Count() == 0)
        return;
    const IOrvCalculation* calculation = FBuilding->Calculation();
    const TOrvCalculationType type = calculation ? calculation->TypeOf() : TOrvCalculationType::ctUndefined;
    for (int i = 0; i < FNumberOf; ++i) {
        std::unique_ptr<TOrvSimulatedHvacSystem> made =
            FBuilding->Project()->NewSimulatedHvacSystem(type, i, this);
        // One refusal ends the whole run; objects already added stay in the list.
        if (!made)
            return;
        // Kept because the move into Add empties the owning pointer.
        TOrvSimulatedHvacSystem* simulated = made.get();
        simulated->SetTag(FNames.at(i));
        Add(std::move(made));
        // A name that matches no system still leaves its object in the list, unlinked. If two
        // names lead to the same system, the later object takes it over.
        simulated->LinkTo(SystemNamed(FBuilding->HvacSystems(), FNames.at(i)));
    }
}

std::unique_ptr<TOrvSimulatedHvacSystem>
IOrvModelProject::NewSimulatedHvacSystem(TOrvCalculationType /*Type*/, int /*Idx*/,
                                         TOrvSimulatedHvacSystems* /*Systems*/) const
{
    // With this version Execute stops at the first name and the list stays empty.
    return nullptr;
}
