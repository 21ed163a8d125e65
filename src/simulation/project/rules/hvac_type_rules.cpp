/*
 * Gives the reference building's systems their heating sources and their reference types.
 * SetHvacSystemsTypeRules does so in two passes, in mode pNCref alone: SetHeatingRules decides by
 * the type a system still has, then SetHvacSystemNewTypeRules replaces that type from a table
 * indexed by it. The programme rules differ in the table they pass to SetNewType.
 */
#include "simulation/model/hvac_system.h"
#include "simulation/model/hvac_systems.h"
#include "simulation/project/rules/rule_variants.h"

#include <array>

namespace
{

using enum TOrvHeatingSource;
using enum TOrvHvacSystemType;

// The reference type of each proposed type 0..13 (0 keeps its type), and
// whether the reference's first space becomes the system's own.
struct TNewType
{
    TOrvHvacSystemType Type;
    bool Identity;
};
using TNewTypes = std::array<TNewType, 14>;

// The first programme rule's reference types.
constexpr TNewTypes ProgrammeTypes{{{sys0, false},
                                    {sys1, false},
                                    {sys4, true},
                                    {sys5, true},
                                    {sys4, false},
                                    {sys5, false},
                                    {sys7, false},
                                    {sys7, false},
                                    {sys9, false},
                                    {sys9, false},
                                    {sys9, false},
                                    {sys9, false},
                                    {sys5, true},
                                    {sys4, true}}};
// Those of the second programme rule and of the utility's rules.
constexpr TNewTypes LaterTypes{{{sys0, false},
                                {sys1, false},
                                {sys2, false},
                                {sys12, false},
                                {sys4, false},
                                {sys5, false},
                                {sys7, false},
                                {sys7, false},
                                {sys9, false},
                                {sys9, false},
                                {sys9, false},
                                {sys9, false},
                                {sys12, false},
                                {sys13, false}}};

// Type 3 becomes sys5 with the first table, and its first space, if any, gets identity 1; with the
// later table it becomes sys12 and the space is untouched. The entries must stay in the order of
// types 0 to 13, as the old type is the index.
void SetNewType(TOrvHvacCustomSystem& System, const TNewTypes& Types)
{
    const int type = static_cast<int>(System.TypeOf());
    // A type outside the table keeps its type, and its kind flags are not set anew.
    if (type < 0 || type >= static_cast<int>(Types.size()))
        return;
    const TNewType& to = Types[static_cast<std::size_t>(type)];
    if (type != 0)
        System.SetTypeOf(to.Type);
    if (to.Identity && System.BuildingSpaces().Count() > 0)
        System.BuildingSpaces().GetItem(0)->SetIdentity(1);
    System.SetKindFlags();
}

bool IsElectricOrHotWater(TOrvHeatingSource Source)
{
    return Source == hsElectricity || Source == hsHotWater;
}

}  // namespace

void TOrvCustomRule::SetHvacSystemsTypeRules()
{
    if (GetMode() != TOrvProjectBuildingType::pNCref)
        return;
    TOrvHvacSystems& systems = FBuilding->HvacSystems();
    // All heating sources are settled before any type changes: a type 3 system gets hot water
    // here, but once LaterTypes had made it sys12 it would take another branch of SetHeatingRules.
    for (TOrvHvacCustomSystem* system : systems)
        SetHeatingRules(system);
    for (TOrvHvacCustomSystem* system : systems) {
        SetHvacSystemNewTypeRules(system);
        system->InitVar();
    }
}

void TOrvGistolRule::SetHvacSystemNewTypeRules(TOrvHvacCustomSystem* System)
{
    SetNewType(*System, ProgrammeTypes);
}

void TOrvGistol2Rule::SetHvacSystemNewTypeRules(TOrvHvacCustomSystem* System)
{
    SetNewType(*System, LaterTypes);
}

void TOrvOrvRule::SetHvacSystemNewTypeRules(TOrvHvacCustomSystem* System)
{
    SetNewType(*System, LaterTypes);
}

void TOrvGistolRule::SetHeatingRules(TOrvHvacCustomSystem* System)
{
    TOrvHvacCustomHeatingSystem& heating = System->HeatingSystem();
    TOrvCustomSource& ventilation = heating.Ventilation().Source();
    TOrvCustomSource& preheat = heating.PreHeat().Source();
    TOrvCustomSource& terminal = heating.Terminal().Source();
    TOrvCustomSource& baseboard = heating.BaseBoard().Source();
    // Read before a heat pump is turned into electricity. The baseboard choice below uses this
    // earlier value, so a former heat pump is not passed on to the baseboard as electricity.
    const TOrvHeatingSource v = ventilation.TypeOf();
    if (v == hsHeatPump)
        ventilation.SetTypeOf(hsElectricity);
    switch (System->TypeOf()) {
    case sys1:
    case sys2:
    case sys4:
    case sys12:
    case sys13:
        preheat.SetTypeOf(hsNone);
        terminal.SetTypeOf(hsNone);
        break;
    case sys3:
        // Hot water is forced here, also over the electricity that may just have replaced a heat
        // pump.
        ventilation.SetTypeOf(hsHotWater);
        preheat.SetTypeOf(hsNone);
        terminal.SetTypeOf(hsNone);
        break;
    case sys5:
        terminal.SetTypeOf(hsNone);
        break;
    case sys6:
    case sys7:
    case sys8:
    case sys9:
    case sys10:
    case sys11:
        // A missing baseboard takes the terminal's source, failing that the ventilation's, if it
        // is electricity or hot water: terminal none and ventilation hot water give hot water.
        // With neither, it stays at hsNone.
        if (baseboard.TypeOf() == hsNone) {
            if (IsElectricOrHotWater(terminal.TypeOf()))
                baseboard.SetTypeOf(terminal.TypeOf());
            else if (IsElectricOrHotWater(v))
                baseboard.SetTypeOf(v);
        }
        // Types 8 to 11 keep their preheating, and all six types keep the terminal source.
        if (System->TypeOf() == sys6 || System->TypeOf() == sys7)
            preheat.SetTypeOf(hsNone);
        break;
    default:
        break;
    }
}
