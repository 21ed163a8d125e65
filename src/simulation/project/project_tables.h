#pragma once

#include "document/core/simulation_enumerations.h"
#include "framework/base/orv_types.h"
#include "framework/base/sim_types.h"

#include <QString>

#include <array>

// What each calculation type stands for: the engine's folder and tag, the
// prefix of its sections in the shared engine library, its smallest
// meaningful consumption, its caption and its weather file extension.
struct TOrvCalculationTypeInfo
{
    const char* Tag;
    const char* Abrev;
    double MinKwh;
    const char* CaptionFrench;
    const char* CaptionEnglish;
    const char* WeatherExtension;
};
const TOrvCalculationTypeInfo& CalculationTypeInfo(TOrvCalculationType Type);
QString CalculationTypeTag(TOrvCalculationType Type);
constexpr int CalculationTypeCount = 4;

// One maker per engine type, which the engine layer installs; type 0
// stands for no engine and never has one.
template <class TMaker> class TOrvEngineMakers
{
public:
    void Set(TOrvCalculationType Type, TMaker Maker)
    {
        if (IsEngine(Type))
            FMakers[static_cast<std::size_t>(Type)] = Maker;
    }
    TMaker Get(TOrvCalculationType Type) const
    {
        return IsEngine(Type) ? FMakers[static_cast<std::size_t>(Type)] : nullptr;
    }

private:
    static bool IsEngine(TOrvCalculationType Type)
    {
        const int index = static_cast<int>(Type);
        return index > 0 && index < CalculationTypeCount;
    }
    std::array<TMaker, CalculationTypeCount> FMakers{};
};

// The region, thermal zone and abbreviation of a reference city.
TOrvRegions QuebecRegionOf(TOrvReferenceCity City);
int QuebecThermalZoneOf(TOrvReferenceCity City);
QString ReferenceCityAbbrev(TOrvReferenceCity City);
// "ZT0", "ZT6", "ZT7A", "ZT7B", "ZT8"; empty for another index.
QString ThermalZoneName(int ThermalZone);

QString ProvinceCode(TOrvProvinces Province);
QString ProvinceName(TOrvProvinces Province, TOrvLanguage Language);
QString RegionLetter(TOrvRegions Region);

// The program versions a project may carry, 1 first; 0 for a number that
// is none of them.
constexpr int ProgramVersionCount = 8;
int FindVersionIndexByNuvVersion(double NuvVersion);
double ProgramVersion(int Index);

// Codes that build variable names; empty past the end.
QString SurfaceCode(int SurfaceType);
QString WaterLoopCode(TOrvWaterLoopType Loop);
QString HeatingSourceCode(TOrvHeatingSource Source);
