// The compressor measure lists and the computation of each measure along
// the chain.

#include "framework/base/orv_exception.h"
#include "models/modules/refrigeration/rfg_basics.h"
#include "models/modules/refrigeration/rfg_measure_lists.h"
#include "models/modules/refrigeration/rfg_project.h"

#include <algorithm>
#include <cmath>

namespace
{

using enum TOrvrfgTypeMesure;
using enum TOrvrfgMesuresListType;
using TMode = TOrvrfgMesMemeMode;

// Dividing by 12000 BTU/h per ton of refrigeration as well turns kW of heat into TR: 10 kW *
// 3412.14 / 12000 is about 2.84 TR.
constexpr double kBtuPerKwh = 3412.14163312794;
constexpr double kHpPerKw = 1.3410221084277331896;

// --- what the chain reads of the compressors' references and their zone
// attributions.

// The compressor's mean required TR of period p for the zone.
double RequisTRmoyenPer(const TOrvrfgCompresseur& Compressor, const TOrvrfgZone& Zone, int Period)
{
    // A zone without an attribution to this compressor counts as 0 TR, so its operating periods
    // add nothing in ZoneEnergy.
    const TOrvrfgAttribKomps* attributions = Compressor.Attribution().FindByZone(&Zone);
    return attributions ? attributions->GetRequisTRmoyenPer(Period) : 0;
}

// ---

template <class T> T* FirstLinked(const TOrvrfgObject* Object, TOrvrfgComponentType TypeOf)
{
    // An object that already is of the wanted type stands for itself, so a measure placed directly
    // on a zone finds that zone. The casts rely on the caller pairing T with the matching TypeOf;
    // nothing checks it at run time.
    if (!Object)
        return nullptr;
    if (Object->TypeOf() == TypeOf)
        return static_cast<T*>(const_cast<TOrvrfgObject*>(Object));
    const TOrvrfgLinks* links = Object->LinkList(TypeOf);
    return links && links->Count() > 0 ? static_cast<T*>(links->GetItem(0)) : nullptr;
}

// The highest input temperature of the active floating-head measures of
// the condensers, °F; 0 without.
double MaxInputTemperature(const TOrvrfgObjects* Condensers)
{
    // The first temperature found is taken as it is, without comparing it with the initial 0.
    // Inputs of -10 and -5 therefore give -5, where a plain maximum starting at 0 would give 0.
    double highest = 0;
    bool any = false;
    if (Condensers)
        for (const TOrvrfgObject* condenser : *Condensers)
            for (const TOrvrfgMesure* measure : condenser->Mesures())
                if (measure->TypeOfMes() == rmDechFlott && measure->IsActive()) {
                    highest = any ? std::max(highest, measure->InputVar().Temperature)
                                  : measure->InputVar().Temperature;
                    any = true;
                }
    return highest;
}

// Which compressor of an owner's a copy is computed for: the count of
// compressors the owner serves and this one's place among them.
std::pair<int, int> CompressorShare(const TOrvrfgObject& Owner, const TOrvrfgCompresseur* Compressor)
{
    // An owner that keeps a list of compressor links is counted through it. Otherwise its
    // secondary links serve as the compressors. The count becomes the divisor of a copy's
    // auxiliary energy and hours, the position its number in the tag.
    if (const TOrvrfgLinks* compressors = Owner.LinkList(TOrvrfgComponentType::rctCompresseur))
        return {compressors->Count(), compressors->IndexOf(Compressor)};
    return {Owner.SecLinkObjects().Count(), Owner.SecLinkObjects().IndexOf(Compressor)};
}

}  // namespace

double TOrvrfgCondenseurs::MaxInputTemperature() const
{
    // The leading :: is needed: without it the name would resolve to this member function, which
    // hides the free function.
    return ::MaxInputTemperature(this);
}

// Weights the saving per degree of floating head by the saturated suction temperature: 1.0 at 0,
// 0.5 at -40 and 1.5 at 30. The two tables must keep the same length and kT must stay ascending.
double RfgFloatingHeadFactor(double Sst)
{
    static constexpr std::array<double, 5> kT{-50, -40, 0, 30, 40};
    static constexpr std::array<double, 5> kP{0.5, 0.5, 1.0, 1.5, 1.5};
    return InterpolateTable(kT, kP, Sst);
}

// ---------------------------------------------------------------------------
// TOrvrfgMesureKomp

struct TOrvrfgMesureKomp::TRuleInputs
{
    // The nine "EE" library items of the measure's kind. Their meaning changes with the rule: a
    // percentage saved, a share of hours, a reference resistance, or one entry per refrigerant
    // family.
    std::array<double, 9> f{};
    TOrvrfgZone* Z = nullptr;
    // K is the first compressor linked to the owner, while L is the compressor whose list is being
    // computed. They can differ when the owner serves several compressors, and L is null in the
    // project's own list.
    TOrvrfgCompresseur* K = nullptr;
    TOrvrfgCompresseur* L = nullptr;
    TOrvrfgObject* O = nullptr;
    // Energy, specific power and capacity at the point of the chain where this measure starts,
    // that is after the measures before it.
    double E = 0;
    double S = 0;
    double C = 0;
    int Family = 0;
    bool V3 = false;
    bool Existing = false;
};

TOrvrfgMesureKomp::TOrvrfgMesureKomp(TOrvrfgObjects* cObjects, int cIndexOfMes, TOrvrfgObject* cOwner)
    : TOrvrfgMesure(cObjects, cIndexOfMes, cOwner)
{
}

std::unique_ptr<TOrvrfgMesureKomp> TOrvrfgMesureKomp::NewCopy(TOrvrfgMesureKomp& Source,
                                                              TOrvrfgMesuresKomp& List, int Count, int Index)
{
    TOrvrfgObject* owner = Source.OwnerObject();
    auto copy = std::make_unique<TOrvrfgMesureKomp>(&List, 0, owner);
    copy->ApplyCatalogue(Source.TypeOfMes());
    // The copy knows its owner; the owner does not count it among its measures.
    if (owner)
        if (TOrvrfgLinks* links = copy->LinkList(owner->TypeOf()))
            RfgAddLink(*links, owner);
    copy->TakeFrom(Source, Count, Index);
    return copy;
}

