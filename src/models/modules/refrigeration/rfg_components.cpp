#include "models/modules/refrigeration/rfg_components.h"

#include "framework/base/number_format.h"
#include "models/modules/refrigeration/rfg_measure.h"
#include "models/modules/refrigeration/rfg_project.h"
#include "models/modules/refrigeration/rfg_project_item.h"

#include <algorithm>

namespace
{

using enum TOrvrfgComponentType;
using enum TOrvrfgLinkType;

// 1 kW in hp, as the refrigeration model uses it.
constexpr long double kHpPerKw = 1.3410221084277331896L;

}  // namespace

TOrvrfgCompresseur::TOrvrfgCompresseur(TOrvrfgObjects* cObjects) : TOrvrfgObject(cObjects, nullptr)
{
    AddLinkObject(rctCondenseur, rltCommun, true, LinkObjects(), this);
    AddLinkObject(rctEvaporateur, rltFree, true, LinkObjects(), this);
    AddLinkObject(rctMesure, rltMesure, true, LinkObjects(), this);
    SetSecLinks(rctEvaporateur, rctZone);
    CreateMesures();
}

bool TOrvrfgCompresseur::IsV3() const
{
    return Project() && Project()->IsV3();
}

TOrvrfgProjectItem* TOrvrfgCompresseur::Item() const
{
    return Project() ? Project()->Info() : nullptr;
}

TOrvrfgCompressorType TOrvrfgCompresseur::CompressorType() const
{
    const TOrvrfgProjectItem* item = Item();
    if (FCompressorType == TOrvrfgCompressorType::rktPiston && IsV3() && item &&
        item->FinalRefrigerantIsAmmoniac())
        return TOrvrfgCompressorType::rktReciproque;
    return FCompressorType;
}

double TOrvrfgCompresseur::Efficiency() const
{
    return IsV3() ? 0 : FEfficiency;
}

double TOrvrfgCompresseur::PolyEfficiency() const
{
    return Project() ? Project()->GetPolyValue(Efficiency(), FPuissanceBHP) : Efficiency() / 100;
}

double TOrvrfgCompresseur::Power() const
{
    return GetMotorKW(1, PolyEfficiency(), FPuissanceBHP);
}

double TOrvrfgCompresseur::InputKwTR() const
{
    return FCapacityTR == 0 ? 0 : Power() / FCapacityTR;
}

TOrvrfgOrvReference TOrvrfgCompresseur::ReferenceCurve() const
{
    const TOrvrfgProjectItem* item = Item();
    return IsV3() && item ? item->ReferenceCurve() : TOrvrfgOrvReference::rorIndefini;
}

namespace
{

// kW per TR of a programme curve at a suction temperature (°F) for a motor
// efficiency (a fraction); 0 without an efficiency.
double CurveKwTR(TOrvrfgOrvReference Curve, double Temperature, double Efficiency)
{
    // bhp per TR, cubic in the temperature.
    static constexpr long double kCurves[4][4] = {
        {0, 0, 0, 0},
        {1.8124L, -0.0305L, 0.0004L, -0.000004L},
        {2.42L, -0.0391L, 0.0002L, 0.000001L},
        {2.7779L, -0.0295L, 0.0001L, -0.000002L},
    };
    if (Efficiency == 0)
        return 0;
    const auto& c = kCurves[static_cast<int>(Curve)];
    const long double t = Temperature;
    const long double bhpPerTR = ((c[3] * t + c[2]) * t + c[1]) * t + c[0];
    return static_cast<double>(bhpPerTR / kHpPerKw / Efficiency);
}

}  // namespace

double TOrvrfgCompresseur::ReferenceKwTR() const
{
    return CurveKwTR(ReferenceCurve(), FTempSatSuccion, PolyEfficiency());
}

double TOrvrfgCompresseur::ReferencePolyEfficiency() const
{
    if (IsNew() != 2)
        return PolyEfficiency();
    return Project() ? Project()->GetPolyValue(0, FReference.PuissanceBHP) : 0;
}

double TOrvrfgCompresseur::ReferenceKwTRValue() const
{
    const double efficiency = ReferencePolyEfficiency();
    const double input = FReference.CapacityTR == 0
                             ? 0
                             : GetMotorKW(1, efficiency, FReference.PuissanceBHP) / FReference.CapacityTR;
    if (!IsV3())
        return input;
    const double curve = CurveKwTR(ReferenceCurve(), ReferenceTempSatSuccion(), efficiency);
    switch (IsNew()) {
    case 2:
        return std::min(input, curve);
    case 1:
        return curve;
    default:
        return KwTR();
    }
}

