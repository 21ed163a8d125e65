/*
 * Computes the support a project earns from its kWh savings and costs, and moves those figures to
 * and from a section of key=value text. InitVar loads rates and limits. GetDollarsBrut then pulls
 * the savings from the project, turns them into dollars and applies the caps, and Dollars applies
 * the minimum support on top. Most getters overwrite the member they return, so reading a figure
 * changes the object unless the main project is locked. GetValues refreshes the figures before
 * writing them, and SetValues reads them back.
 */
#include "models/modules/base/financial_aid.h"

#include "framework/base/number_text.h"
#include "framework/base/orv_exception.h"
#include "framework/model/var_list.h"
#include "framework/template/stored_fields.h"
#include "models/modules/base/custom_project.h"
#include "models/modules/base/main_project.h"
#include "models/modules/base/pme_library.h"

// Both pointers are kept as given and either may be null; the methods that use them test for null
// first.
TOrvPmeCustomFinancialAid::TOrvPmeCustomFinancialAid(TOrvPmeCustomProject* cProject,
                                                     TOrvPmeMainProject* cMainProject,
                                                     const QString& cTitle)
    : TOrvObject(cTitle, QString()),
      FProject(cProject),
      FMainProject(cMainProject),
      FAidTag(QStringLiteral("FINAID"))
{
}

TOrvPmeCustomFinancialAid::TOrvPmeCustomFinancialAid(TOrvPmeMainProject* cMainProject,
                                                     const QString& cTitle)
    : TOrvPmeCustomFinancialAid(nullptr, cMainProject, cTitle)
{
}

TOrvPmeCustomFinancialAid::TOrvPmeCustomFinancialAid(TOrvPmeCustomProject* cProject,
                                                     const QString& cTitle)
    : TOrvPmeCustomFinancialAid(cProject, cProject ? cProject->MainProject() : nullptr, cTitle)
{
}

// Without a main project the rule counts as unlocked, so its figures are recomputed on each read.
bool TOrvPmeCustomFinancialAid::Locked() const
{
    return FMainProject && FMainProject->Locked();
}

// Must run before an index is cast to std::size_t: -1 would become a huge value, and std::array's
// operator[] does not check its bounds.
void TOrvPmeCustomFinancialAid::CheckIndex(int i)
{
    if (i != 0 && i != 1)
        throw EOrvException(
            QStringLiteral("Type de coûts hors limites : %1 (0 ou 1 attendu).").arg(i));
}

double TOrvPmeCustomFinancialAid::GetCostsRatio(int i) const
{
    CheckIndex(i);
    return FCostsRatio[static_cast<std::size_t>(i)];
}

void TOrvPmeCustomFinancialAid::SetCostsRatio(int i, double Value)
{
    CheckIndex(i);
    FCostsRatio[static_cast<std::size_t>(i)] = Value;
}

void TOrvPmeCustomFinancialAid::SetCostsByType(int i, double Value)
{
    CheckIndex(i);
    FCostsByType[static_cast<std::size_t>(i)] = Value;
}

double TOrvPmeCustomFinancialAid::GetCostsByType(int i) const
{
    CheckIndex(i);
    return FCostsByType[static_cast<std::size_t>(i)];
}

// Tests the support after the minimum, so a rule whose gross support is positive but below
// FAidMinimum is not valid.
bool TOrvPmeCustomFinancialAid::GetIsValid()
{
    return Dollars() > 0;
}

// The smallest of up to three amounts wins. For example, 100000 kWh at 0.10 gives 10000; costs of
// 12000 at a ratio of 0.5 lower it to 6000; a maximum of 5000 lowers it to 5000. The minimum
// support is left to Dollars.
double TOrvPmeCustomFinancialAid::GetDollarsBrut()
{
    if (Locked())
        return FDollarsBrut;
    // The kept support is overwritten with 0 here, so a figure from an earlier valid state does
    // not linger. A rule without a project skips the validity test.
    if (FLibraryFault || (FProject && !FProject->GetIsValid())) {
        FDollarsBrut = 0;
        return FDollarsBrut;
    }
    double dollars = DollarsFromKwh();
    // Costs limit the support only when a ratio is set; otherwise their amount of 0 would wipe out
    // the kWh support. With a ratio set and no costs entered, the result is 0.
    if (HaveCosts())
        dollars = std::min(dollars, DollarsFromCosts());
    if (FAidMaximum > 0)
        dollars = std::min(dollars, FAidMaximum);
    FDollarsBrut = dollars;
    return FDollarsBrut;
}

int TOrvPmeCustomFinancialAid::GetTotalKwhSavings()
{
    // Without a project the member keeps its last value, which is then returned as it stands.
    if (!Locked() && FProject)
        FTotalKwhSavings = FProject->EEEmeasures().KwhSavings();
    return FTotalKwhSavings;
}

