// A zone against the compressors that serve it: the TR their attributions
// give it, its shares of their power, its checks and warnings.

#include "models/modules/refrigeration/rfg_basics.h"
#include "models/modules/refrigeration/rfg_components.h"
#include "models/modules/refrigeration/rfg_measure.h"
#include "models/modules/refrigeration/rfg_messages.h"
#include "models/modules/refrigeration/rfg_project.h"
#include "models/modules/refrigeration/rfg_project_item.h"

#include <vector>

namespace
{

using enum TOrvrfgComponentType;

// kW of refrigeration per TR (12000 / 3412.14163312794).
constexpr double kKwPerTR = 3.5168528420666686457;

// Relies on the secondary links that the constructor sets up from evaporators to compressors. The
// list is rebuilt at each call and holds plain pointers that it does not own, so it should not be
// kept while links change.
std::vector<const TOrvrfgCompresseur*> ServingCompressors(const TOrvrfgZone& Zone)
{
    std::vector<const TOrvrfgCompresseur*> compressors;
    for (const TOrvrfgObject* object : Zone.SecLinkObjects())
        if (const auto* compressor = dynamic_cast<const TOrvrfgCompresseur*>(object))
            compressors.push_back(compressor);
    return compressors;
}

// Null when there is no compressor or it has no attributions for the zone; callers must test the
// result.
const TOrvrfgAttribKomps* AttributionsFor(const TOrvrfgCompresseur* Compressor, const TOrvrfgZone* Zone)
{
    return Compressor ? Compressor->Attribution().FindByZone(Zone) : nullptr;
}

}  // namespace

// Compressors without attributions for this zone add nothing. The period goes on unchanged, so -1
// asks each of them for its mean.
double TOrvrfgZone::TRfournis(int p) const
{
    double total = 0;
    for (const TOrvrfgCompresseur* compressor : ServingCompressors(*this))
        if (const TOrvrfgAttribKomps* attributions = AttributionsFor(compressor, this))
            total += attributions->GetRequisTRmoyenPer(p);
    return total;
}

bool TOrvrfgZone::WarningTRfournis(int i) const
{
    const double given = TRfournis(i);
    // The 0.1 TR margin absorbs rounding: for a net load of 10, 9.95 passes and 9.8 warns. A
    // supply of 0 does not warn.
    return PeriodeOperation(i) && given > 0 && given < FRequisRefrig->ChargeTotaleNette() - 0.1;
}

double TOrvrfgZone::RatioTRfournisOP(const TOrvrfgCompresseur* c) const
{
    const TOrvrfgAttribKomps* attributions = AttributionsFor(c, this);
    if (!IsEntrepot() || !attributions)
        return 0;
    double weighted = 0;
    double hours = 0;
    // Also bounded by Count(), as the attributions may hold fewer entries than the zone has
    // periods.
    for (int i = 0; i < PeriodCount && i < attributions->Count(); ++i)
        if (PeriodeOperation(i)) {
            weighted += HrsSemPeriode(i) * attributions->GetItem(i)->RequisTRmoyen();
            hours += HrsSemPeriode(i);
        }
    // Weighted by hours: 20 TR over 100 hours and 10 TR over 68 hours give 2680 / 168, about 15.95
    // TR. Against a net load of 20 TR that is a share of about 0.8.
    const double ratio = hours == 0 ? 0 : weighted / hours;
    const double net = FRequisRefrig->ChargeTotaleNette();
    return net > 0 ? ratio / net : ratio;
}

double TOrvrfgZone::RatioTRfournis(const TOrvrfgCompresseur* c) const
{
    const TOrvrfgAttribKomps* attributions = AttributionsFor(c, this);
    const double mean = TRfournisMoyen();
    return attributions && mean > 0 ? attributions->RequisTRmoyen() / mean : 0;
}

// Each compressor counts only for the part this zone takes, so one shared between zones is not
// charged to each of them in full.
double TOrvrfgZone::BHPCompresseurs() const
{
    double total = 0;
    for (const TOrvrfgCompresseur* compressor : ServingCompressors(*this))
        total += compressor->Attribution().GetRatioTRmoyen(this) * compressor->TotalBHP();
    return total;
}

double TOrvrfgZone::CapacityCondenseurs() const
{
    double total = 0;
    for (const TOrvrfgCompresseur* compressor : ServingCompressors(*this))
        total += compressor->Attribution().GetRatioTRmoyen(this) * compressor->TotalCapacityCond();
    return total;
}