double TOrvrfgCompresseur::TempCondensationMax() const
{
    const TOrvrfgProjectItem* item = Item();
    switch (item ? item->GetRefrigerant(1) : TOrvrfgTypeRefrigerant::rtrfIndefini) {
    case TOrvrfgTypeRefrigerant::rtrfAmmoniac:
        return 95;
    case TOrvrfgTypeRefrigerant::rtrfHalocarbone:
        return 105;
    default:
        return 0;
    }
}

double TOrvrfgCompresseur::TempCondensation() const
{
    const TOrvrfgProjectItem* item = Item();
    if (item && item->RefrigerantHaveLimitations())
        return TempCondensationMax();
    return std::min(FTempCondensation, TempCondensationMax());
}

double TOrvrfgCompresseur::AbaissementSCT() const
{
    const TOrvrfgProjectItem* item = Item();
    if ((item && item->RefrigerantHaveLimitations()) || TempCondensation() == 0)
        return 0;
    return std::max(0.0, TempCondensationMax() - TempCondensation());
}

int TOrvrfgCompresseur::IsNew() const
{
    const TOrvrfgProjectItem* item = Item();
    if (Project() && Project()->IsNewInstallation())
        return 1;
    if (item && item->RefrigerantHaveLimitations())
        return 0;
    return FIsNew;
}

bool TOrvrfgCompresseur::IsNewEnabled() const
{
    const TOrvrfgProjectItem* item = Item();
    return item && item->TypeOfProj() == TOrvProjectType::ptExistingBuilding &&
           !item->RefrigerantHaveLimitations();
}

TOrvrfgCompressorTypeFonction TOrvrfgCompresseur::TypeFonct() const
{
    return IsTypeVis() ? FTypeFonct : TOrvrfgCompressorTypeFonction::rktfContinu;
}

bool TOrvrfgCompresseur::SubCoolingEnabled() const
{
    const TOrvrfgProjectItem* item = Item();
    return IsV3() || (item && item->GetRefrigerantIsHFC(1));
}

bool TOrvrfgCompresseur::NeedExistingCompressor() const
{
    const TOrvrfgProjectItem* item = Item();
    return IsV3() && item && item->TypeOfProj() == TOrvProjectType::ptExistingBuilding && IsNew() == 2;
}

bool TOrvrfgCompresseur::IsLinkedToEntrepot() const
{
    for (const TOrvrfgObject* zone : SecLinkObjects())
        if (const auto* z = dynamic_cast<const TOrvrfgZone*>(zone); z && z->IsEntrepot())
            return true;
    return false;
}

double TOrvrfgCompresseur::TotalCapacityCond() const
{
    double total = 0;
    if (const TOrvrfgLinks* condensers = LinkList(rctCondenseur))
        for (const TOrvrfgObject* object : *condensers)
            if (const auto* condenser = dynamic_cast<const TOrvrfgCondenseur*>(object))
                total += condenser->TotalCapacity() * condenser->GetCompressorHoursShare(this);
    return total;
}

void TOrvrfgCompresseur::AddWarnings()
{
    if (!Project() || !WarningRendement())
        return;
    const auto number = [](double Value) {
        return FloatToStrF(Value, TFloatFormat::ffFixed, 15, 2, gUserNoThousandsFormatSettings);
    };
    Project()->Warnings().AddError(13202, {QStringLiteral("ObjectID=") + XmlID(),
                                           QStringLiteral("ObjectName=") + GetName(),
                                           QStringLiteral("Valeur1=") + number(KwTR()),
                                           QStringLiteral("Valeur2=") + number(ReferenceKwTRValue())});
}

bool TOrvrfgCompresseur::GetIsValid() const
{
    TOrvrfgObject::GetIsValid();
    if (FPuissanceBHP <= 0)
        AddError(13003);
    if (FCapacityTR <= 0)
        AddError(13004);
    if (!IsV3() && Efficiency() <= 0)
        AddError(13005);
    if (CompressorType() == TOrvrfgCompressorType::rktIndefini)
        AddError(13000);
    if (IsTypeVis() && FTypeRefroi == TOrvrfgCompressorTypeRefroi::rktrIndefini)
        AddError(13002);
    if (TypeFonct() == TOrvrfgCompressorTypeFonction::rktfIndefini)
        AddError(13001);
    if (SubCooling() && FAuxPower == 0)
        AddError(13007);
    bool measuresValid = true;
    for (TOrvrfgMesure* measure : Mesures())
        measuresValid = measure->IsValid() && measuresValid;
    return measuresValid && ErrorsList().Count() == 0;
}

