/*
 * Derives a compressor's baseline from its owner, the project item and library thresholds. Two
 * rule sets apply: outside version 3, Scenario() picks the refrigerant family from the project
 * kind; in version 3 the reference curve does. Refrigerant() joins both, and the condensing
 * temperature and condenser follow from it. Results are worked out on request, so a change in the
 * owner shows at once, but in version 3 ExecuteReference() must have set the curve. GetIsValid()
 * refills the error list, which ExecuteErrors() and ErrList() then read without checking again.
 */
#include "models/modules/refrigeration/rfg_reference_compressor.h"

#include "models/modules/refrigeration/rfg_basics.h"
#include "models/modules/refrigeration/rfg_components.h"
#include "models/modules/refrigeration/rfg_project.h"
#include "models/modules/refrigeration/rfg_project_item.h"
#include "models/modules/refrigeration/rfg_var_list.h"

#include <algorithm>

namespace
{

using enum TOrvrfgComponentType;
using F = TOrvrfgTypeRefrigerant;
using C = TOrvrfgTypeConfigKomp;

QString KompCaption(int n)
{
    return RfgCaptionLine(rctCompresseur, n);
}

}  // namespace

TOrvrfgReferenceKomp::TOrvrfgReferenceKomp(TOrvrfgCompresseur* cCompresseur)
    : TOrvrfgCustomCompresseur(cCompresseur->Objects(), true), FCompresseur(cCompresseur)
{
}

QString TOrvrfgReferenceKomp::GetName() const
{
    return FCompresseur->Name();
}

QString TOrvrfgReferenceKomp::GetTagName() const
{
    return KompCaption(IsV3() ? 56 : 54);
}

// Outside version 3 the reference is active whatever the owner's state; under version 3 the owner
// decides.
bool TOrvrfgReferenceKomp::GetIsActive() const
{
    return !IsV3() || FCompresseur->NeedExistingCompressor();
}

// Index 0 is the total bhp from which ammonia applies, 1 and 2 the lower and upper bhp bounds of
// the configuration choice, and 3 the zone temperature used by ZoneRule().
double TOrvrfgReferenceKomp::GetReferenceCriterion(int Index) const
{
    return RfgLibValue(rctCompresseur, QStringLiteral("CREF"), Index);
}

// The owner's difference is taken off its suction temperature: 20 °F with a difference of 5 gives
// 15 °F.
double TOrvrfgReferenceKomp::GetTempSatSuccion() const
{
    return FCompresseur->TempSatSuccion() - FCompresseur->DeltaTssT();
}

// Undefined in version 3 and without a project item. An existing building follows its initial
// family, where whatever is not halocarbon counts as ammonia. A new construction needs both a
// final ammonia family and a total bhp at or above criterion 0; failing either, it falls back to
// halocarbon.
TOrvrfgTypeScenarioReference TOrvrfgReferenceKomp::Scenario() const
{
    using S = TOrvrfgTypeScenarioReference;
    const TOrvrfgProjectItem* item = Item();
    if (IsV3() || !item)
        return S::rtsrIndefini;
    switch (item->TypeOfProj()) {
    case TOrvProjectType::ptExistingBuilding:
        return item->GetRefrigerant(0) == F::rtrfHalocarbone ? S::rtsrHalocarbone105F : S::rtsrAmmoniac95F;
    case TOrvProjectType::ptNewConstruction:
        return item->GetRefrigerant(1) == F::rtrfAmmoniac &&
                       FCompresseur->TotalBHP() >= GetReferenceCriterion(0)
                   ? S::rtsrAmmoniac95F
                   : S::rtsrHalocarbone105F;
    default:
        return S::rtsrIndefini;
    }
}

TOrvrfgTypeRefrigerant TOrvrfgReferenceKomp::Refrigerant() const
{
    using S = TOrvrfgTypeScenarioReference;
    using R = TOrvrfgOrvReference;
    // In version 3 the scenario is undefined, so the curve alone decides below; both halocarbon
    // curves give the same family.
    const S scenario = Scenario();
    const R curve = ReferenceCurve();
    if (scenario == S::rtsrAmmoniac95F || curve == R::rorAmmoniacCentral)
        return F::rtrfAmmoniac;
    if (scenario == S::rtsrHalocarbone105F || curve == R::rorHaloCarboneCentral ||
        curve == R::rorHaloCarboneMonoBloc)
        return F::rtrfHalocarbone;
    return F::rtrfIndefini;
}

