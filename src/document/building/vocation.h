#pragma once

#include "document/building/building_sections.h"
#include "document/building/study_record.h"
#include "document/core/consumption_records.h"
#include "document/core/moteur_container.h"
#include "document/core/programme_blocks.h"
#include "document/core/xml_element_vokelle.h"
#include "document/core/xml_node.h"
#include "document/core/xml_node_collection.h"
#include "framework/localization/res_string.h"
#include "framework/localization/static_declaration.h"

#include <QString>

#include <set>
#include <vector>

using TOrvProjectKinds = std::set<TOrvProjectKind>;

// One building description "VocationItem": the reference building is the
// first of the root's list and the proposed building the second.
class TXMLVocation : public TXMLNode
{
public:
#define TXMLVOCATION_CHILDREN(X)                                                                             \
    X(Element, Etude, TXMLEtudeContainer)                                                                    \
    X(Element, Zones, IXMLZoneCategoryContainer)                                                             \
    X(Element, Plenums, IXMLPlenumContainer)                                                                 \
    X(Element, CVC, IXMLCVCContainer)                                                                        \
    X(Element, Chaudiere, IXMLChaudiereContainer)                                                            \
    X(Element, Refroidisseur, IXMLRefroidisseurContainer)                                                    \
    X(Element, Mesures, IXMLMesureCategoryContainer)                                                         \
    X(Element, Warnings, IXMLWarningContainer)                                                               \
    X(Element, MonthlyUsage, TXMLMonthlyUsageContainer)                                                      \
    X(Element, EnergyEndUsage, TXMLEnergyEndUsageContainer)                                                  \
    X(Element, VocationSummary, TXMLVocationSummary)                                                         \
    X(Value, FromLunap, TXMLElementVokelle)                                                                  \
    X(Value, LunapDifferenceComment, TXMLElementVokelle)                                                     \
    X(List, Simulations, TXMLDovraSimulations)                                                               \
    X(Element, HotWaterLoop, TXMLDovraHotWaterLoop)                                                          \
    X(Element, ChilledWaterLoop, TXMLDovraChilledWaterLoop)                                                  \
    X(Element, HPWaterLoop, TXMLDovraHPWaterLoop)                                                            \
    X(Integer, Index, void)                                                                                  \
    X(Integer, NoSim, void)                                                                                  \
    X(Boolean, NoSimPEBC, void)                                                                              \
    X(Boolean, SimOk, void)                                                                                  \
    X(Boolean, CanGenerateMeasures, void)                                                                    \
    X(Text, DisplayName, void)                                                                               \
    X(Text, DisplayNameEn, void)                                                                             \
    X(Text, ProjectTitle, void)                                                                              \
    X(Integer, AcceptedAdm, void)                                                                            \
    X(Integer, AcceptedSuperAdm, void)                                                                       \
    X(Boolean, NoBuilding, void)                                                                             \
    X(Boolean, Hide, void)                                                                                   \
    X(Boolean, DerogOnly, void)                                                                              \
    X(Boolean, Obsolete, void)                                                                               \
    X(Boolean, NoUpdate, void)                                                                               \
    X(Boolean, HousingUnits, void)                                                                           \
    X(Boolean, EEWizard, void)                                                                               \
    X(Boolean, EE4, void)
    ORV_XML_CHILDREN(TXMLVocation, TXMLVOCATION_CHILDREN)

    // Stored 1 for new construction only, 2 for existing buildings only;
    // anything else means both, and any other set is stored empty.
    TOrvProjectKinds Get_ProjectKinds();
    void Set_ProjectKinds(const TOrvProjectKinds& value);

    // Reference when first in the root's list, else proposed.
    TOrvBuildingKind GetBuildingKind();
    TOrvSimEngine GetSimEngine();
    // 1 for a simulated building (no wizard, no EE4, not 886, no NoSim),
    // else 0.
    int CalculationMode();

    bool HasHeatPumpWaterCircuit();
    bool HasGeothermalCircuit();
    // The boiler "Data" list holds an item (the template counts).
    bool HasBoilerItems();
    // Chiller groups with chillers, the template included.
    int CountChillerGroupsWithChillers();
    bool HasCoolingTowerChillers();
    bool HasCondenserWaterCircuit();
    bool HasHotWaterHeating();
    bool HasChilledWaterCooling();
    bool IsAllElectric();
    double GetEnergyForecastTotal();
    double GetTotalNetSaving();
    bool HasExploitationZones();
    // The explicit form of the chosen window, slab and basement-wall types
    // and of the fresh-air rate, for every zone.
    void ConvertToExplicitValues(bool Windows, bool SlabOnGrade, bool BasementWall, bool NewAir);
    // The water loops' set points within 32..212 °F, defaults 180 (hot) and
    // 45 (chilled) recorded where none is.
    void CheckWaterLoopValues();
    // The hot-water loop's set point default: 105 with a low-temperature
    // boiler or a water-cooled chiller of the first groups, else 180.
    void UpdateHotWaterLoopSetPoint();
    // The applied measures' costs and savings written into the study.
    void UpdateStudyMeasureTotals();
    // The study's regulations, then those of every zone and system.
    void ResetRegulations();

