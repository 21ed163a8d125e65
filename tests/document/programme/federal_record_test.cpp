/*
 * Exercises the building groups of an IIE record: naming, creation, deletion, lists that grow when
 * read, schedule hours and total area. Load parses a fragment into the shared document and hands
 * back the typed root, from which the tests reach groups and their sublists. Two scripted backends
 * play the user, one for text input and one for dialogs. An answer has to be set before the call
 * that asks, and the question can be inspected afterwards.
 */
#include "document/programme/federal_record.h"

#include "document/core/document_dialogs.h"
#include "framework/app/scripted_dialog_backend.h"
#include "framework/base/orv_exception.h"
#include "framework/localization/velta_localizer.h"
#include "support/scripted_input_query.h"

#include <gtest/gtest.h>

namespace
{

class FederalRecordTest : public ::testing::Test
{
protected:
    // The backend is set for the whole process and points at a member, so the destructor must take
    // it out again. That works because the destructor body runs before the members are destroyed.
    FederalRecordTest() { SetInputQueryBackend(&input); }
    ~FederalRecordTest() override
    {
        SetInputQueryBackend(nullptr);
        ResetVeltaLocalizer();
    }

    // Every call parses the document anew, so a test fetches its groups from the root returned by
    // its own call.
    TXMLIIEProject* Load(const char* body)
    {
        document.LoadFromBytes(QByteArray("<IIE>") + body + "</IIE>");
        return document.DocumentElementAs<TXMLIIEProject>(u"IIE");
    }

    TXMLDocument document;
    ScriptedInputQuery input;
    TScriptedDialogBackend dialogs;
    // Declared after dialogs, hence destroyed before it, so the scope ends while the backend it
    // refers to still exists.
    TKestoDialogBackendScope dialogScope{dialogs};
};

TEST_F(FederalRecordTest, RenamingTrimsAGivenNameAndAsksForAMissingOne)
{
    TXMLIIEBuildingGroup* group = Load("<BuildingGroup><DisplayName>Ancien</DisplayName></BuildingGroup>")
                                      ->Get_BuildingGroups()
                                      .Get_Item(0);
    // A name passed in is trimmed and applied without a question.
    EXPECT_TRUE(group->Rename(QStringLiteral("  Bloc A  ")));
    EXPECT_EQ(group->Get_DisplayName(), QStringLiteral("Bloc A"));
    EXPECT_TRUE(input.Asked.empty());

    // No value stands for a cancelled prompt: Rename returns false and the old name stays. The
    // prompt proposes the current name, which also appears in the caption.
    input.Answer = std::nullopt;
    EXPECT_FALSE(group->Rename(QString()));
    EXPECT_EQ(group->Get_DisplayName(), QStringLiteral("Bloc A"));
    ASSERT_EQ(input.Asked.size(), 1u);
    EXPECT_EQ(input.Asked[0].Caption, QStringLiteral("Renommer le groupe de bâtiment : Bloc A"));
    EXPECT_EQ(input.Asked[0].Prompt, QStringLiteral("Entrez le nouveau nom du groupe de bâtiment :"));
    EXPECT_EQ(input.Asked[0].Value, QStringLiteral("Bloc A"));

    // What the user types is trimmed like a name passed in.
    input.Answer = QStringLiteral(" Bloc B ");
    EXPECT_TRUE(group->Rename(QString()));
    EXPECT_EQ(group->Get_DisplayName(), QStringLiteral("Bloc B"));
}

TEST_F(FederalRecordTest, ANewGroupIsNamedByTheUser)
{
    TXMLIIEBuildingGroupList& groups = Load("")->Get_BuildingGroups();
    // Cancelling must leave no trace: the result is null and the list is still empty. Without a
    // name the prompt proposes "Sans titre".
    input.Answer = std::nullopt;
    EXPECT_EQ(groups.NewGroup(QString()), nullptr);
    EXPECT_EQ(groups.Count(), 0);
    ASSERT_EQ(input.Asked.size(), 1u);
    EXPECT_EQ(input.Asked[0].Caption, QStringLiteral("Création d'un nouveau groupe de bâtiment"));
    EXPECT_EQ(input.Asked[0].Prompt, QStringLiteral("Entrez le nom du groupe de bâtiment :"));
    EXPECT_EQ(input.Asked[0].Value, QStringLiteral("Sans titre"));

    // Confirmed unchanged (an empty answer keeps the proposal).
    input.Answer = QString();
    TXMLIIEBuildingGroup* group = groups.NewGroup(QString());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Get_DisplayName(), QStringLiteral("Sans titre"));
    EXPECT_EQ(groups.Count(), 1);

    // Here a given name is only the proposal, unlike in Rename: the user is still asked, and "Aile
    // nord" replaces "Aile".
    input.Answer = QStringLiteral("Aile nord");
    EXPECT_EQ(groups.NewGroup(QStringLiteral("Aile"))->Get_DisplayName(), QStringLiteral("Aile nord"));
    EXPECT_EQ(input.Asked.back().Value, QStringLiteral("Aile"));
}

