/*
 * Checks the lookup functions that translate between energy types, heating sources, heating types
 * and the electrical-or-fuel choice, plus the kWh factor of an energy and the text tags of
 * calculation engines. The mapping tests walk tables whose rows give one input and the answers
 * expected from several functions, so those answers are checked to agree. An input with no
 * counterpart is expected to give a neutral answer, except in the kWh conversion, which throws.
 */
#include "framework/base/sim_types.h"

#include "framework/base/orv_exception.h"

#include <gtest/gtest.h>

using ET = TOrvEnergyType;
using HS = TOrvHeatingSource;
using HT = TOrvHeatingType;
using EF = TOrvElectricalOrFuel;

TEST(EnergyMappings, FromEnergyType)
{
    struct Case
    {
        ET energy;
        HT heating;
        EF electricalOrFuel;
        HS source;
    };
    // Four energies have a heating counterpart. Diesel oil and coal have none, although they are
    // burnt as fuels, and fall to the same neutral answers as etOther. Nothing here checks that
    // the table is complete, so an energy added to the enum needs a row of its own.
    const Case cases[] = {
        {ET::etOther, HT::htNone, EF::uBoth, HS::hsNone},
        {ET::etElectricity, HT::htElectric, EF::uElectrical, HS::hsElectricity},
        {ET::etNaturalGas, HT::htFuel, EF::uFuel, HS::hsNaturalGas},
        {ET::etPropane, HT::htFuel, EF::uFuel, HS::hsPropane},
        {ET::etMazoutOil, HT::htFuel, EF::uFuel, HS::hsMazoutOil},
        {ET::etDieselOil, HT::htNone, EF::uBoth, HS::hsNone},
        {ET::etCoal, HT::htNone, EF::uBoth, HS::hsNone},
        {ET::etChilledWater, HT::htNone, EF::uBoth, HS::hsNone},
        {ET::etSteam, HT::htNone, EF::uBoth, HS::hsNone},
        {ET::etMethanol, HT::htNone, EF::uBoth, HS::hsNone},
        {ET::etSite, HT::htNone, EF::uBoth, HS::hsNone},
        {ET::etSource, HT::htNone, EF::uBoth, HS::hsNone},
        {ET::etTotal, HT::htNone, EF::uBoth, HS::hsNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.energy));
        EXPECT_EQ(EnergyTypeToHeatingType(c.energy), c.heating);
        EXPECT_EQ(EnergyTypeToElectricalOrFuel(c.energy), c.electricalOrFuel);
        EXPECT_EQ(EnergyTypeToHeatingSource(c.energy), c.source);
    }
}

TEST(EnergyMappings, FromHeatingSource)
{
    struct Case
    {
        HS source;
        ET energy;
        HT heating;
        EF electricalOrFuel;
    };
    // For the four energies above, the two directions are inverse: hsPropane gives etPropane,
    // which gives hsPropane. Hot water, heat pump and process give etOther, and etOther leads back
    // to hsNone, so a round trip loses them.
    const Case cases[] = {
        {HS::hsNone, ET::etOther, HT::htNone, EF::uBoth},
        {HS::hsElectricity, ET::etElectricity, HT::htElectric, EF::uElectrical},
        {HS::hsHotWater, ET::etOther, HT::htNone, EF::uBoth},
        {HS::hsNaturalGas, ET::etNaturalGas, HT::htFuel, EF::uFuel},
        {HS::hsPropane, ET::etPropane, HT::htFuel, EF::uFuel},
        {HS::hsMazoutOil, ET::etMazoutOil, HT::htFuel, EF::uFuel},
        {HS::hsHeatPump, ET::etOther, HT::htNone, EF::uBoth},
        {HS::hsProcess, ET::etOther, HT::htNone, EF::uBoth},
        {HS::hsHotLtWater, ET::etOther, HT::htNone, EF::uBoth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.source));
        EXPECT_EQ(HeatingSourceToEnergyType(c.source), c.energy);
        EXPECT_EQ(HeatingSourceToHeatingType(c.source), c.heating);
        EXPECT_EQ(HeatingSourceToElectricalOrFuel(c.source), c.electricalOrFuel);
    }
}

