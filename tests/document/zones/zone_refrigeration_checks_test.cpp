/*
 * Exercises the checks and edits of a zone's display cases and walk-in coolers on two buildings
 * loaded with the same content: building 0 is the reference and building 1 the proposed one. The
 * fixture registers its own host, library, dialog and input objects; a test then calls Load and
 * reaches nodes through helpers that start from the root it sets, so Load has to come first. A
 * check on building 0 bounds values, takes defaults from the library and adds missing cases, while
 * a check on building 1 takes over the reference's figures.
 */
#include "document/building/vocation.h"
#include "document/core/document_dialogs.h"
#include "document/core/document_host.h"
#include "document/core/engine_services.h"
#include "document/zones/hvac_lists_host.h"
#include "document/zones/zone_refrigeration.h"
#include "document/zones/zone_sections.h"
#include "framework/app/dialog_backend.h"
#include "framework/app/scripted_dialog_backend.h"
#include "support/scripted_input_query.h"

#include <QString>

#include <gtest/gtest.h>

namespace
{

// Library answers that tell the kinds apart: efficiency kind K gives
// 12.125 + K, cabinet type T and constant kind C give T + C / 10, level
// kind L and constant kind C give L + C / 10.
class TRefrigerationLibrary : public TOrvNullEngineServices
{
public:
    // The kind shows in the result: the low level gives 12.125 + 1 = 13.125 and the middle one
    // 14.125. The tests expect 13.12 and 14.12, so two decimals are kept and the exact half is not
    // rounded up.
    double GetRefrigerationRecoverySystemEfficiency(int Kind) const override { return 12.125 + Kind; }
    double GetDisplayCabinetConstant(int Cabinet, int Constant) const override
    {
        // The divisor is a double, as an integer division would drop the constant: cabinet 4 with
        // constant 3 gives 4.3.
        return Cabinet + Constant / 10.0;
    }
    double GetColdRoomConstant(int Level, int Constant) const override { return Level + Constant / 10.0; }
};

QString N(const char* tag, double number)
{
    return QStringLiteral("<%1><ValueDouble>%2</ValueDouble></%1>").arg(QLatin1String(tag)).arg(number);
}

QString Case(const char* id, int cls, double length)
{
    return QStringLiteral("<DataItem><Id>%1</Id>%2%3</DataItem>")
        .arg(QLatin1String(id), N("ChilledCounterClass", cls), N("ChilledCounterLength", length));
}

// Display cases of the low level only.
QString LowCases(const QString& cases)
{
    return QStringLiteral("<ZonesChilledCounters><LowTempChilledCounter><ChilledCounter><Data>%1</Data>"
                          "</ChilledCounter></LowTempChilledCounter></ZonesChilledCounters>")
        .arg(cases);
}

class ZoneRefrigerationChecksTest : public ::testing::Test
{
protected:
    ZoneRefrigerationChecksTest()
    {
        InstallZoneClasses();
        SetOrvDocumentHost(&host);
        SetReferenceData(&library);
        SetKestoDialogBackend(&dialogs);
        SetInputQueryBackend(&input);
    }
    ~ZoneRefrigerationChecksTest() override
    {
        // The destructor body runs before the members are destroyed, so no registration is left
        // pointing at a dead host, library, dialog or input object.
        SetInputQueryBackend(nullptr);
        SetKestoDialogBackend(nullptr);
        SetReferenceData(nullptr);
        SetOrvDocumentHost(nullptr);
        ResetZoneClasses();
    }

