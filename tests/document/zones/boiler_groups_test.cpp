/*
 * Checks that the boiler groups of a reference building (index 0) and a proposed one (index 1)
 * stay in step while groups are laid out, added, deleted, renamed and summed. The tests write a
 * small document as text, load it through the fixture, call the group list or a single group, and
 * read the result back. The fixture installs its host, reference figures, dialog backend and input
 * backend as global services, so a warning or a question is recorded for the test. Loading only
 * parses; a test that wants the value checks calls CheckBoth afterwards.
 */
#include "document/zones/boiler_groups.h"

#include "document/building/vocation.h"
#include "document/core/engine_services.h"
#include "document/zones/hvac_lists_host.h"
#include "document/zones/shown_dialog_text.h"
#include "framework/app/dialog_backend.h"
#include "framework/app/scripted_dialog_backend.h"
#include "framework/base/orv_exception.h"
#include "support/scripted_input_query.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace
{

// One arg call replaces every %1, so the tag lands in both the opening and the closing element.
// The number takes Qt's default format of six significant digits; a finer value would be rounded
// before it is parsed.
QString V(const char* tag, double number)
{
    return QStringLiteral("<%1><ValueDouble>%2</ValueDouble></%1>").arg(QLatin1String(tag)).arg(number);
}

// A boiler group: its "Id", name and values.
QString G(const char* id, const char* name, const QString& values = QString())
{
    // The three texts go in through a single arg call, so a percent sign inside a name or a value
    // is not taken for a placeholder. The name is read as UTF-8 because the tests use accents and
    // the § mark.
    return QStringLiteral("<DataItem><Id>%1</Id><DisplayName>%2</DisplayName>%3</DataItem>")
        .arg(QLatin1String(id), QString::fromUtf8(name), values);
}
const QString ReadOnly = QStringLiteral("<ReadOnly>1</ReadOnly>");

// The lists of the checks, and the silent mode of a batch update.
class SilentListsHost : public THvacListsHost
{
public:
    bool SilentMode() const override { return Silent; }
    // Counts the calls, so that a test can tell one reported error from none or several.
    void AddUpdateErrorFlag() override { ++Errors; }
    bool Silent = false;
    int Errors = 0;
};

// Efficiencies: electricity 1 (100 %), natural gas 1.25 (80 %); the
// ground-source heat pump 0.5 (2).
class FakeReference : public TOrvNullEngineServices
{
public:
    // The figure divides 100 to give a percentage: 1.25 becomes 100 / 1.25 = 80, which the
    // efficiency test below expects after a reset. Any source other than electricity gets the gas
    // figure.
    double GetDefaultHeatingSystemEfficiency(TOrvProjectType, TOrvHeatingSource Source) const override
    {
        return Source == TOrvHeatingSource::hsElectricity ? 1 : 1.25;
    }
    double GetGeothermicHeatPumpEfficiency(TOrvProjectType) const override { return 0.5; }
};

class BoilerGroupsTest : public ::testing::Test
{
protected:
    // The global services point at members of this fixture. Members exist before the constructor
    // body runs and until after the destructor body ends, so the pointers are set and cleared
    // while their targets are alive.
    BoilerGroupsTest()
    {
        InstallZoneClasses();
        SetOrvDocumentHost(&host);
        SetReferenceData(&reference);
        SetKestoDialogBackend(&dialogs);
        SetInputQueryBackend(&input);
    }
    // Undoes the constructor in reverse order, so that the next test does not inherit pointers to
    // the members of this one.
    ~BoilerGroupsTest() override
    {
        SetInputQueryBackend(nullptr);
        SetKestoDialogBackend(nullptr);
        SetReferenceData(nullptr);
        SetOrvDocumentHost(nullptr);
        ResetZoneClasses();
    }

    // Two buildings of a document of that version holding the template
    // group and the given groups; the proposed building may lack the
    // section.
    void Load(const char* version, const QString& groups0, const QString& groups1,
              bool proposedSection = true, const QString& extra0 = QString())
    {
        // The second placeholder takes additional sections, which only the reference building
        // receives.
        const QString building = QStringLiteral("<VocationItem><Etude/>%1%2</VocationItem>");
        const auto section = [](const QString& groups) {
            // Item T is the template at index 0 of the list. The given groups therefore start at
            // index 1, and Count() is one more than their number.
            return QStringLiteral("<Chaudiere><Data><DataItem><Id>T</Id></DataItem>%1</Data></Chaudiere>")
                .arg(groups);
        };
        // A missing section is not the same as an empty one: without Chaudiere the proposed
        // building has no list into which a group could be mirrored.
        document.LoadFromBytes(
            QStringLiteral("<Root><Version>%1</Version>%2%3</Root>")
                .arg(QLatin1String(version), building.arg(section(groups0), extra0),
                     building.arg(proposedSection ? section(groups1) : QString(), QString()))
                .toUtf8());
        // Taken again at each load, since the former root belonged to the tree that has just been
        // replaced.
        root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
    }
    TXMLChaudiereDataContainer* Groups(int Building)
    {
        return TXMLNode::As<TXMLChaudiereContainer>(root->VocationItem()[Building]->Get_Chaudiere())
            ->Get_Data();
    }
    TXMLChaudiere* Group(int Building, const char* Id)
    {
        return Groups(Building)->FindChaudiereById(QLatin1String(Id));
    }
    // Names of the real groups.
    QStringList Names(int Building)
    {
        QStringList names;
        for (int i = 1; i < Groups(Building)->Count(); ++i)
            names << Groups(Building)->GetChaudiere(i)->Get_DisplayName();
        return names;
    }
    // The root check's order: the reference building, then the proposed one.
    void CheckBoth()
    {
        root->VocationItem()[0]->Get_Chaudiere()->CheckValues();
        root->VocationItem()[1]->Get_Chaudiere()->CheckValues();
    }

    SilentListsHost host;
    FakeReference reference;
    TScriptedDialogBackend dialogs;
    ScriptedInputQuery input;
    TXMLDocument document;
    TXMLVocationContainer* root = nullptr;
};

}  // namespace

