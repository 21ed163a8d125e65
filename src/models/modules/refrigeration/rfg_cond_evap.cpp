/*
 * Computes the electric power of the motors in evaporators and condensers, and checks, stores and
 * copies the data behind it. An entered efficiency in percent goes through PolyValue() to become a
 * fraction, and GetMotorKW() turns that fraction, a motor count and a power in hp into kW. Some
 * getters return 0 for values that do not count under the project's rules or the condenser type;
 * calculation, copying and saving go through them, so such values leave the object as 0. In
 * validation, loading, saving and copying, each class runs its base class first and then adds its
 * own part.
 */
#include "models/modules/refrigeration/rfg_cond_evap.h"

#include "framework/base/number_format.h"
#include "models/modules/refrigeration/rfg_measure.h"
#include "models/modules/refrigeration/rfg_messages.h"
#include "models/modules/refrigeration/rfg_project.h"

#include <algorithm>

namespace
{

using enum TOrvrfgComponentType;
using enum TOrvrfgLinkType;

// 1 kW in hp, as the refrigeration model uses it.
constexpr double kHpPerKw = 1.3410221084277331896;
// 1 Btu/h in kW.
constexpr double kKwPerBtuh = 0.00029307107017222236;

}  // namespace

// Two motors of 10 hp at an efficiency of 0.9 give 20 / 1.341 / 0.9, about 16.6 kW. The division
// by the efficiency turns shaft power into the power drawn.
double GetMotorKW(double Count, double Efficiency, double Power)
{
    if (Efficiency == 0)
        return 0;
    return Count * Power / kHpPerKw / Efficiency;
}

// ---------------------------------------------------------------------------

TOrvrfgCondEvap::TOrvrfgCondEvap(TOrvrfgObjects* cObjects) : TOrvrfgObject(cObjects, nullptr)
{
    FNumberOf = 0;
}

bool TOrvrfgCondEvap::IsV3() const
{
    // A component without a project counts as not version 3, so its entered efficiencies stay in
    // use.
    return Project() && Project()->IsV3();
}

double TOrvrfgCondEvap::PolyValue(double Efficiency, double Power) const
{
    // Without a project there is no motor curve: 90 % simply becomes 0.9, and an entered 0 stays
    // 0, for which GetMotorKW() returns 0 kW.
    return Project() ? Project()->GetPolyValue(Efficiency, Power) : Efficiency / 100;
}

double TOrvrfgCondEvap::VentilatorEfficiency() const
{
    // Only the reading is masked; the field keeps the entered value.
    return IsV3() ? 0 : FVentilatorEfficiency;
}

double TOrvrfgCondEvap::PolyVentEfficiency() const
{
    return PolyValue(VentilatorEfficiency(), FVentilatorPower);
}

double TOrvrfgCondEvap::VentilatorKW() const
{
    // The fan count in floating point: a product of two large counts
    // cannot wrap.
    const double fans = static_cast<double>(GetNbOfVentilators()) * static_cast<double>(NumberOf());
    // Four fans on each of three units count as 12 motors. The fan count comes from the virtual
    // getter, so a condenser counts one fan motor per unit whatever its field holds.
    return GetMotorKW(fans, PolyVentEfficiency(), FVentilatorPower);
}

bool TOrvrfgCondEvap::GetIsValid() const
{
    // The base result is dropped here; the base checks count through what they leave in
    // ErrorsList(), which the last line tests.
    TOrvrfgObject::GetIsValid();
    if (GetNbOfVentilators() < 1)
        AddError(RfgMsg<18000>);
    if (FVentilatorPower <= 0)
        AddError(RfgMsg<18001>);
    bool measuresValid = true;
    // IsValid() stands before the && so that each measure is checked even after one has failed;
    // the other order would skip the rest.
    for (TOrvrfgMesure* measure : Mesures())
        measuresValid = measure->IsValid() && measuresValid;
    return measuresValid && ErrorsList().Count() == 0;
}

