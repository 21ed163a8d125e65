// What an EnergyPlus building, its spaces and thermal spaces answer from
// the authored report files of a run, in the building model's units.
#include "eplus_building_fixture.h"

#include "simulation/engines/energyplus/eplus_building_space.h"
#include "simulation/engines/energyplus/eplus_extractor.h"
#include "simulation/engines/energyplus/eplus_report_results.h"
#include "simulation/engines/energyplus/eplus_thermal_space.h"
#include "simulation/model/building_space.h"
#include "simulation/model/geometry_face.h"
#include "simulation/model/simulated_hvac_systems.h"
#include "simulation/model/thermal_spaces.h"
#include "simulation/project/hourly_reports.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace
{

// Each suffix is appended directly to the building's file name, which is why two of them begin
// without a dot.
const QStringList ReportSuffixes{".eio", "Meter.csv", ".csv", "table.tab"};

}  // namespace

// Each test gets its own copy of the report files under the building's file name in a temporary
// folder. It may remove or rewrite some of them, then calls Extract, and only then asks the
// building for values. The shared fixture files are never changed, because Remove and Write act on
// the copies.
class EplusBuildingResults : public TEplusBuildings
{
protected:
    EplusBuildingResults()
    {
        // The results path has to be set before the copies are made, since their destination is
        // the building's own file name.
        Project->SetPathRES(TOrvCalculationType::ctEPlus, Folder.path() + u'/');
        for (const QString& suffix : ReportSuffixes)
            QFile::copy(QStringLiteral(ORV_TEST_FIXTURES "/simulation/eplus/results/F") + suffix,
                        Building().GetFileName() + suffix);
    }
    TOrvEplusBuilding& Building() const { return Programme(); }
    void Remove(const QString& Suffix) const { QFile::remove(Building().GetFileName() + Suffix); }
    // Replaces a report's whole content. The file closes when it goes out of scope, so the bytes
    // are on disk before Extract reads them. A failed ASSERT_TRUE leaves only this function, not
    // the calling test, but the test is still marked as failed.
    void Write(const QString& Suffix, const QByteArray& Bytes) const
    {
        QFile file(Building().GetFileName() + Suffix);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(Bytes);
    }
    void Extract() const { Building().EplusExtractor()->Extract(1); }

    QTemporaryDir Folder;
};

TEST_F(EplusBuildingResults, WithoutReportsEveryValueIsZero)
{
    for (const QString& suffix : ReportSuffixes)
        Remove(suffix);
    // Extracting from an empty folder must neither fail nor leave a value undefined: each question
    // below then answers zero, and the list of systems stays empty.
    Extract();
    EXPECT_EQ(Building().GetComputedArea(), 0);
    EXPECT_EQ(Building().GetSimulatedBoilerSize(), 0);
    EXPECT_EQ(Building().GetSimulatedPlantEquipmentsMaxLoad(1), 0);
    EXPECT_EQ(Building().GetUnderSizingHours(0), 0);
    EXPECT_EQ(Building().GetMonthlyConsumption(1, 12), 0);
    EXPECT_EQ(Building().GetEnergyEndUse(1, TOrvUsageID::ueAreaLights), 0);
    EXPECT_EQ(Building().GetMonthlyUsage(TOrvElectricalOrFuel::uBoth, TOrvUsageID::ueTotal, 0), 0);
    EXPECT_EQ(Building().GetMonthlyDemand(1, 0), 0);
    EXPECT_EQ(Building().GetFlowToAreaRatio(), 0);
    EXPECT_EQ(Building().EioFanFlow(QStringLiteral("SYST-1"), false), 0);
    Building().ExecuteSimulatedSystems();
    EXPECT_TRUE(Building().SimulatedHvacSystems().Names().isEmpty());
}

