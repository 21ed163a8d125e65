/*
 * Checks the derived values that three footprints write to their variable list, by executing a
 * shape, listing it and looking up one key as text.
 */
#include "simulation/project/geometry/footprint_shapes.h"

#include "framework/base/format_settings.h"
#include "framework/model/var_list.h"

#include <gtest/gtest.h>

namespace
{

using bzl = TOrvBuildingZoneLayoutType;

QString Listed(TOrvFootprintBuildingGeometry& g, const char* Key)
{
    // The derived values depend on the dimensions, so the shape is executed before it is listed. A
    // missing key comes back as "?".
    g.Execute();
    TOrvvarList sl;
    g.Vlist(sl);
    return sl.GetVarS(QString::fromLatin1(Key), QStringLiteral("?"));
}

// The footprints with derived values list them after the geometry's own
// keys: the angle in degrees, the lengths with four decimals.
TEST(FootprintListingTest, DerivedValuesFollowTheGeometry)
{
    // Fixes the decimal point for the duration of the test, whatever the user's settings.
    const TUserFormatSettingsScope english(EnglishUserFormatSettings());
    TOrvCutRectangleBuildingGeometry cut;
    cut.SetLength1(20);
    cut.SetWidth1(30);
    cut.SetEnd1(10);
    cut.SetEnd2(10);
    cut.SetZoneLayout(bzl::bzlPerimeterAndCore);
    // The cut runs over 20 - 10 = 10 and 30 - 10 = 20, and atan(10 / 20) is 26.57 degrees.
    EXPECT_EQ(Listed(cut, "CutAngle"), QStringLiteral("26.57"));
    EXPECT_EQ(Listed(cut, "Yoffset"), QStringLiteral("0.7082"));
    EXPECT_EQ(Listed(cut, "Xoffset"), QStringLiteral("1.8541"));
    EXPECT_EQ(Listed(cut, "TypeOf"), QStringLiteral("Rect. Tronqué"));

    TOrvTrapezeBuildingGeometry trapeze;
    trapeze.SetLength1(10);
    trapeze.SetWidth1(20);
    trapeze.SetWidth2(10);
    trapeze.SetZoneLayout(bzl::bzlPerimeterAndCore);
    EXPECT_EQ(Listed(trapeze, "CutAngle"), QStringLiteral("45.00"));
    // With a perimeter depth of 3, 3 * tan(22.5°) = 1.2426 and 3 * tan(67.5°) = 7.2426.
    EXPECT_EQ(Listed(trapeze, "YoffsetRight"), QStringLiteral("1.2426"));
    EXPECT_EQ(Listed(trapeze, "YoffsetLeft"), QStringLiteral("7.2426"));

    TOrvPlusShapeBuildingGeometry plus;
    plus.SetLength1(30);
    plus.SetWidth1(20);
    plus.SetEnd1(10);
    plus.SetEnd2(8);
    plus.SetZoneLayout(bzl::bzlSingle);
    // Half of what the ends leave: (30 - 10) / 2 and (20 - 8) / 2.
    EXPECT_EQ(Listed(plus, "OffSet11"), QStringLiteral("10.0000"));
    EXPECT_EQ(Listed(plus, "OffSet22"), QStringLiteral("6.0000"));
}

}  // namespace
