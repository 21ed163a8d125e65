/*
 * Holds the measure records of projects, adds up their figures and stores them as text. A
 * project's own list creates and owns its records, either from a calculation through AddMeasure or
 * from a text through ReadValues; the collected list then gathers the enabled records of several
 * projects and merges those with the same code. Totals are not kept but summed again at each
 * request. In the text a record has a section "MES" followed by its position in its list, and its
 * equipment information shares that section. Whole-number sums raise an exception when they leave
 * the range of int.
 */
#include "models/modules/base/eee_measures.h"

#include "framework/base/month_lookup.h"
#include "framework/base/orv_exception.h"
#include "framework/base/orv_types.h"
#include "framework/template/stored_fields.h"
#include "models/modules/base/checked_sum.h"
#include "models/modules/base/custom_project.h"
#include "models/modules/base/main_project.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>

namespace
{

// A break anywhere in the chain from record to project to main project gives French.
TOrvLanguage MainLanguage(const TOrvPmeEEEmeasure* measure)
{
    const TOrvPmeCustomProject* project = measure ? measure->Project() : nullptr;
    const TOrvPmeMainProject* main = project ? project->MainProject() : nullptr;
    return main ? main->Language() : TOrvLanguage::lgFrench;
}

// The number n of a section "MESn" written as a record writes its tag
// (decimal digits, no sign, no leading zero), none for any other section or
// a number past the range of int.
std::optional<int> MeasureSectionNumber(const QString& section)
{
    // At most ten digits are let through, so the qint64 below cannot overflow; the range of int is
    // tested afterwards. Refusing a leading zero leaves one spelling per number: "MES0" gives 0
    // and "MES7" gives 7, but "MES07", "MES" and "MES2147483648" give none.
    const QStringView digits = QStringView(section).mid(3);
    if (!section.startsWith(QStringLiteral("MES"), Qt::CaseInsensitive) || digits.isEmpty() ||
        digits.size() > 10 || (digits.size() > 1 && digits.front() == u'0'))
        return std::nullopt;
    qint64 number = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        number = number * 10 + (c.unicode() - u'0');
    }
    if (number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(number);
}

// A few of the names, then how many there are in all.
QString NameSample(const QStringList& names)
{
    constexpr int Shown = 5;
    QStringList quoted;
    // Limits the length of a warning on a badly damaged text: seven names show the first five and
    // then "et 2 autres".
    for (const QString& name : names.mid(0, Shown))
        quoted.append(QStringLiteral("« %1 »").arg(name));
    QString text = quoted.join(QStringLiteral(", "));
    if (names.size() > Shown)
        text += QStringLiteral(" et %1 autres").arg(names.size() - Shown);
    return text;
}

}  // namespace

// ---------------------------------------------------------------------------

TOrvPmeInfoMeasure::TOrvPmeInfoMeasure(TOrvPmeEEEmeasure* cMeasure)
    : TOrvObject(QStringLiteral("info"), QString()), FMeasure(cMeasure)
{
}

// Keeps the date and its month text in step. The condition is negated so that NaN is cleared like
// a date outside the calendar. The upper bound is the day after the last one, excluded, so a time
// of day on 31 December 9999 is still accepted.
void TOrvPmeInfoMeasure::SetDate(TDateTime x)
{
    // A stored value beyond the calendar (a damaged file) is no date at all.
    if (!(x >= EncodeDate(1, 1, 1) && x < EncodeDate(9999, 12, 31) + 1)) {
        FDate = 0;
        FDateString.clear();
        return;
    }
    FDate = x;
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(x, year, month, day);
    // MonthTexts holds two texts per month, one per language, side by side. March starts at (3 -
    // 1) * 2 = 4, to which the number of the language, 0 or 1, is added.
    const int index = (month - 1) * 2 + static_cast<int>(MainLanguage(FMeasure));
    FDateString = MonthTexts.at(static_cast<std::size_t>(index)).toString() + u' ' + QString::number(year);
}

