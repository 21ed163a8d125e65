#pragma once

#include <QString>

// The kinds of module project. The ordinals are stored nowhere, the tags
// are: they name the type in every module text and in the library parts.
enum class TOrvPmeProjectType
{
    pptUndefined,
    pptMain,
    pptAutonome,
    pptOther,
    pptRefrigeration,
    pptEclairage,
    pptCompression,
    pptPompEFV,
    pptPompFix,
    pptPompVar,
    pptVentEFV,
    pptVent,
    pptPowerTool,
    pptGeneral,
};

// How the factory prepares a new project.
enum class TOrvPmeConfigNewType
{
    pcntList,     // from a saved text
    pcntInitial,  // configured as a new project
    pcntNone,     // bare: neither configured, initialized nor executed
};

inline constexpr int PmeProjectTypeCount = 14;

// "RFG", "ECL", ... ("x" for pptUndefined).
QString PmeProjectTypeTag(TOrvPmeProjectType TypeOf);
// The mark of the type in a measure name of a workbook ("(EFV)", "P -",
// "P - (MP)", "V - (MP)", "V"); empty for the other types.
QString PmeProjectTypeSuffix(TOrvPmeProjectType TypeOf);
// The type whose mark the measure name holds, the longest mark winning;
// pptOther when it holds none.
TOrvPmeProjectType PmeProjectTypeOfMeasureName(const QString& Name);
// The caption in the shared caption language.
QString PmeProjectTypeCaption(TOrvPmeProjectType TypeOf);
// The type whose tag is `Tag`, letter case and surrounding blanks ignored;
// false when no type has that tag.
bool PmeProjectTypeFromTag(const QString& Tag, TOrvPmeProjectType& TypeOf);

// Refrigeration, lighting and compressed air: the types with an engineering model.
bool PmeIsAutonomous(TOrvPmeProjectType TypeOf);
// pptOther for the pumping, ventilation, tool and general kinds, else the type itself.
TOrvPmeProjectType PmeTypeOfList(TOrvPmeProjectType TypeOf);
// The types a module project can have: pptRefrigeration to pptGeneral.
bool PmeIsCreatable(TOrvPmeProjectType TypeOf);
