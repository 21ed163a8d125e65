/*
 * Exercises the system records of two buildings in one document: codes, descriptions, adding,
 * deleting, renaming, zone lists, counters and regulation. Building 0 is the reference and
 * building 1 the proposed one, and a system is paired with its copy by identifier. The fixture
 * registers a list host and scripted dialog and input backends, then a test loads its XML and
 * works on the typed nodes. The scripted backends supply the answers and record the questions, so
 * a test can check both.
 */
#include "document/building/vocation.h"
#include "document/core/document_dialogs.h"
#include "document/core/simulation_enumerations.h"
#include "document/zones/hvac_lists_host.h"
#include "document/zones/hvac_system_name_prompt.h"
#include "document/zones/zone_sections.h"
#include "framework/app/dialog_backend.h"
#include "framework/app/scripted_dialog_backend.h"
#include "framework/base/orv_exception.h"
#include "support/scripted_input_query.h"

#include <QString>

#include <gtest/gtest.h>

namespace
{

// Both %1 marks take the tag, so V("SystemType", 1211) gives a SystemType element whose
// ValueDouble is 1211.
QString V(const char* tag, double number)
{
    return QStringLiteral("<%1><ValueDouble>%2</ValueDouble></%1>").arg(QLatin1String(tag)).arg(number);
}

// A system item: its "Id" and values.
QString S(const char* id, const QString& values = QString())
{
    // The two-argument arg fills both marks in one pass, so a percent sign inside the values is
    // not taken for a mark.
    return QStringLiteral("<DataItem><Id>%1</Id>%2</DataItem>").arg(QLatin1String(id), values);
}

// A zone item served by `cvc`, indirectly when `indirect` is above 0.
QString Z(const char* id, const char* cvc, int indirect = 0, double area = 0)
{
    // The first arg fills %1 and %2 together, and the later ones take the lowest mark left, %3 and
    // then %4. The order of the calls therefore has to match the template.
    return QStringLiteral("<DataItem><Id>%1</Id><CVC>%2</CVC><IsIndirectCVC>%3</IsIndirectCVC>%4</DataItem>")
        .arg(QLatin1String(id), QLatin1String(cvc))
        .arg(indirect)
        .arg(V("ZonesArea", area));
}

// Names every new system as the user would.
class NamingPrompt : public IOrvHvacSystemNamePrompt
{
public:
    // Keeps the suggested name for the test to look at, and returns true to stand for an accepted
    // prompt.
    bool AskName(TXMLCVC& System, const QString& InitialName) override
    {
        Initial = InitialName;
        System.Set_DisplayName(QStringLiteral("Centrale"));
        return true;
    }
    QString Initial;
};

class HvacSystemRecordTest : public ::testing::Test
{
protected:
    HvacSystemRecordTest()
    {
        InstallZoneClasses();
        // The setters receive the addresses of members, so the registration must not last longer
        // than the fixture.
        SetOrvDocumentHost(&host);
        SetKestoDialogBackend(&dialogs);
        SetInputQueryBackend(&input);
    }
    ~HvacSystemRecordTest() override
    {
        // Members are destroyed after this body has run, so the pointers are cleared while their
        // targets still exist. Only one test sets the name prompt, and clearing it here keeps it
        // from reaching the next test.
        SetHvacSystemNamePrompt(nullptr);
        SetInputQueryBackend(nullptr);
        SetKestoDialogBackend(nullptr);
        SetOrvDocumentHost(nullptr);
        ResetZoneClasses();
    }

    // Two buildings with the template system, the given systems and one
    // category of the given zones each.
    void Load(const QString& systems0, const QString& zones0, const QString& systems1 = QString(),
              const QString& zones1 = QString())
    {
        // System T and the empty first category and zone take the template places, so the systems
        // and zones passed in start at index 1 of their containers.
        const QString building = QStringLiteral(
            "<VocationItem><Etude/><CVC><Data><DataItem><Id>T</Id></DataItem>%1</Data></CVC>"
            "<Zones><ZoneCategoryData><Cat/><Cat><Index>1</Index><Data><DataItem/>%2</Data></Cat>"
            "</ZoneCategoryData></Zones></VocationItem>");
        document.LoadFromBytes((QStringLiteral("<Root>") + building.arg(systems0, zones0) +
                                building.arg(systems1, zones1) + QStringLiteral("</Root>"))
                                   .toUtf8());
        // A test may load more than once, so the root is taken again each time; nodes from an
        // earlier load must not be used afterwards.
        root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
    }
    TXMLCVCDataContainer* Systems(int Building) { return HvacSystemsOf(root->VocationItem()[Building]); }
    TXMLCVC* System(int Building, const char* Id)
    {
        // Gives null when no system has the identifier, which the tests use to see whether a
        // deletion took place.
        return Systems(Building)->FindCVCById(QLatin1String(Id));
    }
    TXMLZone* Zone(int Building, const char* Id)
    {
        return ZoneCategoriesOf(root->VocationItem()[Building])->FindZoneById(QLatin1String(Id));
    }

