#pragma once

#include "document/core/interior_lighting.h"
#include "document/programme/measure_catalogue.h"

#include <QString>

#include <vector>

// The condition language of the catalogue: whether a catalogue measure
// applies to one pair of objects (R of the reference building, P its
// companion in the proposed building). Tests read the objects and never add
// anything to them.

// What conditions and generation ask of the zones and systems, of the
// engine project's coefficient functions, of the model builder's code
// converters and of the controller. The layers above install theirs; until
// then these answers stand: the zone and plant queries read the building as
// stored, the coefficients answer "no saving" (a density, flow or power
// unchanged; exit signs of power 0), the recovery efficiency and exterior
// lighting come from the reference data, lighting controls convert to no
// regulation (0) and exterior lighting codes to themselves.
class IOrvMeasureServices
{
public:
    virtual ~IOrvMeasureServices() = default;

    // Zones and systems.
    virtual bool CanHoldChilledCounters(TXMLNode* Zone);
    virtual bool CanHoldWalkInCoolers(TXMLNode* Zone);
    // Block: a zone's "ZonesChilledCounters", respectively "ZonesWalkInCoolers".
    virtual bool HasDisplayCasesOnSystem(TXMLNode* Block);
    virtual bool HasWalkInsOnSystem(TXMLNode* Block);
    virtual double GetTotalDisplayCaseLength(TXMLNode* Block);
    virtual int CountActiveBoilerGroups(TXMLNode* Building);
    virtual int CountActiveChillerGroups(TXMLNode* Building);
    virtual bool HasHeatPumpBoiler(TXMLNode* Building);
    virtual bool HasHeatPumpTerminals(TXMLNode* Building);
    virtual int GetServedZoneCount(TXMLNode* System);
    // Some zone of the system's building but Excluded names the system.
    virtual bool ServesZone(TXMLNode* System, TXMLNode* Excluded);
    // The first zone (templates left out) whose "CVC" is SystemId and whose
    // "Id" is not ExcludedId.
    virtual TXMLNode* FindZoneByCVC(TXMLNode* Building, const QString& SystemId, const QString& ExcludedId);
    // The building description's values back to their defaults.
    virtual void ResetToDefaults(TXMLNode* Building);

    // Engine project coefficients.
    virtual void ResetRemplacement(TOrvInteriorLighting& Record, bool FullReset);
    virtual double GetComputedLightingDensity(const TOrvInteriorLighting& Record, int Regulation,
                                              double Density, double ControlledShare);
    virtual double GetRecoverySystemEfficiency(int RecoveryKind);
    // Kind 0: incandescent, 1: LED.
    virtual double GetExitSignsPower(int Kind);
    virtual double GetComputedExteriorLightingPower(int OldType, int NewType, double Power,
                                                    double ReplacedShare);
    // Kinds 0: standard, 1: dual speed, 2: variable speed.
    virtual double GetComputedRangeHoodFlow(int OldKind, int NewKind, double Flow);
    virtual double GetComputedElectricalCookingPower(bool OldPlate, bool OldRange, bool NewRange,
                                                     bool NewPlate, double RangeShare, double PlateShare,
                                                     double Power);

    // Model builder converters.
    virtual int LightingControlCodeToRegulation(int Code);
    virtual int ExteriorLightingCodeToType(int Code);

    // Controller.
    virtual bool IsNewProject();
    virtual void SetWaitCursor() {}
    virtual void RestoreCursor() {}
};

// The installed services, else the stand-in answers.
IOrvMeasureServices& MeasureServices();
// Not owned; nullptr restores the stand-in.
void SetMeasureServices(IOrvMeasureServices* Services);
IOrvMeasureServices* InstalledMeasureServices();

// The conditions of Item joined by "and", in order, stopping at the first
// false; false without conditions. R may be missing: then the tests that
// read P alone answer and the others are false.
bool EvaluateConditions(TXMLMesuresContainer& Catalogue, TXMLNode* Reference, TXMLNode* Proposed,
                        TXMLMesureItem& Item);
// Every condition's keyword parsed and every rounded parameter checked to
// fit 32 bits: raises on the first fault.
void ParseConditions(TXMLMesureItem& Item);

// Read-only helpers shared with generation.
namespace detail
{
// The value-element child of X: none when X or the child is missing; raises
// for a child that is an element of another kind.
const TXMLNode* ValueChild(const TXMLNode* X, const QString& Field);
double FieldDouble(const TXMLNode* X, const QString& Field);
int FieldInteger(const TXMLNode* X, const QString& Field);
bool FieldBoolean(const TXMLNode* X, const QString& Field);
// The child's "Value" when it has one, else its own text.
QString FieldText(const TXMLNode* X, const QString& Field);
// The building description that holds Node; none outside one.
TXMLNode* BuildingOfNode(const TXMLNode* Node);
// Items 1.. of a building's section "Data" (Section "CVC", "Chaudiere",
// "Refroidisseur"); FromTemplate starts at 0.
std::vector<TXMLNode*> SectionItems(const TXMLNode* Building, QStringView Section, bool FromTemplate = false);
// Every zone after the templates, in category order.
std::vector<TXMLNode*> BuildingZones(const TXMLNode* Building);
// The zone's category has the flag Option set to 1.
bool ZoneHasCategoryOption(const TXMLNode* Zone, const QString& Option);
// The display cases of a class, its template included, and their length.
std::vector<TXMLNode*> CasesOf(const TXMLNode* Class);
double CasesLength(const TXMLNode* Class);
}  // namespace detail
