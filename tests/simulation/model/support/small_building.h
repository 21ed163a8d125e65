#pragma once

#include "framework/base/format_settings.h"
#include "framework/controls/value_list_editor.h"
#include "framework/model/text_lines.h"
#include "simulation/engines/doe22/doe22_plant.h"
#include "simulation/engines/energyplus/eplus_plant.h"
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

// The small building of the authored variable files under
// tests/fixtures/simulation/model/small_building/, for the golden tests of
// the engine input's parts.
namespace small_building
{

inline const QString kFolder = QStringLiteral(ORV_TEST_FIXTURES "/simulation/model/small_building/");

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

// A project that makes the central plant of the engine's own class, as the
// engines' plant factory does.
class TEngineProject : public TFakeProject
{
public:
    std::unique_ptr<TOrvCustomPlant> NewPlant(TOrvCalculationType Type,
                                              TOrvCustomBuilding* Building) const override
    {
        switch (Type) {
        case TOrvCalculationType::ctDOE22:
            return std::make_unique<TOrvDoe22Plant>(Building);
        case TOrvCalculationType::ctEPlus:
            return std::make_unique<TOrvEplusPlant>(Building);
        default:
            return TFakeProject::NewPlant(Type, Building);
        }
    }
};

// An engine, its example library and the golden files of a part, in the
// small building's folder or another variant's.
struct TEngineCase
{
    TOrvCalculationType Type;
    const char* Library;
    const char* Journal;
    const char* Text;
    const char* Folder = "small_building/";
};

inline QString FolderOf(const TEngineCase& Case)
{
    return QStringLiteral(ORV_TEST_FIXTURES "/simulation/model/") + QString::fromLatin1(Case.Folder);
}

// The small building built with the load defaults for one engine and its
// spaces zoned, under a French user locale that the files must not follow.
class SmallBuilding : public ::testing::TestWithParam<TEngineCase>
{
protected:
    SmallBuilding()
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        project.Library = Folder();
        project.LoadNuv = 1;
        building.SetTypeOf(TOrvBuildingType::buReference);
        TStringList variables;
        EXPECT_TRUE(variables.LoadFromFile(Folder() + QStringLiteral("varlib.txt")));
        VarLibrary().loadLib(variables);
        InitGlobalVarFiles(TOrvLanguage::lgFrench);
        AddPickLists();
        TOrvInputFile& input = EngineInputFile();
        input.SetCalculation(&calculation);
        input.InitAll();
        input.loadLib(Folder() + QString::fromLatin1(GetParam().Library));
    }
    ~SmallBuilding() override { QLocale::setDefault(QLocale::c()); }

    static QString Folder() { return FolderOf(GetParam()); }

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

    // The building read from its variable files and its spaces zoned.
    void ZoneSpaces()
    {
        building.InitVar();
        building.BuildingSpaces().AddThermalSpaces();
    }

    QStringList WriteLoadsPart()
    {
        ZoneSpaces();
        TOrvInputFileJournal journal(EngineInputFile());
        building.BuildingSpaces().Execute();
        return journal.Entries();
    }

    test_support::TResetAtExit Reset{"simulation input files", "simulation variable files",
                                     "simulation key/value editor"};
    test_support::TGlobalScope<TFormatSettings> User{gUserFormatSettings, FrenchUserFormatSettings()};
    TEngineProject project;
    TFakeCalculation calculation{GetParam().Type};
    TTestEngineBuilding building{&project, nullptr, &calculation};
};

// The three engines with the golden files of a part named by its prefix
// ("" for the loads part, "systems_" for the systems part), in the folder of
// a variant of the small building.
#define SMALL_BUILDING_VARIANT_ENGINES(Part, Folder)                                                         \
    ::testing::Values(small_building::TEngineCase{TOrvCalculationType::ctDOE2, "library_doe21.txt",          \
                                                  Part "doe21_journal.txt", Part "doe21_text.txt", Folder},  \
                      small_building::TEngineCase{TOrvCalculationType::ctEPlus, "library_eplus.txt",         \
                                                  Part "eplus_journal.txt", Part "eplus_text.txt", Folder},  \
                      small_building::TEngineCase{TOrvCalculationType::ctDOE22, "library_doe22.txt",         \
                                                  Part "doe22_journal.txt", Part "doe22_text.txt", Folder})
#define SMALL_BUILDING_ENGINES(Part) SMALL_BUILDING_VARIANT_ENGINES(Part, "small_building/")
// The fuller small building: the same two spaces served by one built-up
// constant-volume system with chilled-water cooling and hot-water reheat;
// two gas boilers of priorities 1 and 2, one chiller cooled by the tower,
// gas hot water and exterior lighting.
#define SMALL_BUILDING_FULL_ENGINES(Part) SMALL_BUILDING_VARIANT_ENGINES(Part, "small_building_full/")

// A test name per engine: the journal's engine part.
inline std::string EngineName(const ::testing::TestParamInfo<TEngineCase>& Info)
{
    const std::string journal = Info.param.Journal;
    return journal.substr(journal.find_last_of('_') - 5, 5);
}

}  // namespace small_building
