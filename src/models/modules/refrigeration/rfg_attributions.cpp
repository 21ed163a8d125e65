/*
 * Turns the text attribution lines of a compressor into load profiles per zone and period, then
 * derives hours, mean capacities, load rates and messages from them. Execute on the compressor's
 * list makes one object per served zone; that object indexes the lines by number, and its four
 * period items pick their points through this index. The figures are computed again at each query,
 * while validation messages are stored. GetIsValid therefore has to run after Execute and before
 * the error counts and error lists are read.
 */
#include "models/modules/refrigeration/rfg_attributions.h"

#include "framework/base/format_settings.h"
#include "framework/base/number_format.h"
#include "framework/template/var_file.h"
#include "models/modules/base/checked_sum.h"
#include "models/modules/refrigeration/rfg_basics.h"
#include "models/modules/refrigeration/rfg_components.h"
#include "models/modules/refrigeration/rfg_messages.h"
#include "models/modules/refrigeration/rfg_project.h"
#include "models/modules/refrigeration/rfg_project_item.h"
#include "models/modules/refrigeration/rfg_var_list.h"

#include <algorithm>

namespace
{

using enum TOrvrfgComponentType;

constexpr double kWeeksPerYear = 52.142857142857142856;  // 365 / 7
constexpr int kPeriods = 4;
// Two numbers for each of five points fill the ten numbers of a period: period 1 uses 10 to 19.
// Four periods end at 39, the last index of FLineOfNumber, so these constants and that array must
// change together.
constexpr int kPoints = 5;

// A zero divisor gives 0, so a compressor without capacity or a zone without load yields a zero
// rate instead of an infinity that would spread through the sums.
double SafeRatio(double Numerator, double Denominator)
{
    return Denominator == 0 ? 0 : Numerator / Denominator;
}

}  // namespace

// The file format is tried first and the comma format second, on the trimmed text. False means
// that neither could read it, and TOrvrfgAttribKomp::Execute then drops the point.
bool RfgReadAttribValue(const QString& Text, double& Value)
{
    const QString trimmed = Text.trimmed();
    return TryStrToFloat(trimmed, Value, gFileFormatSettings) ||
           TryStrToFloat(trimmed, Value, gCommaFormatSettings);
}

// ---------------------------------------------------------------------------
// TOrvrfgAttribKomp

TOrvrfgAttribKomp::TOrvrfgAttribKomp(TOrvrfgAttribKomps* cAttribKomps)
    : TOrvObjectOfList(cAttribKomps), FAttribKomps(cAttribKomps)
{
}

TOrvrfgCompresseur* TOrvrfgAttribKomp::Compresseur() const
{
    return FAttribKomps->Compresseur();
}

TOrvrfgZone* TOrvrfgAttribKomp::Zone() const
{
    return FAttribKomps->Zone();
}

// Takes the values as given; the test for positive values is made by Execute before it calls this.
void TOrvrfgAttribKomp::AddItem(double cTemps, double cTRrequis)
{
    FItems.push_back({cTemps, cTRrequis});
}

void TOrvrfgAttribKomp::updateItem(int no, double cTemps, double cTRrequis)
{
    // The test is made on the signed number, before the cast, because a negative number cast to
    // size_t would become a huge index.
    if (no >= 0 && no < NbOfItems())
        FItems[static_cast<std::size_t>(no)] = {cTemps, cTRrequis};
}

void TOrvrfgAttribKomp::DeleteItem(int no)
{
    // Points after the deleted one move down by one, so a number held by the caller then means the
    // next point.
    if (no >= 0 && no < NbOfItems())
        FItems.erase(FItems.begin() + no);
}

double TOrvrfgAttribKomp::GetItemValue(int Item, int Column) const
{
    if (Item < 0 || Item >= NbOfItems())
        return -1;
    const rTOrvrfgAttribItem& point = FItems[static_cast<std::size_t>(Item)];
    // A column other than 0 reads as the TR column.
    return Column == 0 ? point.Temps : point.TRrequis;
}

