/*
 * Works out the energy savings and costs of the optimisation measures that can be applied to a
 * zone's new luminaires. Each measure takes its name, tag, unit cost and saving share from the
 * database record at its own position, and its base consumption from the zone's new line. The
 * savings form a chain in which a measure often starts from what another one leaves. The list
 * holds one measure per kind, adds up their results and decides which are enabled, and selecting a
 * measure calls back into it to refresh that.
 */
#include "models/modules/lighting/lighting_measures.h"

#include "framework/model/var_list.h"
#include "models/modules/lighting/lighting_project.h"
#include "models/modules/lighting/lighting_zone.h"

#include <algorithm>
#include <cmath>

using enum TOrveclOptimizationMeasureType;

TOrvEclOptimizationMeasure::TOrvEclOptimizationMeasure(TOrvEclOptimizationMeasures* cMeasures,
                                                       TOrveclOptimizationMeasureType cTypeOf)
    : TOrvObjectOfList(cMeasures), FMeasures(cMeasures), FTypeOf(cTypeOf)
{
}

TOrvEclZone* TOrvEclOptimizationMeasure::GetZone() const
{
    return FMeasures->Zone();
}

const TXMLOptMeasureType* TOrvEclOptimizationMeasure::GetDBnode() const
{
    const TXMLXelEclairageType* database = GetZone()->Database();
    // The enum value doubles as the position in the database list, so both must keep the same
    // order. A missing database or a shorter list gives null, which the getters below test.
    const int position = static_cast<int>(FTypeOf);
    if (!database || position >= database->Get_OptMeasures().Count())
        return nullptr;
    return database->Get_OptMeasures().Get_Item(position);
}

QString TOrvEclOptimizationMeasure::Tag() const
{
    // Read from the database on first use and kept. An empty field means not read yet, so a call
    // made before the database is there does not block a later one.
    if (FTag.isEmpty())
        if (const TXMLOptMeasureType* node = GetDBnode())
            FTag = node->Get_Tag();
    return FTag;
}

QString TOrvEclOptimizationMeasure::Name() const
{
    if (FName.isEmpty())
        if (const TXMLOptMeasureType* node = GetDBnode())
            FName = node->Get_Name();
    return FName;
}

QString TOrvEclOptimizationMeasure::Abrev() const
{
    const TXMLOptMeasureType* node = GetDBnode();
    return node ? node->Get_abrv() : QString();
}

double TOrvEclOptimizationMeasure::UnitaryCost() const
{
    // A negative value means not read yet, so that a cost of 0 is kept and does not trigger
    // another lookup. EcoF works the same way.
    if (FUnitaryCost < 0)
        if (const TXMLOptMeasureType* node = GetDBnode())
            FUnitaryCost = node->Get_Costs();
    return FUnitaryCost;
}

double TOrvEclOptimizationMeasure::EcoF() const
{
    if (FEcoF < 0)
        if (const TXMLOptMeasureType* node = GetDBnode())
            FEcoF = node->Get_EcoF();
    return FEcoF;
}

void TOrvEclOptimizationMeasure::SetSelected(bool Value)
{
    FSelected = Value;
    // Must follow the assignment: CheckEnabling reads the selections to decide between the 2N and
    // DP measures.
    FMeasures->CheckEnabling();
}

double TOrvEclOptimizationMeasure::Pourcentage() const
{
    // The field may hold a value outside 0 to 100; limiting it here covers the calculations below,
    // which all read it through this getter.
    return std::clamp(FPourcentage, 0.0, 100.0);
}

QString TOrvEclOptimizationMeasure::IndexValue() const
{
    if (!Selected() || FIndexList < 0)
        return QString();
    if (FTypeOf == ecomFB && FIndexList < EclBallastFactorCount)
        return EclBallastFactorCaption(FIndexList);
    if (FTypeOf == ecomDH && FIndexList < EclHeightReductionCount)
        return EclHeightReductionName(FIndexList, GetZone()->GetProject()->UnitesSI());
    return QString();
}

double TOrvEclOptimizationMeasure::NumberOfLamps() const
{
    return Pourcentage() / 100 * GetZone()->LumiAfter().NumberOfLamps();
}

double TOrvEclOptimizationMeasure::NumberOfLuminaires() const
{
    return Pourcentage() / 100 * GetZone()->LumiAfter().NumberOfLuminaires();
}

