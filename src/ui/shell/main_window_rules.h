#pragma once

#include "ui/controls/control_options.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QObject;
class TOrvLabelControl;
class TOrvNuvApplication;
class TOrvProjectKindRules;

// The identifier a choice list gives while nothing is selected.
inline constexpr int NothingSelected = -1;

// What the account conditions and the required marks read of the "Projet"
// tab. The tab's controls implement it; until they exist nothing is
// selected and every text is empty.
class IOrvAccountFields
{
public:
    virtual ~IOrvAccountFields() = default;
    // The identifiers selected in the distribution-network and tariff lists.
    virtual int DistributionNetworkID() const { return NothingSelected; }
    virtual int TariffID() const { return NothingSelected; }
    // The account number at one of the utility's own networks, the contract
    // number, and the account number at another network.
    virtual QString AccountNumber() const { return {}; }
    virtual QString ContractNumber() const { return {}; }
    virtual QString OtherAccountNumber() const { return {}; }
    // The fields' labels; none while the tab has no such field.
    virtual TOrvLabelControl* AccountLabel() const { return nullptr; }
    virtual TOrvLabelControl* ContractLabel() const { return nullptr; }
    virtual TOrvLabelControl* OtherAccountLabel() const { return nullptr; }
};

// The utility's own networks: identifier 1 and 17 to 22.
bool IsOwnDistributionNetwork(int NetworkID);
// The contract number is asked for: an own network, a tariff other than 4
// and, for tariff 3, an account number beginning with "299".
bool ContractNumberAsked(const IOrvAccountFields& Fields);

// Which of the three account labels show the required mark.
struct TOrvAccountMarks
{
    bool Account = false;
    bool Contract = false;
    bool OtherAccount = false;

    friend bool operator==(const TOrvAccountMarks&, const TOrvAccountMarks&) = default;
};
// Empty means empty once trimmed; "299" is read on the account number's
// first three characters.
TOrvAccountMarks AccountRequiredMarks(const IOrvAccountFields& Fields);

// What the conditions read besides the controller: the window's own state.
struct TOrvMainRuleState
{
    std::function<bool()> ProjectModified;
    std::function<bool()> ModeAnalyseAllowed;
    std::function<bool()> ModeSaisiFormulaire;
};

// One expression of a window rule: the option while its single condition
// holds (or, inverted, does not).
struct TOrvMainRuleExpression
{
    TOrvControlOption Option = TOrvControlOption::coUndefined;
    const char* Condition = "";
    bool Invert = false;
};

struct TOrvMainRuleRow
{
    const char* Name = "";
    TOrvControlOption Default = TOrvControlOption::coUndefined;
    bool AlwaysEvaluate = false;
    std::vector<TOrvMainRuleExpression> Expressions;
    QList<const char*> Controls;
};

// The window's conditions in the order they are registered, and its rules.
const QStringList& MainWindowConditionNames();
const std::vector<TOrvMainRuleRow>& MainWindowRuleTable();

// The main window's conditions, project-kind rules and data rules in its
// rules component. Controls and actions join the rules that name them when
// they are registered, before or after the rules are made; rule evaluation
// only shows options and never writes the document.
class TOrvMainWindowRules
{
public:
    TOrvMainWindowRules(TOrvProjectKindRules& Rules, TOrvNuvApplication& App, TOrvMainRuleState State);
    TOrvMainWindowRules(const TOrvMainWindowRules&) = delete;
    TOrvMainWindowRules& operator=(const TOrvMainWindowRules&) = delete;

    TOrvProjectKindRules& Rules() const { return FRules; }

    // "AdminStatus", "UpdateMesuresStatusBar" and "CalculateFinancialAid",
    // each with an evaluator that does nothing.
    void CreateDataRules();
    // The conditions, then the rules of the table; once (a second call does
    // nothing).
    void CreateProjectRules();

    // A control or action (by its object name) for the rules that name it.
    // False when no rule names it.
    bool RegisterControl(QObject* Control);
    // Every object under Root that a rule names; how many.
    int RegisterControlsUnder(QObject* Root);

    // Not owned; nullptr returns to the stand-in that selects nothing.
    void SetAccountFields(IOrvAccountFields* Fields) { FFields = Fields; }
    IOrvAccountFields& AccountFields() const;

    // The required marks of the account and contract labels.
    void UpdateAccountRequiredMarks();

private:
    void MakeConditions();
    void Attach(QObject* Control);

    TOrvProjectKindRules& FRules;
    TOrvNuvApplication& FApp;
    TOrvMainRuleState FState;
    IOrvAccountFields* FFields = nullptr;
    bool FProjectRulesMade = false;
    QHash<QString, QPointer<QObject>> FControls;
};

// The label's required mark; nothing for no label.
void SetLabelRequired(TOrvLabelControl* Label, bool Value);
