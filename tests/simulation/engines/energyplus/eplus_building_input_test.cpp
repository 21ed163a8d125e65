// The first stage of an EnergyPlus building's input: its header, the design
// days' heads and the switches of the library's optional objects.
#include "eplus_building_fixture.h"

#include "simulation/model/building_spaces.h"
#include "simulation/model/central_plant.h"
#include "simulation/model/plant_assignment.h"

namespace
{

// Authored marker library: each section names itself and the keys it reads.
const QStringList MarkerLibrary{
    "[==EP.HEAD.1==]",     "HEAD.1 plant=<#plant> wfile=<#wfile> wcoord=<#wcoord>",
    "[==EP.HEAD.3==]",     "HEAD.3 <#SP_M>",
    "[==EP.OUTPUT.0==]",   "OUTPUT.0",
    "[==EP.OUTPUT.VAR==]", "OUTPUT.VAR",
    "[==EP.OUTPUT.MTR==]", "OUTPUT.MTR",
};

// Every test starts with the programme building's input file restarted over the marker library, so
// a written line shows which section was written and what its keys were worth. Options runs the
// engine options under a journal, for tests that need the values told to the input file and not
// its text.
class EplusBuildingInput : public TEplusBuildings
{
protected:
    EplusBuildingInput() { StartInput(Programme(), MarkerLibrary); }
    QStringList Options(int Mode)
    {
        // The journal lives for one call only, so Value, which searches backwards, cannot pick up
        // an entry left by an earlier mode or case.
        TOrvInputFileJournal journal(EngineInputFile());
        Programme().ExecuteEngineOptions(Mode);
        return journal.Entries();
    }
};

TEST_F(EplusBuildingInput, TheHeaderTellsThePlantTheWeatherFileAndTheCoordinates)
{
    Programme().ExecuteHeader();
    EXPECT_TRUE(Output().contains(QStringLiteral("HEAD.1 plant=No wfile=Yes wcoord=0")))
        << Output().join(u'\n').toStdString();
    // A sizing pass runs on the design days alone.
    Programme().SetAutoSizeMode(2);
    Programme().SetNeedPlant(true);
    // Emptied so that the lines searched below come from the second head alone, not from the one
    // ExecuteHeader wrote.
    EngineInputFile().ListInput.Clear();
    Programme().WriteSectionHead();
    EXPECT_TRUE(Output().contains(QStringLiteral("HEAD.1 plant=Yes wfile=No wcoord=0")));
}

TEST_F(EplusBuildingInput, EachModesDesignDaysEndWithTheirHead)
{
    TOrvInputFileJournal journal(EngineInputFile());
    Programme().ExecuteHeadEnd();
    EXPECT_EQ(Sections(journal.Entries()), (QStringList{"HEAD.3", "HEAD.3"}));
}

TEST_F(EplusBuildingInput, FewerThanSixSpacesAreReportedZoneByZone)
{
    for (int count : {5, 6}) {
        // Without this the second round would hold 5 + 6 = 11 spaces and no longer test the limit
        // itself, which lies between 5 and 6.
        Programme().Clear();
        for (int i = 0; i < count; ++i)
            Programme().NewSpace();
        EXPECT_EQ(Value(Options(0), QStringLiteral("ZONE_ON")),
                  count < 6 ? QStringLiteral("1") : QStringLiteral("0"))
            << count;
    }
}

TEST_F(EplusBuildingInput, ASecondBoilerRunsOnlyOnAnotherSourceThanTheFirst)
{
    using S = TOrvHeatingSource;
    struct
    {
        S First, Second, Third;
        // One digit per boiler, in order: "110" means the first two run and the third does not. In
        // "010" the first has no source, so the second, on gas, differs from it and runs.
        const char* On;
    } cases[] = {
        {S::hsNaturalGas, S::hsNaturalGas, S::hsNaturalGas, "100"},
        {S::hsNaturalGas, S::hsElectricity, S::hsNaturalGas, "110"},
        {S::hsNone, S::hsNaturalGas, S::hsNaturalGas, "010"},
    };
    const TOrvBoilers& boilers = Programme().Plant().Boilers();
    for (const auto& c : cases) {
        const S sources[] = {c.First, c.Second, c.Third};
        for (int i = 0; i < 3; ++i) {
            // A boiler without a source is also disabled, so hsNone stands for a boiler that is
            // not there.
            boilers.Boiler(i)->SetEnabled(sources[i] != S::hsNone);
            boilers.Boiler(i)->Source().SetTypeOf(sources[i]);
        }
        // A key that was not told comes back from Value as "?", which spoils the string of digits
        // and fails the comparison.
        const QStringList journal = Options(0);
        QString on;
        for (int i = 0; i < 3; ++i)
            on += Value(journal, boilers.Boiler(i)->Tag() + QStringLiteral("ON"));
        EXPECT_EQ(on, QLatin1String(c.On)) << int(c.First) << int(c.Second);
        // The second boiler's energy is told even when it stays off, as in the first case, where
        // gas follows gas.
        EXPECT_EQ(Value(journal, boilers.Boiler(1)->Tag() + QStringLiteral("E")),
                  c.Second == S::hsElectricity ? QStringLiteral("Electric") : QStringLiteral("Gas"));
    }
}

TEST_F(EplusBuildingInput, ASuppliedInputGetsEveryOptionButTheSummaryOutputs)
{
    const TOrvCustomDomesticHotWater& water = Programme().PlantAssignment().DomesticHotWater();
    for (int mode : {0, 1}) {
        const QStringList journal = Options(mode);
        EXPECT_EQ(Value(journal, QStringLiteral("ALLON")), QString::number(mode));
        EXPECT_EQ(Sections(journal).contains(QStringLiteral("OUTPUT.0")), mode == 0);
        // The variable and meter outputs close the sections in both modes, and in this order; only
        // OUTPUT.0 depends on the mode.
        EXPECT_EQ(Sections(journal).mid(Sections(journal).size() - 2),
                  (QStringList{"OUTPUT.VAR", "OUTPUT.MTR"}));
        EXPECT_EQ(Value(journal, water.Tag() + QStringLiteral("EM")),
                  mode == 1 ? QStringLiteral("*") : QStringLiteral("x"));
    }
}

}  // namespace