    // Two buildings alike: zones "Z1" (first of its list) and "Z2" of 200 m²
    // with a pool, on system "S1" of the given type (by default a
    // single-zone one that carries refrigeration), in a category with display
    // cases, walk-ins and pools; the refrigeration is Z1's.
    void Load(const QString& refrigeration, int systemType = 1213, bool newConstruction = false)
    {
        // The integer fills marker 1 and the three-string call then fills 2, 3 and 4. Marker 3
        // appears twice, giving both zones 200 m² and a pool of 20, while marker 4 puts the
        // refrigeration in Z1 alone. The options permit cases, walk-ins and pools, so a refusal
        // comes from the system or the zone's place.
        const QString building =
            QStringLiteral("<VocationItem><Etude><New><Value>%1</Value></New></Etude>"
                           "<CVC><Data><DataItem/><DataItem><Id>S1</Id>%2</DataItem></Data></CVC>"
                           "<Zones><ZoneCategoryData><Cat/><Cat><Index>1</Index>"
                           "<Options>CHILLED_COUNTER=1|WALK_IN_COOLER=1|POOL=1</Options><Data><DataItem/>"
                           "<DataItem><Id>Z1</Id><CVC>S1</CVC>%3%4</DataItem>"
                           "<DataItem><Id>Z2</Id><CVC>S1</CVC>%3</DataItem></Data></Cat>"
                           "</ZoneCategoryData></Zones></VocationItem>")
                .arg(newConstruction ? 1 : 0)
                .arg(N("SystemType", systemType), N("ZonesArea", 200) + N("ZonesPoolArea", 20),
                     refrigeration);
        document.LoadFromBytes(
            (QStringLiteral("<Root>") + building + building + QStringLiteral("</Root>")).toUtf8());
        root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
    }
    TXMLZone* Zone(int building)
    {
        // Looked up at each call, so the helpers stay usable after a second Load in the same test.
        return ZoneCategoriesOf(root->VocationItem()[building])->FindZoneById(QStringLiteral("Z1"));
    }
    TXMLZonesChilledCounters* Cases(int building) { return Zone(building)->Get_ZonesChilledCounters(); }
    TXMLZonesWalkInCoolers* WalkIns(int building)
    {
        return TXMLNode::As<TXMLZonesWalkInCoolers>(Zone(building)->ChildNode(u"ZonesWalkInCoolers"));
    }

    TXMLChilledCounter* Counter(int building, const char* id)
    {
        return Cases(building)->FindChilledCounterById(QLatin1String(id));
    }

    THvacListsHost host;
    TScriptedDialogBackend dialogs;
    ScriptedInputQuery input;
    TRefrigerationLibrary library;
    TXMLDocument document;
    TXMLVocationContainer* root = nullptr;
};

}  // namespace

TEST_F(ZoneRefrigerationChecksTest, AFirstCheckGivesEachLevelOneCasePerClassMirroredByIdentifier)
{
    Load(QString());
    // Checking the whole block of an empty zone fills its three levels with 4, 5 and 4 cases, one
    // for each class of the level.
    Cases(0)->CheckValues();
    TXMLChilledCounterData* low = Cases(0)->GetClass(0)->Cases();
    ASSERT_EQ(low->Count(), 4);
    const int classes[] = {3100, 3103, 3105, 3109};
    TXMLChilledCounterData* proposed = Cases(1)->GetClass(0)->Cases();
    ASSERT_EQ(proposed->Count(), 4);
    for (int i = 0; i < 4; ++i) {
        TXMLChilledCounter* item = low->GetChilledCounter(i);
        EXPECT_EQ(item->GetClassId(), classes[i]);
        EXPECT_EQ(item->Get_DisplayName(), QStringLiteral("E%1").arg(classes[i]));
        EXPECT_EQ(item->Value(u"ChilledCounterClass")->Get_Value(), item->Get_DisplayName());
        EXPECT_FALSE(item->Get_Id().isEmpty());
        // Same position, same class and same identifier in the other building, though only
        // building 0 has been checked.
        EXPECT_EQ(proposed->GetChilledCounter(i)->Get_Id(), item->Get_Id());
        EXPECT_EQ(proposed->GetChilledCounter(i)->GetClassId(), classes[i]);
    }
    EXPECT_EQ(Cases(0)->GetClass(1)->Cases()->Count(), 5);
    EXPECT_EQ(Cases(0)->GetClass(2)->Cases()->Count(), 4);

    // The proposed building's check finds the mirrored cases and adds none.
    Cases(1)->CheckValues();
    EXPECT_EQ(proposed->Count(), 4);
    EXPECT_EQ(Cases(1)->GetClass(1)->Cases()->Count(), 5);
}

