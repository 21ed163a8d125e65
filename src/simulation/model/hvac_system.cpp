/*
 * Holds the engine-independent behaviour of an HVAC system: which kinds its type makes it, which
 * spaces and systems it is linked to, and how it finds its twin in the other building.
 * SetKindFlags turns the type into flags and fetches the type's variable file, on which the later
 * questions about sizing, flow and value indexes rely. Because some flags depend on the
 * ventilation supply and on the systems supplied, they must be set again when those change. Links
 * are plain pointers kept on both sides, so Unlink has to run before a system leaves its list.
 */
#include "simulation/model/hvac_system.h"

#include "simulation/model/custom_building.h"
#include "simulation/model/geometry_face.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/project_face.h"
#include "simulation/model/sim_var_file.h"
#include "simulation/model/simulated_hvac_systems.h"

#include <algorithm>

namespace
{

constexpr int kMaxNameLength = 70;

// Yes and No settle the flag by themselves; any other rule leaves it to Condition.
bool Applies(TOrvHvacKindRule Rule, bool Condition)
{
    return Rule == TOrvHvacKindRule::Yes || (Rule != TOrvHvacKindRule::No && Condition);
}

}  // namespace

// SubType and TypeOfSys share one enum type, so the compiler does not notice when they are
// swapped.
TOrvHvacCustomSystem::TOrvHvacCustomSystem(TOrvCustomBuilding* Building, TOrvHvacSystemType SubType,
                                           TOrvHvacSystemType TypeOfSys)
    : FBuilding(Building), FsysOutsideAirTo(Building), FBuildingSpaces(Building, this), FThermalSpaces(this),
      FTypeOf(TypeOfSys), FVentilationSystem(this), FSubType(SubType)
{
    InitTags(QStringLiteral("SYST"), true);
    // Both parts exist from the start because CoolingSystem() and HeatingSystem() dereference them
    // without a test.
    FCoolingSystem = std::make_unique<TOrvHvacCustomCoolingSystem>(this);
    FHeatingSystem = std::make_unique<TOrvHvacCustomHeatingSystem>(this);
}

TOrvHvacCustomSystem::~TOrvHvacCustomSystem()
{
    // The simulated system points back here and must drop that pointer. Spaces and linked systems
    // are not told here; that is the work of Unlink.
    if (FSimulatedSystem)
        FSimulatedSystem->ForgetHvacSystem();
}

// Takes ownership of both parts, neither of which may be null. The former parts are destroyed, so
// references to them taken earlier are no longer valid.
void TOrvHvacCustomSystem::SetSpecifications(std::unique_ptr<TOrvHvacCustomCoolingSystem> Cooling,
                                             std::unique_ptr<TOrvHvacCustomHeatingSystem> Heating)
{
    FCoolingSystem = std::move(Cooling);
    FHeatingSystem = std::move(Heating);
}

void TOrvHvacCustomSystem::SetName(const QString& Value)
{
    QString name = Value;
    name.replace(u'$', u'_');
    FName = name.left(kMaxNameLength);
}

bool TOrvHvacCustomSystem::GetEnabled() const
{
    return FBuildingSpaces.Count() > 0;
}

QString TOrvHvacCustomSystem::GetTag() const
{
    return Tag0() + u'-' + QString::number(RefNo());
}

QString TOrvHvacCustomSystem::SystemTag() const
{
    return QStringLiteral("SYS") + QString::number(static_cast<int>(FTypeOf));
}

QString TOrvHvacCustomSystem::GetNameSection() const
{
    return QString::number(static_cast<int>(FTypeOf));
}

void TOrvHvacCustomSystem::InitVar()
{
    // Must come first: it fetches FvSyst, and without that file SysVar answers -1 and SysVarS an
    // empty string.
    SetKindFlags();
    InitPartsVar();
}

double TOrvHvacCustomSystem::SysVar(const QString& Name, int Index) const
{
    return FvSyst ? FvSyst->GetVarF(Name, Index) : -1;
}

QString TOrvHvacCustomSystem::SysVarS(const QString& Name, int Index) const
{
    return FvSyst ? FvSyst->GetVarS(Name, Index) : QString();
}

// Kinds ----------------------------------------------------------------------

