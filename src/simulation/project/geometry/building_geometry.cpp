/*
 * Builds and measures a building's geometry, whether made from footprint dimensions or read from a
 * file. Execute drives the work: it clears the old geometry, has ExecuteGeom prepare the new one,
 * then counts sections, sums spaces, levels and surfaces, and makes the drawing. The floor table
 * FFloorsDim links the two kinds: a template's is computed from its heights, while plenum and
 * underground queries on a file geometry read it directly. Footprint dimensions pass through a
 * table of those that each type uses.
 */
#include "simulation/project/geometry/building_geometry.h"

#include "framework/base/number_format.h"
#include "framework/model/var_list.h"
#include "simulation/model/calculation_face.h"
#include "simulation/model/custom_building.h"
#include "simulation/project/project_tables.h"
#include "simulation/project/sim_calculation.h"
#include "simulation/project/sim_project.h"

#include <algorithm>
#include <cmath>

namespace
{

using GT = TOrvBuildingGeometryType;

// Columns of the dimension table.
enum TDimension
{
    // Each value is also a bit position in DimensionsUsed, so the order here and the masks must
    // change together. The mask 0b000001011 of bgtTrapeze, for instance, has bits 0, 1 and 3:
    // dLength1, dWidth1 and dWidth2.
    dLength1,
    dWidth1,
    dLength2,
    dWidth2,
    dEnd1,
    dEnd2,
    dOffSet1,
    dOffSet2,
    dOffSet3,
};

// Per footprint kind, the dimensions it uses (bit = column).
constexpr std::array<unsigned, BuildingGeometryTypeCount> DimensionsUsed{
    0b000000011,  // bgtUndefined
    0b000000011,  // bgtRectangle
    0b000001111,  // bgtCourtYard
    0b111111011,  // bgtHshape
    0b000110011,  // bgtLshape
    0b011110011,  // bgtSshape
    0b001110011,  // bgtTshape
    0b001111011,  // bgtUshape
    0b011110011,  // bgtWshape
    0b111111111,  // bgtYshape
    0b000110011,  // bgtPlusShape
    0b000110011,  // bgtCutRect
    0b000001011,  // bgtTrapeze
    0b000000000,  // bgtEplus
    0b000000000,  // bgtDoe22
};

constexpr double MetresPerFoot = 1.0 / 3.280839895013;
constexpr double FeetPerMetre = 3.2808398950130000001;
constexpr double MinDepthMetres = 3.0;

}  // namespace

// Both level lists are given the same FFrame, so a change to the frame concerns the two of them.
TOrvCustomBuildingGeometry::TOrvCustomBuildingGeometry(TOrvProject* cProject)
    : TOrvObject(QStringLiteral("GEOM")), FFloorsDim(2), FProject(cProject), FGeometricSpaces(this),
      FSurfaces(this, nullptr, nullptr), FLevels(&FFrame, QString()), FLevels2(&FFrame, QStringLiteral("2"))
{
}

TOrvCustomBuildingGeometry::~TOrvCustomBuildingGeometry() = default;

bool TOrvCustomBuildingGeometry::IsFromFile() const
{
    return FTypeOf == GT::bgtEplus || FTypeOf == GT::bgtDoe22;
}

bool TOrvCustomBuildingGeometry::DimensionEnabled(int Column) const
{
    const auto type = static_cast<std::size_t>(FTypeOf);
    // The type's number picks the mask, so the table must follow the order of the enum; a type
    // beyond the table uses no dimension.
    return type < DimensionsUsed.size() && ((DimensionsUsed[type] >> Column) & 1U) != 0;
}

// An unused dimension reads as 0 while its field keeps the stored value.
double TOrvCustomBuildingGeometry::Dimension(int Column, double Value) const
{
    return DimensionEnabled(Column) ? Value : 0.0;
}

// Raises a used end to the minimum depth, or to three times that when IsMax() holds. With a
// minimum of 3, a stored 2 reads as 3, or as 9 with IsMax(). FMinDepth is set in ExecuteGeom, so
// the result may change after it runs.
double TOrvCustomBuildingGeometry::EndDimension(int Column, double Value) const
{
    const double k = IsMax() ? 3.0 : 1.0;
    return DimensionEnabled(Column) ? std::max(Value, k * FMinDepth) : 0.0;
}