TEST_F(ZoneRefrigerationChecksTest, ACaseOfClassZeroIsRemovedByItsLevelsCheck)
{
    Load(LowCases(Case("A", 3100, 5) + Case("B", 0, 7)));
    // B goes because its class is 0, and the three classes that A does not cover are added, which
    // brings the count to 4.
    Cases(0)->GetClass(0)->CheckValues();
    TXMLChilledCounterData* low = Cases(0)->GetClass(0)->Cases();
    EXPECT_EQ(low->Count(), 4);
    EXPECT_EQ(low->FindCounterByClass(0), nullptr);
    // The case already there keeps its place and identifier.
    EXPECT_EQ(low->GetChilledCounter(0)->Get_Id(), QStringLiteral("A"));
    // The 7 of the removed case is gone and the added cases bring no length, leaving 5.
    EXPECT_EQ(low->GetTotalCounterLength(), 5);
}

TEST_F(ZoneRefrigerationChecksTest, AReferenceCaseIsBoundedAndTakesItsCabinetConstants)
{
    Load(LowCases(Case("A", 3103, 20000)));
    TXMLChilledCounter* item = Cases(0)->FindChilledCounterById(QStringLiteral("A"));
    // An entered figure above the limit is cut to 100, not replaced by a cabinet constant, whereas
    // the figures left out are taken from the library.
    item->Value(u"ChilledCounterLightingDensity")->Set_ValueDouble(150);
    item->CheckValues();
    EXPECT_EQ(item->GetLength(), 10000);
    // Class 3103 is cabinet type 4 (class 4a).
    EXPECT_DOUBLE_EQ(item->Value(u"ChilledCounterAirFlow")->Get_ValueDouble(), 4.1);
    EXPECT_EQ(item->Value(u"ChilledCounterLightingDensity")->Get_ValueDouble(), 100);
    EXPECT_DOUBLE_EQ(item->Value(u"ChilledCounterAntiCondensation")->Get_ValueDouble(), 4.3);
}

TEST_F(ZoneRefrigerationChecksTest, AProposedCaseTakesTheReferenceFigures)
{
    Load(LowCases(Case("A", 3100, 12)));
    TXMLChilledCounter* proposed = Cases(1)->FindChilledCounterById(QStringLiteral("A"));
    proposed->Value(u"ChilledCounterLength")->Set_ValueDouble(30);
    // The reference is checked first, so that its air flow of 1 + 1 / 10 is settled before the
    // proposed case takes it over.
    Cases(0)->FindChilledCounterById(QStringLiteral("A"))->CheckValues();
    proposed->CheckValues();
    // The 30 entered in the proposed case is overwritten by the reference's 12.
    EXPECT_EQ(proposed->GetLength(), 12);
    EXPECT_DOUBLE_EQ(proposed->Value(u"ChilledCounterAirFlow")->Get_ValueDouble(), 1.1);
}

TEST_F(ZoneRefrigerationChecksTest, LevelChecksTakeTheirDefaults)
{
    // An empty level takes 13.12, 2400 and a recovery of 2501 or, in new construction, 0. An
    // efficiency of 35 is cut to 30, while the unknown codes 9999 and 77 fall back to the
    // defaults. The last row is new construction with 2501 entered, so a valid choice is kept over
    // the default 0.
    const struct
    {
        const char* name;
        bool newConstruction;
        QString level;
        double efficiency;
        int recovery, control;
    } cases[] = {
        {"empty, existing", false, QString(), 13.12, 2501, 2400},
        {"empty, new", true, QString(), 13.12, 0, 2400},
        {"out of range", false,
         N("Efficiency", 35) + N("DefrostingControlType", 9999) + N("CoolingRecoveryType", 77), 30, 2501,
         2400},
        {"kept", true, N("Efficiency", 8) + N("DefrostingControlType", 2401) + N("CoolingRecoveryType", 2501),
         8, 2501, 2401},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load(QStringLiteral("<ZonesChilledCounters><LowTempChilledCounter>%1</LowTempChilledCounter>"
                            "</ZonesChilledCounters>")
                 .arg(c.level),
             1213, c.newConstruction);
        TXMLChilledCounterType* low = Cases(0)->GetClass(0);
        low->CheckValues();
        EXPECT_DOUBLE_EQ(low->Value(u"Efficiency")->Get_ValueDouble(), c.efficiency);
        EXPECT_EQ(low->Value(u"CoolingRecoveryType")->ValueAsId(), c.recovery);
        EXPECT_EQ(low->Value(u"DefrostingControlType")->ValueAsId(), c.control);
    }
}

