/*
 * Covers a building's central plant: its boilers and chillers, the water loops they serve, and the
 * plant assignment with its heat-pump loop boiler, domestic hot water and exterior lighting. Tests
 * put equipment in place by setters, by plant variables and InitVar, or by a key list and
 * LoadList, then ask for totals, needs and validity. Much of the outcome hangs on the building's
 * NeededLoops, which the tests set by hand. GetIsValid also changes state: it switches off
 * equipment on unneeded loops and adds to the building's error and warning lists, so the order of
 * calls within a test matters.
 */
#include "simulation/model/central_plant.h"

#include "simulation/model/free_cooling.h"
#include "simulation/model/heat_rejection.h"
#include "simulation/model/schedule_names.h"
#include "support/listed_lines.h"
#include "support/plant_building.h"

#include "framework/controls/value_list_editor.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

using S = TOrvHeatingSource;
using L = TOrvWaterLoopType;
using K = TOrvElectricalOrFuel;

class CentralPlant : public PlantFixture
{
protected:
    void TearDown() override
    {
        // The pick lists live in an editor shared by the process. Dropping it here keeps one
        // test's lists from changing how a later test reads its words.
        SetSharedKeyValueEditor(nullptr);
        PlantFixture::TearDown();
    }
    // Adds a row whose name is the key and whose pick list holds the allowed words. It has to run
    // before LoadList, which reads words such as the boiler kind against these lists.
    static void PickList(const QString& Key, const QStringList& Items)
    {
        TKestoValueListEditor& editor = SharedKeyValueEditor();
        const int row = editor.InsertRow(Key, QString(), true);
        editor.ItemProps(row).SetName(Key);
        for (const QString& item : Items)
            editor.ItemProps(row).PickList().Add(item);
    }
    // An enabled gas boiler of that power and units.
    TOrvBoiler& GasBoiler(int Number, double Power, int Units = 1)
    {
        TOrvBoiler& boiler = Boiler(Number);
        boiler.SetEnabled(true);
        boiler.SetUnitCount(Units);
        boiler.Source().SetTypeOf(S::hsNaturalGas);
        boiler.Source().SetNominalPower(Power);
        return boiler;
    }
};

TEST_F(CentralPlant, MakesFourBoilersAndFiveChillersOnTheirLoops)
{
    TOrvCustomPlant& plant = Plant();
    ASSERT_EQ(plant.Boilers().Count(), 4);
    ASSERT_EQ(plant.Chillers().Count(), 5);
    const L loops[] = {L::wltHot, L::wltHot, L::wltHotLT, L::wltHotLT};
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(Boiler(n).RefNo(), n);
        EXPECT_EQ(Boiler(n).WaterLoop()->TypeOf(), loops[n - 1]);
        // Odd numbers are hot water and even ones steam, so each of the two loops has one boiler
        // of either type.
        EXPECT_EQ(Boiler(n).TypeOf(), n % 2 ? TOrvBoilerType::btHotWater : TOrvBoilerType::btSteam);
        EXPECT_EQ(Boiler(n).PlantEquipments(), &plant.Boilers());
    }
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(Chiller(n).WaterLoop(), building.ChilledWaterLoop());
        EXPECT_EQ(Chiller(n).PlantEquipments(), &plant.Chillers());
    }
    EXPECT_EQ(plant.Boilers().Tag(), "BOILER_");
    EXPECT_EQ(plant.Boilers().TagLogic(), "boilers");
    EXPECT_EQ(plant.Chillers().Tag0(), "CHILLER");
    EXPECT_EQ(plant.Chillers().TagLogic(), "Chillers");
    EXPECT_EQ(plant.Chillers().TypeOfETM(), TOrvEnergyTransfertMode::etmCooling);
    EXPECT_DOUBLE_EQ(plant.Boilers().SizingRatio(), 1);
    EXPECT_FALSE(building.NeedPlant());
}

TEST_F(CentralPlant, ABuildingListsThatItNeedsItsPlantOnceABoilerIsInUse)
{
    EXPECT_TRUE(ListedLines(building).contains(QStringLiteral("NeedPlant=Non")));
    building.NeededLoops.insert(Boiler(1).WaterLoop()->TypeOf());
    GasBoiler(1, 2);
    EXPECT_TRUE(ListedLines(building).contains(QStringLiteral("NeedPlant=Oui")));
}

