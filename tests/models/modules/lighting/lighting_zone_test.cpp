/*
 * Checks the energy, lumen, cost and bonus figures of lighting zones against values worked out by
 * hand. Helpers build a project and a zone on a small test database; the zone combines its
 * scenario with its existing and new luminaires, and the project's zone list then adds the zones
 * up. Derived fixtures replace pieces of the database text before the model is built, so one
 * factor can change while the rest stays put. The last tests fix the text forms: the column of one
 * zone, the table of all zones and the debug-like listing with its totals.
 */
#include "models/modules/lighting/lighting_zone.h"

#include "models/modules/lighting/lighting_test_support.h"

#include <gtest/gtest.h>

namespace
{

using enum TOrveclLuminaireType;

// The inherited constructors let derived fixtures pass their own database text, while plain tests
// use the default one.
class LightingZoneModelTest : public TLightingModelTest
{
protected:
    using TLightingModelTest::TLightingModelTest;
};

// Zone of scenario 100, 20 lamps in 10 luminaires on both lines, 2600 h:
//   existing: luminaire 10, 40 W, 2000 lm/W -> 80 000 lm a lamp, 1 600 000 lm,
//             2600 × 20 × 40 / 1000 = 2080 kWh
//   new:      luminaire 20, 30 W, 2500 lm/W -> 75 000 lm a lamp, 1 500 000 lm,
//             2600 × 20 × 30 / 1000 = 1560 kWh
//   one for one: 10 = 10 luminaires and 0.8 × 1.6 M <= 1.5 M <= 1.2 × 1.6 M
//   maximum limit: 1.2 × 1.6 M / 75 000 / 2 = 12.8 -> 12 luminaires >= 10, HLR 1
//   lamps reduction: 2600 × (20 × 2/2 - 20) × 30 / 1000 = 0
//   replacement consumption 1560, savings 0.25 × 1560 = 390
//   reference max(2080, 1560 + 390) = 2080
//   costs (type 0 only, HLR 1): lamps 20 × 10 + luminaires 10 × 100
//        + installation 10 × 20 h × 50 $/h = 11 200
TEST_F(LightingZoneModelTest, AnInteriorOneForOneZoneDerivedByHand)
{
    TOrvEclProject& project = NewLightingProject();
    TOrvEclZone* zone = LightingInteriorZone(project);
    // Validity comes first because an invalid zone reports 0 kWh saved, which would make the later
    // figures misleading.
    ASSERT_TRUE(zone->IsValid());
    EXPECT_TRUE(zone->IsOneForOneReplacement());
    EXPECT_DOUBLE_EQ(zone->LumensHighLimitRatio(), 1);
    EXPECT_DOUBLE_EQ(zone->LampsReductionSavings(), 0);
    EXPECT_DOUBLE_EQ(zone->UtilisatonFactorSavings(), 0);
    EXPECT_DOUBLE_EQ(zone->ReplacementConsumption(), 1560);
    EXPECT_DOUBLE_EQ(zone->ReplacementSavings(), 390);
    EXPECT_DOUBLE_EQ(zone->NewSystemSavings(), 390);
    // The unvalidated figure is computed whatever the state of the zone; KwhSavings() equals it
    // here because the zone is valid.
    EXPECT_EQ(zone->NotValidatedKWhSavings(), 390);
    EXPECT_EQ(zone->KwhSavings(), 390);
    EXPECT_EQ(zone->ReferenceConsumption(), 2080);
    // 390 / 2080 × 100: the savings are measured against the reference, not against the new
    // consumption.
    EXPECT_DOUBLE_EQ(zone->SavingsRatio(), 18.75);
    // Existing minus new, 2080 - 1560. The difference line below counts the other way round, new
    // minus existing, and so shows -520.
    EXPECT_DOUBLE_EQ(zone->ConsumptionDifference(), 520);
    // 1 500 000 / 1 600 000 lm × 100.
    EXPECT_DOUBLE_EQ(zone->LumensAfterPourcentage(), 93.75);
    EXPECT_DOUBLE_EQ(zone->GetCostsByType(0), 11200);
    EXPECT_DOUBLE_EQ(zone->GetCostsByType(1), 0);
    EXPECT_DOUBLE_EQ(zone->Costs(), 11200);
    EXPECT_DOUBLE_EQ(zone->TalvoBonusFactor(), 0);  // "Bonus1f1" 0: no bonus
    EXPECT_DOUBLE_EQ(zone->BonusDollars(), 0);

    const TOrvEclDiffLuminaire& diff = zone->DiffLuminaire();
    EXPECT_FALSE(diff.GetIsTotal());
    EXPECT_EQ(diff.NumberOfLuminaires(), 0);
    EXPECT_DOUBLE_EQ(diff.LampsConsumption(), -520);
    // The percentages take the existing line as their base: -520 / 2080 × 100.
    EXPECT_DOUBLE_EQ(diff.LampsConsumptionPourcentage(), -25);
    EXPECT_DOUBLE_EQ(diff.LampsIllumination(), -100000);
    // The zone covers 1000 units of area, so -100 000 lm gives -100 by area.
    EXPECT_DOUBLE_EQ(diff.LampsIlluminationByArea(), -100);
}

// From 20 ft on, the luminaires cost "CostLumiHI" (200 $) and take
// "CostInstallHI" hours (40 h at 50 $/h) instead of 100 $ and 20 h.
TEST_F(LightingZoneModelTest, HighInstallationsCostTheirOwnPrices)
{
    TOrvEclProject& project = NewLightingProject();
    // 19.9 sits just under the threshold and 20 exactly on it, which proves that the limit itself
    // already counts as high.
    const TOrvEclLuminaire& low = LightingInteriorZone(project, 20, 19.9)->LumiAfter();
    EXPECT_DOUBLE_EQ(low.LuminairesCosts(), 1000);
    EXPECT_DOUBLE_EQ(low.InstallationCosts(), 10000);
    EXPECT_DOUBLE_EQ(low.LampsCosts(), 200);
    const TOrvEclLuminaire& high = LightingInteriorZone(project, 20, 20)->LumiAfter();
    // Ten luminaires in both cases: 10 × 200 $, then 10 × 40 h × 50 $/h. The lamps stay at 200 $,
    // since their price does not depend on the height, which gives 22 200 $ in total.
    EXPECT_DOUBLE_EQ(high.LuminairesCosts(), 2000);
    EXPECT_DOUBLE_EQ(high.InstallationCosts(), 20000);
    EXPECT_DOUBLE_EQ(high.TotalCosts(), 22200);
    // The existing line costs nothing.
    EXPECT_DOUBLE_EQ(high.Zone()->LumiBefore().TotalCosts(), 0);
}

TEST_F(LightingZoneModelTest, AZoneWithoutScenario)
{
    TOrvEclProject& project = NewLightingProject();
    TOrvEclZone* zone = project.NewZone();
    // Without a scenario each value must be neutral for the formulas that use it: savings factors
    // become 0, while multipliers such as the lumens adjustment become 1.
    EXPECT_DOUBLE_EQ(zone->EconFactor(), 0);
    EXPECT_DOUBLE_EQ(zone->LumensAjustmentFactor(), 1);
    // A bonus factor of 1 leaves nothing extra to pay, because the bonus rests on the part above
    // 1; the percentage is therefore 0.
    EXPECT_DOUBLE_EQ(zone->TalvoBonusFactor(), 1);
    EXPECT_DOUBLE_EQ(zone->TalvoBonusPourcentage(), 0);
    EXPECT_DOUBLE_EQ(zone->TalvoBonusHours(), 0);
    EXPECT_DOUBLE_EQ(zone->LampsReductionEconFactor(), 1);
    // The limits still exist and fall back on the default ratios 0.9 and 1.15.
    EXPECT_DOUBLE_EQ(zone->Lumens().FindByType(TOrveclLimitType::eclmMin)->Ratio(), 0.9);
    EXPECT_DOUBLE_EQ(zone->Lumens().FindByType(TOrveclLimitType::eclmMax)->Ratio(), 1.15);
    EXPECT_EQ(zone->KwhSavings(), 0);
    EXPECT_EQ(zone->ReferenceConsumption(), 0);
    EXPECT_DOUBLE_EQ(zone->SavingsRatio(), 0);
    EXPECT_DOUBLE_EQ(zone->Costs(), 0);
}

// Half as many lamps a luminaire after as before: 2600 × (20 × 0.5 - 20) ×
// 30 / 1000 = -780 kWh, which the replacement consumption takes in.
class LightingLampsReductionTest : public LightingZoneModelTest
{
protected:
    // The count after the change drops from 2 to 1 lamp a luminaire in the database text, while
    // the count before stays at 2.
    LightingLampsReductionTest()
        : LightingZoneModelTest(TestLightingDatabaseWith(QStringLiteral("<NbLaLuAfter>2</NbLaLuAfter>"),
                                                         QStringLiteral("<NbLaLuAfter>1</NbLaLuAfter>")))
    {
    }
};

TEST_F(LightingLampsReductionTest, FewerLampsALuminaireCountAgainstTheSavings)
{
    TOrvEclZone* zone = LightingInteriorZone(NewLightingProject());
    // 1 lamp after / 2 lamps before.
    EXPECT_DOUBLE_EQ(zone->LampsReductionEconFactor(), 0.5);
    EXPECT_DOUBLE_EQ(zone->LampsReductionSavings(), -780);
    // 1560 - 780. The replacement savings are then 0.25 × 780 = 195, so the lower lamp count
    // shrinks them too.
    EXPECT_DOUBLE_EQ(zone->ReplacementConsumption(), 780);
    EXPECT_DOUBLE_EQ(zone->ReplacementSavings(), 195);
    // The result is -585: a loss is kept as a negative number and not cut off at 0.
    EXPECT_EQ(zone->KwhSavings(), 195 - 780);
    // The reference never falls below the existing consumption.
    EXPECT_EQ(zone->ReferenceConsumption(), 2080);
}

// Scenario 200 rearranges 50 lamps of luminaire 10 (4 000 000 lm) into 12
// single-lamp luminaires 30 (100 W, 500 000 lm a lamp). Without "LmMax" it is
// no one-for-one replacement: the maximum is 1.15 × 4 M / 500 000 = 9.2 -> 9
// luminaires, so HLR = 9 / 12 = 0.75. Consumption 2600 × 12 × 100 / 1000 =
// 3120 kWh; costs 12 × 20 + 12 × 300 + 12 × 50 h × 50 $/h = 33 840 $.
struct TRearrangementCase
{
    const char* Name;
    // Kept as text because it is pasted into the database as it stands.
    const char* EcoFactorNC;
    double ReplacementSavings;
    // The share of the costs up to the limit: 0.75 × 33 840 = 25 380.
    double CostsType0;
    // The share above the limit, 0.25 × 33 840 = 8460, or 0 when there is no factor for new
    // constructions.
    double CostsType1;
};

// GoogleTest sets the parameter before it constructs the fixture, which is why the constructor can
// already build the database from GetParam(). The first replacement adds a factor of 0.4 to the
// scenario with action 3, the second puts in the new construction factor of the case.
class LightingRearrangementTest : public LightingZoneModelTest,
                                  public testing::WithParamInterface<TRearrangementCase>
{
protected:
    LightingRearrangementTest()
        : LightingZoneModelTest(
              TestLightingDatabaseWith(QStringLiteral("<ActionNo>3</ActionNo><okIntZone>"),
                                       QStringLiteral("<ActionNo>3</ActionNo><EcoFactLO>0.4</EcoFactLO><okIntZone>"))
                  .replace(QStringLiteral("<EcoFactorNC>0.3</EcoFactorNC>"),
                           QStringLiteral("<EcoFactorNC>%1</EcoFactorNC>").arg(QLatin1String(GetParam().EcoFactorNC))))
    {
    }

    TOrvEclZone* RearrangedZone()
    {
        // The zone starts with 50 existing lamps; the new line is then set by hand to 12
        // luminaires of one lamp each.
        TOrvEclZone* zone = LightingZone(NewLightingProject(), 200, TOrveclZoneType::ecztInterior, 50);
        zone->LumiAfter().SetNumberOfLamps(12);
        zone->LumiAfter().SetNumberOfLampsPerLuminaire(1);
        // The maximum is 1.15 × 4 000 000 = 4 600 000 lm, so the excess has to be justified.
        // Costs() is compared with the unvalidated costs below, which needs a zone that counts.
        zone->SetJustified(true);  // 6 M lm is above the maximum
        // Execute() comes last, after the lamp counts and the justification it has to take into
        // account.
        zone->Execute();
        return zone;
    }
};

TEST_P(LightingRearrangementTest, TheNewLuminairesAboveTheUpperLimitEarnTheNewConstructionFactor)
{
    const TRearrangementCase& c = GetParam();
    TOrvEclZone* zone = RearrangedZone();
    ASSERT_EQ(zone->ScenarioID(), 200);
    EXPECT_TRUE(zone->IsReaAndNot1for1());
    EXPECT_DOUBLE_EQ(zone->LumensHighLimitRatio(), 0.75);
    EXPECT_DOUBLE_EQ(zone->ReplacementConsumption(), 3120);
    // A tolerance is used because products such as 0.75 × 0.4 are not exact in binary.
    EXPECT_NEAR(zone->ReplacementSavings(), c.ReplacementSavings, 1e-9);
    EXPECT_NEAR(zone->GetNotValidatedCostsByType(0), c.CostsType0, 1e-9);
    EXPECT_NEAR(zone->GetNotValidatedCostsByType(1), c.CostsType1, 1e-9);
    EXPECT_EQ(zone->Status(), TOrveclZoneStatusType::eczsJustified);
    // Without a new construction factor the sum is 25 380, not 33 840: the cost of the 3
    // luminaires above the limit appears in neither type.
    EXPECT_NEAR(zone->Costs(), c.CostsType0 + c.CostsType1, 1e-9);
}

// The empty first argument leaves out the prefix of the test names. The last one names each test
// after its case, so Name must be unique and hold letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    , LightingRearrangementTest,
    testing::Values(
        // (0.75 × 0.4 + 0.25 × 0.3) × 3120
        TRearrangementCase{"WithFactor", "0.3", 1170, 25380, 8460},
        // 0.75 × 0.4 × 3120; the quarter above the limit is nobody's cost
        TRearrangementCase{"WithoutFactor", "0", 936, 25380, 0}),
    [](const testing::TestParamInfo<TRearrangementCase>& info) { return std::string(info.param.Name); });

