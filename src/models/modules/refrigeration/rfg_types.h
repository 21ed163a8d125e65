/*
 * Supplies the enumerations of the refrigeration model with the texts that stand for them, and
 * declares the functions that turn one into the other. An ordinal is the link to a text: it is the
 * index in a one-column table, or ordinal * 2 + language where French and English stand side by
 * side. Only position ties a table to its enum, so a value and its table entries have to change
 * together. Stored texts are turned back by a case-insensitive search that falls back to 0 or to
 * rrIndefini.
 */
#pragma once

#include "framework/base/orv_types.h"
#include "framework/logging/log_types.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <vector>

// The enumerations of the refrigeration model and their caption tables.
// Ordinals are stored in module texts: never reorder.

enum class TOrvrfgComponentType
{
    rctProjet,
    rctZone,
    rctEvaporateur,
    rctCompresseur,
    rctCondenseur,
    rctMesure,
    // The undefined value comes last here, with ordinal 6, unlike most enums below, where it is 0.
    // A zero-initialized component type is therefore rctProjet, not undefined.
    rctindefini,
};
// Counts rctindefini too. The component tables spell their sizes out instead of using this
// constant: 7 tags, 14 captions (7 * 2) and 42 articles (7 * 2 * 3), so a new type means changing
// those sizes as well.
inline constexpr int RfgComponentTypeCount = 7;

enum class TOrvrfgLinkType
{
    rltIndefini,
    rltFree,
    rltCommun,
    rltUnique,
    rltMesure,
};

// Ordinals 0 to 2 index RfgZoneKindStored directly and RfgZoneKindCaptions in pairs.
enum class TOrvrfgTypeZone
{
    rtzIndefini,
    rtzProcede,
    rtzEntrepot,
};

// The family of a refrigerant, kept apart from its identity in TOrvrfgIDrefrigerant. The two are
// linked by no table here; RfgIsAmmoniaRefrigerant and RfgIsHfcRefrigerant test an identity, not a
// family.
enum class TOrvrfgTypeRefrigerant
{
    rtrfIndefini,
    rtrfAmmoniac,
    rtrfHalocarbone,
};

// Each ordinal is the index of the stored name in RfgRefrigerantNames: rr404A is 8 and names[8] is
// "R-404A". A value inserted in the middle would shift every later name.
enum class TOrvrfgIDrefrigerant
{
    rrIndefini,
    rr22,
    rr123,
    rr134A,
    rr401A,
    rr401B,
    rr402A,
    rr402B,
    rr404A,
    rr405A,
    rr406A,
    rr407C,
    rr408A,
    rr409A,
    rr410A,
    rr411A,
    rr411B,
    rr414A,
    rr414B,
    rr416,
    rr507,
    rr717,
    rrAutre,
};
// Must equal the number of values above, rrIndefini and rrAutre included (0 to 22). It sizes the
// name table and bounds the search by name. If it were larger than the list of names, the array
// would still compile and end in empty texts.
inline constexpr int RfgRefrigerantCount = 23;

// Four values matched by the four pairs of RfgReferenceCurveCaptions.
enum class TOrvrfgOrvReference
{
    rorIndefini,
    rorAmmoniacCentral,
    rorHaloCarboneCentral,
    rorHaloCarboneMonoBloc,
};

// The undefined scenario has a meaning for the user: its captions in RfgScenarioCaptions read
// "Non-Admissible" and "Non-eligible", not "Non défini".
enum class TOrvrfgTypeScenarioReference
{
    rtsrIndefini,
    rtsrAmmoniac95F,
    rtsrHalocarbone105F,
};

enum class TOrvrfgTypeConfigKomp
{
    rtckIndefini,
    rtckCentDoublVisRecip,
    rtckCentSemiHermAuton,
    rtckUnitMonoBlocExt,
};

// rktReciproque and rktPiston are told apart by their texts: the first is the open reciprocal
// compressor, the second the semi-hermetic piston one.
enum class TOrvrfgCompressorType
{
    rktIndefini,
    rktVis,
    rktReciproque,
    rktScroll,
    rktPiston,
};

// Go by the tables when using these values: ordinal 1, rktfContinu, is shown and stored as
// start/stop, while the continuous part load text belongs to ordinal 2, rktfChargePartielle.
enum class TOrvrfgCompressorTypeFonction
{
    rktfIndefini,
    rktfContinu,
    rktfChargePartielle,
};