// Serves new copies and those reused from an earlier run, so whatever can change between runs has
// to be refreshed here: the inputs, the count of compressors and the position among them. The
// checked flag is written directly, without passing through SetIsChecked and its input defaults.
void TOrvrfgMesureKomp::TakeFrom(TOrvrfgMesureKomp& Source, int Count, int Index)
{
    // The source's identifier: the list's order does not depend on chance.
    SetXmlID(Source.XmlID());
    InputVar().CopyFrom(Source.InputVar());
    FIsChecked = true;
    FSource = &Source;
    FNbDuplicates = Count;
    FIdxDuplicate = Index;
}

QString TOrvrfgMesureKomp::GetIdxOfNbTag() const
{
    // A measure that is not shared has no tag. The index is stored from 0 and shown from 1: index
    // 0 of 3 reads "  1 de 3".
    if (FNbDuplicates < 2)
        return QString();
    return QStringLiteral("  ") + QString::number(FIdxDuplicate + 1) + QStringLiteral(" de ") +
           QString::number(FNbDuplicates);
}

double TOrvrfgMesureKomp::GetConsommation() const
{
    // A stored total, such as the sum built by AddCopyResults, takes precedence over reference
    // power times hours. A stored 0 means that nothing was accumulated. Rules that call
    // Consommation must set FPuisRef and FHrsRef beforehand.
    const double accumulated = StoredConsommation();
    return accumulated != 0 ? accumulated : FPuisRef * FHrsRef;
}

// Finds where a measure starts, for the figure chosen by the member pointers. Inside an open
// group, its members share the level saved when the group opened. Otherwise it is the end value of
// the previous measure, or slot 0 of the list for the first one. Without a list it is 0.
double TOrvrfgMesureKomp::StartValue(double TOrvrfgMesureKomp::*End, double TOrvrfgMesuresKomp::*Group,
                                     double (TOrvrfgMesuresKomp::*Start)(int) const) const
{
    if (!FMesuresKomp)
        return 0;
    if (FMesuresKomp->MesMemeON)
        return FMesuresKomp->*Group;
    const int index = FMesuresKomp->IndexOf(this);
    if (index > 0)
        return FMesuresKomp->Mesure(index - 1)->*End;
    return (FMesuresKomp->*Start)(0);
}

double TOrvrfgMesureKomp::SpecPowerAV() const
{
    return StartValue(&TOrvrfgMesureKomp::FSpecPower, &TOrvrfgMesuresKomp::NivMemeSpecPower,
                      &TOrvrfgMesuresKomp::SpecPower);
}

double TOrvrfgMesureKomp::CapacityAV() const
{
    return StartValue(&TOrvrfgMesureKomp::FCapacity, &TOrvrfgMesuresKomp::NivMemeCapacity,
                      &TOrvrfgMesuresKomp::Capacity);
}

double TOrvrfgMesureKomp::EnergyAV() const
{
    return StartValue(&TOrvrfgMesureKomp::FEnergy, &TOrvrfgMesuresKomp::NivMemeEnergy,
                      &TOrvrfgMesuresKomp::Energy);
}

