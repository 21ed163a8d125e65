/*
 * Computes the validity, energy savings, costs and bonus of each lighting zone and their totals
 * over the zone list. A zone's scenario, taken from the project's library, fixes its action and
 * its two luminaires; the input pages, lumens limits, periods and measures read the zone back
 * through a pointer to it. Figures are worked out again on each call instead of being stored, so
 * they follow a change of input at once. Status decides whether a zone's savings and costs count,
 * and the list applies the same test when it sums. SetScenarioID must come before anything that
 * needs the luminaires, and Execute ends by saving the zone's variables.
 */
#include "models/modules/lighting/lighting_zone.h"

#include "framework/base/number_text.h"
#include "framework/base/orv_exception.h"
#include "framework/model/var_list.h"
#include "models/modules/base/checked_sum.h"
#include "models/modules/base/financial_aid.h"
#include "models/modules/base/main_project.h"
#include "models/modules/lighting/lighting_library.h"
#include "models/modules/lighting/lighting_messages.h"
#include "models/modules/lighting/lighting_project.h"

#include <algorithm>
#include <cmath>

// ---------------------------------------------------------------------------
// Working periods

TOrvEclWorkingPeriods::TOrvEclWorkingPeriods(TOrvEclZone* cZone, TOrvPmeCustomProject* cProject,
                                             TOrvvarList* cSLvar)
    : TOrvPmeWorkingPeriods(cProject, 3, EclMaxShifts, cSLvar, true), FZone(cZone)
{
    // Replaces the base class's hours table with the lighting one, for 0 to 4 shifts. The base
    // must provide a place for each of these five entries.
    for (std::size_t i = 0; i < EclHoursByShift.size(); ++i)
        HoursByShift()[i] = static_cast<int>(EclHoursByShift[i]);
}

// The entered periods count for interior zones alone. An exterior zone has a fixed 4200 hours and
// exit signs 8760, whatever the periods hold; an undefined type gives 0, which the callers that
// divide by the hours must test for.
int TOrvEclWorkingPeriods::GetTotalHours() const
{
    switch (FZone->TypeOf()) {
    case TOrveclZoneType::ecztInterior:
        return TOrvPmeWorkingPeriods::GetTotalHours();
    case TOrveclZoneType::ecztExterior:
        return static_cast<int>(EclExteriorZoneHours);
    case TOrveclZoneType::ecztExitSigns:
        return static_cast<int>(EclExitSignsHours);
    case TOrveclZoneType::ecztUndefined:
        break;
    }
    return 0;
}

// Hours that the entered months would give at one shift, divided by the zone's actual hours. With
// 12 months at two shifts, 12 * (2600 / 12) / 4680 is about 0.556. Zero hours return 0 so that the
// division is not reached.
double TOrvEclWorkingPeriods::CorrectionFactor() const
{
    const int hours = GetTotalHours();
    if (hours == 0)
        return 0;
    return TotalMonths() * (HoursByShift()[1] / 12.0) / hours;
}

void TOrvEclWorkingPeriods::Vlist(TOrvvarList& sl)
{
    TOrvPmeWorkingPeriods::Vlist(sl);
    sl.IncLevel();
    sl.SetGoSort(true);
    sl.addFmt(QStringLiteral("CorrectionFactor"), CorrectionFactor(), TOrvNumFmt{.Decimals = 4});
    sl.SetGoSort(false);
    sl.DecLevel();
}

// ---------------------------------------------------------------------------
// Input pages

TOrvEclInputPage::TOrvEclInputPage(TOrvEclInputPages* cPages, TOrveclInputpageType cTypeOf)
    : TOrvObjectOfList(cPages), FPages(cPages), FTypeOf(cTypeOf)
{
}

TOrvEclZone* TOrvEclInputPage::Zone() const
{
    return FPages->Zone();
}

// Relies on the pages' ordinals being in the order of entry. The first page has none before it, so
// the callers must accept null.
const TOrvEclInputPage* TOrvEclInputPage::Previous() const
{
    if (FTypeOf == TOrveclInputpageType::ecipIDentification)
        return nullptr;
    return FPages->FindByType(static_cast<TOrveclInputpageType>(static_cast<int>(FTypeOf) - 1));
}

// The page titles are library strings 6 to 10, in the order of the ordinals. String 11 replaces
// the replacement page's title in a new zone, where there is nothing to replace.
QString TOrvEclInputPage::Name() const
{
    if (FTypeOf == TOrveclInputpageType::ecipLumiAfter && Zone()->IsNew())
        return EclLibString(11);
    return EclLibString(6 + static_cast<int>(FTypeOf));
}

// Checks this page's own data alone; IsValid adds the condition on the pages before it.
bool TOrvEclInputPage::OwnIsValid() const
{
    const TOrvEclZone* zone = Zone();
    const TOrvEclScenIDlist& lists = zone->ScenarioList();
    using enum TOrveclListType;
    switch (FTypeOf) {
    case TOrveclInputpageType::ecipIDentification: {
        if (zone->Name().isEmpty() || zone->TypeOf() == TOrveclZoneType::ecztUndefined)
            return false;
        // Written as a negated comparison so that an area that is not a number is refused along
        // with zero and negative ones.
        if (!zone->IsSecurity() && !(zone->Area() > 0))
            return false;
        // These zones need no periods, because GetTotalHours gives an exterior zone or exit signs
        // a fixed number of hours.
        if (zone->IsSecurity() || zone->TypeOf() == TOrveclZoneType::ecztExterior)
            return true;
        // The first period is enough; the others are not looked at here.
        return zone->Periods().Count() > 0 && zone->Periods().GetItem(0)->IsValid();
    }
    case TOrveclInputpageType::ecipLumiBefore:
        // A new zone has no existing installation, and this page is hidden for it. It must still
        // count as valid, or the replacement page that follows could never be reached.
        if (zone->IsNew())
            return true;
        // A list ID of -1 means that no choice was made in that list.
        return lists.GetListID(ecliBeforeTyp) != -1 && lists.GetListID(ecliBeforeCat) != -1 &&
               zone->LumiBefore().IsValid();
    case TOrveclInputpageType::ecipLumiAfter:
        return lists.GetListID(ecliAction) != -1 && lists.GetListID(ecliAfterTyp) != -1 &&
               lists.GetListID(ecliAfterCat) != -1 && zone->LumiAfter().IsValid();
    case TOrveclInputpageType::ecipMeasures:
        return zone->Measures().IsValid();
    case TOrveclInputpageType::ecipJustification:
        // An error that is not justified is reported by TOrvEclZone::Status as an error, not as an
        // incomplete page.
        return true;
    }
    return false;
}

// The two luminaire pages and the measures page also need the page before them to be valid, and
// the call recurses back to the identification page. An empty zone name thus makes the measures
// page invalid too. The justification page is outside this chain.
bool TOrvEclInputPage::IsValid() const
{
    const TOrvEclInputPage* previous = Previous();
    const bool chained = FTypeOf == TOrveclInputpageType::ecipLumiBefore ||
                         FTypeOf == TOrveclInputpageType::ecipLumiAfter ||
                         FTypeOf == TOrveclInputpageType::ecipMeasures;
    if (chained && previous && !previous->IsValid())
        return false;
    return OwnIsValid();
}

// Affects display and navigation, not validity: a hidden page is still asked for IsValid.
bool TOrvEclInputPage::Visible() const
{
    switch (FTypeOf) {
    case TOrveclInputpageType::ecipLumiBefore:
        return !Zone()->IsNew();
    case TOrveclInputpageType::ecipMeasures:
        return !Zone()->IsSecurity();
    case TOrveclInputpageType::ecipJustification:
        return Zone()->HaveError();
    default:
        return true;
    }
}

// A page opens once the previous one is valid. Hidden pages take part as well, which is why the
// existing-installation page reports valid in a new zone.
bool TOrvEclInputPage::GetEnabled() const
{
    const TOrvEclInputPage* previous = Previous();
    return !previous || previous->IsValid();
}

// The replacement page is the last one for a zone where IsSecurity() holds, since the measures
// page is hidden there. The measures page leads on only when there is a lumens error to justify,
// and nothing follows the justification page.
bool TOrvEclInputPage::NextEnabled() const
{
    switch (FTypeOf) {
    case TOrveclInputpageType::ecipLumiAfter:
        return !Zone()->IsSecurity() && IsValid();
    case TOrveclInputpageType::ecipMeasures:
        return IsValid() && FPages->FindByType(TOrveclInputpageType::ecipJustification)->Visible();
    case TOrveclInputpageType::ecipJustification:
        return false;
    default:
        return IsValid();
    }
}

TOrvEclInputPages::TOrvEclInputPages(TOrvEclZone* cZone) : TOrvObjectListOf(QString(), QString()), FZone(cZone)
{
    // Pages are added in the order of their ordinals. TOrvEclZone::Zlist reads them by position,
    // so a change of order here would change its rows.
    for (int i = 0; i < EclInputpageTypeCount; ++i)
        Add(std::make_unique<TOrvEclInputPage>(this, static_cast<TOrveclInputpageType>(i)));
}

// The constructor adds one page of each kind, so null comes back only for a value outside the
// enumeration. Callers use the result without testing it.
TOrvEclInputPage* TOrvEclInputPages::FindByType(TOrveclInputpageType Kind) const
{
    for (TOrvEclInputPage* page : *this)
        if (page->TypeOf() == Kind)
            return page;
    return nullptr;
}

// Covers the hidden pages too, so their own checks must accept the zones they are hidden for.
// TOrvEclZone::Status uses this to tell an incomplete zone.
bool TOrvEclInputPages::IsValid() const
{
    for (const TOrvEclInputPage* page : *this)
        if (!page->IsValid())
            return false;
    return true;
}

// ---------------------------------------------------------------------------
// Lumens limits

TOrvEclLumensLimit::TOrvEclLumensLimit(TOrvEclLumensLimits* cLimits, TOrveclLimitType cTypeOf)
    : TOrvObjectOfList(cLimits), FLimits(cLimits), FTypeOf(cTypeOf)
{
}

TOrvEclZone* TOrvEclLumensLimit::Zone() const
{
    return FLimits->Zone();
}

// The limit that the scenario sets, or -1 when there is no scenario. The callers treat -1 as "no
// limit given" and fall back on the default.
double TOrvEclLumensLimit::ScenRatio() const
{
    const TXMLScenarioType* scenario = Zone()->DBScenNode();
    if (!scenario)
        return -1;
    return FTypeOf == TOrveclLimitType::eclmMin ? scenario->Get_LmMin() : scenario->Get_LmMax();
}

// Uses the scenario's ratio whenever there is one, while Value() also asks for a one-for-one
// replacement. IsOneForOneReplacement depends on this method and not on Value(): calling Value()
// there would recurse without end, because Value() itself asks IsOneForOneReplacement.
double TOrvEclLumensLimit::Ratio() const
{
    const double ratio = ScenRatio();
    return ratio != -1 ? ratio : EclDefaultLumensRatioOf(FTypeOf);
}