TEST_F(BoilerGroupsTest, DocumentsFromVersion41GetTheFixedLayoutInBothBuildings)
{
    const QStringList layout = {QStringLiteral("Boucle d'eau mitigée"), QStringLiteral("Groupe #1"),
                                QStringLiteral("Groupe #2")};
    // Compared as text, 10.0 would sort before 4.1 and its document would get no layout; the
    // second version catches such a comparison.
    for (const char* version : {"4.1", "10.0"}) {
        SCOPED_TRACE(version);
        Load(version, QString(), QString());
        CheckBoth();
        EXPECT_EQ(Names(0), layout);
        EXPECT_EQ(Names(1), layout);
        // Index 0 is the template, so the three laid-out groups are 1 to 3. The shared id is what
        // ties a group to its counterpart in the other building.
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(Groups(1)->GetChaudiere(i)->Get_Id(), Groups(0)->GetChaudiere(i)->Get_Id());
        EXPECT_TRUE(Groups(0)->GetChaudiere(1)->IsReadOnly());
        EXPECT_TRUE(Groups(1)->GetChaudiere(1)->IsReadOnly());
        // The read-only loop takes no place in the priorities: Groupe #2 is third in the list but
        // second among the ordinary groups, hence 2.
        EXPECT_EQ(Groups(0)->GetChaudiere(3)->Get_BoilersPriority()->ValueAsInteger(0), 2);
        EXPECT_EQ(Groups(1)->GetChaudiere(3)->Get_BoilersPriority()->ValueAsInteger(0), 2);
        EXPECT_TRUE(dialogs.Shown().empty());
    }
    // Below 4.1, or with an empty version, no group is added, even to an empty building. The value
    // check runs all the same and brings a number of 9 down to 5.
    for (const char* version : {"4.0", "2.1", ""}) {
        SCOPED_TRACE(version);
        Load(version,
             G("A", "Chaudière A", QStringLiteral("<BoilersNumber><Value>9</Value></BoilersNumber>")),
             QString());
        CheckBoth();
        EXPECT_EQ(Names(0), QStringList{QStringLiteral("Chaudière A")});
        EXPECT_TRUE(Names(1).isEmpty());
        EXPECT_EQ(Group(0, "A")->Get_BoilersNumber()->ValueAsInteger(0), 5);  // still checked
    }
}