TEST_F(EplusBuildingResults, TheTablesGiveAreaHoursAndPlantInTheModelsUnits)
{
    Extract();
    // The expected number is 100 m² in square feet: 100 / 0.3048² = 1076.391.
    EXPECT_DOUBLE_EQ(Building().GetComputedArea(), 1076.3910416708912862);
    EXPECT_DOUBLE_EQ(Building().GetUnderSizingHours(0), 7);
    EXPECT_DOUBLE_EQ(Building().GetUnderSizingHours(1), 8);
    // 293071 W of emergency boiler in the initialization output.
    EXPECT_NEAR(Building().GetSimulatedBoilerSize(), 1.0, 1e-5);
    // One watt is 3.41214163312794 Btu/h, and the factor 1e-6 turns that into millions of Btu/h:
    // 150000 W give about 0.512. The boiler above follows the same rule, 293071 W being just under
    // 1.0, hence its wider tolerance.
    EXPECT_NEAR(Building().GetSimulatedPlantEquipmentsMaxLoad(0), 150000 * 3.41214163312794e-6, 1e-12);
    EXPECT_NEAR(Building().GetSimulatedPlantEquipmentsMaxLoad(1), 80000 * 3.41214163312794e-6, 1e-12);

    // Without the initialization output the equipment summary answers.
    Remove(QStringLiteral(".eio"));
    // Removing the file changes only the disk, so the folder has to be extracted again. The
    // summary holds 160000 and 90000 W where the initialization output had 150000 and 80000, so
    // the numbers show which source answered.
    Extract();
    EXPECT_NEAR(Building().GetSimulatedBoilerSize(), 1.0, 1e-5);
    EXPECT_NEAR(Building().GetSimulatedPlantEquipmentsMaxLoad(0), 160000 * 3.41214163312794e-6, 1e-12);
    EXPECT_NEAR(Building().GetSimulatedPlantEquipmentsMaxLoad(1), 90000 * 3.41214163312794e-6, 1e-12);
    EXPECT_DOUBLE_EQ(
        Building().SummaryCoilCapacity(QStringLiteral("SYST-1"), TOrvEnergyTransfertMode::etmHeating), 21000);
    EXPECT_DOUBLE_EQ(Building().SummaryFanFlow(QStringLiteral("SYST-1"), true), 1.5);
    // The Eio functions do not fall back on the summary: without their file they answer zero,
    // while the Summary functions above still find the system.
    EXPECT_EQ(Building().EioCoilCapacity(QStringLiteral("SYST-1"), TOrvEnergyTransfertMode::etmHeating), 0);
}

TEST_F(EplusBuildingResults, MetersGiveConsumptionsEndUsesAndUsages)
{
    // The numbers are chosen to be round in kWh, at 3.6e6 J each. January holds 1000 for lights,
    // 2000 for gas heating, 100 for the gas humidifier and 500 for a meter whose end use is
    // unknown; February holds 1000 for lights only.
    Write(QStringLiteral("Meter.csv"),
          "Date/Time,InteriorLights:Electricity [J](Monthly),Heating:Gas [J](Monthly),"
          "Humidifier:Gas [J](Monthly),Mystery:Electricity [J](Monthly)\n"
          "January,3600000000.0,7200000000.0,360000000.0,1800000000.0\n"
          "February,3600000000.0,0,0,0\n");
    Extract();
    // Energy 1 is electricity and energy 2 gas. January's electricity is 1000 + 500 = 1500 and its
    // gas 2000 + 100 = 2100. Months count from 0, and month 12 asks for the whole year: 1500 +
    // 1000 = 2500.
    EXPECT_NEAR(Building().GetMonthlyConsumption(1, 0), 1500, 1e-9);
    EXPECT_NEAR(Building().GetMonthlyConsumption(1, 12), 2500, 1e-9);
    EXPECT_NEAR(Building().GetMonthlyConsumption(2, 0), 2100, 1e-9);
    EXPECT_NEAR(Building().GetEnergyEndUse(1, TOrvUsageID::ueAreaLights), 2000, 1e-9);
    // Space heating takes the supplementary heating with it.
    EXPECT_NEAR(Building().GetEnergyEndUse(2, TOrvUsageID::ueSpaceHeat), 2100, 1e-9);
    EXPECT_NEAR(Building().GetEnergyEndUse(2, TOrvUsageID::ueSupplmtHeat), 100, 1e-9);
    // A meter with an unknown end use is not dropped but counted under ueOther, so the end uses
    // still add up to the consumption.
    EXPECT_NEAR(Building().GetEnergyEndUse(1, TOrvUsageID::ueOther), 500, 1e-9);
    EXPECT_NEAR(Building().GetMonthlyUsage(TOrvElectricalOrFuel::uFuel, TOrvUsageID::ueSpaceHeat, 0), 2100,
                1e-9);
    // February has no gas, so electricity and fuel together give the 1000 of the lights.
    EXPECT_NEAR(Building().GetMonthlyUsage(TOrvElectricalOrFuel::uBoth, TOrvUsageID::ueTotal, 1), 1000, 1e-9);
    EXPECT_NEAR(Building().GetMonthlyUsage(TOrvElectricalOrFuel::uElectrical, TOrvUsageID::ueTotal, 12), 2500,
                1e-9);
}

