/*
 * Brings a zone's stored values back into their ranges and lists and makes flags that depend on
 * one another agree. TXMLZone::CheckValues runs the groups in a fixed order, in which a later
 * group can rely on what an earlier one has settled, such as the pool check that clears the
 * terminal before the terminal check reads it. Bounds and defaults vary with the host flavour,
 * with new or existing construction and with the zone's category. The list and collection passes
 * hold the companion and twin tables while they run through their zones.
 */
#include "document/core/base36.h"
#include "document/core/document_host.h"
#include "document/core/value_checks.h"
#include "document/zones/zone_sections.h"
#include "document/zones/zone_study_values.h"
#include "document/zones/zone_twin_index.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <utility>

namespace
{

using TElements = std::initializer_list<TXMLElementVokelle*>;

// The terminal energy whose combustion efficiency the reference fixes.
constexpr int ElectricTerminalEnergy = 1411;

// One default and one range for all the elements given. Equal bounds, as 0 and 0 further down,
// leave a single value possible.
void Numbers(TElements Elements, double Default, double Lower, double Upper, bool RecordDefault = false)
{
    for (TXMLElementVokelle* element : Elements)
        ClampElementValue(*element, RecordDefault, Default, Lower, Upper);
}

// Keeps a usable stored flag and gives Default for the rest, whereas SetFlags below overwrites
// whatever is stored.
void Flags(TElements Elements, bool Default)
{
    for (TXMLElementVokelle* element : Elements)
        NormalizeElementBoolean(*element, Default);
}

void SetFlags(TElements Elements, bool Value)
{
    for (TXMLElementVokelle* element : Elements)
        element->Set_ValueBoolean(Value);
}

// For elements whose choice list bears their own tag. Those that share a list, like the four
// window types, name it in their call instead.
void OwnList(TXMLElementVokelle* Element)
{
    CheckListChoiceOrDefault(*Element, Element->LocalName(), false);
}

bool Flag(const TXMLElementVokelle* Element)
{
    return Element->ValueAsBoolean(false);
}

void CheckGeometry(TXMLZone& Zone)
{
    Numbers({Zone.Get_ZonesArea()}, 0, 0, 1000000);
    Numbers({Zone.Get_ZonesWallAreaN(), Zone.Get_ZonesWallAreaS(), Zone.Get_ZonesWallAreaE(),
             Zone.Get_ZonesWallAreW()},
            0, 0, 240000);
    // The default comes from the zone and not from a constant, unlike the other figures of this
    // group.
    ClampWithLookup(*Zone.Get_ZonesWallIsolation(), true, Zone.GetDefaultWallInsulation(), 5, 70);
    Numbers({Zone.Get_ZonesWallInfiltration()}, 0.049, 0, 1, true);
}

void CheckWindows(TXMLZone& Zone)
{
    Numbers({Zone.Get_ZonesWindowAreaN(), Zone.Get_ZonesWindowAreaS(), Zone.Get_ZonesWindowAreaE(),
             Zone.Get_ZonesWindowAreaW()},
            0, 0, 120000);
    for (TXMLElementVokelle* type : {Zone.Get_ZonesWindowTypeN(), Zone.Get_ZonesWindowTypeS(),
                                     Zone.Get_ZonesWindowTypeE(), Zone.Get_ZonesWindowTypeW()})
        CheckListChoiceOrDefault(*type, QStringLiteral("ZonesWindowType"), false);
    Numbers({Zone.Get_ZonesWindowUN(), Zone.Get_ZonesWindowUS(), Zone.Get_ZonesWindowUE(),
             Zone.Get_ZonesWindowUW()},
            0.18, 0.18, 1.05);
    // The solar heat gain follows the shading coefficient of its side.
    const std::pair<TXMLElementVokelle*, TXMLElementVokelle*> sides[] = {
        {Zone.Get_ZonesWindowCARSN(), Zone.Get_ZonesWindowSCN()},
        {Zone.Get_ZonesWindowCARSS(), Zone.Get_ZonesWindowSCS()},
        {Zone.Get_ZonesWindowCARSE(), Zone.Get_ZonesWindowSCE()},
        {Zone.Get_ZonesWindowCARSW(), Zone.Get_ZonesWindowSCW()},
    };
    // The default is the shading coefficient divided by 1.15: 0.46 gives 0.40. A coefficient of 1
    // gives about 0.87, which is already over the upper bound of 0.85.
    for (const auto& [gain, shading] : sides)
        ClampElementValue(*gain, false, shading->Get_ValueDouble() / 1.15, 0.05, 0.85);
}

void CheckRoof(TXMLZone& Zone, bool Tarvik, bool NewConstruction)
{
    OwnList(Zone.Get_ZonesWindowsMountType());
    Numbers({Zone.Get_ZonesRoofArea()}, 0, 0, 500000);
    OwnList(Zone.Get_ZonesRoofType());
    // When the study looks after roof insulation, the stored value is left alone. Since this
    // leaves the function, a check that must run for every zone belongs above it.
    if (StudyInsulatesRoofs(Zone))
        return;
    // The order of the cases matters. The Tarvik flavour comes first, for new and existing
    // buildings alike. Otherwise an existing building has a lower bound of 15 instead of 5, a new
    // one keeps a value that was changed, within bounds, and an untouched value is set to the
    // zone's default again.
    TXMLElementVokelle* roof = Zone.Get_ZonesRoofIsolation();
    if (Tarvik)
        ClampWithLookup(*roof, true, Zone.GetDefaultRoofInsulation(), 5, 70);
    else if (!NewConstruction)
        ClampElementValue(*roof, false, roof->GetDefault(), 15, 70);
    else if (roof->Get_PropChanged())
        ClampWithLookup(*roof, false, Zone.GetDefaultRoofInsulation(), 5, 70);
    else
        Zone.ApplyDefaultRoofInsulation(false);
}

void CheckGround(TXMLZone& Zone, bool Tarvik)
{
    TXMLElementVokelle* basement = Zone.Get_ZonesSoilContactBasement();
    TXMLElementVokelle* slab = Zone.Get_ZonesSoilContactSlab();
    TXMLElementVokelle* none = Zone.Get_ZonesSoilContactNone();
    // One kind of contact: the basement wins over the slab.
    if (Flag(basement)) {
        // Exactly one of the three flags is true after this chain. With basement and slab both
        // stored as true, only the basement stays; with none of them set, "none" is switched on.
        SetFlags({slab, none}, false);
    } else if (Flag(slab)) {
        SetFlags({basement, none}, false);
    } else {
        SetFlags({basement, slab}, false);
        none->Set_ValueBoolean(true);
    }
    // The areas are checked whatever the contact, so the slab area of a basement zone is kept and
    // not set to zero.
    Numbers({Zone.Get_ZonesSlabOnGradeArea()}, 0, 0, 500000);
    OwnList(Zone.Get_ZonesSlabOnGradeIsolation());
    Numbers({Zone.Get_ZonesBasementWallArea()}, 0, 0, 4000000);
    if (Tarvik) {
        Numbers({Zone.Get_ZonesBasementWallThermalFactor()}, -1, 0.56, 1.94);
        Numbers({Zone.Get_ZonesSlabOnGradeThermalFactor()}, -1, 0.39, 1.1);
    }
    Numbers({Zone.Get_ZonesBasementFloorArea()}, 0, 0, 500000);
    OwnList(Zone.Get_ZonesBasementWallIsolation());
}

void CheckLighting(TXMLZone& Zone, bool NewConstruction)
{
    Numbers({Zone.Get_ZonesLightingDensity()}, 0, 0, 10, true);
    // The lamp families of the kind of study, the last one taking the whole
    // share by default.
    using TFamilies = std::array<TXMLElementVokelle*, 3>;
    // The position counts: the third family is the one that gets 100 as its default below, so a
    // new family must not be put last without thought.
    const TFamilies families =
        NewConstruction
            ? TFamilies{Zone.Get_ZonesLightingScrewedCompactFluorescent(),
                        Zone.Get_ZonesLightingHalogenPARIR(), Zone.Get_ZonesLightingOther()}
            : TFamilies{Zone.Get_ZonesLightingIncandescent(), Zone.Get_ZonesLightingHighPressure(),
                        Zone.Get_ZonesLightingFluorescent()};
    // The total is the plain sum of the clamped shares, which are not scaled to make 100: shares
    // of 60, 30 and 20 are stored with a total of 110.
    double total = 0;
    for (TXMLElementVokelle* family : families) {
        ClampElementValue(*family, false, family == families.back() ? 100 : 0, 0, 100);
        total += family->Get_ValueDouble();
    }
    Zone.Get_ZonesLightingTotal()->Set_ValueDouble(total);

    Numbers({Zone.Get_ZonesPresentIncandescentRepartition(), Zone.Get_ZonesPresentT12Repartition(),
             Zone.Get_ZonesPresentMercuryVaporRepartition()},
            100, 0, 100);
    Numbers({Zone.Get_ZonesPresentT8Repartition(), Zone.Get_ZonesPresentT5Repartition(),
             Zone.Get_ZonesPresentMetalicHalogenRepartition(),
             Zone.Get_ZonesPresentSodiumHighPressureRepartition(), Zone.Get_ZonesPresentT5HORepartition()},
            0, 0, 100);
    Numbers({Zone.Get_ZonesReplacementIncandescentByCompactFluorescent(), Zone.Get_ZonesReplacementT12ByT8(),
             Zone.Get_ZonesReplacementT12ByT5(), Zone.Get_ZonesReplacementMercuryVaporByMetalicHalogen(),
             Zone.Get_ZonesReplacementMercuryVaporBySodiumHighPressure(),
             Zone.Get_ZonesReplacementMercuryVaporByT5HO(),
             Zone.Get_ZonesReplacementMetalicHalogenBySodiumHighPressure(),
             Zone.Get_ZonesReplacementMetalicHalogenByT5HO(),
             Zone.Get_ZonesReplacementSodiumHighPressureByT5HO(), Zone.Get_ZonesAddedReflectorOnT12(),
             Zone.Get_ZonesAddedReflectorOnT8(), Zone.Get_ZonesAddedReflectorOnT5(),
             Zone.Get_ZonesAddedLowFactBallastOnT8()},
            0, 0, 100);
    // Replacements that the programme no longer offers.
    Numbers({Zone.Get_ZonesReplacementIncandescentByHalogenPARIR(), Zone.Get_ZonesReplacementT8ByT5()}, 0, 0,
            0);
}

void CheckCooking(TXMLZone& Zone, TXMLZoneContainer* Category)
{
    // The elements are grouped once so that both branches below treat the same ones.
    const TElements shares = {Zone.Get_ZonesCookingElectricInductionPct(),
                              Zone.Get_ZonesCookingElectricForcedConvPct()};
    const TElements kinds = {Zone.Get_ZonesCookingElectricInduction(),
                             Zone.Get_ZonesCookingElectricForcedConv()};
    TXMLElementVokelle* type1 = Zone.Get_ZonesCookingExhaustDevicesType1();
    TXMLElementVokelle* type2 = Zone.Get_ZonesCookingExhaustDevicesType2();
    TXMLElementVokelle* type3 = Zone.Get_ZonesCookingExhaustDevicesType3();
    // A category without cooking has its powers, shares and hood flow held at 0 and its flags
    // overwritten. Type 1 is still set, so that here too a hood type is chosen.
    if (Category && Category->Get_NOCOOKING()) {
        Numbers({Zone.Get_ZonesCookingElectricPower(), Zone.Get_ZonesCookingNaturalGasPower(),
                 Zone.Get_ZonesCookingPropanePower(), Zone.Get_ZonesCookingExhaustDevicesFlow()},
                0, 0, 0);
        Numbers(shares, 0, 0, 0);
        SetFlags(kinds, false);
        type1->Set_ValueBoolean(true);
        SetFlags({type2, type3}, false);
    } else {
        Numbers({Zone.Get_ZonesCookingElectricPower()}, 0, 0, 300);
        Numbers({Zone.Get_ZonesCookingNaturalGasPower(), Zone.Get_ZonesCookingPropanePower()}, 0, 0, 1023600);
        Numbers(shares, 0, 0, 100);
        Flags(kinds, false);
        Numbers({Zone.Get_ZonesCookingExhaustDevicesFlow()}, 0, 0, 500000);
        // Type 1 defaults to true and the others to false, so a zone that has stored nothing gets
        // type 1. The test after it covers the case where all three are stored as false. More than
        // one type may stay set.
        Flags({type1}, true);
        Flags({type2, type3}, false);
        // A hood is of some type.
        if (!Flag(type1) && !Flag(type2) && !Flag(type3))
            type1->Set_ValueBoolean(true);
    }
    // Applies with or without cooking, so it stands outside the branches. An upper bound of 0
    // removes the flow in a category without exhaust.
    const bool noExhaust = Category && Category->Get_NOEXHAUST();
    Numbers({Zone.Get_ZonesEshaustDevicesFlow()}, 0, 0, noExhaust ? 0 : 500000);
}

void CheckPool(TXMLZone& Zone, TXMLZoneContainer* Category)
{
    if (!(Category && Category->Get_POOL())) {
        // Outside a pool category the area is cleared, and the function ends before the terminal
        // is touched.
        Zone.Get_ZonesPoolArea()->Set_ValueDouble(0);
        return;
    }
    Numbers({Zone.Get_ZonesPoolArea()}, 0, 0, 100000);
    CheckListChoiceOrDefault(*Zone.Get_ZonesPoolDeshumidificationType(),
                             QStringLiteral("ZonesPoolDeshumidification"), false);
    // A pool zone has no terminal. Because CheckTerminal runs later, it finds type 0 and switches
    // both heating and cooling off.
    if (Zone.Get_ZonesCVCTerminalHeatingType()->ValueAsId() != 0)
        Zone.SetTerminalHeatingType(0);
}

// Three cases: an empty link is written back as empty, a link whose system cannot be found is
// removed through AssignHVACSystem, and a link that leads to a system stays.
void CheckSystemLink(TXMLZone& Zone)
{
    const QString id = Zone.Get_CVC();
    if (id.isEmpty())
        Zone.Set_CVC(QString());
    else if (!Zone.GetCVCSystem())
        Zone.AssignHVACSystem(QString(), false);
}

void CheckTerminal(TXMLZone& Zone)
{
    TXMLElementVokelle* type = Zone.Get_ZonesCVCTerminalHeatingType();
    OwnList(type);
    // The repaired energy is checked as a stored one would be: a check
    // that stopped here would leave its efficiencies and switches to the
    // next one.
    if (!Zone.IsTerminalEnergyValidForType())
        Zone.SetTerminalHeatingEnergy(Zone.GetDefaultTerminalEnergy());
    // -1 stands for a figure that the reference does not give. The tests for heating >= 0 below
    // depend on this starting value.
    double heating = -1;
    double cooling = -1;
    Zone.GetDefaultTerminalEfficiencies(heating, cooling);
    TXMLElementVokelle* efficiency = Zone.Get_ZonesCVCTerminalHeatingEfficiency();
    // Heat pumps have their own range of 1 to 10; the percentages of the other branch would not
    // fit them.
    if (Zone.IsHeatPumpTerminal()) {
        ClampWithLookup(*efficiency, false, heating, 1, 10);
    } else {
        // On electricity the reference fixes the efficiency; without the
        // reference's figure the combustion bounds hold.
        const bool fixed =
            Zone.Get_ZonesCVCTerminalHeatingEnergy()->ValueAsId() == ElectricTerminalEnergy && heating >= 0;
        // With electricity and a reference figure of 100 both bounds become 100, so no other value
        // remains. With the figure at -1 the bounds are 50 and 100.
        const double lower = fixed ? heating : 50;
        const double upper = fixed ? heating : 100;
        ClampWithLookup(*efficiency, false, heating, lower, upper);
        // The PEBC value needs a default inside its bounds, so a missing figure is replaced by the
        // lower one: with heating at -1 that is 50.
        ClampPEBCValue(*efficiency, heating >= 0 ? heating : lower, lower, upper);
    }
    ClampWithLookup(*Zone.Get_ZonesCVCTerminalCoolingEfficiency(), false, cooling, 4, 30);
    // Read after the list check, so the switches below follow the repaired type. Heating is on for
    // any type but 0, whatever was stored.
    const int typeId = type->ValueAsId();
    Zone.Get_ZonesCVCTerminalHeatingEnabled()->Set_ValueBoolean(typeId != 0);
    TXMLElementVokelle* coolingEnabled = Zone.Get_ZonesCVCTerminalCoolingEnabled();
    // Type 1445 forces cooling on, 1442 and 1444 leave it to the stored choice, and every other
    // type, 0 included, turns it off.
    if (typeId == 1445)
        coolingEnabled->Set_ValueBoolean(true);
    else if (typeId == 1442 || typeId == 1444)
        NormalizeElementBoolean(*coolingEnabled, false);
    else
        coolingEnabled->Set_ValueBoolean(false);
}

void CheckHeatingAndControls(TXMLZone& Zone)
{
    Flags({Zone.Get_ZonesCVCTerminalLocalNewAir()}, false);
    OwnList(Zone.Get_ZonesCVCTerminalPerimHeatingType());
    // The main energy has no list of its own here; it is checked against the one for terminal
    // heating energies.
    CheckListChoice(*Zone.Get_ZonesCVCMainEnergyType(), QStringLiteral("ZonesCVCTerminalHeatingEnergy"),
                    ElectricTerminalEnergy, QString());
    Flags({Zone.Get_ZonesCVCTerminalPerimRadiant(), Zone.Get_ZonesHeatingSetPointSetBack(),
           Zone.Get_ZonesHeatingSetPointSCR(), Zone.Get_ZonesHeatingSetPointElectronicThermostats()},
          false);
    OwnList(Zone.Get_ZonesLightingCtrlsType());
    Numbers({Zone.Get_ZonesLightingCtrlsFraction()}, 100, 0, 100);
}

// CheckValues calls this for the Tarvik flavour only; with other flavours the occupancy figures
// and schedules are not looked at here.
void CheckOccupancy(TXMLZone& Zone)
{
    Zone.NormalizeOccupancy();
    Numbers({Zone.Get_ZonesPeopleHeatGainSens()}, 256, 0, 2000, true);
    Numbers({Zone.Get_ZonesPeopleHeatGainLat()}, 188, 0, 2000, true);
    // The schedule code is read only for a schedule that is missing: a bad
    // code in a zone whose schedules are all there raises nothing.
    std::optional<int> code;
    for (QStringView tag : {u"ZonesScheduleOccupation", u"ZonesScheduleLighting", u"ZonesSchedulePlugsLoad",
                            u"ZonesScheduleHeatingSetPoint", u"ZonesScheduleCoolingSetPoint",
                            u"ZonesScheduleVentilation", u"ZonesScheduleNewAir", u"ZonesScheduleProcess"}) {
        // Only the presence of the schedule counts. One that exists is left alone, whatever its
        // value.
        if (Zone.FindChildNode(tag))
            continue;
        // Decoded at most once and then used for each missing schedule. The text is a number in
        // base 36, so "10" means 36.
        if (!code)
            code = Base36ToInt(Zone.Get_ZonesScheduleIdx()->Get_Value());
        Zone.Value(tag)->Set_DefModValueDouble(*code);
    }
}

}  // namespace

