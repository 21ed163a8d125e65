// The second stage of an EnergyPlus system: the edits of the expanded input
// that every kind shares (set points, humidistat, sizing, coil capacity),
// and their order with the passes of the particular kinds.
#include "framework/base/unit_conversion.h"
#include "simulation/engines/energyplus/eplus_calculation.h"
#include "simulation/engines/energyplus/eplus_expanded_edits.h"
#include "simulation/engines/energyplus/eplus_hvac_system.h"
#include "simulation/model/building_space.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/refrigeration_equipment.h"
#include "simulation/model/thermal_space.h"
#include "simulation/project/eplus_expand_file.h"

#include <algorithm>
#include <array>

using namespace eplus_edits;

namespace
{

// Btu/h in one watt. Dividing a capacity in Btu/h by it gives watts.
constexpr double WattToBtuh = 3.41214163312794;
// What a schedule without values answers for its lowest value.
constexpr double NoScheduleValue = 999999999;

}  // namespace

double TOrvEplusHvacSystem::CoolingLimit() const
{
    return CoolingSystem().LimitTemp();
}

double TOrvEplusHvacSystem::HeatingLimit() const
{
    return HeatingSystem().LimitTemp();
}

// Takes the lowest value of every served space's cooling schedule and keeps the highest of them:
// lowest values of 72, 75 and 70 give 75. The search starts at 0, so a system without spaces, or
// with schedules that hold no values, answers 0.
double TOrvEplusHvacSystem::LargestMinimumCoolingSetPoint() const
{
    double largest = 0;
    auto take = [&largest](const TOrvHvacCustomSystem& System) {
        for (TOrvCustomBuildingSpace* space : System.BuildingSpaces()) {
            // A schedule without values has no lowest set point.
            const double lowest = space->CoolingSchedule().MinV();
            // Without this test one empty schedule would win the maximum with 999999999 and end up
            // as a set point.
            if (lowest < NoScheduleValue)
                largest = std::max(largest, lowest);
        }
    };
    take(*this);
    // The spaces of systems that receive their outside air from this one count as well.
    for (const TOrvHvacCustomSystem* supplied : SysOutsideAirTo())
        take(*supplied);
    return largest;
}

// Reaches the expanded file through the building's calculation. Without a building, or with a
// calculation of another engine, the cast gives null and nothing is edited.
void TOrvEplusHvacSystem::ExecuteExpanded()
{
    auto* calculation =
        Building() != nullptr ? dynamic_cast<TOrvEplusCalculation*>(Building()->Calculation()) : nullptr;
    if (calculation != nullptr)
        ExecuteExpanded(calculation->Expand());
}

// All passes edit the same file and find blocks by name, so their order matters. The return fan
// pass has to precede the single-zone pass, which looks up the return fan, deletes its block and
// renames its outlet node. The set points and the sizing share one warmest value, so the two stay
// consistent.
void TOrvEplusHvacSystem::ExecuteExpanded(TOrvEplusExpandFile& File)
{
    const double warmest = LargestMinimumCoolingSetPoint();
    if (HasPool())
        ExecutePoolExpanded(File);
    if (HasReturnAir())
        ExecuteReturnFanExpanded(File);
    if (IsPTAC() && IsConnectedToPolyAirMakeUp())
        ExecutePackagedTerminalsExpanded(File);
    if (sysDualDuct())
        ExecuteDualDuctExpanded(File);
    if (sysSingleZone() && sysBuiltUp())
        ExecuteSingleZoneReheatExpanded(File);
    if (HasRefrigeration())
        ExecuteRefrigerationExpanded(File);
    ExecuteSetPointsExpanded(File, warmest);
    ExecuteSizingExpanded(File, warmest);
    // An autosized heating system keeps the capacity field as the expansion left it.
    if (sysBuiltUp() && !HeatingSystem().GoAutoSize())
        ExecuteCoilCapacityExpanded(File);
}

