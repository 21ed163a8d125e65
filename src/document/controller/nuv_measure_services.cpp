/*
 * Answers measure calculations from the application's reference data. Where a look-up fails, the
 * answer comes from the base class's own calculation or is the value passed in, so callers don't
 * receive the failure mark itself. Code conversions and cursor changes are passed straight on.
 */
#include "document/controller/nuv_measure_services.h"

#include "document/controller/nuv_application.h"
#include "document/core/engine_services.h"
#include "document/core/load_code_converters.h"

namespace
{

// A negative answer is a failed look-up of the engine project's library.
double Answered(double Value, double Otherwise)
{
    // Zero is a real answer and is kept: 0 stays 0, while -1 gives Otherwise.
    return Value < 0 ? Otherwise : Value;
}

}  // namespace

void TOrvNuvMeasureServices::ResetRemplacement(TOrvInteriorLighting& Record, bool FullReset)
{
    ReferenceData().ResetRemplacement(Record, FullReset);
}

double TOrvNuvMeasureServices::GetComputedLightingDensity(const TOrvInteriorLighting& Record, int Regulation,
                                                          double Density, double ControlledShare)
{
    // The look-up works on a copy, so Record stays unchanged for the caller and for the fallback.
    TOrvInteriorLighting filled = Record;
    return Answered(
        ReferenceData().GetComputedLightingDensity(filled, Regulation, ControlledShare, Density),
        IOrvMeasureServices::GetComputedLightingDensity(Record, Regulation, Density, ControlledShare));
}

double TOrvNuvMeasureServices::GetExitSignsPower(int Kind)
{
    return Answered(ReferenceData().GetExitSignsPower(Kind), IOrvMeasureServices::GetExitSignsPower(Kind));
}

double TOrvNuvMeasureServices::GetComputedRangeHoodFlow(int OldKind, int NewKind, double Flow)
{
    return Answered(ReferenceData().GetComputedRangeHoodFlow(OldKind, NewKind, Flow), Flow);
}

double TOrvNuvMeasureServices::GetComputedElectricalCookingPower(bool OldPlate, bool OldRange, bool NewRange,
                                                                 bool NewPlate, double RangeShare,
                                                                 double PlateShare, double Power)
{
    // The order differs from this method's own: the new plate comes before the new range, and the
    // shares are reversed. A swap would still compile.
    return Answered(ReferenceData().GetComputedElectricalCookingPower(Power, PlateShare, RangeShare, OldPlate,
                                                                      OldRange, NewPlate, NewRange),
                    Power);
}

int TOrvNuvMeasureServices::LightingControlCodeToRegulation(int Code)
{
    // The leading :: selects the free function; without it the method would call itself endlessly.
    return static_cast<int>(::LightingControlCodeToRegulation(Code));
}

int TOrvNuvMeasureServices::ExteriorLightingCodeToType(int Code)
{
    return static_cast<int>(::ExteriorLightingCodeToType(Code));
}

void TOrvNuvMeasureServices::SetWaitCursor()
{
    FApplication.SetCursor(TOrvCursor::curWait);
}

void TOrvNuvMeasureServices::RestoreCursor()
{
    FApplication.RestoreCursor();
}