TEST_F(LightingZoneModelTest, ANewConstructionPutsEveryCostInTypeOne)
{
    TOrvEclZone* zone =
        LightingZone(NewLightingProject(), 200, TOrveclZoneType::ecztInterior, 12, 10, /*IsNew=*/true);
    ASSERT_EQ(zone->ScenarioID(), 200);
    // The ratio splits costs between the two types. A new construction shifts the whole share to
    // type 1, whereas the rearrangement above splits it 0.75 to 0.25.
    EXPECT_DOUBLE_EQ(zone->GetNewConstructionRatio(0), 0);
    EXPECT_DOUBLE_EQ(zone->GetNewConstructionRatio(1), 1);
    // 12 lamps in 6 luminaires: 12 × 20 + 6 × 300 + 6 × 50 h × 50 $/h.
    EXPECT_DOUBLE_EQ(zone->GetNotValidatedCostsByType(0), 0);
    EXPECT_DOUBLE_EQ(zone->GetNotValidatedCostsByType(1), 17040);
    // With no existing system to compare with, the difference and the lumen percentage are 0
    // instead of a figure against nothing.
    EXPECT_DOUBLE_EQ(zone->ConsumptionDifference(), 0);
    EXPECT_DOUBLE_EQ(zone->LumensAfterPourcentage(), 0);
    // Types 0 and 1 are the valid ones; another index throws.
    EXPECT_THROW(zone->GetNewConstructionRatio(2), EOrvException);
}

