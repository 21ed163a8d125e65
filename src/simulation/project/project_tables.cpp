/*
 * Holds the fixed tables for calculation types, reference cities, provinces, regions, program
 * versions and the codes used in variable names, with the functions that look them up. An
 * enumeration value is cast straight to a position, so the rows must keep the order of the
 * enumeration. A position outside a table gives an empty text or 0, except for calculation types,
 * which fall back to the undefined row. Program versions are numbered from 1, leaving 0 to mean
 * none.
 */
#include "simulation/project/project_tables.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace
{

// Row 0 is also the fallback for an unknown type. Raising CalculationTypeCount without adding a
// row still compiles, but the new row then holds null text pointers.
constexpr std::array<TOrvCalculationTypeInfo, CalculationTypeCount> CalculationTypes{{
    {"?", 0, "Indéfini", "Undefined", "x"},
    {"", 32.65322493243989, "DOE-2.1", "DOE-2.1", "bin"},
    {"EP.", 14.6500012159501, "Energy Plus", "Energy Plus", "epw"},
    {"22.", 293.87902439195904, "DOE-2.2", "DOE-2.2", "bin"},
}};

// By reference city, undefined first.
constexpr std::array<int, 16> CityRegions{0, 2, 2, 1, 1, 2, 1, 2, 2, 3, 2, 1, 1, 2, 2, 1};
// These numbers are positions in ThermalZoneNames: Schefferville, city 9, has 4 here and so "ZT8",
// with region 3 giving letter "C".
constexpr std::array<int, 16> CityThermalZones{0, 2, 0, 1, 0, 2, 1, 2, 2, 4, 3, 1, 0, 0, 3, 2};
// Regions, zones, abbreviations and names share one city index, as does the station table of the
// rules; a new city takes the same position in each.
constexpr std::array<std::string_view, 16> CityAbbrevs{"x",   "BAG", "BCO", "GAT", "MIR", "MOJ",
                                                       "MTL", "QUE", "ROB", "SCH", "SEP", "SHE",
                                                       "STH", "STJ", "VAL", "STA"};
constexpr std::array<std::string_view, 16> CityNames{
    "x",         "Bagotville",    "Baie-Comeau", "Gatineau",
    "Mirabel",   "Mont-Joli",     "Montréal",    "Québec",
    "Roberval",  "Schefferville", "Sept-Îles",   "Sherbrooke",
    "St-Hubert", "St-Jovite",     "Val-d'Or",    "Ste-Agathe-des-Monts"};
constexpr std::array<std::string_view, 5> ThermalZoneNames{"ZT0", "ZT6", "ZT7A", "ZT7B", "ZT8"};

// ProvinceNames follows the same order, so a province is added to both tables at once.
constexpr std::array<std::string_view, 13> ProvinceCodes{"x",  "NF", "PE", "NS", "NB", "QC", "ON",
                                                         "MB", "SK", "AB", "BC", "YK", "NW"};
// French, English.
constexpr std::array<std::array<std::string_view, 2>, 13> ProvinceNames{{
    {"x", "x"},
    {"Terre-Neuve", "Newfoundland"},
    {"Île-du-Prince-Édouard", "Prince Edward Island"},
    {"Nouvelle-Écosse", "Nova Scotia"},
    {"Nouveau-Brunswick", "New Brunswick"},
    {"Québec", "Quebec"},
    {"Ontario", "Ontario"},
    {"Manitoba", "Manitoba"},
    {"Saskatchewan", "Saskatchewan"},
    {"Alberta", "Alberta"},
    {"Colombie-Britannique", "British Columbia"},
    {"Yukon", "Yukon"},
    {"Territoires du Nord-Ouest", "Northwest Territories"},
}};
constexpr std::array<std::string_view, 11> RegionLetters{"x", "A", "B", "C",  "D", "E",
                                                         "F", "G", "H", "B1", "B2"};

constexpr std::array<double, ProgramVersionCount> ProgramVersions{2.7, 2.8, 3.0, 3.1, 4.0, 4.1, 4.2, 5.0};

constexpr std::array<std::string_view, 11> SurfaceCodes{"x",    "EWALL", "GLA",   "ROF",  "UGFL", "UGWA",
                                                        "FLOR", "CEIL",  "IWALL", "DOOR", "GDOOR"};
constexpr std::array<std::string_view, 9> WaterLoopCodes{"x",  "EC", "EF",  "EM", "EB",
                                                         "ES", "ER", "EFY", "ERG"};
constexpr std::array<std::string_view, 9> HeatingSourceCodes{"x",    "ELEC", "HOTW", "NGAS", "PROP",
                                                             "MAZO", "HP",   "PROC", "HWHT"};

// The element type of the table chooses between the two overloads. The texts are decoded as UTF-8
// for their accents, and the length is passed because a string_view promises no closing zero.
template <std::size_t N> QString Entry(const std::array<std::string_view, N>& table, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= N)
        return {};
    return QString::fromUtf8(table[static_cast<std::size_t>(index)].data(),
                             static_cast<qsizetype>(table[static_cast<std::size_t>(index)].size()));
}