TEST_F(CentralPlant, ListTotalsCountEnabledItems)
{
    TOrvCustomPlantEquipments& boilers = Plant().Boilers();
    EXPECT_EQ(boilers.MeanTemperature(), 0);
    building.HotWaterLoop()->SetTemperature(180);
    GasBoiler(1, 2, 2);
    GasBoiler(3, 1.5);
    // Boiler 4 is autosized but left off. The list's AutoSize still answers true, while the plant
    // reports no need for autosizing.
    Boiler(4).SetAutosize(true);
    // Power is multiplied by units: 2 times 2 for boiler 1, plus 1.5 for boiler 3, makes 5.5.
    // TotalCount counts the two boilers, and TotalQuantity their 2 + 1 units.
    EXPECT_DOUBLE_EQ(boilers.TotalSizing(), 5.5);
    EXPECT_EQ(boilers.TotalCount(), 2);
    EXPECT_EQ(boilers.TotalQuantity(), 3);
    EXPECT_EQ(boilers.TotalQuantityVSD(), 2);
    EXPECT_DOUBLE_EQ(boilers.MeanTemperature(), 180);
    EXPECT_TRUE(boilers.AutoSize());
    EXPECT_FALSE(Plant().NeedAutoSizing());
    EXPECT_TRUE(boilers.UsesLoop(L::wltHotLT));
    EXPECT_FALSE(boilers.UsesLoop(L::wltChilled));
    EXPECT_TRUE(building.NeedPlant());
    // The identifiers differ only in case, and the search must pass over boiler 2 to reach boiler
    // 4. So ItemByXMLID respects case, unlike HasBoilerXMLID further down, which finds B-1 when
    // asked for b-1.
    Boiler(2).SetXMLID(QStringLiteral("b-7"));
    Boiler(4).SetXMLID(QStringLiteral("B-7"));
    EXPECT_EQ(boilers.ItemByXMLID(QStringLiteral("B-7")), &Boiler(4));
    EXPECT_EQ(boilers.ItemByXMLID(QStringLiteral("B-8")), nullptr);
}

TEST_F(CentralPlant, DefaultsComeFromThePlantVariables)
{
    SetPlantVars({"BOILER_CTRL=DEMAND-ONLY", "CHILLER_CTRL=STANDBY", "CHILLER_BANDE_T=4", "CHILLER_T_AIR=95",
                  "BOILER_OPE_RAT=0.8", "CHILLER_DB_COND_GPM_TON=3", "CHILLER_T_ENTREE_COND=85",
                  "CHILLER_T_SORTIE_COND=95", "CHILLER_RATIO_RECUP_COND=0.4", "CHILLER_T_MAX_REC=120"});
    Plant().InitVar();
    EXPECT_EQ(Plant().Boilers().WaterPumpControl(), TOrvStartStopPumpControlType::sspcDemandOnly);
    EXPECT_EQ(Plant().Chillers().WaterPumpControl(), TOrvStartStopPumpControlType::sspcStandBy);
    EXPECT_DOUBLE_EQ(Plant().Chillers().ThrottlingRange(), 4);
    EXPECT_DOUBLE_EQ(Plant().Chillers().AirCondenserTemp(), 95);
    // The ratio is read from boiler 3, and the condenser values below from chiller 5, to show that
    // the variables reach items beyond the first.
    EXPECT_DOUBLE_EQ(Boiler(3).OpeRatio(), 0.8);
    EXPECT_DOUBLE_EQ(Chiller(5).DbunWaterFlow(), 3);
    EXPECT_DOUBLE_EQ(Chiller(5).DbunInTemp(), 85);
    EXPECT_DOUBLE_EQ(Chiller(5).DbunOutTemp(), 95);
    EXPECT_DOUBLE_EQ(Chiller(5).DbunRecoveryRatio(), 0.4);
    EXPECT_DOUBLE_EQ(Chiller(5).RecupTmax(), 120);
    // Absent numbers read -1, an absent control undefined.
    FreeGlobalInputFiles();
    SetPlantVars({"OTHER=1"});
    Plant().InitVar();
    EXPECT_EQ(Plant().Boilers().WaterPumpControl(), TOrvStartStopPumpControlType::sspcUndefined);
    EXPECT_DOUBLE_EQ(Plant().Chillers().ThrottlingRange(), -1);
    EXPECT_DOUBLE_EQ(Boiler(1).OpeRatio(), -1);
}