bool TOrvCustomBuildingGeometry::Length1enabled() const
{
    return DimensionEnabled(dLength1);
}
bool TOrvCustomBuildingGeometry::Width1enabled() const
{
    return DimensionEnabled(dWidth1);
}
bool TOrvCustomBuildingGeometry::Length2enabled() const
{
    return DimensionEnabled(dLength2);
}
bool TOrvCustomBuildingGeometry::Width2enabled() const
{
    return DimensionEnabled(dWidth2);
}
bool TOrvCustomBuildingGeometry::End1enabled() const
{
    return DimensionEnabled(dEnd1);
}
bool TOrvCustomBuildingGeometry::End2enabled() const
{
    return DimensionEnabled(dEnd2);
}
bool TOrvCustomBuildingGeometry::OffSet1enabled() const
{
    return DimensionEnabled(dOffSet1);
}
bool TOrvCustomBuildingGeometry::OffSet2enabled() const
{
    return DimensionEnabled(dOffSet2);
}
bool TOrvCustomBuildingGeometry::OffSet3enabled() const
{
    return DimensionEnabled(dOffSet3);
}

double TOrvCustomBuildingGeometry::GetLength1() const
{
    return Dimension(dLength1, FLength1);
}
double TOrvCustomBuildingGeometry::GetWidth1() const
{
    return Dimension(dWidth1, FWidth1);
}
double TOrvCustomBuildingGeometry::GetLength2() const
{
    return Dimension(dLength2, FLength2);
}
double TOrvCustomBuildingGeometry::GetWidth2() const
{
    return Dimension(dWidth2, FWidth2);
}
double TOrvCustomBuildingGeometry::GetEnd1() const
{
    return EndDimension(dEnd1, FEnd1);
}
double TOrvCustomBuildingGeometry::GetEnd2() const
{
    return EndDimension(dEnd2, FEnd2);
}
double TOrvCustomBuildingGeometry::GetOffSet1() const
{
    return Dimension(dOffSet1, FOffSet1);
}
double TOrvCustomBuildingGeometry::GetOffSet2() const
{
    return Dimension(dOffSet2, FOffSet2);
}
double TOrvCustomBuildingGeometry::GetOffSet3() const
{
    return Dimension(dOffSet3, FOffSet3);
}

// The sides are those of the plain Length1 by Width1 rectangle; a direction other than the four
// gives 0.
double TOrvCustomBuildingGeometry::GetSideLength(TOrvOrientation Orientation) const
{
    switch (Orientation) {
    case TOrvOrientation::oNorth:
    case TOrvOrientation::oSouth:
        return Length1();
    case TOrvOrientation::oEast:
    case TOrvOrientation::oWest:
        return Width1();
    default:
        return 0.0;
    }
}

// The base has no outline of its own, so the coefficients are ignored and the default point
// returned.
rTOrvxyzValues TOrvCustomBuildingGeometry::EvalPoint(const rTOrvPointCoefficients& Coefficients) const
{
    static_cast<void>(Coefficients);
    return rTOrvxyzValues();
}

rTOrvxyzValues TOrvCustomBuildingGeometry::EvalPointAt(const rTOrvPointCoefficients& Coefficients,
                                                       const rTOrvxyzValues& Origin) const
{
    const rTOrvxyzValues p = EvalPoint(Coefficients);
    return {p.x + Origin.x, p.y + Origin.y, p.z + Origin.z};
}

void TOrvCustomBuildingGeometry::Load(const QString& FileName)
{
    // Stored before the call because Load() takes no argument.
    FFileName = FileName;
    Load();
}

void TOrvCustomBuildingGeometry::Load()
{
    // Nothing is read at this level, so the load counts as not done.
    FOKLoad = false;
}

void TOrvCustomBuildingGeometry::ExecuteGeom()
{
    FMinDepth = MinDepthMetres;
    // In IP units the minimum is rounded to whole feet and then turned back into metres: 3 m is
    // 9.84 ft, rounded to 10 ft, which gives 3.048 m.
    if (FDimensionsIP)
        FMinDepth = static_cast<double>(Round(MinDepthMetres * FeetPerMetre)) * MetresPerFoot;
    if (FProject)
        FAzimuth = FProject->Azimuth();
    FFrame.WorldCoordinates = false;
}

void TOrvCustomBuildingGeometry::Execute()
{
    // An undefined geometry resets the mode to 0. Only the value -1 is resolved here, to 1 for a
    // geometry from a file and 2 otherwise; other values are kept.
    if (!IsDefined())
        FMode22 = 0;
    else if (FMode22 == -1)
        FMode22 = IsFromFile() ? 1 : 2;
    // Must come before ExecuteGeom, or the new spaces and surfaces would be added to those of the
    // last run.
    ClearGeometry();
    ExecuteGeom();
    // On a failed load the counts, sums and drawing below are skipped.
    if (!GetOKLoad())
        return;
    AfterExecuteGeom();
    ExecuteSum0();
    FGeometricSpaces.ExecuteSum();
    ExecuteSum();
    FDrawing.ExecuteGraph();
}