// rktrThermosiphon is a value of its own beside the existing and the new thermosiphon, with its
// own stored text, so a test for thermosiphon cooling in general has to cover three values.
enum class TOrvrfgCompressorTypeRefroi
{
    rktrIndefini,
    rktrExistingThermosiphon,
    rktrNewThermosiphon,
    rktrInjectionLiquide,
    rktrThermosiphon,
};

// The simulation model's refrigeration also condenses on the heat-pump
// loop; a module condenser is never of that type.
enum class TOrvCondenserType
{
    // Zero is the undefined condenser, which the tables call "Indéfini" and "Non défini" although
    // the value is named rctNone.
    rctNone,
    rctAirCooled,
    rctWaterCooled,
    rctEvaporative,
    rctHpLoop,
};

// MesuresTypeToListType yields only rmltFichTech, rmltEfficace, rmltReference and rmltIndefini;
// the other values have to be set by other means.
enum class TOrvrfgMesuresListType
{
    rmltIndefini,
    rmltGeneric,
    rmltFichTech,
    rmltEfficace,
    rmltReference,
    rmltAutre,
    rmltObject,
};

// Ordinals 0, 1 and 2 are the group numbers that MesuresTypeToListType expects, so rmtTypeII cast
// to int gives rmltEfficace. There is no undefined value: zero is Type I.
enum class TOrvrfgMesuresType
{
    rmtTypeI,
    rmtTypeII,
    rmtTypeIII,
};

// "After" comes first, with ordinal 0, and "before" second. RfgCalculChargeCaptions keeps that
// order, so rcctAvant reads the pair at indexes 2 and 3.
enum class TOrvrfgCalculChargeType
{
    rcctApres,
    rcctAvant,
};

// No undefined value here either; zero means the period.
enum class TOrvrfgAttribType
{
    ratPeriode,
    ratAnnuel,
    ratTotal,
};

enum class TOrvrfgTypeMesure
{
    rmIndefini,
    rmRefroiTSiphon,
    rmElevSST,
    rmReducSCT,
    rmConvHaloAmmo,
    rmKompPerf,
    rmSousRefroi,
    rmAutreKomp,
    rmDechFlott,
    rmSuraEvapPomp,
    rmVanExpElecSysDX,
    rmDegivSonde,
    rmDegivGazCho,
    rmEfvVentCond,
    rmCtrlEvapCharg,
    rmCtrlChaufDal,
    rmCtrlCablDraEvap,
    rmCtrlMultKomp,
    rmIsoThermEspRefr,
    rmReducInfil,
    rmReducGainInt,
    rmAutreImpakChargRefr,
    rmEfvPompSec,
    rmEconomizer,
};
// Number of values above, rmIndefini included: 0 to 23. It has to grow with the enum.
inline constexpr int RfgMeasureKindCount = 24;

enum class TOrvrfgDrawOption
{
    doNames,
    doLinkALL,
    doLinkSec,
    doMesu,
    doInfo,
};

// A set of diagram options, one bit per option.
using TOrvrfgDrawOptions = TKestoEnumSet<TOrvrfgDrawOption>;

// One operating period: its name and its weekly hours.
struct rTOrvrfgRequisOper
{
    // Free text, unlike the enum texts: no table translates it.
    QString info;
    double nbHr = 0;
};

// One byte per line of a link choice list: 0 free, 1 linked, 2 not available.
using aTOrvrfgLinkState = std::vector<std::uint8_t>;

// ---------------------------------------------------------------------------
// Caption tables. Two-column tables hold French then English for each value
// and are read through CaptionOf (orv_types.h); one-column tables are the
// French texts that module texts store, whatever the caption language.

inline constexpr std::array<QStringView, 7> RfgComponentTags{u"PROJ", u"ZONE", u"EVAP", u"COMP",
                                                             u"COND", u"MESU", u"IND"};

// Pairs in the order of TOrvrfgComponentType. rctZone has ordinal 1, so its texts are at 2 and 3.
inline constexpr std::array<QStringView, 14> RfgComponentCaptions{
    u"Projet",     u"Project",     u"Zone/Procédé", u"Area/Process", u"Évaporateur",
    u"Evaporator", u"Compresseur", u"Compressor",   u"Condenseur",   u"Condenser",
    u"Mesure",     u"Measure",     u"Non défini",   u"Undefined"};