// The limit in lumens, as a share of the existing light output. With the default ratios, 10000
// existing lumens give a minimum of 9000 and a maximum of 11500. The scenario's own ratio is used
// for one-for-one replacements alone.
double TOrvEclLumensLimit::Value() const
{
    const TOrvEclZone* zone = Zone();
    const double scenRatio = ScenRatio();
    const double ratio = zone->GetScenOK() && zone->IsOneForOneReplacement() && scenRatio != -1
                             ? scenRatio
                             : EclDefaultLumensRatioOf(FTypeOf);
    return zone->LumiBefore().LampsIllumination() * ratio;
}

// Lamps of the replacement type needed to reach the limit, left unrounded. With no lumens per lamp
// known, the answer is 0 and not a division by zero.
double TOrvEclLumensLimit::NumberOfLamps() const
{
    const double perLamp = Zone()->LumiAfter().LumensPerLamp();
    return perLamp == 0 ? 0 : Value() / perLamp;
}

// Whole luminaires that fit within the limit, rounded towards zero for the minimum as well as the
// maximum. For 11500 lumens, 2900 per lamp and 2 lamps per luminaire, 1.98 gives 1.
// LumensHighLimitRatio compares this figure with the planned number.
int TOrvEclLumensLimit::NumberOfLuminaires() const
{
    const TOrvEclLuminaire& after = Zone()->LumiAfter();
    const double perLamp = after.LumensPerLamp();
    const int perLuminaire = after.NumberOfLampsPerLuminaire();
    if (perLamp == 0 || perLuminaire == 0)
        return 0;
    return static_cast<int>(std::trunc(Value() / perLamp / perLuminaire));
}

// A limit is broken only when LumensCheckError says that the check applies. Both comparisons are
// strict, so an output exactly on the limit is accepted.
bool TOrvEclLumensLimit::IsError() const
{
    const TOrvEclZone* zone = Zone();
    if (!zone->LumensCheckError())
        return false;
    const double after = zone->LumiAfter().LampsIllumination();
    return FTypeOf == TOrveclLimitType::eclmMin ? Value() > after : after > Value();
}

TOrvEclLumensLimits::TOrvEclLumensLimits(TOrvEclZone* cZone)
    : TOrvObjectListOf(QStringLiteral("Lumens"), QString()), FZone(cZone)
{
    // Both limits must be present: the zone and this list look them up with FindByType and use the
    // result without a null test.
    Add(std::make_unique<TOrvEclLumensLimit>(this, TOrveclLimitType::eclmMin));
    Add(std::make_unique<TOrvEclLumensLimit>(this, TOrveclLimitType::eclmMax));
}

TOrvEclLumensLimit* TOrvEclLumensLimits::FindByType(TOrveclLimitType Kind) const
{
    for (TOrvEclLumensLimit* limit : *this)
        if (limit->TypeOf() == Kind)
            return limit;
    return nullptr;
}

// Midpoint of the two limits, truncated after averaging: 3.4 and 4.4 lamps give 3.9, hence 3.
// Truncating each limit first could give a different result.
int TOrvEclLumensLimits::NumberOfLamps() const
{
    return static_cast<int>(std::trunc((FindByType(TOrveclLimitType::eclmMin)->NumberOfLamps() +
                                        FindByType(TOrveclLimitType::eclmMax)->NumberOfLamps()) /
                                       2));
}

void TOrvEclLumensLimit::Vlist(TOrvvarList& sl)
{
    const auto fixed = [](int decimals) { return TOrvNumFmt{.Decimals = decimals}; };
    sl.AddNodeAndTitle(Name());
    sl.SetGoSort(true);
    sl.addFmt(QStringLiteral("Name"), Name());
    sl.addFmt(QStringLiteral("RefNo"), RefNo());
    sl.addFmt(QStringLiteral("HasScenRatio"), HasScenRatio(), false);
    sl.addFmt(QStringLiteral("ScenRatio"), ScenRatio(), fixed(4));
    sl.addFmt(QStringLiteral("Ratio"), Ratio(), fixed(4));
    sl.addFmt(QStringLiteral("Value"), Value(), fixed(0));
    sl.addFmt(QStringLiteral("NbLamps"), NumberOfLamps(), fixed(1));
    sl.addFmt(QStringLiteral("NbLuminaires"), NumberOfLuminaires());
    sl.addFmt(QStringLiteral("IsError"), IsError(), false);
    sl.SetGoSort(false);
}

// Adds the list's own total after the entries that the base class lists.
void TOrvEclLumensLimits::Vlist(TOrvvarList& sl)
{
    TOrvObjectList::Vlist(sl);
    sl.AddNodeAndTitle(QStringLiteral("*Total*"));
    sl.addFmt(QStringLiteral("NumberOfLamps"), NumberOfLamps());
    sl.DecLevel(1);
}

// ---------------------------------------------------------------------------
// Before/after differences

TOrvEclDiffLuminaire::TOrvEclDiffLuminaire(TOrvEclZone* cZone, TOrvEclZones* cZones)
    : TOrvObject(QStringLiteral("DiffLumi"), QString()), FZone(cZone), FZones(cZones)
{
}

// Gathers the five figures for one side, from the zone when there is one and otherwise from the
// list totals. The zone list builds its instance with a null zone to select the totals. They are
// computed together, so an overflow in the list's luminaire or lamp count also stops the
// consumption and lumens differences.
TOrvEclDiffLuminaire::TSide TOrvEclDiffLuminaire::Side(TOrveclLuminaireType Kind) const
{
    if (FZone) {
        const TOrvEclLuminaire& line = FZone->GetLuminaire(Kind);
        return {line.NumberOfLuminaires(), line.NumberOfLamps(), line.LampsConsumption(),
                line.LampsIllumination(), line.LampsIlluminationByArea()};
    }
    return {FZones->GetNumberOfLuminaires(Kind), FZones->GetNumberOfLamps(Kind),
            FZones->GetLampsConsumption(Kind), FZones->GetLampsIllumination(Kind),
            FZones->GetLampsIlluminationByArea(Kind)};
}

// After minus before, so a saving is negative: 5000 before and 3500 after give -1500. For a single
// zone, a side at 0 means there is nothing to compare and gives 0; the total subtracts in that
// case too.
double TOrvEclDiffLuminaire::Difference(double TSide::*Figure) const
{
    const double before = Side(TOrveclLuminaireType::ecltBefore).*Figure;
    const double after = Side(TOrveclLuminaireType::ecltAfter).*Figure;
    if (!GetIsTotal() && (before == 0 || after == 0))
        return 0;
    return after - before;
}

// The integer version returns 0 when either side is 0, for a zone and for the total alike. Two
// positive counts cannot overflow when subtracted; the check matters when a count is negative.
// What completes the error text and is expected in French with its article.
int TOrvEclDiffLuminaire::Difference(int TSide::*Figure, const QString& What) const
{
    const int before = Side(TOrveclLuminaireType::ecltBefore).*Figure;
    const int after = Side(TOrveclLuminaireType::ecltAfter).*Figure;
    if (before == 0 || after == 0)
        return 0;
    int difference = 0;
    if (__builtin_sub_overflow(after, before, &difference))
        throw EOrvException(
            QStringLiteral(
                "Dépassement de capacité : la différence %1 (%2 - %3) dépasse les entiers de 32 bits.")
                .arg(What)
                .arg(after)
                .arg(before));
    return difference;
}

int TOrvEclDiffLuminaire::NumberOfLuminaires() const
{
    return Difference(&TSide::Luminaires, QStringLiteral("des luminaires"));
}

int TOrvEclDiffLuminaire::NumberOfLamps() const
{
    return Difference(&TSide::Lamps, QStringLiteral("des lampes"));
}

double TOrvEclDiffLuminaire::LampsConsumption() const
{
    return Difference(&TSide::Consumption);
}

double TOrvEclDiffLuminaire::LampsIllumination() const
{
    return Difference(&TSide::Illumination);
}

double TOrvEclDiffLuminaire::LampsIlluminationByArea() const
{
    return Difference(&TSide::IlluminationByArea);
}

// Change relative to the existing consumption: 5000 before and 3500 after give -30. In a zone
// whose replacement consumption is 0, the difference is already 0, so the result is 0 and not
// -100.
double TOrvEclDiffLuminaire::LampsConsumptionPourcentage() const
{
    const double before = Side(TOrveclLuminaireType::ecltBefore).Consumption;
    return before == 0 ? 0 : LampsConsumption() / before * 100;
}

// Built like the consumption percentage: 10000 lumens before and 9000 after give -10, and no
// existing output gives 0.
double TOrvEclDiffLuminaire::LampsIlluminationPourcentage() const
{
    const double before = Side(TOrveclLuminaireType::ecltBefore).Illumination;
    return before == 0 ? 0 : LampsIllumination() / before * 100;
}

void TOrvEclDiffLuminaire::Vlist(TOrvvarList& sl)
{
    const auto fixed = [](int decimals) { return TOrvNumFmt{.Decimals = decimals}; };
    sl.AddNodeAndTitle(QStringLiteral("DiffLumi"));
    sl.SetGoSort(true);
    sl.addFmt(QStringLiteral("IsTotal"), GetIsTotal(), false);
    sl.addFmt(QStringLiteral("NumberOfLuminaires"), NumberOfLuminaires());
    sl.addFmt(QStringLiteral("NumberOfLamps"), NumberOfLamps());
    sl.addFmt(QStringLiteral("LampsConsumption"), LampsConsumption(), fixed(0));
    sl.addFmt(QStringLiteral("LampsConsumptionPourcentage"), LampsConsumptionPourcentage(), fixed(1));
    sl.addFmt(QStringLiteral("LampsIllumination"), LampsIllumination(), fixed(0));
    sl.addFmt(QStringLiteral("LampsIlluminationPourcentage"), LampsIlluminationPourcentage(), fixed(1));
    sl.addFmt(QStringLiteral("LampsIlluminationByArea"), LampsIlluminationByArea(), fixed(0));
    sl.SetGoSort(false);
}

// ---------------------------------------------------------------------------
// Zone

TOrvEclZone::TOrvEclZone(TOrvEclZones* cZones)
    : TOrvObjectOfList(cZones), FZones(cZones),
      FLumiAfter(std::make_unique<TOrvEclLuminaire>(this, TOrveclLuminaireType::ecltAfter)),
      FLumiBefore(std::make_unique<TOrvEclLuminaire>(this, TOrveclLuminaireType::ecltBefore)),
      FMeasures(std::make_unique<TOrvEclOptimizationMeasures>(this)),
      FScenarioList(std::make_unique<TOrvEclScenIDlist>(static_cast<IOrvEclScenarioListZone&>(*this))),
      FInputPages(std::make_unique<TOrvEclInputPages>(this)),
      FLumens(std::make_unique<TOrvEclLumensLimits>(this)),
      FPeriods(std::make_unique<TOrvEclWorkingPeriods>(this, cZones->Project(), &FSLvar)),
      FDiffLuminaire(std::make_unique<TOrvEclDiffLuminaire>(this, cZones)),
      FErrorsList(cZones->Project(), this)
{
}

TOrvEclZone::~TOrvEclZone() = default;

TOrvEclProject* TOrvEclZone::GetProject() const
{
    return FZones->Project();
}

TOrvPmeMainProject* TOrvEclZone::GetMainProject() const
{
    return GetProject()->MainProject();
}

// A borrowed pointer. SetScenarioID and HalvekNode test it for null, which leaves the zone without
// a scenario or a code.
const TXMLXelEclairageType* TOrvEclZone::Database() const
{
    return GetProject()->dbase().get();
}

