// An HVAC system's share of the engine input: the settings it adjusts
// before writing, the order of its kind hooks, and the keys the library's
// system sections read.
#include "framework/base/orv_types.h"
#include "simulation/model/building_space.h"
#include "simulation/model/calculation_face.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/hvac_system.h"

#include <algorithm>
#include <utility>

// Writes one system in a fixed order: first the keys of its parts, then the pool section when
// outside air dehumidifies a pool, then the zone list, and last the system's own section.
void TOrvHvacCustomSystem::Execute()
{
    ExecuteParts();
    FBuildingSpaces.ExecuteSystem();
    TOrvInputFile& input = EngineInputFile();
    if (HasPoolOA())
        input.AddSection(QStringLiteral("POOL.1"), false);
    input.addText(QStringLiteral("ZONES"), FThermalSpaces.ListTags());
    // Every value is in the input file before the section, whose tags read them.
    input.AddSection(QStringLiteral("SYS") + GetNameSection(), false);
}

void TOrvHvacCustomSystem::ExecuteParts()
{
    // Must run first: it changes the settings of the parts, and the calls below write from those
    // settings.
    AdjustSettings();
    ExecuteKind();
    // The equipment the system serves sets its own keys back to "1".
    TOrvInputFile& input = EngineInputFile();
    // The zeros go in ahead of ExecuteEquipment and the parts; written after them, they would wipe
    // out the "1" of equipment that is present.
    for (const char* key : {"pool", "counter", "coldroom", "night_vent", "deshum"})
        input.addText(QLatin1String(key), QStringLiteral("0"));
    ExecuteEquipment();
    FCoolingSystem->Execute();
    FHeatingSystem->Execute();
    FVentilationSystem.Execute();
    ExecuteComponentKeys();
    ExecuteSystemKeys();
    // The count is tested because a single-zone system may have no space yet, and GetItem(0) needs
    // one.
    if (IsSingleZone() && FBuildingSpaces.Count() > 0) {
        // A single-zone system heats its space when its outside air is on and
        // cools it when its coil is.
        TOrvCustomBuildingSpace* space = FBuildingSpaces.GetItem(0);
        space->HeatingSchedule().SetLinkedSchedule(&FVentilationSystem.OutsideAirSystem().ScheduleAN());
        space->CoolingSchedule().SetLinkedSchedule(&FCoolingSystem->Schedule());
    }
    ExecuteEngineKeys();
}

// Changes the model's own parts, not a copy, so the adjusted values remain after writing. It
// clears what the kind of system cannot have, then brings the limit temperatures within what the
// water loops allow.
void TOrvHvacCustomSystem::AdjustSettings()
{
    if (sysPackaged())
        FHeatingSystem->PreHeat().Source().SetTypeOf(TOrvHeatingSource::hsNone);
    if (sysDualDuct())
        FHeatingSystem->Terminal().Source().SetTypeOf(TOrvHeatingSource::hsNone);
    if (sysConstant())
        FVentilationSystem.SetFanCurve(TOrvVentilatorCurveType::vcUndefined);
    // The supply temperatures take the limits before these are clamped below. With a cooling limit
    // of 55 and a loop minimum of 55.3, the supply is 55 and the limit becomes 55.3; clamping
    // first would make both 55.3.
    FHeatingSystem->SetSupplyTemp(FHeatingSystem->LimitTemp());
    FCoolingSystem->SetSupplyTemp(FCoolingSystem->LimitTemp());
    FCoolingSystem->SetLimitTemp(std::max(FCoolingSystem->LimitTemp(), MinCoolingLimitTemp()));
    // Heating is clamped the other way, to a maximum: 160 against a loop maximum of 158.7 becomes
    // 158.7.
    FHeatingSystem->SetLimitTemp(std::min(FHeatingSystem->LimitTemp(), MaxHeatingLimitTemp()));
}

// Runs the hooks from the general kind to the specific one. The tests are not exclusive, so one
// system can pass through several: a built-up, multizone, variable, dual duct system runs four of
// them in this order.
void TOrvHvacCustomSystem::ExecuteKind()
{
    if (IsSysAm())
        ExecuteSysAm();
    if (sysSingleZone())
        ExecuteSingleZone();
    if (IsSysAm() || sysSingleZone()) {
        // A make-up air unit or a single-zone system takes the fan
        // efficiencies of its own kind of unit.
        const int index = ValueIndex();
        // The reference lets the efficiency be set on the system's own return air part, whose tag
        // also forms the name of the variable looked up.
        TOrvHvacVentilationReturnAirSystem& returnAir = FVentilationSystem.ReturnAirSystem();
        FVentilationSystem.SetMechEfficiency(SysVar(QStringLiteral("EFF_ALI_MEC"), index));
        returnAir.SetMechEfficiency(SysVar(returnAir.Tag() + QStringLiteral("MEC_EFF"), index));
    }
    if (sysBuiltUp())
        ExecuteBuiltUp();
    if (sysMultiZone()) {
        ExecuteMultiZone();
        // The volume hooks sit inside the multizone test, so a single-zone system of constant
        // volume does not run ExecuteConstantVolume.
        if (sysConstant())
            ExecuteConstantVolume();
        if (sysVariable())
            ExecuteVariableVolume();
    }
    if (sysDualDuct())
        ExecuteDualDuct();
    // Central systems are finished here; the hooks chosen by type below are for zonal ones.
    if (!sysZonal())
        return;
    ExecuteZonal();
    switch (FTypeOf) {
    case TOrvHvacSystemType::sys1:
        ExecuteBaseBoard();
        break;
    case TOrvHvacSystemType::sys2:
    case TOrvHvacSystemType::sys12:
    case TOrvHvacSystemType::sys13:
        ExecuteTerminalUnits();
        break;
    case TOrvHvacSystemType::sys3:
        ExecuteWaterLoopHeatPump();
        break;
    default:
        break;
    }
}

