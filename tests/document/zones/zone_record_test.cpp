/*
 * Checks how a zone node reads, derives and finds its data, on small XML documents built from
 * strings. A helper wraps a zone body in a category, loads it into the fixture's single document
 * and returns the typed zone. Each load replaces the content, so the tests take a new pointer and
 * do not return to an earlier one. The companion test loads two buildings instead and runs its
 * cases once by walking the tree and once with an index alive.
 */
#include "document/building/vocation.h"
#include "document/zones/zone_sections.h"
#include "document/zones/zone_twin_index.h"
#include "framework/base/orv_exception.h"

#include <QString>

#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace
{

// Builds a numeric child, with the figure in a nested ValueDouble element. The number is passed as
// text, so it reaches the document digit for digit, as 9999.5 does.
QString N(const char* tag, const char* number)
{
    return QStringLiteral("<%1><ValueDouble>%2</ValueDouble></%1>")
        .arg(QLatin1String(tag), QLatin1String(number));
}

QString T(const char* tag, const char* text)
{
    return QStringLiteral("<%1><Value>%2</Value></%1>").arg(QLatin1String(tag), QLatin1String(text));
}

class ZoneRecordTest : public ::testing::Test
{
protected:
    ZoneRecordTest() { InstallZoneClasses(); }
    ~ZoneRecordTest() override { ResetZoneClasses(); }

    // The one real zone of a category with the given options.
    TXMLZone* Zone(const QString& body, const char* options = "")
    {
        // The list of categories and the list of zones each open with an empty placeholder item,
        // so the category and the zone under test are both at position 1.
        document.LoadFromBytes(QStringLiteral("<Root><VocationItem><Zones><ZoneCategoryData><C/>"
                                              "<C><Options>%1</Options><Data><Z/><Z>%2</Z></Data></C>"
                                              "</ZoneCategoryData></Zones></VocationItem></Root>")
                                   .arg(QLatin1String(options), body)
                                   .toUtf8());
        auto* root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
        auto* zones = TXMLNode::As<TXMLZoneCategoryContainer>(root->VocationItem()[0]->Get_Zones());
        return zones->Get_ZoneCategoryData()->Get_Item(1)->Get_Data()->Get_Zone(1);
    }

    TXMLDocument document;
};

TEST_F(ZoneRecordTest, MissingValuesAreFilledInOnFirstReading)
{
    TXMLZone* zone = Zone(T("ZonesScheduleIdx", "A4") + N("ZonesNewAir", "15"));
    ASSERT_EQ(zone->FindChildNode(u"ZonesSchedulesGroup"), nullptr);
    EXPECT_EQ(zone->Get_ZonesSchedulesGroup()->Get_ValueDouble(), 4211);
    // Kept from then on, whatever the code becomes.
    zone->Get_ZonesScheduleIdx()->Set_Value(QStringLiteral("B1"));
    // The first reading stored 4211 as a child, so changing the code from A4 to B1 does not derive
    // it again.
    EXPECT_EQ(zone->Get_ZonesSchedulesGroup()->Get_ValueDouble(), 4211);

    EXPECT_EQ(zone->Get_ZonesNbPlace()->Get_ValueDouble(), 0);
    EXPECT_NE(zone->FindChildNode(u"ZonesNbPlace"), nullptr);
    EXPECT_EQ(zone->Get_ZonesNewAirPerOccupant()->Get_ValueDouble(), 15);
    // The per-occupant rate is not entered: the per-surface one is left alone.
    EXPECT_EQ(zone->FindChildNode(u"ZonesNewAirPerSurface"), nullptr);

    // Present elements are read as they stand.
    TXMLZone* stored =
        Zone(T("ZonesScheduleIdx", "A4") + N("ZonesSchedulesGroup", "4205") + N("ZonesNbPlace", "12") +
             N("ZonesNewAir", "15") + N("ZonesNewAirPerOccupant", "9"));
    // A4 would give 4211 and the new air rate would give 15; the stored 4205 and 9 win because
    // values are derived for absent elements only.
    EXPECT_EQ(stored->Get_ZonesSchedulesGroup()->Get_ValueDouble(), 4205);
    EXPECT_EQ(stored->Get_ZonesNbPlace()->Get_ValueDouble(), 12);
    EXPECT_EQ(stored->Get_ZonesNewAirPerOccupant()->Get_ValueDouble(), 9);
}

TEST_F(ZoneRecordTest, AnUnknownScheduleCodeRaisesAndAddsNothing)
{
    TXMLZone* zone = Zone(T("ZonesScheduleIdx", "Q9"));
    // The unknown code has to fail before the child is created, otherwise a later reading would
    // take the leftover element for a stored value.
    EXPECT_THROW(zone->Get_ZonesSchedulesGroup(), EOrvException);
    EXPECT_EQ(zone->FindChildNode(u"ZonesSchedulesGroup"), nullptr);
}

TEST_F(ZoneRecordTest, PlainChildrenAndTheirDefaults)
{
    // Text that is not a whole number reads as -1, including 2.5, which is not truncated to 2. A
    // real 0 stays distinct from that default, while the empty Index reads as 0.
    const struct
    {
        const char* geometry;
        int expected;
    } cases[] = {{"", -1}, {"abc", -1}, {"2.5", -1}, {"0", 0}, {"17", 17}};
    for (const auto& c : cases) {
        TXMLZone* zone = Zone(QStringLiteral("<ZonesGeometryIndex>%1</ZonesGeometryIndex><Index/>")
                                  .arg(QLatin1String(c.geometry)));
        EXPECT_EQ(zone->Get_ZonesGeometryIndex(), c.expected) << c.geometry;
        EXPECT_EQ(zone->Get_Index(), 0);
    }
    TXMLZone* zone = Zone(QString());
    zone->Set_ZonesGeometryIndex(4);
    zone->Set_CVC(QStringLiteral("S1"));
    zone->Set_IsIndirectCVC(1);
    EXPECT_EQ(zone->ChildText(u"ZonesGeometryIndex"), QStringLiteral("4"));
    EXPECT_EQ(zone->Get_CVC(), QStringLiteral("S1"));
    EXPECT_EQ(zone->ChildText(u"IsIndirectCVC"), QStringLiteral("1"));
}

TEST_F(ZoneRecordTest, TheDisplayCaseElementIsAlwaysTheBlock)
{
    TXMLZone* zone = Zone(QString());
    // On an empty zone the accessor must still return a node of the dedicated class; dynamic_cast
    // gives null both for a missing node and for one of another class.
    EXPECT_NE(dynamic_cast<TXMLZonesChilledCounters*>(zone->Get_ZonesChilledCounters()), nullptr);
    EXPECT_NE(dynamic_cast<TXMLEC_ZonesWindowType*>(zone->Get_ZonesWindowTypeW()), nullptr);
    EXPECT_NE(dynamic_cast<TXMLEC_CVCA_TERMINAL*>(zone->Get_ZonesCVCTerminalHeatingType()), nullptr);
}

TEST_F(ZoneRecordTest, SimpleTests)
{
    using Test = bool (TXMLZone::*)();
    // Each row holds a zone body, category options, the member test to call and its result. The
    // rows sit on the edges: a density of 9999.5 passes and 10000 does not, terminal 1442 counts
    // as a heat pump by itself, and 1444 does so with energy 1416 but not with 1411.
    const struct
    {
        const char* name;
        QString body;
        // Options belong to the category, not to the zone. A NO_ option refuses when set to 1;
        // with 0 it is present but has no effect.
        const char* options;
        Test test;
        bool expected;
    } cases[] = {
        {"density below", N("ZonesOccupationDensity", "9999.5"), "", &TXMLZone::IsDensityBelowLimit, true},
        {"density at limit", N("ZonesOccupationDensity", "10000"), "", &TXMLZone::IsDensityBelowLimit, false},
        {"no density", QString(), "", &TXMLZone::IsDensityBelowLimit, true},
        {"set-back, any case", T("ZonesScheduleIdx", "a1"), "", &TXMLZone::IsSetBackSchedule, true},
        {"no set-back", T("ZonesScheduleIdx", "A2"), "", &TXMLZone::IsSetBackSchedule, false},
        {"night set-back allowed", T("ZonesScheduleIdx", "J1"), "POOL=1", &TXMLZone::IsNightSetBackAllowed,
         true},
        {"night set-back refused", T("ZonesScheduleIdx", "J1"), "NO_NIGHT_SET_BACK=1",
         &TXMLZone::IsNightSetBackAllowed, false},
        {"lighting control refused", QString(), "NO_LIGHTING_REG=1", &TXMLZone::IsLightingControlAllowed,
         false},
        {"lighting control allowed", QString(), "NO_LIGHTING_REG=0", &TXMLZone::IsLightingControlAllowed,
         true},
        {"heat pump 1442", N("ZonesCVCTerminalHeatingType", "1442"), "", &TXMLZone::IsHeatPumpTerminal, true},
        {"1444 on heat pump",
         N("ZonesCVCTerminalHeatingType", "1444") + N("ZonesCVCTerminalHeatingEnergy", "1416"), "",
         &TXMLZone::IsHeatPumpTerminal, true},
        {"1444 on electricity",
         N("ZonesCVCTerminalHeatingType", "1444") + N("ZonesCVCTerminalHeatingEnergy", "1411"), "",
         &TXMLZone::IsHeatPumpTerminal, false},
        {"1442 with 1470",
         N("ZonesCVCTerminalHeatingType", "1442") + N("ZonesCVCTerminalPerimHeatingType", "1470"), "",
         &TXMLZone::IsPerimeterTypeValidForTerminal, false},
        {"1443 with 1470",
         N("ZonesCVCTerminalHeatingType", "1443") + N("ZonesCVCTerminalPerimHeatingType", "1470"), "",
         &TXMLZone::IsPerimeterTypeValidForTerminal, true},
        {"perimeter 1471", N("ZonesCVCTerminalPerimHeatingType", "1471"), "",
         &TXMLZone::IsHeatedByElectricity, true},
        {"terminal on electricity",
         N("ZonesCVCTerminalHeatingType", "1443") + N("ZonesCVCTerminalHeatingEnergy", "1411"), "",
         &TXMLZone::IsHeatedByElectricity, true},
        {"electricity without terminal", N("ZonesCVCTerminalHeatingEnergy", "1411"), "",
         &TXMLZone::IsHeatedByElectricity, false},
        {"terminal on heat pump",
         N("ZonesCVCTerminalHeatingType", "1443") + N("ZonesCVCTerminalHeatingEnergy", "1416"), "",
         &TXMLZone::IsHeatedByElectricityOrHeatPump, true},
        {"heat-pump terminal", N("ZonesCVCTerminalHeatingType", "1442"), "",
         &TXMLZone::IsHeatedByElectricityOrHeatPump, true},
        {"terminal on gas",
         N("ZonesCVCTerminalHeatingType", "1443") + N("ZonesCVCTerminalHeatingEnergy", "1412"), "",
         &TXMLZone::IsHeatedByElectricityOrHeatPump, false},
    };
    // The parentheses around the ->* expression are required, because a function call binds more
    // tightly than ->*.
    for (const auto& c : cases)
        EXPECT_EQ((Zone(c.body, c.options)->*c.test)(), c.expected) << c.name;
}

TEST_F(ZoneRecordTest, SumsOfTheZone)
{
    // Both ground contacts: the slab wins.
    TXMLZone* zone =
        Zone(T("ZonesSoilContactSlab", "1") + T("ZonesSoilContactBasement", "1") +
             N("ZonesSlabOnGradeArea", "40") + N("ZonesBasementFloorArea", "70") + N("ZonesWallAreaN", "1") +
             N("ZonesWallAreaE", "2") + N("ZonesWallAreaS", "3") + N("ZonesWallAreW", "4") +
             N("ZonesWindowAreaW", "5") + N("ZonesCookingNaturalGasPower", "6") +
             N("ZonesCookingPropanePower", "7") + N("ZonesCookingElectricPower", "8"));
    EXPECT_EQ(zone->GetGroundContactArea(), 40);
    // The walls add up to 1 + 2 + 3 + 4 = 10, the west one read from ZonesWallAreW, spelled as in
    // the document. Only a west window is given, so the missing sides count as zero. Gas and
    // propane make 6 + 7 = 13, with the electric 8 kept apart.
    EXPECT_EQ(zone->GetTotalWallArea(), 10);
    EXPECT_EQ(zone->GetTotalWindowArea(), 5);
    EXPECT_EQ(zone->GetFuelCookingPower(), 13);
    EXPECT_EQ(zone->GetElectricCookingPower(), 8);
    EXPECT_FALSE(zone->ComputeProposedRangeHoodFlow());

    // Without the slab flag its area of 40 is ignored: the flag chooses the figure, not the
    // presence of an area.
    EXPECT_EQ(Zone(T("ZonesSoilContactBasement", "1") + N("ZonesSlabOnGradeArea", "40") +
                   N("ZonesBasementFloorArea", "70"))
                  ->GetGroundContactArea(),
              70);
    // Half a unit of flow in the cooking element is enough, while 500 in the other exhaust element
    // does not count as cooking.
    EXPECT_TRUE(Zone(N("ZonesCookingExhaustDevicesFlow", "0.5"))->HasCooking());
    EXPECT_FALSE(Zone(N("ZonesEshaustDevicesFlow", "500"))->HasCooking());
}

}  // namespace

