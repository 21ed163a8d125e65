/*
 * Derives the values of a thermal space from its links to a building, a building space, a thermal
 * zone and, in a geometric building, a geometric space found by position. IsNonGeometric() picks
 * the path for the dimensions, the names and the underground test: the non-geometric path reads
 * the zone, the building space or stored fields, the other reads the geometry and converts metres
 * to feet. Flows and process power are the building space's figures scaled by AreaRatio(). A
 * missing link gives a neutral value such as 0, an empty string or a resistance of 1000. Values
 * are worked out on each call except the wall length, whose sum is kept.
 */
#include "simulation/model/thermal_space.h"

#include "simulation/model/building_space.h"
#include "simulation/model/calculation_face.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/geometry_face.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/project_face.h"
#include "simulation/model/thermal_zone.h"

#include <algorithm>
#include <cmath>

namespace
{

// The sides that carry values. Entry 0 of the arrays is left out, so whatever Side() sends there
// never enters a sum or a window search.
constexpr std::array<TOrvOrientation, 4> kSides{TOrvOrientation::oNorth, TOrvOrientation::oEast,
                                                TOrvOrientation::oSouth, TOrvOrientation::oWest};

}  // namespace

// The default answer is no thermal space for any calculation type, so a caller must be ready for
// null unless the project overrides this.
std::unique_ptr<TOrvCustomThermalSpace> IOrvModelProject::GetThermalSpace(TOrvCalculationType /*Type*/) const
{
    return nullptr;
}

TOrvCustomThermalSpace::TOrvCustomThermalSpace() = default;

// Keeps the index within the five entries, so the .at() calls of the accessors cannot throw.
// Setters go through it too: a value set for an orientation past 4 lands in entry 0, shared by all
// such orientations.
size_t TOrvCustomThermalSpace::Side(TOrvOrientation o)
{
    const auto index = static_cast<size_t>(o);
    return index < 5 ? index : 0;
}

// Where the space lies ---------------------------------------------------------

bool TOrvCustomThermalSpace::IsNonGeometric() const
{
    // Without a building space the answer is false, so the space is then treated as geometric. A
    // true answer therefore also proves that FBuildingSpace is not null.
    return FBuildingSpace && FBuildingSpace->IsNonGeometric();
}

// Pairs by position: the space at place 3 of the building's list gets geometric space 3. The two
// lists must therefore keep the same order. A space missing from the building's list, or placed
// beyond the geometry's count, gets null, which the callers here turn into 0, false or an empty
// string.
IOrvGeometricSpace* TOrvCustomThermalSpace::GetGeometricSpace() const
{
    const IOrvBuildingGeometry* geometry = FBuilding ? FBuilding->Geometry() : nullptr;
    if (!geometry)
        return nullptr;
    // The place in the building's list is searched only with a geometry.
    const int index = GlobalIdex();
    if (index < 0 || index >= geometry->GeometricSpaceCount())
        return nullptr;
    return geometry->GeometricSpace(index);
}

const IOrvCalculation* TOrvCustomThermalSpace::Calculation() const
{
    return FBuilding ? FBuilding->Calculation() : nullptr;
}

int TOrvCustomThermalSpace::GlobalIdex() const
{
    return FBuilding ? FBuilding->ThermalSpaces().IndexOf(this) : -1;
}

int TOrvCustomThermalSpace::Idex() const
{
    return FBuildingSpace ? FBuildingSpace->ThermalSpaces().IndexOf(this) : -1;
}

// Geometry -----------------------------------------------------------------------

double TOrvCustomThermalSpace::GetAreaRatio() const
{
    if (!FBuildingSpace)
        return 0;
    const double spaceArea = FBuildingSpace->Area();
    // A space of 250 ft² in a building space of 1000 ft² has ratio 0.25. An area of 0 is returned
    // as it is, which avoids the division and makes the flows scaled by the ratio 0.
    return spaceArea > 0 ? AreaIP() / spaceArea : spaceArea;
}

double TOrvCustomThermalSpace::GetHeight() const
{
    // The zone's height is passed on unconverted, while the geometry answers in metres: 3 m
    // becomes about 9.84 ft.
    if (IsNonGeometric())
        return FThermalZone ? FThermalZone->Height() : 0;
    const IOrvGeometricSpace* space = GeometricSpace();
    return space ? space->Height() * FeetPerMetre : 0;
}

double TOrvCustomThermalSpace::GetLength() const
{
    const IOrvGeometricSpace* space = IsNonGeometric() ? nullptr : GeometricSpace();
    return space ? space->GetLength() * FeetPerMetre : 0;
}

double TOrvCustomThermalSpace::GetWidth() const
{
    const IOrvGeometricSpace* space = IsNonGeometric() ? nullptr : GeometricSpace();
    return space ? space->GetWidth() * FeetPerMetre : 0;
}

