// The HTML report of a compressed-air project.

#include "models/modules/base/html_report.h"
#include "models/modules/base/main_project.h"
#include "models/modules/base/pme_library.h"
#include "models/modules/compressed_air/air_audit.h"
#include "models/modules/compressed_air/cmp_equipment.h"
#include "models/modules/compressed_air/cmp_measures.h"
#include "models/modules/compressed_air/cmp_project.h"
#include "models/modules/compressed_air/cmp_types.h"

#include <algorithm>
#include <optional>

namespace
{

using enum TOrvcmpMeasureType;
using enum TOrvcmpEquipmentConnection;

// Every table of the report: a name column, a unit column, ten item columns
// (the demand periods, or the drain lines) and a total column: 13 in all.
constexpr int kItemColumns = 10;
// Table and TableValues pass these same widths to the builder, so a measure's figures line up with
// the rows above them in the same table. Change a width here rather than in one of the two calls.
constexpr int kNameWidth = 244;
constexpr int kUnitWidth = 44;
constexpr int kItemWidth = 54;
// Levels given to DispTitle: the name of the audit or measure, a section inside its table, and a
// single validation message.
constexpr int kTitleLevel = 0;
constexpr int kSectionLevel = 2;
constexpr int kMessageLevel = 5;

// Caption lines of the compressed-air strings.
enum TLine : int
{
    // Each value is the number handed to CmpString, so it must match the numbering of the library
    // strings and cannot be closed up. The gaps, such as 22, 24 and 29, are numbers this report
    // does not ask for.
    lnItems = 3,
    lnFlow = 4,
    lnHours = 5,
    lnLoad = 6,
    lnPressure = 7,
    lnNominalFlow = 8,
    lnTotalHeader = 9,
    lnConstantSpeedFlow = 10,
    lnVariableSpeedFlow = 11,
    lnVariableSpeedHours = 12,
    lnVariableSpeedLoad = 13,
    lnOptimizedSpecific = 14,
    lnProposedPressure = 15,
    lnOptimized = 16,
    lnReferenceSpecific = 17,
    lnReference = 18,
    lnSavings = 19,
    lnSavingsRatio = 20,
    lnDryerLoad = 21,
    lnDryerNominalPower = 23,
    lnDryerOptimized = 25,
    lnDryerReference = 26,
    lnConnection = 27,
    lnTreatedAir = 28,
    lnEquipment = 30,
    lnPresent = 31,
    lnProposed = 32,
    lnPowerHeader = 33,
    lnFlowHeader = 34,
    lnKeptTotal = 35,
    lnTotal = 36,
    lnNewPower = 37,
    lnNewPressure = 38,
    lnPeriodHeader = 39,
    lnShiftsHeader = 40,
    lnMonthsHeader = 41,
    lnHoursHeader = 42,
    lnWorkingPeriod = 43,
    lnDrainLine = 44,
    lnDrainCount = 45,
    lnDrainPressure = 46,
    lnPurgeTime = 47,
    lnOrifice = 48,
    lnAirPurge = 49,
    lnDrainConsumption = 50,
    lnProposedDrains = 51,
    lnCapacityHeader = 52,
    lnTotalCapacity = 53,
    lnCapacityFlowRatio = 54,
    lnStorageConnection = 55,
    lnCompressorPower = 56,
    lnCompressorFlow = 57,
    lnStorageOptimized = 58,
    lnStorageReference = 59,
    lnStorageSavings = 60,
    lnAirDemand = 61,
};

// The library string that titles the savings of a measure.
constexpr int kSavingsTitle = 12;

// The total cell of a row of periods.
struct TTotal
{
    double Value = 0;
    // Kept apart from the decimals of the period cells because the two can differ: the audit's
    // flow row shows its periods without decimals and its total with one.
    int Decimals = 0;
};

// Writes the rows of a compressed-air project through the report builder.
// It reads the figures of the last execution and computes nothing.
class TCmpReport
{
public:
    // The builder is held by reference and must outlive this object. The analysis flag is fixed
    // for the whole report and decides whether consumptions and savings are written.
    TCmpReport(TOrvPmeHtmlReport& cHtml, bool cAnalysis) : h(cHtml), Analysis(cAnalysis) {}

    // Opens a new table. Audit and Measure each call it first and close the table themselves with
    // EndTable, so calls must not be nested.
    void Table() { h.InitTable(kItemColumns, true, true, true, kNameWidth, kUnitWidth, kItemWidth, 1, 1); }
    void Audit(const TOrvcmpAirAudit& audit);
    void Measure(TOrvcmpCustomMeasure& measure);

private:
    static QString Line(int n) { return CmpString(n); }