// Numbers the points by their position in FItems, from 1. Execute skips unusable points, so a
// profile whose first point was dropped still starts at 1, and the number shown can differ from
// the one in the line's name.
TStringList TOrvrfgAttribKomp::GetProfils() const
{
    TStringList lines;
    for (int i = 0; i < NbOfItems(); ++i) {
        const rTOrvrfgAttribItem& point = FItems[static_cast<std::size_t>(i)];
        lines.Add(RfgCaptionLine(rctCompresseur, 53) + u' ' + RfgNumberWord() + QString::number(i + 1) +
                  u'=' + RfgFixed(point.Temps, 0) + QStringLiteral("% @ ") + RfgFixed(point.TRrequis, 1) +
                  QStringLiteral(" TR"));
    }
    return lines;
}

// Adds the percentages as they stand, without bringing them to 100; GetEnabled tests just that the
// sum is above zero.
double TOrvrfgAttribKomp::TotalTemps() const
{
    double total = 0;
    for (const rTOrvrfgAttribItem& point : FItems)
        total += point.Temps;
    return total;
}

double TOrvrfgAttribKomp::TotalTR() const
{
    double total = 0;
    for (const rTOrvrfgAttribItem& point : FItems)
        total += point.TRrequis;
    return total;
}

double TOrvrfgAttribKomp::RequisTR() const
{
    // Starting from 0 makes an empty profile need 0 TR.
    double largest = 0;
    for (const rTOrvrfgAttribItem& point : FItems)
        largest = std::max(largest, point.TRrequis);
    return largest;
}

// Time-weighted capacity of the profile in TR. 50 % at 80 TR and 50 % at 40 TR give 40 + 20 = 60.
double TOrvrfgAttribKomp::TempsTRTotal() const
{
    double total = 0;
    for (const rTOrvrfgAttribItem& point : FItems)
        total += point.Temps / 100 * point.TRrequis;
    return total;
}

// A fraction, not a percentage: 60 TR weighted on a compressor of 100 TR gives 0.6.
double TOrvrfgAttribKomp::TauxChargeMoyen() const
{
    return SafeRatio(TempsTRTotal(), Compresseur()->TotalTR());
}

double TOrvrfgAttribKomp::RequisTRmoyen() const
{
    // Multiplying the rate back by the same capacity gives TempsTRTotal again, except that a
    // compressor of 0 TR gives 0 whatever the points say.
    return Compresseur()->TotalTR() * TauxChargeMoyen();
}

// Peak point, not the mean, as a percentage: 80 TR on 100 TR gives 80. GetIsValid of the zone's
// list reports values above 100.
double TOrvrfgAttribKomp::RequisTRpc() const
{
    return SafeRatio(RequisTR(), Compresseur()->TotalTR()) * 100;
}

// Divides by the loads of the compressor's zones together, not by the load of this item's zone
// alone. With 60 TR weighted and two zones of 100 TR each, the result is 0.3.
double TOrvrfgAttribKomp::TauxUtilisation() const
{
    double loads = 0;
    for (const TOrvrfgObject* object : Compresseur()->SecLinkObjects())
        if (const auto* zone = dynamic_cast<const TOrvrfgZone*>(object))
            loads += zone->RequisRefrig().ChargeTotaleNette();
    return SafeRatio(TempsTRTotal(), loads);
}

// A period that fails one of these tests has no hours in HrsFonctAn, and so weighs nothing in the
// yearly means.
bool TOrvrfgAttribKomp::GetEnabled() const
{
    return TotalTemps() > 0 && TotalTR() > 0 && Zone()->PeriodeOperation(Period());
}

// Weekly hours of the period spread over the year and reduced by the zone's yearly ratio. 40 h a
// week at a ratio of 0.5 give 0.5 * 52.142857 * 40, about 1043 h. Without operating requisites the
// result is 0.
double TOrvrfgAttribKomp::HrsFonctAn() const
{
    if (!GetEnabled())
        return 0;
    const TOrvrfgRequisOperation* requisites = FAttribKomps->AttribKompsList()->RequisOper();
    const double weekly = requisites ? requisites->GetHrsSemPer(Period()) : 0;
    return Zone()->RatioFonctAnnuel() * kWeeksPerYear * weekly;
}

// The rate is a fraction and the library value a percentage, hence the factor of 100. Warehouses
// are left out of this warning.
bool TOrvrfgAttribKomp::WarningTauxUtilisation() const
{
    return !Zone()->IsEntrepot() &&
           TauxUtilisation() * 100 >= RfgLibValue(rctCompresseur, QStringLiteral("WTUTI"));
}

