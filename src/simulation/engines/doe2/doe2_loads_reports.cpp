/*
 * Parses the printed loads reports of a DOE-2 run into fields that the getters then serve. Each
 * Read lists the reports of its identifier, steps through the chosen ones line by line and hands
 * success or failure to SetDefined. The current report and line are shared by the helpers, so the
 * skipped line counts and the order of reads must follow the printed layout. Space lists are added
 * to and not cleared, so Read is to run once for an object.
 */
#include "simulation/engines/doe2/doe2_loads_reports.h"

#include "framework/base/month_lookup.h"
#include "framework/base/orv_exception.h"
#include "simulation/model/report_source.h"

#include <cmath>
#include <limits>

namespace
{

// 2007 is not a leap year, so 29 February is no date among the peaks.
constexpr int PeakYear = 2007;

// The date of a month token and a day in the peaks' year; 0 when it is
// none.
TDateTime PeakDate(const QString& Month, double Day)
{
    TDateTime date = 0;
    const int month = MonthIndexOfAbbrev(Month);
    // The range is tested before the cast, which is undefined for a NaN or a huge number. The cast
    // drops a fraction, so day 15.7 becomes 15.
    if (month < 12 && std::isfinite(Day) && Day >= 1 && Day <= 31) {
        TryEncodeDate(PeakYear, month + 1, static_cast<int>(Day), date);
    }
    return date;
}

// An announced count, to the nearest integer, within what a count can be.
long long CountOf(double Value)
{
    // Negated so that a NaN gives 0 too, like zero and negatives; 12.6 gives 13.
    if (!(Value > 0)) {
        return 0;
    }
    return Value >= static_cast<double>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                         : std::llround(Value);
}

// Turns an EOrvException into false for SetDefined; other exceptions pass through. Fields filled
// before the throw keep their values.
template <class F> bool Reading(F&& Read)
{
    try {
        return Read();
    } catch (const EOrvException&) {
        return false;
    }
}

}  // namespace

// LV-B -----------------------------------------------------------------------

void TOrvDOE2rapportLVB::Read()
{
    SetDefined(Reading([this] {
        if (!Extractor() || !Extractor()->ListReports(FID)) {
            return false;
        }
        // -1 means not announced yet. It outlives the loop because the count is read from the
        // first report alone, and later reports go on filling up to it.
        long long announced = -1;
        for (int no = 0; no < GetNbReports(); ++no) {
            GetReport(no);
            ReadSpaces(announced);
        }
        return true;
    }));
}

// The announced count ends the reading; the spaces grow as they are read
// and an air make-up dummy space is none of them.
bool TOrvDOE2rapportLVB::ReadSpaces(long long& Announced)
{
    TrashLine(2);
    if (Announced < 0) {
        GetLine();
        Announced = CountOf(GetValueOr(0, 0));
        TrashLine(3);
    }
    // The size is tested first, so no line is taken once the count is reached; skipped lines do
    // not count towards it.
    while (NbOfSpaces() < Announced && GetLine()) {
        const int first = PdebValue();
        if (first > 1 || PnbValues() < 8 || GetString(0).contains(u"-AM-")) {
            continue;
        }
        // A space named by a number, such as 101, makes the name itself value 0: first is 0, d is
        // 1, and the area is value 7. With an ordinary name d is 0 and the area is value 6. String
        // indices do not shift.
        const int d = 1 - first;
        TSpace space;
        space.Name = GetString(0);
        space.Multiplier = GetValueOr(d, 0);
        space.TypeExt = GetString(2) == u"EXT";
        space.Azimuth = GetValueOr(d + 1, 0);
        space.Lighting = GetValueOr(d + 2, 0);
        space.People = GetValueOr(d + 3, 0);
        space.Equip = GetValueOr(d + 4, 0);
        space.Infiltration = GetString(7);
        space.AirChanges = GetValueOr(d + 5, 0);
        space.Area = GetValueOr(d + 6, 0);
        space.Volume = GetValueOr(d + 7, 0);
        ++(space.TypeExt ? FNbOfSpacesExt : FNbOfSpacesInt);
        // The multiplier is not applied: a space of area 100 and multiplier 3 adds 100.
        FTotalArea += space.Area;
        FTotalPeople += space.People;
        FTotalVolume += space.Volume;
        FSpaces.push_back(space);
    }
    return true;
}

TOrvDOE2rapportLVB::TSpace TOrvDOE2rapportLVB::Space(int i) const
{
    return i >= 0 && i < NbOfSpaces() ? FSpaces[static_cast<std::size_t>(i)] : TSpace();
}