const TOrvFieldTable<TOrvrfgCondEvap>& TOrvrfgCondEvap::StoredFields()
{
    // Built once, on the first call, and shared by all objects. Via pairs the getter used for
    // writing with the field filled by reading, so a version-3 project stores 0 for EFFV.
    static const auto table =
        TOrvFieldTable<TOrvrfgCondEvap>()
            .Float("PUIV", &TOrvrfgCondEvap::FVentilatorPower)
            .Decimals(4)
            .Float("EFFV",
                   Via(&TOrvrfgCondEvap::VentilatorEfficiency, &TOrvrfgCondEvap::FVentilatorEfficiency))
            .Decimals(4)
            .Integer("NBV", Via(&TOrvrfgCondEvap::GetNbOfVentilators, &TOrvrfgCondEvap::FNbOfVentilators));
    return table;
}

void TOrvrfgCondEvap::LoadVar()
{
    TOrvrfgObject::LoadVar();
    StoredFields().Read(*this, SLvar(), QString());
}

void TOrvrfgCondEvap::SaveVar()
{
    TOrvrfgObject::SaveVar();
    StoredFields().Write(*this, SLvar(), QString());
}

void TOrvrfgCondEvap::Assign(const TOrvrfgObject& Source)
{
    TOrvrfgObject::Assign(Source);
    // A source of another class gives only its base data. The getters are read on purpose: a
    // condenser as source passes on one fan, and a version-3 source an efficiency of 0.
    if (const auto* other = dynamic_cast<const TOrvrfgCondEvap*>(&Source)) {
        FVentilatorEfficiency = other->VentilatorEfficiency();
        FVentilatorPower = other->FVentilatorPower;
        FNbOfVentilators = other->GetNbOfVentilators();
    }
}

// ---------------------------------------------------------------------------

TOrvrfgEvaporateur::TOrvrfgEvaporateur(TOrvrfgObjects* cObjects) : TOrvrfgCondEvap(cObjects)
{
    AddLinkObject(rctCompresseur, rltFree, false, LinkObjects(), this);
    AddLinkObject(rctZone, rltUnique, false, LinkObjects(), this);
    AddLinkObject(rctMesure, rltMesure, true, LinkObjects(), this);
    CreateMesures();
}

double TOrvrfgEvaporateur::GetHrsFonctAn() const
{
    const TOrvrfgLinks* zones = LinkList(rctZone);
    // Only the first linked zone sets the hours.
    const TOrvrfgObject* zone = zones ? zones->First() : nullptr;
    return zone ? zone->HrsFonctAn() : 0;
}

QString TOrvrfgEvaporateur::GetInfoName() const
{
    return GetName() + QStringLiteral(": ") +
           FloatToStrF(VentilatorKW(), TFloatFormat::ffFixed, 15, 1, gUserNoThousandsFormatSettings) +
           QStringLiteral(" kW");
}

// ---------------------------------------------------------------------------

TOrvrfgCondenseur::TOrvrfgCondenseur(TOrvrfgObjects* cObjects) : TOrvrfgCondEvap(cObjects)
{
    AddLinkObject(rctCompresseur, rltFree, false, LinkObjects(), this);
    AddLinkObject(rctMesure, rltMesure, true, LinkObjects(), this);
    CreateMesures();
}

double TOrvrfgCondenseur::PolyPumpEfficiency() const
{
    return PolyValue(PumpEfficiency(), PumpPower());
}

double TOrvrfgCondenseur::PumpKW() const
{
    // For a condenser that is not evaporative both the pump count and the pump power read 0, so
    // the result is 0 whatever the efficiency.
    return GetMotorKW(NbOfPumps(), PolyPumpEfficiency(), PumpPower());
}

double TOrvrfgCondenseur::GetHrsFonctAn() const
{
    // Compressors running 4000 and 6500 hours give 6500, not their sum; without a linked
    // compressor the result stays 0.
    double hours = 0;
    if (const TOrvrfgLinks* compressors = LinkList(rctCompresseur))
        for (const TOrvrfgObject* compressor : *compressors)
            hours = std::max(hours, compressor->HrsFonctAn());
    return hours;
}

double TOrvrfgCondenseur::GetCompressorHoursShare(const TOrvrfgObject* Compressor) const
{
    const TOrvrfgLinks* compressors = LinkList(rctCompresseur);
    // A compressor that is not linked has no share. With linked hours of 6000 and 2000 the shares
    // are 0.75 and 0.25; when the hours add up to 0, the last line avoids the division.
    if (!compressors || !compressors->Contains(Compressor))
        return 0;
    double total = 0;
    for (const TOrvrfgObject* compressor : *compressors)
        total += compressor->HrsFonctAn();
    return total > 0 ? Compressor->HrsFonctAn() / total : 0;
}

