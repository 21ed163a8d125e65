#pragma once

#include "framework/base/date_time.h"
#include "simulation/model/custom_report.h"
#include "simulation/model/sim_enums.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

class IOrvCalculation;
class TOrvCustomBuildingSpace;
class TOrvHvacCustomSystem;
class TOrvScheduleExpand;

using tSchValues = std::array<double, 24>;

// Number of day types of a week: MON to SUN, then HOL.
constexpr int SchDayTypeCount = 8;
inline constexpr std::array<const char*, SchDayTypeCount> SchDayTypeNames{"MON", "TUE", "WED", "THU",
                                                                          "FRI", "SAT", "SUN", "HOL"};
inline constexpr std::array<const char*, 12> SchMonthNames{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                           "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

struct rSchDay
{
    bool Enabled = true;
    bool Check = false;  // set-point linking: rewritten already
    QString Id;
    tSchValues Values{};
};

struct rSchWeek
{
    bool Enabled = true;
    QString Id;
    int SameDaysIdx = -1;
    std::array<int, SchDayTypeCount> DaysIdx{-1, -1, -1, -1, -1, -1, -1, -1};
};

struct rSchPeriod
{
    bool Enabled = true;
    int month = 1;
    int Day = 1;
    int WeekIdx = -1;
    int DayIdx = -1;
    double Value = 0;
    QString Code;  // sort key: month then day, two digits each
    QString Per;   // "THRU " + month abbreviation + " " + day
};

// Type of a schedule code, looked up without regard to case; stOC when unknown.
TOrvScheduleType ScheduleTypeOfCode(const QString& Code);

// One year schedule in the DOE-2 form: day schedules of 24 hourly values,
// week schedules giving a day to each day type, and dated periods holding a
// week, their own day or one constant. It reads and writes the schedule
// text; its type code is FID and its tag the object's Tag.
class TOrvscheduleList : public TOrvCustomReport
{
public:
    // NbLines must divide a day into whole lines of more than three values
    // (1, 2, 3, 4 or 6) and |NbDigits| be at most 15: other values raise.
    TOrvscheduleList(TOrvScheduleType cTypeOf, int cNbDigits, int cMode, int cNbl);
    TOrvscheduleList(const QString& cID, int cNbDigits, int cMode, int cNbl);
    // The schedule of an HVAC system (not owned).
    TOrvscheduleList(TOrvHvacCustomSystem* cSystem, const QString& cID, int cNbDigits, int cMode, int cNbl);
    explicit TOrvscheduleList(const QString& cID);
    TOrvscheduleList();
    ~TOrvscheduleList() override;

    void SetName(const QString& cTag, const QString& cID);
    // "SY-0101-OC": tag "0101", code "OC".
    void SetName(const QString& cName);
    const QString& Name() const { return FName; }

    // Whether the model input file or the schedule editor holds the section.
    static bool Exists(const QString& sName);
    // Names the list, then reads its section from the model input file, else
    // from the schedule editor; a missing section leaves it empty.
    void LoadSch(const QString& cTag);
    void LoadSch(const QString& cTag, const QString& cID);
    void LoadText(const QString& Text);
    void LoadStrings(const TStringList& Lines);
    // Names the list, loads it (from Section when given) and expands it.
    void LoadExpand(const QString& Sname);
    void LoadExpand(const QString& Sname, const QString& Section);

    // Sets the field "SY_" + tag3 of the model input file to the schedule
    // tag1/tag2: the library's when it holds it, else the calculation
    // writes it from the schedule editor's section or from stFinal.
    void Save(const QString& tag1);
    void Save(const QString& tag1, const QString& tag2);
    void Save(const QString& tag1, const QString& tag2, const QString& tag3);
    // The library schedule of the tag used as it stands.
    void SaveReference(const QString& tag);
    // Writes the list as the combined schedule of its system, named "SY" +
    // GetTagSys + sTag2 + sTag3 in the field of its type, the title
    // followed by caption 16, GetTagSys and Title2.
    void Save2();
    // Writes the list under Sname into Field, the title cut before "PEBC"
    // and followed by " - " + AddTitle when given. The first time the name
    // is met in an input the calculation transforms the list's text;
    // afterwards only the field is set.
    void Save2(const QString& Field, const QString& Sname);
    void Save2(const QString& Field, const QString& Sname, const QString& AddTitle);
    // The field of the list's type set to the always-off schedule.
    void ExecuteOFF();
    // The calculation of the owner's building, else the one that the model
    // input file serves.
    IOrvCalculation* GetCalculation() const;

    // The system's schedule from those its spaces name, and those the
    // spaces of the systems it supplies with outside air name (a multizone
    // make-up air system's own spaces left out): combined in the list's
    // mode and written as the system's when hours are stripped, a CO2
    // sensor counts or several schedules meet (unless the mode is -1);
    // else the one schedule named is used as it is. Spaces naming none
    // leave the system on the always-off schedule.
    void Execute() override;
    // The distinct schedule tags of the list's type, in that order.
    QStringList SystemScheduleTags() const;

    using TOrvCustomReport::Vlist;
    void Vlist(TOrvvarList& sl) override;

    // Reads stFinal into the records; never fails.
    void ParseScheduleText();
    // Writes the records into stFinal; EnergyPlus values of a temperature
    // schedule are written in degrees Celsius.
    void BuildScheduleText(bool ForEnergyPlus);
    // One hour's value as the schedule text writes it: the list's digits
    // (whole numbers plain with a negative count), °F taken to °C when asked.
    QString ValueText(double Value, bool ToCelsius) const;

    double GetValue(int Period, int DayType, int Hour) const;
    double MinV() const;
    double MaxV() const;

    // Rebuilds the records from the expanded form into compact ones.
    void Compress(int nbDigID);
    // Named cTag/cID, compressed and written with "-tag" and "-code" around
    // the identifiers of its days and weeks.
    void Condense(const QString& cTag, const QString& cID);
    void Condense();
    // Merges the schedules of the tags hour by hour in the list's mode.
    void Combine(const QStringList& Tags);
    void CombineOfType(const QStringList& Tags, TOrvScheduleType TypeOf);
    void CombineWithPeriodsOf(const QStringList& Tags, TOrvScheduleType TypeOf2, TOrvScheduleType TypeOf,
                              const QStringList& Tags2);
    void StripHours();

    // Period editing; -1 answers a refused change (also a date that is no
    // day of a month), which leaves the periods.
    int AddPeriod(int newMonth, int newDay);
    int PeriodIndex(int Month, int Day) const;
    bool PeriodExists(int Month, int Day) const { return PeriodIndex(Month, Day) >= 0; }
    void DeletePeriod(int iPer);
    void DeletePeriod(int Month, int Day);
    int ModifPeriodDate(int iPer, int NewMonth, int NewDay);
    int ModifPeriodDate(int Month, int Day, int NewMonth, int NewDay);
    // End dates "D MMMM" in the user's locale.
    QStringList PeriodsDates() const;

    void Clear();
    void ClearSchedules();

    // The system's number, two digits; empty without a system.
    virtual QString GetTagSys() const;
    // The first space of the system names a custom schedule of the type.
    virtual bool GetIsCustom() const;
    // What the outside-air combination needs of the list's HVAC system
    // (0 without one): the outside-air flow of its i-th space, its
    // ventilation's own supply flow and its exhaust-to-supply ratio (which
    // the outside-air lists answer).
    virtual double SpaceOutsideAirFlow(int i) const;
    virtual double SupplyFlow() const;
    virtual double ExhaustToSupplyRatio() const { return 0; }

    TOrvScheduleExpand& Expand() { return *FExpand; }
    const TOrvScheduleExpand& Expand() const { return *FExpand; }
    TStringList& stFinal() { return FstFinal; }
    const TStringList& stFinal() const { return FstFinal; }
    TOrvScheduleType TypeOf() const { return FtypeOf; }
    const QString& Title() const { return Ftitle; }
    void SetTitle(const QString& Value) { Ftitle = Value; }
    const QString& Title2() const { return Ftitle2; }
    void SetTitle2(const QString& Value) { Ftitle2 = Value; }
    int NbDigits() const { return FnbDigits; }
    void SetNbDigits(int Value);
    int Mode() const { return Fmode; }
    void SetMode(int Value) { Fmode = Value; }
    int NbLines() const { return FNbLines; }
    void SetNbLines(int Value);
    const QString& sTag1() const { return FsTag1; }
    void SetsTag1(const QString& Value) { FsTag1 = Value; }
    const QString& sTag2() const { return FsTag2; }
    void SetsTag2(const QString& Value) { FsTag2 = Value; }
    const QString& sTag3() const { return FsTag3; }
    void SetsTag3(const QString& Value) { FsTag3 = Value; }
    bool CompressOnSave() const { return FCompressOnSave; }
    TDateTime ModifDate() const { return FModifDate; }
    void SetModifDate(TDateTime Value) { FModifDate = Value; }
    int StripHoursMode() const { return FStripHoursMode; }
    void SetStripHoursMode(int Value) { FStripHoursMode = Value; }
    TOrvHvacCustomSystem* HvacSystem() const { return FHvacSystem; }
    TOrvCustomBuildingSpace* BuildingSpace() const { return FBuildingSpace; }
    TOrvscheduleList* LinkedSchedule() const { return FLinkedSchedule; }
    void SetLinkedSchedule(TOrvscheduleList* Value) { FLinkedSchedule = Value; }

    int nbDays() const { return static_cast<int>(Days.size()); }
    int nbWeeks() const { return static_cast<int>(Weeks.size()); }
    int nbPeriods() const { return static_cast<int>(Periods.size()); }
    // Sort code of a period end: month then day, two digits each.
    static QString PeriodCode(int Month, int Day);
    // A period ends on a month 1-12 and a day 1-31, so that its sort code
    // keeps two digits each.
    static bool IsPeriodDate(int Month, int Day)
    {
        return Month >= 1 && Month <= 12 && Day >= 1 && Day <= 31;
    }
    // Sets the period's date, sort code and "THRU" text.
    static void SetPeriodDate(rSchPeriod& Period, int Month, int Day);

    std::vector<rSchDay> Days;
    std::vector<rSchWeek> Weeks;
    std::vector<rSchPeriod> Periods;

protected:
    void SetTypeOf(TOrvScheduleType Value);
    // The name of the list written as its system's: "SY" + GetTagSys +
    // sTag2 + sTag3.
    QString CombinedName() const;
    // A system's list number in two digits.
    static QString SystemNumber(const TOrvHvacCustomSystem& System);

    TOrvHvacCustomSystem* FHvacSystem = nullptr;
    TOrvCustomBuildingSpace* FBuildingSpace = nullptr;
    TOrvscheduleList* FLinkedSchedule = nullptr;
    QString Ftitle;
    QString Ftitle2;
    TDateTime FModifDate = 0;
    QString FsTag1;
    QString FsTag2 = QStringLiteral("00");
    QString FsTag3;
    int FnbDigits = 2;
    int Fmode = 1;
    int FNbLines = 3;
    int FStripHoursMode = 0;
    bool FGoStripHours = false;
    bool FGoCO2sensor = false;

private:
    // The title cut before "PEBC".
    void CutTitle();
    void SaveCombined(const QString& Field, const QString& Sname);
    void SortPeriods();
    template <class Pick> double Extreme(double Start, Pick pick) const;
    // Index of the day whose values the period gives the day type; -1 when none.
    int DayIndexOf(const rSchPeriod& Period, int DayType) const;

    TOrvScheduleType FtypeOf = TOrvScheduleType::stOC;
    QString FName;
    TStringList FstFinal;
    std::unique_ptr<TOrvScheduleExpand> FExpand;
    const bool FCompressOnSave = true;
};
