/*
 * Keeps the hourly report requests of a building and the results found for them. Add turns lines
 * of text into requests in ListRep, and IsActive decides at each query whether a request applies
 * to the building as it is now, which the block counts and HasValues build on. The results are a
 * separate list, searched by title through FindItem and emptied by ResetResults, which leaves the
 * requests alone. File names and listings are derived from both on demand.
 */
#include "simulation/project/hourly_reports.h"

#include "framework/base/string_list.h"
#include "framework/model/var_list.h"
#include "simulation/model/calculation_face.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/hvac_systems.h"
#include "simulation/model/thermal_spaces.h"
#include "simulation/project/sim_project.h"

#include <algorithm>
#include <cstdlib>

namespace
{

// These values index the arrays kept per section, so they must run from 0 in the order of
// kSectionLetters.
constexpr int kLoads = 0;
constexpr int kSystems = 1;
constexpr int kPlant = 2;
// The meter names of "METER-0" to "METER-3".
constexpr std::array<TOrvHeatingSource, 4> kMeterSources{
    TOrvHeatingSource::hsElectricity, TOrvHeatingSource::hsNaturalGas, TOrvHeatingSource::hsPropane,
    TOrvHeatingSource::hsMazoutOil};
constexpr std::array<QStringView, TOrvHourlyReports::SectionCount> kSectionLetters{u"L", u"S", u"P"};

// The section of a request kind letter; -1 for none.
int SectionOfKind(QChar Kind, bool& CheckPlant)
{
    // A '-' request belongs to the systems section, but IsActive drops it when the building needs
    // a plant.
    CheckPlant = Kind == u'-';
    switch (Kind.unicode()) {
    case u'L':
        return kLoads;
    case u'S':
    case u'-':
        return kSystems;
    case u'P':
        return kPlant;
    default:
        return -1;
    }
}

bool TitleMatches(const QString& Title, const QString& Wanted)
{
    // An empty wanted title matches everything; an empty stored title matches only an empty wanted
    // one.
    return Wanted.isEmpty() || Title.compare(Wanted, Qt::CaseInsensitive) == 0;
}

}  // namespace

TOrvHourlyReports::TOrvHourlyReports(TOrvCustomBuilding* Building, const TOrvProject* Project)
    : TOrvObject(QStringLiteral("hr")), FBuilding(Building), FProject(Project), FStatsDates(this),
      FFilterValues(this)
{
    ResetResults(true);
}

// Keeps the entries of Results and clears their contents. With ResetTitles false the titles stay,
// so FindItem still finds the same indexes.
void TOrvHourlyReports::ResetResults(bool ResetTitles)
{
    FNbValues = 0;
    FHaveDesignDays = false;
    FDDdate = {};
    for (rHourlyReportResults& result : Results) {
        result.nbValues = 0;
        // One placeholder value of -1 while nbValues is 0, so readers must go by the count and not
        // by the size of the vector.
        result.values.assign(1, -1);
        result.nbDDvalues = 0;
        result.DDvalues.assign(24, 0);
        if (ResetTitles) {
            result.title = {};
            result.titles.clear();
        }
    }
}

// Requests -------------------------------------------------------------------

void TOrvHourlyReports::Add(const QString& Line)
{
    // A line holds kind, item and variable numbers, separated by tabs. Lines with fewer fields or
    // an unknown kind are ignored without a message.
    const QStringList fields = Line.split(u'\t');
    if (fields.size() < 3)
        return;
    const QString kind = fields[0].trimmed().toUpper();
    bool checkPlant = false;
    const int section = kind.isEmpty() ? -1 : SectionOfKind(kind[0], checkPlant);
    if (section < 0)
        return;
    const QString item = fields[1].trimmed().toUpper();
    // Spaces and systems must exist in the building, or the request is dropped. Other item names
    // are accepted as they are.
    if (item.startsWith(QLatin1String("SP")) || item.startsWith(QLatin1String("ZC"))) {
        if (!FBuilding || !FBuilding->ThermalSpaces().FindSpaceFromTag(item))
            return;
    } else if (item.startsWith(QLatin1String("SYST"))) {
        if (!FBuilding || !FBuilding->HvacSystems().FindHvacFromTag(item))
            return;
    }
    rHourlyReport request;
    request.TypeOf = section;
    request.CheckPlant = checkPlant;
    request.VarType = item;
    if (item.startsWith(QLatin1String("METER-")) && item.size() > 6) {
        // Only the last character counts: METER-2 takes the third source, propane, and gets its
        // meter name from the calculation. Without a calculation, or with another last character,
        // the item keeps its text.
        const int meter = item.back().digitValue();
        const IOrvCalculation* calculation = FBuilding ? FBuilding->Calculation() : nullptr;
        if (meter >= 0 && meter < int(kMeterSources.size()) && calculation)
            request.VarType = calculation->GetMeterName(kMeterSources.at(size_t(meter)));
    }
    // A variable of an item is asked once per section, whichever request
    // asked it first; the keys keep that check flat over many requests.
    const QString itemKey = QString::number(section) + u'\t' + request.VarType + u'\t';
    QStringList magnitudes;
    for (const QString& piece : fields[2].split(u',')) {
        const int number = piece.trimmed().toInt();
        // toInt gives 0 for text that is not a number, so such pieces are skipped along with real
        // zeros.
        if (number == 0)
            continue;
        // The key holds the number with its sign, so 5 and -5 are two different variables.
        const QString key = itemKey + QString::number(number);
        if (FListedVariables.contains(key))
            continue;
        FListedVariables.insert(key);
        request.VarNo.push_back(number);
        // VarNo keeps the sign and VarList does not: "-17, 30, 0" gives -17 and 30 in one and
        // "17,30" in the other. Widening first lets the smallest int be negated without overflow.
        magnitudes << QString::number(std::abs(qint64(number)));
    }
    request.VarList = magnitudes.join(u',');
    request.VarNb = int(request.VarNo.size());
    // The request is kept even when all its variables were listed before; its VarNb is then 0 and
    // HasValues is false.
    ListRep.push_back(std::move(request));
    // Both counters rise by one per request, however many variables it has.
    ++FnbVar.at(size_t(section));
    ++FTotalVar;
}

