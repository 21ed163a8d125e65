#include "document/building/vocation.h"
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
    std::string text;
    for (const pugi::xml_node& child : Node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            text += std::string("\"") + child.value() + "\"";
            continue;
        }
        if (child.type() != pugi::node_element)
            continue;
        text += std::string("<") + child.name();
        for (const pugi::xml_attribute& attribute : child.attributes())
            text += std::string(" ") + attribute.name() + "=" + attribute.value();
        text += ">" + Tree(child) + "</>";
    }
    return text;
}

std::string Tree(const QByteArray& Bytes)
{
    pugi::xml_document document;
    EXPECT_TRUE(document.load_buffer(Bytes.constData(), static_cast<std::size_t>(Bytes.size())));
    return Tree(document);
}

class ZonedProjectTest : public ::testing::Test
{
protected:
    ZonedProjectTest()
    {
        InstallZoneClasses();
        QFile file(QStringLiteral(ORV_TEST_FIXTURES "/document/zones/zoned_project.xml"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        bytes = file.readAll();
        document.LoadFromBytes(bytes);
        root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
    }
    ~ZonedProjectTest() override { ResetZoneClasses(); }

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
        int direct = 0, indirect = 0;
        EXPECT_EQ(categories->CountZonesOfCVC(QStringLiteral("{S1}"), direct, indirect), 3);
        EXPECT_EQ(indirect, 1);
        EXPECT_EQ(categories->GetLargestZoneOfCVC(QStringLiteral("{S2}"))->Get_Id(), QStringLiteral("{Z4}"));
        EXPECT_TRUE(categories->GetHasChilledCounters());
        EXPECT_TRUE(categories->GetHasWalkInCoolers());
        EXPECT_TRUE(categories->GetHasPool());
        EXPECT_TRUE(categories->GetHasCooking());
        EXPECT_TRUE(categories->GetHasUnservedTerminalZone());  // the pool has no system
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
    EXPECT_EQ(Tree(document.SaveToBytes()), Tree(bytes));
}

}  // namespace