TEST_F(ZoneRefrigerationChecksTest, AFailedEfficiencyLookupTakesTheLowerBound)
{
    // Takes out the library set by the constructor, so the check finds no efficiency and falls
    // back to the bound of 4.
    SetReferenceData(nullptr);
    Load(QStringLiteral("<ZonesWalkInCoolers><LowTempWalkInCooler/></ZonesWalkInCoolers>"));
    TXMLWalkInCoolerType* low = WalkIns(0)->GetClass(0);
    low->CheckValues();
    EXPECT_EQ(low->Value(u"Efficiency")->Get_ValueDouble(), 4);
    // Returns true although the lookup fails: the bound of 4 counts as a default applied.
    EXPECT_TRUE(low->ApplyDefaultRefrigerationEfficiency());
    EXPECT_EQ(low->Value(u"Efficiency")->Get_ValueDouble(), 4);
}

TEST_F(ZoneRefrigerationChecksTest, WalkInsAreBoundedByTheZoneAndCopiedInTheProposedBuilding)
{
    Load(QStringLiteral(
             "<ZonesWalkInCoolers><MidTempWalkInCooler>%1</MidTempWalkInCooler></ZonesWalkInCoolers>")
             .arg(N("CoolerArea", 500)));
    WalkIns(1)->GetClass(1)->Value(u"CoolerArea")->Set_ValueDouble(50);
    WalkIns(0)->CheckValues();
    TXMLWalkInCoolerType* middle = WalkIns(0)->GetClass(1);
    EXPECT_EQ(middle->Value(u"CoolerArea")->Get_ValueDouble(), 200);
    // The middle level is cold-room level kind 2.
    EXPECT_DOUBLE_EQ(middle->Value(u"CoolerLighting")->Get_ValueDouble(), 2.2);
    EXPECT_DOUBLE_EQ(middle->Value(u"CoolerAirFlow")->Get_ValueDouble(), 2.1);
    EXPECT_DOUBLE_EQ(middle->Value(u"Efficiency")->Get_ValueDouble(), 14.12);

    // Runs after the reference check, so it copies the area already cut to the zone's 200 m², not
    // the 500 entered.
    WalkIns(1)->CheckValues();
    TXMLWalkInCoolerType* proposed = WalkIns(1)->GetClass(1);
    EXPECT_EQ(proposed->Value(u"CoolerArea")->Get_ValueDouble(), 200);
    EXPECT_DOUBLE_EQ(proposed->Value(u"CoolerLighting")->Get_ValueDouble(), 2.2);
}

TEST_F(ZoneRefrigerationChecksTest, LevelsAndDescriptions)
{
    Load(QString());
    // GetClass and GetLevel share one numbering: 0 low, 1 middle, 2 high. It holds here although
    // the loaded text has no refrigeration element.
    EXPECT_EQ(Cases(0)->GetClass(1)->GetLevel(), 1);
    EXPECT_EQ(Cases(0)->GetClass(2)->GetLevelDescription(), QStringLiteral("Comptoir haute température"));
    EXPECT_EQ(WalkIns(0)->GetClass(1)->GetLevel(), 1);
    EXPECT_EQ(WalkIns(0)->GetClass(0)->GetLevelDescription(),
              QStringLiteral("Chambre froide basse température"));
}

