/*
 * Checks how the list of chiller groups keeps its limit of two, and how changes in the reference
 * building, number 0, carry over to the proposed building, number 1. Load builds both from XML
 * text, a test changes a group or list of building 0, and the copy is looked up in building 1 by
 * the same Id. Scripted dialogs and input supply the user's answers and record what was asked.
 * Count includes the template at position 0, so two real groups make a Count of 3.
 */
#include "document/zones/chiller_groups.h"

#include "document/building/vocation.h"
#include "document/core/engine_services.h"
#include "document/zones/hvac_lists_host.h"
#include "document/zones/shown_dialog_text.h"
#include "framework/app/dialog_backend.h"
#include "framework/app/scripted_dialog_backend.h"
#include "support/scripted_input_query.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace
{

QString V(const char* tag, double number)
{
    return QStringLiteral("<%1><ValueDouble>%2</ValueDouble></%1>").arg(QLatin1String(tag)).arg(number);
}
QString I(const char* tag, int number)
{
    return QStringLiteral("<%1><Value>%2</Value></%1>").arg(QLatin1String(tag)).arg(number);
}

// A chiller group: its "Id" and values.
QString G(const char* id, const QString& values = QString())
{
    return QStringLiteral("<DataItem><Id>%1</Id><DisplayName>%1</DisplayName>%2</DataItem>")
        .arg(QLatin1String(id), values);
}

// Every chiller 0.341214163312794 (an efficiency ratio of 10).
class FakeReference : public TOrvNullEngineServices
{
public:
    // The arguments are ignored, so the default the tests expect is 10 whatever a group's type or
    // capacity.
    double GetChillerEfficiency(int, int) const override { return 0.341214163312794; }
};

class ChillerGroupsTest : public ::testing::Test
{
protected:
    ChillerGroupsTest()
    {
        InstallZoneClasses();
        SetOrvDocumentHost(&host);
        SetReferenceData(&reference);
        SetKestoDialogBackend(&dialogs);
        SetInputQueryBackend(&input);
    }
    ~ChillerGroupsTest() override
    {
        // Undone in reverse order and before the members are destroyed, since a destructor's body
        // runs ahead of that.
        SetInputQueryBackend(nullptr);
        SetKestoDialogBackend(nullptr);
        SetReferenceData(nullptr);
        SetOrvDocumentHost(nullptr);
        ResetZoneClasses();
    }

    // Two buildings of a document of that version; Data texts are the
    // contents of each building's list, the template included.
    void Load(const char* version, const QString& data0, const QString& data1)
    {
        const QString building = QStringLiteral(
            "<VocationItem><Etude/><Refroidisseur><Data>%1</Data></Refroidisseur></VocationItem>");
        // The version and both buildings go in with one arg call, so marks inside the group data
        // are not filled by mistake.
        document.LoadFromBytes(QStringLiteral("<Root><Version>%1</Version>%2%3</Root>")
                                   .arg(QLatin1String(version), building.arg(data0), building.arg(data1))
                                   .toUtf8());
        root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
    }
    TXMLRefroidisseurDataContainer* Groups(int Building)
    {
        return ChillerGroupsOf(root->VocationItem()[Building]);
    }
    TXMLRefroidisseur* Group(int Building, const char* Id)
    {
        // Gives null when the building has no group of that Id, which the deletion test relies on.
        return Groups(Building)->FindRefroidisseurById(QLatin1String(Id));
    }
    QString Shown(std::size_t I) const { return ShownDialogText(dialogs, I); }

    THvacListsHost host;
    FakeReference reference;
    TScriptedDialogBackend dialogs;
    ScriptedInputQuery input;
    TXMLDocument document;
    TXMLVocationContainer* root = nullptr;
};

const QString Template = QStringLiteral("<DataItem><Id>T</Id></DataItem>");

}  // namespace

