// The DOE-2 thermal spaces' walls and windows, the building spaces that
// write nothing, and the DOE-2 systems' keywords, sizing and dummy spaces.
#include "doe2_building_fixture.h"

#include "simulation/engines/doe2/doe2_hvac_system.h"
#include "simulation/engines/doe2/doe2_thermal_space.h"
#include "simulation/model/building_space.h"
#include "simulation/model/building_spaces.h"
#include "simulation/model/envelope_surfaces.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/hvac_systems.h"
#include "simulation/model/input_file_journal.h"
#include "simulation/model/simulated_hvac_systems.h"
#include "simulation/model/thermal_spaces.h"
#include "simulation/model/water_loops.h"

#include <QRegularExpression>

namespace
{

// Authored marker library: the wall and window sections print their keys.
const QStringList SurfaceLibrary{
    "[==LOAD.Z1==]", "$ LOAD.Z1 <#TAG>",
    "[==EW1==]",     "<#NAME_EW> = <#TYPE_EW> H=<#H_EW> W=<#W_EW> AZ=<#A_EW> CONS=<#CONS_EW> ..",
    "[==WD1==]",     "<#NAME_WD> = <#TYPE_WD> H=<#H_WD> W=<#W_WD> AZ=<#A_WD> CONS=<#CONS_WD> ..",
};

// Loads a template library short enough for the written input to be compared line by line: a
// placeholder such as H_EW is replaced by a value of the wall being written. googletest builds a
// new fixture for each TEST_F, so the library is loaded again before every test body.
class Doe2SpacesAndSystems : public TDoe2Buildings
{
protected:
    Doe2SpacesAndSystems() { EngineInputFile().loadLib(TStringList(SurfaceLibrary)); }

