/*
 * Checks the tables that turn stored lighting and process energy codes into enumerators. Each
 * table is compared in full, then one unlisted code is tried together with its fallback value and
 * the number it reports.
 */
#include "document/core/load_code_converters.h"

#include "support/code_converter_checks.h"

#include <gtest/gtest.h>

TEST(LoadCodeConvertersTest, InteriorLighting)
{
    using enum TOrvInteriorLightingRegulationType;
    // 1480 sits just below the first control code. It falls back to ilrNone, the same value as the
    // valid code 0, so only 100037 sets them apart.
    ExpectConversions(LightingControlCodeToRegulation,
                      {{0, ilrNone},
                       {1481, ilrCentral},
                       {1482, ilrNatGrad},
                       {1483, ilrNatLev},
                       {1484, ilrNatOnOff},
                       {1485, ilrOccupancy},
                       {1486, ilrOccNatGrad},
                       {1487, ilrOccNatLev},
                       {1488, ilrOccNatOnOff}},
                      1480, ilrNone, 100037);
    using enum TOrvInteriorLightingType;
    ExpectConversions(LightingTypeCodeToType, {{0, ilUnknown}, {1801, ilRecFluorNv}, {1802, ilSusFluor}},
                      1803, ilUnknown, 100036);
}

TEST(LoadCodeConvertersTest, ExteriorLighting)
{
    using enum TOrvExteriorLightingType;
    // No code 0 is listed here, so 0 itself serves as the unknown one.
    ExpectConversions(ExteriorLightingCodeToType,
                      {{1, elMercuryVapor}, {2, elHighPressureSodium}, {3, elMetalHalide}}, 0, elUndefined,
                      100023);
}

TEST(LoadCodeConvertersTest, ProcessEnergies)
{
    using enum TOrvHeatingSource;
    // The codes jump from 4 to 9, and 5 falls in that gap. It gives hsNone with nothing reported,
    // exactly like the listed code 0.
    ExpectConversions(ProcessEnergyCodeToSource,
                      {{1, hsElectricity},
                       {2, hsNaturalGas},
                       {3, hsPropane},
                       {4, hsMazoutOil},
                       {9, hsProcess},
                       {0, hsNone}},
                      5, hsNone, 0);
}
