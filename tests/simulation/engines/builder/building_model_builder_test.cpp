/*
 * Runs whole builds and checks what the builder carries from the study and the stored geometry
 * text into the proposed building: footprint, plenum, floor weight, domestic hot water and
 * exterior lighting. Most values are chosen so that a conversion or a mix-up shows in the result.
 * The engine comes from Environment.CalculationType, which has to be set before a build because
 * both the build and the look-up of its result depend on it. The buildings handed out belong to
 * the fixture's Project and end with it.
 */
#include "builder_fixture.h"

#include "simulation/engines/builder/building_model_builder.h"
#include "simulation/engines/builder/model_builder_state.h"
#include "simulation/model/domestic_hot_water.h"
#include "simulation/model/exterior_lighting.h"
#include "simulation/model/plant_assignment.h"
#include "simulation/project/geometry/building_geometry.h"
#include "simulation/project/rules/custom_rule.h"
#include "simulation/project/rules/rules.h"

namespace
{

using namespace builder_test;

// A rectangle footprint of one floor as the geometry editor stores it.
QString Rectangle(const QString& More = {})
{
    // The four window ratios differ so that a façade read into the wrong slot is noticed.
    return QStringLiteral("<Root><Info><Forme>1</Forme><TypeZonage>1</TypeZonage><NbEtage>1</NbEtage>"
                          "<HauteurMurs>3.5</HauteurMurs><HauteurPlenum>3</HauteurPlenum>"
                          "<Longueur1>30</Longueur1><Largeur1>20</Largeur1>"
                          "<W2WRatioNorth>0.1</W2WRatioNorth><W2WRatioEast>0.2</W2WRatioEast>"
                          "<W2WRatioSouth>0.3</W2WRatioSouth><W2WRatioWest>0.4</W2WRatioWest>") +
           More + QStringLiteral("</Info></Root>");
}

// The geometry is XML carried as the text of an element of another XML document. Unescaped, its
// tags would be read as elements of that outer document.
QString Escaped(const QString& Text)
{
    return Text.toHtmlEscaped();
}

class BuildingModelBuilder : public BuilderTest
{
protected:
    // The Dovra rule's proposed building of a build in geometry mode.
    TOrvCustomBuilding* BuildGeometry(const QString& GeometryText, const QString& Study = {})
    {
        // One project at a time: each puts back the look-up defaults it found.
        Project.reset();
        // BldgZoneGeoMode goes into the study part and the footprint into the other part. The
        // builder needs both: without the mode, a valid footprint is left unused.
        Project = Build(Document(V("BldgZoneGeoMode", 1) + Study,
                                 V("CustomWeatherData", 5) + QStringLiteral("<EPlusGeoInfo>") +
                                     Escaped(GeometryText) + QStringLiteral("</EPlusGeoInfo>")),
                        {TOrvRuleType::rtDovra});
        // The building is valid until the next call or reset of Project, so a test must finish
        // reading one before it builds another.
        return TOrvRules(*Project->Calculations().Find(Environment.CalculationType)).Dovra()->Bproposed();
    }

    static TOrvCustomBuildingGeometry* GeometryOf(TOrvCustomBuilding* Building)
    {
        // A building without geometry gives null here too, since casting a null pointer yields
        // null.
        return dynamic_cast<TOrvCustomBuildingGeometry*>(Building->Geometry());
    }

