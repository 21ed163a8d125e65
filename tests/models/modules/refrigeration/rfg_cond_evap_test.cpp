/*
 * Checks how a condenser, and in part an evaporator, derives its figures from the entered fields:
 * fan and pump power, validation codes, stored text, display texts and list totals. Each test
 * starts from a project holding one project item and one condenser, sets fields, then reads the
 * derived values back. The condenser type and the rule version decide which entered fields count,
 * so several tests read the same object before and after a change of type.
 */
#include "rfg_test_support.h"

#include "models/modules/refrigeration/rfg_cond_evap.h"

#include <gtest/gtest.h>

namespace
{

using enum TOrvrfgComponentType;

class RfgCondEvap : public TRfgTest
{
protected:
    // Each call goes through NewProject, so objects that must share a project are added to the
    // first condenser's project instead of calling this twice. The static_cast has no run-time
    // check: it relies on NewObject building a TOrvrfgCondenseur for rctCondenseur.
    TOrvrfgCondenseur& NewCondenser(bool V3)
    {
        TOrvrfgProject& project = NewProject(V3);
        project.NewObject(rctProjet);
        return static_cast<TOrvrfgCondenseur&>(*project.NewObject(rctCondenseur));
    }
};

}  // namespace

TEST_F(RfgCondEvap, FanPowerOfEveryUnit)
{
    TOrvrfgCondenseur& condenser = NewCondenser(false);
    condenser.SetNumberOf(3);
    condenser.SetVentilatorPower(7.5);
    condenser.SetVentilatorEfficiency(90);
    condenser.SetNbOfVentilators(5);  // a condenser counts one fan power per unit
    EXPECT_EQ(condenser.NbOfVentilators(), 1);
    // 3 units of 7.5 hp at 1.341 hp per kW and 90 % efficiency give about 18.64 kW; the 5 fans
    // entered above do not multiply it.
    EXPECT_NEAR(condenser.VentilatorKW(), 3 * 7.5 / 1.3410221084277331896 / 0.9, 1e-12);

    // The version-3 rules ignore the entered efficiency: the motor curve of 7.5 hp.
    TOrvrfgCondenseur& v3 = NewCondenser(true);
    v3.SetNumberOf(3);
    v3.SetVentilatorPower(7.5);
    v3.SetVentilatorEfficiency(90);
    EXPECT_DOUBLE_EQ(v3.VentilatorEfficiency(), 0);
    EXPECT_NEAR(v3.VentilatorKW(), 3 * 7.5 / 1.3410221084277331896 / v3.Project()->GetPolyValue(0, 7.5),
                1e-12);
    // A zero efficiency gives 0 kW instead of a division by zero.
    EXPECT_DOUBLE_EQ(GetMotorKW(2, 0, 10), 0);
}

TEST_F(RfgCondEvap, PumpsCountOnlyForEvaporativeCondensers)
{
    TOrvrfgCondenseur& condenser = NewCondenser(false);
    condenser.SetNumberOf(2);
    condenser.SetNbOfPumps(2);
    condenser.SetPumpPower(3);
    condenser.SetPumpEfficiency(80);
    // No type was set, so a new condenser starts as evaporative and its pump fields count.
    EXPECT_TRUE(condenser.IsEvaporative());
    // Units and pumps are both 2 but only one factor of 2 enters: 2 x 3 hp give about 5.59 kW.
    // ListTotals, with two units and one pump, shows that it is the pump count.
    EXPECT_NEAR(condenser.PumpKW(), 2 * 3 / 1.3410221084277331896 / 0.8, 1e-12);
    EXPECT_DOUBLE_EQ(condenser.SCTmax(), 95);
    condenser.SetCondenserType(TOrvCondenserType::rctAirCooled);
    // The getters mask the pump fields by type, and SaveVar writes the masked zeros rather than
    // the 2 pumps of 3 hp entered.
    EXPECT_EQ(condenser.NbOfPumps(), 0);
    EXPECT_DOUBLE_EQ(condenser.PumpPower(), 0);
    EXPECT_DOUBLE_EQ(condenser.PumpKW(), 0);
    EXPECT_DOUBLE_EQ(condenser.SCTmax(), 105);
    condenser.SaveVar();
    EXPECT_EQ(condenser.SLvar().Values("NBP"), "0");
    EXPECT_EQ(condenser.SLvar().Values("PUIP"), "0.0000");
    EXPECT_EQ(condenser.SLvar().Values("TYPE"), "Refroidissement - air");
}