    // Gives the builder the standard column layout again inside the table already open, where
    // Table would start another one.
    void TableValues()
    {
        h.InitValues(kItemColumns, true, true, true, kNameWidth, kUnitWidth, kItemWidth, 1, 1);
    }
    // A caption in a name cell of exactly `span` columns, its unit in brackets.
    void Name(const QString& nameU, int span) { h.DispName(TOrvPmeHtmlReport::FmtNameUnit(nameU), span); }
    // A "name=unit" caption as a name cell of `span` columns and a unit cell
    // (one name cell a column wider without a unit).
    void Label(const QString& nameU, int span = 1) { h.DispNameUnit(nameU, span); }
    void Header(int n, int span) { h.DispCenterValue(Line(n), span, true); }
    void Number(double value, int decimals, bool input, int span = 1)
    {
        h.DispValue(value, decimals, true, input, span, 1);
    }
    void Text(const QString& value, bool input, int span) { h.DispValue(value, input, span, 1); }
    // Writes separate one-column cells, not one wide cell, and nothing for a count of zero.
    // Callers use it to bring a row up to the full 13 columns.
    void Empty(int cells)
    {
        for (int i = 0; i < cells; ++i)
            h.DispEmpty(1);
    }
    void Title(const QString& text) { h.DispTitle(text, kSectionLevel); }
    void Messages(const TOrvPmeMsgValidationList& messages);
    void ItemsHeader() { h.DispItemsLine(Line(lnItems), kItemColumns, Line(lnTotalHeader), 1); }

    // A row of one value over two columns, the rest of the row empty.
    void ValueRow(const QString& nameU, double value, int decimals, bool input = false);
    // A row of one text over the eleven columns after the caption.
    void TextRow(const QString& nameU, const QString& value, bool input);
    // A row of one cell per period (an empty cell for a period not shown)
    // and the total, or an empty cell without one.
    template <class Shown, class Value>
    void PeriodRow(const QString& nameU, Shown shown, Value value, int decimals, bool input,
                   std::optional<TTotal> total);

    // The equipment of CMP0, CMP2 and CMP3: existing on the left, kept and
    // new on the right.
    void ReplacedEquipment(TOrvcmpCustomMeasure& measure);
    // Writes nameSpan + 2 columns, plus one for horsepower when hp is set. A compressor on the
    // left takes 1 + 1 + 2 = 4 and a dryer 2 + 0 + 2 = 4, so both kinds share one row layout. A
    // null item gives blanks over the same columns, which keeps the cells to its right in place.
    void EquipmentCells(const TOrvCmpEquipmentItem* item, int nameSpan, bool hp);
    void NewCompressorEquipment(TOrvcmpMeasure2& measure);
    void StorageEquipment(TOrvcmpMeasure6& measure);
    // Row r (0 to 4) of the working-period block: five columns.
    void WorkingPeriodCells(const TOrvCmpWorkingPeriods& periods, int r);

    void VariableSpeedCalculation(TOrvcmpMeasure1& measure);
    void Compressor75Calculation(TOrvcmpMeasure2& measure);
    void DryerCalculation(TOrvcmpCustomMeasure& measure);
    void DrainCalculation(TOrvcmpMeasure5& measure);
    void StorageCalculation(TOrvcmpMeasure6& measure);
    // The savings of a measure without periods: the title, the savings and
    // their ratio.
    void SingleSavings(TOrvcmpCustomMeasure& measure);
    // The ratio is held as a fraction and shown as a percentage with one decimal: 0.125 is written
    // as 12.5.
    void SavingsRatioRow(TOrvcmpCustomMeasure& measure)
    {
        ValueRow(Line(lnSavingsRatio), measure.SavingsRatio() * 100, 1);
    }

