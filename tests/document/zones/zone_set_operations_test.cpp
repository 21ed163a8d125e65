/*
 * Loads documents of two buildings and runs the operations on sets of zones through them: adding,
 * deleting, renaming, duplicating, merging, attaching and checking. Building 0 is the reference
 * and building 1 the proposed one; both come from the same XML in most tests, so zones with equal
 * Ids are twins, and a test changes one side and then reads both. The fixture puts scripted
 * dialogs and a scripted input query in the place of the user, so answers are set before the call
 * and the texts shown are read after it. Load has to run before the helpers that look up
 * categories, zones or systems, because they start from the root it sets. Item 0 of a zone list is
 * the template from which new zones are made; real zones start at 1.
 */
#include "document/building/vocation.h"
#include "document/core/engine_services.h"
#include "document/zones/hvac_lists_host.h"
#include "document/zones/shown_dialog_text.h"
#include "document/zones/zone_sections.h"
#include "document/zones/zone_twin_index.h"
#include "framework/app/dialog_backend.h"
#include "framework/app/scripted_dialog_backend.h"
#include "support/scripted_input_query.h"

#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

namespace
{

// Makes an element that keeps its number in a ValueDouble child, such as ZonesArea with 100. Flags
// go through B, which uses a Value child instead, so the two helpers are not interchangeable.
QString V(const char* tag, double number)
{
    return QStringLiteral("<%1><ValueDouble>%2</ValueDouble></%1>").arg(QLatin1String(tag)).arg(number);
}
// The flag is written as 1 or 0, not as a word, in a Value child.
QString B(const char* tag, bool value)
{
    return QStringLiteral("<%1><Value>%2</Value></%1>").arg(QLatin1String(tag)).arg(value ? 1 : 0);
}

// A zone: "Id", name and values.
QString Z(const char* id, const char* name, const QString& values = QString())
{
    // The three texts are put in by a single call of arg, so a percent sign followed by a digit
    // inside a name or the values is not taken for another placeholder.
    return QStringLiteral("<DataItem><Id>%1</Id><DisplayName>%2</DisplayName>%3</DataItem>")
        .arg(QLatin1String(id), QString::fromUtf8(name), values);
}
// A zone served directly by a system.
QString Served(const char* cvc)
{
    return QStringLiteral("<CVC>%1</CVC><IsIndirectCVC>0</IsIndirectCVC>").arg(QLatin1String(cvc));
}
// A system of a type, serving Count zones directly.
QString S(const char* id, int type, int count)
{
    // The count is written as given and not worked out from the zones. A test must pass the number
    // of zones it marks with Served, or the later counts of IsAssigned are off: two served zones
    // need 2, which then falls to 1 when one leaves.
    return QStringLiteral("<DataItem><Id>%1</Id>%2<IsAssigned>%3</IsAssigned></DataItem>")
        .arg(QLatin1String(id), V("SystemType", type))
        .arg(count);
}
// Display cases of one level: class and length each.
QString Cases(std::initializer_list<std::pair<int, double>> Cases)
{
    QString items;
    for (const auto& [classId, length] : Cases)
        items += QStringLiteral("<DataItem>%1%2</DataItem>")
                     .arg(V("ChilledCounterClass", classId), V("ChilledCounterLength", length));
    // Only the low-temperature level is written, the one the tests read back with GetClass(0). The
    // items sit directly in Data, with no template item before them.
    return QStringLiteral("<ZonesChilledCounters><LowTempChilledCounter><ChilledCounter><Data>%1</Data>"
                          "</ChilledCounter></LowTempChilledCounter></ZonesChilledCounters>")
        .arg(items);
}

class ZoneSetOperationsTest : public ::testing::Test
{
protected:
    // The zone classes are installed before any Load, since the typed accessors used below expect
    // nodes of those classes. The setters are handed addresses of members of this fixture.
    ZoneSetOperationsTest()
    {
        InstallZoneClasses();
        SetOrvDocumentHost(&host);
        SetKestoDialogBackend(&dialogs);
        SetInputQueryBackend(&input);
    }
    // Takes everything back in the reverse order of the constructor. This body runs before the
    // members are destroyed, so the globals do not keep pointers to them for the next test.
    ~ZoneSetOperationsTest() override
    {
        SetInputQueryBackend(nullptr);
        SetKestoDialogBackend(nullptr);
        SetOrvDocumentHost(nullptr);
        ResetZoneClasses();
    }