    // ---- one kind of value changed over every item of the building ----
    // Each answers how many items (or elements) it changed and, in
    // AverageChange, the relative changes of those whose former value was
    // positive summed over that count (0 when nothing changed). A Change
    // member changes by Percent within the element's bounds; a Set member
    // writes Value (SetHeating/CoolingIntakeTemperature,
    // SetHeatRecoveryEfficiency and SetMinimumRelativeHumidity leave an item
    // already at Value alone); an Average member moves halfway to Value; a
    // Step member moves a list choice to the entry of its table nearest the
    // percentage, an identifier outside the table left as it is. System
    // members take the systems of SystemType (compared on its low 16 bits;
    // 0: all). Templates are never touched.
    int ChangeWallIsolation(double& AverageChange, double Percent);
    int ChangeWallAreas(double& AverageChange, double Percent);
    int ChangeRoofIsolation(double& AverageChange, double Percent);
    int ChangeRoofArea(double& AverageChange, double Percent);
    // Up to 95 % of the same side's wall.
    int ChangeWindowAreas(double& AverageChange, double Percent);
    // The windows of some area.
    int StepWindowTypes(double& AverageChange, double Percent);
    // An explicit window (1399) changes its own value by percent, any other
    // steps within its group of types; a type outside 1310..1323 raises
    // "Type de fenetre inconnu", the windows already changed staying so.
    int ChangeWindowU(double& AverageChange, double Percent);
    int ChangeWindowSC(double& AverageChange, double Percent);
    int ChangeWindowCARS(double& AverageChange, double Percent);
    int ChangePeopleHeatGainSens(double& AverageChange, double Percent);
    int ChangePeopleHeatGainLat(double& AverageChange, double Percent);
    int ChangePlugsLoad(double& AverageChange, double Percent);
    int ChangeLightingDensity(double& AverageChange, double Percent);
    // The rate per occupant or per area, whichever the zone uses.
    int ChangeNewAir(double& AverageChange, double Percent);
    // Never below what the zones the system serves exhaust.
    int ChangeAirFlowRate(int SystemType, double& AverageChange, double Value);
    int ChangeHeatingIntakeTemperature(int SystemType, double& AverageChange, double Value);
    int SetHeatingIntakeTemperature(int SystemType, double& AverageChange, double Value);
    int AverageHeatingIntakeTemperature(int SystemType, double& AverageChange, double Value);
    int ChangeCoolingIntakeTemperature(int SystemType, double& AverageChange, double Value);
    int SetCoolingIntakeTemperature(int SystemType, double& AverageChange, double Value);
    int AverageCoolingIntakeTemperature(int SystemType, double& AverageChange, double Value);
    int ChangeStaticPressure(int SystemType, double& AverageChange, double Value);
    int SetStaticPressure(int SystemType, double& AverageChange, double Value);
    int AverageStaticPressure(int SystemType, double& AverageChange, double Value);
    int SetHeatRecoveryEfficiency(int SystemType, double& AverageChange, double Value);
    int ChangeHeatRecoveryEfficiency(int SystemType, double& AverageChange, double Value);
    int ChangeMinimumRelativeHumidity(int SystemType, double& AverageChange, double Value);
    int SetMinimumRelativeHumidity(int SystemType, double& AverageChange, double Value);
    int AverageMinimumRelativeHumidity(int SystemType, double& AverageChange, double Value);
    int ChangeCoolingEfficiency(int SystemType, double& AverageChange, double Value);
    // Every coil on gas or propane; a system counts once, with its first
    // changed efficiency that had a value, and not without one.
    int ChangeHeatingEfficiencies(int SystemType, double& AverageChange, double Value);
    int ChangePreheatingSetpoint(int SystemType, double& AverageChange, double Value);
    int SetPreheatingSetpoint(int SystemType, double& AverageChange, double Value);
    int AveragePreheatingSetpoint(int SystemType, double& AverageChange, double Value);
    int ChangeChillerEfficiency(double& AverageChange, double Percent);
    // Read-only groups stay.
    int ChangeBoilerEfficiency(double& AverageChange, double Percent);
    // 1 when the study's exterior lighting power changed.
    int ChangeExtLightingPower(double& AverageChange, double Percent);
    int ChangeTerminalHeatingEfficiency(double& AverageChange, double Percent);
    int ChangeTerminalCoolingEfficiency(double& AverageChange, double Percent);
    int ChangeBasementWallArea(double& AverageChange, double Percent);
    int StepBasementWallIsolation(double& AverageChange, double Percent);
    int ChangeBasementFloorArea(double& AverageChange, double Percent);
    // A chosen insulation first becomes its explicit factor.
    int ChangeBasementWallThermalFactor(double& AverageChange, double Percent);
    int ChangeSlabOnGradeArea(double& AverageChange, double Percent);
    int ChangeSlabOnGradeThermalFactor(double& AverageChange, double Percent);
    int StepSlabOnGradeIsolation(double& AverageChange, double Percent);