    THvacListsHost host;
    TScriptedDialogBackend dialogs;
    ScriptedInputQuery input;
    TXMLDocument document;
    // Points into the document, which owns the node; it is null until Load has run.
    TXMLVocationContainer* root = nullptr;
};

}  // namespace

TEST_F(HvacSystemRecordTest, ShortCodesFollowTheKindInBothBuildings)
{
    // The fan curve counts only for some kinds: 1217 with curve 2 ends in Var, while 2006 with the
    // same curve stays Con. Preheating on 2004 leaves the code unchanged.
    const struct
    {
        QString Values;
        const char* Code;
    } cases[] = {
        {V("SystemType", 1211), "PZAir-MB-Con"},
        {V("SystemType", 2005), "PZ-Assem-Con-DDuct"},
        {V("SystemType", 1214), "MZ-MB-Con-Ind"},
        {V("SystemType", 0), "Non défini"},
        // An air kind never varies its flow, whatever its fan curve.
        {V("SystemType", 2006) + V("CVCCentralCoolingSystem", 1) + V("CVCCentralVentilationFanCurve", 2),
         "PZAir-MB-Con"},
        {V("SystemType", 1217) + V("CVCCentralVentilationFanCurve", 2), "PZ-MB-Var"},
        {V("SystemType", 2004) + V("CVCCentralPreheatingEnergy", 1031), "PZ-Assem-Con"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Code);
        // The proposed S1 is loaded without values, so the name expected there has to come from
        // the reference system with the same identifier.
        Load(S("S1", c.Values), QString(), S("S1"));
        EXPECT_EQ(System(0, "S1")->BuildShortCode(), QString::fromUtf8(c.Code));
        EXPECT_EQ(System(0, "S1")->Get_DisplayName(), QString::fromUtf8(c.Code));
        EXPECT_EQ(System(1, "S1")->Get_DisplayName(), QString::fromUtf8(c.Code));
    }
}

TEST_F(HvacSystemRecordTest, DescriptionListsTheSystemInItsOrder)
{
    // The type and the heating energy carry a text beside their number, and it is this text that
    // the description prints, not the host's E1217 or E1031.
    Load(S("S1",
           QStringLiteral("<SystemType><Value>Multizone</Value><ValueDouble>1217</ValueDouble></SystemType>"
                          "<CVCCentralHeatingEnergy><Value>Gaz naturel</Value><ValueDouble>1031</ValueDouble>"
                          "</CVCCentralHeatingEnergy>") +
               V("CVCCentralCoolingSystem", 2)),
         QString());
    TXMLCVC* system = System(0, "S1");
    auto* regulation = system->Get_CVCCentralRegulation();
    // These three settings account for the last three lines of the description, about supply
    // temperature, set-point reset and economiser.
    regulation->SetLowChoice(2);
    regulation->SetMidChoice(3);
    regulation->SetBit12(true);
    EXPECT_EQ(system->GetDescription(), QStringLiteral("Type : Multizone\n"
                                                       "Chauffage : Gaz naturel\n"
                                                       "Refroidissement présent\n"
                                                       "Température d'alimentation : Ajustement saisonnier\n"
                                                       "remise au point de consigne présent\n"
                                                       "Cycle économiseur : sonde enthalpique\n"));
}