TEST_F(CentralPlant, ReadsTheBoilersOfTheModelBuildersList)
{
    PickList(QStringLiteral("BOIL1_KIND"), {"Standard", "Condensation", "Géothermie"});
    // The list mixes normal and extreme entries. Boiler 1 is complete, with FUEL and the meter M2
    // together giving propane. Boiler 2 is off, boiler 3 has an unknown kind, 30 units and a power
    // close to the largest double, and boiler 4 has no source.
    Plant().LoadList(List(QStringLiteral("Boiler1=1\nBOIL1_XMLID=B-1\nBOIL1_KIND=Condensation\nBOIL1_PRIO=2\n"
                                         "BOIL1_NBRE=3\nBOIL1_AS=1\nBOIL1_DIM=1.5\nBOIL1_HIR=0.85\n"
                                         "BOIL1_EIR=0.01\nBOIL1_TYPE=FUEL\nBOIL1_COMB_METER=M2\nBOIL1_MOD=1\n"
                                         "Boiler2=0\nBOIL2_XMLID=B-2\nBOIL2_PRIO=4\n"
                                         "Boiler3=1\nBOIL3_TYPE=ELEC-HW\nBOIL3_KIND=Autre\nBOIL3_NBRE=30\n"
                                         "BOIL3_DIM=1e308\nBoiler4=1\nBOIL4_TYPE=NONE\n")));
    const TOrvBoiler& first = Boiler(1);
    EXPECT_TRUE(first.GetEnabled());
    EXPECT_EQ(first.XMLID(), "B-1");
    EXPECT_EQ(first.KindOf(), TOrvBoilerKind::bkCondensation);
    EXPECT_EQ(first.Priority(), 2);
    EXPECT_EQ(first.UnitCount(), 3);
    EXPECT_TRUE(first.Autosize());
    EXPECT_DOUBLE_EQ(first.Source().NominalPower(), 1.5);
    EXPECT_DOUBLE_EQ(first.Source().FuelEfficiency(), 0.85);
    // The qualified name calls the base class's own method, bypassing any override in TOrvBoiler,
    // so this checks the stored BOIL1_EIR value.
    EXPECT_DOUBLE_EQ(first.TOrvPlantEquipment::GetElectricEfficiency(), 0.01);
    EXPECT_EQ(first.Source().TypeOf(), S::hsPropane);
    EXPECT_TRUE(first.Modulation());
    // A boiler off keeps its identifier only.
    EXPECT_FALSE(Boiler(2).GetEnabled());
    EXPECT_EQ(Boiler(2).XMLID(), "B-2");
    EXPECT_EQ(Boiler(2).Priority(), 0);
    // A kind outside the pick list is common; units beyond the letters stop at 26.
    EXPECT_EQ(Boiler(3).KindOf(), TOrvBoilerKind::bkCommon);
    EXPECT_EQ(Boiler(3).Source().TypeOf(), S::hsElectricity);
    EXPECT_EQ(Boiler(3).UnitCount(), 26);
    EXPECT_EQ(Boiler(4).Source().TypeOf(), S::hsNone);
    // A power far beyond any boiler is bounded, so its input stays finite.
    EXPECT_DOUBLE_EQ(Boiler(3).Source().NominalPower(), 1e12);
}