TEST_F(ZoneRecordTest, TheCompanionIsTheFirstZoneOfTheSameIdInTheOtherBuilding)
{
    // A category: its index and its zones' texts of "Id" (null for none).
    struct Category
    {
        int Index;
        std::vector<const char*> Ids;
    };
    // Writes one building. Positions start at 1 because each list opens with a placeholder; Index
    // is the category's own number and need not match its position.
    const auto building = [](const std::vector<Category>& categories) {
        QString xml = QStringLiteral("<VocationItem><Zones><ZoneCategoryData><C/>");
        for (const Category& category : categories) {
            xml += QStringLiteral("<C><Index>%1</Index><Data><Z/>").arg(category.Index);
            for (const char* id : category.Ids)
                xml += id ? QStringLiteral("<Z><ZonesArea/><Id>%1</Id></Z>").arg(QLatin1String(id))
                          : QStringLiteral("<Z><ZonesArea/></Z>");
            xml += QStringLiteral("</Data></C>");
        }
        return xml + QStringLiteral("</ZoneCategoryData></Zones></VocationItem>");
    };
    // In the row with X twice, the first category has index 2 and the second has index 1, like the
    // source zone's category, yet position 1 is expected: document order decides, not the matching
    // index.
    const struct
    {
        const char* Layout;
        std::vector<Category> Other;
        int TwinCategory, TwinZone;  // positions in the other building; 0 for none
    } cases[] = {
        {"in the category of the same index", {{1, {"Y", "X"}}}, 1, 2},
        {"moved to another category", {{1, {"Y"}}, {2, {"X"}}}, 2, 1},
        {"twice: the first in order", {{2, {"X"}}, {1, {"X"}}}, 1, 1},
        {"no category of the same index", {{3, {"W", "X"}}}, 1, 2},
        {"nowhere", {{1, {"Y", nullptr}}}, 0, 0},
    };
    // Walked, then from the tables an operation keeps.
    for (const bool indexed : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(c.Layout);
            SCOPED_TRACE(indexed);
            // The index is handed to no call; being alive is what switches the search to its
            // tables. Declared inside the loop, it is gone before the next case loads a new
            // document.
            std::optional<TZoneTwinIndex> index;
            if (indexed)
                index.emplace();
            document.LoadFromBytes((QStringLiteral("<Root>") + building({{1, {"X"}}}) + building(c.Other) +
                                    QStringLiteral("</Root>"))
                                       .toUtf8());
            auto* root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
            // Category 0 stands for no companion and gives null, so the expected node can be
            // compared directly in that row too.
            const auto zoneAt = [&](int b, int category, int zone) -> TXMLNode* {
                if (category == 0)
                    return nullptr;
                auto* zones = TXMLNode::As<TXMLZoneCategoryContainer>(root->VocationItem()[b]->Get_Zones());
                return zones->Get_ZoneCategoryData()->Get_Item(category)->Get_Data()->Get_Zone(zone);
            };
            auto* zone = TXMLNode::As<TXMLZone>(zoneAt(0, 1, 1));
            EXPECT_EQ(zone->FindCompanion(nullptr), zoneAt(1, c.TwinCategory, c.TwinZone));
            EXPECT_EQ(zone->FindCompanion(nullptr), FindCompanionZone(zone, nullptr));
            EXPECT_EQ(zone->FindCompanion(root->VocationItem()[0]), zone);

            // Walked, a twin's "Id" is read as it stands now, its element kept
            // or replaced (an operation keeping tables changes none).
            if (TXMLNode* twin = indexed ? nullptr : zoneAt(1, c.TwinCategory, c.TwinZone)) {
                twin->FindChildNode(u"Id")->SetText(QStringLiteral("Q"));
                EXPECT_EQ(zone->FindCompanion(nullptr), FindCompanionZone(zone, nullptr));
                // Not compared with null: in the row with X twice, the second X now becomes the
                // companion.
                EXPECT_NE(zone->FindCompanion(nullptr), twin);
                // Replacing the element, not just its text, shows that the search does not hold on
                // to the old Id node.
                twin->DeleteChild(twin->FindChildNode(u"Id"));
                twin->AppendChild(u"Id")->SetText(QStringLiteral("X"));
                EXPECT_EQ(zone->FindCompanion(nullptr), twin);
            }
        }
}
