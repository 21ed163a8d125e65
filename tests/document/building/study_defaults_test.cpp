/*
 * Exercises the study's default values, which come from the reference data and not from the file.
 * A Get method asks for the answer and converts it; the matching Set method records or writes it,
 * depending on the energy source, the user's changes and a force flag. The fake data answers what
 * the test sets and remembers the arguments it was asked with, so both the result and the question
 * are checked. Lookups happen at the call, so an answer may be changed after Load.
 */
#include "document/building/study_record.h"
#include "document/building/study_fixture.h"
#include "document/core/code_converters.h"

namespace
{

using StudyDefaultsTest = StudyFixture;

}  // namespace

// The efficiency is 100 / answer, rounded to two decimals: 1.25 gives 80 and 0.3 gives 333.33. An
// answer of 0 gives 0 without a division, and -1 gives the marker for no default.
TEST_F(StudyDefaultsTest, HotWaterEfficiencyIsTheInverseOfTheEnginesAnswer)
{
    const struct
    {
        double Answer;
        double Default;
    } cases[] = {{1.0, 100}, {1.25, 80}, {0.3, 333.33}, {0, 0}, {-1, TXMLEtudeContainer::NoStudyDefault}};
    for (const auto& c : cases) {
        Load(Num("DHWEnergy", 1001) + Txt("New", "1"));
        data.Efficiency = c.Answer;
        EXPECT_DOUBLE_EQ(refStudy->GetDefaultDHWEfficiency(), c.Default) << c.Answer;
        EXPECT_EQ(data.LastProjectType, TOrvProjectType::ptNewConstruction);
        EXPECT_EQ(data.LastSource, TOrvHeatingSource::hsElectricity);
    }
    // The same lookup without New and with another energy code shows that both arguments come from
    // the study.
    Load(Num("DHWEnergy", 1003));
    refStudy->GetDefaultDHWEfficiency();
    EXPECT_EQ(data.LastProjectType, TOrvProjectType::ptExistingBuilding);
    EXPECT_EQ(data.LastSource, TOrvHeatingSource::hsPropane);
}

// The new default is 100 / 1.25 = 80 for both sources and is recorded for both. Electricity also
// takes it as its value, even though the element is marked modified; the other source keeps its
// 70.
TEST_F(StudyDefaultsTest, ElectricHotWaterFollowsItsDefaultAnotherSourceKeepsAChangedValue)
{
    data.Efficiency = 1.25;
    for (int energy : {1001, 1002}) {
        Load(Num("DHWEnergy", energy) + Num("DHWEfficiency", 70));
        TXMLElementVokelle* efficiency = refStudy->Get_DHWEfficiency();
        efficiency->Set_Mod(true);
        EXPECT_TRUE(refStudy->SetDefaultDHWEfficiency());
        EXPECT_DOUBLE_EQ(efficiency->Get_DefModValueDouble(), 80) << energy;
        EXPECT_DOUBLE_EQ(efficiency->Get_ValueDouble(), energy == 1001 ? 80 : 70) << energy;
    }
    // A failed lookup records nothing and keeps the value.
    data.Efficiency = -1;
    // The call still returns true after a failed lookup, so the result does not tell whether a
    // default was found.
    Load(Num("DHWEnergy", 1001) + Num("DHWEfficiency", 70));
    EXPECT_TRUE(refStudy->SetDefaultDHWEfficiency());
    EXPECT_FALSE(refStudy->Get_DHWEfficiency()->HasDefModValueDouble());
    EXPECT_DOUBLE_EQ(refStudy->Get_DHWEfficiency()->Get_ValueDouble(), 70);
}

// Writing the energy is enough to move the efficiency; no Set method is called. The change to
// electricity replaces the 70 although it is marked modified.
TEST_F(StudyDefaultsTest, ANewHotWaterEnergyMovesTheEfficiencyDefault)
{
    data.Efficiency = 1.0;
    Load(Num("DHWEnergy", 1002) + Num("DHWEfficiency", 70));
    refStudy->Get_DHWEfficiency()->Set_Mod(true);
    refStudy->Get_DHWEnergy()->Set_ValueDouble(1001);
    EXPECT_DOUBLE_EQ(refStudy->Get_DHWEfficiency()->Get_ValueDouble(), 100);
}