TEST_F(CentralPlant, ReadsTheChillersOfTheModelBuildersList)
{
    PickList(QStringLiteral("CHIL2_CTRL"), {"Fixe", "VSD"});
    // Chiller 2 is complete, chiller 3 is off, and chiller 4 is on with words that match nothing.
    // Each goes through the same reading, so the three show what is kept in each state.
    Plant().LoadList(
        List(QStringLiteral("Chiller2=1\nCHIL2_XMLID=C-2\nCHIL2_TYPE=DBUN-CHLR\nCHIL2_PRIO=1\n"
                            "CHIL2_NBRE=2\nCHIL2_DIM=0.6\nCHIL2_EIR=0.2\nCHIL2_TYPE_COMP=SCREW\n"
                            "CHIL2_TYPE_COND=GEO\nCHIL2_CTRL=VSD\nCHIL2_HW_TYPE=EB\n"
                            "Chiller3=0\nCHIL3_TYPE=OPEN-REC-CHLR\nCHIL3_TYPE_COMP=CENT\n"
                            "Chiller4=1\nCHIL4_TYPE=AUTRE\nCHIL4_TYPE_COMP=?\nCHIL4_HW_TYPE=EZ\n")));
    const TOrvChiller& chiller = Chiller(2);
    EXPECT_TRUE(chiller.GetEnabled());
    EXPECT_EQ(chiller.XMLID(), "C-2");
    EXPECT_EQ(chiller.TypeOf(), TOrvChillerType::ctDbun);
    EXPECT_EQ(chiller.Priority(), 1);
    EXPECT_EQ(chiller.UnitCount(), 2);
    EXPECT_DOUBLE_EQ(chiller.Source().NominalPower(), 0.6);
    EXPECT_DOUBLE_EQ(chiller.ElectricEfficiency(), 0.2);
    EXPECT_EQ(chiller.CompressorType(), TOrvCoolingSystemCompressorType::cscScrew);
    EXPECT_EQ(chiller.CondensationType(), TOrvCoolingSystemCondensationType::csctGeothermal);
    EXPECT_TRUE(chiller.VariableSpeedDrive());
    EXPECT_EQ(chiller.HotWaterLoopType(), L::wltHotLT);
    // The type is read even when the chiller is off, nothing else.
    EXPECT_EQ(Chiller(3).TypeOf(), TOrvChillerType::ctOpenRec);
    EXPECT_EQ(Chiller(3).CompressorType(), TOrvCoolingSystemCompressorType::cscUndefined);
    // Words not in their tables read position 0.
    EXPECT_EQ(Chiller(4).TypeOf(), TOrvChillerType::ctNone);
    EXPECT_EQ(Chiller(4).CompressorType(), TOrvCoolingSystemCompressorType::cscUndefined);
    EXPECT_EQ(Chiller(4).HotWaterLoopType(), L::wltUndefined);
    // The exchange is needed because of chiller 2, which is on and condenses by GEO. No chiller in
    // the list asks for a tower.
    EXPECT_TRUE(Plant().NeedGeoThermalExchange());
    EXPECT_FALSE(Plant().NeedCoolingTower());
}

TEST_F(CentralPlant, ATowerServingBothSidesStopsTheRun)
{
    // The run starts out as good, so the false below can only come from LoadList. DualUse makes
    // the building report a tower that serves both sides.
    calculation.SetRunOK(true);
    building.DualUse = true;
    Plant().LoadList(List(QStringLiteral("Chiller1=1\nCHIL1_TYPE_COND=TOWER\n")));
    EXPECT_FALSE(calculation.RunOK());
    EXPECT_TRUE(calculation.RunError().contains(QString::fromUtf8("en même temps \r\nà la boucle")));
    ASSERT_EQ(building.Errors().Count(), 1);
    EXPECT_EQ(building.Errors().Code(0), 100060);
    // Stopping the run does not undo the reading: the chiller stays as the list set it.
    EXPECT_TRUE(Chiller(1).GetEnabled());
}

TEST_F(CentralPlant, EquipmentOnUnneededLoopsIsSwitchedOffWithAWarning)
{
    building.NeededLoops = {L::wltHotLT};
    GasBoiler(1, 1).SetXMLID(QStringLiteral("B-1"));
    GasBoiler(3, 1);
    TOrvChiller& chiller = Chiller(2);
    chiller.SetEnabled(true);
    chiller.SetXMLID(QStringLiteral("C-2"));
    chiller.Source().SetNominalPower(1);
    // The check itself does the switching off, and still answers true because these are warnings.
    // Boiler 1 is on the hot loop and goes off, boiler 3 is on the low temperature loop and stays.
    // The boiler's warning comes before the chiller's.
    EXPECT_TRUE(Plant().GetIsValid());
    EXPECT_FALSE(Boiler(1).GetEnabled());
    EXPECT_TRUE(Boiler(3).GetEnabled());
    EXPECT_FALSE(chiller.GetEnabled());
    EXPECT_EQ(Plant().Chillers().TotalCount(), 0);
    ASSERT_EQ(building.Warnings().Count(), 2);
    EXPECT_EQ(building.Warnings().Code(0), 200000);
    EXPECT_EQ(building.Warnings().Code(1), 200001);
    EXPECT_EQ(building.Errors().Count(), 0);
}

