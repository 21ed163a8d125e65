/*
 * Writes an HVAC system into the first-stage engine input: values first, then the library section
 * whose name encodes the system's kind. The overrides that adapt settings call the base class
 * first and then change what it set, while ExecuteEngineKeys adds the coil kind and the air flows.
 * The link to a make-up air unit steers much of this: it replaces the section name, adds zone
 * sections, and is taken off for a moment while Execute runs the spaces.
 */
#include "simulation/engines/energyplus/eplus_hvac_system.h"

#include "framework/template/input_file.h"
#include "simulation/engines/energyplus/eplus_hvac_cooling.h"
#include "simulation/engines/energyplus/eplus_hvac_heating.h"
#include "simulation/model/building_space.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/geometry_face.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/thermal_space.h"
#include "simulation/model/water_loops.h"

#include <array>

namespace
{

// Cubic feet per minute to cubic metres per second.
constexpr double CfmToM3s = 0.0004719474432000532;

// Indexed by CoolingCoilKindIndex, so the order here and the numbers returned there must change
// together. The last entry is for packaged systems that do not cool.
constexpr std::array<const char*, 5> CoolingCoilKinds{"None", "SingleSpeedDX", "ChilledWater", "TwoSpeedDX",
                                                      ""};

bool BurnsFuel(TOrvHeatingSource Source)
{
    return Source == TOrvHeatingSource::hsNaturalGas || Source == TOrvHeatingSource::hsPropane ||
           Source == TOrvHeatingSource::hsMazoutOil;
}

// The enumerator's number becomes part of the section names, so renumbering the enumeration would
// select other library sections.
QString TypeNumber(TOrvHvacSystemType Type)
{
    return QString::number(static_cast<int>(Type));
}

}  // namespace

TOrvEplusHvacSystem::TOrvEplusHvacSystem(TOrvCustomBuilding* Building, TOrvHvacSystemType SubType,
                                         TOrvHvacSystemType TypeOfSys)
    : TOrvHvacCustomSystem(Building, SubType, TypeOfSys)
{
    // The base class is handed the EnergyPlus variants of both parts and owns them from here on.
    SetSpecifications(std::make_unique<TOrvEplusHvacCoolingSystem>(this),
                      std::make_unique<TOrvEplusHvacHeatingSystem>(this));
}

bool TOrvEplusHvacSystem::GetEnabled() const
{
    return BuildingSpaces().Count() > 0 || IsSysAm();
}

bool TOrvEplusHvacSystem::GetGoAutoSize() const
{
    return (sysVariable() && sysMultiZone()) || IsBaseBoard() || IsHP();
}

QString TOrvEplusHvacSystem::GetNameSection() const
{
    QString name = TOrvHvacCustomSystem::GetNameSection();
    if (HeatingSystem().VentIsHeatPump()) {
        if (IsHP()) {
            // The cast also yields null for a missing loop or one of another class, and the name
            // then gets no suffix.
            const auto* loop = Building() != nullptr
                                   ? dynamic_cast<const TOrvHpWaterLoop*>(Building()->HpWaterLoop())
                                   : nullptr;
            return name + (loop != nullptr ? loop->Suffix() : QString());
        }
        return name + QStringLiteral("hp");
    }
    if (IsSysAm())
        return name + TypeNumber(SubType());
    if (IsConnectedToPolyAirMakeUp()) {
        const TOrvHvacCustomSystem* supplier = SysAirMakeUp();
        // The system's own name is dropped here and the supplier's two numbers take its place.
        // Were they 9 and 3, the name would be "93", or "93hp" if the supplier ventilates with a
        // heat pump.
        name = TypeNumber(supplier->TypeOf()) + TypeNumber(supplier->SubType());
        if (supplier->HeatingSystem().VentIsHeatPump())
            name += QStringLiteral("hp");
    }
    return name;
}