// Everything is brought to Btu/h, 12000 per TR and 2546 per bhp: 10 TR and 12 bhp give 120000 +
// 30552 = 150552. The compressor power counts because it ends up as heat in the condenser.
double TOrvrfgZone::RejetChaleur() const
{
    return FRequisRefrig->ChargeTotaleNette() * 12000 + BHPCompresseurs() * 2546;
}

double TOrvrfgZone::COPkomp() const
{
    // The sum, not the mean, of the compressors' specific powers.
    double sum = 0;
    for (const TOrvrfgCompresseur* compressor : ServingCompressors(*this))
        sum += compressor->kWTR();
    // One compressor at 1.2 kW/TR gives 3.517 / 1.2, about 2.93; two such compressors give half of
    // that, as their powers add up.
    return sum == 0 ? 0 : kKwPerTR / sum;
}

double TOrvrfgZone::COPkompRef() const
{
    double sum = 0;
    for (const TOrvrfgCompresseur* compressor : ServingCompressors(*this))
        sum += compressor->Reference().kWTR();
    return sum == 0 ? 0 : kKwPerTR / sum;
}

// Compares only when one compressor serves the zone and its first condenser serves no other
// compressor. With more on either side, the capacity cannot be tied to this zone alone, so there
// is no warning.
bool TOrvrfgZone::WarningCapacityCondenseurs() const
{
    const std::vector<const TOrvrfgCompresseur*> compressors = ServingCompressors(*this);
    if (compressors.size() != 1)
        return false;
    // The link list can be missing or empty; both cases end without a warning.
    const TOrvrfgLinks* condensers = compressors.front()->LinkList(rctCondenseur);
    const TOrvrfgObject* condenser = condensers ? condensers->First() : nullptr;
    if (!condenser)
        return false;
    const TOrvrfgLinks* served = condenser->LinkList(rctCompresseur);
    return served && served->Count() == 1 && RejetChaleur() > CapacityCondenseurs();
}

QString TOrvrfgZone::FmtNameTR() const
{
    return ShortName() + QStringLiteral(": ") + RfgFixed(FRequisRefrig->ChargeTotaleNette(), 1) +
           QStringLiteral(" TR");
}

QString TOrvrfgZone::FmtTemperature() const
{
    return RfgCaptionLine(rctZone, IsEntrepot() ? 45 : 46);
}

// Empty when the zone does not operate in the period or there is no project item. Asking goes
// through PeriodeOperation and so may clear the flag.
QString TOrvrfgZone::PeriodeLabel(int i) const
{
    const TOrvrfgProjectItem* info = Project() ? Project()->Info() : nullptr;
    return info && PeriodeOperation(i) ? info->RequisOperation().GetPeriodLabel(i) : QString();
}

QString TOrvrfgZone::PeriodName(int i) const
{
    const TOrvrfgProjectItem* info = Project() ? Project()->Info() : nullptr;
    return info && PeriodeOperation(i) ? info->RequisOperation().GetPeriodName(i) : QString();
}