QString TOrvrfgAttribKomp::Info() const
{
    const TOrvrfgRequisOperation* requisites = FAttribKomps->AttribKompsList()->RequisOper();
    return requisites ? requisites->GetPeriodLabel(Period()) : QString();
}

QString TOrvrfgAttribKomp::TagName() const
{
    return TOrvrfgRequisOperation::GetDefaultPeriodName(Period());
}

// Point i of period p has its time at number 10 * p + 2 * i and its TR at the next one: period 2,
// point 3 reads 26 and 27. The zone's list must have filled its line index first, which is why its
// own Execute calls this one.
void TOrvrfgAttribKomp::Execute()
{
    FItems.clear();
    const TStringList& lines = Compresseur()->AttribList();
    const QString id = Zone()->XmlID();
    const QStringList& ids = FAttribKomps->RivalIds();
    // A line that a longer zone ID begins is that zone's; a zone that is
    // its own only rival owns every line its ID begins.
    const auto indexOf = [&](int n) {
        const int line = FAttribKomps->LineOfNumber(n);
        if (line < 0 || ids.size() == 1)
            return line;
        // With zones Z1 and Z12, the name Z126 begins with both IDs. The longer one owns it, so Z1
        // gets -1 for its number 26.
        return TOrvrfgCompresseur::AttribKeyOwner(id + QString::number(n), ids) == id ? line : -1;
    };
    for (int i = 0; i < kPoints; ++i) {
        const int n = 10 * Period() + 2 * i;
        const int timeAt = indexOf(n);
        const int trAt = indexOf(n + 1);
        double time = 0;
        double tr = 0;
        // The index tests come first so that a value is not fetched at -1. A pair with one half
        // absent or unreadable is dropped whole.
        if (timeAt < 0 || trAt < 0 || !RfgReadAttribValue(lines.ValueFromIndex(timeAt), time) ||
            !RfgReadAttribValue(lines.ValueFromIndex(trAt), tr))
            continue;
        // A point without time or without capacity is left out, so FItems holds positive points
        // without gaps and may have fewer than five.
        if (time > 0 && tr > 0)
            AddItem(time, tr);
    }
}

// ---------------------------------------------------------------------------
// TOrvrfgAttribKomps

TOrvrfgAttribKomps::TOrvrfgAttribKomps(TOrvrfgAttribKompsList* cAttribKompsList, TOrvrfgZone* cZone,
                                       QStringList cRivalIds)
    : TOrvObjectListOf(QStringLiteral("ATTRIB")), FAttribKompsList(cAttribKompsList), FZone(cZone),
      FRivalIds(std::move(cRivalIds)),
      FErrorsList(std::make_unique<TOrvrfgMsgValidationList>(cAttribKompsList->Compresseur()->Project(),
                                                             cAttribKompsList->Compresseur())),
      FTypeOf(cZone->IsEntrepot() ? 1 : 0), FName(RfgCaptionLine(rctCompresseur, 27))
{
    // Each item takes its period from its position, so they are added in period order and must
    // stay in it.
    for (int p = 0; p < kPeriods; ++p)
        Add(std::make_unique<TOrvrfgAttribKomp>(this));
}

TOrvrfgAttribKomps::~TOrvrfgAttribKomps() = default;

TOrvrfgCompresseur* TOrvrfgAttribKomps::Compresseur() const
{
    return FAttribKompsList->Compresseur();
}

// Builds the number-to-line index in one pass, then lets the periods read through it. The reset to
// -1 comes first because 0 is a valid line index and cannot mark a free number.
void TOrvrfgAttribKomps::Execute()
{
    // A line is named by the zone's ID and a number written without leading
    // zeros; the first of each name counts.
    FLineOfNumber.fill(-1);
    const QString& id = FZone->XmlID();
    const QStringList& lines = Compresseur()->AttribList().Lines();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        const qsizetype separator = line.indexOf(u'=');
        // This one test drops a line without a separator (-1) and a line with nothing between the
        // ID and the separator, so there is at least one character to examine below.
        if (separator <= id.size() || !line.startsWith(id, Qt::CaseInsensitive))
            continue;
        const QStringView digits = QStringView(line).mid(id.size(), separator - id.size());
        // Accepts what AttribKey writes: 0 to 99 in plain ASCII digits, so "5" passes and "05"
        // does not. The size is tested before the first character is compared.
        const bool plain =
            digits.size() <= 2 && (digits.size() == 1 || digits.front() != u'0') &&
            std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        const int n = plain ? digits.toInt() : -1;
        // Numbers 40 to 99 pass the digit test but belong to no period. The test for a negative
        // entry keeps the first line when a name occurs twice.
        if (n >= 0 && n < static_cast<int>(FLineOfNumber.size()) &&
            FLineOfNumber[static_cast<std::size_t>(n)] < 0)
            FLineOfNumber[static_cast<std::size_t>(n)] = static_cast<int>(i);
    }
    // The items call LineOfNumber, so they run after the whole index is filled.
    for (TOrvrfgAttribKomp* item : *this)
        item->Execute();
}

