/*
 * Implements one HVAC system: the zones it serves, its controls, its description and its place in
 * the list. Served zones are kept as "Id" lists, direct and indirect, and looked up in the
 * building when needed; the assignment counters are separate from them. The control getters hide
 * where a setting is stored, in regulation bits or in an element of its own, so comparison and
 * description use them instead of reading elements directly. Deleting and renaming act on the
 * companion too, but are refused on a proposed copy.
 */
#include "document/building/vocation.h"
#include "document/core/document_dialogs.h"
#include "document/core/hvac_code_converters.h"
#include "document/core/unique_id.h"
#include "document/zones/mirrored_item_questions.h"
#include "document/zones/zone_sections.h"
#include "framework/base/number_format.h"
#include "framework/base/orv_exception.h"

#include <algorithm>

namespace
{

int IdOf(const TXMLNode& Item, QStringView Tag)
{
    // Reads without creating: a missing element gives 0, which the tests below treat as "none
    // chosen".
    auto* value = Item.FindChild<TXMLElementVokelle>(Tag);
    return value ? value->ValueAsId() : 0;
}

// The text of a value element; empty when it is missing.
QString ValueText(const TXMLNode& Item, QStringView Tag)
{
    auto* value = Item.FindChild<TXMLElementVokelle>(Tag);
    return value ? value->Get_Value() : QString();
}

// One choice or flag of the regulation bits; 0 without them.
template <class T> T RegulationChoice(const TXMLNode& System, T (TXMLEC_CVC_Regulation::*Getter)() const)
{
    // The getter is passed as a member pointer, so a missing regulation element is handled in one
    // place; T{} is then 0 or false.
    auto* regulation = System.FindChild<TXMLEC_CVC_Regulation>(u"CVCCentralRegulation");
    return regulation ? (regulation->*Getter)() : T{};
}

void AddListed(std::vector<QString>& List, const QString& Id)
{
    // Listing a zone twice has no effect, so the size of a list stays the number of its zones.
    if (std::find(List.begin(), List.end(), Id) == List.end())
        List.push_back(Id);
}

void RemoveListed(std::vector<QString>& List, const QString& Id)
{
    auto found = std::find(List.begin(), List.end(), Id);
    // The last entry fills the gap, so the order is not kept: removing B from A, B, C, D leaves A,
    // D, C. Positions used with GetDirectZone or GetIndirectZone are no longer valid after a
    // removal.
    if (found == List.end())
        return;
    *found = List.back();
    List.pop_back();
}

// Unassigns the zones of the system, then takes it out of its list.
void RemoveSystem(TXMLCVC& System)
{
    // The zones are released first, while the "Id" they refer to can still be read from the
    // system.
    if (TXMLZoneCategoryDataContainer* zones = ZoneCategoriesOf(System.GetVocation()))
        zones->UnassignCVC(System.Get_Id());
    System.ParentNode()->DeleteChild(&System);
}

}  // namespace

TXMLNodeFactory TXMLCVC::FactoryFor(QStringView tag) const
{
    if (TXMLNodeFactory factory = TXMLNode::FactoryFor(tag))
        return factory;
    return &TXMLNodeFactoryOf<TXMLElementVokelle>;
}

bool TXMLCVC::IsProposedCopy()
{
    // A system of the proposed building without a companion is an original of its own and may be
    // changed there.
    return !IsCVCInReferenceBuilding(this) && HasCompanion();
}

// ---- zones served ----

int TXMLCVC::IncAssigned()
{
    Set_IsAssigned(Get_IsAssigned() + 1);
    return Get_IsAssigned();
}

int TXMLCVC::DecAssigned()
{
    // The counter stops at 0, so a surplus release cannot make it negative and swallow the next
    // assignment.
    Set_IsAssigned(std::max(0, Get_IsAssigned() - 1));
    return Get_IsAssigned();
}

int TXMLCVC::IncIndirectAssigned()
{
    Set_IsIndirectAssigned(Get_IsIndirectAssigned() + 1);
    return Get_IsIndirectAssigned();
}

int TXMLCVC::DecIndirectAssigned()
{
    Set_IsIndirectAssigned(std::max(0, Get_IsIndirectAssigned() - 1));
    return Get_IsIndirectAssigned();
}

TXMLZone* TXMLCVC::ListedZone(const std::vector<QString>& List, int I)
{
    // A wrong position is a caller's error and throws, while a building without zone categories
    // gives null. Callers must therefore test the zone even for a valid position.
    if (I < 0 || I >= static_cast<int>(List.size()))
        throw EOrvException(QStringLiteral("Index de liste hors limites (%1)").arg(I));
    TXMLZoneCategoryDataContainer* zones = ZoneCategoriesOf(GetVocation());
    return zones ? zones->FindZoneById(List[static_cast<std::size_t>(I)]) : nullptr;
}

