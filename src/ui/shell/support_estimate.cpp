/*
 * Turns the financial-aid figures of the module projects into display text for two read-only grids
 * and copies the support amounts into a building study. The grid models hold formatted strings
 * rather than references to projects, so a changed project shows only after the next Fill. Rows
 * and footer travel separately: RefreshFinancialAid refills the rows, while SupportGridFooter
 * computes the totals that the caller hands to SetFooter. The test-aid pair reads and writes the
 * rates of the first project, converting between percent and fraction.
 */
#include "ui/shell/support_estimate.h"

#include "document/building/study_record.h"
#include "framework/base/number_format.h"
#include "models/modules/base/main_project.h"

#include <QFont>

namespace
{

// The caption list, the row built in Fill and the footer list must each keep this many entries, in
// the same order.
constexpr int ColumnCount = 7;

QString Whole(double Value)
{
    return FormatFloat(QStringLiteral("#,##0"), Value, gUserFormatSettings);
}

QString Ratio(double Value)
{
    return FormatFloat(QStringLiteral("##0.0"), Value, gUserFormatSettings);
}

QString Money(double Value)
{
    return FormatFloat(QStringLiteral("#,##0.00"), Value, gUserFormatSettings);
}

}  // namespace

QStringList SupportGridCaptions(bool Others)
{
    return {QStringLiteral("Module"),
            QStringLiteral("Catégorie"),
            QStringLiteral("Valide"),
            QStringLiteral("Économies (kWh)"),
            QStringLiteral("Cons. référence (kWh)"),
            QStringLiteral("Ratio d'économie (%)"),
            Others ? QStringLiteral("Coûts admissibles ($)") : QStringLiteral("Appui financier ($)")};
}

TOrvSupportGridModel::TOrvSupportGridModel(bool Others, QObject* Parent)
    : QAbstractTableModel(Parent), FOthers(Others)
{
}

void TOrvSupportGridModel::Fill(TOrvPmeProjects* Projects)
{
    // The rows change only between the begin and end of the reset, so attached views drop their
    // old indexes. The footer is left as it was and moves to the row after the new last record.
    beginResetModel();
    FRows.clear();
    for (int i = 0; Projects && i < Projects->Count(); ++i) {
        TOrvPmeCustomProject& project = *Projects->GetItem(i);
        TOrvPmeCustomFinancialAid& aid = *project.FinancialAid();
        // SavingsRatio is a fraction, so 0.125 is shown as 12.5. The last value must follow the
        // same choice as the last caption: costs for the other modules, dollars otherwise.
        FRows.push_back({project.Name(), project.Categ(),
                         project.IsValid() ? QStringLiteral("Oui") : QStringLiteral("Non"),
                         Whole(aid.GetTotalKwhSavings()), Whole(aid.GetReferenceConsumption()),
                         Ratio(aid.SavingsRatio() * 100), Money(FOthers ? aid.Costs() : aid.Dollars())});
    }
    endResetModel();
}

void TOrvSupportGridModel::SetFooter(const QStringList& Texts)
{
    // A list of nothing but empty texts, as SupportGridFooter gives for an inactive tab, is stored
    // as no footer at all, which makes rowCount drop the row.
    const bool shown = std::any_of(Texts.begin(), Texts.end(), [](const QString& t) { return !t.isEmpty(); });
    beginResetModel();
    FFooter = shown ? Texts : QStringList();
    endResetModel();
}

QString TOrvSupportGridModel::Cell(int Row, int Column) const
{
    if (Column < 0 || Column >= ColumnCount)
        return QString();
    // Project rows come first and the footer takes the index just after them: with three projects,
    // rows 0 to 2 are records and row 3 is the footer.
    if (Row >= 0 && Row < RecordCount())
        return FRows[size_t(Row)].value(Column);
    if (Row == RecordCount() && !FFooter.isEmpty())
        return FFooter.value(Column);
    return QString();
}

int TOrvSupportGridModel::rowCount(const QModelIndex& Parent) const
{
    // A table has no children below its cells, so a valid parent reports zero.
    return Parent.isValid() ? 0 : RecordCount() + (FFooter.isEmpty() ? 0 : 1);
}

int TOrvSupportGridModel::columnCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : ColumnCount;
}

