/*
 * Checks when an exterior lighting counts as in use, what it writes to the engine input, how the
 * builder's list sets it, and the power it computes beside another building's lamps. The fixture
 * prepares the shared engine input with two schedule sections and gives the lighting a nominal
 * power of 12.5, which each test then changes or writes out. The engine input and the key-value
 * editor are process-wide, so the destructor releases both after each test.
 */
#include "framework/controls/value_list_editor.h"
#include "framework/model/text_lines.h"
#include "framework/model/var_list.h"
#include "simulation/model/exterior_lighting.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/input_file_journal.h"
#include "simulation/model/schedule_names.h"
#include "support/space_fixture.h"

namespace
{

// An exterior lighting written into an engine input whose library holds
// both operation schedules.
class ExteriorLighting : public SpaceFixture
{
protected:
    ExteriorLighting()
    {
        EngineInputFile().InitAll(&calculation, QString(), true, u';', QString());
        EngineInputFile().loadLib(
            TextLines("[==SY-01-EX==]\n$ Sans contrôle\n[==SY-02-EX==]\n$ Centralisé\n"));
        lighting.SetNominalPower(12.5);
    }
    ~ExteriorLighting() override
    {
        FreeGlobalInputFiles();
        SetSharedKeyValueEditor(nullptr);
    }

    QStringList Written()
    {
        // The journal exists before Execute runs, so its entries come back in the order of
        // writing.
        TOrvInputFileJournal journal(EngineInputFile());
        lighting.Execute();
        return journal.Entries();
    }

    // Constructed before the constructor body sets its power, and destroyed only after the
    // destructor body has freed the input files.
    TOrvExteriorLighting lighting{nullptr, &building};
};

TEST_F(ExteriorLighting, ItIsInUseWithANominalPower)
{
    EXPECT_TRUE(lighting.Enabled());
    lighting.SetNominalPower(0);
    EXPECT_FALSE(lighting.Enabled());
}

TEST_F(ExteriorLighting, ItWritesItsTagPowersControlFactorAndOperationSchedule)
{
    lighting.SetRegulationPourcentage(25);
    // The whole list is compared, so order and the repeated SY_EX count. EX_W is EX_KW times 1000,
    // and a regulation of 25 percent leaves a factor of 1 - 0.25 = 0.75.
    EXPECT_EQ(Written(),
              QStringList({"value EX_TAG=EX-1", "value EX_KW=12.5", "value EX_W=12500", "value EX_CC=0.75",
                           "value SY_EX=SY-01-EX", "value SY_EX=SY-01-EX", "schedule SY-01-EX"}));
}

TEST_F(ExteriorLighting, CentralizedControlRunsOnItsOwnSchedule)
{
    lighting.SetCentralizedControl(true);
    EXPECT_EQ(lighting.OperationSchedule(), QStringLiteral("SY-02-EX"));
    EXPECT_TRUE(Written().contains(QStringLiteral("schedule SY-02-EX")));
}

TEST_F(ExteriorLighting, TheBuildersListGivesPowerPercentagesLampKindAndControl)
{
    TKestoValueListEditor& editor = SharedKeyValueEditor();
    // The pick list has to be in the shared editor before LoadList, which is expected to turn
    // Halogénure, one of its items, into elMetalHalide.
    const int row = editor.InsertRow(QStringLiteral("EX_TYP"), QString(), true);
    editor.ItemProps(row).SetName(QStringLiteral("EX_TYP"));
    editor.ItemProps(row).PickList().SetText(QStringLiteral("Mercure\nHalogénure\nSodium"));
    lighting.LoadList(TextLines("EX_KW=8\nEX_REG=30\nEX_REP=40\nEX_TYP=Halogénure\nEX_CC=1\n"));
    EXPECT_DOUBLE_EQ(lighting.NominalPower(), 8);
    EXPECT_DOUBLE_EQ(lighting.RegulationPourcentage(), 30);
    EXPECT_DOUBLE_EQ(lighting.ReplacementPourcentage(), 40);
    EXPECT_EQ(lighting.TypeOf(), TOrvExteriorLightingType::elMetalHalide);
    EXPECT_TRUE(lighting.CentralizedControl());
    // Néon is not in the pick list, so the type becomes undefined. The keys left out of this
    // second list do not keep their earlier values: the power drops from 8 to 0 and centralized
    // control goes off.
    lighting.LoadList(TextLines("EX_TYP=Néon\n"));
    EXPECT_EQ(lighting.TypeOf(), TOrvExteriorLightingType::elUndefined);
    EXPECT_EQ(lighting.NominalPower(), 0);
    EXPECT_FALSE(lighting.CentralizedControl());
}

TEST_F(ExteriorLighting, ItsComputedPowerReplacesTheOtherBuildingsLamps)
{
    TOrvExteriorLighting other(nullptr, &building);
    other.SetNominalPower(20);
    other.SetTypeOf(TOrvExteriorLightingType::elMercuryVapor);
    lighting.SetTypeOf(TOrvExteriorLightingType::elHighPressureSodium);
    lighting.SetReplacementPourcentage(25);
    // The sum is 28, the figure Vlist prints below as 28.0000. Without another lighting the result
    // is 0, not the lighting's own 12.5.
    EXPECT_DOUBLE_EQ(lighting.ComputedPower(&other), 15 + 10 + 3);
    EXPECT_EQ(lighting.ComputedPower(nullptr), 0);
    TOrvvarList sl;
    lighting.Vlist(sl, &other);
    const QStringList lines = sl.Lines();
    EXPECT_TRUE(lines.contains(QStringLiteral("OperationSchedule=SY-01-EX")))
        << lines.join(u'|').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("TypeOf=[3]"))) << lines.join(u'|').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("ComputedPower=28.0000"))) << lines.join(u'|').toStdString();
}

}  // namespace