QString TOrvrfgCondenseur::CapacityText() const
{
    const bool metric = Project() && Project()->UnitesSI();
    // 1,000,000 Btu/h shows as "293.1 kW" in metric units.
    return metric
               ? FloatToStrF(TotalCapacity() * kKwPerBtuh, TFloatFormat::ffFixed, 15, 1,
                             gUserNoThousandsFormatSettings) +
                     QStringLiteral(" kW")
               : FloatToStrF(TotalCapacity(), TFloatFormat::ffFixed, 15, 0, gUserNoThousandsFormatSettings) +
                     QStringLiteral(" Btu/h");
}

QString TOrvrfgCondenseur::GetInfoName() const
{
    return GetName() + QStringLiteral(": ") + CapacityText();
}

bool TOrvrfgCondenseur::GetIsValid() const
{
    // Kept apart from the error list because it also covers the measures, whose failure need not
    // appear in this object's own list.
    const bool fansAndMeasures = TOrvrfgCondEvap::GetIsValid();
    if (FCondenserType == TOrvCondenserType::rctNone)
        AddError(RfgMsg<14000>);
    if (FCapacity <= 0)
        AddError(RfgMsg<14001>);
    // For other types the pump getters return 0, so without this test both pump errors would be
    // raised each time.
    if (IsEvaporative()) {
        if (NbOfPumps() < 1)
            AddError(RfgMsg<14002>);
        if (PumpPower() <= 0)
            AddError(RfgMsg<14003>);
    }
    return fansAndMeasures && ErrorsList().Count() == 0;
}

const TOrvFieldTable<TOrvrfgCondenseur>& TOrvrfgCondenseur::StoredFields()
{
    static const auto table =
        TOrvFieldTable<TOrvrfgCondenseur>()
            .Plain(
                "TYPE",
                Via(
                    [](const TOrvrfgCondenseur& C) {
                        // The enum value is the index into the table of stored texts, so both must
                        // keep the same order.
                        return RfgCondenserTypeStored[static_cast<std::size_t>(C.FCondenserType)].toString();
                    },
                    [](TOrvrfgCondenseur& C, const QString& Value) {
                        C.FCondenserType =
                            static_cast<TOrvCondenserType>(RfgStoredIndex(RfgCondenserTypeStored, Value));
                    }))
            .Float("CAP", &TOrvrfgCondenseur::FCapacity)
            .Decimals(4)
            .Float("PUIP", Via(&TOrvrfgCondenseur::PumpPower, &TOrvrfgCondenseur::FPumpPower))
            .Decimals(4)
            .Float("EFFP", Via(&TOrvrfgCondenseur::PumpEfficiency, &TOrvrfgCondenseur::FPumpEfficiency))
            .Decimals(4)
            .Integer("NBP", Via(&TOrvrfgCondenseur::NbOfPumps, &TOrvrfgCondenseur::FNbOfPumps))
            .Bool("RECUP", &TOrvrfgCondenseur::FRecuperation);
    return table;
}

void TOrvrfgCondenseur::LoadVar()
{
    TOrvrfgCondEvap::LoadVar();
    StoredFields().Read(*this, SLvar(), QString());
}

void TOrvrfgCondenseur::SaveVar()
{
    TOrvrfgCondEvap::SaveVar();
    StoredFields().Write(*this, SLvar(), QString());
}

void TOrvrfgCondenseur::Assign(const TOrvrfgObject& Source)
{
    TOrvrfgCondEvap::Assign(Source);
    if (const auto* other = dynamic_cast<const TOrvrfgCondenseur*>(&Source)) {
        // The type is copied as it is, while the pump values pass through the source's getters: a
        // source that is not evaporative hands over zeros even if its fields still hold figures.
        FCondenserType = other->FCondenserType;
        FCapacity = other->FCapacity;
        FPumpPower = other->PumpPower();
        FPumpEfficiency = other->PumpEfficiency();
        FNbOfPumps = other->NbOfPumps();
        FRecuperation = other->FRecuperation;
    }
}
