/*
 * Keeps dependent values in step when one value of a zone, an HVAC system or a plant group is
 * written. A setter typically notes the old value, stores the new one through the base class, then
 * reaches its dependants through the parent node: siblings by tag, or the owning system or group
 * by cast. Siblings of the same family get raw writes, which keeps two setters from triggering
 * each other. An element without the expected parent still stores its value and skips the
 * dependants. The query methods combine an element's own code with its zone, system or
 * distribution network.
 */
#include "document/zones/system_elements.h"

#include "document/building/vocation.h"
#include "document/core/code_converters.h"
#include "document/core/engine_services.h"
#include "document/core/project_routines.h"
#include "document/core/value_checks.h"
#include "document/zones/boiler_groups.h"
#include "document/zones/chiller_groups.h"
#include "document/zones/zone_sections.h"

#include <cmath>

namespace
{

// Null both for a detached element and for one under a parent of another type, so callers need a
// single test.
template <class T> T* Owner(const TXMLNode& Element)
{
    return dynamic_cast<T*>(Element.ParentNode());
}

// Also null when the child found is not a value element.
TXMLElementVokelle* Sibling(const TXMLNode& Element, QStringView Tag)
{
    TXMLNode* parent = Element.ParentNode();
    return parent ? dynamic_cast<TXMLElementVokelle*>(parent->ChildNode(Tag)) : nullptr;
}

// Fresh-air figures keep three decimals, ties to even.
double Round3(double Value)
{
    // Relies on the default rounding mode of nearbyint: 0.0625 gives 62.5, then 62, so 0.062.
    return std::nearbyint(Value * 1000) / 1000;
}

bool IsTerminalFuel(int Id)
{
    return Id >= 1412 && Id <= 1414;
}

// Climbs from the group to its building and does nothing if a step is missing, so elements may
// pass their parent unchecked.
void UpdateHotWaterLoopOf(TXMLNode* Group)
{
    if (Group)
        if (TXMLNode* building = BuildingOfSystem(Group))
            if (auto* vocation = dynamic_cast<TXMLVocation*>(building))
                vocation->UpdateHotWaterLoopSetPoint();
}

}  // namespace

// ---- HVAC system ----

void TXMLEC_CVC_SystemType::Set_ValueDouble(double value)
{
    if (ValueAsDouble(-1) == value)
        return;
    // Stored before the owner is called, so the defaults and the zone refresh work from the new
    // type.
    TXMLElementVokelle::Set_ValueDouble(value);
    auto* system = Owner<TXMLCVC>(*this);
    if (!system)
        return;
    system->ApplyDefaultPressures();
    if (TXMLVocation* building = system->GetVocation())
        if (auto* zones = dynamic_cast<TXMLZoneCategoryContainer*>(building->Get_Zones()))
            zones->RefreshZonesOfSystem(system->Get_Id());
}

void TXMLEC_CVC_COOLING_SYSTEM::Set_ValueDouble(double value)
{
    TXMLElementVokelle::Set_ValueDouble(value);
    if (auto* system = Owner<TXMLCVC>(*this))
        system->ApplyDefaultPressures();
}

// CoilKind ties an element to one coil of the system; the shared setters use it to pair an energy
// with its efficiency.
int TXMLEC_CVC_HEATING_ENERGY::CoilKind() const
{
    return ckHeating;
}

int TXMLEC_CVC_PREHEATING_ENERGY::CoilKind() const
{
    return ckPreheating;
}

int TXMLEC_CVC_HUMIDIFIER_ENERGY::CoilKind() const
{
    return ckHumidifier;
}