double TOrvCustomThermalSpace::GetWallHeight() const
{
    return FBuildingSpace ? FBuildingSpace->OutsideWalls().Height() : 0;
}

double TOrvCustomThermalSpace::WallLength() const
{
    // Zero stands for "not known yet", so a space without walls adds its sides again on each call.
    // Once nonzero, the sum is kept and later changes to a side do not alter it, so set the sides
    // before the first read. The sides go through the virtual getter, so a derived class's lengths
    // are the ones added.
    if (FWallLength == 0)
        for (TOrvOrientation side : kSides)
            FWallLength += WallLengthDir(side);
    return FWallLength;
}

double TOrvCustomThermalSpace::GetOutsideWallsArea(TOrvOrientation o) const
{
    return WallLengthDir(o) * WallHeight();
}

double TOrvCustomThermalSpace::WindowToWallRatio(TOrvOrientation o) const
{
    const double walls = OutsideWallsArea(o);
    // A wall 50 ft long and 10 ft high with 100 ft² of windows gives 100 / 500 = 0.2. A side
    // without wall area gives 0 even if windows are stored for it.
    return walls == 0 ? 0 : GetOutsideWindowsArea(o) / walls;
}

bool TOrvCustomThermalSpace::HaveWindows() const
{
    return std::any_of(kSides.begin(), kSides.end(),
                       [this](TOrvOrientation side) { return GetOutsideWindowsArea(side) > 0; });
}

double TOrvCustomThermalSpace::GetRoofArea() const
{
    // The non-geometric roof is a square with the stored side: 20 ft gives 400 ft². GetRoofDim()
    // goes the other way for a geometric space, taking the root of the converted area, so the
    // stored side is not used there.
    if (IsNonGeometric())
        return FRoofDim * FRoofDim;
    const IOrvGeometricSpace* space = GeometricSpace();
    return space ? space->GetRoofArea() * SquareFeetPerSquareMetre : 0;
}

double TOrvCustomThermalSpace::GetRoofDim() const
{
    return IsNonGeometric() ? FRoofDim : std::sqrt(RoofArea());
}

double TOrvCustomThermalSpace::GetSoilFloorArea() const
{
    if (IsNonGeometric())
        return HaveSoilFloor() && FThermalZone ? FThermalZone->FloorArea() : 0;
    const IOrvGeometricSpace* space = GeometricSpace();
    return space ? space->GetSoilFloorArea() * SquareFeetPerSquareMetre : 0;
}

double TOrvCustomThermalSpace::GetUnderGroundArea() const
{
    // No null check is needed on the building space, because IsNonGeometric() is false without
    // one.
    if (IsNonGeometric())
        return HaveUnderGround() ? FBuildingSpace->UnderGround().Area() : 0;
    const IOrvGeometricSpace* space = GeometricSpace();
    return space ? space->GetUnderGroundArea() * SquareFeetPerSquareMetre : 0;
}

TOrvThermalSpaceType TOrvCustomThermalSpace::TypeOfZone() const
{
    if (FTypeOfZone != TOrvThermalSpaceType::tstUndefined)
        return FTypeOfZone;
    // A type set outright wins; otherwise it follows from FTypeZ, shifted by one. The initial -1
    // gives 0 and 2 gives 3, while 9 is held at 6, so the cast stays within 0 to 6.
    return static_cast<TOrvThermalSpaceType>(std::clamp(FTypeZ + 1, 0, 6));
}

bool TOrvCustomThermalSpace::HaveSoilFloor() const
{
    const TOrvThermalSpaceType kind = TypeOfZone();
    return kind == TOrvThermalSpaceType::tstWithFloor || kind == TOrvThermalSpaceType::tstWithFloorRoof;
}

bool TOrvCustomThermalSpace::HaveRoof() const
{
    const TOrvThermalSpaceType kind = TypeOfZone();
    return kind == TOrvThermalSpaceType::tstWithRoof || kind == TOrvThermalSpaceType::tstWithFloorRoof;
}

bool TOrvCustomThermalSpace::HaveUnderGround() const
{
    const TOrvThermalSpaceType kind = TypeOfZone();
    return kind == TOrvThermalSpaceType::tstUnderGround || kind == TOrvThermalSpaceType::tstSplitUnderGround;
}

// Tells where the space lies, from its orientation or the geometry, whereas HaveUnderGround() goes
// by the zone type. The two can differ, so one cannot stand in for the other.
bool TOrvCustomThermalSpace::IsUnderGround() const
{
    if (IsNonGeometric())
        return FTypeOf == TOrvOrientation::oHUG || FTypeOf == TOrvOrientation::oUG;
    const IOrvGeometricSpace* space = GeometricSpace();
    return space && space->IsUnderGround();
}

