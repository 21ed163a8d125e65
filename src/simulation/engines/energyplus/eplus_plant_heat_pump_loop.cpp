/*
 * Builds the water loop that ties the water-to-air heat pump systems to a ground heat exchanger,
 * by filling numbered library sections and adding them to the expanded file. The systems' former
 * coils and heat pumps are commented out first, then each system's units are written while their
 * power and water flow are summed; the sums size the loop's water-to-water units and exchanger.
 * Without a report, provisional values are written instead. Sections take their values from a list
 * set by tag just before, and tags are reused with other meanings, so the order of the calls
 * matters.
 */
#include "simulation/engines/energyplus/eplus_plant_heat_pump_loop.h"

#include "simulation/engines/energyplus/eplus_expanded_edits.h"
#include "simulation/engines/energyplus/eplus_report_eio.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/heat_pumps.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/hvac_systems.h"
#include "simulation/model/thermal_space.h"
#include "simulation/model/water_loops.h"
#include "simulation/project/eplus_expand_file.h"

#include <algorithm>
#include <array>
#include <vector>

using namespace eplus_edits;

namespace
{

using M = TOrvEnergyTransfertMode;

// The position is shared with the tables below: 0 heating, 1 cooling, 2 condenser. Loops that stop
// at 2 leave the condenser out.
const std::array<QString, 3> LoopWords{QStringLiteral("Heating"), QStringLiteral("Cooling"),
                                       QStringLiteral("Condenser")};
// The set-point managers' limits, the supply temperatures and the plant
// sizing of the heating, cooling and condenser loops, in °C.
constexpr std::array<std::array<double, 2>, 2> ManagerLimits{{{100.0, 10.0}, {98.0, 1.0}}};
constexpr std::array<double, 2> SupplyTemperatures{55.0, 7.9};
constexpr std::array<std::array<double, 2>, 3> PlantSizing{{{55.0, 11.0}, {7.6, 3.67}, {29.4, 5.6}}};
// Needs the four decimals it is written with; three would turn it into 0.001.
constexpr double SizingAirFlowPerArea = 0.0008;
// The water-to-water units' COP on the ground loop, heating and cooling.
constexpr std::array<double, 2> GroundLoopCOP{3.0, 4.57};
// The water-to-air coil values of the initialization output, by kind.
constexpr int EioWaterFlow = 0;
constexpr int EioAirFlow = 1;
constexpr int EioSensibleCapacity = 2;
constexpr int EioTotalCapacity = 3;

// The tags a section uses must have been set with AddListVal before the call.
void Section(TOrvEplusExpandFile& File, const char* Number)
{
    File.AddStringsPP(QStringLiteral("SYS3.EXP.") + QLatin1String(Number), true);
}

// The indexed sections of one loop word: an opening, a line per system
// with its number, a closing.
void NumberedLists(TOrvEplusExpandFile& File, const std::vector<QString>& Tags, const char* List, int First,
                   bool ClosingPair)
{
    const QString list = QLatin1String(List);
    File.AddStringsPP(QStringLiteral("SYS3.EXP.") + list + QStringLiteral(".0"), true);
    // Numbering starts at First and runs on into the closing. With three tags and First 2, the
    // systems get 2, 3 and 4, and the closing gets 5, plus 6 in GEO7 when ClosingPair is set. With
    // First 1 they get 1 to 3 and the closing 4.
    int k = First;
    for (const QString& tag : Tags) {
        File.AddListVal(QStringLiteral("GEO1"), tag);
        File.AddListVal(QStringLiteral("GEO6"), k++);
        File.AddStringsPP(QStringLiteral("SYS3.EXP.") + list + QStringLiteral(".1"), true);
    }
    File.AddListVal(QStringLiteral("GEO6"), k);
    if (ClosingPair)
        File.AddListVal(QStringLiteral("GEO7"), k + 1);
    File.AddStringsPP(QStringLiteral("SYS3.EXP.") + list + QStringLiteral(".2"), true);
}

}  // namespace

