/*
 * Holds the rules behind the administrative tabs without touching a widget: it reads and changes
 * controls by name through the view and reaches the application through hooks, each of which may
 * be left unset. The StudyBindings table drives the binding and also answers which controls the
 * tabs have and which element each one edits. Binding runs with the displaying flag raised, and
 * the handlers that would write to the study or copy fields stop while it is up. The remaining
 * handlers mostly turn field checks into required marks on labels or pass a change on to a hook.
 */
#include "ui/shell/admin_pages_presenter.h"

#include "document/building/study_record.h"
#include "document/core/special_field_check.h"
#include "framework/base/orv_exception.h"

#include <QHash>

namespace
{

// Kinds of the special-field check used by the marks.
constexpr int PostalCodeKind = 1;
constexpr int EnterpriseNumberKind = 7;
constexpr int EmailKind = 8;
constexpr int DossierNumberKind = 9;

// A control and the study element it edits. AddressCopy uses the same pair for two controls:
// Control is the source, Element the target.
struct TBinding
{
    const char* Control;
    const char* Element;
};

// In binding order. An empty control stands for the date pair of the
// "Projet" tab, an empty element for the e-mail check of the control before.
constexpr TBinding StudyBindings[] = {
    {"edProjectTitle", "ProjectTitle"},
    {"edNumeroDossier", "GenericElement1"},
    {"", ""},
    {"edProjectAdress1", "ProjectAdress1"},
    {"edProjectAdress2", "ProjectAdress2"},
    {"edProjectTown", "ProjectTown"},
    {"edProjectPostalCode", "ProjectPostalCode"},
    {"cboDistributionNetwork", "DistributionNetwork"},
    {"edClientOrvAccountNumber", "ClientOrvAccountNumber"},
    {"cboClientOrvAccountProjectTarif", "ClientOrvAccountProjectTarif"},
    {"edClientContractNumber", "ClientOrvContractNumber"},
    {"edClientOrvAccountProject", "ClientOrvAccountProject"},
    {"edClientAccountProject", "ClientAccountProject"},
    {"edProjectCodeSCIAN", "CodeSCIAN"},
    {"memoWorkStatement", "WorkStatement"},
    {"edClientName", "ClientName"},
    {"meClientNumber", "ClientNumber"},
    {"edClientNEQNumber", "ClientNEQNumber"},
    {"edBldgManager", "BldgManager"},
    {"cboClientAdmRecipientNameGender", "ClientAdmRecipientNameGender"},
    {"edClientAdmRecipientName", "ClientAdmRecipientName"},
    {"edClientAdmRecipientTtile", "ClientAdmRecipientTtile"},
    {"edClientAdmRecipientEmail", "ClientAdmRecipientEmail"},
    {"edClientAdmRecipientTel", "ClientAdmRecipientTel"},
    {"edClientAdmRecipientTelExt", "ClientAdmRecipientTelExt"},
    {"edClientAdmRecipientEmail", ""},
    {"cboClientTechnicalManagerNameGender", "ClientTechnicalManagerNameGender"},
    {"edClientTechnicalManagerName", "ClientTechnicalManagerName"},
    {"edClientTechnicalManagerTitle", "ClientTechnicalManagerTitle"},
    {"edClientTechnicalManagerTel", "ClientTechnicalManagerTel"},
    {"edClientTechnicalManagerTelExt", "ClientTechnicalManagerTelExt"},
    {"edClientTechnicalManagerEmail", "ClientTechnicalManagerEmail"},
    {"edClientTechnicalManagerEmail", ""},
    {"edClientMailingAdress1", "ClientMailingAdress1"},
    {"edClientMailingAdress2", "ClientMailingAdress2"},
    {"edClientMailingAdressTown", "ClientMailingAdressTown"},
    {"edClientMailingAdressProv", "ClientMailingAdressProv"},
    {"edClientMailingAdressPostalCode", "ClientMailingAdressPostalCode"},
    // Stored files keep the box here, not in ClientTechMailingAdressIsClientAdm.
    {"cbxClientTechMailingAdressIsClientAdm", "ClientTechMailingAdressIsSite"},
    {"edClientTechMailingAdress1", "ClientTechMailingAdress1"},
    {"edClientTechMailingAdress2", "ClientTechMailingAdress2"},
    {"edClientTechMailingAdressTown", "ClientTechMailingAdressTown"},
    {"edClientTechMailingAdressProv", "ClientTechMailingAdressProv"},
    {"edClientTechMailingAdressPostalCode", "ClientTechMailingAdressPostalCode"},
    {"edPrescCompanyName", "PrescCompanyName"},
    {"cboPrescNatureActivite", "PrescNatureActivite"},
    {"cboPrescRespGender", "PrescRespGender"},
    {"edPrescRespName", "PrescRespName"},
    {"edPrescRespFonction", "PrescRespFonction"},
    {"cboPrescRespTitle", "PrescRespTitle"},
    {"edPrescRespTel", "PrescRespTel"},
    {"edPrescRespTelExt", "PrescRespTelExt"},
    {"edPrescRespEMail", "PrescRespEMail"},
    {"edPrescRespEMail", ""},
    {"edPrescMailingAdress1", "PrescMailingAdress1"},
    {"edPrescMailingAdress2", "PrescMailingAdress2"},
    {"edPrescMailingAdressTown", "PrescMailingAdressTown"},
    {"edPrescMailingAdressProv", "PrescMailingAdressProv"},
    {"edPrescMailingAdressPostalCode", "PrescMailingAdressPostalCode"},
};

// Client's mailing address → technical manager's, in copy order.
constexpr TBinding AddressCopy[] = {
    {"edClientMailingAdress1", "edClientTechMailingAdress1"},
    {"edClientMailingAdress2", "edClientTechMailingAdress2"},
    {"edClientMailingAdressProv", "edClientTechMailingAdressProv"},
    {"edClientMailingAdressTown", "edClientTechMailingAdressTown"},
    {"edClientMailingAdressPostalCode", "edClientTechMailingAdressPostalCode"},
};

// Both buttons of a pair are bound to one element; the value each stores, 2 or 1, tells them
// apart.
constexpr TBinding SubmissionBindings[] = {
    {"rbOrvLettreOui", "ConfirmationLetter"},
    {"rbOrvLettreNon", "ConfirmationLetter"},
    {"rbDemandeLettreOui", "ConfirmationLetterRequired"},
    {"rbDemandeLettreNon", "ConfirmationLetterRequired"},
    {"rbMesuresTelQuellesOui", "ConfirmationLetterIsExact"},
    {"rbMesuresTelQuellesNon", "ConfirmationLetterIsExact"},
};

QString Name(const char* Text)
{
    return QString::fromLatin1(Text);
}

// Without a study this gives null, so the same binding loop also serves to unbind.
TXMLNode* Element(TXMLEtudeContainer* Study, const char* Name)
{
    return Study ? Study->ChildNode(QString::fromLatin1(Name)) : nullptr;
}

// The submission tab's date pickers repeat the first tab's names with a 2 at the end.
bool IsSubmissionPicker(const QString& Picker)
{
    return Picker.endsWith(u'2');
}

// The displaying-data counter raised for a scope, lowered on every exit.
class TDisplayingScope
{
public:
    // Only a reference to the function is kept, so it must outlive the scope; the callers pass a
    // member of FHooks, which does. An unset hook makes the scope do nothing.
    explicit TDisplayingScope(const std::function<void(bool)>& Set) : FSet(Set)
    {
        if (FSet)
            FSet(true);
    }
    ~TDisplayingScope()
    {
        if (FSet)
            FSet(false);
    }
    // A copy would lower the counter a second time for a single raise.
    TDisplayingScope(const TDisplayingScope&) = delete;
    TDisplayingScope& operator=(const TDisplayingScope&) = delete;

private:
    const std::function<void(bool)>& FSet;
};

}  // namespace