bool TOrvCustomThermalSpace::IsPlenum() const
{
    const IOrvGeometricSpace* space = GeometricSpace();
    return space && space->IsPlenum();
}

// Floor and perimeter -------------------------------------------------------------

double TOrvCustomThermalSpace::GetInsideFilmRes() const
{
    if (!FBuildingSpace)
        return 0;
    return IsUnderGround() ? FBuildingSpace->UnderGround().InsideFilmRes()
                           : FBuildingSpace->Floor().InsideFilmRes();
}

double TOrvCustomThermalSpace::GetPerimeterResistance() const
{
    // The value 1000 means next to no heat flow through the perimeter; FloorConductance() turns it
    // into 0.001. It also answers for a space without walls or with a zero factor, where the
    // division below would fail.
    if (!FBuildingSpace)
        return 1000;
    if (IsUnderGround())
        return FBuildingSpace->UnderGround().PerimeterResistance();
    const double factor = FBuildingSpace->Floor().ThermTransFac();
    if (WallLength() == 0 || factor == 0)
        return 1000;
    // With 1000 ft² of floor, 100 ft of wall and a factor of 0.5, the result is 1000 / 50 = 20.
    return Area() / (WallLength() * factor);
}

double TOrvCustomThermalSpace::FloorConductance() const
{
    const double resistance = PerimeterResistance();
    // A resistance of 0 skips the division and ends at the lower limit, 0.0001. A resistance of
    // 0.04 gives 25, which is cut to 20.
    return std::clamp(resistance == 0 ? resistance : 1 / resistance, 0.0001, 20.0);
}

double TOrvCustomThermalSpace::GetfloorMaterialRes() const
{
    if (!FBuildingSpace)
        return 0;
    if (IsUnderGround())
        return FBuildingSpace->UnderGround().MaterialResistance();
    const TOrvRMaterial& materials = FBuildingSpace->MatRes();
    // The layers counted separately are taken off the whole resistance: 20 less a film of 1 and
    // layers of 0.5 and 1.5 leaves 17. The lower limit of 0.01 keeps the result positive when
    // those layers exceed the whole.
    return std::max(
        PerimeterResistance() - (InsideFilmRes() + materials.Floor4inCon() + materials.Soil12in()), 0.01);
}

double TOrvCustomThermalSpace::Infiltration() const
{
    if (!HaveInfiltration() || Volume() == 0 || !FBuildingSpace)
        return 0;
    double leaks = 0;
    for (TOrvOrientation side : kSides)
        if (const TOrvOutsideWall* wall = FBuildingSpace->OutsideWalls().Wall(side))
            leaks += WallLengthDir(side) * wall->InfiltrationFactor();
    // The 60 turns a flow per minute into one per hour. With 100 ft of wall at a factor of 0.04, a
    // height of 10 ft and a volume of 10000 ft³, this is 4 * 10 * 60 / 10000 = 0.24 changes. The
    // volume was checked for 0 above.
    const double changes = leaks * WallHeight() * 60 / Volume();
    return changes < 0.001 ? 0 : changes;
}

// Flows and loads -----------------------------------------------------------------

double TOrvCustomThermalSpace::GetExhaustFlow() const
{
    return FBuildingSpace ? FBuildingSpace->ExhaustFlow() * AreaRatio() : 0;
}

double TOrvCustomThermalSpace::OutsideAirFlow() const
{
    return FBuildingSpace ? FBuildingSpace->OutsideAirFlow() * AreaRatio() : 0;
}

double TOrvCustomThermalSpace::GetOutsideAirFlowRec() const
{
    return FBuildingSpace ? FBuildingSpace->OutsideAirFlowRec() * AreaRatio() : 0;
}

double TOrvCustomThermalSpace::GetMinOutsideAir() const
{
    if (!FBuildingSpace)
        return 0;
    const TOrvHvacCustomSystem* system = FBuildingSpace->HvacSystem();
    // This case comes before the local outside air test, so a system with make-up and recovery
    // never reaches that test unless the building space is under flow.
    if (system && system->HasAirMakeUpAndRecovery() && !FBuildingSpace->IsUnderFlow()) {
        // The recovered air spread over the people of the space.
        const double area = Area();
        // With 300 cfm recovered, a density of 100 and 1500 ft², the result is 300 * 100 / 1500 =
        // 20 for a person. GetMinOutsideAirArea() divides by the density again, giving 0.2 for a
        // square foot.
        return area == 0 ? 0 : OutsideAirFlowRec() * FBuildingSpace->Occupancy().Density() / area;
    }
    if (system && system->VentilationSystem().OutsideAirSystem().NoLocalOutsideAir())
        return 0;
    return FBuildingSpace->MinOutsideAir();
}

