/*
 * Checks what the equipment of a space writes into the engine input when it executes. The fixture
 * binds the global engine input to its calculation, loads a one-schedule library and describes the
 * people of the space. A test then opens a journal, executes the equipment and compares the
 * recorded entries, their order included. A schedule takes one of two routes: one found in the
 * library is recorded as a schedule entry, while one held by the global schedule editor lands in
 * the calculation's Schedules list.
 */
#include "simulation/model/building_space.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/input_file_journal.h"
#include "simulation/model/schedule_edit.h"
#include "simulation/model/support/space_fixture.h"

namespace
{

// A space's occupancy written into an engine input bound to the fixture's
// calculation, whose library holds the office schedule "SY-A1-OC". The
// expected entries are authored from the process keys.
class ProcessOutput : public SpaceFixture
{
protected:
    ProcessOutput()
    {
        TOrvInputFile& input = EngineInputFile();
        input.InitAll(&calculation, QString(), true, u';', QString());
        TStringList library;
        library.SetText(QStringLiteral("[==SY-A1-OC==]\n$ Bureau\n"));
        input.loadLib(library);
        // The index A1 becomes the full name SY-A1-OC when the occupancy is written, so it has to
        // match the library section loaded above.
        space.SetScheduleIdx(QStringLiteral("A1"));
        TOrvProcessEquipment& people = space.Occupancy();
        people.SetDensity(200);
        people.SetPowerBTUH(450);
        people.SetEnergySource(TOrvHeatingSource::hsNaturalGas);
        people.HeatGain().Setsensible(250);
        people.HeatGain().Setlatent(200);
    }
    // The engine input is global, so it is freed here to keep one test's library and binding from
    // reaching the next.
    ~ProcessOutput() override { FreeGlobalInputFiles(); }

    QStringList Written()
    {
        // The journal is opened just before Execute, which keeps the fixture's own setup out of
        // the compared entries.
        TOrvInputFileJournal journal(EngineInputFile());
        space.Occupancy().Execute();
        return journal.Entries();
    }

    // Initialised before the constructor body runs, which already uses it.
    TOrvCustomBuildingSpace& space = AddSpace();
};

TEST_F(ProcessOutput, OccupancyWritesItsKeysHeatGainAndLibrarySchedule)
{
    // The total is 250 + 200 = 450 and the sensible fraction 250 / 450 = 0.55555556.
    EXPECT_EQ(Written(), QStringList({"value DENS_OC=200", "value PUIS_OC=450", "value TYPE_OC=GAS",
                                      "value CH_SENS_OC=250", "value CH_LAT_OC=200",
                                      "value CH_SHF_OC=0.55555556", "value CH_TOT_OC=450",
                                      "value SY_OC=SY-A1-OC", "schedule SY-A1-OC"}));
    EXPECT_TRUE(calculation.Schedules.isEmpty());
}

TEST_F(ProcessOutput, ACustomScheduleGoesToTheCalculationNotTheLibrary)
{
    auto editor = std::make_unique<TOrvScheduleEdit>();
    editor->SectionAdd(QStringLiteral("SY-ZZ-OC"), TStringList(QStringList{QStringLiteral("$ Atelier")}), false);
    SetGlobalScheduleEdit(std::move(editor));
    space.SetOverrideScheduleIdx(TOrvScheduleType::stOC, QStringLiteral("ZZ"));
    const QStringList entries = Written();
    EXPECT_FALSE(entries.contains(QStringLiteral("schedule SY-ZZ-OC")));
    // With the library schedule, SY_OC follows the total. Here the total comes last, so neither
    // the field nor the schedule reaches the engine input.
    EXPECT_EQ(entries.last(), QStringLiteral("value CH_TOT_OC=450"));
    ASSERT_EQ(calculation.Schedules.size(), 1);
    EXPECT_TRUE(calculation.Schedules.first().startsWith(QStringLiteral("SY_OC|SY-ZZ-OC||")));
    EXPECT_TRUE(calculation.Schedules.first().contains(QStringLiteral("$ Atelier")));
}

TEST_F(ProcessOutput, LightingAddsItsFractionAndLampKindThenTheOutletsFollow)
{
    TOrvLightingSpec& lights = space.ElectricalLoad().LightingSpec();
    lights.SetDensity(1.2);
    lights.SetPowerFraction(0.8);
    lights.SetTypeOf(TOrvInteriorLightingType::ilRecFluorSv);
    TOrvInputFileJournal journal(EngineInputFile());
    space.ElectricalLoad().Execute();
    QStringList keys;
    for (const QString& entry : journal.Entries())
        keys << entry.section(u'=', 0, 0);
    // A missing key has index -1, so losing FRAC_EC fails this check and losing DENS_EQ fails the
    // next.
    EXPECT_GT(keys.indexOf(QStringLiteral("value FRAC_EC")), keys.indexOf(QStringLiteral("value CH_TOT_EC")));
    EXPECT_LT(keys.indexOf(QStringLiteral("value FRAC_EC")), keys.indexOf(QStringLiteral("value DENS_EQ")));
    EXPECT_TRUE(journal.Entries().contains(QStringLiteral("value FRAC_EC=0.8")));
    // The lamp kind takes the place of the fuel under the same key.
    EXPECT_EQ(journal.Entries().at(keys.indexOf(QStringLiteral("value FRAC_EC")) + 1),
              QStringLiteral("value TYPE_EC=REC-FLUOR-SV"));
}

}  // namespace