TEST_F(ZoneRefrigerationChecksTest, ActiveLevelsNeedASystemThatCarriesRefrigeration)
{
    // The low level is empty, the middle one has a case of length 0 and one of 4, and the high one
    // has a case of 2. A level counts as active through a non-zero length or area, so two case
    // levels and the one walk-in level of area 9 qualify.
    const QString refrigeration =
        QStringLiteral(
            "<ZonesChilledCounters><LowTempChilledCounter/><MidTempChilledCounter><ChilledCounter><Data>"
            "%1%2</Data></ChilledCounter></MidTempChilledCounter><HighTempChilledCounter><ChilledCounter>"
            "<Data>%3</Data></ChilledCounter></HighTempChilledCounter></ZonesChilledCounters>"
            "<ZonesWalkInCoolers><MidTempWalkInCooler>%4</MidTempWalkInCooler></ZonesWalkInCoolers>")
            .arg(Case("M1", 3101, 0), Case("M2", 3102, 4), Case("H1", 3107, 2), N("CoolerArea", 9));
    const struct
    {
        int systemType;
        int levels;
    } kinds[] = {{1213, 2}, {1223, 0} /* air */, {1214, 0} /* induction */, {1217, 0} /* several zones */};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.systemType);
        Load(refrigeration, kind.systemType);
        EXPECT_EQ(Cases(0)->CountActiveChilledCounterLevels(), kind.levels);
        // One walk-in level is active against two case levels, hence the half: 2 / 2 = 1 and 0 / 2
        // = 0.
        EXPECT_EQ(WalkIns(0)->CountActiveWalkInLevels(), kind.levels / 2);
    }
    // Whatever the system, the active levels skip the empty ones.
    EXPECT_EQ(Cases(0)->GetActiveChilledCounterLevel(0), Cases(0)->GetClass(1));
    EXPECT_EQ(Cases(0)->GetActiveChilledCounterLevel(1), Cases(0)->GetClass(2));
    // The index runs over active levels only, so 2 is past the end although there are three
    // levels.
    EXPECT_EQ(Cases(0)->GetActiveChilledCounterLevel(2), nullptr);
    EXPECT_EQ(WalkIns(0)->GetActiveWalkInLevel(0), WalkIns(0)->GetClass(1));
    TXMLChilledCounterData* middle = Cases(0)->GetClass(1)->Cases();
    // M1 has length 0 and is skipped, so active case 0 is M2, the second in the list.
    EXPECT_EQ(middle->CountActiveCounters(), 1);
    EXPECT_EQ(middle->GetActiveCounter(0)->Get_Id(), QStringLiteral("M2"));
    EXPECT_EQ(Cases(0)->FindChilledCounterById(QStringLiteral("H1")),
              Cases(0)->GetClass(2)->GetCounter(3107));
    EXPECT_EQ(Cases(0)->FindChilledCounterById(QStringLiteral("none")), nullptr);
}

TEST_F(ZoneRefrigerationChecksTest, DeletingAsksAboutAChangedCopyOnly)
{
    for (const bool changed : {false, true}) {
        SCOPED_TRACE(changed);
        Load(LowCases(Case("A", 3100, 5)));
        Counter(0, "A")->Set_DisplayName(QStringLiteral("Surgelés"));
        Counter(1, "A")->Set_ProposedChanged(changed);
        // Assigning a new value clears the earlier answers and dialogs, while the object
        // registered by the fixture stays the same.
        dialogs = TScriptedDialogBackend();
        // Answers are used in order: yes to deleting the case, no to deleting the changed copy.
        // The second stays unused when the copy is unchanged.
        dialogs.Answer(QStringLiteral("Oui"));
        dialogs.Answer(QStringLiteral("Non"));
        EXPECT_TRUE(Counter(0, "A")->DeleteChilledCounter(false, true));
        EXPECT_EQ(Counter(0, "A"), nullptr);
        EXPECT_EQ(dialogs.Shown()[0].Instruction + dialogs.Shown()[0].Content,
                  QStringLiteral("Confirmez la suppression de « Surgelés » s'il vous plaît."));
        // The changed copy asks a second question, answered no.
        EXPECT_EQ(dialogs.Shown().size(), changed ? 2u : 1u);
        // An unchanged copy goes with its reference; a changed one stays after the no.
        EXPECT_EQ(Counter(1, "A") != nullptr, changed);
    }
}