namespace
{

// A stored enumeration text of one of the compressor's tables; a text not in
// the table reads as its first value.
template <class Enum, std::size_t N, class Getter, class Setter>
auto StoredEnum(const std::array<QStringView, N>& Table, Getter Get, Setter Set)
{
    return Via(
        [&Table, Get](const TOrvrfgCompresseur& C) {
            return Table[static_cast<std::size_t>(Get(C))].toString();
        },
        [&Table, Set](TOrvrfgCompresseur& C, const QString& Value) {
            Set(C, static_cast<Enum>(RfgStoredIndex(Table, Value)));
        });
}

}  // namespace

const TOrvFieldTable<TOrvrfgCompresseur>& TOrvrfgCompresseur::StoredFields()
{
    using C = TOrvrfgCompresseur;
    static const auto table =
        TOrvFieldTable<C>()
            .Plain("TYPE", StoredEnum<TOrvrfgCompressorType>(
                               RfgCompressorTypeStored, [](const C& O) { return O.CompressorType(); },
                               [](C& O, TOrvrfgCompressorType V) { O.FCompressorType = V; }))
            .Plain("TYPR", StoredEnum<TOrvrfgCompressorTypeRefroi>(
                               RfgCompressorCoolingStored, [](const C& O) { return O.FTypeRefroi; },
                               [](C& O, TOrvrfgCompressorTypeRefroi V) { O.FTypeRefroi = V; }))
            .Float("SST", &C::FTempSatSuccion)
            .Decimals(4)
            .Float("SCT", Via(&C::TempCondensation, &C::FTempCondensation))
            .Decimals(4)
            .Float("BHP", &C::FPuissanceBHP)
            .Decimals(4)
            .Float("EFF", Via(&C::Efficiency, &C::FEfficiency))
            .Decimals(4)
            .Float("TR", &C::FCapacityTR)
            .Decimals(4)
            .Plain("TYPF", StoredEnum<TOrvrfgCompressorTypeFonction>(
                               RfgCompressorOperationStored, [](const C& O) { return O.TypeFonct(); },
                               [](C& O, TOrvrfgCompressorTypeFonction V) { O.FTypeFonct = V; }))
            .Integer("NEWC", Via(&C::IsNew, &C::FIsNew))
            .Bool("SUBC", Via(&C::SubCooling, &C::FSubCooling))
            .Bool("ECON", &C::FEconomizer)
            .Float("DSST", &C::FDeltaTssT)
            .Decimals(4)
            .Float("PAUX", &C::FAuxPower)
            .Decimals(4)
            .Text("REF2", Via([](const C& O) { return O.FReference.Desc; },
                              [](C& O, const QString& V) { O.FReference.Desc = V; }))
            .Float("REF3", Via([](const C& O) { return O.FReference.PuissanceBHP; },
                               [](C& O, double V) { O.FReference.PuissanceBHP = V; }))
            .Decimals(4)
            .Float("REF4", Via([](const C& O) { return O.IsV3() ? 0.0 : O.FReference.Efficiency; },
                               [](C& O, double V) { O.FReference.Efficiency = V; }))
            .Decimals(4)
            .Float("REF5", Via([](const C& O) { return O.FReference.CapacityTR; },
                               [](C& O, double V) { O.FReference.CapacityTR = V; }))
            .Decimals(4)
            .Text("REF6", Via([](const C& O) { return O.FReference.NoModele; },
                              [](C& O, const QString& V) { O.FReference.NoModele = V; }))
            .Text("REF7", Via([](const C& O) { return O.FReference.Manufacturier; },
                              [](C& O, const QString& V) { O.FReference.Manufacturier = V; }));
    return table;
}

void TOrvrfgCompresseur::LoadVar()
{
    TOrvrfgObject::LoadVar();
    StoredFields().Read(*this, SLvar(), QString());
    // Older lists say only whether the compressor is kept.
    if (SLvar().IndexOfName(QStringLiteral("NEW")) >= 0)
        FIsNew = SLvar().GetVarB(QStringLiteral("NEW"), false) ? 0 : 1;
}

void TOrvrfgCompresseur::SaveVar()
{
    TOrvrfgObject::SaveVar();
    StoredFields().Write(*this, SLvar(), QString());
}

