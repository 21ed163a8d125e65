/*
 * Loads a stored project with two buildings and checks that the zone classes answer correctly from
 * it and save it without loss. The fixture keeps the file's bytes beside the parsed document, so a
 * saved copy can be compared with what was read. Other tests ask the same questions of two
 * services, the plain IOrvMeasureServices and the one built on the zone classes, and expect equal
 * answers on the stored data. The last two edit the loaded tree and check how the answers change.
 */
#include "document/building/vocation.h"
#include "document/zones/zone_measure_services.h"
#include "document/zones/zone_sections.h"

#include <QFile>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <string>

namespace
{

// Elements, attributes and texts in order; blanks between elements and
// comments are not part of the tree.
std::string Tree(const pugi::xml_node& Node)
{
    // Writes the tree as one string by recursion, so two documents can be compared with a plain
    // equality test. An element A with attribute x of 1, holding B with the text t, gives <A
    // x=1><B>"t"</></>. Attributes keep their order, so a changed order counts as a difference,
    // while an empty element reads the same in its short and long form.
    std::string text;
    for (const pugi::xml_node& child : Node.children()) {
        // Plain text and CDATA are written alike, so a save that swaps one for the other still
        // matches.
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            text += std::string("\"") + child.value() + "\"";
            continue;
        }
        // Comments, declarations and processing instructions end here and leave no trace in the
        // result.
        if (child.type() != pugi::node_element)
            continue;
        text += std::string("<") + child.name();
        for (const pugi::xml_attribute& attribute : child.attributes())
            text += std::string(" ") + attribute.name() + "=" + attribute.value();
        text += ">" + Tree(child) + "</>";
    }
    return text;
}

// The default parse options of load_buffer drop text made only of blanks, which is why the
// function above needs no test for it. The document passes as its own root node, and the returned
// string does not depend on it.
std::string Tree(const QByteArray& Bytes)
{
    pugi::xml_document document;
    EXPECT_TRUE(document.load_buffer(Bytes.constData(), static_cast<std::size_t>(Bytes.size())));
    return Tree(document);
}