// Zero-based position in the zone list, looked up on each call, so it changes when zones before
// this one are removed or moved. Texts shown to the user add 1.
int TOrvEclZone::GetRefNo() const
{
    return FZones->IndexOf(this);
}

bool TOrvEclZone::ProjectLocked() const
{
    return GetProject()->Locked();
}

void TOrvEclZone::SetLuminaireByTypCat(TOrveclLuminaireType Kind, int TypID, int CatID)
{
    GetLuminaire(Kind).SetDBlumIDByTypCat(TypID, CatID);
}

// Clearing the filled flag makes the next UpdateList run the choice lists again from the first
// one. SetIsNew does the same.
void TOrvEclZone::SetTypeOf(TOrveclZoneType Value)
{
    FTypeOf = Value;
    FScenarioList->SetListsFilled(false);
}

void TOrvEclZone::SetIsNew(bool Value)
{
    FIsNew = Value;
    FScenarioList->SetListsFilled(false);
}

// The scenario decides both luminaires, so they are set here together. The node found is kept in
// FDBScenNode, and most of the zone's factors read it; an ID that the library does not know, or a
// project without a library, clears the node and both luminaires.
void TOrvEclZone::SetScenarioID(int Value)
{
    FScenarioID = Value;
    const TXMLXelEclairageType* database = Database();
    FDBScenNode = database ? database->Get_Scenarios().Get_ScenarioByID(Value) : nullptr;
    if (FDBScenNode) {
        FLumiBefore->SetDBlumID(FDBScenNode->Get_lumiBeforeID());
        FLumiAfter->SetDBlumID(FDBScenNode->Get_lumiAfterID());
    } else {
        // The unknown ID is not kept. SaveVar then stores the user's list choices in place of a
        // scenario.
        FScenarioID = -1;
        FLumiBefore->SetDBlumID(-1);
        FLumiAfter->SetDBlumID(-1);
    }
}

// The range test protects the cast: an ordinal outside the enumeration would make the action texts
// raise ENoCaseForValue. Such a number reads as the undefined action, whose texts are empty.
TOrveclActionType TOrvEclZone::Action() const
{
    if (!FDBScenNode)
        return TOrveclActionType::ecatUndefined;
    const int action = FDBScenNode->Get_ActionNo();
    // The library load reports an action number outside the table.
    if (action < 0 || action >= EclActionTypeCount)
        return TOrveclActionType::ecatUndefined;
    return static_cast<TOrveclActionType>(action);
}

QString TOrvEclZone::ActionName() const
{
    return EclActionName(Action(), IsNew());
}

QString TOrvEclZone::ActionAbrev() const
{
    return EclActionAbrv2(Action(), IsNew());
}

// The scenario decides which measures may be used, so without one none is enabled. The final
// return covers a value outside the enumeration.
bool TOrvEclZone::GetOpMeasureEnabled(TOrveclOptimizationMeasureType Kind) const
{
    if (!FDBScenNode)
        return false;
    switch (Kind) {
    case TOrveclOptimizationMeasureType::ecomAR:
        return FDBScenNode->Get_MesAR();
    case TOrveclOptimizationMeasureType::ecomDP:
        return FDBScenNode->Get_MesDP();
    case TOrveclOptimizationMeasureType::ecomCC:
        return FDBScenNode->Get_MesCC();
    case TOrveclOptimizationMeasureType::ecom2N:
        return FDBScenNode->Get_Mes2N();
    case TOrveclOptimizationMeasureType::ecomFB:
        return FDBScenNode->Get_MesFB();
    case TOrveclOptimizationMeasureType::ecomDH:
        return FDBScenNode->Get_MesDH();
    }
    return false;
}

// A reference index of -1 means that the scenario names no other reference luminaire.
bool TOrvEclZone::HaveDifferentReference() const
{
    return FDBScenNode && FDBScenNode->Get_RefIndex() != -1;
}

QString TOrvEclZone::DifferentReference() const
{
    if (!HaveDifferentReference())
        return QString();
    // The index is truncated to an integer before the lookup. An abbreviation that comes back
    // empty gives no text at all, instead of a label with nothing after it.
    const QString abbreviation =
        GetProject()->GetLuminaireAbrev(static_cast<int>(std::trunc(FDBScenNode->Get_RefIndex())));
    return abbreviation.isEmpty() ? QString() : EclLibString(5) + QLatin1Char(' ') + abbreviation;
}

// Looks up the code by a pair of keys that depends on the kind of zone. The order of the tests
// matters: a new zone is handled first unless it is a regulation, then the IsSecurity() case, then
// regulation, which has no code. The remaining zones use the types of the existing and the
// replacement luminaire.
const TXMLCodeHalvekType* TOrvEclZone::HalvekNode() const
{
    const TXMLXelEclairageType* database = Database();
    if (!FDBScenNode || !database)
        return nullptr;
    int beforeID = 0;
    int afterID = -1;
    // For a new zone the first key depends on the replacement's abbreviation, and the second stays
    // at -1. A new regulation zone falls through to the tests below.
    if (IsNew() && Action() != TOrveclActionType::ecatRegulation)
        beforeID = FLumiAfter->Abrev().contains(QLatin1String("T8HP")) ? 105 : 103;
    else if (IsSecurity())
        beforeID = 102;
    else if (IsRegulation())
        return nullptr;
    else {
        beforeID = FLumiBefore->DBtypeID();
        afterID = FLumiAfter->DBtypeID();
    }
    try {
        return database->Get_CodesHalvek().Get_CodeByID(beforeID, afterID);
    } catch (const EConvertError&) {
        // A code whose keys do not read is a configuration error of the
        // library; the zone then has no code.
        return nullptr;
    }
}

QString TOrvEclZone::HalvekCode() const
{
    const TXMLCodeHalvekType* node = HalvekNode();
    return node ? node->Get_Code() : QString();
}

QString TOrvEclZone::HalvekValue() const
{
    const TXMLCodeHalvekType* node = HalvekNode();
    return node ? node->Get_Text() : QString();
}

bool TOrvEclZone::IsModifiyingInstallation() const
{
    const TOrveclActionType action = Action();
    return action == TOrveclActionType::ecatRearrangement || action == TOrveclActionType::ecatReplace1for1;
}

// Measured on the replacement luminaire, in feet whatever units are displayed; exactly 20 feet
// already counts as high.
bool TOrvEclZone::IsHighInstallation() const
{
    return FLumiAfter->InstallationHeight() >= EclHighInstallationFeet;
}

// The light output is checked for a rearrangement in an existing zone, once the replacement page
// and those before it are valid, and unless the scenario switches the check off. An unfinished
// zone therefore shows as incomplete and not as a lumens error.
bool TOrvEclZone::LumensCheckError() const
{
    return FInputPages->FindByType(TOrveclInputpageType::ecipLumiAfter)->IsValid() && IsRearrangement() &&
           !IsNew() && FDBScenNode && !FDBScenNode->Get_NoCheckLm();
}

// True whether or not the user has justified the error; Status makes that distinction.
bool TOrvEclZone::HaveError() const
{
    return FLumens->FindByType(TOrveclLimitType::eclmMin)->IsError() ||
           FLumens->FindByType(TOrveclLimitType::eclmMax)->IsError();
}

bool TOrvEclZone::IsOneForOneReplacement() const
{
    if (IsSecurity())
        return true;
    const TOrvEclLumensLimit* minimum = FLumens->FindByType(TOrveclLimitType::eclmMin);
    const TOrvEclLumensLimit* maximum = FLumens->FindByType(TOrveclLimitType::eclmMax);
    if (FLumiBefore->NumberOfLuminaires() != FLumiAfter->NumberOfLuminaires() || !maximum->HasScenRatio())
        return false;
    const double before = FLumiBefore->LampsIllumination();
    const double after = FLumiAfter->LampsIllumination();
    return before * minimum->Ratio() <= after && after <= before * maximum->Ratio();
}

// Share of the new luminaires that stays within the maximum limit: 40 allowed out of 50 planned
// give 0.8. ReplacementSavings credits this share as a retrofit and the rest as new construction.
// The division is reached only when the planned number exceeds the limit, and otherwise the share
// is 1.
double TOrvEclZone::LumensHighLimitRatio() const
{
    if (IsSecurity() || FLumiAfter->NumberOfLamps() == 0)
        return 1;
    const int maximum = FLumens->FindByType(TOrveclLimitType::eclmMax)->NumberOfLuminaires();
    const int after = FLumiAfter->NumberOfLuminaires();
    return maximum < after ? static_cast<double>(maximum) / after : 1;
}

// The scenario holds two factors, one for one-for-one replacement and one for other layouts. A
// negative value is taken as no gain, which keeps it out of the savings.
double TOrvEclZone::EconFactor() const
{
    if (!FDBScenNode)
        return 0;
    const double factor = IsOneForOneReplacement() ? FDBScenNode->Get_EcoFactor1f1() : FDBScenNode->Get_EcoFactLO();
    return factor < 0 ? 0 : factor;
}

// The new-construction factor belongs to the replacement luminaire and not to the scenario.
// GetDBok is tested first because the node is used without a null test.
double TOrvEclZone::EconFactorNC() const
{
    if (!FLumiAfter->GetDBok())
        return 0;
    const double factor = FLumiAfter->DBnode()->Get_EcoFactorNC();
    return factor < 0 ? 0 : factor;
}

// Returns the neutral factor 1 when there is no scenario or when the scenario holds -1.
double TOrvEclZone::LumensAjustmentFactor() const
{
    if (!FDBScenNode)
        return 1;
    const double factor = FDBScenNode->Get_AjustLmLO();
    return factor != -1 ? factor : 1;
}

// Ratio of the scenario's two NbLaLu figures, after over before: 2 and 4 give 0.5. It scales the
// existing lamp count so that LampsReductionSavings compares like with like. Where it does not
// apply, or the first figure is not positive, 1 leaves the count unchanged.
double TOrvEclZone::LampsReductionEconFactor() const
{
    if (IsReaAndNot1for1() || IsRegulation() || !FDBScenNode)
        return 1;
    // Held as a double, so the division that follows is not an integer one.
    const double before = FDBScenNode->Get_NbLaLuBefore();
    return before > 0 ? FDBScenNode->Get_NbLaLuAfter() / before : 1;
}

// Multiplier for the luminaire's utilisation factor, relative to the one built into the lamp type:
// 0.72 over 0.64 gives 1.125. It applies to modified high installations whose factor is enabled;
// elsewhere 1 makes UtilisatonFactorSavings zero.
double TOrvEclZone::UtilisationFactorValue() const
{
    if (!FDBScenNode || !IsModifiyingInstallation() || !IsHighInstallation() ||
        !FLumiAfter->UtilisationFactorEnabled())
        return 1;
    const TXMLLuminaireType* after = FDBScenNode->Get_LumiAfter();
    const TXMLLampType* lampType = after ? after->Get_LampType() : nullptr;
    // A factor of 0 would divide by zero; the library load reports it.
    if (!lampType || lampType->Get_DHIfactor() == 0)
        return FLumiAfter->UtilisationFactor();
    return FLumiAfter->UtilisationFactor() / lampType->Get_DHIfactor();
}

