/*
 * Checks the plant report readers against values written into one authored listing per engine, and
 * the load factor that the extractor works out from PS-B. Doe2PlantReaders extracts the listing of
 * an engine and builds the five readers over that extractor; a case of the table then names an
 * engine, a question to one reader and the expected number. The load factor test writes its own
 * small listing instead, so that its figures can be worked out by hand.
 */
#include "simulation/engines/doe2/doe2_plant_reports.h"
#include "simulation/engines/doe2/doe2_report_pse.h"
#include "simulation/engines/doe2/doe2_report_psf.h"

#include "simulation/engines/doe2/doe2_listing_fixture.h"
#include "simulation/engines/doe2/doe2_test_run.h"

#include <gtest/gtest.h>

namespace
{

using namespace doe2_test;

// The plant readers of one authored listing, each of every listed report.
class Doe2PlantReaders
{
public:
    // The extraction has to come first: the readers are made from the reports that the extractor
    // has indexed, and MakeListed finds them by the code given here.
    explicit Doe2PlantReaders(TOrvCalculationType Type) : Run(Type)
    {
        Run.Extractor.Extract(AuthoredDoe2Listing(Type), 9, QString(), false);
        PSE = TOrvCustomReport::MakeListed<TOrvDOE2rapportPSE>(&Run.Extractor, QStringLiteral("PS-E"));
        PSD = TOrvCustomReport::MakeListed<TOrvDOE2rapportPSD>(&Run.Extractor, QStringLiteral("PS-D"));
        PVA = TOrvCustomReport::MakeListed<TOrvDOE2rapportPVA>(&Run.Extractor, QStringLiteral("PV-A"));
        PSH = TOrvCustomReport::MakeListed<TOrvDOE2rapportPSH>(&Run.Extractor, QStringLiteral("PS-H"));
        PSF = TOrvCustomReport::MakeListed<TOrvDOE2rapportPSF>(&Run.Extractor, QStringLiteral("PS-F"));
    }

