// The HTML report of a lighting project: one column per zone, the value of
// each row fixed by its position in the library's row template.

#include "framework/base/number_text.h"
#include "framework/base/orv_exception.h"
#include "models/modules/base/html_report.h"
#include "models/modules/base/main_project.h"
#include "models/modules/lighting/lighting_library.h"
#include "models/modules/lighting/lighting_project.h"

#include <algorithm>

namespace
{

using enum TOrveclLuminaireType;
using enum TOrveclOptimizationMeasureType;

constexpr int kZonesByTable = 8;
// Highest template position that ZoneValue and TotalValue have a case for. A row added to the
// template beyond it still gets its label, with blank values.
constexpr int kLastRow = 102;
// Rows up to here (the status row aside) are the user's inputs.
constexpr int kLastInputRow = 80;

QString Num(double Value, int Decimals, bool BlankIfZero)
{
    return FormatNum({.Decimals = Decimals}, BlankIfZero, Value);
}

QString Blank(double Value, int Decimals)
{
    return Num(Value, Decimals, true);
}

// Gives an increase an explicit plus sign; the minus of a decrease comes with the number itself.
// With no decimals, 3 gives "+3" and -3 gives "-3".
QString SignedCell(double x, int d)
{
    const QString text = Blank(x, d);
    return x > 0 ? QLatin1Char('+') + text : text;
}

// Figure i of one luminaire, where i is an offset that ZoneValue works out from the row number.
// The existing luminaire takes offsets 0 to 9 from rows 12 to 21; the replacement takes 0 to 4
// from rows 24 to 28 and 5 to 9 from rows 32 to 36. Renumbering a case here therefore moves
// figures in both blocks.
QString LuminaireCell(const TOrvEclLuminaire& L, int i)
{
    if (!L.Enabled())
        return QString();
    const TOrvEclZone& zone = *L.Zone();
    switch (i) {
    case 0:
        return zone.IsNew() ? QString() : L.Abrev();
    case 1:
        return Blank(L.NumberOfLuminaires(), 0);
    case 2:
        return zone.IsSecurity() ? QString() : Blank(L.NumberOfLamps(), 0);
    case 3:
        return zone.IsSecurity() ? QString() : Blank(L.NumberOfLampsPerLuminaire(), 0);
    case 4:
        return L.InstallationHeightValue();
    case 5:
        // Watts per lamp and consumption pass false for BlankIfZero, unlike the counts around
        // them, so that a zero is printed.
        return Num(L.WattsPerLamp(), 1, false);
    case 6:
        return Blank(L.LumensPerWattPerLamp(), 1);
    case 7:
        return Num(L.LampsConsumption(), 0, false);
    case 8:
        return Blank(L.LampsIllumination(), 0);
    case 9:
        return Blank(L.LampsIlluminationByArea(), 0);
    default:
        return QString();
    }
}

// The list's counterpart of LuminaireCell, without the abbreviation, so the same figure has an
// offset one lower. Watts per lamp, for example, is 5 there and 4 here, and the subtractions in
// ZoneValue and TotalValue differ accordingly.
QString TotalLuminaireCell(const TOrvEclZones& T, TOrveclLuminaireType Kind, int i)
{
    switch (i) {
    case 0:
        return Blank(T.GetNumberOfLuminaires(Kind), 0);
    case 1:
        return Blank(T.GetNumberOfLamps(Kind), 0);
    case 2:
        // One decimal here and none in LuminaireCell, because the list's figure is a quotient of
        // two totals and need not be whole.
        return Blank(T.GetNumberOfLampsPerLuminaire(Kind), 1);
    case 3:
        return T.GetInstallationHeightValue(Kind);
    case 4:
        return Num(T.GetWattsPerLamp(Kind), 1, false);
    case 5:
        return Blank(T.GetLumensPerWattPerLamp(Kind), 1);
    case 6:
        return Num(T.GetLampsConsumption(Kind), 0, false);
    case 7:
        return Blank(T.GetLampsIllumination(Kind), 0);
    case 8:
        return Blank(T.GetLampsIlluminationByArea(Kind), 0);
    default:
        return QString();
    }
}

// Figure t of the measure at position j of the zone's list. An unselected measure leaves its cells
// blank, whatever values it still holds. The item is used without a null test, so j must be a
// position that exists.
QString MeasureCell(const TOrvEclZone& Z, int j, int t)
{
    const TOrvEclOptimizationMeasure* measure = Z.Measures().GetItem(j);
    if (!measure->Selected())
        return QString();
    switch (t) {
    case 0:
        return QStringLiteral("X");
    case 1:
        return Blank(measure->Pourcentage(), 1);
    case 2:
        return Blank(measure->NumberOfLuminaires(), 1);
    case 3:
        return Blank(measure->NumberOfLamps(), 1);
    case 4:
        return Blank(measure->NumberOf(), 0);
    case 5:
        return Blank(measure->NumberOfByLuminaire(), 0);
    case 6:
        return measure->IndexValue();
    case 7:
        // The factor as a gain in percent: 1.05 gives 5.00, and a neutral factor of 1 gives 0.
        return Blank((measure->EconFactor() - 1) * 100, 2);
    case 8:
        return Blank(measure->EconFactor(), 2);
    default:
        return QString();
    }
}

// Figure t of one luminous limit, where l is the ordinal of TOrveclLimitType: 0 for the minimum, 1
// for the maximum. A zone's limit list is built with both, so the lookup finds an entry for these
// two values.
QString LumensLimitCell(const TOrvEclZone& Z, int l, int t)
{
    const TOrvEclLumensLimit* limit = Z.Lumens().FindByType(static_cast<TOrveclLimitType>(l));
    switch (t) {
    case 0:
        return Blank(limit->Value(), 0);
    case 1:
        return Blank(limit->NumberOfLamps(), 1);
    case 2:
        return Blank(limit->NumberOfLuminaires(), 0);
    default:
        return QString();
    }
}

// Rows 41 to 47: the differences of a zone or of the list.
QString DifferenceCell(const TOrvEclDiffLuminaire& D, int k)
{
    // Takes the template row itself and not an offset, so the same cases serve ZoneValue and
    // TotalValue.
    switch (k) {
    case 41:
        return SignedCell(D.NumberOfLuminaires(), 0);
    case 42:
        return SignedCell(D.NumberOfLamps(), 0);
    case 43:
        return SignedCell(D.LampsConsumption(), 0);
    case 44:
        return SignedCell(D.LampsConsumptionPourcentage(), 1);
    case 45:
        return SignedCell(D.LampsIllumination(), 0);
    case 46:
        return SignedCell(D.LampsIlluminationPourcentage(), 1);
    case 47:
        return SignedCell(D.LampsIlluminationByArea(), 0);
    default:
        return QString();
    }
}

// Maps a template row to the zone's figure: blocks of consecutive rows first, by subtraction, then
// the single rows in the switch. The numbers are positions in the library's template, so inserting
// a template row shifts the meaning of those after it. A row with no case comes out blank.
QString ZoneValue(const TOrvEclZone& Z, int k)
{
    const TOrvEclLuminaire& B = Z.LumiBefore();
    const TOrvEclLuminaire& A = Z.LumiAfter();
    const TOrvEclOptimizationMeasures& measures = Z.Measures();
    // Rows 4 to 9 are three pairs of shifts and months. Row 7 gives (7 - 4) / 2 = 1 with a
    // remainder of 1, hence the months of the second period.
    if (k >= 4 && k <= 9) {
        const TOrvPmeWorkingPeriod* period = Z.Periods().GetItem((k - 4) / 2);
        return Blank((k - 4) % 2 == 0 ? period->NumberOfShifts() : period->NumberOfMonths(), 0);
    }
    if (k >= 12 && k <= 21)
        return LuminaireCell(B, k - 12);
    if (k >= 24 && k <= 28)
        return LuminaireCell(A, k - 24);
    // The replacement's figures resume at offset 5, as 32 - 27, after the utilisation factor and
    // model rows 29 to 31 that interrupt the block.
    if (k >= 32 && k <= 36)
        return LuminaireCell(A, k - 27);
    if (k >= 41 && k <= 47)
        return DifferenceCell(Z.DiffLuminaire(), k);
    if (k >= 51 && k <= 56)
        return MeasureCell(Z, 1, k - 51);
    if (k >= 57 && k <= 61)
        return MeasureCell(Z, 2, k - 57);
    if (k >= 62 && k <= 67)
        return MeasureCell(Z, 3, k - 62);
    // Minimum and maximum alternate: row 78 gives remainder 1 and quotient 1, the number of lamps
    // at the maximum.
    if (k >= 75 && k <= 80)
        return LumensLimitCell(Z, (k - 75) % 2, (k - 75) / 2);
    // Rows 85 to 89 are the measures at positions 1 to 5; the ecomAR measure has its own row, 83.
    if (k >= 85 && k <= 89)
        return Blank(measures.GetItem(k - 84)->KwhSavings(), 0);
    switch (k) {
    case 0:
        return Z.Name();
    case 1:
    case 102:
        return Z.StatusAbrev();
    case 2:
        return Z.TypeOfZoneName();
    case 3:
        return Blank(Z.Area(), 1);
    case 10:
        return Blank(Z.Periods().GetTotalHours(), 0);
    case 23:
        return Z.ActionAbrev();
    case 29:
        return A.UtilisationFactorEnabled() ? Blank(A.UtilisationFactor(), 2) : QString();
    case 30:
        return A.ModelNumber();
    case 31:
        return A.UtilisationFactorEnabled() ? Blank(Z.UtilisationFactorValue(), 3) : QString();
    case 37:
        return Blank(Z.LumensAfterPourcentage(), 1);
    case 38:
        return Blank(Z.EconFactor(), 4);
    case 39:
        return Num(Z.ReplacementConsumption(), 0, false);
    case 49:
        return MeasureCell(Z, 0, 0);
    case 50:
        return MeasureCell(Z, 0, 7);
    case 68:
        return MeasureCell(Z, 4, 0);
    case 69:
        return MeasureCell(Z, 4, 6);
    case 70:
        return MeasureCell(Z, 4, 8);
    case 71:
        return MeasureCell(Z, 5, 0);
    case 72:
        return MeasureCell(Z, 5, 6);
    case 73:
        return MeasureCell(Z, 5, 7);
    case 82:
        return Blank(Z.NewSystemSavings(), 0);
    case 83:
        return Blank(measures.FindByType(ecomAR)->KwhSavings(), 0);
    case 84:
        return Blank(measures.DetectorsSavings(), 0);
    case 90:
        return Blank(measures.KwhSavings(), 0);
    case 91:
        return Blank(Z.KwhSavings(), 0);
    case 93:
        return Blank(Z.ReferenceConsumption(), 0);
    case 94:
        return Blank(Z.SavingsRatio(), 1);
    case 95:
        return Blank(Z.BonusDollars(), 2);
    case 96:
        return Blank(Z.TalvoBonusPourcentage(), 1);
    case 97:
        return Blank(Z.TalvoBonusHours(), 0);
    case 98:
        return Z.HalvekCode();
    case 99:
    // Rows 99 and 100 are the cost types 0 and 1.
    case 100:
        return Blank(Z.GetCostsByType(k - 99), 2);
    case 101:
        return Blank(Z.Costs(), 2);
    default:
        return QString();
    }
}

// The total column's counterpart of ZoneValue, using the same row numbers. Rows that cannot be
// summed or averaged, such as names, statuses and model numbers, have no case and stay blank.
QString TotalValue(const TOrvEclZones& T, int k)
{
    if (k >= 13 && k <= 21)
        return TotalLuminaireCell(T, ecltBefore, k - 13);
    if (k >= 25 && k <= 28)
        return TotalLuminaireCell(T, ecltAfter, k - 25);
    if (k >= 32 && k <= 36)
        return TotalLuminaireCell(T, ecltAfter, k - 28);
    if (k >= 41 && k <= 47)
        return DifferenceCell(T.DiffLuminaire(), k);
    // Row 85 becomes the value 1, ecomDP. ZoneValue reads the same row by list position, so the
    // two columns agree as long as the measure list follows the order of the enumeration.
    if (k >= 85 && k <= 89)
        return Blank(T.GetMeasuresSavings(static_cast<TOrveclOptimizationMeasureType>(k - 84)), 0);
    switch (k) {
    case 3:
        return Blank(T.Area(), 1);
    case 37:
        return Blank(T.LumensAfterPourcentage(), 1);
    case 38:
        return Blank(T.EconFactor(), 4);
    case 39:
        return Blank(T.ReplacementConsumption(), 0);
    case 82:
        return Blank(T.NewSystemSavings(), 0);
    case 83:
        return Blank(T.GetMeasuresSavings(ecomAR), 0);
    case 84:
        return Blank(T.DetectorsSavings(), 0);
    case 90:
        return Blank(T.MeasuresKwhSavings(), 0);
    case 91:
        return Blank(T.kWhSavings(), 0);
    case 93:
        return Blank(T.ReferenceConsumption(), 0);
    case 94:
        return Blank(T.SavingsRatio(), 1);
    case 95:
        return Blank(T.BonusDollars(), 2);
    case 99:
    case 100:
        return Blank(T.GetCostsByType(k - 99), 2);
    case 101:
        return Blank(T.Costs(), 2);
    default:
        return QString();
    }
}

// A value, or a mark when the figure cannot be computed (beyond 32 bits),
// which the project's error lines explain.
template <class F> TOrvHtmlText Cell(F Value)
{
    QString text;
    // The callers pass a lambda and not a finished text, so the figure is computed inside this
    // try. An overflow then costs one cell and not the whole report; exceptions of other types
    // still pass through.
    try {
        text = Value();
    } catch (const EOrvException&) {
        text = QStringLiteral("?");
    }
    return text.isEmpty() ? TOrvHtmlText::Space() : TOrvHtmlText(text);
}

struct TReportRow
{
    QString Name;
    int Level = 0;
    int Depth = 0;
};

// Name=Code: the tens of the code are the row's level (1 always, 2 in
// analysis mode), the units its depth (0 a title row); a code that is not
// a number reads 0.
TReportRow ReportRow(const QString& Line)
{
    // For example, "Surface=12" gives level 1 and depth 2. A line without "=" gives level 0 and
    // depth 0, hence a title shown in both modes.
    const qsizetype equal = Line.indexOf(u'=');
    const QString name = equal < 0 ? Line : Line.left(equal);
    bool ok = false;
    const int code = equal < 0 ? 0 : Line.mid(equal + 1).trimmed().toInt(&ok);
    return {name, ok ? code / 10 : 0, ok ? code % 10 : 0};
}

}  // namespace

