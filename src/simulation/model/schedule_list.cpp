/*
 * Keeps one year schedule as days, weeks and periods tied together by index, and moves it between
 * schedule text, the engine input file and the HVAC system that owns it. Loading sets the name
 * first, because the name is the lookup key, then puts the text in FstFinal and parses it into the
 * records. Saving sets a field of the input file and hands text to the calculation only where the
 * input does not hold the schedule yet. Execute ties this together for a system: it gathers the
 * tags its spaces name, then switches off, combines or reuses a schedule. The expander works on
 * this same list, so records and expanded form have to be brought back in step after either one
 * changes.
 */
#include "simulation/model/schedule_list.h"

#include "framework/base/format_settings.h"
#include "framework/base/orv_exception.h"
#include "framework/model/var_list.h"
#include "simulation/model/building_space.h"
#include "simulation/model/calculation_face.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/schedule_edit.h"
#include "simulation/model/schedule_expand.h"
#include "simulation/model/schedule_names.h"

#include <algorithm>
#include <cmath>

namespace
{

bool ValidNbLines(int Value)
{
    // The 24 hours must split evenly: 6 lines give 4 values each, while 5 would leave a remainder
    // and 8 would give only 3 values a line.
    return Value == 1 || Value == 2 || Value == 3 || Value == 4 || Value == 6;
}

}  // namespace

TOrvScheduleType ScheduleTypeOfCode(const QString& Code)
{
    // The cast relies on the enumerators running without gaps from 0 to ScheduleTypeCount - 1. A
    // caller cannot tell an unknown code from a real stOC by the result.
    for (int t = 0; t < ScheduleTypeCount; ++t) {
        const auto type = static_cast<TOrvScheduleType>(t);
        if (Code.compare(ScheduleTypeCode(type), Qt::CaseInsensitive) == 0) {
            return type;
        }
    }
    return TOrvScheduleType::stOC;
}

TOrvscheduleList::TOrvscheduleList(TOrvScheduleType cTypeOf, int cNbDigits, int cMode, int cNbl)
    : TOrvscheduleList(ScheduleTypeCode(cTypeOf), cNbDigits, cMode, cNbl)
{
}

// The other constructors end up here, so the checks in the setters hold however a list is made.
// The expander is bound to this very object and is owned by it.
TOrvscheduleList::TOrvscheduleList(const QString& cID, int cNbDigits, int cMode, int cNbl)
    : TOrvCustomReport(cID), Fmode(cMode), FExpand(std::make_unique<TOrvScheduleExpand>(*this))
{
    SetNbDigits(cNbDigits);
    SetNbLines(cNbl);
    SetTypeOf(ScheduleTypeOfCode(cID));
    FsTag3 = cID;
}

TOrvscheduleList::TOrvscheduleList(TOrvHvacCustomSystem* cSystem, const QString& cID, int cNbDigits,
                                   int cMode, int cNbl)
    : TOrvscheduleList(cID, cNbDigits, cMode, cNbl)
{
    FHvacSystem = cSystem;
}

// By default values have 2 decimals, the mode is 1 and a day is written on 3 lines of 8 values.
TOrvscheduleList::TOrvscheduleList(const QString& cID) : TOrvscheduleList(cID, 2, 1, 3) {}

TOrvscheduleList::TOrvscheduleList() : TOrvscheduleList(QString()) {}

// Defined here rather than in the header because the unique_ptr needs the complete
// TOrvScheduleExpand type to delete it.
TOrvscheduleList::~TOrvscheduleList() = default;

void TOrvscheduleList::SetNbDigits(int Value)
{
    // The sign is kept and only the size is checked, since a negative count selects another way of
    // writing whole numbers.
    if (std::abs(Value) > 15) {
        throw EOrvException(QStringLiteral("Schedule values are written with at most 15 decimals"));
    }
    FnbDigits = Value;
}

void TOrvscheduleList::SetNbLines(int Value)
{
    if (!ValidNbLines(Value)) {
        throw EOrvException(QStringLiteral("A schedule day is written on 1, 2, 3, 4 or 6 lines"));
    }
    FNbLines = Value;
}

void TOrvscheduleList::SetTypeOf(TOrvScheduleType Value)
{
    FtypeOf = Value;
}