int TOrvEplusHvacSystem::CoolingCoilKindIndex() const
{
    if (HasCooling()) {
        // Tested before the packaged case, so a packaged multizone system with a heat pump gets
        // the single-speed coil (1) and not the two-speed one (3).
        if (sysZonal() || HeatingSystem().VentIsHeatPump())
            return 1;
        if (sysPackaged())
            return sysMultiZone() ? 3 : 1;
        return 2;
    }
    if (sysPackaged())
        return 4;
    // A built-up system keeps its chilled-water coil even though it does not cool.
    if (sysBuiltUp())
        return 2;
    return IsPTAC() ? 1 : 0;
}

QString TOrvEplusHvacSystem::GetCoolingCoilKind() const
{
    return QLatin1String(CoolingCoilKinds.at(static_cast<size_t>(CoolingCoilKindIndex())));
}

void TOrvEplusHvacSystem::Execute()
{
    if (IsBaseBoard() && IsConnectedToPolyAirMakeUp())
        return;
    ExecuteParts();
    if (IsSysAm()) {
        // The supplied systems mark these same spaces bstBis in their own Execute. Setting the
        // type before each pass makes the result independent of which system ran first.
        for (TOrvHvacCustomSystem* supplied : SysOutsideAirTo()) {
            for (TOrvCustomBuildingSpace* space : supplied->BuildingSpaces())
                space->SetTypeOf(TOrvBuildingSpaceType::bstConditioned);
            supplied->BuildingSpaces().ExecuteSystem();
        }
    } else {
        // The supplier is kept in a local because the link is about to be cleared and has to be
        // restored from it.
        TOrvHvacCustomSystem* supplier = IsConnectedToPolyAirMakeUp() ? SysAirMakeUp() : nullptr;
        if (supplier != nullptr) {
            // Its zones are written as extra zones of the make-up unit's
            // spaces, without the unit's link.
            SetSysAirMakeUp(nullptr);
            for (TOrvCustomBuildingSpace* space : BuildingSpaces())
                space->SetTypeOf(TOrvBuildingSpaceType::bstBis);
        }
        BuildingSpaces().ExecuteSystem();
        if (supplier != nullptr) {
            // The link must be back before anything else runs, since GetNameSection,
            // ExecuteEngineKeys and the test at the top of this method depend on it.
            SetSysAirMakeUp(supplier);
            return;
        }
    }
    EngineInputFile().AddSection(QStringLiteral("SYS") + GetNameSection().trimmed(), false);
}

void TOrvEplusHvacSystem::AdjustSettings()
{
    TOrvHvacCustomSystem::AdjustSettings();
    ThermalSpaces().SetBaseBoardHeating(-1);
    const TOrvCustomBuildingSpace* plenum = PlenumBuildingSpace();
    const IOrvGeometricSpace* geometric = plenum != nullptr ? plenum->GeometricSpace() : nullptr;
    // Written with an empty name when there is no plenum, so the key is given either way.
    EngineInputFile().addText(VentilationSystem().ReturnAirSystem().Tag() + QStringLiteral("PL_NAME"),
                              geometric != nullptr ? geometric->Tag() : QString());
}