TEST_F(ChillerGroupsTest, DocumentsFromVersion41GetTwoGroupsMirroredIntoTheProposedBuilding)
{
    // The proposed list lacks even its template.
    Load("4.1", Template, QString());
    // The reference building is checked first; the proposed list ends up with copies that bear the
    // reference groups' Ids.
    for (int building : {0, 1})
        root->VocationItem()[building]->Get_Refroidisseur()->CheckValues();
    for (int building : {0, 1}) {
        ASSERT_EQ(Groups(building)->Count(), 3);
        // The proposed list gets a template too, but one without an Id.
        EXPECT_EQ(Groups(building)->GetRefroidisseur(0)->PeekText(u"Id"), building == 0 ? "T" : "");
        for (int i = 1; i <= 2; ++i) {
            TXMLRefroidisseur* group = Groups(building)->GetRefroidisseur(i);
            EXPECT_EQ(group->Get_DisplayName(), QStringLiteral("Groupe #%1").arg(i));
            EXPECT_EQ(group->Get_ChillersPriority()->ValueAsInteger(0), i);
            EXPECT_EQ(group->Get_Id(), Groups(0)->GetRefroidisseur(i)->Get_Id());
        }
    }
    EXPECT_TRUE(dialogs.Shown().empty());

    // In a 4.0 document nothing is added: A stays the only group, and the proposed list stays
    // without even a template.
    Load("4.0", Template + G("A"), QString());
    root->VocationItem()[0]->Get_Refroidisseur()->CheckValues();
    EXPECT_EQ(Groups(0)->Count(), 2);
    EXPECT_EQ(Group(0, "A")->Get_DisplayName(), QStringLiteral("A"));
    EXPECT_EQ(Groups(1)->Count(), 0);
}

TEST_F(ChillerGroupsTest, AThirdGroupIsRefusedInEitherBuildingWithItsOwnWarning)
{
    const struct
    {
        // In the first case the reference list is full. In the second it has room, but the
        // proposed list is full and the copy would be its third group.
        QString Reference, Proposed;
        const char* Warning;
    } cases[] = {
        {Template + G("A") + G("B"), Template,
         "Vous ne pouvez pas ajouter de groupe de refroidisseurs car vous avez dépassé le nombre maximum de "
         "groupes."},
        {Template + G("A"), Template + G("A") + G("B"),
         "Vous ne pouvez pas ajouter de groupe de refroidisseurs car vous avez dépassé le nombre maximum de "
         "groupes dans le bâtiment proposé."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Warning);
        Load("4.1", c.Reference, c.Proposed);
        const int before = Groups(0)->Count();
        EXPECT_EQ(Groups(0)->AddRefroidisseur(QStringLiteral("X"), false, true), nullptr);
        EXPECT_EQ(Shown(dialogs.Shown().size() - 1), QString::fromUtf8(c.Warning));
        EXPECT_EQ(Groups(0)->Count(), before);
        // The filling of the layout stops there without a word.
        const std::size_t shown = dialogs.Shown().size();
        // In the second case the reference list holds only A and could take another group, but the
        // full proposed list blocks it.
        Groups(0)->EnsureDefaultChillerGroups();
        EXPECT_EQ(Groups(0)->Count(), before);
        EXPECT_EQ(dialogs.Shown().size(), shown);
    }
}

TEST_F(ChillerGroupsTest, ANewGroupIsAskedForNamedAndMirroredWithItsPriority)
{
    Load("4.1", Template + G("A"), Template + G("A"));
    // No answer is scripted yet, so the name is asked for once and the addition is given up with
    // null.
    EXPECT_EQ(Groups(0)->AddRefroidisseur(QString(), false, true), nullptr);
    ASSERT_EQ(input.Asked.size(), 1u);
    EXPECT_EQ(input.Asked[0].Caption, QStringLiteral("Création d'un nouveau groupe de refroidisseurs"));
    EXPECT_EQ(input.Asked[0].Prompt, QStringLiteral("Entrez le nom du groupe de refroidisseurs :"));
    input.Answer = QStringLiteral("Toit");
    TXMLRefroidisseur* group = Groups(0)->AddRefroidisseur(QString(), false, true);
    ASSERT_NE(group, nullptr);
    TXMLRefroidisseur* twin = Group(1, group->Get_Id().toLatin1().constData());
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->Get_DisplayName(), QStringLiteral("Toit"));
    EXPECT_EQ(twin->Get_ChillersPriority()->ValueAsInteger(0), 2);
    EXPECT_EQ(group->Get_ChillerEficiency()->Get_ValueDouble(), 10);  // checked: the project's default
}

