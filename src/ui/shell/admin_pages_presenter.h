#pragma once

#include "framework/base/date_time.h"
#include "ui/controls/control_options.h"

#include <QString>
#include <QStringList>

#include <functional>

class TXMLEtudeContainer;
class TXMLNode;

// The day the programme's works may start after: 1 January 2012.
inline constexpr TDateTime FirstEligibleStartDay = 40909;

// What the administrative pages' logic reads and changes on screen, by
// control name. The pages implement it over their widgets; a test over a
// table of values.
class IOrvAdminPagesView
{
public:
    virtual ~IOrvAdminPagesView() = default;
    // Binds the control to Node; nullptr unbinds it.
    virtual void Bind(const QString& Control, TXMLNode* Node) = 0;
    virtual QString Text(const QString& Control) const = 0;
    // As if typed: the control writes its own element.
    virtual void SetText(const QString& Control, const QString& Text) = 0;
    // False when the page has no label of that name.
    virtual bool HasLabel(const QString& Label) const = 0;
    virtual void SetLabelRequired(const QString& Label, bool Value) = 0;
    virtual bool Checked(const QString& Control) const = 0;
    // Unchecks a radio button or check box without its click handling.
    virtual void Uncheck(const QString& Control) = 0;
    virtual void SetAncestorOption(const QString& Control, TOrvControlOption Option) = 0;
    virtual TDateTime Date(const QString& Control) const = 0;
};

// What the pages need of the window and the controller. Every hook may be
// left empty: it then does nothing (or answers false, no study, day 0).
struct TOrvAdminPagesHooks
{
    std::function<bool()> DisplayingData;
    std::function<void(bool)> SetDisplayingData;
    std::function<bool()> IsProjectLoading;
    std::function<bool()> HasProject;
    // The reference building's study, or none without a project.
    std::function<TXMLEtudeContainer*()> ReferenceStudy;
    // The data rule "CalculateFinancialAid" is computed again.
    std::function<void()> InvalidateFinancialAid;
    std::function<void()> UpdateAccountRequiredMarks;
    std::function<void()> UpdateCaption;
    std::function<void()> ResetValidationStatus;
    std::function<TDateTime()> Today;
};

// The study controls of the three identification tabs in the order they
// are bound (the date pair and the e-mail checks fall between them).
const QStringList& AdminTabControls();
// The element a control of the identification tabs is bound to.
QString AdminElementOf(const QString& Control);
// The label that carries a control's required mark: its prefix ("memo",
// "ed", "me", "cbo", "dtp", "cbx") becomes "lb", a trailing "2" of the
// submission tab's copy is dropped.
QString AdminLabelOf(const QString& Control);

// The logic of the identification tabs and of the submission-tab controls
// they share: binding in a fixed order, required marks, the copy of the
// client's mailing address, the radios of the confirmation letter.
class TOrvAdminPagesPresenter
{
public:
    TOrvAdminPagesPresenter(IOrvAdminPagesView& View, TOrvAdminPagesHooks Hooks);

    // Binds every control of the three tabs to Study (nullptr unbinds them),
    // with the displaying-data counter raised meanwhile.
    void BindStudyControls(TXMLEtudeContainer* Study);
    // The date pair of "tsAdminProject" or "tsSubmitProject"; any other
    // sheet raises "TS invalide".
    void BindTabDates(TXMLEtudeContainer* Study, const QString& Sheet);
    void UnbindTabDates(const QString& Sheet);
    // The submission tab's three radio pairs to Study and the declaration
    // box to its programme element.
    void BindSubmissionControls(TXMLEtudeContainer* Study, TXMLNode* InformationConfirmed);

    // Change and click handling, by the control that fired.
    void edNumeroDossierChange();
    void edProjectPostalCodeChange();
    void edClientMailingAdressPostalCodeChange();
    void edClientNEQNumberChange();
    void ValidateEMailChange(const QString& Control);
    void DateChange(const QString& Picker);
    void rbWorkIsCompleteClick();
    void edClientAdmChange();
    void cbxClientTechMailingAdressIsClientAdmClick();
    void AccountChange();
    void cboDistributionNetworkChange();
    void edProjectTitleChange();
    void rbOrvLettreOuiClick(const QString& Sender);
    void rbMesuresTelQuellesOuiClick();

    // What a rebuild runs once to set the marks: the dates, the account and
    // the contract.
    void RunRebuildHandlers();
    // The external person's e-mail, checked at idle time.
    void IdleCheck() { ValidateEMailChange(QStringLiteral("edPrescRespEMail")); }

private:
    bool DisplayingData() const;
    void Mark(const QString& Label, bool Fails);
    void CopyClientAddress();
    void Invalidate() const;

    IOrvAdminPagesView& FView;
    TOrvAdminPagesHooks FHooks;
};
