/*
 * Checks a building's domestic hot water: its defaults, sizing figures, validation, loading from a
 * builder's list, engine input and listing. The fixture fills the variable library and the engine
 * input file before InitVar reads the plant variables, then sets a consumption, a schedule and a
 * gas source as the common starting point. Messages from the fake project are collected as text,
 * so a test can tell a reported error from a silent one. Tests of written output open a journal on
 * the shared engine input file just before Execute. The fuel words are checked apart from the
 * fixture, because there the engine varies from case to case.
 */
#include "framework/model/text_lines.h"
#include "simulation/model/building_space.h"
#include "simulation/model/domestic_hot_water.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/input_file_journal.h"
#include "support/listed_lines.h"
#include "support/space_fixture.h"

namespace
{

// A building of 1000 ft² whose plant variables give a demand factor of 0.5
// and an efficiency per source type, and whose library holds the demand
// schedule "SY-A1-ES".
class DomesticHotWater : public SpaceFixture
{
protected:
    explicit DomesticHotWater(TOrvCalculationType Type = TOrvCalculationType::ctDOE22) : SpaceFixture(Type)
    {
        // The seven DHW_EIR values are indexed by source type and each equals its own index, so an
        // efficiency read back shows which entry was picked.
        VarLibrary().loadLib(TextLines("[==V.PLANT_ASSIGNMENT==]\nDHW_FDEM=0.5\nDHW_EIR=0|1|2|3|4|5|6\n"
                                       "DHW_TIN=50\nDHW_TOUT=140\nDHW_PERTE=0.02\nDHW_SY_TIN=EAU-IN\n"));
        InitGlobalVarFiles(TOrvLanguage::lgFrench);
        EngineInputFile().InitAll(&calculation, QString(), true, u';', QString());
        EngineInputFile().loadLib(
            TextLines("[==SY-A1-ES==]\n$ Eau chaude bureaux\n[==EAU-IN==]\n$ Eau froide\n"
                      "[==EAU-OUT==]\n$ Eau chaude\n"));
        // A message is kept as code, parameters and XML identifier joined by bars; an empty
        // identifier leaves a trailing bar.
        project.Handler = [this](TOrvMsgValidationList*, int Code, const QString& Params,
                                 const QString& XMLID, QString& Text) {
            Text = QString::number(Code) + u'|' + Params + u'|' + XMLID;
            messages << Text;
        };
        AddSpace().SetZoneArea(1000);
        // The member water is constructed before this body runs, when the libraries are not yet
        // loaded, so the defaults have to be taken from the plant variables here.
        water.InitVar();
        water.SetConsumption(2);
        water.SetScheduleIdx(QStringLiteral("A1"));
        water.Source().SetTypeOf(TOrvHeatingSource::hsNaturalGas);
    }
    // The engine input file is global and would otherwise carry its schedules over into the next
    // test.
    ~DomesticHotWater() override { FreeGlobalInputFiles(); }