// Name, code, tag and type change together here. The type is derived from the code, so a code that
// is not known turns the list into stOC.
void TOrvscheduleList::SetName(const QString& cTag, const QString& cID)
{
    FID = cID;
    SetTag(cTag);
    FName = MakeScheduleName(cTag, cID);
    SetTypeOf(ScheduleTypeOfCode(FID));
}

void TOrvscheduleList::SetName(const QString& cName)
{
    FName = cName;
    // Takes two characters so that codes of one or two letters both work. "SY-0101-OC" gives "OC";
    // "SY-0101-X" gives "-X", which loses its dash and becomes "X".
    QString id = cName.right(2);
    if (id.startsWith(u'-')) {
        id.remove(0, 1);
    }
    FID = id;
    // Drops the two-letter prefix and the last two characters. "SY-0101-OC" leaves "-0101-" and
    // "SY-0101-X" leaves "-0101"; trimming the dashes makes both "0101".
    QString tag = cName.mid(2, cName.size() - 4);
    if (tag.startsWith(u'-')) {
        tag.remove(0, 1);
    }
    if (tag.endsWith(u'-')) {
        tag.chop(1);
    }
    SetTag(tag);
    SetTypeOf(ScheduleTypeOfCode(FID));
}

bool TOrvscheduleList::Exists(const QString& sName)
{
    if (EngineInputFile().SectionExists(sName)) {
        return true;
    }
    const TOrvScheduleEdit* editor = GlobalScheduleEdit();
    return editor != nullptr && editor->SectionExists(sName);
}

void TOrvscheduleList::LoadSch(const QString& cTag)
{
    LoadSch(cTag, FID);
}

void TOrvscheduleList::LoadSch(const QString& cTag, const QString& cID)
{
    SetName(cTag, cID);
    // The input file wins over the editor when both hold the section. The editor may be absent,
    // hence the null test.
    if (EngineInputFile().SectionExists(FName)) {
        LoadStrings(EngineInputFile().GetStrings(FName));
        return;
    }
    const TOrvScheduleEdit* editor = GlobalScheduleEdit();
    if (editor != nullptr && editor->SectionExists(FName)) {
        LoadStrings(editor->GetStrings(FName));
    } else {
        ClearSchedules();
    }
}

void TOrvscheduleList::Save(const QString& tag1)
{
    Save(tag1, FID, FID);
}

void TOrvscheduleList::Save(const QString& tag1, const QString& tag2)
{
    Save(tag1, tag2, FID);
}

void TOrvscheduleList::Save(const QString& tag1, const QString& tag2, const QString& tag3)
{
    // Must be computed before SetName: the shorter overloads pass FID itself by reference as tag3,
    // and SetName overwrites FID with tag2, which would change the key.
    const QString key = MakeScheduleKey(tag3);
    SetName(tag1, tag2);
    TOrvInputFile& input = EngineInputFile();
    // A schedule the input already holds is only referred to, so neither the calculation nor the
    // editor is consulted.
    if (input.SectionPfxExists(FName)) {
        input.AddSchedule(key, FName, true);
        return;
    }
    IOrvCalculation* calculation = GetCalculation();
    if (calculation == nullptr) {
        return;
    }
    // The editor's section takes precedence over the text held in FstFinal, which serves when
    // there is no editor or it lacks the name.
    const TOrvScheduleEdit* editor = GlobalScheduleEdit();
    const QString text = editor != nullptr && editor->SectionExists(FName) ? editor->GetStrings(FName).Text()
                                                                           : FstFinal.Text();
    calculation->TransformSchedule(key, FName, QString(), text);
}

void TOrvscheduleList::SaveReference(const QString& tag)
{
    SetName(tag, FID);
    EngineInputFile().AddSchedulePP(MakeScheduleKey(FID), FName);
}

// Only the field is set; the list keeps its own name and records.
void TOrvscheduleList::ExecuteOFF()
{
    EngineInputFile().AddSchedulePP(MakeScheduleKey(FID), QStringLiteral("SY-OFF"));
}