// Adds the equipment's template once per enabled temperature level. The two keys are given anew
// before each addition: a level named "Low" passes "Low" as COND and "Low-CR" as NAME.
void TOrvEplusHvacSystem::ExecuteRefrigerationExpanded(TOrvEplusExpandFile& File) const
{
    File.ClearList();
    const TOrvCustomRefrigerationEquipment* equipment = RefrigerationEquipment();
    if (equipment == nullptr)
        return;
    for (const TOrvCustomTemperatureLevel* level : equipment->TemperatureLevels()) {
        if (!level->GetEnabled())
            continue;
        File.AddListVal(QStringLiteral("COND"), level->Name());
        File.AddListVal(QStringLiteral("NAME"), level->Name() + QStringLiteral("-CR"));
        File.AddStringsPP(equipment->Tag() + QStringLiteral(".EXP.1"), true);
    }
    File.extract();
}

// Each step looks for a block by name, and mostly by class, and passes over what the expansion did
// not produce. Get makes the block found the current one, the setters change that one, and
// WriteBack or AddBlock puts it into the file, so the calls must keep this order.
void TOrvEplusHvacSystem::ExecuteSetPointsExpanded(TOrvEplusExpandFile& File, double Warmest) const
{
    const QString tag = GetTag();
    const QString heatingManager = tag + QStringLiteral(" Heating Supply Air Temp Manager");
    const QString coolingManager = tag + QStringLiteral(" Cooling Supply Air Temp Manager");
    if (IsPolyzone()) {
        const QString warmestClass = QStringLiteral("SetpointManager:Warmest");
        if (Get(File, coolingManager, warmestClass)) {
            SetNamed(File, QStringLiteral("Minimum set point"), Celsius(CoolingLimit()));
            SetNamed(File, QStringLiteral("Maximum set point"), Celsius(Warmest));
            WriteBack(File);
            if (Get(File, heatingManager, QStringLiteral("SetpointManager:Scheduled"))) {
                // The node has to be read before the block is deleted and the next Get replaces
                // the current block.
                const QString node = Field(File, 3);
                File.DeleteBlock();
                // The cooling manager just written is the pattern for the new heating manager,
                // which keeps its limits and takes another name and node. AddBlock then leaves the
                // cooling manager itself in place.
                Get(File, coolingManager, warmestClass);
                SetNamed(File, QStringLiteral("Name"), heatingManager);
                SetNamed(File, QStringLiteral("Setpoint Node"), node);
                // The hot duct of a dual duct follows the coldest zone instead, so class, strategy
                // and upper limit change. The lower limit remains the cooling limit copied from
                // the pattern.
                if (sysDualDuct()) {
                    File.SetTitleBlok(QStringLiteral("SetpointManager:Coldest"));
                    SetNamed(File, QStringLiteral("Strategy"), QStringLiteral("MinimumTemperature"));
                    SetNamed(File, QStringLiteral("Maximum set point"), Celsius(HeatingLimit()));
                }
                File.AddBlock();
            }
        }
    }
    // The outdoor-air reset of the cooling duct, and of the heating duct of
    // a dual duct.
    std::vector<const TOrvHvacCustomSpec*> resets{&CoolingSystem()};
    if (sysDualDuct())
        resets.push_back(&HeatingSystem());
    for (const TOrvHvacCustomSpec* part : resets) {
        const QString kind = part->TypeOf() == TOrvEnergyTransfertMode::etmHeating
                                 ? QStringLiteral("heating")
                                 : QStringLiteral("cooling");
        if (!Get(File, tag + u' ' + kind + QStringLiteral(" Supply Air Temp Manager"),
                 QStringLiteral("SetpointManager:OutdoorAirReset")))
            continue;
        const TOrvHvacAirMixing& mixing = part->AirMixing();
        // The pairs cross: the high supply temperature belongs to the low outdoor temperature, and
        // the low supply to the high outdoor one. With supply 18 to 14 and outdoor 10 to 20, an
        // outdoor 15 gives a supply of 16.
        SetField(File, 2, Celsius(mixing.SupplyHiTemp()));
        SetField(File, 3, Celsius(mixing.OutsideLoTemp()));
        SetField(File, 4, Celsius(mixing.SupplyLoTemp()));
        SetField(File, 5, Celsius(mixing.OutsideHiTemp()));
        WriteBack(File);
    }
    // The humidistat dehumidifies by a copy of its humidifying schedule at
    // 100 %; a schedule name without a blank has no such copy.
    if (Get(File, tag + QStringLiteral(" Humidistat"))) {
        const QString humidifying = Field(File, 2);
        // The name is cut at its first blank, which is kept: "Humidity 30" becomes "Humidity 100".
        const qsizetype blank = humidifying.indexOf(u' ');
        if (blank >= 0) {
            const QString dehumidifying = humidifying.left(blank + 1) + QStringLiteral("100");
            SetField(File, 3, dehumidifying);
            WriteBack(File);
            // The humidifying schedule is loaded, renamed and set to 100, then added as a further
            // block. It is not written back, so the original keeps its own value.
            if (Get(File, humidifying)) {
                SetField(File, 0, dehumidifying);
                SetField(File, 5, Fixed(100, 2));
                File.AddBlock();
            }
        }
    }
    // The class is part of the search because managers of other classes, handled above, carry the
    // same heating and cooling names.
    const std::array<std::pair<QString, QString>, 3> singleZone{{
        {tag + QStringLiteral(" Supply Air Temp Manager"),
         QStringLiteral("SetpointManager:SingleZone:Reheat")},
        {heatingManager, QStringLiteral("SetpointManager:SingleZone:Heating")},
        {coolingManager, QStringLiteral("SetpointManager:SingleZone:Cooling")},
    }};
    for (const auto& [name, objectClass] : singleZone) {
        if (!Get(File, name, objectClass))
            continue;
        SetField(File, 2, Celsius(CoolingLimit()));
        SetField(File, 3, Celsius(HeatingLimit()));
        WriteBack(File);
    }
}

