/*
 * Checks what a building works out from its sections: zones, systems, boilers, chillers and the
 * study. Helpers turn short lists of values into XML, Building loads them as a document and
 * returns its first building, and the tests then query that building or the shared root. Loading
 * again replaces the document, so results are read before the next call. Many rules skip the first
 * entry of a list, which is a template, but a few count or position items with it included, and
 * several tests exist to pin that difference.
 */
#include "document/zones/zone_sections.h"

#include "document/building/vocation.h"
#include "document/core/document_navigation.h"
#include "document/core/engine_services.h"
#include "document/zones/boiler_groups.h"
#include "document/zones/chiller_groups.h"
#include "framework/base/orv_exception.h"

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace
{

// The number is passed as text and goes into the XML exactly as written.
QString V(const char* tag, const char* number)
{
    return QStringLiteral("<%1><ValueDouble>%2</ValueDouble></%1>")
        .arg(QLatin1String(tag), QLatin1String(number));
}

// One category (after the template) with the given options and zones.
QString Zones(const char* options, const QStringList& zones)
{
    // An empty template comes first, so the first zone given has position 1 in the category's
    // data, but position 0 in ZoneItems, which leaves templates out.
    QString items = QStringLiteral("<Zone/>");
    for (const QString& zone : zones)
        items += QStringLiteral("<Zone>%1</Zone>").arg(zone);
    return QStringLiteral(
               "<Zones><ZoneCategoryData><Category/><Category><Index>4</Index><Options>%1</Options>"
               "<Data>%2</Data></Category></ZoneCategoryData></Zones>")
        .arg(QLatin1String(options), items);
}

// Unlike Zones, this adds no template. The first item given takes the template's place, which is
// why most callers begin with an empty one.
QString Items(const char* section, const QStringList& items)
{
    QString data;
    for (const QString& item : items)
        data += QStringLiteral("<DataItem>%1</DataItem>").arg(item);
    return QStringLiteral("<%1><Data>%2</Data></%1>").arg(QLatin1String(section), data);
}

class ZoneSectionsTest : public ::testing::Test
{
protected:
    // The zone classes have to be installed before a document is loaded, so that its elements can
    // be reached as zones and categories. The destructor takes them out again, so other tests do
    // not inherit them.
    ZoneSectionsTest() { InstallZoneClasses(); }
    ~ZoneSectionsTest() override { ResetZoneClasses(); }

    // The body is wrapped in a building, but the second text is inserted as it is and has to bring
    // its own VocationItem. The returned pointer belongs to the document and is good only until
    // the next call.
    TXMLVocation* Building(const QString& body, const QString& second = QString())
    {
        document.LoadFromBytes(
            QStringLiteral("<Root><VocationItem>%1</VocationItem>%2</Root>").arg(body, second).toUtf8());
        root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
        return root->VocationItem()[0];
    }

    TXMLDocument document;
    TXMLVocationContainer* root = nullptr;
};

// A category is found by the number in its Index element, not by its position: the one with Index
// 4 is item 1 of the list.
TEST_F(ZoneSectionsTest, CategoriesAndZonesAreFoundByIndexAndId)
{
    TXMLVocation* building = Building(
        Zones("COOKING=1|POOL=0|EXPLOITATION=1", {QStringLiteral("<Id>Z1</Id>") + V("ZonesArea", "100"),
                                                  QStringLiteral("<Id>Z2</Id>") + V("ZonesArea", "50")}));
    auto* zones = TXMLNode::As<TXMLZoneCategoryContainer>(building->Get_Zones());
    TXMLZoneCategoryDataContainer* categories = zones->Get_ZoneCategoryData();
    EXPECT_EQ(categories->FindCategoryByIndex(4), categories->Get_Item(1));
    EXPECT_EQ(categories->FindCategoryByIndex(5), nullptr);
    EXPECT_EQ(categories->FindZoneById(QStringLiteral("Z2")),
              categories->Get_Item(1)->Get_Data()->Get_Item(2));
    // An unknown id gives null, not the template, which has no id.
    EXPECT_EQ(categories->FindZoneById(QStringLiteral("Z3")), nullptr);
    EXPECT_DOUBLE_EQ(categories->GetTotalZoneArea(), 150);
    EXPECT_TRUE(categories->Get_Item(1)->HasOption(u"EXPLOITATION"));
    // POOL is listed, but with the value 0; an option counts only when it is switched on.
    EXPECT_FALSE(categories->Get_Item(1)->HasOption(u"POOL"));
    EXPECT_TRUE(building->HasExploitationZones());
}

// One zone with a matching terminal heating type is enough to give the whole building the circuit.
TEST_F(ZoneSectionsTest, HeatPumpAndGeothermalCircuitsComeFromTheZones)
{
    const QString heatPump = Zones("", {V("ZonesCVCTerminalHeatingType", "1442")});
    EXPECT_TRUE(Building(heatPump)->HasHeatPumpWaterCircuit());
    EXPECT_FALSE(Building(heatPump)->HasGeothermalCircuit());
    // The study's heat pump type 1630 adds the condenser water circuit to the same zones.
    EXPECT_TRUE(Building(heatPump + QStringLiteral("<Etude>%1</Etude>").arg(V("HeatPumpsType", "1630")))
                    ->HasCondenserWaterCircuit());
    // The template zone is not looked at.
    EXPECT_FALSE(Building(QStringLiteral("<Zones><ZoneCategoryData><Category/><Category><Data><Zone>%1</Zone>"
                                         "</Data></Category></ZoneCategoryData></Zones>")
                              .arg(V("ZonesCVCTerminalHeatingType", "1442")))
                     ->HasHeatPumpWaterCircuit());
}

// Hot water can come from a system's central heating energy or from a zone's terminal equipment,
// and either one is enough.
TEST_F(ZoneSectionsTest, HotWaterHeatingFromSystemsOrZones)
{
    EXPECT_TRUE(
        Building(Items("CVC", {QString(), V("CVCCentralHeatingEnergy", "1033")}))->HasHotWaterHeating());
    // The same energy in the first item does not count, since that item is the template.
    EXPECT_FALSE(Building(Items("CVC", {V("CVCCentralHeatingEnergy", "1033")}))->HasHotWaterHeating());
    EXPECT_TRUE(Building(Zones("", {V("ZonesCVCTerminalPerimHeatingType", "1470")}))->HasHotWaterHeating());
    // The energy 1033 alone is not enough: with terminal type 1442 the zone does not count as
    // heated by hot water.
    EXPECT_FALSE(Building(Zones("", {V("ZonesCVCTerminalHeatingType", "1442") +
                                     V("ZonesCVCTerminalHeatingEnergy", "1033")}))
                     ->HasHotWaterHeating());
}

// Low temperature equipment sets the loop to 105, ordinary equipment to 180. The rule needs more
// than three boiler items before it changes anything, and it ignores the item at position 1.
TEST_F(ZoneSectionsTest, HotWaterLoopSetPointFollowsLowTemperatureEquipment)
{
    // The chiller items are empty and the same in each row, so only the boilers can make the
    // difference.
    const QString chillers = Items("Refroidisseur", {QString(), QString(), QString()});
    const QString boiler3803 = V("BoilersNumber", "1") + V("BoilersType", "3803");
    const struct
    {
        QStringList Boilers;
        double Expected;  // 0: unchanged
    } cases[] = {
        {{QString(), boiler3803, QString()}, 0},               // three items only
        {{QString(), boiler3803, QString(), QString()}, 180},  // boiler 1 is not looked at
        {{QString(), QString(), boiler3803, QString()}, 105},
    };
    for (const auto& c : cases) {
        TXMLVocation* building = Building(Items("Chaudiere", c.Boilers) + chillers);
        building->UpdateHotWaterLoopSetPoint();
        // The document holds no set point, so an untouched one reads as 0.
        EXPECT_DOUBLE_EQ(building->Get_HotWaterLoop()->Get_SetPoint()->Get_ValueDouble(), c.Expected);
    }
    // The reverse case: the boilers say nothing, and a chiller group at position 2 with condenser
    // type 1622 alone brings the loop to 105.
    TXMLVocation* building =
        Building(Items("Chaudiere", {QString(), QString(), QString(), QString()}) +
                 Items("Refroidisseur", {QString(), QString(),
                                         V("ChillersNumber", "2") + V("ChillersCondenserType", "1622")}));
    building->UpdateHotWaterLoopSetPoint();
    EXPECT_DOUBLE_EQ(building->Get_HotWaterLoop()->Get_SetPoint()->Get_ValueDouble(), 105);
}

TEST_F(ZoneSectionsTest, ChillerGroupsWithChillersCountTheTemplate)
{
    TXMLVocation* building =
        Building(Items("Refroidisseur", {V("ChillersNumber", "1"), V("ChillersNumber", "0"),
                                         V("ChillersNumber", "3") + V("ChillersCondenserType", "1621")}));
    auto* chillers = TXMLNode::As<TXMLRefroidisseurContainer>(building->Get_Refroidisseur());
    // Counts groups, not chillers: the template with 1 and the last group with 3 count once each,
    // the group with 0 does not, which makes 2.
    EXPECT_EQ(chillers->Get_Data()->CountWithChillers(), 2);
    EXPECT_TRUE(building->HasCoolingTowerChillers());
    // Chillers on a cooling tower are enough for a condenser water circuit, even without a heat
    // pump in the building.
    EXPECT_TRUE(building->HasCondenserWaterCircuit());
}

// Hot water has to be stated as electric, whereas boilers may be absent; a boiler with another
// energy source spoils the result.
TEST_F(ZoneSectionsTest, AllElectricNeedsElectricHotWaterAndBoilers)
{
    const QString study = QStringLiteral("<Etude>%1</Etude>").arg(V("DHWEnergy", "1001"));
    EXPECT_TRUE(Building(study)->IsAllElectric());
    EXPECT_TRUE(
        Building(study + Items("Chaudiere", {QString(), V("BoilersEnergySource", "1530")}))->IsAllElectric());
    EXPECT_FALSE(
        Building(study + Items("Chaudiere", {QString(), V("BoilersEnergySource", "1531")}))->IsAllElectric());
    // A building that says nothing about its hot water does not pass as all electric.
    EXPECT_FALSE(Building(QString())->IsAllElectric());
}

TEST_F(ZoneSectionsTest, VentilationIsModifiedByFreshAirInExploitationZones)
{
    const QString changed = V("ZonesNewAir", "30") + V("ZonesNewAirPerOccupant", "20");
    // The comma runs Building first, which loads the document and sets root; only then is root
    // asked. The question goes to the container of all buildings, not to the building that
    // Building returns.
    EXPECT_TRUE((Building(Zones("EXPLOITATION=1", {changed})), root->IsVentilationModified()));
    EXPECT_FALSE((Building(Zones("COOKING=1|EXPLOITATION=0", {changed})), root->IsVentilationModified()));
    // Fresh air equal to the rate per occupant is no change, even in an exploitation zone.
    EXPECT_FALSE(
        (Building(Zones("EXPLOITATION=1", {V("ZonesNewAir", "20") + V("ZonesNewAirPerOccupant", "20") +
                                           QStringLiteral("<ZonesNewAirIsPerOccupant><Value>1</Value>"
                                                          "</ZonesNewAirIsPerOccupant>")})),
         root->IsVentilationModified()));
}

TEST_F(ZoneSectionsTest, ASimulatedBuildingMeasuresItsZones)
{
    // 21528 ft² of zones is just over 2000 m².
    TXMLVocation* building =
        Building(Zones("", {V("ZonesArea", "21528")}) +
                 QStringLiteral("<Etude>%1</Etude>").arg(V("NetEnergySavings", "60000")));
    EXPECT_EQ(building->CalculationMode(), 1);
    EXPECT_TRUE(building->Get_Etude()->MeetsAreaAndSavingsThresholds());
}

// The outer two of the four flags convert the windows and the fresh air; the middle two, used in
// the slab test below, convert the slab and the basement wall.
TEST_F(ZoneSectionsTest, ExplicitWindowsAndFreshAir)
{
    TXMLVocation* building = Building(Zones("", {V("ZonesWindowTypeN", "1399") + V("ZonesWindowUN", "2") +
                                                 V("ZonesWindowTypeE", "1314") + V("ZonesWindowUE", "3")}));
    building->ConvertToExplicitValues(true, false, false, true);
    TXMLNode* zone = building->ZoneItems()[0];
    auto value = [&](QStringView tag) { return TXMLNode::As<TXMLElementVokelle>(zone->ChildNode(tag)); };
    // Type 1399 stands for a conductance given by the user. The east window changes from 1314 to
    // that type and keeps the 3 already entered.
    EXPECT_DOUBLE_EQ(value(u"ZonesWindowTypeE")->Get_ValueDouble(), 1399);
    EXPECT_DOUBLE_EQ(value(u"ZonesWindowUE")->Get_ValueDouble(), 3);
    // A side with no type at all is made explicit too.
    EXPECT_DOUBLE_EQ(value(u"ZonesWindowTypeS")->Get_ValueDouble(), 1399);
    // The zone gives neither fresh air nor density and ends up on the rate per occupant. Both
    // flags are written, so that exactly one is set.
    EXPECT_EQ(value(u"ZonesNewAirIsPerOccupant")->Get_Value(), QStringLiteral("1"));
    EXPECT_EQ(value(u"ZonesNewAirIsPerSurface")->Get_Value(), QStringLiteral("0"));
}

namespace
{

// Floors on the ground (kind 4) have the factor 10 + index; walls below
// grade are not known.
class FloorFactors : public TOrvNullEngineServices
{
public:
    // The -1 is the answer of a failed lookup; it lets one test cover both a surface that can be
    // converted and one that cannot.
    double GetOutsideSurfaceThermTransFactor(int SurfaceType, int IsolationType) const override
    {
        return SurfaceType == OrvReference::estSoilFloor ? 10 + IsolationType : -1;
    }
};

}  // namespace

TEST_F(ZoneSectionsTest, ExplicitSlabTakesTheFactorOfItsInsulation)
{
    FloorFactors factors;
    SetReferenceData(&factors);
    // The first zone has a slab type to convert and a basement wall whose lookup fails; the second
    // already has the explicit type 1699.
    TXMLVocation* building = Building(
        Zones("", {V("ZonesSlabOnGradeIsolation", "1683") + V("ZonesSlabOnGradeThermalFactor", "1") +
                       V("ZonesBasementWallIsolation", "1572") + V("ZonesBasementWallThermalFactor", "2"),
                   V("ZonesSlabOnGradeIsolation", "1699") + V("ZonesSlabOnGradeThermalFactor", "5")}));
    building->ConvertToExplicitValues(false, true, true, false);
    auto value = [&](int zone, QStringView tag) {
        return TXMLNode::As<TXMLElementVokelle>(
            building->ZoneItems()[static_cast<std::size_t>(zone)]->ChildNode(tag));
    };
    // Type 1683 is passed on as index 3, so the factor becomes 10 + 3 = 13 and replaces the 1
    // given.
    EXPECT_EQ(value(0, u"ZonesSlabOnGradeThermalFactor")->Get_ValueDouble(), 13);
    // Once the factor is written out, the choice changes to 1699, so the number no longer depends
    // on the lookup.
    EXPECT_EQ(value(0, u"ZonesSlabOnGradeIsolation")->Get_ValueDouble(), 1699);
    EXPECT_TRUE(value(0, u"ZonesSlabOnGradeIsolation")->Get_Value().isEmpty());
    // An explicit slab keeps its factor.
    EXPECT_EQ(value(1, u"ZonesSlabOnGradeThermalFactor")->Get_ValueDouble(), 5);
    // Without the wall's factor the choice stays.
    EXPECT_EQ(value(0, u"ZonesBasementWallIsolation")->Get_ValueDouble(), 1572);
    // A failed lookup leaves the factor as well as the choice, so the -1 never reaches the
    // document.
    EXPECT_EQ(value(0, u"ZonesBasementWallThermalFactor")->Get_ValueDouble(), 2);
    // The factors live on this test's stack, so the global pointer has to be cleared before they
    // go out of scope.
    SetReferenceData(nullptr);
}

// The companion of an element is the same element in the other building. It is found through the
// owner: a zone by its id, a study or a part of it by its place in the building.
TEST_F(ZoneSectionsTest, AValueElementFindsItsTwinThroughItsOwner)
{
    const QString reference = Zones("", {QStringLiteral("<Id>Z1</Id>") + V("ZonesArea", "10")}) +
                              QStringLiteral("<Etude>%1<ChillerWaterTower>%2</ChillerWaterTower></Etude>")
                                  .arg(V("TotalArea", "1"), V("CoolingTowerHeight", "3"));
    // Z9 comes before Z1 here, so a match by position would pick the wrong zone.
    const QString proposed =
        QStringLiteral("<VocationItem>%1</VocationItem>")
            .arg(Zones("", {QStringLiteral("<Id>Z9</Id>"),
                            QStringLiteral("<Id>Z1</Id>") + V("ZonesArea", "20")}) +
                 QStringLiteral("<Etude>%1<ChillerWaterTower/></Etude>").arg(V("TotalArea", "2")));
    TXMLVocation* building = Building(reference, proposed);
    TXMLVocation* other = root->VocationItem()[1];
    TXMLNode* area = building->ZoneItems()[0]->ChildNode(u"ZonesArea");
    EXPECT_EQ(FindCompanion(area), other->ZoneItems()[1]->ChildNode(u"ZonesArea"));
    // A building given as second argument is the one searched; with the element's own building the
    // element finds itself.
    EXPECT_EQ(FindCompanion(area, building), area);
    EXPECT_EQ(FindCompanion(building->Get_Etude()->Get_TotalArea()), other->Get_Etude()->Get_TotalArea());
    TXMLNode* height = building->Get_Etude()->Get_ChillerWaterTower()->Get_CoolingTowerHeight();
    // The tower is one level below the study, so the search has to pass through both owners. The
    // proposed tower is empty in the text, and its height element is still found.
    EXPECT_EQ(FindCompanion(height), other->Get_Etude()->Get_ChillerWaterTower()->Get_CoolingTowerHeight());
    EXPECT_EQ(FindCompanion(nullptr), nullptr);
    // A zone without a twin has none.
    building->ZoneItems()[0]->ChildNode(u"Id")->SetText(QStringLiteral("Z5"));
    // The id is read at the time of the call, so renaming the zone breaks the link at once and the
    // answer is null, not an exception.
    EXPECT_EQ(FindCompanion(area), nullptr);
    try {
        // An owner of a kind that has no companions is an error and not just a missing twin, so it
        // throws, and the message ends with the owner's name.
        FindCompanion(building->Get_FromLunap()->ChildNode(u"Value"));
        ADD_FAILURE() << "an owner without companions was accepted";
    } catch (const EOrvException& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("FindCompanion(Node: IXMLNode):IXMLNode ->>FromLunap"));
    }
}

