/*
 * Classifies HVAC systems by type code, supplies and checks their default settings, and keeps the
 * energies of their coils compatible. The numeric type and energy codes drive nearly every rule:
 * the kind tests read them, the default pressures and efficiencies depend on them, and the value
 * check uses both. A zone names its system through its "CVC" text, so the zones served are found
 * by comparing that text with the system's "Id". A check of a whole building groups the zones by
 * system once, hands each system its group, and ends by rebuilding the system's own zone lists.
 * The container methods take plain nodes and cast them, so callers need not know the system class.
 */
#include "document/zones/zone_sections.h"

#include "document/building/vocation.h"
#include "document/core/code_converters.h"
#include "document/core/document_host.h"
#include "document/core/engine_services.h"
#include "document/core/item_list.h"
#include "document/core/project_routines.h"
#include "document/core/regulation_bits.h"
#include "document/core/value_checks.h"
#include "document/zones/boiler_groups.h"
#include "document/zones/chiller_groups.h"
#include "document/zones/system_elements.h"
#include "document/zones/zone_refrigeration.h"

#include <QHash>
#include <QRegularExpression>

#include <cmath>
#include <initializer_list>

// ---- items of a building ----

double TXMLValueRecord::PeekNumber(QStringView Tag) const
{
    // The cast also covers a child that is not a value element: it reads as 0, like an absent one.
    const auto* value = dynamic_cast<const TXMLElementVokelle*>(FindChildNode(Tag));
    return value ? value->ValueAsDouble(0) : 0.0;
}

int TXMLValueRecord::PeekInteger(QStringView Tag) const
{
    const auto* value = dynamic_cast<const TXMLElementVokelle*>(FindChildNode(Tag));
    return value ? value->ValueAsInteger(0) : 0;
}

bool TXMLValueRecord::PeekFlag(QStringView Tag) const
{
    const auto* value = dynamic_cast<const TXMLElementVokelle*>(FindChildNode(Tag));
    return value && value->ValueAsBoolean(false);
}

QString TXMLValueRecord::PeekText(QStringView Tag) const
{
    // The look-ups by "Id" and by system read this for every zone: no
    // wrapper is needed for a text.
    return FindChildText(Tag);
}

// Only a child that was found is remembered. While the child is absent, Kept stays null and each
// call searches again, so a child added later is picked up. The text is read from the node on each
// call, so a changed value is seen at once.
QString TXMLValueRecord::PeekKept(TXMLNode*& Kept, QStringView Tag) const
{
    // A child leaves its element only by dying.
    if (!Kept || !Kept->IsAlive())
        Kept = FindChildNode(Tag);
    return Kept ? Kept->Text() : QString();
}

// Climbs exactly Levels parents: a system passes "Data" and "CVC" to reach its building (3), a
// zone passes its list, its category, the category list and "Zones" (5). The result is null when
// the tree ends early or when the node reached is not a building, so callers must test it.
template <int Levels> TXMLVocation* TXMLBuildingItem<Levels>::GetVocation() const
{
    const TXMLNode* node = this;
    for (int i = 0; node && i < Levels; ++i)
        node = node->ParentNode();
    return dynamic_cast<TXMLVocation*>(const_cast<TXMLNode*>(node));
}

// An item outside a building counts as part of an existing building, which also decides which
// default efficiencies it gets.
template <int Levels> TOrvProjectType TXMLBuildingItem<Levels>::GetProjectType() const
{
    TXMLVocation* building = GetVocation();
    const bool newConstruction = building && building->Get_Etude()->Get_New()->Get_ValueBoolean();
    return newConstruction ? TOrvProjectType::ptNewConstruction : TOrvProjectType::ptExistingBuilding;
}

// The template's members are defined in this source file, so each depth in use has to be
// instantiated here. An item class at another depth needs its own line, or its calls fail to link.
template class TXMLBuildingItem<3>;
template class TXMLBuildingItem<5>;

// ---- HVAC system ----

int TXMLCVC::SystemTypeId() const
{
    auto* type = FindChild<TXMLElementVokelle>(u"SystemType");
    return type ? type->ValueAsId() : 0;
}

namespace
{

bool IsIn(int Id, std::initializer_list<int> Ids)
{
    for (int candidate : Ids)
        if (candidate == Id)
            return true;
    return false;
}

// Reads an identifier without creating the child. An absent element gives 0, the same answer as a
// stored 0.
int IdOf(const TXMLNode& Item, QStringView Tag)
{
    auto* value = Item.FindChild<TXMLElementVokelle>(Tag);
    return value ? value->ValueAsId() : 0;
}

}  // namespace