// The category may be null: the cooking and pool checks then treat the zone as one without special
// flags. The pool check has to stay before the terminal check, because it may reset the terminal
// type.
void TXMLZone::CheckValues()
{
    const bool tarvik = HostFlavour() == TOrvFlavour::flTarvik;
    const bool newConstruction = IsNewConstruction(*this);
    TXMLZoneContainer* category = GetCategory();
    CheckGeometry(*this);
    CheckWindows(*this);
    CheckRoof(*this, tarvik, newConstruction);
    CheckGround(*this, tarvik);
    CheckLighting(*this, newConstruction);
    CheckCooking(*this, category);
    CheckPool(*this, category);
    CheckSystemLink(*this);
    CheckTerminal(*this);
    CheckHeatingAndControls(*this);
    Get_ZonesChilledCounters()->CheckValues();
    Get_ZonesWalkInCoolers()->CheckValues();
    if (tarvik)
        CheckOccupancy(*this);
    // These computations are for existing buildings only and come last, so that they start from
    // values already checked.
    if (!newConstruction) {
        ComputeProposedCookingPower();
        ComputeLightingInventory();
    }
}

void TXMLDataContainer::CheckZoneValues()
{
    // The list is read once: the check adds no zone and gives none another
    // "Id", so twins are found from tables made once for the pass.
    const TOrvCompanionTables companions;
    const TZoneTwinIndex twins;
    // Entry 0 is the template and is skipped by starting at 1.
    const std::vector<TXMLNode*> zones = ChildElements();
    for (std::size_t i = 1; i < zones.size(); ++i)
        As<TXMLZone>(zones[i])->CheckValues();
}

void TXMLZoneCategoryDataContainer::CheckZoneValues()
{
    // One pass for every list.
    const TOrvCompanionTables companions;
    // Lives through the whole loop. The index that each list makes for itself joins this one, so
    // the tables are not thrown away between one category and the next.
    const TZoneTwinIndex twins;
    const std::vector<TXMLNode*> categories = ChildElements();
    // Skips the template category, as the twin tables do.
    for (std::size_t i = 1; i < categories.size(); ++i)
        As<TXMLZoneContainer>(categories[i])->Get_Data()->CheckZoneValues();
}

void TXMLZoneCategoryContainer::CheckValues()
{
    Get_ZoneCategoryData()->CheckZoneValues();
}