    // A conditioned space facing south with a 40 ft by 10 ft south wall
    // whose windows take Ratio of its area, and its one thermal space.
    TOrvCustomThermalSpace& SouthSpace(double Ratio)
    {
        TOrvCustomBuildingSpace* space = Programme().NewSpace();
        space->SetTypeOf(TOrvBuildingSpaceType::bstConditioned);
        // The height of 10 and the wall lengths set below must agree with this area: 40 ft by 10
        // ft is 400 square feet. The window area is a share of the same figure, so a Ratio of 0.25
        // gives 100, while a Ratio above 1 asks for more window than wall.
        space->OutsideWalls().SetHeight(10);
        space->OutsideWalls().Wall(TOrvOrientation::oSouth)->SetArea(400);
        space->OutsideWindows().Window(TOrvOrientation::oSouth)->SetArea(400 * Ratio);
        TOrvCustomThermalSpace* thermal = space->NewThermalSpace();
        thermal->SetTypeOf(TOrvOrientation::oSouth);
        thermal->SetTypeOfZone(TOrvThermalSpaceType::tstNoFloorRoof);
        thermal->SetWallLengthDir(TOrvOrientation::oSouth, 40);
        // The east side gets a length but neither a wall area nor a window, so a caller can see
        // that a side without glass still writes its wall and no window line.
        thermal->SetWallLengthDir(TOrvOrientation::oEast, 20);
        return *thermal;
    }
    // Keeps the lines that begin with a wall or window name, in the order they were written, and
    // so drops the "$ LOAD.Z1" line. A caller comparing the whole list checks the order and the
    // absence of extra surfaces as well as the text.
    static QStringList Surfaces()
    {
        return EngineInputFile().ListInput.Lines().filter(QRegularExpression(QStringLiteral("^(EW|WD)")));
    }
};

TEST_F(Doe2SpacesAndSystems, AWindowIsTheWallScaledByTheRootOfItsRatio)
{
    // Both sides of the window shrink by the root of the ratio, which keeps the wall's
    // proportions. For 0.25 the root is 0.5, so 10 by 40 becomes 5 by 20, or 100 square feet, a
    // quarter of 400. For 1.7 the root would give about 13 by 52, but the window stops at the
    // wall's own 10 by 40.
    struct
    {
        double Ratio;
        const char* Window;
    } cases[] = {
        {0.25, "WD1 = WINDOW H=5.00 W=20.00 AZ=180 CONS=GLA-S.1 .."},
        {1.7, "WD1 = WINDOW H=10.00 W=40.00 AZ=180 CONS=GLA-S.1 .."},
    };
    for (const auto& c : cases) {
        // The cases share one building, so the space of the previous case is removed before the
        // next one is made, and the input is started again before it is written.
        Programme().Clear();
        TOrvCustomThermalSpace& space = SouthSpace(c.Ratio);
        Calculation().InitInputFile(true);
        EngineInputFile().Setsuf(1);
        space.ExecuteLoad();
        // The tag is read from the space instead of being spelled out, so the expected names do
        // not depend on how spaces are numbered. The WD1 in the case table is only a placeholder
        // for it.
        const QString tag = space.Tag2();
        // The east wall has no windows; the south wall is the space's own
        // side and its names take no letter.
        EXPECT_EQ(Surfaces(),
                  (QStringList{"EW" + tag + "E = EXTERIOR-WALL H=10.00 W=20.00 AZ=90 CONS=CST-EW-E.1 ..",
                               "EW" + tag + " = EXTERIOR-WALL H=10.00 W=40.00 AZ=180 CONS=CST-EW-S.1 ..",
                               QString::fromLatin1(c.Window).replace("WD1", "WD" + tag)}))
            << c.Ratio;
    }
}

TEST_F(Doe2SpacesAndSystems, ASpaceThatIsNotRealWritesNothing)
{
    for (TOrvBuildingSpaceType type :
         {TOrvBuildingSpaceType::bstUndefined, TOrvBuildingSpaceType::bstDummy}) {
        TOrvCustomBuildingSpace* space = Programme().NewSpace();
        space->SetTypeOf(type);
        // The thermal space gives the building space something it could write, so an empty input
        // comes from the space's type and not from its having no contents.
        space->NewThermalSpace();
        Calculation().InitInputFile(true);
        space->Execute();
        EXPECT_TRUE(EngineInputFile().ListInput.IsEmpty()) << int(type);
        // The sizing check passes for such a space although no listing has been read.
        EXPECT_TRUE(space->CheckUnderSizing());
    }
}

TEST_F(Doe2SpacesAndSystems, SystemsTakeTheirDoe2KeywordAndTheirPartsSupplyControls)
{
    TOrvHvacCustomSystem* system =
        Programme().NewHvac(TOrvHvacSystemType::sys9, TOrvHvacSystemType::sys4, false);
    // This check must come before the next cast: a failed cast to a pointer gives null, which the
    // test can report, while a failed cast to a reference throws.
    ASSERT_NE(dynamic_cast<TOrvDoe2HvacSystem*>(system), nullptr);
    auto& doe2 = dynamic_cast<TOrvDoe2HvacSystem&>(*system);
    EXPECT_EQ(doe2.GetDoe2SystemType(), QStringLiteral("VAVS"));
    // A multizone make-up air unit takes its sub-type's keyword.
    doe2.SetsysMultiZone(true);
    // Both flags are set before the keyword is asked for again. The system was made as sys9 with
    // sub-type sys4, so the answer moves from VAVS, the keyword of sys9, to PSZ, that of sys4.
    doe2.SetsysMakeUpAir(true);
    EXPECT_EQ(doe2.GetDoe2SystemType(), QStringLiteral("PSZ"));
    // Expected control codes for each supply air mode. The heating column holds for sys4 only,
    // since sys7 answers 2 in every mode, even the undefined one; the cooling column holds for
    // both types.
    struct
    {
        TOrvInputAirTemperatureMode Mode;
        int Heating;
        int Cooling;
    } modes[] = {{TOrvInputAirTemperatureMode::iatmConstant, 4, 1},
                 {TOrvInputAirTemperatureMode::iatmSeason, 4, 4},
                 {TOrvInputAirTemperatureMode::iatmSpaces, 2, 3},
                 {TOrvInputAirTemperatureMode::iatmUndefined, 0, 0}};
    for (TOrvHvacSystemType type : {TOrvHvacSystemType::sys4, TOrvHvacSystemType::sys7}) {
        // The same system changes type in place and keeps the multizone and make-up air flags set
        // above, so the control codes are checked with both flags on.
        doe2.SetTypeOf(type);
        for (const auto& m : modes) {
            doe2.VentilationSystem().SetInputAirTemperatureMode(m.Mode);
            EXPECT_EQ(doe2.HeatingSystem().GetTemperatureControl(),
                      type == TOrvHvacSystemType::sys7 ? 2 : m.Heating)
                << int(m.Mode);
            EXPECT_EQ(doe2.CoolingSystem().GetTemperatureControl(), m.Cooling) << int(m.Mode);
        }
    }
}

TEST_F(Doe2SpacesAndSystems, AProposedSystemServingItsTwinsSpacesIsNotSized)
{
    // An existing building's two buildings, each with one space and one
    // system of the same records.
    Project.reset();
    Project = std::make_unique<TOrvProject>(TOrvProjectType::ptExistingBuilding, DefaultCalculationTypes,
                                            TOrvRuleTypes{TOrvRuleType::rtGistol}.Bits());
    TOrvCustomRule& rule = *TOrvRules(Calculation()).Gistol();
    TOrvCustomBuilding* buildings[] = {rule.Breference(), rule.Bproposed()};
    TOrvHvacCustomSystem* systems[2] = {};
    for (int i = 0; i < 2; ++i) {
        TOrvCustomBuildingSpace* space = buildings[i]->NewSpace();
        // Both buildings get the same record ids, so the proposed system and its space have a
        // counterpart in the reference building. AddSpace takes the space's position in its own
        // building, here 0 for the only one.
        space->SetXMLID(QStringLiteral("space-1"));
        space->SetTypeOf(TOrvBuildingSpaceType::bstConditioned);
        systems[i] = buildings[i]->NewHvac(TOrvHvacSystemType::sys4, TOrvHvacSystemType::sys4, false);
        systems[i]->SetXMLID(QStringLiteral("system-1"));
        systems[i]->AddSpace(0);
    }
    // The rule answers for the building it runs.
    rule.SetBuilding(buildings[0]);
    EXPECT_TRUE(systems[0]->GetGoAutoSize());
    // The switch must come before the question, as the answer depends on which building the rule
    // is running. The two systems are set up alike, yet the reference one is sized and the
    // proposed one is not.
    rule.SetBuilding(buildings[1]);
    EXPECT_FALSE(systems[1]->GetGoAutoSize());
    // Another space for the proposed system makes it sized again.
    TOrvCustomBuildingSpace* more = buildings[1]->NewSpace();
    // No space of the reference building has this id, so the two systems no longer serve the same
    // spaces.
    more->SetXMLID(QStringLiteral("space-2"));
    systems[1]->AddSpace(1);
    EXPECT_TRUE(systems[1]->GetGoAutoSize());
}

TEST_F(Doe2SpacesAndSystems, AMakeUpAirUnitWritesItsDummySpaceLoads)
{
    EngineInputFile().loadLib(TStringList(QStringList{"[==LOAD.Z3==]", "$ LOAD.Z3 <#TAG> <#TZNAME>"}));
    TOrvHvacCustomSystem* unit =
        Programme().NewHvac(TOrvHvacSystemType::sys0, TOrvHvacSystemType::sys4, false);
    unit->SetsysMultiZone(true);
    unit->SetsysMakeUpAir(true);
    Calculation().InitInputFile(true);
    // This one call both creates the dummy space and writes its load section; no building space is
    // executed. Comparing the complete list of lines below also shows that nothing else was
    // written.
    Programme().HvacSystems().AddDummySpace();
    const QString number = QString::number(unit->RefNo());
    EXPECT_EQ(EngineInputFile().ListInput.Lines(),
              QStringList{"$ LOAD.Z3 " + Calculation().TagSpace() + "-" + number + "-AM Air Make-Up - " +
                          unit->GetTag()});
    // The count is asserted, not just expected, because the next line takes the first item and the
    // checks after it dereference it.
    ASSERT_EQ(unit->ThermalSpaces().Count(), 1);
    const TOrvCustomThermalSpace* dummy = unit->ThermalSpaces().GetItem(0);
    EXPECT_EQ(dummy->Name(), "Zone Air-MakeUp #" + number);
    EXPECT_EQ(dummy->TagSystems(), "ZC-" + number + "-AM");
    EXPECT_EQ(dummy->BuildingSpace()->Area(), 0);
    // The space behind the dummy is not real and has no area, yet its load was written. Executing
    // a building space that is not real writes nothing, so the dummy's section has to come from
    // the systems.
    EXPECT_FALSE(dummy->BuildingSpace()->IsReal());
    EXPECT_EQ(Programme().ThermalSpaces().Count(), 1);
}

}  // namespace