// Built once, in binding order. Entries without an element are left out: the date placeholder has
// no control to name, and the e-mail checks would list their control twice.
const QStringList& AdminTabControls()
{
    static const QStringList controls = [] {
        QStringList list;
        for (const TBinding& binding : StudyBindings)
            if (*binding.Element)
                list << Name(binding.Control);
        return list;
    }();
    return controls;
}

// Gives "GenericElement1" for edNumeroDossier, for instance. The dates are added by hand because
// the table holds only a placeholder for them. An unknown control, the submission pickers
// included, gives an empty string.
QString AdminElementOf(const QString& Control)
{
    static const QHash<QString, QString> elements = [] {
        QHash<QString, QString> map;
        for (const TBinding& binding : StudyBindings)
            if (*binding.Element)
                map.insert(Name(binding.Control), Name(binding.Element));
        map.insert(QStringLiteral("dtpProjectStart"), QStringLiteral("WorkStartDate"));
        map.insert(QStringLiteral("dtpProjectRun"), QStringLiteral("ProjectRun"));
        return map;
    }();
    return elements.value(Control);
}

// Drops a final 2, then replaces the prefix by "lb": dtpProjectStart2 gives lbProjectStart. "memo"
// must be tried before "me", or memoWorkStatement would become lbmoWorkStatement. A name with none
// of these prefixes, such as a radio button's, gives an empty string.
QString AdminLabelOf(const QString& Control)
{
    QString name = Control;
    if (name.endsWith(u'2'))
        name.chop(1);
    for (const char* prefix : {"memo", "dtp", "cbo", "cbx", "ed", "me"})
        if (name.startsWith(QLatin1String(prefix)))
            return QStringLiteral("lb") + name.mid(qsizetype(qstrlen(prefix)));
    return {};
}