// A new building takes its region from the code stored with the weather data, 4052 for region B,
// and passes its roof type on to the lookup. The answer is rounded to two decimals.
TEST_F(StudyDefaultsTest, InsulationOfANewBuildingComesFromItsRegionAndRoofType)
{
    data.Roof = 31.234;
    data.Wall = 18.005;
    Load(Txt("New", "1") + Num("RoofsType", 3301) +
         QStringLiteral("<WeatherData><PEBCValueDouble>4052</PEBCValueDouble></WeatherData>"));
    EXPECT_DOUBLE_EQ(refStudy->GetDefaultRoofInsulation(), 31.23);
    EXPECT_EQ(data.LastProvince, static_cast<int>(TOrvProvinces::pvQuebec));
    EXPECT_EQ(data.LastRegion, static_cast<int>(TOrvRegions::regionB));
    EXPECT_EQ(data.LastRoofType, static_cast<int>(TOrvRoofType::rTypeII));
    // 18.005 has no exact binary form and may round to either side, so the tolerance accepts 18.00
    // and 18.01.
    EXPECT_NEAR(refStudy->GetDefaultWallInsulation(), 18.0, 0.011);
    // The city is still at its starting value, so the region was not asked for by city.
    EXPECT_EQ(data.LastCity, -1);
}

// An existing building takes two lookups: the station gives a reference city, and the region
// answered for that city goes into the insulation lookup. Stations that are no reference city are
// asked for as undefined, and the answer is used all the same.
TEST_F(StudyDefaultsTest, AnExistingBuildingAsksForTheRegionOfItsReferenceCity)
{
    data.Roof = 20;
    data.Region = 3;
    const struct
    {
        int Station;
        TOrvReferenceCity City;
    } cases[] = {{1, TOrvReferenceCity::rcMontreal},
                 {2, TOrvReferenceCity::rcUndefined},
                 {4, TOrvReferenceCity::rcQuebec},
                 {15, TOrvReferenceCity::rcSchefferville},
                 {16, TOrvReferenceCity::rcUndefined}};
    for (const auto& c : cases) {
        Load(Num("WeatherData", c.Station));
        EXPECT_DOUBLE_EQ(refStudy->GetDefaultRoofInsulation(), 20);
        EXPECT_EQ(data.LastCity, static_cast<int>(c.City)) << c.Station;
        EXPECT_EQ(data.LastProvince, static_cast<int>(TOrvProvinces::pvQuebec));
        // 3 is the fake's answer for the city, not a number stored in the study.
        EXPECT_EQ(data.LastRegion, 3);
    }
}

// The roof is marked as changed and the wall is not. Without force the roof keeps 35 while the
// wall follows its reference 12; with force the roof is overwritten by 20 as well.
TEST_F(StudyDefaultsTest, InsulationTheUserEnteredStaysUnlessForced)
{
    data.Roof = 20;
    data.Wall = 12;
    Load(Num("RoofsIsolation", 35) + Num("WallsIsolation", 30));
    refStudy->Get_RoofsIsolation()->Set_PropChanged(true);
    EXPECT_TRUE(refStudy->SetDefaultRoofInsulation(false));
    EXPECT_DOUBLE_EQ(refStudy->Get_RoofsIsolation()->Get_ValueDouble(), 35);
    EXPECT_TRUE(refStudy->SetDefaultRoofInsulation(true));
    EXPECT_DOUBLE_EQ(refStudy->Get_RoofsIsolation()->Get_ValueDouble(), 20);
    EXPECT_TRUE(refStudy->SetDefaultWallInsulation(false));
    EXPECT_DOUBLE_EQ(refStudy->Get_WallsIsolation()->Get_ValueDouble(), 12);
    // An answer that is no insulation writes nothing.
    data.Wall = 0;
    // An answer of 0 is treated like a failed lookup, so even a forced call leaves the 30 in place
    // and still returns true.
    refStudy->Get_WallsIsolation()->Set_ValueDouble(30);
    EXPECT_EQ(refStudy->GetDefaultWallInsulation(), TXMLEtudeContainer::NoStudyDefault);
    EXPECT_TRUE(refStudy->SetDefaultWallInsulation(true));
    EXPECT_DOUBLE_EQ(refStudy->Get_WallsIsolation()->Get_ValueDouble(), 30);
}

