/*
 * Fills the chilled-water side of a building's plant: chillers first, then the loop's temperature
 * and pumps, then the cooling tower and the geothermal exchange. BuildChilledWaterLoop drives it,
 * and each helper copies one document record into one model object. Engine limits are checked
 * after the values concerned are stored, because the checks read the model and not the document.
 * An error is added to the building and the mapping carries on with the value as entered. Log
 * groups nest, so each one opened has to be closed before its caller goes on.
 */
#include "document/building/vocation.h"
#include "document/core/hvac_code_converters.h"
#include "document/zones/chiller_groups.h"
#include "simulation/engines/builder/build_flags.h"
#include "simulation/engines/builder/build_log.h"
#include "simulation/engines/builder/build_messages.h"
#include "simulation/engines/builder/plant_mapping.h"
#include "simulation/engines/builder/plant_mapping_parts.h"
#include "simulation/model/central_plant.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/heat_rejection.h"
#include "simulation/model/heating_source.h"
#include "simulation/model/water_loops.h"

#include <algorithm>

namespace
{

using TCondenser = TOrvCoolingSystemCondensationType;

// The condenser type and the chiller's kind: the first group's chiller is
// the open centrifugal one, the others recover; a double-bundle chiller
// (1622) is one EnergyPlus cannot take.
void MapCondenser(TOrvChiller& Chiller, TXMLRefroidisseur& Item, bool First, TOrvCustomBuilding& Building,
                  const TBuildFlags& Flags)
{
    const int code = Item.Get_ChillersCondenserType()->ValueAsId();
    TCondenser condenser = TCondenser::csctUndefined;
    switch (code) {
    case 1620:
        condenser = TCondenser::csctAirCondenser;
        break;
    case 1621:
        condenser = TCondenser::csctCoolingTower;
        break;
    case 1623:
        condenser = TCondenser::csctGeothermal;
        break;
    case 1622:
        // Only an enabled chiller is reported, so MapChiller must set the enabled flag before
        // calling here. Whatever the engine, the chiller is then stored as tower-condensed with
        // its own type, and the return keeps the first-group rule below from replacing that type.
        if (Flags.Engine == TOrvCalculationType::ctEPlus && Chiller.Enabled())
            Building.Errors().AddError(OrvBuildMessage::EplusChillerCondenser1622, {}, {});
        Chiller.SetCondensationType(TCondenser::csctCoolingTower);
        Chiller.SetTypeOf(TOrvChillerType::ctDbun);
        return;
    default:
        // An unknown code is reported even for a disabled chiller, and leaves both the
        // condensation type and the chiller type as they were.
        Building.Errors().AddError(OrvBuildMessage::ChillerCondenserCode, {}, {});
        return;
    }
    Chiller.SetCondensationType(condenser);
    Chiller.SetTypeOf(First ? TOrvChillerType::ctOpenCent : TOrvChillerType::ctOpenRec);
}

void MapChiller(TOrvChiller& Chiller, TXMLRefroidisseur& Item, bool First, TOrvCustomBuilding& Building,
                const TBuildFlags& Flags)
{
    // A group with no chillers is disabled but still mapped in full, so its other settings reach
    // the model too.
    Chiller.SetEnabled(Item.Get_ChillersNumber()->ValueAsInteger(0) > 0);
    Chiller.SetXMLID(Item.Get_Id());
    Chiller.SetCompressorType(ChillerTypeCodeToCompressor(Item.Get_ChillersType()->ValueAsId()));
    Chiller.SetVariableSpeedDrive(Item.Get_ChillersVariableSpeedCompressor()->ValueAsBoolean(false));
    MapCondenser(Chiller, Item, First, Building, Flags);
    Chiller.SetAutosize(Item.Get_ChillersAutoSize()->ValueAsBoolean(false));
    // An autosized chiller keeps the nominal power it already had. Otherwise the entered capacity
    // is divided down to the unit the source keeps.
    if (!Chiller.Autosize())
        Chiller.Source().SetNominalPower(Item.Get_ChillerCapacity()->ValueAsDouble(0) /
                                         detail::kBtuhPerMBtuh);
    // The energy efficiency ratio (Btu/h per watt) becomes an electric input ratio.
    TXMLElementVokelle& efficiency = *Item.Get_ChillerEficiency();
    // A ratio of 12 over about 3.412 is a coefficient of 3.52, stored inverted as 0.284. A ratio
    // that is not usable leaves the chiller's own.
    const double ratio = efficiency.ValueAsDouble(0);
    if (IsUsableEfficiency(ratio, efficiency.LocalName()))
        Chiller.SetElectricEfficiency(1 / (ratio / BtuhPerWatt));
    Chiller.SetPriority(Item.Get_ChillersPriority()->ValueAsInteger(0));
    Chiller.SetUnitCount(Item.Get_ChillersNumber()->ValueAsInteger(0));
}

void MapChillers(TXMLVocation& Vocation, TOrvCustomBuilding& Building, const TBuildFlags& Flags)
{
    TXMLRefroidisseurDataContainer* groups = ChillerGroupsOf(&Vocation);
    // Without chiller groups the chillers stay as they are, and the caller still maps the loop,
    // the tower and the exchange.
    if (groups == nullptr)
        return;
    // With 4 items and 3 chillers the last index is 3, and groups 1 to 3 fill chillers 0 to 2.
    // With 6 items and 3 chillers it is still 3 and groups 4 and 5 are left out. An empty
    // container gives -1 and a lone template 0, so the loop does not run.
    TOrvChillers& chillers = Building.Plant().Chillers();
    // Item 0 is the template; the plant has no room beyond its chillers.
    const int last = std::min(groups->Count() - 1, chillers.Count());
    for (int i = 1; i <= last; ++i)
        MapChiller(*chillers.Chiller(i - 1), *groups->GetRefroidisseur(i), i == 1, Building, Flags);
}

void MapCoolingTower(TXMLDovraCoolingTower& Record, TOrvCoolingTower& Tower, TOrvCustomBuilding& Building,
                     const TBuildFlags& Flags)
{
    BuildLogGroup(QStringLiteral("Tour de refroidissement"));
    const bool energyPlus = Flags.Engine == TOrvCalculationType::ctEPlus;
    detail::MapTowerKind(Record, Tower);
    Tower.FreeCooling().SetEnabled(Record.Get_FreeCooling()->ValueAsBoolean(false));
    BuildLogEntry(QStringLiteral("Refroidissement sans utilisation du refroidisseur"),
                  Tower.FreeCooling().Enabled());
    // The setting stays enabled in the model even though EnergyPlus cannot take it; the error is
    // what tells the user.
    if (energyPlus && Tower.FreeCooling().Enabled())
        Building.Errors().AddError(OrvBuildMessage::EplusTowerFreeCooling, {}, {});
    detail::MapTowerFans(Record, Tower);
    detail::MapLoopPumps(*Record.Get_PumpsFlowRegulation(), *Tower.WaterLoop());
    // Looks at the tower's own water loop, so it has to follow the pump mapping that fills it.
    if (energyPlus && Tower.WaterLoop()->VariableSpeedDrive())
        Building.Errors().AddError(OrvBuildMessage::EplusTowerVariablePumps, {}, {});
    // The reset check is made for DOE-2.2 alone, and is told whether the tower lacks a variable
    // speed drive.
    if (Flags.Engine == TOrvCalculationType::ctDOE22)
        detail::CheckTowerWetBulbReset(Tower, !Tower.VariableSpeedDrive(), Building);
    BuildLogEnd();
}

void MapGeothermalExchange(TXMLDovraGeothermalExchange& Record, TOrvGeothermalExchange& Exchange)
{
    BuildLogGroup(QStringLiteral("Géothermie"));
    detail::MapExchangeKind(Record, Exchange);
    BuildLogEntry(QStringLiteral("Profondeur du puits"),
                  BuildLogFixed(Exchange.WellDepth(), QStringLiteral("pi")));
    // The exchange has a water loop of its own, separate from the chilled-water loop whose pumps
    // the caller maps.
    detail::MapLoopPumps(*Record.Get_PumpsFlowRegulation(), *Exchange.WaterLoop());
    BuildLogEnd();
}

}  // namespace