    // Both buildings hold the systems, the zones of the office category
    // (index 1, at most MaxOccurs) and those of the refrigerated category
    // (index 2).
    void Load(const QString& Systems, const QString& Offices, const QString& Refrigerated = QString(),
              const QString& MaxOccurs = QString())
    {
        // Called twice with the same captures, so both buildings get the same Ids, and that is
        // what pairs the zones. The category list and each zone list begin with a template item.
        // The office template M has an area of 0 with a Def of 100, which the test of attached
        // defaults relies on. An empty MaxOccurs leaves the office category open to further zones.
        const auto building = [&] {
            return QStringLiteral(
                       "<VocationItem><Etude/><CVC><Data><DataItem><Id>T</Id></DataItem>%1</Data></CVC>"
                       "<Zones><ZoneCategoryData><ZoneCategoryDataItem/>"
                       "<ZoneCategoryDataItem><Index>1</Index><MaxOccurs>%4</MaxOccurs><Data>"
                       "<DataItem><Id>M</Id><DisplayName>Modèle</DisplayName>%5</DataItem>%2</Data>"
                       "</ZoneCategoryDataItem>"
                       "<ZoneCategoryDataItem><Index>2</Index><Options>CHILLED_COUNTER=1|POOL=1</Options>"
                       "<Data><DataItem/>%3</Data></ZoneCategoryDataItem>"
                       "</ZoneCategoryData></Zones></VocationItem>")
                .arg(Systems, Offices, Refrigerated, MaxOccurs,
                     QStringLiteral("<ZonesArea><ValueDouble Def=\"100\">0</ValueDouble></ZonesArea>"));
        };
        document.LoadFromBytes(
            (QStringLiteral("<Root>") + building() + building() + QStringLiteral("</Root>")).toUtf8());
        // The root belongs to the document just loaded, so it is fetched again at every Load.
        // Zones found before a second Load must be looked up again too.
        root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
    }
    TXMLZoneCategoryDataContainer* Categories(int Building)
    {
        return ZoneCategoriesOf(root->VocationItem()[Building]);
    }
    TXMLDataContainer* Zones(int Building, int Category)
    {
        // Goes by the category's Index element and not by its place in the list: 1 is the office
        // category, 2 the refrigerated one.
        return Categories(Building)->FindCategoryByIndex(Category)->Get_Data();
    }
    // Searches all categories of the building and gives null when no zone has the Id; the tests
    // use that to show that a zone is gone or was never mirrored.
    TXMLZone* Zone(int Building, const QString& Id) { return Categories(Building)->FindZoneById(Id); }
    TXMLCVC* System(int Building, const char* Id)
    {
        return HvacSystemsOf(root->VocationItem()[Building])->FindCVCById(QLatin1String(Id));
    }
    // Counts from the first dialog of the test, not from the last Load, so the second message of a
    // test is number 1 even after reloading.
    QString Shown(std::size_t I) const { return ShownDialogText(dialogs, I); }

    THvacListsHost host;
    TScriptedDialogBackend dialogs;
    ScriptedInputQuery input;
    TXMLDocument document;
    TXMLVocationContainer* root = nullptr;
};

// The same text is expected in two situations: when a category is full, and when a zone is added
// directly in the proposed building, whatever the limit.
const QString Full =
    QStringLiteral("Vous ne pouvez pas ajouter de zones car vous avez dépassé le nombre maximum.");

}  // namespace

TEST_F(ZoneSetOperationsTest, ANewZoneIsAskedForAndMirroredWithTheSameId)
{
    // Both lists start with their template alone, so the zones counted at the end are those added
    // here.
    Load(QString(), QString());
    // An empty answer is an accepted one: the zone is made and named "Sans titre". An answer that
    // is reset, as further down, stands for a cancelled question and makes no zone.
    input.Answer = QString();  // the user clears the field
    // The arguments are the name, whether the zone is read-only, and whether it is mirrored in the
    // other building. An empty name makes the method ask for one.
    TXMLZone* zone = Zones(0, 1)->AddZone(QString(), false, true);
    ASSERT_NE(zone, nullptr);
    ASSERT_EQ(input.Asked.size(), 1u);
    EXPECT_EQ(input.Asked[0].Caption, QStringLiteral("Création d'une zone"));
    EXPECT_EQ(input.Asked[0].Prompt, QStringLiteral("Indiquez le nom de la zone :"));
    EXPECT_EQ(zone->Get_DisplayName(), QStringLiteral("Sans titre"));
    EXPECT_EQ(zone->Get_Id().size(), 14);
    // The twin is looked up by the Id just generated, so finding it shows that the Id was carried
    // over and not drawn a second time.
    TXMLZone* twin = Zone(1, zone->Get_Id());
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->Get_DisplayName(), QStringLiteral("Sans titre"));

    TXMLZone* kept = Zones(0, 1)->AddZone(QStringLiteral("Salle"), true, false);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(input.Asked.size(), 1u);  // a name given asks nothing
    EXPECT_EQ(kept->Get_ReadOnly(), 1);
    // The third argument was false, so the proposed building has no zone of this Id.
    EXPECT_EQ(Zone(1, kept->Get_Id()), nullptr);

    input.Answer.reset();
    EXPECT_EQ(Zones(0, 1)->AddZone(QString(), false, true), nullptr);
    // "Sans titre" and "Salle" are the two; the template is not counted and the cancelled question
    // added nothing.
    EXPECT_EQ(Zones(0, 1)->GetRealZoneCount(), 2);
}

