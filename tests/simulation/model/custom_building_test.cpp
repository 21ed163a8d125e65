/*
 * Checks the building model on results set by hand: names and tags, consumptions, demands, usages,
 * corrections for exit signs and cooking, water loops and geometry. TResultsBuilding answers the
 * engine queries from maps, and the base class turns these answers into the figures under test.
 * The project, rule and calculation doubles supply the settings that steer this, so a test fills
 * them and the maps before it asks the building. Months run from 0 to 11, with 12 standing for the
 * whole year.
 */
#include "simulation/model/custom_building.h"

#include "simulation/model/building_spaces.h"
#include "simulation/model/rule_face.h"
#include "simulation/model/support/model_doubles.h"

#include "framework/base/string_list.h"

#include <gtest/gtest.h>

#include <map>

namespace
{

// Rule double with fixed answers, apart from Type and Mode, which tests change to see the building
// follow its rule.
class TFakeRule : public IOrvRule
{
public:
    int TypeOf() const override { return Type; }
    TOrvCustomBuilding* Building() const override { return nullptr; }
    void SetBuilding(TOrvCustomBuilding*) override {}
    TOrvCustomBuilding* OtherBuilding() const override { return nullptr; }
    void SetOtherBuilding(TOrvCustomBuilding*) override {}
    TOrvCustomBuilding* Bproposed() const override { return nullptr; }
    TOrvProjectBuildingType GetMode() const override { return Mode; }
    QString GetAbrev() const override { return QStringLiteral("R1"); }
    QString GetTag2() const override { return QStringLiteral("1"); }
    QString GetRunInfo() const override { return QString(); }
    bool GetDoHrReports() const override { return false; }
    bool GetDoEstDemand() const override { return false; }

    int Type = 1;
    // The default is the new construction reference, for which AutoSizeALL is true even in mode 0;
    // a test of the other outcome must change it.
    TOrvProjectBuildingType Mode = TOrvProjectBuildingType::pNCref;
};

// A building whose results are set by hand: consumptions and demands by
// (energy, month), usages by (kind, usage) for the year, an area and a
// cooking transfer.
class TResultsBuilding : public TStubBuilding
{
public:
    using TOrvCustomBuilding::SetAutoSize;
    using TOrvCustomBuilding::SetAutoSizeModeField;
    using TStubBuilding::TStubBuilding;

    // A result that was not set reads as 0, the same as an engine result of nothing.
    double GetMonthlyConsumption(int Energy, int Month) const override
    {
        return Find(Consumption, Energy, Month);
    }
    double GetMonthlyDemand(int Energy, int Month) const override { return Find(Demand, Energy, Month); }
    double GetMonthlyUsage(TOrvElectricalOrFuel Kind, TOrvUsageID Usage, int Month) const override
    {
        // The combined kind goes to the base class, which adds up the electrical and fuel values
        // by calling back into this override. Answering it from the map would bypass the sum under
        // test.
        if (Kind == TOrvElectricalOrFuel::uBoth)
            return TOrvCustomBuilding::GetMonthlyUsage(Kind, Usage, Month);
        return Month == YearMonth ? Find(Usage_, static_cast<int>(Kind), static_cast<int>(Usage)) : 0;
    }
    double GetCookingTransfertConsumption(int Energy, int Month) const override
    {
        // The transfer exists for energy 2 and the whole year alone; other energies and single
        // months read 0.
        return Month == YearMonth && Energy == 2 ? CookingTransfer : 0;
    }
    TDateTime GetSimulatedPeakModeDate(int) const override { return PeakDate; }

    std::map<std::pair<int, int>, double> Consumption, Demand, Usage_;
    double CookingTransfer = 0;
    TDateTime PeakDate = 0;

    TOrvCustomBuildingSpace& AddSpace()
    {
        auto space = std::make_unique<TOrvCustomBuildingSpace>(this);
        // The reference is taken before the pointer is moved away. It stays good after the move
        // because the space itself does not change address, and the building's space list then
        // owns it.
        TOrvCustomBuildingSpace& added = *space;
        BuildingSpaces().Add(std::move(space));
        return added;
    }

private:
    static double Find(const std::map<std::pair<int, int>, double>& Values, int A, int B)
    {
        // A lookup with find leaves the map as it is, which a const method needs; operator[] would
        // insert the absent key.
        const auto it = Values.find({A, B});
        return it == Values.end() ? 0 : it->second;
    }
};

class Building : public ::testing::Test
{
protected:
    // The building receives the addresses of the three doubles, so they are declared before it:
    // members are built in that order and destroyed in reverse, and the building goes first.
    Building() : building(&project, &rule, &calculation) {}