void TXMLEC_CVC_Energy::Set_ValueDouble(double value)
{
    const int id = RoundToInteger(value);
    // Compared as rounded codes, so a value that rounds to the current code is not written at all.
    if (id == ValueAsInteger(0))
        return;
    auto* system = Owner<TXMLCVC>(*this);
    if (!system) {
        TXMLElementVokelle::Set_ValueDouble(value);
        return;
    }
    double number = 0, reference = 0;
    TXMLElementVokelle* found = nullptr;
    // The search runs before the new energy is stored, while this coil still holds its old one.
    // After the write, this coil would itself count as a user of the new energy.
    if (!system->GetEfficiencyForEnergy(id, number, reference, found)) {
        // Natural gas and propane stand for each other.
        const int other = id == NaturalGasId() ? PropaneId() : id == PropaneId() ? NaturalGasId() : 0;
        double otherNumber = 0, otherReference = 0;
        // For heating, 1031 with no match is searched again as 1032, and the reverse; for the
        // humidifier the pair is 1092 and 1093. Other energies leave other at 0 and skip this
        // second search.
        if (other != 0 && system->GetEfficiencyForEnergy(other, otherNumber, otherReference, found))
            reference = otherReference;
    }
    TXMLElementVokelle::Set_ValueDouble(value);
    TXMLElementVokelle* efficiency = system->CoilEfficiency(CoilKind());
    if (id == ElectricityId())
        efficiency->Set_Mod(false);
    // A coil found by either search hands over its default, if it has one, then its value and its
    // Mod flag. The raw write avoids this family's setter, which would pass the number on to the
    // other coils.
    if (found) {
        if (found->HasDefModValueDouble())
            efficiency->Set_DefModValueDouble(found->Get_DefModValueDouble());
        efficiency->Set_RawValueDouble(found->Get_ValueDouble());
        efficiency->Set_Mod(found->Get_Mod());
    } else {
        efficiency->Set_Mod(false);
        // A failed lookup (negative) records no default.
        const double byDefault = system->GetDefaultEfficiencyForEnergy(id);
        if (byDefault >= 0)
            efficiency->Set_DefModValueDouble(byDefault);
    }
    // Must stay last, because it passes on the efficiency just settled above. The reference is
    // still 0 if no search supplied one.
    system->HarmonizeEnergies(CoilKind(), id, efficiency->ValueAsDouble(0), reference);
}

int TXMLEC_CVC_HEATING_EFFICIENCY::CoilKind() const
{
    return ckHeating;
}

int TXMLEC_CVC_PREHEATING_EFFICIENCY::CoilKind() const
{
    return ckPreheating;
}

int TXMLEC_CVC_HUMIDIFIER_EFFICIENCY::CoilKind() const
{
    return ckHumidifier;
}

// Judged from the energy of the heating coil, not from this efficiency; false outside a system.
bool TXMLEC_CVC_HEATING_EFFICIENCY::IsHeatPump() const
{
    auto* system = Owner<TXMLCVC>(*this);
    return system && system->CoilEnergy(ckHeating)->ValueAsId() == 1034;
}

void TXMLEC_CVC_Efficiency::Set_ValueDouble(double value)
{
    if (value == Get_ValueDouble())
        return;
    // Read before the base write, so the other coils receive the flag as it stood on entry.
    const bool mod = Get_Mod();
    if (auto* system = Owner<TXMLCVC>(*this)) {
        const int own = system->CoilEnergy(CoilKind())->ValueAsInteger(0);
        // The humidifier has its own codes (1090, 1092, 1093 against 1030, 1031, 1032), so plain
        // equality would not pair it with the other coils; IsEquivalentListID does the matching.
        for (int kind : {ckHeating, ckPreheating, ckHumidifier})
            if (kind != CoilKind() && IsEquivalentListID(system->CoilEnergy(kind)->ValueAsInteger(0), own)) {
                system->CoilEfficiency(kind)->Set_RawValueDouble(value);
                system->CoilEfficiency(kind)->Set_Mod(mod);
            }
    }
    TXMLElementVokelle::Set_ValueDouble(value);
}

// Spreads the PEBC number like the ordinary one, but leaves the Mod flags of the other coils
// alone.
void TXMLEC_CVC_Efficiency::Set_PEBCValueDouble(double value)
{
    if (value == Get_PEBCValueDouble())
        return;
    if (auto* system = Owner<TXMLCVC>(*this)) {
        const int own = system->CoilEnergy(CoilKind())->ValueAsInteger(0);
        for (int kind : {ckHeating, ckPreheating, ckHumidifier})
            if (kind != CoilKind() && IsEquivalentListID(system->CoilEnergy(kind)->ValueAsInteger(0), own))
                system->CoilEfficiency(kind)->Set_RawPEBCValueDouble(value);
    }
    TXMLElementVokelle::Set_PEBCValueDouble(value);
}

void TXMLEC_CVC_AIR_HEAT_RECOVERY_TYPE::Set_ValueDouble(double value)
{
    const int kind = static_cast<int>(HeatRecoveryCodeToType(RoundToInteger(value)));
    TXMLElementVokelle::Set_ValueDouble(value);
    const double efficiency = ReferenceData().GetRecoverySystemEfficiency(kind);
    // A negative result means no efficiency is known: the type stays stored and the old default
    // remains. Otherwise the fraction becomes a percentage, 0.65 giving 65.
    if (efficiency < 0)
        return;
    if (TXMLElementVokelle* target = Sibling(*this, u"CVCCentralAirHeatRecoveryEfficiency"))
        target->Set_DefModValueDouble(100 * efficiency);
}

// ---- zone ----