    TOrvCustomDomesticHotWater water{nullptr, &building};
    QStringList messages;
};

// DHW_SY_TIN names the inlet schedule, while no variable names an outlet one, so that stays empty.
TEST_F(DomesticHotWater, DefaultsComeFromThePlantVariables)
{
    EXPECT_DOUBLE_EQ(water.TemperatureIn(), 50);
    EXPECT_DOUBLE_EQ(water.TemperatureOut(), 140);
    EXPECT_DOUBLE_EQ(water.Losses(), 0.02);
    EXPECT_EQ(water.WaterTempInSchedule(), QStringLiteral("EAU-IN"));
    EXPECT_TRUE(water.WaterTempOutSchedule().isEmpty());
}

TEST_F(DomesticHotWater, CapacityDemandAndTankFollowTheAreaAndTemperatures)
{
    EXPECT_DOUBLE_EQ(water.Capacity(), 2000);
    EXPECT_DOUBLE_EQ(water.DeltaT(), 90);
    // Capacity is 2 per ft² times 1000 ft², or 2000. The demand turns it into Btu/h and divides by
    // the temperature rise times the demand factor, 90 × 0.5 = 45, which gives about 151.69; the
    // tank holds 60 times that.
    EXPECT_DOUBLE_EQ(water.GetDemand(), 2000 * 3.412969 / 45);
    EXPECT_DOUBLE_EQ(water.GetTankVolume(), water.GetDemand() * 60);
    EXPECT_DOUBLE_EQ(water.WrittenElectricEfficiency(), 3);  // natural gas is source type 3
}

// With 50 on both sides the rise is 0, which would be the divisor of the demand; the result is 0
// instead of a division by zero, and the tank follows it.
TEST_F(DomesticHotWater, EqualTemperaturesNeedNoDemandNorTank)
{
    water.SetTemperatureOut(50);
    EXPECT_EQ(water.GetDemand(), 0);
    EXPECT_EQ(water.GetTankVolume(), 0);
}

TEST_F(DomesticHotWater, ASourceMakesItEnabled)
{
    EXPECT_TRUE(water.Enabled());
    water.Source().SetTypeOf(TOrvHeatingSource::hsNone);
    EXPECT_FALSE(water.Enabled());
}

TEST_F(DomesticHotWater, NamesAndTheLoopOnlyWhenTheLoopIsInUse)
{
    EXPECT_EQ(water.Name(), QStringLiteral("DHW-ES"));
    EXPECT_EQ(water.DemandScheduleName(), QStringLiteral("SY-A1-ES"));
    EXPECT_EQ(water.Source().Tag(), QStringLiteral("DHW_"));
    EXPECT_TRUE(water.LoopName().isEmpty());  // no space needs the domestic hot-water loop
}

// The index is wrapped into a schedule name, so A1 becomes SY-A1-ES, which the fixture's library
// holds, and Z9 becomes SY-Z9-ES, which it does not. A failing IsValid both sends a message and
// adds an error to the building.
TEST_F(DomesticHotWater, ADemandScheduleInNeitherLibraryIsAnError)
{
    EXPECT_TRUE(water.IsValid());
    EXPECT_TRUE(messages.isEmpty());
    water.SetScheduleIdx(QStringLiteral("Z9"));
    EXPECT_FALSE(water.IsValid());
    EXPECT_EQ(messages, QStringList({"100093|ScheduleID=Z9|"}));
    EXPECT_EQ(building.Errors().Count(), 1);
}

// The meter selects the fuel for GAS alone: M2 is propane, M3 is oil, and an empty or unknown
// meter falls back to natural gas. A type that is not recognised gives no source.
TEST_F(DomesticHotWater, TheBuildersHeaterTypeAndMeterGiveTheSource)
{
    using S = TOrvHeatingSource;
    const struct
    {
        const char* Type;
        const char* Meter;
        S Source;
    } cases[] = {
        {"NONE", "M1", S::hsNone},      {"ELECTRIC", "", S::hsElectricity}, {"GAS", "M1", S::hsNaturalGas},
        {"GAS", "M2", S::hsPropane},    {"GAS", "M3", S::hsMazoutOil},      {"GAS", "", S::hsNaturalGas},
        {"GAS", "M7", S::hsNaturalGas}, {"HEAT-PUMP", "M1", S::hsHeatPump}, {"SOLAIRE", "M1", S::hsNone},
    };
    // The same water object is loaded again for each case, so a load must replace the earlier
    // source: GAS without a meter comes right after oil and must return to natural gas.
    for (const auto& c : cases) {
        TStringList list;
        list.SetText(QStringLiteral("DHW_TYPE=%1\nDHW_COMPTEUR=%2\n").arg(c.Type, c.Meter));
        water.LoadList(list);
        EXPECT_EQ(water.Source().TypeOf(), c.Source) << c.Type << ' ' << c.Meter;
    }
}

TEST_F(DomesticHotWater, TheBuildersListGivesScheduleConsumptionAndEfficiency)
{
    water.LoadList(TextLines("DHW_TYPE=GAS\nDHW_COMPTEUR=M2\nDHW_SCH=B4\nDHW_PUIS=1.5\nDHW_HIR=0.8\n"));
    EXPECT_EQ(water.ScheduleIdx(), QStringLiteral("B4"));
    EXPECT_DOUBLE_EQ(water.Consumption(), 1.5);
    EXPECT_DOUBLE_EQ(water.Source().FuelEfficiency(), 0.8);
}

// Pins the full order of the entries. DHW_SOURCE occurs twice because the source writes it first
// and the hot water again among its own keys. The demand and tank figures are those of the sizing
// test rounded to eight significant digits, 151.68751 and 9101.2507.
TEST_F(DomesticHotWater, ItWritesItsKeysAfterTheDemandScheduleAndThenTheTemperatureSchedules)
{
    // The plant variables leave the outlet schedule empty, so it is set here to get its entries
    // written as well.
    water.SetWaterTempOutSchedule(QStringLiteral("EAU-OUT"));
    TOrvInputFileJournal journal(EngineInputFile());
    water.Execute();
    // The source's keys come first, under the domestic hot water's tag,
    // then the curves, a gas heater's on its heat input.
    EXPECT_EQ(journal.Entries(),
              QStringList(
                  {"value DHW_TYPE=FURNACE",   "value DHW_SOURCE=GAS",     "value DHW_METER=M1",
                   "value DHW_HIR=0",          "value DHW_EFF=1",          "value DHW_DIM=0",
                   "value DHW_KW=0",           "value DHW_SH_FT=",         "value DHW_CAP_FT=",
                   "value DHW_EIR_FT=",        "value DHW_EIR_FPLR=",      "value DHW_HIR_FPLR=DHW0-HIR-FPLR",
                   "curve DHW0-HIR-FPLR",      "value DHW_CAP_FTRISE=",    "value DHW_EIR_FTRISE=",
                   "value DHW_COIL_FLOW=",     "value DHW_COIL_FT=",       "value DHW_CAP_FRA=",
                   "value DHW_CAP_FWB=",       "value DHW_CAP_FLOW=",      "value SY_ES=SY-A1-ES",
                   "schedule SY-A1-ES",        "value DHW_NAME=DHW-ES",    "value DHW_TZONE=",
                   "value DHW_LOOP=",          "value DHW_SOURCE=GAS",     "value DHW_EIR=3",
                   "value DHW_PERTE=0.02",     "value DHW_TOUT=140",       "value DHW_TIN=50",
                   "value DHW_GPM=151.68751",  "value DHW_VOL=9101.2507",  "value DHW_CAP=2000",
                   "value DHW_SY_IN=EAU-IN",   "value DHW_SY_IN=EAU-IN",   "schedule EAU-IN",
                   "value DHW_SY_OUT=EAU-OUT", "value DHW_SY_OUT=EAU-OUT", "schedule EAU-OUT"}));
}

// The part-load curve moves from the HIR key to the EIR key, and the HIR key is still written, but
// empty.
TEST_F(DomesticHotWater, AnElectricHeatersCurveIsOnItsElectricInput)
{
    water.Source().SetTypeOf(TOrvHeatingSource::hsElectricity);
    TOrvInputFileJournal journal(EngineInputFile());
    water.Execute();
    const QStringList entries = journal.Entries();
    EXPECT_TRUE(entries.contains(QStringLiteral("value DHW_EIR_FPLR=DHW1-EIR-FPLR")));
    EXPECT_TRUE(entries.contains(QStringLiteral("value DHW_HIR_FPLR=")));
}

// The listing shows the same failed validity as IsValid, yet sends no message: listing an object
// must not report errors. The labels are compared in French, the language in force.
TEST_F(DomesticHotWater, TheListingNamesTheScheduleWithoutAddingAMessage)
{
    water.SetScheduleIdx(QStringLiteral("Z9"));
    const QString text = ListedLines(water).join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("DemandSchedule=SY-Z9-ES"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("IsValid=Non"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("SourceTag=DHW_"))) << text.toStdString();
    EXPECT_TRUE(messages.isEmpty());
}

// The source's fuel word by engine, DOE-2.2 with its own table.
struct SourceWordCase
{
    TOrvCalculationType Engine;
    TOrvHeatingSource Source;
    const char* Word;
};

// Each case builds its own project, calculation and building, since the engine is fixed when the
// calculation is constructed.
class DomesticHotWaterSourceWord : public ::testing::TestWithParam<SourceWordCase>
{};

TEST_P(DomesticHotWaterSourceWord, IsTheEnginesFuelWord)
{
    TFakeProject project;
    TFakeCalculation calculation(GetParam().Engine);
    TStubBuilding building(&project, nullptr, &calculation);
    // The hot water needs no InitVar here: the word depends on the engine and the source type, not
    // on the plant variables.
    TOrvCustomDomesticHotWater water(nullptr, &building);
    water.Source().SetTypeOf(GetParam().Source);
    EXPECT_EQ(water.SourceKeyword(), QString::fromLatin1(GetParam().Word));
}

using C = TOrvCalculationType;
using S = TOrvHeatingSource;
// Propane shows the difference between engines: DOE-2 has the general word GAS, while EnergyPlus
// names the fuel itself.
INSTANTIATE_TEST_SUITE_P(Engines, DomesticHotWaterSourceWord,
                         ::testing::Values(SourceWordCase{C::ctDOE2, S::hsElectricity, "ELECTRIC"},
                                           SourceWordCase{C::ctDOE2, S::hsPropane, "GAS"},
                                           SourceWordCase{C::ctDOE22, S::hsElectricity, "ELEC"},
                                           SourceWordCase{C::ctDOE22, S::hsHeatPump, "HEAT-PUMP"},
                                           SourceWordCase{C::ctEPlus, S::hsPropane, "PropaneGas"},
                                           SourceWordCase{C::ctEPlus, S::hsMazoutOil, "FuelOil#2"}));

}  // namespace
