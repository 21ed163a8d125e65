/*
 * Hands variable lines down from the calculation list to each enabled calculation and on to its
 * rules, and gathers the rules' summary lines along the same path. Disabled calculations take part
 * in neither.
 */
#include "simulation/project/sim_calculation.h"

#include "framework/controls/value_list_editor.h"
#include "framework/model/var_list.h"
#include "simulation/model/schedule_names.h"
#include "simulation/project/folder_file_lines.h"

void TOrvCustomCalculation::LoadVar(const TStringList& Lines)
{
    // The rules are called without a null test, so FRules must hold no empty pointer.
    for (const std::unique_ptr<IOrvRule>& rule : FRules)
        rule->LoadAddOnSavings(Lines);
}

void TOrvCustomCalculation::AddRunSummary(TStringList& Lines) const
{
    for (const std::unique_ptr<IOrvRule>& rule : FRules)
        rule->AddRunSummary(Lines);
}

void TOrvCalculations::LoadVar(TStringList& Lines, const QString& LibraryFolder)
{
    SharedKeyValueEditor().LoadConfig(QStringLiteral("G.CALCUL"));
    // Without the file there is no analysis library to stand in for it.
    TStringList own;
    // Appended before the calculations load, so they see these lines after the caller's own. Lines
    // is the caller's list and still holds them after the call.
    if (ReadFolderFileLines(LibraryFolder, QStringLiteral("varCalc.txt"), own))
        Lines.AddStrings(own);
    for (TOrvCustomCalculation* calculation : *this)
        if (calculation->Enabled())
            calculation->LoadVar(Lines);
}

void TOrvCalculations::ExportValues(TStringList& Lines) const
{
    for (const TOrvCustomCalculation* calculation : *this)
        if (calculation->Enabled())
            calculation->AddRunSummary(Lines);
}

void TOrvCalculations::Vlist(TOrvvarList& sl)
{
    TOrvObjectListOf::Vlist(sl);
    sl.AddNodeAndTitle(ClassName());
    sl.addFmt(QStringLiteral("IsValid"), GetIsValid(), false);
    sl.addFmt(QStringLiteral("RunOk"), GetRunOk(), false);
    sl.addFmt(QStringLiteral("RunStop"), GetRunStop(), false);
    sl.DecLevel();
}