TEST_F(CentralPlant, ANeededHotLoopWithoutBoilerIsAnError)
{
    building.NeededLoops = {L::wltHot, L::wltChilled};
    // Boiler 3 serves the low temperature loop, so having it on does nothing for the hot loop that
    // is needed.
    GasBoiler(3, 1);
    EXPECT_FALSE(Plant().GetIsValid());
    ASSERT_EQ(building.Errors().Count(), 1);
    EXPECT_EQ(building.Errors().Code(0), 100043);
    // No system needs a chiller: the chilled loop without one is no error.
    GasBoiler(2, 0);
    EXPECT_FALSE(Plant().GetIsValid());
    EXPECT_EQ(building.Errors().Code(1), 100014);
    Boiler(2).SetAutosize(true);
    EXPECT_TRUE(Plant().GetIsValid());
    // Errors pile up from one check to the next. The count staying at 2 shows that the last check
    // added none.
    EXPECT_EQ(building.Errors().Count(), 2);
}

TEST_F(CentralPlant, BoilerCapacitiesByEnergyKind)
{
    // With nothing simulated the total is zero, yet each ratio has a fixed answer: 0 for one kind
    // of energy and 1 for both together.
    EXPECT_DOUBLE_EQ(Plant().SimulatedBoilersCapacityRatio(K::uElectrical), 0);
    EXPECT_DOUBLE_EQ(Plant().SimulatedBoilersCapacityRatio(K::uFuel), 0);
    EXPECT_DOUBLE_EQ(Plant().SimulatedBoilersCapacityRatio(K::uBoth), 1);
    GasBoiler(1, 1).SetTypeOf(TOrvBoilerType::btHotWater);
    TOrvBoiler& electric = GasBoiler(2, 1);
    electric.Source().SetTypeOf(S::hsElectricity);
    // Fuel is the gas boiler's 6. Electricity is 1 for the steam boiler plus 1 for the loop's
    // boiler, so 2. Both make 8, and 6 out of 8 gives the ratio 0.75.
    building.Simulated = {{"HW-BOILER", 6}, {"ELEC-STM-BOILER", 1}};
    // The heat-pump loop's boiler is electric.
    building.LoopBoilerLoad = 1;
    EXPECT_DOUBLE_EQ(Plant().SimulatedBoilersCapacity(K::uFuel), 6);
    EXPECT_DOUBLE_EQ(Plant().SimulatedBoilersCapacity(K::uElectrical), 2);
    EXPECT_DOUBLE_EQ(Plant().SimulatedBoilersCapacity(K::uBoth), 8);
    EXPECT_DOUBLE_EQ(Plant().SimulatedBoilersCapacityRatio(K::uFuel), 0.75);
}

TEST_F(CentralPlant, PlantAutosizingUnderTheReferenceOfNewConstruction)
{
    building.SetAutoSizeMode(3);
    EXPECT_TRUE(Plant().IsAutoSize());
    // Mode 3 autosizes before and after the change of rule. Modes 1 and 0 are checked under pNCref
    // alone, so this says nothing of mode 1 under the first rule.
    rule.Mode = TOrvProjectBuildingType::pNCref;
    EXPECT_TRUE(Plant().IsAutoSize());
    building.SetAutoSizeMode(1);
    EXPECT_FALSE(Plant().IsAutoSize());
    building.SetAutoSizeMode(0);
    EXPECT_FALSE(Plant().IsAutoSize());
}

TEST_F(CentralPlant, TheDummyChillerFollowsItsLoop)
{
    EXPECT_FALSE(Plant().NeedDummyChiller());
    building.NeededLoops = {L::wltChilledDummy};
    EXPECT_TRUE(Plant().NeedDummyChiller());
}

