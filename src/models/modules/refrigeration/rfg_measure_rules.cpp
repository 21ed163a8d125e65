// When a measure applies, what its inputs must hold and how they are kept
// in the owner's key=value lines.

#include "framework/base/number_text.h"
#include "framework/template/stored_fields.h"
#include "framework/template/var_file.h"
#include "models/modules/base/msg_validation_list.h"
#include "models/modules/refrigeration/rfg_basics.h"
#include "models/modules/refrigeration/rfg_messages.h"
#include "models/modules/refrigeration/rfg_project.h"

namespace
{

using enum TOrvrfgTypeMesure;
using TRefroi = TOrvrfgCompressorTypeRefroi;
using TFamily = TOrvrfgTypeRefrigerant;

// Makes the name and value entry from which a message fills in its text.
QString Param(QStringView Name, const QString& Value)
{
    return TOrvPmeMsgParams::Make(Name, Value);
}

// The compressors linked to an object, in link order.
std::vector<TOrvrfgCompresseur*> LinkedCompressors(const TOrvrfgObject* Object)
{
    // An object with no list for compressors gives an empty vector, so the loops of the callers
    // simply do nothing. The cast relies on a list of type rctCompresseur holding compressors
    // alone.
    std::vector<TOrvrfgCompresseur*> compressors;
    if (const TOrvrfgLinks* links = Object->LinkList(TOrvrfgComponentType::rctCompresseur))
        for (TOrvrfgObject* linked : *links)
            compressors.push_back(static_cast<TOrvrfgCompresseur*>(linked));
    return compressors;
}

// Gives null both when the object has no zone list and when that list is empty.
TOrvrfgZone* FirstZone(const TOrvrfgObject* Object)
{
    const TOrvrfgLinks* zones = Object->LinkList(TOrvrfgComponentType::rctZone);
    return zones && zones->Count() > 0 ? static_cast<TOrvrfgZone*>(zones->GetItem(0)) : nullptr;
}

// rktrExistingThermosiphon is not counted here. The floating head rule accepts it as well and
// tests for it separately.
bool ThermosiphonCooled(TRefroi Cooling)
{
    return Cooling == TRefroi::rktrNewThermosiphon || Cooling == TRefroi::rktrThermosiphon;
}

// The kinds that a refrigerant with limitations excludes.
bool LimitedByRefrigerant(TOrvrfgTypeMesure Kind)
{
    switch (Kind) {
    case rmRefroiTSiphon:
    case rmElevSST:
    case rmReducSCT:
    case rmSousRefroi:
    case rmAutreKomp:
    case rmDechFlott:
        return true;
    default:
        return false;
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// Applicability

void TOrvrfgMesure::AddApplicabilityMessages() const
{
    // Messages are appended to EnabledList() and nothing is cleared here. The switch holds the
    // rules of each kind, and the refrigerant limitation shared by several kinds comes after it.
    TOrvrfgMsgValidationList& messages = EnabledList();
    const auto add = [&messages](int No, const QStringList& Parameters = {}) {
        messages.AddError(No, Parameters);
    };
    const TOrvrfgProject* project = Project();
    // Without a project or its item, both families stay rtrfIndefini and the project type
    // ptUndefined. Rules that demand a given family or type then report their message;
    // rmConvHaloAmmo, for example, adds 10106.
    const TOrvrfgProjectItem* item = project ? project->Info() : nullptr;
    const TFamily initial = item ? item->GetRefrigerant(0) : TFamily::rtrfIndefini;
    const TFamily final = item ? item->GetRefrigerant(1) : TFamily::rtrfIndefini;
    const TOrvProjectType kind = item ? item->TypeOfProj() : TOrvProjectType::ptUndefined;
    const bool existing = kind == TOrvProjectType::ptExistingBuilding;
    const bool v3 = project && project->IsV3();
    TOrvrfgObject* owner = OwnerObject();
    // The kinds of each owner type are only ever given to that type.
    auto* compressor = TypeOwner() == TOrvrfgComponentType::rctCompresseur && owner
                           ? static_cast<TOrvrfgCompresseur*>(owner)
                           : nullptr;
    // Null for an owner of another type, in which case the zone rules below are passed over rather
    // than reported.
    auto* zone =
        TypeOwner() == TOrvrfgComponentType::rctZone && owner ? static_cast<TOrvrfgZone*>(owner) : nullptr;

    switch (FTypeOfMes) {
    case rmRefroiTSiphon:
        if (compressor && !ThermosiphonCooled(compressor->TypeRefroi()))
            add(RfgMsg<13102>);
        break;
    case rmElevSST:
        if (compressor && !(compressor->DeltaTssT() > 0))
            add(RfgMsg<13103>);
        break;
    case rmReducSCT:
        if (compressor && !(compressor->AbaissementSCT() > 0))
            add(RfgMsg<13104>);
        break;
    case rmConvHaloAmmo:
        // Both ends of the conversion count: halocarbon before and ammonia after. Any other pair
        // is refused.
        if (!(final == TFamily::rtrfAmmoniac && initial == TFamily::rtrfHalocarbone))
            add(RfgMsg<10106>);
        break;
    case rmKompPerf:
        // The initial refrigerant matters only in an existing building, while the final one is
        // tested in each case.
        if (existing && initial != TFamily::rtrfHalocarbone)
            add(RfgMsg<10104>);
        if (final != TFamily::rtrfHalocarbone)
            add(RfgMsg<10102>);
        if (compressor && compressor->IsNew() == 0)
            add(RfgMsg<13100>);
        // The compressor must need strictly less kW/TR than its reference. With a reference of
        // 1.0, a value of 0.9 passes while 1.0 is refused.
        if (compressor && !(compressor->Reference().kWTR() > compressor->kWTR()))
            add(RfgMsg<13101>);
        break;
    case rmSousRefroi:
        // A V3 project skips the HFC condition. In other projects a missing item is refused like a
        // refrigerant that is not an HFC.
        if (!v3 && !(item && item->GetRefrigerantIsHFC(1)))
            add(RfgMsg<10105>);
        if (compressor && !compressor->SubCooling())
            add(RfgMsg<13108>);
        break;
    case rmDechFlott:
        AddFloatingHeadMessages();
        break;
    case rmSuraEvapPomp:
        if (!(item && item->FinalRefrigerantIsAmmoniac()))
            add(RfgMsg<10103>);
        break;
    case rmVanExpElecSysDX:
        if (final != TFamily::rtrfHalocarbone)
            add(RfgMsg<10102>);
        break;
    case rmDegivSonde:
        // The first compressor above 32 settles the matter, so the inner break leaves the loop
        // after one message. Exactly 32 is still accepted.
        if (owner)
            for (const TOrvrfgCompresseur* linked : LinkedCompressors(owner))
                if (linked->TempSatSuccion() > 32) {
                    add(RfgMsg<13111>);
                    break;
                }
        break;
    case rmDegivGazCho: {
        if (!existing)
            add(RfgMsg<10101>);
        if (final != TFamily::rtrfHalocarbone)
            add(RfgMsg<10102>);
        // MIN holds two limits for this kind: index 0 is the least number of units and index 1 the
        // least zone load. With a minimum of 3, an owner of 2 units gets message 12100 carrying
        // the 3.
        const int minimum = GetLibVarI(QStringLiteral("MIN"), 0);
        if (owner && owner->NumberOf() < minimum)
            add(RfgMsg<12100>, {Param(TOrvPmeMsgParams::ObjectNbOf, QString::number(minimum))});
        // Only the first linked zone is compared with the load limit. Without a linked zone the
        // load rule is not applied.
        if (const TOrvrfgZone* served = owner ? FirstZone(owner) : nullptr) {
            const double load = GetLibVarF(QStringLiteral("MIN"), 1);
            if (served->RequisRefrig().ChargeTotaleNette() < load)
                add(RfgMsg<11100>,
                    {Param(TOrvPmeMsgParams::ZoneChargeTotale, FormatNum(15, 0, false, load))});
        }
        break;
    }
    case rmCtrlChaufDal:
        if (zone && !zone->IsEntrepot())
            add(RfgMsg<11101>);
        if (!existing)
            add(RfgMsg<10101>);
        break;
    case rmCtrlMultKomp: {
        if (compressor && !compressor->IsChargPartielle())
            add(RfgMsg<13105>);
        // MIN is looked up by measure kind, so this limit is separate from the one read for
        // rmDegivGazCho.
        const int minimum = GetLibVarI(QStringLiteral("MIN"), 0);
        if (owner && owner->NumberOf() < minimum)
            add(RfgMsg<13106>, {Param(TOrvPmeMsgParams::ObjectNbOf, QString::number(minimum))});
        break;
    }
    case rmIsoThermEspRefr:
        if (zone && !zone->IsEntrepot())
            add(RfgMsg<11101>);
        // This kind asks for new construction, whereas rmDegivGazCho and rmCtrlChaufDal ask for an
        // existing building. An undefined project type fails either test.
        if (kind != TOrvProjectType::ptNewConstruction)
            add(RfgMsg<10100>);
        break;
    case rmEconomizer:
        if (compressor && !compressor->Economizer())
            add(RfgMsg<13110>);
        break;
    // Kinds without a case have no rule of their own. One of them, rmAutreKomp, can still be
    // refused by the refrigerant test below.
    default:
        break;
    }
    // Comes on top of the messages of the switch, so one measure can carry both.
    if (LimitedByRefrigerant(FTypeOfMes) && item && item->RefrigerantHaveLimitations())
        add(RfgMsg<13107>);
}

// Checks three things for a condenser: its heat recovery, the cooling of its linked compressors,
// and the feeding measure of the evaporators behind those compressors.
void TOrvrfgMesure::AddFloatingHeadMessages() const
{
    TOrvrfgMsgValidationList& messages = EnabledList();
    // The cast comes before the owner type is known, so condenser must not be used above the
    // return that tests it.
    const auto* condenser = static_cast<const TOrvrfgCondenseur*>(OwnerObject());
    if (!condenser || TypeOwner() != TOrvrfgComponentType::rctCondenseur)
        return;
    if (condenser->Recuperation())
        messages.AddError(RfgMsg<14100>, {});
    const std::vector<TOrvrfgCompresseur*> compressors = LinkedCompressors(condenser);
    for (const TOrvrfgCompresseur* compressor : compressors) {
        const TRefroi cooling = compressor->TypeRefroi();
        // Applies to compressors for which IsTypeVis() holds: they must have one of the three
        // thermosiphon kinds of cooling. One message stands for them all, hence the break.
        if (compressor->IsTypeVis() && cooling != TRefroi::rktrExistingThermosiphon &&
            !ThermosiphonCooled(cooling)) {
            messages.AddError(RfgMsg<13102>, {});
            break;
        }
    }
    // The head pressure may float only once every evaporator feeds well:
    // overfeeding on ammonia, electronic valves otherwise.
    const TOrvrfgProjectItem* item = Project() ? Project()->Info() : nullptr;
    const TOrvrfgTypeMesure needed =
        item && item->FinalRefrigerantIsAmmoniac() ? rmSuraEvapPomp : rmVanExpElecSysDX;
    // The break inside leaves only the evaporator loop, so each compressor can add one message,
    // naming the first inactive feeding measure found behind it.
    for (const TOrvrfgCompresseur* compressor : compressors) {
        const TOrvrfgLinks* evaporators = compressor->LinkList(TOrvrfgComponentType::rctEvaporateur);
        if (!evaporators)
            continue;
        for (const TOrvrfgObject* evaporator : *evaporators) {
            // An evaporator that lacks the measure altogether passes; only one that has it
            // inactive is reported.
            const TOrvrfgMesure* feeding = evaporator->GetMesure(needed, 0);
            if (feeding && !feeding->IsActive()) {
                messages.AddError(RfgMsg<15101>, {Param(TOrvPmeMsgParams::ObjectName, feeding->LongName())});
                break;
            }
        }
    }
}

// Defaults are applied after the base has taken the new state. Unchecking leaves the inputs as
// they are.
void TOrvrfgMesure::SetIsChecked(bool Value)
{
    TOrvrfgObject::SetIsChecked(Value);
    if (Value)
        FInputVar->ApplyDefaults();
}

// Library values are kept by measure kind, so the same Name can give different values for two
// measures.
int TOrvrfgMesure::GetLibVarI(const QString& Name, int Index) const
{
    return TOrvrfgMesures::GetLibVarI(FTypeOfMes, Name, Index);
}

double TOrvrfgMesure::GetLibVarF(const QString& Name, int Index) const
{
    return TOrvrfgMesures::GetLibVarF(FTypeOfMes, Name, Index);
}

// Numbers the active measures of the same kind in list order, and gives a tag only if there are at
// least two. If the first and third of three copies are active, the third gets "-2"; if it is the
// only active one, it gets no tag.
QString TOrvrfgMesure::indexTag() const
{
    const TOrvrfgObjects* list = Objects();
    if (!list || !IsActive())
        return QString();
    int count = 0;
    int position = 0;
    for (const TOrvrfgObject* object : *list) {
        const auto* other = static_cast<const TOrvrfgMesure*>(object);
        if (other->TypeOfMes() != FTypeOfMes || !other->IsActive())
            continue;
        ++count;
        if (other == this)
            position = count;
    }
    return count > 1 ? u'-' + QString::number(position) : QString();
}

// ---------------------------------------------------------------------------
// Inputs

void TOrvrfgMesInputVar::ApplyDefaults()
{
    // rmDechFlott is the one kind with defaults here; for other kinds the call has no effect.
    if (!FMesure || FMesure->TypeOfMes() != rmDechFlott)
        return;
    const TOrvrfgProject* project = FMesure->Project();
    const TOrvrfgProjectItem* item = project ? project->Info() : nullptr;
    // The numeric value of the final refrigerant picks the entry of TMIN, with 0 when there is no
    // item. Reordering that enumeration would therefore change which minimum is read.
    const int family = item ? static_cast<int>(item->GetRefrigerant(1)) : 0;
    MinTemperature = FMesure->GetLibVarF(QStringLiteral("TMIN"), family);
    // Raises the temperature to the minimum but never lowers it: with a minimum of 20, an input of
    // 15 becomes 20 and 25 stays. The negated test also replaces a value that is not a number.
    if (!(Temperature > MinTemperature))
        Temperature = MinTemperature;
}

// Evaluates the project's polynomial for the entered percentage and power, or gives 0 without a
// project.
double TOrvrfgMesInputVar::GetPolyEfficiency() const
{
    const TOrvrfgProject* project = FMesure ? FMesure->Project() : nullptr;
    return project ? project->GetPolyValue(Pourcentage, Puissance) : 0;
}

// Empties and refills the error list of the measure although the method is const, so the list
// matches the last answer. Inputs that belong to no measure count as valid.
bool TOrvrfgMesInputVar::GetIsValid() const
{
    if (!FMesure)
        return true;
    TOrvrfgMsgValidationList& messages = FMesure->ErrorsList();
    messages.Clear();
    // Does not stop at the first fault, so a measure with several wrong inputs gets a message for
    // each.
    const auto check = [&messages](bool Fault, int No) {
        if (Fault)
            messages.AddError(No, {});
    };
    const TOrvrfgProject* project = FMesure->Project();
    const bool v3 = project && project->IsV3();
    const bool existing =
        project && project->Info() && project->Info()->TypeOfProj() == TOrvProjectType::ptExistingBuilding;
    switch (FMesure->TypeOfMes()) {
    case rmAutreKomp:
        check(Desc.trimmed().isEmpty(), RfgMsg<15002>);
        break;
    case rmDechFlott:
        check(Temperature <= 0, RfgMsg<15003>);
        break;
    case rmSuraEvapPomp: {
        // Both limits of RR are allowed values: with 2 and 4, the numbers 2 to 4 pass and 5 fails.
        // The cap of 255 holds even if the library gives a higher limit.
        const int low = FMesure->GetLibVarI(QStringLiteral("RR"), 0);
        const int high = FMesure->GetLibVarI(QStringLiteral("RR"), 1);
        check(NumberOf < low || NumberOf > high || NumberOf > 255, RfgMsg<15004>);
        break;
    }
    case rmDegivGazCho:
        check(NumberOf < 1, RfgMsg<15005>);
        check(Puissance <= 0, RfgMsg<15006>);
        break;
    case rmEfvVentCond:
        check(Pourcentage <= 0, RfgMsg<15007>);
        // Only V3 uses Selection here, and it must then be 0 or 1.
        check(v3 && Selection != 0 && Selection != 1, RfgMsg<15023>);
        break;
    case rmCtrlChaufDal:
        check(Puissance <= 0, RfgMsg<15008>);
        break;
    case rmCtrlCablDraEvap:
        check(Puissance <= 0, RfgMsg<15009>);
        break;
    case rmIsoThermEspRefr:
        check(GetResistance(0) <= 0, RfgMsg<15010>);
        check(GetResistance(1) <= 0, RfgMsg<15011>);
        break;
    case rmReducInfil:
        // The first resistance is demanded only for an existing building, unlike rmIsoThermEspRefr
        // above, which demands both in each case. The second is demanded either way.
        check(existing && GetResistance(0) <= 0, RfgMsg<15013>);
        check(GetResistance(1) <= 0, RfgMsg<15014>);
        break;
    case rmReducGainInt:
        check(Puissance <= 0, RfgMsg<15015>);
        break;
    case rmAutreImpakChargRefr:
        check(Puissance <= 0, RfgMsg<15016>);
        break;
    case rmEfvPompSec:
        check(Desc.trimmed().isEmpty(), RfgMsg<15002>);
        check(NumberOf < 1, RfgMsg<15020>);
        check(Puissance <= 0, RfgMsg<15021>);
        // V3 does without the percentage, so leaving it at zero is a fault only in other projects.
        check(!v3 && Pourcentage <= 0, RfgMsg<15022>);
        check(NbHeures < 1, RfgMsg<15018>);
        break;
    default:
        break;
    }
    return messages.Count() == 0;
}

// Joins the kind, padded to two digits, and the copy index: kind 7 with index 1 gives "071", kind
// 12 with index 0 gives "120". The numeric value of the kind is thus part of the stored keys, and
// renumbering the kinds would detach inputs already saved.
QString TOrvrfgMesInputVar::StorageSuffix() const
{
    const int kind = FMesure ? static_cast<int>(FMesure->TypeOfMes()) : 0;
    const int index = FMesure ? FMesure->IndexOfMes() : 0;
    return (kind <= 9 ? QStringLiteral("0") : QString()) + QString::number(kind) + QString::number(index);
}

// Built once, on the first call, and used for both writing and reading, so that the two agree on
// the keys.
const TOrvFieldTable<TOrvrfgMesInputVar>& TOrvrfgMesInputVar::StoredFields()
{
    // Keys after "M" + the storage suffix.
    static const auto table = TOrvFieldTable<TOrvrfgMesInputVar>()
                                  .Text("D", &TOrvrfgMesInputVar::Desc)
                                  .Bool("B", &TOrvrfgMesInputVar::OnOFF)
                                  .Integer("N", &TOrvrfgMesInputVar::NumberOf)
                                  .Integer("H", &TOrvrfgMesInputVar::NbHeures)
                                  .Float("P", &TOrvrfgMesInputVar::Puissance)
                                  .Decimals(4)
                                  .Float("C", &TOrvrfgMesInputVar::Pourcentage)
                                  .Decimals(4)
                                  .Float("E", &TOrvrfgMesInputVar::Energie)
                                  .Decimals(4)
                                  .Float("T", &TOrvrfgMesInputVar::Temperature)
                                  .Decimals(4)
                                  .Float("R", &TOrvrfgMesInputVar::Ratio)
                                  .Decimals(4)
                                  .Integer("S", &TOrvrfgMesInputVar::Selection)
                                  .Float("R0", At(&TOrvrfgMesInputVar::FResistance, 0))
                                  .Decimals(4)
                                  .Float("R1", At(&TOrvrfgMesInputVar::FResistance, 1))
                                  .Decimals(4);
    return table;
}

// Automatic measures store nothing. For others the MES flag is written in each case, but the
// values only when the measure is checked. Suffix "071" gives the flag "MES071" and, for the
// power, "M071P".
void TOrvrfgMesInputVar::SaveInputs(TOrvvarList& Lines) const
{
    if (!FMesure || FMesure->IsAuto())
        return;
    const QString suffix = StorageSuffix();
    const bool checked = FMesure->IsChecked();
    Lines.addFmt(QStringLiteral("MES") + suffix, checked, true);
    if (checked)
        StoredFields().Write(*this, Lines, u'M' + suffix);
}

// The stored flag decides whether values are read or cleared, and a missing flag counts as
// unchecked. Clearing keeps old inputs from surviving a load. The checked state of the measure
// itself is not set here.
void TOrvrfgMesInputVar::LoadInputs(const TOrvvarList& Lines)
{
    if (!FMesure || FMesure->IsAuto())
        return;
    const QString suffix = StorageSuffix();
    if (Lines.GetVarBAt(Lines.LineOfKey(QStringLiteral("MES") + suffix), false))
        StoredFields().Read(*this, Lines, u'M' + suffix);
    else
        ClearValues();
}