// Applies the rule of one kind and leaves its result in the delta, reference or auxiliary fields;
// Execute turns these into end values. The returned mode tells how to pool the result with
// neighbours of the same kind. mmNone means either that the kind is not pooled or that a needed
// object was absent, which is why Execute works out the kind's own mode separately.
TOrvrfgMesMemeMode TOrvrfgMesureKomp::ApplyRule(const TRuleInputs& In)
{
    const TOrvrfgMesInputVar& inputs = InputVar();
    const auto& f = In.f;
    const auto lib = [this](const char* Name, int Index) {
        return GetLibVarF(QString::fromLatin1(Name), Index);
    };
    switch (TypeOfMes()) {
    case rmSousRefroi:
        // C * S is the compressor's full-load power, so E / (C * S) is its equivalent full-load
        // hours. With E 200000, C 100 and S 1.0 that is 2000 hours, and an AuxPower of 2 gives
        // -4000. The negative sign marks added consumption, which Execute does not report as a
        // saving.
        if (In.K && In.C * In.S != 0)
            FkWhAux = -In.E * In.K->AuxPower() / (In.C * In.S);
        return TMode::mmNone;
    case rmDechFlott: {
        if (!In.L)
            return TMode::mmNone;
        // The usable drop runs from the present condensing temperature down to the highest
        // temperature entered for the condensers, kept between 0 and the family's DST limit.
        // Condensing at 95 with 70 entered leaves 25; with a DST of 20, a factor of 1.0, a D of 1
        // and a family share of 100, the saving is 20 % of E.
        const double gap = In.L->TempCondensation() -
                           MaxInputTemperature(In.L->LinkList(TOrvrfgComponentType::rctCondenseur));
        const double dt = std::max(0.0, std::min(gap, lib("DST", In.Family)));
        const double p = RfgFloatingHeadFactor(In.L->TempSatSuccion());
        FDeltaEnergy = In.E * dt * p * lib("D", 0) / 100 * f.at(static_cast<std::size_t>(In.Family)) / 100;
        return TMode::mmMeanEnergy;
    }
    case rmSuraEvapPomp: {
        if (!In.Z)
            return TMode::mmNone;
        double t = In.Z->Temperature();
        if (In.Z->IsEntrepot())
            t -= lib("DSST", 0);
        // The zone temperature picks one of two coefficient sets, M0 and B0 up to the T01 limit,
        // M1 and B1 above it. NumberOf is rebased by the first RR item, so an input equal to that
        // item reads entry 0.
        const int s = t <= lib("T01", 0) ? 0 : 1;
        const int j = inputs.NumberOf - GetLibVarI(QStringLiteral("RR"), 0);
        const double efficiency = lib("EFF", 0) / 100;
        const QString m = QStringLiteral("M") + QString::number(s);
        const QString b = QStringLiteral("B") + QString::number(s);
        // The line M * t + B is converted from hp to kW and divided by the motor efficiency. A
        // negative result counts as 0, so the measure never worsens the specific power. An
        // efficiency of 0 leaves the delta at 0, yet the measure still counts as computed in its
        // group.
        if (efficiency != 0)
            FDeltaSpecPower =
                std::max(0.0, (GetLibVarF(m, j) * t + GetLibVarF(b, j)) / kHpPerKw / efficiency);
        return TMode::mmMaxSpecPower;
    }
    case rmVanExpElecSysDX:
        FDeltaSpecPower = In.S * f[0] / 100;
        return TMode::mmMeanSpecPower;
    case rmDegivSonde: {
        if (!In.Z || !In.K)
            return TMode::mmNone;
        const double a = In.Z->EntrepotIsAbbatoir() ? lib("TAB", 0) : 1;
        if (In.V3) {
            FkWhAux = In.Z->TRfournisMoyen() * In.K->kWTR() * f[1] / 100 * In.Z->HrsOperAn() * f[0] / 100 * a;
        } else {
            // Item 0 of TD applies to zones colder than the limit T, item 1 to the others.
            // Dividing by 60 turns the minutes into hours. The compressor's hours serve only as a
            // gate here: with none, there is no saving.
            const int i = In.Z->Temperature() < lib("T", 0) ? 0 : 1;
            if (In.K->HrsFonctAn() != 0)
                FkWhAux = In.Z->TRfournisMoyen() * 12000 / kBtuPerKwh * f[1] * lib("TD", i) / 60 *
                          In.Z->JoursDegivrage() * a;
        }
        return TMode::mmNone;
    }
    case rmDegivGazCho: {
        if (!In.Z)
            return TMode::mmNone;
        const double a = In.Z->EntrepotIsAbbatoir() ? lib("TAB", 0) : 1;
        const int i = In.Z->Temperature() < lib("T", 0) ? 0 : 1;
        // Minutes per day times units times power, brought to hours. 20 minutes, 4 units and 6 kW
        // make 8 kWh per defrost day, or 2920 kWh over 365 days before the abattoir factor.
        FkWhAux = lib("TD", i) * inputs.NumberOf * inputs.Puissance / 60 * In.Z->JoursDegivrage() * a;
        return TMode::mmNone;
    }
    case rmEfvVentCond: {
        // The cast relies on this kind being attached to condensers only. Under the version-3
        // rules, an active floating-head measure on the same condenser halves the fan saving.
        const auto* condenser = static_cast<const TOrvrfgCondenseur*>(In.O);
        const TOrvrfgMesure* floating = condenser->GetMesure(rmDechFlott, 0);
        const double u = In.V3 && floating && floating->IsActive() ? 50 : 100;
        // No selection is stored as -1 and falls back to item 0. The upper bound of 8 further down
        // keeps the index within the nine items of f. Outside version 3 item 0 is always used.
        const int v = In.V3 ? std::max(0, inputs.Selection) : 0;
        FkWhAux = condenser->VentilatorKW() * condenser->HrsFonctAn() * condenser->FacteurUtilisation() *
                  inputs.Pourcentage / 100 * f.at(static_cast<std::size_t>(std::min(v, 8))) / 100 * u / 100;
        return TMode::mmNone;
    }
    case rmCtrlEvapCharg:
        FkWhAux = In.O->Consommation() * f[0] / 100;
        return TMode::mmNone;
    case rmCtrlChaufDal:
    case rmCtrlCablDraEvap:
        // Power and hours must be set before Consommation is called, since it multiplies them when
        // nothing is stored. With 5 kW, 8760 owner hours and an f[1] of 50, the reference is 5 *
        // 4380 = 21900 kWh; an f[0] of 40 then saves 8760 kWh.
        FPuisRef = inputs.Puissance;
        FHrsRef = In.O->HrsFonctAn() * f[1] / 100;
        FkWhAux = Consommation() * f[0] / 100;
        return TMode::mmNone;
    case rmCtrlMultKomp:
        // This energy delta is not pooled: mmNone makes several such measures act one after the
        // other, each on the energy left by the one before.
        FDeltaEnergy = In.E * f[0] / 100;
        return TMode::mmNone;
    case rmIsoThermEspRefr: {
        if (!In.Z)
            return TMode::mmNone;
        // The freezing point separates the reference pairs: wall and floor resistances are f[0]
        // and f[1] from 32 °F up, f[2] and f[3] below.
        const bool positive = In.Z->Temperature() >= 32;
        const double rw = positive ? f[0] : f[2];
        const double rf = positive ? f[1] : f[3];
        const double r0 = inputs.GetResistance(0);
        const double r1 = inputs.GetResistance(1);
        const double walls = In.Z->SuperficieMurs();
        const double floor = In.Z->SuperficiePlancher();
        // A resistance of 0 has no meaning (the inputs refuse it).
        if (walls + floor == 0 || rw <= 0 || rf <= 0 || r0 <= 0 || r1 <= 0)
            return TMode::mmNone;
        // Each term is the cut in conduction against the reference, 1 - rw / r0 for walls,
        // weighted by area. Walls going from 20 to 40 over 300 units of area give 0.5; a floor
        // kept at its reference over 100 gives 0; the mean is 0.375. A surface poorer than its
        // reference offsets the other, and a negative mean counts as 0.
        const double r =
            ((1 / rw - 1 / r0) / (1 / rw) * walls + (1 / rf - 1 / r1) / (1 / rf) * floor) / (walls + floor);
        FDeltaCapacity = In.Z->RequisRefrig().ConductionParois() * std::max(0.0, r);
        return TMode::mmNone;
    }
    case rmReducInfil: {
        if (!In.Z)
            return TMode::mmNone;
        // For this kind the two resistance inputs hold percentages: the present and the improved
        // door protection. The present one is heeded only in an existing building and never counts
        // below the reference m. The improved one never counts below the present.
        const double m = In.Z->Temperature() >= 32 ? f[0] : f[1];
        const double g = (In.Existing ? std::max(inputs.GetResistance(0), m) : m) / 100;
        const double a = std::max(inputs.GetResistance(1) / 100, g);
        if (m == 100)
            return TMode::mmNone;
        // Dividing by 1 - m treats InfiltrationPortes as the load left once the reference
        // protection is in place. With m 50, a present 60 and an improved 80, the reduction is
        // (0.8 - 0.6) / 0.5 = 40 % of it. An m of 100 would divide by zero, hence the exit above.
        FDeltaCapacity = In.Z->RequisRefrig().InfiltrationPortes() * std::max(0.0, (a - g) / (1 - m / 100));
        return TMode::mmNone;
    }
    case rmReducGainInt:
    case rmAutreImpakChargRefr: {
        if (!In.Z)
            return TMode::mmNone;
        const double c = In.Z->COPkomp();
        if (c != 0)
            FPuisRef = inputs.Puissance / c;
        FDeltaCapacity = inputs.Puissance * kBtuPerKwh / 12000;
        // The reduction cannot exceed the zone's internal load. When it is capped, the reference
        // power is worked back from the capped TR so that the two figures agree: 2 TR is about
        // 7.03 kW of heat, then divided by the COP.
        const double internal = In.Z->RequisRefrig().ChargeInterne;
        if (FDeltaCapacity > internal) {
            FDeltaCapacity = internal;
            if (c != 0)
                FPuisRef = FDeltaCapacity / kBtuPerKwh * 12000 / c;
        }
        return TMode::mmNone;
    }
    case rmEfvPompSec: {
        // Shaft power in hp becomes electrical kW: 2 pumps of 10 hp at an efficiency of 0.9 draw
        // 20 / 1.341 / 0.9, about 16.6 kW. An unknown efficiency leaves the reference power at 0.
        const double efficiency = inputs.PolyEfficiency();
        if (efficiency != 0)
            FPuisRef = inputs.NumberOf * inputs.Puissance / kHpPerKw / efficiency;
        FHrsRef = inputs.NbHeures * f[1] / 100;
        FkWhAux = Consommation() * f[0] / 100;
        return TMode::mmNone;
    }
    default:
        // The compressor kinds of the technical sheet compute nothing here.
        return TMode::mmNone;
    }
}