// The text is kept as given even if no date can be made of it; FDate then stays what it was. That
// is the case for a text without a blank or whose first word is not a month.
void TOrvPmeInfoMeasure::SetDateString(const QString& s)
{
    FDateString = s;
    const qsizetype blank = s.indexOf(u' ');
    if (blank < 0)
        return;
    const int month = MonthIndexOfName(s.left(blank), TOrvLanguage::lgFrench);
    if (month >= 12)
        return;
    bool ok = false;
    int year = s.mid(blank + 1).trimmed().toInt(&ok);
    TDateTime date = 0;
    // The month index counts from 0, hence the + 1. The date is the first of the month: "mars
    // 2019" gives 1 March 2019. A year that does not read, or that the calendar refuses, is
    // replaced by 2000, so the month at least is kept.
    if (!ok || !TryEncodeDate(year, month + 1, 1, date))
        date = EncodeDate(2000, month + 1, 1);
    FDate = date;
}

const TOrvFieldTable<TOrvPmeInfoMeasure>& TOrvPmeInfoMeasure::StoredFields()
{
    using T = TOrvPmeInfoMeasure;
    // EQU5 stands before EQU6 because the default for a missing EQU6 is made from FDate. Both go
    // through their setters, which is how a stored date or month text updates the other field.
    static const auto table =
        TOrvFieldTable<T>()
            .Text("EQU0", &T::FSystem)
            .Text("EQU1", &T::FEquipment)
            .Text("EQU2", &T::FEquipmentNumber)
            .Text("EQU3", &T::FEquipmentHP)
            .Text("EQU4", &T::FEquipmentMeter)
            .Date("EQU5", Via(&T::Date, &T::SetDate))
            // Texts without a month text show the date in the user's form.
            .Text("EQU6", Via(&T::DateString, &T::SetDateString))
            .DefaultFrom([](const T& info) { return DateToStr(info.FDate, gUserFormatSettings); });
    return table;
}

void TOrvPmeInfoMeasure::WriteValues(TOrvMemIniFile& Values, const QString& Section) const
{
    StoredFields().Write(*this, Values, Section);
}

void TOrvPmeInfoMeasure::ReadValues(const TOrvMemIniFile& Values, const QString& Section)
{
    StoredFields().Read(*this, Values, Section);
}

void TOrvPmeInfoMeasure::Vlist(TOrvvarList& sl)
{
    sl.AddNodeAndTitle(QStringLiteral("info"));
    sl.SetGoSort(true);
    sl.addFmt(QStringLiteral("Tag"), GetTag());
    sl.addFmt(QStringLiteral("System"), FSystem);
    sl.addFmt(QStringLiteral("Equipment"), FEquipment);
    sl.addFmt(QStringLiteral("EquipmentNumber"), FEquipmentNumber);
    sl.addFmt(QStringLiteral("EquipmentHP"), FEquipmentHP);
    sl.addFmt(QStringLiteral("EquipmentMeter"), FEquipmentMeter);
    sl.addFmt(QStringLiteral("Date"), DateToStr(FDate, gUserFormatSettings));
    sl.addFmt(QStringLiteral("DateString"), FDateString);
    sl.SetGoSort(false);
}

// ---------------------------------------------------------------------------

TOrvPmeEEEmeasure::TOrvPmeEEEmeasure(TOrvPmeEEEmeasures* cMeasures, TOrvPmeCustomProject* cProject)
    : TOrvObjectOfList(cMeasures),
      FMeasures(cMeasures),
      FProject(cProject),
      FInfo(std::make_unique<TOrvPmeInfoMeasure>(this))
{
}

// Serves both kinds of merging: a project's own list passes 0 for the number, having counted the
// measure already, while the collected list passes the full figures of the record being merged.
// The exception raised on overflow cites the figure's name.
void TOrvPmeEEEmeasure::AddFigures(int cNumberOf, int cKwh, int cRef, int cRef2, int cOpt)
{
    FNumberOf = detail::CheckedAdd(FNumberOf, cNumberOf, QStringLiteral("NumberOf"));
    FKwhSavings = detail::CheckedAdd(FKwhSavings, cKwh, QStringLiteral("KwhSavings"));
    FReferenceConsumption =
        detail::CheckedAdd(FReferenceConsumption, cRef, QStringLiteral("ReferenceConsumption"));
    FReferenceConsumption2 =
        detail::CheckedAdd(FReferenceConsumption2, cRef2, QStringLiteral("ReferenceConsumption2"));
    FOptimizedConsumption =
        detail::CheckedAdd(FOptimizedConsumption, cOpt, QStringLiteral("OptimizedConsumption"));
}

// A record outside a project has the undefined type, and Categ and CategType follow from that.
TOrvPmeProjectType TOrvPmeEEEmeasure::TypeOf() const
{
    return FProject ? FProject->TypeOf() : TOrvPmeProjectType::pptUndefined;
}

