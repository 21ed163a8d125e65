#pragma once

#include "document/core/consumption_records.h"
#include "framework/base/sim_types.h"
#include "simulation/model/sim_enums.h"

class TOrvCustomBuilding;
class TOrvCustomBuildingSpace;
class TOrvCustomRule;
class TOrvProject;
class TXMLEtudeContainer;
class TXMLVocationContainer;

// Copies what a calculation found back into the project document: for an
// EnergyPlus calculation under the simulation-service rule the monthly
// data and end uses of the simulated-building record; for a DOE-2
// calculation that ran well the programme rule's consumptions, savings,
// eligibility, aid and tiers, the descriptions' monthly data, end uses and
// simulation flags, and each description's summary. Current is the
// engine the project was built for. True when the DOE-2 part ran.
bool StoreCalculationResults(TOrvProject& Project, TXMLVocationContainer& Root, TOrvCalculationType Current);
// The same for the controller's current engine.
bool StoreCalculationResults(TOrvProject& Project, TXMLVocationContainer& Root);

// Months January to December, then the year, each through StoreMonthUsage.
void StoreMonthlyUsages(TXMLMonthlyUsageContainer& Usages, const TOrvCustomBuilding& Building);
// One month (0 to 11, 12 the year): consumptions, demands and end uses
// by energy; the demand statistics and the use factor for months only.
void StoreMonthUsage(TXMLMonthlyUsage& Usage, int Month, const TOrvCustomBuilding& Building);
// The yearly end uses of the four energies.
void StoreEndUses(TXMLEnergyEndUsageContainer& EndUses, const TOrvCustomBuilding& Building);
void StoreEnergyEndUses(TXMLEnergyEndUsage& EndUses, int Energy, const TOrvCustomBuilding& Building);

// The wall and window areas of the four sides that a summary adds up,
// north to west.
struct TOrvOrientationTotals
{
    double Walls[4] = {};
    double Windows[4] = {};
};

// The roof, ground-contact and floor areas, the per-zone lists and the
// window-to-wall ratios of the building's spaces. The per-zone lists are
// appended to: the caller empties them first.
void StoreGeometrySummary(TXMLVocationSummary& Summary, const TOrvCustomBuilding& Building);
// A new item of the space (its identifier and name) with its values;
// nothing when Value1 is not above 0.
TXMLSummaryElement* AddZoneSummaryItem(TXMLZoneSummaryList& List, const TOrvCustomBuildingSpace& Space,
                                       double Value1);
TXMLSummaryElement* AddZoneSummaryItem(TXMLZoneSummaryList& List, const TOrvCustomBuildingSpace& Space,
                                       double Value1, double Value2);
void AddZoneFloorItem(TXMLZoneSummaryList& List, const TOrvCustomBuildingSpace& Space);
void AddZoneRoofItem(TXMLZoneSummaryList& List, const TOrvCustomBuildingSpace& Space);
void AddZoneSoilContactItem(TXMLZoneSummaryList& List, const TOrvCustomBuildingSpace& Space);
// The side's walls with their window ratio; a space with walls on that
// side also adds its wall and window areas to the totals.
void AddZoneWallItem(TXMLZoneSummaryList& List, const TOrvCustomBuildingSpace& Space, TOrvOrientation Side,
                     TOrvOrientationTotals& Totals);

// The aid tiers of the study: groups 0 and 1, slices 0 to 2, from the
// rule's aid matrix; Trace also writes each slice to the debug output.
void StoreAidTiers(TXMLEtudeContainer& Study, TOrvCustomRule& Rule, bool Trace);
// Every value of every tier slice set to 0.
void ClearAidTiers(TXMLEtudeContainer& Study);