// Tests the whole number, while the other kind tests compare the identifier from SystemTypeId. An
// absent type and a stored 0 are both undefined.
bool TXMLCVC::IsUndefinedKind() const
{
    auto* type = FindChild<TXMLElementVokelle>(u"SystemType");
    return !type || type->ValueAsInteger(0) == 0;
}

bool TXMLCVC::IsPZKind() const
{
    return IsIn(SystemTypeId(), {1211, 1212, 1217, 1218, 1219, 1220, 1221, 1222, 2004, 2005, 2006});
}

// The complement of IsPZKind among defined types, so a code that no list knows counts as MZ. An
// undefined system is neither.
bool TXMLCVC::IsMZKind() const
{
    return !IsUndefinedKind() && !IsPZKind();
}

bool TXMLCVC::IsAirKind() const
{
    return IsIn(SystemTypeId(), {1211, 1212, 1223, 1224, 2002, 2006});
}

bool TXMLCVC::IsIndKind() const
{
    return IsIn(SystemTypeId(), {1214, 1216, 2003});
}

bool TXMLCVC::IsDDuctKind() const
{
    return IsIn(SystemTypeId(), {1221, 1222, 2005});
}

bool TXMLCVC::IsAirOrIndKind() const
{
    return IsAirKind() || IsIndKind();
}

// Six types are MB whatever their settings. Types 2001 to 2004 and 2006 are MB only while the
// cooling system is not 2 and there is no preheating energy: type 2001 with cooling system 2 gives
// false here and true in IsAssemKind. Type 2005 is in neither list, so it is always assembled.
bool TXMLCVC::IsMBKind() const
{
    if (IsUndefinedKind())
        return false;
    const int type = SystemTypeId();
    if (IsIn(type, {1211, 1213, 1214, 1217, 1218, 1223}))
        return true;
    return IsIn(type, {2001, 2002, 2003, 2004, 2006}) && IdOf(*this, u"CVCCentralCoolingSystem") != 2 &&
           IdOf(*this, u"CVCCentralPreheatingEnergy") == 0;
}

bool TXMLCVC::IsAssemKind() const
{
    return !IsUndefinedKind() && !IsMBKind();
}

// The air kind is excluded even with a fan curve set: 2006 is both PZ and air, so it stays
// constant flow.
bool TXMLCVC::IsVariableFlow() const
{
    return IsPZKind() && !IsAirKind() && IdOf(*this, u"CVCCentralVentilationFanCurve") != 0;
}

bool TXMLCVC::IsConstantFlow() const
{
    return !IsUndefinedKind() && !IsVariableFlow();
}

// An absent cooling system reads as 0 and therefore answers true.
bool TXMLCVC::IsCoolingSystemNotKind1() const
{
    return IdOf(*this, u"CVCCentralCoolingSystem") != 1;
}

bool TXMLCVC::IsNotKind2006() const
{
    return SystemTypeId() != 2006;
}

// Any number other than the preheating and humidifier kinds selects the heating coil. The element
// is created when absent, so calling this can change the document.
TXMLElementVokelle* TXMLCVC::CoilEnergy(int Kind)
{
    switch (Kind) {
    case ckPreheating:
        return Value(u"CVCCentralPreheatingEnergy");
    case ckHumidifier:
        return Value(u"CVCCentralAirHumidifierEnergy");
    default:
        return Value(u"CVCCentralHeatingEnergy");
    }
}

TXMLElementVokelle* TXMLCVC::CoilEfficiency(int Kind)
{
    switch (Kind) {
    case ckPreheating:
        return Value(u"CVCCentralPreheatingEfficiency");
    case ckHumidifier:
        return Value(u"CVCCentralAirHumidifierEfficiency");
    default:
        return Value(u"CVCCentralHeatingEfficiency");
    }
}

// The heating energy is tested even when heating is not enabled, and an unset one (0) fails.
// Preheating and humidifier count only when enabled, and the humidifier has its own codes, 1090
// and 1091.
bool TXMLCVC::UsesElectricityOrHotWaterOnly()
{
    const int heating = CoilEnergy(ckHeating)->ValueAsId();
    if (heating != 1030 && heating != 1033)
        return false;
    if (Value(u"CVCCentralPreheatingEnabled")->ValueAsBoolean(false)) {
        const int preheating = CoilEnergy(ckPreheating)->ValueAsId();
        if (preheating != 1030 && preheating != 1033)
            return false;
    }
    if (Value(u"CVCCentralAirHumidifierEnabled")->ValueAsBoolean(false)) {
        const int humidifier = CoilEnergy(ckHumidifier)->ValueAsId();
        if (humidifier != 1090 && humidifier != 1091)
            return false;
    }
    return true;
}