// Computes one link of the chain: read the start values, apply the rule, reduce to the
// compressor's share, pool with neighbours of the same kind, then write the end values that the
// next measure starts from. An inactive or invalid measure passes its start values on unchanged,
// unless it closes a group.
void TOrvrfgMesureKomp::Execute()
{
    // Cleared first because the rules fill in only the fields they need and may leave early.
    FDeltaEnergy = FDeltaCapacity = FDeltaSpecPower = 0;
    FPuisRef = FHrsRef = FkWhKomp = FkWhAux = FkWhAutre = 0;
    SetEconomieskWh(0);
    TOrvrfgMesuresKomp* list = FMesuresKomp;
    // Read before a group can open below: the first member takes the previous measure's end
    // values, which then become the level shared by the whole group.
    const double e = EnergyAV();
    const double s = SpecPowerAV();
    const double c = CapacityAV();
    TMode mode = TMode::mmNone;
    TOrvrfgZone* zone = nullptr;
    TOrvrfgCompresseur* compressor = list ? list->Compresseur() : nullptr;
    if (IsActive() && IsValid()) {
        TRuleInputs in;
        for (int i = 0; i < 9; ++i)
            in.f[static_cast<std::size_t>(i)] = GetLibVarF(QStringLiteral("EE"), i);
        in.O = OwnerObject();
        in.Z = zone = FirstLinked<TOrvrfgZone>(in.O, TOrvrfgComponentType::rctZone);
        in.K = FirstLinked<TOrvrfgCompresseur>(in.O, TOrvrfgComponentType::rctCompresseur);
        in.L = compressor;
        in.E = e;
        in.S = s;
        in.C = c;
        const TOrvrfgProject* project = Project();
        const TOrvrfgProjectItem* item = project ? project->Info() : nullptr;
        // The family serves as an index into f and the DST items, so it is held to 0 to 2. Without
        // a project item, family 0 is used.
        in.Family = item ? std::clamp(static_cast<int>(item->GetRefrigerant(1)), 0, 2) : 0;
        in.V3 = project && project->IsV3();
        in.Existing = item && item->TypeOfProj() == TOrvProjectType::ptExistingBuilding;
        // Several rules dereference the owner without a test of their own, so none runs without
        // one.
        if (in.O)
            mode = ApplyRule(in);
    }

    // A copy carries its compressor's share. The load reduction keeps the
    // zone's whole value for the zone's load calculation: the reference
    // energy already takes the compressor's share of the zone, and taking
    // it twice would make the savings shrink as compressors are added.
    double zoneReduction = FDeltaCapacity;
    if (FSource && MustDuplicate() && FNbDuplicates > 0) {
        // Dividing the hours and not the power is enough to divide the reference consumption,
        // which is their product. With 3 compressors, an auxiliary saving of 9000 kWh becomes 3000
        // in each copy, and AddCopyResults brings the source back to 9000.
        if (!NoDivideKwH()) {
            FkWhAux /= FNbDuplicates;
            FHrsRef /= FNbDuplicates;
        }
        if (zone && compressor)
            FDeltaCapacity *= zone->RatioTRfournis(compressor);
    }

    // Groups of consecutive measures of one kind.
    const TMode kindMode = [this] {
        // Must agree with the mode ApplyRule returns for these kinds, as the pooling below
        // combines the two.
        switch (TypeOfMes()) {
        case rmDechFlott:
            return TMode::mmMeanEnergy;
        case rmSuraEvapPomp:
            return TMode::mmMaxSpecPower;
        case rmVanExpElecSysDX:
            return TMode::mmMeanSpecPower;
        default:
            return TMode::mmNone;
        }
    }();
    bool groupCloses = false;
    if (list && kindMode != TMode::mmNone) {
        // Only neighbours are compared, so pooling depends on the sort by OrdMes in MakeCopies to
        // bring measures of a kind together. A measure with no neighbour of its kind opens no
        // group and keeps its own delta.
        const int index = list->IndexOf(this);
        const bool nextSame =
            index + 1 < list->Count() && list->Mesure(index + 1)->TypeOfMes() == TypeOfMes();
        if (nextSame || list->MesMemeON) {
            if (!list->MesMemeON) {
                list->NivMemeSpecPower = s;
                list->NivMemeCapacity = c;
                list->NivMemeEnergy = e;
                list->MesMemeON = true;
            }
            // A measure that does not compute (not valid) still ends its
            // group, adding nothing to it.
            if (mode != TMode::mmNone) {
                // The first contribution replaces the initial 0, later ones are compared with it.
                // MesMemeSum therefore holds a maximum in this mode and a running sum in the other
                // two.
                if (mode == TMode::mmMaxSpecPower)
                    list->MesMemeSum =
                        list->MesMemeNb == 0 ? FDeltaSpecPower : std::max(list->MesMemeSum, FDeltaSpecPower);
                else if (mode == TMode::mmMeanSpecPower)
                    list->MesMemeSum += FDeltaSpecPower;
                else
                    list->MesMemeSum += FDeltaEnergy;
                ++list->MesMemeNb;
            }
            // The last member carries the result of the whole group. Energy deltas of 100 and 200
            // followed by an invalid measure give 300 / 2 = 150 on that third measure, since the
            // count covers computed members alone.
            if (!nextSame) {
                const double mean = list->MesMemeNb > 0 ? list->MesMemeSum / list->MesMemeNb : 0;
                switch (kindMode) {
                case TMode::mmMaxSpecPower:
                    FDeltaSpecPower = list->MesMemeNb > 0 ? list->MesMemeSum : 0;
                    break;
                case TMode::mmMeanSpecPower:
                    FDeltaSpecPower = mean;
                    break;
                case TMode::mmSumEnergy:
                    FDeltaEnergy = list->MesMemeSum;
                    break;
                case TMode::mmMeanEnergy:
                    FDeltaEnergy = mean;
                    break;
                case TMode::mmNone:
                    break;
                }
                groupCloses = true;
            }
        }
    }

    FSpecPower = s - FDeltaSpecPower;
    // A measure that changes just the specific power scales the energy by the same ratio: 100000
    // kWh at 1.0 with a delta of 0.1 ends at 90000, a saving of 10000. A direct energy delta takes
    // precedence and is not scaled again.
    if (FDeltaEnergy == 0 && FDeltaSpecPower != 0 && s != 0) {
        FEnergy = e * FSpecPower / s;
        FDeltaEnergy = e - FEnergy;
    } else {
        FEnergy = e - FDeltaEnergy;
    }
    // A load reduction enters the chain as extra capacity, hence the addition.
    FCapacity = c + FDeltaCapacity;
    FkWhKomp = FDeltaEnergy;
    SetDeltaTR(FSource ? zoneReduction : FDeltaCapacity);
    // Members before the last report no compressor saving, or the group would be counted several
    // times. The group state is dropped only now, after its pooled delta has gone into the end
    // values, so the next measure starts from this one's end.
    if (list && list->MesMemeON) {
        if (groupCloses)
            list->ResetMeme();
        else
            FkWhKomp = 0;
    }
    // One figure is reported, the first positive one in the order auxiliary, other, compressor.
    // Added consumption, which is negative, never shows up as a saving.
    SetEconomieskWh(FkWhAux > 0 ? FkWhAux : FkWhAutre > 0 ? FkWhAutre : FkWhKomp > 0 ? FkWhKomp : 0);
}