TEST(EnergyMappings, FromCookingSourceAndWaterLoop)
{
    struct CookingCase
    {
        int cooking;
        ET energy;
        HS source;
        HT heating;
    };
    // Cooking sources are plain integers, with 0 to 2 in use. The rows -1 and 3 lie just outside
    // that range on either side and must give the neutral answers.
    const CookingCase cooking[] = {
        {-1, ET::etOther, HS::hsNone, HT::htNone},
        {0, ET::etElectricity, HS::hsElectricity, HT::htElectric},
        {1, ET::etNaturalGas, HS::hsNaturalGas, HT::htFuel},
        {2, ET::etPropane, HS::hsPropane, HT::htFuel},
        {3, ET::etOther, HS::hsNone, HT::htNone},
    };
    for (const CookingCase& c : cooking) {
        SCOPED_TRACE(c.cooking);
        EXPECT_EQ(CookingSourceToEnergyType(c.cooking), c.energy);
        EXPECT_EQ(CookingSourceToHeatingSource(c.cooking), c.source);
        EXPECT_EQ(CookingSourceToHeatingType(c.cooking), c.heating);
    }

    EXPECT_EQ(WaterLoopTypeToHeatingSource(TOrvWaterLoopType::wltHot), HS::hsHotWater);
    EXPECT_EQ(WaterLoopTypeToHeatingSource(TOrvWaterLoopType::wltHotLT), HS::hsHotLtWater);
    for (auto loop :
         {TOrvWaterLoopType::wltUndefined, TOrvWaterLoopType::wltChilled, TOrvWaterLoopType::wltHeatPump,
          TOrvWaterLoopType::wltDHW, TOrvWaterLoopType::wltCooledGeo})
        EXPECT_EQ(WaterLoopTypeToHeatingSource(loop), HS::hsNone) << static_cast<int>(loop);
}

TEST(EnergyUnitToKWh, HeatingValuesInKWh)
{
    EXPECT_DOUBLE_EQ(EnergyUnitToKWh(ET::etElectricity), 1.0);
    // The quotient 35290 / 3412.969 is about 10.33997 and is pinned to 1e-12. The other checks
    // compare with values rounded to two decimals, so they allow 0.005, half a unit of the last
    // digit.
    EXPECT_NEAR(EnergyUnitToKWh(ET::etNaturalGas), 35290.0 / 3412.969, 1e-12);
    EXPECT_NEAR(EnergyUnitToKWh(ET::etNaturalGas), 10.34, 0.005);
    EXPECT_NEAR(EnergyUnitToKWh(ET::etPropane), 7.09, 0.005);
    EXPECT_NEAR(EnergyUnitToKWh(ET::etMazoutOil), 10.83, 0.005);
}

TEST(EnergyUnitToKWh, EnergyWithoutHeatingValueIsRefused)
{
    // There is no neutral factor to fall back on: a silent 0 or 1 would turn a quantity into a
    // wrong energy, so the conversion has to throw.
    for (auto energy : {ET::etOther, ET::etDieselOil, ET::etTotal})
        EXPECT_THROW(EnergyUnitToKWh(energy), ENoCaseForValue) << static_cast<int>(energy);
}

TEST(CalculationTypeTag, TagsNameTheEnginesBothWays)
{
    using CT = TOrvCalculationType;
    const struct
    {
        const char* tag;
        CT type;
    } engines[] = {{"DOE2", CT::ctDOE2}, {"EPLUS", CT::ctEPlus}, {"DOE22", CT::ctDOE22}};
    for (const auto& e : engines) {
        SCOPED_TRACE(e.tag);
        EXPECT_EQ(CalculationTypeTag(e.type), QLatin1String(e.tag));
        EXPECT_EQ(CalculationTypeOfTag(QString::fromLatin1(e.tag)), e.type);
        // Reading a tag ignores case, while writing one gives the capitals of the table.
        EXPECT_EQ(CalculationTypeOfTag(QString::fromLatin1(e.tag).toLower()), e.type);
    }
    EXPECT_EQ(CalculationTypeTag(CT::ctUndefined), QString());
    // A number outside the named types gives an empty tag, as ctUndefined does.
    EXPECT_EQ(CalculationTypeTag(static_cast<CT>(7)), QString());
    // A tag has to match as a whole: "DOE" is not taken as the start of a longer tag, and the
    // blank at the end of "EPLUS " is not trimmed away.
    for (const char* other : {"", "DOE-2.2", "EPLUS ", "DOE", "?"})
        EXPECT_EQ(CalculationTypeOfTag(QString::fromLatin1(other)), CT::ctUndefined) << other;
}
