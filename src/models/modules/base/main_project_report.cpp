// The HTML report of the whole application.

#include "framework/base/number_text.h"
#include "framework/template/input_file.h"
#include "models/modules/base/main_project.h"
#include "models/modules/base/pme_library.h"

#include <functional>

namespace
{

// Shorthand for a numbered string of the module library; the bare numbers passed to it below are
// these indexes.
QString S(int n)
{
    return PmeLibString(n);
}

QString Money(double Value)
{
    return FormatNum({.Decimals = 2}, false, Value) + QStringLiteral(" $");
}

QString Kwh(double Value)
{
    return FormatNum({.Decimals = 0}, false, Value) + QStringLiteral(" kWh");
}

// Caption 17 of the lighting model's strings: its measure column is named
// differently.
QString LightingString(int n)
{
    const TOrvCustomInputFile* part = PmeTypeInputFiles(TOrvPmeProjectType::pptEclairage);
    // Without the lighting part, or when its list has n or fewer lines, the caption is an empty
    // string and the heading cell is still written. Only the upper bound is tested, so n must be
    // zero or more.
    if (!part)
        return QString();
    const TStringList lines = part->GetStrings(QStringLiteral("S.STRG"));
    return n < lines.Count() ? lines[n] : QString();
}

// The cells of the report as the builder writes them, with the names the
// report's layout is described in.
class TReportWriter
{
public:
    // Keeps a reference, so the writer must not outlive the builder.
    explicit TReportWriter(TOrvPmeHtmlReport& Html) : h(Html) {}

    // The value width comes before the name width here, while InitTable takes the name width
    // first. Both are plain ints, so a swapped pair would still compile.
    void Table(int Columns, bool Title, int widValue, int widName)
    {
        h.InitTable(Columns, Title, false, false, widName, 0, widValue, 1, 1);
    }
    void Centred(const TOrvHtmlText& Text, int Span) { h.DispCenterValue(Text, Span); }
    void Centred(int Number, int Span) { h.DispCenterValue(Number, Span); }
    // Alignment, span and input flag come in the reverse of the order DispValue expects. Ints and
    // bools convert into each other silently, so keep the mapping in step when either signature
    // changes.
    void Text(const TOrvHtmlText& Text, int Align, int Span, bool Input)
    {
        h.DispValue(Text, Input, Span, Align);
    }
    void Number(double Value, int Decimals, bool BlankZero, int Align, int Span, bool Input)
    {
        h.DispValue(Value, Decimals, BlankZero, Input, Span, Align);
    }
    // Cells runs once, between the start and the end of the line and before Row returns. That is
    // why callers can capture locals by reference and even count inside a cell.
    void Row(const std::function<void()>& Cells)
    {
        h.BeginLine();
        Cells();
        h.EndLine();
    }

    // Left public because titles, errors, spaces and table ends are written straight to the
    // builder, in sequence with the rows.
    TOrvPmeHtmlReport& h;
};

// The support block of an autonomous project in detail mode.
void WriteSupport(TReportWriter& w, TOrvPmeCustomFinancialAid& aid, int n)
{
    w.h.DispTitle(S(22), 3);
    // Without costs the closing row is the only one, so it shows how the amount follows from the
    // energy savings. With costs that text has its own row above, and the label is replaced by the
    // total's caption.
    QString label = aid.DollarsFromKwhString();
    if (aid.HaveCosts()) {
        w.Row([&] {
            w.Centred(S(23), n);
            w.Text(aid.DollarsFromKwhString(), 1, 3, false);
            w.Text(Money(aid.DollarsFromKwh()), 1, 3, false);
        });
        // One row per cost type whose ratio is above zero; type 1 carries an extra caption after
        // the common one.
        for (int type = 0; type < 2; ++type) {
            if (aid.GetCostsRatio(type) <= 0)
                continue;
            w.Row([&] {
                w.Centred(type == 0 ? S(24) : S(24) + QStringLiteral(" - ") + S(41), n);
                w.Text(aid.DollarsFromCostsByTypeString(type), 1, 3, false);
                w.Text(Money(aid.GetDollarsFromCostsByType(type)), 1, 3, false);
            });
        }
        // The subtotal appears only when both cost types had a row above; with a single type it
        // would just repeat that row.
        if (aid.GetCostsRatio(0) > 0 && aid.GetCostsRatio(1) > 0) {
            w.Row([&] {
                w.Centred(S(24), n);
                w.Centred(S(21), 3);
                w.Text(Money(aid.DollarsFromCosts()), 1, 3, false);
            });
        }
        label = S(26);
    }
    // The closing row spans n + 6 like the rows above, with the amount taking the place of the 3 +
    // 3 for calculation and amount.
    w.Row([&] {
        w.Centred(label, n);
        w.Text(Money(aid.GetDollarsBrut()), 1, 6, false);
    });
}

// The summary of several projects: reference, savings, a money figure and,
// in detail, the savings ratio.
void WriteSummary(TReportWriter& w, bool D, int Title, int MoneyCaption, TOrvPmeCustomFinancialAid& aid,
                  double Money)
{
    // Detail mode needs a fourth column for the savings ratio, which both rows below fill under
    // the same condition.
    w.Table(D ? 4 : 3, false, 96, 0);
    w.h.DispTitle(S(Title) + QStringLiteral(" - ") + S(21), 5);
    w.Row([&] {
        for (const int n : {38, 20, MoneyCaption})
            w.Centred(S(n), 1);
        if (D)
            w.Centred(S(27), 1);
    });
    w.Row([&] {
        w.Number(aid.GetReferenceConsumption(), 0, false, 2, 1, false);
        w.Number(aid.GetTotalKwhSavings(), 0, false, 2, 1, false);
        // Money is the parameter here and hides the formatting function of that name, so the
        // figure goes through Number and has no dollar sign.
        w.Number(Money, 2, false, 2, 1, false);
        if (D)
            w.Number(aid.SavingsRatio() * 100, 1, false, 2, 1, false);
    });
    w.h.EndTable();
}

}  // namespace

