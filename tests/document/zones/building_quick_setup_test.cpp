/*
 * Checks how one call to AssignDefaultHVACSystems on building 0 sets up zones, areas and systems
 * in both buildings of a document. Load builds two identical buildings from XML text, the test
 * makes the call, and the accessors then walk from root through a building to its categories,
 * zones or systems. The systems list counts its template at position 0, so made systems start at
 * 1, while zone positions leave the templates out. Load must come first, because root is null
 * until then.
 */
#include "document/building/vocation.h"
#include "document/zones/hvac_lists_host.h"
#include "document/zones/zone_sections.h"
#include "framework/app/dialog_backend.h"
#include "framework/app/scripted_dialog_backend.h"

#include <QString>

#include <gtest/gtest.h>

namespace
{

// A zone of a category: "Id", name and floor area.
QString Z(const char* id, const char* name, double area = 0)
{
    // The area is filled in by a second arg call, so a name holding a mark such as %1 would
    // wrongly receive it. Names go in unescaped and must not hold & or <.
    return QStringLiteral("<DataItem><Id>%1</Id><DisplayName>%2</DisplayName>"
                          "<ZonesArea><ValueDouble>%3</ValueDouble></ZonesArea></DataItem>")
        .arg(QLatin1String(id), QString::fromUtf8(name))
        .arg(area);
}

// A category: index, name, options and its zones after the template.
QString C(int index, const char* name, const char* options, const QString& zones = QString())
{
    // The index fills both %1 marks: 2 gives Index 2 and a template zone with Id M2. The other
    // texts share one arg call, so marks inside them are left alone.
    return QStringLiteral("<ZoneCategoryDataItem><Index>%1</Index><DisplayName>%2</DisplayName>"
                          "<Options>%3</Options><Data><DataItem><Id>M%1</Id></DataItem>%4</Data>"
                          "</ZoneCategoryDataItem>")
        .arg(index)
        .arg(QString::fromUtf8(name), QLatin1String(options), zones);
}

class BuildingQuickSetupTest : public ::testing::Test
{
protected:
    BuildingQuickSetupTest()
    {
        InstallZoneClasses();
        SetOrvDocumentHost(&host);
        SetKestoDialogBackend(&dialogs);
    }
    ~BuildingQuickSetupTest() override
    {
        // Unset here because host and dialogs are destroyed right after this body, and the globals
        // must not keep pointing at them.
        SetKestoDialogBackend(nullptr);
        SetOrvDocumentHost(nullptr);
        ResetZoneClasses();
    }

    // Both buildings alike: a template system and the categories given
    // after the template category.
    void Load(const QString& Categories)
    {
        const QString building =
            QStringLiteral("<VocationItem><Etude/><CVC><Data><DataItem><Id>T</Id></DataItem></Data></CVC>"
                           "<Zones><ZoneCategoryData><ZoneCategoryDataItem/>%1</ZoneCategoryData></Zones>"
                           "</VocationItem>")
                .arg(Categories);
        document.LoadFromBytes(
            (QStringLiteral("<Root>") + building + building + QStringLiteral("</Root>")).toUtf8());
        root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
    }
    // Offices, a pool and a category that shares no system, all empty.
    void LoadThreeEmptyCategories()
    {
        Load(C(1, "Bureaux", "") + C(2, "Piscine", "POOL=1") + C(3, "Entrepôt", "NO_HVAC_SHARING=1"));
    }
    TXMLZoneCategoryContainer* Zones(int Building)
    {
        return dynamic_cast<TXMLZoneCategoryContainer*>(root->VocationItem()[Building]->Get_Zones());
    }
    TXMLZoneCategoryDataContainer* Categories(int Building)
    {
        return ZoneCategoriesOf(root->VocationItem()[Building]);
    }
    TXMLCVCDataContainer* Systems(int Building) { return HvacSystemsOf(root->VocationItem()[Building]); }
    TXMLZone* Zone(int Building, int Position) { return Categories(Building)->GetZone(Position); }
    double Number(TXMLZone* Zone, QStringView Tag) { return Zone->Value(Tag)->Get_ValueDouble(); }

