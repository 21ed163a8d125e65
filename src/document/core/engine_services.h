#pragma once

#include "document/core/interior_lighting.h"
#include "framework/base/orv_types.h"
#include "framework/base/sim_types.h"
#include "framework/localization/static_declaration.h"

#include <QString>
#include <QtGlobal>

#include <initializer_list>
#include <memory>

class IOrvCalculationServices;
class QIODevice;

// What the document and the controller use of the simulation side (the
// engine project, its libraries and its reference data). The simulation
// subsystems install their implementation; until then the null services
// answer, and every lookup of theirs fails with -1.

// The rules of a simulation project, in their stored order.
enum class TOrvRuleType
{
    rtUndefined,
    rtGistol,
    rtGistol2,
    rtDovra,
    rtOrvnc,
    rtDovraAS,
    rtDovraCL,
    rtFile,
    rtOrvnecb,
};

// A set of rule types stored as 16 bits, bit n for rule type n.
class TOrvRuleTypes
{
public:
    constexpr TOrvRuleTypes() = default;
    constexpr TOrvRuleTypes(std::initializer_list<TOrvRuleType> items)
    {
        for (TOrvRuleType item : items)
            Include(item);
    }
    constexpr bool Contains(TOrvRuleType item) const { return (FBits & Bit(item)) != 0; }
    constexpr void Include(TOrvRuleType item) { FBits = quint16(FBits | Bit(item)); }
    constexpr quint16 Bits() const { return FBits; }
    friend constexpr bool operator==(TOrvRuleTypes, TOrvRuleTypes) = default;

private:
    static constexpr quint16 Bit(TOrvRuleType item) { return quint16(1u << static_cast<int>(item)); }
    quint16 FBits = 0;
};

// The three global input files of the simulation model that a library
// text is loaded into.
enum class TOrvEngineLibrary
{
    elDOE2Input,
    elVariables,
    elRates,
};

// A building space of the engine project; its class belongs to the
// simulation model.
class TOrvCustomBuildingSpace;

// Reference values of the simulation side. Enumerations of the simulation
// model travel as their ordinals.
namespace OrvReference
{
constexpr int pvQuebec = 5;        // province
constexpr int chsElectricity = 1;  // main heating source
constexpr int rTypeIII = 3;        // roof type
constexpr int estSoilFloor = 4;    // surface kind: floor on the ground
constexpr int estUgWall = 5;       // surface kind: wall below grade
constexpr int wtFixedNoFrame = 1;  // window frame kind
// Cooling sources of a default cooling efficiency.
constexpr int cstDx = 0;        // direct expansion
constexpr int cstHeatPump = 1;  // heat pump
// Constant kinds of the refrigeration libraries.
constexpr int rktVentilation = 1;
constexpr int rktLighting = 2;
constexpr int rktAntiFogging = 3;
}  // namespace OrvReference