void TOrvrfgMesureKomp::AddCopyResults(const TOrvrfgMesureKomp& Copy)
{
    // Adds to what the source already holds, since the copies of several compressors report in
    // turn; the totals must be at zero before the first one does. DeltaCapacity is used because it
    // is the compressor's share, whereas a copy's DeltaTR is the whole zone's reduction.
    SetEconomieskWh(EconomieskWh() + Copy.EconomieskWh());
    SetConsommation(StoredConsommation() + Copy.Consommation());
    SetDeltaTR(DeltaTR() + Copy.DeltaCapacity());
}

// ---------------------------------------------------------------------------
// TOrvrfgMesuresKomp

TOrvrfgMesuresKomp::TOrvrfgMesuresKomp(TOrvrfgObjectsList* cComponents, TOrvrfgCompresseur* cCompresseur,
                                       TOrvrfgMesuresListType cTypeOfList)
    : TOrvrfgMesuresView(cComponents, cTypeOfList), FCompresseur(cCompresseur),
      FMesTemp(std::make_unique<TOrvrfgMesuresView>(cComponents, cTypeOfList)),
      FMesDuplicate(std::make_unique<TOrvrfgOwnMesures>(cComponents, cTypeOfList))
{
    SetFmtListe(2);
}

TOrvrfgMesuresKomp::~TOrvrfgMesuresKomp()
{
    // The copies go before the lists that refer to them.
    Clear();
    FMesTemp->Clear();
    FMesDuplicate->Clear();
}

std::size_t TOrvrfgMesuresKomp::Slot(int Index)
{
    // Slot 0 is the one StartValue reads for the first measure of the chain. Any index other than
    // 0 or 1 throws.
    if (Index < 0 || Index > 1)
        throw ENoCaseForValue(Index, QStringLiteral("TOrvrfgMesuresKomp"));
    return static_cast<std::size_t>(Index);
}

void TOrvrfgMesuresKomp::CollectFrom(const TOrvrfgMesuresView& Measures)
{
    for (TOrvrfgMesure* measure : Measures)
        if (measure->TypeOfMesList() == TypeOfList() && measure->IsActive()) {
            Add(measure);
            // This back link is what lets the measure find its predecessor and the group state
            // during Execute.
            static_cast<TOrvrfgMesureKomp*>(measure)->SetMesuresKomp(this);
        }
}

void TOrvrfgMesuresKomp::CollectMesures()
{
    // The view is emptied before anything else, which also drops the references to last run's
    // copies before MakeCopies may delete some of them.
    Clear();
    if (FCompresseur) {
        const TOrvrfgLinkLists& links = FCompresseur->LinkObjects();
        // Links to measures are skipped because their items are not partners with measures of
        // their own; the compressor's measures are gathered last through Mesures().
        for (const TOrvrfgLinks* list : links)
            if (list->TypeOf() != TOrvrfgComponentType::rctMesure)
                for (const TOrvrfgObject* partner : *list)
                    CollectFrom(partner->Mesures());
        for (const TOrvrfgObject* zone : FCompresseur->SecLinkObjects())
            CollectFrom(zone->Mesures());
        CollectFrom(FCompresseur->Mesures());
    }
    MakeCopies();
}