    std::unique_ptr<TOrvProject> Project;
};

TEST_F(BuildingModelBuilder, DoeTwoModelsNoPlenumHeight)
{
    // The footprint asks for a plenum of 3 in all three rows; DOE-2 alone brings it down to 0.
    const std::pair<TOrvCalculationType, double> cases[] = {{TOrvCalculationType::ctDOE2, 0.0},
                                                            {TOrvCalculationType::ctEPlus, 3.0},
                                                            {TOrvCalculationType::ctDOE22, 3.0}};
    for (const auto& [engine, plenum] : cases) {
        Environment.CalculationType = engine;
        TOrvCustomBuildingGeometry* geometry = GeometryOf(BuildGeometry(Rectangle()));
        ASSERT_NE(geometry, nullptr);
        EXPECT_DOUBLE_EQ(geometry->PlenumHeight(), plenum);
    }
}

TEST_F(BuildingModelBuilder, CopiesTheFootprintAndBuildsItsSpaces)
{
    TOrvCustomBuildingGeometry* geometry = GeometryOf(BuildGeometry(Rectangle()));
    ASSERT_NE(geometry, nullptr);
    EXPECT_EQ(geometry->TypeOf(), TOrvBuildingGeometryType::bgtRectangle);
    EXPECT_EQ(geometry->NbOfFloors(), 1);
    EXPECT_DOUBLE_EQ(geometry->WallsHeight(), 3.5);
    EXPECT_DOUBLE_EQ(geometry->Length1(), 30);
    // The index counts from 1 in the order north, east, south, west, so 0.1 to 0.4 land at 1 to 4.
    EXPECT_DOUBLE_EQ(geometry->WindowToWallRatio(1), 0.1);
    EXPECT_DOUBLE_EQ(geometry->WindowToWallRatio(2), 0.2);
    EXPECT_DOUBLE_EQ(geometry->WindowToWallRatio(3), 0.3);
    EXPECT_DOUBLE_EQ(geometry->WindowToWallRatio(4), 0.4);
    // Checks only that the footprint produced spaces, not how many.
    EXPECT_GT(geometry->GeometricSpaceCount(), 0);
}

TEST_F(BuildingModelBuilder, ARootWithoutChildrenOrNoGeometryModeMakesNoGeometry)
{
    // An empty root, no text and mere blanks all count as having no geometry and raise nothing,
    // unlike the broken text of the next test.
    for (const QString& text : {QStringLiteral("<Root/>"), QString(), QStringLiteral(" \n")}) {
        EXPECT_EQ(BuildGeometry(text)->Geometry(), nullptr);
        // The build after the loop does not go through BuildGeometry, so the last project must
        // already be gone by then.
        Project.reset();
    }
    // The same valid rectangle, but with an empty study part and so no geometry mode.
    Project = Build(Document({}, V("CustomWeatherData", 5) + QStringLiteral("<EPlusGeoInfo>") +
                                     Escaped(Rectangle()) + QStringLiteral("</EPlusGeoInfo>")),
                    {TOrvRuleType::rtDovra});
    EXPECT_EQ(TOrvRules(*Project->Calculations().Find(TOrvCalculationType::ctDOE2)).Dovra()->Bproposed()->Geometry(),
              nullptr);
}

TEST_F(BuildingModelBuilder, AnUnreadableGeometryStopsTheBuild)
{
    try {
        // The tags are never closed, so the text cannot be parsed. The exception leaves the build
        // before Project is assigned, and Project stays null.
        BuildGeometry(QStringLiteral("<Root><Info>"));
        FAIL() << "no exception";
    } catch (const EOrvException& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Géométrie du bâtiment illisible : "))) << e.Message().toStdString();
    }
    // The builder's state can still be reached after the failure and must not keep pointing at the
    // abandoned building.
    EXPECT_EQ(ModelBuilderState().CurrentBuilding, nullptr);
    // The building's log group is closed all the same.
    Log.AddGroup(QStringLiteral("after"), TKestoMsgType::kmtInfo, TKestoMsgLevel::kmlEndUserLevel);
    EXPECT_EQ(LogGroups().back(), QStringLiteral("after"));
}

TEST_F(BuildingModelBuilder, TakesTheFloorWeightOfTheStudy)
{
    const std::pair<int, TOrvFloorWeightType> cases[] = {{1, TOrvFloorWeightType::fwtLight},
                                                         {3, TOrvFloorWeightType::fwtHeavy}};
    // The bare root makes no geometry, which shows that the floor weight does not depend on a
    // footprint.
    for (const auto& [code, weight] : cases)
        EXPECT_EQ(BuildGeometry(QStringLiteral("<Root/>"), V("BldgConstructionType", code))->FloorWeight(), weight);
}

// The study's domestic hot water and exterior lighting, a second rule
// taking the lamp kind that the Dovra rule keeps.
TEST_F(BuildingModelBuilder, TakesTheStudysHotWaterAndExteriorLighting)
{
    // Several values change on the way: an efficiency of 80 percent becomes the ratio 100 / 80 =
    // 1.25, schedule 11 becomes the two-digit hexadecimal "0B", and the consumption is divided by
    // 3.41214163312794 to give 1000. Powers and percentages pass unchanged.
    const QString study = V("DHWEnergy", 1003) + D("DHWPower", 40) + D("DHWEfficiency", 80) +
                          V("DHWSchedule", 11) + D("DHWConsumption", 3412.14163312794) +
                          V("ExtLightingType", 3) + D("ExtLightingPower", 5) +
                          V("ExtLightingRegulationCentralized", 1) +
                          D("ExtLightingRegulationCentralizedPct", 25) + D("ExtLightingPct", 40);
    const TOrvPlantAssignment& plant = BuildGeometry(QStringLiteral("<Root/>"), study)->PlantAssignment();
    const TOrvCustomDomesticHotWater& water = plant.DomesticHotWater();
    EXPECT_EQ(water.Source().TypeOf(), TOrvHeatingSource::hsPropane);
    EXPECT_DOUBLE_EQ(water.Source().NominalPower(), 40);
    EXPECT_DOUBLE_EQ(water.Source().FuelEfficiency(), 1.25);
    EXPECT_EQ(water.ScheduleIdx(), QStringLiteral("0B"));
    EXPECT_DOUBLE_EQ(water.Consumption(), 1000);
    const TOrvExteriorLighting& lighting = plant.ExteriorLighting();
    // The study gives lamp kind 3, yet this rule leaves the kind undefined while it takes the
    // power and the controls.
    EXPECT_EQ(lighting.TypeOf(), TOrvExteriorLightingType::elUndefined);
    EXPECT_DOUBLE_EQ(lighting.NominalPower(), 5);
    EXPECT_TRUE(lighting.CentralizedControl());
    EXPECT_DOUBLE_EQ(lighting.RegulationPourcentage(), 25);
    EXPECT_DOUBLE_EQ(lighting.ReplacementPourcentage(), 40);

    // Ends the life of plant, water and lighting above, which refer into this project; nothing
    // below may read them.
    Project.reset();
    QString noEfficiency = study;
    // The replacement finds its target because D writes the same text for the same arguments.
    noEfficiency.replace(D("DHWEfficiency", 80), D("DHWEfficiency", 0));
    Project = Build(Document(noEfficiency, V("CustomWeatherData", 5)), {TOrvRuleType::rtOrvnc});
    const TOrvPlantAssignment& other = TOrvRules(*Project->Calculations().Find(Environment.CalculationType))
                                           .OrvNC()
                                           ->Bproposed()
                                           ->PlantAssignment();
    // The same lamp kind 3 arrives as metal halide under this rule.
    EXPECT_EQ(other.ExteriorLighting().TypeOf(), TOrvExteriorLightingType::elMetalHalide);
    // No efficiency is kept as none rather than an infinite one.
    EXPECT_EQ(other.DomesticHotWater().Source().FuelEfficiency(), 0);
}

}  // namespace