bool TXMLEC_CVCA_TERMINAL::IsTerminalAllowed()
{
    auto* zone = Owner<TXMLZone>(*this);
    TXMLCVC* system = zone ? zone->GetCVCSystem() : nullptr;
    if (!system)
        return true;
    const int kind = system->SystemTypeId();
    if (system->IsDDuctKind())
        return false;
    if (kind == 1214 || kind == 1216 || kind == 2003)
        return zone->Get_IsIndirectCVC() != 0;
    return true;
}

bool TXMLEC_CVCA_TERMINAL::IsTypeA() const
{
    const int id = ValueAsInteger(0);
    return id == 1442 || id == 1444 || id == 1445;
}

// 1442 qualifies by itself, even outside a zone; 1444 also needs the zone's terminal energy to be
// 1416.
bool TXMLEC_CVCA_TERMINAL::IsTypeC()
{
    const int id = ValueAsInteger(0);
    if (id == 1442)
        return true;
    auto* zone = Owner<TXMLZone>(*this);
    return id == 1444 && zone && zone->Value(u"ZonesCVCTerminalHeatingEnergy")->ValueAsInteger(0) == 1416;
}

bool TXMLEC_CVCA_TERMINAL::IsTypeD() const
{
    const int id = ValueAsInteger(0);
    return id == 1442 || id == 1444;
}

// Looks at the system name written in the zone, not at the system it resolves to. A zone naming an
// unknown system therefore fails here, though IsTerminalAllowed treats it as having none.
bool TXMLEC_CVCA_TERMINAL::IsTypeE()
{
    const int id = ValueAsInteger(0);
    auto* zone = Owner<TXMLZone>(*this);
    return zone && zone->Get_CVC().isEmpty() && id >= 1442 && id <= 1445;
}

void TXMLEC_CVCA_TERMINAL_ENERGY::Set_ValueDouble(double value)
{
    const int id = RoundToInteger(value);
    const int old = ValueAsInteger(0);
    if (id == old)
        return;
    TXMLElementVokelle::Set_ValueDouble(value);
    // Going from 1411 to 1412 crosses the fuel boundary and clears the flag; going from 1412 to
    // 1414 does not.
    if (IsTerminalFuel(old) != IsTerminalFuel(id))
        if (TXMLElementVokelle* efficiency = Sibling(*this, u"ZonesCVCTerminalHeatingEfficiency"))
            efficiency->Set_Mod(false);
}

// Guards the three energy queries: an energy code left in a zone without a terminal must not
// count.
bool TXMLEC_CVCA_TERMINAL_ENERGY::ZoneHasTerminal()
{
    auto* zone = Owner<TXMLZone>(*this);
    auto* terminal = zone ? dynamic_cast<TXMLEC_CVCA_TERMINAL*>(zone->Value(u"ZonesCVCTerminalHeatingType")) : nullptr;
    return terminal && terminal->HasTerminal();
}

bool TXMLEC_CVCA_TERMINAL_ENERGY::IsElectric()
{
    return ZoneHasTerminal() && Get_ValueDouble() == 1411;
}

bool TXMLEC_CVCA_TERMINAL_ENERGY::IsFuel()
{
    return ZoneHasTerminal() && IsTerminalFuel(ValueAsInteger(0));
}

bool TXMLEC_CVCA_TERMINAL_ENERGY::IsOilWithNetwork()
{
    if (!ZoneHasTerminal() || ValueAsInteger(0) != 1414)
        return false;
    const TXMLEC_DistributionNetwork* network = ReferenceDistributionNetwork(*this);
    return network && network->IsNetworkCodeNot21();
}

namespace
{

// A missing flag reads as false.
bool ZoneFlag(const TXMLNode& Element, QStringView Tag)
{
    TXMLElementVokelle* flag = Sibling(Element, Tag);
    return flag && flag->ValueAsBoolean(false);
}

double ZoneNumber(const TXMLNode& Element, QStringView Tag)
{
    TXMLElementVokelle* number = Sibling(Element, Tag);
    return number ? number->ValueAsDouble(0) : 0;
}

}  // namespace

// Per occupant is per area times the area per occupant: 0.35 at 12 gives 4.2. The Mod flag goes
// along, so both figures agree on it.
void TXMLEC_NewAirPerSurface::Set_ValueDouble(double value)
{
    TXMLElementVokelle::Set_ValueDouble(value);
    if (!ZoneFlag(*this, u"ZonesNewAirIsPerSurface"))
        return;
    if (TXMLElementVokelle* perOccupant = Sibling(*this, u"ZonesNewAirPerOccupant")) {
        perOccupant->Set_RawValueDouble(Round3(ZoneNumber(*this, u"ZonesOccupationDensity") * value));
        perOccupant->Set_Mod(Get_Mod());
    }
}

