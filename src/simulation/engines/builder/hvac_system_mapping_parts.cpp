/*
 * Fills a simulated HVAC system from its document item, one group of settings after another, and
 * reports what the chosen engine cannot take. MapHvacSystemParts gathers the item, the system, the
 * building and the build flags into a TMapping and runs its methods in a fixed order, since later
 * ones read back or replace what earlier ones stored. Values pass from the item through a code
 * converter or a unit conversion into the system. Messages go to the building's warnings or errors
 * and do not stop the mapping. Two findings outlast the call in the flags: that hot water is used
 * for heating, and which systems humidify with it.
 */
#include "simulation/engines/builder/hvac_system_mapping_parts.h"

#include "document/core/hvac_code_converters.h"
#include "document/zones/zone_sections.h"
#include "simulation/engines/builder/build_log.h"
#include "simulation/engines/builder/build_messages.h"
#include "simulation/engines/builder/hvac_system_mapping_kind.h"
#include "simulation/engines/builder/hvac_system_mapping_zones.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/heating_source.h"
#include "simulation/model/hvac_system.h"

namespace
{

using enum TOrvHeatingSource;

// Capacities and temperatures of the document are read as they stand,
// without creating what the item lacks.
double Number(const TXMLCVC& Item, QStringView Tag)
{
    return Item.PeekNumber(Tag);
}

double DuctNumber(const TXMLCVC& Item, QStringView Duct, QStringView Tag)
{
    // A system without this duct reads as 0, so a temperature taken from it is written as 0 rather
    // than left alone.
    const auto* duct = Item.FindChild<TXMLCVCDuct>(Duct);
    return duct != nullptr ? duct->PeekNumber(Tag) : 0.0;
}

// The fuel efficiency of a percentage: 1 / (percentage / 100); a zero or
// negative one leaves the source's.
void SetFuelEfficiency(TOrvCustomSource& Source, const TXMLCVC& Item, const QString& Element)
{
    const double percentage = Number(Item, Element);
    // 80 percent is stored as 1 / 0.8 = 1.25, the fuel spent per unit of heat.
    if (IsUsableEfficiency(percentage, Element))
        Source.SetFuelEfficiency(1 / (percentage / 100));
}

// Holds references only, so it must not outlive the objects it was built from; MapHvacSystemParts
// keeps it as a local. The methods share no state besides these objects, and that is where one
// finds what another wrote.
struct TMapping
{
    TXMLCVC& Item;
    TOrvHvacCustomSystem& System;
    TOrvCustomBuilding& Building;
    TBuildFlags& Flags;

    bool IsEnergyPlus() const { return Flags.Engine == TOrvCalculationType::ctEPlus; }

    void TakesHotWater(const TOrvCustomSource& Source)
    {
        // The flag is only cleared here, so one source on hot water is enough, and a later system
        // without it does not put the flag back.
        if (Source.TypeOf() == hsHotWater)
            Flags.NoHotWaterHeating = false;
    }

    void Cooling()
    {
        TOrvHvacCustomCoolingSystem& cooling = System.CoolingSystem();
        // The capacity below is written even when the code gives no cooling. CoolingCoil later
        // replaces it with the entered coil capacity, unless the coil is autosized or there is no
        // source.
        cooling.SetEnabled(CoolingSystemCodeToSource(Item.PeekInteger(u"CVCCentralCoolingSystem")) !=
                           TOrvCoolingSourceType::cstNone);
        cooling.SetCoilCapacity(Number(Item, u"CVCCentralCoolingPower"));
    }

    void Preheating(TOrvHeatingSource Preheat)
    {
        TOrvPreHeating& preheat = System.HeatingSystem().PreHeat();
        TOrvCustomSource& source = preheat.Source();
        // The type is stored before the early return, so a system without preheating is marked as
        // such while its set point, power and efficiency stay as they were.
        source.SetTypeOf(Preheat);
        TakesHotWater(source);
        if (Preheat == hsNone)
            return;
        preheat.SetSetPoint(Number(Item, u"CVCCentralPreheatingSetpoint"));
        source.SetNominalPower(Number(Item, u"CVCCentralPreheatingCapacity"));
        // A fuel takes its entered percentage, hot water keeps the efficiency already in the
        // source, and the remaining kinds count as fully efficient.
        if (source.IsFuel())
            SetFuelEfficiency(source, Item, QStringLiteral("CVCCentralPreheatingEfficiency"));
        else if (!source.IsHotWater())
            source.SetFuelEfficiency(1.0);
        // The switch comes after the set point, power and efficiency are stored, so these carry
        // over to natural gas unchanged.
        if (IsEnergyPlus() && Preheat == hsPropane) {
            // The EnergyPlus input has no propane coil.
            BuildLogEntry(QStringLiteral("Source Préchauffage modifiée"),
                          QStringLiteral("Propane -> Gaz naturel"));
            source.SetTypeOf(hsNaturalGas);
            AddSystemItemMessage(Building.Warnings(), OrvBuildMessage::EplusPropanePreheating, Item);
        }
    }

