#pragma once

#include "document/programme/measure_catalogue.h"
#include "document/programme/measure_categories.h"

#include <QString>

// Automatic generation of measure instances: the pass over the catalogue,
// the walkers that pair the objects of the two buildings, and the instances
// they make in the open project's reference building. A pass writes only
// measures.

// The pass: Reference and Proposed are building descriptions; either
// missing takes the open project's two buildings. Nothing is done (0) while
// the reference study's "MesuresGenerated" is set; otherwise every
// catalogue condition the pass will read is parsed first, so that a faulty
// catalogue raises before any instance is made. Answers the instances made
// (the chiller pass's deletions counted negatively).
int GenerateMeasures(TXMLMesuresContainer& Catalogue, TXMLNode* Reference, TXMLNode* Proposed, bool Hide);
// The open reference building against a detached copy of itself reset to
// defaults; its instances are hidden. Earlier automatic instances go first
// when the measures were generated.
int GenerateMeasuresFromDefaults(TXMLMesuresContainer& Catalogue);
// Measures 8203 and 8204 of the open reference building whose
// "RefroidisseurID" is ChillerId (case counts), deleted without a question;
// answers how many.
int DeleteChillerMeasures(const QString& ChillerId);

// The walkers: each answers the instances to count.
int GenerateZoneMeasures(TXMLMesuresContainer& Catalogue, TXMLNode* Reference, TXMLNode* Proposed, bool Hide,
                         TXMLMesureItem& Item);
int GenerateCVCMeasures(TXMLMesuresContainer& Catalogue, TXMLNode* Reference, TXMLNode* Proposed, bool Hide,
                        TXMLMesureItem& Item);
int GenerateEtudeMeasure(TXMLMesuresContainer& Catalogue, TXMLNode* Reference, TXMLNode* Proposed, bool Hide,
                         TXMLMesureItem& Item);
int GenerateRefroidisseurMeasures(TXMLMesuresContainer& Catalogue, TXMLNode* Reference, TXMLNode* Proposed,
                                  bool Hide, TXMLMesureItem& Item);
int GenerateChaudiereMeasures(TXMLMesuresContainer& Catalogue, TXMLNode* Reference, TXMLNode* Proposed,
                              bool Hide, TXMLMesureItem& Item);
// Zone parts: R and P are the two zones' blocks or classes; 1 when an
// instance was made.
int GenerateChilledCountersMeasure(TXMLMesuresContainer& Catalogue, TXMLNode* R, TXMLNode* P, bool Hide,
                                   TXMLMesureItem& Item);
int GenerateWalkInCoolersMeasure(TXMLMesuresContainer& Catalogue, TXMLNode* R, TXMLNode* P, bool Hide,
                                 TXMLMesureItem& Item);
int GenerateChilledCounterClassMeasure(TXMLMesuresContainer& Catalogue, TXMLNode* R, TXMLNode* P, bool Hide,
                                       TXMLMesureItem& Item);
int GenerateWalkInCoolerClassMeasure(TXMLMesuresContainer& Catalogue, TXMLNode* R, TXMLNode* P, bool Hide,
                                     TXMLMesureItem& Item);

// One generated instance of Item for Target (an object of the proposed
// building), with the subject's placeholders and the computed defaults.
TXMLMesure* GenerateAutomaticMeasure(TXMLMesureCategoryDataContainer& Measures, TXMLMesureItem& Item,
                                     TXMLNode* Target, const QString& AttrName, const QString& AttrValue,
                                     bool Hide);
