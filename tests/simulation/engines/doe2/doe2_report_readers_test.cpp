/*
 * Checks the readers of the energy and loads reports for both engines, first on one authored
 * listing per engine and then on short listings that reach the edge cases. Doe2Readers extracts a
 * listing and builds its readers over the same extractor, and a case of the table asks one of them
 * for one number. The later tests alter or write the lines themselves, extract them and read a
 * report, to fix the result for missing reports, repeated columns, a false count or lines that
 * lack numbers. Extraction comes before reading throughout, because the readers get their lines
 * from the extractor.
 */
#include "simulation/engines/doe2/doe2_loads_reports.h"
#include "simulation/engines/doe2/doe2_report_bep.h"
#include "simulation/engines/doe2/doe2_report_psb.h"

#include "framework/base/date_time.h"

#include "simulation/engines/doe2/doe2_listing_fixture.h"
#include "simulation/engines/doe2/doe2_test_run.h"

#include <gtest/gtest.h>

namespace
{

using namespace doe2_test;

// The readers of one authored listing, read through the extractor's index.
class Doe2Readers
{
public:
    // The readers are complete when the constructor ends. PS-B, BEPS and BEPU are asked for by
    // their code through MakeListed, while the loads readers are made without a code and read by
    // ReadOver.
    explicit Doe2Readers(TOrvCalculationType Type) : Run(Type)
    {
        Run.Extractor.Extract(AuthoredDoe2Listing(Type), 9, QString(), false);
        PSB = TOrvCustomReport::MakeListed<TOrvDOE2rapportPSB>(&Run.Extractor, QStringLiteral("PS-B"));
        // BEPS and BEPU are read by the same class and differ here by the code alone, so a change
        // to that class has to suit both tables.
        BEPS = TOrvCustomReport::MakeListed<TOrvDOE2rapportBEP>(&Run.Extractor, QStringLiteral("BEPS"));
        BEPU = TOrvCustomReport::MakeListed<TOrvDOE2rapportBEP>(&Run.Extractor, QStringLiteral("BEPU"));
        LVB = ReadOver<TOrvDOE2rapportLVB>(Run.Extractor);
        LVD = ReadOver<TOrvDOE2rapportLVD>(Run.Extractor);
        LSA = ReadOver<TOrvDOE2rapportLSA>(Run.Extractor);
        LSB = ReadOver<TOrvDOE2rapportLSB>(Run.Extractor);
        LSC = ReadOver<TOrvDOE2rapportLSC>(Run.Extractor);
    }

