/*
 * Connects the project's abstract factories to the concrete DOE-2, DOE-2.2 and EnergyPlus classes.
 * Each template below turns a class into a plain function of the signature its factory takes, and
 * InstallSimulationServices registers the address of one instance for each calculation or geometry
 * type served. Registering builds none of these objects; they are made when a factory is called,
 * so the installation has to run before the first project that relies on it.
 */
#include "simulation/engines/simulation_services.h"

#include "simulation/engines/doe2/doe2_building.h"
#include "simulation/engines/doe2/doe2_calculation.h"
#include "simulation/engines/doe2/doe2_extractor.h"
#include "simulation/engines/doe2/doe2_hvac_system.h"
#include "simulation/engines/doe2/doe2_simulated_system.h"
#include "simulation/engines/doe2/doe2_simulation_report.h"
#include "simulation/engines/doe2/doe2_thermal_space.h"
#include "simulation/engines/doe22/doe22_building.h"
#include "simulation/engines/doe22/doe22_calculation.h"
#include "simulation/engines/doe22/doe22_hvac_system.h"
#include "simulation/engines/doe22/doe22_plant.h"
#include "simulation/engines/doe22/doe22_thermal_space.h"
#include "simulation/engines/energyplus/eplus_building.h"
#include "simulation/engines/energyplus/eplus_calculation.h"
#include "simulation/engines/energyplus/eplus_extractor.h"
#include "simulation/engines/energyplus/eplus_hvac_system.h"
#include "simulation/engines/energyplus/eplus_plant.h"
#include "simulation/engines/energyplus/eplus_simulated_hvac_system.h"
#include "simulation/engines/energyplus/eplus_simulation_report.h"
#include "simulation/engines/energyplus/eplus_thermal_space.h"
#include "simulation/engines/sim_engine_services.h"
#include "simulation/project/custom_extractor.h"
#include "simulation/project/footprint_factories.h"
#include "simulation/project/geometry/doe22_geometry.h"
#include "simulation/project/geometry/eplus_geometry.h"
#include "simulation/project/rules/rule_variants.h"
#include "simulation/project/sim_project.h"

namespace
{

// The constructor behind this call already makes a DOE-2 project, so the calculation factories
// should be registered by the time it runs.
std::unique_ptr<IOrvEngineServices> NewSimEngineServices()
{
    return std::make_unique<TOrvSimEngineServices>();
}

// T must derive from TOrvCustomBuildingGeometry and take the project in its constructor; a class
// that does not fit is refused by the compiler where it is registered.
template <class T> std::unique_ptr<TOrvCustomBuildingGeometry> NewFileGeometry(TOrvProject* Project)
{
    return std::make_unique<T>(Project);
}

template <class T> std::unique_ptr<TOrvCustomCalculation> NewCalculation()
{
    return std::make_unique<T>();
}

template <class T>
std::unique_ptr<TOrvCustomSimulationReport> NewSimulationReport(TOrvCustomExtractor* Extractor)
{
    return std::make_unique<T>(Extractor);
}

// The caller owns the building returned, while project, rule and calculation are passed on as
// plain pointers whose ownership does not change here.
template <class T>
std::unique_ptr<TOrvCustomBuilding> NewBuilding(TOrvProject* Project, IOrvRule* Rule,
                                                TOrvCustomCalculation* Calculation)
{
    return std::make_unique<T>(Project, Rule, Calculation);
}

// The space is created without arguments, so whoever calls the factory has to attach it to its
// building before asking for values that depend on one, such as the simulated peak load.
template <class T> std::unique_ptr<TOrvCustomThermalSpace> NewThermalSpace()
{
    return std::make_unique<T>();
}

// SubType and TypeOfSys share one type, so the compiler would not notice if they were swapped;
// keep their order the same here and in the constructors.
template <class T>
std::unique_ptr<TOrvHvacCustomSystem> NewHvacSystem(TOrvCustomBuilding* Building, TOrvHvacSystemType SubType,
                                                    TOrvHvacSystemType TypeOfSys)
{
    return std::make_unique<T>(Building, SubType, TypeOfSys);
}

template <class T>
std::unique_ptr<TOrvSimulatedHvacSystem> NewSimulatedHvacSystem(int Idx, TOrvSimulatedHvacSystems* Systems)
{
    return std::make_unique<T>(Idx, Systems);
}

template <class T> std::unique_ptr<TOrvCustomPlant> NewPlant(TOrvCustomBuilding* Building)
{
    return std::make_unique<T>(Building);
}

// The extractor receives the building whose results it reads, and the report factory above in turn
// receives an extractor.
template <class T> std::unique_ptr<TOrvCustomExtractor> NewExtractor(TOrvCustomBuilding* Building)
{
    return std::make_unique<T>(Building);
}

}  // namespace