// Every roof insulation is 21.5, every wall insulation 17.25.
class FixedInsulations : public TOrvNullEngineServices
{
public:
    double GetRoofIsolation(int, int, int, int) const override { return 21.5; }
    double GetWallIsolation(int, int, int) const override { return 17.25; }
};

TEST_F(ZoneSetOperationsTest, ANewBuildingsZoneTakesTheReferenceInsulationsInBothBuildings)
{
    FixedInsulations reference;
    SetReferenceData(&reference);
    Load(QString(), QString());
    // A new zone starts from the template, so changing item 0 decides what the next AddZone begins
    // with. The 5 is below the roof's minimum on purpose.
    TXMLZone* templateZone = Zones(0, 1)->Get_Zone(0);
    templateZone->Value(u"ZonesRoofIsolation")->Set_ValueDouble(5);
    templateZone->Value(u"ZonesWallIsolation")->Set_ValueDouble(4);
    TXMLZone* existing = Zones(0, 1)->AddZone(QStringLiteral("Existant"), false, true);
    ASSERT_NE(existing, nullptr);
    // Checked before its copy is mirrored: the roof comes into its bounds.
    EXPECT_EQ(existing->Value(u"ZonesRoofIsolation")->Get_ValueDouble(), 15);
    EXPECT_EQ(Zone(1, existing->Get_Id())->Value(u"ZonesRoofIsolation")->Get_ValueDouble(), 15);

    // Only the reference building's study is marked as new, yet both copies of the next zone must
    // get the reference figures.
    root->VocationItem()[0]->Get_Etude()->Get_New()->Set_ValueBoolean(true);
    TXMLZone* zone = Zones(0, 1)->AddZone(QStringLiteral("Neuf"), false, true);
    ASSERT_NE(zone, nullptr);
    for (TXMLZone* side : {zone, Zone(1, zone->Get_Id())}) {
        ASSERT_NE(side, nullptr);
        EXPECT_EQ(side->Value(u"ZonesRoofIsolation")->Get_ValueDouble(), 21.5);
        EXPECT_EQ(side->Value(u"ZonesWallIsolation")->Get_ValueDouble(), 17.25);
    }
    SetReferenceData(nullptr);
}

TEST_F(ZoneSetOperationsTest, AListWithoutItsTemplateMakesNoZone)
{
    Load(QString(), QString());
    TXMLDataContainer* zones = Zones(0, 1);
    // Removing item 0 takes away the template itself. AddZone then has nothing to copy and must
    // return null without touching either building.
    zones->DeleteChild(zones->Get_Zone(0));
    EXPECT_EQ(zones->AddZone(QStringLiteral("Salle"), false, true), nullptr);
    EXPECT_EQ(zones->Count(), 0);
    // Count includes the template, unlike GetRealZoneCount, so 1 means that the proposed list
    // still has only its own.
    EXPECT_EQ(Zones(1, 1)->Count(), 1);
}

TEST_F(ZoneSetOperationsTest, ZonesAreAddedInTheReferenceBuildingWithinTheLimits)
{
    // The limit is 1 and zone A already fills it, so B is refused with a message.
    Load(QString(), Z("A", "A"), QString(), QStringLiteral("1"));
    EXPECT_EQ(Zones(0, 1)->AddZone(QStringLiteral("B"), false, true), nullptr);
    EXPECT_EQ(Shown(0), Full);
    Load(QString(), Z("A", "A"), QString(), QString());
    // There is no limit this time; the refusal comes from asking the proposed building. It holds
    // even though no mirroring is requested.
    EXPECT_EQ(Zones(1, 1)->AddZone(QStringLiteral("B"), false, false), nullptr);
    EXPECT_EQ(Shown(1), Full);
    EXPECT_EQ(Zones(1, 1)->GetRealZoneCount(), 1);
}

