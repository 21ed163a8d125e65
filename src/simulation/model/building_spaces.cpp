/*
 * Adds up areas, powers and flows over a list of spaces and derives ratios from the sums. Most
 * sums go through Cached, which visits the spaces only while the stored figure is 0, so a change
 * to a space does not show until ResetValues is called. A figure given through a setter is served
 * in the same way, without looking at the spaces. Ratios, exhaust flow and water loop areas are
 * worked out anew on each call, the ratios from sums that may be stored.
 */
#include "simulation/model/building_spaces.h"

#include <algorithm>

namespace
{

// A divisor of zero or less gives 0, so a building without walls or roof gets a ratio of 0 and not
// an infinite one.
double Divided(double Value, double By)
{
    return By > 0 ? Value / By : 0;
}

// Turns a ratio round but keeps 0 as 0, the mark Divided leaves when there was nothing to divide
// by.
double Inverse(double Ratio)
{
    return Ratio > 0 ? 1 / Ratio : 0;
}

// Guards the arrays of side values, which are indexed by the orientation's number.
bool IsSide(TOrvOrientation o)
{
    return o >= TOrvOrientation::oNorth && o <= TOrvOrientation::oWest;
}

}  // namespace

TOrvBuildingSpaceItems::TOrvBuildingSpaceItems(TOwnership Ownership, TOrvCustomBuilding* Building,
                                               TOrvHvacCustomSystem* System)
    : TOrvObjectItemsOf(Ownership), FHvacSystem(System), FBuilding(Building)
{
}

template <class TValue, class TTake>
double TOrvBuildingSpaceItems::Cached(double& Cache, TValue Value, TTake Take) const
{
    // Adding straight into the cache works because it is known to be 0 here. With spaces of 400
    // and 600 the first call stores 1000; a third space of 200 added later leaves the answer at
    // 1000 until ResetValues. A true total of 0 is simply summed again each time.
    if (Cache == 0)
        for (const TOrvCustomBuildingSpace* space : *this)
            if (Take(*space))
                Cache += Value(*space);
    return Cache;
}

template <class TValue> double TOrvBuildingSpaceItems::Cached(double& Cache, TValue Value) const
{
    return Cached(Cache, Value, [](const TOrvCustomBuildingSpace&) { return true; });
}

// Also drops the figures given through the setters, after which the next call sums the spaces
// again.
void TOrvBuildingSpaceItems::ResetValues()
{
    FWallsArea.fill(0);
    FWindowsArea.fill(0);
    FFloorArea = FRoofArea = FArea = FUgFloorArea = FUgWallsArea = FPlenumsArea = 0;
    FCookingPower.fill(0);
    FProcessPower.fill(0);
}

void TOrvBuildingSpaceItems::AddThermalSpaces()
{
    for (TOrvCustomBuildingSpace* space : *this)
        if (space->Enabled())
            space->AddThermalSpaces();
}

// If two spaces share a name, the earlier one in the list is returned; null means that none
// matched.
TOrvCustomBuildingSpace* TOrvBuildingSpaceItems::FindSpaceFromName(const QString& Name) const
{
    for (TOrvCustomBuildingSpace* space : *this)
        if (space->Name().compare(Name, Qt::CaseInsensitive) == 0)
            return space;
    return nullptr;
}

TOrvCustomBuildingSpace* TOrvBuildingSpaceItems::ItemByXMLID(const QString& XMLID) const
{
    for (TOrvCustomBuildingSpace* space : *this)
        if (space->XMLID() == XMLID)
            return space;
    return nullptr;
}

// Areas --------------------------------------------------------------------------

double TOrvBuildingSpaceItems::Area() const
{
    // Each space is tested for both conditions, so plenums appear only in PlenumsArea.
    return Cached(
        FArea, [](const TOrvCustomBuildingSpace& s) { return s.Area(); },
        [](const TOrvCustomBuildingSpace& s) { return !s.IsDummy() && !s.IsPlenum(); });
}

double TOrvBuildingSpaceItems::PlenumsArea() const
{
    // Only the plenum test applies, so a dummy plenum is counted here.
    return Cached(
        FPlenumsArea, [](const TOrvCustomBuildingSpace& s) { return s.Area(); },
        [](const TOrvCustomBuildingSpace& s) { return s.IsPlenum(); });
}

