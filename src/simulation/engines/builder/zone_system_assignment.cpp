/*
 * Decides which HVAC system serves a zone's space and attaches the space to it. The zone's central
 * system is looked up first; it then serves the space directly, passes it to a system it already
 * supplies with outside air, or leaves it to get a new system built from the zone's terminal and
 * perimeter types. A system that serves directly or is newly made then receives the zone's
 * terminal settings. Hot water and heat pump loop needs are noted in the build's shared flags on
 * the way. Plenum zones are handled apart, by matching document systems to model systems by
 * identifier.
 */
#include "simulation/engines/builder/zone_system_assignment.h"

#include "document/building/vocation.h"
#include "document/zones/zone_sections.h"
#include "simulation/engines/builder/build_flags.h"
#include "simulation/engines/builder/build_log.h"
#include "simulation/engines/builder/build_messages.h"
#include "simulation/engines/builder/hvac_system_mapping.h"
#include "simulation/engines/builder/zone_mapping_steps.h"
#include "simulation/model/building_space.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/hvac_system.h"

namespace
{

using namespace ZoneTerminal;

// The terminal energy that takes hot water.
constexpr int TerminalEnergyHotWater = 1415;
// The document system type whose zones EnergyPlus cannot give a heat pump
// or a fan coil of their own.
constexpr int SystemType2006 = 2006;
// The system types that serve corridors only.
constexpr int CorridorOnlyBit = 1 << 21;

bool IsKind(const TOrvHvacCustomSystem& System, std::initializer_list<TOrvHvacSystemType> Kinds)
{
    for (TOrvHvacSystemType kind : Kinds)
        if (System.TypeOf() == kind)
            return true;
    return false;
}

// The zone's central system: the document system its "CVC" names and the
// model system made for it (none for a system whose type was refused: the
// zone is then one without a central system).
struct TCentralSystem
{
    TXMLCVC* Document = nullptr;
    TOrvHvacCustomSystem* Model = nullptr;
    // True only when Model is set, so code that has tested it may use Model without another check.
    bool Indirect = false;
};

TCentralSystem FindCentralSystem(const TZoneBuild& Build)
{
    TCentralSystem central;
    // Both steps may find nothing: a zone without a "CVC" skips the lookup, and a document system
    // can lack a model system. In that last case Document stays set while Model is null, and
    // CheckUnder2006 still relies on it.
    central.Document = Build.Zone.Get_CVC().isEmpty() ? nullptr : Build.Zone.GetCVCSystem();
    if (central.Document == nullptr)
        return central;
    central.Model = ModelSystemOf(Build.Building, *central.Document);
    // A make-up air unit gives its zones outside air only.
    central.Indirect = central.Model != nullptr && (Build.Zone.Get_IsIndirectCVC() == 1 ||
                                                    central.Model->TypeOf() == TOrvHvacSystemType::sys0);
    return central;
}

// The checks of a zone its central system serves directly.
void CheckDirectZone(const TZoneBuild& Build, const TCentralSystem& Central)
{
    // The underground floor the zone gets from its basement, set once the
    // system is assigned.
    const double underground =
        Build.Flag(u"ZonesSoilContactBasement") ? Build.Number(u"ZonesBasementFloorArea") : 0;
    // Only a partly underground zone is reported: with a zone area of 1000, a basement floor of
    // 400 is an error under these two types, while 0 or 1000 passes.
    if (underground > 0 && underground != Build.Number(u"ZonesArea") &&
        IsKind(*Central.Model, {TOrvHvacSystemType::sys4, TOrvHvacSystemType::sys5}))
        Build.AddError(OrvBuildMessage::SingleZoneOnUnderground, Build.SpaceParams());
    if (Build.Category.Get_POOL() && !Build.Zone.CanHavePool() && Build.Number(u"ZonesPoolArea") > 0)
        Build.AddError(OrvBuildMessage::PoolOnUnfitZone, Build.SpaceParams());
    // The bit lies above the low 16 that hold a list identifier, so the whole integer value is
    // tested here rather than the identifier.
    if ((Central.Document->Get_SystemType()->Get_ValueInteger() & CorridorOnlyBit) != 0 &&
        !Build.Category.Get_CORRIDOR())
        Build.AddError(
            OrvBuildMessage::CorridorOnlySystem,
            Build.SpaceParams({QStringLiteral("HvacSystemName=") + Central.Document->Get_DisplayName()}));
}

// EnergyPlus gives no zone heat pump or fan coil under a central system of
// type 2006.
void CheckUnder2006(const TZoneBuild& Build, const TCentralSystem& Central, int Code)
{
    if (Build.Flags.Engine != TOrvCalculationType::ctEPlus || Central.Document == nullptr ||
        Central.Document->SystemTypeId() != SystemType2006)
        return;
    Build.AddError(Code, {QStringLiteral("HvacSystemName=") + Central.Document->Get_DisplayName(),
                          QStringLiteral("XMLID=") + Central.Document->Get_Id()});
}

TOrvHvacCustomSystem* NewOwnSystem(const TZoneBuild& Build, TOrvHvacSystemType Type, const QString& Suffix)
{
    TOrvHvacCustomSystem* system = Build.Building.NewHvac(Type, TOrvHvacSystemType::sysNil, true);
    // The name is built from the space's name, which must be set by then. The result can be null,
    // so callers have to test it.
    if (system != nullptr)
        system->SetName(Build.Space.Name() + Suffix);
    return system;
}

// The terminal system the zone's terminal heating type makes; none for a
// type without one.
TOrvHvacCustomSystem* NewTerminalSystem(const TZoneBuild& Build, const TCentralSystem& Central, int Terminal)
{
    switch (Terminal) {
    case Electric:
    case HotWater:
        // These two types need a central system to work on, and this code is reached only when
        // none serves the zone directly. Returning null still lets AssignOwnSystem make a
        // perimeter heating system.
        Build.AddError(OrvBuildMessage::TerminalHeatingWithoutCentral, {});
        return nullptr;
    case HeatPump:
        CheckUnder2006(Build, Central, OrvBuildMessage::EplusZoneHeatPumpUnder2006);
        Build.Flags.HeatPumpLoopUsed = true;
        return NewOwnSystem(Build, TOrvHvacSystemType::sys3, QStringLiteral(" PAC"));
    case UnitHeater:
        return NewOwnSystem(Build, TOrvHvacSystemType::sys13, QStringLiteral(" Aero"));
    case PackagedUnit:
        return NewOwnSystem(Build, TOrvHvacSystemType::sys2, QStringLiteral(" Unit"));
    case FanCoil:
        CheckUnder2006(Build, Central, OrvBuildMessage::EplusFanCoilUnder2006);
        return NewOwnSystem(Build, TOrvHvacSystemType::sys12, QStringLiteral(" VC"));
    default:
        return nullptr;
    }
}

void AssignOwnSystem(const TZoneBuild& Build, const TCentralSystem& Central)
{
    const int terminal = Build.Id(u"ZonesCVCTerminalHeatingType");
    TOrvHvacCustomSystem* system = NewTerminalSystem(Build, Central, terminal);
    if (system != nullptr && terminal >= HeatPump && terminal <= FanCoil)
        system->VentilationSystem().OutsideAirSystem().SetNoLocalOutsideAir(
            Build.Flag(u"ZonesCVCTerminalLocalNewAir"));
    // The range tests rely on the terminal codes being consecutive: 1443 to 1445 here, which
    // leaves out the heat pump at 1442. A type added to ZoneTerminal must be numbered with these
    // ranges in mind.
    if (terminal >= UnitHeater && terminal <= FanCoil &&
        Build.Id(u"ZonesCVCTerminalHeatingEnergy") == TerminalEnergyHotWater)
        Build.Flags.NoHotWaterHeating = false;
    const int perimeter = Build.Id(u"ZonesCVCTerminalPerimHeatingType");
    // Perimeter heating gets a system of its own only when the terminal type made none. Otherwise
    // ApplyTerminalSettings writes it into the baseboard of the terminal's system.
    if (system == nullptr && (perimeter == PerimeterHotWater || perimeter == PerimeterElectric)) {
        system = NewOwnSystem(Build, TOrvHvacSystemType::sys1, QStringLiteral(" Plinthes"));
        if (perimeter == PerimeterHotWater)
            Build.Flags.NoHotWaterHeating = false;
    }
    if (system == nullptr)
        return;
    system->Attach(&Build.Space);
    BuildLogEntry(QStringLiteral("Assignée au système"), system->Name());
    // A central model here means the zone is indirect, since directly served zones never get this
    // far. Once linked, this system can be the one that later indirect zones of the same central
    // system join in AssignZoneSystem, so the order of the zones matters.
    if (Central.Model != nullptr)
        Central.Model->AddOutSideAirto(system);
    ApplyTerminalSettings(Build, *system, true);
}

}  // namespace

