/*
 * Checks what a building space's Execute writes into the engine input: which keys and sections, in
 * which order and with which text. Written() keeps a journal while the given spaces run, and the
 * tests read its entries back as strings such as "value REFNO=1" or "section MATB", narrowed by
 * Sections() or Keys() where values do not matter. The engine input, the caption language and the
 * default locale are global, so the fixture sets the state it needs and its destructor undoes it.
 */
#include "framework/base/orv_types.h"
#include "simulation/model/building_space.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/input_file_journal.h"
#include "simulation/model/support/space_fixture.h"

#include <QLocale>
#include <QRegularExpression>

namespace
{

// The loads pass of building spaces into an engine input bound to the
// fixture's DOE-2.2 calculation, under a French user locale that the file
// must not follow. Expectations are authored from the key order.
class SpaceLoads : public SpaceFixture
{
protected:
    SpaceLoads()
    {
        // French writes a decimal comma, so a writer that followed the default locale would give
        // 70,5 where PC_T_H=70.5 is expected.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        EngineInputFile().InitAll(&calculation, QString(), true, u';', QString());
    }
    ~SpaceLoads() override
    {
        gCaptionLanguage = TOrvLanguage::lgFrench;
        // This destructor runs before SpaceFixture's own members go, so the input bound to the
        // calculation's address is freed while the calculation still exists.
        FreeGlobalInputFiles();
        QLocale::setDefault(QLocale::c());
    }

    // An office of 4,000 ft² heated by gas, with its set points.
    TOrvCustomBuildingSpace& Office()
    {
        // Every call adds a further space, so two calls in one test give the spaces that write
        // REFNO 1 and 2.
        TOrvCustomBuildingSpace& space = AddSpace();
        space.SetName(QStringLiteral("Bureau"));
        space.SetZoneArea(4000);
        space.SetHeatingSetPoint(70.5);
        space.SetCoolingSetPoint(75);
        space.SetMainSource(TOrvMnecbHeatingSource::chsNaturalGas);
        space.SetTypeOf(TOrvBuildingSpaceType::bstConditioned);
        space.SetMinOutsideAirByArea(true);
        return space;
    }

    // Runs the spaces in the order given and returns what they wrote. Each call makes a new
    // journal, so index 0 is the first entry of this call, and a test may call it repeatedly and
    // read the same index each time.
    QStringList Written(std::initializer_list<TOrvCustomBuildingSpace*> Spaces)
    {
        TOrvInputFileJournal journal(EngineInputFile());
        for (TOrvCustomBuildingSpace* space : Spaces)
            space->Execute();
        return journal.Entries();
    }

    static QStringList Sections(const QStringList& Entries)
    {
        return Entries.filter(QRegularExpression(QStringLiteral("^section ")));
    }