// Looks at the three coils whether or not they are enabled. Heating on 1031 with a humidifier on
// 1093 mixes gas and propane and gives false; 1031 with 1092 is the same fuel and passes.
bool TXMLCVC::AreEnergiesConsistent()
{
    bool gas = false, propane = false;
    for (int kind : {ckPreheating, ckHeating, ckHumidifier}) {
        const int id = CoilEnergy(kind)->ValueAsInteger(0);
        gas = gas || id == 1031 || id == 1092;
        propane = propane || id == 1032 || id == 1093;
    }
    return !(gas && propane);
}

// A system without an "Id" must stop here, because zones without a system have an empty "CVC" text
// too and would otherwise be matched to it. The cast yields null unless the zone classes are
// installed, and the system then serves no zone.
std::vector<TXMLZone*> TXMLCVC::ServedZones()
{
    TXMLVocation* building = GetVocation();
    auto* zones = building ? dynamic_cast<TXMLZoneCategoryContainer*>(building->Get_Zones()) : nullptr;
    const QString id = Get_Id();
    if (!zones || id.isEmpty())
        return {};
    return zones->ZonesOfSystem(id);
}

int TXMLCVC::DirectCount(const std::vector<TXMLZone*>& Served)
{
    int direct = 0;
    for (TXMLZone* zone : Served)
        direct += zone->Get_IsIndirectCVC() <= 0 ? 1 : 0;
    return direct;
}

int TXMLCVC::GetDirectZoneCount()
{
    return DirectCount(ServedZones());
}

// Both figures come from one walk of the zones, so direct and indirect counts add up to the number
// served.
int TXMLCVC::GetIndirectZoneCount()
{
    const std::vector<TXMLZone*> served = ServedZones();
    return static_cast<int>(served.size()) - DirectCount(served);
}

// Compares nodes, not identifiers. With a null Zone, one served zone is enough for true.
bool TXMLCVC::IsServingOtherZone(const TXMLNode* Zone)
{
    for (TXMLZone* zone : ServedZones())
        if (zone != Zone)
            return true;
    return false;
}

// A system that serves no zone answers false, although no zone speaks against it. A zone without a
// category also makes the answer false.
bool TXMLCVC::IsExploitationOnly()
{
    const std::vector<TXMLZone*> zones = ServedZones();
    if (zones.empty())
        return false;
    for (TXMLZone* zone : zones) {
        TXMLZoneContainer* category = zone->GetCategory();
        if (!category || !category->HasOption(u"EXPLOITATION"))
            return false;
    }
    return true;
}

// The pressure is compared exactly with the default, and the zones are walked only when the two
// differ.
bool TXMLCVC::IsStaticPressureOverridden()
{
    return Value(u"CVCCentralStaticPressure")->Get_ValueDouble() != GetDefaultStaticPressure() &&
           IsExploitationOnly();
}

// Without preheating energy and with cooling system 0 or 1 the lower figures apply: type 2001 gets
// 1.3 instead of 2, and 2003 gets 3 instead of 4, while 2005 has 4 either way. Types outside 2001
// to 2006 get 0. TypeId replaces only the type; the preheating and cooling settings are still
// those of this system.
double TXMLCVC::GetDefaultStaticPressure(int TypeId)
{
    const int type = TypeId != 0 ? TypeId : SystemTypeId();
    const int cooling = IdOf(*this, u"CVCCentralCoolingSystem");
    if (IdOf(*this, u"CVCCentralPreheatingEnergy") == 0 && (cooling == 0 || cooling == 1)) {
        if (IsIn(type, {2001, 2002, 2006}))
            return 1.3;
        if (IsIn(type, {2003, 2004}))
            return 3;
        return type == 2005 ? 4 : 0;
    }
    if (IsIn(type, {2001, 2002, 2006}))
        return 2;
    return IsIn(type, {2003, 2004, 2005}) ? 4 : 0;
}