void ExecuteGroundSourceHeatPumpLoop(TOrvCustomBuilding& Building, TOrvEplusExpandFile& File,
                                     const TOrvEplusExEioReport* Eio)
{
    // Without a valid loop that uses the ground, the file is left untouched.
    const TOrvCustomWaterLoop* loop = Building.HpWaterLoop();
    if (loop == nullptr || !loop->IsValid() || !loop->UseGeothermalExchange())
        return;
    std::vector<const TOrvHvacCustomSystem*> systems;
    std::vector<QString> tags;
    for (const TOrvHvacCustomSystem* system : Building.HvacSystems())
        if (system->IsHP()) {
            systems.push_back(system);
            tags.push_back(system->GetTag());
        }

    File.ClearList();
    for (const QString& tag : tags)
        for (const char* unit : {" HP Heating Coil", " Cooling Coil", " Heat Pump"})
            Delete(File, tag + QLatin1String(unit));
    // The index is rebuilt once all the deletions are done, so that the lookups by name below work
    // on the file without those objects.
    File.extract();

    for (const TOrvHvacCustomSystem* system : systems) {
        const QString tag = system->GetTag();
        // The system's first thermal space gives the zone tag; a system without spaces has none,
        // and GetItem must not be called for it.
        const QString zone = system->ThermalSpaces().Count() > 0
                                 ? system->ThermalSpaces().GetItem(0)->TagSystems()
                                 : QString();
        File.AddListVal(QStringLiteral("TAG"), tag);
        File.AddListVal(QStringLiteral("TAG_ZN"), zone);
        Section(File, "0");
        // Field 8 holds the equipment's class. Only the class changes; the name that goes with it
        // on the branch is kept.
        if (Get(File, tag + QStringLiteral(" Main Branch")) &&
            SetField(File, 8, QStringLiteral("AirLoopHVAC:UnitaryHeatPump:WaterToAir")))
            WriteBack(File);
        // The zone's and the system's sizing receive the same air flow per area, so that the two
        // agree.
        if (Get(File, zone, QStringLiteral("Sizing:Zone")) &&
            SetField(File, 7, Fixed(SizingAirFlowPerArea, 4)))
            WriteBack(File);
        if (Get(File, tag, QStringLiteral("Sizing:System")) &&
            SetField(File, 13, Fixed(SizingAirFlowPerArea, 4)))
            WriteBack(File);
    }

    // The water-to-air units at the sized coils' values, else at their
    // nominal values, which the sizing replaces.
    const QString loopTag = loop->Tag();
    File.AddListVal(QStringLiteral("GEO3"), loopTag);
    // Totals over all systems, heating at 0 and cooling at 1. They remain zero when there is no
    // report.
    std::array<double, 2> power{};
    std::array<double, 2> waterFlow{};
    for (const TOrvHvacCustomSystem* system : systems) {
        const QString tag = system->GetTag();
        File.AddListVal(QStringLiteral("TAG"), tag);
        for (M mode : {M::etmHeating, M::etmCooling}) {
            const int m = mode == M::etmHeating ? 0 : 1;
            // The building holds one such object for each mode, and every system uses it in turn.
            // Its values must be set, executed, added up and written before the next system
            // overwrites them.
            TOrvHeatPumps& units = Building.HeatPumps(TOrvHeatPumpType::hptWaterToAir, mode);
            File.AddListVal(QStringLiteral("GEO2"), units.SMode());
            if (Eio == nullptr) {
                units.SetWAvalues(units.NominalCOP(), -1, -1, -1, -1);
            } else {
                const double cop = m == 0 ? system->HeatingSystem().COP() : system->CoolingSystem().COP();
                // The mode index m also selects the heating or cooling coil in the report. The COP
                // comes from the system's own settings, the other values from the report.
                units.SetWAvalues(cop, Eio->WahpValue(tag, m, EioTotalCapacity),
                                  Eio->WahpValue(tag, m, EioSensibleCapacity),
                                  Eio->WahpValue(tag, m, EioAirFlow), Eio->WahpValue(tag, m, EioWaterFlow));
            }
            units.ExecuteWA();
            if (Eio != nullptr) {
                // Read after ExecuteWA, so that the totals reflect the units selected for this
                // system and not those of the previous one.
                power.at(static_cast<size_t>(m)) += units.HpPower(0);
                waterFlow.at(static_cast<size_t>(m)) += units.RatedWaterFlowRate();
            }
            units.ExecuteExpandedWA(File, tag);
            Section(File, "6");
        }
    }
    // One ground loop serves both modes, so it takes the larger total and not their sum: 0.0012
    // for heating and 0.0015 for cooling give 0.0015.
    const double groundFlow = Eio == nullptr ? -1 : std::max(waterFlow[0], waterFlow[1]);

    for (int i = 0; i < 2; ++i) {
        File.AddListVal(QStringLiteral("GEO2"), LoopWords.at(static_cast<size_t>(i)));
        Section(File, "7");
    }
    Section(File, "8");
    for (int i = 0; i < 2; ++i) {
        File.AddListVal(QStringLiteral("GEO2"), LoopWords.at(static_cast<size_t>(i)));
        // These lists start at 2 and close with two numbers, while those of section 11 start at 1
        // and close with one. GEO2 keeps the loop word through both lists and the section between
        // them.
        NumberedLists(File, tags, "9", 2, true);
        Section(File, "10");
        NumberedLists(File, tags, "11", 1, false);
    }
    Section(File, "12");
    for (int i = 0; i < 2; ++i) {
        File.AddListVal(QStringLiteral("GEO2"), LoopWords.at(static_cast<size_t>(i)));
        NumberedLists(File, tags, "13", 1, false);
        Section(File, "14");
    }
    Section(File, "15");
    for (size_t i = 0; i < LoopWords.size(); ++i) {
        File.AddListVal(QStringLiteral("GEO2"), LoopWords.at(i));
        // The condenser loop takes the flow found above, with six decimals because such flows are
        // small; the heating and cooling loops are left to be sized by the run.
        if (i == 2)
            File.AddListVal(QStringLiteral("GEO4"), groundFlow, 6);
        else
            File.AddListVal(QStringLiteral("GEO4"), QStringLiteral("autosize"));
        Section(File, "16");
    }

    // The water-to-water units of each loop carry the water-to-air units'
    // power, or without it a capacity of 1.0, which the sizing replaces.
    for (M mode : {M::etmHeating, M::etmCooling}) {
        // A single selection at position 0 carries the whole loop: two systems of 5000 and 7000 in
        // a mode give one unit of 12000. The COP comes from the ground-loop table here, not from
        // the systems.
        const size_t m = mode == M::etmHeating ? 0 : 1;
        TOrvHeatPumps& units = Building.HeatPumps(TOrvHeatPumpType::hptWaterToWater, mode);
        if (Eio == nullptr)
            units.SetWWvalues(0, 0, units.NominalCOP(), 1.0);
        else
            units.SetWWvalues(0, groundFlow, GroundLoopCOP.at(m), power.at(m));
        units.ExecuteWW(1);
        units.ExecuteExpandedWW(File, loopTag + u' ' + units.SMode(), 0, 0);
    }
    // Both modes share one exchanger, so it is written once, through the heating units, with the
    // same flow as the condenser loop.
    TOrvHeatPumps& exchange = Building.HeatPumps(TOrvHeatPumpType::hptWaterToWater, M::etmHeating);
    const QString exchangeName = loopTag + QStringLiteral(" GHX");
    exchange.ExecuteExpandedGHX(File, exchangeName, groundFlow);
    // The sections from here on can refer to the exchanger by this name.
    File.AddListVal(QStringLiteral("GEO5"), exchangeName);

    for (size_t i = 0; i < 2; ++i) {
        File.AddListVal(QStringLiteral("GEO2"), LoopWords.at(i));
        // The upper limit goes to GEO7 and the lower to GEO8. GEO7 last held a closing number of
        // the lists, so it must be set again before the section.
        File.AddListVal(QStringLiteral("GEO7"), ManagerLimits.at(i).at(0), 1);
        File.AddListVal(QStringLiteral("GEO8"), ManagerLimits.at(i).at(1), 1);
        Section(File, "17");
    }
    Section(File, "18");
    for (const QString& word : LoopWords) {
        File.AddListVal(QStringLiteral("GEO2"), word);
        Section(File, "19");
    }
    Section(File, "20");
    for (size_t i = 0; i < 2; ++i) {
        File.AddListVal(QStringLiteral("GEO2"), LoopWords.at(i));
        // GEO6 now carries a temperature, where the numbered lists used it for their count.
        File.AddListVal(QStringLiteral("GEO6"), SupplyTemperatures.at(i), 2);
        Section(File, "21");
    }
    // Unlike the set-point sections, the plant sizing covers the condenser loop as well, hence the
    // third row of its table.
    for (size_t i = 0; i < LoopWords.size(); ++i) {
        File.AddListVal(QStringLiteral("GEO2"), LoopWords.at(i));
        File.AddListVal(QStringLiteral("GEO7"), PlantSizing.at(i).at(0), 1);
        File.AddListVal(QStringLiteral("GEO8"), PlantSizing.at(i).at(1), 1);
        Section(File, "22");
    }
    Section(File, "23");
}