// Gives each level the same number of sections and no plenum, with one entry for level 0 and one
// per floor: 3 floors make 4 entries. ExecuteSum0 replaces these counts with those of the actual
// spaces.
void TOrvCustomBuildingGeometry::SetPlainSections(int Sections)
{
    const auto levels = static_cast<std::size_t>(std::max(FNbOfFloors + 1, 1));
    FNbOfSections.assign(levels, Sections);
    FNbOfPlenumSections.assign(levels, 0);
    FHavePlenumOnLevel.assign(levels, false);
}

void TOrvCustomBuildingGeometry::ExecuteSum0()
{
    const auto levels = static_cast<std::size_t>(std::max(FNbOfFloors, 0) + 1);
    FNbOfSections.assign(levels, 0);
    FNbOfPlenumSections.assign(levels, 0);
    FHavePlenumOnLevel.assign(levels, false);
    for (const TOrvGeometricSpace* space : FGeometricSpaces) {
        const int l = space->LevelNo();
        // A space numbered outside the floors is left out of the counts, which also keeps the
        // index valid.
        if (l < 0 || l >= static_cast<int>(levels))
            continue;
        const auto at = static_cast<std::size_t>(l);
        if (space->IsPlenum()) {
            // A single plenum only raises the flag and leaves the count at 0. The second one moves
            // the count straight to 2 and later ones add 1, so that 1, 2 and 3 plenums count as 0,
            // 2 and 3.
            if (!FHavePlenumOnLevel[at])
                FHavePlenumOnLevel[at] = true;
            else
                FNbOfPlenumSections[at] += FNbOfPlenumSections[at] == 0 ? 2 : 1;
        } else {
            ++FNbOfSections[at];
        }
    }
    // Only a template's floor table is derived from its heights; other geometries keep the table
    // they have.
    if (!IsTemplate())
        return;
    FFloorsDim.assign(levels, rFloorDimValues());
    for (std::size_t j = 0; j < levels; ++j) {
        const int level = static_cast<int>(j);
        // Section 0 stands for the plenum and section 1 for the occupied part, first their bottom
        // levels and then their heights.
        FFloorsDim[j] = {FindFloorLevel(level, 0, false), FindFloorLevel(level, 1, false),
                         FindFloorHeight(level, 0), FindFloorHeight(level, 1)};
    }
}

// Sums each level and rebuilds its twin in FLevels2 from the perimeter points alone, then sums the
// surfaces and ties spaces to levels. The twins are matched by index, which holds because NewLevel
// adds to both lists together.
void TOrvCustomBuildingGeometry::ExecuteSum()
{
    for (int i = 0; i < FLevels.Count(); ++i) {
        TOrvGeometricLevel* level = FLevels.GetItem(i);
        level->ExecuteSum();
        if (i >= FLevels2.Count())
            continue;
        TOrvGeometricLevel* perimeter = FLevels2.GetItem(i);
        perimeter->ClearAll();
        // A point whose PerimPtIn entry is -1 belongs in the perimeter outline; the others are
        // dropped.
        for (int k = 0; k < level->Count(); ++k)
            if (level->PerimPtIn()[static_cast<std::size_t>(k)] == -1)
                perimeter->AddNew(level->GetItem(k)->Start());
        perimeter->SetOrigin(level->Origin());
        perimeter->SetRotation(level->Rotation());
        perimeter->ExecuteSum();
    }
    FSurfaces.ExecuteSum();
    // A space that already has a level keeps it; the others get the first level with their number,
    // and stay without one if none matches.
    for (TOrvGeometricSpace* space : FGeometricSpaces) {
        if (space->Level())
            continue;
        for (TOrvGeometricLevel* level : FLevels)
            if (level->LevelNo() == space->LevelNo()) {
                space->SetLevel(level);
                break;
            }
    }
}

// Section -1 means the whole level, 0 its plenum and another number the occupied part. With walls
// of 3 and a plenum of 1 these give 4, 1 and 3 above ground; level 0 uses the underground height
// instead of the walls.
double TOrvCustomBuildingGeometry::FindFloorHeight(int noLevel, int NoSection) const
{
    const double occupied = noLevel == 0 ? FUnderGroundHeight : FWallsHeight;
    if (NoSection == -1)
        return occupied + FPlenumHeight;
    return NoSection == 0 ? FPlenumHeight : occupied;
}

