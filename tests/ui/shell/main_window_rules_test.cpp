/*
 * Checks which commands, account fields and named conditions the main window's rules allow for a
 * given document, tariff, network and mode. The first tests call the account-mark functions
 * directly with values from a table. The fixture tests build the rules over a set of actions,
 * change a flag, a field or the open document, evaluate, and then read back options, conditions or
 * widget state. Make() has to come before any evaluation, and an evaluation has to follow each
 * change, because the rules reach the flags through callbacks and the fields through a pointer.
 */
#include "ui/shell/main_window_rules.h"

#include "document/controller/project_test_fixture.h"
#include "ui/controls/control_rules.h"
#include "ui/controls/label_control.h"
#include "ui/controls/widgets/field_widgets.h"
#include "ui/shell/main_window_actions.h"

#include <QAction>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

using enum TOrvControlOption;

// The "Projet" tab's account fields as a test sets them.
struct TFields : IOrvAccountFields
{
    int Network = NothingSelected;
    int Tariff = NothingSelected;
    QString Account;
    QString Contract;
    QString Other;
    // The order is account, contract, other account, as the three label accessors index it. The
    // pointers are not owned, and null means that the tab has no such label.
    TOrvLabelControl* Labels[3] = {};

    int DistributionNetworkID() const override { return Network; }
    int TariffID() const override { return Tariff; }
    QString AccountNumber() const override { return Account; }
    QString ContractNumber() const override { return Contract; }
    QString OtherAccountNumber() const override { return Other; }
    TOrvLabelControl* AccountLabel() const override { return Labels[0]; }
    TOrvLabelControl* ContractLabel() const override { return Labels[1]; }
    TOrvLabelControl* OtherAccountLabel() const override { return Labels[2]; }
};

// Contract and Other default to empty, so a case spells out only the inputs that matter to it. The
// labels stay null, which leaves the values alone to decide the marks.
TFields Fields(int Network, int Tariff, const QString& Account, const QString& Contract = {},
               const QString& Other = {})
{
    TFields fields;
    fields.Network = Network;
    fields.Tariff = Tariff;
    fields.Account = Account;
    fields.Contract = Contract;
    fields.Other = Other;
    return fields;
}

TEST(AccountRequiredMarks, FollowTheNetworkTheTariffAndTheNumbersTyped)
{
    struct Case
    {
        const char* Name;
        TFields Fields;
        TOrvAccountMarks Marks;  // account, contract, other account
    };
    // On an own network the tariff decides how a 299 account counts. Under tariff 5 it clears the
    // account mark, under tariff 4 it sets it, and under tariff 3 it moves the mark to the
    // contract, where a single space still counts as missing. On network 2 only the other account
    // matters: "299" typed as the account changes nothing there.
    const Case cases[] = {
        {"own network, other tariff", Fields(1, 5, "123456 789012"), {true, true, false}},
        {"other tariff, 299 account and a contract",
         Fields(20, 5, "299123 456789", "C-1"),
         {false, false, false}},
        {"other tariff, empty account", Fields(22, 5, "", "C-1"), {true, false, false}},
        {"tariff 4, 299 account", Fields(1, 4, "299123 456789"), {true, false, false}},
        {"tariff 4, other account", Fields(17, 4, "123456 789012"), {false, false, false}},
        {"tariff 4, blank account", Fields(17, 4, "   "), {true, false, false}},
        {"tariff 3, 299 account, no contract", Fields(1, 3, "299123 456789", " "), {false, true, false}},
        {"tariff 3, other account", Fields(18, 3, "123456 789012"), {false, false, false}},
        {"tariff 3, empty account", Fields(18, 3, ""), {true, false, false}},
        {"another network, empty account", Fields(2, 3, "299", "", ""), {false, false, true}},
        {"another network, account typed", Fields(2, 3, "", "", "A-9"), {false, false, false}},
        {"nothing selected", Fields(NothingSelected, NothingSelected, ""), {false, false, true}},
    };
    for (const Case& c : cases) {
        const TOrvAccountMarks marks = AccountRequiredMarks(c.Fields);
        EXPECT_EQ(marks.Account, c.Marks.Account) << c.Name;
        EXPECT_EQ(marks.Contract, c.Marks.Contract) << c.Name;
        EXPECT_EQ(marks.OtherAccount, c.Marks.OtherAccount) << c.Name;
    }
}

TEST(AccountRequiredMarks, TheOwnNetworksAreOneAndSeventeenToTwentyTwo)
{
    // Both ends of the range and the lone 1 are tried here, and the next loop takes the neighbours
    // 0, 2, 16 and 23, so a bound moved by one fails.
    for (int id : {1, 17, 18, 22})
        EXPECT_TRUE(IsOwnDistributionNetwork(id)) << id;
    for (int id : {NothingSelected, 0, 2, 16, 23})
        EXPECT_FALSE(IsOwnDistributionNetwork(id)) << id;
}

