/*
 * Computes the three supports shown for a main project: one sums the supports of its valid
 * autonomous projects, one is worked out on the pooled savings of the other projects, and the
 * total adds those two. The getters of savings, consumption and dollars recompute from the
 * projects and store the result in a field; while Locked() they give the stored figure untouched.
 * The dollars flow from the bottom up: the total asks the two partial rules of the main project,
 * which in turn look at their project lists. Costs and minimums have to be in place first, through
 * Execute and InitVar.
 */
#include "models/modules/base/aggregate_financial_aid.h"

#include "models/modules/base/checked_sum.h"
#include "models/modules/base/main_project.h"
#include "models/modules/base/pme_library.h"

namespace
{

// The sum of the rules' supports of the valid projects of the list.
double ValidProjectsDollars(TOrvPmeProjects* list)
{
    // A null list gives 0, because the loop condition tests the pointer before Count().
    double total = 0;
    for (int i = 0; list && i < list->Count(); ++i) {
        TOrvPmeCustomProject* project = list->GetItem(i);
        // A project with errors, or one that has no rule yet, adds nothing to the sum.
        if (project->GetIsValid() && project->FinancialAid())
            total += project->FinancialAid()->GetDollarsBrut();
    }
    return total;
}

// The sum of one whole-number figure of the rules of the valid projects.
int ValidProjectsSum(TOrvPmeProjects& projects, int (TOrvPmeCustomFinancialAid::*Figure)(),
                     const QString& What)
{
    // Figure points to a virtual getter, so the call through it still reaches the override of the
    // project's own rule. A sum past the range of int raises an exception that cites What.
    int total = 0;
    for (int i = 0; i < projects.Count(); ++i) {
        TOrvPmeCustomProject* project = projects.GetItem(i);
        if (project->GetIsValid() && project->FinancialAid())
            total = detail::CheckedAdd(total, (project->FinancialAid()->*Figure)(), What);
    }
    return total;
}

}  // namespace

TOrvPmeAggregateFinancialAid::TOrvPmeAggregateFinancialAid(TOrvPmeMainProject* cMainProject,
                                                           const QString& cTitle, const QString& cTag)
    : TOrvPmeCustomFinancialAid(cMainProject, cTitle)
{
    // The three rules write into the same text, the main project's Values(), so they need distinct
    // tags to keep their figures apart.
    SetAidTag(cTag);
}

int TOrvPmeAggregateFinancialAid::GetTotalKwhSavings()
{
    // When locked or without a list, the field is left alone and the last stored figure is
    // returned.
    if (!Locked() && GetProjectList())
        FTotalKwhSavings = GetProjectList()->EEEmeasures().KwhSavings();
    return FTotalKwhSavings;
}

int TOrvPmeAggregateFinancialAid::GetReferenceConsumption()
{
    if (!Locked() && GetProjectList())
        FReferenceConsumption = GetProjectList()->EEEmeasures().ReferenceConsumption();
    return FReferenceConsumption;
}

QString TOrvPmeAggregateFinancialAid::GetCateg()
{
    return GetProjectList() ? GetProjectList()->Categ() : QString();
}

TOrvMemIniFile* TOrvPmeAggregateFinancialAid::GetValuesList()
{
    return FMainProject ? &FMainProject->Values() : nullptr;
}

void TOrvPmeAggregateFinancialAid::Execute()
{
    TOrvPmeCustomFinancialAid::Execute();
    TOrvPmeProjects* list = GetProjectList();
    // With no project or a single one, the costs are left as the base's Execute set them.
    if (Locked() || !list || list->Count() < 2)
        return;
    // Zeroed before adding, so that a second Execute does not count the costs twice. Two projects
    // with type 0 costs of 300 and 500 give 800 here.
    FCostsByType = {};
    for (int p = 0; p < list->Count(); ++p) {
        TOrvPmeCustomFinancialAid* aid = list->GetItem(p)->FinancialAid();
        for (int i = 0; aid && i < 2; ++i)
            FCostsByType[static_cast<std::size_t>(i)] += aid->GetCostsByType(i);
    }
}

// ---------------------------------------------------------------------------

TOrvPmeAutonomousFinancialAid::TOrvPmeAutonomousFinancialAid(TOrvPmeMainProject* cMainProject)
    : TOrvPmeAggregateFinancialAid(cMainProject, QStringLiteral("AutFinancialAid"),
                                   QStringLiteral("AUTFINAID"))
{
}

TOrvPmeProjects* TOrvPmeAutonomousFinancialAid::GetProjectList()
{
    return FMainProject ? &FMainProject->AutonomousProjects() : nullptr;
}

