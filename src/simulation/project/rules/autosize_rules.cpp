/*
 * Turns the sizes found by a simulation into the flows and coil capacities a building's systems
 * use next. SetSystemsPlantRules runs the sizing steps in order for the current building, systems
 * before plant. SetSystemsAutoSizeRules takes each system's own sizes first, then may replace them
 * according to the mode: capped, copied from the other building or multiplied by a ratio. A
 * proposed run can leave sizing ratios on the reference building's systems, which a new
 * construction's reference run then applies. The TOrvDovraAsRule form follows its base rule with a
 * check that may ask for another plant sizing.
 */
#include "simulation/model/hvac_system.h"
#include "simulation/model/hvac_systems.h"
#include "simulation/project/rules/rule_variants.h"
#include "simulation/project/sim_calculation.h"

#include <algorithm>

namespace
{

using enum TOrvProjectBuildingType;

// A part's sizes once the run that sized it is over.
void TakeSizedCapacity(TOrvHvacCustomSpec& Part)
{
    // The simulated capacity has to be stored first, because the capacity chosen next may be that
    // very auto-sized value.
    if (Part.GoAutoSize())
        Part.SetAutoSizedCoilCapacity(Part.SimulatedCoilCapacity());
    Part.SetCapacity(Part.AutoSize() ? Part.AutoSizedCoilCapacity() : Part.CoilCapacity());
}

}  // namespace

void TOrvCustomRule::SetSystemsPlantRules()
{
    // Nothing to size before a building runs.
    if (!FBuilding)
        return;
    SetSystemsAutoSizeRules();
    SetPlantAutoSizeRules();
    SetVentilationRules();
    SetBoilersRules(false);
    SetChillersRules(false);
    SetPlantAssignmentAutoSizeRules();
}

void TOrvCustomRule::SetSystemsAutoSizeRules()
{
    if (!FBuilding)
        return;
    // The upper limit for sizes and ratios, as a multiple of the auto-sized value.
    const double a = FCalculation.MaxAutoSizing();
    const bool ratio = FCalculation.HaveSizingRatio();
    const TOrvProjectBuildingType mode = GetMode();
    const bool proposed = mode == pBEpro || mode == pNCpro;
    // True on a proposed run whose systems are not being auto-sized, when another building exists
    // and the calculation works with ratios.
    const bool handsOver = !(mode == pNCref && ratio) && proposed && FOtherBuilding &&
                           !FBuilding->AutoSize(TOrvDoe2SectionType::dstSYSTEMS) && ratio;
    const TOrvHvacSystems& systems = FBuilding->HvacSystems();
    for (int j = 0; j < systems.Count(); ++j) {
        TOrvHvacCustomSystem* system = systems.GetItem(j);
        TOrvHvacVentilationSystem& v = system->VentilationSystem();
        TOrvHvacCustomHeatingSystem& h = system->HeatingSystem();
        TOrvHvacCustomCoolingSystem& c = system->CoolingSystem();
        // The flow follows the same order as the coils: take the simulated value, then choose
        // between auto-sized and entered.
        if (v.GoAutosize())
            v.SetFlowAutoSized(v.SimulatedFlow());
        v.SetOwnFlow(v.Autosize() ? v.FlowAutoSized() : v.Supply());
        TakeSizedCapacity(h);
        TakeSizedCapacity(c);

        if (mode == pBEref || mode == pBEpro) {
            if (system->GetGoAutoSize()) {
                // Auto-sizing may lower an existing size but not raise it: with a = 1.25 and 1000
                // auto-sized, a flow of 1400 drops to 1250 while one of 1100 stays.
                v.SetOwnFlow(std::min(v.FlowAutoSized() * a, v.Flow()));
                for (TOrvHvacCustomSpec* part :
                     {static_cast<TOrvHvacCustomSpec*>(&h), static_cast<TOrvHvacCustomSpec*>(&c)})
                    part->SetCapacity(std::min(part->AutoSizedCoilCapacity() * a, part->Capacity()));
            } else if (const TOrvHvacCustomSystem* other = mode == pBEpro ? system->OtherSystem() : nullptr) {
                // An existing building's proposed system that is not being sized keeps the
                // equipment of its counterpart. Without a counterpart the sizes chosen above
                // stand.
                v.SetOwnFlow(other->VentilationSystem().Flow());
                h.SetCapacity(other->HeatingSystem().Capacity());
                c.SetCapacity(other->CoolingSystem().Capacity());
            }
        }

        // Replaces the sizes set above: 2000 auto-sized with a ratio of 1.1 becomes 2200.
        if (mode == pNCref && ratio) {
            v.SetOwnFlow(v.SizingRatio() * v.FlowAutoSized());
            h.SetCapacity(h.SizingRatio() * h.AutoSizedCoilCapacity());
            c.SetCapacity(c.SizingRatio() * c.AutoSizedCoilCapacity());
        } else if (handsOver && j < FOtherBuilding->HvacSystems().Count()) {
            // The proposed run's sizes become the reference's ratios.
            TOrvHvacCustomSystem* reference = FOtherBuilding->HvacSystems().GetItem(j);
            // Systems are paired by position, hence the count test above. A proposed flow of 1200
            // against 1000 auto-sized gives 1.2, or 1.15 if that is the limit; a zero reference
            // size leaves the earlier ratio untouched.
            TOrvHvacVentilationSystem& rv = reference->VentilationSystem();
            if (rv.FlowAutoSized() != 0)
                rv.SetSizingRatio(std::min(v.SimulatedFlow() / rv.FlowAutoSized(), a));
            const auto hand = [a](const TOrvHvacCustomSpec& Own, TOrvHvacCustomSpec& Reference) {
                if (Reference.AutoSizedCoilCapacity() != 0)
                    Reference.SetSizingRatio(
                        std::min(Own.SimulatedCoilCapacity() / Reference.AutoSizedCoilCapacity(), a));
            };
            hand(h, reference->HeatingSystem());
            hand(c, reference->CoolingSystem());
        }
    }
}

void TOrvDovraAsRule::SetSystemsPlantRules()
{
    // The base rule must go first, since it settles the auto-sized flows compared below.
    TOrvDovraRule::SetSystemsPlantRules();
    TOrvCustomBuilding* building = Building();
    if (!building)
        return;
    building->SetGoSysPlant(false);
    building->SetGoAutoSize(TOrvDoe2SectionType::dstPLANT, false);
    for (TOrvHvacCustomSystem* system : building->HvacSystems()) {
        TOrvHvacVentilationSystem& v = system->VentilationSystem();
        if (system->IsTrueHVAC() && v.Supply() > v.FlowAutoSized()) {
            // A supply above the auto-sized flow is cut down to it, and one such system is enough
            // to ask for the plant to be sized again.
            v.SetSupply(v.FlowAutoSized());
            building->SetGoAutoSize(TOrvDoe2SectionType::dstPLANT, true);
        }
    }
    // The system and plant run goes ahead only if no supply was cut; otherwise plant sizing takes
    // its place.
    building->SetGoSysPlant(!building->GoAutoSize(TOrvDoe2SectionType::dstPLANT));
}