void TOrvscheduleList::Save2()
{
    // The caption that tells the engine input which system combined it.
    constexpr int CombinedCaptionLine = 16;
    // The caption is optional: with no table, or one of 16 entries or fewer, the title addition
    // starts with the system number.
    const TStringList* captions = StringTable();
    const QString caption = captions != nullptr && captions->Count() > CombinedCaptionLine
                                ? (*captions)[CombinedCaptionLine]
                                : QString();
    Save2(MakeScheduleKey(FID), CombinedName(), caption + GetTagSys() + Ftitle2);
}

QString TOrvscheduleList::CombinedName() const
{
    return QStringLiteral("SY") + GetTagSys() + FsTag2 + FsTag3;
}

void TOrvscheduleList::Save2(const QString& Field, const QString& Sname)
{
    CutTitle();
    SaveCombined(Field, Sname);
}

void TOrvscheduleList::Save2(const QString& Field, const QString& Sname, const QString& AddTitle)
{
    // Cutting comes first, so an addition placed after the marker by the caller is not cut off
    // again. The result stays in Ftitle after the save.
    CutTitle();
    Ftitle += QStringLiteral(" - ") + AddTitle;
    SaveCombined(Field, Sname);
}

void TOrvscheduleList::CutTitle()
{
    const qsizetype at = Ftitle.indexOf(QStringLiteral("PEBC"));
    if (at >= 0) {
        Ftitle.truncate(at);
    }
}

void TOrvscheduleList::SaveCombined(const QString& Field, const QString& Sname)
{
    FName = Sname;
    TOrvInputFile& input = EngineInputFile();
    // The position in ListSCH2input tells whether the name was met before, and the same position
    // is used to read its text back from ListSCH2.
    const int written = input.ListSCH2input.IndexOf(Sname);
    if (written < 0) {
        // The tag has to be set before the text is built, as it goes into the identifiers written
        // there.
        FsTag1 = GetTagSys();
        BuildScheduleText(false);
        if (IOrvCalculation* calculation = GetCalculation()) {
            calculation->TransformSchedule(Field, Sname, Ftitle, FstFinal.Text());
        }
    } else if (written > 0 && written < input.ListSCH2.Count()) {
        FstFinal.SetText(input.ListSCH2[written]);
    }
    // Runs whether or not the text was written just now, so several fields can share one combined
    // schedule.
    input.addText(Field, Sname);
}

QString TOrvscheduleList::SystemNumber(const TOrvHvacCustomSystem& System)
{
    // Two is a minimum width: 7 becomes "07", while 112 stays "112".
    return QStringLiteral("%1").arg(System.RefNo(), 2, 10, QLatin1Char('0'));
}

QString TOrvscheduleList::GetTagSys() const
{
    return FHvacSystem != nullptr ? SystemNumber(*FHvacSystem) : QString();
}

bool TOrvscheduleList::GetIsCustom() const
{
    // The count is tested before the first space is fetched; a system without spaces counts as not
    // custom.
    if (FHvacSystem == nullptr || FHvacSystem->BuildingSpaces().Count() == 0) {
        return false;
    }
    return FHvacSystem->BuildingSpaces().GetItem(0)->HaveCustomSchedule(FtypeOf);
}

double TOrvscheduleList::SpaceOutsideAirFlow(int i) const
{
    if (FHvacSystem == nullptr || i < 0 || i >= FHvacSystem->BuildingSpaces().Count()) {
        return 0;
    }
    return FHvacSystem->BuildingSpaces().GetItem(i)->OutsideAirFlow();
}

double TOrvscheduleList::SupplyFlow() const
{
    return FHvacSystem != nullptr ? FHvacSystem->VentilationSystem().OwnFlow() : 0;
}

// The order matters to Execute, which takes the first tag when it does not combine. Spaces naming
// "A", "B", "A" and an empty tag give "A", "B".
QStringList TOrvscheduleList::SystemScheduleTags() const
{
    QStringList tags;
    const auto gather = [this, &tags](const TOrvHvacCustomSystem& System) {
        for (const TOrvCustomBuildingSpace* space : System.BuildingSpaces()) {
            const QString tag = space->IndScheduleIdx(FtypeOf);
            if (!tag.isEmpty() && !tags.contains(tag)) {
                tags << tag;
            }
        }
    };
    if (FHvacSystem == nullptr) {
        return tags;
    }
    if (!FHvacSystem->IsSysAm()) {
        gather(*FHvacSystem);
    }
    for (const TOrvHvacCustomSystem* supplied : FHvacSystem->SysOutsideAirTo()) {
        gather(*supplied);
    }
    return tags;
}