void TOrvEplusHvacSystem::ExecuteEngineKeys()
{
    TOrvHvacCustomSystem::ExecuteEngineKeys();
    TOrvInputFile& input = EngineInputFile();
    input.addText(CoolingSystem().Tag() + QStringLiteral("TYPE"), GetCoolingCoilKind());
    const QString autosize = QStringLiteral("autosize");
    const QString ventFlow = QStringLiteral("VENT_FLOW");
    const QString ventFlow2 = QStringLiteral("VENT_FLOW2");
    const double flow = VentilationSystem().Flow() * CfmToM3s;
    const bool buildingSizes = Building() != nullptr && Building()->AutoSize(TOrvDoe2SectionType::dstSYSTEMS);
    // The cases go by precedence: sizing by the building or the ventilation, then baseboard, then
    // the given flow. A flow of 2000 cfm is written as about 0.944 m³/s, with 0.189 as VENT_FLOW2
    // for multizone or built-up systems.
    if (buildingSizes || VentilationSystem().Autosize()) {
        input.addText(ventFlow, autosize);
        input.addText(ventFlow2, autosize);
    } else if (IsBaseBoard()) {
        input.addText(ventFlow, autosize);
        input.addValue(ventFlow2, 0);
    } else {
        input.addValue(ventFlow, flow);
        if (sysMultiZone() || sysBuiltUp())
            input.addValue(ventFlow2, flow * 0.2);
        else
            input.addText(ventFlow2, autosize);
    }
    const QString outsideAir = QStringLiteral("AN_VENT");
    // Only sizing by the building overrides this: a system with a CO2 sensor that autosizes its
    // own ventilation still gets its flow as a number.
    if (!buildingSizes && (VentilationSystem().OutsideAirSystem().CO2Sensor() || IsSysAmMonoZone()))
        input.addValue(outsideAir, flow);
    else
        input.addText(outsideAir, autosize);
    if (!IsConnectedToMonoIndirect())
        return;
    // Used without a null test: an indirect connection is taken to imply a make-up unit.
    const TOrvHvacCustomSystem* supplier = SysAirMakeUp();
    const TOrvThermalSpacesView& supplierSpaces = supplier->ThermalSpaces();
    input.addText(QStringLiteral("TAG_ZNI"),
                  supplierSpaces.Count() > 0 ? supplierSpaces.GetItem(0)->TagLoads() : QString());
    input.addValue(QStringLiteral("FLOW_ZNI"), supplier->VentilationSystem().Flow());
    for (const TOrvCustomThermalSpace* space : ThermalSpaces()) {
        // The tag has to precede its section, as the key is given anew for each space.
        input.addText(QStringLiteral("TAG_ZN"), space->TagLoads());
        input.AddSection(QStringLiteral("Z4i"), false);
    }
}

void TOrvEplusHvacSystem::ExecuteBaseBoard()
{
    TOrvHvacCustomSystem::ExecuteBaseBoard();
    // Both parts are switched off after the base class has run, so its settings cannot turn them
    // on again.
    HeatingSystem().SetEnabled(false);
    VentilationSystem().SetEnabled(false);
    VentilationSystem().SetStaticPressure(SysVar(QStringLiteral("PRES_STAT_ALI")));
    TOrvCustomSource& source = HeatingSystem().Ventilation().Source();
    // Only hot water is replaced; other sources stay as the base class left them.
    if (source.TypeOf() == TOrvHeatingSource::hsHotWater)
        source.SetTypeOf(TOrvHeatingSource::hsElectricity);
}

void TOrvEplusHvacSystem::ExecuteTerminalUnits()
{
    TOrvHvacCustomSystem::ExecuteTerminalUnits();
    // Other terminal units have their outside air switched off here, not merely left alone.
    const bool ownOutsideAir = TypeOf() == TOrvHvacSystemType::sys12 ||
                               (TypeOf() == TOrvHvacSystemType::sys2 && HeatingSystem().VentIsHeatPump());
    VentilationSystem().OutsideAirSystem().SetEnabled(ownOutsideAir);
}

void TOrvEplusHvacSystem::ExecuteWaterLoopHeatPump()
{
    TOrvHvacCustomSystem::ExecuteWaterLoopHeatPump();
    VentilationSystem().OutsideAirSystem().SetControl(TOrvOutsideAirControlType::oacTemp);
}

void TOrvEplusHvacSystem::ExecuteSingleZone()
{
    TOrvHvacCustomSystem::ExecuteSingleZone();
    if (!sysBuiltUp())
        return;
    const TOrvHeatingSource ventilation = HeatingSystem().Ventilation().Source().TypeOf();
    // The terminal follows the ventilation's source unless that burns fuel: hot water stays hot
    // water, natural gas becomes electricity.
    HeatingSystem().Terminal().Source().SetTypeOf(BurnsFuel(ventilation) ? TOrvHeatingSource::hsElectricity
                                                                         : ventilation);
}

void TOrvEplusHvacSystem::ExecuteSysAm()
{
    TOrvHvacCustomSystem::ExecuteSysAm();
    // Guards the access to the first item below. That first supplied system alone sets the
    // baseboard source; the others are not consulted.
    if (!HasOutsideAirTo())
        return;
    const TOrvHvacCustomSystem* first = SysOutsideAirTo().GetItem(0);
    HeatingSystem().BaseBoard().Source().SetTypeOf(first->HeatingSystem().BaseBoard().Source().TypeOf());
}