TEST_F(ZoneSetOperationsTest, DeletingAZoneUnassignsItInBothBuildings)
{
    // S1 is given a count of 2 for A and B. R is read-only and served by no system, so it does not
    // enter the count.
    Load(S("S1", 1217, 2), Z("A", "Bureau", Served("S1")) + Z("B", "Hall", Served("S1")) +
                               Z("R", "§ Salle", QStringLiteral("<ReadOnly>1</ReadOnly>")));
    // Two refusals: R is read-only, and A is asked for in the proposed building. Neither shows a
    // dialog, as the confirmation checked below is still number 0.
    EXPECT_FALSE(Zone(0, "R")->Delete(false));
    EXPECT_FALSE(Zone(1, "A")->Delete(false));
    // Delete with true asks first, and "Non" must leave the zone where it is. The next call on the
    // same zone shows that it is still there to be deleted.
    dialogs.Answer(QStringLiteral("Non"));
    EXPECT_FALSE(Zone(0, "A")->Delete(true));
    EXPECT_EQ(Shown(0), QStringLiteral("Confirmez la suppression de « Bureau » s'il vous plaît."));
    dialogs.Answer(QStringLiteral("Oui"));
    ASSERT_TRUE(Zone(0, "A")->Delete(true));
    for (int building : {0, 1}) {
        EXPECT_EQ(Zone(building, "A"), nullptr);
        // One of the two zones is gone, so the count goes from 2 to 1, once in each building and
        // not twice in one.
        EXPECT_EQ(System(building, "S1")->Get_IsAssigned(), 1);
    }
}

TEST_F(ZoneSetOperationsTest, ARenamedReadOnlyZoneKeepsItsMark)
{
    Load(QString(), Z("R", "§ Salle", QStringLiteral("<ReadOnly>1</ReadOnly>")));
    // The blanks around the name must be trimmed before the mark is put back, or the result would
    // hold two spaces after the mark.
    input.Answer = QStringLiteral(" Nouvelle ");
    // A zone of the proposed building cannot be renamed on its own. The refusal comes before the
    // question, so no input is asked for.
    EXPECT_FALSE(Zone(1, "R")->Rename(QString()));
    EXPECT_TRUE(input.Asked.empty());
    ASSERT_TRUE(Zone(0, "R")->Rename(QString()));
    EXPECT_EQ(input.Asked[0].Caption, QStringLiteral("Renommer la zone : Salle"));
    EXPECT_EQ(input.Asked[0].Prompt, QStringLiteral("Entrez le nouveau nom de la zone :"));
    // The name is offered without its mark, which the user is not meant to edit; the method puts
    // it back when it stores the answer.
    EXPECT_EQ(input.Asked[0].Value, QStringLiteral("Salle"));
    EXPECT_EQ(Zone(0, "R")->Get_DisplayName(), QStringLiteral("§ Nouvelle"));
    EXPECT_EQ(Zone(1, "R")->Get_DisplayName(), QStringLiteral("§ Nouvelle"));
    input.Answer.reset();
    EXPECT_FALSE(Zone(0, "R")->Rename(QString()));
    // A name passed in is trimmed like a typed one but stored without the mark, although the zone
    // is still read-only. Only the path that asks the user restores it.
    ASSERT_TRUE(Zone(0, "R")->Rename(QStringLiteral(" Hall ")));
    EXPECT_EQ(Zone(1, "R")->Get_DisplayName(), QStringLiteral("Hall"));
}

TEST_F(ZoneSetOperationsTest, ADuplicateGetsItsOwnIdInBothBuildingsAndLeavesTheSystem)
{
    // Induction units (1440) need a single-zone system; baseboards (1443) do not.
    const QString induction =
        V("ZonesCVCTerminalHeatingType", 1440) + V("ZonesCVCTerminalHeatingEnergy", 1411);
    Load(S("S1", 1217, 2), Z("A", "A", Served("S1") + induction + QStringLiteral("<ReadOnly>1</ReadOnly>")) +
                               Z("B", "B", Served("S1") + V("ZonesCVCTerminalHeatingType", 1443)));
    // The copy must come out with no system and no read-only flag, and the induction terminal goes
    // with the system. Its name stays "A", so only the Id tells the copy from its source.
    TXMLZone* copy = Zone(0, "A")->Duplicate();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->Get_Id(), QStringLiteral("A"));
    TXMLZone* twin = Zone(1, copy->Get_Id());
    ASSERT_NE(twin, nullptr);
    for (TXMLZone* zone : {copy, twin}) {
        EXPECT_EQ(zone->Get_DisplayName(), QStringLiteral("A"));
        EXPECT_EQ(zone->Get_ReadOnly(), 0);
        EXPECT_TRUE(zone->Get_CVC().isEmpty());
        EXPECT_EQ(zone->Get_ZonesCVCTerminalHeatingType()->ValueAsInteger(0), 0);
    }
    // B's baseboards do not depend on the system, so their type survives in the copy while the
    // induction units of A were set to 0.
    EXPECT_EQ(Zone(0, "B")->Duplicate()->Get_ZonesCVCTerminalHeatingType()->ValueAsInteger(0), 1443);
    // A, B and one copy of each make 4, the same in both buildings because a duplicate of a
    // reference zone is mirrored.
    EXPECT_EQ(Zones(0, 1)->GetRealZoneCount(), 4);
    EXPECT_EQ(Zones(1, 1)->GetRealZoneCount(), 4);
    // A proposed zone's duplicate stays there.
    Zone(1, "B")->Duplicate();
    EXPECT_EQ(Zones(0, 1)->GetRealZoneCount(), 4);
    EXPECT_EQ(Zones(1, 1)->GetRealZoneCount(), 5);
}

