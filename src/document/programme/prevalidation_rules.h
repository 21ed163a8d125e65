#pragma once

#include <QString>

// The rules of the review checks, chosen by a template's ID. Every figure
// comes from the document that holds the items: its reference building
// (building 0), that building's study and the document's energy history.

class TXMLPrevalidationItem;
class TXMLPrevalidationTemplate;
class TXMLVocation;
class TXMLVocationContainer;

// The solution shown when a measure's savings add up below zero.
extern const QString NegativeSavingsSolution;

// The consumption history against the study's forecast (ID 3).
void CheckHistoryDeviation(const TXMLPrevalidationTemplate& Template, TXMLPrevalidationItem& Item,
                           TXMLVocationContainer& Root);
// One group of three results per measure row of the reference building (ID 4),
// in the item's nested items.
void CheckMeasureSavings(TXMLPrevalidationItem& Item);
// Runs the rule of the template's ID on the item, whose texts the template
// has just given; an ID without a rule leaves the item as it is.
void RunPrevalidationRule(const TXMLPrevalidationTemplate& Template, TXMLPrevalidationItem& Item,
                          TXMLVocationContainer& Root, TXMLVocation& Building);