TEST_F(BoilerGroupsTest, TheReadOnlyGroupMovesToTheFrontAndTheProposedOneTakesItsTwinsPlant)
{
    // The read-only group is last in the reference building and absent from the proposed one, so
    // it has to be moved in one list and created in the other.
    Load("4.1", G("A", "A") + G("B", "B") + G("L", "Boucle", ReadOnly + V("BoilersCapacity", 300)),
         G("A", "A") + G("B", "B"));
    TXMLChaudiere* loop = Group(0, "L");
    loop->Get_BoilersEnergySource()->Set_ValueDouble(1531);
    loop->Get_BoilersNumber()->Set_Value(QStringLiteral("2"));
    CheckBoth();
    // The pointers are compared, not the ids: the group is the same object after the move, so a
    // caller that holds it can go on using it.
    EXPECT_EQ(Groups(0)->GetChaudiere(1), loop);
    TXMLChaudiere* twin = Groups(1)->GetChaudiere(1);
    EXPECT_EQ(twin->Get_Id(), QStringLiteral("L"));
    EXPECT_TRUE(twin->IsReadOnly());
    EXPECT_EQ(twin->Get_BoilersCapacity()->Get_ValueDouble(), 300);
    EXPECT_EQ(twin->Get_BoilersEnergySource()->Get_ValueDouble(), 1531);
    EXPECT_EQ(twin->Get_BoilersNumber()->Get_Value(), QStringLiteral("2"));
    EXPECT_EQ(Names(1), Names(0));
}

TEST_F(BoilerGroupsTest, ATurnOfTheLimitIsRefusedWithItsWarningOrAnErrorInASilentUpdate)
{
    // Two ordinary groups are the limit. With the third argument true the add is also held to the
    // proposed building, which already has A and B; with false only the reference building counts,
    // where A leaves room for one more.
    Load("4.1", G("L", "L", ReadOnly) + G("A", "A"), G("L", "L", ReadOnly) + G("A", "A") + G("B", "B"));
    // The proposed building is full: the reference one may add unmirrored.
    EXPECT_EQ(Groups(0)->AddChaudiere(QStringLiteral("X"), false, true), nullptr);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(
        ShownDialogText(dialogs, 0),
        QStringLiteral("Vous ne pouvez pas ajouter de groupe de chaudières car vous avez dépassé le nombre "
                       "maximum de groupes dans le bâtiment proposé."));
    // Filling the layout meets the same refusal and ends without a word.
    Groups(0)->EnsureDefaultBoilerGroups();
    // Template, L and A: the attempt to fill the layout left no half-added group behind.
    EXPECT_EQ(Groups(0)->Count(), 3);
    EXPECT_EQ(dialogs.Shown().size(), 1u);

    // X brings the reference building to its limit with A and X, so Y is refused by this
    // building's own count and the message no longer names the proposed one.
    ASSERT_NE(Groups(0)->AddChaudiere(QStringLiteral("X"), false, false), nullptr);
    EXPECT_EQ(Groups(0)->AddChaudiere(QStringLiteral("Y"), false, false), nullptr);
    ASSERT_EQ(dialogs.Shown().size(), 2u);
    EXPECT_EQ(
        ShownDialogText(dialogs, 1),
        QStringLiteral("Vous ne pouvez pas ajouter de groupe de chaudières car vous avez dépassé le nombre "
                       "maximum de groupes."));
    // The read-only group does not count against the limit.
    EXPECT_NE(Groups(0)->AddChaudiere(QStringLiteral("Z"), true, false), nullptr);

    host.Silent = true;
    // In silent mode the refusal opens no dialog. It reports one error to the host and throws, so
    // a batch caller has to expect an exception where an interactive one gets null.
    try {
        Groups(0)->AddChaudiere(QStringLiteral("Y"), false, false);
        FAIL() << "a silent refusal raises";
    } catch (const EOrvException& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Erreur durant la mise a jour silentieuse"));
    }
    EXPECT_EQ(host.Errors, 1);
    EXPECT_EQ(dialogs.Shown().size(), 2u);
}