// Must not call View: the pages create the presenter before they have built any control.
TOrvAdminPagesPresenter::TOrvAdminPagesPresenter(IOrvAdminPagesView& View, TOrvAdminPagesHooks Hooks)
    : FView(View), FHooks(std::move(Hooks))
{
}

// Without the hook, data counts as not being displayed, so the handlers act on each change.
bool TOrvAdminPagesPresenter::DisplayingData() const
{
    return FHooks.DisplayingData && FHooks.DisplayingData();
}

void TOrvAdminPagesPresenter::Mark(const QString& Label, bool Fails)
{
    FView.SetLabelRequired(Label, Fails);
}

void TOrvAdminPagesPresenter::Invalidate() const
{
    if (FHooks.InvalidateFinancialAid)
        FHooks.InvalidateFinancialAid();
}

// A null Study unbinds the controls. The flag stays raised for the whole loop, so a text change
// caused by binding is not taken for typing: the dossier number is not written back and no address
// is copied.
void TOrvAdminPagesPresenter::BindStudyControls(TXMLEtudeContainer* Study)
{
    const TDisplayingScope displaying(FHooks.SetDisplayingData);
    for (const TBinding& binding : StudyBindings) {
        // Only the entry for the date pair has no control; an entry with a control but no element
        // is an e-mail check.
        if (!*binding.Control) {
            if (Study)
                BindTabDates(Study, QStringLiteral("tsAdminProject"));
            else
                UnbindTabDates(QStringLiteral("tsAdminProject"));
        } else if (!*binding.Element) {
            // The address is bound earlier in the table, so the check reads the text of the study
            // now shown.
            ValidateEMailChange(Name(binding.Control));
        } else {
            FView.Bind(Name(binding.Control), Element(Study, binding.Element));
        }
    }
}

namespace
{

// The start and commissioning pickers of a sheet.
std::pair<QString, QString> DatePair(const QString& Sheet)
{
    if (Sheet == QLatin1String("tsAdminProject"))
        return {QStringLiteral("dtpProjectStart"), QStringLiteral("dtpProjectRun")};
    if (Sheet == QLatin1String("tsSubmitProject"))
        return {QStringLiteral("dtpProjectStart2"), QStringLiteral("dtpProjectRun2")};
    // Raised before the callers bind anything, so an unknown sheet leaves both pickers as they
    // were.
    throw EOrvException(QStringLiteral("TS invalide"));
}

}  // namespace

// The pickers of both tabs are bound to the same two elements, so a study has one start date and
// one commissioning date whichever tab shows them.
void TOrvAdminPagesPresenter::BindTabDates(TXMLEtudeContainer* Study, const QString& Sheet)
{
    const auto [start, run] = DatePair(Sheet);
    FView.Bind(start, Element(Study, "WorkStartDate"));
    FView.Bind(run, Element(Study, "ProjectRun"));
}

void TOrvAdminPagesPresenter::UnbindTabDates(const QString& Sheet)
{
    const auto [start, run] = DatePair(Sheet);
    FView.Bind(start, nullptr);
    FView.Bind(run, nullptr);
}

