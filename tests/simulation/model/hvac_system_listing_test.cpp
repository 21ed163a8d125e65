/*
 * Checks the text listing of an HVAC system: each test builds one in a building, passes it through
 * Vlist and looks for whole "key=value" lines. System makes and names a system and Listed returns
 * its lines, so spaces, links and sources must be set before Listed is called. Captions follow the
 * global gCaptionLanguage, which these tests expect to be French at the start.
 */
#include "framework/model/var_list.h"
#include "simulation/model/building_space.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/support/space_fixture.h"

namespace
{

using T = TOrvHvacSystemType;

class SystemListing : public SpaceFixture
{
protected:
    SystemListing() : SpaceFixture(TOrvCalculationType::ctDOE2) {}
    ~SystemListing() override
    {
        // One test switches this global to English; left so, the French lines expected by a later
        // test in the same process would not be found.
        gCaptionLanguage = TOrvLanguage::lgFrench;
        FreeGlobalInputFiles();
    }

    TOrvHvacCustomSystem& System(T Type, const QString& Name)
    {
        TOrvHvacCustomSystem& system = *building.NewHvac(Type, T::sysNil, true);
        system.SetName(Name);
        return system;
    }

    static QStringList Listed(TOrvHvacCustomSystem& System)
    {
        TOrvvarList sl;
        System.Vlist(sl);
        return sl.Lines();
    }
};

TEST_F(SystemListing, ASystemListsItsKindsAnswersAndLinks)
{
    TOrvHvacCustomSystem& unit = System(T::sys0, QStringLiteral("Air neuf"));
    TOrvHvacCustomSystem& system = System(T::sys8, QStringLiteral("Bureaux"));
    // The unit is made first, so the listed system is the second and has RefNo=2. This link gives
    // it HasAirMakeUp=Oui and SysAirMakeUp=Air neuf.
    unit.AddOutSideAirto(&system);
    system.AddSpace(building.BuildingSpaces().IndexOf(&AddSpace()));
    system.HeatingSystem().PreHeat().Source().SetTypeOf(TOrvHeatingSource::hsPropane);
    const QStringList lines = Listed(system);
    for (const char* line : {"Name=Bureaux",
                             "RefNo=2",
                             "TypeOf=RHFS",
                             "SubType=NONE",
                             "sysBuiltUp=Oui",
                             "sysZonal=Non",
                             "HasAirMakeUp=Oui",
                             "IsConnectedToPolyAirMakeUp=Oui",
                             "CommonSourceTypeOf=PROP",
                             "CommonSource=PROP",
                             "ThermostatType=PROPORTIONAL",
                             "WaterPumpControl=[1]",
                             "SystemTag=SYS8",
                             "NameSection=8",
                             "BuildingSpaces=1",
                             "SysOutsideAirTo=0",
                             "SysAirMakeUp=Air neuf",
                             "NeedChiller[Périphérique]=Non",
                             "NeedChiller[Central]=Oui",
                             "NeedChiller[total]=Oui",
                             "IsNew=Oui",
                             "SpaceHeatCorrection=0.0000"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;
    // filter matches any part of a line, so these keys must be missing whatever their value, while
    // contains above needs the whole line.
    for (const char* absent : {"OtherSystem=", "PlenumBuildingSpace="})
        EXPECT_TRUE(lines.filter(QString::fromUtf8(absent)).isEmpty()) << absent;
    // The values are sorted, the parts follow.
    EXPECT_LT(lines.indexOf("HasAirMakeUp=Oui"), lines.indexOf("TypeOf=RHFS"));

    gCaptionLanguage = TOrvLanguage::lgEnglish;
    EXPECT_TRUE(Listed(system).contains(QStringLiteral("NeedChiller[Peripheral]=No")));
}

TEST_F(SystemListing, ListingAnInvalidSystemLeavesNoMessage)
{
    // A system that serves nothing would be removed before a run.
    TOrvHvacCustomSystem& system = System(T::sys6, QStringLiteral("Vide"));
    const int warnings = building.Warnings().Count();
    // The second pass shows that a first listing leaves the answers and the warning count as they
    // were.
    for (int pass = 0; pass < 2; ++pass) {
        const QStringList lines = Listed(system);
        EXPECT_TRUE(lines.contains(QStringLiteral("IsValid=Non")));
        EXPECT_TRUE(lines.contains(QStringLiteral("HasNoBuildingSpaces=Oui")));
    }
    EXPECT_EQ(building.Warnings().Count(), warnings);
}

}  // namespace
