/*
 * Translates the integer codes of lighting, domestic hot water and process loads into the
 * program's enumerations, by the same ConvertCode tables as the HVAC converters. The functions are
 * independent of each other and keep no state. Four pass an error number of their own; the process
 * energies pass kNoBuildError.
 */
#include "document/core/load_code_converters.h"

#include "document/core/code_table.h"

using detail::ConvertCode;
using detail::kNoBuildError;

TOrvInteriorLightingRegulationType LightingControlCodeToRegulation(int Code)
{
    using enum TOrvInteriorLightingRegulationType;
    // 1482 to 1484 are the three ilrNat values, and 1486 to 1488 repeat them in the same order
    // combined with occupancy; 1485 is occupancy alone.
    return ConvertCode<TOrvInteriorLightingRegulationType>(Code,
                                                           {{0, ilrNone},
                                                            {1481, ilrCentral},
                                                            {1482, ilrNatGrad},
                                                            {1483, ilrNatLev},
                                                            {1484, ilrNatOnOff},
                                                            {1485, ilrOccupancy},
                                                            {1486, ilrOccNatGrad},
                                                            {1487, ilrOccNatLev},
                                                            {1488, ilrOccNatOnOff}},
                                                           100037);
}

TOrvInteriorLightingType LightingTypeCodeToType(int Code)
{
    using enum TOrvInteriorLightingType;
    // 0 is a listed code here, so a lighting type left at zero gives ilUnknown through its own
    // row.
    return ConvertCode<TOrvInteriorLightingType>(
        Code, {{0, ilUnknown}, {1801, ilRecFluorNv}, {1802, ilSusFluor}}, 100036);
}

TOrvExteriorLightingType ExteriorLightingCodeToType(int Code)
{
    using enum TOrvExteriorLightingType;
    return ConvertCode<TOrvExteriorLightingType>(
        Code, {{1, elMercuryVapor}, {2, elHighPressureSodium}, {3, elMetalHalide}}, 100023);
}

TOrvHeatingSource DhwEnergyCodeToSource(int Code)
{
    using enum TOrvHeatingSource;
    return ConvertCode<TOrvHeatingSource>(
        Code, {{1001, hsElectricity}, {1002, hsNaturalGas}, {1003, hsPropane}, {1004, hsMazoutOil}}, 100022);
}

TOrvHeatingSource ProcessEnergyCodeToSource(int Code)
{
    using enum TOrvHeatingSource;
    // The codes are not contiguous: 5 to 8 have no row, and 9 gives hsProcess.
    return ConvertCode<TOrvHeatingSource>(
        Code, {{1, hsElectricity}, {2, hsNaturalGas}, {3, hsPropane}, {4, hsMazoutOil}, {9, hsProcess}},
        kNoBuildError);
}
