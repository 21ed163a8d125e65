// What a water loop writes into the engine input.
#include "framework/template/input_file.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/heat_rejection.h"
#include "simulation/model/water_loops.h"

namespace
{

// The modes' key parts, heating then cooling.
constexpr std::array<QStringView, 2> kModeKeys{u"CH", u"RF"};

}  // namespace

void TOrvCustomWaterLoop::ExecuteLogic()
{
    TOrvInputFile& input = EngineInputFile();
    const QString logic = TagLogic();
    // The other flags are combined with this one, so a loop out of use writes all four keys as
    // false instead of leaving them out.
    const bool enabled = Enabled();
    input.addValue(logic + QStringLiteral("loop"), enabled);
    input.addValue(logic + QStringLiteral("geo"), enabled && UseGeothermalExchange());
    input.addValue(logic + QStringLiteral("twr"), enabled && UseCoolingTower());
    // On a tower the loop needs a boiler to keep warm; on the ground not.
    input.addValue(logic + QStringLiteral("boiler"), enabled && UseCoolingTower());
}

void TOrvCustomWaterLoop::Execute()
{
    // The keys go in before the sections. Some of them, such as "TAG" and "TAGP", have the same
    // name for every loop, so each loop's sections follow directly on its own keys.
    WriteKeys();
    TOrvInputFile& input = EngineInputFile();
    // A loop without a pump, such as domestic hot water, still writes its pump keys but gets no
    // "PUMP" section.
    if (FHavePump)
        input.AddSection(QStringLiteral("PUMP"), false);
    input.AddSection(QStringLiteral("LOOP"), false);
}

void TOrvCustomWaterLoop::WriteKeys()
{
    TOrvInputFile& input = EngineInputFile();
    // The call is virtual, so a hot water loop adds its "hot_water_gpm" key here too.
    ExecuteLogic();
    const QString tag = Tag();
    const QString logic = TagLogic();
    input.addText(QStringLiteral("TAGP"), FPumpTag);
    input.addText(QStringLiteral("TAL"), logic);
    input.addText(QStringLiteral("TAG"), tag);
    input.addText(tag + QStringLiteral("TAGP"), FPumpTag);
    input.addText(tag + QStringLiteral("TAG"), tag);
    input.addValue(logic + QStringLiteral("havePump"), FHavePump);
    input.addValue(logic + QStringLiteral("pumpvar"), PumpVariable());
    input.addValue(logic + QStringLiteral("treset"), TempReset());
    input.addText(tag + QStringLiteral("NAME"), FName);
    input.addText(tag + QStringLiteral("TYPE"), TypeTag());
    input.addText(tag + QStringLiteral("ID"), IdTag());
    input.addText(FPumpTag + QStringLiteral("NAME"), FPumpName);
    input.addValue(FPumpTag + QStringLiteral("IEFF"), FImpellerEfficiency);
    input.addValue(FPumpTag + QStringLiteral("MEFF"), MotorEfficiency());
    input.addValue(FPumpTag + QStringLiteral("MIN_SPEED"), PumpMinSpeed());
    // The head comes from the loop's kind: the base gives 0, while a chilled water loop computes
    // it from its parts.
    input.addValue(FPumpTag + QStringLiteral("PRES"), GetHeadPressure(), 3);
    input.addValue(FPumpTag + QStringLiteral("GPM"), FPumpFlow);
    input.addText(FPumpTag + QStringLiteral("CAP_CTRL"), WaterPumpControlTag());
    input.addText(FPumpTag + QStringLiteral("FLO_CTRL"), WaterPumpFlowTag());
    input.addText(FPumpTag + QStringLiteral("CTRL"), PumpStartingModeTag());
    input.addText(tag + QStringLiteral("RESET"), SupplyResetTag());
    input.addText(tag + QStringLiteral("VALVE"), ValveTag());
    input.addValue(tag + QStringLiteral("T_ALIM"), FTemperature);
    input.addValue(tag + QStringLiteral("DT"), FDeltaT);
    input.addValue(tag + QStringLiteral("TMIN"), Tlimit(0));
    input.addValue(tag + QStringLiteral("TMAX"), Tlimit(1));
    // The index serves both the key parts and the arrays, so they must keep the same order: m = 0
    // joins "CH" with the heating entries, m = 1 joins "RF" with the cooling ones.
    for (size_t m = 0; m < kModeKeys.size(); ++m) {
        const QString mode = tag + kModeKeys.at(m).toString();
        input.addValue(mode + QStringLiteral("_DESIGN"), FTdesign.at(m));
        input.addValue(mode + QStringLiteral("_SET"), FTsetPt.at(m));
    }
    // This has to come last: it writes design, set-point and limit keys already written above, now
    // with the supply temperature.
    ExecuteTalim();
}

void TOrvCustomWaterLoop::WriteSupplyTemperature(const QString& LimitKey) const
{
    TOrvInputFile& input = EngineInputFile();
    const QString tag = Tag();
    // Both modes get the same figure. With a supply temperature of 45 and the limit key "TMAX",
    // the two "_DESIGN" keys, the two "_SET" keys and "TMAX" all take 45, while "TMIN" keeps the
    // value from WriteKeys.
    for (QStringView mode : kModeKeys) {
        const QString key = tag + mode.toString();
        input.addValue(key + QStringLiteral("_DESIGN"), FTemperature);
        input.addValue(key + QStringLiteral("_SET"), FTemperature);
    }
    input.addValue(tag + LimitKey, FTemperature);
}

void TOrvWaterLoopItems::ExecuteLogicAll()
{
    for (TOrvCustomWaterLoop* loop : *this)
        loop->ExecuteLogic();
}

void TOrvHotWaterLoop::ExecuteLogic()
{
    TOrvCustomWaterLoop::ExecuteLogic();
    // The key carries no loop tag, so the hot and low-temperature hot water loops write the same
    // name.
    EngineInputFile().addValue(QStringLiteral("hot_water_gpm"), PumpFlowAutoSized());
}

void TOrvHotWaterLoop::ExecuteTalim()
{
    // Hot water is bounded from above, so "TMIN" keeps the limit read from the variable file.
    WriteSupplyTemperature(QStringLiteral("TMAX"));
}

void TOrvChilledWaterLoop::Execute()
{
    TOrvCustomWaterLoop::Execute();
    // The tower is written after the loop's own sections, and a loop without one stops there.
    if (TOrvCoolingTower* tower = CoolingTower())
        tower->Execute();
}

void TOrvChilledWaterLoop::ExecuteTalim()
{
    // Chilled water is bounded from below, so here "TMAX" keeps the limit from the file.
    WriteSupplyTemperature(QStringLiteral("TMIN"));
}