TEST_F(EplusBuildingResults, TheSimulatedSystemsAreTheInitializationOutputsSystems)
{
    Extract();
    Building().ExecuteSimulatedSystems();
    EXPECT_EQ(Building().SimulatedHvacSystems().Names(), QStringList({"SYST-1", "SYST-2", "SYST-3"}));
    EXPECT_DOUBLE_EQ(Building().EioFanFlow(QStringLiteral("SYST-2"), false), 0.8);
    EXPECT_DOUBLE_EQ(
        Building().EioCoilCapacity(QStringLiteral("SYST-1"), TOrvEnergyTransfertMode::etmCooling), 15000);
}

// Without a geometry the n-th thermal space of the building reads the n-th zone of the file, so
// the order in which they are added decides their loads.
TEST_F(EplusBuildingResults, ThermalSpacesTakeTheirZonesDesignLoadByPosition)
{
    auto add = [this] {
        auto space = std::make_unique<TOrvEPlusThermalSpace>();
        space->SetBuilding(&Building());
        // The plain pointer is taken before the move, because the building's list owns the space
        // afterwards and the unique_ptr is left empty.
        TOrvEPlusThermalSpace* added = space.get();
        Building().ThermalSpaces().Add(std::move(space));
        return added;
    };
    TOrvEPlusThermalSpace* first = add();
    TOrvEPlusThermalSpace* second = add();
    TOrvEPlusThermalSpace* third = add();
    EXPECT_EQ(first->GetSimulatedPeakLoad(0), 0);
    Extract();
    // Peak loads are in Btu/h, without the 1e-6 used for the plant: 5000 W give about 17061.
    EXPECT_NEAR(first->GetSimulatedPeakLoad(0), 5000 * 3.41214163312794, 1e-9);
    EXPECT_NEAR(first->GetSimulatedPeakLoad(1), 3000 * 3.41214163312794, 1e-9);
    EXPECT_NEAR(second->GetSimulatedPeakLoad(0), 1000 * 3.41214163312794, 1e-9);
    // The file lists two zones.
    EXPECT_EQ(third->GetSimulatedPeakLoad(0), 0);
}

// With a geometry the input wrote one zone per building space: each
// thermal space reads its building space's zone.
TEST_F(EplusBuildingResults, InAGeometryThermalSpacesTakeTheirBuildingSpacesZone)
{
    // The two assertions below make sure the building really has a geometry; otherwise the thermal
    // spaces would be matched by position and the test would check the wrong rule.
    Building().NewGeometry(1);
    ASSERT_NE(Building().Geometry(), nullptr);
    ASSERT_FALSE(Building().Geometry()->IsNonGeometric());
    TOrvCustomBuildingSpace* first = Building().NewSpace();
    TOrvCustomBuildingSpace* second = Building().NewSpace();
    TOrvCustomBuildingSpace* third = Building().NewSpace();
    // The thermal spaces are created out of step with the building spaces on purpose. By position
    // ofSecond would read the first zone, 5000 W, instead of 1000 W. Two thermal spaces of one
    // building space both read its zone's full load; it is not shared out between them.
    TOrvCustomThermalSpace* ofSecond = second->NewThermalSpace();
    TOrvCustomThermalSpace* alsoOfSecond = second->NewThermalSpace();
    TOrvCustomThermalSpace* ofFirst = first->NewThermalSpace();
    TOrvCustomThermalSpace* ofThird = third->NewThermalSpace();
    Extract();
    EXPECT_NEAR(ofFirst->GetSimulatedPeakLoad(0), 5000 * 3.41214163312794, 1e-9);
    EXPECT_NEAR(ofFirst->GetSimulatedPeakLoad(1), 3000 * 3.41214163312794, 1e-9);
    // Not the second zone by the thermal spaces' order, but the second
    // building space's.
    EXPECT_NEAR(ofSecond->GetSimulatedPeakLoad(0), 1000 * 3.41214163312794, 1e-9);
    EXPECT_NEAR(alsoOfSecond->GetSimulatedPeakLoad(0), 1000 * 3.41214163312794, 1e-9);
    // The file lists two zones.
    EXPECT_EQ(ofThird->GetSimulatedPeakLoad(0), 0);
}