void TOrvrfgMesuresKomp::MakeCopies()
{
    FMesTemp->Clear();
    // The copies of the last run are kept for the measures that still need
    // one (a run makes thousands of them in a large plant); the others go.
    std::vector<bool> used(static_cast<std::size_t>(FMesDuplicate->Count()), false);
    // A separate vector is worked on so that shared measures can be swapped for their copies and
    // sorted before the view is refilled.
    std::vector<TOrvrfgMesure*> measures(begin(), end());
    for (TOrvrfgMesure*& measure : measures) {
        if (!measure->MustDuplicate() || !measure->OwnerObject() || !measure->IsActive())
            continue;
        const auto [count, index] = CompressorShare(*measure->OwnerObject(), FCompresseur);
        // A measure whose owner serves a single compressor is computed directly, without a copy.
        if (count <= 1)
            continue;
        FMesTemp->Add(measure);
        auto* source = static_cast<TOrvrfgMesureKomp*>(measure);
        TOrvrfgMesureKomp* copy = nullptr;
        // Looks for a copy of the same source that no measure of this run has claimed yet, then
        // refreshes it.
        for (int i = 0; i < FMesDuplicate->Count() && !copy; ++i)
            if (!used[static_cast<std::size_t>(i)] &&
                static_cast<TOrvrfgMesureKomp*>(FMesDuplicate->GetItem(i))->Source() == source) {
                used[static_cast<std::size_t>(i)] = true;
                copy = static_cast<TOrvrfgMesureKomp*>(FMesDuplicate->GetItem(i));
                copy->TakeFrom(*source, count, index);
            }
        if (!copy) {
            copy = static_cast<TOrvrfgMesureKomp*>(FMesDuplicate->GetItem(
                FMesDuplicate->Add(TOrvrfgMesureKomp::NewCopy(*source, *this, count, index))));
            // Keeps the flags aligned with FMesDuplicate, which has just grown by one; the
            // clean-up below indexes both with the same number.
            used.push_back(true);
        }
        copy->SetMesuresKomp(this);
        measure = copy;
    }
    // Runs backwards so that a deletion does not shift the indexes still to be visited.
    for (int i = FMesDuplicate->Count() - 1; i >= 0; --i)
        if (!used[static_cast<std::size_t>(i)])
            FMesDuplicate->Delete(i);
    // The order decides which measure feeds the next and which ones are grouped. Copies sort like
    // their sources, as they share the xml id, and ties keep the order of collection.
    std::stable_sort(measures.begin(), measures.end(), [](const TOrvrfgMesure* A, const TOrvrfgMesure* B) {
        return CompareMesuresByOrder(A, B) < 0;
    });
    Clear();
    for (TOrvrfgMesure* measure : measures)
        Add(measure);
}

void TOrvrfgMesuresKomp::Forget(const TOrvrfgMesure* Measure)
{
    // A copy counts as the measure it was made from, so both leave. The view is cleaned before
    // FMesDuplicate, which owns the copies and destroys them.
    const auto standsFor = [Measure](const TOrvrfgMesure* Item) {
        return Item == Measure || static_cast<const TOrvrfgMesureKomp*>(Item)->Source() == Measure;
    };
    for (int i = Count() - 1; i >= 0; --i)
        if (standsFor(GetItem(i)))
            Delete(i);
    for (int i = FMesTemp->Count() - 1; i >= 0; --i)
        if (FMesTemp->GetItem(i) == Measure)
            FMesTemp->Delete(i);
    for (int i = FMesDuplicate->Count() - 1; i >= 0; --i)
        if (standsFor(FMesDuplicate->GetItem(i)))
            FMesDuplicate->Delete(i);
}

void TOrvrfgProject::ForgetMesure(const TOrvrfgMesure* Measure)
{
    // These lists refer to measures without owning them, so a measure has to be passed here before
    // it is destroyed. Both the three lists of every compressor and the lists of the project items
    // can hold it.
    for (int i = 0; i < FCompresseurs->Count(); ++i) {
        const TOrvrfgMesuresList& lists = FCompresseurs->Compresseur(i)->MesuresList();
        for (TOrvrfgMesuresKomp* list :
             {static_cast<TOrvrfgMesuresKomp*>(&lists.Fic()), static_cast<TOrvrfgMesuresKomp*>(&lists.Ref()),
              static_cast<TOrvrfgMesuresKomp*>(&lists.Eff())})
            list->Forget(Measure);
    }
    for (int i = 0; i < FProjectItems->Count(); ++i)
        static_cast<TOrvrfgProjectItem*>(FProjectItems->GetItem(i))->MesuresProj().Forget(Measure);
}

void TOrvrfgMesuresKomp::ResetMeme()
{
    MesMemeON = false;
    MesMemeSum = 0;
    MesMemeNb = 0;
    NivMemeSpecPower = 0;
    NivMemeCapacity = 0;
    NivMemeEnergy = 0;
}

void TOrvrfgMesuresKomp::Execute()
{
    // The order matters: the list is rebuilt and sorted, any group state is cleared, then each
    // measure runs on the end values of the one before it. The copies report to their sources once
    // all have been computed.
    CollectMesures();
    ResetMeme();
    for (int i = 0; i < Count(); ++i)
        Mesure(i)->Execute();
    for (TOrvrfgMesure* measure : *FMesDuplicate) {
        const auto* copy = static_cast<TOrvrfgMesureKomp*>(measure);
        if (copy->Source() && copy->NbDuplicates() > 0)
            copy->Source()->AddCopyResults(*copy);
    }
}

double TOrvrfgMesuresKomp::SumOf(double (TOrvrfgMesureKomp::*Figure)() const) const
{
    // Shared measures are present as copies, not as sources, so the total holds this compressor's
    // share.
    double total = 0;
    for (int i = 0; i < Count(); ++i)
        total += (Mesure(i)->*Figure)();
    return total;
}

double TOrvrfgMesuresKomp::GetkWhKomp() const
{
    return SumOf(&TOrvrfgMesureKomp::kWhKomp);
}

double TOrvrfgMesuresKomp::GetkWhAux() const
{
    return SumOf(&TOrvrfgMesureKomp::kWhAux);
}

double TOrvrfgMesuresKomp::GetkWhAutre() const
{
    return SumOf(&TOrvrfgMesureKomp::kWhAutre);
}

double TOrvrfgMesuresKomp::ConsRefMesTot() const
{
    return SumOf(&TOrvrfgMesureKomp::Consommation);
}

double TOrvrfgMesuresKomp::GetValue(int Index, int What) const
{
    switch (What) {
    case 1:
        return Capacity(Index);
    case 2:
        return Energy(Index);
    case 3:
        // Specific power times capacity gives the power: 1.2 kW/TR over 50 TR is 60 kW.
        return SpecPower(Index) * Capacity(Index);
    default:
        return 0;
    }
}

double TOrvrfgMesuresKomp::GetConsRefMes(TOrvrfgTypeMesure Kind) const
{
    double total = 0;
    for (int i = 0; i < Count(); ++i)
        if (Mesure(i)->TypeOfMes() == Kind)
            total += Mesure(i)->Consommation();
    return total;
}

TOrvrfgMesuresKomp* TOrvrfgMesuresKomp::GetSiblingList(TOrvrfgMesuresListType TypeOfList) const
{
    // Gives null for a list that is not held by a compressor's TOrvrfgMesuresList, so callers have
    // to test the result.
    const auto* holder = dynamic_cast<const TOrvrfgMesuresList*>(Components());
    return holder ? holder->GetList(TypeOfList) : nullptr;
}

// ---------------------------------------------------------------------------

TOrvrfgMesuresFic::TOrvrfgMesuresFic(TOrvrfgObjectsList* cComponents, TOrvrfgCompresseur* cCompresseur)
    : TOrvrfgMesuresKomp(cComponents, cCompresseur, rmltFichTech)
{
}

