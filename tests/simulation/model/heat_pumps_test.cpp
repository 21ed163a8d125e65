/*
 * Checks how heat pumps take their ratings from the catalogue variables, how a list picks units
 * for a required capacity, and which values and sections it hands to the expand file. The fixture
 * loads the variables, adds three water-to-water units and runs Execute to fill them. Tests then
 * state the demand with SetWWvalues or SetWAvalues and run ExecuteWW or ExecuteWA before they read
 * the selection, flows and well type or expand a unit. The last test leaves the fixture aside and
 * looks at the units a new building holds.
 */
#include "simulation/model/heat_pumps.h"

#include "framework/model/text_lines.h"
#include "framework/template/expand_file.h"
#include "simulation/model/expand_sections.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"
#include "support/model_doubles.h"

#include <gtest/gtest.h>

namespace
{

using H = TOrvHeatPumpType;
using M = TOrvEnergyTransfertMode;

// An expand file that keeps the sections asked of it.
class TFakeExpand : public IOrvExpandSections
{
public:
    TOrvCustomExpandFile& ExpandFile() override { return File; }
    // Only the section name is kept, so a test sees which sections were asked for and in what
    // order. Returning true reports each one as added.
    bool AddStringsPP(const QString& SectionName, bool) override
    {
        Sections << SectionName;
        return true;
    }
    QString Value(const char* Name) const { return File.ListVal().Values(QLatin1String(Name)); }

    TOrvCustomExpandFile File;
    QStringList Sections;
};

// A catalogue of three water-to-water heating units of 10, 20 and 40, and
// a water-to-air cooling unit, with ground wells of 1, 2 and 3 length units.
class HeatPumps : public ::testing::Test
{
protected:
    HeatPumps()
    {
        // In a WWCH line the first two items are the rated capacity and power, the capacity
        // coefficients start at the third and the power coefficients at the eighth. A WARF line
        // puts the sensible capacity second, which moves the power to third place.
        VarLibrary().loadLib(TextLines("[==V.BUILDING==]\n"
                                       "HP_NBCH=0|9|2|0\nHP_NBRF=0|0|19|0\n"
                                       "HP_WWCH0=10|1|0.1|0.2|0.3|0.4|0.5|1.1|1.2|1.3|1.4|1.5\n"
                                       "HP_WWCH1=20|2\nHP_WWCH2=40|4\n"
                                       "HP_WARF0=30|21|3|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0\n"
                                       "HP_NBS=0|2|0|2\nHP_NBF=0|0|0|3\nHP_NBI=0|0|0|9\n"
                                       "HP_WWS=A|B\nHP_AAS=TIMED|RESISTIVE\nHP_AAF=-10|5|40\nHP_AAI=1\n"
                                       "[==V.PLANT==]\nGEO_LONG=1|2|3|4\nGEO_MFLO=0.1|0.2|0.3|0.4\n"));
        // Has to follow loadLib, since the variable files are read from the library at this point,
        // and to precede Execute, which takes the ratings from them.
        InitGlobalVarFiles(TOrvLanguage::lgFrench);
        for (int i = 0; i < 3; ++i)
            Add(ww, H::hptWaterToWater, M::etmHeating, i);
        ww.Execute();
    }
    ~HeatPumps() override { FreeGlobalInputFiles(); }

    static TOrvHeatPump* Add(TOrvHeatPumpList& List, H Type, M Mode, int RefNo)
    {
        // The list owns the unit, so the returned pointer is valid only while the list holds it.
        // The reference number must be set before Execute because it picks the catalogue line: 0
        // reads HP_WWCH0.
        TOrvHeatPump* unit = List.GetItem(List.Add(std::make_unique<TOrvHeatPump>(&List, Type, Mode)));
        unit->SetRefNo(RefNo);
        return unit;
    }
    QList<int> Selected(int Mode) const
    {
        // Keeps the order of selection and repeats an index for each further unit of the same
        // size.
        QList<int> indexes;
        for (int i = 0; i < ww.NumberOf(Mode); ++i)
            indexes << ww.IndexOfSelected(Mode, i);
        return indexes;
    }