TEST_F(EplusBuildingResults, ABuildingSpaceSumsItsZonesHoursNotMet)
{
    // The third and fourth columns are the ones counted: 3 + 30 = 33 and 4 + 40 = 44. The Facility
    // row already holds these totals and must not be added, or the sums would double. ZC has no
    // row and adds nothing.
    Write(QStringLiteral("table.tab"), "REPORT:\tSystem Summary\n"
                                       "Time Setpoint Not Met\n"
                                       "\t\tDuring Heating [hr]\n"
                                       "\tZA\t1.00\t2.00\t3.00\t4.00\n"
                                       "\tZB\t1.00\t2.00\t30.00\t40.00\n"
                                       "\tFacility\t1.00\t2.00\t33.00\t44.00\n");
    // Overriding the tag lets the test name the table row each thermal space reads, without
    // building the systems that would give it one.
    class TTaggedSpace : public TOrvEPlusThermalSpace
    {
    public:
        QString GetTagSystems() const override { return Tag; }
        QString Tag;
    };
    TOrvCustomBuildingSpace& space = *Building().NewSpace();
    std::vector<std::unique_ptr<TTaggedSpace>> thermal;
    for (const char* tag : {"ZA", "ZB", "ZC"}) {
        thermal.push_back(std::make_unique<TTaggedSpace>());
        thermal.back()->Tag = QLatin1String(tag);
        // The building space gets plain pointers here, while the vector above keeps ownership.
        space.ThermalSpaces().Add(thermal.back().get());
    }
    Extract();
    EXPECT_DOUBLE_EQ(space.GetUnderSizingHours(0), 33);
    EXPECT_DOUBLE_EQ(space.GetUnderSizingHours(1), 44);
    // The building space outlives the local vector, so its list is emptied before the thermal
    // spaces are destroyed and would leave it with dangling pointers.
    space.ThermalSpaces().Clear();
}

// Adds the hourly side to the report files: Extract loads the rows, ReadResultFiles turns them
// into titled results in the model's units, and the tests read those through Reports.
class EplusBuildingHourly : public EplusBuildingResults
{
protected:
    TOrvHourlyReports& Reports() const
    {
        // A cast to a reference throws when the object is of another type, so a wrong kind of
        // report fails the test at once.
        return dynamic_cast<TOrvHourlyReports&>(*Building().HourlyReports());
    }
    // The first five words of a result's title: up to four for the name, with unused ones left
    // empty, then the unit at index 4.
    QStringList Titles(int Index) const
    {
        QStringList titles;
        for (const QString& title : Reports().Result(Index).title)
            titles << title;
        return titles.mid(0, 5);
    }
};

TEST_F(EplusBuildingHourly, FromAnEmptyStartTheDateColumnsComeFirstThenEachHourlyColumn)
{
    Extract();
    // Needs the rows Extract has just loaded, and releases them at the end, so another reading
    // would need another Extract.
    Building().ReadResultFiles();
    const TOrvHourlyReports& reports = Reports();
    // Four dates, the four hourly outputs, then the meters' hourly column.
    ASSERT_EQ(reports.NbResults(), 9);
    EXPECT_EQ(Titles(0), QStringList({"GLOBAL", "YEAR OF", "RUN", "", ""}));
    EXPECT_EQ(Titles(3), QStringList({"GLOBAL", "HOUR OF", "DAY", "", ""}));
    EXPECT_EQ(reports.Result(3).values, (std::vector<double>{1, 2, 3, 4}));
    EXPECT_EQ(reports.NbValues(), 4);
    // Month of each row from its date text; a month's name has none.
    EXPECT_EQ(Reports().MonthOfHours(), (std::vector<int>{11, 0, 0, 12}));
    // Title words split at ":" and blanks; the last title takes the rest.
    EXPECT_EQ(Titles(4), QStringList({"Environment", "Site", "Outdoor", "Air Drybulb Temperature", "[C]"}));
    EXPECT_EQ(Titles(5), QStringList({"Electricity", "Facility", "", "", "[kW]"}));
    EXPECT_EQ(Titles(6), QStringList({"SYST-1", "SUPPLY FAN", "Fan", "Electric Power", "[kW]"}));
    // Without ":" the whole name is the key.
    EXPECT_EQ(Titles(7), QStringList({"Zone", "Mean Air Temperature", "", "", "[-]"}));
    EXPECT_EQ(Titles(8), QStringList({"Fans", "Electricity", "", "", "[kW]"}));
    // Temperatures stay, joules become kWh per hour, watts kW.
    EXPECT_EQ(reports.Result(4).values, (std::vector<double>{-12, -10, -9.5, 0}));
    // 7200 J over an hour are 7200 / 3.6e6 = 0.002 kWh, hence a mean of 0.002 kW. The next line
    // divides watts by 1000.
    EXPECT_NEAR(reports.Result(5).values[1], 0.002, 1e-12);
    EXPECT_NEAR(reports.Result(6).values[2], 0.11, 1e-12);
    // The rows are released once read.
    EXPECT_EQ(Building().EplusExtractor()->Res()->RowCount(), 0);
}