void TOrvEplusHvacSystem::ExecuteSizingExpanded(TOrvEplusExpandFile& File, double Warmest) const
{
    const TOrvInputAirTemperatureMode mode = VentilationSystem().InputAirTemperatureMode();
    if (Get(File, GetTag(), QStringLiteral("Sizing:System"))) {
        SetField(File, 8, Celsius(CoolingLimit()));
        QString heating = Celsius(HeatingLimit());
        // In a multizone simple duct the heating supply temperature follows the supply air mode:
        // 10.0 for constant, the warmest set point for control by the spaces, and the heating
        // limit for the others.
        if (sysSimpleDuct() && sysMultiZone()) {
            if (mode == TOrvInputAirTemperatureMode::iatmConstant)
                heating = QStringLiteral("10.0");
            else if (mode == TOrvInputAirTemperatureMode::iatmSpaces)
                heating = Celsius(Warmest);
        }
        SetField(File, 9, heating);
        WriteBack(File);
    }
    // Zones take the default heating limit in the seasonal mode, whatever the kind of duct.
    const double zoneHeating =
        mode == TOrvInputAirTemperatureMode::iatmSeason ? HeatingSystem().DefaultLimitTemp() : HeatingLimit();
    for (const TOrvCustomThermalSpace* space : ThermalSpaces()) {
        // A zone may have no sizing block here, for instance after the packaged terminal pass has
        // deleted it.
        if (!Get(File, space->TagSystems(), QStringLiteral("Sizing:Zone")))
            continue;
        SetField(File, 2, Celsius(CoolingLimit()));
        SetField(File, 5, Celsius(zoneHeating));
        WriteBack(File);
    }
}

// Writes the capacity in whole watts: 100000 Btu/h gives 29307. The coil's class is not known
// beforehand, so the three are tried in turn and the search ends at the first one found.
void TOrvEplusHvacSystem::ExecuteCoilCapacityExpanded(TOrvEplusExpandFile& File) const
{
    const QString coil = GetTag() + QStringLiteral(" Heating Coil");
    const QString capacity = Fixed(HeatingSystem().CoilCapacity() / WattToBtuh, 0);
    for (const char* objectClass : {"Coil:Heating:Water", "Coil:Heating:Electric", "Coil:Heating:Gas"}) {
        if (!Get(File, coil, QLatin1String(objectClass)))
            continue;
        // The capacity is field 9 of a water coil but field 3 of an electric or gas coil.
        SetField(File, QLatin1String(objectClass) == QLatin1String("Coil:Heating:Water") ? 9 : 3, capacity);
        WriteBack(File);
        break;
    }
    File.extract();
}
