/*
 * Runs the extractor on EnergyPlus report files and compares what its readers return with known
 * figures. A test points the building at the shared fixtures or at a temporary folder, puts its
 * own files there if it needs them, and then calls Extract with a mode that decides which readers
 * are built. The files must be in place before Extract, and after any change to them Extract has
 * to be called again. A reader that could not be built is a null pointer, so tests check the
 * pointer before they ask for values. Values that a report does not hold are expected as 0.
 */
#include "eplus_results_fixture.h"

#include "simulation/engines/energyplus/eplus_report_eio.h"
#include "simulation/engines/energyplus/eplus_report_meter.h"
#include "simulation/engines/energyplus/eplus_report_results.h"
#include "simulation/engines/energyplus/eplus_report_tabular.h"
#include "support/captured_messages.h"

namespace
{

// ORV_TEST_FIXTURES must be a string literal, because the compiler joins it to the folder that
// follows it.
QString Hostile(const char* Name)
{
    return QStringLiteral(ORV_TEST_FIXTURES "/hostile/eplus/") + QLatin1String(Name);
}

// A file that cannot be opened gives the same empty array as an empty file, so a missing fixture
// shows only in the expectations that follow.
QByteArray Bytes(const QString& FileName)
{
    QFile file(FileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Absolute margin in kWh. Meter values come out of floating-point conversions and sums, which need
// not equal the decimal figure to the last bit.
constexpr double Tolerance = 1e-9;

}  // namespace

// One extractor serves the four modes in turn, so the test also shows that readers do not outlive
// the next extraction: mode 1 builds the Eio reader and mode 2 must drop it, mode 2 builds the
// meters and tables and mode 3 must drop them.
TEST_F(TEplusResults, EachModeReadsItsReportFiles)
{
    struct TCase
    {
        int Mode;
        // Readers that come and go together share one flag: Res stands for Res() and ResM(),
        // Tables for Abup(), SysSum() and EquSum().
        bool Eio, Meter, Res, Tables;
    };
    for (const TCase& c : {TCase{0, true, false, false, false}, TCase{1, true, true, true, true},
                           TCase{2, false, true, false, true}, TCase{3, false, false, false, false}}) {
        SCOPED_TRACE(c.Mode);
        Extract(c.Mode);
        EXPECT_EQ(Extractor->Eio() != nullptr, c.Eio);
        EXPECT_EQ(Extractor->Meter() != nullptr, c.Meter);
        EXPECT_EQ(Extractor->Res() != nullptr, c.Res);
        EXPECT_EQ(Extractor->ResM() != nullptr, c.Res);
        EXPECT_EQ(Extractor->Abup() != nullptr, c.Tables);
        EXPECT_EQ(Extractor->SysSum() != nullptr, c.Tables);
        EXPECT_EQ(Extractor->EquSum() != nullptr, c.Tables);
    }
    Extractor->FreeReports();
    EXPECT_EQ(Extractor->Eio(), nullptr);
    EXPECT_EQ(Extractor->Meter(), nullptr);
    EXPECT_EQ(Extractor->Abup(), nullptr);
}

TEST_F(TEplusResults, MissingReportFilesLeaveEveryReaderUndefined)
{
    UseOwnFolder(true);
    // Mode 1 asks for all the readers, so each null pointer below is due to the empty folder and
    // not to the mode.
    Extract(1);
    EXPECT_EQ(Extractor->Eio(), nullptr);
    EXPECT_EQ(Extractor->Meter(), nullptr);
    EXPECT_EQ(Extractor->Res(), nullptr);
    EXPECT_EQ(Extractor->Abup(), nullptr);
    EXPECT_EQ(Extractor->EquSum(), nullptr);
    // Called directly on a file that does not exist, ExtractFile reports the failure by its
    // result.
    EXPECT_FALSE(Extractor->ExtractFile(Building.RunFile + QStringLiteral("table.tab")));
}

TEST_F(TEplusResults, TheTabularReportIsIndexedByItsReportLines)
{
    // ExtractFile is called without Extract, so the index is looked at before any reader has used
    // it.
    ASSERT_TRUE(Extractor->ExtractFile(FixtureFolder() + QStringLiteral("Ftable.tab")));
    const TOrvCustomSimulationReport& index = *Extractor->SimReport();
    EXPECT_TRUE(index.Defined());
    // Each entry joins a report's name and its line position with "=". This list and NamesList run
    // in parallel: entry 2 is "System Summary" at 11 here and its "REPORT:" mark there.
    EXPECT_EQ(index.ReportsList.Lines(),
              QStringList({"info=0", "Annual Building Utility Performance Summary=3", "System Summary=11",
                           "Equipment Summary=20"}));
    EXPECT_EQ(index.NamesList.Lines(), QStringList({"info", "REPORT:", "REPORT:", "REPORT:"}));
    EXPECT_EQ(Extractor->SimFile(), FixtureFolder() + QStringLiteral("Ftable.tab"));
}

TEST_F(TEplusResults, TheTabularReportGivesAreaHoursNotMetAndTheEquipmentSummary)
{
    Extract(2);
    ASSERT_NE(Extractor->Abup(), nullptr);
    EXPECT_DOUBLE_EQ(Extractor->Abup()->BuildingArea(), 100);

    const TOrvEplusSysSumReport& hours = *Extractor->SysSum();
    // The first argument picks one of two figures in the same row: for Facility, 0 gives 7 and 1
    // gives 8.
    EXPECT_DOUBLE_EQ(hours.GetHoursNotMet(0, QStringLiteral("Facility")), 7);
    EXPECT_DOUBLE_EQ(hours.GetHoursNotMet(1, QStringLiteral("Facility")), 8);
    EXPECT_DOUBLE_EQ(hours.GetHoursNotMet(1, QStringLiteral("ZC-1")), 4);
    // A row of three numbers is no zone's row.
    EXPECT_DOUBLE_EQ(hours.GetHoursNotMet(0, QStringLiteral("ZC-2")), 0);
    // A zone that the table does not list gives 0 hours, the same answer as for a row that is not
    // accepted.
    EXPECT_DOUBLE_EQ(hours.GetHoursNotMet(0, QStringLiteral("ZC-9")), 0);

    const TOrvEplusEquipSumReport& equipment = *Extractor->EquSum();
    EXPECT_DOUBLE_EQ(equipment.AutosizedPower(0), 160000);
    EXPECT_DOUBLE_EQ(equipment.AutosizedPower(1), 90000);
    EXPECT_DOUBLE_EQ(equipment.AutoSizedBoilerPower(), 293071);
    struct TCoil
    {
        const char* Name;
        double Heating, Cooling;
    };
    // The second argument of GetCoilValue is 0 for heating and 1 for cooling. SYST-3 is not in the
    // report's list of names and must give 0 for both.
    for (const TCoil& coil : {TCoil{"SYST-1", 21000, 16000}, TCoil{"SYST-2", 6000, 0},
                              TCoil{"SYST-4", 700, 0}, TCoil{"SYST-3", 0, 0}}) {
        SCOPED_TRACE(coil.Name);
        EXPECT_DOUBLE_EQ(equipment.GetCoilValue(QLatin1String(coil.Name), 0), coil.Heating);
        EXPECT_DOUBLE_EQ(equipment.GetCoilValue(QLatin1String(coil.Name), 1), coil.Cooling);
    }
    EXPECT_DOUBLE_EQ(equipment.GetSupplyFlow(QStringLiteral("SYST-1")), 1.6);
    EXPECT_DOUBLE_EQ(equipment.GetReturnFlow(QStringLiteral("SYST-1")), 1.5);
    // Checked after the lookups above, so it also shows that asking for SYST-3 has not added it to
    // the names.
    EXPECT_EQ(equipment.slNames.Lines(), QStringList({"SYST-1", "SYST-2", "SYST-4"}));
}

TEST_F(TEplusResults, ATableWithoutSubTablesLeavesItsReadersUndefined)
{
    UseOwnFolder(true);
    // The folder starts empty and receives this one file, so the readers below depend on it alone.
    Write(QStringLiteral("table.tab"), Bytes(Hostile("table_without_subtables.tab")));
    Extract(2);
    EXPECT_EQ(Extractor->Abup(), nullptr);
    EXPECT_EQ(Extractor->SysSum(), nullptr);
    // The equipment summary is found by its report ("Equipment Summary>"
    // cut at ">"); without its sub-tables it holds nothing.
    ASSERT_NE(Extractor->EquSum(), nullptr);
    EXPECT_DOUBLE_EQ(Extractor->EquSum()->AutosizedPower(0), 0);
    EXPECT_EQ(Extractor->EquSum()->slNames.Count(), 0);
}

TEST_F(TEplusResults, TheInitializationOutputGivesPumpsPlantFansCoilsHeatPumpsAndZones)
{
    // Mode 0 reads the initialization output and none of the other reports.
    Extract(0);
    ASSERT_NE(Extractor->Eio(), nullptr);
    const TOrvEplusExEioReport& eio = *Extractor->Eio();
    // The first hot-water pump counts; a variable-speed pump is no loop pump.
    EXPECT_DOUBLE_EQ(eio.PumpRatedFlowRate(1), 0.002);
    EXPECT_DOUBLE_EQ(eio.PumpRatedFlowRate(2), 0.003);
    EXPECT_DOUBLE_EQ(eio.PumpRatedFlowRate(3), 0);
    // A pump index far outside the known ones gives 0 and must not read past the stored values.
    EXPECT_DOUBLE_EQ(eio.PumpRatedFlowRate(99), 0);
    EXPECT_DOUBLE_EQ(eio.PlantEquipmentValue(0), 150000);
    EXPECT_DOUBLE_EQ(eio.PlantEquipmentValue(1), 80000);
    EXPECT_DOUBLE_EQ(eio.EmBoilerValue(), 293071);
    // SYST-3, whose heat pump is read further down, is among the names. SYST-9 is not, and serves
    // below as the unknown system that gives 0 everywhere.
    EXPECT_EQ(eio.SystNames().Lines(), QStringList({"SYST-1", "SYST-2", "SYST-3"}));
    struct TSystem
    {
        const char* Name;
        double Supply, Return, Heating, Cooling;
    };
    // SYST-1's return fan leaves its supply fan's flow; SYST-2's fills it.
    // A supplementary heating coil is no heating coil; a design coil load
    // is no total cooling capacity; a coil capacity line needs 9 fields.
    for (const TSystem& system : {TSystem{"SYST-1", 1.5, 1.4, 20000, 15000},
                                  TSystem{"SYST-2", 0.8, 0.8, 0, 12000}, TSystem{"SYST-9", 0, 0, 0, 0}}) {
        SCOPED_TRACE(system.Name);
        const QString name = QLatin1String(system.Name);
        EXPECT_DOUBLE_EQ(eio.SupplyFanValue(name), system.Supply);
        EXPECT_DOUBLE_EQ(eio.ReturnFanValue(name), system.Return);
        EXPECT_DOUBLE_EQ(eio.CoilValue(name, 0), system.Heating);
        EXPECT_DOUBLE_EQ(eio.CoilValue(name, 1), system.Cooling);
    }
    const QString wahp = QStringLiteral("SYST-3");
    // The second argument picks one of two groups of values and the third a value within the
    // group. Value 0 is 0.0004 in group 0, but group 1 has none and gives 0.
    EXPECT_DOUBLE_EQ(eio.WahpValue(wahp, 0, 0), 0.0004);
    EXPECT_DOUBLE_EQ(eio.WahpValue(wahp, 0, 1), 0.25);
    EXPECT_DOUBLE_EQ(eio.WahpValue(wahp, 1, 2), 4000);
    EXPECT_DOUBLE_EQ(eio.WahpValue(wahp, 1, 3), 5000);
    EXPECT_DOUBLE_EQ(eio.WahpValue(wahp, 1, 0), 0);
    // Zones by position in the file, "ZC-" ones only, "heating" in any case.
    EXPECT_EQ(eio.ZoneNames().Lines(), QStringList({"ZC-1", "ZC-2"}));
    // The first argument is the zone's position in ZoneNames, so 0 is ZC-1 and 1 is ZC-2.
    EXPECT_DOUBLE_EQ(eio.DesignZoneLoad(0, 0), 5000);
    EXPECT_DOUBLE_EQ(eio.DesignZoneLoad(0, 1), 3000);
    EXPECT_DOUBLE_EQ(eio.DesignZoneLoad(1, 0), 1000);
    // With two zones the valid positions are 0 and 1. The next one up and a negative one both give
    // 0.
    EXPECT_DOUBLE_EQ(eio.DesignZoneLoad(2, 0), 0);
    EXPECT_DOUBLE_EQ(eio.DesignZoneLoad(-1, 0), 0);
}

TEST_F(TEplusResults, AnInitializationOutputWithoutZoneLinesGivesNoPeakLoads)
{
    UseOwnFolder(true);
    // A single fan line is enough for the reader to be built, though there is nothing in the file
    // about zones.
    Write(
        QStringLiteral(".eio"),
        " Component Sizing Information, Fan:ConstantVolume, SYST-1 SUPPLY FAN, Design Size Maximum Flow Rate "
        "[m3/s], 1.0\n");
    Extract(0);
    ASSERT_NE(Extractor->Eio(), nullptr);
    EXPECT_TRUE(Extractor->Eio()->ZoneNames().IsEmpty());
    // Without zones even position 0 is out of range.
    EXPECT_DOUBLE_EQ(Extractor->Eio()->DesignZoneLoad(0, 0), 0);
    EXPECT_DOUBLE_EQ(Extractor->Eio()->SupplyFanValue(QStringLiteral("SYST-1")), 1);
}

// The January figures add up across the end uses: electricity is 1000 for lights, 100 for heating
// and 500 for other, 1600 in total; gas is 2000 for heating and 100 for hot water, 2100 in total.
TEST_F(TEplusResults, MetersGiveKilowattHoursByEndUseEnergyAndMonth)
{
    Extract(2);
    ASSERT_NE(Extractor->Meter(), nullptr);
    const TOrvEplusMeterReport& meters = *Extractor->Meter();
    // Coal, a "|HOTW" code, a title without "[" and an hourly column are no meters.
    EXPECT_EQ(meters.MeterCount(), 5);
    struct TCase
    {
        const char* What;
        // As the cases show, 1 is electricity, 2 natural gas and 3 propane. 0 is no energy and
        // gives 0.
        int Energy;
        TOrvUsageID Usage;
        // Months count from 0 for January to 11 for December, 12 is the whole year, and 13 is out
        // of range. The year's 3600 for lights exceeds the 3500 of January to March, as a row of
        // no month counts in the year only.
        int Month;
        double Kwh;
    };
    for (const TCase& c : {
             TCase{"lights in January", 1, TOrvUsageID::ueAreaLights, 0, 1000},
             TCase{"lights in February", 1, TOrvUsageID::ueAreaLights, 1, 1000},
             TCase{"lights in March, from 03/31 and March", 1, TOrvUsageID::ueAreaLights, 2, 1500},
             TCase{"lights in the year, with a row of no month", 1, TOrvUsageID::ueAreaLights, 12, 3600},
             TCase{"gas heating", 2, TOrvUsageID::ueSpaceHeat, 0, 2000},
             TCase{"electric heating", 1, TOrvUsageID::ueSpaceHeat, 0, 100},
             TCase{"a |NGAS meter as natural gas", 2, TOrvUsageID::ueDomHotWater, 0, 100},
             TCase{"an unknown name in other", 1, TOrvUsageID::ueOther, 0, 500},
             TCase{"no other gas", 2, TOrvUsageID::ueOther, 0, 0},
             TCase{"an unknown name in the total", 1, TOrvUsageID::ueTotal, 0, 1600},
             TCase{"the gas total", 2, TOrvUsageID::ueTotal, 0, 2100},
             TCase{"no propane", 3, TOrvUsageID::ueTotal, 12, 0},
             TCase{"no energy 0", 0, TOrvUsageID::ueTotal, 0, 0},
             TCase{"no month 13", 1, TOrvUsageID::ueTotal, 13, 0},
         }) {
        SCOPED_TRACE(c.What);
        EXPECT_NEAR(meters.GetMeterValue(c.Energy, c.Usage, c.Month), c.Kwh, Tolerance);
    }
    EXPECT_NEAR(meters.GetMeterUsage(TOrvElectricalOrFuel::uElectrical, TOrvUsageID::ueTotal, 0), 1600,
                Tolerance);
    EXPECT_NEAR(meters.GetMeterUsage(TOrvElectricalOrFuel::uFuel, TOrvUsageID::ueTotal, 0), 2100, Tolerance);
    // Both is the sum of the two calls before it: 1600 + 2100 = 3700.
    EXPECT_NEAR(meters.GetMeterUsage(TOrvElectricalOrFuel::uBoth, TOrvUsageID::ueTotal, 0), 3700, Tolerance);
    // The usage comes first here and the energy second, the reverse of GetMeterValue. Gas has a
    // hot-water meter, while electricity has none for cooling.
    EXPECT_TRUE(meters.ItemEnabled(TOrvUsageID::ueDomHotWater, 2));
    EXPECT_FALSE(meters.ItemEnabled(TOrvUsageID::ueSpaceCool, 1));
}

TEST_F(TEplusResults, HostileMeterFilesAreBoundedAndReadWithoutFault)
{
    UseOwnFolder(true);
    {
        // The log has to exist before Extract to catch its message, and the block ends the capture
        // before the next files are read.
        const TCapturedMessages log;
        Write(QStringLiteral("Meter.csv"), Bytes(Hostile("meters_ten_thousand_columns.csv")));
        Extract(2);
        EXPECT_EQ(Extractor->Meter(), nullptr);
        // Comparing whole lists demands exactly one message, which names the refused file by its
        // full path.
        EXPECT_EQ(log.Texts(QStringLiteral("orv.simulation")),
                  QStringList(QStringLiteral("Fichier de résultats EnergyPlus trop volumineux : ") +
                              Building.RunFile + QStringLiteral("Meter.csv")));
    }
    Write(QStringLiteral("Meter.csv"), Bytes(Hostile("meters_ragged_rows.csv")));
    Extract(2);
    ASSERT_NE(Extractor->Meter(), nullptr);
    EXPECT_NEAR(Extractor->Meter()->GetMeterValue(1, TOrvUsageID::ueAreaLights, 0), 1000, Tolerance);
    EXPECT_NEAR(Extractor->Meter()->GetMeterValue(1, TOrvUsageID::ueAreaLights, 2), 2000, Tolerance);
    EXPECT_NEAR(Extractor->Meter()->GetMeterValue(2, TOrvUsageID::ueSpaceHeat, 3), 0, Tolerance);
    // A row whose first meter is empty is no monthly row.
    EXPECT_NEAR(Extractor->Meter()->GetMeterValue(2, TOrvUsageID::ueSpaceHeat, 4), 0, Tolerance);
    EXPECT_NEAR(Extractor->Meter()->GetMeterValue(1, TOrvUsageID::ueTotal, 12), 4000, Tolerance);

    Write(QStringLiteral("Meter.csv"), Bytes(Hostile("meters_headers_without_bracket.csv")));
    Extract(2);
    ASSERT_NE(Extractor->Meter(), nullptr);
    // A title needs its "[" to count as a meter, so the columns without one are left out and the
    // one that has it is still read.
    EXPECT_EQ(Extractor->Meter()->MeterCount(), 1);
    EXPECT_NEAR(Extractor->Meter()->GetMeterValue(1, TOrvUsageID::ueSpaceCool, 0), 1000, Tolerance);

    // An empty file exists and can be opened, yet it leaves the reader undefined just as a missing
    // one does.
    Write(QStringLiteral("Meter.csv"), QByteArray());
    Extract(2);
    EXPECT_EQ(Extractor->Meter(), nullptr);
}

TEST_F(TEplusResults, ReportFilesOfTooManyRowsAreNotRead)
{
    UseOwnFolder(false);
    // This line and the MaxRows zone lines after it make MaxRows + 1 rows, one more than the
    // bound.
    QByteArray rows = ".eio lines\n";
    for (int row = 0; row < TEplusReportBounds::MaxRows; ++row)
        rows += " Zone Sizing Information, ZC-1, Heating, 1.0, 1.0\n";
    Write(QStringLiteral(".eio"), rows);
    const TCapturedMessages log;
    Extract(0);
    // The file is refused as a whole: its first MaxRows rows are not kept as a shortened report.
    EXPECT_EQ(Extractor->Eio(), nullptr);
    EXPECT_EQ(log.Texts(QStringLiteral("orv.simulation")).size(), 1);
}

TEST_F(TEplusResults, OutputVariablesKeepTheirColumnsTitlesUnitsAndRows)
{
    Extract(1);
    ASSERT_NE(Extractor->Res(), nullptr);
    const TOrvEplusResultsReport& hourly = *Extractor->Res();
    EXPECT_EQ(hourly.slTitle.Lines(),
              QStringList({"Environment:Site Outdoor Air Drybulb Temperature=[C]", "Electricity:Facility=[J]",
                           "SYST-1 SUPPLY FAN:Fan Electric Power=[W]", "Zone Mean Air Temperature=[-]"}));
    // Column 0 is the date, so values start at column 1. The lists ending in M are a second group
    // with its own columns: 1 to 4 belong to the first group and 5 to the second.
    EXPECT_EQ(hourly.ColIndex, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(hourly.slTitleM.Lines(), QStringList({"Gas:Facility=[J]"}));
    EXPECT_EQ(hourly.ColIndexM, std::vector<int>{5});
    EXPECT_TRUE(hourly.Title.startsWith(QLatin1String("Date/Time,Environment:")));
    EXPECT_EQ(hourly.RowCount(), 4);
    // Sixteen characters cover the leading blank, the date, two blanks and the time, so a row must
    // be kept with its blanks untrimmed.
    EXPECT_EQ(hourly.Row(1).substr(0, 16), " 01/02  01:00:00");
    // The run's start is the second row's date.
    EXPECT_EQ(hourly.BeginMonthNo(), 1);
    EXPECT_EQ(hourly.BeginDay(), 2);

    const TOrvEplusResultsReport& meters = *Extractor->ResM();
    // The split is the other way round in this report: a single title, in column 8, is in the
    // first group and eight are in the second.
    EXPECT_EQ(meters.ColIndex, std::vector<int>{8});
    EXPECT_EQ(meters.slTitle.Lines(), QStringList({"Fans:Electricity=[J]"}));
    EXPECT_EQ(meters.slTitleM.Count(), 8);
    EXPECT_EQ(meters.slTitleM[6], QStringLiteral("Cooling:Electricity=[-]"));
}