QString TOrvPmeEEEmeasure::Categ() const
{
    return PmeProjectTypeCaption(TypeOf());
}

QString TOrvPmeEEEmeasure::CategType() const
{
    return PmeProjectTypeTag(TypeOf());
}

double TOrvPmeEEEmeasure::SavingsRatio() const
{
    // Divides by the second reference consumption, and gives 0 when that is 0. The cast comes
    // before the division, which would otherwise cut the fraction: 200 kWh saved on 1000 gives 0.2
    // and not 0.
    return FReferenceConsumption2 == 0 ? 0.0
                                       : static_cast<double>(FKwhSavings) / FReferenceConsumption2;
}

double TOrvPmeEEEmeasure::FinancialAid() const
{
    // The rate belongs to the list and not to the record, so it has to be set on the list before
    // this is asked. 5000 kWh at 0.05 gives 250; a record without a list gives 0.
    return FKwhSavings * (FMeasures ? FMeasures->AidPerKwh() : 0.0);
}

TOrvvarList& TOrvPmeEEEmeasure::ListValues()
{
    // The values carry no names, so their order is what identifies them. The returned reference is
    // to a member that the next call empties and fills again.
    FListValues.Clear();
    FListValues.Add(FName);
    FListValues.Add(FHalvekCode);
    FListValues.addFmt(Enabled(), false);
    FListValues.Add(Categ());
    FListValues.addFmt(FNumberOf);
    FListValues.addFmt(FKwhSavings);
    FListValues.addFmt(FReferenceConsumption);
    return FListValues;
}

int TOrvPmeEEEmeasure::GetRefNo() const
{
    // The number is the present position in the list, so it shifts when an earlier record is
    // removed. The stored FrefNo counts for a record without a list.
    return FMeasures ? FMeasures->IndexOf(this) : FrefNo;
}

QString TOrvPmeEEEmeasure::GetTag() const
{
    // Positions count from 0: under the tag "MES" the third record is written to "MES2".
    return (FMeasures ? FMeasures->GetTag() : QStringLiteral("MES")) + QString::number(RefNo());
}

const TOrvFieldTable<TOrvPmeEEEmeasure>& TOrvPmeEEEmeasure::StoredFields()
{
    using T = TOrvPmeEEEmeasure;
    // CATEG has no setter because it follows from the project's type; it is written for whoever
    // reads the text. CREF stands before CREF2, whose default it supplies: a text without CREF2
    // gives a record whose two reference consumptions are equal.
    static const auto table = TOrvFieldTable<T>()
                                  .Bool("ENA", Via(&T::Enabled, &T::SetEnabled), true)
                                  .Text("NAME", &T::FName)
                                  .Text("CODE", &T::FHalvekCode)
                                  .Plain("CATEG", Via(&T::Categ, nullptr))
                                  .Integer("NBOF", &T::FNumberOf, 0)
                                  .Integer("ECON", &T::FKwhSavings)
                                  .Integer("CREF", &T::FReferenceConsumption)
                                  .Integer("CREF2", &T::FReferenceConsumption2)
                                  .DefaultFrom(&T::FReferenceConsumption)
                                  .Float("COST", &T::FCosts);
    return table;
}

void TOrvPmeEEEmeasure::WriteValues(TOrvMemIniFile& Values) const
{
    const QString section = GetTag();
    StoredFields().Write(*this, Values, section);
    // The equipment keys go into the record's own section, so their names must stay different from
    // the keys in the record's table.
    FInfo->WriteValues(Values, section);
}

void TOrvPmeEEEmeasure::ReadValues(const TOrvMemIniFile& Values)
{
    ReadValues(Values, GetTag());
}

// The section is a parameter because it may differ from the record's own tag. If a text has "MES0"
// and "MES2", the second record is at position 1 but must read "MES2"; the next save writes it as
// "MES1".
void TOrvPmeEEEmeasure::ReadValues(const TOrvMemIniFile& Values, const QString& Section)
{
    StoredFields().Read(*this, Values, Section);
    FInfo->ReadValues(Values, Section);
}