TEST_F(ZoneSetOperationsTest, MergingAddsTheFiguresOfOneCategoryInBothBuildings)
{
    // A and B both rest on a slab and C on a basement. Ground areas are added only between zones
    // with the same contact, so these two texts decide which merges move an area.
    const QString slab = B("ZonesSoilContactSlab", true) + V("ZonesSlabOnGradeArea", 40);
    const QString basement = B("ZonesSoilContactBasement", true) + V("ZonesBasementFloorArea", 30);
    Load(S("S1", 1217, 2),
         Z("A", "A",
           Served("S1") + V("ZonesArea", 100) + V("ZonesWallAreaN", 10) + slab +
               V("ZonesCookingExhaustDevicesFlow", 5) + B("ZonesCookingExhaustDevicesType1", true)) +
             Z("B", "B",
               Served("S1") + V("ZonesArea", 50) + V("ZonesWallAreaN", 4) + slab +
                   V("ZonesCookingExhaustDevicesFlow", 7)) +
             Z("C", "C", V("ZonesArea", 20) + basement),
         Z("P", "P", V("ZonesArea", 9)));
    // Three merges that must be refused: a zone of another category, the zone itself and null. The
    // area still at 100 shows that nothing was added before the refusal.
    EXPECT_FALSE(Zone(0, "A")->MergeWith(Zone(0, "P")));  // another category
    EXPECT_FALSE(Zone(0, "A")->MergeWith(Zone(0, "A")));
    EXPECT_FALSE(Zone(0, "A")->MergeWith(nullptr));
    EXPECT_EQ(Zone(0, "A")->Get_ZonesArea()->Get_ValueDouble(), 100);

    ASSERT_TRUE(Zone(0, "A")->MergeWith(Zone(0, "B")));
    for (int building : {0, 1}) {
        TXMLZone* merged = Zone(building, "A");
        // A gets B's figures on top of its own: 100 + 50 for the area, 10 + 4 for the north wall
        // and 40 + 40 for the slab. The same sums must stand in both buildings.
        EXPECT_EQ(merged->Get_ZonesArea()->Get_ValueDouble(), 150);
        EXPECT_EQ(merged->Get_ZonesWallAreaN()->Get_ValueDouble(), 14);
        EXPECT_EQ(merged->Get_ZonesSlabOnGradeArea()->Get_ValueDouble(), 80);
        // Hoods of other types: their flows are not added.
        EXPECT_EQ(merged->Get_ZonesCookingExhaustDevicesFlow()->Get_ValueDouble(), 5);
        EXPECT_EQ(Zone(building, "B"), nullptr);
        // B's place in S1 is given up when B disappears, so the system serves A alone.
        EXPECT_EQ(System(building, "S1")->Get_IsAssigned(), 1);
    }
    // Slab into basement: neither area moves.
    ASSERT_TRUE(Zone(0, "C")->MergeWith(Zone(0, "A")));
    EXPECT_EQ(Zone(0, "C")->Get_ZonesBasementFloorArea()->Get_ValueDouble(), 30);
    EXPECT_EQ(Zone(0, "C")->Get_ZonesSlabOnGradeArea()->Get_ValueDouble(), 0);
    // A already held 150 from the first merge, so 20 + 150 gives 170. Reading it in the proposed
    // building shows that the second merge was mirrored too.
    EXPECT_EQ(Zone(1, "C")->Get_ZonesArea()->Get_ValueDouble(), 170);
}

