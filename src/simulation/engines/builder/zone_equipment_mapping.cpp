/*
 * Builds the pool, cold rooms and refrigerated counters of one zone as equipment of the simulated
 * building, attached to the zone's space. MapZoneEquipment finds the zone's system, asks once
 * whether it is suitable and calls one mapper for each kind the category allows. The mappers share
 * a pattern: nothing when the zone holds none, a warning when the system is unsuitable, otherwise
 * the equipment is created on the building and filled from the records through the code
 * converters. Pools and cold rooms larger than the space stay in the model, and an error is added
 * afterwards.
 */
#include "simulation/engines/builder/zone_equipment_mapping.h"

#include "document/core/hvac_code_converters.h"
#include "document/core/refrigeration_code_converters.h"
#include "document/zones/zone_sections.h"
#include "simulation/engines/builder/build_log.h"
#include "simulation/engines/builder/build_messages.h"
#include "simulation/model/building_space.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/custom_equipment.h"
#include "simulation/model/refrigeration_equipment.h"

namespace
{

// The list passed in sets the severity: the same AddError call serves Building.Warnings() and
// Building.Errors(). The space needs its name and id by now, since both go into the message.
void SpaceMessage(TOrvMsgValidationList& List, int Code, const TOrvCustomBuildingSpace& Space)
{
    List.AddError(Code,
                  {QStringLiteral("SpaceName=") + Space.Name(), QStringLiteral("XMLID=") + Space.XMLID()},
                  QString());
}

double Number(TXMLRefrigerationRecord& Record, QStringView Tag)
{
    return Record.Value(Tag)->Get_ValueDouble();
}

bool Flag(TXMLRefrigerationRecord& Record, QStringView Tag)
{
    return Record.Value(Tag)->Get_ValueBoolean();
}

// Reads a code as a list identifier. Whole reads the same kind of field without that reduction, so
// swapping the two can change which codes a converter accepts.
int Id(TXMLRefrigerationRecord& Record, QStringView Tag)
{
    return Record.Value(Tag)->ValueAsId();
}

// The stored value whole, high bits included: a value that carries more
// than a list identifier is then outside the converter's table.
int Whole(TXMLRefrigerationRecord& Record, QStringView Tag)
{
    return Record.Value(Tag)->Get_ValueInteger();
}

void MapPool(TXMLZone& Zone, TOrvCustomBuildingSpace& Space, TOrvCustomBuilding& Building, bool Suitable)
{
    const double area = Zone.Get_ZonesPoolArea()->Get_ValueDouble();
    // Written as a negation so that a NaN area also counts as no pool. It comes before the
    // suitability test, so a zone without a pool gets no warning about its system.
    if (!(area > 0))
        return;
    if (!Suitable) {
        SpaceMessage(Building.Warnings(), OrvBuildMessage::PoolUnfitSystem, Space);
        return;
    }
    TOrvPool* pool = Building.NewPool(&Space);
    pool->SetArea(area);
    pool->SetTypeOfDehum(
        PoolDehumidificationCodeToType(Zone.Get_ZonesPoolDeshumidificationType()->ValueAsId()));
    // Equal areas pass. A pool of 60 in a space of 50 is kept and reported.
    if (Space.GetArea() < pool->Area())
        SpaceMessage(Building.Errors(), OrvBuildMessage::PoolAreaAboveSpace, Space);
}

// The condenser and its heat recovery, shared by cold rooms and counters;
// the recovery is always the custom one with the document's power.
void MapCondenser(TOrvCustomRefrigerationEquipment& Equipment, TXMLRefrigerationRecord& Record)
{
    Equipment.SetTypeOfCondenser(CondensingTypeCodeToCondenser(Id(Record, u"CompressorCondensingType")));
    Equipment.SetDischargePressureControl(PressureControlCodeToControl(Id(Record, u"PressureControl")));
}

void MapHeatRecovery(TOrvCustomRefrigerationEquipment& Equipment, TXMLRefrigerationRecord& Record)
{
    Equipment.SetHeatRecovery(TOrvHeatRecoveryType::rhrCustom);
    Equipment.SetHeatRecoveryPower(Number(Record, u"CoolingRecoveryValue"));
}

// How a level's defrost codes are read: the medium levels take the whole
// stored value of some, and the high counter level converts its control
// before its defrosting (which orders the converters' errors).
struct TDefrostReading
{
    bool WholeDefrosting = false;
    bool WholeControl = false;
    bool ControlFirst = false;
};

// The two conversions are closures so that they can run in either order while each keeps its own
// way of reading the code.
void MapDefrost(TOrvCustomTemperatureLevel& Level, TXMLRefrigerationRecord& Record, TDefrostReading Reading)
{
    const auto defrosting = [&] {
        const int code =
            Reading.WholeDefrosting ? Whole(Record, u"DefrostingType") : Id(Record, u"DefrostingType");
        Level.SetDefrosting(DefrostingCodeToType(code));
    };
    const auto control = [&] {
        const int code = Reading.WholeControl ? Whole(Record, u"DefrostingControlType")
                                              : Id(Record, u"DefrostingControlType");
        Level.SetDefrostControl(DefrostControlCodeToType(code));
    };
    if (Reading.ControlFirst) {
        control();
        defrosting();
    } else {
        defrosting();
        control();
    }
}

void MapColdRooms(TXMLZone& Zone, TOrvCustomBuildingSpace& Space, TOrvCustomBuilding& Building, bool Suitable)
{
    TXMLZonesWalkInCoolers* coolers = Zone.Get_ZonesWalkInCoolers();
    const double area = coolers->GetTotalWalkInArea();
    if (!(area > 0))
        return;
    if (!Suitable) {
        SpaceMessage(Building.Warnings(), OrvBuildMessage::ColdRoomsUnfitSystem, Space);
        return;
    }
    TOrvColdRoom* room = Building.NewColdRoom(&Space);
    MapCondenser(*room, *coolers);
    MapHeatRecovery(*room, *coolers);
    // Low level (class 0) by identifiers, medium level (class 1) by whole values.
    for (int temperature : {0, 1}) {
        // Classes count from 0 in the document and levels from 1 in the model, so class 0 fills
        // level 1 and class 1 fills level 2. If the class is missing or the level is not a cold
        // room one, only that level is skipped.
        TXMLWalkInCoolerType* source = coolers->GetClass(temperature);
        auto* level =
            dynamic_cast<TOrvTemperatureLevelColdRoom*>(room->TemperatureLevels().GetLevel(temperature + 1));
        if (source == nullptr || level == nullptr)
            continue;
        level->SetArea(Number(*source, u"CoolerArea"));
        level->SetAreaLighting(Number(*source, u"CoolerLighting"));
        level->SetAreaVentilation(Number(*source, u"CoolerAirFlow"));
        level->SetEfficiency(Number(*source, u"Efficiency"));
        level->SetSubCooling(Flag(*source, u"MechanicUnderCooling"));
        const bool medium = temperature == 1;
        // ControlFirst stays false for both levels, so the defrosting type is converted before its
        // control.
        MapDefrost(*level, *source, {.WholeDefrosting = medium, .WholeControl = medium});
        level->SetLightingRegulation(Flag(*source, u"CoolerLightingRegulation"));
    }
    // Compares the total rather than each level: 60 in each of the two classes exceeds a space of
    // 100, though neither does alone.
    if (area > Space.GetArea())
        SpaceMessage(Building.Errors(), OrvBuildMessage::ColdRoomAreaAboveSpace, Space);
}

// Adds one cabinet for each stored counter, then sets what holds for the level as a whole, which
// is read from Source and not from the single counters. With no counters the level still gets its
// efficiency, defrost and lighting settings.
void MapCounterLevel(TOrvCustomTemperatureLevel& Level, TXMLChilledCounterType& Source,
                     TDefrostReading Reading)
{
    TXMLChilledCounterData* cases = Source.Cases();
    for (int i = 0; i < cases->Count(); ++i) {
        TXMLChilledCounter* counter = cases->GetChilledCounter(i);
        const double length = Number(*counter, u"ChilledCounterLength");
        const double airFlow = Number(*counter, u"ChilledCounterAirFlow");
        const double lighting = Number(*counter, u"ChilledCounterLightingDensity");
        const double antiFogging = Number(*counter, u"ChilledCounterAntiCondensation");
        const TOrvDisplayCabinetType type =
            ChilledCounterClassCodeToCabinetType(Id(*counter, u"ChilledCounterClass"));
        // The last four arguments are all doubles and are passed in the reverse of the order they
        // are read in, so a swap would compile unnoticed.
        Level.NewCabinet(type, antiFogging, lighting, airFlow, length);
    }
    Level.SetEfficiency(Number(Source, u"Efficiency"));
    Level.SetSubCooling(Flag(Source, u"MechanicUnderCooling"));
    MapDefrost(Level, Source, Reading);
    Level.SetLightingRegulation(Flag(Source, u"CoolingLightingRegulation"));
}

void MapCounters(TXMLZone& Zone, TOrvCustomBuildingSpace& Space, TOrvCustomBuilding& Building,
                 TXMLCVC* System, bool Suitable)
{
    TXMLZonesChilledCounters* counters = Zone.Get_ZonesChilledCounters();
    // Presence is judged by length, not area, and unlike pools and cold rooms the counters are not
    // compared with the size of the space.
    if (!(counters->GetTotalDisplayCaseLength() > 0))
        return;
    if (!Suitable) {
        SpaceMessage(Building.Warnings(), OrvBuildMessage::CountersUnfitSystem, Space);
        return;
    }
    BuildLogEntry(QStringLiteral("A des comptoirs"), QStringLiteral("Oui"));
    TOrvRefrigeratedCounter* counter = Building.NewRefrigeratedCounter(&Space);
    MapCondenser(*counter, *counters);
    counter->SetTypeOfDehum(
        CounterDehumidificationCodeToType(Id(*counters, u"ChilledCountersDehumidification")));
    // Desiccant wheels and a CO2-controlled outside air work against each
    // other; the user is told and the dehumidification stays.
    if (counter->TypeOfDehum() == TOrvDehumificatorType::dhtDesiccant && System->GetHasCO2Sensor())
        Building.Warnings().AddError(OrvBuildMessage::DesiccantWithCo2Control,
                                     {QStringLiteral("HvacSystemName=") + System->Get_DisplayName(),
                                      QStringLiteral("XMLID=") + System->Get_Id()},
                                     QString());
    MapHeatRecovery(*counter, *counters);
    counter->SetAntiFogging(AntiCondensationCodeToControl(Id(*counters, u"AntiCondensationControlType")));
    // Indexed by class. Class 0 reads identifiers for both codes; class 1 takes the whole
    // defrosting type but an identifier for the control, unlike the medium cold room level, which
    // takes both whole; class 2 reads identifiers with the control first.
    const TDefrostReading readings[] = {{}, {.WholeDefrosting = true}, {.ControlFirst = true}};
    // As for cold rooms, the level number is the class plus one, so class 2 fills level 3. A
    // missing class or level does not stop the others.
    for (int temperature : {0, 1, 2}) {
        TXMLChilledCounterType* source = counters->GetClass(temperature);
        TOrvCustomTemperatureLevel* level = counter->TemperatureLevels().GetLevel(temperature + 1);
        if (source != nullptr && level != nullptr)
            MapCounterLevel(*level, *source, readings[temperature]);
    }
}

}  // namespace

// A null system counts as unsuitable, so a zone without one can be passed directly. The one test
// serves pools as well as refrigeration.
bool CanTakeInZoneEquipment(const TXMLCVC* System)
{
    return System != nullptr && System->CarriesRefrigeration();
}

void MapZoneEquipment(TXMLZone& Zone, TOrvCustomBuildingSpace& Space, TOrvCustomBuilding& Building)
{
    TXMLZoneContainer* category = Zone.GetCategory();
    if (category == nullptr)
        return;
    // An empty reference skips the lookup and leaves the system null, so any equipment the zone
    // holds leads to a warning instead of being built.
    TXMLCVC* system = Zone.Get_CVC().isEmpty() ? nullptr : Zone.GetCVCSystem();
    const bool suitable = CanTakeInZoneEquipment(system);
    // The category flag is tested before the zone's contents: a pool entered in a zone whose
    // category has no pool flag is ignored without a message. The other two kinds work alike.
    if (category->Get_POOL())
        MapPool(Zone, Space, Building, suitable);
    if (category->Get_WALK_IN_COOLER())
        MapColdRooms(Zone, Space, Building, suitable);
    if (category->Get_CHILLED_COUNTER())
        MapCounters(Zone, Space, Building, system, suitable);
}