// Writes the autonomous section, the section of the other projects and the totals, in that order.
// The first two are left out when they have no project, the totals are written in every case.
// AddMeasures is not called here, so the collected records are shown as they were last gathered.
TStringList TOrvPmeMainProject::GetHtmlReport()
{
    TOrvPmeHtmlReport& h = *FHtmlReport;
    TReportWriter w(h);
    // The builder is a shared member that outlives this call, so it is reset before the first
    // title is written.
    h.InitVar();
    h.Clear();
    h.addTitle(QString());

    TOrvPmeProjects& aut = *FAutonomousProjects;
    // True for a single autonomous project that is a refrigeration one with IsOtherUtility set.
    // The count is tested first, so GetItem(0) is reached only when there is an item.
    const bool F = aut.Count() == 1 && aut.GetItem(0)->TypeOf() == TOrvPmeProjectType::pptRefrigeration &&
                   aut.GetItem(0)->IsOtherUtility();
    // The special case F turns detail off even in analysis mode, so D and F are never both true;
    // the choice of totals at the end relies on this.
    const bool D = FAnalysisMode && !F;

    if (aut.Count() > 0) {
        if (aut.Count() > 1) {
            w.Table(D ? 16 : 8, true, 56, 16);
            h.DispTitle(S(15), 0);
            h.EndTable();
            h.DispSpace();
        }
        for (int p = 0; p < aut.Count(); ++p) {
            TOrvPmeCustomProject& project = *aut.GetItem(p);
            const bool air = project.TypeOf() == TOrvPmeProjectType::pptCompression;
            // Only a compression project standing alone gets the wider table, with two more
            // columns for its costs.
            const bool C = air && aut.Count() == 1;
            // The spans of a row add up to one more than this count: 5 + 4 = 9 for 8 columns, 9 +
            // 4 * 2 = 17 for 16, and 19 for the 18 of a lone compression project.
            w.Table(D && C ? 18 : D ? 16 : 8, true, 56, 16);
            h.DispTitle(project.Categ(), 5);
            h.DispTitle(S(3), 3);
            w.Row([&] {
                w.Centred(S(17), 5);
                w.Centred(project.TypeOf() == TOrvPmeProjectType::pptEclairage ? LightingString(17) : S(18),
                          4);
                if (D) {
                    for (const int n : {28, 19, 20, 27})
                        w.Centred(S(n), 2);
                    if (air)
                        w.Centred(S(40), 2);
                }
            });
            const TOrvPmeOwnEEEmeasures& records = project.EEEmeasures();
            for (int i = 0; i < records.Count(); ++i) {
                const TOrvPmeEEEmeasure& m = *records.GetItem(i);
                // Number and name span 1 + 4, matching the heading of 5 above them; a change to
                // one span needs the same change in the heading and the total row.
                w.Row([&] {
                    w.Centred(i + 1, 1);
                    w.Text(m.Name(), 0, 4, true);
                    w.Text(m.Info().Equipment(), 0, 4, true);
                    if (D) {
                        w.Text(m.HalvekCode(), 1, 2, true);
                        w.Number(m.ReferenceConsumption(), 0, true, 2, 2, true);
                        w.Number(m.KwhSavings(), 0, true, 2, 2, true);
                        w.Number(m.SavingsRatio() * 100, 1, true, 2, 2, true);
                        if (air)
                            w.Number(m.Costs(), 2, true, 2, 2, true);
                    }
                });
            }
            if (D) {
                w.Row([&] {
                    // 11 covers number, name, equipment and code (1 + 4 + 4 + 2), which puts the
                    // totals under their own columns.
                    w.Centred(S(21), 11);
                    w.Number(records.ReferenceConsumption(), 0, false, 2, 2, false);
                    w.Number(records.KwhSavings(), 0, false, 2, 2, false);
                    w.Number(records.SavingsRatio() * 100, 1, false, 2, 2, false);
                    if (air)
                        w.Number(records.Costs(), 2, false, 2, 2, false);
                });
                // A project may have no financial aid object, and then has no support block. The
                // caption span grows from 11 to 13 with the cost column, so that 13 + 6 = 19 fills
                // the row.
                if (TOrvPmeCustomFinancialAid* aid = project.FinancialAid())
                    WriteSupport(w, *aid, C ? 13 : 11);
            }
            // The error count is shown in both modes, the numbered messages only in detail.
            if (project.HaveErrors()) {
                h.DispErrors(project.NbErrors());
                if (D) {
                    const TStringList& errors = project.ListErrors();
                    for (int e = 0; e < errors.Count(); ++e)
                        h.DispTitle(QString::number(e + 1) + QStringLiteral(" : ") + errors[e], 5);
                }
            }
            h.EndTable();
            h.DispSpace();
        }
        if (aut.Count() > 1)
            WriteSummary(w, D, 15, 39, *FAutFinancialAid, FAutFinancialAid->Dollars());
    }

    TOrvPmeProjects& oth = *FOtherProjects;
    if (oth.Count() > 0) {
        // The headings span 5 + 2 + 3 + 2 + 2 = 14, and the five detail columns of 2 bring this to
        // 24.
        const int c = D ? 24 : 14;
        if (oth.Count() > 1) {
            w.Table(c, false, 40, 0);
            h.DispTitle(S(30), 0);
            h.EndTable();
            h.DispSpace();
        }
        // Walks the numeric values of the enum, so the order of the enumerators is the order of
        // the tables, and a type gets a table here only when its value lies between these two.
        for (int t = static_cast<int>(TOrvPmeProjectType::pptPompEFV);
             t <= static_cast<int>(TOrvPmeProjectType::pptGeneral); ++t) {
            TOrvPmeTypeProjects* projects =
                FProjectsList.GetProjectsOfType(static_cast<TOrvPmeProjectType>(t));
            // Covers both a value that has no list and a list without projects.
            if (!projects || projects->Count() == 0)
                continue;
            w.Table(c, false, 40, 0);
            h.DispTitle(projects->Categ(), 5);
            h.DispTitle(S(3), 3);
            w.Row([&] {
                w.Centred(S(17), 5);
                w.Centred(S(31), 2);
                w.Centred(S(18), 3);
                w.Centred(S(32), 2);
                w.Centred(S(33), 2);
                if (D) {
                    for (const int n : {28, 19, 20, 34, 27})
                        w.Centred(S(n), 2);
                }
            });
            // Numbered across the projects of the type.
            int number = 0;
            for (int p = 0; p < projects->Count(); ++p) {
                const TOrvPmeOwnEEEmeasures& records = projects->GetItem(p)->EEEmeasures();
                for (int i = 0; i < records.Count(); ++i) {
                    const TOrvPmeEEEmeasure& m = *records.GetItem(i);
                    w.Row([&] {
                        // The count advances inside the cell callback, so it depends on Row
                        // calling it exactly once.
                        w.Centred(++number, 1);
                        w.Text(m.Name(), 0, 4, true);
                        w.Text(m.Info().System(), 0, 2, true);
                        w.Text(m.Info().Equipment(), 0, 3, true);
                        w.Text(m.Info().EquipmentNumber(), 0, 2, true);
                        w.Text(m.Info().DateString(), 1, 2, true);
                        if (D) {
                            w.Text(m.HalvekCode(), 1, 2, true);
                            w.Number(m.ReferenceConsumption(), 0, false, 2, 2, false);
                            w.Number(m.KwhSavings(), 0, false, 2, 2, false);
                            w.Number(m.Costs(), 2, false, 2, 2, false);
                            w.Number(m.SavingsRatio() * 100, 1, false, 2, 2, false);
                        }
                    });
                }
            }
            if (D) {
                // These are the records gathered from all projects of the type, so the row totals
                // the whole table and not just the last project.
                TOrvPmeCollectedEEEmeasures& collected = projects->EEEmeasures();
                w.Row([&] {
                    // Runs only in detail, where c is 24: an empty cell of 14, the caption over 2
                    // and four figures of 2 fill the row.
                    w.Centred(QString(), c - 10);
                    w.Centred(S(21), 2);
                    w.Number(collected.ReferenceConsumption(), 0, false, 2, 2, false);
                    w.Number(collected.KwhSavings(), 0, false, 2, 2, false);
                    w.Number(collected.Costs(), 2, false, 2, 2, false);
                    w.Number(collected.SavingsRatio() * 100, 1, false, 2, 2, false);
                });
            }
            h.EndTable();
            h.DispSpace();
        }
        TOrvPmeOthersFinancialAid& aid = *FOthFinancialAid;
        if (oth.Count() > 1) {
            // The money figure is the costs here, whereas the autonomous summary passes the aid in
            // dollars; the caption number changes with it.
            WriteSummary(w, D, 30, 40, aid, aid.Costs());
            h.DispSpace();
        }
        if (D) {
            w.Table(5, false, 96, 0);
            h.DispTitle(S(22), 5);
            w.Row([&] {
                w.Centred(S(23), 2);
                w.Text(aid.DollarsFromKwhString(), 1, 2, false);
                w.Text(Money(aid.DollarsFromKwh()), 1, 1, false);
            });
            w.Row([&] {
                w.Centred(S(36), 2);
                w.Text(aid.GetDollarsFromCostsString(), 1, 2, false);
                w.Text(Money(aid.DollarsFromCosts()), 1, 1, false);
            });
            w.Row([&] {
                w.Centred(S(26), 2);
                w.Text(Money(aid.Dollars()), 1, 3, false);
            });
            h.EndTable();
            h.DispSpace();
        }
    }

    TOrvPmeMainFinancialAid& tot = *FTotFinancialAid;
    // Detail puts four pairs of caption and value on one line, hence 8 columns; the other forms
    // use one pair per line.
    w.Table(D ? 8 : 2, false, 114, 0);
    h.DispTitle(S(35), 0);
    if (D) {
        w.Row([&] {
            w.Centred(S(42), 1);
            w.Text(Money(tot.Costs()), 1, 1, false);
            w.Centred(S(7), 1);
            w.Text(Kwh(tot.GetReferenceConsumption()), 1, 1, false);
            w.Centred(S(4), 1);
            w.Text(Kwh(tot.GetTotalKwhSavings()), 1, 1, false);
            w.Centred(S(5), 1);
            w.Text(Money(tot.Dollars()), 1, 1, false);
        });
    } else if (F) {
        // The special refrigeration case shows energy figures and the savings ratio, and no money.
        w.Row([&] {
            w.Centred(S(4), 1);
            w.Text(Kwh(tot.GetTotalKwhSavings()), 1, 1, false);
        });
        w.Row([&] {
            w.Centred(S(7), 1);
            w.Text(Kwh(tot.GetReferenceConsumption()), 1, 1, false);
        });
        w.Row([&] {
            w.Centred(S(43), 1);
            w.Text(FormatNum({.Decimals = 1}, false, tot.SavingsRatio() * 100) + QStringLiteral(" %"), 1, 1,
                   false);
        });
    } else {
        w.Row([&] {
            w.Centred(S(5), 1);
            w.Text(Money(tot.Dollars()), 1, 1, false);
        });
    }
    if (D) {
        // At most one message is written, the first that applies: errors, then the energy minimum,
        // then the aid minimum. With a reference consumption of zero the energy minimum is passed
        // over, but the aid minimum is still tested.
        const int errors = GetNbErrors();
        if (errors > 0)
            h.DispErrors(QString::number(errors) + u' ' + S(errors == 1 ? 9 : 29));
        else if (!tot.HaveMinimumKwh() && tot.GetReferenceConsumption() > 0)
            h.DispErrors(S(4) + QStringLiteral(" < ") +
                         FormatNum({.Decimals = 0, .Precision = 10}, false, tot.KwhMinimum()) +
                         QStringLiteral(" kWh"));
        else if (!tot.HaveMinimumDollars())
            h.DispErrors(S(5) + QStringLiteral(" < ") +
                         FormatNum({.Decimals = 0, .Precision = 10}, false, tot.AidMinimum()) +
                         QStringLiteral(" $"));
    }
    h.EndTable();
    return h.GetLines();
}

QString TOrvPmeMainProject::GetHtmlReportString()
{
    // Builds the whole report again on each call, which also resets the shared builder.
    return GetHtmlReport().Text();
}