// Reference values that the engine project's libraries give; -1 when the
// lookup fails.
class IOrvReferenceData
{
public:
    virtual ~IOrvReferenceData() = default;
    virtual int GetQuebecRegion(int ReferenceCity) const = 0;
    virtual double GetRoofIsolation(int Province, int Region, int MainSource, int RoofType) const = 0;
    virtual double GetWallIsolation(int Province, int Region, int MainSource) const = 0;
    virtual double GetDefaultHeatingSystemEfficiency(TOrvProjectType TypeOfProject,
                                                     TOrvHeatingSource Source) const = 0;
    // The efficiency of a ground-source heat pump for the project type.
    virtual double GetGeothermicHeatPumpEfficiency(TOrvProjectType TypeOfProject) const = 0;
    // A zone heat pump's heating and cooling efficiencies, of the
    // ground-source kind when Geothermal.
    virtual double GetHeatPumpHeatingEfficiency(TOrvProjectType TypeOfProject, bool Geothermal) const = 0;
    virtual double GetHeatPumpCoolingEfficiency(TOrvProjectType TypeOfProject, bool Geothermal) const = 0;
    // The chiller efficiency of a compressor and condenser kind, given as
    // ordinals of TOrvCoolingSystemCompressorType and
    // TOrvCoolingSystemCondensationType.
    virtual double GetChillerEfficiency(int Compressor, int Condensation) const = 0;
    // The cooling efficiency of a cooling source for the project type.
    virtual double GetCoolingSystemEfficiency(TOrvProjectType TypeOfProject, int CoolingSource) const = 0;
    virtual double GetOutsideSurfaceThermTransFactor(int SurfaceType, int IsolationType) const = 0;
    virtual double GetGlassConductance(int GlassType, int FrameKind) const = 0;
    virtual double GetGlassCars(int GlassType, int FrameKind) const = 0;
    virtual double GetRecoverySystemEfficiency(int RecoveryKind) const = 0;
    // -1 also when the power has no quotient: a full replacement toward a
    // lower rank.
    virtual double GetComputedExteriorLightingPower(int OldType, int NewType, double ReplacementPourcentage,
                                                    double Power) const = 0;
    virtual double GetRefrigerationRecoverySystemEfficiency(int RecoveryKind) const = 0;
    virtual double GetColdRoomConstant(int TypeOfLevel, int TypeOfConstant) const = 0;
    virtual double GetDisplayCabinetConstant(int TypeOfCabinet, int TypeOfConstant) const = 0;
    // The cooking power left once plates and ranges are replaced; the
    // shares are percentages.
    virtual double GetComputedElectricalCookingPower(double Power, double PlatesRepartition,
                                                     double RangesRepartition, bool OldInductionPlate,
                                                     bool OldConvectionRange, bool NewInductionPlate,
                                                     bool NewConvectionRange) const = 0;
    virtual double GetComputedRangeHoodFlow(int OldType, int NewType, double Flow) const = 0;
    virtual double GetExitSignsPower(int TypeOf) const = 0;
    // The lighting density left once the groups' lamps are replaced (the
    // record's final split and reduction are filled on the way) and the
    // controlled share is regulated.
    virtual double GetComputedLightingDensity(TOrvInteriorLighting& Repartition, int RegulationType,
                                              double PctControled, double Density) const = 0;
    // ResetRepartition clears every group; otherwise each group keeps its
    // replacements and starts whole, with its lamps all of the first kind.
    virtual void ResetRemplacement(TOrvInteriorLighting& Repartition, bool ResetRepartition) const = 0;
    // The engine project's yearly efficiency of an energy, as a factor
    // applied to the energy billed; 1 until a simulation project answers.
    virtual double GetAnnualEfficiency(TOrvEnergyType Energy) const
    {
        Q_UNUSED(Energy);
        return 1;
    }
};

// The engine project of the controller, which also answers the reference
// values.
class IOrvEngineServices : public IOrvReferenceData
{
public:
    // Frees the engine project and makes a new one.
    virtual void MakeProject(TOrvProjectType ProjectType, TOrvRuleTypes RuleTypes) = 0;
    virtual bool HasProject() const = 0;
    // Loads a library text (whole file or stream) into a global input file.
    virtual void LoadLibrary(TOrvEngineLibrary Library, QIODevice& Text) = 0;
    // The edition whose libraries are resources of the installation.
    virtual void LoadResourceLibraries() = 0;
    // Initializes the project's variables and stores its folders.
    virtual void InitVar() = 0;
    virtual void SetEngineFolder(TOrvCalculationType Calculation, const QString& Folder) = 0;
    virtual QString EngineFolder(TOrvCalculationType Calculation) const = 0;
    virtual void SetLibraryFolder(const QString& Folder) = 0;
    // New spaces of the reference and proposed buildings of the project's
    // rtGistol2 rule (DOE-2 calculation), each naming the other; none
    // without a simulation model.
    virtual TOrvCustomBuildingSpace* NewSpace(TOrvBuildingKind Building) = 0;
    virtual void LinkSpaces(TOrvCustomBuildingSpace* Reference, TOrvCustomBuildingSpace* Proposed) = 0;
    // The current project type of the variable files: new construction or
    // existing building.
    virtual void SetCurrentProjectType(bool NewConstruction) { Q_UNUSED(NewConstruction); }
    // The calculation entry points' services; none without a simulation
    // model.
    virtual IOrvCalculationServices* CalculationServices() { return nullptr; }
};