// LV-D -----------------------------------------------------------------------

void TOrvDOE2rapportLVD::Read()
{
    FUvalues.fill(0);
    SetDefined(Reading([this] {
        if (!Extractor() || !Extractor()->ListReports(FID)) {
            return false;
        }
        // The last listed report alone is read; rows it lacks leave the zeros set above.
        GetReport(GetNbReports() - 1);
        while (GetLine(15)) {
            const QString head = GetString(0);
            if (head == u"ALL WALLS") {
                FUvalues[2] = GetValueOr(0, 0);
                FUvalues[1] = GetValueOr(1, 0);
            } else if (head == u"ROOF") {
                FUvalues[3] = GetValueOr(1, 0);
            } else if (head == u"UNDERGRND") {
                FUvalues[5] = GetValueOr(1, 0);
            }
        }
        return true;
    }));
}

double TOrvDOE2rapportLVD::GetUvalue(int Index) const
{
    return Index >= 0 && Index < UvalueCount ? FUvalues[static_cast<std::size_t>(Index)] : 0;
}

// LS-A -----------------------------------------------------------------------

void TOrvDOE2rapportLSA::Read()
{
    SetDefined(Reading([this] {
        if (!Extractor() || !Extractor()->ListReports(FID)) {
            return false;
        }
        for (int no = 0; no < GetNbReports(); ++no) {
            GetReport(no);
            TrashLine(no == 0 ? 4 : 2);
            while (GetLine()) {
                // The line after SUM holds the building's peaks, cooling as value 0 and heating as
                // value 3, so it is consumed here and not tested as a space row.
                if (GetString(0) == u"SUM" && PnbValues() == 2) {
                    FSumLoad = GetValueByIndex(0);
                    FTotalLoadValues = GetValueByIndex(1);
                    GetLine();
                    FPeakLoadValues[1] = GetValueOr(0, 0);
                    FPeakLoadValues[0] = GetValueOr(3, 0);
                } else if (PnbValues() >= 4 && PnbStrings() >= 10) {
                    FNames.push_back(GetString(0));
                    // Names and loads are added together to keep one index. With PdebValue() 1 the
                    // loads are values 2 and 5; a numeric name makes it 0 and they are values 3
                    // and 6.
                    FLoadValues.push_back({GetValueOr(3 - PdebValue(), 0), GetValueOr(6 - PdebValue(), 0)});
                }
            }
        }
        return true;
    }));
}

double TOrvDOE2rapportLSA::GetPeakLoad(int Mode) const
{
    return Mode == 0 || Mode == 1 ? FPeakLoadValues[static_cast<std::size_t>(Mode)] : 0;
}

double TOrvDOE2rapportLSA::SpaceLoad(int i, int Kind) const
{
    return i >= 0 && i < NbOfSpaces() && (Kind == 0 || Kind == 1)
               ? FLoadValues[static_cast<std::size_t>(i)][static_cast<std::size_t>(Kind)]
               : 0;
}

// LS-B -----------------------------------------------------------------------

void TOrvDOE2rapportLSB::Read()
{
    SetDefined(Reading([this] {
        if (!Extractor() || !Extractor()->ListReports(FID)) {
            return false;
        }
        // The first pass marks the design day reports; the second reads those alone if there are
        // some, else all. Marks of no, yes, yes read reports 1 and 2. Each is fetched again
        // because the first pass leaves the last one current.
        std::vector<bool> designDay;
        for (int no = 0; no < GetNbReports(); ++no) {
            GetReport(no);
            designDay.push_back(!slReport.IsEmpty() && slReport[0].contains(u"DESIGN DAY"));
        }
        const bool designDaysOnly = std::find(designDay.begin(), designDay.end(), true) != designDay.end();
        for (int no = 0; no < GetNbReports(); ++no) {
            if (!designDaysOnly || designDay[static_cast<std::size_t>(no)]) {
                GetReport(no);
                ReadSpace();
            }
        }
        return true;
    }));
}

