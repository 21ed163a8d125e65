/*
 * Checks the text lines that ListedLines gives for one building space and for the building's list
 * of spaces. The tests start from the same office, then look lines up by exact text, by pattern or
 * by position, because the order of values, schedules, parts and totals counts as much as their
 * content. Listing also computes validity, so one test watches the building's message lists while
 * a space is listed.
 */
#include "framework/base/orv_types.h"
#include "simulation/model/building_space.h"
#include "simulation/model/support/listed_lines.h"
#include "simulation/model/support/space_fixture.h"

#include <QRegularExpression>

namespace
{

using O = TOrvOrientation;

class SpaceListing : public SpaceFixture
{
protected:
    // The caption language is a global that outlives the test. The last test leaves it English, so
    // without this reset later tests in the same process would get English captions where they
    // expect French ones.
    ~SpaceListing() override { gCaptionLanguage = TOrvLanguage::lgFrench; }

    // An office of 400 ft² with 10 ft walls of 100 ft² and 25 ft² of north
    // windows.
    TOrvCustomBuildingSpace& Office()
    {
        TOrvCustomBuildingSpace& space = AddSpace();
        space.SetName(QStringLiteral("Bureau"));
        space.SetZoneArea(400);
        // Each wall gets 100 ft², so the north ratio is 25 / 100 = 0.25 and the total wall area is
        // 4 × 100 = 400.
        SetWalls(space, 10, 100);
        space.OutsideWindows().Window(O::oNorth)->SetArea(25);
        return space;
    }
};

TEST_F(SpaceListing, ASpaceListsItsValuesSortedThenItsSchedulesAndParts)
{
    TOrvCustomBuildingSpace& office = Office();
    office.SetScheduleIdx(QStringLiteral("A1"));
    // Only lighting gets an override. Its schedule name joins the override index and the type,
    // which gives the SY-ZZ-EC searched for below.
    office.SetOverrideScheduleIdx(TOrvScheduleType::stEC, QStringLiteral("ZZ"));
    const QStringList lines = ListedLines(office);
    for (const char* line :
         {"WindowToWallRatio N=0.2500", "WindowToWallRatio E=0.0000", "Area=400.0000", "Name=Bureau",
          "RefNo=1", "KindOf=Non", "IsValid=Non", "IsUnderSizing[CH]=Non", "UnderSizingHours[RF]=0.0000",
          "ScheduleIdx=A1", "XMLID=", "DeltaT1=0.0000", "DeltaT3=0.0000"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;
    // The sorted values come before the schedules, whose lighting entry
    // names an override neither file holds.
    const qsizetype schedules = lines.indexOf(QRegularExpression(QStringLiteral(".* Schedules .*")));
    // A missing heading gives -1, which cannot exceed another index, so this also proves that the
    // heading exists before positions are compared with it.
    ASSERT_GT(schedules, lines.indexOf(QStringLiteral("ZoneArea=400.0000")));
    const qsizetype lighting = lines.indexOf(QRegularExpression(QStringLiteral(".* SY-ZZ-EC .*")));
    ASSERT_GT(lighting, schedules);
    // The override replaces A1 as the index in force. It counts as a custom schedule even though
    // no library holds it, hence Oui and then Non.
    EXPECT_EQ(lines.mid(lighting + 1, 5),
              QStringList({"IndScheduleIdx=ZZ", "HaveOverrideSchedule=Oui", "OverrideScheduleIdx=ZZ",
                           "HaveCustomSchedule=Oui", "CustomScheduleExists=Non"}));
    // Enabled surfaces are listed, the disabled roof is not.
    EXPECT_GT(lines.indexOf(QStringLiteral("ClassName=TOrvOutsideWall")), lighting);
    EXPECT_EQ(lines.indexOf(QRegularExpression(QStringLiteral(".*TOrvRoof.*"))), -1);
}

TEST_F(SpaceListing, ListingASpaceLeavesTheBuildingsMessagesAsTheyWere)
{
    TOrvCustomBuildingSpace& office = Office();
    // One error put in beforehand gives the listing something to preserve, and the second pass
    // would show messages piling up.
    building.Errors().AddError(200001, {}, QStringLiteral("Z0"));
    for (int pass = 0; pass < 2; ++pass) {
        // Without a system the space is not valid.
        EXPECT_TRUE(ListedLines(office).contains(QStringLiteral("IsValid=Non")));
        EXPECT_EQ(building.Errors().Count(), 1);
        EXPECT_EQ(building.Warnings().Count(), 0);
        EXPECT_TRUE(building.Errors().CanGenerateMeasures());
    }
    // Checking it still reports.
    EXPECT_FALSE(office.GetIsValid());
    // The seeded error plus one for the absent system make 2. The office has an area, so no area
    // error joins them.
    EXPECT_EQ(building.Errors().Count(), 2);
}

TEST_F(SpaceListing, TheSpaceListTotalsItsSpacesWithCaptionsInEitherLanguage)
{
    TOrvCustomBuildingSpace& office = Office();
    office.Process().SetEnergySource(TOrvHeatingSource::hsNaturalGas);
    office.Process().SetPowerBTUH(1000);
    const QStringList french = ListedLines(building.BuildingSpaces());
    const qsizetype total = french.indexOf(QRegularExpression(QStringLiteral(".*\\*Total\\*.*")));
    ASSERT_GT(total, french.indexOf(QStringLiteral("Name=Bureau")));
    // indexOf gives the first match, so these lines must not only follow the total heading but
    // also be absent before it.
    for (const char* line : {"Area=400.0000", "WallsArea=400.0000", "DirWindowsArea N=25.0000",
                             "DirWindowToWallRatio N=0.2500", "CookingPower[Electricité]=0.0000",
                             "CookingPower[GazNaturel]=0.0000", "ProcessPower[NGAS]=1000.0000",
                             "ProcessEnergyTransfertRatio[NGAS]=0.0000", "TotalProcessPower=1000.0000"})
        EXPECT_GT(french.indexOf(QString::fromUtf8(line)), total) << line;
    EXPECT_EQ(french.filter(QRegularExpression(QStringLiteral("^AreaWaterLoop\\[.+\\]="))).size(), 8);
    // The same objects are listed again after the switch, so captions have to be looked up at
    // listing time, not stored.
    gCaptionLanguage = TOrvLanguage::lgEnglish;
    const QStringList english = ListedLines(building.BuildingSpaces());
    EXPECT_TRUE(english.contains(QStringLiteral("CookingPower[NaturalGas]=0.0000")));
    EXPECT_TRUE(english.contains(QStringLiteral("CookingPower[Electricity]=0.0000")));
}

}  // namespace