TEST_F(EplusBuildingHourly, NodeKeysAndFuelsGetTheirTitlesAndConversions)
{
    Write(QStringLiteral(".csv"),
          "Date/Time,SYST-1 MIXED AIR INLET NODE:System Node Temp [C](Hourly),"
          "SYST-1 PIPE INLET NODE:System Node Temp [C](Hourly),Gas:Facility [J](Hourly),"
          "Propane:Facility [J](Hourly),FuelOil#2:Facility [J](Hourly),Heating:Other [J](Hourly)\n"
          " 01/01  01:00:00,20,21,3600000,3600000,3600000,3600000\n");
    // A meter file with only its date column adds no result, which leaves the four dates and the
    // six columns above: 10.
    Write(QStringLiteral("Meter.csv"), "Date/Time\n");
    Extract();
    Building().ReadResultFiles();
    ASSERT_EQ(Reports().NbResults(), 10);
    // The node's part of the key is split off the system's name and then cut before "INLET", so
    // the node's place and its kind take a title word each.
    EXPECT_EQ(Titles(4), QStringList({"SYST-1", "MIXED AIR", "INLET NODE", "System Node Temp", "[C]"}));
    // "INLET" after "PIPE" opens no node part.
    EXPECT_EQ(Titles(5), QStringList({"SYST-1", "PIPE INLET NODE", "System Node Temp", "", "[C]"}));
    struct TCase
    {
        int Index;
        const char* Unit;
    };
    // Results 6 to 9 are gas, propane, fuel oil and a column naming no fuel, which falls back to
    // kW. All start from 3600000 J, so a value still equal to that was not converted.
    for (const TCase& c : {TCase{6, "[m³]"}, TCase{7, "[L]"}, TCase{8, "[L]"}, TCase{9, "[kW]"}}) {
        SCOPED_TRACE(c.Index);
        // The cubic metre sign is not ASCII, so the expected unit has to be decoded as UTF-8.
        EXPECT_EQ(Reports().Result(c.Index).title[4], QString::fromUtf8(c.Unit));
        EXPECT_NE(Reports().Result(c.Index).values[0], 3600000);
    }
}

TEST_F(EplusBuildingHourly, TheMonthlyDemandIsTheMonthsPeakOfTheEnergysHourlyResult)
{
    Extract();
    Building().ExecuteReports();
    // January's hours hold 7200 and 10800 J of electricity.
    EXPECT_NEAR(Building().GetMonthlyDemand(1, 0), 0.003, 1e-12);
    // No hourly column holds energy 2, and month 13 does not exist; both answer zero rather than
    // fail.
    EXPECT_EQ(Building().GetMonthlyDemand(2, 0), 0);
    EXPECT_EQ(Building().GetMonthlyDemand(1, 13), 0);
}

TEST_F(EplusBuildingHourly, TheResultsStepReadsTheReportsWhateverTheRunsOutcome)
{
    // The run is marked as failed first, to show that the results step neither skips the reports
    // nor turns the outcome back into a success.
    Calculation().SetRunOK(false);
    // This one call does what the other tests do in steps: it extracts the files, lists the
    // systems and reads the hourly results, so no Extract comes before it.
    Building().ExecuteResults();
    EXPECT_FALSE(Calculation().RunOK());
    EXPECT_EQ(Building().SimulatedHvacSystems().Names(), QStringList({"SYST-1", "SYST-2", "SYST-3"}));
    EXPECT_DOUBLE_EQ(Building().GetComputedArea(), 1076.3910416708912862);
    EXPECT_EQ(Reports().NbResults(), 9);
    EXPECT_NEAR(Building().GetMonthlyConsumption(1, 0), 1600, 1e-9);
}