TEST_F(ZoneSectionsTest, ATwoBuildingDocumentBindsEndToEnd)
{
    // The macro is a string literal with the fixture folder; the compiler joins it to the path
    // that follows.
    QFile file(QStringLiteral(ORV_TEST_FIXTURES "/document/two_buildings.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    document.LoadFromBytes(bytes);
    root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
    ASSERT_EQ(root->VocationItem().Count(), 2);
    // 100 is the index stored in the building, not its position, as the check against item 0
    // shows.
    TXMLVocation* reference = root->VocationItem().FindByIndex(100);
    TXMLVocation* proposed = root->VocationItem()[1];
    EXPECT_EQ(reference, root->VocationItem()[0]);
    EXPECT_EQ(proposed->GetBuildingKind(), TOrvBuildingKind::bkProposed);
    auto* categories =
        TXMLNode::As<TXMLZoneCategoryContainer>(reference->Get_Zones())->Get_ZoneCategoryData();
    TXMLZone* zone = categories->FindZoneById(QStringLiteral("Z1"));
    ASSERT_NE(zone, nullptr);
    // The lookup by id and the way through category 5 have to reach the same object; position 1 is
    // the first zone after the template.
    EXPECT_EQ(categories->FindCategoryByIndex(5)->Get_Data()->Get_Item(1), zone);
    // Takes an element straight from the file, so the link between the buildings is also checked
    // on a document that the helpers did not build.
    TXMLNode* twinArea = FindCompanion(zone->ChildNode(u"Area"));
    ASSERT_NE(twinArea, nullptr);
    EXPECT_EQ(twinArea->Text(), QStringLiteral("20"));
    auto* chillers = TXMLNode::As<TXMLRefroidisseurContainer>(proposed->Get_Refroidisseur());
    EXPECT_EQ(chillers->Get_Data()->Count(), 0);
    // Reading bound children that already exist changes nothing in the text.
    EXPECT_EQ(QString::fromUtf8(document.SaveToBytes()).count(u"<VocationItem>"), 2);
}

}  // namespace