void TOrvHvacCustomSystem::SetKindFlags()
{
    const TOrvHvacKindRules& rules = HvacKindRules(FTypeOf);
    // With false as the condition, only a Yes rule sets the flag.
    FsysCentral = Applies(rules.Central, false);
    FsysMultiZone = Applies(rules.MultiZone, false);
    FsysBuiltUp = Applies(rules.BuiltUp, FSubType == TOrvHvacSystemType::sys5);
    FsysDualDuct = Applies(rules.DualDuct, false);
    FsysVariable = Applies(rules.Variable, false);
    // This flag and the next are stored directly because the setters clear their rivals whatever
    // value they are given: SetsysIndirect(false) would wipe the FsysVariable set just above.
    FsysMakeUpAir = Applies(rules.MakeUpAir, FVentilationSystem.Supply() < 0);
    FsysIndirect = Applies(rules.Indirect, HasOutsideAirTo());
    FvSyst = VarSys(static_cast<int>(FTypeOf));
}

void TOrvHvacCustomSystem::SetsysMakeUpAir(bool Value)
{
    // The other two flags are cleared even when Value is false, so SetsysMakeUpAir(false) leaves a
    // central system with constant volume.
    FsysMakeUpAir = Value;
    FsysIndirect = false;
    FsysVariable = false;
}

void TOrvHvacCustomSystem::SetsysIndirect(bool Value)
{
    FsysIndirect = Value;
    FsysMakeUpAir = false;
    FsysVariable = false;
}

void TOrvHvacCustomSystem::SetsysVariable(bool Value)
{
    FsysVariable = Value;
    FsysMakeUpAir = false;
    FsysIndirect = false;
}

void TOrvHvacCustomSystem::SetsysConstant(bool Value)
{
    // False means variable volume, not merely "not constant".
    FsysVariable = !Value;
    FsysMakeUpAir = false;
    FsysIndirect = false;
}

bool TOrvHvacCustomSystem::HasNoBuildingSpaces() const
{
    return IsSysAm() ? !HasOutsideAirTo() : FBuildingSpaces.Count() == 0;
}

double TOrvHvacCustomSystem::ExhaustToSupplyRatio() const
{
    const double supply = FVentilationSystem.Supply();
    return supply == 0 ? 0 : FBuildingSpaces.ExhaustFlow() / supply;
}

bool TOrvHvacCustomSystem::HasNoFlow() const
{
    return IsTrueHVAC() && !IsAirSupplier() && FVentilationSystem.Supply() == 0 &&
           !FVentilationSystem.Autosize();
}

bool TOrvHvacCustomSystem::IsUnderFlow() const
{
    // Exhaust of 1200 over a supply of 1000 gives 1.2 and is under flow; a ratio of exactly 1 is
    // not. Zero supply gives a ratio of 0, so that case is left to HasNoFlow.
    return IsTrueHVAC() && !IsAirSupplier() && !FVentilationSystem.Autosize() && ExhaustToSupplyRatio() > 1;
}

int TOrvHvacCustomSystem::ValueIndex() const
{
    if (IsSysAm())
        return sysPackaged() ? 0 : 1;
    // Gives 0 for a plain system, 1 for single-zone make-up air, 2 for a single-zone system that
    // supplies others, and 3 for one that is both.
    return (IsSysAmMonoZone() ? 1 : 0) + (IsIndirectSupplier() ? 2 : 0);
}

double TOrvHvacCustomSystem::SizingRatio() const
{
    if (IsTrueHVAC() || IsBaseBoard() || !HasAirMakeUp())
        return FSizingRatio;
    // Read from this system's own variable file, not the supplier's; only the index depends on the
    // supplier.
    return SysVar(QStringLiteral("DIM_RAT"), FsysAirMakeUp->IsSysAm() ? 0 : 1);
}

bool TOrvHvacCustomSystem::NeedChiller(int Index) const
{
    const bool fanCoils = FTypeOf == TOrvHvacSystemType::sys12;
    switch (Index) {
    case 0:
        return fanCoils;
    case 1:
        return FsysBuiltUp;
    case 2:
        return fanCoils || FsysBuiltUp;
    default:
        return false;
    }
}

// The twin in the other building --------------------------------------------

TOrvHvacCustomSystem* TOrvHvacCustomSystem::OtherSystem() const
{
    const TOrvCustomBuilding* other = FBuilding ? FBuilding->OtherBuilding() : nullptr;
    return other ? other->HvacSystems().ItemByXMLID(FXMLID) : nullptr;
}

