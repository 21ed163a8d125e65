// The compressor summary that the refrigeration page shows.

#include "framework/base/number_text.h"
#include "framework/base/orv_types.h"
#include "framework/base/string_grid.h"
#include "models/modules/refrigeration/rfg_basics.h"
#include "models/modules/refrigeration/rfg_components.h"
#include "models/modules/refrigeration/rfg_measure_lists.h"
#include "models/modules/refrigeration/rfg_project.h"

namespace
{

using enum TOrvrfgComponentType;

// Read from the global at each call, so a change of caption language shows the next time a summary
// is drawn. Every language other than French gets the English headings.
bool French()
{
    return gCaptionLanguage == TOrvLanguage::lgFrench;
}

QString LoadCaption(TOrvrfgCalculChargeType TypeOf)
{
    return CaptionOf(RfgCalculChargeCaptions, static_cast<int>(TypeOf));
}

// Writes the summary grid of one compressor row by row.
class TKompSummary
{
public:
    // Keeps a reference to the grid, so the grid must outlive the writer. Row starts at 2 because
    // rows 0 and 1 hold the headings.
    explicit TKompSummary(TOrvStringGrid& cGrid) : Grid(cGrid) {}

    // A row of the chain: label, kW/TR, kW (kW/TR x TR), kWh and savings.
    void Values(const QString& Label, double SpecPower, double Capacity, double Energy)
    {
        // Power is not read from the list but worked out here: 0.8 kW/TR at 100 TR is shown as
        // 80.00 kW. Columns 4 and 5 stay untouched, so a row has savings only when Savings is
        // called as well.
        Grid.SetCell(0, Row, Label);
        Grid.SetCell(1, Row, FormatNum(15, 4, false, SpecPower));
        Grid.SetCell(2, Row, FormatNum(15, 2, false, SpecPower * Capacity));
        Grid.SetCell(3, Row, FormatNum(15, 0, false, Energy));
    }
    void Savings(double Komp, double Aux)
    {
        Grid.SetCell(4, Row, FormatNum(15, 0, true, Komp));
        Grid.SetCell(5, Row, FormatNum(15, 0, true, Aux));
    }
    // Start takes the figures at index 0 of the list and End those at index 1. For the reference
    // list index 0 is the state after the load reductions, which is why its chain is printed from
    // End to Start.
    void Start(const QString& Label, const TOrvrfgMesuresKomp& List)
    {
        Values(Label, List.SpecPower(0), List.Capacity(0), List.Energy(0));
    }
    void End(const QString& Label, const TOrvrfgMesuresKomp& List)
    {
        Values(Label, List.SpecPower(1), List.Capacity(1), List.Energy(1));
    }
    void Measure(const TOrvrfgMesureKomp& M)
    {
        Grid.SetCell(0, Row, M.TagSuff() + QStringLiteral(": ") + M.Desc());
        Grid.SetCell(1, Row, FormatNum(15, 4, true, M.SpecPower()));
        Grid.SetCell(2, Row, FormatNum(15, 2, true, M.Power()));
        Grid.SetCell(3, Row, FormatNum(15, 0, true, M.Energy()));
        Savings(M.kWhKomp(), M.kWhAux());
    }
    // The one place where Row moves. The other methods write to the current row and leave it
    // there, so Savings can complete a row that Start has just filled; two calls in a row leave a
    // blank line.
    void Next() { ++Row; }

    TOrvStringGrid& Grid;
    int Row = 2;
};

}  // namespace

TStringList TOrvrfgCompresseurs::GetListeSommaire() const
{
    TStringList choices;
    for (int i = 0; i < Count(); ++i)
        choices.Add(GetItem(i)->LongName());
    // This extra entry stands at index Count(), just past the compressors. With three compressors
    // the choices 0 to 2 name one each and choice 3 is the overall summary, which Sommaire(no)
    // draws for that number.
    choices.Add(RfgCaptionLine(TOrvrfgComponentType::rctCompresseur, 47));
    return choices;
}