void BuildChilledWaterLoop(TXMLVocation& Vocation, TOrvCustomBuilding& Building, const TBuildFlags& Flags)
{
    BuildLogGroup(QStringLiteral("Boucle d'eau glacée"));
    MapChillers(Vocation, Building, Flags);

    TXMLDovraChilledWaterLoop& record = *Vocation.Get_ChilledWaterLoop();
    TOrvCustomWaterLoop& loop = *Building.ChilledWaterLoop();
    // Both ends are bounded: a set point of 30 is forced to 35 and one of 55 to 50, each with its
    // own message code.
    const detail::TSetPointBounds doe2{35, OrvBuildMessage::Doe2ChilledSetPointLow, 50,
                                       OrvBuildMessage::Doe2ChilledSetPointHigh,
                                       QStringLiteral("Point de consigne forcé à")};
    // The bounds are passed for DOE-2 only; with the null pointer the other engines get no bounds.
    detail::MapLoopTemperature(*record.Get_TemperatureControl(), *record.Get_SetPoint(), loop,
                               Flags.Engine == TOrvCalculationType::ctDOE2 ? &doe2 : nullptr, Building);
    detail::MapLoopPumps(*record.Get_PumpsFlowRegulation(), loop);
    // Follows MapLoopTemperature because it tests the reset kept in the loop.
    if (Flags.Engine == TOrvCalculationType::ctEPlus && loop.TempReset())
        Building.Errors().AddError(OrvBuildMessage::EplusChilledLoopReset, {}, {});

    TOrvCustomPlant& plant = Building.Plant();
    // Tower and exchange are the plant's own objects. Their log groups open and close inside this
    // loop's group, which is closed last.
    MapCoolingTower(*record.Get_CoolingTower(), *plant.CoolingTower(), Building, Flags);
    MapGeothermalExchange(*record.Get_GeothermalExchange(), *plant.GeoThermalExchange());
    BuildLogEnd();
}