// The caller cannot tell an index outside the table from a stored 0, which for zones is also the
// position of "ZT0".
template <std::size_t N> int Entry(const std::array<int, N>& table, int index)
{
    return index < 0 || static_cast<std::size_t>(index) >= N ? 0 : table[static_cast<std::size_t>(index)];
}

}  // namespace

const TOrvCalculationTypeInfo& CalculationTypeInfo(TOrvCalculationType Type)
{
    const int index = static_cast<int>(Type);
    // The tables live as long as the program, so the returned reference may be kept.
    return CalculationTypes[index < 0 || index >= CalculationTypeCount ? 0 : static_cast<std::size_t>(index)];
}

TOrvRegions QuebecRegionOf(TOrvReferenceCity City)
{
    return static_cast<TOrvRegions>(Entry(CityRegions, static_cast<int>(City)));
}

int QuebecThermalZoneOf(TOrvReferenceCity City)
{
    return Entry(CityThermalZones, static_cast<int>(City));
}

QString ReferenceCityAbbrev(TOrvReferenceCity City)
{
    return Entry(CityAbbrevs, static_cast<int>(City));
}

QString ReferenceCityName(TOrvReferenceCity City)
{
    return Entry(CityNames, static_cast<int>(City));
}

QString ThermalZoneName(int ThermalZone)
{
    return Entry(ThermalZoneNames, ThermalZone);
}

QString ProvinceCode(TOrvProvinces Province)
{
    return Entry(ProvinceCodes, static_cast<int>(Province));
}

// The table has two columns, so it does its own range test instead of using Entry. A language
// other than English gets the French name.
QString ProvinceName(TOrvProvinces Province, TOrvLanguage Language)
{
    const int index = static_cast<int>(Province);
    if (index < 0 || index >= static_cast<int>(ProvinceNames.size()))
        return {};
    const std::string_view name =
        ProvinceNames[static_cast<std::size_t>(index)][Language == TOrvLanguage::lgEnglish ? 1 : 0];
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QString RegionLetter(TOrvRegions Region)
{
    return Entry(RegionLetters, static_cast<int>(Region));
}

int FindVersionIndexByNuvVersion(double NuvVersion)
{
    // The comparison is exact. A number parsed from "4.1" equals the table's 4.1 and gives 6, but
    // one reached by arithmetic may differ in its last bit and give 0.
    for (int i = 0; i < ProgramVersionCount; ++i)
        if (ProgramVersions[static_cast<std::size_t>(i)] == NuvVersion)
            return i + 1;
    return 0;
}

// The inverse of FindVersionIndexByNuvVersion: index 3 gives 3.0 and index 8 gives 5.0.
double ProgramVersion(int Index)
{
    return Index < 1 || Index > ProgramVersionCount ? 0
                                                    : ProgramVersions[static_cast<std::size_t>(Index - 1)];
}

// Callers join these codes to a suffix: surface type 1 with "_TF" names the variable "EWALL_TF".
QString SurfaceCode(int SurfaceType)
{
    return Entry(SurfaceCodes, SurfaceType);
}

QString WaterLoopCode(TOrvWaterLoopType Loop)
{
    return Entry(WaterLoopCodes, static_cast<int>(Loop));
}

QString HeatingSourceCode(TOrvHeatingSource Source)
{
    return Entry(HeatingSourceCodes, static_cast<int>(Source));
}