TEST_F(BoilerGroupsTest, ANewGroupIsNamedAsAskedAndMirroredWithItsPriority)
{
    Load("4.1", G("L", "L", ReadOnly), QString(), false);
    // An empty name makes the method ask for one. No answer has been scripted yet, which acts as a
    // cancel: the result is null and the list keeps only the template and L.
    EXPECT_EQ(Groups(0)->AddChaudiere(QString(), false, true), nullptr);  // cancelled
    ASSERT_EQ(input.Asked.size(), 1u);
    EXPECT_EQ(input.Asked[0].Caption, QStringLiteral("Création d'un nouveau groupe de chaudières"));
    EXPECT_EQ(input.Asked[0].Prompt, QStringLiteral("Entrez le nom du groupe de chaudières :"));
    EXPECT_EQ(input.Asked[0].Value, QStringLiteral("Sans titre"));
    EXPECT_EQ(Groups(0)->Count(), 2);

    input.Answer = QStringLiteral("Principal");
    TXMLChaudiere* group = Groups(0)->AddChaudiere(QString(), false, true);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Get_DisplayName(), QStringLiteral("Principal"));
    // The id is generated, so the test can fix its length but not its text.
    EXPECT_EQ(group->Get_Id().size(), 14);
    // L is read-only and does not count, which makes the new group the first ordinary one.
    EXPECT_EQ(group->Get_BoilersPriority()->ValueAsInteger(0), 1);
    // Without a section in the proposed building nothing is mirrored.
    EXPECT_EQ(root->VocationItem()[1]->FindChildNode(u"Chaudiere"), nullptr);
}

TEST_F(BoilerGroupsTest, DeletingAGroupBringsThePrioritiesWithinTheGroupsOfBothBuildings)
{
    const QString groups =
        G("L", "L", ReadOnly) +
        G("A", "A", QStringLiteral("<BoilersPriority><Value>1</Value></BoilersPriority>")) +
        G("B", "B", QStringLiteral("<BoilersPriority><Value>2</Value></BoilersPriority>"));
    Load("4.1", groups, groups);
    // A deletion has to start from the reference building. With the first argument true, the call
    // on the reference group removes the twin as well, as the loop below verifies.
    EXPECT_FALSE(Group(1, "A")->DeleteChaudiere(true, false));  // a proposed copy
    EXPECT_TRUE(Group(0, "A")->DeleteChaudiere(true, false));
    for (int building : {0, 1}) {
        EXPECT_EQ(Group(building, "A"), nullptr);
        // B held priority 2 of two ordinary groups. With one group left the highest priority is 1,
        // so B is brought down in both buildings.
        EXPECT_EQ(Group(building, "B")->Get_BoilersPriority()->ValueAsInteger(0), 1);
    }
    EXPECT_TRUE(Groups(0)->DeleteChaudiereById(QStringLiteral("L"), true, false));
    EXPECT_EQ(Group(1, "L"), nullptr);
    EXPECT_FALSE(Groups(0)->DeleteChaudiereById(QStringLiteral("L"), true, false));
}

TEST_F(BoilerGroupsTest, TheMixedLoopStaysWhileZonesRelyOnGroundSourceHeatPumps)
{
    const QString zones = QStringLiteral("<Zones><ZoneCategoryData><C/><C><Data><Z/><Z>%1</Z></Data></C>"
                                         "</ZoneCategoryData></Zones>")
                              .arg(V("ZonesCVCTerminalHeatingType", 1442));
    Load("4.1", G("L", "L", ReadOnly), QString(), true, zones);
    TXMLEtudeContainer* study = root->VocationItem()[0]->Get_Etude();
    study->Get_HeatPumpsType()->Set_ValueDouble(1630);
    // Between the two calls only the study's heat pump type differs. At 1630 the zone with
    // terminal type 1442 holds the loop in place and the answer is false; at 1631 the same call
    // succeeds.
    EXPECT_FALSE(Group(0, "L")->DeleteChaudiere(false, false));
    study->Get_HeatPumpsType()->Set_ValueDouble(1631);
    EXPECT_TRUE(Group(0, "L")->DeleteChaudiere(false, false));
}

