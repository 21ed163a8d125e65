/*
 * Loads small XML documents built from strings and checks the area sums, ratios and presence tests
 * that the zone categories derive from their zones. The first category and the first zone of the
 * real category are templates filled with figures of 1000, so a template that slips into a sum
 * shows at once. Zones builds such a document and returns the container of its one building;
 * Categories starts from that result, then sets options on the real category and appends zones to
 * it. Both load into the one document of the fixture, so a test works with the result of its
 * latest call.
 */
#include "document/building/vocation.h"
#include "document/zones/zone_sections.h"

#include <QString>

#include <cmath>

#include <gtest/gtest.h>

namespace
{

// The first arg fills both %1 markers, the second the number: N("ZonesArea", 100) gives
// <ZonesArea><ValueDouble>100</ValueDouble></ZonesArea>.
QString N(const char* tag, double number)
{
    return QStringLiteral("<%1><ValueDouble>%2</ValueDouble></%1>").arg(QLatin1String(tag)).arg(number);
}

// Flags carry a Value child where figures carry ValueDouble. A flag counts as not set when its
// element is absent, so tests leave it out rather than write 0.
QString Flag(const char* tag)
{
    return QStringLiteral("<%1><Value>1</Value></%1>").arg(QLatin1String(tag));
}

// Every figure of a zone, so that a template counted by mistake shows.
QString FullZone()
{
    // The slab flag belongs here: without it the slab area would not count as ground contact, and
    // a template counted by mistake would leave the ground sum unchanged.
    return N("ZonesArea", 1000) + N("ZonesRoofArea", 1000) + Flag("ZonesSoilContactSlab") +
           N("ZonesSlabOnGradeArea", 1000) + N("ZonesWallAreaN", 1000) + N("ZonesWallAreaE", 1000) +
           N("ZonesWallAreaS", 1000) + N("ZonesWallAreW", 1000);
}

class ZoneEnvelopeFiguresTest : public ::testing::Test
{
protected:
    // The classes are installed before a test body can load anything, so the nodes of the document
    // are created with the types that the casts below expect.
    ZoneEnvelopeFiguresTest() { InstallZoneClasses(); }
    ~ZoneEnvelopeFiguresTest() override { ResetZoneClasses(); }

    // A template category and a real category, each starting with a template
    // zone full of figures; the real category's zones follow.
    IXMLZoneCategoryContainer* Zones(const QStringList& zones)
    {
        // This first zone is the template of the real category. It is present even for an empty
        // list, so Zones({}) still gives a category with one zone node.
        QString real = QStringLiteral("<Zone>%1</Zone>").arg(FullZone());
        for (const QString& zone : zones)
            real += QStringLiteral("<Zone>%1</Zone>").arg(zone);
        // In the template category the full zone comes second, after an empty one. Code that
        // skipped only the first zone of each category would still count it, and a total area of
        // 150 would become 1150.
        document.LoadFromBytes(QStringLiteral("<Root><VocationItem><Zones><ZoneCategoryData>"
                                              "<Category><Data><Zone/><Zone>%1</Zone></Data></Category>"
                                              "<Category><Data>%2</Data></Category>"
                                              "</ZoneCategoryData></Zones></VocationItem></Root>")
                                   .arg(FullZone(), real)
                                   .toUtf8());
        auto* root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
        return root->VocationItem()[0]->Get_Zones();
    }

    // The collection of one real category with these options and zones.
    TXMLZoneCategoryDataContainer* Categories(const char* options, const QStringList& zones)
    {
        // An empty list leaves the template as the single zone of the real category, which is item
        // 1; item 0 is the template category.
        IXMLZoneCategoryContainer* container = Zones({});
        auto* categories = TXMLNode::As<TXMLZoneCategoryContainer>(container)->Get_ZoneCategoryData();
        TXMLZoneContainer* category = categories->Get_Item(1);
        category->Set_Options(QString::fromLatin1(options));
        TXMLDataContainer* data = category->Get_Data();
        // Only the template stays.
        while (data->Count() > 1)
            data->DeleteChild(data->Get_Zone(1));
        // Each zone is parsed in a document of its own that dies at the end of the pass, so its
        // node has to be copied into the category.
        for (const QString& zone : zones) {
            TXMLDocument part;
            part.LoadFromBytes(QStringLiteral("<DataItem>%1</DataItem>").arg(zone).toUtf8());
            data->AppendDeepCopy(*part.DocumentElement());
        }
        return categories;
    }