namespace
{

TEST_F(Doe2SpacesAndSystems, ASimulatedSystemReadsTheSystemsReportsByItsTag)
{
    TOrvDoe2Building& building = Programme();
    building.NewHvac(TOrvHvacSystemType::sys4, TOrvHvacSystemType::sys4, false);
    // Without the listing read, every value is 0.
    building.SimulatedHvacSystems().SetNames({QStringLiteral("SYS-1")});
    // The first run works from the given name alone: it makes one system whose values are 0 and
    // whose type is empty.
    building.SimulatedHvacSystems().Execute();
    ASSERT_EQ(building.SimulatedHvacSystems().Count(), 1);
    EXPECT_EQ(building.SimulatedHvacSystems().GetItem(0)->GetSsbValue(3, 0), 0);
    EXPECT_TRUE(building.SimulatedHvacSystems().GetItem(0)->TypeOf().isEmpty());
    Read(building, AuthoredDoe2Listing(doe2_test::Doe21));
    // The systems have to be executed again after the listing is read. The count stays at 1, so a
    // second run does not add a duplicate.
    building.ExecuteSimulatedSystems();
    ASSERT_EQ(building.SimulatedHvacSystems().Count(), 1);
    const TOrvSimulatedHvacSystem& simulated = *building.SimulatedHvacSystems().GetItem(0);
    EXPECT_EQ(simulated.GetTag(), QStringLiteral("SYS-1"));
    EXPECT_DOUBLE_EQ(simulated.GetSsbValue(3, 0), 2.5);
    // The arguments are the item and the month, both counted from 0. Item 1 answers 0 even with
    // the listing read, while item 3 has 2.5 for January.
    EXPECT_DOUBLE_EQ(simulated.GetSsbValue(1, 0), 0);
    EXPECT_DOUBLE_EQ(simulated.GetSshValue(1, 0), 6);
    EXPECT_EQ(simulated.TypeOf(), QStringLiteral("PSZ"));
}

}  // namespace