// The root pointer leads into the document member and is valid only as long as that lives and is
// not loaded again.
class ZonedProjectTest : public ::testing::Test
{
protected:
    ZonedProjectTest()
    {
        // Comes before the load, since the tests cast the nodes to the zone classes.
        InstallZoneClasses();
        QFile file(QStringLiteral(ORV_TEST_FIXTURES "/document/zones/zoned_project.xml"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        // Kept unchanged for the whole test, as the reference for the comparison after saving.
        bytes = file.readAll();
        document.LoadFromBytes(bytes);
        root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
    }
    ~ZonedProjectTest() override { ResetZoneClasses(); }

    // Takes the building's index: 0 is the first building and 1 the one the tests call proposed.
    TXMLZoneCategoryDataContainer* Categories(int Building)
    {
        return TXMLNode::As<TXMLZoneCategoryContainer>(root->VocationItem()[Building]->Get_Zones())
            ->Get_ZoneCategoryData();
    }

    QByteArray bytes;
    TXMLDocument document;
    TXMLVocationContainer* root = nullptr;
};

TEST_F(ZonedProjectTest, BothBuildingsAnswerFromTheirZones)
{
    for (int building = 0; building < 2; ++building) {
        TXMLZoneCategoryDataContainer* categories = Categories(building);
        EXPECT_EQ(categories->GetZoneCount(), 6);
        EXPECT_DOUBLE_EQ(categories->GetTotalZoneArea(), 1630);
        EXPECT_EQ(categories->FindZoneByName(QStringLiteral("Bureau sud"))->Get_Id(), QStringLiteral("{Z2}"));
        EXPECT_EQ(categories->FindCategoryByIndex(3)->Get_DisplayNameEn(), QStringLiteral("Pool"));
        // The call fills both counters by reference. Of the three zones it reports for S1, one is
        // indirect.
        int direct = 0, indirect = 0;
        EXPECT_EQ(categories->CountZonesOfCVC(QStringLiteral("{S1}"), direct, indirect), 3);
        EXPECT_EQ(indirect, 1);
        EXPECT_EQ(categories->GetLargestZoneOfCVC(QStringLiteral("{S2}"))->Get_Id(), QStringLiteral("{Z4}"));
        EXPECT_TRUE(categories->GetHasChilledCounters());
        EXPECT_TRUE(categories->GetHasWalkInCoolers());
        EXPECT_TRUE(categories->GetHasPool());
        EXPECT_TRUE(categories->GetHasCooking());
        EXPECT_TRUE(categories->GetHasUnservedTerminalZone());  // the pool has no system
        // The two buildings differ in this one answer: the category at index 2 accepts another
        // zone in the first building and refuses it in the second.
        EXPECT_EQ(categories->Get_Item(2)->Get_Data()->CanAddZone(), building == 0);
        auto* plenums = TXMLNode::As<TXMLPlenumContainer>(root->VocationItem()[building]->Get_Plenums());
        EXPECT_EQ(plenums->Get_Plenum(0)->Get_GeometryIndex(), 2);
    }
}

TEST_F(ZonedProjectTest, OpensAndSavesWithEveryElementKept)
{
    // Reading through the classes binds every wrapper on the way.
    for (int building = 0; building < 2; ++building) {
        TXMLZoneCategoryDataContainer* categories = Categories(building);
        for (int i = 0; i < categories->GetZoneCount(); ++i) {
            TXMLZone* zone = categories->GetZone(i);
            EXPECT_EQ(zone->Get_ZonesSchedulesGroup()->Get_ValueDouble(), 4201);
            EXPECT_EQ(zone->Get_ZonesGeometryIndex(), -1);
            EXPECT_EQ(zone->GetCategory()->Get_MinOccurs(), 0);
        }
        EXPECT_TRUE(categories->AreAllZonesElectricOrHotWater());
    }
    // Runs after the reads on purpose: a getter that added, dropped or rewrote an element would
    // show up here. Both sides go through Tree, so indentation and line breaks do not matter.
    EXPECT_EQ(Tree(document.SaveToBytes()), Tree(bytes));
}

TEST_F(ZonedProjectTest, MeasureConditionsGetTheStoredAnswersThroughTheZoneClasses)
{
    IOrvMeasureServices stored;
    TOrvZoneMeasureServices& classes = ZoneMeasureServices();
    // Equal answers alone would also pass if both services always said no. This sum of the
    // positive answers rules that out.
    int held = 0;
    for (int building = 0; building < 2; ++building) {
        TXMLVocation* vocation = root->VocationItem()[building];
        EXPECT_DOUBLE_EQ(vocation->ZonesTotalArea(), 1630);
        const std::vector<TXMLZone*> zones = Categories(building)->RealZones();
        for (TXMLZone* zone : zones) {
            SCOPED_TRACE(zone->Get_Id().toStdString());
            EXPECT_EQ(classes.CanHoldChilledCounters(zone), stored.CanHoldChilledCounters(zone));
            EXPECT_EQ(classes.CanHoldWalkInCoolers(zone), stored.CanHoldWalkInCoolers(zone));
            held += classes.CanHoldChilledCounters(zone) + classes.CanHoldWalkInCoolers(zone);
            // Zones without the element skip these comparisons, so neither service is asked about
            // a missing node.
            if (TXMLNode* cases = zone->FindChildNode(u"ZonesChilledCounters")) {
                EXPECT_EQ(classes.HasDisplayCasesOnSystem(cases), stored.HasDisplayCasesOnSystem(cases));
                EXPECT_DOUBLE_EQ(classes.GetTotalDisplayCaseLength(cases),
                                 stored.GetTotalDisplayCaseLength(cases));
            }
            if (TXMLNode* coolers = zone->FindChildNode(u"ZonesWalkInCoolers")) {
                EXPECT_EQ(classes.HasWalkInsOnSystem(coolers), stored.HasWalkInsOnSystem(coolers));
            }
        }
        for (TXMLNode* system : vocation->SystemItems(u"CVC")) {
            EXPECT_EQ(classes.GetServedZoneCount(system), stored.GetServedZoneCount(system));
            for (TXMLZone* zone : zones)
                EXPECT_EQ(classes.ServesZone(system, zone), stored.ServesZone(system, zone));
        }
        EXPECT_EQ(classes.CountActiveBoilerGroups(vocation), stored.CountActiveBoilerGroups(vocation));
        EXPECT_EQ(classes.CountActiveChillerGroups(vocation), stored.CountActiveChillerGroups(vocation));
        EXPECT_EQ(classes.HasHeatPumpBoiler(vocation), stored.HasHeatPumpBoiler(vocation));
        EXPECT_EQ(classes.HasHeatPumpTerminals(vocation), stored.HasHeatPumpTerminals(vocation));
        // Three systems and three excluded zones give nine questions for each building. The empty
        // strings cover a search with no system named and one with no zone left out.
        for (const QString& system : {QStringLiteral("{S1}"), QStringLiteral("{S2}"), QString()})
            for (const QString& excluded : {QStringLiteral("{Z1}"), QStringLiteral("{Z4}"), QString()})
                EXPECT_EQ(classes.FindZoneByCVC(vocation, system, excluded),
                          stored.FindZoneByCVC(vocation, system, excluded));
    }
    // The grocery (Z4) may hold display cases and walk-ins, in both buildings.
    EXPECT_EQ(held, 4);
}

TEST_F(ZonedProjectTest, HeatPumpTerminalsAreCountedInRealZonesOnly)
{
    // The same zone ids occur in both buildings, so an edit has to start from the right building's
    // categories.
    TXMLVocation* proposed = root->VocationItem()[1];
    TOrvZoneMeasureServices& classes = ZoneMeasureServices();
    // Stops the test if the file already holds such a terminal, because the later change from
    // false to true would then prove nothing.
    ASSERT_FALSE(classes.HasHeatPumpTerminals(proposed));
    // A template zone's terminal is no building's.
    Categories(1)
        ->GetZoneCategory(1)
        ->Get_Data()
        ->Get_Zone(0)
        ->Get_ZonesCVCTerminalHeatingType()
        ->Set_RawValueDouble(1442);
    EXPECT_FALSE(classes.HasHeatPumpTerminals(proposed));
    Categories(1)
        ->FindZoneById(QStringLiteral("{Z4}"))
        ->Get_ZonesCVCTerminalHeatingType()
        ->Set_RawValueDouble(1442);
    EXPECT_TRUE(classes.HasHeatPumpTerminals(proposed));
    // The first building was not edited and still says no, so the answer belongs to one building
    // and not to the project.
    EXPECT_FALSE(classes.HasHeatPumpTerminals(root->VocationItem()[0]));
}

TEST_F(ZonedProjectTest, RefrigerationNeedsAPackagedMultiZoneSystem)
{
    TXMLZone* grocery = Categories(0)->FindZoneById(QStringLiteral("{Z4}"));
    // Without this yes at the start, the refusals below could have some other cause than the
    // changed system type.
    ASSERT_TRUE(ZoneMeasureServices().CanHoldChilledCounters(grocery));
    // A single-zone system of the same packaged kind does not carry them,
    // though the zone still leads its list and names a system.
    grocery->GetCVCSystem()->Value(u"SystemType")->Set_RawValueDouble(1217);
    // The edit touched the system, not the zone, and nothing was reloaded, so the service looks at
    // the system's current type when asked.
    EXPECT_FALSE(ZoneMeasureServices().CanHoldChilledCounters(grocery));
    EXPECT_FALSE(ZoneMeasureServices().CanHoldWalkInCoolers(grocery));
    EXPECT_FALSE(ZoneMeasureServices().HasDisplayCasesOnSystem(grocery->Get_ZonesChilledCounters()));
    // The plain service still says yes here. The two agree in the comparison test because of the
    // systems stored in the file, not for every system type.
    EXPECT_TRUE(IOrvMeasureServices().CanHoldChilledCounters(grocery));
}

}  // namespace
