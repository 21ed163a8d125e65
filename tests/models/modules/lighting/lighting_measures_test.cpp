/*
 * Checks the savings, remaining consumption and costs of the optimization measures of a lighting
 * zone. A test builds a zone on a chosen scenario, switches measures on through Select and
 * compares the figures with hand-computed ones. The measures of a zone depend on one another: one
 * can exclude another, or leave it a changed consumption to work on. Many figures start from 1560
 * kWh, which is 20 lamps of 30 W over 2600 hours.
 */
#include "models/modules/lighting/lighting_measures.h"

#include "models/modules/lighting/lighting_test_support.h"

#include <gtest/gtest.h>

namespace
{

using enum TOrveclOptimizationMeasureType;

// The test database where scenario 100 (one for one) also allows FB,
// scenario 200 (rearrangement) AR and DH, and scenario 400 (exit signs) CC.
QString MeasuresDatabase()
{
    // QString::replace changes nothing when it does not find its text. If the base database is
    // reworded, AR, DH or CC are then no longer allowed and the Selected() check in Select fails.
    return TestLightingDatabaseWith(QStringLiteral("<MesFB>FALSE</MesFB>"), QStringLiteral("<MesFB>TRUE</MesFB>"))
        .replace(QStringLiteral("<ActionNo>3</ActionNo><okIntZone>TRUE</okIntZone>"),
                 QStringLiteral("<ActionNo>3</ActionNo><okIntZone>TRUE</okIntZone><MesAR>TRUE</MesAR>"
                                "<MesDH>TRUE</MesDH>"))
        .replace(QStringLiteral("<okExitSign>TRUE</okExitSign><RefIndex>-1</RefIndex>"),
                 QStringLiteral("<okExitSign>TRUE</okExitSign><RefIndex>-1</RefIndex><MesCC>TRUE</MesCC>"));
}

class LightingMeasuresTest : public TLightingModelTest
{
protected:
    LightingMeasuresTest() : TLightingModelTest(MeasuresDatabase()) {}