TEST_F(ZoneRefrigerationChecksTest, AProposedCopyRefusesAndTheReferenceCarriesToIt)
{
    Load(LowCases(Case("A", 3100, 5)));
    EXPECT_FALSE(Counter(1, "A")->DeleteChilledCounter(true, false));
    EXPECT_FALSE(Counter(1, "A")->RenameChilledCounter(QStringLiteral("X")));
    // The outer spaces are trimmed before the name reaches the copy.
    EXPECT_TRUE(Counter(0, "A")->RenameChilledCounter(QStringLiteral(" Viandes ")));
    EXPECT_EQ(Counter(1, "A")->Get_DisplayName(), QStringLiteral("Viandes"));
    EXPECT_TRUE(Counter(0, "A")->DeleteChilledCounter(true, false));
    EXPECT_EQ(Counter(1, "A"), nullptr);
}

TEST_F(ZoneRefrigerationChecksTest, AnEmptyNameIsAskedForAndCancellingAddsNothing)
{
    Load(QString());
    TXMLChilledCounterData* low = Cases(0)->GetClass(0)->Cases();
    // The answer has not been set yet, which counts as cancelling: null comes back and the list
    // stays empty.
    EXPECT_EQ(low->AddChilledCounter(QString(), true), nullptr);
    ASSERT_EQ(input.Asked.size(), 1u);
    EXPECT_EQ(input.Asked[0].Caption, QStringLiteral("Création d'un nouveau comptoir réfrigéré"));
    EXPECT_EQ(input.Asked[0].Prompt, QStringLiteral("Entrez le nom du comptoir :"));
    EXPECT_EQ(low->Count(), 0);

    input.Answer = QStringLiteral("Produits laitiers");
    TXMLChilledCounter* item = low->AddChilledCounter(QString(), true);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Get_DisplayName(), QStringLiteral("Produits laitiers"));
    // Adding to the reference list mirrors the case under the same identifier, without a
    // CheckValues call.
    EXPECT_EQ(Cases(1)->GetClass(0)->Cases()->GetChilledCounter(0)->Get_Id(), item->Get_Id());
}

TEST_F(ZoneRefrigerationChecksTest, TheMBSystemTestsFollowTheKindsAndTheZonesPlace)
{
    // Z1 and Z2 share S1 and differ by place: cases and a pool need the first zone, walk-ins do
    // not. Type 1214 separates two tests, as IsPoolOnMBSystem is true there although CanHavePool
    // is false for both zones.
    const struct
    {
        int systemType;
        bool cases, walkIns, pool, poolOnSystem;
    } kinds[] = {
        {1213, true, true, true, true},
        {1223 /* air */, false, false, false, false},
        {1214 /* induction */, false, false, false, true},
        {1217 /* several zones */, false, false, false, false},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.systemType);
        Load(QString(), kind.systemType);
        TXMLZone* first = Zone(0);
        TXMLZone* second = ZoneCategoriesOf(root->VocationItem()[0])->FindZoneById(QStringLiteral("Z2"));
        EXPECT_EQ(first->CanHoldChilledCounters(), kind.cases);
        EXPECT_FALSE(second->CanHoldChilledCounters());
        EXPECT_EQ(first->CanHoldWalkInCoolers(), kind.walkIns);
        EXPECT_EQ(second->CanHoldWalkInCoolers(), kind.walkIns);
        EXPECT_EQ(first->CanHavePool(), kind.pool);
        EXPECT_FALSE(second->CanHavePool());
        EXPECT_EQ(second->IsPoolOnMBSystem(), kind.poolOnSystem);
    }
}