double TOrvPmeAutonomousFinancialAid::GetDollarsBrut()
{
    if (!Locked())
        FDollarsBrut = ValidProjectsDollars(GetProjectList());
    return FDollarsBrut;
}

// ---------------------------------------------------------------------------

TOrvPmeOthersFinancialAid::TOrvPmeOthersFinancialAid(TOrvPmeMainProject* cMainProject)
    : TOrvPmeAggregateFinancialAid(cMainProject, QStringLiteral("OthFinancialAid"),
                                   QStringLiteral("OTHFINAID"))
{
}

TOrvPmeProjects* TOrvPmeOthersFinancialAid::GetProjectList()
{
    return FMainProject ? &FMainProject->OtherProjects() : nullptr;
}

double TOrvPmeOthersFinancialAid::GetDollarsBrut()
{
    if (Locked())
        return FDollarsBrut;
    TOrvPmeProjects* list = GetProjectList();
    // The 0 is stored as well as returned, so an amount from an earlier calculation does not
    // survive a library fault or an invalid list.
    if (FLibraryFault || !list || !list->IsValid()) {
        FDollarsBrut = 0;
        return FDollarsBrut;
    }
    // The amount from the savings is the starting point and the caps can only lower it. With 12000
    // from kWh, 9000 from costs and a maximum of 10000, the result is 9000; without costs it is
    // 10000. A maximum of 0 or less means no cap.
    double dollars = DollarsFromKwh();
    if (HaveCosts())
        dollars = std::min(dollars, GetDollarsFromCostsByType(0));
    if (FAidMaximum > 0)
        dollars = std::min(dollars, FAidMaximum);
    FDollarsBrut = dollars;
    return FDollarsBrut;
}

// ---------------------------------------------------------------------------

TOrvPmeMainFinancialAid::TOrvPmeMainFinancialAid(TOrvPmeMainProject* cMainProject)
    : TOrvPmeAggregateFinancialAid(cMainProject, QStringLiteral("TotFinancialAid"),
                                   QStringLiteral("TOTFINAID"))
{
}

double TOrvPmeMainFinancialAid::GetDollarsBrut()
{
    if (Locked())
        return FDollarsBrut;
    // Set to 0 first, so this is the answer when the minimum of kWh is not reached. Past the
    // minimum, both partial supports are recomputed by their own getters unless they are locked.
    FDollarsBrut = 0;
    if (FMainProject && HaveMinimumKwh())
        FDollarsBrut = FMainProject->AutFinancialAid().GetDollarsBrut()
                     + FMainProject->OthFinancialAid().GetDollarsBrut();
    return FDollarsBrut;
}

int TOrvPmeMainFinancialAid::GetTotalKwhSavings()
{
    // Replaces the sum over one list's collected records by a sum over the rules of the valid
    // projects, autonomous and other ones together.
    if (!Locked() && FMainProject)
        FTotalKwhSavings = ValidProjectsSum(FMainProject->Projects(),
                                            &TOrvPmeCustomFinancialAid::GetTotalKwhSavings,
                                            QStringLiteral("TotalKwhSavings"));
    return FTotalKwhSavings;
}

int TOrvPmeMainFinancialAid::GetReferenceConsumption()
{
    if (!Locked() && FMainProject)
        FReferenceConsumption = ValidProjectsSum(FMainProject->Projects(),
                                                 &TOrvPmeCustomFinancialAid::GetReferenceConsumption,
                                                 QStringLiteral("ReferenceConsumption"));
    return FReferenceConsumption;
}

void TOrvPmeMainFinancialAid::InitVar()
{
    if (Locked())
        return;
    // A single project hands its own minimums to the total, so both are judged by the same
    // thresholds.
    TOrvPmeProjects* projects = FMainProject ? &FMainProject->Projects() : nullptr;
    if (projects && projects->Count() == 1 && projects->GetItem(0)->FinancialAid()) {
        const TOrvPmeCustomFinancialAid* single = projects->GetItem(0)->FinancialAid();
        FKwhMinimum = single->KwhMinimum();
        FAidMinimum = single->AidMinimum();
        return;
    }
    // Reached with no project, with several, or with a single one that has no rule. The cast drops
    // a fraction of the minimum aid: 499.9 would become 499.
    const TOrvPmeAidRates& rates = PmeLibrary().AidRates();
    FKwhMinimum = rates.KwhMinimum;
    FAidMinimum = static_cast<int>(rates.AidMinimum);
}