TEST_F(HvacSystemRecordTest, ControlsOfTheNewerTypesComeFromTheirElements)
{
    // S1 and S2 share the outside air control 2, so the different economiser modes, 3 and 1, come
    // from their types 2004 and 2003. The stored 2 is translated to 3, not handed on as it is.
    Load(S("S1", V("SystemType", 2004) + V("CVCCentralOutsideAirControl", 2) +
                     V("CVCCentralInputAirTemperatureMode", 3) + V("CVCCentralVentilationFanCurve", 4)) +
             S("S2", V("SystemType", 2003) + V("CVCCentralOutsideAirControl", 2)),
         QString());
    TXMLCVC* system = System(0, "S1");
    EXPECT_EQ(system->GetEconomizerMode(), 3);
    EXPECT_EQ(system->GetSupplyTemperatureMode(), 3);
    EXPECT_EQ(system->GetFanControlKind(), static_cast<int>(TOrvVentilatorCurveType::vcANYvsd));
    // An induction system has a fixed economiser and no supply control.
    EXPECT_EQ(System(0, "S2")->GetEconomizerMode(), 1);
    EXPECT_EQ(System(0, "S2")->GetSupplyTemperatureMode(), 0);
}

TEST_F(HvacSystemRecordTest, AddingStopsAtTheLimitOfEachBuilding)
{
    // The template item counts towards the limit. Building 0 starts with 9998 + 1 = 9999 items and
    // reaches 10000 with A; building 1 starts with 19997 + 1 = 19998 and reaches 19999 with B.
    QString full0, full1;
    for (int i = 0; i < 9998; ++i)
        full0 += QStringLiteral("<DataItem/>");
    for (int i = 0; i < 19997; ++i)
        full1 += QStringLiteral("<DataItem/>");
    Load(full0, QString(), full1);
    // The false keeps A out of building 1, whose final count of 19999 leaves room for B alone.
    ASSERT_TRUE(Systems(0)->AddCVC(QStringLiteral("A"), false));
    ASSERT_TRUE(Systems(1)->AddCVC(QStringLiteral("B"), false));
    EXPECT_TRUE(dialogs.Shown().empty());

    // A refused addition returns null, shows one message and leaves the count as it was.
    EXPECT_EQ(Systems(0)->AddCVC(QStringLiteral("C"), false), nullptr);
    EXPECT_EQ(Systems(1)->AddCVC(QStringLiteral("D"), false), nullptr);
    ASSERT_EQ(dialogs.Shown().size(), 2u);
    EXPECT_EQ(dialogs.Shown()[0].Instruction + dialogs.Shown()[0].Content,
              QStringLiteral(
                  "Vous ne pouvez pas ajouter de système CVCA car vous avez dépassé le nombre maximum."));
    EXPECT_EQ(Systems(0)->Count(), 10000);
    EXPECT_EQ(Systems(1)->Count(), 19999);
}

TEST_F(HvacSystemRecordTest, ANewReferenceSystemIsMirroredWithItsId)
{
    Load(QString(), QString());
    // With true, a system added to the reference building also appears in the proposed one under
    // the same identifier, which later pairs the two.
    TXMLCVC* added = Systems(0)->AddCVC(QStringLiteral("Nouveau"), true);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->Get_DisplayName(), QStringLiteral("Nouveau"));
    EXPECT_NE(added->Get_Id(), QStringLiteral("T"));
    // Without a type, the check gives it the list's default.
    EXPECT_EQ(added->Get_SystemType()->Get_ValueDouble(), 2001);
    // The template and the mirrored system make two, so the copy is at index 1.
    ASSERT_EQ(Systems(1)->Count(), 2);
    EXPECT_EQ(Systems(1)->GetCVC(1)->Get_Id(), added->Get_Id());

    // The proposed building never mirrors.
    ASSERT_TRUE(Systems(1)->AddCVC(QStringLiteral("Proposé"), true));
    EXPECT_EQ(Systems(0)->Count(), 2);
    EXPECT_EQ(Systems(1)->Count(), 3);
}

TEST_F(HvacSystemRecordTest, AnEmptyNameIsAskedAndACancelLeavesNoSystem)
{
    Load(QString(), QString());
    // With no prompt registered an empty name counts as a cancel. Both counts stay at 1, the
    // template, so neither the system nor a mirrored copy remains.
    EXPECT_EQ(Systems(0)->AddCVC(QString(), true), nullptr);
    EXPECT_EQ(Systems(0)->Count(), 1);
    EXPECT_EQ(Systems(1)->Count(), 1);

    NamingPrompt prompt;
    SetHvacSystemNamePrompt(&prompt);
    TXMLCVC* added = Systems(0)->AddCVC(QString(), true);
    ASSERT_TRUE(added);
    EXPECT_EQ(prompt.Initial, QStringLiteral("Sans titre"));
    // The name given in the prompt has to reach the mirrored copy too, which is looked up by the
    // shared identifier.
    EXPECT_EQ(Systems(1)->FindCVCById(added->Get_Id())->Get_DisplayName(), QStringLiteral("Centrale"));
}