TEST_F(RfgCondEvap, StoredFieldsRoundTrip)
{
    TOrvrfgCondenseur& condenser = NewCondenser(false);
    // The type must be one with pumps, or the pump fields would be saved as 0 and the comparison
    // below would fail.
    condenser.SetCondenserType(TOrvCondenserType::rctEvaporative);
    condenser.SetCapacity(120000);
    condenser.SetVentilatorPower(7.5);
    condenser.SetVentilatorEfficiency(88);
    condenser.SetNbOfPumps(2);
    condenser.SetPumpPower(1.5);
    condenser.SetPumpEfficiency(75);
    condenser.SetRecuperation(true);
    condenser.SaveVar();
    TOrvrfgCondenseur& copy = NewCondenser(false);
    // The copy's own entries go first, so that LoadVar finds only those of the saved condenser.
    copy.SLvar().Clear();
    copy.SLvar().AddStrings(condenser.SLvar());
    copy.LoadVar();
    EXPECT_EQ(copy.CondenserType(), TOrvCondenserType::rctEvaporative);
    EXPECT_DOUBLE_EQ(copy.Capacity(), 120000);
    EXPECT_DOUBLE_EQ(copy.VentilatorPower(), 7.5);
    EXPECT_DOUBLE_EQ(copy.VentilatorEfficiency(), 88);
    EXPECT_EQ(copy.NbOfPumps(), 2);
    EXPECT_DOUBLE_EQ(copy.PumpPower(), 1.5);
    EXPECT_DOUBLE_EQ(copy.PumpEfficiency(), 75);
    EXPECT_TRUE(copy.Recuperation());
}

TEST_F(RfgCondEvap, Checks)
{
    TOrvrfgCondenseur& condenser = NewCondenser(false);
    condenser.SetName("K");
    condenser.SetDesc("K");
    condenser.SetManufacturier("M");
    condenser.SetNoModele("X");
    condenser.SetNumberOf(1);
    // The list compared below is exact, so the identification, the count and the compressor link
    // are filled in beforehand; a further code would fail the test.
    condenser.Link(condenser.Project()->NewObject(rctCompresseur), true);
    EXPECT_FALSE(condenser.IsValid());
    EXPECT_EQ(Numbers(condenser), (QList<int>{18001, 14001, 14002, 14003}));
    condenser.SetCondenserType(TOrvCondenserType::rctNone);
    condenser.SetVentilatorPower(5);
    condenser.SetCapacity(1000);
    EXPECT_FALSE(condenser.IsValid());
    // Without a type only 14000 remains, although no pump data was entered.
    EXPECT_EQ(Numbers(condenser), (QList<int>{14000}));
    condenser.SetCondenserType(TOrvCondenserType::rctWaterCooled);
    EXPECT_TRUE(condenser.IsValid());

    TOrvrfgObject* evaporator = condenser.Project()->NewObject(rctEvaporateur);
    EXPECT_FALSE(evaporator->IsValid());
    // The evaporator is left bare, so only the presence of these two codes is checked, not the
    // whole list.
    EXPECT_TRUE(Numbers(*evaporator).contains(18000));
    EXPECT_TRUE(Numbers(*evaporator).contains(18001));
}

TEST_F(RfgCondEvap, HoursAndTexts)
{
    TOrvrfgCondenseur& condenser = NewCondenser(false);
    TOrvrfgProject& project = *condenser.Project();
    auto& evaporator = static_cast<TOrvrfgEvaporateur&>(*project.NewObject(rctEvaporateur));
    EXPECT_DOUBLE_EQ(evaporator.HrsFonctAn(), 0);
    TOrvrfgObject* compressor = project.NewObject(rctCompresseur);
    EXPECT_DOUBLE_EQ(condenser.GetCompressorHoursShare(compressor), 0);  // not linked
    condenser.Link(compressor, true);
    EXPECT_DOUBLE_EQ(condenser.GetCompressorHoursShare(compressor), 0);  // no hours yet
    condenser.SetName("K1");
    condenser.SetNumberOf(2);
    condenser.SetCapacity(60000);
    EXPECT_EQ(condenser.InfoName(), "K1: 120000 Btu/h");
    Main.SetUnitesSI(true);
    // 2 units x 60000 Btu/h are 120000 Btu/h, or 35.17 kW, shown with one decimal and a comma.
    EXPECT_EQ(condenser.InfoName(), "K1: 35,2 kW");
    Main.SetUnitesSI(false);
}

TEST_F(RfgCondEvap, ListTotals)
{
    TOrvrfgCondenseur& first = NewCondenser(false);
    TOrvrfgProject& project = *first.Project();
    auto& second = static_cast<TOrvrfgCondenseur&>(*project.NewObject(rctCondenseur));
    for (TOrvrfgCondenseur* condenser : {&first, &second}) {
        condenser->SetNumberOf(2);
        condenser->SetCapacity(1000);
        condenser->SetVentilatorPower(1.5);
        condenser->SetVentilatorEfficiency(90);
        condenser->SetNbOfPumps(1);
        condenser->SetPumpPower(2);
        condenser->SetPumpEfficiency(80);
    }
    // Air cooling drops the second condenser's pump from the totals but keeps its fans and
    // capacity.
    second.SetCondenserType(TOrvCondenserType::rctAirCooled);
    // 2 condensers x 2 units x 1000 = 4000.
    EXPECT_DOUBLE_EQ(project.Condenseurs().TotalCapacity(), 4000);
    EXPECT_NEAR(project.Condenseurs().VentilatorKW(), 2 * GetMotorKW(2, 0.9, 1.5), 1e-12);
    EXPECT_NEAR(project.Condenseurs().PumpKW(), GetMotorKW(1, 0.8, 2), 1e-12);
}
