/*
 * Decides which of the main window's controls and actions are enabled or hidden, and which account
 * labels carry the required mark. Two static tables hold the condition names and the rules;
 * CreateProjectRules registers the conditions first, since each rule then looks its conditions up
 * by name. Controls are matched to rules by object name and may be registered before or after that
 * call. The condition handlers hold a pointer to the TOrvMainWindowRules object and read the
 * application, the window state and the account fields when they are evaluated, so that object
 * must outlive any evaluation.
 */
#include "ui/shell/main_window_rules.h"

#include "document/building/study_record.h"
#include "document/building/vocation.h"
#include "document/controller/gui_root_container.h"
#include "document/controller/nuv_application.h"
#include "ui/controls/control_rules.h"
#include "ui/controls/label_control.h"
#include "ui/controls/widgets/control_widgets.h"

#include <QObject>

namespace
{

using enum TOrvControlOption;

// Nothing is trimmed here: a number typed with a leading space does not match. A text shorter than
// three characters comes back whole from left() and so cannot match either.
bool BeginsWith299(const QString& Account)
{
    return Account.left(3) == u"299";
}

// A null string, an empty one and one made only of white space all count as blank.
bool IsBlank(const QString& Text)
{
    return Text.trimmed().isEmpty();
}

}  // namespace

bool IsOwnDistributionNetwork(int NetworkID)
{
    // Identifiers 2 to 16 fall outside, and so does NothingSelected (-1): an empty selection is
    // treated like another network.
    return NetworkID == 1 || (NetworkID >= 17 && NetworkID <= 22);
}

bool ContractNumberAsked(const IOrvAccountFields& Fields)
{
    if (!IsOwnDistributionNetwork(Fields.DistributionNetworkID()))
        return false;
    const int tariff = Fields.TariffID();
    // With tariff 3, account "2991234" gives true and "1234567" gives false. Tariff 4 gives false
    // whatever the account, and any other value, NothingSelected included, gives true.
    return tariff != 4 && (tariff != 3 || BeginsWith299(Fields.AccountNumber()));
}

TOrvAccountMarks AccountRequiredMarks(const IOrvAccountFields& Fields)
{
    TOrvAccountMarks marks;
    // At another network only the other account number counts; Account and Contract keep their
    // false defaults, which is what clears their labels later.
    if (!IsOwnDistributionNetwork(Fields.DistributionNetworkID())) {
        marks.OtherAccount = IsBlank(Fields.OtherAccountNumber());
        return marks;
    }
    const QString account = Fields.AccountNumber();
    const bool contractEmpty = IsBlank(Fields.ContractNumber());
    switch (Fields.TariffID()) {
    case 3:
        // Tariff 3 accepts an account number of either form, but one beginning with "299" also
        // needs a contract number.
        marks.Account = IsBlank(account);
        marks.Contract = BeginsWith299(account) && contractEmpty;
        break;
    case 4:
        // Here "299" is the wrong beginning: "2990001" keeps the mark and "1234567" clears it.
        marks.Account = IsBlank(account) || BeginsWith299(account);
        break;
    default:
        // No separate blank test is needed, since an empty account number does not begin with
        // "299" and is marked as well.
        marks.Account = !BeginsWith299(account);
        marks.Contract = contractEmpty;
        break;
    }
    return marks;
}

// MakeConditions has its own list of the same names in the same order and does not read this one,
// so a condition added or renamed must be changed in both.
const QStringList& MainWindowConditionNames()
{
    static const QStringList names{
        QStringLiteral("CanCalculate"),
        QStringLiteral("IsVEH"),
        QStringLiteral("CanChangeUnit"),
        QStringLiteral("CanSave"),
        QStringLiteral("CanSaveAs"),
        QStringLiteral("CanSubmit"),
        QStringLiteral("CanReport"),
        QStringLiteral("CanAnalyse"),
        QStringLiteral("IsProjectValidated"),
        QStringLiteral("AreMeasureGenerated"),
        QStringLiteral("IsNoMeasureGenerated"),
        QStringLiteral("CanGenerateMeasure"),
        QStringLiteral("CanDelGeneratedMeasure"),
        QStringLiteral("ShowMeasureWhy"),
        QStringLiteral("CanAddMeasure"),
        QStringLiteral("CanDelMeasure"),
        QStringLiteral("CanEditMeasure"),
        QStringLiteral("HasOneMeasure"),
        QStringLiteral("HasEngineMessage"),
        QStringLiteral("DistributionNetworkIsOrv"),
        QStringLiteral("DemandeNoContrat"),
        QStringLiteral("TravauxRealises"),
        QStringLiteral("LettreAppui"),
        QStringLiteral("AvecPartenaire"),
        QStringLiteral("ModeFormulaire"),
    };
    return names;
}