inline constexpr std::array<QStringView, 14> RfgComponentPluralCaptions{
    u"Projets",     u"Projects",     u"Zones/Procédés", u"Areas/Process", u"Évaporateurs",
    u"Evaporators", u"Compresseurs", u"Compressors",    u"Condenseurs",   u"Condensers",
    u"Mesures",     u"Measures",     u"Non défini",     u"Undefined"};

// Three articles ("of", "the" singular, "the" plural) per language and type:
// index (type * 2 + language) * 3 + article.
inline constexpr std::array<QStringView, 42> RfgComponentArticles{
    u"de ", u"le ", u"les", u"of", u"the", u"the",  // project
    u"de ", u"la ", u"les", u"of", u"the", u"the",  // zone
    u"d'",  u"l'",  u"les", u"of", u"the", u"the",  // evaporator
    u"de ", u"le ", u"les", u"of", u"the", u"the",  // compressor
    u"de ", u"le ", u"les", u"of", u"the", u"the",  // condenser
    u"de ", u"la ", u"les", u"of", u"the", u"the",  // measure
    u"x",   u"x",   u"x",   u"x",  u"x",   u"x"};

// One name per identity whatever the language, since the R numbers need no translation.
// RfgRefrigerantFromName compares whole names, so "R134A" without the hyphen is not found and
// gives rrIndefini. Changing a text here makes names already stored unreadable.
inline constexpr std::array<QStringView, RfgRefrigerantCount> RfgRefrigerantNames{
    u"Undefined", u"R-22",   u"R-123",  u"R-134A", u"R-401A", u"R-401B", u"R-402A", u"R-402B",
    u"R-404A",    u"R-405A", u"R-406A", u"R-407C", u"R-408A", u"R-409A", u"R-410A", u"R-411A",
    u"R-411B",    u"R-414A", u"R-414B", u"R-416",  u"R-507",  u"R-717",  u"O"};

// Captions in both languages for the two entries of RfgRefrigerantNames that are words or codes
// and not R numbers: "Undefined" here and "O" in the next table.
inline constexpr std::array<QStringView, 2> RfgUndefinedRefrigerantCaption{u"Non défini", u"Undefined"};
inline constexpr std::array<QStringView, 2> RfgOtherRefrigerantCaption{u"Autre", u"Other"};

inline constexpr std::array<QStringView, 6> RfgProjectKindCaptions{u"Non défini",
                                                                   u"Undefined",
                                                                   u"Remplacement d'équipement(s)",
                                                                   u"Modernization",
                                                                   u"Agrandissement/Nouvelle usine",
                                                                   u"New installation"};
// Not the French column of the captions above: kind 1 is shown as "Remplacement d'équipement(s)"
// but stored as "Modernisation". Searching this table for a caption would therefore miss and
// return 0.
inline constexpr std::array<QStringView, 3> RfgProjectKindStored{u"Indéfini", u"Modernisation",
                                                                 u"Nouvelle installation"};

inline constexpr std::array<QStringView, 6> RfgRefrigerantFamilyCaptions{
    u"Non défini", u"Undefined", u"Ammoniac", u"Ammonia", u"HFC/HCFC", u"Halocarbon"};
// Differs from the captions as well: family 2 is shown in French as "HFC/HCFC" and stored as
// "Halocarbones".
inline constexpr std::array<QStringView, 3> RfgRefrigerantFamilyStored{u"Indéfini", u"Ammoniac",
                                                                       u"Halocarbones"};

inline constexpr std::array<QStringView, 6> RfgScenarioCaptions{
    u"Non-Admissible",          u"Non-eligible",       u"Ammoniac à SCT 95F", u"Ammonia SCT 95F",
    u"Halocarbones à SCT 105F", u"Halocarbon SCT 105F"};

inline constexpr std::array<QStringView, 6> RfgZoneKindCaptions{
    u"Non défini", u"Undefined", u"Procédé", u"Process", u"Enceinte réfrigérée", u"Refrigerated enclosure"};