void TXMLEC_NewAirPerOccupant::Set_ValueDouble(double value)
{
    TXMLElementVokelle::Set_ValueDouble(value);
    if (!ZoneFlag(*this, u"ZonesNewAirIsPerOccupant"))
        return;
    TXMLElementVokelle* perSurface = Sibling(*this, u"ZonesNewAirPerSurface");
    if (!perSurface)
        return;
    const double density = ZoneNumber(*this, u"ZonesOccupationDensity");
    // Divides the other way, 5 at 12 giving 0.417. A density of zero or less cannot be a divisor,
    // so the figure per area becomes 0 and keeps its own flag.
    if (density > 0) {
        perSurface->Set_RawValueDouble(Round3(value / density));
        perSurface->Set_Mod(Get_Mod());
    } else {
        perSurface->Set_RawValueDouble(0);
    }
}

// The figure the user gives stays and the other is worked out again: with 5 per occupant, moving
// from 12 to 10 takes the figure per area from 0.417 to 0.5. Without the per-occupant flag, the
// figure per area counts as the given one. Mod flags are not touched.
void TXMLEC_OccupationDensity::Set_ValueDouble(double value)
{
    TXMLElementVokelle::Set_ValueDouble(value);
    if (ZoneFlag(*this, u"ZonesNewAirIsPerOccupant")) {
        if (TXMLElementVokelle* perSurface = Sibling(*this, u"ZonesNewAirPerSurface"))
            perSurface->Set_RawValueDouble(
                value == 0 ? 0 : Round3(ZoneNumber(*this, u"ZonesNewAirPerOccupant") / value));
    } else if (TXMLElementVokelle* perOccupant = Sibling(*this, u"ZonesNewAirPerOccupant")) {
        perOccupant->Set_RawValueDouble(Round3(ZoneNumber(*this, u"ZonesNewAirPerSurface") * value));
    }
}

// ---- boiler group ----

bool TXMLEC_Boiler_Energy::IsOilWithNetwork() const
{
    if (ValueAsInteger(0) != 1533)
        return false;
    const TXMLEC_DistributionNetwork* network = ReferenceDistributionNetwork(*this);
    return network && network->IsNetworkCodeNot21();
}

void TXMLEC_Boiler_Energy::Set_ValueDouble(double value)
{
    // Must be read before the write, after which the old value is gone. Writing the same energy
    // again leaves the efficiency default as it is.
    const bool changed = value != Get_ValueDouble();
    TXMLElementVokelle::Set_ValueDouble(value);
    if (changed)
        if (auto* group = Owner<TXMLChaudiere>(*this))
            group->ApplyDefaultBoilerEfficiency();
}

void TXMLEC_Boiler_Type::Set_ValueDouble(double value)
{
    const bool changed = value != Get_ValueDouble();
    TXMLElementVokelle::Set_ValueDouble(value);
    if (!changed)
        return;
    UpdateHotWaterLoopOf(ParentNode());
    if (auto* group = Owner<TXMLChaudiere>(*this))
        group->ApplyDefaultBoilerEfficiency();
}

void TXMLEC_Boiler_Number::Set_Value(const QString& value)
{
    // Compared as text, so "2" replaced by "02" counts as a change, unlike in the numeric setter
    // below.
    const bool changed = value != Get_Value();
    TXMLElementVokelle::Set_Value(value);
    if (changed)
        UpdateHotWaterLoopOf(ParentNode());
}

void TXMLEC_Boiler_Number::Set_ValueDouble(double value)
{
    const bool changed = value != Get_ValueDouble();
    TXMLElementVokelle::Set_ValueDouble(value);
    if (changed)
        UpdateHotWaterLoopOf(ParentNode());
}

// ---- chiller group ----

void TXMLEC_Chiller_CondenserType::Set_ValueDouble(double value)
{
    const int id = RoundToInteger(value);
    const int old = ValueAsInteger(0);
    if (id == old)
        return;
    TXMLElementVokelle::Set_ValueDouble(value);
    // Only crossing 1623 clears the flag; a change between two other condenser types keeps it, yet
    // still updates the loop below.
    if ((old == 1623) != (id == 1623))
        if (TXMLElementVokelle* efficiency = Sibling(*this, u"ChillerEficiency"))
            efficiency->Set_Mod(false);
    UpdateHotWaterLoopOf(ParentNode());
}

void TXMLEC_Chiller_Number::Set_Value(const QString& value)
{
    // Stored first, so the loop update finds the new count in the document.
    TXMLElementVokelle::Set_Value(value);
    UpdateHotWaterLoopOf(ParentNode());
}
