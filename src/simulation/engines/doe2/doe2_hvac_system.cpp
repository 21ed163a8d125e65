/*
 * Adapts the general HVAC system to DOE-2: it turns types, thermostat and fan-curve kinds into
 * engine keywords and writes them to the input file. The overriding steps that write keys or
 * adjust settings run the base step first, then add their own part. The constructor installs the
 * heating and cooling parts, which look back at their system to choose a temperature-control
 * number. The choice of autosizing depends on the building's rule and, in one mode, on a
 * comparison with the same system in the other building.
 */
#include "simulation/engines/doe2/doe2_hvac_system.h"

#include "framework/model/var_list.h"
#include "simulation/engines/doe2/doe2_calculation.h"
#include "simulation/engines/doe2/doe2_thermal_space.h"
#include "simulation/model/building_space.h"
#include "simulation/model/calculation_face.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/rule_face.h"
#include "simulation/model/thermal_spaces.h"
#include "simulation/model/thermal_zone.h"
#include "simulation/model/water_loops.h"

#include <QSet>

#include <array>

namespace
{

// Indexed by the numeric value of the system type, so the order must follow the enumeration.
// Several types share a keyword, so a keyword cannot be turned back into a type.
constexpr std::array<const char*, HvacSystemTypeCount> SystemTypeKeywords{
    "SysAM", "FPFC", "PTAC", "HP",  "PSZ",  "SZRH", "PVAVS", "PVAVS",
    "RHFS",  "VAVS", "DDS",  "DDS", "FPFC", "PTAC", "NONE"};

// Entry 0 of this table and the next is also the fallback for an index out of range.
constexpr std::array<const char*, 3> ThermostatKeywords{"x", "PROPORTIONAL", "REVERSE-ACTION"};
constexpr std::array<const char*, 6> FanCurveKeywords{
    "x", "ANY-FAN-W-DISCHARGE", "FC-FAN-W-VANES", "ANY-FAN-W-INLET", "ANY-FAN-W-VSD", "BYPASS-VAV"};

// With the thermostat table, index 2 gives "REVERSE-ACTION" and index 3 or -1 gives "x".
template <size_t N> QString Keyword(const std::array<const char*, N>& Table, int Index)
{
    return QLatin1String(Index >= 0 && Index < int(N) ? Table.at(size_t(Index)) : Table.at(0));
}

// Identifiers are compared rather than pointers, as the two buildings have their own space
// objects. A set also makes order and repeats irrelevant.
QSet<QString> SpaceRecords(const TOrvHvacCustomSystem& System)
{
    QSet<QString> records;
    for (const TOrvCustomBuildingSpace* space : System.BuildingSpaces())
        records.insert(space->XMLID());
    return records;
}

}  // namespace

QString Doe2SystemTypeKeyword(TOrvHvacSystemType Type)
{
    // The cast to an unsigned index turns a negative value into a huge one, so a single upper test
    // catches both ends.
    const auto index = static_cast<size_t>(Type);
    return QLatin1String(index < SystemTypeKeywords.size() ? SystemTypeKeywords.at(index) : "NONE");
}

TOrvDoe2HvacSystem::TOrvDoe2HvacSystem(TOrvCustomBuilding* Building, TOrvHvacSystemType SubType,
                                       TOrvHvacSystemType TypeOfSys)
    : TOrvHvacCustomSystem(Building, SubType, TypeOfSys)
{
    // Both parts are given this system as owner, and they reach its type and ventilation through
    // it.
    SetSpecifications(std::make_unique<TOrvDoe2HvacCoolingSystem>(this),
                      std::make_unique<TOrvDoe2HvacHeatingSystem>(this));
}

QString TOrvDoe2HvacSystem::GetDoe2SystemType() const
{
    return Doe2SystemTypeKeyword(IsSysAm() ? SubType() : TypeOf());
}

QString TOrvDoe2HvacSystem::GetNameSection() const
{
    const auto* calculation =
        Building() != nullptr ? dynamic_cast<const TOrvDOE2Calculation*>(Building()->Calculation()) : nullptr;
    // Any other kind of calculation makes the cast null, and the base's section name is used.
    if (calculation != nullptr && calculation->DoCommonSys() && sysCentral())
        return QStringLiteral("99");
    return TOrvHvacCustomSystem::GetNameSection();
}

bool TOrvDoe2HvacSystem::ServesTheSameSpacesAsItsTwin() const
{
    const TOrvCustomBuilding* other = Building() != nullptr ? Building()->OtherBuilding() : nullptr;
    const TOrvHvacCustomSystem* twin = other != nullptr ? other->HvacSystems().ItemByXMLID(XMLID()) : nullptr;
    // Without another building or a matching record the answer is false, which counts as serving
    // different spaces.
    return twin != nullptr && SpaceRecords(*twin) == SpaceRecords(*this);
}

bool TOrvDoe2HvacSystem::GetGoAutoSize() const
{
    const IOrvRule* rule = Building() != nullptr ? Building()->Rule() : nullptr;
    // Without a building or a rule the mode is undefined, and the switch then answers false.
    const TOrvProjectBuildingType mode =
        rule != nullptr ? rule->GetMode() : TOrvProjectBuildingType::pUndefined;
    switch (mode) {
    case TOrvProjectBuildingType::pNCref:
    case TOrvProjectBuildingType::pNCpro:
        return true;
    case TOrvProjectBuildingType::pBEref:
        return !HasPool() && !HasRefrigeration();
    case TOrvProjectBuildingType::pBEpro:
        // A system with no twin, no pool and no refrigeration is therefore autosized, while one
        // whose twin has the same set of spaces is not.
        return !ServesTheSameSpacesAsItsTwin() && !HasPool() && !HasRefrigeration();
    default:
        return false;
    }
}