void TOrvPmeEEEmeasure::Vlist(TOrvvarList& sl)
{
    sl.AddNodeAndTitle(FName);
    sl.addFmt(QStringLiteral("Enabled"), Enabled(), false);
    sl.SetGoSort(true);
    sl.addFmt(QStringLiteral("Name"), FName);
    sl.addFmt(QStringLiteral("Categ"), Categ());
    sl.addFmt(QStringLiteral("CategType"), CategType());
    sl.addFmt(QStringLiteral("Code"), FHalvekCode);
    sl.addFmt(QStringLiteral("NumberOf"), FNumberOf);
    sl.addFmt(QStringLiteral("KwhSavings"), static_cast<double>(FKwhSavings), {.Decimals = 0});
    sl.addFmt(QStringLiteral("ReferenceConsumption"), static_cast<double>(FReferenceConsumption),
              {.Decimals = 0});
    sl.addFmt(QStringLiteral("ReferenceConsumption2"), static_cast<double>(FReferenceConsumption2),
              {.Decimals = 0});
    sl.addFmt(QStringLiteral("Costs"), FCosts, {.Decimals = 2});
    sl.addFmt(QStringLiteral("ListValues"), ListValues().CommaText());
    sl.addFmt(QStringLiteral("OptimizedConsumption"), static_cast<double>(FOptimizedConsumption),
              {.Decimals = 0});
    sl.addFmt(QStringLiteral("SavingsRatio%"), SavingsRatio() * 100, {.Decimals = 1});
    sl.addFmt(QStringLiteral("FinancialAid"), FinancialAid(), {.Decimals = 2});
    sl.SetGoSort(false);
    FInfo->Vlist(sl);
    sl.DecLevel(1);
}

// ---------------------------------------------------------------------------

TOrvPmeEEEmeasures::TOrvPmeEEEmeasures(TOwnership cOwnership, TOrvPmeCustomProject* cProject,
                                       TOrvPmeMainProject* cMainProject)
    : TOrvObjectItemsOf(cOwnership, QStringLiteral("EEEMeasures"), QString()), FProject(cProject),
      FMainProject(cMainProject)
{
}

// The main project is not known yet at this point; the project's SetMainProject passes it on
// later.
TOrvPmeOwnEEEmeasures::TOrvPmeOwnEEEmeasures(TOrvPmeCustomProject* cProject)
    : TOrvObjectListOf(cProject, nullptr)
{
}

TOrvPmeEEEmeasure* TOrvPmeOwnEEEmeasures::AppendRecord(const QString& cName, const QString& cCode, int cKwh,
                                                       int cRef)
{
    // The list takes ownership through the move, so the pointer has to be fetched again from the
    // position that Add returns. The caller borrows it and must not delete it.
    auto record = std::make_unique<TOrvPmeEEEmeasure>(this, Project());
    record->SetName(cName);
    record->SetHalvekCode(cCode);
    record->SetKwhSavings(cKwh);
    record->SetReferenceConsumption(cRef);
    return GetItem(Add(std::move(record)));
}

TOrvPmeEEEmeasure* TOrvPmeOwnEEEmeasures::NewRecord(const QString& cName, const QString& cCode)
{
    // With a project, the record is made through its NewMeasure, which ends in AppendRecord of the
    // project's list. A list without a project goes there directly.
    return Project() ? Project()->NewMeasure(cName, cCode) : AppendRecord(cName, cCode, 0, 0);
}

TOrvPmeEEEmeasure* TOrvPmeOwnEEEmeasures::AddMeasure(const QString& cName, const QString& cCode, int cKwh,
                                                     int cRef, int cOpt, int cRef2)
{
    // Unless duplicates are wanted, a measure whose code is already listed is added to that
    // record. The record then keeps its first name, cName is ignored and its number goes up by 1.
    // A new record already starts with the number 1, which is why AddFigures gets 0 below.
    TOrvPmeEEEmeasure* record = DuplicateMes() ? nullptr : GetMeasure(cCode);
    if (record)
        record->SetNumberOf(detail::CheckedAdd(record->NumberOf(), 1, QStringLiteral("NumberOf")));
    else
        record = NewRecord(cName, cCode);
    // -1 stands for "not given". The second reference then equals the first, and the optimized
    // consumption is what is left after the savings: 300 kWh on a reference of 1000 gives 1000 and
    // 700. The second reference has to be settled first, since the other is computed from it.
    const int ref2 = cRef2 == -1 ? cRef : cRef2;
    const int opt = cOpt == -1 ? ref2 - cKwh : cOpt;
    record->AddFigures(0, cKwh, cRef, ref2, opt);
    return record;
}

