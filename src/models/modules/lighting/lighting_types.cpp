/*
 * Turns the lighting enumerations and table indexes into their French texts, colours and factors,
 * and turns a stored zone type name back into its value. The lookups by value go through Entry,
 * which checks the position and raises ENoCaseForValue with a procedure name; Caption adds the
 * conversion to QString. EclZoneTypeFromName works the other way and answers an unknown text with
 * the undefined kind instead of raising. The tables are constants indexed by ordinal, so their
 * order must follow the enumerations.
 */
#include "models/modules/lighting/lighting_types.h"

#include "framework/base/orv_exception.h"

namespace
{

// The size comes from the enumeration's count: one text too many does not compile, but one too few
// does, and leaves a null pointer in the last place. A new enumeration value therefore needs its
// text at the same position in each table.
template <std::size_t N> using TTexts = std::array<const char*, N>;

// These names are also what a zone stores as its type and what EclZoneTypeFromName compares with.
// Changing one makes zones already stored under it read back as undefined.
constexpr TTexts<EclZoneTypeCount> kZoneTypeNames{"Indéfinie", "Intérieure", "Extérieure",
                                                  "Indicateurs de sortie"};
constexpr TTexts<EclZoneTypeCount> kZoneTypeAbrevs{"X", "I", "E", "S"};
constexpr TTexts<EclZoneTypeCount> kZoneTypeShortNames{"Indéfinie", "Intérieure", "Extérieure",
                                                       "Ind. de sortie"};
constexpr TTexts<EclLuminaireTypeCount> kLuminaireTypeNames{"Indéfini", "Luminaire existant",
                                                            "Luminaire de remplacement"};
constexpr TTexts<EclLuminaireTypeCount> kLuminaireTypeAbrevs{"x", "EX", "RE"};
constexpr TTexts<EclLimitTypeCount> kLimitTypeNames{"Minimum", "Maximum"};
constexpr TTexts<EclListTypeCount> kListTypeNames{"EX.Typ", "EX.Cat", "Interv", "RE.Typ", "RE.Cat"};
constexpr TTexts<EclZoneStatusTypeCount> kZoneStatusTexts{
    "Données incomplètes", "ERREUR Voir onglet Justification", "Zone valide", "Zone justifiée"};
constexpr TTexts<EclZoneStatusTypeCount> kZoneStatusAbrevs{"Incomplet", "Erreur", "Valide", "Justifié"};
// $00BBGGRR, as the colours were first written.
constexpr std::array<std::uint32_t, EclZoneStatusTypeCount> kZoneStatusColors{0x0043FAF5, 0x005151FD,
                                                                              0x00F1CB7A, 0x0082DB40};

// One row per action, holding its name, its short tag and its abbreviation as pairs. The undefined
// action has empty texts, and so has one-for-one replacement in new construction.
constexpr std::array<rTOrveclTypeAction, EclActionTypeCount> kActions{{
    {{"", ""}, {"", ""}, {"", ""}},
    {{"Régulation", "Régulation"}, {"Régu", "Régu"}, {"Régu.", "Régu."}},
    {{"Remplacement un pour un des luminaires", ""}, {"1/1", ""}, {"Rempl. 1/1", ""}},
    {{"Réagencement des luminaires", "Installation de luminaires"}, {"Réa", "Inst"}, {"Réag.", "Inst."}},
}};

constexpr std::array<rTOrveclHeightReduction, EclHeightReductionCount> kHeightReductions{{
    {{"2 pi", "0,6 m"}, 2},
    {{"3 pi", "0,9 m"}, 4},
    {{"4 pi", "1,2 m"}, 6},
    {{"5 pi", "1,5 m"}, 6},
}};

constexpr TTexts<EclBallastFactorCount> kBallastFactorCaptions{"0,75 à 0,8", "0,95 à 1,09", "1,10 à 1,20"};
// Parallel to the captions above: an index must stand for the same entry in both tables.
constexpr std::array<double, EclBallastFactorCount> kBallastFactors{0.78, 1.03, 1.19};

// The entry of a table at Index; an index outside it names the procedure.
template <class Table> const auto& Entry(const Table& table, qint64 Index, const char* Procedure)
{
    // Tested as a signed value before the cast below, since -1 cast to std::size_t would become a
    // huge index.
    if (Index < 0 || Index >= static_cast<qint64>(table.size()))
        throw ENoCaseForValue(Index, QString::fromLatin1(Procedure));
    return table[static_cast<std::size_t>(Index)];
}

template <class Table, class Enum> QString Caption(const Table& table, Enum Value, const char* Procedure)
{
    // The texts hold accented letters, so they are decoded as UTF-8 and not as Latin-1.
    return QString::fromUtf8(Entry(table, static_cast<qint64>(Value), Procedure));
}

}  // namespace