QVariant TOrvSupportGridModel::data(const QModelIndex& Index, int Role) const
{
    if (!Index.isValid())
        return {};
    if (Role == Qt::DisplayRole)
        return Cell(Index.row(), Index.column());
    // Columns from 3 on hold figures and line up on the right.
    if (Role == Qt::TextAlignmentRole && Index.column() >= 3)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    // Only the footer can have this row index, so the totals appear in bold.
    if (Role == Qt::FontRole && Index.row() == RecordCount()) {
        QFont font;
        font.setBold(true);
        return font;
    }
    return {};
}

QVariant TOrvSupportGridModel::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
    if (Orientation == Qt::Horizontal && Role == Qt::DisplayRole)
        return SupportGridCaptions(FOthers).value(Section);
    return {};
}

Qt::ItemFlags TOrvSupportGridModel::flags(const QModelIndex& Index) const
{
    return Index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

QStringList SupportGridFooter(TOrvPmeMainProject* MainProject, bool Others, bool TabActive)
{
    if (!MainProject || !TabActive)
        return QStringList(ColumnCount, QString());
    // The cast gives both branches the common base type, so one reference serves either aid.
    TOrvPmeCustomFinancialAid& aid =
        Others ? static_cast<TOrvPmeCustomFinancialAid&>(MainProject->OthFinancialAid())
               : MainProject->AutFinancialAid();
    return {QStringLiteral("TOTAL:"),
            QString(),
            QString(),
            Whole(aid.GetTotalKwhSavings()),
            Whole(aid.GetReferenceConsumption()),
            QString(),
            Money(Others ? aid.Costs() : aid.Dollars())};
}

TOrvSupportLabels RefreshFinancialAid(TOrvPmeMainProject& MainProject, bool FormMode,
                                      TOrvSupportGridModel& Auto, TOrvSupportGridModel& Others,
                                      TXMLEtudeContainer* Study)
{
    Auto.Fill(FormMode ? nullptr : &MainProject.AutonomousProjects());
    Others.Fill(FormMode ? nullptr : &MainProject.OtherProjects());
    TOrvPmeOthersFinancialAid& other = MainProject.OthFinancialAid();
    const TOrvSupportLabels labels{other.DollarsFromKwhString(), other.GetDollarsFromCostsString()};
    // A building project without modules keeps the aid its calculation wrote.
    if (Study && MainProject.Projects().Count() > 0) {
        // The first three nodes take the figures of the other modules, the last two those of the
        // whole project. The node named TotalCosts receives the support derived from costs, not
        // the costs themselves.
        Study->Get_AidekWh()->Set_ValueDouble(other.DollarsFromKwh());
        Study->Get_TotalCosts()->Set_ValueDouble(other.DollarsFromCosts());
        Study->Get_AideFinanciere2()->Set_ValueDouble(other.Dollars());
        Study->Get_NetEnergySavings()->Set_ValueDouble(MainProject.TotFinancialAid().GetTotalKwhSavings());
        Study->Get_AideFinanciere()->Set_ValueDouble(MainProject.TotFinancialAid().Dollars());
    }
    return labels;
}

bool LowSavingsNoticeShown(bool FormMode, double TotalDollars, int TotalKwhSavings)
{
    // Both bounds are inclusive: 1 and 24999 show the notice, 0 and 25000 do not.
    return !FormMode && TotalDollars == 0 && TotalKwhSavings >= 1 && TotalKwhSavings <= 24999;
}

bool ReadTestAid(TOrvPmeMainProject& MainProject, TOrvTestAid& Values)
{
    // Guards the access to item 0; Values stays untouched when there is no project.
    if (MainProject.Projects().Count() == 0)
        return false;
    const TOrvPmeCustomFinancialAid& aid = *MainProject.Projects().GetItem(0)->FinancialAid();
    Values = {aid.AidperKwh(), aid.GetCostsRatio(0) * 100, aid.GetCostsRatio(1) * 100};
    return true;
}

bool WriteTestAid(TOrvPmeMainProject& MainProject, const TOrvTestAid& Values)
{
    if (MainProject.Projects().Count() == 0)
        return false;
    TOrvPmeCustomFinancialAid& aid = *MainProject.Projects().GetItem(0)->FinancialAid();
    aid.SetAidperKwh(Values.Appui);
    // Percent goes back to a fraction, the reverse of ReadTestAid: 50 is stored as 0.5. Nothing is
    // recalculated here; that is left to the caller.
    aid.SetCostsRatio(0, Values.PctRemplacement / 100);
    aid.SetCostsRatio(1, Values.PctNouvelleInstallation / 100);
    return true;
}
