#include "simulation/engines/doe2/doe2_report_hr.h"

#include "framework/base/number_format.h"
#include "simulation/model/report_source.h"

#include <algorithm>
#include <limits>

namespace
{

constexpr int LastTitle = rHourlyReportResults::TitleCount - 1;

// A result whose statistics are ready to take the extremes of its hours.
rHourlyReportResults FreshResult()
{
    rHourlyReportResults result;
    result.vStats[rHourlyReportResults::StatMin].fill(999999999);
    result.vStats[rHourlyReportResults::StatMax].fill(-999999999);
    return result;
}

int IndexOf(double Value)
{
    return static_cast<int>(std::clamp<qint64>(Round(Value), std::numeric_limits<int>::min(),
                                               std::numeric_limits<int>::max()));
}

// What a section outside the three answers: nothing, whatever was put
// there before.
std::vector<rHourlyReportResults>& NoResults()
{
    static std::vector<rHourlyReportResults> none;
    none.clear();
    return none;
}

}  // namespace

void TOrvDOE2rapportHR::Read()
{
    IOrvReportSource* source = Extractor();
    bool listed = false;
    for (int section = 0; source && section < SectionCount; ++section) {
        if (!source->ListReports(QStringLiteral("HR%1").arg(section))) {
            continue;
        }
        listed = true;
        for (int no = 0; no < GetNbReports(); ++no) {
            GetReport(no);
            // A first page is an hourly report only where the engine noted
            // its hourly data file above it.
            if (GetReportName().endsWith(u'1') &&
                !QStringView(source->SelectedReportInfo()).trimmed().startsWith(u"HOURLY")) {
                continue;
            }
            int total = 0;
            for (const std::vector<rHourlyReportResults>& results : FValues) {
                total += static_cast<int>(results.size());
            }
            ReadHeads(FValues[static_cast<std::size_t>(section)], MaxResults - total);
        }
    }
    FinishTitles();
    SetDefined(listed);
}

// The column heads cut at the columns of the first head line; then a line
// per title down to the dashes, the last of them the units; then the line
// of the variables' indexes.
void TOrvDOE2rapportHR::ReadHeads(std::vector<rHourlyReportResults>& Results, int Room)
{
    TrashLine(2);
    GetStrings(true, false);
    const int count = std::clamp(PnbStrings() - 1, 0, Room);
    const std::size_t first = Results.size();
    for (int i = 0; i < count; ++i) {
        rHourlyReportResults result = FreshResult();
        result.title[0] = GetString(i + 1);
        Results.push_back(std::move(result));
    }
    // The record keeps ten title lines: past them the later lines take the
    // last place left before the index, so that the units stay last.
    int last = 0;
    while (!GetIsEof()) {
        GetStrings(false, false);
        if (GetString(1).startsWith(u"---")) {
            break;
        }
        last = std::min(last + 1, LastTitle - 1);
        for (int i = 0; i < count; ++i) {
            QString title = GetString(i + 1);
            if (title.startsWith(u'-')) {
                title.remove(0, 1);
            }
            Results[first + static_cast<std::size_t>(i)].title[static_cast<std::size_t>(last)] = title;
        }
    }
    GetStrings(false, false);
    for (int i = 0; i < count; ++i) {
        rHourlyReportResults& result = Results[first + static_cast<std::size_t>(i)];
        double index = 0;
        GetStringValue(i + 1, index);
        result.index = IndexOf(index);
        const QString units = result.title[static_cast<std::size_t>(last)];
        result.title[static_cast<std::size_t>(last)] = u'(' + QString::number(result.index) + u')';
        result.title[static_cast<std::size_t>(last + 1)] = u'[' + units + u']';
    }
    if (count > 0) {
        FNbTitles = std::max(FNbTitles, last + 2);
    }
}

// Every result ends with its units at the last title, and is known by its
// other titles joined.
void TOrvDOE2rapportHR::FinishTitles()
{
    if (FNbTitles == 0) {
        return;
    }
    const std::size_t last = static_cast<std::size_t>(FNbTitles - 1);
    for (std::vector<rHourlyReportResults>& results : FValues) {
        for (rHourlyReportResults& result : results) {
            if (result.title[last].isEmpty()) {
                const auto units = std::find_if(result.title.begin(), result.title.end(),
                                                [](const QString& title) { return title.startsWith(u'['); });
                if (units != result.title.end()) {
                    result.title[last] = *units;
                }
            }
            QStringList titles;
            for (std::size_t t = 0; t < last; ++t) {
                titles.append(result.title[t]);
            }
            result.titles = titles.join(u' ');
        }
    }
}

int TOrvDOE2rapportHR::GetNbResults(int Section) const
{
    return static_cast<int>(SectionValues(Section).size());
}

void TOrvDOE2rapportHR::SetNbResults(int Section, int N)
{
    if (Section >= 0 && Section < SectionCount) {
        FValues[static_cast<std::size_t>(Section)].resize(static_cast<std::size_t>(std::clamp(N, 0, MaxResults)),
                                                          FreshResult());
    }
}

const std::vector<rHourlyReportResults>& TOrvDOE2rapportHR::SectionValues(int Section) const
{
    return Section >= 0 && Section < SectionCount ? FValues[static_cast<std::size_t>(Section)] : NoResults();
}

std::vector<rHourlyReportResults>& TOrvDOE2rapportHR::SectionValues(int Section)
{
    return Section >= 0 && Section < SectionCount ? FValues[static_cast<std::size_t>(Section)] : NoResults();
}
