/*
 * Writes the loads part of a small building for each engine and compares the journal and the text
 * with stored golden lines. The test parameter names both golden files. The second case pins down
 * the building itself, so a changed fixture can be told apart from changed output.
 */
#include "simulation/model/support/small_building.h"

namespace
{

using small_building::kFolder;

using LoadsPartGolden = small_building::SmallBuilding;

TEST_P(LoadsPartGolden, TheJournalAndTheTextEqualTheAuthoredOnes)
{
    // This call comes first because it also fills the global input file whose ListInput is
    // compared below.
    const QStringList journal = WriteLoadsPart();
    EXPECT_TRUE(SameLines(GoldenLines(kFolder + QString::fromLatin1(GetParam().Journal)), journal));
    EXPECT_TRUE(SameLines(GoldenLines(kFolder + QString::fromLatin1(GetParam().Text)),
                          EngineInputFile().ListInput.Lines()));
}

TEST_P(LoadsPartGolden, TheSmallBuildingIsWhatItsFilesDescribe)
{
    WriteLoadsPart();
    const TOrvBuildingSpaces& spaces = building.BuildingSpaces();
    ASSERT_EQ(spaces.Count(), 2);
    EXPECT_EQ(spaces.GetItem(0)->Name(), QStringLiteral("Bureaux"));
    EXPECT_EQ(spaces.GetItem(1)->Area(), 3000);
    ASSERT_EQ(building.HvacSystems().Count(), 1);
    const TOrvHvacCustomSystem& system = *building.HvacSystems().GetItem(0);
    EXPECT_EQ(system.TypeOf(), TOrvHvacSystemType::sys6);
    EXPECT_EQ(system.BuildingSpaces().Count(), 2);
    EXPECT_EQ(system.CoolingSystem().TypeOfSource(), TOrvCoolingSourceType::cstDx);
    EXPECT_EQ(system.VentilationSystem().OutsideAirSystem().Control(), TOrvOutsideAirControlType::oacTemp);
    EXPECT_TRUE(system.VentilationSystem().ReturnAirSystem().Enabled());
    // No water loop of types 1 to 8 may be needed, which fits a system cooled by direct expansion.
    for (int loop = 1; loop <= 8; ++loop)
        EXPECT_FALSE(building.GetNeedWaterLoop(static_cast<TOrvWaterLoopType>(loop))) << loop;
    // Five spaces for the office, four for the workshop.
    EXPECT_EQ(building.ThermalSpaces().Count(), 9);
}

INSTANTIATE_TEST_SUITE_P(Engines, LoadsPartGolden, SMALL_BUILDING_ENGINES(""), small_building::EngineName);

}  // namespace
