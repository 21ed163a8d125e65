#pragma once

#include "document/core/engine_services.h"
#include "framework/base/orv_types.h"
#include "framework/base/sim_types.h"
#include "simulation/model/hvac_system_types.h"
#include "simulation/model/results_faces.h"

#include <QString>

#include <functional>
#include <memory>

class IOrvBuildingGeometry;
class IOrvCalculation;
class IOrvRule;
class TOrvCustomBuilding;
class TOrvCustomThermalSpace;
class TOrvCustomPlant;
class TOrvHvacCustomSystem;
class TOrvMsgValidationList;
class TOrvSimulatedHvacSystem;
class TOrvSimulatedHvacSystems;

// Gives the text of a building message: Sender is the list the message
// goes to, ValChamp its "<key><value>" parameters one per line, IDerr the
// document identifier concerned; the handler sets StrMessage.
using TOrvBuildingErrorEvent =
    std::function<void(TOrvMsgValidationList* Sender, int ErrNo, const QString& ValChamp,
                       const QString& IDerr, QString& StrMessage)>;

// What the simulated building uses of its simulation project. The project
// lives above the model (simulation/project) and implements this.
class IOrvModelProject
{
public:
    virtual ~IOrvModelProject() = default;

    virtual TOrvProjectType TypeOf() const = 0;
    // The handler that gives building messages their texts; may be empty.
    virtual const TOrvBuildingErrorEvent& OnBuildingError() const = 0;

    // How far the variable files build the model: 0, 1 or above.
    virtual int InitLoadNuv() const = 0;
    virtual int InputFileMode() const = 0;
    virtual bool EraseFiles() const = 0;
    virtual bool UseEquivalentRatio() const = 0;
    virtual double BuildingArea() const = 0;
    virtual void SetBuildingArea(double Value) = 0;

    // The calculation and rule being run; none between runs.
    virtual IOrvCalculation* CurrentCalculation() const = 0;
    virtual IOrvRule* CurrentRule() const = 0;
    // The building being run; set by its run.
    virtual void SetCurrentBuilding(TOrvCustomBuilding* Value) = 0;

    // Folders.
    virtual QString LibraryFolder() const = 0;
    virtual QString ProgramFolder() const = 0;
    virtual QString DataFolder() const = 0;
    // Results folder of a calculation type (a trailing delimiter added).
    virtual void SetPathRES(TOrvCalculationType Type, const QString& Folder) = 0;

    // Information of the project.
    virtual QString ProjectName() const = 0;
    virtual QString BuildingUseCaption() const = 0;
    virtual QString VersionText() const = 0;

    // Energies 1..4: electricity, natural gas, propane, fuel oil.
    virtual double GetAnnualEfficiency(int Energy) const = 0;
    virtual double GetBillingEquivalentConsumption(int Energy) const = 0;
    // Power of one exit sign of a kind (TOrvExitSignsType), in W.
    virtual double GetExitSignsPower(int TypeOf) const = 0;
    // Whether equipment burning that source must count as 100 % efficient.
    virtual bool GetMustHave100pcEfficiency(TOrvHeatingSource Source) const = 0;
    // The supply and return static pressures of a system type at a value
    // index, and the fan motor efficiency; -1 until a project answers.
    virtual double GetStaticPressure(int TypeOfSys, int Index) const;
    virtual double GetReturnStaticPressure(int TypeOfSys, int Index) const;
    virtual double GetMotorEfficiency() const;

    // A new thermal space of the calculation type's class; none for a type
    // without one.
    virtual std::unique_ptr<TOrvCustomThermalSpace> GetThermalSpace(TOrvCalculationType Type) const;
    // A new HVAC system of the calculation type's class for a building;
    // none until the engine layer makes them.
    virtual std::unique_ptr<TOrvHvacCustomSystem> NewHvacSystem(TOrvCalculationType Type,
                                                                TOrvCustomBuilding* Building,
                                                                TOrvHvacSystemType SubType,
                                                                TOrvHvacSystemType TypeOfSys) const;
    // A new simulated system of the calculation type's class, at index Idx
    // of the list; none until the engine layer makes them.
    virtual std::unique_ptr<TOrvSimulatedHvacSystem>
    NewSimulatedHvacSystem(TOrvCalculationType Type, int Idx, TOrvSimulatedHvacSystems* Systems) const;
    // A new central plant of the calculation type's class for a building;
    // the model's own plant for a type without one.
    virtual std::unique_ptr<TOrvCustomPlant> NewPlant(TOrvCalculationType Type,
                                                      TOrvCustomBuilding* Building) const;
    // A new geometry of a footprint kind; none for a kind without one.
    virtual std::unique_ptr<IOrvBuildingGeometry> GetGeometry(int Kind) = 0;
    // The hourly reports and the estimated demand of a new building; none
    // until the project layer makes them.
    virtual std::unique_ptr<IOrvHourlyReports> NewHourlyReports(TOrvCustomBuilding* Building) const
    {
        Q_UNUSED(Building);
        return nullptr;
    }
    virtual std::unique_ptr<IOrvEstimatedDemand> NewEstimatedDemand(TOrvCustomBuilding* Building) const
    {
        Q_UNUSED(Building);
        return nullptr;
    }
    // Its hourly-analysis file and influence table; none until the project
    // layer makes them.
    virtual std::unique_ptr<IOrvHourlyAnalysisFile> NewHourlyAnalysisFile(TOrvCustomBuilding* Building) const
    {
        Q_UNUSED(Building);
        return nullptr;
    }
    virtual std::unique_ptr<IOrvInfluenceResults> NewInfluenceResults(TOrvCustomBuilding* Building) const
    {
        Q_UNUSED(Building);
        return nullptr;
    }
    // A result extractor of the engine of the building's calculation; none
    // until the engine layer makes them.
    virtual std::unique_ptr<IOrvExtractor> NewExtractor(TOrvCustomBuilding* Building) const
    {
        Q_UNUSED(Building);
        return nullptr;
    }
    // The building azimuth within [-360, 360].
    virtual double GetAzimuth() const = 0;
    virtual void ExecuteDesignDays() = 0;
    // The reference values of the project's libraries.
    virtual const IOrvReferenceData& GetReferenceData() const = 0;
};
