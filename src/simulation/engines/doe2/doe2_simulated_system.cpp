/*
 * Answers questions about one simulated HVAC system from the systems reports of a DOE-2 run. A
 * getter asks Report for the reader behind a report bit, then looks up the system's tag in it, or
 * the systems tags of its thermal spaces. The design figures go through Variable, which picks a
 * numbered SV-A variable. Nothing is cached here, so each call goes back through the building's
 * extractor to the reader.
 */
#include "simulation/engines/doe2/doe2_simulated_system.h"

#include "simulation/engines/doe2/doe2_building.h"
#include "simulation/engines/doe2/doe2_system_reports.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/thermal_space.h"

#include <cmath>

namespace
{

// The extractor's bits of the systems reports.
constexpr int SvaBit = 13;
constexpr int SspBit = 15;
constexpr int SsbBit = 21;
constexpr int RefgBit = 25;
constexpr int SshBit = 26;

// The number is subtracted from a variable index and compared with 0 (heating) and 1 (cooling) in
// the readers, so the enum's values matter and not just its names.
int ModeIndex(TOrvEnergyTransfertMode Mode)
{
    return static_cast<int>(Mode);
}

}  // namespace

// The cast leaves FDoe2Building null when there is no container or its building is of another
// engine; Report tests for that, so the getters need no check of their own.
TOrvDoe2SimulatedHvacSystem::TOrvDoe2SimulatedHvacSystem(int cIdx, TOrvSimulatedHvacSystems* cSystems)
    : TOrvSimulatedHvacSystem(cIdx, cSystems), FDoe2Building(dynamic_cast<const TOrvDoe2Building*>(
                                                   cSystems != nullptr ? cSystems->Building() : nullptr))
{
}

// T must be the reader class registered under Bit: a reader of another class fails the cast and
// looks the same as an absent report.
template <class T> const T* TOrvDoe2SimulatedHvacSystem::Report(int Bit) const
{
    const auto* extractor = FDoe2Building != nullptr
                                ? dynamic_cast<const TOrvDoe2Extractor*>(FDoe2Building->Extractor2())
                                : nullptr;
    return extractor != nullptr ? dynamic_cast<const T*>(extractor->Reader(Bit)) : nullptr;
}

double TOrvDoe2SimulatedHvacSystem::Variable(int Index) const
{
    const auto* report = Report<TOrvDOE2rapportSVA>(SvaBit);
    return report != nullptr ? report->GetSystemValue(GetTag(), Index) : 0;
}

// The sign is dropped here, whereas GetSshValue passes its value on as read. Month runs from 0 to
// 11, with 12 for the year.
double TOrvDoe2SimulatedHvacSystem::GetSsbValue(int Item, int Month) const
{
    const auto* report = Report<TOrvDOE2rapportSSB>(SsbBit);
    return report != nullptr ? std::abs(report->GetSsbValue(GetTag(), Item, Month)) : 0;
}

double TOrvDoe2SimulatedHvacSystem::GetSshValue(int Item, int Month) const
{
    const auto* report = Report<TOrvDOE2rapportSSH>(SshBit);
    return report != nullptr ? report->GetSshValue(GetTag(), Item, Month) : 0;
}

double TOrvDoe2SimulatedHvacSystem::GetDeservedArea() const
{
    return Variable(0);
}

double TOrvDoe2SimulatedHvacSystem::GetRefgDefrostEnergy(int Month) const
{
    const auto* report = Report<TOrvDOE2rapportREFG>(RefgBit);
    if (report == nullptr)
        return 0;
    const double value = report->GetRefgValue(GetTag(), Month, 0);
    const TOrvHvacCustomSystem* system = HvacSystem();
    // A nonzero value under the system's own tag wins. A zero leads to a second lookup under the
    // first space's tag, even when the zero was really listed.
    if (value != 0 || system == nullptr || system->ThermalSpaces().Count() == 0)
        return value;
    return report->GetRefgValue(system->ThermalSpaces().GetItem(0)->TagSystems(), Month, 0);
}

double TOrvDoe2SimulatedHvacSystem::GetRefgTotalEnergy(int Month) const
{
    const auto* report = Report<TOrvDOE2rapportREFG>(RefgBit);
    return report != nullptr ? report->GetRefgValue(GetTag(), Month, 1) : 0;
}

double TOrvDoe2SimulatedHvacSystem::GetExhaustAirFlow() const
{
    return Variable(8);
}

double TOrvDoe2SimulatedHvacSystem::GetFanValue() const
{
    return Variable(9);
}

double TOrvDoe2SimulatedHvacSystem::GetMaxPeople() const
{
    return Variable(1);
}

double TOrvDoe2SimulatedHvacSystem::GetOutsideAirRatio() const
{
    return Variable(2);
}

QString TOrvDoe2SimulatedHvacSystem::GetTypeOf() const
{
    const auto* report = Report<TOrvDOE2rapportSVA>(SvaBit);
    return report != nullptr ? report->GetSystemType(GetTag()) : QString();
}

double TOrvDoe2SimulatedHvacSystem::GetUnitLoad(TOrvEnergyTransfertMode Mode) const
{
    const auto* report = Report<TOrvDOE2rapportSSP>(SspBit);
    const TOrvHvacCustomSystem* system = HvacSystem();
    if (report == nullptr || system == nullptr)
        return 0;
    double load = 0;
    // SS-P items are looked up here by space tag and mode, for example "<tag>=COOLING" for mode 1.
    // A space without such an item adds 0.
    for (const TOrvCustomThermalSpace* space : system->ThermalSpaces())
        load += report->GetUnitLoadMode(space->TagSystems(), ModeIndex(Mode));
    return load;
}

double TOrvDoe2SimulatedHvacSystem::GetHCcapacity(TOrvEnergyTransfertMode Mode) const
{
    // Heating (0) reads variable 11 and cooling (1) variable 10. A stored -250.5 comes back as
    // 250500.
    return Report<TOrvDOE2rapportSVA>(SvaBit) != nullptr ? std::abs(Variable(11 - ModeIndex(Mode))) * 1000
                                                         : 0;
}

double TOrvDoe2SimulatedHvacSystem::GetDesignHCcapacity(TOrvEnergyTransfertMode Mode) const
{
    // Same scheme on the system's own design line: heating reads variable 4, cooling variable 3.
    return Report<TOrvDOE2rapportSVA>(SvaBit) != nullptr ? std::abs(Variable(4 - ModeIndex(Mode))) * 1000 : 0;
}

double TOrvDoe2SimulatedHvacSystem::GetVentilationFlow() const
{
    return Variable(5);
}

double TOrvDoe2SimulatedHvacSystem::GetVentilationReturnFlow() const
{
    return Variable(6);
}