namespace
{

TEST_F(Doe2SpacesAndSystems, BaseboardsLeaveOnlyTheCoolingUnderSizingCheck)
{
    TOrvCustomBuildingSpace& space = *Programme().NewSpace();
    space.SetTypeOf(TOrvBuildingSpaceType::bstConditioned);
    TOrvHvacCustomSystem* system =
        Programme().NewHvac(TOrvHvacSystemType::sys6, TOrvHvacSystemType::sysNil, true);
    system->SetsysCentral(true);
    system->CoolingSystem().SetEnabled(true);
    system->AddSpace(0);
    // The system was given the building space before this thermal space existed. Its systems tag
    // is needed below to make the listing's page belong to it.
    const TOrvCustomThermalSpace& thermal = *space.NewThermalSpace();
    // The engine found the space short of heat for 150 hours and of cold
    // for 120.
    QStringList listing =
        Edited(QStringLiteral("  JAN  0 0 0 0 0 0 5 7"), QStringLiteral("  JAN  0 0 0 0 0 0 147 119"))
            .Lines();
    // The authored page is titled for S1. Its title must carry this thermal space's tag, or the
    // hours would not be found for the space.
    listing.replaceInStrings(QStringLiteral("SUMMARY FOR S1"),
                             QStringLiteral("SUMMARY FOR ") + thermal.TagSystems());
    Read(Programme(), TStringList(listing));
    EXPECT_DOUBLE_EQ(space.UnderSizingHours(0), 150);
    // Keeps the first word of each message, its code, so the checks do not depend on the wording.
    // The lambda reads Messages at each call and therefore sees the list after it has been
    // cleared.
    const auto codes = [this] {
        QStringList found;
        for (const QString& message : Messages)
            found << message.section(u' ', 0, 0);
        return found;
    };
    EXPECT_FALSE(space.CheckUnderSizing());
    EXPECT_EQ(codes(), QStringList{QStringLiteral("100054")});

    // Clearing leaves only what the second check reports. The hours stay the same; with an
    // electric baseboard the check passes and gives a different single code.
    Messages.clear();
    system->HeatingSystem().BaseBoard().Source().SetTypeOf(TOrvHeatingSource::hsElectricity);
    EXPECT_TRUE(space.CheckUnderSizing());
    EXPECT_EQ(codes(), QStringList{QStringLiteral("200005")});
}

TEST_F(Doe2SpacesAndSystems, AHeatPumpSystemWritesItsLoopsKeysWithoutTheLoopsSections)
{
    auto* loop = dynamic_cast<TOrvHpWaterLoop*>(Programme().HpWaterLoop());
    ASSERT_NE(loop, nullptr);
    TOrvCustomBuildingSpace& space = *Programme().NewSpace();
    space.SetTypeOf(TOrvBuildingSpaceType::bstConditioned);
    TOrvHvacCustomSystem* system =
        Programme().NewHvac(TOrvHvacSystemType::sys3, TOrvHvacSystemType::sysNil, true);
    system->AddSpace(0);
    space.NewThermalSpace();
    Calculation().InitInputFile(true);
    // The journal is made after the input is started and before the parts run, so its entries come
    // from writing this system.
    TOrvInputFileJournal journal(EngineInputFile());
    system->ExecuteParts();
    const QString tag = loop->Tag();
    // The loop's own keys and its heat-pump keys.
    for (const char* key : {"NAME=", "T_ALIM=", "DIM=", "VOLUME=", "T_MIN=", "VALVE=", "CH_HP="}) {
        const QString entry = QStringLiteral("value ") + tag + QLatin1String(key);
        // An entry for a value goes on after the key, so it is looked up by part of its text. The
        // section entries below are looked up with contains, which compares the whole entry.
        EXPECT_FALSE(journal.Entries().filter(entry).isEmpty()) << entry.toStdString();
    }
    EXPECT_FALSE(journal.Entries().contains(QStringLiteral("section LOOP")));
    EXPECT_FALSE(journal.Entries().contains(QStringLiteral("section PUMP")));

    // Another kind leaves the loop alone.
    TOrvHvacCustomSystem* other =
        Programme().NewHvac(TOrvHvacSystemType::sys2, TOrvHvacSystemType::sysNil, true);
    // A second journal separates this system's entries from those of the heat-pump system, which
    // did write the loop's DIM key.
    TOrvInputFileJournal second(EngineInputFile());
    other->ExecuteParts();
    EXPECT_TRUE(second.Entries().filter(QStringLiteral("value ") + tag + QStringLiteral("DIM=")).isEmpty());
}

}  // namespace