    TFakeProject project;
    TFakeRule rule;
    TFakeCalculation calculation{TOrvCalculationType::ctDOE2};
    TResultsBuilding building;
};

// A building starts with -1 for its number, index and autosize mode, so 0 stays free as a real
// value for them.
TEST_F(Building, StartsUnnumberedAndUndefined)
{
    EXPECT_EQ(building.RefNo(), -1);
    EXPECT_EQ(building.Tag(), QStringLiteral("-1"));
    EXPECT_EQ(building.Idex(), -1);
    EXPECT_EQ(building.AutoSizeMode(), -1);
    EXPECT_TRUE(building.GoSysPlant());
    EXPECT_FALSE(building.RunOK());
    EXPECT_EQ(building.FloorWeight(), TOrvFloorWeightType::fwtUndefined);
    EXPECT_EQ(building.GetNbOfTitlesHourlyReports(), 5);
    EXPECT_EQ(building.GetTagLayer(), QStringLiteral("LAY"));
    EXPECT_EQ(building.GetTagConst(), QStringLiteral("CST"));
}

TEST_F(Building, NamesFollowTypeAndIndex)
{
    // An index of 0 adds nothing to the name and abbreviation, while a higher one adds index + 1:
    // index 1 gives REF2. Tag2 follows the type and ignores the index.
    struct TCase
    {
        TOrvBuildingType Type;
        int Idex;
        const char* Name;
        const char* Abrev;
        const char* Tag2;
    };
    const TCase cases[] = {
        {TOrvBuildingType::buReference, 0, "Référence", "REF", "0"},
        {TOrvBuildingType::buReference, 1, "Référence2", "REF2", "0"},
        {TOrvBuildingType::buProposed, 0, "Proposé", "PRO", "1"},
        {TOrvBuildingType::buUndefined, 0, "Indéfini", "x", "-1"},
    };
    for (const TCase& c : cases) {
        building.SetTypeOf(c.Type);
        building.SetIdex(c.Idex);
        EXPECT_EQ(building.Name(), QString::fromUtf8(c.Name));
        EXPECT_EQ(building.Abrev(), QString::fromUtf8(c.Abrev));
        EXPECT_EQ(building.Tag2(), QString::fromUtf8(c.Tag2));
    }
}

TEST_F(Building, TagIdNamesRuleProjectBuildingAndAutosizing)
{
    building.SetTypeOf(TOrvBuildingType::buReference);
    building.SetIdex(0);
    // The tag joins the rule's abbreviation R1, NC from the rule's mode and the building's own
    // REF. Once a section is autosized, AS and the mode number follow.
    EXPECT_EQ(building.TagID(), QStringLiteral("R1-NC-REF"));
    building.SetAutoSizeModeField(2);
    building.SetAutoSize(TOrvDoe2SectionType::dstSYSTEMS, true);
    EXPECT_TRUE(building.IsAutoSize());
    EXPECT_EQ(building.TagID(), QStringLiteral("R1-NC-REF-AS2"));

    // Economics alone is no autosizing.
    building.SetAutoSize(TOrvDoe2SectionType::dstSYSTEMS, false);
    building.SetAutoSize(TOrvDoe2SectionType::dstECONOMICS, true);
    EXPECT_FALSE(building.IsAutoSize());
}

TEST_F(Building, AutosizesEverythingInModeOneOrForTheNewConstructionReference)
{
    // Mode 0 autosizes everything here because the rule's mode is the new construction reference;
    // with the proposed mode it no longer does. Mode 1 does so whatever the rule says.
    building.SetAutoSizeModeField(0);
    EXPECT_TRUE(building.AutoSizeALL());
    rule.Mode = TOrvProjectBuildingType::pNCpro;
    EXPECT_FALSE(building.AutoSizeALL());
    building.SetAutoSizeModeField(1);
    EXPECT_TRUE(building.AutoSizeALL());
}

TEST_F(Building, ConsumptionUnderOneKwhReadsNothing)
{
    building.Consumption[{1, 12}] = 0.6;
    building.SetBuildingConsumption();
    EXPECT_EQ(building.KwhConsumption(1), 0);
    EXPECT_FALSE(building.HasEnergy(1));

    // The four values add up to 1.2, more than one, yet the total is 0: the cut is made on each
    // energy before the sum.
    for (int e = 1; e <= 4; ++e)
        building.SetKwhConsumption(e, 0.3);
    EXPECT_EQ(building.TotalKwhConsumption(), 0);
}

TEST_F(Building, EquivalentRatioStoresOverTheEfficiency)
{
    // The ratio is applied on the way in and undone on the way out. Storing 1000 with an
    // efficiency of 0.8 keeps 1000 / 0.8 = 1250, so the flag and the efficiency must be set before
    // the value.
    project.EquivalentRatio = true;
    project.Efficiency[2] = 0.8;
    building.SetKwhConsumption(2, 1000);
    // Switching the flag off shows the kept number without the conversion back.
    project.EquivalentRatio = false;
    EXPECT_DOUBLE_EQ(building.KwhConsumption(2), 1250);  // as kept
    project.EquivalentRatio = true;
    EXPECT_DOUBLE_EQ(building.KwhConsumption(2), 1000);
    // These figures start from the value as read, 1000, not from the 1250 kept. One kWh is 3.6 MJ,
    // hence 3600.
    EXPECT_DOUBLE_EQ(building.EnergyConsumption(2), 1000 / (35290 / 3412.969));
    EXPECT_DOUBLE_EQ(building.MJconsumption(2), 3600);
}

TEST_F(Building, UsedEnergiesComeFromTheYearlyResults)
{
    building.Consumption[{1, 12}] = 5000;
    building.Consumption[{2, 12}] = 2000;
    // The yearly results are copied into the building here; the map entries alone do not set the
    // used energies.
    building.SetBuildingConsumption();
    EXPECT_TRUE(building.HasEnergy(1));
    EXPECT_TRUE(building.HasEnergy(2));
    EXPECT_FALSE(building.HasEnergy(3));
    EXPECT_FALSE(building.IsTae());
    EXPECT_DOUBLE_EQ(building.TotalKwhConsumption(), 7000);
}

TEST_F(Building, RatiosOverAreaAreNothingWithoutArea)
{
    building.SetKwhConsumption(1, 1000);
    project.Billing[1] = 500;
    // There is no space yet, so the area is 0 and the ratios answer 0 instead of dividing by it.
    EXPECT_EQ(building.TotalkWhToAreaRatio(), 0);
    EXPECT_EQ(building.KWhToAreaRatio(1), 0);
    EXPECT_EQ(building.BillingkWhToAreaRatio(1), 0);
    // This one has no area in it. It is 0 because the engine's consumption is still unset, even
    // though 1000 kWh was entered above.
    EXPECT_EQ(building.BillingToConsumptionRatio(1), 0);

    building.AddSpace().SetZoneArea(100);
    EXPECT_DOUBLE_EQ(building.TotalkWhToAreaRatio(), 10);
    EXPECT_DOUBLE_EQ(building.BillingkWhToAreaRatio(1), 5);
    building.Consumption[{1, 12}] = 250;
    // The divisor is the engine's 250, not the entered 1000: 500 / 250 = 2.
    EXPECT_DOUBLE_EQ(building.BillingToConsumptionRatio(1), 2);
}

TEST_F(Building, DemandsAndLoadFactor)
{
    // January has 31 x 24 = 744 hours, so this consumption means an average of 50, and with a peak
    // of 100 the load factor is 0.5.
    building.Consumption[{1, 0}] = 744 * 50;
    building.Demand[{1, 0}] = 100;
    building.Demand[{1, 11}] = 120;
    building.Demand[{1, 6}] = 500;  // summer: not winter
    // The winter demand is the highest of the winter months, December's 120 over January's 100;
    // July's 500 is larger but does not count.
    EXPECT_DOUBLE_EQ(building.WinterDemand(1), 120);
    EXPECT_DOUBLE_EQ(building.MonthlyAverageDemand(1, 0), 50);
    EXPECT_DOUBLE_EQ(building.LoadFactor(1, 0), 0.5);
    EXPECT_EQ(building.LoadFactor(1, 3), 0);  // no demand
}

TEST_F(Building, ExitSignsAndCookingCorrectTheConsumption)
{
    building.ExitSigns().SetConsumption(1200);
    building.CookingTransfer = 300;
    // No engine consumption is set, so these figures are the corrections themselves: the signs'
    // 1200 for the year, and a twelfth of it, 100, for one month.
    EXPECT_DOUBLE_EQ(building.GetCorrectedConsumption(1, 12), 1200);
    EXPECT_DOUBLE_EQ(building.GetCorrectedConsumption(1, 3), 100);
    EXPECT_EQ(building.GetCorrectedConsumption(2, 12), 0);  // no cooking in the spaces
    TOrvCookingSpec& cooking = building.AddSpace().CookingSpec();
    // The space now has cooking on energy 1 of the cooking spec, which lets the transfer of 300
    // count for consumption energy 2. The power of 3412.969 BTU/h reads back below as 1.
    cooking.SetRepartition(1, 3412.969);
    cooking.SetPowerBTUH(3412.969);
    EXPECT_DOUBLE_EQ(building.GetCorrectedConsumption(2, 12), 300);
    // Both kinds together hold the signs' 1200 and the cooking's 300.
    EXPECT_DOUBLE_EQ(building.CorrectedUsage(TOrvElectricalOrFuel::uBoth, 12), 1500);
    EXPECT_DOUBLE_EQ(building.TotalCookingPower(1), 1);
    EXPECT_DOUBLE_EQ(building.CookingGasRatio(), 1);
}

TEST_F(Building, OtherUsageIsTheRemainderAboveTheSmallestKwh)
{
    using U = TOrvUsageID;
    const int electrical = static_cast<int>(TOrvElectricalOrFuel::uElectrical);
    building.Usage_[{electrical, static_cast<int>(U::ueTotal)}] = 1000;
    building.Usage_[{electrical, static_cast<int>(U::ueSpaceHeat)}] = 600;
    building.Usage_[{electrical, static_cast<int>(U::ueAreaLights)}] = 300;
    // Other is what the listed usages leave of the total: 1000 - 600 - 300 = 100.
    EXPECT_DOUBLE_EQ(building.TotalUsage(U::ueOther, TOrvElectricalOrFuel::uElectrical), 100);
    // Both kinds sum the engine's electrical and fuel values.
    EXPECT_DOUBLE_EQ(building.EnergyUsage(TOrvElectricalOrFuel::uBoth, U::ueSpaceHeat), 600);

    building.Usage_[{electrical, static_cast<int>(U::ueAreaLights)}] = 399.5;
    // The remainder is now 1000 - 600 - 399.5 = 0.5, below the smallest value of 1, so it reads as
    // 0.
    calculation.MinKwhValue = 1;
    EXPECT_EQ(building.TotalUsage(U::ueOther, TOrvElectricalOrFuel::uElectrical), 0);
}

TEST_F(Building, PeakMonthComesFromThePeakDate)
{
    building.PeakDate = 46000;  // 2025-12-09
    // Months count from 0, so a December date gives 11 and a February date gives 1.
    EXPECT_EQ(building.SimulatedPeakModeMonth(0), 11);
    building.PeakDate = 45689;  // 2025-02-01
    EXPECT_EQ(building.SimulatedPeakModeMonth(1), 1);
}

TEST_F(Building, SourceCurveCodes)
{
    using S = TOrvHeatingSource;
    // No source gives no code at all. Electricity has the fixed number 1 and ignores the 7 passed
    // in, while natural gas uses it.
    EXPECT_EQ(building.GetSourceCurveCode(S::hsNone, QStringLiteral("B"), QStringLiteral("7")), QString());
    EXPECT_EQ(building.GetSourceCurveCode(S::hsElectricity, QStringLiteral("B"), QStringLiteral("7")),
              QStringLiteral("B1"));
    EXPECT_EQ(building.GetSourceCurveCode(S::hsNaturalGas, QStringLiteral("B"), QStringLiteral("7")),
              QStringLiteral("B7"));
    EXPECT_EQ(building.GetSourceCurveCode(S::hsNaturalGas, QStringLiteral("B"), QString()),
              QStringLiteral("B0"));
    // Without a number of its own, the gas code depends on the rule's type: B0 for type 1 and B4
    // for type 4.
    rule.Type = 4;
    EXPECT_EQ(building.GetSourceCurveCode(S::hsNaturalGas, QStringLiteral("B"), QString()),
              QStringLiteral("B4"));
}

TEST_F(Building, ExitSignsOfAKindUseTheProjectPowerAllYear)
{
    TOrvExitSignsSpec& signs = building.ExitSigns();
    signs.SetTypeOf(TOrvExitSignsType::esLED);
    signs.SetNbOfItems(10);
    // Ten signs over 8760 hours, divided by 1000 for kWh, make the factor 87.6. The LED type looks
    // up the project's power under number 2.
    EXPECT_DOUBLE_EQ(signs.Consumption(), project.GetExitSignsPower(2) * 87.6);
    EXPECT_TRUE(building.HasExitSigns());
    signs.SetConsumption(50);  // entered: wins
    EXPECT_DOUBLE_EQ(signs.Consumption(), 50);
    // An entered 0 withdraws the entered value, and with the type undefined as well nothing is
    // left to count as exit signs.
    signs.SetConsumption(0);
    signs.SetTypeOf(TOrvExitSignsType::esUndefined);
    EXPECT_FALSE(building.HasExitSigns());
}

TEST_F(Building, SpacesTellWhichLoopsTheBuildingNeeds)
{
    EXPECT_FALSE(building.GetNeedWaterLoop(TOrvWaterLoopType::wltHot));
    // The first space asks for nothing, so the search must go past it to the second one, whose
    // process heats with hot water.
    building.AddSpace();
    TOrvProcessEquipment& process = building.AddSpace().Process();
    process.SetEnergySource(TOrvHeatingSource::hsHotWater);
    process.SetPowerBTUH(1000);
    EXPECT_TRUE(building.GetNeedWaterLoop(TOrvWaterLoopType::wltHot));
    // A need for the hot loop does not count as one for the separate wltHotLT loop.
    EXPECT_FALSE(building.GetNeedWaterLoop(TOrvWaterLoopType::wltHotLT));
}

TEST_F(Building, LoopRatedValues)
{
    // With no results for a loop the rated value is 0, and neither overloading nor undersizing is
    // reported.
    EXPECT_EQ(building.GetSimulatedLoopRatedValue(TOrvWaterLoopType::wltHot, 0), 0);
    EXPECT_EQ(building.GetSimulatedLoopRatedValue(TOrvWaterLoopType::wltDHW, 0), 0);
    EXPECT_FALSE(building.IsOverLoaded(0));
    EXPECT_FALSE(building.IsUnderSizing(1));
}

}  // namespace