    void CentralHeating()
    {
        TOrvHvacCustomHeatingSystem& heating = System.HeatingSystem();
        TOrvCustomSource& source = heating.Ventilation().Source();
        source.SetTypeOf(HeatingEnergyCodeToSource(Item.PeekInteger(u"CVCCentralHeatingEnergy")));
        TakesHotWater(source);
        const QString element = QStringLiteral("CVCCentralHeatingEfficiency");
        // Unlike in Preheating, hot water falls into the last branch here and gets 1.0.
        if (source.IsFuel()) {
            SetFuelEfficiency(source, Item, element);
        } else if (source.TypeOf() == hsHeatPump) {
            // A coefficient of performance, not a percentage.
            const double cop = Number(Item, element);
            // The inverse goes to the heating system, not to its source: a coefficient of 3 is
            // stored as 1 / 3 = 0.333.
            if (IsUsableEfficiency(cop, element))
                heating.SetEfficiency(1 / cop);
        } else {
            source.SetFuelEfficiency(1.0);
        }
    }

    // The coil is sized by the engine, or takes the capacity entered.
    void SizeCoil(TOrvHvacCustomSpec& Part, QStringView AutoSizeTag, QStringView CapacityTag)
    {
        Part.SetAutoSize(Item.PeekFlag(AutoSizeTag));
        BuildLogEntry(QStringLiteral("Dimension automatique du serpentin"),
                      Part.AutoSize() ? QStringLiteral("True") : QStringLiteral("False"));
        // An autosized part keeps the capacity it already had; the entered one is not read.
        if (Part.AutoSize())
            return;
        Part.SetCoilCapacity(Number(Item, CapacityTag));
        BuildLogEntry(QStringLiteral("Capacité du serpentin (Btu/h)"), Part.CoilCapacity());
    }

    void HeatingCoil()
    {
        TOrvHvacCustomHeatingSystem& heating = System.HeatingSystem();
        BuildLogGroup(QStringLiteral("Chauffage"));
        SizeCoil(heating, u"CVCCentralHeatingCapacityAutosize", u"CVCCentralHeatingCapacity");
        // Tests the source type that CentralHeating stored, so that method has to run first. The
        // error leaves the autosize flag set.
        if (Flags.Engine == TOrvCalculationType::ctDOE2 && heating.AutoSize() &&
            heating.Ventilation().Source().TypeOf() == hsHeatPump)
            AddSystemItemMessage(Building.Errors(), OrvBuildMessage::Doe2AutoSizedHeatPumpCoil, Item);
        BuildLogEnd();
    }

    void CoolingCoil()
    {
        TOrvHvacCustomCoolingSystem& cooling = System.CoolingSystem();
        // Without a source neither the autosize flag nor the capacity is touched, and the log gets
        // a single line instead of a group.
        if (cooling.TypeOfSource() == TOrvCoolingSourceType::cstNone) {
            BuildLogLine(QStringLiteral("Refroidissement non actif, aucun paramètre de transmis au moteur!"));
            return;
        }
        BuildLogGroup(QStringLiteral("Refroidissement"));
        SizeCoil(cooling, u"CVCCentralCoolingCapacityAutosize", u"CVCCentralCoolingCapacity");
        BuildLogEnd();
    }

    void Supply()
    {
        TOrvHvacVentilationSystem& ventilation = System.VentilationSystem();
        // For types 2002 and 2003 the entered flow rate is not read at all: a 2003 system with 500
        // entered still gets 1.0. The autosize flag is copied whatever the type.
        const int type = Item.SystemTypeId();
        // The make-up air and induction kinds mark themselves by the sign
        // of their supply.
        ventilation.SetSupply(type == 2002   ? -1.0
                              : type == 2003 ? 1.0
                                             : Number(Item, u"CVCCentralAirFlowRate"));
        ventilation.SetAutosize(Item.PeekFlag(u"CVCCentralAutomaticAirFlowRate"));
    }