// The classes registered for one calculation type belong together, because some of them cast their
// partners to the concrete class of the same engine. To change or add an engine, go through each
// group of factories below.
void InstallSimulationServices()
{
    SetCalculationFactory(TOrvCalculationType::ctDOE2, &NewCalculation<TOrvDOE2Calculation>);
    SetCalculationFactory(TOrvCalculationType::ctEPlus, &NewCalculation<TOrvEplusCalculation>);
    SetCalculationFactory(TOrvCalculationType::ctDOE22, &NewCalculation<TOrvDOE22Calculation>);
    SetBuildingFactory(TOrvCalculationType::ctDOE2, &NewBuilding<TOrvDoe2Building>);
    // TOrvEPlusThermalSpace finds its results by casting its building to this class; with an
    // unrelated class here its simulated peak loads would read 0.
    SetBuildingFactory(TOrvCalculationType::ctEPlus, &NewBuilding<TOrvEplusBuilding>);
    SetBuildingFactory(TOrvCalculationType::ctDOE22, &NewBuilding<TOrvDoe22Building>);
    SetThermalSpaceFactory(TOrvCalculationType::ctDOE2, &NewThermalSpace<TOrvDoe2ThermalSpace>);
    SetThermalSpaceFactory(TOrvCalculationType::ctEPlus, &NewThermalSpace<TOrvEPlusThermalSpace>);
    SetThermalSpaceFactory(TOrvCalculationType::ctDOE22, &NewThermalSpace<TOrvDoe22ThermalSpace>);
    SetHvacSystemFactory(TOrvCalculationType::ctDOE2, &NewHvacSystem<TOrvDoe2HvacSystem>);
    SetHvacSystemFactory(TOrvCalculationType::ctEPlus, &NewHvacSystem<TOrvEplusHvacSystem>);
    SetHvacSystemFactory(TOrvCalculationType::ctDOE22, &NewHvacSystem<TOrvDoe22HvacSystem>);
    // Simulated systems are registered for DOE-2 and EnergyPlus, whereas the plants that follow
    // are registered for EnergyPlus and DOE-2.2.
    SetSimulatedHvacSystemFactory(TOrvCalculationType::ctDOE2,
                                  &NewSimulatedHvacSystem<TOrvDoe2SimulatedHvacSystem>);
    SetSimulatedHvacSystemFactory(TOrvCalculationType::ctEPlus,
                                  &NewSimulatedHvacSystem<TOrvEplusSimulatedHvacSystem>);
    SetPlantFactory(TOrvCalculationType::ctEPlus, &NewPlant<TOrvEplusPlant>);
    SetPlantFactory(TOrvCalculationType::ctDOE22, &NewPlant<TOrvDoe22Plant>);
    InstallRuleClasses();
    SetSimulationReportFactory(TOrvCalculationType::ctDOE2, &NewSimulationReport<TOrvDoe2SimulationReport>);
    SetSimulationReportFactory(TOrvCalculationType::ctDOE22, &NewSimulationReport<TOrvDoe22SimulationReport>);
    SetSimulationReportFactory(TOrvCalculationType::ctEPlus, &NewSimulationReport<TOrvEplusSimulationReport>);
    SetExtractorFactory(TOrvCalculationType::ctDOE2, &NewExtractor<TOrvDoe2Extractor>);
    // DOE-2.2 shares the DOE-2 extractor class, so a change to that class affects the results of
    // both engines, although their report classes differ.
    SetExtractorFactory(TOrvCalculationType::ctDOE22, &NewExtractor<TOrvDoe2Extractor>);
    SetExtractorFactory(TOrvCalculationType::ctEPlus, &NewExtractor<TOrvEplusExtractor>);
    SetEngineServicesFactory(&NewSimEngineServices);
    InstallFootprintGeometries();
    // These two are keyed by the kind of geometry and not by calculation type, and they receive
    // the project where the building parts above receive a building.
    SetGeometryFactory(TOrvBuildingGeometryType::bgtEplus, &NewFileGeometry<TOrvEplusBuildingGeometry>);
    SetGeometryFactory(TOrvBuildingGeometryType::bgtDoe22, &NewFileGeometry<TOrvDoe22BuildingGeometry>);
}