void TOrvrfgCompresseur::Assign(const TOrvrfgObject& Source)
{
    TOrvrfgObject::Assign(Source);
    if (const auto* other = dynamic_cast<const TOrvrfgCompresseur*>(&Source)) {
        FCompressorType = other->CompressorType();
        FTypeRefroi = other->TypeRefroi();
        FTempSatSuccion = other->TempSatSuccion();
        FTempCondensation = other->TempCondensation();
        FPuissanceBHP = other->FPuissanceBHP;
        FEfficiency = other->Efficiency();
        FCapacityTR = other->FCapacityTR;
        FIsNew = other->IsNew();
        FTypeFonct = other->TypeFonct();
        FDeltaTssT = other->FDeltaTssT;
        FSubCooling = other->SubCooling();
        FAuxPower = other->FAuxPower;
        FEconomizer = other->FEconomizer;
        FReference = other->FReference;
    }
}

// ---------------------------------------------------------------------------

TOrvrfgProjectItems::TOrvrfgProjectItems(TOrvrfgObjectsList* cComponents)
    : TOrvrfgObjectsOf(cComponents, rctProjet)
{
    SetDrawOrder(0);
}

TOrvrfgZones::TOrvrfgZones(TOrvrfgObjectsList* cComponents) : TOrvrfgObjectsOf(cComponents, rctZone)
{
    SetDrawOrder(1);
}

TOrvrfgEvaporateurs::TOrvrfgEvaporateurs(TOrvrfgObjectsList* cComponents)
    : TOrvrfgObjectsOf(cComponents, rctEvaporateur)
{
    SetDrawOrder(2);
}

TOrvrfgCompresseurs::TOrvrfgCompresseurs(TOrvrfgObjectsList* cComponents)
    : TOrvrfgObjectsOf(cComponents, rctCompresseur)
{
    SetDrawOrder(3);
}

TOrvrfgCompresseur* TOrvrfgCompresseurs::Compresseur(int Index) const
{
    // Every object of this list was made as a compressor by AddObject.
    return static_cast<TOrvrfgCompresseur*>(GetItem(Index));
}

void TOrvrfgCompresseurs::UpdateAttributions()
{
    for (int i = 0; i < Count(); ++i)
        Compresseur(i)->UpdateAttributions();
}

TOrvrfgCondenseurs::TOrvrfgCondenseurs(TOrvrfgObjectsList* cComponents)
    : TOrvrfgObjectsOf(cComponents, rctCondenseur)
{
    SetDrawOrder(4);
}

TOrvrfgCondenseur* TOrvrfgCondenseurs::Condenseur(int Index) const
{
    // Every object of this list was made as a condenser by AddObject.
    return static_cast<TOrvrfgCondenseur*>(GetItem(Index));
}

double TOrvrfgCondenseurs::PumpKW() const
{
    double total = 0;
    for (int i = 0; i < Count(); ++i)
        total += Condenseur(i)->PumpKW();
    return total;
}

double TOrvrfgCondenseurs::VentilatorKW() const
{
    double total = 0;
    for (int i = 0; i < Count(); ++i)
        total += Condenseur(i)->VentilatorKW();
    return total;
}

double TOrvrfgCondenseurs::TotalCapacity() const
{
    double total = 0;
    for (int i = 0; i < Count(); ++i)
        total += Condenseur(i)->TotalCapacity();
    return total;
}

TOrvrfgZone* TOrvrfgZones::Zone(int Index) const
{
    // Every object of this list was made as a zone by AddObject.
    return static_cast<TOrvrfgZone*>(GetItem(Index));
}

bool TOrvrfgZones::EntrepotExists() const
{
    for (int i = 0; i < Count(); ++i)
        if (Zone(i)->IsEntrepot())
            return true;
    return false;
}

bool TOrvrfgZones::HaveEntrepotsOnly() const
{
    for (int i = 0; i < Count(); ++i)
        if (!Zone(i)->IsEntrepot())
            return false;
    return true;
}

bool TOrvrfgZones::HaveProcessOnly() const
{
    return !EntrepotExists();
}

double TOrvrfgZones::MinTemperature() const
{
    if (Count() == 0)
        return 0;
    double lowest = 99999;
    for (int i = 0; i < Count(); ++i)
        lowest = std::min(lowest, Zone(i)->Temperature());
    return lowest;
}

double TOrvrfgZones::SuperficiePlancher() const
{
    double total = 0;
    for (int i = 0; i < Count(); ++i)
        if (Zone(i)->IsEntrepot())
            total += Zone(i)->SuperficiePlancher();
    return total;
}

double TOrvrfgZones::ChargeTotaleNette() const
{
    double total = 0;
    for (int i = 0; i < Count(); ++i)
        total += Zone(i)->RequisRefrig().ChargeTotaleNette();
    return total;
}

double TOrvrfgZones::ChargeTotale() const
{
    double total = 0;
    for (int i = 0; i < Count(); ++i)
        total += Zone(i)->RequisRefrig().ChargeTotaleRefrigeration();
    return total;
}
