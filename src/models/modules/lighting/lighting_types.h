#pragma once

#include <QString>

#include <array>
#include <cstdint>

// The enumerations of the lighting model and their constant tables. Unlike
// the other caption tables of the program, these are French only and are
// indexed by the enumeration value alone. The ordinals are stored in module
// texts; the texts, values and their order are those the model and its
// page have always shown.

enum class TOrveclZoneType
{
    ecztUndefined,
    ecztInterior,
    ecztExterior,
    ecztExitSigns,
};

enum class TOrveclLuminaireType
{
    ecltUndefined,
    ecltBefore,
    ecltAfter,
};

enum class TOrveclLimitType
{
    eclmMin,
    eclmMax,
};

enum class TOrveclListType
{
    ecliBeforeTyp,
    ecliBeforeCat,
    ecliAction,
    ecliAfterTyp,
    ecliAfterCat,
};

enum class TOrveclOptimizationMeasureType
{
    ecomAR,
    ecomDP,
    ecomCC,
    ecom2N,
    ecomFB,
    ecomDH,
};

enum class TOrveclZoneStatusType
{
    eczsIncomplete,
    eczsError,
    eczsValid,
    eczsJustified,
};

enum class TOrveclInputpageType
{
    ecipIDentification,
    ecipLumiBefore,
    ecipLumiAfter,
    ecipMeasures,
    ecipJustification,
};

enum class TOrveclActionType
{
    ecatUndefined,
    ecatRegulation,
    ecatReplace1for1,
    ecatRearrangement,
};

inline constexpr int EclZoneTypeCount = 4;
inline constexpr int EclLuminaireTypeCount = 3;
inline constexpr int EclLimitTypeCount = 2;
inline constexpr int EclListTypeCount = 5;
inline constexpr int EclOptimizationMeasureTypeCount = 6;
inline constexpr int EclZoneStatusTypeCount = 4;
inline constexpr int EclInputpageTypeCount = 5;
inline constexpr int EclActionTypeCount = 4;

// Captions. Each raises ENoCaseForValue for a value outside its enumeration.
QString EclZoneTypeName(TOrveclZoneType Value);       // full name, stored in the zone's "TYPE"
QString EclZoneTypeAbrev(TOrveclZoneType Value);      // one letter
QString EclZoneTypeShortName(TOrveclZoneType Value);  // for narrow columns
QString EclLuminaireTypeName(TOrveclLuminaireType Value);
QString EclLuminaireTypeAbrev(TOrveclLuminaireType Value);
QString EclLimitTypeName(TOrveclLimitType Value);
QString EclListTypeName(TOrveclListType Value);
QString EclZoneStatusText(TOrveclZoneStatusType Value);
QString EclZoneStatusAbrev(TOrveclZoneStatusType Value);

// The zone kind whose full name equals Name without regard to letter case;
// ecztUndefined when none does.
TOrveclZoneType EclZoneTypeFromName(const QString& Name);

// A colour as red, green and blue.
struct TOrveclRgb
{
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
    friend bool operator==(const TOrveclRgb&, const TOrveclRgb&) = default;
};

// The colour of a zone status. The table keeps the colour values as they
// were written for the first platform, blue in the high byte ($00BBGGRR).
TOrveclRgb EclZoneStatusColor(TOrveclZoneStatusType Value);
// The same colour as such a $00BBGGRR value.
std::uint32_t EclZoneStatusColorValue(TOrveclZoneStatusType Value);

// The texts of one action, each a pair: [0] for a zone that is not new
// construction, [1] for a new-construction zone.
struct rTOrveclTypeAction
{
    std::array<const char*, 2> name;   // the zone's action name, the action list's item
    std::array<const char*, 2> abrv;   // in the zone's system tag and debug table
    std::array<const char*, 2> abrv2;  // the zone's action abbreviation
};

const rTOrveclTypeAction& EclTypeAction(TOrveclActionType Value);
QString EclActionName(TOrveclActionType Value, bool IsNew);
QString EclActionAbrv(TOrveclActionType Value, bool IsNew);
QString EclActionAbrv2(TOrveclActionType Value, bool IsNew);

// One entry of the height-reduction table: its name as a pair (imperial,
// metric; the metric one always with a decimal comma) and the saving in
// percent.
struct rTOrveclHeightReduction
{
    std::array<const char*, 2> Name;
    double Econ = 0;
};

inline constexpr int EclHeightReductionCount = 4;
// Raises ENoCaseForValue for an index outside 0 .. EclHeightReductionCount - 1.
const rTOrveclHeightReduction& EclHeightReduction(int Index);
QString EclHeightReductionName(int Index, bool Metric);

// The ballast-factor table: a caption and a factor per entry, and the
// ballast factor of the reference installation that the factor is divided by.
inline constexpr int EclBallastFactorCount = 3;
inline constexpr double EclReferenceBallastFactor = 0.88;
// Both raise ENoCaseForValue for an index outside 0 .. EclBallastFactorCount - 1.
QString EclBallastFactorCaption(int Index);
double EclBallastFactor(int Index);

// Saving of the AR measure in percent: [0] normal, [1] high installation.
inline constexpr std::array<double, 2> EclARSavingPercent{6.0, 10.581653};
// Default ratio of the new light output to the existing one, by limit kind.
inline constexpr std::array<double, EclLimitTypeCount> EclDefaultLumensRatio{0.9, 1.15};
double EclDefaultLumensRatioOf(TOrveclLimitType Value);

// Utilisation factors 0.58 to 0.72 by steps of 0.01; a new luminaire
// starts at EclNewUtilisationFactorIndex (0.68).
inline constexpr int EclUtilisationFactorCount = 15;
inline constexpr int EclNewUtilisationFactorIndex = 10;
inline constexpr std::array<double, EclUtilisationFactorCount> EclUtilisationFactors{
    0.58, 0.59, 0.60, 0.61, 0.62, 0.63, 0.64, 0.65, 0.66, 0.67, 0.68, 0.69, 0.70, 0.71, 0.72};
// Raises ENoCaseForValue for an index outside the table.
double EclUtilisationFactor(int Index);

// Yearly working hours by number of shifts (0 to 4).
inline constexpr int EclMaxShifts = 4;
inline constexpr std::array<double, EclMaxShifts + 1> EclHoursByShift{0, 2600, 4680, 6760, 8760};
// Yearly hours of an exterior zone and of exit signs.
inline constexpr double EclExteriorZoneHours = 4200;
inline constexpr double EclExitSignsHours = 8760;
// From this installation height on (feet), an installation is a high one.
inline constexpr double EclHighInstallationFeet = 20;
// Display conversions of heights (feet to metres) and areas (ft² to m²).
inline constexpr double EclFeetToMetres = 0.30480000000001145;
inline constexpr double EclSquareFeetToSquareMetres = 0.09290304000000699;