// Each row gives the rule's name, its default option, whether it is always evaluated, its
// expressions and the object names of its controls. The condition names must match those
// registered by MakeConditions, and the control names must equal QObject::objectName() exactly,
// case included.
const std::vector<TOrvMainRuleRow>& MainWindowRuleTable()
{
    static const std::vector<TOrvMainRuleRow> rows{
        {"Save", coNotUsed, true, {{coNormal, "CanSave"}}, {"SaveProjectACT", "actImportInfoNominative"}},
        {"SaveAs", coNotUsed, true, {{coNormal, "CanSaveAs"}}, {"SaveAsProjectACT"}},
        {"ChangeUnit",
         coNotUsed,
         true,
         {{coNormal, "CanChangeUnit"}},
         {"ChangeUnitsACT", "actUniteSI", "actUniteIP"}},
        {"Submit", coNotUsed, true, {{coNormal, "CanSubmit"}}, {"SubmitProjectACT"}},
        {"Reports", coNotUsed, true, {{coNormal, "CanReport"}}, {"PrescReportAct", "ActRappSaisie"}},
        // The last expression that holds wins: hidden without the
        // permission, even with a document.
        {"ModeAnalyse",
         coNotUsed,
         true,
         {{coNormal, "CanReport"}, {coHidden, "CanAnalyse", true}},
         {"actModeAnalyse"}},
        {"DistributionNetwork",
         coNotUsed,
         false,
         {{coNormal, "DistributionNetworkIsOrv"}},
         {"edClientOrvAccountNumber", "cboClientOrvAccountProjectTarif"}},
        {"DistributionNetwork2",
         coHidden,
         false,
         {{coNormal, "DistributionNetworkIsOrv"}},
         {"edClientOrvAccountProject"}},
        {"DistributionNetwork3",
         coHidden,
         false,
         {{coNormal, "DistributionNetworkIsOrv", true}},
         {"edClientAccountProject"}},
        {"DemandeNoContrat", coNotUsed, false, {{coNormal, "DemandeNoContrat"}}, {"edClientContractNumber"}},
        {"AvecUnPartenaire",
         coNotUsed,
         false,
         {{coNormal, "AvecPartenaire"}},
         {"cboPrescNatureActivite", "gbAdminPrescResp"}},
        {"InformationConfirmed",
         coNotUsed,
         false,
         {{coNormal, "TravauxRealises"}},
         {"chkInformationConfirmed"}},
    };
    return rows;
}

void SetLabelRequired(TOrvLabelControl* Label, bool Value)
{
    if (Label)
        Label->SetRequired(Value);
}

// Rules and App are kept by reference and must outlive this object; State is moved in and owned.
// Nothing is registered until the two Create methods are called.
TOrvMainWindowRules::TOrvMainWindowRules(TOrvProjectKindRules& Rules, TOrvNuvApplication& App,
                                         TOrvMainRuleState State)
    : FRules(Rules), FApp(App), FState(std::move(State))
{
}

IOrvAccountFields& TOrvMainWindowRules::AccountFields() const
{
    // Its base-class defaults answer for the tab until SetAccountFields is given one, so callers
    // get a valid reference and need no null test.
    static IOrvAccountFields nothingSelected;
    return FFields ? *FFields : nothingSelected;
}

// Unlike CreateProjectRules, this keeps no flag of an earlier call, so it is meant to be called
// once.
void TOrvMainWindowRules::CreateDataRules()
{
    for (const char* name : {"AdminStatus", "UpdateMesuresStatusBar", "CalculateFinancialAid"})
        FRules.DataRules()
            .New(QString::fromLatin1(name), {})
            ->SetOnEvaluate([](TOrvProjectKindRules*, TOrvDataRule*, QVariant&) {});
}

