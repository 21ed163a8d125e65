#pragma once

#include "framework/base/date_time.h"
#include "framework/base/sim_types.h"
#include "framework/base/string_list.h"
#include "framework/model/orv_object_list_of.h"

#include <array>
#include <vector>

class TOrvProject;
class TOrvBillingDates;

// The customer's billing dates of one energy (electricity, natural gas,
// propane or oil). Two dates or more make billing periods: the first date
// starts the first period, the last ends the last one. The dates are kept
// ascending and distinct, whatever order they come in.
class TOrvBillingDate : public TOrvObjectOfList
{
public:
    // Kinds of the date properties (GetByIndex).
    static constexpr int KindFirst = 0;
    static constexpr int KindSplitLast = 1;
    static constexpr int KindSplitFirst = 2;
    static constexpr int KindLast = 3;

    TOrvBillingDate(TOrvEnergyType Energy, TOrvBillingDates* Owner);

    TOrvEnergyType TypeOf() const { return FTypeOf; }
    int NbDates() const { return static_cast<int>(FDates.size()); }
    // At least one period.
    bool GetEnabled() const override { return NbDates() >= 2; }
    // Date i; -1 when there is none.
    TDateTime GetDate(int i) const;
    // Kind 0 the first date, 3 the last (the owner's defaults when not
    // enabled); across two calendar years, 1 the first year's 31 December
    // and 2 the last year's 1 January, else kinds 3 and 0; -1 for any other
    // kind.
    TDateTime GetByIndex(int Kind) const;
    TDateTime FirstDate() const { return GetByIndex(KindFirst); }
    TDateTime SplitLastDate() const { return GetByIndex(KindSplitLast); }
    TDateTime SplitFirstDate() const { return GetByIndex(KindSplitFirst); }
    TDateTime LastDate() const { return GetByIndex(KindLast); }
    int YearFirstDate() const;
    int YearLastDate() const;
    bool HaveSplitYear() const;
    // Days from the first date to the last, both counted.
    int NbDaysTotal() const;

    // Adds a date in its place; false (nothing added) when it is there
    // already, or for a day the calendar lacks.
    bool AddDate(TDateTime Value);
    bool AddDate(int Year, int Month, int Day);
    // "year,month,day"; any other text adds nothing.
    bool AddDate(const QString& Text);
    void Clear() { FDates.clear(); }

    // Date i in the date format Format.
    QString FmtDatesInfo(int i, const QString& Format) const;
    // Date i as the run information keeps it: "2012,3,15".
    QString GetDatesString(int i) const;
    // Date i as an hourly-report input line: "D", tab, year, tab, month,
    // tab, day.
    QString GetDatesInputHR(int i) const;

    void Vlist(TOrvvarList& sl) override;
    using TOrvObjectOfList::Vlist;

private:
    QString DateParts(int i, QChar Separator) const;

    std::vector<TDateTime> FDates;
    TOrvEnergyType FTypeOf;
    TOrvBillingDates* FBillingDates;
};

// The project's billing dates: one list of dates per energy 1 to 4, and the
// project-wide run-period dates they make (the earliest first dates, the
// latest last dates), 2007 when no energy has a period.
class TOrvBillingDates : public TOrvObjectListOf<TOrvBillingDate>
{
public:
    explicit TOrvBillingDates(TOrvProject* cProject);

    TOrvProject* Project() const { return FProject; }
    static TDateTime DefaultFirstDate();
    static TDateTime DefaultLastDate();

    // The dates of that energy; nullptr for an energy without billing.
    TOrvBillingDate* FindBillingDate(TOrvEnergyType Energy) const;
    // The project's date of a kind (as TOrvBillingDate::GetByIndex); -1
    // for any other kind.
    TDateTime GetByIndex(int Kind) const;
    TDateTime GetFirstDate() const { return GetByIndex(TOrvBillingDate::KindFirst); }
    // The latest date of any kind.
    TDateTime LastDate() const { return FLastDate; }
    // The project's dates from the enabled energies; the defaults stay
    // when none is enabled.
    void Update();

    // Adds the dates of a billing-dates text: per line, tab-separated, the
    // energy code (first letter of "E", "G", "P" or "M"), year, month and
    // day. Other lines, and days the calendar lacks, are skipped.
    void AddDatesText(const TStringList& Lines);

private:
    TOrvProject* FProject;
    std::array<TDateTime, 4> FDates{};
    TDateTime FLastDate = 0;
};
