/*
 * Sets up and writes one HVAC system for the DOE-2.2 engine on top of the DOE-2 system. The
 * constructor replaces the cooling part with one that chooses water loops in its own way and keeps
 * the DOE-2 heating part. The volume and multi-zone steps store fan control, box ratios and
 * temperature differences in the system's parts and spaces. Execute then fills the shared engine
 * input with keys and expands the system's section from them, so a key has to be set before the
 * section that reads it.
 */
#include "simulation/engines/doe22/doe22_hvac_system.h"

#include "simulation/model/building_space.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/hvac_heating_items.h"
#include "simulation/model/thermal_space.h"
#include "simulation/model/thermal_spaces.h"

#include <algorithm>
#include <array>

namespace
{

// Indexed by the system type's number, so the order must follow the enumeration. Several types
// share a keyword: 6 and 7 both give "PVAVS", 2 and 13 both give "PTAC".
constexpr std::array<const char*, HvacSystemTypeCount> SystemTypeKeywords{
    "SysAM", "UVT",  "PTAC", "HP",  "PSZ", "SZRH", "PVAVS", "PVAVS",
    "VAVS",  "VAVS", "DDS",  "DDS", "FC",  "PTAC", "NONE"};

QString SystemTypeKeyword(TOrvHvacSystemType Type)
{
    // A negative type turns into a huge index here, so it fails the range test and gives "NONE"
    // like a number past the end.
    const auto index = static_cast<size_t>(Type);
    return QLatin1String(index < SystemTypeKeywords.size() ? SystemTypeKeywords.at(index) : "NONE");
}

}  // namespace

TOrvDoe22HvacSystem::TOrvDoe22HvacSystem(TOrvCustomBuilding* Building, TOrvHvacSystemType SubType,
                                         TOrvHvacSystemType TypeOfSys)
    : TOrvDoe2HvacSystem(Building, SubType, TypeOfSys)
{
    SetSpecifications(std::make_unique<TOrvDoe22HvacCoolingSystem>(this),
                      std::make_unique<TOrvDoe2HvacHeatingSystem>(this));
}

void TOrvDoe22HvacSystem::Execute()
{
    ExecuteParts();
    TOrvInputFile& input = EngineInputFile();
    if (HasPoolOA())
        input.AddSection(QStringLiteral("POOL.1"), false);
    input.addList();
    // The tag comes from the first thermal space of the first building space. Both lists are
    // tested because either may be empty, and the key is then not set here.
    if ((IsSingleZone() || IsSysAm()) && BuildingSpaces().Count() > 0) {
        const TOrvCustomBuildingSpace* first = BuildingSpaces().GetItem(0);
        if (first->ThermalSpaces().Count() > 0)
            input.addText(QStringLiteral("TAG_ZN"), first->ThermalSpaces().GetItem(0)->TagSystems());
    }
    input.addText(QStringLiteral("ZONES"), ThermalSpaces().ListTags());
    // With the fixed name "99" this is section "SYS99" for each system; the systems differ only
    // through the keys set before it.
    input.AddSection(QStringLiteral("SYS") + GetNameSection(), false);
    BuildingSpaces().ExecuteSystem();
}

void TOrvDoe22HvacSystem::AdjustSettings()
{
    TOrvDoe2HvacSystem::AdjustSettings();
    // Done after the base settings, so that the sizing pass's rating is the one that stands.
    if (Building() != nullptr && Building()->AutoSize(TOrvDoe2SectionType::dstLOADS))
        ThermalSpaces().SetBaseBoardHeating(LoadsPassBaseBoard);
}

QString TOrvDoe22HvacSystem::GetNameSection() const
{
    return QStringLiteral("99");
}

TOrvZoneThermostatType TOrvDoe22HvacSystem::GetThermostatType() const
{
    return HasZoneHeat() || (sysDualDuct() && sysVariable()) ? TOrvZoneThermostatType::ztReserveAction
                                                             : TOrvZoneThermostatType::ztProportional;
}

QString TOrvDoe22HvacSystem::GetDoe2SystemType() const
{
    return SystemTypeKeyword(IsSysAm() ? SubType() : TypeOf());
}

void TOrvDoe22HvacSystem::ExecuteConstantVolume()
{
    VentilationSystem().SetFanControl(TOrvVentilationFanControlType::vfcConstantVolume);
}

void TOrvDoe22HvacSystem::ExecuteVariableVolume()
{
    TOrvHvacVentilationSystem& ventilation = VentilationSystem();
    ventilation.SetFanControl(TOrvVentilationFanControlType::vfcEirFplr);
    // The spaces hold their own copies of both ratios, so a later change to the ventilation does
    // not reach them until this runs again.
    for (TOrvCustomThermalSpace* space : ThermalSpaces()) {
        space->SetVavBoxRatio(ventilation.VavBoxMinAperture());
        space->SetAreaVavBoxRatio(ventilation.AreaMinFlow());
    }
}

void TOrvDoe22HvacSystem::ExecuteMultiZone()
{
    TOrvDoe2HvacSystem::ExecuteMultiZone();
    TOrvTerminalHeating& terminal = HeatingSystem().Terminal();
    const QString name = terminal.Tag() + QStringLiteral("DT");
    // Zero stays when there is neither baseboard nor zone heat. Baseboard is tested first, so a
    // system with both never reaches the capped case.
    double deltaT = 0;
    if (HasBaseboardHeating())
        deltaT = SysVar(name, HasZoneHeat() ? 1 : 0);
    else if (HasZoneHeat())
        deltaT = std::min(MaxHeatingLimitTemp() - CoolingSystem().LimitTemp(), SysVar(name, 2));
    terminal.SetDeltaT(deltaT);
}

bool TOrvDoe22HvacCoolingSystem::GetNeedWaterLoop(TOrvWaterLoopType LoopType, int Mode) const
{
    // The two loop cases exclude each other: when a chiller is needed, either the chilled loop or
    // the others answer yes, depending on cooling. When none is needed, each loop answers no.
    const bool needed = HvacSystem()->NeedChiller(Mode);
    const bool cooling = HvacSystem()->HasCooling();
    return LoopType == TOrvWaterLoopType::wltChilled ? needed && cooling : needed && !cooling;
}