double TOrvEclOptimizationMeasure::NumberOfByLuminaire() const
{
    if (FNumberOf == 0)
        return 0;
    return GetZone()->LumiAfter().NumberOfLuminaires() * Pourcentage() / 100 / FNumberOf;
}

int TOrvEclOptimizationMeasure::NumberOfMax() const
{
    // Rounds down: 15 luminaires at 50% make 7.5, so the limit is 7.
    return static_cast<int>(std::trunc(GetZone()->LumiAfter().NumberOfLuminaires() * Pourcentage() / 100));
}

bool TOrvEclOptimizationMeasure::IsValid() const
{
    if (!Selected())
        return false;
    switch (FTypeOf) {
    case ecomAR:
        return true;
    case ecomDP:
    case ecomCC:
    case ecom2N:
        return FNumberOf > 0 && Pourcentage() > 0;
    case ecomFB:
    case ecomDH:
        return FIndexList != -1;
    }
    return false;
}

double TOrvEclOptimizationMeasure::EconFactor() const
{
    // A factor of 1 leaves a product unchanged, so LumensPerLamp can multiply by an unselected
    // measure without testing it.
    if (!Selected())
        return 1;
    switch (FTypeOf) {
    case ecomAR:
        // Turns a saving into a multiplier: 20% gives 1 / (1 - 0.2) = 1.25. The DH case does the
        // same with its table.
        return 1 / (1 - EclARSavingPercent[GetZone()->IsHighInstallation() ? 1 : 0] / 100);
    case ecomDP:
    case ecomCC:
    case ecom2N:
        // Here the factor is the saved share itself and not a multiplier around 1; KwhSavings
        // multiplies the consumption by it directly.
        return EcoF();
    case ecomFB:
        // An entry outside the table counts as no choice.
        if (FIndexList >= 0 && FIndexList < EclBallastFactorCount)
            return EclBallastFactor(FIndexList) / EclReferenceBallastFactor;
        return 1;
    case ecomDH:
        if (FIndexList >= 0 && FIndexList < EclHeightReductionCount)
            return 1 / (1 - EclHeightReduction(FIndexList).Econ / 100);
        return 1;
    }
    return 1;
}

const TOrvEclOptimizationMeasure&
TOrvEclOptimizationMeasure::Sibling(TOrveclOptimizationMeasureType Kind) const
{
    // The zone makes one measure of every kind.
    return *FMeasures->FindByType(Kind);
}

double TOrvEclOptimizationMeasure::Consumption() const
{
    // The result has two meanings: for FB the change in consumption, negative when the ballast
    // factor is below the reference, and for 2N what is left after both. With 10000 kWh, an FB
    // factor of 0.8 gives -2000; 2N at 50% with an EcoF of 0.2 then saves 800 and leaves 7200.
    const double after = GetZone()->LumiAfter().LampsConsumption();
    switch (FTypeOf) {
    case ecomFB:
        return (EconFactor() - 1) * after;
    case ecom2N:
        return after + Sibling(ecomFB).Consumption() - KwhSavings();
    default:
        return 0;
    }
}

// The kinds build on each other: DP and CC call on 2N, AR on DH and FB, and 2N and DH on FB. New
// dependencies must keep this direction, since a measure that reached back to itself would recurse
// without end.
double TOrvEclOptimizationMeasure::KwhSavings() const
{
    if (!Selected())
        return 0;
    const TOrvEclZone* zone = GetZone();
    const double after = zone->LumiAfter().LampsConsumption();
    switch (FTypeOf) {
    case ecomAR:
        if (!zone->IsReaAndNot1for1())
            return 0;
        // The saving is a share of the base raised by DH: with 8000 kWh after FB and a DH saving
        // of 2000, an AR factor of 1.25 gives (8000 + 2000) * 0.25 = 2500.
        return (after + Sibling(ecomFB).Consumption() + Sibling(ecomDH).KwhSavings()) * (EconFactor() - 1);
    case ecomDP:
        // A 50% coverage of the 7200 kWh left by 2N, with an EcoF of 0.3, saves 1080.
        return Pourcentage() * Sibling(ecom2N).Consumption() / 100 * EconFactor();
    case ecomCC:
        switch (zone->TypeOf()) {
        case TOrveclZoneType::ecztInterior:
            return Pourcentage() * Sibling(ecom2N).Consumption() / 100 * zone->Periods().CorrectionFactor() *
                   EconFactor();
        case TOrveclZoneType::ecztExterior:
            // Outside, the central control saves half of the night.
            return Pourcentage() * Sibling(ecom2N).Consumption() / 100 * 50 / 100;
        default:
            return 0;
        }
    case ecom2N:
        return (after + Sibling(ecomFB).Consumption()) * Pourcentage() / 100 * EconFactor();
    case ecomFB:
        // Outside a one-for-one replacement the ballast saving is not counted on its own, although
        // Consumption still changes the base used by the other measures.
        return zone->IsOneForOneReplacement() ? -Consumption() : 0;
    case ecomDH:
        if (!zone->IsReaAndNot1for1())
            return 0;
        return (after + Sibling(ecomFB).Consumption()) * (EconFactor() - 1);
    }
    return 0;
}