// Pairs each name with a predicate and registers the pairs in list order. The predicates capture
// the helper lambdas below by value, because those are locals that are gone by the time a
// condition is evaluated.
void TOrvMainWindowRules::MakeConditions()
{
    using TEvaluate = std::function<bool()>;
    const auto document = [this] { return FApp.Project(); };
    // Walks from the project to its XML root and on to the reference study, giving nullptr at the
    // first missing link; each condition that uses it tests the result before reading a field.
    const auto study = [this]() -> TXMLEtudeContainer* {
        TGUIRootContainer* project = FApp.Project();
        return project && project->XMLRoot() ? project->XMLRoot()->ReferenceStudy() : nullptr;
    };
    const auto isFile = [this](TOrvFileType Type) { return FApp.Project() && FApp.FileType() == Type; };
    // A state function that was not supplied reads as false; calling an empty std::function would
    // throw.
    const auto flag = [](const std::function<bool()>& Read) { return Read && Read(); };
    // Stays empty on purpose: the loop below recognises it and registers the condition without a
    // handler.
    const TEvaluate never;

    const std::vector<std::pair<const char*, TEvaluate>> conditions{
        {"CanCalculate", [=] { return document() != nullptr; }},
        {"IsVEH", [=] { return isFile(TOrvFileType::ftValidated); }},
        {"CanChangeUnit", [=] { return document() != nullptr; }},
        {"CanSave",
         [=, this] {
             // All three parts must hold. A modified file of type ftValidated, for example, can be
             // saved only in admin mode.
             return document() && (FApp.FileType() == TOrvFileType::ftProject || FApp.AdminMode()) &&
                    flag(FState.ProjectModified);
         }},
        {"CanSaveAs", [=] { return document() != nullptr; }},
        {"CanSubmit", [=] { return isFile(TOrvFileType::ftProject); }},
        {"CanReport", [=] { return document() != nullptr; }},
        {"CanAnalyse", [=, this] { return flag(FState.ModeAnalyseAllowed); }},
        {"IsProjectValidated", [=] { return isFile(TOrvFileType::ftValidated); }},
        {"AreMeasureGenerated", [=] { return document() && document()->MesuresGenerated(); }},
        {"IsNoMeasureGenerated",
         [=] { return study() && study()->Get_NoMesuresGenerated()->ValueAsBoolean(false); }},
        // Without a document there is nothing to generate, whatever file
        // type the controller last knew.
        {"CanGenerateMeasure",
         [=, this] {
             TGUIRootContainer* project = document();
             // The project's own CanGenerateMeasures is consulted only with the seNuv engine; with
             // another engine the last test passes without asking it.
             return project && FApp.FileType() == TOrvFileType::ftProject &&
                    FApp.ProjectKind() == TOrvProjectKind::pkExistingBuilding &&
                    !project->MesuresGenerated() &&
                    (FApp.SimEngine() != TOrvSimEngine::seNuv || project->CanGenerateMeasures());
         }},
        {"CanDelGeneratedMeasure",
         [=] { return document() && document()->MesuresGenerated() && isFile(TOrvFileType::ftProject); }},
        {"ShowMeasureWhy", [=] { return document() && !document()->CanGenerateMeasures(); }},
        {"CanAddMeasure", never},
        {"CanDelMeasure", never},
        {"CanEditMeasure", never},
        {"HasOneMeasure", [=] { return document() && document()->GetMesureCount() > 0; }},
        {"HasEngineMessage", never},
        {"DistributionNetworkIsOrv",
         [this] { return IsOwnDistributionNetwork(AccountFields().DistributionNetworkID()); }},
        {"DemandeNoContrat", [this] { return ContractNumberAsked(AccountFields()); }},
        {"TravauxRealises", [=] { return study() && study()->Get_WorkIsComplete()->ValueAsInteger(0) == 2; }},
        {"LettreAppui", [=] { return study() && study()->Get_ConfirmationLetter()->ValueAsInteger(0) == 2; }},
        {"AvecPartenaire",
         [=] { return study() && !study()->Get_PrescCompanyName()->Get_Value().isEmpty(); }},
        {"ModeFormulaire", [=, this] { return document() && flag(FState.ModeSaisiFormulaire); }},
    };
    // No structured binding: clang 14 cannot capture one in the handler.
    for (const auto& condition : conditions) {
        const auto& evaluate = condition.second;
        TOrvCondition::TOrvConditionEvaluateEvent handler;
        // The predicate is copied into the handler, since the conditions vector ends with this
        // method while the handler lives on in the condition.
        if (evaluate)
            handler = [evaluate](TOrvCondition*, bool& Value) { Value = evaluate(); };
        FRules.Conditions().New(QString::fromLatin1(condition.first), std::move(handler));
    }
}