    // Holds the nodes behind the pointers that Zones and Categories return, so those pointers are
    // of use only within the test.
    TXMLDocument document;
};

TEST_F(ZoneEnvelopeFiguresTest, SumsLeaveTheTemplatesOut)
{
    // The second zone has the basement flag and no slab flag, so its slab area of 999 must not
    // count. Ground contact is 40 + 20 = 60, against roofs of 60 + 30 = 90.
    IXMLZoneCategoryContainer* zones = Zones(
        {N("ZonesArea", 100) + N("ZonesRoofArea", 60) + Flag("ZonesSoilContactSlab") +
             N("ZonesSlabOnGradeArea", 40) + N("ZonesWallAreaN", 30) + N("ZonesWallAreaE", 10) +
             N("ZonesWallAreaS", 20) + N("ZonesWallAreW", 40),
         N("ZonesArea", 50) + N("ZonesRoofArea", 30) + Flag("ZonesSoilContactBasement") +
             N("ZonesSlabOnGradeArea", 999) + N("ZonesBasementFloorArea", 20) + N("ZonesWallAreaN", 10)});
    EXPECT_DOUBLE_EQ(zones->GetTotalZoneArea(), 150);
    // Roof 90 over ground 40 (slab) + 20 (basement).
    EXPECT_DOUBLE_EQ(zones->GetRoofToGroundRatio(), 1.5);
    // North is 30 + 10 = 40 over south 20.
    EXPECT_DOUBLE_EQ(zones->GetNorthSouthWallRatio(), 2);
    // East is 10 over west 40; the second zone has neither.
    EXPECT_DOUBLE_EQ(zones->GetEastWestWallRatio(), 0.25);
    // No area can be -1, so an output that the call leaves unwritten shows in the comparison.
    double n = -1, e = -1, s = -1, w = -1;
    zones->GetWallAreas(n, e, s, w);
    EXPECT_EQ(QList<double>({n, e, s, w}), QList<double>({40, 10, 20, 40}));
}

TEST_F(ZoneEnvelopeFiguresTest, RatiosWithoutDenominatorAreZero)
{
    // No ground contact (neither flag set), no south or west wall.
    IXMLZoneCategoryContainer* zones = Zones({N("ZonesRoofArea", 60) + N("ZonesSlabOnGradeArea", 40) +
                                              N("ZonesWallAreaN", 30) + N("ZonesWallAreaE", 10)});
    // The zone does have a slab area of 40, but without a contact flag the divisor is 0.
    EXPECT_EQ(zones->GetRoofToGroundRatio(), 0);
    // A plain division of 30 by 0 would give infinity; the rule is that a ratio without a divisor
    // is 0.
    EXPECT_EQ(zones->GetNorthSouthWallRatio(), 0);
    EXPECT_EQ(zones->GetEastWestWallRatio(), 0);
}

TEST_F(ZoneEnvelopeFiguresTest, ReadingAddsNothing)
{
    // One zone without a single element, unlike Zones({}), which has no real zone. Each figure
    // asked for below is therefore missing from the XML.
    IXMLZoneCategoryContainer* zones = Zones({QString()});
    // Text taken before and after the calls shows whether a getter created a missing child while
    // reading.
    const QString before = zones->XmlText();
    EXPECT_EQ(zones->GetTotalZoneArea(), 0);
    EXPECT_EQ(zones->GetRoofToGroundRatio(), 0);
    EXPECT_EQ(zones->XmlText(), before);
}

TEST_F(ZoneEnvelopeFiguresTest, MoreFiguresOfTheBuilding)
{
    // The walls add up to 40 + 20 + 100 + 240 = 400 and the floors to 200, which gives the shape
    // factor below. Window areas are not added to the walls.
    TXMLZoneCategoryDataContainer* categories = Categories(
        "", {N("ZonesArea", 100) + N("ZonesRoofArea", 50) + Flag("ZonesSoilContactSlab") +
                 N("ZonesSlabOnGradeArea", 25) + N("ZonesWallAreaN", 40) + N("ZonesWindowAreaN", 10) +
                 N("ZonesWallAreaE", 20) + N("ZonesWindowAreaE", 20) + N("ZonesEshaustDevicesFlow", 30),
             N("ZonesArea", 100) + N("ZonesWallAreaS", 100) + N("ZonesWallAreW", 240) +
                 N("ZonesWindowAreaW", 60) + N("ZonesEshaustDevicesFlow", 5)});
    EXPECT_DOUBLE_EQ(categories->GetFloorArea(), 200);
    EXPECT_DOUBLE_EQ(categories->GetRoofArea(), 50);
    EXPECT_DOUBLE_EQ(categories->GetGroundContactArea(), 25);
    // Floor 200 over roof 50, and on the next line floor 200 over ground contact 25.
    EXPECT_DOUBLE_EQ(categories->GetFloorToRoofRatio(), 4);
    EXPECT_DOUBLE_EQ(categories->GetFloorToGroundRatio(), 8);
    EXPECT_DOUBLE_EQ(categories->GetTotalExhaustFlow(), 35);
    // The square root of 400 / 200.
    EXPECT_DOUBLE_EQ(categories->GetWallShapeFactor(), std::sqrt(2.0));
    // Each window area is divided by the wall area of its own side: north 10 / 40, east 20 / 20,
    // south 0 / 100, west 60 / 240.
    double n = -1, e = -1, s = -1, w = -1;
    EXPECT_TRUE(categories->GetWindowToWallRatios(n, e, s, w));
    EXPECT_EQ(QList<double>({n, e, s, w}), QList<double>({0.25, 1, 0, 0.25}));

    // No north wall: 0 there, and still an answer.
    categories = Categories("", {N("ZonesWindowAreaN", 10)});
    EXPECT_TRUE(categories->GetWindowToWallRatios(n, e, s, w));
    // The variable still held 0.25 from the first call, so a 0 here also proves that the output
    // was written.
    EXPECT_EQ(n, 0);
}

TEST_F(ZoneEnvelopeFiguresTest, ABuildingOfTemplatesOnly)
{
    // The category has the pool option but no zone, so the option alone must not report a pool.
    TXMLZoneCategoryDataContainer* categories = Categories("POOL=1", {});
    EXPECT_EQ(categories->GetZoneCount(), 0);
    // With no real zone, index 0 is out of range and gives null; the template is not handed out in
    // its place.
    EXPECT_EQ(categories->GetZone(0), nullptr);
    EXPECT_EQ(categories->GetWallShapeFactor(), 0);
    EXPECT_EQ(categories->GetTotalZoneArea(), 0);
    EXPECT_FALSE(categories->GetHasPool());
    // A condition on all zones holds when there are none.
    EXPECT_TRUE(categories->AreAllZonesElectricOrHotWater());
}

TEST_F(ZoneEnvelopeFiguresTest, PresenceTests)
{
    using Test = bool (TXMLZoneCategoryDataContainer::*)() const;
    const QString cases =
        QStringLiteral("<ZonesChilledCounters><LowTempChilledCounter><ChilledCounter><Data>"
                       "<DataItem>%1</DataItem></Data></ChilledCounter></LowTempChilledCounter>"
                       "</ZonesChilledCounters>")
            .arg(N("ChilledCounterLength", 2));
    const QString coolers = QStringLiteral("<ZonesWalkInCoolers><MidTempWalkInCooler>%1</MidTempWalkInCooler>"
                                           "</ZonesWalkInCoolers>")
                                .arg(N("CoolerArea", 3));
    // Pool, display cases and walk-in coolers count only when the category carries the matching
    // option; cooking and the terminal tests need none. A terminal is unserved when the zone names
    // no system, though type 1441 does not count even then. A perimeter type counts only while the
    // zone has no other terminal.
    const struct
    {
        const char* name;
        const char* options;
        // The inner XML of the one real zone in the category.
        QString zone;
        Test test;
        bool expected;
    } table[] = {
        {"cooking by hood flow", "", N("ZonesCookingExhaustDevicesFlow", 1),
         &TXMLZoneCategoryDataContainer::GetHasCooking, true},
        {"no cooking", "", N("ZonesEshaustDevicesFlow", 1), &TXMLZoneCategoryDataContainer::GetHasCooking,
         false},
        {"pool", "POOL=1", N("ZonesPoolArea", 1), &TXMLZoneCategoryDataContainer::GetHasPool, true},
        {"pool area outside a pool category", "", N("ZonesPoolArea", 1),
         &TXMLZoneCategoryDataContainer::GetHasPool, false},
        {"display cases", "CHILLED_COUNTER=1", cases, &TXMLZoneCategoryDataContainer::GetHasChilledCounters,
         true},
        {"display cases elsewhere", "POOL=1", cases, &TXMLZoneCategoryDataContainer::GetHasChilledCounters,
         false},
        {"walk-ins", "WALK_IN_COOLER=1", coolers, &TXMLZoneCategoryDataContainer::GetHasWalkInCoolers, true},
        {"walk-ins elsewhere", "", coolers, &TXMLZoneCategoryDataContainer::GetHasWalkInCoolers, false},
        {"unserved terminal", "", N("ZonesCVCTerminalHeatingType", 1445),
         &TXMLZoneCategoryDataContainer::GetHasUnservedTerminalZone, true},
        {"served terminal", "", N("ZonesCVCTerminalHeatingType", 1442) + QStringLiteral("<CVC>S1</CVC>"),
         &TXMLZoneCategoryDataContainer::GetHasUnservedTerminalZone, false},
        {"terminal 1441", "", N("ZonesCVCTerminalHeatingType", 1441),
         &TXMLZoneCategoryDataContainer::GetHasUnservedTerminalZone, false},
        {"unserved perimeter", "", N("ZonesCVCTerminalPerimHeatingType", 1470),
         &TXMLZoneCategoryDataContainer::GetHasUnservedPerimeterZone, true},
        {"perimeter with a terminal", "",
         N("ZonesCVCTerminalPerimHeatingType", 1470) + N("ZonesCVCTerminalHeatingType", 1443),
         &TXMLZoneCategoryDataContainer::GetHasUnservedPerimeterZone, false},
    };
    // Each row loads a fresh document, so rows cannot affect one another. The text is compared
    // again because a presence test must not add nodes while it looks for them.
    for (const auto& c : table) {
        TXMLZoneCategoryDataContainer* categories = Categories(c.options, {c.zone});
        const QString before = categories->XmlText();
        EXPECT_EQ((categories->*c.test)(), c.expected) << c.name;
        EXPECT_EQ(categories->XmlText(), before) << c.name;
    }
}

}  // namespace