void TOrvDOE2rapportLSB::ReadSpace()
{
    TSpace space;
    TrashLine(1);
    GetLine();
    space.Name = GetString(1);
    TrashLine(2);
    GetLine();
    space.Area = GetValueOr(0, 0);
    GetLine();
    space.Volume = GetValueOr(0, 0);
    TrashLine(20);
    // Slots follow Mode * 2 + Kind: values 0 and 2 go to cooling slots 2 and 3, value 4 to heating
    // slot 0, and slot 1, heating latent, stays 0. Without a TOTAL line the space is still added,
    // with zero loads.
    while (GetLine()) {
        if (GetString(0) == u"TOTAL") {
            // Cooling sensible and latent, then heating.
            space.TotalValues[2] = GetValueOr(0, 0);
            space.TotalValues[3] = GetValueOr(2, 0);
            space.TotalValues[0] = GetValueOr(4, 0);
            break;
        }
    }
    FSpaces.push_back(space);
}

double TOrvDOE2rapportLSB::GetSpaceLoad(const QString& Name, int Mode, int Kind) const
{
    if (Mode < 0 || Mode > 1 || Kind < 0 || Kind > 1) {
        return 0;
    }
    // Of spaces with the same name the first one read answers; case matters.
    for (const TSpace& space : FSpaces) {
        if (space.Name == Name) {
            return space.TotalValues[static_cast<std::size_t>(Mode * 2 + Kind)];
        }
    }
    return 0;
}

double TOrvDOE2rapportLSB::Area(int i) const
{
    return i >= 0 && i < NbOfSpaces() ? FSpaces[static_cast<std::size_t>(i)].Area : 0;
}

double TOrvDOE2rapportLSB::Volume(int i) const
{
    return i >= 0 && i < NbOfSpaces() ? FSpaces[static_cast<std::size_t>(i)].Volume : 0;
}

// LS-C -----------------------------------------------------------------------

void TOrvDOE2rapportLSC::Read()
{
    SetDefined(Reading([this] {
        if (!Extractor() || !Extractor()->ListReports(FID)) {
            return false;
        }
        // The first design day report wins; without one the last report is read.
        int chosen = GetNbReports() - 1;
        for (int no = 0; no < GetNbReports(); ++no) {
            GetReport(no);
            if (!slReport.IsEmpty() && slReport[0].contains(u"DESIGN DAY")) {
                chosen = no;
                break;
            }
        }
        GetReport(chosen);
        return ReadReport();
    }));
}

bool TOrvDOE2rapportLSC::ReadReport()
{
    bool timeLine = false;
    while (!timeLine && GetLine()) {
        timeLine = GetString(0) == u"TIME";
    }
    // Returning false here leaves the reader undefined.
    if (!timeLine) {
        return false;
    }
    // Both peaks on one line, or the date of the one peak the report shows.
    const bool bothDates = PnbStrings() >= 7;
    TDateTime single = PeakDate(QStringLiteral("JAN"), 15);
    if (bothDates) {
        FPeakDate[1] = PeakDate(GetString(1), GetValueOr(0, 0));
        FPeakDate[0] = PeakDate(GetString(4), GetValueOr(1, 0));
    } else {
        FPeakDate[1] = PeakDate(QStringLiteral("AUG"), 15);
        FPeakDate[0] = PeakDate(QStringLiteral("JAN"), 15);
        if (PnbStrings() >= 4) {
            single = PeakDate(GetString(1), GetValueOr(0, 0));
        }
    }
    TrashLine(8);
    // Rows match components by position alone, so a row with too few numbers still uses up its
    // place and keeps zeros.
    for (auto& component : FPeakLoad) {
        GetLine();
        if (PnbValues() > 4) {
            component[0] = {GetValueOr(4, 0), 0};
            component[1] = {GetValueOr(0, 0), GetValueOr(2, 0)};
        }
    }
    TrashLine(1);
    GetLine();
    if (!bothDates && PnbValues() >= 5) {
        // The one date goes to the peak that has loads: cooling totals of 30 and 5 give 35, so
        // slot 1 takes it and heating keeps 15 January. Totals of 0 and 0 give it to heating, and
        // cooling keeps 15 August.
        FPeakDate[GetValueOr(0, 0) + GetValueOr(2, 0) != 0 ? 1 : 0] = single;
    }
    return true;
}

TDateTime TOrvDOE2rapportLSC::GetPeakDate(int Mode) const
{
    return Mode == 0 || Mode == 1 ? FPeakDate[static_cast<std::size_t>(Mode)] : 0;
}

double TOrvDOE2rapportLSC::GetPeakComponent(int Component, int Mode, int Kind) const
{
    if (Component < 0 || Component >= ComponentCount || Mode < 0 || Mode > 1 || Kind < 0 || Kind > 1) {
        return 0;
    }
    return FPeakLoad[static_cast<std::size_t>(Component)][static_cast<std::size_t>(Mode)]
                    [static_cast<std::size_t>(Kind)];
}
