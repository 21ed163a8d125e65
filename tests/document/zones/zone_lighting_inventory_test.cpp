/*
 * Checks the lighting figures of a zone: what is sent to the lighting model, what is written back,
 * and the density and savings derived from it. A zone is computed together with its twin, the zone
 * with the same identifier in the other building, so most tests load a pair. The model of the
 * fixture records each request in reference.records and answers by simple arithmetic: half the
 * density, plus the controlled share, plus the regulation number. Tests can thus compare both the
 * request and the result.
 */
#include "document/zones/zone_rules_fixture.h"

namespace
{

class ZoneLightingInventoryTest : public ZoneRulesTest
{
protected:
    // The reference zone: its default density 8, the shares, a present
    // split and a replacement that its own computation leaves out, and
    // controls 1481 (regulation 1) on 50 %.
    static QString ReferenceZone()
    {
        // The stored number 3 differs from the default 8, so a test can tell which one was used,
        // and whether a result was written over it.
        return Zone("Z1", QStringLiteral("<ZonesLightingDensity><ValueDouble Def=\"8\">3</ValueDouble>"
                                         "</ZonesLightingDensity>") +
                              V("ZonesLightingIncandescent", 20) + V("ZonesLightingFluorescent", 70) +
                              V("ZonesLightingHighPressure", 10) + V("ZonesPresentT8Repartition", 60) +
                              V("ZonesReplacementT12ByT8", 30) + V("ZonesLightingCtrlsType", 1481) +
                              V("ZonesLightingCtrlsFraction", 50));
    }
    // The proposed zone: its own splits, replacements and reflectors, and
    // controls 1488 (regulation 8) on all of it.
    static QString ProposedZone()
    {
        // The figures differ from one another, so one that lands in the wrong slot of the record
        // shows.
        return Zone("Z1",
                    V("ZonesLightingIncandescent", 25) + V("ZonesLightingFluorescent", 75) +
                        V("ZonesPresentIncandescentRepartition", 90) +
                        V("ZonesPresentHalogenPARIRRepartition", 10) + V("ZonesPresentT12Repartition", 40) +
                        V("ZonesPresentT8Repartition", 60) + V("ZonesPresentT5HORepartition", 5) +
                        V("ZonesReplacementIncandescentByCompactFluorescent", 50) +
                        V("ZonesReplacementT8ByT5", 20) + V("ZonesReplacementSodiumHighPressureByT5HO", 70) +
                        V("ZonesAddedReflectorOnT8", 15) + V("ZonesAddedLowFactBallastOnT8", 99) +
                        V("ZonesLightingCtrlsType", 1488) + V("ZonesLightingCtrlsFraction", 100));
    }
    // The zones of building 0 come first and those of building 1 last; New selects a study of new
    // construction.
    void LoadPair(bool New = false)
    {
        Load(Category(1, "", ReferenceZone()), NewStudy(New), QString(), Category(1, "", ProposedZone()));
    }
};

TEST_F(ZoneLightingInventoryTest, BothTwinsTakeTheirFinalSplitAndDensity)
{
    LoadPair();
    // Called on the proposed zone, yet it computes both, the reference first. The order of the
    // records below relies on this.
    ASSERT_TRUE(Zone("Z1", 1)->ComputeLightingInventory());
    // The test stops here if a record is missing, since both are indexed below.
    ASSERT_EQ(reference.records.size(), 2u);

    // The reference zone: its shares, each family whole in its first type,
    // no replacement.
    const TOrvInteriorLighting& asBuilt = reference.records[0];
    // The families are in the order incandescent, fluorescent, high pressure.
    EXPECT_EQ(asBuilt[0].TypeRepartition, 20);
    EXPECT_EQ(asBuilt[1].TypeRepartition, 70);
    EXPECT_EQ(asBuilt[2].TypeRepartition, 10);
    // The XML of this zone has a T8 split of 60 and a replacement of 30; neither may reach its
    // record.
    for (const rInteriorLighting& family : asBuilt) {
        EXPECT_EQ(family.InitialRepartition, (tILvalues{100, 0, 0, 0}));
        EXPECT_EQ(family.Remplacement1, (std::array<tILvalues, 4>{}));
    }
    TXMLZone* built = Zone("Z1", 0);
    // 8 / 2 + 50 / 100 + 1.
    EXPECT_DOUBLE_EQ(Number(built->Get_ZonesLightingDensity()), 5.5);
    // The model returns the initial share plus the index of the family: 100 + 0 here, then 100 + 1
    // and 0 + 1 for fluorescent, 100 + 2 and 0 + 2 for high pressure.
    EXPECT_EQ(Number(built->Get_ZonesFinalIncandescentRepartition()), 100);
    EXPECT_EQ(Number(built->Get_ZonesFinalT12Repartition()), 101);
    EXPECT_EQ(Number(built->Get_ZonesFinalT8Repartition()), 1);
    EXPECT_EQ(Number(built->Get_ZonesFinalMercuryVaporRepartition()), 102);
    EXPECT_EQ(Number(built->Get_ZonesFinalT5HORepartition()), 2);

    // The proposed zone: its own record, the reference zone's default density.
    const TOrvInteriorLighting& retrofit = reference.records[1];
    EXPECT_EQ(retrofit[0].TypeRepartition, 25);
    // A slot stands for a lamp type within its family, so the PAR IR share is third; shares not
    // given are 0.
    EXPECT_EQ(retrofit[0].InitialRepartition, (tILvalues{90, 0, 10, 0}));
    EXPECT_EQ(retrofit[1].InitialRepartition, (tILvalues{40, 60, 0, 0}));
    EXPECT_EQ(retrofit[2].InitialRepartition, (tILvalues{0, 0, 0, 5}));
    // The first index is the type replaced, the second its replacement: T8 by T5 is [1][2] in the
    // fluorescent family.
    EXPECT_EQ(retrofit[0].Remplacement1[0][1], 50);
    EXPECT_EQ(retrofit[1].Remplacement1[1][2], 20);
    EXPECT_EQ(retrofit[2].Remplacement1[2][3], 70);
    EXPECT_EQ(retrofit[1].Remplacement2, (tILvalues{0, 15, 0, 0}));
    // The low-factor ballasts take no part.
    EXPECT_EQ(retrofit[1].BallastRemplacement, (tILvalues{}));
    TXMLZone* proposed = Zone("Z1", 1);
    // 8 / 2 + 100 / 100 + 8.
    EXPECT_DOUBLE_EQ(Number(proposed->Get_ZonesLightingDensity()), 13);
    // Initial share plus family index again: 10 + 0, 60 + 1 and 5 + 2.
    EXPECT_EQ(Number(proposed->Get_ZonesFinalHalogenPARIRRepartition()), 10);
    EXPECT_EQ(Number(proposed->Get_ZonesFinalT8Repartition()), 61);
    EXPECT_EQ(Number(proposed->Get_ZonesFinalT5HORepartition()), 7);
}

TEST_F(ZoneLightingInventoryTest, NothingIsComputedForANewBuildingOrWithoutATwin)
{
    // In new construction the call stops before it asks the model, although the twin exists.
    LoadPair(true);
    EXPECT_FALSE(Zone("Z1", 0)->ComputeLightingInventory());
    EXPECT_TRUE(reference.records.empty());
    EXPECT_EQ(Number(Zone("Z1", 0)->Get_ZonesLightingDensity()), 3);
    // The node is looked up by name, so the check does not depend on what its getter does when it
    // is absent.
    EXPECT_EQ(Zone("Z1", 0)->FindChildNode(u"ZonesFinalT12Repartition"), nullptr);

    // Here the study is of an existing building, but the second building has no zone Z1.
    Load(Category(1, "", ReferenceZone()), NewStudy(false), QString(), Category(1, "", QString()));
    EXPECT_FALSE(Zone("Z1", 0)->ComputeLightingInventory());
    EXPECT_EQ(Number(Zone("Z1", 0)->Get_ZonesLightingDensity()), 3);
}

TEST_F(ZoneLightingInventoryTest, AModelThatDoesNotAnswerChangesNothing)
{
    LoadPair();
    // With no model registered the call still returns true: the result says that there was a pair
    // to compute, not that figures were written.
    SetReferenceData(nullptr);
    EXPECT_TRUE(Zone("Z1", 0)->ComputeLightingInventory());
    SetReferenceData(&reference);
    EXPECT_EQ(Number(Zone("Z1", 0)->Get_ZonesLightingDensity()), 3);
    EXPECT_EQ(Zone("Z1", 1)->FindChildNode(u"ZonesFinalT12Repartition"), nullptr);
}

TEST_F(ZoneLightingInventoryTest, TheControlsSaveWhatTheModelLeavesOfAWholeT12Zone)
{
    // The zone gives neither a density nor a controlled share; the request uses density 1 and 100
    // %.
    Load(Category(1, "", Zone("Z1", V("ZonesLightingCtrlsType", 1482))));
    // 1 / 2 + 100 / 100 + regulation 2 leaves 3.5.
    EXPECT_DOUBLE_EQ(Zone("Z1", 0)->GetLightingControlSavings(), -2.5);
    ASSERT_EQ(reference.records.size(), 1u);
    EXPECT_EQ(reference.records[0][1].TypeRepartition, 100);
    EXPECT_EQ(reference.records[0][1].InitialRepartition, (tILvalues{100, 0, 0, 0}));
    EXPECT_EQ(reference.records[0][0].TypeRepartition, 0);

    SetReferenceData(nullptr);
    // Without an answer the saving is 0, not the whole density.
    EXPECT_EQ(Zone("Z1", 0)->GetLightingControlSavings(), 0);
    SetReferenceData(&reference);
}

TEST_F(ZoneLightingInventoryTest, ANewBuildingsDensityDropsWithItsIncandescentShare)
{
    // The Other share keeps its density, the rest drops to 30 %, and the default caps the result:
    // 5.8 becomes 5 in the second row. With only a compact share, the last row gives 10 × 0.3 = 3.
    const struct
    {
        double Other;
        double Compact;
        double Density;
        double Default;
        double Expected;
    } cases[] = {
        // 10 × 40 % + 10 × 60 % × 0.3.
        {40, 0, 10, 20, 5.8},
        {40, 0, 10, 5, 5},
        // Without any share the whole density stays, capped by the default.
        {0, 0, 10, 20, 10},
        {0, 0, 10, 4, 4},
        // A compact share alone keeps none of the density whole.
        {0, 50, 10, 20, 3},
    };
    for (const auto& c : cases) {
        // One building is enough, as this figure needs no twin.
        Load(Category(
            1, "",
            Zone("Z1", V("ZonesLightingOther", c.Other) +
                           V("ZonesLightingScrewedCompactFluorescent", c.Compact) +
                           QStringLiteral("<ZonesLightingDensity><ValueDouble Def=\"%1\">%2</ValueDouble>"
                                          "</ZonesLightingDensity>")
                               .arg(c.Default)
                               .arg(c.Density))));
        EXPECT_DOUBLE_EQ(Zone("Z1", 0)->GetLightingDensityAfterReplacement(), c.Expected)
            << c.Other << " " << c.Compact << " " << c.Default;
    }
}

}  // namespace