TEST_F(ChillerGroupsTest, AReadOnlyGroupGoesBeyondTheLimitAndRefusesEveryLaterChange)
{
    // Both lists are full, so an ordinary group would be refused. The true in second place below
    // makes the new one read-only and lifts the limit.
    Load("4.1", Template + G("A") + G("B"), Template + G("A") + G("B"));
    TXMLRefroidisseur* group = Groups(0)->AddRefroidisseur(QStringLiteral("Fixe"), true, true);
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(dialogs.Shown().empty());
    EXPECT_EQ(group->Get_ChillersPriority()->ValueAsInteger(0), 2);   // brought into 1 to 2
    EXPECT_EQ(group->Get_ChillerEficiency()->Get_ValueDouble(), 10);  // checked before it was closed
    TXMLRefroidisseur* twin = Group(1, group->Get_Id().toLatin1().constData());
    ASSERT_NE(twin, nullptr);
    // Taken after the addition, to show that the refused changes below leave no trace in either
    // building.
    const QByteArray saved = document.SaveToBytes();

    EXPECT_THROW(group->Get_ChillersNumber()->Set_Value(QStringLiteral("2")), EXMLReadOnlyNode);
    EXPECT_THROW(group->RenameRefroidisseur(QStringLiteral("Autre")), EXMLReadOnlyNode);
    // Deletion has to fail before its confirmation question and before the twin is touched, or a
    // refusal would leave the two buildings out of step.
    EXPECT_THROW(group->DeleteRefroidisseur(true, true), EXMLReadOnlyNode);
    EXPECT_TRUE(input.Asked.empty());
    EXPECT_TRUE(dialogs.Shown().empty());
    EXPECT_EQ(document.SaveToBytes(), saved);  // the twin is still there too

    // The twin in the proposed building is an ordinary copy; the state is
    // not saved, so a reopened document holds an ordinary group.
    twin->Get_ChillersNumber()->Set_Value(QStringLiteral("2"));
    // Reloading replaces the tree, so group and twin must not be used after this. Position 3 is
    // Fixe, after the template, A and B.
    document.LoadFromBytes(document.SaveToBytes());
    root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
    EXPECT_TRUE(Groups(0)->GetRefroidisseur(3)->RenameRefroidisseur(QStringLiteral("Autre")));
}