TEST(AccountRequiredMarks, ReachTheLabelsAndClearTheBranchNotTaken)
{
    TOrvLabelControl account, contract, other;
    // The fields and labels are declared before the rules, so they are destroyed after the object
    // that points to them.
    TFields fields = Fields(1, 5, "123456 789012");
    fields.Labels[0] = &account;
    fields.Labels[1] = &contract;
    fields.Labels[2] = &other;
    // The mark is set beforehand so that the first update has to clear it; a label that was never
    // marked would prove nothing.
    other.SetRequired(true);

    TOrvProjectKindRules component;
    QTemporaryDir folder;
    TOrvNuvApplication app{TOrvNuvEnvironment{folder.path() + u'/', {}, QStringLiteral("orvipr.INI")}};
    // The state is left without callbacks because this test updates the marks directly and never
    // evaluates the rules.
    TOrvMainWindowRules rules(component, app, {});
    rules.SetAccountFields(&fields);
    rules.UpdateAccountRequiredMarks();
    EXPECT_TRUE(account.Required());
    EXPECT_TRUE(contract.Required());
    EXPECT_FALSE(other.Required());

    // The rules keep the address of the fields, so a changed value is seen at the next update
    // without calling SetAccountFields again.
    fields.Network = 2;
    rules.UpdateAccountRequiredMarks();
    EXPECT_FALSE(account.Required());
    EXPECT_FALSE(contract.Required());
    EXPECT_TRUE(other.Required());

    // Without the tab's fields nothing is selected and no label exists.
    rules.SetAccountFields(nullptr);
    // AccountFields() still returns a usable object after a null was set, so its callers need no
    // null check of their own.
    EXPECT_EQ(rules.AccountFields().DistributionNetworkID(), NothingSelected);
    EXPECT_NO_THROW(rules.UpdateAccountRequiredMarks());
    SetLabelRequired(nullptr, true);
}

// Holds one rule set with its inputs: flags, account fields and window actions. A test calls
// Make(), sets the inputs, calls Evaluate() and reads the outcome through Usable(), Option() and
// Condition().
class WindowRulesTest : public project_test::TProjectTest
{
protected:
    WindowRulesTest()
    {
        // The lambdas read the members when they are called, so a flag flipped after Make() counts
        // at the next Evaluate().
        state.ProjectModified = [this] { return modified; };
        state.ModeAnalyseAllowed = [this] { return analysisAllowed; };
        state.ModeSaisiFormulaire = [this] { return formMode; };
    }

    // Kept out of the constructor so that a test can make widgets first. The actions are
    // registered before the rules are created, while the account test registers its controls
    // afterwards; both orders have to work.
    void Make()
    {
        rules = std::make_unique<TOrvMainWindowRules>(component, App(), state);
        for (QAction* action : actions.All())
            rules->RegisterControl(action);
        rules->SetAccountFields(&fields);
        rules->CreateDataRules();
        rules->CreateProjectRules();
    }
    void OpenFile(const QString& Study = {})
    {
        // ASSERT_TRUE leaves only this helper: a failed opening is reported, but the calling test
        // carries on.
        ASSERT_TRUE(App().OpenProject(Write("p.OrvIPR", project_test::ProjectXml("2.1", Study)), true,
                                      DefaultProjectFileKey()));
    }
    void Evaluate() { component.Evaluate(true); }
    bool Usable(const char* Action) const
    {
        // Both halves are needed, since a rule may hide a command or merely grey it out.
        return actions[Action]->isVisible() && actions[Action]->isEnabled();
    }
    TOrvControlOption Option(const char* Rule) const
    {
        // The rule found is used unchecked, so the name must be one that Make() has created.
        return component.Rules().RuleByName(QString::fromLatin1(Rule))->CurrentValue();
    }
    bool Condition(const char* Name) const
    {
        return component.Conditions().ByName(QString::fromLatin1(Name))->Value();
    }

    bool modified = false;
    bool analysisAllowed = false;
    bool formMode = false;
    TOrvMainRuleState state;
    TFields fields;
    // The member order matters: the owner must exist before the actions that take its address, and
    // the rules come last so that they are destroyed before everything they refer to.
    QObject owner;
    TOrvMainActions actions{&owner};
    // Mutable so that the const readers Option() and Condition() can use its accessors.
    mutable TOrvProjectKindRules component;
    std::unique_ptr<TOrvMainWindowRules> rules;
};