// Only the first entry differs from the French captions, "Indéfini" against "Non défini". Looking
// up "Non défini" still gives 0, because that is also the result for a text that is absent.
inline constexpr std::array<QStringView, 3> RfgZoneKindStored{u"Indéfini", u"Procédé",
                                                              u"Enceinte réfrigérée"};

inline constexpr std::array<QStringView, 10> RfgCompressorTypeCaptions{u"Non défini",
                                                                       u"Undefined",
                                                                       u"à vis",
                                                                       u"Screw",
                                                                       u"Réciproque ouvert",
                                                                       u"Open reciprocal",
                                                                       u"à spirale (Scroll)",
                                                                       u"Scroll",
                                                                       u"Semi-hermétique piston",
                                                                       u"Semi-hermetic piston"};
// "à Vis" is written "à vis" in the captions. RfgStoredIndex ignores case, so both give 1.
inline constexpr std::array<QStringView, 5> RfgCompressorTypeStored{
    u"Indéfini", u"à Vis", u"Réciproque ouvert", u"à spirale (Scroll)", u"Semi-hermétique piston"};

inline constexpr std::array<QStringView, 6> RfgCompressorOperationCaptions{u"Non défini",
                                                                           u"Undefined",
                                                                           u"Marche-arrêt (Tout ou rien)",
                                                                           u"Start/Stop",
                                                                           u"Continu à charge partielle",
                                                                           u"Continuous part load"};
// Entry 1 is start/stop and entry 2 continuous part load, in step with the captions.
inline constexpr std::array<QStringView, 3> RfgCompressorOperationStored{
    u"Indéfini", u"Marche-arrêt (Tout ou rien)", u"Continu à charge partielle"};

inline constexpr std::array<QStringView, 10> RfgCompressorCoolingCaptions{
    u"Non défini",           u"Undefined",        u"Thermosiphon existant", u"Existing thermosiphon",
    u"Nouveau thermosiphon", u"New thermosiphon", u"Injection de liquide",  u"Liquid injection",
    u"Thermosiphon",         u"Thermosiphon"};
inline constexpr std::array<QStringView, 5> RfgCompressorCoolingStored{
    u"Indéfini", u"Thermosiphon existant", u"Nouveau Thermosiphon", u"Injection de liquide", u"Thermosiphon"};

// Covers ordinals 0 to 3 of TOrvCondenserType. rctHpLoop, ordinal 4, has no entry here or in the
// captions below, so it must not be used as an index into either table.
inline constexpr std::array<QStringView, 4> RfgCondenserTypeStored{u"Indéfini", u"Refroidissement - air",
                                                                   u"Refroidissement - eau", u"Évaporatif"};
inline constexpr std::array<QStringView, 8> RfgCondenserTypeCaptions{u"Non défini",
                                                                     u"Undefined",
                                                                     u"Refroidissement - air",
                                                                     u"Air cooled",
                                                                     u"Refroidissement - eau",
                                                                     u"Water cooled",
                                                                     u"Évaporatif",
                                                                     u"Evaporative"};

// No enum above goes with this table; its four pairs are undefined, thermostatic, electronic and
// other, in that order.
inline constexpr std::array<QStringView, 8> RfgExpansionValveCaptions{u"Non défini",
                                                                      u"Undefined",
                                                                      u"DX valve thermostatique",
                                                                      u"Thermostatic valve",
                                                                      u"DX valve électronique",
                                                                      u"Electronic valve",
                                                                      u"Autre",
                                                                      u"Other"};

inline constexpr std::array<QStringView, 8> RfgConfigKompCaptions{
    u"Non défini",
    u"Undefined",
    u"Système centralisé avec compresseurs à double vis ou réciproques ouverts",
    u"Centralized system with twin-screw or open reciprocal compressors",
    u"Système centralisé avec compresseurs semi-hermétiques autonomes",
    u"Centralized system with semi-sealed reciprocal compressors",
    u"Systèmes individuels avec unités monoblocs externes",
    u"Individual systems with self-contained external units"};

// In English the central and the self-contained halocarbon systems share the caption "Halocarbon"
// (indexes 5 and 7), so the caption alone cannot tell which reference was chosen.
inline constexpr std::array<QStringView, 8> RfgReferenceCurveCaptions{u"Non défini",
                                                                      u"Undefined",
                                                                      u"Système centralisé - Ammoniac",
                                                                      u"Ammonia",
                                                                      u"Système centralisé - Halocarbure",
                                                                      u"Halocarbon",
                                                                      u"Unité monobloc - Halocarbure",
                                                                      u"Halocarbon"};