int TOrvPmeCustomFinancialAid::GetReferenceConsumption()
{
    if (!Locked() && FProject)
        FReferenceConsumption = FProject->EEEmeasures().ReferenceConsumption();
    return FReferenceConsumption;
}

// Null for a rule without a project, which makes GetValues and SetValues do nothing unless a
// derived class supplies another text.
TOrvMemIniFile* TOrvPmeCustomFinancialAid::GetValuesList()
{
    return FProject ? &FProject->Values() : nullptr;
}

TOrvPmeProjects* TOrvPmeCustomFinancialAid::GetProjectList()
{
    return FMainProject ? &FMainProject->Projects() : nullptr;
}

QString TOrvPmeCustomFinancialAid::GetCateg()
{
    return FProject ? FProject->Categ() : QString();
}

// The single text describes type 0 alone, so it is left empty as soon as type 1 has a positive
// ratio.
QString TOrvPmeCustomFinancialAid::GetDollarsFromCostsString()
{
    return FCostsRatio[1] > 0 ? QString() : DollarsFromCostsByTypeString(0);
}

// Clears results and the bonus, but keeps the rates, the limits and the costs by type. It does not
// look at the lock, so stored figures are cleared too.
void TOrvPmeCustomFinancialAid::ResetResults()
{
    FReferenceConsumption = 0;
    FTotalKwhSavings = 0;
    FDollarsBrut = 0;
    FDollarsFromCosts = {};
    FDollarsFromKwh = 0;
    FBonusDollars = 0;
}

void TOrvPmeCustomFinancialAid::InitVar()
{
    // A locked document keeps the rates and limits it was stored with,
    // whatever the library says now.
    if (Locked())
        return;
    const TOrvPmeAidRates& rates = PmeLibrary().AidRates();
    FAidperKwh = rates.AidperKwh;
    FCostsRatio = rates.CostsRatio;
    FAidMinimum = rates.AidMinimum;
    FAidMaximum = rates.AidMaximum;
    FKwhMinimum = rates.KwhMinimum;
    // Set again on each unlocked call, so a later load from a complete library lifts the block on
    // the support.
    FLibraryFault = !rates.Complete;
}

const TOrvFieldTable<TOrvPmeCustomFinancialAid>& TOrvPmeCustomFinancialAid::StoredFields()
{
    using T = TOrvPmeCustomFinancialAid;
    // The costs of a type may be computed by the kind of rule, not kept.
    const auto costs = [](std::size_t i) {
        // The index is captured by value because these accessors live on in the static table after
        // this call returns. Writing goes through the virtual getter, so computed costs reach the
        // text, while reading sets the member directly.
        return Via([i](const T& aid) { return aid.GetCostsByType(static_cast<int>(i)); },
                   [i](T& aid, double Value) { aid.FCostsByType[i] = Value; });
    };
    // Built once, on the first call, and shared by all rules; the object concerned is passed in at
    // each Read or Write.
    static const auto table = TOrvFieldTable<T>()
                                  .Integer("CREF", &T::FReferenceConsumption)
                                  .Integer("ECON", &T::FTotalKwhSavings)
                                  .Float("BONI", &T::FBonusDollars)
                                  .Float("AFIN", &T::FDollarsBrut)
                                  .Float("AFCST0", At(&T::FDollarsFromCosts, 0))
                                  .Older("AFCST")
                                  .Float("AFCST1", At(&T::FDollarsFromCosts, 1))
                                  .Float("AFKWH", &T::FDollarsFromKwh)
                                  .Float("DPKWH", &T::FAidperKwh)
                                  .Integer("KWHMIN", &T::FKwhMinimum)
                                  .Float("AFMIN", &T::FAidMinimum)
                                  .Float("AFMAX", &T::FAidMaximum)
                                  .Float("CRAT0", At(&T::FCostsRatio, 0))
                                  .Older("CRAT")
                                  .Float("CRAT1", At(&T::FCostsRatio, 1))
                                  .Float("COST0", costs(0))
                                  .Older("COST")
                                  .Float("COST1", costs(1));
    return table;
}

// GetDollarsBrut alone is not enough: it returns early for an invalid project and skips the costs
// when no ratio is set. The calls after it bring the partial amounts up to date in those cases
// too.
void TOrvPmeCustomFinancialAid::UpdateFigures()
{
    GetReferenceConsumption();
    GetTotalKwhSavings();
    GetDollarsBrut();
    GetDollarsFromCostsByType(0);
    GetDollarsFromCostsByType(1);
    DollarsFromKwh();
}