    // Items 1 to the last of a section's "Data" list (0 is the template).
    std::vector<TXMLNode*> SystemItems(QStringView Section);
    std::vector<TXMLNode*> ZoneCategories();
    std::vector<TXMLNode*> ZoneItems();
    // Area of every real zone, in ft², as the zone collection sums it.
    double ZonesTotalArea();
};

// The building descriptions of a root, its "VocationItem" children.
class TXMLVocationList
{
public:
    explicit TXMLVocationList(TXMLNode* Root) : FItems(Root, u"VocationItem") {}

    int Count() const { return FItems.Count(); }
    // None outside the list.
    TXMLVocation* GetItem(int Index) const { return FItems.Get_Item(Index); }
    TXMLVocation* operator[](int Index) const { return GetItem(Index); }
    TXMLVocation* Add() { return FItems.Add(); }
    TXMLVocation* Insert(int Index) { return FItems.Insert(Index); }
    void Delete(int Index) { FItems.Delete(Index); }
    int Remove(TXMLVocation* Item) { return FItems.Remove(Item); }
    void Clear() { FItems.Clear(); }
    // The first building whose Index is BuildingId; none when none is.
    TXMLVocation* FindByIndex(int BuildingId) const;
    int IndexOf(const TXMLNode* Node) const;

private:
    TXMLItems<TXMLVocation, TXMLOutOfRange::None> FItems;
};

// The document element "Root" of a project document and of the template.
class TXMLVocationContainer : public TXMLNode
{
public:
#define TXMLVOCATIONCONTAINER_CHILDREN(X)                                                                    \
    X(Element, VocationItem, TXMLVocation)                                                                   \
    X(Element, EnergyHistory, IXMLHistoryContainer)                                                          \
    X(Element, Validations, IXMLValidationContainer)                                                         \
    X(Element, Mesures, IXMLMesuresContainer)                                                                \
    X(Element, Moteur, TXMLMoteurContainer)                                                                  \
    X(Element, Ressources, IXMLRessources)                                                                   \
    X(Element, Project, IXMLProject)                                                                         \
    X(Element, Files, IXMLFileContainer)                                                                     \
    X(Element, PrevalidationTemplates, IXMLPrevalidationTemplates)                                           \
    X(Element, PrevalidationItems, IXMLPrevalidationItems)                                                   \
    X(Element, RequiredDocumentTemplates, IXMLRequiredDocumentTemplates)                                     \
    X(Element, RequiredDocuments, IXMLRequiredDocuments)                                                     \
    X(Element, AppuisUnitaire, IXMLListeAppuiUnitaire)                                                       \
    X(Text, Version, void)                                                                                   \
    X(Text, TeskVersion, void)                                                                               \
    X(Text, SubmittedVersion, void)                                                                          \
    X(Text, CurrentVersion, void)                                                                            \
    X(Integer, AcceptedTechnical, void)                                                                      \
    X(Integer, AcceptedAdm, void)                                                                            \
    X(Integer, Revision, void)
    ORV_XML_CHILDREN(TXMLVocationContainer, TXMLVOCATIONCONTAINER_CHILDREN)

    // The building descriptions; the same list whenever asked.
    TXMLVocationList& VocationItem()
    {
        return FVocations;
    }
    // The reference building's study; none without a building.
    TXMLEtudeContainer* ReferenceStudy();

    double GetAideFinanciere();
    void SetAideFinanciere(double Value);
    int GetProjectLevel();
    int GetEnergyRatioClass();
    int GetCompletionClass();
    bool IsVentilationModified();
    // The value check of the whole document, after loading and when a new
    // project is made.
    void CheckValues();
    // A new project's first answers: weather entry 1 of the host's
    // "WeatherData" list for the reference study, then zones and systems
    // from the answers. Raises "Liste WeatherData non existante" without
    // that list and "Erreur ID invalide" without its entry 1 (the number is
    // then already written).
    void AutoFill(bool DivideByCategory, bool SplitFirstLast, double Area, int WindowPercent, int Mode,
                  bool Perimeter, bool CoolingEnabled);

private:
    TXMLVocationList FVocations{this};
};

// The zone-category option keywords, in their stored order.
extern const QStringView ZoneCategoryOptionKeywords[20];

// The zone and HVAC captions of the document, given to the localizer once.
class TVeltaLocalizer;
void RegisterDocumentCaptions(TVeltaLocalizer& Localizer);
extern const TResStringRec STRCreationZone;
extern const TResStringRec STRIndiquelenomDelaZone;
extern const TResStringRec STRRenommerLaZone;
extern const TResStringRec STRIndiqueleNouvNomDelaZone;
extern const TResStringRec STRConfirmezSuppression;