// ---------------------------------------------------------------------------
// Energy model of the zone

double TOrvEclZone::LampsReductionSavings() const
{
    // Beyond this test, the lamps removed past the scenario's own reduction count as savings. With
    // 2000 hours, 200 lamps before scaled by 0.5, 90 after and 30 W per lamp, 2000 * (100 - 90) *
    // 30 / 1000 gives 600 kWh. More lamps than the scaled count give a negative figure.
    if (!IsOneForOneReplacement())
        return 0;
    return FPeriods->GetTotalHours() *
           (FLumiBefore->NumberOfLamps() * LampsReductionEconFactor() - FLumiAfter->NumberOfLamps()) *
           FLumiAfter->WattsPerLamp() / 1000;
}

// Applies the utilisation gain to the replacement's consumption plus the FB consumption and the DH
// savings. For 10000, 500 and 300 kWh with a factor of 1.125, the result is 10800 * 0.125 = 1350.
// The caller adds it to the consumption and to the savings.
double TOrvEclZone::UtilisatonFactorSavings() const
{
    if (!IsReaAndNot1for1())
        return 0;
    return (FLumiAfter->LampsConsumption() +
            FMeasures->FindByType(TOrveclOptimizationMeasureType::ecomFB)->Consumption() +
            FMeasures->FindByType(TOrveclOptimizationMeasureType::ecomDH)->KwhSavings()) *
           (UtilisationFactorValue() - 1);
}

// The consumption on which the economy factors are applied, rebuilt by adding back what other
// effects have saved. For a one-for-one replacement, that is the lamp reduction: 5400 kWh used and
// 600 saved give 6000. Otherwise it is the FB consumption and the utilisation, DH and AR savings.
double TOrvEclZone::ReplacementConsumption() const
{
    using enum TOrveclOptimizationMeasureType;
    const double after = FLumiAfter->LampsConsumption();
    if (IsOneForOneReplacement())
        return after + LampsReductionSavings();
    return after + FMeasures->FindByType(ecomFB)->Consumption() + UtilisatonFactorSavings() +
           FMeasures->FindByType(ecomDH)->KwhSavings() + FMeasures->FindByType(ecomAR)->KwhSavings();
}

// Mixes the two economy factors by the share within the lumens limit. With a ratio of 0.8, factors
// of 0.5 and 0.2 and 10000 kWh, (0.4 + 0.04) * 10000 gives 4400. When the ratio is 1, the
// new-construction factor drops out.
double TOrvEclZone::ReplacementSavings() const
{
    const double ratio = LumensHighLimitRatio();
    return (ratio * EconFactor() + (1 - ratio) * EconFactorNC()) * ReplacementConsumption();
}

// Savings of the new equipment without the separate measures. The lamp reduction part is 0 outside
// one-for-one replacement, and the utilisation part is 0 where IsReaAndNot1for1() is false.
double TOrvEclZone::NewSystemSavings() const
{
    return ReplacementSavings() + LampsReductionSavings() + UtilisatonFactorSavings();
}

// Adds the measures and the new system before rounding, so their fractions are not lost
// separately. A result that does not fit in an int raises an error that names the savings.
int TOrvEclZone::NotValidatedKWhSavings() const
{
    return detail::CheckedRound(FMeasures->KwhSavings() + NewSystemSavings(),
                                QStringLiteral("des économies (kWh)"));
}

// An incomplete zone, or one with an unjustified error, counts for 0 here, though its unvalidated
// figure can still be read.
int TOrvEclZone::KwhSavings() const
{
    return ValidNow() ? NotValidatedKWhSavings() : 0;
}

// The larger of the existing consumption and the one implied by the replacement. With 12000 kWh
// existing and 10000 + 4400 implied, the reference is 14400. The figure does not depend on the
// zone's status, unlike KwhSavings.
int TOrvEclZone::ReferenceConsumption() const
{
    const double retrofit = ReplacementConsumption() + ReplacementSavings();
    return detail::CheckedRound(std::max(FLumiBefore->LampsConsumption(), retrofit),
                                QStringLiteral("de la consommation de référence (kWh)"));
}

// Uses the rounded, status-dependent savings, so a zone that is not valid shows 0. The cast
// prevents integer division, and a zero reference gives 0.
double TOrvEclZone::SavingsRatio() const
{
    const int reference = ReferenceConsumption();
    return reference == 0 ? 0 : static_cast<double>(KwhSavings()) / reference * 100;
}

// A new zone has no existing consumption to compare with, so it gives 0 and not a negative figure.
double TOrvEclZone::ConsumptionDifference() const
{
    if (IsNew())
        return 0;
    return FLumiBefore->LampsConsumption() - FLumiAfter->LampsConsumption();
}

// New output as a percentage of the existing one: 9500 lumens for 10000 give 95. New zones and
// zones without existing light give 0.
double TOrvEclZone::LumensAfterPourcentage() const
{
    const double before = FLumiBefore->LampsIllumination();
    if (IsNew() || before == 0)
        return 0;
    return FLumiAfter->LampsIllumination() / before * 100;
}

// The absolute value turns a stored -1 into 1, which is also the answer without a scenario. A
// factor of 1 makes the (factor - 1) term of BonusDollars zero, hence no bonus.
double TOrvEclZone::TalvoBonusFactor() const
{
    if (!FDBScenNode)
        return 1;
    return std::abs(IsOneForOneReplacement() ? FDBScenNode->Get_Bonus1f1() : FDBScenNode->Get_BonusRea());
}

double TOrvEclZone::TalvoBonusHours() const
{
    if (!FDBScenNode)
        return 0;
    const double hours = FDBScenNode->Get_BonusHours();
    return hours < 0 ? 0 : hours;
}

// The bonus covers the hours up to TalvoBonusHours and the part of the factor above 1. With 2000
// bonus hours out of 4000, 4400 kWh, a factor of 1.5 and 0.05 dollars per kWh, 0.5 * 4400 * 0.5 *
// 0.05 gives 55. The min keeps the share of hours at 1 when the zone works less than the bonus
// hours.
double TOrvEclZone::BonusDollars() const
{
    const double factor = TalvoBonusFactor();
    const int hours = FPeriods->GetTotalHours();
    // Zero hours would divide by zero below, and a factor of 0 would turn the bonus into a
    // deduction.
    if (factor == 0 || hours == 0)
        return 0;
    const TOrvPmeCustomFinancialAid* aid = GetProject()->FinancialAid();
    const double perKwh = aid ? aid->AidperKwh() : 0;
    return std::min(TalvoBonusHours() / hours, 1.0) * ReplacementSavings() * (factor - 1) * perKwh;
}

// Share of the zone that falls under cost type 0, retrofit, or 1, new construction. A new zone is
// entirely type 1. Otherwise the lumens limit splits it, and the part above the limit counts only
// if the luminaire has a new-construction factor, so the two shares can add up to less than 1.
double TOrvEclZone::GetNewConstructionRatio(int Index) const
{
    if (Index != 0 && Index != 1)
        throw EOrvException(QStringLiteral("Type de coûts hors limites : %1 (0 ou 1 attendu).").arg(Index));
    if (IsNew())
        return Index == 0 ? 0 : 1;
    const double ratio = LumensHighLimitRatio();
    if (Index == 0)
        return ratio;
    return EconFactorNC() > 0 ? 1 - ratio : 0;
}

double TOrvEclZone::GetNotValidatedCostsByType(int Index) const
{
    return FLumiAfter->GetTotalCostsByType(Index) + FMeasures->GetCostsByType(Index);
}

// Costs follow the same rule as savings: they count only while the zone is valid or justified.
double TOrvEclZone::GetCostsByType(int Index) const
{
    return ValidNow() ? GetNotValidatedCostsByType(Index) : 0;
}

// The order of the tests sets the priority: missing input comes before a lumens error, since an
// incomplete zone has no meaningful result to judge. An error that the user has justified gives
// its own status, which ValidNow accepts like a valid one.
TOrveclZoneStatusType TOrvEclZone::Status() const
{
    if (!FInputPages->IsValid())
        return TOrveclZoneStatusType::eczsIncomplete;
    if (HaveErrorNotJustified())
        return TOrveclZoneStatusType::eczsError;
    if (HaveError() && FJustified)
        return TOrveclZoneStatusType::eczsJustified;
    return TOrveclZoneStatusType::eczsValid;
}

// Answers from the status alone and changes nothing, so const methods and totals can use it.
// IsValid also rebuilds the error list.
bool TOrvEclZone::ValidNow() const
{
    const TOrveclZoneStatusType status = Status();
    return status == TOrveclZoneStatusType::eczsValid || status == TOrveclZoneStatusType::eczsJustified;
}

bool TOrvEclZone::IsValid()
{
    // Cleared first, or repeated calls would pile up the same messages.
    FErrorsList.Clear();
    const QStringList parameters{QStringLiteral("ZoneID=") + FXmlID, QStringLiteral("ZoneName=") + LongName()};
    // At most one message is added: the unjustified error comes first, and the incomplete state is
    // looked at only without it.
    if (HaveErrorNotJustified())
        FErrorsList.AddError(EclMsg<20000>, parameters);
    else if (Status() == TOrveclZoneStatusType::eczsIncomplete)
        FErrorsList.AddError(EclMsg<20001>, parameters);
    return FErrorsList.Count() == 0;
}

QString TOrvEclZone::LongName() const
{
    return QStringLiteral("Zone no %1 : %2").arg(RefNo() + 1).arg(FName);
}

QString TOrvEclZone::TypeOfZoneName() const
{
    QString name = EclZoneTypeShortName(FTypeOf);
    if (IsNew())
        name += QStringLiteral(" (") + EclLibString(18) + QLatin1Char(')');
    return name;
}

QString TOrvEclZone::TypeOfZoneAbrev() const
{
    return EclZoneTypeAbrev(FTypeOf) + (IsNew() ? QStringLiteral(".NB") : QString());
}

// Describes what is installed now, for example a count, a unit word and the luminaire's name
// between French quotation marks. Where IsSecurity() holds, the lamp count in parentheses is left
// out.
QString TOrvEclZone::ExistingInstallation() const
{
    if (IsNew() || !FLumiBefore->GetDBok())
        return QString();
    QString text = EclLibString(7) + QStringLiteral(" : ") + QString::number(FLumiBefore->NumberOfLuminaires()) +
                   QLatin1Char(' ') + EclLibString(1);
    if (!IsSecurity())
        text += QStringLiteral(" (") + QString::number(FLumiBefore->NumberOfLamps()) + QLatin1Char(' ') +
                EclLibString(14) + QLatin1Char(')');
    return text + QStringLiteral(" « ") + FLumiBefore->Name() + QStringLiteral(" »");
}

// For a one-for-one replacement, existing abbreviation A and new one B give "A <1/1> B".
// Regulation and new zones omit the first part, leaving the action and the replacement luminaire.
QString TOrvEclZone::SystemTag() const
{
    if (!FDBScenNode)
        return QString();
    const QString before = IsRegulation() || IsNew() ? QString() : FLumiBefore->Abrev() + QLatin1Char(' ');
    return before + QLatin1Char('<') + EclActionAbrv(Action(), IsNew()) + QStringLiteral("> ") + FLumiAfter->Abrev();
}