TEST_F(ZoneSetOperationsTest, MergedDisplayCasesAddTheLengthOfTheirOwnClassOnly)
{
    // A packaged multi-zone system (1213) carries in-zone refrigeration.
    Load(S("S2", 1213, 2), QString(),
         Z("A", "A", Served("S2") + V("ZonesPoolArea", 3) + Cases({{3100, 10}})) +
             Z("B", "B", Served("S2") + V("ZonesPoolArea", 4) + Cases({{3100, 5}, {3103, 7}})));
    // A has only class 3100, so B's 5 is added to its 10, and B's 7 of class 3103 finds no match
    // and is dropped. The list must not grow: one case of length 15 is left.
    ASSERT_TRUE(Zone(0, "A")->MergeWith(Zone(0, "B")));
    TXMLChilledCounterData* cases = Zone(0, "A")->Get_ZonesChilledCounters()->GetClass(0)->Cases();
    ASSERT_EQ(cases->Count(), 1);
    EXPECT_EQ(cases->GetChilledCounter(0)->GetLength(), 15);
    // Pool areas are plain sums, 3 + 4.
    EXPECT_EQ(Zone(0, "A")->Get_ZonesPoolArea()->Get_ValueDouble(), 7);
}

TEST_F(ZoneSetOperationsTest, AttachingAndRemovingMovesAZoneInBothBuildings)
{
    Load(S("S1", 1217, 1),
         Z("A", "A",
           Served("S1") + V("ZonesCVCTerminalHeatingType", 1440) + V("ZonesCVCTerminalHeatingEnergy", 1411)));
    // The second argument takes the zone out of its old category and the third repeats the move in
    // the other building. With both set, neither office list has a real zone left.
    ASSERT_TRUE(Zones(0, 2)->AttachZone(Zone(0, "A"), true, true));
    EXPECT_FALSE(Zones(0, 2)->AttachZone(nullptr, true, true));
    for (int building : {0, 1}) {
        EXPECT_EQ(Zones(building, 1)->GetRealZoneCount(), 0);
        // The zone keeps its Id through the move, so the same look-up finds it in its new
        // category.
        TXMLZone* moved = Zone(building, "A");
        ASSERT_NE(moved, nullptr);
        EXPECT_EQ(moved->GetCategory()->Get_Index(), 2);
        // Changing category makes the zone leave its system: the link is emptied, the induction
        // terminal is set to 0 and the count of S1 falls from 1 to 0.
        EXPECT_TRUE(moved->Get_CVC().isEmpty());
        EXPECT_EQ(moved->Get_ZonesCVCTerminalHeatingType()->ValueAsInteger(0), 0);
        EXPECT_EQ(System(building, "S1")->Get_IsAssigned(), 0);
    }
    // Without synchronising, only the zone itself is copied.
    ASSERT_TRUE(Zones(0, 1)->AttachZone(Zone(0, "A"), false, false));
    // Neither removal nor mirroring was asked for, so the reference office list gains the copy and
    // the proposed one stays empty.
    EXPECT_EQ(Zones(0, 1)->GetRealZoneCount(), 1);
    EXPECT_EQ(Zones(1, 1)->GetRealZoneCount(), 0);
}

TEST_F(ZoneSetOperationsTest, AnAttachedZoneTakesItsNewTemplatesDefaults)
{
    Load(QString(), QString(),
         Z("P", "P", QStringLiteral("<ZonesArea><ValueDouble Def=\"5\">70</ValueDouble></ZonesArea>")) +
             Z("Q", "Q", V("ZonesRoofArea", 3)));
    ASSERT_TRUE(Zones(0, 1)->AttachZone(Zone(0, "P"), false, true));
    ASSERT_TRUE(Zones(0, 1)->AttachZone(Zone(0, "Q"), false, true));
    // Taken by place: the template is item 0, the copy of P item 1 and the copy of Q item 2, in
    // the order of the two calls.
    TXMLZone* withArea = Zones(0, 1)->Get_Zone(1);
    EXPECT_EQ(withArea->Get_ZonesArea()->FindChildNode(u"ValueDouble")->Attribute(u"Def"),
              QStringLiteral("100"));
    EXPECT_EQ(withArea->Get_ZonesArea()->Get_ValueDouble(), 70);  // the number stays for the check
    // A value the zone lacks comes whole from the template.
    TXMLZone* without = Zones(0, 1)->Get_Zone(2);
    // Q has no area at all, so the whole element is taken from the template, its Def of 100
    // included. Values that Q does have, such as the roof area of 3, are kept.
    ASSERT_NE(without->FindChildNode(u"ZonesArea"), nullptr);
    EXPECT_EQ(without->Get_ZonesArea()->FindChildNode(u"ValueDouble")->Attribute(u"Def"),
              QStringLiteral("100"));
    EXPECT_EQ(without->Get_ZonesRoofArea()->Get_ValueDouble(), 3);
}