// Writes a key for each flag whether it is true or false, so a section reading it finds a value
// either way.
void TOrvHvacCustomSystem::ExecuteComponentKeys()
{
    const bool singleZone = sysSingleZone();
    // The AM and AM0 variants split by make-up air, except that singlezoneAM0 also excludes
    // indirect systems. An indirect single-zone system without make-up air therefore has both
    // singlezoneAM and singlezoneAM0 false.
    const std::pair<const char*, bool> keys[] = {
        {"outside_air", HasOutsideAirTo()},
        {"air_makeup", HasAirMakeUp()},
        {"heating", HasHeating()},
        {"baseboard_heating", HasBaseboardHeating()},
        {"dehumidification", HasDehumidification()},
        {"exhaust", HasExhaust()},
        {"humidification", HasHumidification()},
        {"preheat", HasPreheat()},
        {"zone_heat", HasZoneHeat()},
        {"recovery", HasRecovery()},
        {"cooling", HasCooling()},
        {"return_air", HasReturnAir()},
        {"refrigeration", HasRefrigeration()},
        {"antifogging", NeedAntiFoggingFunction()},
        {"hotwater", HasHotWater()},
        {"central", sysCentral()},
        {"zonal", sysZonal()},
        {"singlezone", singleZone},
        {"multizone", sysMultiZone()},
        {"packaged", sysPackaged()},
        {"builtup", sysBuiltUp()},
        {"simpleduct", sysSimpleDuct()},
        {"dualduct", sysDualDuct()},
        {"indirect", sysIndirect()},
        {"makeupair", sysMakeUpAir()},
        {"variable", sysVariable()},
        {"constant", sysConstant()},
        {"multizoneAM", sysMultiZone() && sysMakeUpAir()},
        {"multizoneAM0", sysMultiZone() && !sysMakeUpAir()},
        {"singlezoneAM", singleZone && sysMakeUpAir()},
        {"singlezoneAM0", singleZone && !sysMakeUpAir() && !sysIndirect()},
    };
    TOrvInputFile& input = EngineInputFile();
    for (const auto& [key, value] : keys)
        input.addValue(QLatin1String(key), value);
    // Writes sys0 to sys14 with exactly one true for a valid type; a type not yet chosen sets
    // sys14.
    for (int type = 0; type < HvacSystemTypeCount; ++type)
        input.addValue(QStringLiteral("sys") + QString::number(type), type == static_cast<int>(FTypeOf));
    for (const TOrvHvacCustomSpec* part : {static_cast<const TOrvHvacCustomSpec*>(FHeatingSystem.get()),
                                           static_cast<const TOrvHvacCustomSpec*>(FCoolingSystem.get())})
        input.addValue(part->Tag().toLower() + QStringLiteral("havcap"), part->Capacity() > 0);
}

void TOrvHvacCustomSystem::ExecuteSystemKeys()
{
    TOrvInputFile& input = EngineInputFile();
    input.addText(QStringLiteral("TAG_SYS"), GetTag());
    input.addValue(QStringLiteral("NO_SYS"), RefNo());
    input.addValue(QStringLiteral("ID_SYS"), static_cast<int>(FTypeOf));
    input.addText(QStringLiteral("TIT_SYS"), HvacSystemCaption(FTypeOf, gCaptionLanguage));
    input.addText(QStringLiteral("SNAME"), FName);
    // HasAirMakeUp guards the dereference of FsysAirMakeUp; without a supplier, SYS_AM is not
    // written by this call.
    if (HasAirMakeUp())
        input.addText(QStringLiteral("SYS_AM"), FsysAirMakeUp->GetTag());
    input.addValue(QStringLiteral("DIM_RATIO"), SizingRatio());
    // Without a calculation the keyword is empty. The test also keeps WaterPumpControl, which
    // dereferences the building, from running when there is none.
    const IOrvCalculation* calculation = FBuilding ? FBuilding->Calculation() : nullptr;
    input.addText(QStringLiteral("EC_EF_CTRL"),
                  calculation ? calculation->GetPumpTypeKeyword(static_cast<int>(WaterPumpControl()))
                              : QString());
    // This is 0 when no part burns fuel, a value that has no inverse, so CH_EFF goes through
    // InverseOrOne rather than a plain division.
    const double efficiency = FuelEfficiency();
    input.addValue(QStringLiteral("CH_HIR"), efficiency);
    input.addValue(QStringLiteral("CH_EFF"), InverseOrOne(efficiency));
    input.addText(QStringLiteral("MONO_AIR_MAKEUP"),
                  IsSysAmMonoZone() ? QStringLiteral("{Air Make-up}") : QStringLiteral(" "));
}