double TOrvrfgReferenceKomp::GetTempCondensation() const
{
    // Values in °F, matching the 95F and 105F of the scenarios; 0 stands for an undefined family.
    switch (Refrigerant()) {
    case F::rtrfAmmoniac:
        return 95;
    case F::rtrfHalocarbone:
        return 105;
    default:
        return 0;
    }
}

TOrvCondenserType TOrvrfgReferenceKomp::Condenseur() const
{
    switch (Refrigerant()) {
    case F::rtrfAmmoniac:
        return TOrvCondenserType::rctEvaporative;
    case F::rtrfHalocarbone:
        return TOrvCondenserType::rctAirCooled;
    default:
        return TOrvCondenserType::rctNone;
    }
}

TOrvrfgCompressorTypeRefroi TOrvrfgReferenceKomp::GetTypeRefroi() const
{
    using T = TOrvrfgCompressorTypeRefroi;
    const T own = FCompresseur->TypeRefroi();
    // A new unit is compared with liquid injection whatever its own cooling, and so is an existing
    // one converted to a new thermosiphon. An existing thermosiphon keeps its cooling as the
    // baseline.
    if (FCompresseur->IsNew() > 0 || own == T::rktrNewThermosiphon || own == T::rktrInjectionLiquide)
        return T::rktrInjectionLiquide;
    if (own == T::rktrExistingThermosiphon)
        return T::rktrThermosiphon;
    return T::rktrIndefini;
}

double TOrvrfgReferenceKomp::GetPolyEfficiency() const
{
    // When IsNew() is 2 the efficiency is looked up in the project from the reference's own bhp,
    // not the owner's; without a project it is 0.
    if (FCompresseur->IsNew() != 2)
        return FCompresseur->PolyEfficiency();
    return Project() ? Project()->GetPolyValue(0, FPuissanceBHP) : 0;
}

double TOrvrfgReferenceKomp::GetkWTR() const
{
    if (!IsV3())
        return InputKwTR();
    // State 2 takes the better of the entered and programme values, since a lower kW per TR means
    // less power: 1.2 entered against 1.0 gives 1.0. State 1 uses the programme value, and other
    // states the owner's own, which leaves no difference between unit and reference.
    switch (FCompresseur->IsNew()) {
    case 2:
        return std::min(InputKwTR(), ReferenceKwTR());
    case 1:
        return ReferenceKwTR();
    default:
        return FCompresseur->kWTR();
    }
}

TOrvrfgTypeConfigKomp TOrvrfgReferenceKomp::ZoneRule() const
{
    double lowest = 0;
    // The flag lets the first zone replace the initial 0. Without it, zones at 35 and 40 would
    // give a lowest of 0 instead of 35. With no zone linked, 0 is what gets compared with the
    // threshold.
    bool any = false;
    for (const TOrvrfgObject* object : FCompresseur->SecLinkObjects())
        if (const auto* zone = dynamic_cast<const TOrvrfgZone*>(object)) {
            lowest = any ? std::min(lowest, zone->Temperature()) : zone->Temperature();
            any = true;
        }
    return lowest > GetReferenceCriterion(3) ? C::rtckUnitMonoBlocExt : C::rtckCentSemiHermAuton;
}

// Outside version 3, picks the configuration from the project kind, the families before and after,
// and power. New constructions are judged on the total bhp, existing buildings on the bhp of the
// single unit. Combinations with an undefined family give an undefined configuration.
TOrvrfgTypeConfigKomp TOrvrfgReferenceKomp::Configuration() const
{
    const TOrvrfgProjectItem* item = Item();
    if (IsV3() || !item)
        return C::rtckIndefini;
    const F initial = item->GetRefrigerant(0);
    const F final = item->GetRefrigerant(1);
    const double total = FCompresseur->TotalBHP();
    const double unit = FCompresseur->PuissanceBHP();
    switch (item->TypeOfProj()) {
    case TOrvProjectType::ptNewConstruction:
        if (final == F::rtrfAmmoniac)
            return total >= GetReferenceCriterion(0) ? C::rtckCentDoublVisRecip : C::rtckCentSemiHermAuton;
        if (final == F::rtrfHalocarbone) {
            // With criteria 1 and 2 at, say, 50 and 100 bhp, a total of 50 gives the single
            // outdoor unit, 100 the central one, and 70 leaves the choice to the zone
            // temperatures.
            if (total <= GetReferenceCriterion(1))
                return C::rtckUnitMonoBlocExt;
            if (total >= GetReferenceCriterion(2))
                return C::rtckCentSemiHermAuton;
            return ZoneRule();
        }
        return C::rtckIndefini;
    case TOrvProjectType::ptExistingBuilding:
        if (initial == F::rtrfAmmoniac)
            return C::rtckCentDoublVisRecip;
        if (initial != F::rtrfHalocarbone)
            return C::rtckIndefini;
        // A conversion from halocarbon to ammonia skips the power bounds: the zone temperatures
        // decide alone.
        if (final == F::rtrfAmmoniac)
            return ZoneRule();
        if (final != F::rtrfHalocarbone)
            return C::rtckIndefini;
        if (GetReferenceCriterion(1) >= unit)
            return C::rtckUnitMonoBlocExt;
        if (unit >= GetReferenceCriterion(2))
            return FCompresseur->IsNew() <= 0 ? C::rtckCentDoublVisRecip : C::rtckCentSemiHermAuton;
        return ZoneRule();
    default:
        return C::rtckIndefini;
    }
}