QString TOrvEclZone::StatusValue() const
{
    return QLatin1Char(' ') + EclZoneStatusText(Status()) + QLatin1Char(' ');
}

QString TOrvEclZone::StatusAbrev() const
{
    return EclZoneStatusAbrev(Status());
}

TOrveclRgb TOrvEclZone::StatusColor() const
{
    return EclZoneStatusColor(Status());
}

// One row of the savings table; the order of the eight items is the order of its columns. The area
// is held in square feet and converted here when the project shows metric units, so 100 becomes
// 9.3. Where IsSecurity() holds, it stays blank.
QStringList TOrvEclZone::KwhList() const
{
    const bool metric = GetProject()->UnitesSI();
    const QString area = IsSecurity() ? QString()
                                      : FormatNum(15, 1, false, metric ? FArea * EclSquareFeetToSquareMetres : FArea);
    return {QString::number(RefNo() + 1),
            FName,
            TypeOfZoneAbrev(),
            area,
            SystemTag(),
            QString::number(FLumiAfter->NumberOfLuminaires()),
            FMeasures->Tags(),
            FormatNum(15, 0, false, KwhSavings())};
}

// Kinds other than ecltBefore give the replacement luminaire, including the undefined one, so the
// result is a valid reference for any argument.
TOrvEclLuminaire& TOrvEclZone::GetLuminaire(TOrveclLuminaireType Kind)
{
    return Kind == TOrveclLuminaireType::ecltBefore ? *FLumiBefore : *FLumiAfter;
}

const TOrvEclLuminaire& TOrvEclZone::GetLuminaire(TOrveclLuminaireType Kind) const
{
    return Kind == TOrveclLuminaireType::ecltBefore ? *FLumiBefore : *FLumiAfter;
}

// Fills the choice lists once, starting from the first, until a change of type or of the
// new-construction flag clears the mark. The recalculation follows in either case.
void TOrvEclZone::UpdateList()
{
    if (!FScenarioList->ListsFilled()) {
        FScenarioList->Execute(TOrveclListType::ecliBeforeTyp);
        FScenarioList->SetListsFilled(true);
    }
    Execute();
}

// Applies the user's choice first, so that the pages, measures and saved variables below reflect
// it.
void TOrvEclZone::UpdateList(TOrveclListType TypeOfList, int cIndex)
{
    FScenarioList->SelectListItem(TypeOfList, cIndex);
    Execute();
}

// Saving comes last so that the stored text holds the state left by the pages and by the measures'
// enabling.
void TOrvEclZone::Execute()
{
    for (TOrvEclInputPage* page : *FInputPages)
        page->Execute();
    FMeasures->CheckEnabling();
    SaveVar();
}

// Rewrites the whole variable list from the current state. The periods were given this same list
// at construction, so their SaveVar takes no argument and must follow the clear.
void TOrvEclZone::SaveVar()
{
    FSLvar.Clear();
    FSLvar.addFmt(QStringLiteral("NAME"), FName);
    FSLvar.addFmt(QStringLiteral("XMLID"), FXmlID);
    // The type is stored as its full name and not as a number; LoadVar turns it back with
    // EclZoneTypeFromName.
    FSLvar.addFmt(QStringLiteral("TYPE"), EclZoneTypeName(FTypeOf));
    FSLvar.addFmt(QStringLiteral("BENC"), IsNew(), false);
    FSLvar.addFmt(QStringLiteral("AREA"), FArea, TOrvNumFmt{.Decimals = 4});
    FSLvar.addFmt(QStringLiteral("JUST"), Justified(), false);
    FSLvar.addFmt(QStringLiteral("SID"), FScenarioID);
    // The list choices are stored only without a scenario, since LoadVar can derive them from the
    // scenario's luminaires otherwise.
    if (FScenarioID == -1)
        FScenarioList->SaveVar(FSLvar);
    FPeriods->SaveVar();
    FLumiBefore->SaveVar(FSLvar);
    FLumiAfter->SaveVar(FSLvar);
    FMeasures->SaveVar(FSLvar);
}

// Mirrors SaveVar, but the order matters more. The type and the new-construction flag come first
// because their setters mark the lists as unfilled; the scenario follows and sets the luminaires,
// from which the list choices are taken. The luminaires then read their own stored values.
void TOrvEclZone::LoadVar(QStringList& Warnings)
{
    FName = FSLvar.GetVarS(QStringLiteral("NAME"), QString());
    FXmlID = FSLvar.GetVarS(QStringLiteral("XMLID"), QString());
    SetTypeOf(EclZoneTypeFromName(FSLvar.GetVarS(QStringLiteral("TYPE"), QString())));
    SetIsNew(FSLvar.GetVarB(QStringLiteral("BENC"), false));
    FArea = FSLvar.GetVarF(QStringLiteral("AREA"), 0);
    FJustified = FSLvar.GetVarB(QStringLiteral("JUST"), false);
    // A scenario that is no longer in the library leaves FScenarioID at -1, so the test below
    // reads the stored list choices, if there are any.
    SetScenarioID(FSLvar.GetVarI(QStringLiteral("SID"), -1));
    if (FScenarioID == -1)
        FScenarioList->LoadVar(FSLvar);
    else
        FScenarioList->SetValuesFromScen({FLumiBefore->DBtypeID(), FLumiBefore->DBcategID(), ActionID(),
                                          FLumiAfter->DBtypeID(), FLumiAfter->DBcategID()});
    FPeriods->LoadVar();
    // A number of shifts the hours table does not know is refused: the
    // period then has no shift, and the zone is incomplete until one is given.
    for (TOrvPmeWorkingPeriod* period : *FPeriods) {
        const int shifts = period->NumberOfShifts();
        // The accepted range is that of the hours table, 0 to 4; a stored 6 becomes 0 and adds a
        // warning with the zone, the period and the refused number.
        if (shifts < 0 || shifts > EclMaxShifts) {
            period->SetNumberOfShifts(0);
            Warnings.append(QStringLiteral("Zone « %1 », %2 : %3 quarts de travail refusés (de 0 à %4).")
                                .arg(FName, period->Name())
                                .arg(shifts)
                                .arg(EclMaxShifts));
        }
    }
    FLumiBefore->LoadVar(FSLvar, Warnings);
    FLumiAfter->LoadVar(FSLvar, Warnings);
    FMeasures->LoadVar(FSLvar);
}

// ---------------------------------------------------------------------------
// Zone list

TOrvEclZones::TOrvEclZones(TOrvEclProject* cProject)
    : TOrvObjectListOf(QStringLiteral("Zones"), QString()), FProject(cProject),
      FDiffLuminaire(std::make_unique<TOrvEclDiffLuminaire>(nullptr, this))
{
}

void TOrvEclZones::Execute()
{
    for (TOrvEclZone* zone : *this)
        zone->Execute();
}

void TOrvEclZones::LoadVar(QStringList& Warnings)
{
    for (TOrvEclZone* zone : *this)
        zone->LoadVar(Warnings);
}

void TOrvEclZones::SaveVar()
{
    for (TOrvEclZone* zone : *this)
        zone->SaveVar();
}

QStringList TOrvEclZones::GetXmlIDs() const
{
    QStringList ids;
    for (const TOrvEclZone* zone : *this)
        ids.append(zone->XmlID());
    return ids;
}

// Despite the name, this counts the zones that are valid. It goes through TOrvEclZone::IsValid,
// which also refreshes the error list of each zone, so it is not a plain query.
int TOrvEclZones::NumberOfMeasures()
{
    int valid = 0;
    for (TOrvEclZone* zone : *this)
        if (zone->IsValid())
            ++valid;
    return valid;
}

// The list is valid when it holds a valid zone and no zone is incomplete or in error; an empty
// list is not valid. The first call also refreshes the error lists of the zones.
bool TOrvEclZones::IsValid()
{
    if (NumberOfMeasures() == 0)
        return false;
    for (const TOrvEclZone* zone : *this) {
        const TOrveclZoneStatusType status = zone->Status();
        if (status != TOrveclZoneStatusType::eczsValid && status != TOrveclZoneStatusType::eczsJustified)
            return false;
    }
    return true;
}

// Common loop for the totals held as doubles. ValidOnly leaves out zones that are incomplete or in
// error, for figures that do not check the status themselves.
template <class F> double TOrvEclZones::SumOf(F Figure, bool ValidOnly) const
{
    double total = 0;
    for (const TOrvEclZone* zone : *this)
        if (!ValidOnly || zone->ValidNow())
            total += Figure(*zone);
    return total;
}

// Adapts SumOf to one side of the installation, so a figure of a luminaire can be summed without
// naming the zone.
template <class F> double TOrvEclZones::SumOfLuminaires(TOrveclLuminaireType Kind, F Figure) const
{
    return SumOf([&](const TOrvEclZone& zone) { return Figure(zone.GetLuminaire(Kind)); });
}

double TOrvEclZones::Area() const
{
    return SumOf([](const TOrvEclZone& zone) { return zone.Area(); });
}

// Adds the zones' rounded integers, so the total equals the sum of the figures shown per zone. An
// addition that leaves the int range raises an error instead of wrapping.
int TOrvEclZones::ReferenceConsumption() const
{
    int total = 0;
    for (const TOrvEclZone* zone : *this)
        total = detail::CheckedAdd(total, zone->ReferenceConsumption(),
                                   QStringLiteral("des consommations de référence"));
    return total;
}

double TOrvEclZones::ReplacementConsumption() const
{
    return SumOf([](const TOrvEclZone& zone) { return zone.ReplacementConsumption(); });
}

// Zones that are not valid contribute 0 through KwhSavings, so no status test is needed here.
int TOrvEclZones::kWhSavings() const
{
    int total = 0;
    for (const TOrvEclZone* zone : *this)
        total = detail::CheckedAdd(total, zone->KwhSavings(), QStringLiteral("des économies des zones"));
    return total;
}

// The zone's own method already gives 0 when it is not valid.
double TOrvEclZones::GetCostsByType(int Index) const
{
    return SumOf([Index](const TOrvEclZone& zone) { return zone.GetCostsByType(Index); });
}

int TOrvEclZones::NbErrors() const
{
    int total = 0;
    for (const TOrvEclZone* zone : *this)
        total += zone->NbErrors();
    return total;
}

// Taken from the two totals and not as a mean of the zones' ratios: savings of 10 out of 100 and
// 300 out of 900 give 31.0 percent, where the mean would be about 21.7.
double TOrvEclZones::SavingsRatio() const
{
    const int reference = ReferenceConsumption();
    return reference == 0 ? 0 : static_cast<double>(kWhSavings()) / reference * 100;
}

// Counts valid zones alone, because the zone's figure does not look at its status. The detectors,
// measures and bonus totals below pass true for the same reason, which keeps them consistent with
// kWhSavings. Small differences remain, since kWhSavings adds rounded values.
double TOrvEclZones::NewSystemSavings() const
{
    return SumOf([](const TOrvEclZone& zone) { return zone.NewSystemSavings(); }, true);
}

double TOrvEclZones::DetectorsSavings() const
{
    return SumOf([](const TOrvEclZone& zone) { return zone.Measures().DetectorsSavings(); }, true);
}

double TOrvEclZones::MeasuresKwhSavings() const
{
    return SumOf([](const TOrvEclZone& zone) { return zone.Measures().KwhSavings(); }, true);
}