QStringList TOrvPmeOwnEEEmeasures::ReadValues(const TOrvMemIniFile& Values, const QString& ProjSection)
{
    // The count is only a claim of the text: records are made for the
    // sections that exist, so a damaged count costs a warning, not memory.
    const qint64 stored = std::max(0, Values.ReadInteger(ProjSection, QStringLiteral("NBOFMES"), 0));
    // Records already in the list keep their numbers, and the sections below that are passed over.
    // With two records present and a count of 3, the sections read are "MES2" to "MES4".
    const qint64 first = Count();
    // The map puts the sections in the order of their numbers, so "MES10" comes after "MES2"
    // whatever their order in the text. If two spellings give the same number, emplace keeps the
    // first one met.
    std::map<int, QString> wanted;  // by number, the section's own spelling
    QStringList beyond;
    for (const QString& section : Values.ReadSections()) {
        const std::optional<int> number = MeasureSectionNumber(section);
        if (!number || *number < first)
            continue;
        if (*number - first < stored)
            wanted.emplace(*number, section);
        else
            beyond.append(section);
    }
    // The record is made empty and then filled from the section under its own spelling, since a
    // gap in the numbers makes its tag differ from the section's.
    for (const auto& [number, section] : wanted)
        NewRecord(QString(), QString())->ReadValues(Values, section);

    QStringList warnings;
    // A count of 5 with "MES0", "MES1" and "MES3" makes three records and reports 5 against 3. If
    // the last one were "MES9", two records would be made and both warnings given.
    if (stored > static_cast<qint64>(wanted.size()))
        warnings.append(QStringLiteral("Le texte annonce %1 mesures mais n'en contient que %2 : seules "
                                       "celles-ci sont lues.")
                            .arg(stored)
                            .arg(wanted.size()));
    if (!beyond.isEmpty())
        warnings.append(QStringLiteral("Sections de mesures au-delà du nombre annoncé (%1) ignorées : %2.")
                            .arg(stored)
                            .arg(NameSample(beyond)));
    return warnings;
}

TOrvPmeCollectedEEEmeasures::TOrvPmeCollectedEEEmeasures(TOrvPmeMainProject* cMainProject)
    : TOrvObjectViewOf(nullptr, cMainProject)
{
}

TOrvPmeEEEmeasure* TOrvPmeCollectedEEEmeasures::AddMeasure(TOrvPmeEEEmeasure* cMes)
{
    // Disabled records stop here, so they do not enter the collected totals. The null result tells
    // the caller that nothing was added.
    if (!cMes || !cMes->Enabled())
        return nullptr;
    // The first enabled record of a code stands for the later ones, whose figures are added to it:
    // 100 kWh and then 50 kWh under the same code show as one record of 150. When duplicates are
    // wanted, no search is made and records are listed one by one.
    TOrvPmeEEEmeasure* found = DuplicateMes() ? nullptr : GetMeasure(cMes->HalvekCode());
    if (!found) {
        Add(cMes);
        return cMes;
    }
    found->AddFigures(cMes->NumberOf(), cMes->KwhSavings(), cMes->ReferenceConsumption(),
                      cMes->ReferenceConsumption2(), cMes->OptimizedConsumption());
    return found;
}

void TOrvPmeCollectedEEEmeasures::AddMeasures(const TOrvPmeEEEmeasures& cMess)
{
    for (TOrvPmeEEEmeasure* record : cMess)
        AddMeasure(record);
}

TOrvPmeEEEmeasure* TOrvPmeEEEmeasures::GetMeasure(const QString& cCode) const
{
    // Gives the first match, compared exactly, case included. An empty code is compared like the
    // others, so it finds a record that has no code.
    for (int i = 0; i < Count(); ++i) {
        if (GetItem(i)->HalvekCode() == cCode)
            return GetItem(i);
    }
    return nullptr;
}

TOrvPmeEEEmeasure* TOrvPmeEEEmeasures::GetMeasure(const QString& cName, const QString& cCode) const
{
    // Name and code must both match, which tells apart records that share a code.
    for (int i = 0; i < Count(); ++i) {
        if (GetItem(i)->Name() == cName && GetItem(i)->HalvekCode() == cCode)
            return GetItem(i);
    }
    return nullptr;
}