    TOrvHeatPumpList ww{nullptr, M::etmHeating, H::hptWaterToWater};
};

TEST_F(HeatPumps, TheCatalogueGivesRatedValuesAndCoefficients)
{
    const TOrvHeatPump& first = *ww.GetItem(0);
    EXPECT_EQ(first.Name(), QStringLiteral("HP_WWCH0"));
    EXPECT_DOUBLE_EQ(first.RatedCapacity(), 10);
    EXPECT_DOUBLE_EQ(first.RatedPower(), 1);
    EXPECT_DOUBLE_EQ(first.GetQLoadOrCapCoeff(1), 0.1);
    EXPECT_DOUBLE_EQ(first.GetQLoadOrCapCoeff(5), 0.5);
    EXPECT_DOUBLE_EQ(first.GetPowerCoeff(1), 1.1);
    // Positions past what the line holds read 0, not the last item.
    EXPECT_DOUBLE_EQ(first.GetPowerCoeff(5), 0);
    EXPECT_DOUBLE_EQ(ww.GetItem(1)->GetQLoadOrCapCoeff(1), 0);
    EXPECT_EQ(first.Pnb(), 9);
    EXPECT_EQ(first.Snb(), 2);
    EXPECT_EQ(first.GetSvalue(1), QStringLiteral("B"));
    EXPECT_EQ(ww.Name(), QStringLiteral("WW HEATING"));

    TOrvHeatPumpList wa(nullptr, M::etmCooling, H::hptWaterToAir);
    TOrvHeatPump& cooling = *Add(wa, H::hptWaterToAir, M::etmCooling, 0);
    wa.Execute();
    EXPECT_TRUE(cooling.IsWAandCooling());
    // Here the line is 30|21|3, so 21 is the sensible capacity and 3 the power.
    EXPECT_DOUBLE_EQ(cooling.RatedSensCap(), 21);
    EXPECT_DOUBLE_EQ(cooling.RatedPower(), 3);
}

TEST_F(HeatPumps, ModeZeroTakesTheLargestUnitsThatFitUpToTen)
{
    struct TCase
    {
        double Required;
        QList<int> Indexes;
        double Power;
    };
    // Each step takes the largest unit that fits what is left, or the smallest when none fits. For
    // 75: 40 leaves 35, 20 leaves 15, 10 leaves 5, and one more 10 covers the rest, 80 in total. A
    // demand of 1000 stops at ten units of 40, which is 400, and a demand of 0 selects nothing.
    const TCase cases[] = {
        {75, {2, 1, 0, 0}, 80},
        {0, {}, 0},
        {1000, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 400},
        {5, {0}, 10},
    };
    for (const TCase& c : cases) {
        ww.SetWWvalues(0, 0.002, 4, c.Required);
        ww.ExecuteWW(0);
        EXPECT_EQ(Selected(0), c.Indexes) << c.Required;
        EXPECT_DOUBLE_EQ(ww.HpPower(0), c.Power) << c.Required;
    }
    // Four units of 80 share twice the rated water flow.
    ww.SetWWvalues(0, 0.002, 4, 75);
    ww.ExecuteWW(0);
    // Both flow rates are per unit, hence the division by the four selected units.
    EXPECT_DOUBLE_EQ(ww.LoadFlowRate(), 0.002 * 2 / 4);
    EXPECT_DOUBLE_EQ(ww.SourceFlowRate(), 80.0 / 25092000 / 4);
}

TEST_F(HeatPumps, ModeOneTakesOneUnitAndTheWellsFollowThePower)
{
    ww.SetWWvalues(0, 0.002, 4, 15);
    ww.ExecuteWW(1);
    // Mode one picks the smallest unit that covers the demand: 15 needs the unit of 20. No unit
    // reaches the 500 asked for below, so the largest, 40, is taken.
    EXPECT_EQ(Selected(0), QList<int>{1});
    EXPECT_DOUBLE_EQ(ww.SourceFlowRate(), 0.002);
    // 20 / 30 of well: the first well type is long enough.
    EXPECT_EQ(ww.WellTypeOf(), 0);
    ww.SetWWvalues(0, 0.002, 4, 500);
    ww.ExecuteWW(1);
    EXPECT_EQ(Selected(0), QList<int>{2});
    ww.SetWWvalues(1, 0.002, 4, 75);
    ww.ExecuteWW(0);
    // 80 + 80 over 30 is longer than every library well.
    EXPECT_EQ(ww.WellTypeOf(), 3);
    // The longest GEO_LONG value is 4, so a longer need stays at the last index, 3, whose flow
    // limit is the fourth item of GEO_MFLO.
    EXPECT_DOUBLE_EQ(ww.GetWellMaxFlowRate(3), 0.4);
}

TEST_F(HeatPumps, TheExpandedValuesOfASelectedUnit)
{
    ww.SetWWvalues(0, 0.0002, 4, 5);
    ww.ExecuteWW(1);
    TFakeExpand expand;
    // Demand was given for mode 0 only, so mode 1 has no selected unit and the call adds no
    // section.
    ww.ExecuteExpandedWW(expand, QStringLiteral("Loop HP"), 1, 0);
    EXPECT_TRUE(expand.Sections.isEmpty());
    ww.ExecuteExpandedWW(expand, QStringLiteral("Loop HP"), 0, 0);
    EXPECT_EQ(expand.Value("HP1"), QStringLiteral("Loop HP"));
    EXPECT_EQ(expand.Value("HP2"), QStringLiteral("heating"));
    EXPECT_EQ(expand.Value("HP13"), QStringLiteral("10.00"));
    EXPECT_EQ(expand.Value("HP16"), QStringLiteral("4.0000"));
    // The load flow ratio is 2 (0.0002 over the nominal 0.0001).
    EXPECT_EQ(expand.Value("HP24"), QStringLiteral("0.80000000"));
    EXPECT_EQ(expand.Sections, QStringList{"HP.EXP.0"});
    ww.ExecuteExpandedGHX(expand, QStringLiteral("GHX"), -1);
    EXPECT_EQ(expand.Value("HP5"), QStringLiteral("0.100000"));
    ww.ExecuteExpandedGHX(expand, QStringLiteral("GHX"), 2);
    EXPECT_EQ(expand.Value("HP6"), QStringLiteral("0.200000"));
    // Each GHX call asks for the same two sections, in this order. The fake accumulates names, so
    // mid(1) skips the HP.EXP.0 left by the heat pump call.
    EXPECT_EQ(expand.Sections.mid(1), (QStringList{"HP.EXP.3.0", "HP.EXP.3.1", "HP.EXP.3.0", "HP.EXP.3.1"}));
}

TEST_F(HeatPumps, AnAutosizedWaterToAirUnit)
{
    TOrvHeatPumpList wa(nullptr, M::etmHeating, H::hptWaterToAir);
    Add(wa, H::hptWaterToAir, M::etmHeating, 0);
    wa.SetWAvalues(5, -1, 0, 0.2, 0.0003);
    // The fixture's catalogue has no line for a water-to-air heating unit, yet one unit is
    // selected and its sensible ratio is 1.
    wa.ExecuteWA();
    EXPECT_EQ(wa.NumberOf(0), 1);
    EXPECT_DOUBLE_EQ(wa.SensibleRatio(), 1);
    TFakeExpand expand;
    wa.ExecuteExpandedWA(expand, QStringLiteral("WAHP"));
    for (const char* name : {"HP11", "HP12", "HP13", "HP15"})
        EXPECT_EQ(expand.Value(name), QStringLiteral("Autosize")) << name;
    // This value stays a number while the four above are written as Autosize.
    EXPECT_EQ(expand.Value("HP14"), QStringLiteral("0.00"));
    EXPECT_EQ(expand.Sections, QStringList{"HP.EXP.1"});
}

TEST(HeatPumpsOfABuilding, ANewBuildingHoldsItsCatalogueUnits)
{
    TFakeProject project;
    TFakeCalculation calculation{TOrvCalculationType::ctEPlus};
    // The building is given pointers to the project and the calculation, so they are declared
    // first and outlive it.
    TStubBuilding building{&project, nullptr, &calculation};
    // The lists of 5, 5, 15 and 1 checked below leave 15 units, and the water-to-air heating list
    // is read up to index 14, its fifteenth.
    EXPECT_EQ(building.HeatPumps().Count(), 41);
    EXPECT_EQ(building.HeatPumps(H::hptWaterToWater, M::etmHeating).Count(), 5);
    EXPECT_EQ(building.HeatPumps(H::hptWaterToWater, M::etmCooling).Count(), 5);
    EXPECT_EQ(building.HeatPumps(H::hptWaterToAir, M::etmCooling).Count(), 15);
    const TOrvHeatPumps& aa = building.HeatPumps(H::hptAirToAir, M::etmHeating);
    ASSERT_EQ(aa.Count(), 1);
    EXPECT_EQ(aa.GetItem(0)->Name(), QStringLiteral("HP_AA"));
    const TOrvHeatPumps& wa = building.HeatPumps(H::hptWaterToAir, M::etmHeating);
    // The reference number follows the position in the list and ends the catalogue name, while the
    // single air-to-air unit has a name without a number.
    EXPECT_EQ(wa.GetItem(14)->RefNo(), 14);
    EXPECT_EQ(wa.GetItem(14)->Name(), QStringLiteral("HP_WACH14"));
    // Addresses are compared: an undefined type returns the building's full list itself, not an
    // empty list or a copy.
    EXPECT_EQ(&building.HeatPumps(H::hptUndefined, M::etmHeating), &building.HeatPumps());
}

}  // namespace