bool TOrvHvacCustomSystem::HasSameSpaces() const
{
    const TOrvHvacCustomSystem* other = OtherSystem();
    if (!other || other->BuildingSpaces().Count() != FBuildingSpaces.Count())
        return false;
    // Only this side's spaces are walked, so the count test above is what catches a twin with
    // extra ones. Two twins without spaces count as the same.
    return std::all_of(FBuildingSpaces.begin(), FBuildingSpaces.end(),
                       [this](const TOrvCustomBuildingSpace* s) {
                           const TOrvCustomBuildingSpace* twin = s->OtherBuildingSpace();
                           return twin && twin->HvacSystem() && twin->HvacSystem()->XMLID() == FXMLID;
                       });
}

// Links ----------------------------------------------------------------------

void TOrvHvacCustomSystem::Attach(TOrvCustomBuildingSpace* Space)
{
    FBuildingSpaces.Add(Space);
    Space->SetHVAC(this);
}

void TOrvHvacCustomSystem::AddSpace(int SpaceNo)
{
    const TOrvBuildingSpaces& spaces = FBuilding->BuildingSpaces();
    const IOrvBuildingGeometry* geometry = FBuilding->Geometry();
    if (!geometry || !geometry->GetIsDefined()) {
        // Without a defined geometry the number is the space's index itself, and one out of range
        // is ignored.
        if (SpaceNo >= 0 && SpaceNo < spaces.Count())
            Attach(spaces.GetItem(SpaceNo));
        return;
    }
    // Geometric space i makes building space i.
    const int count = std::min(geometry->GeometricSpaceCount(), spaces.Count());
    for (int i = 0; i < count; ++i) {
        const IOrvGeometricSpace* space = geometry->GeometricSpace(i);
        if (space->IsPlenum()) {
            // Plenums are looked at whatever SpaceNo is, and are never attached as served spaces.
            // The level is compared with the system's number, so RefNo must be final by now;
            // system 2 takes the first plenum of level 2.
            if (!FPlenumBuildingSpace && space->LevelNo() == RefNo())
                FPlenumBuildingSpace = spaces.GetItem(i);
        } else if (space->IdxSpace() == SpaceNo) {
            // The loop goes on after a match because several geometric spaces may share an index:
            // if spaces 2 and 5 both have index 4, AddSpace(4) attaches both.
            Attach(spaces.GetItem(i));
        }
    }
}

void TOrvHvacCustomSystem::AddOutSideAirto(TOrvHvacCustomSystem* Sys)
{
    // Both sides of the link are set together, but FsysIndirect keeps its old value until
    // SetKindFlags runs again.
    FsysOutsideAirTo.Add(Sys);
    Sys->SetSysAirMakeUp(this);
}

void TOrvHvacCustomSystem::Unlink()
{
    // A space that another system has taken over in the meantime keeps its new system.
    for (TOrvCustomBuildingSpace* space : FBuildingSpaces)
        if (space->HvacSystem() == this)
            space->SetHVAC(nullptr);
    if (FsysAirMakeUp) {
        TOrvHvacSystemsView& supplied = FsysAirMakeUp->FsysOutsideAirTo;
        const int index = supplied.IndexOf(this);
        if (index >= 0)
            supplied.Delete(index);
        FsysAirMakeUp = nullptr;
    }
    // The supplied systems are released before the list is cleared, since the list is the only way
    // here to reach them.
    for (TOrvHvacCustomSystem* system : FsysOutsideAirTo)
        if (system->SysAirMakeUp() == this)
            system->SetSysAirMakeUp(nullptr);
    FsysOutsideAirTo.Clear();
}

std::unique_ptr<TOrvHvacCustomSystem> IOrvModelProject::NewHvacSystem(TOrvCalculationType /*Type*/,
                                                                      TOrvCustomBuilding* /*Building*/,
                                                                      TOrvHvacSystemType /*SubType*/,
                                                                      TOrvHvacSystemType /*TypeOfSys*/) const
{
    // The default makes no system, so a caller has to be ready for null.
    return nullptr;
}

double IOrvModelProject::GetStaticPressure(int /*TypeOfSys*/, int /*Index*/) const
{
    // A default of -1, the same answer SysVar gives for a missing value; the two methods below do
    // likewise.
    return -1;
}

double IOrvModelProject::GetReturnStaticPressure(int /*TypeOfSys*/, int /*Index*/) const
{
    return -1;
}

double IOrvModelProject::GetMotorEfficiency() const
{
    return -1;
}