TXMLZone* TXMLCVC::GetDirectZone(int I)
{
    return ListedZone(FDirectZoneList, I);
}

TXMLZone* TXMLCVC::GetIndirectZone(int I)
{
    return ListedZone(FIndirectZoneList, I);
}

void TXMLCVC::RebuildZoneLists()
{
    RebuildZoneLists(ServedZones());
}

void TXMLCVC::RebuildZoneLists(const std::vector<TXMLZone*>& Served)
{
    // Both lists are emptied first, so zones no longer served disappear. A zone with a counter of
    // 0 or less is direct, from 1 on indirect; each goes into one list. Entries are appended
    // without a duplicate test, so Served should name each zone once.
    FDirectZoneList.clear();
    FIndirectZoneList.clear();
    for (TXMLZone* zone : Served)
        (zone->Get_IsIndirectCVC() <= 0 ? FDirectZoneList : FIndirectZoneList).push_back(zone->Get_Id());
}

void TXMLCVC::AddDirectZone(TXMLZone& Zone)
{
    AddListed(FDirectZoneList, Zone.Get_Id());
}

void TXMLCVC::AddIndirectZone(TXMLZone& Zone)
{
    AddListed(FIndirectZoneList, Zone.Get_Id());
}

void TXMLCVC::RemoveDirectZone(TXMLZone& Zone)
{
    RemoveListed(FDirectZoneList, Zone.Get_Id());
}

void TXMLCVC::RemoveIndirectZone(TXMLZone& Zone)
{
    RemoveListed(FIndirectZoneList, Zone.Get_Id());
}

bool TXMLCVC::HasSameZones(TXMLCVC& Other)
{
    // Equal sizes are needed for the loop below: as a list holds no "Id" twice, finding each
    // direct one in the other list then proves equality, and no pass in the opposite direction is
    // needed. A, B against B, a matches, because case is ignored.
    if (GetDirectZoneCount() != Other.GetDirectZoneCount() ||
        GetIndirectZoneCount() != Other.GetIndirectZoneCount())
        return false;
    for (const QString& id : FDirectZoneList) {
        const auto same = [&id](const QString& other) { return other.compare(id, Qt::CaseInsensitive) == 0; };
        if (std::none_of(Other.FDirectZoneList.begin(), Other.FDirectZoneList.end(), same))
            return false;
    }
    return true;
}

double TXMLCVC::GetAirFlowPerArea()
{
    double area = 0;
    for (TXMLZone* zone : ServedZones())
        area += zone->PeekNumber(u"ZonesArea");
    // Without served area the result is 0, which also avoids the division. A flow of 25 over 200
    // of area is 0.125 and gives 0.13, since halves are rounded away from zero.
    return area > 0 ? RoundHalfAwayFromZero(PeekNumber(u"CVCCentralAirFlowRate") / area, 2) : 0;
}

// ---- controls and kind ----

namespace
{

// The types whose controls are regulation bits.
bool HasRegulationBits(int TypeId)
{
    // Both ends belong to the range: 1211 and 1224 use the bits, 1210 and 1225 their separate
    // elements. The getters below share this test, so a new type with bits has to be added here
    // only.
    return TypeId >= 1211 && TypeId <= 1224;
}

}  // namespace

int TXMLCVC::GetFanControlKind()
{
    // The kind is tested before the storage, so a setting left over from an earlier type does not
    // show through for a kind without this control.
    if (!IsPZKind() || IsAirKind())
        return 0;
    if (HasRegulationBits(SystemTypeId()))
        return RegulationChoice(*this, &TXMLEC_CVC_Regulation::GetHighChoice);
    return static_cast<int>(FanCurveCodeToVentilatorCurve(IdOf(*this, u"CVCCentralVentilationFanCurve")));
}

bool TXMLCVC::GetRegulationFlag11()
{
    return !IsAirOrIndKind() && HasRegulationBits(SystemTypeId()) &&
           RegulationChoice(*this, &TXMLEC_CVC_Regulation::GetBit11);
}

bool TXMLCVC::GetHasSetPointReset()
{
    if (IsAirOrIndKind())
        return false;
    if (HasRegulationBits(SystemTypeId()))
        return RegulationChoice(*this, &TXMLEC_CVC_Regulation::GetBit12);
    return PeekFlag(u"CVCCentralVentilationSetPointReset");
}

int TXMLCVC::GetEconomizerMode()
{
    // Air and Ind kinds answer 1, not 0: in GetDescription, 0 is the undefined mode and 1 the
    // constant one.
    if (IsAirOrIndKind())
        return 1;
    if (HasRegulationBits(SystemTypeId()))
        return RegulationChoice(*this, &TXMLEC_CVC_Regulation::GetMidChoice);
    return static_cast<int>(OutsideAirControlCodeToType(IdOf(*this, u"CVCCentralOutsideAirControl")));
}