double TXMLCVC::GetDefaultReturnStaticPressure(int TypeId)
{
    const int type = TypeId != 0 ? TypeId : SystemTypeId();
    const int cooling = IdOf(*this, u"CVCCentralCoolingSystem");
    if (IdOf(*this, u"CVCCentralPreheatingEnergy") == 0 && (cooling == 0 || cooling == 1)) {
        if (IsIn(type, {2001, 2002, 2003, 2004, 2006}))
            return 0.6;
        return type == 2005 ? 1 : 0;
    }
    return type >= 2001 && type <= 2006 ? 1 : 0;
}

void TXMLCVC::ApplyDefaultPressures()
{
    Value(u"CVCCentralStaticPressure")->Set_DefModValueDouble(GetDefaultStaticPressure());
    Value(u"CVCCentralReturnStaticPressure")->Set_DefModValueDouble(GetDefaultReturnStaticPressure());
    Value(u"CVCCentralHeatingIntakeTemperature")->Set_DefModValueDouble(SystemTypeId() == 2006 ? 65 : 110);
}

// The reference data gives the inverse of the efficiency, so 1.25 becomes 1 / 1.25 = 0.8 and is
// returned as 80. For 1034 the coefficient itself is returned: 0.4 gives 2.5, not 250. A 0 is not
// inverted, which avoids a division by zero, and a negative result of a failed lookup stays
// negative.
double TXMLCVC::GetDefaultEfficiencyForEnergy(int EnergyId)
{
    TOrvHeatingSource source;
    if (EnergyId >= 1030 && EnergyId <= 1034)
        source = HeatingEnergyCodeToSource(EnergyId);
    else if (EnergyId >= 1090 && EnergyId <= 1093)
        source = HumidifierEnergyCodeToSource(EnergyId);
    else
        return 0;
    double efficiency = ReferenceData().GetDefaultHeatingSystemEfficiency(GetProjectType(), source);
    if (efficiency != 0)
        efficiency = 1 / efficiency;
    return EnergyId == 1034 ? Round2(efficiency) : Round2(efficiency * 100);
}

namespace
{

// The coil code and the humidifier code of one energy; -1 where it has none.
struct TEnergyPair
{
    int Coil = -1;
    int Humidifier = -1;
};

// The two code series do not run in parallel: 1031 goes with 1092 but 1033 with 1091, so one
// cannot be computed from the other by an offset. Code 1034 has no humidifier counterpart, and an
// unknown code gives -1 for both.
TEnergyPair PairOf(int EnergyId)
{
    switch (EnergyId) {
    case 1030:
    case 1090:
        return {1030, 1090};
    case 1031:
    case 1092:
        return {1031, 1092};
    case 1032:
    case 1093:
        return {1032, 1093};
    case 1033:
    case 1091:
        return {1033, 1091};
    case 1034:
        return {1034, -1};
    default:
        return {};
    }
}

}  // namespace

// A humidifier code can be answered by another coil: asked for 1092 with heating on 1031, it
// returns the heating efficiency. The tests for 0 or above keep a missing counterpart (-1) from
// matching. Whether the coil is enabled plays no part. Element is null exactly when the result is
// false.
bool TXMLCVC::GetEfficiencyForEnergy(int EnergyId, double& Number, double& ReferenceValue,
                                     TXMLElementVokelle*& Element)
{
    const TEnergyPair pair = PairOf(EnergyId);
    Element = nullptr;
    if (pair.Coil >= 0 && CoilEnergy(ckHeating)->ValueAsInteger(0) == pair.Coil)
        Element = CoilEfficiency(ckHeating);
    else if (pair.Coil >= 0 && CoilEnergy(ckPreheating)->ValueAsInteger(0) == pair.Coil)
        Element = CoilEfficiency(ckPreheating);
    else if (pair.Humidifier >= 0 && CoilEnergy(ckHumidifier)->ValueAsInteger(0) == pair.Humidifier)
        Element = CoilEfficiency(ckHumidifier);
    if (Element) {
        Number = Element->Get_ValueDouble();
        ReferenceValue = Element->Get_PEBCValueDouble();
        return true;
    }
    Number = ReferenceValue = GetDefaultEfficiencyForEnergy(EnergyId);
    return false;
}