TEST_F(CentralPlant, ThePlantAssignmentReadsTheLoopsAndTheirBoiler)
{
    PickList(QStringLiteral("EC_CAP_CTRL"), {"Constant", "Variable"});
    PickList(QStringLiteral("EF_T_RESET"), {"Fixe", "Reset"});
    PickList(QStringLiteral("EM_COOL"), {"Aucune", "Tour", "Géothermie"});
    TOrvPlantAssignment& assignment = building.PlantAssignment();
    // One list feeds three loops by prefix: EC for hot water, EF for chilled and EM for the
    // heat-pump loop, with WLHP_BOIL for that loop's boiler. Here the fuel type with the meter C3
    // gives oil.
    assignment.LoadList(List(QStringLiteral("EC_CAP_CTRL=Variable\nEC_T_ALIM=180\nEF_T_RESET=Reset\n"
                                            "EF_T_ALIM=44\nEM_T_ALIM=70\nEM_COOL=Tour\n"
                                            "WLHP_BOIL_TYPE=FUEL-BOILER\nWLHP_BOIL_COMB_METER=C3\n"
                                            "WLHP_BOIL_DIM=0.4\nWLHP_BOIL_HIR=0.8\nWLHP_BOIL_AS=1\n")));
    EXPECT_TRUE(building.HotWaterLoop()->VariableSpeedDrive());
    EXPECT_DOUBLE_EQ(building.HotWaterLoop()->Temperature(), 180);
    EXPECT_TRUE(building.ChilledWaterLoop()->TempReset());
    EXPECT_FALSE(building.ChilledWaterLoop()->VariableSpeedDrive());
    EXPECT_DOUBLE_EQ(building.HpWaterLoop()->Temperature(), 70);
    const TOrvBoilerHPloop& boiler = assignment.BoilerHP();
    EXPECT_EQ(boiler.Source().TypeOf(), S::hsMazoutOil);
    EXPECT_DOUBLE_EQ(boiler.Source().NominalPower(), 0.4);
    EXPECT_EQ(boiler.KindOf(), TOrvBoilerKind::bkCommon);
    // The boiler runs with its loop, whose heat goes to a tower.
    EXPECT_FALSE(boiler.GetEnabled());
    EXPECT_FALSE(assignment.NeedCoolingTower());
    // Nothing is reloaded here. The boiler and the tower need follow the set of needed loops at
    // the moment they are asked.
    building.NeededLoops = {L::wltHeatPump};
    EXPECT_TRUE(boiler.GetEnabled());
    EXPECT_TRUE(assignment.NeedCoolingTower());
    EXPECT_TRUE(building.GetNeedCoolingTower());
    EXPECT_FALSE(building.NeedGeothermalExchange());
    EXPECT_TRUE(assignment.NeedAutoSizing());
    // This list holds the type alone. With hot water as its source the boiler no longer runs,
    // although its loop is still needed.
    const TStringList fuels = List(QStringLiteral("WLHP_BOIL_TYPE=HW\n"));
    assignment.LoadList(fuels);
    EXPECT_EQ(boiler.Source().TypeOf(), S::hsHotWater);
    EXPECT_FALSE(boiler.GetEnabled());
}

TEST_F(CentralPlant, TheBuildingsEnergiesIncludeTheRunningBoilers)
{
    GasBoiler(3, 1).Source().SetTypeOf(S::hsPropane);
    // Boiler 2 has a source but is not enabled, so index 4 stays unused while boiler 3's propane
    // marks index 3.
    Boiler(2).Source().SetTypeOf(S::hsMazoutOil);
    building.FindUsedEnergies();
    EXPECT_TRUE(building.HasEnergy(3));
    EXPECT_FALSE(building.HasEnergy(4));
    EXPECT_FALSE(building.HasEnergy(1));
    building.NeededLoops = {L::wltHeatPump};
    // The cast is to a reference, so a loop of another class would throw std::bad_cast instead of
    // leaving a null pointer to be used.
    dynamic_cast<TOrvHpWaterLoop&>(*building.HpWaterLoop())
        .SetCoolingLoopType(TOrvHeatRejectionType::hwltCoolingTower);
    // The energies have to be searched again, as the earlier result dates from before the loop was
    // needed.
    building.FindUsedEnergies();
    EXPECT_TRUE(building.HasEnergy(1));
}