TEST_F(HvacSystemRecordTest, ARemovedZoneLeavesItsPlaceToTheLast)
{
    Load(S("S1"), Z("Z1", "S1") + Z("Z2", "S1") + Z("Z3", "S1") + Z("Z4", "S1", 1));
    TXMLCVC* system = System(0, "S1");
    // The lists are filled from the zones' own CVC and indirect flag: Z1, Z2 and Z3 go to the
    // direct list, Z4 to the indirect one.
    system->RebuildZoneLists();
    ASSERT_EQ(system->DirectZoneListCount(), 3);
    // The last entry moves into the gap, so Z1, Z2, Z3 becomes Z3, Z2. An index kept from before a
    // removal may then name another zone.
    system->RemoveDirectZone(*Zone(0, "Z1"));
    EXPECT_EQ(system->GetDirectZone(0)->Get_Id(), QStringLiteral("Z3"));
    EXPECT_EQ(system->GetDirectZone(1)->Get_Id(), QStringLiteral("Z2"));
    EXPECT_EQ(system->GetIndirectZone(0)->Get_Id(), QStringLiteral("Z4"));
    // Two entries are left, so index 2 is out of range and throws instead of giving null.
    EXPECT_THROW(system->GetDirectZone(2), EOrvException);
    // Z2 is already in the list, and adding it again must not create a second entry.
    system->AddDirectZone(*Zone(0, "Z2"));
    EXPECT_EQ(system->DirectZoneListCount(), 2);
}

TEST_F(HvacSystemRecordTest, AFreedZoneLeavesNoDanglingEntry)
{
    Load(S("S1"), Z("Z1", "S1") + Z("Z2", "S1"));
    TXMLCVC* system = System(0, "S1");
    system->RebuildZoneLists();
    TXMLZone* first = Zone(0, "Z1");
    // The zone is freed once the garbage is collected, so `first` must not be used after that.
    first->ParentNode()->DeleteChild(first);
    document.CollectGarbage();
    // The entry of the freed zone stays in place and reads as null, so Z2 keeps index 1. Code
    // walking the list has to expect null entries.
    EXPECT_EQ(system->GetDirectZone(0), nullptr);
    EXPECT_EQ(system->GetDirectZone(1)->Get_Id(), QStringLiteral("Z2"));
}

TEST_F(HvacSystemRecordTest, TheCheckCountsTheZonesAndRebuildsTheLists)
{
    // A flag of -1 still means direct. Z1 and Z2 therefore give two direct zones, Z3 gives one
    // indirect, and Z4 is left out because it names S2.
    Load(S("S1", V("SystemType", 1213)), Z("Z1", "S1") + Z("Z2", "S1", -1) + Z("Z3", "S1", 1) + Z("Z4", "S2"),
         S("S1", V("SystemType", 1213)), Z("z1", "S1") + Z("z2", "S1", -1) + Z("z3", "S1", 1));
    TXMLCVC* system = System(0, "S1");
    system->CheckValues();
    EXPECT_EQ(system->Get_IsAssigned(), 2);
    EXPECT_EQ(system->Get_IsIndirectAssigned(), 1);
    EXPECT_EQ(system->DirectZoneListCount(), 2);
    EXPECT_EQ(system->IndirectZoneListCount(), 1);
    // The zones of the proposed building differ in letter case only.
    TXMLCVC* copy = System(1, "S1");
    copy->RebuildZoneLists();
    EXPECT_TRUE(system->HasSameZones(*copy));
    // Without z2 the copy has one direct zone against two, so the comparison fails. The list has
    // to be rebuilt for the change to show.
    Zone(1, "z2")->Set_CVC(QString());
    copy->RebuildZoneLists();
    EXPECT_FALSE(system->HasSameZones(*copy));
}