std::unique_ptr<TOrvrfgVarList> TOrvrfgReferenceKomp::GetListExigences() const
{
    auto list = std::make_unique<TOrvrfgVarList>();
    list->addFmt(rctCompresseur, 40,
                 CaptionOf(RfgRefrigerantFamilyCaptions, static_cast<int>(Refrigerant())));
    list->addFmt(rctCompresseur, 46, FmtTemperature(TempSatSuccion()));
    list->addFmt(rctCompresseur, 45, FmtTemperature(TempCondensation()));
    list->addFmt(rctCompresseur, 5, CaptionOf(RfgConfigKompCaptions, static_cast<int>(Configuration())));
    // The oil cooling matters for the screw compressor the reference stands for.
    if (FCompresseur->IsTypeVis())
        list->addFmt(rctCompresseur, 7,
                     CaptionOf(RfgCompressorCoolingCaptions, static_cast<int>(TypeRefroi())));
    list->addFmt(RfgCaption(rctCondenseur),
                 CaptionOf(RfgCondenserTypeCaptions, static_cast<int>(Condenseur())));
    if (FCompresseur->SubCooling())
        list->addFmt(rctCompresseur, 48, KompCaption(55));
    return list;
}

bool TOrvrfgReferenceKomp::GetIsValid() const
{
    // Cleared before the activity test, so that a reference that has become inactive keeps no
    // messages from an earlier check.
    ErrorsList().Clear();
    if (!GetIsActive())
        return true;
    return TOrvrfgCustomCompresseur::GetIsValid();
}

void TOrvrfgReferenceKomp::ExecuteErrors()
{
    for (const QString& message : ErrorsList().Texts())
        FCompresseur->ListErrors().Add(GetTagName() + QStringLiteral(" : ") + message);
}

void TOrvrfgReferenceKomp::ErrList(TOrvrfgVarList& List)
{
    List.AddListErrNode(QString(), GetTagName(), TStringList(ErrorsList().Texts()), ErrorsList().Count());
    List.DecLevel();
}

// The table drives both loading and saving, so a key changed here no longer matches the lines of
// projects already saved.
const TOrvFieldTable<TOrvrfgReferenceKomp>& TOrvrfgReferenceKomp::StoredFields()
{
    using R = TOrvrfgReferenceKomp;
    static const auto table =
        TOrvFieldTable<R>()
            .Text("REF2", Via(&R::GetDesc, &R::FDesc))
            .Float("REF3", &R::FPuissanceBHP)
            .Decimals(4)
            .Float("REF4", Via(&R::Efficiency, &R::FEfficiency))
            .Decimals(4)
            .Float("REF5", &R::FCapacityTR)
            .Decimals(4)
            .Text("REF6", Via(&R::GetNoModele, [](R& O, const QString& V) { O.SetNoModele(V); }))
            .Text("REF7", Via(&R::GetManufacturier, [](R& O, const QString& V) { O.SetManufacturier(V); }));
    return table;
}

void TOrvrfgReferenceKomp::LoadVar()
{
    StoredFields().Read(*this, SLvar(), QString());
}

void TOrvrfgReferenceKomp::SaveVar()
{
    // Emptied first: whatever the list held before the call is dropped, and the table's keys are
    // written into a clean list.
    SLvar().Clear();
    StoredFields().Write(*this, SLvar(), QString());
}