double TOrvCustomThermalSpace::GetMinOutsideAirArea() const
{
    const double density = FBuildingSpace ? FBuildingSpace->Occupancy().Density() : 0;
    return density == 0 ? 0 : MinOutsideAir() / density;
}

double TOrvCustomThermalSpace::GetProcessPower() const
{
    if (!FBuildingSpace)
        return 0;
    return (FBuildingSpace->CookingSpec().NominalPower() + FBuildingSpace->Process().PowerBTUH()) *
           AreaRatio();
}

QString TOrvCustomThermalSpace::GetProcessSource() const
{
    const IOrvCalculation* calculation = Calculation();
    return calculation ? calculation->GetFuelKeyword(FProcessEnergySource) : QString();
}

// Complements SourceElecMeter(): electricity falls to "x" here and the fuels give "x" there, so at
// most one of the two asks the calculation for a meter.
QString TOrvCustomThermalSpace::SourceFuelMeter() const
{
    const IOrvCalculation* calculation = Calculation();
    switch (FProcessEnergySource) {
    case TOrvHeatingSource::hsNaturalGas:
    case TOrvHeatingSource::hsPropane:
    case TOrvHeatingSource::hsMazoutOil:
    case TOrvHeatingSource::hsProcess:
        return calculation ? calculation->GetMeterName(FProcessEnergySource) : QStringLiteral("x");
    default:
        return QStringLiteral("x");
    }
}

QString TOrvCustomThermalSpace::SourceElecMeter() const
{
    const IOrvCalculation* calculation = Calculation();
    if (FProcessEnergySource != TOrvHeatingSource::hsElectricity || !calculation)
        return QStringLiteral("x");
    return calculation->GetMeterName(TOrvHeatingSource::hsElectricity);
}

double TOrvCustomThermalSpace::BaseBoardRating() const
{
    return std::min(FBaseBoardRating, 99999999.0);
}

double TOrvCustomThermalSpace::SimulatedLoadRatio(int Mode) const
{
    // The total comes from the list set by SetSpaces(), which must hold this space for the result
    // to be a share: a load of 2000 in a total of 8000 gives 0.25.
    const double total = FSpaces ? FSpaces->SimulatedPeakLoad(Mode) : 0;
    return total == 0 ? 0 : SimulatedPeakLoad(Mode) / total;
}

// Names and tags -------------------------------------------------------------------

QString TOrvCustomThermalSpace::GetSuf() const
{
    return IsUnderGround() ? QString() : QString::number(RefNo());
}

QString TOrvCustomThermalSpace::GetName() const
{
    if (IsNonGeometric()) {
        const QString zone = FThermalZone ? FThermalZone->Name() : QString();
        const QString suffix = Suf();
        return suffix.isEmpty() ? zone : zone + QStringLiteral(" #") + suffix;
    }
    const IOrvGeometricSpace* space = GeometricSpace();
    return space ? space->Tag() : QString();
}

QString TOrvCustomThermalSpace::AltName() const
{
    return FAltName.isEmpty() ? Name() : FAltName;
}

// For building space 4 and number 2 this is "-4-", the orientation code, then "2". Underground
// spaces have an empty suffix, so the tag ends with the code.
QString TOrvCustomThermalSpace::NonGeometricTag() const
{
    const int number = FBuildingSpace ? FBuildingSpace->RefNo() : 0;
    return u'-' + QString::number(number) + u'-' +
           OrientationCodes.at(static_cast<size_t>(FTypeOf)).toString() + Suf();
}

QString TOrvCustomThermalSpace::GetTagLoads() const
{
    // A dummy building space takes the composed tag even in a geometric building. GetTagSystems()
    // makes no such exception and uses the geometric suffix there.
    if (IsNonGeometric() || (FBuildingSpace && FBuildingSpace->IsDummy())) {
        const IOrvCalculation* calculation = Calculation();
        return (calculation ? calculation->TagSpace() : QString()) + NonGeometricTag();
    }
    const IOrvGeometricSpace* space = GeometricSpace();
    return space ? space->Tag() : QString();
}

QString TOrvCustomThermalSpace::GetTagSystems() const
{
    const IOrvCalculation* calculation = Calculation();
    const QString zone = calculation ? calculation->TagZone() : QString();
    if (IsNonGeometric())
        return zone + NonGeometricTag();
    const IOrvGeometricSpace* space = GeometricSpace();
    return zone + (space ? space->GetSuffix() : QString());
}

// Differs from NonGeometricTag() in having no dash between number and code, and it is built this
// way for geometric spaces too.
QString TOrvCustomThermalSpace::GetTag2() const
{
    const int number = FBuildingSpace ? FBuildingSpace->RefNo() : 0;
    return u'-' + QString::number(number) + OrientationCodes.at(static_cast<size_t>(FTypeOf)).toString() +
           Suf();
}