// With heating changed to 1031 at 85, preheating on 1032 moves to 1031 and a humidifier on 1093
// moves to 1092, and both then take 85. A humidifier on 1090 keeps its energy and efficiency. An
// EnergyId that is neither gas nor propane converts no coil, but coils already on the same energy
// still take the efficiency.
void TXMLCVC::HarmonizeEnergies(int ChangedKind, int EnergyId, double Efficiency, double /*ReferenceEfficiency*/)
{
    const bool gas = EnergyId == 1031 || EnergyId == 1092;
    const bool propane = EnergyId == 1032 || EnergyId == 1093;
    const bool mod = CoilEfficiency(ChangedKind)->Get_Mod();
    const IOrvDocumentHost* host = OrvDocumentHost();
    const TEnergyPair pair = PairOf(EnergyId);
    for (int kind : {ckPreheating, ckHeating, ckHumidifier}) {
        if (kind == ChangedKind)
            continue;
        TXMLElementVokelle* energy = CoilEnergy(kind);
        const bool humidifier = kind == ckHumidifier;
        const int id = energy->ValueAsInteger(0);
        // The code this coil must leave: the opposite fuel, in the coil's own code series. The
        // value -1 stands for no conversion.
        const int from = gas ? (humidifier ? 1093 : 1032) : propane ? (humidifier ? 1092 : 1031) : -1;
        if (id == from) {
            const int to = gas ? (humidifier ? 1092 : 1031) : (humidifier ? 1093 : 1032);
            energy->Set_RawValueDouble(to);
            // The description goes with the identifier when the list is
            // there; list names are found without regard to case.
            if (const TOrvItemList* list = host ? host->GetListByName(energy->LocalName()) : nullptr)
                energy->Set_Value(list->GetItemByID(to).Description);
        }
        // Read again after the possible conversion, so a coil that has just changed fuel takes the
        // efficiency as well. The test for 0 or above excludes energies that have no code for this
        // coil.
        const int now = energy->ValueAsInteger(0);
        if (now == (humidifier ? pair.Humidifier : pair.Coil) && now >= 0) {
            CoilEfficiency(kind)->Set_RawValueDouble(Efficiency);
            CoilEfficiency(kind)->Set_Mod(mod);
        }
    }
}

namespace
{

// An efficiency as 1/B (B when 0), as the library gives its inverse.
double Inverse(double Value)
{
    return Value != 0 ? 1 / Value : Value;
}

// Position 0 of a list is its template and loops over systems start at 1. Without this item, the
// first system added would sit in the template's place and be skipped.
void EnsureTemplateItem(TXMLNode* Data)
{
    if (Data->ChildElements().empty())
        Data->AppendChild(u"DataItem");
}

}  // namespace

// Rounds before multiplying, so the percentage is whole: a reference value of 1.2 gives 0.8333,
// then 0.83, then 83. GetDefaultHeatingEfficiency rounds after multiplying and gives 83.33 for the
// same value.
double TXMLCVC::GetDefaultPreheatingEfficiency()
{
    const TOrvHeatingSource source = PreheatingEnergyCodeToSource(CoilEnergy(ckPreheating)->ValueAsId());
    return Round2(Inverse(ReferenceData().GetDefaultHeatingSystemEfficiency(GetProjectType(), source))) * 100;
}

// For energy 1034 the result is a coefficient, not a percentage, which matches the 1 to 10 range
// used in CheckValues.
double TXMLCVC::GetDefaultHeatingEfficiency()
{
    const int energy = CoilEnergy(ckHeating)->ValueAsId();
    const double inverse = Inverse(ReferenceData().GetDefaultHeatingSystemEfficiency(
        GetProjectType(), HeatingEnergyCodeToSource(energy)));
    return energy == 1034 ? Round2(inverse) : Round2(inverse * 100);
}

double TXMLCVC::GetDefaultHumidifierEfficiency()
{
    const TOrvHeatingSource source = HumidifierEnergyCodeToSource(CoilEnergy(ckHumidifier)->ValueAsId());
    return Round2(Inverse(ReferenceData().GetDefaultHeatingSystemEfficiency(GetProjectType(), source))) * 100;
}

// Divides a constant by the reference ratio instead of taking a percentage: a ratio of 0.25 gives
// 13.65. A ratio of 0 is returned as 0.
double TXMLCVC::GetDefaultCoolingEfficiency()
{
    const double ratio = ReferenceData().GetCoolingSystemEfficiency(GetProjectType(), OrvReference::cstDx);
    return Round2(ratio != 0 ? 3.41214163312794 / ratio : ratio);
}

