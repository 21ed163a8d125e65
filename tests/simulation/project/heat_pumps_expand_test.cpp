/*
 * Follows chosen heat pumps from small libraries held in the fixture to the text lines written for
 * EnergyPlus. Each test adds a unit to a list, sets the loads and flows, runs the list's
 * calculation, and only then calls the ExecuteExpanded methods that write into the file object.
 * The tests compare the lines kept in memory.
 */
#include "framework/model/text_lines.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/heat_pumps.h"
#include "simulation/project/eplus_expand_file.h"
#include "simulation/project/sim_calculation.h"
#include "support/process_state.h"

#include <gtest/gtest.h>

namespace
{

const QString kLibrary =
    QStringLiteral(ORV_TEST_FIXTURES "/simulation/model/refrigeration/library_eplus.txt");

// The using declarations make slFile public and take over the constructors, so a test can read the
// written lines directly.
class TOpenExpand : public TOrvEplusExpandFile
{
public:
    using TOrvEplusExpandFile::slFile;
    using TOrvEplusExpandFile::TOrvEplusExpandFile;
};

// Chosen heat pumps written into an EnergyPlus input through the authored
// expand sections.
class HeatPumpsExpand : public testing::Test
{
protected:
    HeatPumpsExpand()
    {
        Calculation.Bind(nullptr, nullptr, TOrvCalculationType::ctEPlus);
        EngineInputFile().loadLib(kLibrary);
        VarLibrary().loadLib(TextLines("[==V.BUILDING==]\nHP_NBCH=0|7|7|0\n"
                                       "HP_WWCH0=10|2|0.5|0|0|0.25|0.75\nHP_WACH0=30|6|1|0|0|0|0\n"
                                       "[==V.PLANT==]\nGEO_LONG=1|2|3|4\nGEO_MFLO=0.1|0.2|0.3|0.4\n"));
        InitGlobalVarFiles(TOrvLanguage::lgFrench);
    }

    // The list owns the unit; the pointer is only borrowed to set its reference. Execute comes
    // last so that it runs with that reference in place.
    static void AddUnit(TOrvHeatPumpList& List, TOrvHeatPumpType Type)
    {
        TOrvHeatPump* unit = List.GetItem(List.Add(std::make_unique<TOrvHeatPump>(&List, Type, List.Mode())));
        unit->SetRefNo(0);
        List.Execute();
    }
    // Blank lines are dropped, but the spaces within the kept lines still count in the comparison.
    QStringList Written() const
    {
        QStringList lines;
        for (const QString& line : file.slFile.Lines())
            if (!line.trimmed().isEmpty())
                lines << line;
        return lines;
    }

    // Declared first, so it is destroyed last, after the calculation and the file that work with
    // the global libraries.
    test_support::TResetAtExit Reset{"simulation input files"};
    TOrvCustomCalculation Calculation;
    // Takes the address of Calculation, which must therefore be declared above it.
    TOpenExpand file{&Calculation};
};

TEST_F(HeatPumpsExpand, AWaterToWaterUnitAndItsWells)
{
    TOrvHeatPumpList ww(nullptr, TOrvEnergyTransfertMode::etmHeating, TOrvHeatPumpType::hptWaterToWater);
    AddUnit(ww, TOrvHeatPumpType::hptWaterToWater);
    ww.SetWWvalues(0, 0.0002, 4.5, 15);
    ww.ExecuteWW(0);
    // Units are numbered from 0 and 15 / 10 rounds up to two of them, so number 2 writes no line.
    // The next call, for number 0, writes the only HeatPump line expected.
    ww.ExecuteExpandedWW(file, QStringLiteral("HP Loop"), 2, 0);
    ww.ExecuteExpandedWW(file, QStringLiteral("HP Loop"), 0, 0);
    ww.ExecuteExpandedGHX(file, QStringLiteral("GHX"), -1);
    // Two units of 10 for 15, so a third is none. 20 of power over 30 fits
    // the first well type; the load flow ratio is 0.0002 * 2 / 2 units over
    // 0.0001.
    EXPECT_EQ(Written(), (QStringList{"HeatPump:WaterToWater,HP Loop,0,10.00,4.5000,0.50000000,0.50000000;",
                                      "GroundHeatExchanger,GHX,0.100000,0.100000;", "! well type 0"}));
}

TEST_F(HeatPumpsExpand, AnAutosizedWaterToAirUnit)
{
    TOrvHeatPumpList wa(nullptr, TOrvEnergyTransfertMode::etmHeating, TOrvHeatPumpType::hptWaterToAir);
    AddUnit(wa, TOrvHeatPumpType::hptWaterToAir);
    wa.SetWAvalues(5, -1, 0, 0.1, 0.0001);
    wa.ExecuteWA();
    wa.ExecuteExpandedWA(file, QStringLiteral("WA coil"));
    // All three sizes are written as the word Autosize, with no figure from HP_WACH0.
    EXPECT_EQ(Written(), QStringList{"Coil:WaterToAir,WA coil,Autosize,Autosize,Autosize;"});
}

}  // namespace