// Looks the measure up by type in each zone; the result is used without a null test, so each zone
// must hold a measure of that type.
double TOrvEclZones::GetMeasuresSavings(TOrveclOptimizationMeasureType MeasureKind) const
{
    return SumOf(
        [MeasureKind](const TOrvEclZone& zone) {
            return zone.Measures().FindByType(MeasureKind)->KwhSavings();
        },
        true);
}

double TOrvEclZones::BonusDollars() const
{
    return SumOf([](const TOrvEclZone& zone) { return zone.BonusDollars(); }, true);
}

// Mean weighted by the number of replacement luminaires: 10 at 0.5 and 30 at 0.1 give (5 + 3) / 40
// = 0.2.
double TOrvEclZones::EconFactor() const
{
    const int luminaires = GetNumberOfLuminaires(TOrveclLuminaireType::ecltAfter);
    if (luminaires == 0)
        return 0;
    return SumOf([](const TOrvEclZone& zone) {
               return zone.LumiAfter().NumberOfLuminaires() * zone.EconFactor();
           }) /
           luminaires;
}

// The new output is counted only for zones whose existing luminaire is enabled. New output with
// nothing before it would otherwise raise the percentage without a counterpart in the divisor.
double TOrvEclZones::LumensAfterPourcentage() const
{
    const double before = GetLampsIllumination(TOrveclLuminaireType::ecltBefore);
    if (before == 0)
        return 0;
    return SumOf([](const TOrvEclZone& zone) {
               return zone.LumiBefore().Enabled() ? zone.LumiAfter().LampsIllumination() : 0.0;
           }) /
           before * 100;
}

// Checked at each addition; the error raised on overflow reaches the report, which marks that cell
// alone.
int TOrvEclZones::GetNumberOfLuminaires(TOrveclLuminaireType Kind) const
{
    int total = 0;
    for (const TOrvEclZone* zone : *this)
        total = detail::CheckedAdd(total, zone->GetLuminaire(Kind).NumberOfLuminaires(),
                                   QStringLiteral("des luminaires"));
    return total;
}

int TOrvEclZones::GetNumberOfLamps(TOrveclLuminaireType Kind) const
{
    int total = 0;
    for (const TOrvEclZone* zone : *this)
        total =
            detail::CheckedAdd(total, zone->GetLuminaire(Kind).NumberOfLamps(), QStringLiteral("des lampes"));
    return total;
}

double TOrvEclZones::GetLampsConsumption(TOrveclLuminaireType Kind) const
{
    return SumOfLuminaires(Kind, [](const TOrvEclLuminaire& line) { return line.LampsConsumption(); });
}

double TOrvEclZones::GetLampsIllumination(TOrveclLuminaireType Kind) const
{
    return SumOfLuminaires(Kind, [](const TOrvEclLuminaire& line) { return line.LampsIllumination(); });
}

// Ratio of the two totals, and thus weighted by luminaires: 100 luminaires with 200 lamps and 50
// with 200 give 400 / 150, about 2.7. The cast prevents integer division.
double TOrvEclZones::GetNumberOfLampsPerLuminaire(TOrveclLuminaireType Kind) const
{
    const int luminaires = GetNumberOfLuminaires(Kind);
    return luminaires == 0 ? 0 : static_cast<double>(GetNumberOfLamps(Kind)) / luminaires;
}

// Divides the total light by the total area, so large zones weigh more than small ones; no area
// gives 0.
double TOrvEclZones::GetLampsIlluminationByArea(TOrveclLuminaireType Kind) const
{
    const double area = Area();
    return area == 0 ? 0 : GetLampsIllumination(Kind) / area;
}

// Mean height in feet, weighted by the number of luminaires: 10 at 8 feet and 30 at 12 feet give
// 440 / 40 = 11.
double TOrvEclZones::GetInstallationHeight(TOrveclLuminaireType Kind) const
{
    const int luminaires = GetNumberOfLuminaires(Kind);
    if (luminaires == 0)
        return 0;
    return SumOfLuminaires(Kind,
                           [](const TOrvEclLuminaire& line) {
                               return line.NumberOfLuminaires() * line.InstallationHeight();
                           }) /
           luminaires;
}

// Weights a per-lamp figure by the lamp count, so a zone with few lamps has little effect: 100
// lamps at 30 W and 300 at 50 W give 18000 / 400 = 45 W. Without lamps it returns 0.
template <class F> double TOrvEclZones::LampWeightedMean(TOrveclLuminaireType Kind, F Figure) const
{
    const int lamps = GetNumberOfLamps(Kind);
    if (lamps == 0)
        return 0;
    return SumOfLuminaires(
               Kind, [&](const TOrvEclLuminaire& line) { return line.NumberOfLamps() * Figure(line); }) /
           lamps;
}

double TOrvEclZones::GetWattsPerLamp(TOrveclLuminaireType Kind) const
{
    return LampWeightedMean(Kind, [](const TOrvEclLuminaire& line) { return line.WattsPerLamp(); });
}

double TOrvEclZones::GetLumensPerWattPerLamp(TOrveclLuminaireType Kind) const
{
    return LampWeightedMean(Kind, [](const TOrvEclLuminaire& line) { return line.LumensPerWattPerLamp(); });
}

// The height stays in feet up to this point; the conversion factor to metres is handed over with
// the project's choice of units.
QString TOrvEclZones::GetInstallationHeightValue(TOrveclLuminaireType Kind) const
{
    return FormatValueWithUnit(FProject->UnitesSI(), QStringLiteral("pi"), QStringLiteral("m"), 15, 1, true,
                               EclFeetToMetres, 0, GetInstallationHeight(Kind));
}

// ---------------------------------------------------------------------------
// Listings and debug table

void TOrvEclInputPage::Vlist(TOrvvarList& sl)
{
    sl.AddNodeAndTitle(Name());
    sl.SetGoSort(true);
    sl.addFmt(QStringLiteral("Enabled"), Enabled(), false);
    sl.addFmt(QStringLiteral("TypeOf"), QStringLiteral("[%1]").arg(static_cast<int>(FTypeOf)));
    sl.addFmt(QStringLiteral("Name"), Name());
    sl.addFmt(QStringLiteral("Visible"), Visible(), false);
    sl.addFmt(QStringLiteral("NextEnabled"), NextEnabled(), false);
    sl.addFmt(QStringLiteral("BeforeEnabled"), BeforeEnabled(), false);
    sl.addFmt(QStringLiteral("RefNo"), RefNo());
    sl.addFmt(QStringLiteral("IsValid"), IsValid(), false);
    sl.SetGoSort(false);
}

// A page's listing does not step back from its own node, so the loop lowers the level after each
// page to keep the pages side by side.
void TOrvEclInputPages::Vlist(TOrvvarList& sl)
{
    sl.AddNodeAndTitle(QStringLiteral("InputPages"), Count());
    for (TOrvEclInputPage* page : *this) {
        page->Vlist(sl);
        sl.DecLevel(1);
    }
    sl.AddNodeAndTitle(QStringLiteral("*Total*"));
    sl.SetGoSort(true);
    sl.addFmt(QStringLiteral("IsValid"), IsValid(), false);
    sl.SetGoSort(false);
    sl.DecLevel(2);
}