bool TOrvHourlyReports::IsActive(const rHourlyReport& Request) const
{
    // Without a building no plant is needed, so plant requests are inactive and '-' requests stay
    // active.
    const bool needPlant = FBuilding && FBuilding->NeedPlant();
    switch (Request.TypeOf) {
    case kLoads:
        return true;
    case kSystems:
        // A negative CheckMeter ties the request to no meter. Meters count from 0 here and from 1
        // in DisableMeter.
        return !(Request.CheckPlant && needPlant) &&
               (Request.CheckMeter < 0 || !FBuilding || !FBuilding->DisableMeter(Request.CheckMeter + 1));
    case kPlant:
        return needPlant;
    default:
        return false;
    }
}

int TOrvHourlyReports::FindRequest(int Section, int n) const
{
    // Here n counts from 0 over all requests of the section, inactive ones included, unlike
    // GetNbBlocks. With sections L, S, L, the L request with n = 1 is at index 2. The counter
    // moves on matching sections only, because && stops early.
    int seen = 0;
    for (size_t i = 0; i < ListRep.size(); ++i)
        if (ListRep[i].TypeOf == Section && seen++ == n)
            return int(i);
    return -1;
}

QString TOrvHourlyReports::GetItemVarInfo(int Section, int n, int Kind) const
{
    const int index = FindRequest(Section, n);
    if (index < 0)
        return QString();
    // Kind 0 gives the item's name, any other kind its list of variables; a request that is not
    // found gives an empty string.
    const rHourlyReport& request = ListRep.at(size_t(index));
    return Kind == 0 ? request.VarType : request.VarList;
}

bool TOrvHourlyReports::GetItemHasValues(int Section, int n) const
{
    const int index = FindRequest(Section, n);
    return index >= 0 && HasValues(ListRep.at(size_t(index)));
}

bool TOrvHourlyReports::HasValues(const rHourlyReport& Request) const
{
    return Request.VarNb > 0 && IsActive(Request);
}

int TOrvHourlyReports::GetNbBlocks(int Section) const
{
    // Counted anew at each call, since the building's plant and meters can change after the
    // requests were added.
    return int(std::count_if(ListRep.begin(), ListRep.end(), [this, Section](const rHourlyReport& request) {
        return request.TypeOf == Section && IsActive(request);
    }));
}

bool TOrvHourlyReports::GetHaveItems(int Section) const
{
    // SectionCount itself is accepted as an argument and has no items.
    return Section != SectionCount && GetNbBlocks(Section) > 0;
}

int TOrvHourlyReports::GetTotalBlocks() const
{
    int total = 0;
    for (int section = 0; section < SectionCount; ++section)
        total += GetNbBlocks(section);
    return total;
}

// Results ----------------------------------------------------------------------

int TOrvHourlyReports::FindItem(const QString& Title0, const QString& Title1, const QString& Title2,
                                const QString& Title3) const
{
    // The first match wins, so a search with four empty titles returns 0 as soon as there is a
    // result.
    for (size_t i = 0; i < Results.size(); ++i) {
        const auto& title = Results[i].title;
        if (TitleMatches(title[0], Title0) && TitleMatches(title[1], Title1) &&
            TitleMatches(title[2], Title2) && TitleMatches(title[3], Title3))
            return int(i);
    }
    return -1;
}

