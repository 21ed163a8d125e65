/*
 * Sets up an EnergyPlus building and restores one from the files of an earlier run. The restoring
 * path starts with the base class, which supplies the run's name; from it the input file is found,
 * then the extractor, the geometry and the results are read in that order. A missing input file
 * ends the path early without an error. The autosize mode is shared state that also decides which
 * pass's result files are deleted.
 */
#include "simulation/engines/energyplus/eplus_building.h"

#include "simulation/engines/energyplus/eplus_building_space.h"
#include "simulation/engines/energyplus/eplus_domestic_hot_water.h"
#include "simulation/model/building_spaces.h"
#include "simulation/model/central_plant.h"
#include "simulation/model/geometry_face.h"
#include "simulation/model/plant_assignment.h"
#include "simulation/project/custom_extractor.h"
#include "simulation/project/geometry/building_geometry.h"
#include "simulation/project/geometry/geometry_types.h"
#include "simulation/project/sim_project.h"

#include <QFileInfo>

namespace
{

// The extraction mode that reads a saved run's input back.
constexpr int SavedInputExtractMode = 1;

}  // namespace

TOrvEplusBuilding::TOrvEplusBuilding(TOrvProject* Project, IOrvRule* Rule, TOrvCustomCalculation* Calculation)
    : TOrvCustomBuilding(Project, Rule, Calculation)
{
    // Ownership passes to the plant assignment, while the new object gets plain pointers back to
    // it and to this building.
    PlantAssignment().SetDomesticHotWater(
        std::make_unique<TOrvEplusDomesticHotWater>(&PlantAssignment(), this));
}

std::unique_ptr<TOrvCustomBuildingSpace> TOrvEplusBuilding::MakeBuildingSpace(TOrvCalculationType Type)
{
    if (Type == TOrvCalculationType::ctEPlus)
        return std::make_unique<TOrvEplusBuildingSpace>(this);
    return TOrvCustomBuilding::MakeBuildingSpace(Type);
}

TOrvCustomCalculation& TOrvEplusBuilding::EplusCalculation() const
{
    // The cast is to a reference, so a calculation of another class throws std::bad_cast; callers
    // therefore need no null check, but a calculation must be attached.
    return dynamic_cast<TOrvCustomCalculation&>(*Calculation());
}

void TOrvEplusBuilding::DeleteResultFiles()
{
    // The base deletes for the mode in force. Ending on -1 leaves the building in the final pass's
    // mode.
    for (int mode : {1, -1}) {
        SetAutoSizeMode(mode);
        TOrvCustomBuilding::DeleteResultFiles();
    }
}

void TOrvEplusBuilding::InitAutoSize()
{
    TOrvCustomBuilding::InitAutoSize();
    SetGoAutoSize(TOrvDoe2SectionType::dstPLANT,
                  Plant().NeedAutoSizing() || PlantAssignment().NeedAutoSizing());
}

void TOrvEplusBuilding::LoadGeometryFile(const QString& FileName)
{
    TOrvCustomBuilding::LoadGeometryFile(FileName);
    NewGeometry(static_cast<int>(TOrvBuildingGeometryType::bgtEplus));
    if (auto* geometry = dynamic_cast<TOrvCustomBuildingGeometry*>(Geometry())) {
        // The file name and the flag must be set before Execute, which does the reading.
        geometry->SetFileName(FileName);
        geometry->SetGoQuellin(true);
        geometry->Execute();
    }
}

int TOrvEplusBuilding::Load(const QString& Path, const QString& FileName, QString& ErrMsg, QString& Name,
                            bool CheckIni)
{
    const int loaded = TOrvCustomBuilding::Load(Path, FileName, ErrMsg, Name, CheckIni);
    if (loaded != 0)
        return loaded;
    SetEnabled(false);
    if (CheckIni && BuildingSpaces().Count() == 0)
        return 0;
    const QString input = Name + EplusCalculation().InputFileExt();
    if (!QFileInfo(input).isFile())
        return 0;
    if (auto* extractor = dynamic_cast<TOrvCustomExtractor*>(Extractor1()))
        extractor->Extract(input, SavedInputExtractMode, true);
    LoadGeometryFile(input);
    LoadResults();
    // The space count comes from the geometry, so this has to follow LoadGeometryFile.
    if (Geometry() != nullptr)
        SetNbOfThermalSpaces(Geometry()->GeometricSpaceCount());
    return 0;
}

QString TOrvEplusBuilding::GetTagLayer() const
{
    const IOrvBuildingGeometry* geometry = Geometry();
    // The base's GetTagConst is named explicitly because this class's own override calls
    // GetTagLayer, and an unqualified call would recurse without end.
    return geometry == nullptr || geometry->IsNonGeometric() ? TOrvCustomBuilding::GetTagLayer()
                                                             : TOrvCustomBuilding::GetTagConst();
}