TEST_F(CentralPlant, AHeatingOverloadWithBoilersFailsButUnderASimulationServiceRule)
{
    building.HeatingOverload = 150.7;
    // The overload alone is accepted. It becomes an error once a boiler is on.
    EXPECT_TRUE(building.ValidPostProcessing());
    GasBoiler(1, 1);
    EXPECT_FALSE(building.ValidPostProcessing());
    ASSERT_EQ(building.Errors().Count(), 1);
    EXPECT_EQ(building.Errors().Code(0), 100015);
    TFakeRule service(3);
    // A second building has message lists of its own, so the first one's error cannot blur the
    // counts. Under this rule the same overload gives a warning and the check still passes.
    TPlantBuilding other(&project, &service, &calculation);
    other.HeatingOverload = 150.7;
    other.Plant().Boilers().Boiler(0)->SetEnabled(true);
    EXPECT_TRUE(other.ValidPostProcessing());
    ASSERT_EQ(other.Warnings().Count(), 1);
    EXPECT_EQ(other.Warnings().Code(0), 200215);
    EXPECT_EQ(other.Errors().Count(), 0);
}

TEST_F(CentralPlant, AnUnusedBoilerCountsAgainstTheSimulationWhenTheReferenceLacksIt)
{
    TPlantBuilding reference(&project, &rule, &calculation);
    reference.SetTypeOf(TOrvBuildingType::buReference);
    // The list's own Boiler counts from 0, so this is the reference's second boiler, while the
    // proposed building uses the identifier on its first. The match is therefore by identifier and
    // not by position.
    reference.Plant().Boilers().Boiler(1)->SetXMLID(QStringLiteral("B-1"));
    building.SetTypeOf(TOrvBuildingType::buProposed);
    building.SetOtherBuilding(&reference);
    EXPECT_FALSE(building.HasBoilerXMLID(QStringLiteral("b-1")));
    EXPECT_TRUE(reference.HasBoilerXMLID(QStringLiteral("b-1")));
    GasBoiler(1, 1).SetXMLID(QStringLiteral("B-1"));
    Chiller(1).SetEnabled(true);
    Chiller(1).SetXMLID(QStringLiteral("C-1"));
    // No loop is marked as needed, so this check switches off both the boiler and the chiller, and
    // that is what records the reasons read below.
    EXPECT_TRUE(Plant().GetIsValid());
    // The boiler is the reference's too; the chiller is not.
    EXPECT_FALSE(building.Warnings().SimReasons().Contains(TOrvIncorrectSimReason::isrUnusedBoiler));
    EXPECT_TRUE(building.Warnings().SimReasons().Contains(TOrvIncorrectSimReason::isrUnusedChiller));
}

TEST_F(CentralPlant, FreeCoolingStartsOffAndReadsThePlantVariables)
{
    TOrvFreeCooling free(nullptr);
    EXPECT_EQ(free.Tag(), "FRC_");
    EXPECT_FALSE(free.GetEnabled());
    EXPECT_EQ(free.CoolingMode(), "");
    EXPECT_EQ(free.Efficiency(), 0);
    // FRC_EF holds the cooling mode, not the efficiency. No key here gives the efficiency, so
    // InitVar moves it from its starting 0 to -1, the value of an absent number.
    SetPlantVars({"FRC_EF=SERIES", "FRC_T_MAX_EF=50", "FRC_T_MAX_EXT=45", "FRC_FAC_CONV_KW_TON=0.02"});
    free.InitVar();
    EXPECT_EQ(free.CoolingMode(), "SERIES");
    EXPECT_DOUBLE_EQ(free.ChillerMaxExitTemp(), 50);
    EXPECT_DOUBLE_EQ(free.MaxExteriorTemp(), 45);
    EXPECT_DOUBLE_EQ(free.ConvFactor(), 0.02);
    EXPECT_DOUBLE_EQ(free.Efficiency(), -1);
}

TEST_F(CentralPlant, TheDomesticHotWatersSourceCountsWhenAskedAndComesBackFromTheRunInformation)
{
    TOrvCustomSource& source = building.PlantAssignment().DomesticHotWater().Source();
    source.SetTypeOf(S::hsMazoutOil);
    // Domestic hot water is left out by default, so index 4 appears only once the argument is
    // true.
    building.FindUsedEnergies();
    EXPECT_FALSE(building.HasEnergy(4));
    building.FindUsedEnergies(true);
    EXPECT_TRUE(building.HasEnergy(4));
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("run.ini"));
    struct TCase
    {
        const char* Line;
        S Source;
    };
    // 9 is no source: the one held stays.
    const TCase cases[] = {{"HW=8", S::hsHotLtWater}, {"HW=9", S::hsHotLtWater}, {"X=1", S::hsNone}};
    for (const TCase& c : cases) {
        List(QString::fromLatin1(c.Line)).SaveToFile(file);
        building.LoadInfo(file);
        EXPECT_EQ(source.TypeOf(), c.Source) << c.Line;
    }
}