// Stands in until the simulation subsystems exist: it remembers folders and
// kinds, loads nothing, makes no spaces and fails every lookup with -1.
class TOrvNullEngineServices : public IOrvEngineServices
{
public:
    void MakeProject(TOrvProjectType ProjectType, TOrvRuleTypes RuleTypes) override;
    bool HasProject() const override { return FHasProject; }
    void LoadLibrary(TOrvEngineLibrary, QIODevice&) override {}
    void LoadResourceLibraries() override {}
    void InitVar() override {}
    void SetEngineFolder(TOrvCalculationType Calculation, const QString& Folder) override;
    QString EngineFolder(TOrvCalculationType Calculation) const override;
    void SetLibraryFolder(const QString& Folder) override { FLibraryFolder = Folder; }
    const QString& LibraryFolder() const { return FLibraryFolder; }
    TOrvCustomBuildingSpace* NewSpace(TOrvBuildingKind) override { return nullptr; }
    void LinkSpaces(TOrvCustomBuildingSpace*, TOrvCustomBuildingSpace*) override {}
    TOrvProjectType ProjectType() const { return FProjectType; }
    TOrvRuleTypes RuleTypes() const { return FRuleTypes; }
    void SetCurrentProjectType(bool NewConstruction) override
    {
        FCurrentProjectType =
            NewConstruction ? TOrvProjectType::ptNewConstruction : TOrvProjectType::ptExistingBuilding;
    }
    TOrvProjectType CurrentProjectType() const { return FCurrentProjectType; }

    int GetQuebecRegion(int) const override { return -1; }
    double GetRoofIsolation(int, int, int, int) const override { return -1; }
    double GetWallIsolation(int, int, int) const override { return -1; }
    double GetDefaultHeatingSystemEfficiency(TOrvProjectType, TOrvHeatingSource) const override { return -1; }
    double GetGeothermicHeatPumpEfficiency(TOrvProjectType) const override { return -1; }
    double GetHeatPumpHeatingEfficiency(TOrvProjectType, bool) const override { return -1; }
    double GetHeatPumpCoolingEfficiency(TOrvProjectType, bool) const override { return -1; }
    double GetChillerEfficiency(int, int) const override { return -1; }
    double GetCoolingSystemEfficiency(TOrvProjectType, int) const override { return -1; }
    double GetOutsideSurfaceThermTransFactor(int, int) const override { return -1; }
    double GetGlassConductance(int, int) const override { return -1; }
    double GetGlassCars(int, int) const override { return -1; }
    double GetRecoverySystemEfficiency(int) const override { return -1; }
    double GetComputedExteriorLightingPower(int, int, double, double) const override { return -1; }
    double GetRefrigerationRecoverySystemEfficiency(int) const override { return -1; }
    double GetColdRoomConstant(int, int) const override { return -1; }
    double GetDisplayCabinetConstant(int, int) const override { return -1; }
    double GetComputedElectricalCookingPower(double, double, double, bool, bool, bool, bool) const override
    {
        return -1;
    }
    double GetComputedRangeHoodFlow(int, int, double) const override { return -1; }
    double GetExitSignsPower(int) const override { return -1; }
    double GetComputedLightingDensity(TOrvInteriorLighting&, int, double, double) const override
    {
        return -1;
    }
    void ResetRemplacement(TOrvInteriorLighting&, bool) const override {}

private:
    bool FHasProject = false;
    TOrvProjectType FProjectType = TOrvProjectType::ptUndefined;
    TOrvProjectType FCurrentProjectType = TOrvProjectType::ptUndefined;
    TOrvRuleTypes FRuleTypes;
    QString FEngineFolders[4];
    QString FLibraryFolder;
};

// Makes the engine services of one controller: the null ones until the
// simulation subsystems install theirs.
using TOrvEngineServicesFactory = std::unique_ptr<IOrvEngineServices> (*)();
TOrvEngineServicesFactory EngineServicesFactory();
// nullptr restores the null services.
void SetEngineServicesFactory(TOrvEngineServicesFactory factory);
std::unique_ptr<IOrvEngineServices> NewEngineServices();

// The reference data of the running controller's engine project, installed
// by the controller; the null answers until then.
IOrvReferenceData& ReferenceData();
// Not owned; nullptr restores the null answers.
void SetReferenceData(IOrvReferenceData* data);
IOrvReferenceData* InstalledReferenceData();