double TOrvCustomBuildingGeometry::FindFloorLevel(int noLevel, int NoSection, bool IsTop) const
{
    const bool bottomPlenum = HaveBottomPlenum();
    const bool underGround = HaveUnderGround();
    const bool plenumPart = NoSection == 0 && HavePlenum();
    double level = 0.0;
    if (plenumPart) {
        if (noLevel == 0)
            level = underGround ? -((bottomPlenum ? FUnderGroundHeight : 0.0) + FPlenumHeight) : 0.0;
        else
            level = LevelHeight() * (noLevel - 1) + (bottomPlenum ? 0.0 : FWallsHeight);
    } else {
        if (noLevel == 0)
            level = -(((underGround && !bottomPlenum) ? FPlenumHeight : 0.0) + FUnderGroundHeight);
        else
            level = LevelHeight() * (noLevel - 1) + (bottomPlenum ? FPlenumHeight : 0.0);
    }
    // The top is the bottom plus the height of that section alone, not of the whole level.
    if (IsTop)
        level += NoSection == 0 ? FPlenumHeight : (noLevel == 0 ? FUnderGroundHeight : FWallsHeight);
    return level;
}

bool TOrvCustomBuildingGeometry::HavePlenum() const
{
    if (IsFromFile()) {
        for (int l = 0; l < FNbOfFloors && l < static_cast<int>(FFloorsDim.size()); ++l)
            if (FFloorsDim[static_cast<std::size_t>(l)].PlenumHeight > 0.0)
                return true;
        return false;
    }
    if (FPlenumHeight <= 0.0)
        return false;
    // A building's plenums are its calculation's to allow.
    const auto* calculation =
        FBuilding ? dynamic_cast<const TOrvCustomCalculation*>(FBuilding->Calculation()) : nullptr;
    // Without a building the height alone decides; with one, a calculation that is absent or of
    // another class means no plenum.
    return FBuilding == nullptr || (calculation && calculation->PlenumEnabled());
}

bool TOrvCustomBuildingGeometry::HaveBottomPlenum() const
{
    if (IsFromFile()) {
        // The first level that has a plenum decides for the whole building.
        for (const rFloorDimValues& dim : FFloorsDim)
            if (dim.PlenumHeight > 0.0)
                return dim.PlenumLevel < dim.Level;
        return false;
    }
    return FHaveBottomPlenum && HavePlenum();
}

bool TOrvCustomBuildingGeometry::HaveUnderGround() const
{
    // The first entry of the floor table is level 0, so a height there means an underground level.
    if (IsFromFile())
        return !FFloorsDim.empty() && FFloorsDim.front().Height > 0.0;
    return FUnderGroundHeight > 0.0;
}

// The building's calculation comes first, then the type kept for a geometry from a file; a
// footprint without a calculation counts as ctEPlus.
TOrvCalculationType TOrvCustomBuildingGeometry::TypeOfCalc() const
{
    if (FBuilding && FBuilding->Calculation())
        return FBuilding->Calculation()->TypeOf();
    return IsFromFile() ? FTypeOfCalc : TOrvCalculationType::ctEPlus;
}

double TOrvCustomBuildingGeometry::TotalWallsArea() const
{
    double total = 0.0;
    for (int o = 0; o <= 4; ++o)
        total += WallsArea(o);
    return total;
}

double TOrvCustomBuildingGeometry::TotalWindowsArea() const
{
    double total = 0.0;
    for (int o = 0; o <= 4; ++o)
        total += WindowsArea(o);
    return total;
}

double TOrvCustomBuildingGeometry::TotalWallsLength() const
{
    // GetSideLength gives 0 for a number that is not one of the four sides, so the loop can run
    // over them all.
    double total = 0.0;
    for (int o = 0; o <= 4; ++o)
        total += GetSideLength(static_cast<TOrvOrientation>(o));
    return total;
}

double TOrvCustomBuildingGeometry::TotalWindowToWallRatio() const
{
    const double walls = TotalWallsArea();
    // Without walls the ratio is 0, which avoids a division by zero.
    return walls == 0.0 ? 0.0 : TotalWindowsArea() / walls;
}

// A level outside the table gives default values, so callers may ask for a level that does not
// exist.
rFloorDimValues TOrvCustomBuildingGeometry::FloorDim(int Level) const
{
    return Level >= 0 && Level < static_cast<int>(FFloorsDim.size())
               ? FFloorsDim[static_cast<std::size_t>(Level)]
               : rFloorDimValues();
}