double TOrvEclOptimizationMeasure::GetCostsByType(int Index) const
{
    if (!Selected())
        return 0;
    const TOrvEclZone* zone = GetZone();
    const TOrvEclLuminaire& after = zone->LumiAfter();
    const double unit = UnitaryCost();
    double costs = 0;
    switch (FTypeOf) {
    case ecomAR:
    case ecomFB:
        costs = unit * after.NumberOfLuminaires();
        break;
    case ecomDP:
        costs = unit * FNumberOf;
        // A regulation installs the detectors on luminaires that stay: their
        // installation hours are paid here.
        if (zone->IsRegulation() && after.GetDBok()) {
            const TXMLLuminaireType* node = after.DBnode();
            const double hours =
                zone->IsHighInstallation() ? node->Get_CostInstallHI() : node->Get_CostInstallLO();
            // With 40 luminaires at 50%, a rate of 80 and 0.5 hours each, this adds 20 * 80 * 0.5
            // = 800.
            costs += after.NumberOfLuminaires() * Pourcentage() / 100 *
                     zone->GetProject()->InstallationHourlyRate() * hours;
        }
        break;
    case ecomCC:
    case ecom2N:
        costs = unit * FNumberOf;
        break;
    case ecomDH:
        break;
    }
    return costs * zone->GetNewConstructionRatio(Index);
}

void TOrvEclOptimizationMeasure::LoadVar(const TOrvvarList& SLvar)
{
    const QString key = TagIni();
    FPourcentage = SLvar.GetVarF(key + QStringLiteral("PC"), 0);
    FNumberOf = SLvar.GetVarI(key + QStringLiteral("NB"), 0);
    FIndexList = SLvar.GetVarI(key + QStringLiteral("IL"), 0);
    // Only the FB and DH measures choose in a table; a stored entry outside
    // it is no choice.
    const int entries = FTypeOf == ecomFB ? EclBallastFactorCount : FTypeOf == ecomDH ? EclHeightReductionCount : 0;
    if (entries > 0 && (FIndexList < -1 || FIndexList >= entries))
        FIndexList = -1;
    // Comes last and goes through the setter, which refreshes the enabling of the whole list.
    // Measures loaded later run it again, so the final call sees all the selections.
    SetSelected(SLvar.GetVarB(key, false));
}

void TOrvEclOptimizationMeasure::SaveVar(TOrvvarList& SLvar) const
{
    const QString key = TagIni();
    SLvar.addFmt(key, Selected(), false);
    SLvar.addFmt(key + QStringLiteral("PC"), Pourcentage(), TOrvNumFmt{.Decimals = 4});
    SLvar.addFmt(key + QStringLiteral("NB"), FNumberOf);
    SLvar.addFmt(key + QStringLiteral("IL"), FIndexList);
}