double TOrvBuildingSpaceItems::RoofArea() const
{
    return Cached(FRoofArea, [](const TOrvCustomBuildingSpace& s) { return s.Roof().Area(); });
}

double TOrvBuildingSpaceItems::FloorArea() const
{
    return Cached(FFloorArea, [](const TOrvCustomBuildingSpace& s) { return s.Floor().Area(); });
}

double TOrvBuildingSpaceItems::UGFloorArea() const
{
    return Cached(FUgFloorArea, [](const TOrvCustomBuildingSpace& s) { return s.UnderGround().Area(); });
}

double TOrvBuildingSpaceItems::UGWallsArea() const
{
    return Cached(FUgWallsArea, [](const TOrvCustomBuildingSpace& s) { return s.UnderGround().WallArea(); });
}

double TOrvBuildingSpaceItems::DirWallsArea(TOrvOrientation o) const
{
    // The range is checked before the array is touched, since the orientation is used as its
    // index.
    if (!IsSide(o))
        return 0;
    double& cache = FWallsArea.at(static_cast<size_t>(o));
    return Cached(cache, [o](const TOrvCustomBuildingSpace& s) { return s.OutsideWalls().Wall(o)->Area(); });
}

double TOrvBuildingSpaceItems::DirWindowsArea(TOrvOrientation o) const
{
    if (!IsSide(o))
        return 0;
    double& cache = FWindowsArea.at(static_cast<size_t>(o));
    return Cached(cache,
                  [o](const TOrvCustomBuildingSpace& s) { return s.OutsideWindows().Window(o)->Area(); });
}

double TOrvBuildingSpaceItems::DirWindowToWallRatio(TOrvOrientation o) const
{
    return Divided(DirWindowsArea(o), DirWallsArea(o));
}

double TOrvBuildingSpaceItems::WallsArea() const
{
    // Orientations 1 to 4 are the sides. Each side's sum is cached on its own, while this total is
    // added up on each call.
    double total = 0;
    for (int o = 1; o <= 4; ++o)
        total += DirWallsArea(static_cast<TOrvOrientation>(o));
    return total;
}

double TOrvBuildingSpaceItems::WindowsArea() const
{
    double total = 0;
    for (int o = 1; o <= 4; ++o)
        total += DirWindowsArea(static_cast<TOrvOrientation>(o));
    return total;
}

double TOrvBuildingSpaceItems::WindowToWallRatio() const
{
    // A ratio of sums, not a mean of the sides' ratios: with walls of 100 and 300 and windows of
    // 50 and 30 it is 80 / 400 = 0.2, where the mean would be 0.3.
    return Divided(WindowsArea(), WallsArea());
}

double TOrvBuildingSpaceItems::AreaToFloorRatio() const
{
    // The floor here includes the underground floor, as it does in the roof to floor ratio.
    return Divided(Area(), TotalFloorArea());
}

double TOrvBuildingSpaceItems::AreaToRoofRatio() const
{
    return Divided(Area(), RoofArea());
}

double TOrvBuildingSpaceItems::RoofToFloorRatio() const
{
    return Divided(RoofArea(), TotalFloorArea());
}

double TOrvBuildingSpaceItems::FloorToAreaRatio() const
{
    // With an area of 1000 on a total floor of 500, the ratio of 2 becomes 0.5. If either is 0, so
    // is the result.
    return Inverse(AreaToFloorRatio());
}

double TOrvBuildingSpaceItems::RoofToAreaRatio() const
{
    return Inverse(AreaToRoofRatio());
}

double TOrvBuildingSpaceItems::FloorToRoofRatio() const
{
    return Inverse(RoofToFloorRatio());
}

// Flows and loads ------------------------------------------------------------------

double TOrvBuildingSpaceItems::ExhaustFlow() const
{
    double total = 0;
    for (const TOrvCustomBuildingSpace* space : *this)
        total += space->ExhaustFlow();
    return total;
}