int TOrvCustomBuildingGeometry::NbOfSections(int Level) const
{
    return Level >= 0 && Level < static_cast<int>(FNbOfSections.size())
               ? FNbOfSections[static_cast<std::size_t>(Level)]
               : 0;
}

int TOrvCustomBuildingGeometry::NbOfPlenumSections(int Level) const
{
    return Level >= 0 && Level < static_cast<int>(FNbOfPlenumSections.size())
               ? FNbOfPlenumSections[static_cast<std::size_t>(Level)]
               : 0;
}

bool TOrvCustomBuildingGeometry::HavePlenumOnLevel(int Level) const
{
    return Level >= 0 && Level < static_cast<int>(FHavePlenumOnLevel.size()) &&
           FHavePlenumOnLevel[static_cast<std::size_t>(Level)];
}

// Plenums split into sections are numbered after the occupied ones: 5 sections make it 6. A single
// plenum is section 0, and -1 means the level has none.
int TOrvCustomBuildingGeometry::PlenumSectionNo(int Level) const
{
    if (HavePlenumSections(Level))
        return NbOfSections(Level) + 1;
    return HavePlenumOnLevel(Level) ? 0 : -1;
}

// Numbering starts at 0 only when a single plenum takes that number; otherwise the first section
// is 1. It must agree with PlenumSectionNo.
int TOrvCustomBuildingGeometry::SectionBeginNo(int Level) const
{
    if (Level < 0 || Level >= static_cast<int>(FNbOfSections.size()))
        return 0;
    if (HavePlenumSections(Level))
        return 1;
    return HavePlenumOnLevel(Level) ? 0 : 1;
}

double TOrvCustomBuildingGeometry::GetDrawLimit(int Index) const
{
    // Leaves a margin of a tenth of the extent on each side: bounds of 0 and 20 give limits of -2
    // and 22. Indexes 0 to 3 are low x, high x, low y and high y.
    const auto limit = [Index](const rTOrvxyzValues& low, const rTOrvxyzValues& high,
                               const rTOrvxyzValues& delta) {
        switch (Index) {
        case 0:
            return low.x - delta.x / 10.0;
        case 1:
            return high.x + delta.x / 10.0;
        case 2:
            return low.y - delta.y / 10.0;
        default:
            return high.y + delta.y / 10.0;
        }
    };
    const double value = limit(FSurfaces.VminAbs(), FSurfaces.VmaxAbs(), FSurfaces.Delta());
    // An empty surface list has zero bounds and so gives 0, which passes the question on to the
    // spaces.
    if (value != 0.0)
        return value;
    return limit(FGeometricSpaces.VminAbs(), FGeometricSpaces.VmaxAbs(), FGeometricSpaces.Delta());
}

// Adds a level to both lists under the same number and returns the one in FLevels, which its list
// owns. Points go into that one; ExecuteSum fills its twin.
TOrvGeometricLevel* TOrvCustomBuildingGeometry::NewLevel(int n)
{
    const QString name = QStringLiteral("Level %1").arg(n);
    TOrvGeometricLevel* level = FLevels.Add(std::make_unique<TOrvGeometricLevel>(&FFrame, name));
    level->SetLevelNo(n);
    FLevels2.Add(std::make_unique<TOrvGeometricLevel>(&FFrame, name))->SetLevelNo(n);
    return level;
}

TOrvGeometricSpace* TOrvCustomBuildingGeometry::NewGeometricSpace()
{
    TOrvGeometricSpace* space = FGeometricSpaces.AddNew();
    // Starts as the first occupied section of the first floor above ground, since level 0 is the
    // underground and section 0 the plenum.
    space->SetLevelNo(1);
    space->SetSectionNo(1);
    return space;
}

void TOrvCustomBuildingGeometry::ClearGeometry()
{
    FSurfaces.Clear();
    for (TOrvGeometricSpace* space : FGeometricSpaces)
        space->Surfaces().Clear();
    FGeometricSpaces.Clear();
    // Summing the emptied list clears the old bounds, which GetDrawLimit would otherwise still
    // read.
    FSurfaces.ExecuteSum();
    // Levels go after the spaces, because a space may hold a pointer to its level.
    FLevels.ClearAll();
    FLevels2.ClearAll();
    FDrawing.DrawInit();
    // The building's thermal spaces are cleared here once the geometry has
    // them.
}