int TOrvrfgAttribKomps::LineOfNumber(int N) const
{
    return N >= 0 && N < static_cast<int>(FLineOfNumber.size()) ? FLineOfNumber[static_cast<std::size_t>(N)]
                                                                : -1;
}

double TOrvrfgAttribKomps::HrsFonctAn() const
{
    double total = 0;
    // Example for a warehouse with a yearly ratio of 1: 40 h a week in its periods give about 2086
    // h, and 128 non-operating hours a week add about 6674, for 8760 h in the year.
    for (const TOrvrfgAttribKomp* item : *this)
        total += item->HrsFonctAn();
    // A warehouse served in some period is kept cold outside them too.
    if (FZone->IsEntrepot() && total > 0)
        total += FZone->HeuresNonOP() * kWeeksPerYear;
    return total;
}

// Of the codes below zero, just the annual mean has hours here; the other two give 0.
double TOrvrfgAttribKomps::GetHrsFonctAnPer(int p) const
{
    if (p == RfgAnnualMean)
        return HrsFonctAn();
    return p >= 0 && p < Count() ? GetItem(p)->HrsFonctAn() : 0;
}

// Mean TR asked of this compressor for a period or for one of the negative codes. A warehouse
// period that does not operate falls back to the non-operating load, while another zone returns
// its profile mean whether it operates or not. The recursive calls ask for RfgNonOperatingLoad,
// which does not recurse further.
double TOrvrfgAttribKomps::GetRequisTRmoyenPer(int p) const
{
    const bool warehouse = FZone->IsEntrepot();
    if (p >= 0 && p < Count()) {
        if (!warehouse || FZone->PeriodeOperation(p))
            return GetItem(p)->RequisTRmoyen();
        return GetRequisTRmoyenPer(RfgNonOperatingLoad);
    }
    switch (p) {
    case RfgAnnualMean: {
        const double hours = HrsFonctAn();
        if (hours <= 0)
            return 0;
        double weighted = 0;
        double served = 0;
        for (const TOrvrfgAttribKomp* item : *this) {
            weighted += item->HrsFonctAn() * item->RequisTRmoyen();
            served += item->HrsFonctAn();
        }
        // The hours of a warehouse beyond its served periods are weighted at the non-operating
        // load. 2000 h at 60 TR and 6000 h at 20 TR give 240000 / 8000 = 30 TR.
        if (warehouse)
            weighted += GetRequisTRmoyenPer(RfgNonOperatingLoad) * (hours - served);
        return weighted / hours;
    }
    case RfgOperatingMean: {
        if (!warehouse)
            return 0;
        double weighted = 0;
        double hours = 0;
        // Periods without hours are skipped, so this mean leaves the non-operating load out: 2000
        // h at 60 TR and 1000 h at 30 TR give 50 TR.
        for (const TOrvrfgAttribKomp* item : *this)
            if (item->HrsFonctAn() > 0) {
                weighted += item->HrsFonctAn() * item->RequisTRmoyen();
                hours += item->HrsFonctAn();
            }
        return SafeRatio(weighted, hours);
    }
    case RfgNonOperatingLoad:
        // Wall conduction is the load that counts outside operation, multiplied by the zone's
        // ratio for this compressor.
        return warehouse ? FZone->RequisRefrig().ConductionParois() * FZone->RatioTRfournisOP(Compresseur())
                         : 0;
    default:
        return 0;
    }
}

double TOrvrfgAttribKomps::GetRequisTRratio(int p) const
{
    return SafeRatio(GetRequisTRmoyenPer(p), FZone->RequisRefrig().ChargeTotaleNette());
}

