/*
 * Checks the text listing that Vlist makes of a thermal zone and of a thermal space. Listed
 * collects the lines of either kind of object, and the tests look for exact "name=value" lines and
 * for their order. The fixture gives each test one building space with an east zone; the captions
 * depend on a global language, which the fixture puts back to French.
 */
#include "framework/model/var_list.h"
#include "simulation/model/building_space.h"
#include "simulation/model/support/space_fixture.h"

namespace
{

using O = TOrvOrientation;

class ThermalListing : public SpaceFixture
{
protected:
    // Restored here and not at the end of the test that switches to English, so that it also
    // happens when a test stops early.
    ~ThermalListing() override { gCaptionLanguage = TOrvLanguage::lgFrench; }

    // The lines of a listing, without the head of the object listing.
    template <class TListed> QStringList Listed(TListed& Object)
    {
        TOrvvarList sl;
        Object.Vlist(sl);
        return sl.Lines();
    }

    // The space must be declared before the zone, which is made from it. Both are references to
    // objects kept by the fixture's building.
    TOrvCustomBuildingSpace& space = AddSpace();
    TOrvCustomThermalZone& zone = *space.NewThermalZone(O::oEast);
};

TEST_F(ThermalListing, AZoneListsItsValuesSortedThenItsSpaces)
{
    space.SetName(QStringLiteral("Bureau"));
    zone.SetArea(250);
    zone.SetFloorArea(100);
    zone.SetWallLengthDir(O::oEast, 25);
    TOrvCustomThermalSpace& made = *zone.NewThermalSpace(1);
    made.SetTypeOf(O::oEast);
    const QStringList lines = Listed(zone);
    // indexOf gives -1 for an absent line, so "at least 0" below means the line is present.
    const auto at = [&](const QString& line) { return lines.indexOf(line); };
    EXPECT_GE(at("Id=EST"), 0);
    EXPECT_GE(at("Area=250.0000"), 0);
    // 150 is the area of 250 less the floor area of 100.
    EXPECT_GE(at("Rst1=150.0000"), 0);
    EXPECT_GE(at("wallLengthDir E=25.0000"), 0);
    EXPECT_GE(at("IsUnderGround=Non"), 0);
    EXPECT_GE(at("BuildingSpace=Bureau"), 0);
    // Sorted among themselves, then the spaces' listings.
    EXPECT_LT(at("Area=250.0000"), at("Id=EST"));
    EXPECT_LT(at("WallLength=25.0000"), at("wallLengthDir E=25.0000"));
    // A plain sort of all lines together would put TagLoads before wallLengthDir; finding it after
    // shows that the space's listing follows the zone's own lines unmerged.
    EXPECT_GT(at("TagLoads=SP-1-E1"), at("wallLengthDir W=0.0000"));
}

TEST_F(ThermalListing, ASpaceListsItsSidesModesAndOwnersLast)
{
    space.SetName(QStringLiteral("Bureau"));
    TOrvCustomThermalSpace& made = *zone.NewThermalSpace(1);
    made.SetTypeOf(O::oEast);
    // Kind number 2 with no explicit kind reads as the kind with a roof, hence both "HaveRoof=Oui"
    // and "TypeOfZone=Avec Toit" below.
    made.SetTypeZ(2);
    const QStringList lines = Listed(made);
    for (const char* line : {"HaveRoof=Oui", "WallLengthDir[N]=0.0000", "HaveOutsideWalls[W]=Non",
                             "SimulatedPeakLoad[HEATING]=0.0000", "SimulatedLoadRatio[COOLING]=0.0000",
                             "TypeOf=EST", "TypeOfZone=Avec Toit", "CaseNo=-1", "TagLoads=SP-1-E1", "Suf=1"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;
    // An assertion that ends the test, because the next line indexes from the end and needs two
    // lines.
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.at(lines.size() - 2), QStringLiteral("BuildingSpace=Bureau"));
    EXPECT_EQ(lines.last(), QStringLiteral("ThermalZone=EST"));
}

TEST_F(ThermalListing, CaptionsFollowTheLanguageAndMissingOwnersReadNil)
{
    gCaptionLanguage = TOrvLanguage::lgEnglish;
    // Made on its own, without zone or building space, so both owner lines must cope with a null
    // owner.
    TOrvCustomThermalSpace alone;
    const QStringList lines = Listed(alone);
    EXPECT_TRUE(lines.contains(QStringLiteral("IsPlenum=No")));
    EXPECT_TRUE(lines.contains(QStringLiteral("TypeOf=UNDEFINED")));
    EXPECT_EQ(lines.at(lines.size() - 2), QStringLiteral("BuildingSpace=nil"));
    EXPECT_EQ(lines.last(), QStringLiteral("ThermalZone=nil"));
    TOrvCustomThermalZone loose(O::oUG);
    EXPECT_TRUE(Listed(loose).contains(QStringLiteral("BuildingSpace=nil")));
    EXPECT_TRUE(Listed(loose).contains(QStringLiteral("Id=UNDERGROUND")));
}

}  // namespace