void TOrvscheduleList::Execute()
{
    const QStringList tags = SystemScheduleTags();
    if (tags.isEmpty()) {
        // With no tag there is nothing to load or merge, so this test must precede the use of
        // tags.first().
        ExecuteOFF();
    } else if (FGoStripHours || FGoCO2sensor || (Fmode != -1 && tags.size() != 1)) {
        // Stripping hours or a CO2 sensor forces this path even for a single tag, because the
        // result then differs from the named schedule. With neither, two tags in mode 1 combine,
        // while two tags in mode -1 fall through and only the first is used.
        Combine(tags);
        if (FGoStripHours) {
            StripHours();
            // StripHours works on the list, so its values are copied back into the expander's base
            // slots afterwards; otherwise the two forms would disagree.
            FExpand->FillBase();
        }
        Save2();
    } else {
        LoadSch(tags.first());
        Save(tags.first());
    }
}

IOrvCalculation* TOrvscheduleList::GetCalculation() const
{
    // The HVAC system takes precedence over the space as the owner. The input file's calculation
    // is used when there is no building or the building has none; callers still test the result
    // for null.
    const TOrvCustomBuilding* building = FHvacSystem != nullptr      ? FHvacSystem->Building()
                                         : FBuildingSpace != nullptr ? FBuildingSpace->Building()
                                                                     : nullptr;
    if (building != nullptr && building->Calculation() != nullptr) {
        return building->Calculation();
    }
    return EngineInputFile().Calculation();
}

void TOrvscheduleList::Vlist(TOrvvarList& sl)
{
    TOrvObject::Vlist(sl, ClassName());
    if (FHvacSystem != nullptr) {
        sl.addFmt(QStringLiteral("HvacSystem"), FHvacSystem->Name());
    }
    if (FBuildingSpace != nullptr) {
        sl.addFmt(QStringLiteral("BuildingSpace"), FBuildingSpace->Name());
    }
    if (const IOrvCalculation* calculation = GetCalculation()) {
        sl.addFmt(QStringLiteral("Calculation"), calculation->GetName());
    }
    if (FLinkedSchedule != nullptr) {
        sl.addFmt(QStringLiteral("LinkedSchedule"), FLinkedSchedule->Name());
    }
    sl.addFmt(QStringLiteral("TagSys"), GetTagSys());
    sl.addFmt(QStringLiteral("StripHoursMode"), FStripHoursMode);
    sl.addFmt(QStringLiteral("GoStripHours"), FGoStripHours, false);
    sl.addFmt(QStringLiteral("GoCO2sensor"), FGoCO2sensor, false);
    sl.addFmt(QStringLiteral("TypeOf"), ScheduleTypeCode(FtypeOf));
    sl.addFmt(QStringLiteral("Title"), Ftitle);
    sl.addFmt(QStringLiteral("NbDigits"), FnbDigits);
    sl.addFmt(QStringLiteral("Name"), FName);
    sl.addFmt(QStringLiteral("Mode"), Fmode);
    sl.addFmt(QStringLiteral("NbLines"), FNbLines);
    sl.addFmt(QStringLiteral("sTag1"), FsTag1);
    sl.addFmt(QStringLiteral("sTag2"), FsTag2);
    sl.addFmt(QStringLiteral("sTag3"), FsTag3);
    sl.addFmt(QStringLiteral("IsCustom"), GetIsCustom(), false);
    sl.addFmt(QStringLiteral("PeriodsDates"), static_cast<int>(PeriodsDates().size()));
    sl.addFmt(QStringLiteral("stFinal"), FstFinal.Count());
    // A date of 0 means that none was set, so it is not listed.
    if (FModifDate != 0) {
        sl.addFmt(QStringLiteral("ModifDate"), FModifDate, gUserFormatSettings);
    }
    sl.SetGoSort(false);
    sl.DecLevel();
}

void TOrvscheduleList::LoadText(const QString& Text)
{
    TStringList lines;
    lines.SetText(Text);
    LoadStrings(lines);
}

