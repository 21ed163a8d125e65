/*
 * Checks that DovraScheduleNumberToCode can turn one schedule number into different codes
 * according to the category that holds the zone. The fixture installs the zone classes, a small
 * document is parsed, and the zones are reached from the building down through its category
 * containers before being passed to the function.
 */
#include "document/zones/dovra_zone_schedules.h"

#include "document/building/vocation.h"
#include "document/zones/zone_sections.h"

#include <gtest/gtest.h>

namespace
{

class DovraZoneSchedulesTest : public ::testing::Test
{
protected:
    DovraZoneSchedulesTest() { InstallZoneClasses(); }
    ~DovraZoneSchedulesTest() override { ResetZoneClasses(); }

    TXMLDocument document;
};

}  // namespace

TEST_F(DovraZoneSchedulesTest, TheZoneCategoryChoosesTheCode)
{
    // A zone of category 24123, one of category 1200 (each after its
    // category's template zone).
    document.LoadFromBytes("<Root><VocationItem><Zones><ZoneCategoryData><Category/>"
                           "<Category><Index>24123</Index><Data><Zone/><Zone/></Data></Category>"
                           "<Category><Index>1200</Index><Data><Zone/><Zone/></Data></Category>"
                           "</ZoneCategoryData></Zones></VocationItem></Root>");
    auto* root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
    auto* zones = TXMLNode::As<TXMLZoneCategoryContainer>(root->VocationItem()[0]->Get_Zones());
    TXMLZoneCategoryDataContainer* categories = zones->Get_ZoneCategoryData();
    // Index 0 holds the template in both containers, so index 1 is the first real category and
    // then its first real zone.
    TXMLZone* inCategory24 = categories->Get_Item(1)->Get_Data()->Get_Item(1);
    TXMLZone* elsewhere = categories->Get_Item(2)->Get_Data()->Get_Item(1);

    // 4216 gives D2 under category 24123 but D4 under 1200, while a null zone is accepted and
    // still gets a code.
    EXPECT_EQ(DovraScheduleNumberToCode(inCategory24, 4216), "D2");
    EXPECT_EQ(DovraScheduleNumberToCode(elsewhere, 4216), "D4");
    EXPECT_EQ(DovraScheduleNumberToCode(inCategory24, 4202), "A2");
    EXPECT_EQ(DovraScheduleNumberToCode(nullptr, 4201), "A1");
}