// Bit 12 is first set by kind: off for an assembled system that is not dual-duct, on otherwise, so
// dual-duct type 1221 has it on. The pool rule comes afterwards because it overrides that result:
// type 1213, which is MB and MZ, starts with the bit on and loses it when its first zone is in a
// pool category.
void TXMLCVC::ResetRegulation()
{
    auto* regulation = As<TXMLEC_CVC_Regulation>(ChildNode(u"CVCCentralRegulation"));
    regulation->SetHighChoice(5);
    regulation->SetBit11(false);
    regulation->SetBit12(!(IsAssemKind() && !IsDDuctKind()));
    regulation->SetLowChoice(1);
    regulation->SetBit5(false);
    const std::vector<TXMLZone*> served = ServedZones();
    // At least one direct zone also means the list is not empty, which front() below requires.
    if (IsMBKind() && IsMZKind() && DirectCount(served) > 0) {
        // The first zone served, directly or not.
        TXMLZoneContainer* category = served.front()->GetCategory();
        if (category && category->HasOption(u"POOL"))
            regulation->SetBit12(false);
    }
    TXMLElementVokelle* recovery = Value(u"CVCCentralAirHeatRecoveryType");
    const IOrvDocumentHost* host = OrvDocumentHost();
    // The number and its description are written together from the same entry. Without a host or
    // without the list, the recovery type keeps its present value.
    if (const TOrvItemList* list = host ? host->GetListByName(recovery->LocalName()) : nullptr) {
        const TOrvItemOfList entry = list->DefaultItem();
        recovery->Set_ValueDouble(entry.ID);
        recovery->Set_Value(entry.Description);
    }
}

void TXMLCVC::CheckValues()
{
    CheckValues(ServedZones());
}

// The energy lists are repaired first, because the default efficiencies and their ranges are
// chosen from the energy codes. Served must hold the zones of this system: the stored counts and
// the zone lists are both taken from it.
void TXMLCVC::CheckValues(const std::vector<TXMLZone*>& Served)
{
    CheckListChoiceOrDefault(*Value(u"SystemType"), QStringLiteral("SystemType"), false);
    CheckListChoiceOrDefault(*CoilEnergy(ckPreheating), QStringLiteral("CVCCentralPreheatingEnergy"), false);
    ClampElementValue(*Value(u"CVCCentralPreheatingSetpoint"), false, 32, 32, 55);
    NormalizeElementBoolean(*Value(u"CVCCentralHeatingCapacityAutosize"), true);
    NormalizeElementBoolean(*Value(u"CVCCentralCoolingCapacityAutosize"), true);
    CheckListChoiceOrDefault(*CoilEnergy(ckHeating), QStringLiteral("CVCCentralHeatingEnergy"), false);
    CheckListChoiceOrDefault(*CoilEnergy(ckHumidifier), QStringLiteral("CVCCentralAirHumidifierEnergy"),
                             false);

    const double preheating = GetDefaultPreheatingEfficiency();
    const double heating = GetDefaultHeatingEfficiency();
    const double humidifier = GetDefaultHumidifierEfficiency();
    const double cooling = GetDefaultCoolingEfficiency();
    const bool hasPreheating = CoilEnergy(ckPreheating)->ValueAsId() != 0;
    // With no preheating energy, an efficiency down to 0 is accepted; with one, the range starts
    // at 50.
    ClampWithDefault(*CoilEfficiency(ckPreheating), preheating, hasPreheating ? 50 : 0, 100);
    const int heatingEnergy = CoilEnergy(ckHeating)->ValueAsId();
    // For energy 1030 both bounds equal the default, so no other efficiency can remain. When the
    // lookup failed the default is negative and cannot serve as a bound, so the general range of
    // 50 to 100 applies.
    if (heatingEnergy == 1030 && heating >= 0)
        ClampWithDefault(*CoilEfficiency(ckHeating), heating, heating, heating);
    else if (heatingEnergy == 1034)
        ClampWithDefault(*CoilEfficiency(ckHeating), heating, 1, 10);
    else
        ClampWithDefault(*CoilEfficiency(ckHeating), heating, 50, 100);
    ClampWithDefault(*Value(u"CVCCentralCoolingEfficiency"), cooling, 4, 30);
    const int humidifierEnergy = CoilEnergy(ckHumidifier)->ValueAsId();
    // Energy 0 and energy 1091 accept an efficiency from 0, the other humidifier energies from 50.
    ClampWithDefault(*CoilEfficiency(ckHumidifier), humidifier,
                     humidifierEnergy == 0 || humidifierEnergy == 1091 ? 0 : 50, 100);

    ClampElementValue(*Value(u"CVCCentralAirFlowRate"), false, 0, 0, 9999999);
    NormalizeElementBoolean(*Value(u"CVCCentralAutomaticAirFlowRate"), true);
    NormalizeElementBoolean(*Value(u"CVCCentralExhaustAirVentilator"), false);
    CheckListChoiceOrDefault(*Value(u"CVCCentralAirHeatRecoveryType"),
                             QStringLiteral("CVCCentralAirHeatRecoveryType"), false);

    // The counts are written from the zones just found, replacing whatever the document stored.
    const int direct = DirectCount(Served);
    Set_IsAssigned(direct);
    Set_IsIndirectAssigned(static_cast<int>(Served.size()) - direct);

    // Heating decides the common fuel when it burns gas or propane. Otherwise the conflict lies
    // between preheating and humidifier; preheating wins when enabled, else the humidifier. With
    // heating on 1030, disabled preheating on 1031 and a humidifier on 1093, preheating moves to
    // 1032.
    if (!AreEnergiesConsistent()) {
        int kind = ckHumidifier;
        if (heatingEnergy == 1031 || heatingEnergy == 1032)
            kind = ckHeating;
        else if (Value(u"CVCCentralPreheatingEnabled")->ValueAsBoolean(false))
            kind = ckPreheating;
        HarmonizeEnergies(kind, CoilEnergy(kind)->ValueAsInteger(0), CoilEfficiency(kind)->Get_ValueDouble(),
                          CoilEfficiency(kind)->Get_PEBCValueDouble());
    }

    ClampElementValue(*Value(u"CVCCentralHeatingIntakeTemperature"), true, 110, 50, 170);
    ClampElementValue(*Value(u"CVCCentralCoolingIntakeTemperature"), true, 55, 45, 70);
    ClampElementValue(*Value(u"CVCCentralStaticPressure"), true, GetDefaultStaticPressure(), 0, 15);
    ClampElementValue(*Value(u"CVCCentralReturnStaticPressure"), true, GetDefaultReturnStaticPressure(), 0,
                      15);
    ClampElementValue(*Value(u"CVCCentralAirHeatRecoveryEfficiency"), true, 0, 0, 100);
    ClampElementValue(*Value(u"CVCCentralAirMinimumRelativeHumidity"), true, 30, 20, 80);
    Get_CVCCentralDuct1()->CheckDuctValues();
    Get_CVCCentralDuct2()->CheckDuctValues();
    // Rebuilt from the same zones as the counts above, so the lists and counters agree after the
    // check.
    RebuildZoneLists(Served);
}