// Starts from the base class's lines and appends one table per group of up to eight zones. The
// tables share one html builder, so its lines are added to the list and the builder is cleared
// before the next group. A project without zones adds no table.
TStringList TOrvEclProject::GetHtmlReport()
{
    TStringList list = TOrvPmeCustomProject::GetHtmlReport();
    TOrvPmeHtmlReport& html = Html();
    // Highest row level shown. A project without a main project is treated as not being in
    // analysis mode.
    const int col = MainProject() && MainProject()->AnalysisMode() ? 2 : 1;
    const QStringList& rows = EclLibrary().ReportRows();
    const int count = FZones->Count();
    for (int first = 0; first < count; first += kZonesByTable) {
        const int last = std::min(first + kZonesByTable - 1, count - 1);
        // The total column belongs to the last group, and a lone zone gets none because the total
        // would repeat it. Nine zones make a table of eight without a total, then a table of one
        // zone with it.
        const bool total = count >= 2 && last == count - 1;
        const int n = last - first + 1;
        html.InitTable(n, true, false, total, 160, 0, 88, 1, 1);
        if (first == 0 && !Description().isEmpty())
            html.DispSubTitle(Description());
        html.DispItemsLine(EclLibString(17), n, total ? TOrvHtmlText(EclLibString(0)) : TOrvHtmlText(), first + 1);
        for (int k = 0; k < rows.size(); ++k) {
            // k advances over title rows and skipped rows too, so a row keeps its number in both
            // modes. Filtering the rows before this loop would break the link with ZoneValue and
            // TotalValue.
            const TReportRow row = ReportRow(rows.at(k));
            if (row.Level > col)
                continue;
            if (row.Depth == 0) {
                html.DispTitle(row.Name, 0);
                continue;
            }
            html.BeginLine();
            // Titles, of depth 0, were handled above; depth 1 indents by one space and depth 2 by
            // three.
            html.DispName(TOrvHtmlText::Markup(QStringLiteral("&nbsp;").repeated(2 * row.Depth - 1)) +
                              TOrvHtmlText(row.Name),
                          1);
            // Marks the cells that hold user input. The row at position 1 is the computed status
            // and is left out, and the total column passes false.
            const bool input = row.Level == 1 && k != 1 && k <= kLastInputRow;
            for (int z = first; z <= last; ++z) {
                const TOrvEclZone& zone = *FZones->GetItem(z);
                html.DispValue(Cell([&] { return k <= kLastRow ? ZoneValue(zone, k) : QString(); }), input, 1, 1);
            }
            if (total)
                html.DispValue(Cell([&] { return k <= kLastRow ? TotalValue(*FZones, k) : QString(); }), false, 1,
                               1);
            html.EndLine();
        }
        html.EndTable();
        list.AddStrings(html.GetLines());
        html.Clear();
        // Only the second table is preceded by a separator.
        if (first == 0 && last < count - 1) {
            // Written after the clear, so the separator comes out ahead of the next table's own
            // lines.
            html.DispLine(1);
            html.addTitle(QString());
        }
    }
    return list;
}