bool TOrvrfgZone::GetIsValid() const
{
    // The base result is not used here; the verdict comes from the error count at the end, so a
    // new check only has to add its error.
    TOrvrfgObject::GetIsValid();
    if (FTypeOfZone == TOrvrfgTypeZone::rtzIndefini)
        AddError(RfgMsg<11000>);
    if (HeuresSemaine() <= 0)
        AddError(RfgMsg<11001>);
    if (IsEntrepot()) {
        if (TauxAchalandage() <= 0)
            AddError(RfgMsg<11003>);
        if (FSuperficiePlancher <= 0)
            AddError(RfgMsg<11004>);
        if (FSuperficieMurs <= 0)
            AddError(RfgMsg<11005>);
    } else if (FTypeOfZone == TOrvrfgTypeZone::rtzProcede && NbSemFonctProcede() <= 0) {
        // Only a process can fail this, since a warehouse answers the full year for its weeks.
        AddError(RfgMsg<11010>);
    }
    const bool requisites = FRequisRefrig->CheckValues();
    // Supply is compared with need only when the loads passed their checks; otherwise the net load
    // would be meaningless and would bring misleading errors.
    if (requisites) {
        const double net = FRequisRefrig->ChargeTotaleNette();
        const QString needed =
            RfgCaptionLine(rctZone, 54) + QStringLiteral(": ") + RfgFixed(net, 1) + QStringLiteral(" TR");
        for (int i = 0; i < PeriodCount; ++i) {
            if (!PeriodeOperation(i))
                continue;
            // For a net load of 10 TR, 9.95 passes, 9.8 raises 11011 for a warehouse and 10.2
            // raises 11012 for either kind. A supply of 0 raises neither. Both messages put the
            // smaller figure first.
            const double given = TRfournis(i);
            const QString supplied = RfgCaptionLine(rctZone, 55) + QStringLiteral(": ") + RfgFixed(given, 1) +
                                     QStringLiteral(" TR");
            const QString period = QStringLiteral("PeriodName=") + PeriodName(i);
            // A process given too little only gets a warning.
            if (IsEntrepot() && given > 0 && given < net - 0.1)
                AddError(RfgMsg<11011>, {period, QStringLiteral("ZoneChargeTotale=(") + supplied +
                                                     QStringLiteral("  ") + needed + u')'});
            else if (given > net + 0.1)
                AddError(RfgMsg<11012>, {period, QStringLiteral("ZoneChargeTotale=(") + needed +
                                                     QStringLiteral("  ") + supplied + u')'});
        }
    }
    bool measuresValid = true;
    // IsValid stands before the && on purpose: the other way round, the first invalid measure
    // would keep the later ones from being checked.
    for (TOrvrfgMesure* measure : Mesures())
        measuresValid = measure->IsValid() && measuresValid;
    return measuresValid && requisites && ErrorsList().Count() == 0;
}

void TOrvrfgZone::AddWarnings()
{
    TOrvrfgProject* project = Project();
    if (!project)
        return;
    // Every warning starts with these two entries, so the project's common list can tell which
    // object it concerns.
    const QStringList head{QStringLiteral("ObjectID=") + XmlID(), QStringLiteral("ObjectName=") + GetName()};
    if (WarningAchalandageEntrepot())
        project->Warnings().AddError(
            RfgMsg<11200>,
            head + QStringList{QStringLiteral("Valeur1=") + RfgFixed(TauxAchalandage(), 0),
                               QStringLiteral("Critere=") +
                                   RfgFixed(RfgLibValue(rctZone, QStringLiteral("WACHA")), 0)});
    // The message shows the capacity as the value and the heat to reject as the criterion, the
    // same two figures the test compares.
    if (WarningCapacityCondenseurs())
        project->Warnings().AddError(
            RfgMsg<11201>, head + QStringList{QStringLiteral("Valeur1=") + RfgFixed(CapacityCondenseurs(), 0),
                                              QStringLiteral("Critere=") + RfgFixed(RejetChaleur(), 0)});
    // Runs the load checks again, which also renews their error list. Without valid loads there is
    // no net load to measure the supply against.
    if (!FRequisRefrig->CheckValues())
        return;
    for (int i = 0; i < PeriodCount; ++i)
        if (PeriodeOperation(i) && WarningTRfournis(i))
            project->Warnings().AddError(
                RfgMsg<11202>, head + QStringList{QStringLiteral("PeriodName=") + PeriodName(i),
                                                  QStringLiteral("Valeur1=") + RfgFixed(TRfournis(i), 1)});
}

bool TOrvrfgZone::GetPrimaryLinksInvalid(TOrvrfgComponentType TypeOf, double Value1, double Value2,
                                         QString& Message) const
{
    // The base goes first because it may already have written to Message; what follows is
    // appended, not substituted.
    const bool invalid = TOrvrfgObject::GetPrimaryLinksInvalid(TypeOf, Value1, Value2, Message);
    if (TypeOf != rctEvaporateur)
        return invalid;
    QStringList names;
    for (const TOrvrfgCompresseur* compressor : ServingCompressors(*this))
        if (compressor->TminZones() > Value1)
            names.append(compressor->LongName());
    if (names.isEmpty())
        return invalid;
    // The count selects the article and the plural "s", so the heading agrees with the names
    // listed under it.
    const bool several = names.size() > 1;
    Message +=
        RfgWithArticle(RfgArticle(rctCompresseur, several ? 2 : 1), RfgCaption(rctCompresseur).toLower()) +
        (several ? QStringLiteral("s") : QString()) + QStringLiteral("\r\n");
    for (const QString& name : names)
        Message += name + QStringLiteral("\r\n");
    Message += RfgCaptionLine(rctProjet, 58);
    // One unsuitable compressor makes the link invalid even if the base found nothing wrong.
    return true;
}