TEST_F(HvacSystemRecordTest, CountersDoNotGoBelowZero)
{
    Load(S("S1"), QString());
    TXMLCVC* system = System(0, "S1");
    // The count goes from 0 to 1, back to 0, and then stays at 0 on the extra decrement.
    EXPECT_EQ(system->IncAssigned(), 1);
    EXPECT_EQ(system->DecAssigned(), 0);
    EXPECT_EQ(system->DecAssigned(), 0);
    EXPECT_EQ(system->DecIndirectAssigned(), 0);
    EXPECT_EQ(system->IncIndirectAssigned(), 1);
}

TEST_F(HvacSystemRecordTest, AirFlowPerAreaOfTheServedZones)
{
    Load(S("S1", V("CVCCentralAirFlowRate", 1000)) + S("S2", V("CVCCentralAirFlowRate", 1000)),
         Z("Z1", "S1", 0, 200) + Z("Z2", "S1", 1, 100));
    // The indirectly served zone counts as well: 1000 / (200 + 100) is 3.333, rounded to 3.33. S2
    // serves no area and gives 0, so there is no division by zero.
    EXPECT_DOUBLE_EQ(System(0, "S1")->GetAirFlowPerArea(), 3.33);
    EXPECT_DOUBLE_EQ(System(0, "S2")->GetAirFlowPerArea(), 0);
}

TEST_F(HvacSystemRecordTest, AProposedCopyIsNeitherDeletedNorRenamed)
{
    // S1 exists in both buildings and so is a copy in the proposed one, while S9 exists there
    // alone.
    Load(S("S1"), QString(), S("S1") + S("S9"));
    EXPECT_FALSE(System(1, "S1")->DeleteCVC(true, false));
    EXPECT_FALSE(System(1, "S1")->RenameCVC(QStringLiteral("Autre")));
    EXPECT_TRUE(System(1, "S1"));
    // A system of the proposed building alone is its own.
    EXPECT_TRUE(Systems(1)->DeleteCVCById(QStringLiteral("S9"), true, false));
    EXPECT_FALSE(System(1, "S9"));
    // The second call finds nothing left to delete and reports false.
    EXPECT_FALSE(Systems(1)->DeleteCVCById(QStringLiteral("S9"), true, false));
}

TEST_F(HvacSystemRecordTest, DeletingAsksForAChangedCopyOnly)
{
    // The two passes differ only in the ProposedChanged mark of the copy.
    for (const bool changed : {false, true}) {
        SCOPED_TRACE(changed);
        Load(S("S1", QStringLiteral("<DisplayName>Central</DisplayName>")), Z("Z1", "S1"),
             S("S1", QStringLiteral("<ProposedChanged>%1</ProposedChanged>").arg(changed ? 1 : 0)),
             Z("Z1", "S1"));
        // Assigning in place drops the messages and any unused answer of the previous pass, while
        // the registered address stays valid.
        dialogs = TScriptedDialogBackend();
        dialogs.Answer(QStringLiteral("Oui"));
        dialogs.Answer(QStringLiteral("Non"));
        // With questions on, the first flag does not decide about the copy: it is false here, yet
        // an unchanged copy is deleted too.
        EXPECT_TRUE(System(0, "S1")->DeleteCVC(false, true));
        EXPECT_FALSE(System(0, "S1"));
        // Zones of a deleted system lose their reference to it. In the proposed building this
        // happens only when the copy goes as well.
        EXPECT_EQ(Zone(0, "Z1")->Get_CVC(), QString());
        EXPECT_EQ(dialogs.Shown()[0].Instruction + dialogs.Shown()[0].Content,
                  QStringLiteral("Confirmez la suppression de « Central » s'il vous plaît."));
        // The changed copy asks a second question, answered no.
        EXPECT_EQ(dialogs.Shown().size(), changed ? 2u : 1u);
        EXPECT_EQ(System(1, "S1") != nullptr, changed);
        EXPECT_EQ(Zone(1, "Z1")->Get_CVC().isEmpty(), !changed);
    }
}

TEST_F(HvacSystemRecordTest, DeletingWithoutQuestionFollowsTheMirrorFlag)
{
    Load(S("S1"), QString(), S("S1"));
    dialogs.Answer(QStringLiteral("Non"));
    // Answering no stops the deletion, and the system stays.
    EXPECT_FALSE(System(0, "S1")->DeleteCVC(true, true));
    EXPECT_TRUE(System(0, "S1"));
    // No question is asked here, and the false mirror flag leaves the copy in the proposed
    // building.
    EXPECT_TRUE(System(0, "S1")->DeleteCVC(false, false));
    EXPECT_TRUE(System(1, "S1"));
}