void AssignZoneSystem(const TZoneBuild& Build)
{
    const TCentralSystem central = FindCentralSystem(Build);
    if (central.Model != nullptr && !central.Indirect) {
        CheckDirectZone(Build, central);
        central.Model->Attach(&Build.Space);
        BuildLogEntry(QStringLiteral("Assignée au système CVCA Centrale"), central.Model->Name());
        ApplyTerminalSettings(Build, *central.Model, false);
        return;
    }
    // Under sys0 and sys4 each indirect zone gets a system of its own, even when the central
    // system already supplies others. Under other types the zone joins the first supplied system
    // and returns without applying its own terminal settings, so that system keeps those it has.
    if (central.Indirect && !IsKind(*central.Model, {TOrvHvacSystemType::sys0, TOrvHvacSystemType::sys4}) &&
        central.Model->HasOutsideAirTo()) {
        central.Model->SysOutsideAirTo().GetItem(0)->Attach(&Build.Space);
        BuildLogEntry(QStringLiteral("Assignée au système indirecte du CVCA Centrale"),
                      central.Model->Name());
        return;
    }
    AssignOwnSystem(Build, central);
}

void MapPlenumReturnAir(const TZoneBuild& Build)
{
    const QString plenumId = Build.Zone.Get_Id();
    const TXMLCVCDataContainer* documentSystems = HvacSystemsOf(&Build.Vocation);
    // An empty identifier has to stop here: it would equal the empty plenum field of each system
    // that names no plenum, and this space would be assigned to them all.
    if (plenumId.isEmpty() || documentSystems == nullptr)
        return;
    const TOrvHvacSystems& systems = Build.Building.HvacSystems();
    for (int d = 1; d < documentSystems->Count(); ++d) {
        TXMLCVC& document = *documentSystems->GetCVC(d);
        if (document.Get_CVCCentralExhaustAirPlenumID().compare(plenumId, Qt::CaseInsensitive) != 0)
            continue;
        // The loop does not stop at the first match, so several model systems made from one
        // document system all get the plenum.
        for (TOrvHvacCustomSystem* system : systems)
            if (system->XMLID().compare(document.Get_Id(), Qt::CaseInsensitive) == 0) {
                system->SetPlenumBuildingSpace(&Build.Space);
                BuildLogEntry(QStringLiteral("Assignation du retour d'air pour CVCA "), system->Name());
            }
    }
}