int TOrvPmeEEEmeasures::SumOf(int (TOrvPmeEEEmeasure::*Figure)() const, const QString& What) const
{
    // Takes the getter as a parameter so that the four whole-number totals share one checked loop.
    // Enabled() is not asked, so a project's own list counts its disabled records too. An empty
    // list gives 0.
    int total = 0;
    for (int i = 0; i < Count(); ++i)
        total = detail::CheckedAdd(total, (GetItem(i)->*Figure)(), What);
    return total;
}

int TOrvPmeEEEmeasures::KwhSavings() const
{
    return SumOf(&TOrvPmeEEEmeasure::KwhSavings, QStringLiteral("KwhSavings"));
}

int TOrvPmeEEEmeasures::ReferenceConsumption() const
{
    return SumOf(&TOrvPmeEEEmeasure::ReferenceConsumption, QStringLiteral("ReferenceConsumption"));
}

int TOrvPmeEEEmeasures::OptimizedConsumption() const
{
    return SumOf(&TOrvPmeEEEmeasure::OptimizedConsumption, QStringLiteral("OptimizedConsumption"));
}

int TOrvPmeEEEmeasures::NumberOf() const
{
    return SumOf(&TOrvPmeEEEmeasure::NumberOf, QStringLiteral("NumberOf"));
}

double TOrvPmeEEEmeasures::Costs() const
{
    // Summed apart from SumOf, which takes getters of int; amounts in double need no overflow
    // test.
    double total = 0;
    for (int i = 0; i < Count(); ++i)
        total += GetItem(i)->Costs();
    return total;
}

double TOrvPmeEEEmeasures::FinancialAid() const
{
    // Each record uses the rate of the list it was made in, and not FAidPerKwh of the list being
    // summed.
    double total = 0;
    for (int i = 0; i < Count(); ++i)
        total += GetItem(i)->FinancialAid();
    return total;
}

double TOrvPmeEEEmeasures::SavingsRatio() const
{
    // This is the ratio of the totals and not the mean of the records' ratios: 100 kWh on 200 and
    // 100 kWh on 800 give 200 / 1000 = 0.2. A total reference of 0 gives 0 instead of a division
    // by zero.
    const int reference = ReferenceConsumption();
    return reference == 0 ? 0.0 : static_cast<double>(KwhSavings()) / reference;
}

void TOrvPmeEEEmeasures::WriteValues(TOrvMemIniFile& Values, const QString& ProjSection) const
{
    // ReadValues takes this count as the limit on the sections it reads, so it must be written
    // with them. Sections of records removed since an earlier save are not erased here; the
    // project clears its text before calling.
    Values.WriteInteger(ProjSection, QStringLiteral("NBOFMES"), Count());
    for (int i = 0; i < Count(); ++i)
        GetItem(i)->WriteValues(Values);
}

void TOrvPmeEEEmeasures::Vlist(TOrvvarList& sl)
{
    TOrvObjectList::Vlist(sl);
    // The totals come in a node of their own after the base's listing. They are computed during
    // the call, so an overflow in one of them raises from here.
    sl.AddNodeAndTitle(QStringLiteral("*Total*"));
    sl.addFmt(QStringLiteral("Enabled"), Enabled(), false);
    sl.SetGoSort(true);
    sl.addFmt(QStringLiteral("Tag"), GetTag());
    sl.addFmt(QStringLiteral("KwhSavings"), static_cast<double>(KwhSavings()), {.Decimals = 0});
    sl.addFmt(QStringLiteral("ReferenceConsumption"), static_cast<double>(ReferenceConsumption()),
              {.Decimals = 0});
    sl.addFmt(QStringLiteral("OptimizedConsumption"), static_cast<double>(OptimizedConsumption()),
              {.Decimals = 0});
    sl.addFmt(QStringLiteral("FinancialAid"), FinancialAid(), {.Decimals = 2});
    sl.addFmt(QStringLiteral("NumberOf"), NumberOf());
    sl.addFmt(QStringLiteral("Costs"), Costs(), {.Decimals = 2});
    sl.addFmt(QStringLiteral("AidPerKwh"), FAidPerKwh, {.Decimals = 2});
    // The ratio is a fraction and is shown as a percentage: 0.2 appears as 20 with one decimal.
    sl.addFmt(QStringLiteral("SavingsRatio%"), SavingsRatio() * 100, {.Decimals = 1});
    sl.SetGoSort(false);
    sl.DecLevel(1);
}
