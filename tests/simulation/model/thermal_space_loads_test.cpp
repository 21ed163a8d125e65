#include "simulation/model/building_space.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/input_file_journal.h"
#include "simulation/model/support/space_fixture.h"

#include <QLocale>

namespace
{

using O = TOrvOrientation;

// The loads pass of the thermal spaces of a building without geometry, read
// from the engine input's journal under a French user locale (the file must
// not follow it).
class ThermalSpaceLoads : public SpaceFixture
{
protected:
    explicit ThermalSpaceLoads(TOrvCalculationType Type = TOrvCalculationType::ctDOE22) : SpaceFixture(Type)
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    }
    ~ThermalSpaceLoads() override
    {
        journal.reset();
        FreeGlobalInputFiles();
        QLocale::setDefault(QLocale::c());
    }

    // A north space of 100 ft² under a 10 ft zone, in a space of 400 ft²
    // with 10 ft walls leaking 0.5 cfm per ft² and a process of 1,000 Btu/h.
    TOrvCustomThermalSpace& NorthSpace(int Number)
    {
        space.SetZoneArea(400);
        space.Process().SetPowerBTUH(1000);
        space.OutsideWalls().SetHeight(10);
        space.OutsideWalls().SetInfiltrationFactor(0.5);
        zone.SetHeight(10);
        TOrvCustomThermalSpace& made = *zone.NewThermalSpace(Number);
        made.SetTypeOf(zone.TypeOf());
        made.SetArea(100);
        made.SetWallLengthDir(O::oNorth, 10);
        return made;
    }

    QStringList Written()
    {
        journal = std::make_unique<TOrvInputFileJournal>(EngineInputFile());
        building.ThermalSpaces().ExecuteLoad();
        return journal->Entries();
    }

    TOrvCustomBuildingSpace& space = AddSpace();
    TOrvCustomThermalZone& zone = *space.NewThermalZone(O::oNorth);
    std::unique_ptr<TOrvInputFileJournal> journal;
};

TEST_F(ThermalSpaceLoads, WritesItsTwelveKeysInOrderWithTheirFormats)
{
    NorthSpace(1).SetCaseNo(2);
    // Authored from the key order and formats of the loads pass.
    EXPECT_EQ(Written(), QStringList({
                             "value TZNAME=NORD #1",
                             "value TAG=SP-1-N1",
                             "value TAG_ZN=SP-1-N1",
                             "value IDEX=1",
                             "value AREA=100",
                             "value VOLUME=1000",
                             "value HEIGHT=10.0000",
                             "value PUIS_SR=250",
                             "value TYPE_SR=GAS",
                             "value DENS_IN=3.000",
                             "value INFF_IN=0.5000",
                             "value ALTNAME=Zone NORD #1, cas #2",
                         }));
}

TEST_F(ThermalSpaceLoads, SpacesAreWrittenInListOrderNumberedFromOne)
{
    NorthSpace(1);
    NorthSpace(2).SetAltName(QStringLiteral("Bureau"));
    QStringList names;
    for (const QString& entry : Written())
        if (entry.startsWith(QStringLiteral("value IDEX=")) || entry.startsWith(QStringLiteral("value ALTNAME=")))
            names << entry;
    // A space no splitting case made says so with case -1.
    EXPECT_EQ(names, QStringList({"value IDEX=1", "value ALTNAME=Zone NORD #1, cas #-1", "value IDEX=2",
                                  "value ALTNAME=Zone Bureau, cas #-1"}));
}

class ThermalSpaceLoadsEnergyPlus : public ThermalSpaceLoads
{
protected:
    ThermalSpaceLoadsEnergyPlus() : ThermalSpaceLoads(TOrvCalculationType::ctEPlus) {}
};

TEST_F(ThermalSpaceLoadsEnergyPlus, TagsAndFuelAreTheEnginesOwn)
{
    NorthSpace(1);
    const QStringList entries = Written();
    EXPECT_TRUE(entries.contains(QStringLiteral("value TAG=ZC-1-N1")));
    EXPECT_TRUE(entries.contains(QStringLiteral("value TYPE_SR=NaturalGas")));
}

// A geometric building's spaces carry their geometry's names only.
TEST_F(ThermalSpaceLoads, AGeometricSpaceWritesNoAlternateName)
{
    InstallOneGeometricSpace();
    space.NewThermalSpace();
    const QStringList entries = Written();
    EXPECT_TRUE(entries.contains(QStringLiteral("value TZNAME=ZC-1-1")));
    EXPECT_EQ(entries.last(), QStringLiteral("value ALTNAME="));
}

}  // namespace