    void Humidifier()
    {
        TOrvCustomSource& source = System.HeatingSystem().Humidifier().Source();
        source.SetTypeOf(HumidifierEnergyCodeToSource(Item.PeekInteger(u"CVCCentralAirHumidifierEnergy")));
        // The list is given the system's address, so the system must stay in place for as long as
        // the list is used.
        if (source.TypeOf() == hsHotWater)
            Flags.HotWaterHumidifierSystems.push_back(&System);
        if (source.TypeOf() == hsNone)
            return;
        // A hot-water humidifier under EnergyPlus is both listed above and reported here. The
        // error does not end the method, so one that burns fuel still gets its efficiency.
        if (IsEnergyPlus() && source.TypeOf() != hsElectricity)
            Building.Errors().AddError(
                OrvBuildMessage::EplusHumidifierNotElectric,
                {OrvMessageKey::HvacSystemName + System.Name(), OrvMessageKey::XMLID + System.XMLID()},
                QString());
        if (source.IsFuel())
            SetFuelEfficiency(source, Item, QStringLiteral("CVCCentralAirHumidifierEfficiency"));
    }

    void Recovery()
    {
        TOrvHvacVentilationRecoverySystem& recovery = System.VentilationSystem().RecoverySystem();
        // The converter reports a code outside 1161..1166; 1166 is "none".
        const TOrvHvacRecoveryType type =
            HeatRecoveryCodeToType(Item.PeekInteger(u"CVCCentralAirHeatRecoveryType"));
        // The enabled flag is what lasts from this method: PressureRecoveryAndHumidity later
        // overwrites both the type and the efficiency.
        recovery.SetEnabled(type != TOrvHvacRecoveryType::hrtUndefined);
        if (type == TOrvHvacRecoveryType::hrtUndefined)
            return;
        recovery.SetTypeOf(type);
        recovery.SetOwnEfficiency(Number(Item, u"CVCCentralAirHeatRecoveryEfficiency"));
    }

    void ReturnAir()
    {
        TOrvHvacVentilationReturnAirSystem& returnAir = System.VentilationSystem().ReturnAirSystem();
        returnAir.SetEnabled(Item.PeekFlag(u"CVCCentralExhaustAirVentilator"));
        returnAir.SetStaticPressure(Number(Item, u"CVCCentralReturnStaticPressure"));
    }

    void Controls()
    {
        TOrvHvacVentilationSystem& ventilation = System.VentilationSystem();
        // The order of the operands matters: ServedZonesAccept adds a warning when a zone refuses,
        // so it is asked only once the system wants the control. A refusal leaves the control off.
        // The CO2 sensor below follows the same pattern.
        ventilation.SetCentralizedControl(
            AsksCentralCommand(Item) &&
            ServedZonesAccept(Item, u"NO_CENTRAL_COMMAND", OrvBuildMessage::CentralCommandRefused, Building));
        ventilation.SetSetPointReset(Item.PeekFlag(u"CVCCentralVentilationSetPointReset"));
        ventilation.SetFanCurve(
            FanCurveCodeToVentilatorCurve(Item.PeekInteger(u"CVCCentralVentilationFanCurve")));
        // A by-pass curve is reported but stays in the model.
        if (IsEnergyPlus() && ventilation.FanCurve() == TOrvVentilatorCurveType::vcByPass)
            AddSystemItemMessage(Building.Errors(), OrvBuildMessage::EplusBypassFanCurve, Item);
        TOrvHvacVentilationOutsideAirSystem& outsideAir = ventilation.OutsideAirSystem();
        outsideAir.SetCO2Sensor(
            Item.PeekFlag(u"CVCCentralOutSideAirCO2Sensor") &&
            ServedZonesAccept(Item, u"NO_CO2", OrvBuildMessage::Co2SensorNoCo2Zone, Building));
        outsideAir.SetControl(OutsideAirControlCodeToType(Item.PeekInteger(u"CVCCentralOutsideAirControl")));
    }

    // Unchanged yields 0 only to complete the switch. CoolingEfficiencyAndLimits does not ask for
    // it, because writing that 0 would replace the limit already in the model.
    double LimitTemperature(THvacLimitSource Source) const
    {
        switch (Source) {
        case THvacLimitSource::CoolingIntake:
            return Number(Item, u"CVCCentralCoolingIntakeTemperature");
        case THvacLimitSource::HeatingIntake:
            return Number(Item, u"CVCCentralHeatingIntakeTemperature");
        case THvacLimitSource::Duct1LowIntake:
            return DuctNumber(Item, u"CVCCentralDuct1", u"LowIntakeTemperature");
        case THvacLimitSource::Duct1HighIntake:
            return DuctNumber(Item, u"CVCCentralDuct1", u"HighIntakeTemperature");
        case THvacLimitSource::Duct2HighIntake:
            return DuctNumber(Item, u"CVCCentralDuct2", u"HighIntakeTemperature");
        case THvacLimitSource::Unchanged:
            break;
        }
        return 0;
    }