void TOrvPmeCustomFinancialAid::GetValues()
{
    TOrvMemIniFile* values = GetValuesList();
    if (!values)
        return;
    // Must come before the write, because most table entries read the members directly and would
    // otherwise store outdated figures.
    UpdateFigures();
    StoredFields().Write(*this, *values, GetTag());
}

void TOrvPmeCustomFinancialAid::SetValues()
{
    if (const TOrvMemIniFile* values = GetValuesList())
        StoredFields().Read(*this, *values, GetTag());
}

void TOrvPmeCustomFinancialAid::Execute()
{
    TOrvPmeProjects* list = GetProjectList();
    // With no project or several there is no single set of rates to copy, so the present ones
    // stay.
    if (!list || list->Count() != 1)
        return;
    TOrvPmeCustomFinancialAid* single = list->GetItem(0)->FinancialAid();
    if (!single)
        return;
    FAidMaximum = single->AidMaximum();
    FAidMinimum = single->AidMinimum();
    FAidperKwh = single->AidperKwh();
    for (int i = 0; i < 2; ++i) {
        // Read through the virtual getter, so costs that the project's rule computes are copied as
        // plain values.
        FCostsByType[static_cast<std::size_t>(i)] = single->GetCostsByType(i);
        FCostsRatio[static_cast<std::size_t>(i)] = single->GetCostsRatio(i);
    }
}

double TOrvPmeCustomFinancialAid::GetDollarsFromCostsByType(int i)
{
    CheckIndex(i);
    const auto index = static_cast<std::size_t>(i);
    if (!Locked())
        FDollarsFromCosts[index] = FCostsRatio[index] * GetCostsByType(i);
    return FDollarsFromCosts[index];
}

double TOrvPmeCustomFinancialAid::DollarsFromKwh()
{
    if (Locked())
        return FDollarsFromKwh;
    // HaveMinimumKwh runs first and refreshes FTotalKwhSavings, which the product then uses; an
    // override of GetTotalKwhSavings must therefore store its result there. Below the minimum the
    // bonus is lost as well. For example, 50000 kWh at 0.10 with a bonus of 500 gives 5500, or 0
    // if the minimum is 60000.
    FDollarsFromKwh = HaveMinimumKwh() ? FTotalKwhSavings * FAidperKwh + FBonusDollars : 0.0;
    return FDollarsFromKwh;
}

double TOrvPmeCustomFinancialAid::DollarsFromCosts()
{
    return GetDollarsFromCostsByType(0) + GetDollarsFromCostsByType(1);
}

double TOrvPmeCustomFinancialAid::Costs()
{
    return GetCostsByType(0) + GetCostsByType(1);
}

// The minimum is a threshold, not a floor: with a minimum of 500, a gross support of 499 gives 0
// and one of 500 gives 500.
double TOrvPmeCustomFinancialAid::Dollars()
{
    const double brut = GetDollarsBrut();
    return brut >= FAidMinimum ? brut : 0.0;
}

// Uses the gross support, before the minimum applies; zero savings return 0 instead of dividing by
// zero.
double TOrvPmeCustomFinancialAid::DollarPerKwh()
{
    const int savings = GetTotalKwhSavings();
    return savings == 0 ? 0.0 : GetDollarsBrut() / savings;
}

double TOrvPmeCustomFinancialAid::SavingsRatio()
{
    const int reference = GetReferenceConsumption();
    // The cast avoids integer division: 20000 saved out of 100000 gives 0.2, not 0.
    return reference > 0 ? static_cast<double>(GetTotalKwhSavings()) / reference : 0.0;
}

bool TOrvPmeCustomFinancialAid::HaveBonus()
{
    return FBonusDollars > 0 && GetTotalKwhSavings() > 0;
}

bool TOrvPmeCustomFinancialAid::HaveCosts() const
{
    return FCostsRatio[0] != 0 || FCostsRatio[1] != 0;
}

bool TOrvPmeCustomFinancialAid::HaveMinimumKwh()
{
    return GetTotalKwhSavings() >= FKwhMinimum;
}

bool TOrvPmeCustomFinancialAid::HaveMinimumDollars()
{
    return GetDollarsBrut() >= FAidMinimum;
}

QString TOrvPmeCustomFinancialAid::DollarsFromKwhString()
{
    QString text = FormatNum({.Decimals = 0}, false, GetTotalKwhSavings()) + QStringLiteral(" kWh  @ ") +
                   FormatNum({.Decimals = 2, .Precision = 5}, false, FAidperKwh) + QStringLiteral(" $ / kWh");
    // The missed minimum takes precedence over the bonus, since no bonus is paid below it.
    if (!HaveMinimumKwh())
        text += QStringLiteral("  [ Minimum:") + FormatNum({.Decimals = 0}, false, FKwhMinimum) +
                QStringLiteral(" kWh ] ");
    else if (HaveBonus())
        text += QStringLiteral("  + ") + PmeLibString(6);
    return text;
}

