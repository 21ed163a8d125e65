/*
 * Turns the text of the DOE-2 systems reports into figures that can be looked up by system or
 * space name. Most monthly readers share one path: EachListed opens each report, ItemOf finds or
 * makes the item, heading lines are skipped by count and MonthLines hands over the month rows.
 * SS-P is parsed one report at a time by ReadItem, and SS-D keeps just one pair of maxima. Read
 * must run before the getters, and Defined tells whether it succeeded. Call it once per object,
 * since several readers add onto the values already held.
 */
#include "simulation/engines/doe2/doe2_system_reports.h"

#include "framework/base/month_lookup.h"
#include "framework/base/orv_exception.h"
#include "simulation/model/report_source.h"

#include <algorithm>
#include <cmath>

namespace
{

// Serves twice: as the slot after months 0 to 11, and as the result of MonthIndexOfAbbrev that
// means the text is no month.
constexpr int Year = 12;

// The item of that name, made with its variables when it is new.
int ItemOf(TOrvCustomReport& Report, const QString& Name, int VariableCount)
{
    const int found = Report.slNames.IndexOf(Name);
    if (found >= 0) {
        return found;
    }
    // Names and Values grow together, so an item has the same index in both. Two variables take 2
    // × 13 = 26 zeros.
    Report.slNames.Add(Name);
    Report.Values.emplace_back(static_cast<std::size_t>(VariableCount * TOrvCustomReport::ValuesPerVariable),
                               0.0);
    return static_cast<int>(Report.Values.size()) - 1;
}

// Variables lie one after another in the item: variable 1 at the year is 1 × 13 + 12 = 25, the
// last slot of a two-variable item. Nothing checks the bounds, so callers must stay within the
// count given to ItemOf.
double& ValueAt(TOrvCustomReport& Report, int Item, int Variable, int Month)
{
    return Report.Values[static_cast<std::size_t>(Item)]
                        [static_cast<std::size_t>(Variable * TOrvCustomReport::ValuesPerVariable + Month)];
}

// Each listed report of the reader's identifier, read the same way for
// both engines; false when none is listed or one cannot be read.
template <class F> bool EachListed(TOrvCustomReport& Report, F&& ReadOne)
{
    try {
        IOrvReportSource* source = Report.Extractor();
        if (!source || !source->ListReports(Report.FID)) {
            return false;
        }
        for (int no = 0; no < Report.GetNbReports(); ++no) {
            // Opens the report before the callback runs, since the callback reads lines from the
            // current report.
            Report.GetReport(no);
            ReadOne(no);
        }
        return true;
    } catch (const EOrvException&) {
        // Items filled before the failure stay in Values; the false result is the one sign that
        // they are incomplete.
        return false;
    }
}

// Month lines until a line of dashes, each given to AddMonth with its
// month; true when the dashes were met.
template <class F> bool MonthLines(TOrvCustomReport& Report, F&& AddMonth)
{
    while (Report.GetLine()) {
        if (Report.GetString(0).contains(u"----")) {
            return true;
        }
        const int month = MonthIndexOfAbbrev(Report.GetString(0));
        // Headings and other lines that start with no month name are passed over, not treated as
        // the end.
        if (month < Year) {
            AddMonth(month);
        }
    }
    // The report ended without dashes, so callers that expect a year line after them must not read
    // one.
    return false;
}

}  // namespace

// SS-A -----------------------------------------------------------------------

void TOrvDOE2rapportSSA::Read()
{
    SetDefined(EachListed(*this, [this](int) {
        const int item = ItemOf(*this, GetReportName(), 2);
        TrashLine(7);
        MonthLines(*this, [&](int month) {
            double cooling = 0;
            double heating = 0;
            // The count of values tells the layout. With eight, the first value decides which side
            // the line holds: nonzero means cooling at 3, zero means heating at 5. With ten, both
            // sides are present. Any other count leaves both at 0, which changes no peak.
            if (PnbValues() == 8) {
                cooling = GetValueOr(0, 0) != 0 ? GetValueOr(3, 0) : 0;
                heating = GetValueOr(0, 0) != 0 ? 0 : GetValueOr(5, 0);
            } else if (PnbValues() == 10) {
                cooling = GetValueOr(3, 0);
                heating = GetValueOr(7, 0);
            }
            // The year's peak is built from the months. Heating loads are negative, so their peak
            // is the minimum: -80 then -95 leaves -95, while cooling of 120 then 150 leaves 150.
            // Both start from 0.
            for (const int at : {month, Year}) {
                double& peakCooling = ValueAt(*this, item, 1, at);
                peakCooling = std::max(peakCooling, cooling);
                double& peakHeating = ValueAt(*this, item, 0, at);
                peakHeating = std::min(peakHeating, heating);
            }
        });
    }));
}

// SS-B -----------------------------------------------------------------------

