#pragma once

#include "models/modules/base/financial_aid.h"

// What the main project's three rules share: they write into the main text,
// and their savings and consumptions are those collected in their list.
class TOrvPmeAggregateFinancialAid : public TOrvPmeCustomFinancialAid
{
public:
    TOrvPmeAggregateFinancialAid(TOrvPmeMainProject* cMainProject, const QString& cTitle,
                                 const QString& cTag);

    // Computed from the list's collected records and stored (unless locked).
    int GetTotalKwhSavings() override;
    int GetReferenceConsumption() override;
    QString GetCateg() override;
    TOrvMemIniFile* GetValuesList() override;
    // A list of one project copies its rates; a list of several adds up the
    // eligible costs of its projects (the rates being the library's), so that
    // several projects are not capped by costs of 0.
    void Execute() override;
};

// The support of the main project's autonomous projects: the sum of the
// supports of its valid projects.
class TOrvPmeAutonomousFinancialAid : public TOrvPmeAggregateFinancialAid
{
public:
    explicit TOrvPmeAutonomousFinancialAid(TOrvPmeMainProject* cMainProject);

    TOrvPmeProjects* GetProjectList() override;
    double GetDollarsBrut() override;
};

// The support of the other projects, computed on their savings together
// with the rule's rates, costs of type 0 alone.
class TOrvPmeOthersFinancialAid : public TOrvPmeAggregateFinancialAid
{
public:
    explicit TOrvPmeOthersFinancialAid(TOrvPmeMainProject* cMainProject);

    TOrvPmeProjects* GetProjectList() override;
    double GetDollarsBrut() override;
};

// The support of the whole application: the autonomous and the other
// supports, paid only when the valid projects together save the minimum.
class TOrvPmeMainFinancialAid : public TOrvPmeAggregateFinancialAid
{
public:
    explicit TOrvPmeMainFinancialAid(TOrvPmeMainProject* cMainProject);

    double GetDollarsBrut() override;
    // Sums over the rules of the valid projects.
    int GetTotalKwhSavings() override;
    int GetReferenceConsumption() override;
    QString GetCateg() override { return QStringLiteral("Total"); }
    // The minimums of the single project's rule, else those of the library.
    void InitVar() override;
};