TEST_F(WindowRulesTest, WithoutADocumentNoFileCommandIsUsableAndAnalysisIsHiddenUnlessAllowed)
{
    Make();
    Evaluate();
    for (const char* name :
         {"SaveProjectACT", "actImportInfoNominative", "SaveAsProjectACT", "ChangeUnitsACT", "actUniteSI",
          "actUniteIP", "SubmitProjectACT", "PrescReportAct", "ActRappSaisie"}) {
        EXPECT_TRUE(actions[name]->isVisible()) << name;
        EXPECT_FALSE(actions[name]->isEnabled()) << name;
    }
    EXPECT_FALSE(actions["actModeAnalyse"]->isVisible());

    // The permission only brings the command into view; enabling it takes a document as well.
    analysisAllowed = true;
    Evaluate();
    EXPECT_TRUE(actions["actModeAnalyse"]->isVisible());
    EXPECT_FALSE(actions["actModeAnalyse"]->isEnabled());
}

TEST_F(WindowRulesTest, AWorkingFileIsSavedOnlyOnceChanged)
{
    Make();
    OpenFile();
    Evaluate();
    EXPECT_FALSE(Usable("SaveProjectACT"));
    for (const char* name :
         {"SaveAsProjectACT", "ChangeUnitsACT", "actUniteIP", "SubmitProjectACT", "PrescReportAct"})
        EXPECT_TRUE(Usable(name)) << name;
    // A document without the permission keeps the analysis mode hidden.
    EXPECT_FALSE(actions["actModeAnalyse"]->isVisible());

    modified = true;
    Evaluate();
    EXPECT_TRUE(Usable("SaveProjectACT"));
    EXPECT_TRUE(Usable("actImportInfoNominative"));

    analysisAllowed = true;
    Evaluate();
    EXPECT_TRUE(Usable("actModeAnalyse"));
}

TEST_F(WindowRulesTest, ASubmissionFileIsNotSubmittedAgainAndIsSavedOnlyInAdministratorMode)
{
    Make();
    OpenFile(project_test::Validated(1));
    // With the project changed, saving can be refused only because of the kind of file, not for
    // want of changes.
    modified = true;
    Evaluate();
    EXPECT_TRUE(Condition("IsVEH"));
    EXPECT_FALSE(Usable("SubmitProjectACT"));
    EXPECT_FALSE(Usable("SaveProjectACT"));
    EXPECT_TRUE(Usable("SaveAsProjectACT"));

    // Administrator mode lifts the ban on saving but not the one on submitting twice.
    App().SetAdminMode(true);
    Evaluate();
    EXPECT_TRUE(Usable("SaveProjectACT"));
    EXPECT_FALSE(Usable("SubmitProjectACT"));
}

TEST_F(WindowRulesTest, TheAccountFieldsFollowTheNetworkAndTheTariff)
{
    Make();
    QWidget tab;
    // Fields made after the rules join them by name.
    auto* own = new TOrvEdit(&tab, QStringLiteral("edClientOrvAccountProject"));
    auto* other = new TOrvEdit(&tab, QStringLiteral("edClientAccountProject"));
    auto* contract = new TOrvEdit(&tab, QStringLiteral("edClientContractNumber"));
    for (QObject* control :
         {static_cast<QObject*>(own), static_cast<QObject*>(other), static_cast<QObject*>(contract)})
        EXPECT_TRUE(rules->RegisterControl(control));
    // A control whose name has no rule is refused with false and is otherwise left alone.
    EXPECT_FALSE(rules->RegisterControl(new TOrvEdit(&tab, QStringLiteral("edSansRegle"))));
    EXPECT_EQ(contract->GetProjectRule(), component.Rules().RuleByName(QStringLiteral("DemandeNoContrat")));
    OpenFile();

    struct Case
    {
        int Network;
        int Tariff;
        const char* Account;
        TOrvControlOption Contract;
        bool OwnShown;
    };
    // The contract is asked for on 18/3 only with a 299 account, and on 1/5 even with an empty
    // account. Which account field shows depends on the network alone, so exactly one of the two
    // is shown in each row.
    const Case cases[] = {
        {18, 3, "299123 456789", coNormal, true},
        {18, 3, "123456 789012", coNotUsed, true},
        {18, 4, "299123 456789", coNotUsed, true},
        {1, 5, "", coNormal, true},
        {2, 3, "299123 456789", coNotUsed, false},
        {2, 5, "", coNotUsed, false},
        {NothingSelected, NothingSelected, "", coNotUsed, false},
    };
    for (const Case& c : cases) {
        fields.Network = c.Network;
        fields.Tariff = c.Tariff;
        fields.Account = QString::fromLatin1(c.Account);
        Evaluate();
        const std::string name = std::to_string(c.Network) + "/" + std::to_string(c.Tariff) + "/" + c.Account;
        EXPECT_EQ(Option("DemandeNoContrat"), c.Contract) << name;
        // isVisibleTo() tells whether the field would show if the tab did, so the tab itself need
        // not be shown.
        EXPECT_EQ(own->isVisibleTo(&tab), c.OwnShown) << name;
        EXPECT_EQ(other->isVisibleTo(&tab), !c.OwnShown) << name;
        EXPECT_EQ(Option("DistributionNetwork"), c.OwnShown ? coNormal : coNotUsed) << name;
    }
}