bool TOrvDoe2HvacSystem::AddDummySpace()
{
    TOrvCustomBuilding* building = Building();
    TOrvCustomBuildingSpace* space = building != nullptr ? building->NewSpace() : nullptr;
    // Leaves before anything has been created or linked when there is no building or it gives no
    // space.
    if (space == nullptr)
        return false;
    space->SetName(QStringLiteral("Air Make-Up - ") + GetTag());
    space->SetTypeOf(TOrvBuildingSpaceType::bstDummy);
    space->SetScheduleIdx(QStringLiteral("AM"));
    TOrvCustomThermalZone* zone = space->NewThermalZone(TOrvOrientation::oUndefined);
    auto dummy = std::make_unique<TOrvDummyDoe2Space>(this);
    // The plain pointer is taken before ownership moves to the building's list below, because the
    // unique pointer is null after that move. The zone, the space and this system are handed the
    // plain pointer only.
    TOrvCustomThermalSpace* thermal = dummy.get();
    thermal->SetThermalZone(zone);
    thermal->SetBuildingSpace(space);
    thermal->SetBuilding(building);
    zone->ThermalSpaces().Add(thermal);
    space->ThermalSpaces().Add(thermal);
    ThermalSpaces().Add(thermal);
    building->ThermalSpaces().Add(std::move(dummy));
    thermal->SetSpaces(&ThermalSpaces());
    BuildingSpaces().Add(space);
    // The link is made both ways: the system lists the space, and the space names the system.
    space->SetHVAC(this);
    return true;
}

void TOrvDoe2HvacSystem::ExecuteSystemKeys()
{
    TOrvHvacCustomSystem::ExecuteSystemKeys();
    TOrvInputFile& input = EngineInputFile();
    input.addText(QStringLiteral("TYPE_SYS"), GetDoe2SystemType());
    // For a make-up air unit this equals "TYPE_SYS"; for other systems the two differ whenever
    // type and sub-type do.
    input.addText(QStringLiteral("SUB_SYS"), Doe2SystemTypeKeyword(SubType()));
    input.addText(QStringLiteral("TYPE_THERMOSTAT"), Keyword(ThermostatKeywords, int(GetThermostatType())));
    const IOrvCalculation* calculation = Building() != nullptr ? Building()->Calculation() : nullptr;
    // The key is written even without a calculation, with an empty text.
    input.addText(QStringLiteral("CH_METER"),
                  calculation != nullptr ? calculation->GetMeterName(CommonSourceTypeOf()) : QString());
}

void TOrvDoe2HvacSystem::AdjustSettings()
{
    TOrvHvacCustomSystem::AdjustSettings();
    ThermalSpaces().SetBaseBoardHeating(-1);
}

void TOrvDoe2HvacSystem::Vlist(TOrvvarList& sl)
{
    TOrvHvacCustomSystem::Vlist(sl);
    sl.addFmt(QStringLiteral("Doe2Type"), GetDoe2SystemType());
}

void TOrvDoe2HvacSystem::ExecuteWaterLoopHeatPump()
{
    TOrvHvacCustomSystem::ExecuteWaterLoopHeatPump();
    // Nothing is added when the building is absent or its loop is of another class.
    if (auto* loop = Building() ? dynamic_cast<TOrvHpWaterLoop*>(Building()->HpWaterLoop()) : nullptr)
        loop->ExecuteSystem();
}

void TOrvDoe2HvacSystem::ExecuteMultiZone()
{
    TOrvHvacCustomSystem::ExecuteMultiZone();
    EngineInputFile().AddCurve(QStringLiteral("FAN_EIR"),
                               Keyword(FanCurveKeywords, int(VentilationSystem().FanCurve())));
}

int TOrvDoe2HvacHeatingSystem::GetTemperatureControl() const
{
    const TOrvHvacSystemType type = HvacSystem()->TypeOf();
    // The range test relies on sys6 to sys9 being consecutive in the enumeration. It comes first,
    // so for these types the input-air mode has no effect.
    if (type >= TOrvHvacSystemType::sys6 && type <= TOrvHvacSystemType::sys9)
        return 2;
    switch (HvacSystem()->VentilationSystem().InputAirTemperatureMode()) {
    case TOrvInputAirTemperatureMode::iatmConstant:
    case TOrvInputAirTemperatureMode::iatmSeason:
        return 4;
    case TOrvInputAirTemperatureMode::iatmSpaces:
        return 2;
    default:
        return 0;
    }
}

// The numbers are not those of the heating part: a constant mode gives 1 here and 4 there, the
// spaces mode 3 here and 2 there. Only the season mode gives 4 in both, heating types 6 to 9
// aside.
int TOrvDoe2HvacCoolingSystem::GetTemperatureControl() const
{
    switch (HvacSystem()->VentilationSystem().InputAirTemperatureMode()) {
    case TOrvInputAirTemperatureMode::iatmConstant:
        return 1;
    case TOrvInputAirTemperatureMode::iatmSeason:
        return 4;
    case TOrvInputAirTemperatureMode::iatmSpaces:
        return 3;
    default:
        return 0;
    }
}