int TXMLCVC::GetSupplyTemperatureMode()
{
    // Outside the PZ kind the answer is 0, which GetDescription writes as undefined.
    if (!IsPZKind())
        return 0;
    if (HasRegulationBits(SystemTypeId()))
        return RegulationChoice(*this, &TXMLEC_CVC_Regulation::GetLowChoice);
    return static_cast<int>(InputAirTemperatureCodeToMode(IdOf(*this, u"CVCCentralInputAirTemperatureMode")));
}

bool TXMLCVC::GetHasCO2Sensor()
{
    // The kind matters only for the types with regulation bits; for the others the flag element
    // alone decides.
    if (HasRegulationBits(SystemTypeId()))
        return !IsAirOrIndKind() && RegulationChoice(*this, &TXMLEC_CVC_Regulation::GetBit5);
    return PeekFlag(u"CVCCentralOutSideAirCO2Sensor");
}

bool TXMLCVC::HasPreheating() const
{
    return IdOf(*this, u"CVCCentralPreheatingEnergy") != 0;
}

bool TXMLCVC::HasCooling() const
{
    return IdOf(*this, u"CVCCentralCoolingSystem") != 0;
}

bool TXMLCVC::HasHumidifier() const
{
    return IdOf(*this, u"CVCCentralAirHumidifierEnergy") != 0;
}

bool TXMLCVC::HasHeatRecovery()
{
    // Type 1166 counts as no recovery even when the flag is set. A missing type reads as 0 and
    // leaves the decision to the flag.
    return PeekFlag(u"CVCCentralAirHeatRecoveryEnabled") &&
           IdOf(*this, u"CVCCentralAirHeatRecoveryType") != 1166;
}

bool TXMLCVC::IsSameKindAs(TXMLCVC& Other)
{
    // Heating and preheating must agree in their energy code, whereas cooling, recovery and
    // humidifier only have to be present or absent in both. Two systems with different cooling
    // codes can therefore still be of the same kind. Controls are compared as the getters report
    // them, so leftovers that do not apply to the kind cause no difference.
    return SystemTypeId() == Other.SystemTypeId() && HasPreheating() == Other.HasPreheating() &&
           IdOf(*this, u"CVCCentralPreheatingEnergy") == IdOf(Other, u"CVCCentralPreheatingEnergy") &&
           IdOf(*this, u"CVCCentralHeatingEnergy") == IdOf(Other, u"CVCCentralHeatingEnergy") &&
           HasCooling() == Other.HasCooling() && HasHeatRecovery() == Other.HasHeatRecovery() &&
           HasHumidifier() == Other.HasHumidifier() &&
           GetSupplyTemperatureMode() == Other.GetSupplyTemperatureMode() &&
           GetHasCO2Sensor() == Other.GetHasCO2Sensor() &&
           GetHasSetPointReset() == Other.GetHasSetPointReset() &&
           GetEconomizerMode() == Other.GetEconomizerMode() && IsVariableFlow() == Other.IsVariableFlow();
}

QString TXMLCVC::GetDescription()
{
    // The position in each table is the mode number, so the entries must keep the order of the
    // modes.
    static const QString supplyModes[] = {
        QStringLiteral("Température d'alimentation : Indéfini"),
        QStringLiteral("Température d'alimentation : constante"),
        QStringLiteral("Température d'alimentation : Ajustement saisonnier"),
        QStringLiteral("Température d'alimentation : selon les températures des zones"),
    };
    static const QString economizerModes[] = {
        QStringLiteral("Cycle économiseur : Indéfini"),
        QStringLiteral("Cycle économiseur : constant"),
        QStringLiteral("Cycle économiseur : selon température"),
        QStringLiteral("Cycle économiseur : sonde enthalpique"),
    };
    QStringList lines;
    // The type and heating lines are written even when their text is empty; the other equipment
    // gets a line only when present.
    lines << QStringLiteral("Type : %1").arg(ValueText(*this, u"SystemType"));
    if (HasPreheating())
        lines << QStringLiteral("Préchauffage : %1").arg(ValueText(*this, u"CVCCentralPreheatingEnergy"));
    lines << QStringLiteral("Chauffage : %1").arg(ValueText(*this, u"CVCCentralHeatingEnergy"));
    if (HasCooling())
        lines << QStringLiteral("Refroidissement présent");
    if (HasHeatRecovery())
        lines << QStringLiteral("Récupérateur présent");
    if (HasHumidifier())
        lines << QStringLiteral("Humidificateur présent");
    // The range test protects the table access: a mode outside 0 to 3 gives no line.
    if (const int mode = GetSupplyTemperatureMode(); mode >= 0 && mode <= 3)
        lines << supplyModes[mode];
    if (GetHasCO2Sensor())
        lines << QStringLiteral("Sonde CO2 présent");
    if (GetHasSetPointReset())
        lines << QStringLiteral("remise au point de consigne présent");
    if (const int mode = GetEconomizerMode(); mode >= 0 && mode <= 3)
        lines << economizerModes[mode];
    if (IsVariableFlow())
        lines << QStringLiteral("Débit Variable");
    return lines.join(u'\n') + u'\n';
}