void TOrvEclOptimizationMeasure::Vlist(TOrvvarList& sl)
{
    const auto fixed = [](int decimals) { return TOrvNumFmt{.Decimals = decimals}; };
    sl.AddNodeAndTitle((Selected() ? QStringLiteral("o ") : QString()) + Name());
    sl.SetGoSort(true);
    sl.addFmt(QStringLiteral("> Selected"), Selected(), false);
    sl.addFmt(QStringLiteral("> IndexList"), FIndexList);
    sl.addFmt(QStringLiteral("> NumberOf"), FNumberOf);
    sl.addFmt(QStringLiteral("> Pourcentage"), Pourcentage(), fixed(0));
    sl.addFmt(QStringLiteral("TypeOf"), QStringLiteral("[%1]").arg(static_cast<int>(FTypeOf)));
    sl.addFmt(QStringLiteral("Name"), Name());
    sl.addFmt(QStringLiteral("Abrev"), Abrev());
    sl.addFmt(QStringLiteral("RefNo"), RefNo());
    sl.addFmt(QStringLiteral("Tag"), Tag());
    sl.addFmt(QStringLiteral("TagIni"), TagIni());
    sl.addFmt(QStringLiteral("NumberOfByLuminaire"), NumberOfByLuminaire(), fixed(4));
    sl.addFmt(QStringLiteral("Costs"), Costs(), fixed(2));
    sl.addFmt(QStringLiteral("UnitaryCost"), UnitaryCost(), fixed(2));
    sl.addFmt(QStringLiteral("EconFactor"), EconFactor(), fixed(4));
    sl.addFmt(QStringLiteral("KwhSavings"), KwhSavings(), fixed(0));
    sl.addFmt(QStringLiteral("Consumption"), Consumption(), fixed(0));
    sl.addFmt(QStringLiteral("IsValid"), IsValid(), false);
    sl.addFmt(QStringLiteral("NumberOfMax"), NumberOfMax());
    sl.addFmt(QStringLiteral("NumberOfMaxError"), NumberOfMaxError(), false);
    sl.addFmt(QStringLiteral("NumberOfLamps"), NumberOfLamps(), fixed(4));
    sl.addFmt(QStringLiteral("NumberOfLuminaires"), NumberOfLuminaires(), fixed(4));
    sl.addFmt(QStringLiteral("IndexValue"), IndexValue());
    sl.addFmt(QStringLiteral("ecoF"), EcoF(), fixed(4));
    sl.addFmt(QStringLiteral("CostsByType[0]"), GetCostsByType(0), fixed(2));
    sl.addFmt(QStringLiteral("CostsByType[1]"), GetCostsByType(1), fixed(2));
    sl.SetGoSort(false);
}

// ---------------------------------------------------------------------------

TOrvEclOptimizationMeasures::TOrvEclOptimizationMeasures(TOrvEclZone* cZone)
    : TOrvObjectListOf(QStringLiteral("Measures"), QString()), FZone(cZone)
{
    // Creating the measures in enum order makes item i the measure of type i. CheckEnabling pairs
    // items with database records by that index, and Sibling needs one measure of each kind.
    for (int i = 0; i < EclOptimizationMeasureTypeCount; ++i)
        Add(std::make_unique<TOrvEclOptimizationMeasure>(this, static_cast<TOrveclOptimizationMeasureType>(i)));
}

TOrvEclOptimizationMeasure* TOrvEclOptimizationMeasures::FindByType(TOrveclOptimizationMeasureType Kind) const
{
    for (TOrvEclOptimizationMeasure* measure : *this)
        if (measure->TypeOf() == Kind)
            return measure;
    return nullptr;
}

TOrvEclOptimizationMeasure* TOrvEclOptimizationMeasures::FindByTag(const QString& Tag) const
{
    // Tags come from the database, so until it has been read they are empty and a search for 2N or
    // DP finds nothing.
    for (TOrvEclOptimizationMeasure* measure : *this)
        if (measure->Tag() == Tag)
            return measure;
    return nullptr;
}

void TOrvEclOptimizationMeasures::CheckEnabling()
{
    const TXMLXelEclairageType* database = FZone->Database();
    for (int i = 0; i < Count(); ++i) {
        TOrvEclOptimizationMeasure* measure = GetItem(i);
        bool enabled = FZone->GetOpMeasureEnabled(measure->TypeOf());
        // The database can only add to what the zone allows: a measure the zone refuses is still
        // enabled when its record admits new construction or exterior zones and the zone is one.
        if (!enabled && database && i < database->Get_OptMeasures().Count()) {
            const TXMLOptMeasureType* node = database->Get_OptMeasures().Get_Item(i);
            enabled = (node->Get_GoNC() && FZone->IsNew()) ||
                      (node->Get_GoEXT() && FZone->TypeOf() == TOrveclZoneType::ecztExterior);
        }
        measure->SetEnabled(enabled);
    }
    TOrvEclOptimizationMeasure* twoLevels = FindByTag(QStringLiteral("2N"));
    TOrvEclOptimizationMeasure* detectors = FindByTag(QStringLiteral("DP"));
    // 2N and DP exclude each other. This follows the loop, which would otherwise enable the
    // disabled one again. If both are selected, 2N wins and DP is disabled.
    if (twoLevels && twoLevels->Selected()) {
        if (detectors)
            detectors->SetEnabled(false);
    } else if (detectors && detectors->Selected()) {
        if (twoLevels)
            twoLevels->SetEnabled(false);
    }
}