    // The entries' keys, values left out.
    static QStringList Keys(const QStringList& Entries)
    {
        QStringList keys;
        for (const QString& entry : Entries)
            keys << entry.section(u'=', 0, 0);
        return keys;
    }
};

TEST_F(SpaceLoads, WritesTheEightSpaceKeysFirstInOrder)
{
    TOrvCustomBuildingSpace& office = Office();
    // An undefined floor weight is written as 0, which settles the last of the eight expected
    // values.
    building.SetFloorWeight(TOrvFloorWeightType::fwtUndefined);
    const QStringList entries = Written({&office});
    ASSERT_GE(entries.size(), 8);
    // MAIN_SRC carries a caption, here in French, while ZONE_TYPE carries a fixed word and
    // outsideAirArea writes its flag as 1.
    EXPECT_EQ(entries.mid(0, 8), QStringList({"value BZNAME=Bureau", "value REFNO=1", "value PC_T_H=70.5",
                                              "value PC_T_C=75", "value MAIN_SRC=Gaz Naturel",
                                              "value ZONE_TYPE=CONDITIONED", "value outsideAirArea=1",
                                              "value FLOOR_W=0"}));
}

TEST_F(SpaceLoads, TheMainSourceFollowsTheCaptionLanguage)
{
    struct Case
    {
        TOrvMnecbHeatingSource Source;
        TOrvLanguage Language;
        const char* Caption;
    };
    const Case cases[] = {
        {TOrvMnecbHeatingSource::chsElectricity, TOrvLanguage::lgFrench, "Electricité"},
        {TOrvMnecbHeatingSource::chsNaturalGas, TOrvLanguage::lgEnglish, "Natural Gas"},
        {TOrvMnecbHeatingSource::chsMazoutOil, TOrvLanguage::lgEnglish, "Mazout Oil"},
        {TOrvMnecbHeatingSource::chsHeatPump, TOrvLanguage::lgFrench, "Thermopompe"},
        {TOrvMnecbHeatingSource::chsOther, TOrvLanguage::lgEnglish, "Other"},
    };
    TOrvCustomBuildingSpace& office = Office();
    for (const Case& c : cases) {
        gCaptionLanguage = c.Language;
        office.SetMainSource(c.Source);
        // MAIN_SRC is the fifth of the eight leading keys, hence index 4. The captions are UTF-8
        // literals, and fromUtf8 keeps the é of Electricité intact.
        EXPECT_EQ(Written({&office}).at(4), QStringLiteral("value MAIN_SRC=") + QString::fromUtf8(c.Caption));
    }
}

TEST_F(SpaceLoads, EachSpaceWritesUnderItsOwnNumberAndTheBaseMaterialsOnce)
{
    TOrvCustomBuildingSpace& first = Office();
    TOrvCustomBuildingSpace& second = Office();
    SetWalls(first, 10, 400);
    SetWalls(second, 10, 200);
    second.Roof().SetArea(1000);
    const QStringList entries = Written({&first, &second});
    // Both spaces have walls that need the base materials, yet the shared section must be written
    // only for the first of them.
    EXPECT_EQ(Sections(entries).count(QStringLiteral("section MATB")), 1);
    // The input's suffix is left at the number of the last space run. The same number ends the
    // material names, so the two north walls get MAT-EW-N.1 and MAT-EW-N.2 and do not share one
    // definition.
    EXPECT_EQ(EngineInputFile().suf(), 2);
    EXPECT_TRUE(entries.contains(QStringLiteral("value REFNO=2")));
    EXPECT_TRUE(entries.contains(QStringLiteral("value MAT=MAT-EW-N.1")));
    EXPECT_TRUE(entries.contains(QStringLiteral("value MAT=MAT-EW-N.2")));
    // Without geometry the roof writes its materials too.
    EXPECT_TRUE(entries.contains(QStringLiteral("value MAT=MAT-RO.2")));
}

TEST_F(SpaceLoads, AGeometryThatBringsItsMaterialsLeavesThemOut)
{
    // The factory is replaced before NewGeometry, so that the building gets a geometry that
    // declares its materials as imported.
    project.MakeGeometry = [](int) -> std::unique_ptr<IOrvBuildingGeometry> {
        auto geometry = std::make_unique<TFakeGeometry>();
        geometry->ImportMaterials = true;
        return geometry;
    };
    building.NewGeometry(1);
    TOrvCustomBuildingSpace& office = Office();
    SetWalls(office, 10, 400);
    const QStringList entries = Written({&office});
    // Walls like these made the previous test write MATB and MAT entries. With imported materials
    // both have to disappear, although the walls still have their areas.
    EXPECT_TRUE(Sections(entries).isEmpty());
    EXPECT_FALSE(Keys(entries).contains(QStringLiteral("value MAT")));
}

TEST_F(SpaceLoads, LoadsFollowInInfiltrationOccupancyLightingOutletsProcessOrder)
{
    TOrvCustomBuildingSpace& office = Office();
    // Only the source is set and the power is left as it was. The process keys are still expected,
    // with DENS_SR as the last density.
    office.Process().SetEnergySource(TOrvHeatingSource::hsNaturalGas);
    const QStringList keys = Keys(Written({&office}));
    const QStringList densities = keys.filter(QRegularExpression(QStringLiteral("^value DENS_")));
    // The suffixes stand in the order of the test's name: IN for infiltration, OC for occupancy,
    // EC for lighting, EQ for outlets and SR for the process.
    EXPECT_EQ(densities, QStringList({"value DENS_IN", "value DENS_OC", "value DENS_EC", "value DENS_EQ",
                                      "value DENS_SR"}));
    // FLOOR_W is the last of the eight space keys, so its place before DENS_IN puts that whole
    // block ahead of the loads.
    EXPECT_LT(keys.indexOf(QStringLiteral("value FLOOR_W")), keys.indexOf(QStringLiteral("value DENS_IN")));
    EXPECT_EQ(keys.last(), QStringLiteral("value CH_TOT_SR"));
}

}  // namespace