TEST_F(HvacSystemRecordTest, RenamingAsksAnEmptyNameAndTrimsIt)
{
    Load(S("S1", QStringLiteral("<DisplayName>Ancien</DisplayName>")), QString(), S("S1"));
    input.Answer = QStringLiteral("  Neuf ");
    // An empty name opens the input query, prefilled with the current name. The answer is trimmed
    // from "  Neuf " to "Neuf" and passed on to the copy.
    EXPECT_TRUE(System(0, "S1")->RenameCVC(QString()));
    ASSERT_EQ(input.Asked.size(), 1u);
    EXPECT_EQ(input.Asked[0].Caption, QStringLiteral("Renommer le système CVCA : Ancien"));
    EXPECT_EQ(input.Asked[0].Prompt, QStringLiteral("Entrez le nouveau nom du système :"));
    EXPECT_EQ(input.Asked[0].Value, QStringLiteral("Ancien"));
    EXPECT_EQ(System(0, "S1")->Get_DisplayName(), QStringLiteral("Neuf"));
    EXPECT_EQ(System(1, "S1")->Get_DisplayName(), QStringLiteral("Neuf"));

    // An answer without a value stands for a cancelled query: the call returns false and the name
    // does not change.
    input.Answer.reset();
    EXPECT_FALSE(System(0, "S1")->RenameCVC(QString()));
    EXPECT_EQ(System(0, "S1")->Get_DisplayName(), QStringLiteral("Neuf"));
}

TEST_F(HvacSystemRecordTest, LookUpsOfTheList)
{
    Load(S("S1", V("SystemType", 1213) + QStringLiteral("<DisplayName>§ Central</DisplayName>")) +
             S("S2", V("SystemType", 1213)) + S("S3", V("SystemType", 2001)),
         QString());
    TXMLCVCDataContainer* systems = Systems(0);
    EXPECT_EQ(systems->CountCVCOfType(1213), 2);
    // The leading mark of "§ Central" is ignored in the search, but letter case is not.
    EXPECT_EQ(systems->FindCVCByName(QStringLiteral("Central"))->Get_Id(), QStringLiteral("S1"));
    EXPECT_EQ(systems->FindCVCByName(QStringLiteral("central")), nullptr);
    EXPECT_EQ(systems->FindCVCById(QStringLiteral("s1")), nullptr);
    EXPECT_EQ(systems->FindCVCById(QString()), nullptr);
    // The template system exists with this identifier, but the look-up passes over it.
    EXPECT_EQ(systems->FindCVCById(QStringLiteral("T")), nullptr);
    auto* container = TXMLNode::As<TXMLCVCContainer>(root->VocationItem()[0]->Get_CVC());
    // This excludes the template: 9999 systems and the template make the 10000 items at which
    // AddCVC stops in building 0.
    EXPECT_EQ(container->Get_MaxOccurs(), 9999);
    EXPECT_EQ(container->Get_Index(), 0);
}

TEST_F(HvacSystemRecordTest, TheRegulationResetLooksAtTheFirstZoneServed)
{
    // A pool zone served indirectly comes before an office served directly.
    document.LoadFromBytes(
        (QStringLiteral("<Root><VocationItem><Etude/><CVC><Data><DataItem/>") +
         S("S1", V("SystemType", 2001)) +
         QStringLiteral("</Data></CVC><Zones><ZoneCategoryData><Cat/><Cat><Options>POOL=1</Options><Data>"
                        "<DataItem/>") +
         Z("P", "S1", 1) + QStringLiteral("</Data></Cat><Cat><Data><DataItem/>") + Z("O", "S1") +
         QStringLiteral("</Data></Cat></ZoneCategoryData></Zones></VocationItem></Root>"))
            .toUtf8());
    root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
    TXMLCVC* system = System(0, "S1");
    // O is served directly, so the reset goes on to the first zone served in document order. That
    // is P, in the POOL=1 category, and bit 12 ends up clear.
    system->ResetRegulation();
    EXPECT_FALSE(system->Get_CVCCentralRegulation()->GetBit12());
    // Without a zone served directly the pool is not asked.
    Zone(0, "O")->Set_CVC(QString());
    system->ResetRegulation();
    // Only the indirect P is left, so its category no longer matters and bit 12 is set.
    EXPECT_TRUE(system->Get_CVCCentralRegulation()->GetBit12());
}