// Weighted by the hours of each period. For a warehouse the divisor also holds the non-operating
// hours, which add nothing to the weighted sum.
double TOrvrfgAttribKomps::TauxChargeMoyen() const
{
    const double hours = HrsFonctAn();
    if (hours <= 0)
        return 0;
    double weighted = 0;
    for (const TOrvrfgAttribKomp* item : *this)
        weighted += item->TauxChargeMoyen() * item->HrsFonctAn();
    return weighted / hours;
}

// Rebuilds the stored messages although it is const. Clearing first keeps repeated calls from
// piling up the same messages.
bool TOrvrfgAttribKomps::GetIsValid() const
{
    FErrorsList->Clear();
    if (HrsFonctAn() <= 0)
        FErrorsList->AddError(RfgMsg<13006>, {});
    const TOrvrfgCompresseur* compressor = Compresseur();
    for (const TOrvrfgAttribKomp* item : *this) {
        // A peak equal to the compressor's capacity passes. The other periods are still checked
        // after a failure, so one call reports them all.
        if (item->RequisTRpc() <= 100)
            continue;
        FErrorsList->AddError(
            RfgMsg<13009>,
            {QStringLiteral("ObjectName=") + FZone->Name(), QStringLiteral("PeriodName=") + item->Info(),
             QStringLiteral("ZoneChargeTotale=(") + RfgCaptionLine(rctProjet, 29) + QStringLiteral(": ") +
                 RfgFixed(compressor->TotalTR(), 1) + QStringLiteral(" TR  ") + RfgCaptionLine(rctZone, 55) +
                 QStringLiteral(": ") + RfgFixed(item->RequisTR(), 1) + QStringLiteral(" TR)")});
    }
    return FErrorsList->Count() == 0;
}

// ---------------------------------------------------------------------------
// TOrvrfgAttribKompsList

TOrvrfgAttribKompsList::TOrvrfgAttribKompsList(TOrvrfgCompresseur* cCompresseur)
    : TOrvObjectListListOf(QStringLiteral("Attributions")), FCompresseur(cCompresseur)
{
}

// Null without a project or without its item, so callers test the result. It points into the
// project item and is not owned by the caller.
TOrvrfgRequisOperation* TOrvrfgAttribKompsList::RequisOper() const
{
    const TOrvrfgProject* project = FCompresseur->Project();
    const TOrvrfgProjectItem* item = project ? project->Info() : nullptr;
    return item ? &item->RequisOperation() : nullptr;
}

int TOrvrfgAttribKompsList::NbErrors() const
{
    int total = 0;
    for (const TOrvrfgAttribKomps* zone : *this)
        total = detail::CheckedAdd(total, zone->NbErrors(), QStringLiteral("NbErrors"));
    return total;
}

// Drops the earlier objects and starts again from the text lines, so a pointer obtained from
// FindByZone should not be kept across a call.
void TOrvrfgAttribKompsList::Execute()
{
    Clear();
    // A name made of a zone's ID and a number can only be owned by an ID at
    // least as long that begins the same: each zone's rivals are found once
    // here, not for every line its periods look up.
    const QStringList ids = FCompresseur->AttribZoneIDs();
    for (TOrvrfgObject* object : FCompresseur->SecLinkObjects())
        if (auto* zone = dynamic_cast<TOrvrfgZone*>(object)) {
            QStringList rivals;
            // With zones Z1, Z12 and Z2, the rivals of Z1 are Z1 and Z12, and those of Z2 are Z2
            // alone. The order of the zones is kept.
            for (const QString& id : ids)
                if (id.size() >= zone->XmlID().size() && id.startsWith(zone->XmlID(), Qt::CaseInsensitive))
                    rivals.append(id);
            Add(std::make_unique<TOrvrfgAttribKomps>(this, zone, std::move(rivals)))->Execute();
        }
}

TOrvrfgAttribKomps* TOrvrfgAttribKompsList::FindByZone(const TOrvrfgZone* Zone) const
{
    TOrvrfgAttribKomps* found = nullptr;
    for (TOrvrfgAttribKomps* zone : *this)
        if (zone->Zone() == Zone)
            found = zone;
    return found;
}

