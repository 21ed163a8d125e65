/*
 * Checks the entries that the building's list of spaces writes to the engine input in the systems
 * pass, and their order. ExecuteSystem on the list writes the space's set points and schedules,
 * then the keys of the engine's own ExecuteSystem2, then those of the thermal zones and spaces
 * below it. The fixture prepares the input and its library and adds one numbered space. A test
 * then gives that space a system and thermal spaces before Written() runs the pass under a
 * journal.
 */
#include "simulation/model/building_space.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/input_file_journal.h"
#include "simulation/model/support/space_fixture.h"
#include "simulation/model/thermal_zone.h"

#include <QLocale>

namespace
{

// A space of an engine that adds a key of its own to the systems pass.
class TEngineSpace : public TOrvCustomBuildingSpace
{
public:
    using TOrvCustomBuildingSpace::TOrvCustomBuildingSpace;
    // The pass calls this after the space's own keys. The marker it writes is expected right after
    // coolfunc and before plenum, so it shows where an engine's additions land.
    void ExecuteSystem2() override
    {
        EngineInputFile().addText(QStringLiteral("ENGINE_KEY"), QStringLiteral("1"));
    }
};

// The systems pass of a DOE-2.2 building without geometry, read from the
// engine input's journal under a French user locale (the file must not
// follow it). The input's library holds the space's set-point schedules.
class SpaceSystemsPass : public SpaceFixture
{
protected:
    SpaceSystemsPass()
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        TOrvInputFile& input = EngineInputFile();
        input.InitAll(&calculation, QString(), true, u'$', QString());
        // The section names join SY, the schedule index S1, and PC for heating or PR for cooling,
        // so a space with index S1 finds both.
        input.loadLib(TStringList({"[==SY-S1-PC==]", "$ heating", "[==SY-S1-PR==]", "$ cooling"}));
        auto made = std::make_unique<TEngineSpace>(&building);
        // The pointer is taken before the move, because the list owns the space afterwards and
        // made is left empty.
        space = made.get();
        building.BuildingSpaces().Add(std::move(made));
        // This number becomes the middle part of the tags, as in ZC-1-N1 and SP-1-N1.
        space->SetRefNo(1);
    }
    ~SpaceSystemsPass() override
    {
        FreeGlobalInputFiles();
        QLocale::setDefault(QLocale::c());
    }

    QStringList Written()
    {
        TOrvInputFileJournal journal(EngineInputFile());
        building.BuildingSpaces().ExecuteSystem();
        return journal.Entries();
    }

    // Members of this class are destroyed before those of SpaceFixture, so the system goes before
    // the building whose address it was given.
    TOrvHvacCustomSystem system{&building, TOrvHvacSystemType::sys6, TOrvHvacSystemType::sys6};
    TOrvCustomBuildingSpace* space = nullptr;
};

TEST_F(SpaceSystemsPass, WritesSetPointsSchedulesEngineKeysThenItsThermalSpaces)
{
    space->SetName(QStringLiteral("Bureau"));
    space->SetTypeOf(TOrvBuildingSpaceType::bstConditioned);
    space->SetZoneArea(400);
    space->SetHeatingSetPoint(70.5);
    space->SetCoolingSetPoint(75);
    space->SetNightSetBack(true);
    space->SetScheduleIdx(QStringLiteral("S1"));
    // 15 per person at 100 ft² per person is 15 / 100 = 0.15 per ft², written below as
    // Q_CFM_AN_A=0.150000.
    space->SetMinOutsideAir(15);
    space->Occupancy().SetDensity(100);
    // The thermal space gets its share by area: 400 × 100 / 400 = 100, written as EVAC_CFM_Z.
    space->ExhaustSpec().SetFlow(400);
    // The argument is the space's place in the building's list, counted from 0, and not its RefNo,
    // which is 1.
    system.AddSpace(0);
    TOrvCustomThermalZone& zone = *space->NewThermalZone(TOrvOrientation::oNorth);
    // The orientation and the number 1 come back as N1 in the tags and as NORD #1 in the name.
    TOrvCustomThermalSpace& north = *zone.NewThermalSpace(1);
    north.SetTypeOf(TOrvOrientation::oNorth);
    north.SetArea(100);
    // 1e9 is far above what the file takes for this key, so it is written as the cap 99999999.
    north.SetBaseBoardRating(1e9);
    north.SetAreaVavBoxRatio(0.25);

    // Authored from the key orders and formats of both systems passes; the
    // system does not cool, so the space needs the cooling function.
    EXPECT_EQ(Written(), QStringList({
                             "value CH_T=70.5",
                             "value RF_T=75",
                             "value SY_PC=SY-S1-PC",
                             "schedule SY-S1-PC",
                             "value SY_PR=SY-S1-PR",
                             "value SY_PR=SY-S1-PR",
                             "schedule SY-S1-PR",
                             "value coolfunc=1",
                             "value ENGINE_KEY=1",
                             "value plenum=0",
                             "value TAG_ZN=ZC-1-N1",
                             "value TAG_SP=SP-1-N1",
                             "value ZNAME=NORD #1",
                             "value BZNAME=Bureau",
                             "value ZONE_TYPE=CONDITIONED",
                             "value EVAC_CFM_Z=100",
                             "value PUIS_CH_Z=99999999",
                             "value PC_OUV=1",
                             "value PC_OUV_Z=0.25",
                             "value Q_CFM_AN_Z=15",
                             "value Q_CFM_AN_A=0.150000",
                             "value BDE_MORTE_Z=0",
                         }));
}

TEST_F(SpaceSystemsPass, AGeometricPlenumIsTaggedByItsGeometry)
{
    InstallOneGeometricSpace(true);
    system.AddSpace(0);
    // This thermal space is made without an orientation, so its zone tag is ZC-1-1, without the
    // letter seen in ZC-1-N1.
    space->NewThermalSpace();
    const QStringList entries = Written();
    EXPECT_TRUE(entries.contains(QStringLiteral("value plenum=1")));
    EXPECT_TRUE(entries.contains(QStringLiteral("value TAG_ZN=ZC-1-1")));
}

}  // namespace