TOrvrfgMesuresRef::TOrvrfgMesuresRef(TOrvrfgObjectsList* cComponents, TOrvrfgCompresseur* cCompresseur)
    : TOrvrfgMesuresKomp(cComponents, cCompresseur, rmltReference)
{
}

double TOrvrfgMesuresRef::consZone(int State, int Index) const
{
    // Index is the zone's position in the compressor's secondary links as of the last Execute,
    // which sizes the vectors. Values out of range throw.
    const std::vector<double>& values = FConsZone.at(static_cast<std::size_t>(State));
    return values.at(static_cast<std::size_t>(Index));
}

double TOrvrfgMesuresRef::ZoneEnergy(const TOrvrfgZone& Zone, int State, double RefKwTR) const
{
    TOrvrfgCalculCharge& load = Zone.GetCharge(State);
    // A zone's load object is shared by its compressors, so it is pointed at this list before its
    // TR-hours are read. The link stays in place afterwards, which is why the holder's destructor
    // has to remove it.
    load.SetMesures(const_cast<TOrvrfgMesuresRef*>(this));
    const double a = load.TrhTotal();
    const double b = load.TrhConduction();
    // Outside operation only conduction counts. That part, c, is taken out of the total and priced
    // separately below; a zone without such time keeps the whole load in d.
    const double c = Zone.RatioNonOP() * b;
    const double d = Zone.HaveNonOP() ? a - c : a;
    const double net = Zone.RequisRefrig().ChargeTotaleNette();
    const TOrvrfgCompresseur& compressor = *Compresseur();
    double energy = 0;
    if (net > 0)
        for (int k = 0; k < TOrvrfgZone::PeriodCount; ++k)
            if (Zone.PeriodeOperation(k))
                energy += Zone.RatioHrsPeriode(k) * d * RefKwTR * RequisTRmoyenPer(compressor, Zone, k) /
                          net * compressor.Attribution().GetFacteurChargePer(k);
    if (Zone.HaveNonOP())
        energy += c * RefKwTR * Zone.RatioTRfournisOP(&compressor);
    return energy;
}

void TOrvrfgMesuresRef::Execute()
{
    TOrvrfgCompresseur* compressor = Compresseur();
    const double reference = compressor ? compressor->Reference().kWTR() : 0;
    SetSpecPower(0, reference);
    SetCapacity(0, compressor ? compressor->TotalTR() : 0);
    // The chain runs from an energy of 0 because the energy of this list comes from the zone
    // loads, computed further down.
    SetEnergy(0, 0);
    // Must come before ZoneEnergy, since the zone loads read the measures of this list and their
    // results.
    TOrvrfgMesuresKomp::Execute();
    // The last measure holds the accumulated capacity. The specific power stays the same in both
    // slots: this list changes the load, not the compressor.
    SetCapacity(1, Count() > 0 ? Mesure(Count() - 1)->Capacity() : Capacity(0));
    SetSpecPower(1, SpecPower(0));
    const TOrvrfgLinks* zones = compressor ? &compressor->SecLinkObjects() : nullptr;
    const int n = zones ? zones->Count() : 0;
    for (int s = 0; s < 2; ++s) {
        std::vector<double>& values = FConsZone[static_cast<std::size_t>(s)];
        values.assign(static_cast<std::size_t>(n), 0.0);
        double total = 0;
        for (int z = 0; z < n; ++z) {
            values[static_cast<std::size_t>(z)] =
                ZoneEnergy(*static_cast<const TOrvrfgZone*>(zones->GetItem(z)), s, reference);
            total += values[static_cast<std::size_t>(z)];
        }
        SetEnergy(s, total);
    }
    // The technical sheet starts from the reference energy, so this list has to run before the
    // sheet's chain uses it.
    if (TOrvrfgMesuresKomp* sheet = GetSiblingList(rmltFichTech))
        sheet->SetEnergy(0, Energy(0));
}

TOrvrfgMesuresEff::TOrvrfgMesuresEff(TOrvrfgObjectsList* cComponents, TOrvrfgCompresseur* cCompresseur)
    : TOrvrfgMesuresKomp(cComponents, cCompresseur, rmltEfficace)
{
}

void TOrvrfgMesuresEff::Execute()
{
    TOrvrfgCompresseur* compressor = Compresseur();
    const TOrvrfgMesuresKomp* reference = GetSiblingList(rmltReference);
    SetSpecPower(0, compressor ? compressor->kWTR() : 0);
    SetCapacity(0, compressor ? compressor->TotalTR() : 0);
    const double refSpecPower = reference ? reference->SpecPower(0) : 0;
    // Converts the reference energy to the compressor's actual specific power: 120000 kWh at 1.2
    // becomes 100000 at 1.0. It reads the reference list's energy, so that list must have run
    // first. A missing reference gives 0.
    SetEnergy(0, refSpecPower != 0 ? reference->Energy(0) * SpecPower(0) / refSpecPower : 0);
    TOrvrfgMesuresKomp::Execute();
    // Without measures the end equals the start; otherwise the last measure holds the end of the
    // chain.
    if (Count() == 0) {
        SetEnergy(1, Energy(0));
        SetCapacity(1, Capacity(0));
        SetSpecPower(1, SpecPower(0));
    } else {
        const TOrvrfgMesureKomp* last = Mesure(Count() - 1);
        SetEnergy(1, last->Energy());
        SetCapacity(1, last->Capacity());
        SetSpecPower(1, last->SpecPower());
    }
    // Closes the technical sheet's range: its slot 1 is the energy from which the efficient list
    // starts.
    if (TOrvrfgMesuresKomp* sheet = GetSiblingList(rmltFichTech))
        sheet->SetEnergy(1, Energy(0));
}

TOrvrfgMesuresProj::TOrvrfgMesuresProj(TOrvrfgObjectsList* cComponents, TOrvrfgProjectItem* cProjetItem)
    : TOrvrfgMesuresKomp(cComponents, nullptr, rmltAutre), FProjetItem(cProjetItem)
{
}

void TOrvrfgMesuresProj::CollectMesures()
{
    Clear();
    if (FProjetItem)
        for (TOrvrfgMesure* measure : FProjetItem->Mesures())
            if (measure->IsValid()) {
                Add(measure);
                static_cast<TOrvrfgMesureKomp*>(measure)->SetMesuresKomp(this);
            }
}

