/*
 * Checks two decisions of the HVAC mapping as plain functions, without a document or a building.
 * HvacSystemKindOf turns the document's system type, cooling, preheating and fan curve into a
 * model type and subtype, or into an error code; HvacLimitSourcesOf tells where the cooling and
 * heating temperature limits are read from. Both are driven by tables whose rows change few inputs
 * at a time, so that a failing row, named by its trace, points at the condition concerned.
 */
#include "simulation/engines/builder/hvac_system_mapping_kind.h"

#include "framework/base/orv_exception.h"

#include <gtest/gtest.h>

namespace
{

using enum TOrvHvacSystemType;
using TOrvCoolingSourceType::cstDx;
using TOrvCoolingSourceType::cstHeatPump;
using TOrvCoolingSourceType::cstNone;
using TOrvHeatingSource::hsElectricity;
using TOrvHeatingSource::hsNone;
using TOrvVentilatorCurveType::vcFCvanes;
using TOrvVentilatorCurveType::vcUndefined;

// One row: the four inputs first, then the expected kind. When Made is false, both types are
// sysNil and Error holds the code to report; otherwise Error is 0.
struct TKindCase
{
    const char* Name;
    int SystemType;
    TOrvCoolingSourceType Cooling;
    TOrvHeatingSource Preheat;
    TOrvVentilatorCurveType FanCurve;
    bool Made;
    TOrvHvacSystemType TypeOf;
    TOrvHvacSystemType SubType;
    int Error;
};

TEST(HvacSystemKind, FollowsTheTypeTheCoolingThePreheatingAndTheFanCurve)
{
    // For 2001 and 2002 a heat pump gives sys5, as preheating does for 2001, which is sys4
    // otherwise. For 2004 the fan curve and the heat pump or preheating combine to sys6 through
    // sys9, and for 2005 the fan curve alone separates sys10 from sys11. Type 2006 is always sys0
    // here and carries the difference in its subtype.
    const TKindCase cases[] = {
        {"type 0", 0, cstNone, hsNone, vcUndefined, false, sysNil, sysNil, 100030},
        {"unknown type", 1214, cstNone, hsNone, vcUndefined, false, sysNil, sysNil, 100031},
        {"2001 plain", 2001, cstNone, hsNone, vcUndefined, true, sys4, sysNil, 0},
        {"2001 direct expansion", 2001, cstDx, hsNone, vcUndefined, true, sys4, sysNil, 0},
        {"2001 heat pump", 2001, cstHeatPump, hsNone, vcUndefined, true, sys5, sysNil, 0},
        {"2001 preheated", 2001, cstNone, hsElectricity, vcUndefined, true, sys5, sysNil, 0},
        {"2002 heat pump", 2002, cstHeatPump, hsNone, vcUndefined, true, sys5, sysNil, 0},
        {"2003 plain", 2003, cstDx, hsNone, vcFCvanes, true, sys4, sysNil, 0},
        {"2004 no fan curve", 2004, cstDx, hsNone, vcUndefined, true, sys6, sysNil, 0},
        {"2004 no fan curve, preheated", 2004, cstDx, hsElectricity, vcUndefined, true, sys8, sysNil, 0},
        {"2004 fan curve", 2004, cstDx, hsNone, vcFCvanes, true, sys7, sysNil, 0},
        {"2004 fan curve, heat pump", 2004, cstHeatPump, hsNone, vcFCvanes, true, sys9, sysNil, 0},
        {"2005 no fan curve", 2005, cstNone, hsNone, vcUndefined, true, sys10, sysNil, 0},
        {"2005 fan curve", 2005, cstHeatPump, hsNone, vcFCvanes, true, sys11, sysNil, 0},
        {"2006 plain", 2006, cstDx, hsNone, vcFCvanes, true, sys0, sys4, 0},
        {"2006 preheated", 2006, cstDx, hsElectricity, vcUndefined, true, sys0, sys5, 0},
    };
    for (const TKindCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const THvacSystemKind kind = HvacSystemKindOf(c.SystemType, c.Cooling, c.Preheat, c.FanCurve);
        EXPECT_EQ(kind.Made, c.Made);
        EXPECT_EQ(kind.TypeOf, c.TypeOf);
        EXPECT_EQ(kind.SubType, c.SubType);
        EXPECT_EQ(kind.Error, c.Error);
    }
}

TEST(HvacSystemKind, DualDuctOnDirectExpansionIsImpossible)
{
    // This combination throws instead of returning an error code as type 0 and unknown types do.
    // Type 2005 itself is valid with no cooling or with a heat pump.
    try {
        HvacSystemKindOf(2005, cstDx, hsNone, vcUndefined);
        FAIL() << "no exception";
    } catch (const EOrvException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Système impossible : Double conduit sur détente direct"));
    }
}

TEST(HvacSystemLimits, ComeFromTheIntakesOrTheDuctsBySupplyMode)
{
    using enum THvacLimitSource;
    using enum TOrvInputAirTemperatureMode;
    // Unchanged means that the limit is not to be taken from the document; Refused marks a type
    // and mode that do not go together.
    struct TLimitCase
    {
        int SystemType;
        TOrvInputAirTemperatureMode Mode;
        THvacLimitSource Cooling;
        THvacLimitSource Heating;
        bool Refused;
    };
    // Types 2001 and 2006 use the intakes even when the mode is undefined, whereas 2004 and 2005
    // refuse that mode. In season mode both read the cooling limit from duct 1, but the heating
    // limit comes from duct 1 for 2004 and from duct 2 for 2005. In the other modes 2004 leaves
    // its heating limit alone.
    const TLimitCase cases[] = {
        {2001, iatmUndefined, CoolingIntake, HeatingIntake, false},
        {2006, iatmSeason, CoolingIntake, HeatingIntake, false},
        {2004, iatmConstant, CoolingIntake, Unchanged, false},
        {2004, iatmSpaces, CoolingIntake, Unchanged, false},
        {2004, iatmSeason, Duct1LowIntake, Duct1HighIntake, false},
        {2004, iatmUndefined, Unchanged, Unchanged, true},
        {2005, iatmSpaces, CoolingIntake, HeatingIntake, false},
        {2005, iatmSeason, Duct1LowIntake, Duct2HighIntake, false},
        {2005, iatmUndefined, Unchanged, Unchanged, true},
        {1214, iatmConstant, Unchanged, Unchanged, true},
    };
    for (const TLimitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.SystemType << " mode " << static_cast<int>(c.Mode));
        const THvacLimitSources limits = HvacLimitSourcesOf(c.SystemType, c.Mode);
        EXPECT_EQ(limits.Cooling, c.Cooling);
        EXPECT_EQ(limits.Heating, c.Heating);
        EXPECT_EQ(limits.Refused, c.Refused);
    }
}

}  // namespace