TEST_F(ZoneSetOperationsTest, ASynchronisedAttachedZoneIsCheckedInBothBuildings)
{
    // Beyond the zone's bounds of 1,000,000 for the area and 240,000 for a wall.
    Load(QString(), QString(), Z("P", "P", V("ZonesArea", 2000000) + V("ZonesWallAreaN", 300000)));
    // The check runs on the copy as part of synchronising, so 2,000,000 comes down to 1,000,000
    // and 300,000 to 240,000 in both buildings.
    ASSERT_TRUE(Zones(0, 1)->AttachZone(Zone(0, "P"), false, true));
    for (int building : {0, 1}) {
        SCOPED_TRACE(building);
        TXMLZone* copy = Zones(building, 1)->Get_Zone(1);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->Get_ZonesArea()->Get_ValueDouble(), 1000000);
        EXPECT_EQ(copy->Get_ZonesWallAreaN()->Get_ValueDouble(), 240000);
        // The zone it came from is left as it was.
        EXPECT_EQ(Zones(building, 2)->Get_Zone(1)->Get_ZonesArea()->Get_ValueDouble(), 2000000);
    }
    // Without synchronising the copy is neither checked nor mirrored.
    ASSERT_TRUE(Zones(0, 1)->AttachZone(Zones(0, 2)->Get_Zone(1), false, false));
    EXPECT_EQ(Zones(0, 1)->Get_Zone(2)->Get_ZonesArea()->Get_ValueDouble(), 2000000);
    // Still the one copy made by the first call; the unsynchronised one went into the reference
    // building only.
    EXPECT_EQ(Zones(1, 1)->GetRealZoneCount(), 1);
}

TEST_F(ZoneSetOperationsTest, WithinAnOperationAddedZonesAreFoundByTheirTwins)
{
    Load(QString(), Z("A", "A") + Z("B", "B"));
    // The index is in force as long as this object lives, here to the end of the test. Everything
    // below therefore goes through its tables.
    const TZoneTwinIndex index;
    // The tables are made by these first look-ups.
    EXPECT_EQ(Zone(0, "A")->CompanionZone(), Zone(1, "A"));
    EXPECT_EQ(Zone(1, "B")->CompanionZone(), Zone(0, "B"));
    TXMLZone* added = Zones(0, 1)->AddZone(QStringLiteral("C"), false, true);
    ASSERT_NE(added, nullptr);
    // The zone was added after the tables were made, so this look-up works only if adding keeps
    // them up to date on both sides.
    TXMLZone* twin = added->CompanionZone();
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->GetCategory()->Get_Index(), 1);
    EXPECT_EQ(twin->CompanionZone(), added);
    // A zone of an "Id" already there, added behind the tables' back to an
    // earlier place: the first in order still answers.
    TXMLNode* early = Zones(1, 2)->AppendDeepCopy(*Zone(1, "A"));
    // At this moment two zones of the proposed building have the Id "A". The look-up gives the
    // original in category 1, which comes first and is a child of the list it is deleted from.
    Zones(1, 1)->DeleteChild(Zone(1, "A"));
    // The original is gone, so the table may not answer with it any more; the copy in category 2
    // is the zone that remains.
    EXPECT_EQ(Zone(0, "A")->CompanionZone(), early);
}

TEST_F(ZoneSetOperationsTest, WithinAnOperationTheZonesThatNameASystemAreFound)
{
    Load(S("S1", 1217, 0) + S("S2", 1217, 0), Z("A", "A"));
    // The template names S2: so does a zone made from it.
    Zones(0, 1)->Get_Zone(0)->ChildNode(u"CVC")->SetText(QStringLiteral("S2"));
    // Declared outside the block so that the answers given with the index can be compared with
    // those given after it has ended.
    std::vector<TXMLZone*> served[2];
    {
        const TZoneTwinIndex index;
        // No zone names either yet; the table is made here.
        EXPECT_TRUE(System(0, "S1")->ServedZones().empty());
        EXPECT_TRUE(System(0, "S2")->ServedZones().empty());
        // Covers the two ways in which a zone comes to name a system: an assignment to an existing
        // zone, and a new zone that takes the link from its template.
        Zone(0, "A")->AssignHVACSystem(QStringLiteral("S1"), false);
        TXMLZone* added = Zones(0, 1)->AddZone(QStringLiteral("B"), false, false);
        ASSERT_NE(added, nullptr);
        served[0] = System(0, "S1")->ServedZones();
        served[1] = System(0, "S2")->ServedZones();
        EXPECT_EQ(served[0], std::vector<TXMLZone*>{Zone(0, "A")});
        EXPECT_EQ(served[1], std::vector<TXMLZone*>{added});
    }
    // Walked, the same.
    EXPECT_EQ(System(0, "S1")->ServedZones(), served[0]);
    EXPECT_EQ(System(0, "S2")->ServedZones(), served[1]);
}