TEST_F(CentralPlant, ThePlantAssignmentReadsTheHotWaterAndTheExteriorLighting)
{
    building.PlantAssignment().LoadList(List(QStringLiteral("DHW_TYPE=ELECTRIC\nDHW_PUIS=2.5\nEX_KW=12\n")));
    EXPECT_EQ(building.PlantAssignment().DomesticHotWater().Source().TypeOf(), S::hsElectricity);
    EXPECT_DOUBLE_EQ(building.PlantAssignment().DomesticHotWater().Consumption(), 2.5);
    // The list has no separate switch for the lighting. Giving it a power of 12 is enough to
    // enable it.
    EXPECT_TRUE(building.PlantAssignment().ExteriorLighting().GetEnabled());
}

TEST_F(CentralPlant, OnlyDomesticHotWaterInUseNeedsItsDemandSchedule)
{
    TOrvPlantAssignment& assignment = building.PlantAssignment();
    // Without a source for the hot water the check passes and asks for no schedule.
    EXPECT_TRUE(assignment.GetIsValid());
    EXPECT_EQ(building.Errors().Count(), 0);
    assignment.DomesticHotWater().Source().SetTypeOf(S::hsNaturalGas);
    assignment.DomesticHotWater().SetScheduleIdx(QStringLiteral("Z9"));
    EXPECT_FALSE(assignment.GetIsValid());
    ASSERT_EQ(building.Errors().Count(), 1);
    EXPECT_EQ(building.Errors().Code(0), 100093);
}

TEST_F(CentralPlant, ANeededHeatPumpLoopWithoutHeatRejectionIsAnError)
{
    building.NeededLoops = {L::wltHeatPump};
    // The loop is needed but has nowhere to send its heat, hence 100009. Choosing the exchange
    // changes the error to 100105, and giving that exchange a type finally clears the check.
    EXPECT_FALSE(building.PlantAssignment().GetIsValid());
    ASSERT_EQ(building.Errors().Count(), 1);
    EXPECT_EQ(building.Errors().Code(0), 100009);
    // Its heat goes to an exchange that does not run, then to one that does.
    dynamic_cast<TOrvHpWaterLoop&>(*building.HpWaterLoop())
        .SetCoolingLoopType(TOrvHeatRejectionType::hwltGeothermic);
    EXPECT_FALSE(building.PlantAssignment().GetIsValid());
    ASSERT_EQ(building.Errors().Count(), 2);
    EXPECT_EQ(building.Errors().Code(1), 100105);
    building.PlantAssignment().GeoThermalExchange()->SetTypeOf(TOrvGeothermalLoopType::gltClosedVertical);
    EXPECT_TRUE(building.PlantAssignment().GetIsValid());
    EXPECT_EQ(building.Errors().Count(), 2);
}

TEST_F(CentralPlant, ChillersOnATowerOrAnExchangeNeedItRunning)
{
    building.NeededLoops = {L::wltChilled};
    TOrvChiller& chiller = Chiller(1);
    chiller.SetEnabled(true);
    // The chiller is given no power, so it is autosized to keep the check about condensation
    // alone.
    chiller.SetAutosize(true);
    chiller.SetCondensationType(TOrvCoolingSystemCondensationType::csctCoolingTower);
    EXPECT_FALSE(Plant().GetIsValid());
    ASSERT_EQ(building.Errors().Count(), 1);
    EXPECT_EQ(building.Errors().Code(0), 100000);
    // Giving the tower a type is what makes it count as running. The switch to geothermal
    // condensation then fails again, as the exchange has no type yet. Its code 100104 is not the
    // 100105 that the heat-pump loop gives for the same lack.
    Plant().CoolingTower()->SetTypeOf(TOrvCoolingTowerType::cttOpened);
    EXPECT_TRUE(Plant().GetIsValid());
    chiller.SetCondensationType(TOrvCoolingSystemCondensationType::csctGeothermal);
    EXPECT_FALSE(Plant().GetIsValid());
    EXPECT_EQ(building.Errors().Code(1), 100104);
}

}  // namespace
