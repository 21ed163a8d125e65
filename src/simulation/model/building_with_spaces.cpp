// What the building takes of its building spaces: making them, counting
// them, their checks before the run and their share of the run information.
#include "simulation/model/building_spaces.h"
#include "simulation/model/calculation_face.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/geometry_face.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/hvac_systems.h"
#include "simulation/model/project_face.h"
#include "simulation/model/run_info_file.h"

#include <algorithm>

namespace
{

constexpr int NoSpaceError = 100089;
constexpr int NoWallWarning = 200014;
constexpr int NoRoofWarning = 200015;
constexpr int NoFloorWarning = 200016;
constexpr int CoolingTowerDualUseError = 100004;

// The position here is the index in the run information's area arrays, so index 0 is north. Saving
// and loading both go through this table and must keep the same order.
constexpr std::array<TOrvOrientation, 4> kSides{TOrvOrientation::oNorth, TOrvOrientation::oEast,
                                                TOrvOrientation::oSouth, TOrvOrientation::oWest};

}  // namespace

// The calculation type makes no difference here: each type gets the same space class.
std::unique_ptr<TOrvCustomBuildingSpace> TOrvCustomBuilding::MakeBuildingSpace(TOrvCalculationType /*Type*/)
{
    return std::make_unique<TOrvCustomBuildingSpace>(this);
}

// The pointer is taken before the list receives the space, since the move empties the owner. The
// reference number is the count after the addition, so the first space is number 1. InitVar comes
// last and finds the type, the place in the list and the number already set.
TOrvCustomBuildingSpace* TOrvCustomBuilding::NewSpace(TOrvCalculationType Type, bool Init)
{
    std::unique_ptr<TOrvCustomBuildingSpace> made = MakeBuildingSpace(Type);
    TOrvCustomBuildingSpace* space = made.get();
    space->SetTypeOf(TOrvBuildingSpaceType::bstConditioned);
    FBuildingSpaces->Add(std::move(made));
    space->SetRefNo(FBuildingSpaces->Count());
    if (Init)
        space->InitVar();
    return space;
}

// Without a calculation the space is made for the undefined type; the defaults are always applied.
TOrvCustomBuildingSpace* TOrvCustomBuilding::NewSpace()
{
    return NewSpace(FCalculation ? FCalculation->TypeOf() : TOrvCalculationType::ctUndefined, true);
}

TOrvCustomBuildingSpace* TOrvCustomBuilding::NewPlenumSpace(bool Init)
{
    TOrvCustomBuildingSpace* space =
        NewSpace(FCalculation ? FCalculation->TypeOf() : TOrvCalculationType::ctUndefined, Init);
    // NewSpace has made the space conditioned, and InitVar, if asked for, ran with that type. The
    // plenum type and set points are therefore set afterwards, over what those defaults gave.
    space->SetTypeOf(TOrvBuildingSpaceType::bstPlenum);
    const TOrvvarFile* file = VarLoad();
    // Position 0 of PLENUM_T is the heating set point and position 1 the cooling one; without the
    // variable file both are -1.
    space->SetHeatingSetPoint(file ? file->GetVarF(QStringLiteral("PLENUM_T"), 0) : -1);
    space->SetCoolingSetPoint(file ? file->GetVarF(QStringLiteral("PLENUM_T"), 1) : -1);
    return space;
}

// This can be lower than the count of the list, which also holds spaces that are not real and
// which gives the reference numbers.
int TOrvCustomBuilding::NbOfBuildingSpaces() const
{
    return static_cast<int>(std::count_if(FBuildingSpaces->begin(), FBuildingSpaces->end(),
                                          [](const TOrvCustomBuildingSpace* s) { return s->IsReal(); }));
}

int TOrvCustomBuilding::NbOfThermalSpaces() const
{
    // Zero stands for "not counted yet", so an empty list is counted again at each call. Once
    // nonzero, the count is kept until the field is set back to 0, as ClearSpaces does.
    if (FNbOfThermalSpaces == 0)
        FNbOfThermalSpaces = FThermalSpaces->Count();
    return FNbOfThermalSpaces;
}

QString TOrvCustomBuilding::GetThermalSpaceTag() const
{
    const TOrvBuildingSpaces& spaces = *FBuildingSpaces;
    // An index past the end or a building space without thermal spaces gives an empty tag instead
    // of an access out of range.
    const auto firstTag = [&spaces](int Index) {
        if (Index >= spaces.Count() || spaces.GetItem(Index)->ThermalSpaces().Count() == 0)
            return QString();
        return spaces.GetItem(Index)->ThermalSpaces().GetItem(0)->TagLoads();
    };
    if (spaces.Count() == 0 || spaces.GetItem(0)->ThermalSpaces().Count() == 0)
        return QString();
    // A plenum in first place is passed over for the second building space, so one plenum followed
    // by an office gives the tag of the office.
    if (spaces.GetItem(0)->ThermalSpaces().GetItem(0)->IsPlenum())
        return firstTag(1);
    return firstTag(0);
}

// The worst space counts, not the sum: spaces with 12, 40 and 7 hours give 40. No space gives 0.
double TOrvCustomBuilding::GetUnderSizingHours(int Mode) const
{
    double hours = 0;
    for (const TOrvCustomBuildingSpace* space : *FBuildingSpaces)
        hours = std::max(hours, space->UnderSizingHours(Mode));
    return hours;
}