void TOrvDOE2rapportSSB::Read()
{
    SetDefined(EachListed(*this, [this](int) {
        const int item = ItemOf(*this, GetReportName(), 3);
        TrashLine(8);
        if (MonthLines(*this,
                       [&](int month) {
                           for (int i = 0; i < 3; ++i) {
                               // Variables 0, 1 and 2 come from values 2, 4 and 6 of the month's
                               // line.
                               ValueAt(*this, item, i, month) += GetValueOr(2 * i + 2, 0);
                           }
                       }) &&
            GetLine()) {
            for (int i = 0; i < 3; ++i) {
                // The line after the dashes is laid out differently: the yearly figures are values
                // 1, 2 and 3. They are taken as printed, not summed from the months.
                ValueAt(*this, item, i, Year) = GetValueOr(i + 1, 0);
            }
        }
    }));
}

double TOrvDOE2rapportSSB::GetSsbValue(const QString& Name, int Item, int Month) const
{
    return Item >= 2 && Item <= 4 ? GetValue(Name, Item - 2, Month) : 0;
}

// SS-H -----------------------------------------------------------------------

void TOrvDOE2rapportSSH::Read()
{
    SetDefined(EachListed(*this, [this](int) {
        const int item = ItemOf(*this, GetReportName(), 2);
        TrashLine(7);
        if (MonthLines(*this,
                       [&](int month) {
                           for (int i = 0; i < 2; ++i) {
                               // Month lines give values 6 and 8; the line after the dashes gives
                               // values 3 and 4 for the same two variables.
                               ValueAt(*this, item, i, month) += GetValueOr(2 * i + 6, 0);
                           }
                       }) &&
            GetLine()) {
            for (int i = 0; i < 2; ++i) {
                ValueAt(*this, item, i, Year) = GetValueOr(i + 3, 0);
            }
        }
    }));
}

// SS-F -----------------------------------------------------------------------

void TOrvDOE2rapportSSF::Read()
{
    SetDefined(EachListed(*this, [this](int) {
        const int item = ItemOf(*this, GetReportName(), 2);
        TrashLine(7);
        // Reads to the end of the report instead of stopping at dashes, because the year is summed
        // here from the month lines.
        while (GetLine()) {
            const int month = MonthIndexOfAbbrev(GetString(0));
            if (month == Year) {
                continue;
            }
            for (int column = 0; column < 2; ++column) {
                const double hours = GetValueOr(6 + column, 0);
                ValueAt(*this, item, column, month) += hours;
                ValueAt(*this, item, column, Year) += hours;
            }
        }
    }));
}

// SS-D -----------------------------------------------------------------------

void TOrvDOE2rapportSSD::Read()
{
    ReadListedReports();
    if (!Defined() || GetNbReports() == 0) {
        return;
    }
    bool found = false;
    try {
        // Only the last listed report counts, and Defined, set by ReadListedReports, is then
        // replaced by whether its MAX line was found.
        GetReport(GetNbReports() - 1);
        TrashLine(7);
        while (!found && GetLine()) {
            if (GetString(0) == u"MAX") {
                // The line has cooling first, so the two are swapped to fit the modes: values 500
                // and -300 are stored as heating -300, cooling 500.
                FMaxLoad = {GetValueOr(1, 0), GetValueOr(0, 0)};
                found = true;
            }
        }
    } catch (const EOrvException&) {
        found = false;
    }
    SetDefined(found);
}

double TOrvDOE2rapportSSD::GetMaxLoad(int Mode) const
{
    return Mode == 0 || Mode == 1 ? FMaxLoad[static_cast<std::size_t>(Mode)] : 0;
}

// SS-P -----------------------------------------------------------------------

void TOrvDOE2rapportSSP::Size(int Count)
{
    // All three lists get one entry per listed report. The report number stands as a name until
    // ReadItem replaces it, so the index stays valid for reports whose title is not recognised.
    FsizeValues.assign(static_cast<std::size_t>(Count), {});
    FUnitLoad.assign(static_cast<std::size_t>(Count), 0);
    slNames.Clear();
    for (int no = 0; no < Count; ++no) {
        slNames.Add(QString::number(no));
    }
}