// InformationConfirmed is passed in separately because it is not a child of the study; it may be
// null.
void TOrvAdminPagesPresenter::BindSubmissionControls(TXMLEtudeContainer* Study, TXMLNode* InformationConfirmed)
{
    const TDisplayingScope displaying(FHooks.SetDisplayingData);
    for (const TBinding& binding : SubmissionBindings)
        FView.Bind(Name(binding.Control), Element(Study, binding.Element));
    FView.Bind(QStringLiteral("chkInformationConfirmed"), InformationConfirmed);
}

void TOrvAdminPagesPresenter::edNumeroDossierChange()
{
    // The mark is set before the test below, so a number that fails is also marked while a study
    // is being displayed.
    const QString text = FView.Text(QStringLiteral("edNumeroDossier"));
    Mark(QStringLiteral("lbNumeroDossier"), !CheckSpecialField(text, DossierNumberKind));
    // The caption reads AdmProjectNo: the number typed is kept there too, so
    // that the caption shows the dossier the user typed.
    if (DisplayingData() || !FHooks.ReferenceStudy)
        return;
    // The hook may return null when no study is open; then only the mark changes.
    if (TXMLEtudeContainer* study = FHooks.ReferenceStudy()) {
        const QString number = text.trimmed();
        TXMLElementVokelle* copy = study->Get_AdmProjectNo();
        // An unchanged number is not stored again and does not refresh the caption. As the
        // comparison uses the trimmed text, blanks typed at either end count as no change.
        if (copy->Get_Value() != number) {
            copy->Set_Value(number);
            if (FHooks.UpdateCaption)
                FHooks.UpdateCaption();
        }
    }
}

// The label is looked up first, so a view without it skips the check altogether.
void TOrvAdminPagesPresenter::edProjectPostalCodeChange()
{
    const QString label = QStringLiteral("lbProjectPostalCode");
    if (FView.HasLabel(label))
        Mark(label, !CheckSpecialField(FView.Text(QStringLiteral("edProjectPostalCode")), PostalCodeKind));
}

// Besides its own mark, the postal code is part of the address copied to the technical manager,
// hence the second call.
void TOrvAdminPagesPresenter::edClientMailingAdressPostalCodeChange()
{
    Mark(QStringLiteral("lbClientMailingAdressPostalCode"),
         !CheckSpecialField(FView.Text(QStringLiteral("edClientMailingAdressPostalCode")), PostalCodeKind));
    edClientAdmChange();
}

void TOrvAdminPagesPresenter::edClientNEQNumberChange()
{
    Mark(QStringLiteral("lbClientNEQNumber"),
         !CheckSpecialField(FView.Text(QStringLiteral("edClientNEQNumber")), EnterpriseNumberKind));
}

// Called on typing and once more from the binding table. The control's name gives the label:
// edPrescRespEMail leads to lbPrescRespEMail.
void TOrvAdminPagesPresenter::ValidateEMailChange(const QString& Control)
{
    const QString label = AdminLabelOf(Control);
    if (!FView.HasLabel(label))
        return;
    const QString text = FView.Text(Control);
    // These two addresses may stay blank without a mark. The administrative recipient's is passed
    // to the check even when blank.
    const bool optional = Control == QLatin1String("edClientTechnicalManagerEmail") ||
                          Control == QLatin1String("edPrescRespEMail");
    if (optional && text.trimmed().isEmpty())
        Mark(label, false);
    else
        Mark(label, !CheckSpecialField(text, EmailKind));
}

void TOrvAdminPagesPresenter::DateChange(const QString& Picker)
{
    // The marks follow the checks the submission will make, so a date the
    // page passes is never refused later: the works start after 1 January
    // 2012, the commissioning follows the start and is not in the future.
    const bool submission = IsSubmissionPicker(Picker);
    // Both dates come from the tab whose picker changed, so the two are compared as that tab shows
    // them.
    const TDateTime start =
        FView.Date(submission ? QStringLiteral("dtpProjectStart2") : QStringLiteral("dtpProjectStart"));
    const TDateTime run =
        FView.Date(submission ? QStringLiteral("dtpProjectRun2") : QStringLiteral("dtpProjectRun"));
    // The hook, when set, replaces the current date, so the check can run against a chosen day.
    const TDateTime today = FHooks.Today ? FHooks.Today() : Date();
    // int drops the time of day, so whole days are compared. With a start of 41000.75 and a run of
    // 41000.9 both become 41000, the run is not later than the start, and its label is marked. A
    // run dated today passes.
    Mark(QStringLiteral("lbProjectStart"), !(int(start) > int(FirstEligibleStartDay)));
    Mark(QStringLiteral("lbProjectRun"), !(int(run) > int(start)) || int(run) > int(today));
    // Called whatever the marks say: a changed date makes the aid out of date even when both dates
    // pass.
    Invalidate();
}