TEST_F(BoilerGroupsTest, ARenamedReadOnlyGroupKeepsItsMarkAndIsFoundByTheTypedName)
{
    Load("4.1", G("L", "§ Boucle", ReadOnly) + G("A", "A"), G("L", "§ Boucle", ReadOnly) + G("A", "A"));
    input.Answer = QStringLiteral(" Nouvelle ");
    // The refusal comes before the question, so no input is asked for.
    EXPECT_FALSE(Group(1, "L")->RenameChaudiere(QString()));  // the proposed copy
    EXPECT_TRUE(input.Asked.empty());
    ASSERT_TRUE(Group(0, "L")->RenameChaudiere(QString()));
    ASSERT_EQ(input.Asked.size(), 1u);
    EXPECT_EQ(input.Asked[0].Caption, QStringLiteral("Renommer le groupe de chaudières : Boucle"));
    EXPECT_EQ(input.Asked[0].Value, QStringLiteral("Boucle"));
    // The mark is taken off for the dialog and put back on the answer: "§ Boucle" is offered as
    // "Boucle", and the typed text, trimmed to "Nouvelle", is stored as "§ Nouvelle" in both
    // buildings.
    EXPECT_EQ(Group(0, "L")->Get_DisplayName(), QStringLiteral("§ Nouvelle"));
    EXPECT_EQ(Group(1, "L")->Get_DisplayName(), QStringLiteral("§ Nouvelle"));
    EXPECT_EQ(Groups(0)->FindChaudiereByName(QStringLiteral("Nouvelle")), Group(0, "L"));
    // A name given is taken as it stands, trimmed.
    ASSERT_TRUE(Group(0, "A")->RenameChaudiere(QStringLiteral(" Appoint ")));
    EXPECT_EQ(Group(1, "A")->Get_DisplayName(), QStringLiteral("Appoint"));
}

TEST_F(BoilerGroupsTest, CapacitiesAndCountsReadTheOrdinaryGroups)
{
    const auto group = [](const char* id, int type, int energy, double number, double capacity,
                          bool readOnly) {
        return G(id, id,
                 V("BoilersType", type) + V("BoilersEnergySource", energy) + V("BoilersNumber", number) +
                     V("BoilersCapacity", capacity) + (readOnly ? ReadOnly : QString()));
    };
    Load("4.1",
         group("L", 3801, 1531, 1, 1000, true) + group("A", 3801, 1531, 2, 10, false) +
             group("B", 3802, 1533, 3, 100, false) + group("C", 3801, 1530, 1, 7, false) +
             group("D", 3803, 1530, 0, 50, false),
         QString());
    TXMLChaudiereDataContainer* groups = Groups(0);
    // Each group adds its number times its capacity: A gives 2 × 10 and B 3 × 100, together 320. L
    // would add 1000 but is read-only and left out.
    EXPECT_EQ(groups->GetFuelBoilerCapacity(), 320);
    // C gives 1 × 7. D has a number of 0 and adds nothing, whatever its capacity.
    EXPECT_EQ(groups->GetElectricBoilerCapacity(), 7);
    // D is not in use with a number of 0, but it still counts as an ordinary group, and its type
    // 3803 is enough for the geothermal answer.
    EXPECT_EQ(groups->CountBoilerGroupsInUse(), 3);
    EXPECT_EQ(groups->CountOrdinaryGroups(), 4);
    EXPECT_TRUE(groups->HasGeothermalBoiler());
    EXPECT_FALSE(groups->AreAllBoilersElectric());
    EXPECT_EQ(groups->FindReadOnlyBoiler(), Group(0, "L"));
    EXPECT_EQ(groups->FindChaudiereById(QString()), nullptr);
}

TEST_F(BoilerGroupsTest, MovingIntoOrOutOfTheGroundSourceTypeResetsTheEfficiency)
{
    Load("4.1", G("A", "A", V("BoilersType", 3801) + V("BoilersEnergySource", 1531)), QString());
    TXMLChaudiere* group = Group(0, "A");
    // A value of 70 marked as modified differs from the default of 80 in both respects, so a reset
    // shows in the number and in the mark.
    group->Get_BoilersEfficiency()->Set_ValueDouble(70);
    group->Get_BoilersEfficiency()->Set_Mod(true);
    group->OnBoilerTypeChanged(3802);  // neither is ground-source
    EXPECT_EQ(group->Get_BoilersEfficiency()->Get_ValueDouble(), 70);
    // The test does not write BoilersType after the load; passing 3803 puts the ground-source type
    // on one side of the change. The efficiency returns to the reference figure for source 1531,
    // 100 / 1.25 = 80, and loses its modified mark.
    group->OnBoilerTypeChanged(3803);
    EXPECT_EQ(group->Get_BoilersEfficiency()->Get_ValueDouble(), 80);
    EXPECT_FALSE(group->Get_BoilersEfficiency()->Get_Mod());
}
