/*
 * Builds the identification tabs and the shared submission panel from row tables, then joins their
 * widgets to the presenter that holds the rules. LayOut turns a table into nested forms and hands
 * the named widgets to FWidgets, the lookup through which binding, reading, marking and event
 * wiring reach a control by name. The constructor depends on its order: presenter first, then
 * Build, then Connect, since Connect looks up what Build made and its handlers keep a reference to
 * the presenter. A change travels from a widget to the presenter, which answers through the view
 * methods implemented here.
 */
#include "ui/shell/admin_pages.h"

#include "document/building/study_record.h"
#include "document/controller/nuv_application.h"
#include "document/programme/utility_record.h"
#include "ui/controls/widgets/combo_widgets.h"
#include "ui/controls/widgets/field_widgets.h"
#include "ui/controls/widgets/value_widgets.h"
#include "ui/shell/document_binding.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include <vector>

namespace
{

// Chooses the class MakeControl creates and how LayOut places the row. Group and End give
// MakeControl nothing to make: LayOut handles them before it gets that far.
enum class TKind
{
    Edit,
    Mask,
    Combo,
    Spin,
    Memo,
    Number,
    Check,
    Date,
    Radio,
    Group,  // opens a group box; End closes it
    End,
};

// One control of a page. A row without caption has no label; SameRow puts
// the control beside the one before.
struct TRow
{
    TKind Kind;
    // Becomes the widget's object name and so its key in FWidgets. It must be unique over all four
    // tables, or the later widget replaces the earlier one in the lookup. Only End rows leave it
    // empty.
    const char* Name;
    // A check box or radio button shows this as its own text; for other controls it becomes the
    // label in front, for a group the title of the box.
    const char* Caption = "";
    const char* Mask = "";
    // Needs a control row before it in the same group, because LayOut adds to the last row it
    // made, whichever group that was in.
    bool SameRow = false;
    const char* Label = "";  // the label's name when it differs from the usual one
};

constexpr char Phone[] = "\\(000\\)\\ 000\\-0000;1;_";
constexpr char Extension[] = "!999999;1;_";
constexpr char PostalCode[] = "L0L\\ 0L0;1;_";

// The contracts group opens before the site group is closed, so it is nested in it; the two End
// rows in succession close the inner group, then the outer one. The account and contract fields
// name their labels because the usual rule would give edClientAccountProject the label
// lbClientAccountProject, a name the label of edClientOrvAccountProject already has.
const std::vector<TRow> ProjectRows = {
    {TKind::Mask, "edNumeroDossier", "Numéro du dossier", ">LL0000000;1;_"},
    {TKind::Edit, "edProjectTitle", "Titre du projet / Nom de l'usine"},
    {TKind::Group, "gbProjectSite", "Lieu des travaux"},
    {TKind::Edit, "edProjectAdress1", "Adresse"},
    {TKind::Edit, "edProjectAdress2"},
    {TKind::Edit, "edProjectTown", "Ville"},
    {TKind::Mask, "edProjectPostalCode", "Code postal", PostalCode},
    {TKind::Group, "gbProjectContracts", "Contrats VeltaPower, réseau de distribution"},
    {TKind::Combo, "cboDistributionNetwork", "Réseau de distribution"},
    {TKind::Spin, "edClientOrvAccountNumber", "Nombre de comptes"},
    {TKind::Combo, "cboClientOrvAccountProjectTarif", "Tarif"},
    {TKind::Mask, "edClientOrvAccountProject", "Numéro de compte", "000000\\ 000000;1;_", false,
     "lbClientAccountProject"},
    {TKind::Mask, "edClientContractNumber", "Numéro du contrat", "0000\\ 00000;1;_", false,
     "lbClientOrvContractNumber"},
    {TKind::Mask, "edClientOrvContractNumber", "", "\\3000\\ 00000;1;_", true},
    {TKind::Edit, "edClientAccountProject", "Numéro du compte", "", false, "lbClientOtherAccountProject"},
    {TKind::End, ""},
    {TKind::End, ""},
    {TKind::Group, "gbRequiredData", "Données obligatoires"},
    {TKind::Date, "dtpProjectStart", "Date de début des travaux"},
    {TKind::Date, "dtpProjectRun", "Date de mise en service"},
    {TKind::Memo, "memoWorkStatement", "Description du projet"},
    {TKind::Radio, "rbWorkIsComplete", "Oui", "", false, "lblTravauxRealises"},
    {TKind::Radio, "rbWorkIsNotComplete", "Non", "", true},
    {TKind::End, ""},
};

// The five controls of a mailing address whose names begin with Prefix.
std::vector<TRow> Address(const char* Group, const char* const (&Names)[5])
{
    // Names are taken by position: two address lines, town, province, postal code. The parameter
    // is a reference to an array of five, so an array of another length does not compile. The
    // group is closed here, and the caller closes only what it opened itself.
    return {
        {TKind::Group, Group, "Adresse de correspondance"},
        {TKind::Edit, Names[0], "Adresse"},
        {TKind::Edit, Names[1]},
        {TKind::Edit, Names[2], "Ville"},
        {TKind::Edit, Names[3], "Province"},
        {TKind::Mask, Names[4], "Code postal", PostalCode},
        {TKind::End, ""},
    };
}

// Joins the parts in order and adds no End, so a group opened in one part can be closed in a later
// one; only the joined table has to balance.
std::vector<TRow> Join(std::initializer_list<std::vector<TRow>> Parts)
{
    std::vector<TRow> rows;
    for (const auto& part : Parts)
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

// The order is the one Address expects. AddressCopy in the presenter pairs these names with those
// of TechAddress, so a renamed control must change in both places.
constexpr const char* ClientAddress[5] = {"edClientMailingAdress1", "edClientMailingAdress2",
                                          "edClientMailingAdressTown", "edClientMailingAdressProv",
                                          "edClientMailingAdressPostalCode"};
constexpr const char* TechAddress[5] = {"edClientTechMailingAdress1", "edClientTechMailingAdress2",
                                        "edClientTechMailingAdressTown", "edClientTechMailingAdressProv",
                                        "edClientTechMailingAdressPostalCode"};
constexpr const char* PrescAddress[5] = {"edPrescMailingAdress1", "edPrescMailingAdress2",
                                         "edPrescMailingAdressTown", "edPrescMailingAdressProv",
                                         "edPrescMailingAdressPostalCode"};

// Each mailing address is nested in the group of its person: Address closes its own group, and the
// End at the start of the next part closes the person's.
const std::vector<TRow> ClientRows = Join({
    {
        {TKind::Edit, "edClientName", "Nom du client"},
        {TKind::Edit, "edBldgManager", "Nom du gestionnaire s'il diffère de celui du client"},
        {TKind::Mask, "edClientNEQNumber", "NEQ", "0000000000;1;_"},
        {TKind::Mask, "meClientNumber", "Numéro de client", "000\\ 000\\ 000;1;_"},
        {TKind::Number, "edProjectCodeSCIAN", "Activité industrielle (code SCIAN)"},
        {TKind::Group, "gbClientAdmRecipient", "Responsable administratif - Destinataire du chèque"},
        {TKind::Combo, "cboClientAdmRecipientNameGender"},
        {TKind::Edit, "edClientAdmRecipientName", "Nom, prénom"},
        {TKind::Edit, "edClientAdmRecipientTtile", "Titre"},
        {TKind::Edit, "edClientAdmRecipientEmail", "Courriel"},
        {TKind::Mask, "edClientAdmRecipientTel", "Téléphone", Phone},
        {TKind::Mask, "edClientAdmRecipientTelExt", "", Extension, true},
    },
    Address("gbClientMailingAdress", ClientAddress),
    {
        {TKind::End, ""},
        {TKind::Group, "gbClientTechnicalManager", "Responsable technique du projet chez le client"},
        {TKind::Combo, "cboClientTechnicalManagerNameGender"},
        {TKind::Edit, "edClientTechnicalManagerName", "Nom, prénom"},
        {TKind::Edit, "edClientTechnicalManagerTitle", "Fonction"},
        {TKind::Mask, "edClientTechnicalManagerTel", "Téléphone", Phone},
        {TKind::Mask, "edClientTechnicalManagerTelExt", "", Extension, true},
        {TKind::Edit, "edClientTechnicalManagerEmail", "Courriel"},
        {TKind::Check, "cbxClientTechMailingAdressIsClientAdm", "Même adresse que le responsable administratif"},
    },
    Address("gbClientTechMailingAdress", TechAddress),
    {{TKind::End, ""}},
});

// The last part holds the End of gbAdminPrescResp, which stays open around the mailing address.
const std::vector<TRow> PrescRows = Join({
    {
        {TKind::Edit, "edPrescCompanyName", "Nom de l'entreprise"},
        {TKind::Combo, "cboPrescNatureActivite", "Nature des activités"},
        {TKind::Group, "gbAdminPrescResp", "Responsable du traitement du projet"},
        {TKind::Combo, "cboPrescRespGender"},
        {TKind::Edit, "edPrescRespName", "Nom, prénom"},
        {TKind::Edit, "edPrescRespFonction", "Fonction"},
        {TKind::Combo, "cboPrescRespTitle", "Titre"},
        {TKind::Mask, "edPrescRespTel", "Téléphone", Phone},
        {TKind::Mask, "edPrescRespTelExt", "", Extension, true},
        {TKind::Edit, "edPrescRespEMail", "Courriel"},
    },
    Address("gbPrescMailingAdress", PrescAddress),
    {{TKind::End, ""}},
});

// The names ending in 2 repeat questions of the "Projet" tab. Their labels are named here because
// AdminLabelOf drops the 2: dtpProjectStart2 would give lbProjectStart and take that key in
// FWidgets from the first tab's label.
const std::vector<TRow> SubmissionRows = {
    {TKind::Group, "gbSubmitDates", "Données obligatoires"},
    {TKind::Date, "dtpProjectStart2", "Date de début des travaux", "", false, "lbProjectStart2"},
    {TKind::Date, "dtpProjectRun2", "Date de mise en service", "", false, "lbProjectRun2"},
    {TKind::Radio, "rbWorkIsComplete2", "Oui", "", false, "lblTravauxRealises2"},
    {TKind::Radio, "rbWorkIsNotComplete2", "Non", "", true},
    {TKind::End, ""},
    {TKind::Group, "gbOrvLettre",
     "Projet ayant fait l'objet d'une lettre de confirmation de l'appui financier émise par VeltaPower"},
    {TKind::Radio, "rbOrvLettreOui", "Oui"},
    {TKind::Radio, "rbOrvLettreNon", "Non", "", true},
    {TKind::End, ""},
    {TKind::Group, "gbDemandeLettre", "Je désire recevoir une lettre de confirmation d'appui financier"},
    {TKind::Radio, "rbDemandeLettreOui", "Oui"},
    {TKind::Radio, "rbDemandeLettreNon", "Non", "", true},
    {TKind::End, ""},
    {TKind::Group, "gbMesuresTelQuelles", "Les mesures d'efficacité énergétique mises en oeuvre"},
    {TKind::Radio, "rbMesuresTelQuellesOui", "Correspondent en tous points à notre proposition"},
    {TKind::Radio, "rbMesuresTelQuellesNon", "Ont été modifiées par rapport à notre proposition"},
    {TKind::End, ""},
    {TKind::Check, "chkInformationConfirmed", "J'atteste que les renseignements fournis sont exacts"},
};

// The radio pairs bound to one element: the "yes" button stores 2, the "no"
// button 1, as the window's conditions read them.
constexpr const char* RadioPairs[][2] = {
    {"rbOrvLettreOui", "rbOrvLettreNon"},
    {"rbDemandeLettreOui", "rbDemandeLettreNon"},
    {"rbMesuresTelQuellesOui", "rbMesuresTelQuellesNon"},
};

// The captions hold accented letters, which have to be decoded as UTF-8.
QString Utf8(const char* Value)
{
    return QString::fromUtf8(Value);
}

// The name given to the constructor is the one Keep later reads back as the object name, so a new
// kind of control has to set it as well.
QWidget* MakeControl(const TRow& Row, QWidget* Parent)
{
    const QString name = Utf8(Row.Name);
    switch (Row.Kind) {
    case TKind::Edit:
        return new TOrvEdit(Parent, name);
    case TKind::Mask: {
        auto* edit = new TOrvMaskEdit(Parent, name);
        edit->SetFormMask(Utf8(Row.Mask));
        return edit;
    }
    case TKind::Combo:
        return new TOrvComboBox(Parent, name);
    case TKind::Spin:
        return new TOrvSpinEdit(Parent, name);
    case TKind::Memo:
        return new TOrvMemo(Parent, name);
    case TKind::Number:
        return new TOrvEditNumber(Parent, name);
    case TKind::Check:
        // Carries its caption itself, which is why LayOut makes no label for it.
        return new TOrvCheckBox(Utf8(Row.Caption), Parent, name);
    case TKind::Date:
        return new TOrvDateTimePicker(Parent, name);
    case TKind::Radio:
        return new TOrvRadioButton(Utf8(Row.Caption), Parent, name);
    case TKind::Group:
    case TKind::End:
        break;
    }
    // Reached only for Group and End. LayOut never passes these on, so it uses the result without
    // a null test.
    return nullptr;
}

// Lays Rows out on Sheet: a form per group, groups nested as the rows open
// and close them. Every widget made is handed to Keep. A scrolled sheet
// scrolls when the window is too small for it instead of squeezing its
// groups.
void LayOut(QWidget* Sheet, const std::vector<TRow>& Rows, const std::function<void(QWidget*)>& Keep,
            bool Scrolled = false)
{
    auto* outer = new QVBoxLayout(Sheet);
    if (Scrolled) {
        outer->setContentsMargins(0, 0, 0, 0);
        auto* scroll = new QScrollArea(Sheet);
        scroll->setFrameShape(QFrame::NoFrame);
        // Lets the content follow the size of the viewport, so the fields widen with the window.
        scroll->setWidgetResizable(true);
        outer->addWidget(scroll);
        auto* content = new QWidget;
        scroll->setWidget(content);
        // From here on outer is the layout of the scrolled content, so the code below serves both
        // kinds of sheet.
        outer = new QVBoxLayout(content);
    }
    auto* top = new QWidget(outer->parentWidget());
    outer->addWidget(top);
    // The stretch takes the spare height and keeps the form at the top of a tall window.
    outer->addStretch();
    // The last entry is the innermost open group. The first is the sheet's own form and must never
    // be popped, so a table needs exactly one End for each Group.
    std::vector<std::pair<QWidget*, QFormLayout*>> stack{{top, new QFormLayout(top)}};
    QHBoxLayout* lastRow = nullptr;
    for (const TRow& row : Rows) {
        // A copy, so nothing here refers into the stack when a push or a pop changes it.
        auto [parent, form] = stack.back();
        if (row.Kind == TKind::End) {
            stack.pop_back();
            continue;
        }
        if (row.Kind == TKind::Group) {
            auto* group = new TOrvGroupBox(Utf8(row.Caption), parent, Utf8(row.Name));
            Keep(group);
            form->addRow(group);
            stack.emplace_back(group, new QFormLayout(group));
            continue;
        }
        QWidget* control = MakeControl(row, parent);
        Keep(control);
        // A control placed here skips the label code below: the label of the row's first control
        // serves them both, as with a telephone number and its extension.
        if (row.SameRow && lastRow) {
            lastRow->addWidget(control);
            continue;
        }
        // The field cell is a horizontal layout even for a single control, so that a SameRow
        // control can still join it.
        lastRow = new QHBoxLayout;
        lastRow->addWidget(control);
        // rbWorkIsComplete names a label, so it gets one; rbOrvLettreOui names none and stands
        // under its group title alone. A check box never gets one.
        const bool captionIsLabel = row.Kind != TKind::Check && (row.Kind != TKind::Radio || *row.Label);
        if (captionIsLabel && (*row.Caption || *row.Label)) {
            // A radio row's caption is already on the button ("Oui"), so the label in front takes
            // this fixed text. It fits both radio rows that name a label; one asking something
            // else would need its own text.
            const QString caption = row.Kind == TKind::Radio ? QStringLiteral("Travaux réalisés") : Utf8(row.Caption);
            auto* label = new TOrvLabel(caption, parent);
            // The name has to be set before Keep, which reads it as the key. Without a name in the
            // table, edProjectTitle gives lbProjectTitle.
            label->setObjectName(*row.Label ? Utf8(row.Label) : AdminLabelOf(Utf8(row.Name)));
            Keep(label);
            // The label of a radio row speaks for the pair, so it is not tied to the one button.
            if (auto* value = dynamic_cast<TOrvValueControl*>(control); value && row.Kind != TKind::Radio)
                value->SetAssociate(label);
            if (auto* edit = dynamic_cast<TOrvEditControl*>(control))
                edit->SetAssociate(label);
            form->addRow(label, lastRow);
        } else {
            // The empty text keeps the control in the field column; addRow with the layout alone
            // would span both columns.
            form->addRow(QString(), lastRow);
        }
    }
}

}  // namespace

// The presenter receives *this while the pages are still being built. That works because its
// constructor only stores the reference and calls nothing on the view.
TOrvAdminPages::TOrvAdminPages(QWidget* Project, QWidget* Client, QWidget* Presc, QWidget* Submission,
                               TOrvAdminPagesHooks Hooks, QObject* Parent)
    : QObject(Parent), FPresenter(std::make_unique<TOrvAdminPagesPresenter>(*this, std::move(Hooks)))
{
    Build(Project, Client, Presc, Submission);
    // Comes after Build, so the province texts and radio settings made there call no handler.
    Connect();
}

// Defined here because the header only declares TOrvRadioGroup, and deleting the radio groups
// needs the complete type.
TOrvAdminPages::~TOrvAdminPages() = default;

void TOrvAdminPages::Build(QWidget* Project, QWidget* Client, QWidget* Presc, QWidget* Submission)
{
    // FWidgets stores a QPointer, so a widget destroyed with its tab reads as null from the lookup
    // instead of dangling.
    const auto keep = [this](QWidget* Widget) { FWidgets.insert(Widget->objectName(), Widget); };
    LayOut(Project, ProjectRows, keep, true);
    LayOut(Client, ClientRows, keep, true);
    LayOut(Presc, PrescRows, keep, true);
    // The submission tab holds more than these controls: they sit in a panel
    // of their own at its top.
    auto* panel = new QWidget(Submission);
    panel->setObjectName(QStringLiteral("pnlAdminSubmission"));
    keep(panel);
    // Position 0 puts the panel above what the tab already holds; a tab without a layout gets a
    // vertical one.
    if (auto* box = qobject_cast<QBoxLayout*>(Submission->layout()))
        box->insertWidget(0, panel);
    else if (!Submission->layout())
        (new QVBoxLayout(Submission))->addWidget(panel);
    // Must come before the lookups below, which use their results without a null test.
    LayOut(panel, SubmissionRows, keep);

    // Each pair has a group of its own, kept alive in FRadioGroups because the buttons are given
    // only a raw pointer to it.
    for (const auto& pair : RadioPairs) {
        auto& group = FRadioGroups.emplace_back(std::make_unique<TOrvRadioGroup>());
        for (int i = 0; i < 2; ++i) {
            auto* radio = As<TOrvRadioButton>(Utf8(pair[i]));
            radio->SetXMLValue(i == 0 ? QStringLiteral("2") : QStringLiteral("1"));
            radio->SetGroup(group.get());
        }
    }
    // An activity code, not a quantity: shown without digit grouping.
    As<TOrvEditNumber>(QStringLiteral("edProjectCodeSCIAN"))->SetFormatValue(false);
    for (const char* province : {"edClientMailingAdressProv", "edClientTechMailingAdressProv", "edPrescMailingAdressProv"})
        As<TOrvEdit>(Utf8(province))->setText(QStringLiteral("Québec"));
}

// Text and date signals also fire when code changes a control, as binding may do, so the
// presenter's handlers test for that where it matters. The radio buttons use clicked, which
// setChecked does not emit, so setting a button from code does not pass for an answer.
void TOrvAdminPages::Connect()
{
    TOrvAdminPagesPresenter& p = *FPresenter;
    const auto onText = [this](const char* Name, auto Handler) {
        // A name that is not a line edit leaves this null: the program still compiles, and Qt only
        // warns at run time that no connection was made.
        auto* edit = qobject_cast<QLineEdit*>(Widget(Utf8(Name)));
        connect(edit, &QLineEdit::textChanged, this, Handler);
    };
    onText("edNumeroDossier", [&p] { p.edNumeroDossierChange(); });
    onText("edProjectPostalCode", [&p] { p.edProjectPostalCodeChange(); });
    onText("edClientMailingAdressPostalCode", [&p] { p.edClientMailingAdressPostalCodeChange(); });
    onText("edPrescMailingAdressPostalCode", [&p] { p.edClientMailingAdressPostalCodeChange(); });
    onText("edClientNEQNumber", [&p] { p.edClientNEQNumberChange(); });
    onText("meClientNumber", [&p] { p.edClientNEQNumberChange(); });
    // The pointer is captured by value: the string literal lives on, the loop variable does not.
    for (const char* mail : {"edClientAdmRecipientEmail", "edClientTechnicalManagerEmail", "edPrescRespEMail"})
        onText(mail, [&p, mail] { p.ValidateEMailChange(Utf8(mail)); });
    // The postal code is not in this list because its own handler above ends by calling
    // edClientAdmChange.
    for (const char* address :
         {"edClientMailingAdress1", "edClientMailingAdress2", "edClientMailingAdressProv", "edClientMailingAdressTown"})
        onText(address, [&p] { p.edClientAdmChange(); });
    for (const char* account :
         {"edClientAccountProject", "edClientContractNumber", "edClientOrvAccountProject", "edClientOrvContractNumber"})
        onText(account, [&p] { p.AccountChange(); });
    onText("edProjectTitle", [&p] { p.edProjectTitleChange(); });

    // The picker's name goes along so that DateChange can tell which tab's pair of dates to read.
    for (const char* picker : {"dtpProjectStart", "dtpProjectRun", "dtpProjectStart2", "dtpProjectRun2"})
        connect(As<QDateEdit>(Utf8(picker)), &QDateEdit::dateChanged, this,
                [&p, picker] { p.DateChange(Utf8(picker)); });
    As<TOrvComboBox>(QStringLiteral("cboClientOrvAccountProjectTarif"))->OnChange = [&p] { p.AccountChange(); };
    // A new network has two effects: the financial aid is invalidated if a project is open, and
    // the required marks of the account fields are worked out again.
    As<TOrvComboBox>(QStringLiteral("cboDistributionNetwork"))->OnChange = [&p] {
        p.cboDistributionNetworkChange();
        p.AccountChange();
    };
    As<TOrvCheckBox>(QStringLiteral("cbxClientTechMailingAdressIsClientAdm"))->OnClick = [&p] {
        p.cbxClientTechMailingAdressIsClientAdmClick();
    };
    for (const char* radio : {"rbWorkIsComplete", "rbWorkIsNotComplete", "rbWorkIsComplete2", "rbWorkIsNotComplete2"})
        connect(As<QRadioButton>(Utf8(radio)), &QRadioButton::clicked, this, [&p] { p.rbWorkIsCompleteClick(); });
    for (const char* radio : {"rbOrvLettreOui", "rbOrvLettreNon", "rbDemandeLettreOui", "rbDemandeLettreNon"})
        connect(As<QRadioButton>(Utf8(radio)), &QRadioButton::clicked, this,
                [&p, radio] { p.rbOrvLettreOuiClick(Utf8(radio)); });
    for (const char* radio : {"rbMesuresTelQuellesOui", "rbMesuresTelQuellesNon"})
        connect(As<QRadioButton>(Utf8(radio)), &QRadioButton::clicked, this,
                [&p] { p.rbMesuresTelQuellesOuiClick(); });
}

void TOrvAdminPages::LoadLists(TOrvNuvApplication& App)
{
    // One list can fill several boxes, as NameGender does for three. The box names are used
    // without a null test, so each must be a Combo row of the tables.
    const struct
    {
        const char* List;
        std::initializer_list<const char*> Combos;
    } lists[] = {
        {"NameGender", {"cboClientAdmRecipientNameGender", "cboClientTechnicalManagerNameGender", "cboPrescRespGender"}},
        {"ProjectTarif", {"cboClientOrvAccountProjectTarif"}},
        {"PrescRespTitle", {"cboPrescRespTitle"}},
        {"DistributionNetwork", {"cboDistributionNetwork"}},
        {"PrescNatureActivite", {"cboPrescNatureActivite"}},
    };
    // Saved and put back rather than cleared, so a call made while the flag is already up leaves
    // it up.
    const bool wasInit = App.ComboInit();
    App.SetComboInit(true);
    for (const auto& entry : lists)
        if (TOrvItemList* list = App.FindListByName(Utf8(entry.List)))
            for (const char* combo : entry.Combos)
                As<TOrvComboBox>(Utf8(combo))->LoadItems(*list);
    App.SetComboInit(wasInit);
}

void TOrvAdminPages::SignalRequiredEdits()
{
    // as_const keeps the loop from detaching the hash. A widget already destroyed reads as null
    // and is passed over by the cast.
    for (QWidget* widget : std::as_const(FWidgets))
        if (auto* edit = dynamic_cast<TOrvEditControl*>(widget); edit && edit->Required()) {
            // Clearing an edit that holds text emits textChanged, so its handler runs. A province
            // preset to "Québec" is emptied too if that edit is required.
            edit->SetSignalRequiredColor(clRed);
            if (auto* line = qobject_cast<QLineEdit*>(widget))
                line->clear();
        }
}

// The lambdas hold this, so the pages must outlive the binders handed out here.
std::vector<TOrvAdminBinder> TOrvAdminPages::Binders()
{
    TOrvAdminBinder study;
    study.Step = TOrvAdminBinderStep::abStudyControls;
    study.Bind = [this](const TOrvAdminBindContext& Context) { FPresenter->BindStudyControls(Context.Study); };
    TOrvAdminBinder submission;
    submission.Step = TOrvAdminBinderStep::abSubmissionControls;
    // The confirmation belongs to the project, not to the study; without a project its box is
    // given a null node.
    submission.Bind = [this](const TOrvAdminBindContext& Context) {
        FPresenter->BindSubmissionControls(Context.Study,
                                           Context.Velta ? Context.Velta->Get_InformationConfirmed() : nullptr);
    };
    return {study, submission};
}

// A null Node is passed on as it is, which is how the presenter unbinds a control. A name that is
// no value control is ignored.
void TOrvAdminPages::Bind(const QString& Control, TXMLNode* Node)
{
    if (auto* value = dynamic_cast<TOrvValueControl*>(Widget(Control)))
        value->SetXMLNode(Node);
}

// An edit control answers through its own Text(), another line edit with its raw text. An unknown
// name gives an empty string, which a caller cannot tell from an empty field.
QString TOrvAdminPages::Text(const QString& Control) const
{
    QWidget* widget = Widget(Control);
    if (auto* edit = dynamic_cast<TOrvEditControl*>(widget))
        return edit->Text();
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return line->text();
    return {};
}

void TOrvAdminPages::SetText(const QString& Control, const QString& Text)
{
    if (auto* edit = dynamic_cast<TOrvEditControl*>(Widget(Control)))
        edit->AssignText(Text);
}

bool TOrvAdminPages::HasLabel(const QString& Label) const
{
    // this-> is needed because the parameter hides the method of the same name.
    return this->Label(Label) != nullptr;
}

TOrvLabelControl* TOrvAdminPages::Label(const QString& Name) const
{
    return dynamic_cast<TOrvLabelControl*>(Widget(Name));
}

// The leading :: is needed: inside the class the plain name finds this member, not the free
// function.
void TOrvAdminPages::SetLabelRequired(const QString& Label, bool Value)
{
    ::SetLabelRequired(this->Label(Label), Value);
}

bool TOrvAdminPages::Checked(const QString& Control) const
{
    auto* button = qobject_cast<QAbstractButton*>(Widget(Control));
    return button && button->isChecked();
}

void TOrvAdminPages::Uncheck(const QString& Control)
{
    auto* button = qobject_cast<QAbstractButton*>(Widget(Control));
    if (!button)
        return;
    const bool exclusive = button->autoExclusive();
    // Qt does not let the checked button of an exclusive set be unchecked, so exclusivity is
    // lifted for the change and restored after it.
    button->setAutoExclusive(false);
    // The control's own state is cleared first, then the Qt button's with its signals blocked, so
    // that second step emits no toggled.
    if (auto* radio = dynamic_cast<TOrvRadioButtonControl*>(button))
        radio->SetChecked(false);
    else if (auto* box = dynamic_cast<TOrvCheckBoxControl*>(button))
        box->SetCheckedWithoutEvents(false);
    {
        const QSignalBlocker blocker(button);
        button->setChecked(false);
    }
    button->setAutoExclusive(exclusive);
}

void TOrvAdminPages::SetAncestorOption(const QString& Control, TOrvControlOption Option)
{
    if (auto* control = dynamic_cast<TOrvFormControl*>(Widget(Control)))
        control->SetControlOptionByAncestors(Option);
}

TDateTime TOrvAdminPages::Date(const QString& Control) const
{
    auto* picker = dynamic_cast<TOrvDateTimePickerControl*>(Widget(Control));
    // A missing picker counts as day 0, which fails the start check in DateChange.
    return picker ? picker->DateTime() : 0;
}

int TOrvAdminPages::DistributionNetworkID() const
{
    auto* combo = As<TOrvComboBox>(QStringLiteral("cboDistributionNetwork"));
    // currentIndex is -1 while nothing is chosen, so SelectedID is asked only when there is a
    // choice.
    return combo && combo->currentIndex() >= 0 ? combo->SelectedID() : NothingSelected;
}

int TOrvAdminPages::TariffID() const
{
    auto* combo = As<TOrvComboBox>(QStringLiteral("cboClientOrvAccountProjectTarif"));
    return combo && combo->currentIndex() >= 0 ? combo->SelectedID() : NothingSelected;
}

QString TOrvAdminPages::AccountNumber() const
{
    return Text(QStringLiteral("edClientOrvAccountProject"));
}

// The names cross here: edClientContractNumber is stored in ClientOrvContractNumber and has the
// label lbClientOrvContractNumber.
QString TOrvAdminPages::ContractNumber() const
{
    return Text(QStringLiteral("edClientContractNumber"));
}

QString TOrvAdminPages::OtherAccountNumber() const
{
    return Text(QStringLiteral("edClientAccountProject"));
}

// In spite of its name this is the label of edClientOrvAccountProject, the field AccountNumber
// reads.
TOrvLabelControl* TOrvAdminPages::AccountLabel() const
{
    return Label(QStringLiteral("lbClientAccountProject"));
}

TOrvLabelControl* TOrvAdminPages::ContractLabel() const
{
    return Label(QStringLiteral("lbClientOrvContractNumber"));
}

// The label of edClientAccountProject, the field OtherAccountNumber reads.
TOrvLabelControl* TOrvAdminPages::OtherAccountLabel() const
{
    return Label(QStringLiteral("lbClientOtherAccountProject"));
}