namespace
{

// Defaults of the first duct, then of the second, in the order of the
// check.
const struct
{
    // Lower is the smallest value allowed for either duct; the upper bound of 120 is common to the
    // four rows and stands in CheckDuctValues.
    QStringView Tag;
    double Lower, First, Second;
} DuctTemperatures[] = {
    {u"HighIntakeTemperature", 0, 65, 110},
    {u"LowIntakeTemperature", 0, 55, 70},
    {u"HighExteriorTemperature", 20, 65, 70},
    {u"LowExteriorTemperature", 20, 55, 32},
};

}  // namespace

// The element's own name decides which defaults apply, and a name other than "CVCCentralDuct1"
// counts as the second duct. LowExteriorTemperature thus defaults to 55 on the first duct and 32
// on the second, within 20 to 120 on both.
void TXMLCVCDuct::CheckDuctValues()
{
    const bool first = LocalName().compare(u"CVCCentralDuct1", Qt::CaseInsensitive) == 0;
    for (const auto& row : DuctTemperatures)
        ClampElementValue(*Value(row.Tag), true, first ? row.First : row.Second, row.Lower, 120);
}

void TXMLCVCDuct::ResetDuctValues()
{
    const bool first = LocalName().compare(u"CVCCentralDuct1", Qt::CaseInsensitive) == 0;
    for (const auto& row : DuctTemperatures) {
        TXMLElementVokelle* temperature = Value(row.Tag);
        temperature->Set_ValueDouble(first ? row.First : row.Second);
        // Cleared after the value is written, so a mark raised by that write does not remain.
        temperature->Set_PropChanged(false);
    }
}

// Starts at 1 to leave the template's regulation untouched. Each system looks up its own zones,
// unlike the grouped check in CheckAllCVCValues.
void TXMLCVCContainer::ResetRegulations()
{
    TXMLCVCDataContainer* systems = Get_Data();
    for (int i = 1; i < systems->Count(); ++i)
        systems->Get_Item(i)->ResetRegulation();
}