bool TOrvEclOptimizationMeasures::IsValid() const
{
    // Measures that are not selected are skipped because their own IsValid is false; with nothing
    // selected the list is valid.
    for (const TOrvEclOptimizationMeasure* measure : *this)
        if (measure->Selected() && !measure->IsValid())
            return false;
    return true;
}

QString TOrvEclOptimizationMeasures::Tags() const
{
    QString tags;
    for (const TOrvEclOptimizationMeasure* measure : *this)
        if (measure->Selected())
            tags += measure->Tag() + QLatin1Char(' ');
    return tags;
}

QString TOrvEclOptimizationMeasures::Names() const
{
    QString names;
    for (const TOrvEclOptimizationMeasure* measure : *this)
        if (measure->Selected())
            names += measure->Tag() + QStringLiteral(": ") + measure->Name() + QStringLiteral(" #10");
    return names;
}

double TOrvEclOptimizationMeasures::DetectorsSavings() const
{
    const TOrvEclOptimizationMeasure* detectors = FindByType(ecomDP);
    const TOrvEclOptimizationMeasure* central = FindByType(ecomCC);
    // DP and CC both act on the consumption left by 2N, so adding them could count the same energy
    // twice. With 1080 for DP and 3600 for CC the result is 3600.
    return std::max(detectors ? detectors->KwhSavings() : 0.0, central ? central->KwhSavings() : 0.0);
}

double TOrvEclOptimizationMeasures::KwhSavings() const
{
    // With DH at 2000, AR at 2500, 2N at 800 and the larger of DP and CC at 3600, the total is
    // 8900 when FB adds nothing.
    double total = DetectorsSavings();
    for (auto kind : {ecomFB, ecomDH, ecomAR, ecom2N})
        if (const TOrvEclOptimizationMeasure* measure = FindByType(kind))
            total += measure->KwhSavings();
    return total;
}

double TOrvEclOptimizationMeasures::GetCostsByType(int Index) const
{
    double total = 0;
    // Unlike the savings, costs are a plain sum: DP and CC are both paid for when both are
    // selected.
    for (const TOrvEclOptimizationMeasure* measure : *this)
        total += measure->GetCostsByType(Index);
    return total;
}

void TOrvEclOptimizationMeasures::Vlist(TOrvvarList& sl)
{
    const auto fixed = [](int decimals) { return TOrvNumFmt{.Decimals = decimals}; };
    TOrvObjectList::Vlist(sl);
    sl.AddNodeAndTitle(QStringLiteral("Total"));
    sl.SetGoSort(true);
    sl.addFmt(QStringLiteral("Tags"), Tags());
    sl.addFmt(QStringLiteral("DetectorsSavings"), DetectorsSavings(), fixed(0));
    sl.addFmt(QStringLiteral("Costs"), Costs(), fixed(2));
    sl.addFmt(QStringLiteral("KwhSavings"), KwhSavings(), fixed(0));
    sl.addFmt(QStringLiteral("IsValid"), IsValid(), false);
    sl.addFmt(QStringLiteral("Names"), Names());
    sl.addFmt(QStringLiteral("CostsByType[0]"), GetCostsByType(0), fixed(2));
    sl.addFmt(QStringLiteral("CostsByType[1]"), GetCostsByType(1), fixed(2));
    sl.SetGoSort(false);
    sl.DecLevel(1);
}

void TOrvEclOptimizationMeasures::LoadVar(const TOrvvarList& SLvar)
{
    for (TOrvEclOptimizationMeasure* measure : *this)
        measure->LoadVar(SLvar);
}

void TOrvEclOptimizationMeasures::SaveVar(TOrvvarList& SLvar) const
{
    for (const TOrvEclOptimizationMeasure* measure : *this)
        measure->SaveVar(SLvar);
}
