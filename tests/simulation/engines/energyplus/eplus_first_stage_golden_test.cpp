// The first stage of the small two-zone building's EnergyPlus input, in the
// order of its sections, against an authored golden list, over the small
// building's example library and a marker library of the building's own
// sections.
#include "eplus_building_fixture.h"

#include "simulation/model/global_var_files.h"
#include "simulation/model/support/golden_text.h"
#include "simulation/model/support/small_building.h"

#include <QTemporaryDir>

namespace
{

using small_building::kFolder;

// Authored marker library: each of the building's sections names itself and
// a key it reads.
const QStringList MarkerLibrary{
    "[==EP.HEAD.1==]",     "HEAD.1 <#plant>",
    "[==EP.HEAD.2==]",     "HEAD.2",
    "[==EP.HEAD.3==]",     "HEAD.3",
    "[==EP.SCH.COMP==]",   "SCH.COMP <#SCHNAME> <#SCHVAL>",
    "[==EP.ZONE==]",       "ZONE <#TAG>",
    "[==EP.LOAD.EC==]",    "LOAD.EC <#TAG>",
    "[==EP.LOAD.EQ==]",    "LOAD.EQ <#TAG>",
    "[==EP.LOAD.OC==]",    "LOAD.OC <#TAG>",
    "[==EP.LOAD.IN==]",    "LOAD.IN <#TAG>",
    "[==EP.LOAD.SR==]",    "LOAD.SR <#TAG> <#PUIS_SR>",
    "[==EP.SYS.TH==]",     "SYS.TH <#TAG_TH>",
    "[==EP.Z6==]",         "Z6 <#TAG_ZN>",
    "[==EP.OUTPUT.0==]",   "OUTPUT.0",
    "[==EP.OUTPUT.VAR==]", "OUTPUT.VAR",
    "[==EP.OUTPUT.MTR==]", "OUTPUT.MTR <#ZONE_ON>",
};

// A building whose pass is written but not run.
class TWrittenEplusBuilding : public TOrvEplusBuilding
{
public:
    using TOrvEplusBuilding::TOrvEplusBuilding;
    void RunCalculation(int Pass) override { Passes << Pass; }
    QList<int> Passes;
};

// The key/value editor's pick lists of the small building.
struct TPickLists : small_building::SmallBuilding
{
    using small_building::SmallBuilding::AddPickLists;
};

class EplusFirstStageGolden : public TEplusBuildings
{
protected:
    EplusFirstStageGolden()
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        Project->SetPathLIB(kFolder);
        Project->SetInitLoadNuv(1);
        Project->SetPathRES(TOrvCalculationType::ctEPlus, Results.path());
        TStringList variables;
        EXPECT_TRUE(variables.LoadFromFile(kFolder + QStringLiteral("varlib.txt")));
        VarLibrary().loadLib(variables);
        InitGlobalVarFiles(TOrvLanguage::lgFrench);
        TPickLists::AddPickLists();
        building.SetTypeOf(TOrvBuildingType::buReference);
        building.InitVar();
        building.BuildingSpaces().AddThermalSpaces();
        TStringList library;
        EXPECT_TRUE(library.LoadFromFile(kFolder + QStringLiteral("library_eplus.txt")));
        StartInput(building, library.Lines() + MarkerLibrary);
    }
    ~EplusFirstStageGolden() override { QLocale::setDefault(QLocale::c()); }

    test_support::TResetAtExit EditorReset{"simulation key/value editor"};
    test_support::TGlobalScope<TFormatSettings> User{gUserFormatSettings, FrenchUserFormatSettings()};
    QTemporaryDir Results;
    TWrittenEplusBuilding building{Project.get(), nullptr, &Calculation()};
};

TEST_F(EplusFirstStageGolden, TheSectionsFollowTheAuthoredOrder)
{
    TOrvInputFileJournal journal(EngineInputFile());
    building.WriteAndRun(1);
    EXPECT_TRUE(SameLines(GoldenLines(kFolder + QStringLiteral("eplus_first_stage_sections.txt")),
                          Sections(journal.Entries())));
    EXPECT_EQ(building.Passes, QList<int>{1});
}

TEST_F(EplusFirstStageGolden, TheBuildingsOwnSectionsReadTheirKeys)
{
    building.WriteAndRun(1);
    const QStringList text = Output();
    // 250 Btu/h sensible and 200 latent per occupant, in watts.
    EXPECT_TRUE(text.contains(QStringLiteral("SCH.COMP SY-ACT-OC 131.88198")))
        << text.join(u'\n').toStdString();
    // Two spaces: the zones are reported one by one.
    EXPECT_TRUE(text.contains(QStringLiteral("OUTPUT.MTR 1")));
    EXPECT_EQ(text.filter(QStringLiteral("SYS.TH TH-ZONE.")).size(), 2);
}

}  // namespace
