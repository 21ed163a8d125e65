/*
 * Answers questions about a space from its own figures, its building and its geometry, and makes
 * its thermal zones and thermal spaces. With a geometry, the space finds its geometric counterpart
 * by reference number and asks it; without one, it uses its own data or gives a neutral value.
 * Schedule questions go from an identifier to a section name, which is then looked up in the
 * engine input file or the schedule editor. A new thermal space is entered in the lists of the
 * space, the building and the serving system, so building and system must be set before it is
 * made.
 */
#include "simulation/model/building_space.h"

#include "framework/base/text_clean.h"
#include "simulation/model/calculation_face.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/geometry_face.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/project_face.h"
#include "simulation/model/schedule_edit.h"
#include "simulation/model/schedule_names.h"

namespace
{

// Indexed by the numeric value of TOrvBuildingSpaceType, so the entries must keep the order of
// that enumeration. Access goes through at(), which throws for a value past the sixth entry.
constexpr std::array<QStringView, 6> kZoneTypeCodes{u"x",           u"CONDITIONED",   u"PLENUM",
                                                    u"CONDITIONED", u"UNCONDITIONED", u"CONDITIONED"};

size_t ScheduleIndex(TOrvScheduleType Type)
{
    return static_cast<size_t>(Type);
}

}  // namespace

QString ZoneTypeCodeOf(TOrvBuildingSpaceType Type)
{
    return kZoneTypeCodes.at(static_cast<size_t>(Type)).toString();
}

IOrvModelProject* ProjectOf(const TOrvCustomBuildingSpace* Space)
{
    return Space ? Space->Project() : nullptr;
}

TOrvCustomBuildingSpace::TOrvCustomBuildingSpace() : TOrvCustomBuildingSpace(nullptr) {}

// Members are initialised in the order the header declares them, not in the order of this list.
// The parts receive "this" while the space is still being built: FCookingSpec, for one, is
// constructed before FHvacSystem is set, so a part's constructor must not read the space's later
// members.
TOrvCustomBuildingSpace::TOrvCustomBuildingSpace(TOrvCustomBuilding* Building, TOrvHvacCustomSystem* System)
    : FBuilding(Building), FCookingSpec(this), FElectricalLoad(this), FFloor(this), FHvacSystem(System),
      Foccupancy(this, TOrvProcessID::pidOccupancy), FOutsideWalls(this), FOutsideWindows(this), FRoof(this),
      FUnderGround(this), FThermalSpaces(this), FHeatingSchedule(this), FCoolingSchedule(this),
      FThermalZones(this), FInfiltration(this, TOrvProcessID::pidInfiltration),
      FProcess(this, TOrvProcessID::pidProcess)
{
}

TOrvCustomBuildingSpace::~TOrvCustomBuildingSpace() = default;

IOrvModelProject* TOrvCustomBuildingSpace::Project() const
{
    return FBuilding ? FBuilding->Project() : nullptr;
}

IOrvGeometricSpace* TOrvCustomBuildingSpace::GeometricSpace() const
{
    const IOrvBuildingGeometry* geometry = FBuilding ? FBuilding->Geometry() : nullptr;
    // Reference numbers count from 1 and geometric spaces from 0: number 3 gives index 2. A space
    // still numbered 0 gives -1 and so has no geometric space.
    const int index = RefNo() - 1;
    if (!geometry || index < 0 || index >= geometry->GeometricSpaceCount())
        return nullptr;
    return geometry->GeometricSpace(index);
}

void TOrvCustomBuildingSpace::SetName(const QString& Value)
{
    FName = SanitizeName(Value);
}

// Values -------------------------------------------------------------------------

double TOrvCustomBuildingSpace::GetArea() const
{
    // The underground part counts towards the floor area: 800 ft² above ground and 200 below give
    // 1000.
    return FZoneArea + FUnderGround.Area();
}

bool TOrvCustomBuildingSpace::IsNonGeometric() const
{
    const IOrvBuildingGeometry* geometry = FBuilding ? FBuilding->Geometry() : nullptr;
    return !geometry || geometry->IsNonGeometric();
}

bool TOrvCustomBuildingSpace::IsPlenum() const
{
    // A space without geometry is never a plenum, whatever its type says, because the answer comes
    // from the geometric space.
    if (IsNonGeometric() || !IsReal())
        return false;
    const IOrvGeometricSpace* space = GeometricSpace();
    return space && space->IsPlenum();
}

bool TOrvCustomBuildingSpace::IsUnderGround() const
{
    if (IsNonGeometric())
        return FUnderGround.Enabled();
    const IOrvGeometricSpace* space = GeometricSpace();
    return space && space->IsUnderGround();
}

double TOrvCustomBuildingSpace::GetLength() const
{
    const IOrvGeometricSpace* space = GeometricSpace();
    return space ? space->GetLength() : 0;
}

double TOrvCustomBuildingSpace::GetWidth() const
{
    const IOrvGeometricSpace* space = GeometricSpace();
    return space ? space->GetWidth() : 0;
}

bool TOrvCustomBuildingSpace::GetEnabled() const
{
    // A plenum counts as enabled without floor area or system; another space needs both.
    return IsPlenum() || (Area() > 0 && FHvacSystem);
}

double TOrvCustomBuildingSpace::ExhaustFlow() const
{
    return FCookingSpec.RangeHoods().Flow() + FExhaustSpec.Flow();
}

double TOrvCustomBuildingSpace::OAflow() const
{
    const double density = Foccupancy.Density();
    // Density is the floor area per unit of occupancy: 1000 ft² at a density of 100 and a minimum
    // of 20 gives 1000 * 20 / 100 = 200 cfm. A zero density means no demand and avoids the
    // division.
    return density == 0 ? 0 : Area() * FMinOutsideAir / density;
}