void TOrvEclZone::Vlist(TOrvvarList& sl)
{
    using enum TOrveclOptimizationMeasureType;
    const auto fixed = [](int decimals) { return TOrvNumFmt{.Decimals = decimals}; };
    const auto bracketed = [](int n) { return QStringLiteral("[%1]").arg(n); };
    // Evaluated once and used for both the title mark and the listed value.
    const bool valid = ValidNow();
    // An "x " before the name marks a zone that is not valid; the scenario number follows in
    // brackets.
    sl.AddNodeAndTitle((valid ? QString() : QStringLiteral("x ")) + FName +
                       QStringLiteral(" [ %1 ]").arg(FScenarioID));
    sl.addFmt(QStringLiteral("Enabled"), Enabled(), false);
    sl.SetGoSort(true);
    sl.addFmt(QStringLiteral("IsValid"), valid, false);
    sl.addFmt(QStringLiteral(">Name"), FName);
    sl.addFmt(QStringLiteral(">TypeOf"), bracketed(static_cast<int>(FTypeOf)));
    sl.addFmt(QStringLiteral(">IsNew"), IsNew(), false);
    sl.addFmt(QStringLiteral(">Area"), FArea, fixed(4));
    sl.addFmt(QStringLiteral(">Justified"), Justified(), false);
    sl.addFmt(QStringLiteral("RefNo"), RefNo());
    sl.addFmt(QStringLiteral("Tag"), GetTag());
    sl.addFmt(QStringLiteral("XmlID"), FXmlID);
    sl.addFmt(QStringLiteral("TypeOfZoneName"), TypeOfZoneName());
    sl.addFmt(QStringLiteral("TypeOfZoneAbrev"), TypeOfZoneAbrev());
    sl.addFmt(QStringLiteral("ScenOK"), GetScenOK(), false);
    sl.addFmt(QStringLiteral("ScenarioID"), FScenarioID);
    sl.addFmt(QStringLiteral("Action"), bracketed(ActionID()));
    sl.addFmt(QStringLiteral("ActionName"), ActionName());
    sl.addFmt(QStringLiteral("ActionAbrev"), ActionAbrev());
    sl.addFmt(QStringLiteral("ActionID"), ActionID());
    sl.addFmt(QStringLiteral("IsHighInstallation"), IsHighInstallation(), false);
    sl.addFmt(QStringLiteral("HalvekCode"), HalvekCode());
    sl.addFmt(QStringLiteral("HalvekValue"), HalvekValue());
    sl.addFmt(QStringLiteral("NotValidatedCosts"), NotValidatedCosts(), fixed(2));
    sl.addFmt(QStringLiteral("LumensAjustmentFactor"), LumensAjustmentFactor(), fixed(4));
    sl.addFmt(QStringLiteral("IsOneForOneReplacement"), IsOneForOneReplacement(), false);
    sl.addFmt(QStringLiteral("IsModifiyingInstallation"), IsModifiyingInstallation(), false);
    sl.addFmt(QStringLiteral("IsReaAndNot1for1"), IsReaAndNot1for1(), false);
    sl.addFmt(QStringLiteral("IsRearrangement"), IsRearrangement(), false);
    sl.addFmt(QStringLiteral("IsRegulation"), IsRegulation(), false);
    sl.addFmt(QStringLiteral("IsSecurity"), IsSecurity(), false);
    sl.addFmt(QStringLiteral("IsInterior"), IsInterior(), false);
    sl.addFmt(QStringLiteral("ReplacementSavings"), ReplacementSavings(), fixed(0));
    sl.addFmt(QStringLiteral("NotValidatedKWhSavings"), NotValidatedKWhSavings());
    sl.addFmt(QStringLiteral("UtilisationFactorValue"), UtilisationFactorValue(), fixed(4));
    sl.addFmt(QStringLiteral("ConsumptionDifference"), ConsumptionDifference(), fixed(0));
    sl.addFmt(QStringLiteral("ReplacementConsumption"), ReplacementConsumption(), fixed(0));
    sl.addFmt(QStringLiteral("LampsReductionSavings"), LampsReductionSavings(), fixed(0));
    sl.addFmt(QStringLiteral("LampsReductionEconFactor"), LampsReductionEconFactor(), fixed(4));
    sl.addFmt(QStringLiteral("UtilisatonFactorSavings"), UtilisatonFactorSavings(), fixed(0));
    sl.addFmt(QStringLiteral("TalvoBonusFactor"), TalvoBonusFactor(), fixed(4));
    sl.addFmt(QStringLiteral("TalvoBonusPourcentage"), TalvoBonusPourcentage(), fixed(4));
    sl.addFmt(QStringLiteral("TalvoBonusHours"), TalvoBonusHours(), fixed(0));
    sl.addFmt(QStringLiteral("LumensAfterPourcentage"), LumensAfterPourcentage(), fixed(2));
    sl.addFmt(QStringLiteral("LumensCheckError"), LumensCheckError(), false);
    sl.addFmt(QStringLiteral("EconFactor"), EconFactor(), fixed(4));
    sl.addFmt(QStringLiteral("EconFactorNC"), EconFactorNC(), fixed(4));
    sl.addFmt(QStringLiteral("LumensHighLimitRatio"), LumensHighLimitRatio(), fixed(4));
    sl.addFmt(QStringLiteral("NewSystemSavings"), NewSystemSavings(), fixed(0));
    sl.addFmt(QStringLiteral("HaveError"), HaveError(), false);
    sl.addFmt(QStringLiteral("HaveErrorNotJustified"), HaveErrorNotJustified(), false);
    sl.addFmt(QStringLiteral("ErrorIsJustified"), ErrorIsJustified(), false);
    sl.addFmt(QStringLiteral("KwhSavings"), KwhSavings());
    sl.addFmt(QStringLiteral("ReferenceConsumption"), ReferenceConsumption());
    sl.addFmt(QStringLiteral("Costs"), Costs(), fixed(2));
    sl.addFmt(QStringLiteral("BonusDollars"), BonusDollars(), fixed(2));
    sl.addFmt(QStringLiteral("SavingsRatio"), SavingsRatio(), fixed(1));
    sl.addFmt(QStringLiteral("Status"), bracketed(static_cast<int>(Status())));
    sl.addFmt(QStringLiteral("StatusValue"), StatusValue());
    sl.addFmt(QStringLiteral("ExistingInstallation"), ExistingInstallation());
    sl.addFmt(QStringLiteral("HaveDifferentReference"), HaveDifferentReference(), false);
    sl.addFmt(QStringLiteral("DifferentReference"), DifferentReference());
    sl.addFmt(QStringLiteral("SystemTag"), SystemTag());
    TStringList kwh;
    // The row's items are joined into a single comma-separated value, since a listing entry holds
    // one text.
    for (const QString& item : KwhList())
        kwh.Add(item);
    sl.addFmt(QStringLiteral("kWhList"), kwh.CommaText());
    sl.addFmt(QStringLiteral("ErrorIconEnabled"), ErrorIconEnabled(), false);
    sl.addFmt(QStringLiteral("NbErrors"), NbErrors());
    sl.addFmt(QStringLiteral("LongName"), LongName());
    // The two cost types are the only indexes GetNewConstructionRatio accepts; a third pass would
    // raise an error.
    for (int i = 0; i < 2; ++i) {
        const QString index = bracketed(i);
        sl.addFmt(QStringLiteral("NewConstructionRatio") + index, GetNewConstructionRatio(i), fixed(4));
        sl.addFmt(QStringLiteral("CostsByType") + index, GetCostsByType(i), fixed(2));
        sl.addFmt(QStringLiteral("NotValidatedCostsByType") + index, GetNotValidatedCostsByType(i), fixed(2));
    }
    for (const TOrvEclOptimizationMeasure* measure : *FMeasures)
        sl.addFmt(QStringLiteral("OpMeasureEnabled[") + measure->Tag() + QLatin1Char(']'),
                  GetOpMeasureEnabled(measure->TypeOf()), false);
    // Sorting is switched off before the child objects are listed, so they keep the order of the
    // calls below.
    sl.SetGoSort(false);
    FPeriods->Vlist(sl);
    // The existing luminaire is listed before the replacement, and the level is lowered after each
    // so that the second is not nested in the first.
    for (TOrvEclLuminaire* line : {FLumiBefore.get(), FLumiAfter.get()}) {
        line->Vlist(sl);
        sl.DecLevel(1);
    }
    FMeasures->Vlist(sl);
    FLumens->Vlist(sl);
    FInputPages->Vlist(sl);
    FScenarioList->Vlist(sl);
    sl.DecLevel(1);
    FDiffLuminaire->Vlist(sl);
    sl.DecLevel(1);
}

// Writes the zone as one column of the debug table. TOrvEclZones::Zlist joins the zones by
// position, so each zone must produce the same number of entries in the same order. A new figure
// must be added unconditionally, or at an empty place, and the title list depends on these
// positions too.
void TOrvEclZone::Zlist(TOrvvarList& sl) const
{
    using enum TOrveclOptimizationMeasureType;
    const auto fixed = [](int decimals) { return TOrvNumFmt{.Decimals = decimals}; };
    // Holds a place for a row that has no figure, so the rows after it keep their positions.
    const auto empty = [&sl] { sl.Add(QString()); };
    const auto measure = [this](TOrveclOptimizationMeasureType Kind) { return FMeasures->FindByType(Kind); };
    const TOrvEclLumensLimit* minimum = FLumens->FindByType(TOrveclLimitType::eclmMin);
    const TOrvEclLumensLimit* maximum = FLumens->FindByType(TOrveclLimitType::eclmMax);
    sl.Clear();
    sl.addFmt(QStringLiteral("TypeOf"), static_cast<int>(FTypeOf));
    sl.addFmt(QStringLiteral("ScenarioID"), FScenarioID);
    sl.addFmt(QStringLiteral("ActionID"), ActionID());
    sl.addFmt(QStringLiteral("LumiBefore.DBxmlID"), FLumiBefore->DBlumID());
    sl.addFmt(QStringLiteral("LumiAfter.DBxmlID"), FLumiAfter->DBlumID());
    // Covers the first four pages; the justification page, whose own check is constant, is left
    // out. A page's name can differ between a new and an existing zone, but the table takes its
    // row names from the first zone.
    for (int i = 0; i < 4; ++i) {
        const TOrvEclInputPage* page = FInputPages->GetItem(i);
        sl.addFmt(page->Name() + QStringLiteral(".IsValid"), page->IsValid(), false);
    }
    sl.addFmt(QStringLiteral("RefNo"), RefNo());
    sl.addFmt(QString(), QString::fromUtf8(EclTypeAction(Action()).abrv[0]));
    sl.addFmt(QStringLiteral("TypeOfZoneName"), TypeOfZoneName());
    sl.addFmt(QStringLiteral("TypeOfZoneAbrev"), TypeOfZoneAbrev());
    sl.addFmt(QStringLiteral("LumiBefore.Abrev"), FLumiBefore->Abrev());
    sl.addFmt(QStringLiteral("LumiAfter.Abrev"), FLumiAfter->Abrev());
    empty();
    sl.addFmt(QStringLiteral("OMs.tags"), FMeasures->Tags());
    empty();
    empty();
    sl.addFmt(QStringLiteral("LumiAfter.ModelNumber"), FLumiAfter->ModelNumber());
    sl.addFmt(QStringLiteral("LumensAjustmentFactor"), LumensAjustmentFactor(), fixed(4));
    sl.addFmt(QStringLiteral("DH.EconFactor"), measure(ecomDH)->EconFactor(), fixed(4));
    sl.addFmt(QStringLiteral("Periods.CorrectionFactor"), FPeriods->CorrectionFactor(), fixed(4));
    empty();
    sl.addFmt(QStringLiteral("FB.EconFactor"), measure(ecomFB)->EconFactor(), fixed(4));
    sl.addFmt(QStringLiteral("TalvoBonusFactor"), TalvoBonusFactor(), fixed(2));
    sl.addFmt(QStringLiteral("TalvoBonusHours"), TalvoBonusHours(), fixed(0));
    sl.addFmt(QStringLiteral("HalvekCode"), HalvekCode());
    empty();
    empty();
    sl.addFmt(QStringLiteral("IsHighInstallation"), IsHighInstallation(), false);
    empty();
    empty();
    sl.addFmt(QStringLiteral("IsOneForOneReplacement"), IsOneForOneReplacement(), false);
    sl.addFmt(QStringLiteral("UtilisationFactorValue"), UtilisationFactorValue(), fixed(4));
    sl.addFmt(QStringLiteral("IsNewLampsInstallation"), IsModifiyingInstallation(), false);
    sl.addFmt(QStringLiteral("LumensAfterPourcentage"), LumensAfterPourcentage(), fixed(2));
    sl.addFmt(QStringLiteral("LampsReductionEconFactor"), LampsReductionEconFactor(), fixed(3));
    sl.addFmt(QStringLiteral("AR.EconFactor"), measure(ecomAR)->EconFactor(), fixed(4));
    sl.addFmt(QStringLiteral("Periods.TotalHours"), FPeriods->GetTotalHours());
    sl.addFmt(QStringLiteral("LumiBefore.NumberOfLuminaires"), FLumiBefore->NumberOfLuminaires());
    sl.addFmt(QStringLiteral("LumiAfter.NumberOfLuminaires"), FLumiAfter->NumberOfLuminaires());
    empty();
    sl.addFmt(QStringLiteral("IsReaAndNot1for1"), IsReaAndNot1for1(), false);
    sl.addFmt(QStringLiteral("LumiAfter.LumensPerLamp"), FLumiAfter->LumensPerLamp(), fixed(1));
    sl.addFmt(QStringLiteral("LumiBefore.WattsPerLamp"), FLumiBefore->WattsPerLamp(), fixed(2));
    sl.addFmt(QStringLiteral("LumiAfter.WattsPerLamp"), FLumiAfter->WattsPerLamp(), fixed(2));
    sl.addFmt(QStringLiteral("LumiBefore.LumensPerWattPerLamp"), FLumiBefore->LumensPerWattPerLamp(),
              fixed(1));
    sl.addFmt(QStringLiteral("LumiAfter.LumensPerWattPerLamp"), FLumiAfter->LumensPerWattPerLamp(), fixed(1));
    sl.addFmt(QStringLiteral("LumiBefore.LampsConsumption"), FLumiBefore->LampsConsumption(), fixed(0));
    sl.addFmt(QStringLiteral("LumiAfter.LampsConsumption"), FLumiAfter->LampsConsumption(), fixed(0));
    sl.addFmt(QStringLiteral("LumiBefore.LampsIllumination"), FLumiBefore->LampsIllumination(), fixed(0));
    sl.addFmt(QStringLiteral("LumiAfter.LampsIllumination"), FLumiAfter->LampsIllumination(), fixed(0));
    sl.addFmt(QStringLiteral("LumensMin.value"), minimum->Value(), fixed(0));
    sl.addFmt(QStringLiteral("LumensMax.value"), maximum->Value(), fixed(0));
    sl.addFmt(QStringLiteral("LumensMin.NbLamps"), minimum->NumberOfLamps(), fixed(1));
    sl.addFmt(QStringLiteral("LumensMax.NbLamps"), maximum->NumberOfLamps(), fixed(1));
    sl.addFmt(QStringLiteral("LumensMin.NbLuminaires"), minimum->NumberOfLuminaires());
    sl.addFmt(QStringLiteral("LumensMax.NbLuminaires"), maximum->NumberOfLuminaires());
    sl.addFmt(QStringLiteral("LumensCheckError"), LumensCheckError(), false);
    sl.addFmt(QStringLiteral("LumensMin.IsError"), minimum->IsError(), false);
    sl.addFmt(QStringLiteral("LumensMax.IsError"), maximum->IsError(), false);
    sl.addFmt(QStringLiteral("LumiAfter.LuminairesCosts"), FLumiAfter->LuminairesCosts(), fixed(0));
    sl.addFmt(QStringLiteral("LumiAfter.LampsCosts"), FLumiAfter->LampsCosts(), fixed(0));
    sl.addFmt(QStringLiteral("LumiAfter.InstallationCosts"), FLumiAfter->InstallationCosts(), fixed(0));
    sl.addFmt(QStringLiteral("LumiAfter.TotalCosts"), FLumiAfter->TotalCosts(), fixed(0));
    // Adds one row per measure, so the rows below line up only if the zones have the same number
    // of measures.
    for (const TOrvEclOptimizationMeasure* each : *FMeasures)
        sl.addFmt(QStringLiteral("Costs[") + each->Tag() + QLatin1Char(']'), each->Costs(), fixed(0));
    sl.addFmt(QStringLiteral("OMs.Costs"), FMeasures->Costs(), fixed(0));
    sl.addFmt(QStringLiteral("NotValidatedCosts"), NotValidatedCosts(), fixed(0));
    sl.addFmt(QStringLiteral("DP.NumberOfByLuminaire"), measure(ecomDP)->NumberOfByLuminaire(), fixed(1));
    sl.addFmt(QStringLiteral("2N.NumberOfByLuminaire"), measure(ecom2N)->NumberOfByLuminaire(), fixed(1));
    sl.addFmt(QStringLiteral("FB.Consumption"), measure(ecomFB)->Consumption(), fixed(0));
    sl.addFmt(QStringLiteral("ConsumptionDifference"), ConsumptionDifference(), fixed(0));
    sl.addFmt(QStringLiteral("ReplacementConsumption"), ReplacementConsumption(), fixed(0));
    sl.addFmt(QStringLiteral("EconFactor"), EconFactor(), fixed(4));
    sl.addFmt(QStringLiteral("EconFactorNC"), EconFactorNC(), fixed(4));
    sl.addFmt(QStringLiteral("LumensHighLimitRatio"), LumensHighLimitRatio(), fixed(4));
    empty();
    empty();
    sl.addFmt(QStringLiteral("ReplacementSavings"), ReplacementSavings(), fixed(0));
    sl.addFmt(QStringLiteral("LampsReductionSavings"), LampsReductionSavings(), fixed(0));
    sl.addFmt(QStringLiteral("UtilisatonFactorSavings"), UtilisatonFactorSavings(), fixed(0));
    sl.addFmt(QStringLiteral("NewSystemSavings"), NewSystemSavings(), fixed(0));
    sl.addFmt(QStringLiteral("FB.kwhSavings"), measure(ecomFB)->KwhSavings(), fixed(0));
    sl.addFmt(QStringLiteral("DH.kwhSavings"), measure(ecomDH)->KwhSavings(), fixed(0));
    sl.addFmt(QStringLiteral("AR.kwhSavings"), measure(ecomAR)->KwhSavings(), fixed(0));
    sl.addFmt(QStringLiteral("2N.kwhSavings"), measure(ecom2N)->KwhSavings(), fixed(0));
    sl.addFmt(QStringLiteral("2N.Consumption"), measure(ecom2N)->Consumption(), fixed(0));
    sl.addFmt(QStringLiteral("DP.kwhSavings"), measure(ecomDP)->KwhSavings(), fixed(0));
    sl.addFmt(QStringLiteral("CC.kwhSavings"), measure(ecomCC)->KwhSavings(), fixed(0));
    sl.addFmt(QStringLiteral("OMs.DetectorsSavings"), FMeasures->DetectorsSavings(), fixed(0));
    sl.addFmt(QStringLiteral("OMs.kwhSavings"), FMeasures->KwhSavings(), fixed(0));
    sl.addFmt(QStringLiteral("NotValidatedKWhSavings"), NotValidatedKWhSavings());
    sl.addFmt(QStringLiteral("HaveError"), HaveError(), false);
    sl.addFmt(QStringLiteral("ErrorIsJustified"), ErrorIsJustified(), false);
    sl.addFmt(QStringLiteral("InputPages.IsValid"), FInputPages->IsValid(), false);
    sl.addFmt(QStringLiteral("ord(Status)"), static_cast<int>(Status()));
    const bool valid = ValidNow();
    sl.addFmt(QStringLiteral("IsValid"), valid, false);
    // The same flag as the row above, written in the other form that the last argument selects.
    sl.addFmt(QStringLiteral("IsValid01"), valid, true);
    sl.addFmt(QStringLiteral("KwhSavings"), KwhSavings());
    sl.addFmt(QStringLiteral("BonusDollars"), BonusDollars(), fixed(2));
    sl.addFmt(QStringLiteral("ReferenceConsumption"), ReferenceConsumption());
    sl.addFmt(QStringLiteral("Costs"), Costs(), fixed(0));
    sl.addFmt(QStringLiteral("SavingsRatio"), SavingsRatio(), fixed(2));
    sl.addFmt(QStringLiteral("StatusAbrev"), StatusAbrev());
}