TEST_F(WindowRulesTest, ThePagesControlsAreFoundByTheirNames)
{
    QWidget page;
    auto* group = new QWidget(&page);
    // The fields sit in a group inside the page, so the search has to go below the page's direct
    // children.
    auto* contract = new TOrvEdit(group, QStringLiteral("edClientContractNumber"));
    new TOrvEdit(group, QStringLiteral("edProjectTitle"));
    Make();
    // Two fields are on the page but only the contract number has a rule, hence 1.
    EXPECT_EQ(rules->RegisterControlsUnder(&page), 1);
    EXPECT_EQ(contract->GetProjectRule(), component.Rules().RuleByName(QStringLiteral("DemandeNoContrat")));
    // Found again: nothing more.
    EXPECT_EQ(rules->RegisterControlsUnder(&page), 1);
    EXPECT_EQ(rules->RegisterControlsUnder(nullptr), 0);
}

TEST_F(WindowRulesTest, TheStudyDecidesTheWorkAndPartnerConditions)
{
    struct Case
    {
        const char* Name;
        QString Study;
        bool WorkDone;
        bool Letter;
        bool Partner;
        bool NoMeasure;
    };
    // Value 2 means yes for the work and the letter and 1 means no, whereas the no-measure flag is
    // met by 1. An absent element leaves its condition false.
    const Case cases[] = {
        {"nothing said", {}, false, false, false, false},
        {"work done, letter, partner, no measure",
         "<WorkIsComplete><Value>2</Value></WorkIsComplete><ConfirmationLetter><Value>2</Value>"
         "</ConfirmationLetter><PrescCompanyName><Value>Firme</Value></PrescCompanyName>"
         "<NoMesuresGenerated><Value>1</Value></NoMesuresGenerated>",
         true, true, true, true},
        {"work not done, no letter",
         "<WorkIsComplete><Value>1</Value></WorkIsComplete><ConfirmationLetter><Value>1</Value>"
         "</ConfirmationLetter>",
         false, false, false, false},
    };
    Make();
    for (const Case& c : cases) {
        OpenFile(c.Study);
        Evaluate();
        EXPECT_EQ(Condition("TravauxRealises"), c.WorkDone) << c.Name;
        EXPECT_EQ(Condition("LettreAppui"), c.Letter) << c.Name;
        EXPECT_EQ(Condition("AvecPartenaire"), c.Partner) << c.Name;
        EXPECT_EQ(Condition("IsNoMeasureGenerated"), c.NoMeasure) << c.Name;
        EXPECT_EQ(Option("InformationConfirmed"), c.WorkDone ? coNormal : coNotUsed) << c.Name;
        EXPECT_EQ(Option("AvecUnPartenaire"), c.Partner ? coNormal : coNotUsed) << c.Name;
        // The rules live through all the cases, so each document is closed before the next study
        // is opened.
        App().CloseProject();
    }
}

TEST_F(WindowRulesTest, FormModeAndGenerationNeedADocument)
{
    Make();
    formMode = true;
    // The mode, file type and project kind are all set, so only the lack of a document can keep
    // these conditions false.
    App().SetFileType(TOrvFileType::ftProject);
    App().SetProjectKind(TOrvProjectKind::pkExistingBuilding);
    Evaluate();
    EXPECT_FALSE(Condition("ModeFormulaire"));
    EXPECT_FALSE(Condition("CanGenerateMeasure"));
    EXPECT_FALSE(Condition("HasOneMeasure"));

    OpenFile();
    Evaluate();
    EXPECT_TRUE(Condition("ModeFormulaire"));
    EXPECT_FALSE(Condition("AreMeasureGenerated"));
    for (const char* never : {"CanAddMeasure", "CanDelMeasure", "CanEditMeasure", "HasEngineMessage"})
        EXPECT_FALSE(Condition(never)) << never;
}

TEST_F(WindowRulesTest, TheDataRulesAreThereToBeInvalidatedByName)
{
    Make();
    // Other code reaches these rules by text alone, so renaming one has to fail here.
    for (const char* name : {"AdminStatus", "UpdateMesuresStatusBar", "CalculateFinancialAid"})
        EXPECT_NO_THROW(component.DataRules().RuleByName(QString::fromLatin1(name))->Invalidate()) << name;
    // The rules are made once.
    const int count = component.Rules().Count();
    rules->CreateProjectRules();
    EXPECT_EQ(component.Rules().Count(), count);
    // The list of names and the created conditions must stay the same length, so adding to one
    // means adding to the other.
    EXPECT_EQ(component.Conditions().Count(), MainWindowConditionNames().size());
}

}  // namespace
