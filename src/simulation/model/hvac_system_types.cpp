/*
 * Holds the fixed table that gives each HVAC system type its engine keyword, captions and kind
 * rules. Rows are found by the numeric value of the type, so the table must keep the order of
 * TOrvHvacSystemType and have one row per value, sysNil included. A stored number goes through
 * HvacSystemTypeOf first, and the resulting type can then be given to the other functions.
 * Conditional rules are handed out unresolved, since they depend on the individual system.
 */
#include "simulation/model/hvac_system_types.h"

#include <array>

namespace
{

using R = TOrvHvacKindRule;

// One row of the table. The text pointers refer to string literals, so a row owns nothing and
// needs no clean-up.
struct TTypeRow
{
    // Not unique: sys6 and sys7 share PVAVS, for example, so a type cannot be recovered from its
    // keyword.
    const char16_t* Keyword;
    const char16_t* Caption;
    const char16_t* EnglishCaption;
    // Filled by position in the order of the TOrvHvacKindRules members. All seven have the same
    // type, so two swapped values would still compile.
    TOrvHvacKindRules Kinds;
};

// Central, multizone, built-up, dual duct, variable, make-up air, indirect.
const std::array<TTypeRow, HvacSystemTypeCount> kTypes{{
    {u"SysAM",
     u"Système 100% Air MakeUp",
     u"sys0",
     {R::Yes, R::Yes, R::WhenSubTypeIsSys5, R::No, R::No, R::Yes, R::No}},
    {u"FPFC",
     u"Chauffage par plinthes/convecteurs",
     u"sys1",
     {R::No, R::No, R::No, R::No, R::No, R::No, R::No}},
    {u"PTAC",
     u"Unités de fenêtre ou unités murales",
     u"sys2",
     {R::No, R::No, R::No, R::No, R::No, R::No, R::No}},
    {u"HP",
     u"Pompes à chaleur sur boucle d’eau mitigée",
     u"sys3",
     {R::No, R::No, R::No, R::No, R::No, R::No, R::No}},
    {u"PSZ",
     u"Unité de toiture monozone autonome à débit constant",
     u"sys4",
     {R::Yes, R::No, R::No, R::No, R::No, R::WhenSupplyIsNegative, R::WhenSupplyingOthers}},
    {u"SZRH",
     u"Système monozone assemblé à débit constant",
     u"sys5",
     {R::Yes, R::No, R::Yes, R::No, R::No, R::WhenSupplyIsNegative, R::WhenSupplyingOthers}},
    {u"PVAVS",
     u"Unité de toiture polyzone autonome à débit d’air constant",
     u"sys6",
     {R::Yes, R::Yes, R::No, R::No, R::No, R::No, R::No}},
    {u"PVAVS",
     u"Unité de toiture polyzone autonome à débit d’air variable",
     u"sys7",
     {R::Yes, R::Yes, R::No, R::No, R::Yes, R::No, R::No}},
    {u"RHFS",
     u"Système assemblé à débit constant",
     u"sys8",
     {R::Yes, R::Yes, R::Yes, R::No, R::No, R::No, R::No}},
    {u"VAVS",
     u"Système assemblé à débit variable",
     u"sys9",
     {R::Yes, R::Yes, R::Yes, R::No, R::Yes, R::No, R::No}},
    {u"DDS",
     u"Système assemblé à double conduit à débit constant",
     u"sys10",
     {R::Yes, R::Yes, R::Yes, R::Yes, R::No, R::No, R::No}},
    {u"DDS",
     u"Système assemblé à double conduit à débit variable",
     u"sys11",
     {R::Yes, R::Yes, R::Yes, R::Yes, R::Yes, R::No, R::No}},
    {u"FPFC",
     u"Ventilo-convecteur à 4 tuyaux ou 2 tuyaux et chauffage électrique",
     u"sys12",
     {R::No, R::No, R::No, R::No, R::No, R::No, R::No}},
    {u"PTAC", u"Chauffage par aérothermes", u"sys13", {R::No, R::No, R::No, R::No, R::No, R::No, R::No}},
    {u"NONE", u"non-défini", u"undefined", {R::Yes, R::No, R::No, R::No, R::No, R::No, R::No}},
}};

// The checked access throws std::out_of_range for a value outside the table, such as an unchecked
// cast from a stored number.
const TTypeRow& Row(TOrvHvacSystemType Type)
{
    return kTypes.at(static_cast<size_t>(Type));
}

}  // namespace

bool HvacSystemTypeOf(int Ordinal, TOrvHvacSystemType& Type)
{
    // Ordinals 0 to 14 pass, and 14 gives sysNil. For -1 or 15 the function returns false and
    // leaves Type untouched, so the caller must look at the result before using it.
    if (Ordinal < 0 || Ordinal >= HvacSystemTypeCount)
        return false;
    Type = static_cast<TOrvHvacSystemType>(Ordinal);
    return true;
}

QString HvacSystemKeyword(TOrvHvacSystemType Type)
{
    return QString::fromUtf16(Row(Type).Keyword);
}

QString HvacSystemCaption(TOrvHvacSystemType Type, TOrvLanguage Language)
{
    // Every language other than English gets the French caption.
    return QString::fromUtf16(Language == TOrvLanguage::lgEnglish ? Row(Type).EnglishCaption
                                                                  : Row(Type).Caption);
}

// The reference points into the constant table, so it stays valid while the program runs and is
// shared by all systems of the type.
const TOrvHvacKindRules& HvacKindRules(TOrvHvacSystemType Type)
{
    return Row(Type).Kinds;
}