TEST_F(StudyDefaultsTest, ProposedExteriorLightingPowerFollowsTheLightingRanks)
{
    // Types 1, 3 and 2 rank 1, 2 and 3; R 0.4 and 50 % give A = 0.8.
    const struct
    {
        int ReferenceType;
        int ProposedType;
        // The lookup receives ranks, not type codes. From type 2 to type 3 the rank falls from 3
        // to 2, so the power is 10 / 0.8 = 12.5; comparing the codes themselves would give 8. The
        // unknown type 9 also ranks below type 2.
        double Power;
    } cases[] = {{1, 3, 8.0}, {3, 1, 12.5}, {3, 3, 10}, {2, 3, 12.5}, {2, 9, 12.5}};
    for (const auto& c : cases) {
        for (bool fromProposed : {false, true}) {
            Load(Num("ExtLightingType", c.ReferenceType) + Num("ExtLightingPower", 10),
                 Num("ExtLightingType", c.ProposedType) + Num("ExtLightingPct", 50));
            // Either study may be asked; the result goes to the proposed one, and the reference
            // power stays at 10.
            TXMLEtudeContainer* asked = fromProposed ? propStudy : refStudy;
            EXPECT_TRUE(asked->SetProposedExteriorLightingPower());
            EXPECT_DOUBLE_EQ(propStudy->Get_ExtLightingPower()->Get_ValueDouble(), c.Power)
                << c.ReferenceType << " " << c.ProposedType;
            EXPECT_DOUBLE_EQ(refStudy->Get_ExtLightingPower()->Get_ValueDouble(), 10);
        }
    }
    // Rounded to 0.1, halves away from zero.
    data.LightingRatio = 0.5;
    // The factor is 1 - 0.5 * 0.5 = 0.75, and 10.5 * 0.75 = 7.875 becomes 7.9.
    Load(Num("ExtLightingType", 1) + Num("ExtLightingPower", 10.5),
         Num("ExtLightingType", 3) + Num("ExtLightingPct", 50));
    EXPECT_TRUE(refStudy->SetProposedExteriorLightingPower());
    EXPECT_DOUBLE_EQ(propStudy->Get_ExtLightingPower()->Get_ValueDouble(), 7.9);
}

TEST_F(StudyDefaultsTest, NoExteriorLightingPowerWithoutAQuotientAStudyOrForANewBuilding)
{
    // A full replacement toward a lower rank has no quotient.
    data.LightingRatio = 1;
    // The factor is 1 - 1 * 100 / 100 = 0, which the fake answers with -1 instead of dividing. The
    // call returns false and the stored 4 survives.
    Load(Num("ExtLightingType", 3) + Num("ExtLightingPower", 10),
         Num("ExtLightingType", 1) + Num("ExtLightingPct", 100) + Num("ExtLightingPower", 4));
    EXPECT_FALSE(refStudy->SetProposedExteriorLightingPower());
    EXPECT_DOUBLE_EQ(propStudy->Get_ExtLightingPower()->Get_ValueDouble(), 4);

    data.LightingRatio = 0.4;
    Load(Txt("New", "1") + Num("ExtLightingType", 1) + Num("ExtLightingPower", 10),
         Txt("New", "1") + Num("ExtLightingType", 3) + Num("ExtLightingPct", 50));
    EXPECT_FALSE(refStudy->SetProposedExteriorLightingPower());
    EXPECT_EQ(Stored(propStudy->Get_ExtLightingPower()), "<none>");

    // With a single building there is no proposed study to write to, and the call returns false.
    document.LoadFromBytes("<Root><VocationItem><Etude/></VocationItem></Root>");
    root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
    EXPECT_FALSE(root->ReferenceStudy()->SetProposedExteriorLightingPower());
}
