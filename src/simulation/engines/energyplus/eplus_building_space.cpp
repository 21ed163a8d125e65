/*
 * Writes a building space's part of the EnergyPlus input and, for a non-geometric space, obtains
 * boxes that stand in for its plan. AddThermalSpaces hands the space to the building's box
 * geometry, which reads walls, areas and thermal spaces through the accessors at the end and
 * delivers its boxes through AddGeometricSpace. Length and width then come from the bounds of
 * those boxes, so they depend on that step. The input-writing steps run the base's step first,
 * then fill named fields and close them with AddSection.
 */
#include "simulation/engines/energyplus/eplus_building_space.h"

#include "framework/model/var_list.h"
#include "simulation/engines/energyplus/eplus_units.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/thermal_space.h"
#include "simulation/project/geometry/building_surfaces.h"
#include "simulation/project/geometry/nuv_geometry.h"

// The lambda's written return type keeps a reference; a deduced one would copy each space's
// surfaces.
void TOrvEplusGeometricSpaces::SumBounds()
{
    // A box's extent is that of its surfaces.
    TOrvAbsoluteBounds::SumBounds(*this, [](const TOrvGeometricSpace& space) -> const TOrvBuildingSurfaces& {
        return space.Surfaces();
    });
}

bool TOrvEplusBuildingSpace::HasOwnGeometry() const
{
    return !IsNonGeometric();
}

void TOrvEplusBuildingSpace::Vlist(TOrvvarList& sl)
{
    TOrvCustomBuildingSpace::Vlist(sl);
    sl.AddNodeAndTitle(ClassName());
    FGeometricSpaces.Vlist(sl);
    sl.DecLevel();
}

void TOrvEplusBuildingSpace::Execute()
{
    TOrvCustomBuildingSpace::Execute();
    TOrvInputFile& input = EngineInputFile();
    input.addList();
    if (!IsPlenum()) {
        const TOrvProcessEquipment& occupancy = Occupancy();
        // The schedule's name derives from the process, so spaces with the same process name the
        // same schedule.
        input.addText(QStringLiteral("SCHNAME"),
                      QStringLiteral("SY-ACT-") + ProcessTagOf(occupancy.ProcessID()));
        // The heat gain is held in Btu/h and the engine wants watts: 450 Btu/h becomes about 132
        // W.
        input.addValue(QStringLiteral("SCHVAL"),
                       occupancy.HeatGain().Total() / eplus_units::BtuPerHourPerWatt);
        input.AddSection(QStringLiteral("SCH.COMP"), false);
    }
    ThermalSpaces().ExecuteLoad();
}

// The base's step must come first, since the boxes are made for the thermal spaces it adds.
void TOrvEplusBuildingSpace::AddThermalSpaces()
{
    TOrvCustomBuildingSpace::AddThermalSpaces();
    if (HasOwnGeometry() || Building() == nullptr)
        return;
    if (auto* boxes = dynamic_cast<TOrvNuvBuildingGeometry*>(Building()->Geometry())) {
        boxes->SetBuildingSpace(this);
        boxes->Execute();
        // The bounds can only be summed now, once Execute has delivered the boxes.
        FGeometricSpaces.SumBounds();
    }
}

double TOrvEplusBuildingSpace::GetLength() const
{
    return HasOwnGeometry() ? TOrvCustomBuildingSpace::GetLength() : FGeometricSpaces.Length();
}

double TOrvEplusBuildingSpace::GetWidth() const
{
    return HasOwnGeometry() ? TOrvCustomBuildingSpace::GetWidth() : FGeometricSpaces.Width();
}

// A plenum without a system, or whose system has no return air, still gets a thermostat.
void TOrvEplusBuildingSpace::ExecuteSystem2()
{
    TOrvCustomBuildingSpace::ExecuteSystem2();
    const bool returnPlenum = IsPlenum() && HvacSystem() != nullptr && HvacSystem()->HasReturnAir();
    if (returnPlenum || TypeOf() == TOrvBuildingSpaceType::bstBis)
        return;
    TOrvInputFile& input = EngineInputFile();
    input.addText(QStringLiteral("TAG_TH"), QStringLiteral("TH-ZONE") + Suffix());
    input.AddSection(QStringLiteral("SYS.TH"), false);
}

// Only enabled windows with an undefined glass type get a layer here. The material is written
// first, then the layer that refers to it by surface tag and window tag.
void TOrvEplusBuildingSpace::ExecuteMat()
{
    TOrvCustomBuildingSpace::ExecuteMat();
    TOrvInputFile& input = EngineInputFile();
    const QString layer = Building() != nullptr ? Building()->GetTagLayer() : QString();
    for (TOrvCustomOutsideSurface* surface : OutsideWindows()) {
        auto* window = dynamic_cast<TOrvOutsideWindow*>(surface);
        if (window == nullptr || !window->Enabled() || window->GlassType() != TOrvGlassType::gtUndefined)
            continue;
        window->ExecuteMat(false, false);
        const QString shortCode = window->SurfaceTag2();
        // With layer tag "L", short code "S" and window tag "W1" the name is "L-S-W1"; without a
        // building the first part is empty.
        input.addText(QStringLiteral("LAY_1"), layer + u'-' + shortCode + u'-' + window->Tag());
        input.addText(QStringLiteral("LAY_1_MAT"), window->SurfaceTag() + u'-' + window->Tag());
        // The short code also picks the section, so each code in use needs its own "LAY1" section.
        input.AddSection(QStringLiteral("LAY1") + shortCode, false);
    }
}

// What the box geometry reads ------------------------------------------------------

double TOrvEplusBuildingSpace::OutsideWallHeight() const
{
    return OutsideWalls().Height();
}

double TOrvEplusBuildingSpace::UnderGroundWallHeight() const
{
    return UnderGround().WallHeight();
}

double TOrvEplusBuildingSpace::UnderGroundWallArea() const
{
    return UnderGround().WallArea();
}

double TOrvEplusBuildingSpace::UnderGroundWallLength() const
{
    return UnderGround().WallLength();
}

int TOrvEplusBuildingSpace::ThermalSpaceCount() const
{
    return ThermalSpaces().Count();
}

TOrvCustomThermalSpace* TOrvEplusBuildingSpace::ThermalSpace(int Index) const
{
    return ThermalSpaces().GetItem(Index);
}

// Naming the base class in the call switches off virtual dispatch, so an override in the engine's
// thermal space is not used.
double TOrvEplusBuildingSpace::RoofDim(const TOrvCustomThermalSpace& Space) const
{
    // The boxes are laid out from the model's feet, whatever unit the
    // engine's thermal space answers in.
    return Space.TOrvCustomThermalSpace::GetRoofDim();
}

// Adding a box does not refresh the bounds; SumBounds has to follow the last one.
void TOrvEplusBuildingSpace::AddGeometricSpace(TOrvGeometricSpace* Space)
{
    FGeometricSpaces.Add(Space);
}