void TOrvrfgCompresseur::Sommaire(TOrvStringGrid& Sgrid) const
{
    const TOrvrfgMesuresList& lists = MesuresList();
    const TOrvrfgMesuresKomp& reference = lists.Ref();
    const TOrvrfgMesuresKomp& efficient = lists.Eff();
    Sgrid.SetFixedCols(1);
    Sgrid.SetColCount(6);
    Sgrid.SetFixedRows(2);
    // The 10 rows besides the measures are two headings, three lines for the reference, two for
    // the actual compressor, the project line and two blank lines. Without measures the project
    // line lands on row 9, the last one.
    Sgrid.SetRowCount(lists.NbNoAuto() + 10);
    Sgrid.SetColWidth(0, 5 * Sgrid.DefaultColWidth());
    Sgrid.ClearCells();
    const QString savings = French() ? QStringLiteral("ÉÉ (kWh)") : QStringLiteral("Savings(kWh)");
    const QStringList heads{QStringLiteral("x"),
                            QStringLiteral("kW/TR"),
                            QStringLiteral("kW"),
                            QStringLiteral("kWh"),
                            savings,
                            savings};
    const QStringList kinds = French() ? QStringList{QString(),
                                                     QString(),
                                                     QStringLiteral("Installés"),
                                                     QStringLiteral("Consommés"),
                                                     QStringLiteral("Composantes"),
                                                     QStringLiteral("Auxiliaires")}
                                       : QStringList{QString(),
                                                     QString(),
                                                     QStringLiteral("Installed"),
                                                     QStringLiteral("Consumed"),
                                                     QStringLiteral("Components"),
                                                     QStringLiteral("Ancillary")};
    for (int c = 0; c < heads.size(); ++c) {
        Sgrid.SetCell(c, 0, heads[c]);
        Sgrid.SetCell(c, 1, kinds[c]);
    }
    // Replaces the "x" that the heading loop has just put in this corner, so it has to follow the
    // loop.
    Sgrid.SetCell(0, 0, TagName() + QStringLiteral(" : ") + Name());

    TKompSummary out(Sgrid);
    // The reference chain from before the load reductions back to after them.
    out.End(LoadCaption(TOrvrfgCalculChargeType::rcctAvant), reference);
    out.Next();
    // Walks the list backwards because the chain runs from index 1, before the reductions, to
    // index 0, after them.
    for (int i = reference.Count() - 1; i >= 0; --i) {
        out.Measure(*reference.Mesure(i));
        out.Next();
    }
    out.Start(LoadCaption(TOrvrfgCalculChargeType::rcctApres), reference);
    out.Savings(reference.kWhKomp(), 0);
    out.Next();
    // Repeats the figures of the row above under another caption, this time without savings, as
    // the baseline for the actual compressor.
    out.Start(RfgCaptionLine(rctCompresseur, 42), reference);
    out.Next();
    out.Next();
    // The actual compressor, then its efficiency measures.
    out.Start(RfgCaptionLine(rctCompresseur, 43), efficient);
    // The savings on this row come from the Fic() list, while its power and energy come from the
    // efficient list.
    out.Savings(lists.Fic().kWhKomp(), 0);
    out.Next();
    for (int i = 0; i < efficient.Count(); ++i) {
        out.Measure(*efficient.Mesure(i));
        out.Next();
    }
    out.End(RfgCaptionLine(rctCompresseur, 44), efficient);
    out.Next();
    out.Next();
    // Only the label and the two savings cells are filled here; the power and energy columns stay
    // empty.
    Sgrid.SetCell(0, out.Row, RfgCaptionLine(rctProjet, 19));
    out.Savings(lists.kWhKomp(), lists.kWhAux());
    // Automatic measures may add rows beyond the count.
    Sgrid.SetRowCount(std::max(Sgrid.RowCount(), out.Row + 1));
}