void TOrvscheduleList::LoadStrings(const TStringList& Lines)
{
    ClearSchedules();
    // The text must be in place before parsing, which reads FstFinal and not the argument.
    FstFinal = Lines;
    ParseScheduleText();
}

void TOrvscheduleList::LoadExpand(const QString& Sname)
{
    // Splits the full name into tag and code, which the expander needs separately to load this
    // list and expand it.
    SetName(Sname);
    FExpand->LoadSch(Tag(), FID);
}

void TOrvscheduleList::LoadExpand(const QString& Sname, const QString& Section)
{
    SetName(Sname);
    FExpand->LoadSch(Tag(), FID, Section);
}

int TOrvscheduleList::DayIndexOf(const rSchPeriod& Period, int DayType) const
{
    if (Period.WeekIdx >= 0 && Period.WeekIdx < nbWeeks()) {
        const rSchWeek& week = Weeks[static_cast<size_t>(Period.WeekIdx)];
        // A day shared by the whole week wins over the entries per day type. With a valid week the
        // period's own day is not consulted, even when the week gives none.
        const int day = week.SameDaysIdx >= 0 ? week.SameDaysIdx
                        : DayType >= 0 && DayType < SchDayTypeCount
                            ? week.DaysIdx[static_cast<size_t>(DayType)]
                            : -1;
        // Only the upper bound needs a test, since -1 passes through unchanged. With 2 days an
        // index of 2 becomes -1, so callers can index Days after checking for >= 0.
        return day < nbDays() ? day : -1;
    }
    return Period.DayIdx < nbDays() ? Period.DayIdx : -1;
}

double TOrvscheduleList::GetValue(int Period, int DayType, int Hour) const
{
    // Hours count from 0 to 23. Out-of-range arguments read 0, which cannot be told from a stored
    // 0.
    if (Period < 0 || Period >= nbPeriods() || DayType < 0 || DayType >= SchDayTypeCount || Hour < 0 ||
        Hour > 23) {
        return 0;
    }
    const rSchPeriod& period = Periods[static_cast<size_t>(Period)];
    // The constant counts only when the period names neither a week nor a day; otherwise Value is
    // ignored.
    if (period.WeekIdx < 0 && period.DayIdx < 0) {
        return period.Value;
    }
    // A day type without day schedule has no value: it reads 0.
    const int day = DayIndexOf(period, DayType);
    return day >= 0 ? Days[static_cast<size_t>(day)].Values[static_cast<size_t>(Hour)] : 0;
}

// The extreme over the constants of the periods without week or day and
// over every hour of every day, starting from Start.
template <class Pick> double TOrvscheduleList::Extreme(double Start, Pick pick) const
{
    // With no days and no constant periods, Start itself is the answer. Days that no week or
    // period refers to take part as well.
    double result = Start;
    for (const rSchPeriod& period : Periods) {
        if (period.WeekIdx < 0 && period.DayIdx < 0) {
            result = pick(result, period.Value);
        }
    }
    for (const rSchDay& day : Days) {
        for (double v : day.Values) {
            result = pick(result, v);
        }
    }
    return result;
}

// An empty list answers 999999999 here and -999999999 from MaxV, so a minimum above the maximum
// shows that there were no values.
double TOrvscheduleList::MinV() const
{
    return Extreme(999999999, [](double a, double b) { return std::min(a, b); });
}

double TOrvscheduleList::MaxV() const
{
    return Extreme(-999999999, [](double a, double b) { return std::max(a, b); });
}

QString TOrvscheduleList::PeriodCode(int Month, int Day)
{
    // The zero padding makes text order equal calendar order: March 5 gives "0305", which sorts
    // before "1231".
    return QStringLiteral("%1%2").arg(Month, 2, 10, QLatin1Char('0')).arg(Day, 2, 10, QLatin1Char('0'));
}

// Date, sort code and text have to agree, so a date should be changed through here; setting month
// or Day alone would leave the sorting on the old code. March 5 gives "THRU MAR 5".
void TOrvscheduleList::SetPeriodDate(rSchPeriod& Period, int Month, int Day)
{
    Period.month = Month;
    Period.Day = Day;
    Period.Code = PeriodCode(Month, Day);
    const QString month =
        Month >= 1 && Month <= 12 ? QLatin1String(SchMonthNames[static_cast<size_t>(Month - 1)]) : QString();
    Period.Per = QStringLiteral("THRU ") + month + u' ' + QString::number(Day);
}