    TOrvPmeHtmlReport& h;
    const bool Analysis;
};

// Writes the number of messages first, then one title line for each. With no messages it writes
// nothing at all, not even a zero count.
void TCmpReport::Messages(const TOrvPmeMsgValidationList& messages)
{
    if (messages.Count() == 0)
        return;
    h.DispErrors(messages.Count());
    for (int i = 0; i < messages.Count(); ++i)
        h.DispTitle(messages.Strings(i), kMessageLevel);
}

// The cells must add up to 13 columns: 2 for the caption and its unit, 2 for the value and 9 empty
// ones. A change to one span needs the opposite change in another.
void TCmpReport::ValueRow(const QString& nameU, double value, int decimals, bool input)
{
    h.BeginLine();
    Label(nameU);
    Number(value, decimals, input, 2);
    Empty(kItemColumns - 1);
    h.EndLine();
}

void TCmpReport::TextRow(const QString& nameU, const QString& value, bool input)
{
    h.BeginLine();
    Label(nameU);
    Text(value, input, kItemColumns + 1);
    h.EndLine();
}

// Shown is asked before value for each index, and value is not called when it answers no. Callers
// rely on this, because their value functions use the period directly without checking that the
// index exists. The row is 2 + 10 + 1 = 13 columns whether or not periods or a total are present.
template <class Shown, class Value>
void TCmpReport::PeriodRow(const QString& nameU, Shown shown, Value value, int decimals, bool input,
                           std::optional<TTotal> total)
{
    h.BeginLine();
    Label(nameU);
    for (int i = 0; i < kItemColumns; ++i) {
        if (shown(i))
            Number(value(i), decimals, input);
        else
            Empty(1);
    }
    if (total)
        Number(total->Value, total->Decimals, false);
    else
        Empty(1);
    h.EndLine();
}

// Writes the audit as one complete table: name, messages, one row each for flow, hours and load,
// then the pressure and nominal flow. It only reads the audit, so the figures are those of the
// last execution.
void TCmpReport::Audit(const TOrvcmpAirAudit& audit)
{
    Table();
    h.DispTitle(audit.LongName(), kTitleLevel);
    Messages(audit.ErrorsList());
    ItemsHeader();
    const TOrvCmpAirFlowItems& periods = audit.FlowItems();
    // The count is tested first so that GetItem is not called past the end of the list. With three
    // periods, columns 4 to 10 stay empty.
    const auto shown = [&](int i) { return i < periods.Count() && periods.GetItem(i)->Enabled(); };
    const auto period = [&](int i) { return periods.GetItem(i); };
    PeriodRow(
        Line(lnFlow), shown, [&](int i) { return period(i)->AverageFlow(); }, 0, true,
        TTotal{audit.TotalFlow(), 1});
    PeriodRow(
        Line(lnHours), shown, [&](int i) { return double(period(i)->RunningHours()); }, 0, true,
        TTotal{double(audit.TotalHours()), 0});
    PeriodRow(
        Line(lnLoad), shown, [&](int i) { return period(i)->LoadRatio(); }, 1, false,
        TTotal{audit.LoadRatio(), 1});
    // Two captioned values share this row, so the spans are counted by hand: 2 + 2 + 1 for the
    // pressure, then 5 + 2 + 1 for the nominal flow, 13 in all. The second caption takes 4 columns
    // for its name and one for its unit.
    h.BeginLine();
    Label(Line(lnPressure));
    Number(audit.DischargePressure(), 1, true, 2);
    Empty(1);
    Label(Line(lnNominalFlow), 4);
    Number(audit.NominalFlow(), 1, true, 2);
    Empty(1);
    h.EndLine();
    h.EndTable();
    h.DispSpace();
}

// Writes one measure as one table: names and messages, then the equipment block, then the
// calculations. TypeOf alone picks the routines, and the static_casts below are unchecked, so each
// type value must belong to the class it is cast to. A new measure type needs a case in the second
// switch, and one in the first unless the replaced-equipment layout suits it.
void TCmpReport::Measure(TOrvcmpCustomMeasure& measure)
{
    const TOrvcmpMeasureType type = measure.TypeOf();
    Table();
    h.DispTitle(measure.LongName(), kTitleLevel);
    h.DispSubTitle(measure.Name());
    Messages(measure.ErrorsList());
    // The drain measure has no equipment block. Its proposed drains appear as a text row among its
    // calculations.
    if (type != cmtNewAirValve) {
        Title(Line(lnEquipment));
        switch (type) {
        case cmtNewCompressor75HP:
            NewCompressorEquipment(static_cast<TOrvcmpMeasure2&>(measure));
            break;
        case cmtMoreAirStorage:
            StorageEquipment(static_cast<TOrvcmpMeasure6&>(measure));
            break;
        default:
            ReplacedEquipment(measure);
            break;
        }
        // A blank row of 13 cells parts the equipment from the figures. For these types the
        // calculations start with a caption row or, for storage, a connection row, not with a
        // section title.
        if (type == cmtNewDryer || type == cmtNewDessicantDryer || type == cmtMoreAirStorage) {
            h.BeginLine();
            Empty(kItemColumns + 3);
            h.EndLine();
        }
        // The equipment rows set their own spans; the figures start afresh.
        TableValues();
    }
    // Both dryer types share one routine that works through the base class, so they need no cast.
    // The differences between them are handled inside it by type.
    switch (type) {
    case cmtNewCompressor:
        VariableSpeedCalculation(static_cast<TOrvcmpMeasure1&>(measure));
        break;
    case cmtNewCompressor75HP:
        Compressor75Calculation(static_cast<TOrvcmpMeasure2&>(measure));
        break;
    case cmtNewDryer:
    case cmtNewDessicantDryer:
        DryerCalculation(measure);
        break;
    case cmtNewAirValve:
        DrainCalculation(static_cast<TOrvcmpMeasure5&>(measure));
        break;
    case cmtMoreAirStorage:
        StorageCalculation(static_cast<TOrvcmpMeasure6&>(measure));
        break;
    }
    h.EndTable();
    h.DispSpace();
}

// ---------------------------------------------------------------------------
// Equipment

void TCmpReport::EquipmentCells(const TOrvCmpEquipmentItem* item, int nameSpan, bool hp)
{
    // The spans mirror the filled cells below: name, horsepower when there is one, and two columns
    // for the flow. They must be changed together.
    if (!item) {
        h.DispEmpty({nameSpan, hp ? 1 : 0, 2});
        return;
    }
    Text(item->Name(), true, nameSpan);
    if (hp)
        Number(item->Php(), 1, true);
    Number(item->Flow(), 1, true, 2);
}

// Writes two lists side by side in the same nine rows: existing equipment in 4 columns, a gap of
// 2, and the proposed equipment in 7. Each half has its own row plan, so a loop index means
// something different on each side.
void TCmpReport::ReplacedEquipment(TOrvcmpCustomMeasure& measure)
{
    // Compressors show their horsepower; dryers take its column for their names.
    const bool hp = measure.TypeOf() == cmtNewCompressor;
    // Columns of the name on the left. The right side uses n + 3, which gives 1 + 3 + 1 + 2 = 7
    // columns for a compressor and 2 + 3 + 2 = 7 for a dryer.
    const int n = hp ? 1 : 2;
    const TOrvCmpEquipmentItems& existing = measure.Equipments();
    const TOrvCmpEquipmentItems& kept = measure.EquipmentsToKeep();
    const TOrvCmpEquipmentNewItem& added = measure.EquipmentNew();
    const auto unitHeaders = [&] {
        if (hp)
            Header(lnPowerHeader, 1);
        Header(lnFlowHeader, 2);
    };
    // A row past the end of a list yields null, which EquipmentCells turns into blank cells. A
    // short list therefore still fills its half of the table.
    const auto item = [](const TOrvCmpEquipmentItems& list, int r) -> const TOrvCmpEquipmentItem* {
        return r < list.Count() ? list.GetItem(r) : nullptr;
    };

    h.BeginLine();
    Header(lnPresent, 4);
    Empty(2);
    Header(lnProposed, 7);
    h.EndLine();

    h.BeginLine();
    Name(existing.Name(), n);
    unitHeaders();
    Empty(2);
    Name(kept.Name(), n + 3);
    unitHeaders();
    h.EndLine();

    // On the left, rows 0 to 7 hold existing items and row 8 their total. On the right, rows 0 to
    // 4 hold kept items, row 5 their total, row 6 the heading of the new item, row 7 the new item
    // and row 8 the grand total. Both totals thus end on the same row; changing kRows or kKeptRows
    // shifts this plan and needs the branches below adapted.
    constexpr int kRows = 9;
    constexpr int kKeptRows = 5;
    for (int r = 0; r < kRows; ++r) {
        h.BeginLine();
        if (r < kRows - 1) {
            EquipmentCells(item(existing, r), n, hp);
        } else {
            Name(Line(lnTotal), n);
            if (hp)
                Number(existing.TotalPowerHP(), 1, false);
            Number(existing.TotalFlow(), 1, false, 2);
        }
        Empty(2);
        if (r < kKeptRows) {
            EquipmentCells(item(kept, r), n + 3, hp);
        } else if (r == kKeptRows) {
            Name(Line(lnKeptTotal), n + 3);
            if (hp)
                Number(kept.TotalPowerHP(), 1, false);
            Number(kept.TotalFlow(), 1, false, 2);
        } else if (r == kKeptRows + 1) {
            // The new item gets its own heading in the middle of the table, so the power and flow
            // headers are repeated beside its description.
            Name(added.Description(), n + 3);
            unitHeaders();
        } else if (r == kKeptRows + 2) {
            EquipmentCells(&added, n + 3, hp);
        } else {
            // This total comes from the measure, since it covers the kept equipment and the new
            // item together, while the one two branches up is the kept list's own.
            Name(Line(lnTotal), n + 3);
            if (hp)
                Number(measure.TotalOptimizedPowerHP(), 1, false);
            Number(measure.TotalOptimizedFlow(), 1, false, 2);
        }
        h.EndLine();
    }
}

// Fills part of a row that the caller has begun and will end. Every branch must write exactly five
// columns, or the cells after it move: 2 + 1 + 1 + 1 for the headings, and the same sum for
// periods and totals. Row 0 is the heading, rows 1 to 3 are periods and row 4 is the total.
void TCmpReport::WorkingPeriodCells(const TOrvCmpWorkingPeriods& periods, int r)
{
    constexpr int kTotalRow = 4;
    if (r == 0) {
        Header(lnPeriodHeader, 2);
        Header(lnShiftsHeader, 1);
        Header(lnMonthsHeader, 1);
        Header(lnHoursHeader, 1);
    } else if (r < kTotalRow) {
        // Rows count from 1 and the list from 0, so row 3 reads item 2 and needs a count of at
        // least 3. A period that does not exist leaves a null pointer, which the tests below allow
        // for.
        const TOrvPmeWorkingPeriod* period = r <= periods.Count() ? periods.GetItem(r - 1) : nullptr;
        // The caption stands only beside the first period; the next two leave its cell empty.
        if (r == 1)
            Name(Line(lnWorkingPeriod), 1);
        else
            Empty(1);
        h.DispCenterValue(r, 1);
        if (period && period->Enabled()) {
            Number(period->NumberOfShifts(), 0, true);
            Number(period->NumberOfMonths(), 0, true);
        } else {
            Empty(2);
        }
        // Written for every row: a disabled period shows its own hours although its shifts and
        // months are blank, and a period that does not exist shows zero.
        Number(period ? period->Hours() : 0, 0, false);
    } else {
        Empty(2);
        Name(Line(lnTotal), 1);
        Number(periods.TotalMonths(), 0, false);
        Number(periods.GetTotalHours(), 0, false);
    }
}

// Puts the new compressor in the first 4 columns and the working periods in columns 7 to 11 of the
// same five rows: 4 + 2 + 5 + 2 = 13. The row count must stay that of WorkingPeriodCells, whose
// last row is the total.
void TCmpReport::NewCompressorEquipment(TOrvcmpMeasure2& measure)
{
    const TOrvCmpEquipmentNewItem& added = measure.EquipmentNew();
    for (int r = 0; r < 5; ++r) {
        h.BeginLine();
        switch (r) {
        case 0:
            h.DispCenterValue(added.Description(), 4);
            break;
        case 1:
            Text(added.Name(), true, 4);
            break;
        case 2:
            Label(Line(lnNewPower));
            Number(added.Php(), 0, true, 2);
            break;
        case 3:
            Label(Line(lnNewPressure));
            Number(measure.DischargePressure(), 1, true, 2);
            break;
        default:
            Empty(4);
            break;
        }
        Empty(2);
        WorkingPeriodCells(measure.Periods(), r);
        Empty(2);
        h.EndLine();
    }
}

// Existing reservoirs take 4 columns and the proposed ones 7, with 2 empty between them. The list
// of equipment to keep serves here as the proposed set, and its heading is a fixed caption, not
// the list's name.
void TCmpReport::StorageEquipment(TOrvcmpMeasure6& measure)
{
    const TOrvCmpEquipmentItems& existing = measure.Equipments();
    const TOrvCmpEquipmentItems& optimal = measure.EquipmentsToKeep();
    // Used for both sides, which differ only in the span of the name: 2 + 2 columns on the left
    // and 5 + 2 on the right. Past the end of a list it writes blanks of the same spans, so seven
    // rows appear however few reservoirs there are.
    const auto reservoir = [this](const TOrvCmpEquipmentItems& list, int i, int nameSpan) {
        if (i >= list.Count()) {
            h.DispEmpty({nameSpan, 2});
            return;
        }
        Text(list.GetItem(i)->Name(), true, nameSpan);
        Number(list.GetItem(i)->Capacity(), 1, true, 2);
    };

    h.BeginLine();
    Name(existing.Name(), 2);
    Header(lnCapacityHeader, 2);
    Empty(2);
    Header(lnProposed, 5);
    Header(lnCapacityHeader, 2);
    h.EndLine();
    constexpr int kReservoirRows = 7;
    for (int i = 0; i < kReservoirRows; ++i) {
        h.BeginLine();
        reservoir(existing, i, 2);
        Empty(2);
        reservoir(optimal, i, 5);
        h.EndLine();
    }
    h.BeginLine();
    Label(Line(lnTotalCapacity));
    Number(existing.TotalCapacity(), 1, false, 2);
    Empty(2);
    // The right caption spans 4 columns plus one for the unit, which matches the 5 columns of the
    // reservoir names above it.
    Label(Line(lnTotalCapacity), 4);
    Number(optimal.TotalCapacity(), 1, false, 2);
    h.EndLine();
    h.BeginLine();
    Label(Line(lnCapacityFlowRatio));
    Number(measure.ActualCapacityFlowRatio(), 2, false, 2);
    Empty(2);
    Label(Line(lnCapacityFlowRatio), 4);
    Number(measure.OptimizedCapacityFlowRatio(), 2, false, 2);
    h.EndLine();
}

// ---------------------------------------------------------------------------
// Calculations

void TCmpReport::SingleSavings(TOrvcmpCustomMeasure& measure)
{
    // This number goes to PmeLibString, not CmpString. The same number among the compressed-air
    // strings is the caption of the variable-speed hours, so the two lookups must not be
    // exchanged.
    Title(PmeLibString(kSavingsTitle));
    ValueRow(Line(lnSavings), measure.KwhSavings(), 0);
    SavingsRatioRow(measure);
}

// Writes the proposed operation period by period and, in analysis mode, the optimized and
// reference consumptions and the savings. Every row uses the same shown test, so a period has
// either a full column or an empty one.
void TCmpReport::VariableSpeedCalculation(TOrvcmpMeasure1& measure)
{
    const TOrvCmpAirFlowItemsMeasure& periods = measure.FlowsItems();
    const auto period = [&](int i) { return periods.Period(i); };
    const auto shown = [&](int i) { return i < periods.Count() && period(i)->Enabled(); };

    Title(measure.OptScen());
    ItemsHeader();
    // A new installation has no constant-speed flow row. Where the row is written it has no total,
    // so its last cell stays empty.
    if (!measure.IsNewInstallation()) {
        // A flow never entered (negative) shows as none.
        PeriodRow(
            Line(lnConstantSpeedFlow), shown,
            [&](int i) {
                // Only the period class of this measure holds the constant-speed flow, so the base
                // pointer is cast without a check. This relies on the list of a TOrvcmpMeasure1
                // being filled with that class.
                const auto* p = static_cast<const TOrvCmpAirFlowItemMeasure1*>(period(i));
                return std::max(p->ConstantSpeedCompressorAirFlow(), 0.0);
            },
            0, true, std::nullopt);
    }
    PeriodRow(
        Line(lnVariableSpeedFlow), shown, [&](int i) { return period(i)->AverageFlow(); }, 1, false,
        TTotal{measure.AverageFlow(), 1});
    PeriodRow(
        Line(lnVariableSpeedHours), shown, [&](int i) { return double(period(i)->RunningHours()); }, 0, false,
        TTotal{double(measure.RunningHours()), 0});
    PeriodRow(
        Line(lnVariableSpeedLoad), shown, [&](int i) { return period(i)->LoadRatio(); }, 1, false,
        TTotal{measure.LoadRatio(), 1});
    PeriodRow(
        Line(lnOptimizedSpecific), shown, [&](int i) { return period(i)->OptimizedSpecificConsumption(); }, 1,
        true, TTotal{measure.SpecificConsumption(), 1});
    // Built by hand because the value takes one column here, under the first period, where
    // ValueRow would give it two: 2 + 1 + 10 = 13.
    h.BeginLine();
    Label(Line(lnProposedPressure));
    Number(measure.DischargePressure(), 1, true);
    Empty(kItemColumns);
    h.EndLine();
    if (!Analysis)
        return;
    ItemsHeader();
    PeriodRow(
        Line(lnOptimized), shown, [&](int i) { return double(period(i)->OptimizedConsumption()); }, 0, false,
        TTotal{double(measure.OptimizedConsumption()), 0});
    Title(measure.RefScen());
    ItemsHeader();
    PeriodRow(
        Line(lnReferenceSpecific), shown, [&](int i) { return period(i)->ReferenceSpecificConsumption(); }, 1,
        false, std::nullopt);
    PeriodRow(
        Line(lnReference), shown, [&](int i) { return double(period(i)->ReferenceConsumption()); }, 0, false,
        TTotal{double(measure.ReferenceConsumption()), 0});
    Title(PmeLibString(kSavingsTitle));
    ItemsHeader();
    PeriodRow(
        Line(lnSavings), shown, [&](int i) { return double(period(i)->KwhSavings()); }, 0, false,
        TTotal{double(measure.KwhSavings()), 0});
    SavingsRatioRow(measure);
}

// Outside analysis mode this measure shows its equipment block alone; returning here is fine
// because Measure closes the table.
void TCmpReport::Compressor75Calculation(TOrvcmpMeasure2& measure)
{
    if (!Analysis)
        return;
    Title(measure.OptScen());
    ValueRow(Line(lnOptimized), measure.OptimizedConsumption(), 0);
    Title(measure.RefScen());
    ValueRow(Line(lnReference), measure.ReferenceConsumption(), 0);
    SingleSavings(measure);
}

// Serves both dryer types. The connection decides which figures count as entered and whether the
// specific consumption is shown; the type decides whether the nominal power is. Titles and rows up
// to the power are written in either mode, the consumptions and savings only in analysis mode.
void TCmpReport::DryerCalculation(TOrvcmpCustomMeasure& measure)
{
    const TOrvcmpEquipmentConnection connection = measure.Connection();
    // Only an existing fixed-speed compressor's flow and hours are entered here.
    const bool entered = connection == cecToExistingFixKomp;
    TextRow(Line(lnConnection), measure.ConnectionValue(), true);
    Title(Line(lnTreatedAir));
    ValueRow(Line(lnFlow), measure.AverageFlow(), 0, entered);
    ValueRow(Line(lnHours), measure.RunningHours(), 0, entered);
    // Shown for a desiccant dryer on an existing variable-speed compressor and for no other
    // pairing. The measure supplies the caption itself, as it does for the power below.
    if (measure.TypeOf() == cmtNewDessicantDryer && connection == cecToExistingVarKomp)
        ValueRow(measure.SpecificConsumptionString(), measure.SpecificConsumption(), 1, true);
    Title(measure.OptScen());
    ValueRow(Line(lnDryerLoad), measure.LoadRatio(), 1);
    ValueRow(measure.PowerKwString(), measure.PowerKw(), 1, true);
    if (measure.TypeOf() == cmtNewDryer)
        ValueRow(Line(lnDryerNominalPower), measure.NominalPowerKw(), 1, true);
    if (!Analysis)
        return;
    ValueRow(Line(lnDryerOptimized), measure.OptimizedConsumption(), 0);
    Title(measure.RefScen());
    ValueRow(Line(lnDryerReference), measure.ReferenceConsumption(), 0);
    SingleSavings(measure);
}

// Lays the drain lines and, for a stand-alone measure, the working periods side by side. The five
// rows of the period block run along the heading and the next four rows, so adding or moving a
// drain row also means renumbering the period rows passed to the helper.
void TCmpReport::DrainCalculation(TOrvcmpMeasure5& measure)
{
    const bool standAlone = measure.IsStandAlone();
    TOrvCmpAirValves& lines = measure.Valves();
    // The five drain lines take the first five item columns; the working
    // periods of a stand-alone measure, or empty cells, the rest.
    const auto row = [&](const QString& nameU, const auto& cell, int periodRow) {
        h.BeginLine();
        Label(nameU);
        for (int i = 0; i < TOrvCmpAirValves::LineCount; ++i) {
            TOrvCmpAirValve* line = i < lines.Count() ? lines.GetItem(i) : nullptr;
            if (line && line->Enabled())
                cell(*line);
            else
                Empty(1);
        }
        if (standAlone && periodRow >= 0) {
            Empty(1);
            WorkingPeriodCells(measure.Periods(), periodRow);
        } else {
            // Fills what the period block would have taken: 10 + 1 - 5 = 6 columns, the same as
            // one gap and five period columns. With the caption and the lines this gives 2 + 5 + 6
            // = 13.
            Empty(kItemColumns + 1 - TOrvCmpAirValves::LineCount);
        }
        h.EndLine();
    };

    Title(measure.OptScen());
    h.BeginLine();
    Label(Line(lnDrainLine));
    for (int i = 1; i <= TOrvCmpAirValves::LineCount; ++i)
        h.DispCenterValue(i, 1);
    if (standAlone) {
        Empty(1);
        WorkingPeriodCells(measure.Periods(), 0);
    } else {
        Empty(kItemColumns + 1 - TOrvCmpAirValves::LineCount);
    }
    h.EndLine();
    row(
        Line(lnDrainCount), [&](const TOrvCmpAirValve& l) { Number(l.NumberOf(), 0, true); }, 1);
    row(
        Line(lnDrainPressure), [&](const TOrvCmpAirValve& l) { Number(l.OperationPressure(), 0, true); }, 2);
    row(
        Line(lnPurgeTime), [&](const TOrvCmpAirValve& l) { Number(l.PurgeTime(), 1, true); }, 3);
    row(
        Line(lnOrifice), [&](const TOrvCmpAirValve& l) { Text(l.Name(), true, 1); }, 4);
    row(
        Line(lnAirPurge), [&](const TOrvCmpAirValve& l) { Number(l.AirPurge(), 1, false); }, -1);
    TextRow(Line(lnProposedDrains), measure.EquipmentNew().Name(), true);
    // With a compressor measure the consumptions are that measure's.
    if (standAlone && Analysis) {
        ValueRow(Line(lnDrainConsumption), measure.OptimizedConsumption(), 0);
        Title(measure.RefScen());
        ValueRow(Line(lnDrainConsumption), measure.ReferenceConsumption(), 0);
    }
    // Savings are written even when the measure is not stand-alone; only the two consumption rows
    // above depend on that.
    if (Analysis)
        SingleSavings(measure);
}

// Writes the connection, the air demand by period and, in analysis mode, the consumptions and
// savings. The item heading is written once, under the demand title, and serves the later
// sections, whose rows keep the same columns.
void TCmpReport::StorageCalculation(TOrvcmpMeasure6& measure)
{
    const TOrvcmpEquipmentConnection connection = measure.Connection();
    const bool entered = connection == cecToExistingFixKomp;
    const TOrvCmpAirFlowItemsMeasure& periods = measure.FlowsItems();
    const auto period = [&](int i) { return periods.Period(i); };
    const auto shown = [&](int i) { return i < periods.Count() && period(i)->Enabled(); };

    TextRow(Line(lnStorageConnection), measure.ConnectionValue(), true);
    // With a connection to the system there is no single compressor to describe, so its power and
    // flow are left out. The spans are 2 + 1 + 3, then 5 + 1 + 1, 13 in all.
    if (connection != cecToSystem) {
        h.BeginLine();
        Label(Line(lnCompressorPower));
        Number(measure.PowerKw(), 1, true);
        Empty(3);
        Label(Line(lnCompressorFlow), 4);
        Number(measure.CompressorAirFlow(), 0, true);
        Empty(1);
        h.EndLine();
    }
    Title(Line(lnAirDemand));
    ItemsHeader();
    PeriodRow(
        Line(lnFlow), shown, [&](int i) { return period(i)->AverageFlow(); }, 1, entered,
        TTotal{measure.AverageFlow(), 1});
    PeriodRow(
        Line(lnHours), shown, [&](int i) { return double(period(i)->RunningHours()); }, 0, entered,
        TTotal{double(measure.RunningHours()), 0});
    PeriodRow(
        Line(lnLoad), shown, [&](int i) { return period(i)->LoadRatio(); }, 1, false,
        TTotal{measure.LoadRatio(), 1});
    if (!Analysis)
        return;
    Title(measure.OptScen());
    PeriodRow(
        Line(lnStorageOptimized), shown, [&](int i) { return double(period(i)->OptimizedConsumption()); }, 0,
        false, TTotal{double(measure.OptimizedConsumption()), 0});
    Title(measure.RefScen());
    PeriodRow(
        Line(lnStorageReference), shown, [&](int i) { return double(period(i)->ReferenceConsumption()); }, 0,
        false, TTotal{double(measure.ReferenceConsumption()), 0});
    Title(Line(lnStorageSavings));
    PeriodRow(
        Line(lnSavings), shown, [&](int i) { return double(period(i)->KwhSavings()); }, 0, false,
        TTotal{double(measure.KwhSavings()), 0});
    SavingsRatioRow(measure);
}

}  // namespace

// Starts from the inherited lines and appends those of the builder at the end, after every table
// is closed. The tables follow the order of the measure list.
TStringList TOrvCmpProject::GetHtmlReport()
{
    TStringList result = TOrvPmeCustomProject::GetHtmlReport();
    TOrvPmeHtmlReport& h = Html();
    // Without a main project the second test is not reached and the report is written as outside
    // analysis mode, without consumptions or savings.
    TCmpReport report(h, MainProject() && MainProject()->AnalysisMode());

    // The first table holds only the description. It is opened and closed even when the
    // description is empty.
    report.Table();
    if (!Description().isEmpty())
        h.DispSubTitle(Description());
    h.EndTable();
    h.DispSpace();
    h.addTitle(QString());

    if (FAirAudit->Enabled())
        report.Audit(*FAirAudit);
    for (int i = 0; i < FMeasures->Count(); ++i) {
        TOrvcmpCustomMeasure& measure = *FMeasures->GetItem(i);
        // A selected measure is written even if it has errors, since its messages are part of its
        // table. Unselected ones leave no trace in the report.
        if (measure.Selected())
            report.Measure(measure);
    }
    result.AddStrings(h.GetLines());
    return result;
}