// The pairs for rmltGeneric (2 and 3) and rmltObject (12 and 13) are empty but have to stay:
// without them the captions after them would move to the wrong type.
inline constexpr std::array<QStringView, 14> RfgMesuresListCaptions{u"Non défini",
                                                                    u"Undefined",
                                                                    u"",
                                                                    u"",
                                                                    u"Fiche technique",
                                                                    u"Compressor specifications",
                                                                    u"Compresseur efficace",
                                                                    u"Efficient compressor",
                                                                    u"Compresseur de référence",
                                                                    u"Baseline compressor",
                                                                    u"Autres",
                                                                    u"Others",
                                                                    u"",
                                                                    u""};

inline constexpr std::array<QStringView, 4> RfgCalculChargeCaptions{
    u"Après réduction TR", u"After TR reduction", u"Avant réduction TR", u"Before TR reduction"};

// "Total" appears twice because each value needs both languages, even when the word is the same;
// the same goes for the type captions below.
inline constexpr std::array<QStringView, 6> RfgAttribCaptions{u"Période", u"Period", u"Annuel",
                                                              u"Annual",  u"Total",  u"Total"};

inline constexpr std::array<QStringView, 6> RfgMesuresTypeCaptions{u"Type I",  u"Type I",   u"Type II",
                                                                   u"Type II", u"Type III", u"Type III"};

// The space belongs to the French text only, so a number can follow directly: "n° 3" or "#3".
inline constexpr std::array<QStringView, 2> RfgNumberSign{u"n° ", u"#"};
inline constexpr std::array<QStringView, 2> RfgInitialCaption{u"initial", u"Initial"};
inline constexpr std::array<QStringView, 2> RfgFinalCaption{u"final", u"Final"};

// ---------------------------------------------------------------------------
// Lookups by value (an index outside a table is a programming error, checked).

QString RfgTag(TOrvrfgComponentType TypeOf);
QString RfgCaption(TOrvrfgComponentType TypeOf);        // singular, caption language
QString RfgPluralCaption(TOrvrfgComponentType TypeOf);  // caption language
// Article 0 ("de "/"of"), 1 ("le "/"the"), 2 ("les"/"the") in the caption language.
QString RfgArticle(TOrvrfgComponentType TypeOf, int Article);
QString RfgNumberWord();  // "n° " / "#"
QString RfgMesuresListCaption(TOrvrfgMesuresListType TypeOf);

// The stored name of a refrigerant ("O" for rrAutre).
QString RfgRefrigerantName(TOrvrfgIDrefrigerant Id);
// The refrigerant stored under Name, letter case ignored; rrIndefini when
// no refrigerant has that name.
TOrvrfgIDrefrigerant RfgRefrigerantFromName(const QString& Name);

// Position of Text in a one-column stored table, letter case ignored; 0 when
// absent.
template <std::size_t N> int RfgStoredIndex(const std::array<QStringView, N>& Table, const QString& Text)
{
    // Compares whole texts and returns the first match: "à spirale (scroll)" in
    // RfgCompressorTypeStored gives 3, the ordinal of rktScroll.
    for (std::size_t i = 0; i < N; ++i)
        if (Table[i].compare(Text, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    // Entry 0 of the stored tables is "Indéfini", so an unknown or misspelled text reads as
    // undefined. The caller cannot tell that apart from a text that was really stored as
    // undefined.
    return 0;
}

// The ammonia set {R-717} and the HFC set {R-134A, R-404A, R-407C, R-410A, R-507}.
bool RfgIsAmmoniaRefrigerant(TOrvrfgIDrefrigerant Id);
// Not the opposite of the ammonia test: R-22, for one, is in neither set, and both functions
// return false for it.
bool RfgIsHfcRefrigerant(TOrvrfgIDrefrigerant Id);

// Measure type group I, II or III (0, 1, 2) gives rmltFichTech, rmltEfficace
// or rmltReference; any other value rmltIndefini.
TOrvrfgMesuresListType MesuresTypeToListType(int Group);