double TOrvCustomBuildingSpace::OutsideAirFlow() const
{
    // Exhausted air has to be replaced, so the larger flow wins: 500 cfm of exhaust against an
    // occupancy demand of 200 gives 500.
    return std::max(ExhaustFlow(), OAflow());
}

double TOrvCustomBuildingSpace::WindowToWallRatio(TOrvOrientation o) const
{
    const TOrvOutsideWall* wall = FOutsideWalls.Wall(o);
    const TOrvOutsideWindow* window = FOutsideWindows.Window(o);
    if (!wall || !window || wall->Area() == 0)
        return 0;
    // A fraction, not a percentage: 40 ft² of window in a 100 ft² wall gives 0.4.
    return window->Area() / wall->Area();
}

bool TOrvCustomBuildingSpace::GetNeedWaterLoop(TOrvWaterLoopType Loop) const
{
    // Process equipment is the one load looked at here, and it must be enabled as well as fed by
    // the loop asked about. Derived spaces can override this to add their own needs.
    const TOrvHeatingSource source = FProcess.EnergySource();
    if (Loop == TOrvWaterLoopType::wltHot)
        return FProcess.Enabled() && source == TOrvHeatingSource::hsHotWater;
    if (Loop == TOrvWaterLoopType::wltHotLT)
        return FProcess.Enabled() && source == TOrvHeatingSource::hsHotLtWater;
    return false;
}

// Schedules --------------------------------------------------------------------------

QString TOrvCustomBuildingSpace::OverrideScheduleIdx(TOrvScheduleType Type) const
{
    return FOverrideScheduleIdx.at(ScheduleIndex(Type));
}

void TOrvCustomBuildingSpace::SetOverrideScheduleIdx(TOrvScheduleType Type, const QString& Value)
{
    FOverrideScheduleIdx.at(ScheduleIndex(Type)) = Value;
}

QString TOrvCustomBuildingSpace::IndScheduleIdx(TOrvScheduleType Type) const
{
    // With "A" as the space's own identifier and "B" as the override of one type, that type is
    // named from "B" and the others from "A". Clearing an override brings "A" back.
    return HaveOverrideSchedule(Type) ? OverrideScheduleIdx(Type) : FScheduleIdx;
}

QString TOrvCustomBuildingSpace::ScheduleName(TOrvScheduleType Type) const
{
    return MakeScheduleName(IndScheduleIdx(Type), ScheduleTypeCode(Type));
}

bool TOrvCustomBuildingSpace::HaveCustomSchedule(TOrvScheduleType Type) const
{
    const QString name = ScheduleName(Type);
    // An empty name means that no schedule is set, which is not a custom schedule.
    return !name.isEmpty() && !EngineInputFile().SectionPfxExists(name);
}

bool TOrvCustomBuildingSpace::CustomScheduleExists(TOrvScheduleType Type) const
{
    const TOrvScheduleEdit* editor = GlobalScheduleEdit();
    // Without an editor the answer is false, so GetIsValid reports a custom schedule as missing.
    return editor && editor->SectionExists(ScheduleName(Type));
}

// Zones and thermal spaces -----------------------------------------------------------

TOrvCustomThermalSpace* TOrvCustomBuildingSpace::NewThermalSpace()
{
    IOrvModelProject* project = Project();
    const IOrvCalculation* calculation = FBuilding ? FBuilding->Calculation() : nullptr;
    // A calculation can only have come from a building, so FBuilding needs no further check below.
    if (!project || !calculation)
        return nullptr;
    std::unique_ptr<TOrvCustomThermalSpace> made = project->GetThermalSpace(calculation->TypeOf());
    if (!made)
        return nullptr;
    // Taken before the move below, which leaves "made" empty. The raw pointer serves the other
    // lists and the caller, while the building's list takes ownership.
    TOrvCustomThermalSpace* space = made.get();
    space->SetRefNo(RefNo());
    space->SetBuildingSpace(this);
    space->SetBuilding(FBuilding);
    FThermalSpaces.Add(space);
    TOrvThermalSpaces& all = FBuilding->ThermalSpaces();
    all.Add(std::move(made));
    space->SetSpaces(&all);
    // The load ratios of a served space are taken among its system's spaces.
    if (FHvacSystem) {
        FHvacSystem->ThermalSpaces().Add(space);
        // Replaces the building's list set just above, so this step must come second.
        space->SetSpaces(&FHvacSystem->ThermalSpaces());
    }
    return space;
}

std::unique_ptr<TOrvCustomThermalZone> TOrvCustomBuildingSpace::MakeThermalZone(TOrvOrientation Direction)
{
    return std::make_unique<TOrvCustomThermalZone>(Direction, this);
}

TOrvCustomThermalZone* TOrvCustomBuildingSpace::NewThermalZone(TOrvOrientation Direction)
{
    std::unique_ptr<TOrvCustomThermalZone> zone = MakeThermalZone(Direction);
    zone->SetBuildingSpace(this);
    // The list takes the zone over, so the caller gets the stored zone back through its index and
    // must not delete it.
    return FThermalZones.GetItem(FThermalZones.Add(std::move(zone)));
}

void TOrvCustomBuildingSpace::AddThermalSpaces()
{
    if (IsNonGeometric()) {
        // The zones are built first because the spaces are then added through the same zone list.
        FThermalZones.BuildThermalZones();
        FThermalZones.AddSpaces();
    } else if (IOrvGeometricSpace* space = GeometricSpace())
        space->AddThermalSpace();
}