// Reads one SS-P report into the slot of its report number. Report 0 must come first, as it sizes
// the tables for the whole run. A title without Marker still returns true: its slot keeps the
// number as name and zeros as figures.
bool TOrvDOE2rapportSSP::ReadItem(const QString& Marker)
{
    if (ReportNo() == 0) {
        Size(GetNbReports());
    }
    const std::size_t no = static_cast<std::size_t>(ReportNo());
    if (no >= FUnitLoad.size() || slReport.IsEmpty()) {
        return true;
    }
    const QString title = slReport[0];
    const qsizetype at = title.indexOf(Marker);
    if (at < 0) {
        return true;
    }
    const QString after = title.mid(at + Marker.size()).trimmed();
    // Without a space, indexOf gives -1 and left(-1) returns the whole text, so a word that ends
    // the title is kept.
    const QString word = after.left(after.indexOf(u' ')).trimmed().toUpper();
    QString item = word;
    // DOE-2.1 has mode and system in the title: "PART LOAD HEATING FOR SYS1 X" gives the word
    // HEATING and the item "SYS1=HEATING". Otherwise the word alone is the name.
    if (IsDoe21()) {
        const qsizetype forAt = title.indexOf(QStringLiteral("FOR"), at + Marker.size());
        if ((word == u"HEATING" || word == u"COOLING") && forAt >= 0) {
            const QString system = title.mid(forAt + 3).trimmed();
            item = system.left(system.indexOf(u' ')).trimmed() + u'=' + word;
        }
    } else {
        // DOE-2.2 has the name after the marker and the mode as the third text of the next line.
        // Reset follows so that this extra read does not shift the line skipping below.
        GetLine();
        item = word + u'=' + GetString(2).toUpper();
        Reset();
    }
    slNames.SetStrings(static_cast<int>(no), item);
    TrashLine(1);
    GetLine();
    // A line with fewer than five values leaves the remaining sizes at 0.
    for (int i = 0; i < SizeCount && i < PnbValues(); ++i) {
        FsizeValues[no][static_cast<std::size_t>(i)] = GetValueByIndex(i);
    }
    while (GetLine()) {
        if (GetString(0) == u"YR" && PnbValues() > 0) {
            // The first YR line with a value gives the yearly load, stored without its sign.
            FUnitLoad[no] = std::fabs(GetValueByIndex(0));
            break;
        }
    }
    return true;
}

double TOrvDOE2rapportSSP::GetSizeValue(const QString& Name, int Column) const
{
    const int item = GetIdxName(Name);
    return item >= 0 && item < static_cast<int>(FsizeValues.size()) && Column >= 0 && Column < SizeCount
               ? FsizeValues[static_cast<std::size_t>(item)][static_cast<std::size_t>(Column)]
               : 0;
}

double TOrvDOE2rapportSSP::GetUnitLoadOf(const QString& Name) const
{
    const int item = GetIdxName(Name);
    return item >= 0 && item < static_cast<int>(FUnitLoad.size()) ? FUnitLoad[static_cast<std::size_t>(item)]
                                                                  : 0;
}

// Builds the same key that ReadItem stores, with no fallback to the bare system name, so a heating
// figure cannot answer for cooling.
double TOrvDOE2rapportSSP::GetUnitLoadMode(const QString& Name, int Mode) const
{
    if (Mode != 0 && Mode != 1) {
        return 0;
    }
    const int item =
        slNames.IndexOf(Name + (Mode == 0 ? QStringLiteral("=HEATING") : QStringLiteral("=COOLING")));
    return item >= 0 && item < static_cast<int>(FUnitLoad.size()) ? FUnitLoad[static_cast<std::size_t>(item)]
                                                                  : 0;
}

// SV-A -----------------------------------------------------------------------

double& TOrvDOE2rapportSVA::Variable(int Item, int Index)
{
    // SV-A figures have no months: they live in the year slot alone, which is why GetSystemValue
    // and GetByIndex ask for month 12.
    return ValueAt(*this, Item, Index, Year);
}

void TOrvDOE2rapportSVA::Read()
{
    QString last;
    SetDefined(EachListed(*this, [this, &last](int) {
        const QString name = GetReportName();
        // A report continued on the next page keeps its system.
        const bool continued = !slNames.IsEmpty() && name == last;
        last = name;
        const int item = continued ? slNames.Count() - 1 : ItemOf(*this, name, VariableCount);
        if (continued) {
            // A continued page skips two lines and goes straight on to zones; ReadSystem is not
            // run again, so the system's figures are kept and the zone sums go on growing.
            TrashLine(2);
        } else {
            if (static_cast<int>(FTypeOf.size()) <= item) {
                // Types are held apart from Values, so the list is stretched to reach the item's
                // index.
                FTypeOf.resize(static_cast<std::size_t>(item) + 1);
            }
            ReadSystem(item);
        }
        while (GetLine()) {
            if (GetString(0).contains(u"ZC-")) {
                AddZone(item);
            }
        }
    }));
}