void TOrvAdminPagesPresenter::rbWorkIsCompleteClick()
{
    // The submission tab's pair answers the same question: an answer given
    // on either tab clears the mark.
    bool answered = false;
    for (const char* radio : {"rbWorkIsComplete", "rbWorkIsNotComplete", "rbWorkIsComplete2", "rbWorkIsNotComplete2"})
        answered = answered || FView.Checked(Name(radio));
    Mark(QStringLiteral("lblTravauxRealises"), !answered);
}

// The target fields have no change handler that leads back here, so the copy cannot start itself
// again.
void TOrvAdminPagesPresenter::CopyClientAddress()
{
    for (const TBinding& copy : AddressCopy)
        FView.SetText(Name(copy.Element), FView.Text(Name(copy.Control)));
}

void TOrvAdminPagesPresenter::edClientAdmChange()
{
    // While a study is shown its stored values stand: the manager's fields
    // may still be bound to the study shown before.
    if (DisplayingData())
        return;
    // Copies only while the box is ticked. Clearing the box leaves the manager's fields with the
    // last address copied.
    if (FView.Checked(QStringLiteral("cbxClientTechMailingAdressIsClientAdm")))
        CopyClientAddress();
}

// The five target fields take the prescribed option while the address is shared and the normal one
// otherwise; this happens during loading too, so the fields match the box.
void TOrvAdminPagesPresenter::cbxClientTechMailingAdressIsClientAdmClick()
{
    const bool same = FView.Checked(QStringLiteral("cbxClientTechMailingAdressIsClientAdm"));
    for (const TBinding& copy : AddressCopy)
        FView.SetAncestorOption(Name(copy.Element),
                                same ? TOrvControlOption::coPrescribed : TOrvControlOption::coNormal);
    // During loading the manager's stored address is kept instead of being overwritten by the
    // client's.
    if (!(FHooks.IsProjectLoading && FHooks.IsProjectLoading()))
        edClientAdmChange();
}

// Any of the account fields, the tariff or the network leads here; the hook works out the marks
// from all of them together.
void TOrvAdminPagesPresenter::AccountChange()
{
    if (FHooks.UpdateAccountRequiredMarks)
        FHooks.UpdateAccountRequiredMarks();
}

// Without an open project there is no aid to invalidate.
void TOrvAdminPagesPresenter::cboDistributionNetworkChange()
{
    if (FHooks.HasProject && FHooks.HasProject())
        Invalidate();
}

void TOrvAdminPagesPresenter::edProjectTitleChange()
{
    if (FHooks.UpdateCaption)
        FHooks.UpdateCaption();
}

void TOrvAdminPagesPresenter::rbOrvLettreOuiClick(const QString& Sender)
{
    // An empty Sender is treated as no click at all.
    if (DisplayingData() || Sender.isEmpty())
        return;
    // Without a confirmation letter the question whether the measures match it has no answer. The
    // stored "0" is neither the 2 nor the 1 that the buttons stand for, and both buttons are
    // cleared to agree with it.
    if (FView.Checked(QStringLiteral("rbOrvLettreNon"))) {
        if (TXMLEtudeContainer* study = FHooks.ReferenceStudy ? FHooks.ReferenceStudy() : nullptr)
            study->Get_ConfirmationLetterIsExact()->Set_Value(QStringLiteral("0"));
        FView.Uncheck(QStringLiteral("rbMesuresTelQuellesOui"));
        FView.Uncheck(QStringLiteral("rbMesuresTelQuellesNon"));
    }
    // Reached for each of the four letter buttons, so an answer of "Oui" resets the validation
    // status as well.
    rbMesuresTelQuellesOuiClick();
}

void TOrvAdminPagesPresenter::rbMesuresTelQuellesOuiClick()
{
    if (FHooks.ResetValidationStatus)
        FHooks.ResetValidationStatus();
}

// Brings the marks up to date without a user's change. Naming the first tab's picker makes
// DateChange read that tab's dates; the call also invalidates the financial aid.
void TOrvAdminPagesPresenter::RunRebuildHandlers()
{
    DateChange(QStringLiteral("dtpProjectRun"));
    AccountChange();
}