TEST_F(ZoneSetOperationsTest, ABuildingsCheckInOnePassEqualsEachZoneCheckedOnItsOwn)
{
    // Twenty zones with display cases and out-of-bound lengths; the proposed
    // building holds their twins in the other order, some in the other
    // category, and one zone without a twin.
    const auto building = [](bool Proposed) {
        // In the reference building all twenty zones are refrigerated. In the proposed one they
        // run from Z19 down to Z0 without Z7, and Z0, Z4, Z8, Z12 and Z16 go to the office
        // category.
        QString office, refrigerated;
        for (int i = 0; i < 20; ++i) {
            const int z = Proposed ? 19 - i : i;
            if (Proposed && z == 7)
                continue;
            const QByteArray id = "Z" + QByteArray::number(z);
            const QString zone = Z(id.constData(), id.constData(),
                                   V("ZonesArea", 1000 * z) + Cases({{3100, 20000.0 * (z % 3)}, {3103, 5}}));
            (Proposed && z % 4 == 0 ? office : refrigerated) += zone;
        }
        return QStringLiteral("<VocationItem><Etude/><CVC><Data><DataItem/></Data></CVC>"
                              "<Zones><ZoneCategoryData><ZoneCategoryDataItem/>"
                              "<ZoneCategoryDataItem><Index>1</Index><Data><DataItem/>%1</Data>"
                              "</ZoneCategoryDataItem>"
                              "<ZoneCategoryDataItem><Index>2</Index><Options>CHILLED_COUNTER=1</Options>"
                              "<Data><DataItem/>%2</Data></ZoneCategoryDataItem>"
                              "</ZoneCategoryData></Zones></VocationItem>")
            .arg(office, refrigerated);
    };
    // The bytes are kept so that both ways of checking start from exactly the same document.
    const QByteArray bytes =
        (QStringLiteral("<Root>") + building(false) + building(true) + QStringLiteral("</Root>")).toUtf8();
    // The new cases' own identifiers are drawn at random.
    const auto checked = [this] {
        // Only Ids of 14 characters are blanked. The zones' own Ids, such as Z12, are shorter and
        // stay in the comparison.
        return QString::fromUtf8(document.SaveToBytes())
            .replace(QRegularExpression(QStringLiteral("<Id>[0-9a-z]{14}</Id>")), QStringLiteral("<Id/>"));
    };
    document.LoadFromBytes(bytes);
    root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
    // The reference building comes first because the proposed zones take lengths from their twins.
    // The second run keeps that order, or the two results could differ for that reason alone.
    for (int b : {0, 1})
        Categories(b)->CheckZoneValues();
    const QString inOnePass = checked();

    document.LoadFromBytes(bytes);
    root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
    for (int b : {0, 1})
        for (TXMLZone* zone : Categories(b)->RealZones())
            zone->CheckValues();
    EXPECT_TRUE(checked() == inOnePass);  // too long to be printed
    // The cases of the proposed building took the reference's bounded lengths.
    EXPECT_EQ(
        Zone(1, QStringLiteral("Z2"))->Get_ZonesChilledCounters()->GetClass(0)->GetCounter(3100)->GetLength(),
        10000);
}

TEST_F(ZoneSetOperationsTest, DeletingAReferenceCategoryTakesItsTwin)
{
    Load(S("S1", 1217, 1), Z("A", "A", Served("S1")));
    // Deleting in the proposed building concerns that building alone: the reference keeps its
    // category 2.
    Categories(1)->FindCategoryByIndex(2)->DeleteCategory();
    EXPECT_EQ(Categories(1)->FindCategoryByIndex(2), nullptr);
    EXPECT_NE(Categories(0)->FindCategoryByIndex(2), nullptr);
    // From the reference building the deletion reaches both sides, and the zone that goes with the
    // category gives up its place in S1, whose count falls from 1 to 0.
    Categories(0)->FindCategoryByIndex(1)->DeleteCategory();
    for (int building : {0, 1}) {
        EXPECT_EQ(Categories(building)->FindCategoryByIndex(1), nullptr);
        EXPECT_EQ(System(building, "S1")->Get_IsAssigned(), 0);
    }
}
