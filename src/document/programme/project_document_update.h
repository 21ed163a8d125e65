#pragma once

#include <QString>

#include <functional>

class TXMLVocation;
class TXMLVocationContainer;
class TXMLNode;

// What turns a copy of the template document into a project, and the pass
// that every opened project gets. Both change the document in place and
// pass every error to the caller.

// The template-only sections "Mesures", "Moteur", "Ressources",
// "PrevalidationTemplates" and "RequiredDocumentTemplates" go.
void RemoveTemplateSections(TXMLVocationContainer& Root);

// An "Id" for every HVAC system, zone, boiler group and chiller group of the
// building (template items 0 aside) that has none, each its own. An
// identifier already used in the building is drawn again: twins of the two
// buildings share theirs, so two items of one building must not. A zone
// that gets an identifier has its "CVC" turned from a position into the
// system's "Id". NewId draws the identifiers (GenerateUniqueID unless a
// test gives its own).
void AssignMissingIdentifiers(TXMLVocation& Building, const std::function<QString()>& NewId = {});

// The zone's "CVC", when not empty, is a position in the building's HVAC
// list and becomes that system's "Id". Raises EConvertError for a text that
// is no whole number and EOrvException for a position outside the list.
void ConvertZoneHVACReference(TXMLVocation& Building, TXMLNode& Zone);

// A document just copied from the template becomes a project: template
// sections removed, template defaults resolved for a new construction
// (PreferNew) or an existing building, identifiers given in the first
// building, then the document's value check.
void PrepareNewProjectDocument(TXMLVocationContainer& Root, bool PreferNew);

// A "UniqueID" for every measure of every building (the template container
// aside) that has none, each its own, as a new measure gets one: results
// and documents of the review are kept per measure under it. NewId as above.
// Not in a document where the identifier marks generated measures.
void AssignMissingMeasureIdentifiers(TXMLVocationContainer& Root, const std::function<QString()>& NewId = {});

// The most measures an open takes, in all buildings together: the open-time
// value check adds some 1.5 KB of elements to each, about 25 KB of memory.
inline constexpr int MaxOpenedMeasures = 5000;
// The measures of the document once opened: a single building counts twice,
// as the open copies it as the proposed building. Counted without wrappers.
qint64 OpenedMeasureCount(const TXMLVocationContainer& Root);
// Raises EXMLDocumentError, in French, when that passes MaxOpenedMeasures:
// before the open's checks, and before a save whose file no open would take.
void CheckOpenedMeasureCount(const TXMLVocationContainer& Root);

// The pass after an open: measures get their missing identifiers; unset
// derogations go; the value check runs only when no derogation is left.
// Needs the programme classes installed.
void UpgradeProjectDocument(TXMLVocationContainer& Root);