int TOrvHourlyReports::FindItem(const QString& List) const
{
    const QStringList texts = List.split(u'|');
    const qsizetype count = texts.size();
    // The list holds alternatives of equal size, tried in order until one is found. Eight texts
    // make two groups of 4, six make two of 3, and twelve make three of 4 because 4 is tested
    // first. A count such as 1 or 5 fits no group and gives -1, which covers an empty list too.
    const qsizetype group = count % 4 == 0 ? 4 : count % 3 == 0 ? 3 : count == 2 ? 2 : 0;
    for (qsizetype start = 0; group > 0 && start < count; start += group) {
        // Groups shorter than four are filled up with empty texts, which match any title.
        const auto text = [&](qsizetype k) { return k < group ? texts[start + k] : QString(); };
        const int found = FindItem(text(0), text(1), text(2), text(3));
        if (found >= 0)
            return found;
    }
    return -1;
}

int TOrvHourlyReports::NbTitles() const
{
    return FBuilding ? FBuilding->GetNbOfTitlesHourlyReports() : 0;
}

QString TOrvHourlyReports::BuildingFileName() const
{
    return FBuilding ? FBuilding->GetFileName() : QString();
}

TOrvBillingDates* TOrvHourlyReports::BillingDates() const
{
    // The project keeps ownership; without a project there are no dates.
    return FProject ? &FProject->BillingDates() : nullptr;
}

QString TOrvHourlyReports::GetResultsFilename(int Kind) const
{
    // Kind 0 is the .xls file and any other kind the .txt file. The monthly and design day names
    // add their own endings to the same stem, so the files do not overwrite each other.
    return BuildingFileName() + Tag0() + (Kind == 0 ? QStringLiteral(".xls") : QStringLiteral(".txt"));
}

QString TOrvHourlyReports::MonthlyStatsFilename() const
{
    return BuildingFileName() + Tag0() + QStringLiteral("m.xls");
}

QString TOrvHourlyReports::DesignDaysFilename() const
{
    return BuildingFileName() + Tag0() + QStringLiteral("DD.xls");
}

void TOrvHourlyReports::AddDates()
{
    FStatsDates.AddDates();
}

void TOrvHourlyReports::AddResultsInfo(TStringList& Lines) const
{
    Lines.Add(QStringLiteral("Hourly Reports\t") + QString::number(NbResults()));
    // The building's count is limited to the size of the title array, which at() below would
    // otherwise leave with an exception.
    const int titles = std::clamp(NbTitles(), 0, rHourlyReportResults::TitleCount);
    for (const rHourlyReportResults& result : Results) {
        QString line;
        for (int t = 0; t < titles; ++t)
            line += result.title.at(size_t(t)) + u' ';
        Lines.Add(line);
    }
    Lines.Add(QString());
}

void TOrvHourlyReports::Vlist(TOrvvarList& List)
{
    TOrvObject::Vlist(List, ClassName());
    List.addFmt(QStringLiteral("TotalVar"), FTotalVar);
    List.addFmt(QStringLiteral("TotalBlocks"), GetTotalBlocks());
    List.addFmt(QStringLiteral("NbTitles"), NbTitles());
    List.addFmt(QStringLiteral("NbResults"), NbResults());
    List.addFmt(QStringLiteral("NbValues"), FNbValues);
    List.addFmt(QStringLiteral("HaveDesignDays"), FHaveDesignDays, false);
    List.addFmt(QStringLiteral("NbOfDays"), NbOfDays());
    List.addFmt(QStringLiteral("HaveDates"), HaveDates(), false);
    List.addFmt(QStringLiteral("MonthlyStatsFilename"), MonthlyStatsFilename());
    List.addFmt(QStringLiteral("DesignDaysFilename"), DesignDaysFilename());
    for (int kind = 0; kind < 2; ++kind)
        List.addFmt(QStringLiteral("ResultsFilename.") + QString::number(kind), GetResultsFilename(kind));
    for (int s = 0; s < SectionCount; ++s) {
        // Puts the section's letter in brackets after each name, as in nbPts[L], so the three
        // sections stay apart in the listing.
        const QString section = u'[' + kSectionLetters.at(size_t(s)).toString() + u']';
        List.addFmt(QStringLiteral("nbPts") + section, FnbPts.at(size_t(s)));
        List.addFmt(QStringLiteral("Frequency") + section, FFrequency.at(size_t(s)));
        List.addFmt(QStringLiteral("DoReport") + section, GetHaveItems(s), false);
        List.addFmt(QStringLiteral("NbBlocks") + section, GetNbBlocks(s));
        List.addFmt(QStringLiteral("nbVar") + section, FnbVar.at(size_t(s)));
    }
    VlistValues(List);
    List.SetGoSort(false);
    List.DecLevel();
}