QString TOrvPmeCustomFinancialAid::DollarsMinimumString()
{
    if (FAidMinimum == 0 || HaveMinimumDollars())
        return QString();
    return QStringLiteral(" [ Minimum:") + FormatNum({.Decimals = 0}, false, FAidMinimum) +
           QStringLiteral(" $ ]");
}

// A ratio of 0.25 is shown as 25 %. The text is empty only when both ratios are 0, so a type with
// a zero ratio still gets a line when the other has one.
QString TOrvPmeCustomFinancialAid::DollarsFromCostsByTypeString(int i)
{
    if (!HaveCosts())
        return QString();
    return FormatNum({.Decimals = 0}, false, GetCostsByType(i)) + QStringLiteral(" $   @ ") +
           FormatNum({.Decimals = 0}, false, GetCostsRatio(i) * 100) + QStringLiteral(" %");
}

// Listing is not passive: while unlocked, the getters called here recompute and store the figures
// they show.
void TOrvPmeCustomFinancialAid::Vlist(TOrvvarList& sl)
{
    sl.AddNodeAndTitle(ObjectTitle());
    sl.addFmt(QStringLiteral("Enabled"), Enabled(), false);
    sl.SetGoSort(true);
    sl.addFmt(QStringLiteral("Tag"), GetTag());
    sl.addFmt(QStringLiteral("ReferenceConsumption"), static_cast<double>(GetReferenceConsumption()),
              {.Decimals = 0});
    sl.addFmt(QStringLiteral("TotalKwhSavings"), static_cast<double>(GetTotalKwhSavings()), {.Decimals = 0});
    sl.addFmt(QStringLiteral("DollarsBrut"), GetDollarsBrut(), {.Decimals = 2});
    sl.addFmt(QStringLiteral("Dollars"), Dollars(), {.Decimals = 2});
    sl.addFmt(QStringLiteral("DollarPerKwh"), DollarPerKwh(), {.Decimals = 4});
    sl.addFmt(QStringLiteral("SavingsRatio%"), SavingsRatio() * 100, {.Decimals = 1});
    sl.addFmt(QStringLiteral("IsValid"), GetIsValid(), false);
    sl.addFmt(QStringLiteral("KwhMinimum"), static_cast<double>(FKwhMinimum), {.Decimals = 0});
    sl.addFmt(QStringLiteral("AidMinimum"), FAidMinimum, {.Decimals = 0});
    sl.addFmt(QStringLiteral("AidMaximum"), FAidMaximum, {.Decimals = 0});
    sl.addFmt(QStringLiteral("AidperKwh"), FAidperKwh, {.Decimals = 2});
    sl.addFmt(QStringLiteral("BonusDollars"), FBonusDollars, {.Decimals = 2});
    sl.addFmt(QStringLiteral("HaveCosts"), HaveCosts(), false);
    sl.addFmt(QStringLiteral("HaveBonus"), HaveBonus(), false);
    sl.addFmt(QStringLiteral("Costs"), Costs(), {.Decimals = 2});
    sl.addFmt(QStringLiteral("DollarsFromCosts"), DollarsFromCosts(), {.Decimals = 2});
    sl.addFmt(QStringLiteral("DollarsFromKwh"), DollarsFromKwh(), {.Decimals = 2});
    sl.addFmt(QStringLiteral("DollarsFromKwhString"), DollarsFromKwhString());
    sl.addFmt(QStringLiteral("DollarsFromCostsString"), GetDollarsFromCostsString());
    sl.addFmt(QStringLiteral("BonusString"), GetBonusString());
    sl.addFmt(QStringLiteral("HaveMinimumKwh"), HaveMinimumKwh(), false);
    sl.addFmt(QStringLiteral("HaveMinimumDollars"), HaveMinimumDollars(), false);
    for (int i = 0; i < 2; ++i) {
        const QString index = QStringLiteral(" [%1]").arg(i);
        sl.addFmt(QStringLiteral("CostsRatio") + index, GetCostsRatio(i), {.Decimals = 4});
        sl.addFmt(QStringLiteral("CostsByType") + index, GetCostsByType(i), {.Decimals = 2});
        sl.addFmt(QStringLiteral("DollarsFromCostsByType") + index, GetDollarsFromCostsByType(i),
                  {.Decimals = 2});
        sl.addFmt(QStringLiteral("DollarsFromCostsByTypeString") + index, DollarsFromCostsByTypeString(i));
    }
    // Sorting is switched off again so that it does not carry over to what the caller adds next.
    sl.SetGoSort(false);
}