double TOrvBuildingSpaceItems::ExhaustFlowToAreaRatio() const
{
    return Divided(ExhaustFlow(), Area());
}

double TOrvBuildingSpaceItems::ProcessPower(int Source) const
{
    // The source is also the index into an array of six, whose entry 0 is never read here.
    if (Source < 1 || Source > 5)
        return 0;
    const auto source = static_cast<TOrvHeatingSource>(Source);
    double& cache = FProcessPower.at(static_cast<size_t>(Source));
    // A space counts only if it has a process and that process runs on this source, so no space is
    // counted under two sources.
    return Cached(
        cache, [](const TOrvCustomBuildingSpace& s) { return s.Process().PowerBTUH(); },
        [source](const TOrvCustomBuildingSpace& s) {
            return s.HasProcess() && s.Process().EnergySource() == source;
        });
}

double TOrvBuildingSpaceItems::TotalProcessPower() const
{
    double total = 0;
    for (int source = 1; source <= 5; ++source)
        total += ProcessPower(source);
    return total;
}

double TOrvBuildingSpaceItems::CookingPower(int Energy) const
{
    // Energies count from 0, so the number is the index as it stands.
    if (Energy < 0 || Energy >= TOrvCookingSpec::EnergyCount)
        return 0;
    double& cache = FCookingPower.at(static_cast<size_t>(Energy));
    return Cached(
        cache, [Energy](const TOrvCustomBuildingSpace& s) { return s.CookingSpec().Power(Energy); },
        [](const TOrvCustomBuildingSpace& s) { return s.HasCooking(); });
}

double TOrvBuildingSpaceItems::ProcessEnergyTransfertRatio(int Source) const
{
    // With natural gas at 60, propane at 30 and oil at 10, the total is 100, and the shares are
    // -0.4 for source 3, 0.3 for source 4 and 0.1 for source 5. What leaves gas equals what the
    // other two receive.
    const double propane = ProcessPower(4);
    const double oil = ProcessPower(5);
    const double total = ProcessPower(3) + propane + oil;
    // Without any fuel power there is nothing to share out, and the divisions below would have no
    // divisor.
    if (total <= 0)
        return 0;
    switch (Source) {
    case 3:
        return -(propane + oil) / total;
    case 4:
        return propane / total;
    case 5:
        return oil / total;
    default:
        return 0;
    }
}

bool TOrvBuildingSpaceItems::NeedWaterLoop(TOrvWaterLoopType Loop) const
{
    // An empty list needs no loop, since any_of is false when there is nothing to test.
    return std::any_of(begin(), end(),
                       [Loop](const TOrvCustomBuildingSpace* s) { return s->NeedWaterLoop(Loop); });
}

// Dummy and plenum spaces count here too, and a space that needs several loops is counted in each,
// so the loop areas can add up to more than Area.
double TOrvBuildingSpaceItems::AreaWaterLoop(TOrvWaterLoopType Loop) const
{
    double total = 0;
    for (const TOrvCustomBuildingSpace* space : *this)
        if (space->NeedWaterLoop(Loop))
            total += space->Area();
    return total;
}

bool TOrvBuildingSpaceItems::HasCooking() const
{
    return std::any_of(begin(), end(), [](const TOrvCustomBuildingSpace* s) { return s->HasCooking(); });
}

bool TOrvBuildingSpaceItems::HasCoolingSchedule() const
{
    return std::any_of(begin(), end(),
                       [](TOrvCustomBuildingSpace* s) { return s->CoolingSchedule().NeedFunction(); });
}

bool TOrvBuildingSpaceItems::HasProcess() const
{
    return std::any_of(begin(), end(), [](const TOrvCustomBuildingSpace* s) { return s->HasProcess(); });
}

// The building's own list belongs to no HVAC system, hence the null; HvacSystem returns null for
// it.
TOrvBuildingSpaces::TOrvBuildingSpaces(TOrvCustomBuilding* Building) : TOrvObjectListOf(Building, nullptr) {}

TOrvBuildingSpacesView::TOrvBuildingSpacesView(TOrvCustomBuilding* Building, TOrvHvacCustomSystem* System)
    : TOrvObjectViewOf(Building, System)
{
}
