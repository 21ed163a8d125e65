/*
 * Checks that a project builds its geometry through the factory installed for the requested type,
 * hands itself to that factory, and returns null for types with none, even one cast from 40.
 */
#include "simulation/project/geometry/building_geometry.h"
#include "simulation/project/sim_project.h"
#include "support/process_state.h"

#include <gtest/gtest.h>

namespace
{

std::unique_ptr<TOrvCustomBuildingGeometry> MakePlain(TOrvProject* Project)
{
    return std::make_unique<TOrvCustomBuildingGeometry>(Project);
}

TEST(ProjectGeometry, TheInstalledClassIsMadeForTheProjectAndType)
{
    test_support::TResetAtExit reset{"simulation geometry factories"};
    TOrvProject project(0, 0);
    SetGeometryFactory(TOrvBuildingGeometryType::bgtLshape, &MakePlain);
    // MakePlain passes on the project only, so the type checked below does not come from it.
    const std::unique_ptr<TOrvCustomBuildingGeometry> geometry =
        project.GetGeometry(TOrvBuildingGeometryType::bgtLshape);
    ASSERT_NE(geometry, nullptr);
    EXPECT_EQ(geometry->Project(), &project);
    EXPECT_EQ(geometry->TypeOf(), TOrvBuildingGeometryType::bgtLshape);
    EXPECT_EQ(project.GetGeometry(TOrvBuildingGeometryType::bgtEplus), nullptr);
    EXPECT_EQ(project.GetGeometry(static_cast<TOrvBuildingGeometryType>(40)), nullptr);
}

}  // namespace