void TXMLCVCContainer::CheckValues()
{
    Get_Data()->CheckAllCVCValues();
}

// Grouping the zones beforehand spares each system a walk of its own. The building is two levels
// up, past the "CVC" element; without zone categories there, the systems are still checked, with
// no zones.
void TXMLCVCDataContainer::CheckAllCVCValues()
{
    EnsureTemplateItem(this);
    // The zones of every system in one walk.
    QHash<QString, std::vector<TXMLZone*>> served;
    TXMLNode* building = ParentNode() ? ParentNode()->ParentNode() : nullptr;
    if (TXMLZoneCategoryDataContainer* zones = ZoneCategoriesOf(building))
        for (TXMLZone* zone : zones->RealZones())
            served[zone->PeekCVC()].push_back(zone);
    for (int i = 1; i < Count(); ++i) {
        TXMLCVC* system = Get_Item(i);
        const QString id = system->Get_Id();
        // Zones without a system are grouped under the empty text, so a system without an "Id" is
        // given an empty list instead of that group. An "Id" that no zone names also yields an
        // empty list.
        system->CheckValues(id.isEmpty() ? std::vector<TXMLZone*>() : served.value(id));
    }
}

bool TXMLCVCContainer::IsStaticPressureOverridden(TXMLNode* System)
{
    auto* system = dynamic_cast<TXMLCVC*>(System);
    return system && system->IsStaticPressureOverridden();
}

bool TXMLCVCContainer::ServesOnlyExploitationZones(TXMLNode* System)
{
    auto* system = dynamic_cast<TXMLCVC*>(System);
    return system && system->IsExploitationOnly();
}

// Reads the system's stored zone lists, not the zones' "CVC" texts, so the result is as current as
// the last rebuild or assignment. A listed "Id" may no longer lead to a zone, hence the null test.
// Absent flows add 0 and create nothing.
double TXMLCVCContainer::GetServedExhaustFlow(TXMLNode* System)
{
    auto* system = dynamic_cast<TXMLCVC*>(System);
    if (!system)
        return 0;
    double flow = 0;
    const auto add = [&flow](TXMLZone* Zone) {
        if (Zone)
            flow += Zone->PeekNumber(u"ZonesEshaustDevicesFlow") +
                    Zone->PeekNumber(u"ZonesCookingExhaustDevicesFlow");
    };
    for (int i = 0; i < system->DirectZoneListCount(); ++i)
        add(system->GetDirectZone(i));
    for (int i = 0; i < system->IndirectZoneListCount(); ++i)
        add(system->GetIndirectZone(i));
    return flow;
}

double TXMLCVCContainer::GetDefaultStaticPressure(TXMLNode* System)
{
    auto* system = dynamic_cast<TXMLCVC*>(System);
    return system ? system->GetDefaultStaticPressure() : 0;
}

// A null node or one that is not a system answers true here, whereas the other tests on a system
// in this container answer false.
bool TXMLCVCContainer::UsesChilledWaterCoil(TXMLNode* System)
{
    auto* system = dynamic_cast<TXMLCVC*>(System);
    return !system || system->UsesChilledWaterCoil();
}

bool TXMLCVCContainer::IsAllElectric()
{
    return Get_Data()->AreAllCVCElectricOrHotWater();
}

// The hooks are static, so the choice holds for every document in the process. The look-ups that
// cast to these classes find nothing in sections built as the plain ones. A hook added here also
// needs its reset in ResetZoneClasses.
void InstallZoneClasses()
{
    IXMLZoneCategoryContainer::InstalledClass = &TXMLNodeFactoryOf<TXMLZoneCategoryContainer>;
    IXMLPlenumContainer::InstalledClass = &TXMLNodeFactoryOf<TXMLPlenumContainer>;
    IXMLCVCContainer::InstalledClass = &TXMLNodeFactoryOf<TXMLCVCContainer>;
    IXMLChaudiereContainer::InstalledClass = &TXMLNodeFactoryOf<TXMLChaudiereContainer>;
    IXMLRefroidisseurContainer::InstalledClass = &TXMLNodeFactoryOf<TXMLRefroidisseurContainer>;
}

void ResetZoneClasses()
{
    IXMLZoneCategoryContainer::InstalledClass = nullptr;
    IXMLPlenumContainer::InstalledClass = nullptr;
    IXMLCVCContainer::InstalledClass = nullptr;
    IXMLChaudiereContainer::InstalledClass = nullptr;
    IXMLRefroidisseurContainer::InstalledClass = nullptr;
}