void TOrvEclZones::Vlist(TOrvvarList& sl)
{
    using enum TOrveclLuminaireType;
    const auto fixed = [](int decimals) { return TOrvNumFmt{.Decimals = decimals}; };
    TOrvObjectList::Vlist(sl);
    sl.IncLevel();
    sl.AddNodeAndTitle(QStringLiteral("*Total*"));
    // This call also refreshes the error lists of the zones, so listing the project is not free of
    // side effects.
    sl.addFmt(QStringLiteral("IsValid"), IsValid(), false);
    sl.SetGoSort(true);
    sl.addFmt(QStringLiteral("kWhSavings"), kWhSavings());
    sl.addFmt(QStringLiteral("ReferenceConsumption"), ReferenceConsumption());
    sl.addFmt(QStringLiteral("CostsByType[0]"), GetCostsByType(0), fixed(2));
    sl.addFmt(QStringLiteral("CostsByType[1]"), GetCostsByType(1), fixed(2));
    sl.addFmt(QStringLiteral("Costs"), Costs(), fixed(2));
    sl.addFmt(QStringLiteral("BonusDollars"), BonusDollars(), fixed(2));
    sl.addFmt(QStringLiteral("NumberOfMeasures"), NumberOfMeasures());
    sl.addFmt(QStringLiteral("Area"), Area(), fixed(1));
    sl.addFmt(QStringLiteral("NbErrors"), NbErrors());
    sl.addFmt(QStringLiteral("EconFactor"), EconFactor(), fixed(4));
    sl.addFmt(QStringLiteral("ReplacementConsumption"), ReplacementConsumption(), fixed(0));
    sl.addFmt(QStringLiteral("LumensAfterPourcentage"), LumensAfterPourcentage(), fixed(1));
    sl.addFmt(QStringLiteral("NewSystemSavings"), NewSystemSavings(), fixed(4));
    sl.addFmt(QStringLiteral("DetectorsSavings"), DetectorsSavings(), fixed(4));
    sl.addFmt(QStringLiteral("SavingsRatio"), SavingsRatio(), fixed(4));
    sl.addFmt(QStringLiteral("MeasuresKwhSavings"), MeasuresKwhSavings(), fixed(4));
    if (const TXMLXelEclairageType* database = FProject->dbase().get()) {
        const TXMLOptMeasuresType& measures = database->Get_OptMeasures();
        // Stops at the shorter of the library's list and the enumeration, which keeps the cast
        // below in range. The tag printed belongs to the figure only if the library lists its
        // measures in the order of the enumeration.
        for (int i = 0; i < std::min(measures.Count(), EclOptimizationMeasureTypeCount); ++i)
            sl.addFmt(QStringLiteral("MeasuresSavings[") + measures.Get_Item(i)->Get_Tag() + QLatin1Char(']'),
                      GetMeasuresSavings(static_cast<TOrveclOptimizationMeasureType>(i)), fixed(4));
    }
    // Writes the same set of totals for both sides; the suffix EX or RE keeps their names apart.
    for (auto kind : {ecltBefore, ecltAfter}) {
        const QString suffix =
            QLatin1Char('[') + QLatin1String(kind == ecltBefore ? "EX" : "RE") + QLatin1Char(']');
        sl.addFmt(QStringLiteral("NumberOfLuminaires") + suffix, GetNumberOfLuminaires(kind));
        sl.addFmt(QStringLiteral("NumberOfLamps") + suffix, GetNumberOfLamps(kind));
        sl.addFmt(QStringLiteral("NumberOfLampsPerLuminaire") + suffix, GetNumberOfLampsPerLuminaire(kind),
                  fixed(1));
        sl.addFmt(QStringLiteral("InstallationHeight") + suffix, GetInstallationHeight(kind), fixed(1));
        sl.addFmt(QStringLiteral("WattsPerLamp") + suffix, GetWattsPerLamp(kind), fixed(1));
        sl.addFmt(QStringLiteral("LumensPerWattPerLamp") + suffix, GetLumensPerWattPerLamp(kind), fixed(1));
        sl.addFmt(QStringLiteral("LampsConsumption") + suffix, GetLampsConsumption(kind), fixed(0));
        sl.addFmt(QStringLiteral("LampsIllumination") + suffix, GetLampsIllumination(kind), fixed(0));
        sl.addFmt(QStringLiteral("LampsIlluminationByArea") + suffix, GetLampsIlluminationByArea(kind),
                  fixed(0));
    }
    sl.SetGoSort(false);
    FDiffLuminaire->Vlist(sl);
    sl.DecLevel(1);
    sl.DecLevel(2);
}

// Turns the zones' columns into tab-separated lines: one line per figure, starting with its name
// and title, then one value per zone. Two zones give a line such as RefNo, its title, 0 and 1. An
// empty list of zones gives no lines.
void TOrvEclZones::Zlist(const TStringList& slTitle, TStringList& slOut) const
{
    slOut.Clear();
    QStringList lines;
    TOrvvarList column;
    for (int z = 0; z < Count(); ++z) {
        // The same list object serves each zone in turn; TOrvEclZone::Zlist clears it before
        // filling it.
        GetItem(z)->Zlist(column);
        for (int i = 0; i < column.Count(); ++i) {
            // The first zone fixes the number of lines and their names.
            if (z == 0) {
                // A title list shorter than the table leaves the titles empty.
                const QString title = i < slTitle.Count() ? slTitle.Names(i) : QString();
                lines.append(column.Names(i) + u'\t' + title);
            }
            // Entries beyond the first zone's length are dropped, so the index stays within the
            // lines already created.
            if (i < lines.size())
                lines[i] += u'\t' + column.ValueFromIndex(i);
        }
    }
    for (const QString& line : lines)
        slOut.Add(line);
}