namespace
{

TEST(BuildingGeometry, FootprintCodes)
{
    // Case does not matter, but the whole code must match: RECTX is unknown although it starts
    // with RECT. Unknown and empty codes give 0.
    const std::pair<const char*, int> cases[] = {
        {"RECT", 1}, {"rect", 1}, {"+SH", 10}, {"DOE22", 14}, {"C-RECT", 11}, {"", 0}, {"RECTX", 0},
    };
    for (const auto& [code, kind] : cases)
        EXPECT_EQ(TOrvCustomBuilding::GeometryKindOfCode(QString::fromLatin1(code)), kind) << code;
}

TEST(BuildingGeometry, AnUnknownCodeMakesNoGeometry)
{
    TFakeProject project;
    TStubBuilding building(&project);
    TStringList list;
    list.Add(QStringLiteral("GTYP=ZZ"));
    // Kind 0 reports the unknown code, and the building is left with a null geometry, which
    // callers have to expect.
    EXPECT_EQ(building.NewGeometry(list), 0);
    EXPECT_EQ(building.Geometry(), nullptr);
}

}  // namespace

namespace
{

TEST(BuildingGeometry, TheGeometryBelongsToItsBuildingAndRunsItsSteps)
{
    TFakeProject project;
    // The flag is set before the building is made, because the geometry is already there when
    // construction ends.
    project.MakesGeometries = true;
    TStubBuilding building(&project);
    ASSERT_NE(building.Geometry(), nullptr);
    EXPECT_EQ(building.Geometry()->Building(), &building);
    // An undefined geometry sums the surfaces it has.
    building.ExecuteGeometry();
    EXPECT_EQ(project.GeometryLog, QStringList({"sum", "boundaries"}));

    // The log is cleared before the new geometry is made, so the steps checked at the end belong
    // to it and not to the first one.
    project.GeometryLog.clear();
    TStringList list;
    list.Add(QStringLiteral("GTYP=l-sh"));
    EXPECT_EQ(building.NewGeometry(list), 4);
    EXPECT_EQ(building.Geometry()->Building(), &building);
    // A geometry with a known code is loaded and executed where the undefined one summed its
    // surfaces; both end with the boundaries.
    building.ExecuteGeometry();
    EXPECT_EQ(project.GeometryLog, QStringList({"load", "execute", "boundaries"}));
}

}  // namespace