    THvacListsHost host;
    TScriptedDialogBackend dialogs;
    TXMLDocument document;
    TXMLVocationContainer* root = nullptr;
};

TEST_F(BuildingQuickSetupTest, OneSystemServesTheBuildingButItsPoolAndUnsharedZones)
{
    LoadThreeEmptyCategories();
    // 1000 over three categories is 333.33, rounded to 333 a zone; 20 is the window percentage.
    Zones(0)->AssignDefaultHVACSystems(true, true, 1000, 20, 1, false, true);

    for (int b = 0; b < 2; ++b) {
        SCOPED_TRACE(b);
        ASSERT_EQ(Categories(b)->GetZoneCount(), 3);
        EXPECT_EQ(Zone(b, 0)->Get_DisplayName(), "Bureaux");
        EXPECT_EQ(Zone(b, 2)->Get_DisplayName(), "Entrepôt");
        ASSERT_EQ(Systems(b)->Count(), 2);
        TXMLCVC* system = Systems(b)->GetCVC(1);
        EXPECT_EQ(system->Get_DisplayName(), "PZ-MB-Con");  // its short code, not "temp"
        EXPECT_EQ(system->Get_SystemType()->Get_ValueDouble(), 1217);
        EXPECT_EQ(system->Get_SystemType()->Get_Value(), "E1217");
        EXPECT_TRUE(system->Get_CVCCentralCoolingEnabled()->Get_ValueBoolean());
        // 1,000 shared by three categories: only the offices' 333 flow.
        EXPECT_EQ(system->Get_CVCCentralAirFlowRate()->Get_ValueDouble(), 333);
        EXPECT_EQ(Zone(b, 0)->Get_CVC(), system->Get_Id());
        // POOL=1 and NO_HVAC_SHARING=1 keep these two zones off the common system, though they
        // still get their area.
        EXPECT_EQ(Zone(b, 1)->Get_CVC(), "");
        EXPECT_EQ(Zone(b, 2)->Get_CVC(), "");
        for (int z = 0; z < 3; ++z)
            EXPECT_EQ(Number(Zone(b, z), u"ZonesArea"), 333);
        // The slab under the first zone, the roof over the last.
        EXPECT_EQ(Number(Zone(b, 0), u"ZonesSlabOnGradeArea"), 333);
        EXPECT_EQ(Number(Zone(b, 1), u"ZonesSlabOnGradeArea"), 0);
        EXPECT_EQ(Number(Zone(b, 0), u"ZonesRoofArea"), 0);
        EXPECT_EQ(Number(Zone(b, 2), u"ZonesRoofArea"), 333);
        // √333 is about 18.248, so the result is 36.497 and rounds to 36.
        EXPECT_EQ(Number(Zone(b, 1), u"ZonesWindowAreaN"), 36);  // 20 % of √333 × 10
    }
    // Zones name their system by Id, so equal Ids let the same link hold in either building.
    EXPECT_EQ(Systems(0)->GetCVC(1)->Get_Id(), Systems(1)->GetCVC(1)->Get_Id());
    for (int z = 0; z < 3; ++z)
        EXPECT_EQ(Zone(0, z)->Get_Id(), Zone(1, z)->Get_Id());
}

TEST_F(BuildingQuickSetupTest, EachZoneGetsASystemOfItsOwnInBothBuildings)
{
    LoadThreeEmptyCategories();
    // With the first flag false the area is not divided: each zone takes the full 1000, and three
    // zones add three systems to the template.
    Zones(0)->AssignDefaultHVACSystems(false, false, 1000, 0, 2, true, false);

    for (int b = 0; b < 2; ++b) {
        SCOPED_TRACE(b);
        ASSERT_EQ(Systems(b)->Count(), 4);
        for (int z = 0; z < 3; ++z) {
            TXMLZone* zone = Zone(b, z);
            TXMLCVC* system = Systems(b)->GetCVC(z + 1);
            EXPECT_EQ(system->Get_DisplayName(), zone->Get_DisplayName());  // no short code
            EXPECT_EQ(system->Get_SystemType()->Get_ValueDouble(), 1213);
            EXPECT_FALSE(system->Get_CVCCentralCoolingEnabled()->Get_ValueBoolean());
            EXPECT_EQ(zone->Get_CVC(), system->Get_Id());  // the pool too
            EXPECT_EQ(system->Get_CVCCentralAirFlowRate()->Get_ValueDouble(), 1000);
            // Not shared, not split: every zone has its slab and roof.
            EXPECT_EQ(Number(zone, u"ZonesArea"), 1000);
            EXPECT_EQ(Number(zone, u"ZonesSlabOnGradeArea"), 1000);
            EXPECT_EQ(Number(zone, u"ZonesRoofArea"), 1000);
            EXPECT_EQ(Number(zone, u"ZonesCVCTerminalPerimHeatingType"), 1471);
        }
    }
    EXPECT_EQ(Systems(0)->GetCVC(3)->Get_Id(), Systems(1)->GetCVC(3)->Get_Id());
}

TEST_F(BuildingQuickSetupTest, ZonesAlreadyThereAreSetUpAndShareTheBuildingsSystem)
{
    // The offices already hold two zones; the workshop has none and receives one, which makes
    // three.
    Load(C(1, "Bureaux", "", Z("A", "Accueil", 5) + Z("B", "Salle", 5)) + C(2, "Atelier", ""));
    // 1,651.5 over two categories: 825.75, taken to 826.
    Zones(0)->AssignDefaultHVACSystems(true, true, 1651.5, 0, 1, false, false);

    ASSERT_EQ(Categories(0)->GetZoneCount(), 3);  // no zone added to the offices
    EXPECT_EQ(Zone(0, 1)->Get_DisplayName(), "Salle");
    EXPECT_EQ(Zone(0, 2)->Get_DisplayName(), "Atelier");
    TXMLCVC* system = Systems(0)->GetCVC(1);
    // A category's share goes whole to each of its zones and is not split among them: Accueil,
    // Salle and Atelier count 826 each, so the flow is 2478.
    EXPECT_EQ(system->Get_CVCCentralAirFlowRate()->Get_ValueDouble(), 3 * 826);
    EXPECT_EQ(Systems(1)->GetCVC(1)->Get_CVCCentralAirFlowRate()->Get_ValueDouble(), 3 * 826);
    EXPECT_EQ(Number(Zone(0, 0), u"ZonesSlabOnGradeArea"), 826);
    // Slab and roof go by the order of zones across the whole building: Salle is last in the
    // offices, but Atelier comes after it, so Salle has neither.
    EXPECT_EQ(Number(Zone(0, 1), u"ZonesSlabOnGradeArea"), 0);
    EXPECT_EQ(Number(Zone(0, 1), u"ZonesRoofArea"), 0);
    EXPECT_EQ(Number(Zone(0, 2), u"ZonesRoofArea"), 826);
    EXPECT_EQ(system->GetDirectZoneCount(), 3);
}

TEST_F(BuildingQuickSetupTest, HalvesGoToTheEvenNeighbour)
{
    Load(C(1, "Bureaux", "") + C(2, "Atelier", ""));
    // A tie rounds to the even number, so this gives 500 and not 501. The 825.75 that became 826
    // in the test above rules out plain truncation.
    Zones(0)->AssignDefaultHVACSystems(true, false, 1001, 0, 0, false, false);  // 500.5
    EXPECT_EQ(Number(Zone(0, 0), u"ZonesArea"), 500);
}

TEST_F(BuildingQuickSetupTest, WithoutSystemsOnlyTheZonesAreMade)
{
    LoadThreeEmptyCategories();
    // The 0 in fifth place asks for no system, so the list keeps only its template. The area is
    // still shared: 900 over three is 300.
    Zones(0)->AssignDefaultHVACSystems(true, true, 900, 10, 0, false, true);
    for (int b = 0; b < 2; ++b) {
        EXPECT_EQ(Categories(b)->GetZoneCount(), 3);
        EXPECT_EQ(Systems(b)->Count(), 1);
        EXPECT_EQ(Zone(b, 1)->Get_CVC(), "");
        EXPECT_EQ(Number(Zone(b, 1), u"ZonesArea"), 300);
    }
}

TEST_F(BuildingQuickSetupTest, SharingAmongNoCategoryChangesNothing)
{
    Load(QString());
    // The baseline is a saved copy, not the text loaded, so a change of form made by saving itself
    // does not count as a difference.
    const QByteArray before = document.SaveToBytes();
    // With only the template category there is nothing to divide the area by, and the system asked
    // for must not be made either.
    Zones(0)->AssignDefaultHVACSystems(true, true, 1000, 20, 1, false, true);
    EXPECT_EQ(document.SaveToBytes(), before);
    EXPECT_EQ(Systems(0)->Count(), 1);
}

}  // namespace
