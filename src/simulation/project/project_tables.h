#pragma once

#include "document/core/simulation_enumerations.h"
#include "framework/base/orv_types.h"
#include "framework/base/sim_types.h"

#include <QString>

#include <array>

// What each calculation type stands for besides its tag: the prefix of its
// sections in the shared engine library, its smallest meaningful
// consumption, its caption and its weather file extension.
struct TOrvCalculationTypeInfo
{
    const char* Abrev;
    double MinKwh;
    const char* CaptionFrench;
    const char* CaptionEnglish;
    const char* WeatherExtension;
};
const TOrvCalculationTypeInfo& CalculationTypeInfo(TOrvCalculationType Type);
constexpr int CalculationTypeCount = 4;

// One maker per type of an enumeration of Count types, which the layers
// above install; a type that Accepts refuses never has one.
template <class TType, int Count, bool (*Accepts)(TType), class TMaker> class TOrvMakersByType
{
public:
    void Set(TType Type, TMaker Maker)
    {
        if (Has(Type))
            FMakers[static_cast<std::size_t>(Type)] = Maker;
    }
    TMaker Get(TType Type) const { return Has(Type) ? FMakers[static_cast<std::size_t>(Type)] : nullptr; }

private:
    static bool Has(TType Type)
    {
        const int index = static_cast<int>(Type);
        return index >= 0 && index < Count && Accepts(Type);
    }
    std::array<TMaker, Count> FMakers{};
};

// Type 0 stands for no engine.
constexpr bool IsEngineType(TOrvCalculationType Type)
{
    return Type != TOrvCalculationType::ctUndefined;
}

// One maker per engine type, which the engine layer installs; type 0
// never has one.
template <class TMaker>
using TOrvEngineMakers = TOrvMakersByType<TOrvCalculationType, CalculationTypeCount, &IsEngineType, TMaker>;

// The region, thermal zone, abbreviation and name of a reference city.
TOrvRegions QuebecRegionOf(TOrvReferenceCity City);
int QuebecThermalZoneOf(TOrvReferenceCity City);
QString ReferenceCityAbbrev(TOrvReferenceCity City);
QString ReferenceCityName(TOrvReferenceCity City);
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