// Follows a fixed line layout, so the skips and reads must keep their order. It stops where the
// zone lines can be searched for.
void TOrvDOE2rapportSVA::ReadSystem(int Item)
{
    TrashLine(5);
    GetLine();
    FTypeOf[static_cast<std::size_t>(Item)] = GetString(0);
    for (int i = 0; i < 4; ++i) {
        Variable(Item, i) = GetValueOr(i + 1, 0);
    }
    // Value 5 of the line is passed over; variable 4 comes from value 6.
    Variable(Item, 4) = GetValueOr(6, 0);
    TrashLine(3);
    GetLine();
    Variable(Item, 5) = GetValueOr(0, 0);
    // Outside air is the supply flow times the ratio in variable 2, which must already be set:
    // 10000 × 0.15 gives 1500.
    Variable(Item, 7) = GetValueOr(0, 0) * Variable(Item, 2);
    GetLine();
    // The return line is optional; without it variable 6 is not set.
    if (GetString(0) == u"RETURN") {
        Variable(Item, 6) = GetValueOr(0, 0);
    }
    TrashLine(2);
}

// Adds one zone line to the system's sums in variables 8 to 11. Each figure is guarded by the
// count of values, so a short line adds just what it has.
void TOrvDOE2rapportSVA::AddZone(int Item)
{
    if (PnbValues() > 1) {
        Variable(Item, 8) += GetValueByIndex(1);
    }
    // Figures of 0.01 or less are left out of the sum.
    if (PnbValues() > 2 && GetValueByIndex(2) > 0.01) {
        Variable(Item, 9) += GetValueByIndex(2);
    }
    if (PnbValues() > 5) {
        Variable(Item, 10) += GetValueByIndex(5);
    }
    if (PnbValues() >= 9) {
        Variable(Item, 11) += GetValueByIndex(8);
    }
}

double TOrvDOE2rapportSVA::GetDesignCapacity(const QString& Name, int Mode) const
{
    return std::fabs(GetSystemValue(Name, 4 - Mode)) * 1000;
}

// Variables 10 and 11 are summed over the zone lines, whereas GetDesignCapacity uses figures from
// the system's own line.
double TOrvDOE2rapportSVA::GetCapacity(const QString& Name, int Mode) const
{
    return std::fabs(GetSystemValue(Name, 11 - Mode)) * 1000;
}

QString TOrvDOE2rapportSVA::GetSystemType(const QString& Name) const
{
    const int item = slNames.IndexOf(Name);
    return item >= 0 && item < static_cast<int>(FTypeOf.size()) ? FTypeOf[static_cast<std::size_t>(item)]
                                                                : QString();
}

double TOrvDOE2rapportSVA::GetTotalOutsideAirByPers() const
{
    const double people = GetByIndex(1);
    return people != 0 ? GetByIndex(7) / people : 0;
}

// The ratio is weighted by flow, not averaged: supplies of 10000 at 0.1 and 5000 at 0.4 give 3000
// / 15000 = 0.2. Zero supply gives 0 instead of a division by zero.
double TOrvDOE2rapportSVA::GetTotalOutsideAirRatio() const
{
    const double supply = GetByIndex(5);
    return supply != 0 ? GetByIndex(7) / supply : 0;
}

// REFG -----------------------------------------------------------------------

void TOrvDOE2rapportREFG::Read()
{
    // Without a report there is nothing to read; the run still is good.
    if (!Extractor() || !Extractor()->ListReports(FID)) {
        // EachListed would answer false for an empty list, so this case is settled before it is
        // called.
        SetDefined(true);
        return;
    }
    SetDefined(EachListed(*this, [this](int) {
        const QString title = slReport.IsEmpty() ? QString() : slReport[0];
        const qsizetype in = title.indexOf(QStringLiteral("IN "));
        const qsizetype forAt = in >= 0 ? title.indexOf(QStringLiteral("FOR "), in + 3) : -1;
        QString name;
        if (in >= 0 && forAt >= 0) {
            // The name lies between "IN " and "FOR ": in "REFG IN RACK-1 FOR X" they start at 5
            // and 15, so 7 characters from 8 give "RACK-1" once trimmed.
            name = title.mid(in + 3, forAt - in - 3).trimmed();
        } else {
            const qsizetype lower = title.indexOf(QStringLiteral("for "));
            const qsizetype weather = title.indexOf(QStringLiteral("WEATHER FILE"));
            if (lower >= 0) {
                // The other title form has the name after a lower-case "for ", up to "WEATHER
                // FILE" or, without that, to the end. If neither form fits, the name stays empty.
                name = title.mid(lower + 4, weather > lower ? weather - lower - 4 : -1).trimmed();
            }
        }
        const int item = ItemOf(*this, name, 2);
        TrashLine(5);
        // The year's line has the months' layout.
        if (MonthLines(*this,
                       [&](int month) {
                           for (int i = 0; i < 2; ++i) {
                               // Values 5 and 7 become variables 0 and 1, which GetRefgValue calls
                               // columns.
                               ValueAt(*this, item, i, month) += GetValueOr(2 * i + 5, 0);
                           }
                       }) &&
            GetLine()) {
            for (int i = 0; i < 2; ++i) {
                ValueAt(*this, item, i, Year) = GetValueOr(2 * i + 5, 0);
            }
        }
    }));
}