void TOrvrfgCompresseurs::Sommaire(int no, TOrvStringGrid& Sgrid) const
{
    // With -1 or no compressors the grid keeps whatever it showed before.
    if (no == -1 || Count() == 0)
        return;
    if (no >= 0 && no < Count() && no <= 255) {
        Compresseur(no)->Sommaire(Sgrid);
        return;
    }
    // Without a project the list of measures stays empty and only the totals are written.
    const TOrvrfgProject* project = GetProject();
    const TOrvrfgOwnMesures* measures = project ? &project->Mesures() : nullptr;
    // Borrowed pointers to the active compressor measures, in project order and used only during
    // this call. Measures of other classes fail the cast and are left out.
    std::vector<const TOrvrfgMesureKomp*> active;
    if (measures)
        for (const TOrvrfgMesure* measure : *measures)
            if (const auto* komp = dynamic_cast<const TOrvrfgMesureKomp*>(measure); komp && komp->IsActive())
                active.push_back(komp);

    Sgrid.SetFixedCols(1);
    Sgrid.SetColCount(3);
    Sgrid.SetFixedRows(2);
    // Nine rows besides the measures: two headings, five totals, a blank line and the project
    // line. This is a first size, since active measures of other list types get no row.
    Sgrid.SetRowCount(static_cast<int>(active.size()) + 9);
    Sgrid.SetColWidth(0, 4 * Sgrid.DefaultColWidth());
    Sgrid.ClearCells();
    Sgrid.SetRowCommaText(0, French() ? QStringLiteral("x,kWh,\"ÉÉ (kWh)\"")
                                      : QStringLiteral("x,kWh,Savings(kWh)"));
    Sgrid.SetCell(0, 0, RfgCaptionLine(rctCompresseur, 47));
    Sgrid.SetRowCommaText(1, French() ? QStringLiteral(",Consommés,Composantes")
                                      : QStringLiteral(",Consumed,Components"));

    int row = 2;
    // Both lambdas capture row by reference and move it on themselves, so the order of the calls
    // below is the order of the lines.
    const auto total = [&](const QString& Label, double Energy, bool WithSavings = false,
                           double Savings = 0) {
        Sgrid.AddCell(row, Label);
        Sgrid.AddCell(row, FormatNum(10, 0, false, Energy));
        if (WithSavings)
            Sgrid.AddCell(row, FormatNum(10, 0, false, Savings));
        ++row;
    };
    const auto measureRows = [&](TOrvrfgMesuresListType Kind, bool Reverse) {
        std::vector<const TOrvrfgMesureKomp*> rows;
        for (const TOrvrfgMesureKomp* measure : active)
            if (measure->TypeOfMesList() == Kind)
                rows.push_back(measure);
        // Reference measures are listed last to first, as in the summary of a single compressor,
        // to lead from the load before reduction to the load after it.
        if (Reverse)
            std::reverse(rows.begin(), rows.end());
        for (const TOrvrfgMesureKomp* measure : rows) {
            Sgrid.AddCell(row, measure->TagSuff() + QStringLiteral(": ") + measure->DescIdx());
            Sgrid.AddCell(row, FormatNum(10, 0, true, measure->Energy()));
            Sgrid.AddCell(row, FormatNum(10, 0, true, measure->EconomieskWh()));
            ++row;
        }
    };
    total(LoadCaption(TOrvrfgCalculChargeType::rcctAvant), GetTotal(8));
    measureRows(TOrvrfgMesuresListType::rmltReference, true);
    total(LoadCaption(TOrvrfgCalculChargeType::rcctApres), GetTotal(6), true, GetTotal(11));
    total(RfgCaptionLine(rctCompresseur, 42), GetTotal(6));
    measureRows(TOrvrfgMesuresListType::rmltFichTech, false);
    total(RfgCaptionLine(rctCompresseur, 43), GetTotal(10), true, GetTotal(13));
    measureRows(TOrvrfgMesuresListType::rmltEfficace, false);
    total(RfgCaptionLine(rctCompresseur, 44), GetTotal(7));
    ++row;
    Sgrid.SetCell(0, row, RfgCaptionLine(rctProjet, 19));
    // This grid has a single savings column, so the two project totals are added into one cell.
    Sgrid.SetCell(2, row, FormatNum(10, 0, false, GetTotal(3) + GetTotal(4)));
    // Fits the grid to the rows really written. With no measures the five totals take rows 2 to 6,
    // row 7 is blank and the project line is row 8, which gives 9 rows.
    Sgrid.SetRowCount(row + 1);
}