    // Sets the inputs first and then switches the measure on. Selected() can stay false after
    // SetSelected(true), when the scenario does not allow the measure or another one excludes it,
    // so it is checked here before a test trusts the figures. The reference is to the zone's own
    // measure, and its figures follow later changes to the zone.
    static TOrvEclOptimizationMeasure& Select(TOrvEclZone* zone, TOrveclOptimizationMeasureType Kind,
                                              double Pourcentage = 0, int NumberOf = 0, int Index = -1)
    {
        TOrvEclOptimizationMeasure& measure = *zone->Measures().FindByType(Kind);
        measure.SetPourcentage(Pourcentage);
        measure.SetNumberOf(NumberOf);
        measure.SetIndexList(Index);
        measure.SetSelected(true);
        EXPECT_TRUE(measure.Selected()) << measure.Tag().toStdString();
        return measure;
    }
};

// The new luminaires of the one-for-one zone use 1560 kWh.
TEST_F(LightingMeasuresTest, LowBallastFactorSavesWhatTheLampsNoLongerUse)
{
    TOrvEclZone* zone = LightingInteriorZone(NewLightingProject());
    const TOrvEclOptimizationMeasure& ballast = Select(zone, ecomFB, 0, 0, 0);
    // Entry 0 replaces a ballast factor of 0.88 by 0.78, and the ratio of about 0.886 is the share
    // of the consumption that remains. The measure's consumption is therefore a negative
    // difference and its savings are the same amount with the sign turned.
    EXPECT_NEAR(ballast.EconFactor(), 0.78 / 0.88, 1e-12);
    EXPECT_NEAR(ballast.Consumption(), -177.2727273, 1e-6);  // (0.78 / 0.88 - 1) × 1560
    EXPECT_NEAR(ballast.KwhSavings(), 177.2727273, 1e-6);
    // The ballasts do not end the one-for-one state, so both savings add up: 390 + 177.27, given
    // as a whole number.
    EXPECT_TRUE(zone->IsOneForOneReplacement());
    // 390 from the replacement, plus the ballasts.
    EXPECT_EQ(zone->KwhSavings(), 567);
}

TEST_F(LightingMeasuresTest, TwoLevelLightingAndDetectorsShareTheConsumptionLeft)
{
    TOrvEclZone* zone = LightingInteriorZone(NewLightingProject());
    const TOrvEclOptimizationMeasure& twoLevels = Select(zone, ecom2N, 50, 3);
    EXPECT_DOUBLE_EQ(twoLevels.KwhSavings(), 312);  // 1560 × 50 % × 0.4
    EXPECT_DOUBLE_EQ(twoLevels.Consumption(), 1248);
    EXPECT_DOUBLE_EQ(twoLevels.GetCostsByType(0), 120);  // 40 $ × 3
    EXPECT_DOUBLE_EQ(zone->Measures().KwhSavings(), 312);

    // The two measures exclude each other, so two-level lighting goes off before the detectors are
    // selected. They then work on the full 1560 kWh again, not on the 1248 left before.
    zone->Measures().FindByType(ecom2N)->SetSelected(false);
    const TOrvEclOptimizationMeasure& detectors = Select(zone, ecomDP, 50, 3);
    EXPECT_DOUBLE_EQ(detectors.KwhSavings(), 156);  // 1560 × 50 % × 0.2
    EXPECT_DOUBLE_EQ(zone->Measures().DetectorsSavings(), 156);
    EXPECT_DOUBLE_EQ(detectors.GetCostsByType(0), 60);  // 20 $ × 3, no installation outside a regulation
}

// Central control at 40 % by zone kind; scenario 300 (regulation, 20 lamps
// of 30 W) inside and outside, scenario 400 for exit signs.
struct TCentralControlCase
{
    // Becomes the suffix of the test name, so it must be unique and hold letters and digits
    // without spaces.
    const char* Name;
    int Scenario;
    TOrveclZoneType Kind;
    int Shifts;
    double Savings;
};

class LightingCentralControlTest : public LightingMeasuresTest, public testing::WithParamInterface<TCentralControlCase>
{
};

TEST_P(LightingCentralControlTest, SavesByZoneKind)
{
    const TCentralControlCase& c = GetParam();
    TOrvEclZone* zone = LightingZone(NewLightingProject(), c.Scenario, c.Kind, 20, 10, false, c.Shifts);
    // The savings belong to one scenario; a zone that landed on another would make the comparison
    // below meaningless.
    ASSERT_EQ(zone->ScenarioID(), c.Scenario);
    // With two shifts the consumption rises to 2808 kWh, but the factor 2600 / 4680 brings it back
    // to 1560, hence the same 187.2 as with one. Exit signs accept the measure and still save 0.
    EXPECT_NEAR(Select(zone, ecomCC, 40, 2).KwhSavings(), c.Savings, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    , LightingCentralControlTest,
    testing::Values(
        // 40 % × 1560 × factor 1 × 0.3
        TCentralControlCase{"InteriorOneShift", 300, TOrveclZoneType::ecztInterior, 1, 187.2},
        // 40 % × 2808 × (2600 / 4680) × 0.3
        TCentralControlCase{"InteriorTwoShifts", 300, TOrveclZoneType::ecztInterior, 2, 187.2},
        // 40 % × 2520 (4200 h) × 50 %, whatever the database factor
        TCentralControlCase{"Exterior", 300, TOrveclZoneType::ecztExterior, 1, 504},
        TCentralControlCase{"ExitSigns", 400, TOrveclZoneType::ecztExitSigns, 1, 0}),
    [](const testing::TestParamInfo<TCentralControlCase>& info) { return std::string(info.param.Name); });

TEST_F(LightingMeasuresTest, DetectorsInARegulationPayTheirInstallation)
{
    TOrvEclZone* zone = LightingZone(NewLightingProject(), 300);
    ASSERT_TRUE(zone->IsRegulation());
    // The share gives 5 of the 10 luminaires, and 5 × 50 $/h × 20 h is 5000 $ on top of 60 $ for
    // the detectors.
    const TOrvEclOptimizationMeasure& detectors = Select(zone, ecomDP, 50, 3);
    // 20 $ × 3 + 10 luminaires × 50 % × 50 $/h × 20 h
    EXPECT_DOUBLE_EQ(detectors.GetCostsByType(0), 5060);
    EXPECT_DOUBLE_EQ(detectors.GetCostsByType(1), 0);
    // The luminaires stay: they cost nothing.
    EXPECT_DOUBLE_EQ(zone->LumiAfter().TotalCosts(), 0);
    EXPECT_DOUBLE_EQ(zone->Costs(), 5060);
}

// Scenario 200 rearranges into 12 single-lamp luminaires of 100 W (3120
// kWh); the height reduction of entry 1 (4 %) and the reflectors (6 % below
// 20 ft) act on the rearranged consumption.
TEST_F(LightingMeasuresTest, ReflectorsAndHeightReductionInARearrangement)
{
    TOrvEclZone* zone = LightingZone(NewLightingProject(), 200, TOrveclZoneType::ecztInterior, 50);
    zone->LumiAfter().SetNumberOfLamps(12);
    zone->LumiAfter().SetNumberOfLampsPerLuminaire(1);
    zone->Execute();
    // The height reduction acts first: 3120 / 0.96 is 3250. The reflectors start from that 3250,
    // not from 3120, so exchanging the two would change both savings.
    const TOrvEclOptimizationMeasure& height = Select(zone, ecomDH, 0, 0, 1);
    const TOrvEclOptimizationMeasure& reflectors = Select(zone, ecomAR);
    ASSERT_TRUE(zone->IsReaAndNot1for1());
    EXPECT_NEAR(height.KwhSavings(), 130, 1e-9);                     // 3120 / 0.96 - 3120
    EXPECT_NEAR(reflectors.KwhSavings(), 3250 / 0.94 - 3250, 1e-9);  // on 3120 + 130
    EXPECT_NEAR(zone->ReplacementConsumption(), 3250 / 0.94, 1e-9);
    EXPECT_DOUBLE_EQ(height.GetCostsByType(0) + height.GetCostsByType(1), 0);
    // 10 $ a luminaire, shared by the upper lumens limit between the types.
    EXPECT_NEAR(reflectors.Costs(), 120, 1e-9);
}

TEST_F(LightingMeasuresTest, AMeasureNotSelectedSavesAndCostsNothing)
{
    TOrvEclZone* zone = LightingInteriorZone(NewLightingProject());
    TOrvEclOptimizationMeasure& twoLevels = Select(zone, ecom2N, 50, 3);
    // The 50 % and the number 3 stay set; the selection alone takes the savings and costs to zero
    // and leaves the consumption untouched.
    twoLevels.SetSelected(false);
    EXPECT_DOUBLE_EQ(twoLevels.KwhSavings(), 0);
    EXPECT_DOUBLE_EQ(twoLevels.Costs(), 0);
    EXPECT_DOUBLE_EQ(twoLevels.Consumption(), 1560);  // what is left for the detectors
}

}  // namespace