QString EclZoneTypeName(TOrveclZoneType Value)
{
    return Caption(kZoneTypeNames, Value, "EclZoneTypeName");
}

QString EclZoneTypeAbrev(TOrveclZoneType Value)
{
    return Caption(kZoneTypeAbrevs, Value, "EclZoneTypeAbrev");
}

QString EclZoneTypeShortName(TOrveclZoneType Value)
{
    return Caption(kZoneTypeShortNames, Value, "EclZoneTypeShortName");
}

QString EclLuminaireTypeName(TOrveclLuminaireType Value)
{
    return Caption(kLuminaireTypeNames, Value, "EclLuminaireTypeName");
}

QString EclLuminaireTypeAbrev(TOrveclLuminaireType Value)
{
    return Caption(kLuminaireTypeAbrevs, Value, "EclLuminaireTypeAbrev");
}

QString EclLimitTypeName(TOrveclLimitType Value)
{
    return Caption(kLimitTypeNames, Value, "EclLimitTypeName");
}

QString EclListTypeName(TOrveclListType Value)
{
    return Caption(kListTypeNames, Value, "EclListTypeName");
}

QString EclZoneStatusText(TOrveclZoneStatusType Value)
{
    return Caption(kZoneStatusTexts, Value, "EclZoneStatusText");
}

QString EclZoneStatusAbrev(TOrveclZoneStatusType Value)
{
    return Caption(kZoneStatusAbrevs, Value, "EclZoneStatusAbrev");
}

// Compares with the full names only, not with the short names: "intérieure" gives ecztInterior,
// while "Ind. de sortie" gives the undefined kind. An undefined kind keeps the zone incomplete but
// does not interrupt a load or an import.
TOrveclZoneType EclZoneTypeFromName(const QString& Name)
{
    for (int i = 0; i < EclZoneTypeCount; ++i) {
        const QString name = QString::fromUtf8(kZoneTypeNames[static_cast<std::size_t>(i)]);
        if (Name.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<TOrveclZoneType>(i);
    }
    return TOrveclZoneType::ecztUndefined;
}

std::uint32_t EclZoneStatusColorValue(TOrveclZoneStatusType Value)
{
    return Entry(kZoneStatusColors, static_cast<qint64>(Value), "EclZoneStatusColor");
}

TOrveclRgb EclZoneStatusColor(TOrveclZoneStatusType Value)
{
    // Takes the bytes from the low end, red first. For a valid zone, 0x00F1CB7A gives red 0x7A,
    // green 0xCB and blue 0xF1.
    const std::uint32_t colour = EclZoneStatusColorValue(Value);
    return {static_cast<std::uint8_t>(colour & 0xFF), static_cast<std::uint8_t>((colour >> 8) & 0xFF),
            static_cast<std::uint8_t>((colour >> 16) & 0xFF)};
}

const rTOrveclTypeAction& EclTypeAction(TOrveclActionType Value)
{
    return Entry(kActions, static_cast<qint64>(Value), "EclTypeAction");
}

QString EclActionName(TOrveclActionType Value, bool IsNew)
{
    // Index 1 of the pair is the new-construction text, so a rearrangement reads "Installation de
    // luminaires" in a new zone.
    return QString::fromUtf8(EclTypeAction(Value).name[IsNew ? 1 : 0]);
}

QString EclActionAbrv(TOrveclActionType Value, bool IsNew)
{
    return QString::fromUtf8(EclTypeAction(Value).abrv[IsNew ? 1 : 0]);
}

QString EclActionAbrv2(TOrveclActionType Value, bool IsNew)
{
    return QString::fromUtf8(EclTypeAction(Value).abrv2[IsNew ? 1 : 0]);
}

const rTOrveclHeightReduction& EclHeightReduction(int Index)
{
    return Entry(kHeightReductions, Index, "EclHeightReduction");
}

QString EclHeightReductionName(int Index, bool Metric)
{
    return QString::fromUtf8(EclHeightReduction(Index).Name[Metric ? 1 : 0]);
}

QString EclBallastFactorCaption(int Index)
{
    return QString::fromUtf8(Entry(kBallastFactorCaptions, Index, "EclBallastFactorCaption"));
}

double EclBallastFactor(int Index)
{
    return Entry(kBallastFactors, Index, "EclBallastFactor");
}

double EclDefaultLumensRatioOf(TOrveclLimitType Value)
{
    return Entry(EclDefaultLumensRatio, static_cast<qint64>(Value), "EclDefaultLumensRatio");
}

double EclUtilisationFactor(int Index)
{
    return Entry(EclUtilisationFactors, Index, "EclUtilisationFactor");
}