QString TXMLCVC::BuildShortCode()
{
    QString code;
    if (IsUndefinedKind()) {
        code = QStringLiteral("Non défini");
    } else {
        // The parts follow a fixed order: a PZ system of Air kind, MB and with variable flow
        // becomes "PZAir-MB-Var"; one that is not PZ, Air or MB and has constant flow becomes
        // "MZ-Assem-Con".
        code = IsPZKind() ? QStringLiteral("PZ") : QStringLiteral("MZ");
        if (IsAirKind())
            code += QStringLiteral("Air");
        code += IsMBKind() ? QStringLiteral("-MB") : QStringLiteral("-Assem");
        code += IsVariableFlow() ? QStringLiteral("-Var") : QStringLiteral("-Con");
        if (IsIndKind())
            code += QStringLiteral("-Ind");
        if (IsDDuctKind())
            code += QStringLiteral("-DDuct");
    }
    // Building the code also renames the system and its companion, replacing a name the user gave.
    // An undefined kind renames them too.
    Set_DisplayName(code);
    if (TXMLCVC* companion = CompanionCVC())
        companion->Set_DisplayName(code);
    return code;
}

bool TXMLCVC::ApplyDefaultEfficiencies(bool Preheating, bool Heating, bool Cooling, bool Humidifier)
{
    const auto apply = [](TXMLElementVokelle& Element, double Default) {
        // A failed lookup records nothing.
        if (Default < 0)
            return;
        // The default becomes both the current value and the programme number, so a value entered
        // by hand is lost. A default of 0 is written as well.
        Element.Set_ValueDouble(Default);
        Element.Set_PEBCValueDouble(Default);
    };
    // Each flag guards its lookup too, so coils not asked for are left alone. The method returns
    // true even when a lookup failed.
    if (Preheating)
        apply(*CoilEfficiency(ckPreheating), GetDefaultPreheatingEfficiency());
    if (Heating)
        apply(*CoilEfficiency(ckHeating), GetDefaultHeatingEfficiency());
    if (Cooling)
        apply(*Get_CVCCentralCoolingEfficiency(), GetDefaultCoolingEfficiency());
    if (Humidifier)
        apply(*CoilEfficiency(ckHumidifier), GetDefaultHumidifierEfficiency());
    return true;
}

// ---- the system in its list ----

TXMLCVC* TXMLCVC::CloneCVC()
{
    auto* copy = As<TXMLCVC>(ParentNode()->AppendDeepCopy(*this));
    // The copy stands in the same list as its source, so it needs an "Id" of its own; zones are
    // tied to a system by that "Id".
    copy->Set_Id(GenerateUniqueID());
    return copy;
}

bool TXMLCVC::DeleteCVC(bool MirrorDelete, bool Ask)
{
    // Copies are removed through their reference system, so the refusal comes before any question.
    if (IsProposedCopy())
        return false;
    TXMLCVC* companion = CompanionCVC();
    bool withCompanion = false;
    if (!ConfirmMirroredDeletion(Get_DisplayName(), Ask, MirrorDelete,
                                 companion && companion->GetIsProposedChanged(),
                                 QStringLiteral("Voulez-vous supprimer le CVCA correspondant dans le "
                                                "bâtiment proposé?"),
                                 withCompanion))
        return false;
    // Consent alone is not enough: MirrorDelete may be set for a system that has no companion.
    withCompanion = withCompanion && companion;
    if (withCompanion)
        RemoveSystem(*companion);
    // This system goes last, after its companion, because no member may be used once its node is
    // deleted.
    RemoveSystem(*this);
    return true;
}

bool TXMLCVC::RenameCVC(const QString& NewName)
{
    if (IsProposedCopy())
        return false;
    QString name;
    if (!AskItemName(NewName, Get_DisplayName(), QStringLiteral("Renommer le système CVCA : "),
                     QStringLiteral("Entrez le nouveau nom du système :"), name))
        return false;
    Set_DisplayName(name);
    // The companion takes the name without a further question, which keeps the pair recognisable
    // in both buildings.
    if (TXMLCVC* companion = CompanionCVC())
        companion->Set_DisplayName(name);
    return true;
}