// A loop is needed as soon as either the systems or the spaces ask for it. The plant checks rely
// on this answer to require or switch off boilers and chillers.
bool TOrvCustomBuilding::GetNeedWaterLoop(TOrvWaterLoopType LoopKind) const
{
    return FHvacSystems->NeedWaterLoop(LoopKind) || FBuildingSpaces->NeedWaterLoop(LoopKind);
}

// Each check is called on the left of "&& valid", so it runs even after an earlier one failed and
// a single pass collects the messages of all of them. Turning the operands round would stop the
// later checks at the first failure.
bool TOrvCustomBuilding::GetIsValid()
{
    bool valid = true;
    if (FBuildingSpaces->Count() == 0) {
        FErrors.AddError(NoSpaceError, {}, QString());
        valid = false;
    }
    for (TOrvCustomBuildingSpace* space : *FBuildingSpaces)
        valid = space->GetIsValid() && valid;
    valid = ValidHvacSystems() && valid;
    valid = ValidPlant() && valid;
    // Areas are checked only for a building without real geometry and in input file mode 0. They
    // give warnings and leave the result unchanged.
    if ((!FGeometry || FGeometry->IsNonGeometric()) && FProject->InputFileMode() == 0) {
        const TOrvBuildingSpaces& spaces = *FBuildingSpaces;
        if (spaces.WallsArea() <= 0)
            FWarnings.AddError(NoWallWarning, {}, QString());
        if (spaces.RoofArea() <= 0)
            FWarnings.AddError(NoRoofWarning, {}, QString());
        // One kind of floor is enough: the warning needs both the plain and the underground floor
        // areas to be missing.
        if (spaces.FloorArea() <= 0 && spaces.UGFloorArea() <= 0)
            FWarnings.AddError(NoFloorWarning, {}, QString());
    }
    if (GetCoolingTowerDualUse()) {
        FErrors.AddError(CoolingTowerDualUseError, {}, QString());
        valid = false;
    }
    // Nothing from this call enters the returned value.
    ValidPoolSystem();
    return valid;
}

void TOrvCustomBuilding::SaveSpacesRunInfo(TOrvRunInfo& Info) const
{
    const TOrvBuildingSpaces& spaces = *FBuildingSpaces;
    for (int c = 0; c < int(Info.CookingPower.size()); ++c)
        Info.CookingPower.at(size_t(c)) = spaces.CookingPower(c);
    // Process uses count from 1 in the spaces and from 0 in the run information, so entry 0 holds
    // use 1. LoadSpacesRunInfo applies the same shift.
    for (int s = 0; s < int(Info.ProcessPower.size()); ++s)
        Info.ProcessPower.at(size_t(s)) = spaces.ProcessPower(s + 1);
    for (size_t o = 0; o < kSides.size(); ++o) {
        Info.WindowsArea.at(o) = spaces.DirWindowsArea(kSides.at(o));
        Info.WallsArea.at(o) = spaces.DirWallsArea(kSides.at(o));
    }
    Info.FloorArea = spaces.FloorArea();
    Info.RoofArea = spaces.RoofArea();
    Info.UnderGroundFloorArea = spaces.UGFloorArea();
    Info.UnderGroundWallsArea = spaces.UGWallsArea();
    Info.PlenumsArea = spaces.PlenumsArea();
    // Only real spaces leave a name, so a reload brings back fewer spaces than the list held if
    // some were not real.
    for (const TOrvCustomBuildingSpace* space : spaces)
        if (space->IsReal())
            Info.SpaceNames << space->Name();
}

void TOrvCustomBuilding::ClearSpaces()
{
    FBuildingSpaces->Clear();
    FThermalSpaces->Clear();
    FBuildingSpaces->ResetValues();
    // Without this reset NbOfThermalSpaces would go on returning the count of the cleared list.
    FNbOfThermalSpaces = 0;
    Farea = 0;
}

// The saved names are added after the spaces already present; nothing is cleared here. Each
// restored space is a conditioned one with its defaults and a name, and the saved powers and areas
// are set on the list as a whole, not on the single spaces.
void TOrvCustomBuilding::LoadSpacesRunInfo(const TOrvRunInfo& Info)
{
    for (const QString& name : Info.SpaceNames)
        NewSpace()->SetName(name);
    TOrvBuildingSpaces& spaces = *FBuildingSpaces;
    for (int c = 0; c < int(Info.CookingPower.size()); ++c)
        spaces.SetCookingPower(c, Info.CookingPower.at(size_t(c)));
    for (int s = 0; s < int(Info.ProcessPower.size()); ++s)
        spaces.SetProcessPower(s + 1, Info.ProcessPower.at(size_t(s)));
    for (size_t o = 0; o < kSides.size(); ++o) {
        spaces.SetDirWindowsArea(kSides.at(o), Info.WindowsArea.at(o));
        spaces.SetDirWallsArea(kSides.at(o), Info.WallsArea.at(o));
    }
    spaces.SetFloorArea(Info.FloorArea);
    spaces.SetRoofArea(Info.RoofArea);
    spaces.SetUGFloorArea(Info.UnderGroundFloorArea);
    spaces.SetUGWallsArea(Info.UnderGroundWallsArea);
    spaces.SetPlenumsArea(Info.PlenumsArea);
}
