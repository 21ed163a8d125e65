#include "framework/base/format_settings.h"
#include "framework/controls/value_list_editor.h"
#include "framework/model/text_lines.h"
#include "simulation/model/building_space.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/hvac_systems.h"
#include "simulation/model/input_file_journal.h"
#include "simulation/model/schedule_names.h"
#include "simulation/model/support/golden_text.h"
#include "simulation/model/support/model_doubles.h"
#include "support/process_state.h"

#include <QLocale>

namespace
{

const QString kFolder = QStringLiteral(ORV_TEST_FIXTURES "/simulation/model/small_building/");

// An engine's building space as the engines make theirs: after its own
// loads pass it writes its thermal spaces' passes, and adds nothing.
class TTestEngineSpace : public TOrvCustomBuildingSpace
{
public:
    using TOrvCustomBuildingSpace::TOrvCustomBuildingSpace;

    void Execute() override
    {
        TOrvCustomBuildingSpace::Execute();
        ThermalSpaces().ExecuteLoad();
    }
};

class TTestEngineBuilding : public TStubBuilding
{
public:
    using TStubBuilding::TStubBuilding;

protected:
    std::unique_ptr<TOrvCustomBuildingSpace> MakeBuildingSpace(TOrvCalculationType) override
    {
        return std::make_unique<TTestEngineSpace>(this);
    }
};

struct TEngineCase
{
    TOrvCalculationType Type;
    const char* Library;
    const char* Journal;
    const char* Text;
};

// The small building of the authored variable files, built with the load
// defaults for one engine, its spaces zoned, then its loads part written
// under a French user locale that the files must not follow.
class LoadsPartGolden : public ::testing::TestWithParam<TEngineCase>
{
protected:
    LoadsPartGolden()
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        project.Library = kFolder;
        project.LoadNuv = 1;
        building.SetTypeOf(TOrvBuildingType::buReference);
        TStringList variables;
        EXPECT_TRUE(variables.LoadFromFile(kFolder + QStringLiteral("varlib.txt")));
        VarLibrary().loadLib(variables);
        InitGlobalVarFiles(TOrvLanguage::lgFrench);
        AddPickLists();
        TOrvInputFile& input = EngineInputFile();
        input.SetCalculation(&calculation);
        input.InitAll();
        input.loadLib(kFolder + QString::fromLatin1(GetParam().Library));
    }
    ~LoadsPartGolden() override { QLocale::setDefault(QLocale::c()); }

    // The lamp kinds and the outside-air controls as the key/value editor
    // offers them, in the order of their kinds.
    static void AddPickLists()
    {
        AddPickList(QStringLiteral("TYPE_EC"),
                    QStringLiteral("Inconnu\nSuspendu fluorescent\nIncandescent\nEncastré, non ventilé\n"
                                   "Encastré, ventilé\nEncastré, retour ventilé"));
        AddPickList(QStringLiteral("AN_CTRL"), QStringLiteral("Fixe\nTempérature\nEnthalpie"));
    }
    static void AddPickList(const QString& Name, const QString& Items)
    {
        TKestoValueListEditor& editor = SharedKeyValueEditor();
        const int row = editor.InsertRow(Name, QString(), true);
        editor.ItemProps(row).SetName(Name);
        editor.ItemProps(row).PickList().SetText(Items);
    }

    QStringList WriteLoadsPart()
    {
        building.InitVar();
        building.BuildingSpaces().AddThermalSpaces();
        TOrvInputFileJournal journal(EngineInputFile());
        building.BuildingSpaces().Execute();
        return journal.Entries();
    }

    test_support::TResetAtExit Reset{"simulation input files", "simulation variable files",
                                     "simulation key/value editor"};
    test_support::TGlobalScope<TFormatSettings> User{gUserFormatSettings, FrenchUserFormatSettings()};
    TFakeProject project;
    TFakeCalculation calculation{GetParam().Type};
    TTestEngineBuilding building{&project, nullptr, &calculation};
};

TEST_P(LoadsPartGolden, TheJournalAndTheTextEqualTheAuthoredOnes)
{
    const QStringList journal = WriteLoadsPart();
    EXPECT_TRUE(SameLines(GoldenLines(kFolder + QString::fromLatin1(GetParam().Journal)), journal));
    EXPECT_TRUE(SameLines(GoldenLines(kFolder + QString::fromLatin1(GetParam().Text)),
                          EngineInputFile().ListInput.Lines()));
}

TEST_P(LoadsPartGolden, TheSmallBuildingIsWhatItsFilesDescribe)
{
    WriteLoadsPart();
    const TOrvBuildingSpaces& spaces = building.BuildingSpaces();
    ASSERT_EQ(spaces.Count(), 2);
    EXPECT_EQ(spaces.GetItem(0)->Name(), QStringLiteral("Bureaux"));
    EXPECT_EQ(spaces.GetItem(1)->Area(), 3000);
    ASSERT_EQ(building.HvacSystems().Count(), 1);
    const TOrvHvacCustomSystem& system = *building.HvacSystems().GetItem(0);
    EXPECT_EQ(system.TypeOf(), TOrvHvacSystemType::sys6);
    EXPECT_EQ(system.BuildingSpaces().Count(), 2);
    EXPECT_EQ(system.CoolingSystem().TypeOfSource(), TOrvCoolingSourceType::cstDx);
    EXPECT_EQ(system.VentilationSystem().OutsideAirSystem().Control(), TOrvOutsideAirControlType::oacTemp);
    EXPECT_TRUE(system.VentilationSystem().ReturnAirSystem().Enabled());
    for (int loop = 1; loop <= 8; ++loop)
        EXPECT_FALSE(building.GetNeedWaterLoop(static_cast<TOrvWaterLoopType>(loop))) << loop;
    // Five spaces for the office, four for the workshop.
    EXPECT_EQ(building.ThermalSpaces().Count(), 9);
}

INSTANTIATE_TEST_SUITE_P(Engines, LoadsPartGolden,
                         ::testing::Values(TEngineCase{TOrvCalculationType::ctDOE2, "library_doe21.txt",
                                                       "doe21_journal.txt", "doe21_text.txt"},
                                           TEngineCase{TOrvCalculationType::ctEPlus, "library_eplus.txt",
                                                       "eplus_journal.txt", "eplus_text.txt"},
                                           TEngineCase{TOrvCalculationType::ctDOE22, "library_doe22.txt",
                                                       "doe22_journal.txt", "doe22_text.txt"}),
                         [](const ::testing::TestParamInfo<TEngineCase>& Info) {
                             return std::string(Info.param.Journal).substr(0, 5);
                         });

}  // namespace