// Adds the zones' means for one period or code. With the annual code, each zone's mean is taken
// over its own hours.
double TOrvrfgAttribKompsList::GetRequisTR(int p) const
{
    double total = 0;
    for (const TOrvrfgAttribKomps* zone : *this)
        total += zone->GetRequisTRmoyenPer(p);
    return total;
}

double TOrvrfgAttribKompsList::GetTauxChargeMoyenPer(int p) const
{
    const double capacity = FCompresseur->TotalTR();
    return capacity <= 0 ? 0 : GetRequisTR(p) / capacity;
}

// At part load the factor is 1 at full load, about 1.111 at a rate of 0.8 and about 1.222 at 0.6.
// A rate of 0.5 would give about 1.278 but is held at 1.222.
double TOrvrfgAttribKompsList::GetFacteurChargePer(int p) const
{
    if (!FCompresseur->IsChargPartielle())
        return 1;
    // Rises as the load falls, up to its value at 60 %.
    return std::min(1.555555 - 0.555555 * GetTauxChargeMoyenPer(p), 1.555555 - 0.555555 * 0.6);
}

// Zones are not added up: 2000 h for one and 3000 h for another give 3000 h.
double TOrvrfgAttribKompsList::HrsFonctAn() const
{
    double largest = 0;
    for (const TOrvrfgAttribKomps* zone : *this)
        largest = std::max(largest, zone->HrsFonctAn());
    return largest;
}

double TOrvrfgAttribKompsList::GetRatioTRmoyen(const TOrvrfgZone* Zone) const
{
    const TOrvrfgAttribKomps* zone = FindByZone(Zone);
    // A zone without a list, or a compressor whose mean required TR is 0, gives 0. 30 TR out of
    // 120 gives 0.25.
    return zone ? SafeRatio(zone->RequisTRmoyen(), RequisTRmoyen()) : 0;
}

bool TOrvrfgAttribKompsList::GetIsValid() const
{
    bool valid = true;
    // The call stands before the && so that it runs for each zone even after a failure; the other
    // way round, later zones would keep outdated messages.
    for (const TOrvrfgAttribKomps* zone : *this)
        valid = zone->GetIsValid() && valid;
    return valid;
}

void TOrvrfgAttribKompsList::AddWarnings()
{
    TOrvrfgProject* project = FCompresseur->Project();
    if (!project)
        return;
    const double criterion = RfgLibValue(rctCompresseur, QStringLiteral("WTUTI"));
    for (const TOrvrfgAttribKomps* zone : *this)
        for (const TOrvrfgAttribKomp* item : *zone) {
            if (!item->WarningTauxUtilisation())
                continue;
            const QString label = item->Info();
            // Compressor, zone and period label together form the object ID, which tells the
            // warnings of one compressor apart.
            project->Warnings().AddError(
                RfgMsg<13201>,
                {QStringLiteral("ObjectID=%1-%2-%3").arg(FCompresseur->XmlID(), zone->Zone()->XmlID(), label),
                 QStringLiteral("ObjectName=") + zone->Zone()->Name(), QStringLiteral("PeriodName=") + label,
                 QStringLiteral("Valeur1=") + RfgFixed(item->TauxUtilisation() * 100, 0),
                 QStringLiteral("Critere=") + RfgFixed(criterion, 0)});
        }
}

// Copies the messages stored by the last GetIsValid into the compressor's own list, prefixed with
// the caption and the zone's name.
void TOrvrfgAttribKompsList::ExecuteErrors()
{
    for (const TOrvrfgAttribKomps* zone : *this)
        for (const QString& message : zone->ErrorsList().Texts())
            FCompresseur->ListErrors().Add(zone->Name() + QStringLiteral(" : ") + zone->Zone()->LongName() +
                                           QStringLiteral(" : ") + message);
}

void TOrvrfgAttribKompsList::ErrList(TOrvrfgVarList& List)
{
    List.AddNode(rctCompresseur, 27, NbErrors());
    for (const TOrvrfgAttribKomps* zone : *this) {
        List.AddListErrNode(QString(), zone->Name() + u' ' + zone->Zone()->LongName(),
                            TStringList(zone->ErrorsList().Texts()), zone->NbErrors());
        // Each node added is matched by one DecLevel: this one for the zone, the last one for the
        // heading. Adding a node without its DecLevel would shift whatever follows.
        List.DecLevel();
    }
    List.DecLevel();
}