// ---------------------------------------------------------------------------
// TOrvrfgMesuresList

TOrvrfgMesuresList::TOrvrfgMesuresList(TOrvrfgCompresseur* cCompresseur)
    : TOrvrfgObjectsList(cCompresseur ? cCompresseur->Project() : nullptr), FCompresseur(cCompresseur)
{
    SetObjectTitle(RfgPluralCaption(TOrvrfgComponentType::rctMesure));
    // The holder owns the three lists; these typed pointers only refer to them and end with it.
    FFic = static_cast<TOrvrfgMesuresFic*>(Add(std::make_unique<TOrvrfgMesuresFic>(this, cCompresseur)));
    FRef = static_cast<TOrvrfgMesuresRef*>(Add(std::make_unique<TOrvrfgMesuresRef>(this, cCompresseur)));
    FEff = static_cast<TOrvrfgMesuresEff*>(Add(std::make_unique<TOrvrfgMesuresEff>(this, cCompresseur)));
}

TOrvrfgMesuresList::~TOrvrfgMesuresList()
{
    // The zones' load calculations read the reference list's measures: they
    // must not keep it once it is gone. Unlinked here, while this holder is
    // whole: the lists themselves go in the base class's destructor, when
    // nothing of this holder may be reached any more. The project empties
    // its compressors before its zones.
    if (TOrvrfgProject* project = Project())
        for (TOrvrfgObject* object : project->Zones())
            for (int s = 0; s < 2; ++s) {
                TOrvrfgCalculCharge& load = static_cast<TOrvrfgZone*>(object)->GetCharge(s);
                // Another compressor serving the same zone may have set its own list on this load;
                // that link must stay.
                if (load.Mesures() == FRef)
                    load.SetMesures(nullptr);
            }
}

TOrvrfgMesuresKomp* TOrvrfgMesuresList::GetList(TOrvrfgMesuresListType TypeOfList) const
{
    for (TOrvrfgMesuresKomp* list :
         {static_cast<TOrvrfgMesuresKomp*>(FFic), static_cast<TOrvrfgMesuresKomp*>(FRef),
          static_cast<TOrvrfgMesuresKomp*>(FEff)})
        if (list->TypeOfList() == TypeOfList)
            return list;
    return nullptr;
}

double TOrvrfgMesuresList::GetByIndex(int Index) const
{
    double total = 0;
    for (const TOrvrfgMesuresKomp* list :
         {static_cast<TOrvrfgMesuresKomp*>(FFic), static_cast<TOrvrfgMesuresKomp*>(FRef),
          static_cast<TOrvrfgMesuresKomp*>(FEff)}) {
        // An index without a case adds nothing, so the total is 0.
        switch (Index) {
        case 0:
            total += list->kWhKomp();
            break;
        case 1:
            total += list->kWhAux();
            break;
        case 2:
            total += list->ConsRefMesTot();
            break;
        case 3:
            total += list->kWhAutre();
            break;
        default:
            break;
        }
    }
    return total;
}

double TOrvrfgMesuresList::ConsKompAvant() const
{
    // The slots read differently from one list to the other: in the reference list slot 1 is the
    // "Avant" figure and slot 0 the reference, while in the efficient list slot 0 is the start and
    // slot 1 the end of the chain.
    return FRef->Energy(1);
}

double TOrvrfgMesuresList::ConsKompRef() const
{
    return FRef->Energy(0);
}

double TOrvrfgMesuresList::ConsKompFicTech() const
{
    // Taken from the efficient list's start, the same value its Execute writes to slot 1 of the
    // technical sheet.
    return FEff->Energy(0);
}

double TOrvrfgMesuresList::ConsKompEffMes() const
{
    return FEff->Energy(1);
}

double TOrvrfgMesuresList::GetConsRefMes(TOrvrfgTypeMesure Kind) const
{
    return FFic->GetConsRefMes(Kind) + FRef->GetConsRefMes(Kind) + FEff->GetConsRefMes(Kind);
}

int TOrvrfgMesuresList::NbNoAuto() const
{
    return FFic->NbNoAuto() + FRef->NbNoAuto() + FEff->NbNoAuto();
}

// ---------------------------------------------------------------------------
// The compressors' totals

double TOrvrfgCompresseurs::GetTotal(int Index) const
{
    double total = 0;
    for (int i = 0; i < Count(); ++i) {
        const TOrvrfgCompresseur* compressor = Compresseur(i);
        const TOrvrfgMesuresList& lists = compressor->MesuresList();
        // Indexes without a case, such as 1, give 0.
        switch (Index) {
        case 0:
            total += compressor->TotalBHP();
            break;
        case 2:
            total += compressor->TotalTR();
            break;
        case 3:
            total += lists.kWhKomp();
            break;
        case 4:
            total += lists.kWhAux();
            break;
        case 5:
            total += lists.ConsRefMesTot();
            break;
        case 6:
            total += lists.ConsKompRef();
            break;
        case 7:
            total += lists.ConsKompEffMes();
            break;
        case 8:
            total += lists.ConsKompAvant();
            break;
        case 9:
            total += lists.KwhAutre();
            break;
        case 10:
            total += lists.ConsKompFicTech();
            break;
        case 11:
            // The effect of the reference list's measures on compressor energy. Case 12 is its
            // counterpart for the efficient list.
            total += lists.ConsKompAvant() - lists.ConsKompRef();
            break;
        case 12:
            total += lists.ConsKompFicTech() - lists.ConsKompEffMes();
            break;
        case 13:
            total += lists.Fic().kWhKomp();
            break;
        default:
            break;
        }
    }
    return total;
}

double TOrvrfgCompresseurs::GetMesuresTotal(TOrvrfgTypeMesure Kind) const
{
    double total = 0;
    for (int i = 0; i < Count(); ++i)
        total += Compresseur(i)->MesuresList().GetConsRefMes(Kind);
    return total;
}

// ---------------------------------------------------------------------------
// The compressor's part

TOrvrfgMesuresList& TOrvrfgCompresseur::MesuresList() const
{
    // Created on first use, so even a const reader may build it; the lists need a non-const
    // compressor, hence the cast. The deleter is supplied here, where TOrvrfgMesuresList is a
    // complete type.
    if (!FMesuresList)
        FMesuresList = {new TOrvrfgMesuresList(const_cast<TOrvrfgCompresseur*>(this)),
                        [](TOrvrfgMesuresList* Lists) { delete Lists; }};
    return *FMesuresList;
}
