/*
 * Checks how items of a file with two buildings, reference and proposed, are located and paired.
 * The fixture loads one XML file and keeps pointers to both buildings, and the tests reach zones
 * and systems by position below them. Finders match an item with the one of the same Id in the
 * other building, or in a building given explicitly. While a TOrvCompanionTables object exists
 * they must give the same answers as without it. The last tests, which need no fixture, cover
 * empty elements and the placing of simulation warnings.
 */
#include "document/core/document_navigation.h"

#include "framework/base/orv_exception.h"

#include <QFile>

#include <gtest/gtest.h>

namespace
{

// Adds nothing to TXMLNode; a distinct type is enough for the cast that shows the given factory
// was used.
class RootClass : public TXMLNode
{};

class DocumentNavigationTest : public ::testing::Test
{
protected:
    DocumentNavigationTest()
    {
        QFile file(QStringLiteral(ORV_TEST_FIXTURES "/document/two_buildings.xml"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        document.LoadFromBytes(file.readAll());
        root = GetVocationRoot(document, &TXMLNodeFactoryOf<RootClass>);
        const std::vector<TXMLNode*> children = root->ChildElements();
        // The buildings are told apart by their order below the root: the reference first, the
        // proposed one second.
        reference = children[0];
        proposed = children[1];
    }

    // The zone of the given Id in the category at that position.
    static TXMLNode* Zone(TXMLNode* building, int category, int zone)
    {
        // The steps down are Zones, ZoneCategoryData, the category, its Data, then the zone. Both
        // numbers are positions counted from 0, and position 0 in Data is the template item, so
        // real zones start at 1.
        TXMLNode* categories = building->FindChildNode(u"Zones")->FindChildNode(u"ZoneCategoryData");
        TXMLNode* data =
            categories->ChildElements()[static_cast<std::size_t>(category)]->FindChildNode(u"Data");
        return data->ChildElements()[static_cast<std::size_t>(zone)];
    }
    // Systems lie less deep than zones: section, Data, item. The index is a position here too,
    // with no check that it exists.
    static TXMLNode* System(TXMLNode* building, QStringView section, int index)
    {
        return building->FindChildNode(section)
            ->FindChildNode(u"Data")
            ->ChildElements()[static_cast<std::size_t>(index)];
    }

    TXMLDocument document;
    TXMLNode* root = nullptr;
    TXMLNode* reference = nullptr;
    TXMLNode* proposed = nullptr;
};

TEST_F(DocumentNavigationTest, TheRootIsBoundWithTheGivenClass)
{
    EXPECT_NE(dynamic_cast<RootClass*>(root), nullptr);
    EXPECT_EQ(root->LocalName(), "Root");
}

TEST_F(DocumentNavigationTest, ItemsKnowTheirBuilding)
{
    EXPECT_TRUE(IsInReferenceBuilding(reference->FindChildNode(u"Etude")));
    EXPECT_FALSE(IsInReferenceBuilding(proposed->FindChildNode(u"Etude")));
    // Surface is inside the reference building but one level below Etude, and the answer is false:
    // the function judges by a fixed depth and does not search all ancestors.
    EXPECT_FALSE(IsInReferenceBuilding(reference->FindChildNode(u"Etude")->FindChildNode(u"Surface")));
    // A zone lies five levels below its building and a system three, so each kind is asked through
    // its own function.
    EXPECT_TRUE(IsZoneInReferenceBuilding(Zone(reference, 1, 1)));
    EXPECT_FALSE(IsZoneInReferenceBuilding(Zone(proposed, 2, 1)));
    EXPECT_TRUE(IsCVCInReferenceBuilding(System(reference, u"CVC", 1)));
    EXPECT_FALSE(IsChaudiereInReferenceBuilding(System(proposed, u"Chaudiere", 0)));
    // Null belongs to no building and gives false instead of raising.
    EXPECT_FALSE(IsRefroidisseurInReferenceBuilding(nullptr));
}

TEST_F(DocumentNavigationTest, AZoneFindsItsTwinById)
{
    TXMLNode* zone = Zone(reference, 1, 1);
    // The twins stand in categories at different positions, 1 and 2, so matching by position would
    // not find them.
    TXMLNode* twin = Zone(proposed, 2, 1);
    EXPECT_EQ(FindCompanionZone(zone), twin);
    EXPECT_EQ(FindCompanionZone(zone, proposed), twin);
    // With an explicit building the search runs there, even when it is the zone's own; the zone
    // then finds itself.
    EXPECT_EQ(FindCompanionZone(zone, reference), zone);
    EXPECT_EQ(FindCompanionZone(twin), zone);
    EXPECT_EQ(FindCompanionZone(Zone(reference, 1, 2)), nullptr);  // Z2 has no twin
    // Template items are never companions: T is item 0 of every category.
    EXPECT_EQ(FindCompanionZone(Zone(reference, 1, 0)), nullptr);
    // Two parents up from a zone is its category, one parent up is the Data element. Both are
    // paired across the buildings although the categories stand at different positions.
    EXPECT_EQ(FindCompanionZoneCategory(zone->ParentNode()->ParentNode()), twin->ParentNode()->ParentNode());
    EXPECT_EQ(FindCompanionZoneData(zone->ParentNode()), twin->ParentNode());
}

TEST_F(DocumentNavigationTest, SystemsStudiesAndCollections)
{
    EXPECT_EQ(FindCompanionEtude(reference->FindChildNode(u"Etude")), proposed->FindChildNode(u"Etude"));
    EXPECT_EQ(FindCompanionCVC(System(reference, u"CVC", 1)), System(proposed, u"CVC", 1));
    EXPECT_EQ(FindCompanionChaudiere(System(reference, u"Chaudiere", 0)), nullptr);  // B1 against B2
    EXPECT_EQ(FindCompanionCVC(System(reference, u"Chaudiere", 0)), nullptr);        // not an HVAC system
    // Takes a single system, here item 0, and returns the whole Data collection of the other
    // building, so no Id has to match.
    EXPECT_EQ(FindCompanionCVCDataOfCVC(System(proposed, u"CVC", 0)),
              reference->FindChildNode(u"CVC")->FindChildNode(u"Data"));
    EXPECT_EQ(
        FindCompanionRefroidisseurData(reference->FindChildNode(u"Refroidisseur")->FindChildNode(u"Data")),
        proposed->FindChildNode(u"Refroidisseur")->FindChildNode(u"Data"));
    EXPECT_EQ(FindCompanionEtude(nullptr), nullptr);
    // A building without a second one has no companions.
    root->DeleteChild(proposed);
    EXPECT_EQ(FindCompanionEtude(reference->FindChildNode(u"Etude")), nullptr);
}

// During a pass the finders answer from tables of the items by "Id": the
// same companions as the walks, the first of two equal ids included, in
// both directions and in a pass inside another.
TEST_F(DocumentNavigationTest, TablesOfAPassFindWhatTheWalksFind)
{
    // Gives the proposed category a second zone named Z1. It is appended after the existing one,
    // so a search in document order meets the original first.
    TXMLNode* second = Zone(proposed, 2, 0)->ParentNode()->AppendChild(u"DataItem");
    second->SetChildText(u"Id", QStringLiteral("Z1"));
    std::vector<TXMLNode*> items;
    // Gathers zones and systems of both buildings, template items included, so that items without
    // a companion are compared as well.
    for (TXMLNode* building : {reference, proposed}) {
        for (TXMLNode* category :
             building->FindChildNode(u"Zones")->FindChildNode(u"ZoneCategoryData")->ChildElements())
            for (TXMLNode* zone : category->FindChildNode(u"Data")->ChildElements())
                items.push_back(zone);
        for (const QStringView section : {u"CVC", u"Chaudiere"})
            for (TXMLNode* system : building->FindChildNode(section)->FindChildNode(u"Data")->ChildElements())
                items.push_back(system);
    }
    // Each item is tried with no building, the reference and the proposed one, and with three
    // finders each time. That gives nine results per item in a fixed order, nulls included, so two
    // runs can be compared directly.
    const auto companions = [&] {
        std::vector<TXMLNode*> found;
        for (TXMLNode* item : items)
            for (TXMLNode* building : {static_cast<TXMLNode*>(nullptr), reference, proposed})
                for (TXMLNode* companion :
                     {FindCompanionZone(item, building), FindCompanionCVC(item, building),
                      FindCompanionChaudiere(item, building)})
                    found.push_back(companion);
        return found;
    };
    const std::vector<TXMLNode*> walked = companions();
    // Item 2 begins at index 2 * 9 = 18, and its first result is the zone finder with no building
    // given. This makes sure the duplicate Id is really exercised before the tables are.
    ASSERT_EQ(walked[2 * 9], Zone(proposed, 2, 1));  // the reference Z1 of category 5: the first twin
    // The tables last as long as this object. The duplicate zone was added beforehand, so it is
    // already there when they start.
    const TOrvCompanionTables tables;
    EXPECT_EQ(companions(), walked);
    {
        const TOrvCompanionTables inner;
        EXPECT_EQ(companions(), walked);
    }
    // The inner object is gone by now, and its end must not disturb the answers of the outer pass.
    EXPECT_EQ(companions(), walked);
}

TEST(IsEmptyElementTest, OnlyAnEmptyTagIsEmpty)
{
    TXMLDocument document;
    document.LoadFromBytes("<R><A/><B a=\"1\"/><C>text</C><D><E/></D></R>");
    const std::vector<TXMLNode*> children = document.DocumentElement()->ChildElements();
    EXPECT_TRUE(IsEmptyElement(children[0]));
    // Attributes do not count as content: B has one and is still empty, while text or a child
    // element makes the answer false.
    EXPECT_TRUE(IsEmptyElement(children[1]));
    EXPECT_FALSE(IsEmptyElement(children[2]));
    EXPECT_FALSE(IsEmptyElement(children[3]));
    EXPECT_FALSE(IsEmptyElement(nullptr));
}

TEST(SimulationWarningTest, MessagesGoToTheirBuildingWithTheirNumbers)
{
    using enum TOrvProjectKind;
    // Kind, t, Code and Hidden are the inputs; Item, Building and Hide are the expected placement.
    struct Case
    {
        TOrvProjectKind Kind;
        int t;
        int Code;
        bool Hidden;
        int Item;
        int Building;
        bool Hide;
    };
    // The same t can land differently by project kind: 0 gives item 0 for an existing building,
    // but item 1 and hidden for a new construction. With t at 13, code 100061 is hidden while
    // 100060 and 300000 are not.
    const Case cases[] = {
        {pkExistingBuilding, 0, 1, false, 0, 1, false},
        {pkNewConstruction, 0, 1, false, 1, 1, true},
        {pkExistingBuilding, 3, 1, false, 1, 2, false},
        {pkNewConstruction, 3, 1, false, 0, 2, false},
        {pkExistingBuilding, 4, 1, false, 0, 3, false},
        {pkExistingBuilding, 7, 1, true, 1, 4, true},
        {pkExistingBuilding, 13, 100060, false, 1, 1, false},
        {pkExistingBuilding, 13, 100061, false, 1, 1, true},
        {pkExistingBuilding, 13, 300000, false, 1, 1, false},
        {pkNewConstruction, 14, 1, false, 0, 6, false},
        {pkNewConstruction, 17, 1, false, 0, 7, false},
    };
    for (const Case& c : cases) {
        const TOrvSimulationWarningPlace place =
            PlaceSimulationWarning(c.Kind, c.t, c.Code, c.Hidden, TOrvCalculationType::ctDOE22);
        EXPECT_FALSE(place.Skip) << c.t;
        EXPECT_EQ(place.BuildingItem, c.Item) << c.t;
        EXPECT_EQ(place.SimBuilding, c.Building) << c.t;
        EXPECT_EQ(place.SimCalcType, 2) << c.t;
        EXPECT_EQ(place.Hide, c.Hide) << c.t << " " << c.Code;
    }
    // With an undefined calculation type this combination is skipped without raising, whereas t 1
    // with the same type raises below. The caller has to look at Skip before using the other
    // fields.
    EXPECT_TRUE(
        PlaceSimulationWarning(pkNewConstruction, 4, 1, false, TOrvCalculationType::ctUndefined).Skip);
    // Values in the gap between 7 and 13, past 17 and below 0 belong to no building.
    for (int t : {8, 9, 18, -1}) {
        try {
            PlaceSimulationWarning(pkExistingBuilding, t, 1, false, TOrvCalculationType::ctDOE2);
            ADD_FAILURE() << t;
        } catch (const EOrvException& e) {
            EXPECT_EQ(e.Message(), "Building Inconnu");
        }
    }
    try {
        PlaceSimulationWarning(pkExistingBuilding, 1, 1, false, TOrvCalculationType::ctUndefined);
        ADD_FAILURE();
    } catch (const EOrvException& e) {
        EXPECT_EQ(e.Message(), "simCalctype Inconnu");
    }
    EXPECT_EQ(
        PlaceSimulationWarning(pkExistingBuilding, 1, 1, false, TOrvCalculationType::ctEPlus).SimCalcType, 3);
}

}  // namespace