// Scenario 100 with "Bonus1f1" and "BonusHours" set; 2600 h and a
// replacement saving 390 kWh, aid 0.2 $/kWh.
struct TBonusCase
{
    const char* Name;
    // Factor and Hours are text for the same reason as above: they go straight into the database
    // elements.
    const char* Factor;
    const char* Hours;
    double Dollars;
};

class LightingBonusTest : public LightingZoneModelTest, public testing::WithParamInterface<TBonusCase>
{
protected:
    // Both elements are replaced together, and the two-argument arg() fills %1 and %2 in one pass.
    LightingBonusTest()
        : LightingZoneModelTest(TestLightingDatabaseWith(
              QStringLiteral("<Bonus1f1>0</Bonus1f1><BonusHours>0</BonusHours>"),
              QStringLiteral("<Bonus1f1>%1</Bonus1f1><BonusHours>%2</BonusHours>")
                  .arg(QLatin1String(GetParam().Factor), QLatin1String(GetParam().Hours))))
    {
    }
};

// The expected amount is min(hours / 2600, 1) × 390 × (|factor| - 1) × 0.2. For 8000 hours the
// share is 1, giving 390 × 0.1 × 0.2 = 7.8. A factor of 0 means no bonus rather than an extra of
// -1, and negative hours pay nothing rather than taking money back.
TEST_P(LightingBonusTest, TheBonusPaysTheExtraFactorForTheBonusHours)
{
    TOrvEclProject& project = NewLightingProject();
    project.InitVar();
    TOrvEclZone* zone = LightingInteriorZone(project);
    EXPECT_NEAR(zone->BonusDollars(), GetParam().Dollars, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(, LightingBonusTest,
                         testing::Values(
                             // 1300 / 2600 × 390 × 0.1 × 0.2
                             TBonusCase{"HalfTheHours", "1.1", "1300", 3.9},
                             // the time share is capped at 1
                             TBonusCase{"MoreHoursThanWorked", "1.1", "8000", 7.8},
                             // the sign of the factor does not count
                             TBonusCase{"NegativeFactor", "-1.1", "1300", 3.9},
                             TBonusCase{"NoFactor", "0", "1300", 0},
                             TBonusCase{"NegativeHours", "1.1", "-5", 0}),
                         [](const testing::TestParamInfo<TBonusCase>& info) { return std::string(info.param.Name); });

TEST_F(LightingZoneModelTest, TheZoneListAddsInvalidZonesToTheReferenceOnly)
{
    TOrvEclProject& project = NewLightingProject();
    LightingInteriorZone(project);
    TOrvEclZone* incomplete = LightingInteriorZone(project);
    // Removing the area after the zone was built makes it invalid but leaves its consumption
    // figures, so the list has something to include or leave out.
    incomplete->SetArea(0);
    ASSERT_FALSE(incomplete->IsValid());
    EXPECT_EQ(incomplete->NotValidatedKWhSavings(), 390);
    EXPECT_EQ(incomplete->KwhSavings(), 0);

    const TOrvEclZones& zones = project.Zones();
    // 2 × 2080: the invalid zone still counts in the reference but not in the savings, which
    // lowers the ratio to 390 / 4160 × 100 = 9.375.
    EXPECT_EQ(zones.ReferenceConsumption(), 4160);
    EXPECT_EQ(zones.kWhSavings(), 390);
    EXPECT_DOUBLE_EQ(zones.SavingsRatio(), 390.0 / 4160 * 100);
    EXPECT_DOUBLE_EQ(zones.GetCostsByType(0), 11200);
    EXPECT_DOUBLE_EQ(zones.NewSystemSavings(), 390);
    // Unlike the savings and costs, this sum takes both zones, 2 × 1560.
    EXPECT_DOUBLE_EQ(zones.ReplacementConsumption(), 3120);
    // 1000 + 0, as the second zone lost its area.
    EXPECT_DOUBLE_EQ(zones.Area(), 1000);
    EXPECT_EQ(zones.NbErrors(), 1);
    // Totals by luminaire kind take every zone.
    EXPECT_EQ(zones.GetNumberOfLuminaires(ecltAfter), 20);
    EXPECT_EQ(zones.GetNumberOfLamps(ecltBefore), 40);
    // A quotient of the totals, 40 lamps / 20 luminaires, not the sum of the two zones' values.
    EXPECT_DOUBLE_EQ(zones.GetNumberOfLampsPerLuminaire(ecltBefore), 2);
    EXPECT_DOUBLE_EQ(zones.GetLampsConsumption(ecltBefore), 4160);
    // Watts, lumens per watt and height describe one lamp or luminaire, so two equal zones must
    // give the value of one and not its double.
    EXPECT_DOUBLE_EQ(zones.GetWattsPerLamp(ecltAfter), 30);
    EXPECT_DOUBLE_EQ(zones.GetLumensPerWattPerLamp(ecltBefore), 2000);
    EXPECT_DOUBLE_EQ(zones.GetInstallationHeight(ecltAfter), 10);
    // 2 × 1 500 000 lm over the remaining 1000 units of area.
    EXPECT_DOUBLE_EQ(zones.GetLampsIlluminationByArea(ecltAfter), 3000);
    EXPECT_DOUBLE_EQ(zones.EconFactor(), 0.25);
    EXPECT_DOUBLE_EQ(zones.LumensAfterPourcentage(), 93.75);
    EXPECT_EQ(zones.GetInstallationHeightValue(ecltAfter), "10,0 pi");
    EXPECT_EQ(zones.DiffLuminaire().NumberOfLamps(), 0);
    EXPECT_DOUBLE_EQ(zones.DiffLuminaire().LampsConsumption(), -1040);
    // The list's difference line is marked as a total, while a single zone's is not.
    EXPECT_TRUE(zones.DiffLuminaire().GetIsTotal());
}

TEST_F(LightingZoneModelTest, ListTotalsWithoutLuminairesAreZero)
{
    TOrvEclProject& project = NewLightingProject();
    project.NewZone();
    const TOrvEclZones& zones = project.Zones();
    // These values are quotients or averages whose base is 0 here; they must come out as 0 and not
    // as NaN.
    EXPECT_DOUBLE_EQ(zones.EconFactor(), 0);
    EXPECT_DOUBLE_EQ(zones.LumensAfterPourcentage(), 0);
    EXPECT_DOUBLE_EQ(zones.GetNumberOfLampsPerLuminaire(ecltAfter), 0);
    EXPECT_DOUBLE_EQ(zones.GetLampsIlluminationByArea(ecltAfter), 0);
    EXPECT_DOUBLE_EQ(zones.GetWattsPerLamp(ecltAfter), 0);
    // The height text is empty instead of "0,0 pi".
    EXPECT_EQ(zones.GetInstallationHeightValue(ecltAfter), "");
    EXPECT_DOUBLE_EQ(zones.SavingsRatio(), 0);
}

TEST_F(LightingZoneModelTest, TheZoneTableHasItsLinesInTheirPlaces)
{
    TOrvEclProject& project = NewLightingProject();
    const TOrvEclZone* zone = LightingInteriorZone(project);
    TOrvvarList column;
    zone->Zlist(column);
    // The position of a line is part of the format, because the table of all zones pairs titles
    // with lines by index. Inserting a line shifts everything after it.
    ASSERT_EQ(column.Count(), 110);
    EXPECT_EQ(column.Strings(0), "TypeOf=1");
    EXPECT_EQ(column.Strings(3), "LumiBefore.DBxmlID=10");
    EXPECT_EQ(column.Strings(10), "=1/1");  // the action's first abbreviation, under no key
    // An empty line is kept as a spacer and counts as a position.
    EXPECT_EQ(column.Strings(15), "");
    EXPECT_EQ(column.Strings(39), "Periods.TotalHours=2600");
    EXPECT_EQ(column.Strings(65), "LumiAfter.TotalCosts=11200");
    // The validity is written as the number 1 here, not as the word used in the listing.
    EXPECT_EQ(column.Strings(103), "IsValid01=1");
    EXPECT_EQ(column.Strings(104), "KwhSavings=390");
    EXPECT_EQ(column.Strings(109), "StatusAbrev=" + zone->StatusAbrev());
}

TEST_F(LightingZoneModelTest, TheTableOfAllZonesPutsTheZonesSideBySide)
{
    TOrvEclProject& project = NewLightingProject();
    TStringList titles;
    // The trailing equals sign belongs to the title list's own format and does not reach the
    // table.
    for (int i = 0; i < 110; ++i)
        titles.Add(QStringLiteral("T%1=").arg(i));
    TStringList table;
    // The leftover entry proves that the table is emptied even when there is no zone to write.
    table.Add(QStringLiteral("old"));
    project.Zones().Zlist(titles, table);
    EXPECT_EQ(table.Count(), 0);

    LightingInteriorZone(project);
    LightingZone(project, 300);
    project.Zones().Zlist(titles, table);
    ASSERT_EQ(table.Count(), 110);
    // A row is the key, the title and then one value per zone in list order, separated by tabs.
    EXPECT_EQ(table.Strings(1), "ScenarioID\tT1\t100\t300");
    // The key is missing on this line, so the row starts with a tab to keep the columns aligned.
    EXPECT_EQ(table.Strings(10), QStringLiteral("\tT10\t1/1\tRégu"));
    EXPECT_EQ(table.Strings(15), "\tT15\t\t");

    // A shorter title list leaves the last titles empty.
    TStringList few;
    few.Add(QStringLiteral("Type="));
    project.Zones().Zlist(few, table);
    // The zones decide the number of rows, not the titles. Still 110 after a second call, so the
    // table is refilled and not appended to.
    ASSERT_EQ(table.Count(), 110);
    EXPECT_EQ(table.Strings(0), "TypeOf\tType\t1\t1");
    EXPECT_EQ(table.Strings(1), "ScenarioID\t\t100\t300");
}

TEST_F(LightingZoneModelTest, ListingsOfTheZonesAndTheirTotals)
{
    TOrvEclProject& project = NewLightingProject();
    LightingInteriorZone(project);
    // The second zone has no scenario; it supplies the "Non" for validity while the totals remain
    // those of the first zone.
    project.NewZone();
    TOrvvarList listing;
    project.Zones().Vlist(listing);
    const QStringList lines = listing.Lines();
    // Listing lines are trimmed before the comparison, so their indentation is free to change, but
    // the text itself must match in full.
    const auto has = [&](const QString& expected) {
        for (const QString& line : lines)
            if (line.trimmed() == expected)
                return true;
        return false;
    };
    // Values by luminaire kind carry the kind's abbreviation in brackets, such as EX for the
    // existing line. The number of decimals is part of the expected text.
    for (const QString& expected :
         {QStringLiteral("KwhSavings=390"), QStringLiteral("ReferenceConsumption=2080"),
          QStringLiteral("IsValid=Non"), QStringLiteral("NumberOfLamps[EX]=20"),
          QStringLiteral("LampsConsumption[RE]=1560"), QStringLiteral("MeasuresSavings[AR]=0.0000"),
          QStringLiteral("NumberOfMeasures=1"), QStringLiteral("OpMeasureEnabled[DP]=Oui"),
          QStringLiteral("CostsByType[0]=11200.00"), QStringLiteral("IsTotal=Oui")})
        EXPECT_TRUE(has(expected)) << expected.toStdString() << "\n" << lines.join(u'\n').toStdString();
    TOrvvarList zone;
    project.Zones().GetItem(1)->Vlist(zone);
    // GetItem() counts from 0, whereas the heading numbers zones from 1.
    EXPECT_EQ(zone.Lines().first().trimmed(), "--- x Zone no 2 [ -1 ] ---=");
}

}  // namespace