TEST_F(ChillerGroupsTest, DeletingAndRenamingStartInTheReferenceBuilding)
{
    const QString groups = Template + G("A", I("ChillersPriority", 1)) + G("B", I("ChillersPriority", 2));
    Load("4.1", groups, groups);
    // A call on a group of the proposed building returns false and changes nothing, even where the
    // same call would work in the reference building.
    EXPECT_FALSE(Group(1, "A")->DeleteRefroidisseur(true, false));
    EXPECT_FALSE(Group(1, "A")->RenameRefroidisseur(QStringLiteral("X")));
    // The trailing blank is trimmed: the copy is expected to be named Est.
    input.Answer = QStringLiteral("Est ");
    ASSERT_TRUE(Group(0, "B")->RenameRefroidisseur(QString()));
    EXPECT_EQ(input.Asked[0].Caption, QStringLiteral("Renommer le groupe de refroidisseurs : B"));
    EXPECT_EQ(input.Asked[0].Prompt, QStringLiteral("Entrez le nouveau nom du groupe de refroidisseurs :"));
    EXPECT_EQ(Group(1, "B")->Get_DisplayName(), QStringLiteral("Est"));

    // Asked: the proposed copy was changed on its own and the user keeps it.
    Group(1, "A")->SetIsProposedChanged(true);
    // Answers are used in order: Oui confirms deleting A, Non keeps the proposed copy.
    dialogs.Answer(QStringLiteral("Oui"));
    dialogs.Answer(QStringLiteral("Non"));
    ASSERT_TRUE(Groups(0)->DeleteRefroidisseurById(QStringLiteral("A"), true, true));
    EXPECT_EQ(Shown(1),
              QStringLiteral("Voulez-vous supprimer le refroidisseur correspondant dans le bâtiment "
                             "proposé?"));
    EXPECT_EQ(Group(0, "A"), nullptr);
    EXPECT_NE(Group(1, "A"), nullptr);
    // One group is left here, so B moves from priority 2 to 1.
    EXPECT_EQ(Group(0, "B")->Get_ChillersPriority()->ValueAsInteger(0), 1);
    EXPECT_EQ(Group(1, "B")->Get_ChillersPriority()->ValueAsInteger(0), 2);  // two groups there still
    // A is already gone from the reference list, so there is nothing to delete, although the
    // proposed copy remains.
    EXPECT_FALSE(Groups(0)->DeleteRefroidisseurById(QStringLiteral("A"), true, false));
}

TEST_F(ChillerGroupsTest, TheTemplateCountsOnlyWhereTheCountsIncludeIt)
{
    const auto group = [](const char* id, int condenser, double number, double capacity) {
        return QStringLiteral("<DataItem><Id>%1</Id>%2%3%4</DataItem>")
            .arg(QLatin1String(id), V("ChillersCondenserType", condenser), I("ChillersNumber", number),
                 V("ChillerCapacity", capacity));
    };
    // The template holds tower-cooled chillers; the real groups air-cooled
    // ones and an unused water-cooled group.
    Load("4.1", group("T", 1621, 2, 100) + group("A", 1620, 3, 10) + group("B", 1622, 0, 50), Template);
    TXMLRefroidisseurDataContainer* groups = Groups(0);
    // T with 2 chillers and A with 3 count, the template included; B has none.
    EXPECT_EQ(groups->CountWithChillers(), 2);
    // Groups are counted, not machines: T is the one match though it holds 2 chillers.
    EXPECT_EQ(groups->CountChillersOfCondenserType(1621, nullptr), 1);
    // The second argument is a group to leave out; without T no match remains, while null leaves
    // out nothing.
    EXPECT_EQ(groups->CountChillersOfCondenserType(1621, groups->GetRefroidisseur(0)), 0);
    EXPECT_EQ(groups->CountChillersOfCondenserType(1620, Group(0, "B")), 1);  // B does not qualify
    // These two checks skip the template, and B does not count because it has no chillers, so only
    // the air-cooled A is left.
    EXPECT_FALSE(groups->HasNonAirCooledChillers());
    EXPECT_FALSE(groups->HasCoolingTowerChillers());
    // The template's 200 is left out: A gives 3 × 10 = 30 and B 0 × 50 = 0.
    EXPECT_EQ(groups->GetTotalChillerCapacity(), 30);
}

TEST_F(ChillerGroupsTest, TheDefaultEfficiencyGoesToTheProgrammeNumberAndTheDefault)
{
    Load("4.1", Template + G("A", V("ChillerEficiency", 12)), Template);
    TXMLRefroidisseur* group = Group(0, "A");
    // Marks the 12 as changed by the user, so applying the default writes 10 to the two other
    // numbers and leaves this one.
    group->Get_ChillerEficiency()->Set_Mod(true);
    EXPECT_TRUE(group->ApplyDefaultChillerEfficiency());
    EXPECT_EQ(group->Get_ChillerEficiency()->Get_PEBCValueDouble(), 10);
    EXPECT_EQ(group->Get_ChillerEficiency()->Get_DefModValueDouble(), 10);
    EXPECT_EQ(group->Get_ChillerEficiency()->Get_ValueDouble(), 12);  // the user's own number stays
}