    // Stands first so that it is built before the readers and destroyed after them; they are
    // constructed with the address of its extractor.
    TDoe2TestRun Run;
    std::unique_ptr<TOrvDOE2rapportPSB> PSB;
    std::unique_ptr<TOrvDOE2rapportBEP> BEPS;
    std::unique_ptr<TOrvDOE2rapportBEP> BEPU;
    std::unique_ptr<TOrvDOE2rapportLVB> LVB;
    std::unique_ptr<TOrvDOE2rapportLVD> LVD;
    std::unique_ptr<TOrvDOE2rapportLSA> LSA;
    std::unique_ptr<TOrvDOE2rapportLSB> LSB;
    std::unique_ptr<TOrvDOE2rapportLSC> LSC;
};

using TValueCase = TAuthoredValue<Doe2Readers>;

// A row of the table is one test, named by the row, so a failure points to the reader and the
// figure.
class Doe2ReaderValues : public testing::TestWithParam<TValueCase>
{};

TEST_P(Doe2ReaderValues, AnswersTheValueOfTheAuthoredListing)
{
    const TValueCase& c = GetParam();
    // The listing is extracted again for this case alone, which keeps the cases independent at the
    // price of a full reading for one number.
    const Doe2Readers readers(c.Engine);
    // Compares within a few units in the last place, so sums of decimal figures need not match to
    // the last bit.
    EXPECT_DOUBLE_EQ(c.Read(readers), c.Expected);
}

// Months count from 0, with 12 for the year, and fuels from 1, while GetListFuel takes a column
// counted from 0. PS-B and BEPS answer -1 for a fuel or end use that is not given, but PS-B
// answers 0 for a month without figures: fuel 3 gives -1, month 5 of fuel 1 gives 0. In the loads
// reports 1 selects cooling and 0 heating; where a further choice follows in LS-B and LS-C, 0 is
// sensible and 1 latent. The place of these arguments differs: the mode comes first in LS-A and
// second in LS-B and LS-C. Dates are compared as doubles.
INSTANTIATE_TEST_SUITE_P(
    AuthoredListings, Doe2ReaderValues,
    testing::Values(
        // PS-B: energy and peak by fuel and month; a year line lacking a fuel
        // takes the sums of the months.
        TValueCase{"Doe21PsbJanuaryEnergy", Doe21, [](auto& r) { return r.PSB->GetEnergy(1, 0); }, 744},
        TValueCase{"Doe21PsbFebruaryGasPeak", Doe21, [](auto& r) { return r.PSB->GetPeakDemand(2, 1); }, 0.6},
        TValueCase{"Doe21PsbYearFromMonths", Doe21, [](auto& r) { return r.PSB->GetEnergy(1, Year); }, 1416},
        TValueCase{"Doe21PsbGasYearFromMonths", Doe21, [](auto& r) { return r.PSB->GetEnergy(2, Year); }, 22},
        TValueCase{"Doe21PsbYearPeak", Doe21, [](auto& r) { return r.PSB->GetPeakDemand(1, Year); }, 1.2},
        TValueCase{"Doe21PsbPeakHour", Doe21, [](auto& r) { return r.PSB->PeakDayHour(2, 1, 1); }, 7},
        TValueCase{"Doe21PsbAbsentFuel", Doe21, [](auto& r) { return r.PSB->GetEnergy(3, 0); }, -1},
        TValueCase{"Doe21PsbAbsentMonth", Doe21, [](auto& r) { return r.PSB->GetEnergy(1, 5); }, 0},
        TValueCase{"Doe21PsbSecondFuel", Doe21, [](auto& r) { return r.PSB->GetListFuel(1); }, 2},
        TValueCase{"Doe22PsbMarchEnergy", Doe22, [](auto& r) { return r.PSB->GetEnergy(1, 2); }, 100},
        TValueCase{"Doe22PsbYearEnergy", Doe22, [](auto& r) { return r.PSB->GetEnergy(2, Year); }, 120},
        TValueCase{"Doe22PsbJunePeak", Doe22, [](auto& r) { return r.PSB->GetPeakDemand(1, 5); }, 6},
        TValueCase{"Doe22PsbPeakDay", Doe22, [](auto& r) { return r.PSB->PeakDayHour(1, 3, 0); }, 4},
        TValueCase{"Doe22PsbFuelOilDefined", Doe22, [](auto& r) { return r.PSB->GetEnergy(4, 0); }, 0},
        // BEPS, BEPU: the annual energy by fuel and end use, and the totals.
        TValueCase{"Doe21BepsLights", Doe21,
                   [](auto& r) { return r.BEPS->GetAnnualEnergy(1, Use(TOrvUsageID::ueAreaLights)); }, 10},
        TValueCase{"Doe21BepsGasHeat", Doe21,
                   [](auto& r) { return r.BEPS->GetAnnualEnergy(2, Use(TOrvUsageID::ueSpaceHeat)); }, 20},
        TValueCase{"Doe21BepsTotal", Doe21,
                   [](auto& r) { return r.BEPS->GetAnnualEnergy(2, Use(TOrvUsageID::ueTotal)); }, 25},
        TValueCase{"Doe21BepsAbsentEndUse", Doe21,
                   [](auto& r) { return r.BEPS->GetAnnualEnergy(1, Use(TOrvUsageID::ueVentFans)); }, -1},
        TValueCase{"Doe21BepsTotalLine", Doe21, [](auto& r) { return r.BEPS->TotalEnergy(1, 2); }, 100},
        TValueCase{"Doe21BepsShortTotalLine", Doe21, [](auto& r) { return r.BEPS->TotalEnergy(2, 2); }, 0},
        TValueCase{"Doe21BepsPercent", Doe21, [](auto& r) { return r.BEPS->Percent(1); }, 0.5},
        TValueCase{"Doe21BepuLights", Doe21,
                   [](auto& r) { return r.BEPU->GetAnnualEnergy(1, Use(TOrvUsageID::ueAreaLights)); }, 10000},
        TValueCase{"Doe22BepsExtLights", Doe22,
                   [](auto& r) { return r.BEPS->GetAnnualEnergy(1, Use(TOrvUsageID::ueExtLights)); }, 12},
        TValueCase{"Doe22BepsGasHotWater", Doe22,
                   [](auto& r) { return r.BEPS->GetAnnualEnergy(2, Use(TOrvUsageID::ueDomHotWater)); }, 2},
        TValueCase{"Doe22BepsZeroIsNotGiven", Doe22,
                   [](auto& r) { return r.BEPS->GetAnnualEnergy(2, Use(TOrvUsageID::ueAreaLights)); }, -1},
        TValueCase{"Doe22BepsTotal", Doe22,
                   [](auto& r) { return r.BEPS->GetAnnualEnergy(1, Use(TOrvUsageID::ueTotal)); }, 78},
        TValueCase{"Doe22BepsHours", Doe22, [](auto& r) { return r.BEPS->Hours(1); }, 3},
        TValueCase{"Doe22BepsPercent", Doe22, [](auto& r) { return r.BEPS->Percent(0); }, 2.5},
        // LV-B: the announced spaces but the air make-up dummy, and their totals.
        TValueCase{"Doe21LvbSpaces", Doe21, [](auto& r) { return r.LVB->NbOfSpaces(); }, 3},
        TValueCase{"Doe21LvbExterior", Doe21, [](auto& r) { return r.LVB->NbOfSpacesExt(); }, 2},
        TValueCase{"Doe21LvbArea", Doe21, [](auto& r) { return r.LVB->TotalArea(); }, 350},
        TValueCase{"Doe21LvbPeople", Doe21, [](auto& r) { return r.LVB->TotalPeople(); }, 12},
        TValueCase{"Doe22LvbVolume", Doe22, [](auto& r) { return r.LVB->TotalVolume(); }, 1050},
        TValueCase{"Doe22LvbAirChanges", Doe22, [](auto& r) { return r.LVB->Space(1).AirChanges; }, 0.25},
        TValueCase{"Doe21LvbMultiplier", Doe21, [](auto& r) { return r.LVB->Space(1).Multiplier; }, 2},
        TValueCase{"Doe21LvbAzimuth", Doe21, [](auto& r) { return r.LVB->Space(2).Azimuth; }, 180},
        // LV-D, LS-A, LS-B, LS-C.
        TValueCase{"Doe21LvdWalls", Doe21, [](auto& r) { return r.LVD->GetUvalue(1); }, 0.4},
        TValueCase{"Doe21LvdWallArea", Doe21, [](auto& r) { return r.LVD->GetUvalue(2); }, 0.35},
        TValueCase{"Doe21LvdRoof", Doe21, [](auto& r) { return r.LVD->GetUvalue(3); }, 0.25},
        TValueCase{"Doe21LvdBelowGrade", Doe21, [](auto& r) { return r.LVD->GetUvalue(5); }, 0.6},
        TValueCase{"Doe21LsaCoolingPeak", Doe21, [](auto& r) { return r.LSA->GetPeakLoad(1); }, 40},
        TValueCase{"Doe21LsaHeatingPeak", Doe21, [](auto& r) { return r.LSA->GetPeakLoad(0); }, 35},
        TValueCase{"Doe21LsaTotal", Doe21, [](auto& r) { return r.LSA->TotalLoad(); }, 30},
        TValueCase{"Doe21LsaSpaceCooling", Doe21, [](auto& r) { return r.LSA->SpaceLoad(1, 0); }, 5},
        TValueCase{"Doe21LsaSpaceHeating", Doe21, [](auto& r) { return r.LSA->SpaceLoad(0, 1); }, 4},
        TValueCase{"Doe21LsbDesignDaysOnly", Doe21, [](auto& r) { return r.LSB->NbOfSpaces(); }, 2},
        TValueCase{"Doe21LsbCoolingSensible", Doe21, [](auto& r) { return r.LSB->GetSpaceLoad("S1", 1, 0); },
                   1.5},
        TValueCase{"Doe21LsbCoolingLatent", Doe21, [](auto& r) { return r.LSB->GetSpaceLoad("S2", 1, 1); },
                   0.5},
        TValueCase{"Doe21LsbHeating", Doe21, [](auto& r) { return r.LSB->GetSpaceLoad("S2", 0, 0); }, -4},
        TValueCase{"Doe21LsbNotADesignDay", Doe21, [](auto& r) { return r.LSB->GetSpaceLoad("S9", 1, 0); },
                   0},
        TValueCase{"Doe21LsbArea", Doe21, [](auto& r) { return r.LSB->Area(1); }, 200},
        TValueCase{"Doe21LscCoolingDate", Doe21, [](auto& r) { return r.LSC->GetPeakDate(1); },
                   EncodeDate(2007, 8, 15)},
        TValueCase{"Doe21LscHeatingDate", Doe21, [](auto& r) { return r.LSC->GetPeakDate(0); },
                   EncodeDate(2007, 1, 21)},
        TValueCase{"Doe21LscHeatingComponent", Doe21,
                   [](auto& r) { return r.LSC->GetPeakComponent(3, 0, 0); }, -4},
        TValueCase{"Doe21LscCoolingLatent", Doe21, [](auto& r) { return r.LSC->GetPeakComponent(11, 1, 1); },
                   11.5},
        TValueCase{"Doe21LscHeatingLatent", Doe21, [](auto& r) { return r.LSC->GetPeakComponent(2, 0, 1); },
                   0},
        TValueCase{"Doe22LvdWalls", Doe22, [](auto& r) { return r.LVD->GetUvalue(1); }, 0.45},
        TValueCase{"Doe22LvdBelowGrade", Doe22, [](auto& r) { return r.LVD->GetUvalue(5); }, 0.7},
        TValueCase{"Doe22LsaCoolingPeak", Doe22, [](auto& r) { return r.LSA->GetPeakLoad(1); }, 20},
        TValueCase{"Doe22LsaHeatingPeak", Doe22, [](auto& r) { return r.LSA->GetPeakLoad(0); }, 25},
        TValueCase{"Doe22LsbSpaces", Doe22, [](auto& r) { return r.LSB->NbOfSpaces(); }, 1},
        TValueCase{"Doe22LsbCoolingSensible", Doe22, [](auto& r) { return r.LSB->GetSpaceLoad("S1", 1, 0); },
                   3.5},
        TValueCase{"Doe22LsbHeating", Doe22, [](auto& r) { return r.LSB->GetSpaceLoad("S1", 0, 0); }, -5},
        TValueCase{"Doe22LscCoolingDate", Doe22, [](auto& r) { return r.LSC->GetPeakDate(1); },
                   EncodeDate(2007, 7, 21)},
        TValueCase{"Doe22LscHeatingDate", Doe22, [](auto& r) { return r.LSC->GetPeakDate(0); },
                   EncodeDate(2007, 2, 2)},
        TValueCase{"Doe22LscHeatingComponent", Doe22,
                   [](auto& r) { return r.LSC->GetPeakComponent(3, 0, 0); }, -8},
        TValueCase{"Doe22LscCoolingLatent", Doe22, [](auto& r) { return r.LSC->GetPeakComponent(3, 1, 1); },
                   3.5}),
    &AuthoredValueName<Doe2Readers>);

TEST(Doe2Readers, TakeTheUnitsAndMetersOfTheirColumns)
{
    // Texts do not fit the table above, whose answers are doubles, so units and meters are checked
    // here.
    const Doe2Readers doe21(Doe21);
    EXPECT_TRUE(doe21.PSB->Defined());
    EXPECT_EQ(doe21.PSB->Meter(2), "FM1");
    // The second argument of Unit picks the energy unit with 0 and the unit of the peak with 1, as
    // KWH and KW show for DOE-2.2.
    EXPECT_EQ(doe21.PSB->Unit(1, 1), "KW");
    // BEPS and BEPU give the same uses in different units, which explains why the lights are 10 in
    // one and 10000 in the other.
    EXPECT_EQ(doe21.BEPS->Unit(2), "MBTU");
    EXPECT_EQ(doe21.BEPU->Unit(1), "KWH");
    const Doe2Readers doe22(Doe22);
    EXPECT_TRUE(doe22.PSB->Defined());
    EXPECT_EQ(doe22.PSB->Unit(1, 0), "KWH");
    EXPECT_EQ(doe22.PSB->Unit(1, 1), "KW");
    EXPECT_EQ(doe22.PSB->Unit(2, 1), "");  // the unit stands past the second word
    EXPECT_EQ(doe22.BEPS->Unit(1), "MBTU");
    EXPECT_EQ(doe22.BEPS->NbOfEndUses(), 13);
}

TEST(Doe2Readers, AYearLineWithEveryFuelIsTaken)
{
    // The authored year line has one number for two fuels, and the reader then falls back on the
    // sums of the months. This test completes the line to show the other choice.
    TDoe2TestRun run(Doe21);
    TStringList lines = AuthoredDoe2Listing(Doe21);
    // The search needs the exact text of the line, leading spaces included, so a change to the
    // fixture's layout has to be repeated here.
    const int year = lines.IndexOf(QStringLiteral("      1416.0"));
    // Stops if the line was not found, before the index is used to overwrite it.
    ASSERT_GT(year, 0);
    lines.SetStrings(year, QStringLiteral("  1500.0  30.0"));
    run.Extractor.Extract(lines, 9, QString(), false);
    const auto psb = TOrvCustomReport::MakeListed<TOrvDOE2rapportPSB>(&run.Extractor, QStringLiteral("PS-B"));
    // Both values differ from the sums of the months, 1416 and 22, so they can come from nothing
    // but the new line.
    EXPECT_DOUBLE_EQ(psb->GetEnergy(1, Year), 1500);
    EXPECT_DOUBLE_EQ(psb->GetEnergy(2, Year), 30);
}

TEST(Doe2Readers, TwentyFuelColumnsStayWithinTheFuelTable)
{
    TDoe2TestRun run(Doe21);
    // The twenty columns have the same name and so stand for the same fuel, while the peaks and
    // the year line have fewer numbers than columns.
    QStringList lines{"REPORT- PS-B UTILITY",
                      "x",
                      QStringLiteral("ELECTRICITY ").repeated(20),
                      "M",
                      "U",
                      "-",
                      "JAN",
                      QStringLiteral("1 ").repeated(20),
                      "2",
                      "3 4",
                      "-----",
                      "YEAR",
                      "5",
                      "6"};
    run.Extractor.Extract(TStringList(lines), 9, QString(), false);
    const auto psb = TOrvCustomReport::MakeListed<TOrvDOE2rapportPSB>(&run.Extractor, QStringLiteral("PS-B"));
    EXPECT_TRUE(psb->Defined());
    // The columns are counted as they stand, repeats included, although they name a single fuel.
    EXPECT_EQ(psb->NbOfFuels(), 20);
    EXPECT_DOUBLE_EQ(psb->GetEnergy(1, 0), 1);
    // The 2 that stands under the first column is not what the fuel answers.
    EXPECT_DOUBLE_EQ(psb->GetPeakDemand(1, 0), 0);  // past the line's one number
    // The year line has a number for one column of twenty, so its 5 is passed over and the year is
    // the sum of the months, here January's 1.
    EXPECT_DOUBLE_EQ(psb->GetEnergy(1, Year), 1);
    // A fuel number beyond those known answers -1 like an absent fuel, even though there are
    // twenty columns.
    EXPECT_DOUBLE_EQ(psb->GetEnergy(13, 0), -1);
}

TEST(Doe2Readers, AReportAbsentFromTheListingIsReadForDoe22Only)
{
    // The same listing, which has no PS-B, goes through both engines, so the engine alone makes
    // the difference.
    for (const TOrvCalculationType type : {Doe21, Doe22}) {
        TDoe2TestRun run(type);
        run.Extractor.Extract(TStringList(QStringList{"REPORT- LV-A", "1"}), 9, QString(), false);
        const auto psb =
            TOrvCustomReport::MakeListed<TOrvDOE2rapportPSB>(&run.Extractor, QStringLiteral("PS-B"));
        // For DOE-2.2 a missing PS-B counts as read and empty; for DOE-2.1 the reader stays
        // undefined. Callers can therefore not take Defined as proof that the report was there.
        EXPECT_EQ(psb->Defined(), type == Doe22);
        EXPECT_DOUBLE_EQ(psb->GetEnergy(1, 0), -1);  // no fuel without its report
    }
}

TEST(Doe2Readers, ADummySpaceIsNotCountedAndTheReadingGoesToTheEnd)
{
    TDoe2TestRun run(Doe21);
    // Six lines precede the spaces, so space i stands at index 6 + i. The count of 10 is what
    // makes the reader go on after the first report.
    QStringList lines{"REPORT- LV-B SPACES", "x", "NUMBER 10", "h1", "h2", "h3"};
    for (int i = 0; i < 10; ++i)
        lines << QStringLiteral("S%1 1 %2 0 1 1 1 CRACK 1 10 30").arg(i).arg(i == 4 ? "INT" : "EXT");
    // Index 10 is 6 + 4, so this replaces the line of S4. The ending of the name marks the air
    // make-up dummy that is left out of the count.
    lines[10] = QStringLiteral("S4-AM- 1 INT 0 1 1 1 CRACK 1 10 30");
    lines << ""
          << ""
          << "REPORT- LV-A"
          << "a"
          << "b"
          << "c"
          << "REPORT- LV-B SPACES"
          << "x"
          << "S10 1 EXT 0 1 1 1 CRACK 1 10 30";
    run.Extractor.Extract(TStringList(lines), 9, QString(), false);
    // Built directly over the extractor, without a code: the reader finds both LV-B reports itself
    // and passes over the LV-A between them.
    TOrvDOE2rapportLVB lvb(&run.Extractor);
    lvb.Read();
    EXPECT_TRUE(lvb.Defined());
    EXPECT_EQ(lvb.NbOfSpaces(), 10);  // nine, then the one of the next report
    // Spaces count from 0 and the dummy leaves no gap, so the tenth one, S10, is at index 9.
    EXPECT_EQ(lvb.Space(9).Name, "S10");
    // An index past the last space answers an empty one.
    EXPECT_EQ(lvb.Space(10).Name, "");
}

TEST(Doe2Readers, AnAnnouncedCountSizesNothing)
{
    TDoe2TestRun run(Doe22);
    // The announced count still fits an int, so it is read as a valid number. The space lines
    // present decide the result, and no memory may be set aside for the two billion announced.
    run.Extractor.Extract(
        TStringList(QStringList{"REPORT- LV-B SPACES", "x", "NUMBER 2000000000", "h1", "h2", "h3",
                                "S1 1 EXT 0 1 1 1 CRACK 1 10 30", "S2 1 EXT 0 1 1 1 CRACK 1 10 30"}),
        9, QString(), false);
    TOrvDOE2rapportLVB lvb(&run.Extractor);
    lvb.Read();
    EXPECT_EQ(lvb.NbOfSpaces(), 2);
    // Two spaces of 10 each; a space made up from the count would show in the sum or in the number
    // of spaces.
    EXPECT_DOUBLE_EQ(lvb.TotalArea(), 20);
}

TEST(Doe2Readers, LoadReportsAreNotDefinedWithoutTheirReportOrTimeLine)
{
    TDoe2TestRun run(Doe22);
    // The report is present and has numbers, but the line that should begin the peaks with their
    // dates is missing, and without it nothing after it is taken.
    run.Extractor.Extract(TStringList(QStringList{"REPORT- LS-C PEAKS", "x", "no time line", "1 2 3"}), 9,
                          QString(), false);
    TOrvDOE2rapportLSC lsc(&run.Extractor);
    lsc.Read();
    EXPECT_FALSE(lsc.Defined());
    // A date of 0 stands for no peak date, so callers can tell it from a real one.
    EXPECT_EQ(lsc.GetPeakDate(0), 0);
    TOrvDOE2rapportLVB lvb(&run.Extractor);
    lvb.Read();
    // This differs from PS-B, which is defined for DOE-2.2 without its report; the rule for a
    // missing report belongs to the single reader, not to the engine.
    EXPECT_FALSE(lvb.Defined());  // missing, even for DOE-2.2
}

TEST(Doe2Readers, ASingleDatePeakIsTheCoolingOneWhenItCools)
{
    TDoe2TestRun run(Doe21);
    // The line holds one date where a listing may have one for cooling and one for heating, and
    // the reader has to decide which of the two it is.
    QStringList lines{"REPORT- LS-C PEAKS", "TIME JUL 3 HR"};
    for (int i = 0; i < 8; ++i)
        lines << "h";
    // Twelve components of 1 agree with the 12 in the total line. The positive figures make this a
    // cooling peak.
    for (int i = 0; i < 12; ++i)
        lines << "C 1 0 1 0 0";
    lines << "-"
          << "TOTAL 12 0 12 0 0";
    // The lines are laid out by position: eight head lines, the twelve components, a rule and the
    // total. Adding or removing one would shift what the reader takes for the total.
    run.Extractor.Extract(TStringList(lines), 9, QString(), false);
    TOrvDOE2rapportLSC lsc(&run.Extractor);
    lsc.Read();
    EXPECT_TRUE(lsc.Defined());
    // The listing names a month and a day but no year, and the reader sets 2007, so JUL 3 becomes
    // 3 July 2007.
    EXPECT_EQ(lsc.GetPeakDate(1), EncodeDate(2007, 7, 3));
    // No heating date is given, so the reader answers 15 January in its place, not the 0 of a
    // report that could not be read.
    EXPECT_EQ(lsc.GetPeakDate(0), EncodeDate(2007, 1, 15));
}

}  // namespace