void TOrvscheduleList::SortPeriods()
{
    // Being stable, the sort keeps periods with equal codes in the order they had.
    std::stable_sort(Periods.begin(), Periods.end(),
                     [](const rSchPeriod& a, const rSchPeriod& b) { return a.Code < b.Code; });
}

int TOrvscheduleList::AddPeriod(int newMonth, int newDay)
{
    if (!IsPeriodDate(newMonth, newDay)) {
        return -1;
    }
    // The new period has no week or day and a Value of 0, so it reads 0 at every hour until it is
    // given content.
    rSchPeriod period;
    SetPeriodDate(period, newMonth, newDay);
    Periods.push_back(period);
    SortPeriods();
    // Sorting may have moved the new period from the end, so its index is looked up again.
    return PeriodIndex(newMonth, newDay);
}

int TOrvscheduleList::PeriodIndex(int Month, int Day) const
{
    for (int i = 0; i < nbPeriods(); ++i) {
        if (Periods[static_cast<size_t>(i)].month == Month && Periods[static_cast<size_t>(i)].Day == Day) {
            return i;
        }
    }
    return -1;
}

void TOrvscheduleList::DeletePeriod(int iPer)
{
    // The last period closes the year: it stays.
    if (iPer >= 0 && iPer < nbPeriods() - 1) {
        Periods.erase(Periods.begin() + iPer);
    }
}

void TOrvscheduleList::DeletePeriod(int Month, int Day)
{
    // An unknown date gives -1, which the overload ignores.
    DeletePeriod(PeriodIndex(Month, Day));
}

int TOrvscheduleList::ModifPeriodDate(int iPer, int NewMonth, int NewDay)
{
    // A new date equal to the period's present one also exists already, so it is refused with -1.
    if (Periods.empty() || iPer < 0 || iPer >= nbPeriods() || !IsPeriodDate(NewMonth, NewDay) ||
        PeriodExists(NewMonth, NewDay)) {
        return -1;
    }
    // The week, day and constant of the period travel with it to its new place, so indexes held
    // from before may point to other periods afterwards.
    SetPeriodDate(Periods[static_cast<size_t>(iPer)], NewMonth, NewDay);
    SortPeriods();
    return PeriodIndex(NewMonth, NewDay);
}

int TOrvscheduleList::ModifPeriodDate(int Month, int Day, int NewMonth, int NewDay)
{
    return ModifPeriodDate(PeriodIndex(Month, Day), NewMonth, NewDay);
}

QStringList TOrvscheduleList::PeriodsDates() const
{
    QStringList result;
    for (const rSchPeriod& period : Periods) {
        // The year only serves to build a date, as the format shows just day and month. The result
        // has one entry per period in the same order, so positions match Periods.
        TDateTime date = 0;
        TryEncodeDate(2007, period.month, period.Day, date);
        result << FormatDateTime(QStringLiteral("d mmmm"), date, gUserFormatSettings);
    }
    return result;
}

// The three are emptied together because weeks and periods hold indexes into Days. Text, title and
// expanded form are left as they are.
void TOrvscheduleList::ClearSchedules()
{
    Days.clear();
    Weeks.clear();
    Periods.clear();
}

// Goes further than ClearSchedules by also emptying the expander, titles, date and text; name,
// tags, type and mode remain.
void TOrvscheduleList::Clear()
{
    ClearSchedules();
    FExpand->ClearPeriods();
    Ftitle.clear();
    Ftitle2.clear();
    FModifDate = 0;
    FstFinal.Clear();
}

void TOrvscheduleList::Condense(const QString& cTag, const QString& cID)
{
    SetName(cTag, cID);
    // The records are rebuilt from the expanded form, so the expander must hold the schedule
    // before this call.
    Compress(2);
    // Set before the text is built, which uses them. Tag "0101" and code "OC" give "-0101" and
    // "-OC", and both fields keep the dash afterwards.
    FsTag1 = u'-' + cTag;
    FsTag3 = u'-' + cID;
    BuildScheduleText(false);
}

void TOrvscheduleList::Condense()
{
    Condense(Tag(), FID);
}
