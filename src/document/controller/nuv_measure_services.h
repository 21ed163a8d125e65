#pragma once

#include "document/zones/zone_measure_services.h"

class TOrvNuvApplication;

// What measure conditions and generation ask of the controller: the zone
// and plant answers of the zone classes, the engine project's coefficients
// (where its library has no answer, the stand-in's "no saving" stays), the
// model builder's code converters and the controller's wait cursor.
class TOrvNuvMeasureServices : public TOrvZoneMeasureServices
{
public:
    explicit TOrvNuvMeasureServices(TOrvNuvApplication& Application) : FApplication(Application) {}

    void ResetRemplacement(TOrvInteriorLighting& Record, bool FullReset) override;
    double GetComputedLightingDensity(const TOrvInteriorLighting& Record, int Regulation, double Density,
                                      double ControlledShare) override;
    double GetExitSignsPower(int Kind) override;
    double GetComputedRangeHoodFlow(int OldKind, int NewKind, double Flow) override;
    double GetComputedElectricalCookingPower(bool OldPlate, bool OldRange, bool NewRange, bool NewPlate,
                                             double RangeShare, double PlateShare, double Power) override;
    int LightingControlCodeToRegulation(int Code) override;
    int ExteriorLightingCodeToType(int Code) override;
    void SetWaitCursor() override;
    void RestoreCursor() override;

private:
    TOrvNuvApplication& FApplication;
};
