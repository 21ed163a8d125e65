/*
 * Fills boilers and the hot-water loop from the building description. BuildHotWaterLoop hands
 * boiler groups 2 and 3 to BuildBoilers for plant boilers 0 and 1, then maps the loop's
 * temperature and pumps and checks the result against the engine. BuildBoilers does not depend on
 * the loop: it fills whichever boiler it is given from one group and logs most values as it goes.
 * Efficiency comes last there, since its meaning depends on the boiler's kind.
 */
#include "document/building/vocation.h"
#include "document/core/hvac_code_converters.h"
#include "document/zones/boiler_groups.h"
#include "simulation/engines/builder/build_flags.h"
#include "simulation/engines/builder/build_log.h"
#include "simulation/engines/builder/build_messages.h"
#include "simulation/engines/builder/plant_mapping.h"
#include "simulation/engines/builder/plant_mapping_parts.h"
#include "simulation/model/central_plant.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/water_loops.h"

#include <limits>

namespace
{

// A ground-source heat pump keeps its coefficient of performance as an
// electric input ratio; a boiler its percentage as the inverse of its
// efficiency's fraction.
void MapBoilerEfficiency(TOrvBoiler& Boiler, TXMLChaudiere& BoilerItem)
{
    // Cleared first, so an unusable efficiency ends as 0 and a ground-source heat pump carries no
    // fuel efficiency. The electric efficiency is not cleared and keeps its former value on the
    // early return.
    Boiler.Source().SetFuelEfficiency(0);
    TXMLElementVokelle& element = *BoilerItem.Get_BoilersEfficiency();
    const double efficiency = element.ValueAsDouble(0);
    if (!IsUsableEfficiency(efficiency, element.LocalName()))
        return;
    // A heat pump with a coefficient of 4 stores 1 / 4 = 0.25; a boiler at 80 percent stores 1 /
    // 0.8 = 1.25.
    if (Boiler.KindOf() == TOrvBoilerKind::bkGroundSourceHeatPump) {
        Boiler.SetElectricEfficiency(1 / efficiency);
        BuildLogEntry(QStringLiteral("ElectricEfficiency"), Boiler.ElectricEfficiency());
    } else {
        Boiler.Source().SetFuelEfficiency(1 / (efficiency / 100));
        BuildLogEntry(QStringLiteral("FuelEfficiency"), Boiler.Source().FuelEfficiency());
    }
}

}  // namespace

void BuildBoilers(TOrvBoiler& Boiler, TXMLChaudiere& BoilerItem, TXMLVocation& Vocation)
{
    BuildLogGroup(QStringLiteral("Chaudière"));
    // The number of boilers decides only for an ordinary group. A read-only one ignores it here,
    // although the unit count below is still taken from it.
    Boiler.SetEnabled(BoilerItem.Get_ReadOnly() ? Vocation.HasGeothermalCircuit()
                                                : BoilerItem.Get_BoilersNumber()->ValueAsInteger(0) > 0);
    TXMLElementVokelle& type = *BoilerItem.Get_BoilersType();
    Boiler.SetKindOf(BoilerTypeCodeToKind(type.ValueAsId()));
    BuildLogEntry(QStringLiteral("Type"), type.ValueAsString(QString()));
    Boiler.SetXMLID(BoilerItem.Get_Id());
    Boiler.SetModulation(BoilerItem.Get_BoilersHaveModulation()->ValueAsBoolean(false));
    BuildLogEntry(QStringLiteral("Modulation"), Boiler.Modulation());
    TXMLElementVokelle& energy = *BoilerItem.Get_BoilersEnergySource();
    Boiler.Source().SetTypeOf(BoilerEnergyCodeToSource(energy.ValueAsInteger(0)));
    BuildLogEntry(QStringLiteral("Source"), energy.ValueAsString(QString()));
    Boiler.SetAutosize(BoilerItem.Get_BoilersAutoSize()->ValueAsBoolean(false));
    BuildLogEntry(QStringLiteral("Autosize"), Boiler.Autosize());
    // An autosized boiler keeps its earlier nominal power, and the log then has no entry for it.
    if (!Boiler.Autosize()) {
        Boiler.Source().SetNominalPower(BoilerItem.Get_BoilersCapacity()->ValueAsDouble(0) /
                                        detail::kBtuhPerMBtuh);
        BuildLogEntry(QStringLiteral("NominalPower"), Boiler.Source().NominalPower());
    }
    Boiler.SetPriority(BoilerItem.Get_BoilersPriority()->ValueAsInteger(0));
    BuildLogEntry(QStringLiteral("Priority"), Boiler.Priority());
    Boiler.SetUnitCount(BoilerItem.Get_BoilersNumber()->ValueAsInteger(0));
    BuildLogEntry(QStringLiteral("Quantity"), Boiler.Quantity());
    // Has to come after SetKindOf, because the kind decides whether the number is read as a
    // coefficient or as a percentage.
    MapBoilerEfficiency(Boiler, BoilerItem);
    BuildLogEnd(true);
}

void BuildHotWaterLoop(TXMLVocation& Vocation, TOrvCustomBuilding& Building, const TBuildFlags& Flags)
{
    // A missing group leaves its plant boiler as it stands, and without any boiler groups both
    // stay untouched; the loop itself is mapped either way.
    BuildLogGroup(QStringLiteral("Boucle d'eau chaude"));
    // Groups 2 and 3 are the ordinary ones, group 1 standing for the mixed loop.
    if (TXMLChaudiereDataContainer* groups = BoilerGroupsOf(&Vocation))
        for (int plantBoiler = 0; plantBoiler < 2; ++plantBoiler)
            if (TXMLChaudiere* item = groups->GetChaudiere(plantBoiler + 2))
                BuildBoilers(*Building.Plant().Boilers().Boiler(plantBoiler), *item, Vocation);

    TXMLDovraHotWaterLoop& record = *Vocation.Get_HotWaterLoop();
    TOrvCustomWaterLoop& loop = *Building.HotWaterLoop();
    // Only the lower end binds: 140 is forced to 150, while no finite set point exceeds the
    // infinite upper bound, so the 0 in place of its message code is never needed.
    const detail::TSetPointBounds doe2{150, OrvBuildMessage::Doe2HotWaterSetPointLow,
                                       std::numeric_limits<double>::infinity(), 0,
                                       QStringLiteral("Point de consigne forcé à ")};
    detail::MapLoopTemperature(*record.Get_TemperatureControl(), *record.Get_SetPoint(), loop,
                               Flags.Engine == TOrvCalculationType::ctDOE2 ? &doe2 : nullptr, Building);
    detail::MapLoopPumps(*record.Get_PumpsFlowRegulation(), loop);
    // Tests the reset stored by MapLoopTemperature, so it cannot move above that call. The error
    // leaves the reset in the loop.
    if (Flags.Engine == TOrvCalculationType::ctEPlus && loop.TempReset())
        Building.Errors().AddError(OrvBuildMessage::EplusHotLoopReset, {}, {});
    BuildLogEnd();
}