    void CoolingEfficiencyAndLimits()
    {
        TOrvHvacCustomCoolingSystem& cooling = System.CoolingSystem();
        const QString element = QStringLiteral("CVCCentralCoolingEfficiency");
        // An energy efficiency ratio (Btu/h per watt) made a coefficient.
        const double ratio = Number(Item, element);
        // A ratio of 10, divided by about 3.412, is a coefficient of 2.93 and is stored inverted
        // as 0.341. An unusable ratio leaves the efficiency as it was.
        if (IsUsableEfficiency(ratio, element))
            cooling.SetEfficiency(1 / (ratio / BtuhPerWatt));
        // Where each limit comes from depends on the system type and on the input-air mode, which
        // must be stored by now. A refusal leaves both limits as they were, though the efficiency
        // above is already set.
        const THvacLimitSources limits =
            HvacLimitSourcesOf(Item.SystemTypeId(), System.VentilationSystem().InputAirTemperatureMode());
        if (limits.Refused) {
            Building.Errors().AddError(OrvBuildMessage::HvacSystemTypeUnknown, {}, QString());
            return;
        }
        if (limits.Cooling != THvacLimitSource::Unchanged)
            cooling.SetLimitTemp(LimitTemperature(limits.Cooling));
        if (limits.Heating != THvacLimitSource::Unchanged)
            System.HeatingSystem().SetLimitTemp(LimitTemperature(limits.Heating));
    }

    void PressureRecoveryAndHumidity()
    {
        TOrvHvacVentilationSystem& ventilation = System.VentilationSystem();
        ventilation.SetStaticPressure(Number(Item, u"CVCCentralStaticPressure"));
        // The engines know the entered efficiency only under the type
        // "other", whatever the recovery's kind.
        ventilation.RecoverySystem().SetTypeOf(TOrvHvacRecoveryType::hrtOther);
        // 65 percent becomes 0.65, where Recovery had stored 65. Type and efficiency are written
        // even when recovery is disabled.
        ventilation.RecoverySystem().SetOwnEfficiency(Number(Item, u"CVCCentralAirHeatRecoveryEfficiency") /
                                                      100);
        System.HeatingSystem().Humidifier().SetMinSetPoint(
            Number(Item, u"CVCCentralAirMinimumRelativeHumidity"));
    }

    void AirMixing(TOrvHvacAirMixing& Mixing, QStringView Duct) const
    {
        Mixing.SetSupplyHiTemp(DuctNumber(Item, Duct, u"HighIntakeTemperature"));
        Mixing.SetSupplyLoTemp(DuctNumber(Item, Duct, u"LowIntakeTemperature"));
        Mixing.SetOutsideHiTemp(DuctNumber(Item, Duct, u"HighExteriorTemperature"));
        Mixing.SetOutsideLoTemp(DuctNumber(Item, Duct, u"LowExteriorTemperature"));
    }

    void SeasonAirMixing()
    {
        // Outside the seasonal mode neither mixing is touched. Within it duct 1 feeds the cooling
        // side, and duct 2 feeds the heating side for type 2005 alone.
        if (System.VentilationSystem().InputAirTemperatureMode() != TOrvInputAirTemperatureMode::iatmSeason)
            return;
        AirMixing(System.CoolingSystem().AirMixing(), u"CVCCentralDuct1");
        if (Item.SystemTypeId() == 2005)
            AirMixing(System.HeatingSystem().AirMixing(), u"CVCCentralDuct2");
    }
};

}  // namespace

void MapHvacSystemParts(TXMLCVC& Item, TOrvHeatingSource Preheat, TOrvHvacCustomSystem& System,
                        TOrvCustomBuilding& Building, TBuildFlags& Flags)
{
    // Several calls depend on earlier ones: CentralHeating gives HeatingCoil its source type,
    // Cooling precedes CoolingCoil so that the entered coil capacity wins, and Recovery precedes
    // PressureRecoveryAndHumidity so that the fraction wins.
    TMapping mapping{Item, System, Building, Flags};
    mapping.Cooling();
    mapping.Preheating(Preheat);
    mapping.CentralHeating();
    mapping.HeatingCoil();
    mapping.CoolingCoil();
    mapping.Supply();
    mapping.Humidifier();
    // Has to stay ahead of CoolingEfficiencyAndLimits, which picks the limit sources by this mode,
    // and of SeasonAirMixing, which tests it.
    System.VentilationSystem().SetInputAirTemperatureMode(
        InputAirTemperatureCodeToMode(Item.PeekInteger(u"CVCCentralInputAirTemperatureMode")));
    mapping.Recovery();
    mapping.ReturnAir();
    mapping.Controls();
    mapping.CoolingEfficiencyAndLimits();
    mapping.PressureRecoveryAndHumidity();
    mapping.SeasonAirMixing();
}