TEST_F(FederalRecordTest, DeletingAsksOnlyWhenToldTo)
{
    TXMLIIEBuildingGroupList& groups =
        Load("<BuildingGroup><DisplayName>X</DisplayName></BuildingGroup><BuildingGroup/>")
            ->Get_BuildingGroups();
    // Refusal keeps both groups and returns false, though the dialog has been shown and counts in
    // Shown.
    dialogs.Answer(QStringLiteral("Non"));
    EXPECT_FALSE(groups.DeleteGroup(0, true));
    EXPECT_EQ(groups.Count(), 2);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    const TKestoTaskDialog& asked = dialogs.Shown()[0];
    // Instruction and content are joined, so the test does not depend on which of the two carries
    // the sentence.
    EXPECT_TRUE((asked.Instruction + asked.Content)
                    .contains(QStringLiteral("Confirmez la suppression de « X » s'il vous plaît.")));

    dialogs.Answer(QStringLiteral("Oui"));
    EXPECT_TRUE(groups.DeleteGroup(0, true));
    ASSERT_EQ(groups.Count(), 1);
    // A group can also delete itself from its list. With false no dialog appears, so the count of
    // shown dialogs stays at 2.
    EXPECT_TRUE(groups.Get_Item(0)->Delete(false));
    EXPECT_EQ(groups.Count(), 0);
    EXPECT_EQ(dialogs.Shown().size(), 2u);
}

TEST_F(FederalRecordTest, ItemsBeyondTheEndAreAppended)
{
    // The record has no group at all; reading item 0 creates it.
    TXMLIIEBuildingGroup* group = Load("")->Get_BuildingGroups().Get_Item(0);
    TXMLIIEChillerList& chillers = group->Get_Chillers();
    // Reading index 3 of an empty list creates items 0 to 3. Reading it again returns the same
    // element and adds nothing, while a negative index raises.
    TXMLIIEChiller* fourth = chillers.Get_Item(3);
    EXPECT_EQ(chillers.Count(), 4);
    EXPECT_EQ(chillers.Get_Item(3), fourth);
    EXPECT_THROW(chillers.Get_Item(-1), EOrvException);
    // Asking for a list and its count must not create an item.
    EXPECT_EQ(group->Get_ExploitationSchedules().Count(), 0);
}

TEST_F(FederalRecordTest, ScheduleHoursCountBothEnds)
{
    TXMLIIEExploitationScheduleList& schedules =
        Load("<BuildingGroup><ExploitationSchedule><Active><Value>1</Value></Active>"
             "<FromTime><Value>8</Value></FromTime><ToTime><Value>17</Value></ToTime></ExploitationSchedule>"
             "<ExploitationSchedule><Active><Value>1</Value></Active><FromTime><Value>8</Value></FromTime>"
             "</ExploitationSchedule>"
             "<ExploitationSchedule><Active><Value>0</Value></Active><FromTime><Value>8</Value></FromTime>"
             "<ToTime><Value>17</Value></ToTime></ExploitationSchedule>"
             "<ExploitationSchedule><Active><Value>1</Value></Active><FromTime><Value>-2147483648</Value>"
             "</FromTime><ToTime><Value>2147483647</Value></ToTime></ExploitationSchedule>"
             "</BuildingGroup>")
            ->Get_BuildingGroups()
            .Get_Item(0)
            ->Get_ExploitationSchedules();
    // From 8 to 17 with both ends counted is 17 - 8 + 1 = 10. The others give 0: one lacks its
    // end, one is inactive, and one runs between the two limits of a 32-bit int, where the same
    // subtraction would overflow.
    const int spans[] = {10, 0, 0, 0};
    ASSERT_EQ(schedules.Count(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(schedules.Get_Item(i)->Get_HourSpan(), spans[i]) << i;
    EXPECT_EQ(schedules.Get_TotalHours(), 10);
}

TEST_F(FederalRecordTest, TotalAreaCountsAnEmptyAreaAsNothing)
{
    TXMLIIEProject* iie = Load("<BuildingGroup><TotalArea><ValueDouble>100</ValueDouble></TotalArea>"
                               "</BuildingGroup><BuildingGroup/>");
    // The second group has no area element and adds 0, so the total stays 100.
    EXPECT_DOUBLE_EQ(iie->Get_BuildingGroups().Get_TotalArea(), 100);
    EXPECT_FALSE(iie->Get_Warning());
    iie->Set_Warning(true);
    // The flag is stored as the text "1"; while the element is missing it reads false.
    EXPECT_EQ(iie->ChildText(u"Warning"), QStringLiteral("1"));
    EXPECT_TRUE(iie->Get_Warning());
}

}  // namespace
