// The temperature difference of a DOE-2.2 multizone system's heating
// terminal: the system variable of the terminal by its heating parts, bounded
// by the supply limits when the terminal heats alone.
#include "doe22_fixture.h"

#include "framework/base/string_list.h"
#include "simulation/engines/doe22/doe22_hvac_system.h"
#include "simulation/model/building_space.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/hvac_heating_items.h"

namespace
{

using T = TOrvHvacSystemType;
using H = TOrvHeatingSource;

struct TTerminalCase
{
    const char* Name;
    bool Baseboard;
    bool ZoneHeat;
    double HeatingLimit;
    double DeltaT;
};

class Doe22MultizoneTerminal : public TDoe22Calculation, public testing::WithParamInterface<TTerminalCase>
{
protected:
    // A variable-volume central system serving one space, its terminal's
    // differences 4, 6 and 9 in the system variables.
    TOrvDoe22HvacSystem& System()
    {
        TOrvDoe22Building& building = Bind();
        TOrvCustomBuildingSpace* space = building.NewSpace();
        space->SetTypeOf(TOrvBuildingSpaceType::bstConditioned);
        space->SetZoneArea(1000);
        auto& system = dynamic_cast<TOrvDoe22HvacSystem&>(*building.NewHvac(T::sys9, T::sysNil, true));
        system.AddSpace(building.BuildingSpaces().Count() - 1);
        space->NewThermalSpace();
        FreeGlobalVarFiles();
        VarLibrary().loadLib(TStringList(QStringList{"[==V.SYS==]", system.HeatingSystem().Terminal().Tag() +
                                                                        QStringLiteral("DT=4|6|9")}));
        InitGlobalVarFiles(TOrvLanguage::lgFrench);
        // The kinds take the system's variables.
        system.SetKindFlags();
        return system;
    }
};

TEST_P(Doe22MultizoneTerminal, TheTerminalTakesItsDifferenceByItsHeatingParts)
{
    const TTerminalCase& c = GetParam();
    TOrvDoe22HvacSystem& system = System();
    ASSERT_TRUE(system.sysMultiZone());
    system.HeatingSystem().BaseBoard().Source().SetTypeOf(c.Baseboard ? H::hsElectricity : H::hsNone);
    system.HeatingSystem().Terminal().Source().SetTypeOf(c.ZoneHeat ? H::hsElectricity : H::hsNone);
    // Without a hot-water loop the heating supply is bounded by its default
    // limit; the cooling supply leaves at 13.
    system.HeatingSystem().SetDefaultLimitTemp(c.HeatingLimit);
    system.CoolingSystem().SetLimitTemp(13);
    system.HeatingSystem().Terminal().SetDeltaT(99);
    system.ExecuteKind();
    EXPECT_DOUBLE_EQ(system.HeatingSystem().Terminal().DeltaT(), c.DeltaT);
}

INSTANTIATE_TEST_SUITE_P(Parts, Doe22MultizoneTerminal,
                         testing::Values(TTerminalCase{"BaseboardAndZoneHeat", true, true, 40, 6},
                                         TTerminalCase{"BaseboardAlone", true, false, 40, 4},
                                         // The variable, unless the supply limits leave less.
                                         TTerminalCase{"ZoneHeatWithRoom", false, true, 40, 9},
                                         TTerminalCase{"ZoneHeatBoundedByTheLimits", false, true, 20, 7},
                                         TTerminalCase{"NoHeatingPart", false, false, 40, 0}),
                         [](const testing::TestParamInfo<TTerminalCase>& Info) {
                             return std::string(Info.param.Name);
                         });

}  // namespace
