// The ground-source heat-pump loop of a water-loop heat-pump system with and
// without the sizing pass's initialization output: the water-to-air units,
// the condenser loop's flow, the water-to-water units and the ground heat
// exchanger, seen through sections that print the values they are given.
#include "eplus_expanded_fixture.h"

#include "framework/model/text_lines.h"
#include "simulation/engines/energyplus/eplus_extractor.h"
#include "simulation/engines/energyplus/eplus_plant_heat_pump_loop.h"
#include "simulation/engines/energyplus/eplus_report_eio.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/heat_pumps.h"
#include "simulation/model/heat_rejection.h"
#include "simulation/model/hvac_cooling.h"
#include "simulation/model/hvac_heating.h"
#include "simulation/model/water_loops.h"

namespace
{

// What the heat-pump writers and the condenser loop receive.
const char* const PrintingSections =
    "[==HP.EXP.1==]\n"
    "! water-to-air <#HP1> <#HP2> COP <#HP16> unit <#HP13> water <#HP11> air "
    "<#HP12>\n"
    "[==HP.EXP.0==]\n"
    "! water-to-water <#HP1> COP <#HP16> unit <#HP13> flows <#HP10> <#HP11>\n"
    "[==HP.EXP.3.0==]\n"
    "! ground heat exchanger <#HP3> flows <#HP5> <#HP6>\n";

// Two units of each kind and mode, by capacity (W): the first that reaches
// the power asked for is chosen, the smaller one for the nominal values.
const char* const Catalogue = "[==V.BUILDING==]\n"
                              "HP_NBCH=0|2|2|0\nHP_NBRF=0|2|3|0\n"
                              "HP_WACH0=4000|800\nHP_WACH1=8000|1600\n"
                              "HP_WARF0=6000|4500|1200\nHP_WARF1=9000|7000|1800\n"
                              "HP_WWCH0=5000|1000\nHP_WWCH1=10000|2000\n"
                              "HP_WWRF0=5000|1000\nHP_WWRF1=10000|2000\n";

class EplusHeatPumpLoop : public TEplusExpanded
{
protected:
    EplusHeatPumpLoop()
    {
        EngineInputFile().AddLib(TextLines(PrintingSections), QStringLiteral("EP."));
        VarLibrary().loadLib(TextLines(Catalogue));
        InitGlobalVarFiles(TOrvLanguage::lgFrench);
        Building().HeatPumps().Execute();
        TOrvEplusHvacSystem& heatPumps = NewSystem(TOrvHvacSystemType::sys3);
        AddZone(heatPumps, QStringLiteral("ZN-1"));
        heatPumps.HeatingSystem().SetEfficiency(0.25);
        heatPumps.CoolingSystem().SetEfficiency(0.2);
        auto* loop = dynamic_cast<TOrvHpWaterLoop*>(Building().HpWaterLoop());
        EXPECT_NE(loop, nullptr);
        if (loop != nullptr)
            loop->SetCoolingLoopType(TOrvHeatRejectionType::hwltGeothermic);
    }
    // The printed lines of the loop written into the authored expanded
    // input.
    QStringList Written(const TOrvEplusExEioReport* Eio)
    {
        TOrvEplusExpandFile file(&Calculation(), Lines(QStringLiteral("ground_source_heat_pump_loop.idf")));
        ExecuteGroundSourceHeatPumpLoop(Building(), file, Eio);
        const TStringList saved = Saved(file);
        QStringList printed;
        for (const QString& line : saved.Lines())
            if (line.startsWith(QLatin1String("! water")) || line.startsWith(QLatin1String("! ground")) ||
                line.contains(QLatin1String("Condenser flow")))
                printed << line;
        return printed;
    }
};

TEST_F(EplusHeatPumpLoop, TheSizedCoilsOfTheInitializationOutputSizeTheGroundLoop)
{
    TOrvEplusExtractor extractor(&Building());
    TOrvEplusExEioReport eio(&extractor);
    TEplusReportLines lines;
    ASSERT_TRUE(ReadEplusReportLines(Path(QStringLiteral("heat_pump_loop_sized.eio")), true, lines));
    eio.Read(lines);
    const QString loop = Building().HpWaterLoop()->Tag();
    // The units take the systems' COP (1 / efficiency), the coils' water
    // and air flows, and the unit that reaches each coil's capacity: 8000 W
    // for 6000 W of heating, 6000 W for 5000 W of cooling. The ground loop
    // carries the larger water flow, 0.0006 m³/s; the water-to-water units
    // take the fixed COP on it and the power of the units they serve.
    EXPECT_EQ(
        Written(&eio),
        QStringList({"! water-to-air SYST-1 heating COP 4.0000 unit 8000.00 water 0.00040000 air 0.25000000",
                     "! water-to-air SYST-1 cooling COP 5.0000 unit 6000.00 water 0.00060000 air 0.30000000",
                     "! loop " + loop + " Condenser flow 0.000600",
                     "! water-to-water " + loop +
                         " heating COP 3.0000 unit 10000.00 flows 0.00060000 "
                         "0.00060000",
                     "! water-to-water " + loop +
                         " cooling COP 4.5700 unit 10000.00 flows 0.00060000 "
                         "0.00060000",
                     "! ground heat exchanger " + loop + " GHX flows 0.000600 0.000060"}));
}

TEST_F(EplusHeatPumpLoop, WithoutTheInitializationOutputTheUnitsKeepTheirNominalValues)
{
    const QString loop = Building().HpWaterLoop()->Tag();
    // Autosized water-to-air units at the nominal COP, the condenser flow
    // left to the engine, water-to-water units of capacity 1.0 at their
    // nominal COP and flows, and the ground heat exchanger at its wells'
    // flow (none in this plant's variable file).
    EXPECT_EQ(
        Written(nullptr),
        QStringList({"! water-to-air SYST-1 heating COP 5.0000 unit Autosize water Autosize air Autosize",
                     "! water-to-air SYST-1 cooling COP 5.0000 unit Autosize water Autosize air Autosize",
                     "! loop " + loop + " Condenser flow -1.000000",
                     "! water-to-water " + loop +
                         " heating COP 5.0000 unit 5000.00 flows 0.00010000 "
                         "0.00010000",
                     "! water-to-water " + loop +
                         " cooling COP 5.0000 unit 5000.00 flows 0.00010000 "
                         "0.00010000",
                     "! ground heat exchanger " + loop + " GHX flows -1.000000 -1.000000"}));
}

}  // namespace