    // Comes before the readers so that it is built first and destroyed last, as they are
    // constructed with the address of its extractor.
    TDoe2TestRun Run;
    std::unique_ptr<TOrvDOE2rapportPSE> PSE;
    std::unique_ptr<TOrvDOE2rapportPSD> PSD;
    std::unique_ptr<TOrvDOE2rapportPVA> PVA;
    std::unique_ptr<TOrvDOE2rapportPSH> PSH;
    std::unique_ptr<TOrvDOE2rapportPSF> PSF;
};

using TPlantCase = TAuthoredValue<Doe2PlantReaders>;

// A row of the table below becomes a test of its own, which can be run and fails under the row's
// name.
class Doe2PlantValues : public testing::TestWithParam<TPlantCase>
{};

TEST_P(Doe2PlantValues, AnswersTheValueOfTheAuthoredListing)
{
    const TPlantCase& c = GetParam();
    // Extracts and reads the whole listing again for this one case, so the cases share no state
    // and can run in any order.
    const Doe2PlantReaders readers(c.Engine);
    // The five readers must be defined even when the case asks just one of them. This holds for
    // PS-H on DOE-2.1 too, although its unit load answers 0 there.
    EXPECT_TRUE(readers.PSE->Defined() && readers.PSD->Defined() && readers.PVA->Defined() &&
                readers.PSH->Defined() && readers.PSF->Defined());
    EXPECT_DOUBLE_EQ(c.Read(readers), c.Expected);
}

// Months count from 0 and Year is 12, so month 3 is April. The last argument of PeakDayHour picks
// the day with 0 and the hour with 1. The lambdas take auto& so that one form serves the const
// readers, and the int and bool answers are turned into double to fit the one Expected field: an
// end use that is not defined is the expected 0. Figures that a report does not give are mostly
// expected as 0 here, whereas PS-B answers -1 for a missing fuel. Names must be unique and hold
// letters and digits, as the test framework builds test names from them.
INSTANTIATE_TEST_SUITE_P(
    AuthoredListings, Doe2PlantValues,
    testing::Values(
        // PS-E: end uses by kind in fixed columns (DOE-2.1) or month cycles.
        TPlantCase{"Doe21PseLights", Doe21,
                   [](auto& r) { return r.PSE->GetEndUseEnergy(0, Use(TOrvUsageID::ueAreaLights), 0); }, 100},
        TPlantCase{"Doe21PseLightsYear", Doe21,
                   [](auto& r) { return r.PSE->GetEndUseEnergy(0, Use(TOrvUsageID::ueAreaLights), Year); },
                   1200},
        TPlantCase{"Doe21PsePeak", Doe21,
                   [](auto& r) { return r.PSE->GetEndUsePeak(0, Use(TOrvUsageID::ueMiscEquipmt), 3); }, 0.5},
        TPlantCase{"Doe21PsePeakHour", Doe21,
                   [](auto& r) { return r.PSE->PeakDayHour(1, Use(TOrvUsageID::ueSpaceHeat), 5, 1); }, 7},
        TPlantCase{"Doe21PseTotalGiven", Doe21,
                   [](auto& r) { return r.PSE->GetEndUseEnergy(0, Use(TOrvUsageID::ueTotal), Year); }, 1440},
        TPlantCase{"Doe21PseTotalFromSums", Doe21,
                   [](auto& r) { return r.PSE->GetEndUseEnergy(1, Use(TOrvUsageID::ueTotal), 4); }, 50},
        TPlantCase{"Doe21PseEndUses", Doe21, [](auto& r) { return r.PSE->GetNbOfEndUses(0); }, 2},
        TPlantCase{"Doe21PseNotGiven", Doe21,
                   [](auto& r) { return r.PSE->GetEndUseEnergy(1, Use(TOrvUsageID::ueAreaLights), 0); }, 0},
        TPlantCase{"Doe22PseMonth", Doe22,
                   [](auto& r) { return r.PSE->GetEndUseEnergy(0, Use(TOrvUsageID::ueMiscEquipmt), 1); }, 5},
        TPlantCase{"Doe22PseYear", Doe22,
                   [](auto& r) { return r.PSE->GetEndUseEnergy(0, Use(TOrvUsageID::ueTotal), Year); }, 30},
        TPlantCase{"Doe22PseZeroYearNotGiven", Doe22,
                   [](auto& r) { return r.PSE->IsEndUseDefined(0, Use(TOrvUsageID::ueTaskLights)); }, 0},
        TPlantCase{"Doe22PseLargerPeakKept", Doe22,
                   [](auto& r) { return r.PSE->GetEndUsePeak(0, Use(TOrvUsageID::ueMiscEquipmt), 1); }, 4},
        TPlantCase{"Doe22PsePeakDay", Doe22,
                   [](auto& r) { return r.PSE->PeakDayHour(0, Use(TOrvUsageID::ueMiscEquipmt), 1, 0); }, 20},
        TPlantCase{"Doe22PseEndUses", Doe22, [](auto& r) { return r.PSE->GetNbOfEndUses(1); }, 13},
        // PS-D: equipment loads by mode and overloads.
        TPlantCase{"Doe21PsdBoiler", Doe21, [](auto& r) { return r.PSD->GetEquipmentValue("BOILER", 0); },
                   120},
        TPlantCase{"Doe21PsdChiller", Doe21, [](auto& r) { return r.PSD->GetEquipmentValue("CHILLER", 1); },
                   80},
        TPlantCase{"Doe21PsdAfterTotal", Doe21, [](auto& r) { return r.PSD->GetEquipmentValue("AFTER", 1); },
                   0},
        TPlantCase{"Doe21PsdOverloaded", Doe21, [](auto& r) { return r.PSD->GetOverLoaded(1); }, 30},
        TPlantCase{"Doe22PsdLoop", Doe22, [](auto& r) { return r.PSD->GetLoopOverLoad(1); }, 25},
        TPlantCase{"Doe22PsdSecondLoop", Doe22, [](auto& r) { return r.PSD->GetLoopOverLoad(2); }, 5},
        // PV-A, PS-H.
        TPlantCase{"Doe21PvaItem", Doe21, [](auto& r) { return r.PVA->GetValue("CHILLER-1", 1, Year); }, 3.5},
        TPlantCase{"Doe22PvaLoop", Doe22, [](auto& r) { return r.PVA->GetLoopRatedValue(1, 1); }, 200},
        TPlantCase{"Doe22PvaAfterStars", Doe22, [](auto& r) { return r.PVA->GetLoopRatedValue(2, 0); }, 90},
        TPlantCase{"Doe21PshNotRead", Doe21, [](auto& r) { return r.PSH->GetUnitLoadOf("BOILER-1", 0); }, 0},
        TPlantCase{"Doe22PshUnitLoad", Doe22, [](auto& r) { return r.PSH->GetUnitLoadOf("BOILER-1", 1); },
                   20},
        // PS-F: the meter's fuel by end use and month.
        TPlantCase{"Doe21PsfPeak", Doe21, [](auto& r) { return r.PSF->PeakDemand(1, 4); }, 5},
        TPlantCase{"Doe21PsfPeakDay", Doe21, [](auto& r) { return r.PSF->PeakDayHour(1, 2, 0); }, 3},
        TPlantCase{"Doe21PsfEnergy", Doe21,
                   [](auto& r) { return r.PSF->GetEndUseValue(1, Use(TOrvUsageID::ueAreaLights), 1, 0); },
                   30},
        TPlantCase{"Doe21PsfSecondLine", Doe21,
                   [](auto& r) { return r.PSF->GetEndUseValue(1, Use(TOrvUsageID::ueSpaceHeat), 2, 11); },
                   0.25},
        TPlantCase{"Doe22PsfEnergy", Doe22,
                   [](auto& r) { return r.PSF->GetEndUseValue(1, Use(TOrvUsageID::ueMiscEquipmt), 0, 0); },
                   5},
        TPlantCase{"Doe22PsfYearPeak", Doe22,
                   [](auto& r) { return r.PSF->GetEndUseValue(1, Use(TOrvUsageID::ueAreaLights), 1, Year); },
                   3},
        TPlantCase{"Doe22PsfPeakHour", Doe22, [](auto& r) { return r.PSF->PeakDayHour(1, Year, 1); }, 8},
        TPlantCase{"Doe22PsfLineSix", Doe22,
                   [](auto& r) { return r.PSF->GetEndUseValue(1, Use(TOrvUsageID::ueTotal), 2, 0); }, 6},
        // A meter of no known fuel is not read.
        TPlantCase{"Doe22PsfUnknownMeter", Doe22,
                   [](auto& r) { return r.PSF->GetEndUseValue(0, Use(TOrvUsageID::ueAreaLights), 0, 0); },
                   0}),
    &AuthoredValueName<Doe2PlantReaders>);

// The factor is the energy divided by what the peak would use if it lasted the whole period. A
// result of -1 means that it can't be worked out.
TEST(Doe2LoadFactor, IsTheEnergyOverThePeakKeptAllTheMonth)
{
    // Two fuels share the lines, so the first number of a line belongs to fuel 1 and the second to
    // fuel 2. Under a month's name stand the energies and then the peaks.
    TDoe2TestRun run(Doe21);
    // January: 744 kWh at 1 kW; February without a peak.
    run.Extractor.Extract(TStringList(QStringList{"REPORT- PS-B UTILITY", "x", "ELECTRICITY NATURAL-GAS", "M",
                                                  "U", "-", "JAN", "744 10", "1 0", "1 1", "FEB", "672 0",
                                                  "0 0", "1 1", "-----", "YEAR", "1416 10", "1 0"}),
                          2, QString(), true);
    // January has 31 x 24 = 744 hours, and 744 / (1 x 744) = 1.0.
    EXPECT_DOUBLE_EQ(run.Extractor.FacteurUtilisation(1, 0), 1.0);
    // A peak of 0 would be the divisor here, so the answer is -1 in spite of the 672 of energy.
    EXPECT_DOUBLE_EQ(run.Extractor.FacteurUtilisation(1, 1), -1);
    // A year of 8760 hours would give 1416 / 8760, about 0.16; the expected 1.0 shows that the
    // months without figures do not lower the factor.
    EXPECT_DOUBLE_EQ(run.Extractor.FacteurUtilisation(1, Year), 1.0);
    // Fuel 2 has energy but a peak of 0 in both months, which leaves its year without a factor as
    // well.
    EXPECT_DOUBLE_EQ(run.Extractor.FacteurUtilisation(2, Year), -1);
    EXPECT_DOUBLE_EQ(run.Extractor.FacteurUtilisation(3, 0), -1);  // no such fuel
    // The last valid period is Year, 12, so 13 is refused and not read past the table.
    EXPECT_DOUBLE_EQ(run.Extractor.FacteurUtilisation(1, 13), -1);

    // Nothing has been extracted in this run, so there is no PS-B to ask, and the call must still
    // answer -1.
    TDoe2TestRun none(Doe21);
    EXPECT_DOUBLE_EQ(none.Extractor.FacteurUtilisation(1, 0), -1);
}

}  // namespace