void TOrvMainWindowRules::CreateProjectRules()
{
    if (FProjectRulesMade)
        return;
    // From here on RegisterControl attaches a control at once; those registered earlier wait in
    // FControls for the loop at the end of this method.
    FProjectRulesMade = true;
    MakeConditions();
    for (const TOrvMainRuleRow& row : MainWindowRuleTable()) {
        TOrvProjectKindRule* rule = FRules.Rules().New(QString::fromLatin1(row.Name), row.Default);
        rule->SetAlwaysEvaluate(row.AlwaysEvaluate);
        // Table order must be kept, because a later expression that holds overrides an earlier
        // one: ModeAnalyse relies on coHidden coming after coNormal.
        for (const TOrvMainRuleExpression& expression : row.Expressions) {
            // The lookup works only after MakeConditions has run. SetConditions takes a list of
            // conditions with a matching list of invert flags, hence the two arrays of one
            // element.
            TOrvCondition* const conditions[] = {
                FRules.Conditions().ByName(QString::fromLatin1(expression.Condition))};
            const bool inverts[] = {expression.Invert};
            rule->Expressions().New(expression.Option)->SetConditions(conditions, inverts);
        }
    }
    for (const QPointer<QObject>& control : std::as_const(FControls))
        if (control)
            Attach(control);
}

bool TOrvMainWindowRules::RegisterControl(QObject* Control)
{
    if (!Control)
        return false;
    const QString name = Control->objectName();
    bool named = false;
    for (const TOrvMainRuleRow& row : MainWindowRuleTable())
        for (const char* control : row.Controls)
            named = named || name == QLatin1String(control);
    if (!named)
        return false;
    // Registering the same object again succeeds without attaching it twice. An unknown name, or
    // one whose object was destroyed, yields a null pointer here and goes on to be registered.
    if (FControls.value(name) == Control)
        return true;
    // The map holds one object per name: if two with the same name arrive before the rules are
    // made, only the later one is attached.
    FControls.insert(name, Control);
    if (FProjectRulesMade)
        Attach(Control);
    return true;
}

// Searches all levels below Root but not Root itself. Objects that were already registered are
// counted too, because RegisterControl returns true for them.
int TOrvMainWindowRules::RegisterControlsUnder(QObject* Root)
{
    int registered = 0;
    if (Root)
        for (QObject* object : Root->findChildren<QObject*>())
            registered += RegisterControl(object);
    return registered;
}

// Called only once the rules exist, as it looks them up by name. It does not stop at the first
// match, so a control named in several rows joins each of those rules.
void TOrvMainWindowRules::Attach(QObject* Control)
{
    const QString name = Control->objectName();
    for (const TOrvMainRuleRow& row : MainWindowRuleTable())
        for (const char* control : row.Controls)
            if (name == QLatin1String(control)) {
                QObject* const one[] = {Control};
                AssignWidgets(FRules.Rules().RuleByName(QString::fromLatin1(row.Name)), one);
            }
}

void TOrvMainWindowRules::UpdateAccountRequiredMarks()
{
    // The labels of the branch not taken lose their mark: their fields are
    // out of use, and a mark left from before the network changed would
    // ask for a value nobody can type.
    const IOrvAccountFields& fields = AccountFields();
    const TOrvAccountMarks marks = AccountRequiredMarks(fields);
    SetLabelRequired(fields.AccountLabel(), marks.Account);
    SetLabelRequired(fields.ContractLabel(), marks.Contract);
    SetLabelRequired(fields.OtherAccountLabel(), marks.OtherAccount);
}
