/*
 * Makes a building's simulated HVAC systems from its document systems, one after another inside
 * nested log groups. The codes of a document system are converted and given to HvacSystemKindOf,
 * whose answer decides between an error and a new system, which MapHvacSystemParts then fills. The
 * document identifier is stored on the new system so that ModelSystemOf can find it again, so
 * look-ups have to wait until BuildHvacSystems has run.
 */
#include "simulation/engines/builder/hvac_system_mapping.h"

#include "document/building/vocation.h"
#include "document/core/hvac_code_converters.h"
#include "document/zones/zone_sections.h"
#include "simulation/engines/builder/build_log.h"
#include "simulation/engines/builder/hvac_system_mapping_kind.h"
#include "simulation/engines/builder/hvac_system_mapping_parts.h"
#include "simulation/engines/builder/hvac_system_mapping_zones.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/hvac_system.h"

#include <QScopeGuard>

namespace
{

void BuildHvacSystem(TXMLCVC& Item, TOrvCustomBuilding& Building, TBuildFlags& Flags)
{
    const QString name = Item.PeekText(u"DisplayName");
    BuildLogGroup(QStringLiteral("CVCA : %1").arg(name));
    // The exception of an impossible system leaves the group closed too.
    const auto closeGroup = qScopeGuard([] { BuildLogEnd(); });

    CheckInductionAssignment(Item, Building);
    // Converted once: a code outside its table is reported once.
    const TOrvHeatingSource preheat =
        PreheatingEnergyCodeToSource(Item.PeekInteger(u"CVCCentralPreheatingEnergy"));
    const THvacSystemKind kind = HvacSystemKindOf(
        Item.SystemTypeId(), CoolingSystemCodeToSource(Item.PeekInteger(u"CVCCentralCoolingSystem")), preheat,
        FanCurveCodeToVentilatorCurve(Item.PeekInteger(u"CVCCentralVentilationFanCurve")));
    if (!kind.Made) {
        // A refused system costs only itself: the error is recorded and the loop goes on to the
        // next one.
        Building.Errors().AddError(kind.Error, {}, QString());
        return;
    }
    TOrvHvacCustomSystem* system = Building.NewHvac(kind.TypeOf, kind.SubType, true);
    if (system == nullptr)
        return;
    system->SetName(name);
    system->SetXMLID(Item.PeekId());
    BuildLogEntry(QStringLiteral("NomMoteur"), system->Name());
    BuildLogEntry(QStringLiteral("SystemTag"), system->SystemTag());
    MapHvacSystemParts(Item, preheat, *system, Building, Flags);
}

}  // namespace

void BuildHvacSystems(TXMLVocation& Vocation, TOrvCustomBuilding& Building, TBuildFlags& Flags)
{
    BuildLogGroup(QStringLiteral("Systèmes CVCA"));
    const auto closeGroup = qScopeGuard([] { BuildLogEnd(); });
    const TXMLCVCDataContainer* items = HvacSystemsOf(&Vocation);
    if (items == nullptr)
        return;
    // With a count of 3, items 1 and 2 are built; a count of 1 builds nothing.
    for (int i = 1; i < items->Count(); ++i)
        if (TXMLCVC* item = items->GetCVC(i))
            BuildHvacSystem(*item, Building, Flags);
}

TOrvHvacCustomSystem* ModelSystemOf(const TOrvCustomBuilding& Building, TXMLCVC& System)
{
    const QString id = System.PeekId();
    // An empty identifier is not looked up, as it could match a simulated system whose stored
    // identifier is empty too.
    return id.isEmpty() ? nullptr : Building.HvacSystems().ItemByXMLID(id);
}
