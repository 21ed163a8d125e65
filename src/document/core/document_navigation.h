#pragma once

#include "document/core/xml_node.h"
#include "framework/base/sim_types.h"
#include "framework/localization/static_declaration.h"

#include <QStringView>

#include <initializer_list>

// Moving between the two building descriptions of a project document: the
// reference building is the first "VocationItem" of the root and the
// proposed building the second. Each item kind reaches its building in a
// fixed number of levels: a study is a direct child of its building, a zone
// category lies under Zones/ZoneCategoryData, its zones under the category's
// Data, and an HVAC system, boiler group or chiller group under
// CVC/Chaudiere/Refroidisseur and Data.
//
// Every finder takes an item and a building: with a building it looks in
// that one, without one in the other building than the item's own. A missing
// item, building or match gives none; nothing is created.

// While one lives, the finders that match items by "Id" answer from a table
// built once per collection instead of reading every item's key per call:
// for a pass that reads many items and adds, removes or renames none in the
// collections it searches (a measure generation writes its instances
// elsewhere). A pass inside another shares its tables.
class TOrvCompanionTables
{
public:
    TOrvCompanionTables();
    ~TOrvCompanionTables();
    TOrvCompanionTables(const TOrvCompanionTables&) = delete;
    TOrvCompanionTables& operator=(const TOrvCompanionTables&) = delete;
};

// The document element "Root", bound with the class that RootClass makes.
TXMLNode* GetVocationRoot(TXMLDocument& Document, TXMLNodeFactory RootClass);

// The element reached from Node through children of these tags, in order;
// none when one is missing (nothing is created).
TXMLNode* FindChildPath(TXMLNode* Node, std::initializer_list<QStringView> Tags);

// An element written as an empty tag: no text and no child element.
bool IsEmptyElement(const TXMLNode* Node);

// The building description that holds the item, none when the item is not
// where its kind lies.
TXMLNode* BuildingOfDirectChild(TXMLNode* Node);
TXMLNode* BuildingOfZone(TXMLNode* Zone);
TXMLNode* BuildingOfSystem(TXMLNode* Item);  // HVAC system, boiler or chiller group
// Position of a building among the root's buildings; -1 for none.
int BuildingPosition(const TXMLNode* Building);

bool IsInReferenceBuilding(TXMLNode* Node);
bool IsZoneInReferenceBuilding(TXMLNode* Zone);
bool IsCVCInReferenceBuilding(TXMLNode* CVC);
bool IsChaudiereInReferenceBuilding(TXMLNode* Chaudiere);
bool IsRefroidisseurInReferenceBuilding(TXMLNode* Refroidisseur);

TXMLNode* FindCompanionEtude(TXMLNode* Etude, TXMLNode* Building = nullptr);
// The category with the same "Index".
TXMLNode* FindCompanionZoneCategory(TXMLNode* Category, TXMLNode* Building = nullptr);
// The zone with the same "Id" text, template items (index 0) left out.
TXMLNode* FindCompanionZone(TXMLNode* Zone, TXMLNode* Building = nullptr);
// The item with the same "Id" text in the same collection of the building.
TXMLNode* FindCompanionCVC(TXMLNode* CVC, TXMLNode* Building = nullptr);
TXMLNode* FindCompanionChaudiere(TXMLNode* Chaudiere, TXMLNode* Building = nullptr);
TXMLNode* FindCompanionRefroidisseur(TXMLNode* Refroidisseur, TXMLNode* Building = nullptr);
// Collections: the zones of the category with the same "Index", and the
// HVAC-system, boiler-group and chiller-group collections of the building.
TXMLNode* FindCompanionZoneData(TXMLNode* ZoneData, TXMLNode* Building = nullptr);
TXMLNode* FindCompanionCVCData(TXMLNode* CVCData, TXMLNode* Building = nullptr);
TXMLNode* FindCompanionCVCDataOfCVC(TXMLNode* CVC, TXMLNode* Building = nullptr);
TXMLNode* FindCompanionChaudiereData(TXMLNode* ChaudiereData, TXMLNode* Building = nullptr);
TXMLNode* FindCompanionRefroidisseurData(TXMLNode* RefroidisseurData, TXMLNode* Building = nullptr);

// Refrigeration of a zone: the display-case ("ZonesChilledCounters") and
// walk-in ("ZonesWalkInCoolers") blocks of the companion zone, the class of
// the same temperature (its tag) in the companion block, and the display
// case of the companion class whose "ChilledCounterClass" has the same
// whole number.
TXMLNode* FindCompanionZonesChilledCounters(TXMLNode* Block, TXMLNode* Building = nullptr);
TXMLNode* FindCompanionZonesWalkInCoolers(TXMLNode* Block, TXMLNode* Building = nullptr);
TXMLNode* FindCompanionChilledCounterType(TXMLNode* Class, TXMLNode* Building = nullptr);
TXMLNode* FindCompanionWalkInCoolerType(TXMLNode* Class, TXMLNode* Building = nullptr);
TXMLNode* FindCompanionChilledCounter(TXMLNode* Case, TXMLNode* Building = nullptr);

// Where a simulation message goes: the building item (0 reference, 1
// proposed), the building and calculation numbers the warning records, and
// whether it is hidden. Skip: a new construction ignores building type 4.
struct TOrvSimulationWarningPlace
{
    bool Skip = false;
    int BuildingItem = 0;
    int SimBuilding = 0;
    int SimCalcType = 0;
    bool Hide = false;
};

// For building type t (0..17) and message code c. Raises "Building Inconnu"
// for another building type and "simCalctype Inconnu" without a DOE-2,
// DOE-2.2 or EnergyPlus calculation.
TOrvSimulationWarningPlace PlaceSimulationWarning(TOrvProjectKind Kind, int t, int c, bool Hidden,
                                                  TOrvCalculationType Calculation);

// The value element of the same name in the companion of the element's
// owner; none without an element or a companion. Raises for an owner that
// has no companions.
TXMLNode* FindCompanion(TXMLNode* Element, TXMLNode* Building = nullptr);
