/*
 * Drives the presenter of the administrative pages without any widget. A fake view keeps texts,
 * checks and dates in tables and records what the presenter binds, writes and marks, while the
 * fixture's hooks answer from its fields or count calls. A test sets its input in the view or the
 * fixture, calls a handler and reads the outcome from either, or from the study. A display counter
 * above zero means that a study is being shown, and several handlers then hold back their writes.
 */
#include "ui/shell/admin_pages_presenter.h"

#include "document/building/study_record.h"
#include "document/core/xml_node.h"
#include "framework/base/orv_exception.h"

#include <QHash>
#include <QSet>

#include <gtest/gtest.h>

namespace
{

using enum TOrvControlOption;

// The pages as a table: texts, checks, dates and marks by name, and every
// binding in the order it came.
class TFakeView : public IOrvAdminPagesView
{
public:
    // A list rather than a table, so that the order and any repeated binding stay visible.
    void Bind(const QString& Control, TXMLNode* Node) override { Bindings.append({Control, Node}); }
    // A control that was never given a text reads as empty.
    QString Text(const QString& Control) const override { return Texts.value(Control); }
    // Written lists the presenter's own writes. Tests fill Texts directly, so their input does not
    // show up there.
    void SetText(const QString& Control, const QString& Text) override
    {
        Texts[Control] = Text;
        Written << Control;
    }
    // Labels exist unless a test names them in Missing.
    bool HasLabel(const QString& Label) const override { return !Missing.contains(Label); }
    // A false mark is stored too, so an entry shows that the label was checked and a missing one
    // that it was not.
    void SetLabelRequired(const QString& Label, bool Value) override { Marks[Label] = Value; }
    // Membership in the set means checked. Nothing here makes radio buttons exclusive, so a test
    // must list exactly the ones it wants on.
    bool Checked(const QString& Control) const override { return Checks.contains(Control); }
    void Uncheck(const QString& Control) override { Checks.remove(Control); }
    void SetAncestorOption(const QString& Control, TOrvControlOption Option) override { Options[Control] = Option; }
    TDateTime Date(const QString& Control) const override { return Dates.value(Control); }

    QList<std::pair<QString, TXMLNode*>> Bindings;
    QHash<QString, QString> Texts;
    QStringList Written;
    QSet<QString> Missing;
    QHash<QString, bool> Marks;
    QSet<QString> Checks;
    QHash<QString, TOrvControlOption> Options;
    QHash<QString, TDateTime> Dates;
};

class AdminPagesTest : public ::testing::Test
{
protected:
    // The hooks reach the fixture through this, so a test can change study, loading or displaying
    // after the presenter is made and the next call sees it.
    AdminPagesTest()
    {
        document.LoadFromBytes("<Etude/>");
        study = document.DocumentElementAs<TXMLEtudeContainer>(u"Etude");
        // Raising and lowering may nest: after two raises and one lowering the counter is 1 and a
        // study is still being shown.
        hooks.DisplayingData = [this] { return displaying > 0; };
        hooks.SetDisplayingData = [this](bool Value) {
            displaying += Value ? 1 : -1;
            if (!view.Bindings.isEmpty() && displaying == 0)
                loweredAfter = int(view.Bindings.size());
        };
        hooks.IsProjectLoading = [this] { return loading; };
        // Tied to the same pointer as ReferenceStudy, so setting study to null removes the project
        // and the study together.
        hooks.HasProject = [this] { return study != nullptr; };
        hooks.ReferenceStudy = [this] { return study; };
        hooks.InvalidateFinancialAid = [this] { ++invalidated; };
        hooks.UpdateAccountRequiredMarks = [this] { ++accountMarks; };
        hooks.UpdateCaption = [this] { ++captions; };
        hooks.ResetValidationStatus = [this] { ++resets; };
        // A fixed day keeps the date cases independent of the clock.
        hooks.Today = [] { return TDateTime(46000); };
    }

    // Makes a new presenter over the same view at each call, so tests that call several handlers
    // keep one in a variable.
    TOrvAdminPagesPresenter Presenter() { return TOrvAdminPagesPresenter(view, hooks); }

    TXMLDocument document;
    TXMLEtudeContainer* study = nullptr;
    TFakeView view;
    TOrvAdminPagesHooks hooks;
    int displaying = 0;
    int loweredAfter = -1;
    bool loading = false;
    int invalidated = 0;
    int accountMarks = 0;
    int captions = 0;
    int resets = 0;
};

TEST_F(AdminPagesTest, BindsEveryControlInItsOrderWhileDisplaying)
{
    view.Texts[QStringLiteral("edClientAdmRecipientEmail")] = QString();
    // Replaces the fixture's hook to put markers in the list of bindings itself, which shows where
    // the counter was raised and lowered among them.
    hooks.SetDisplayingData = [this](bool Value) {
        displaying += Value ? 1 : -1;
        view.Bindings.append({Value ? QStringLiteral("<raise>") : QStringLiteral("<lower>"), nullptr});
    };
    Presenter().BindStudyControls(study);

    QStringList order;
    for (const auto& [control, node] : view.Bindings) {
        order << control;
        // The markers carry no node and are left out of the node checks.
        if (node) {
            EXPECT_EQ(node->ParentNode(), study) << control.toStdString();
            // The two date pickers are compared with fixed element names, the other controls with
            // what AdminElementOf gives.
            EXPECT_EQ(node->LocalName(), control == QLatin1String("dtpProjectStart") ? QStringLiteral("WorkStartDate")
                                        : control == QLatin1String("dtpProjectRun")
                                            ? QStringLiteral("ProjectRun")
                                            : AdminElementOf(control))
                << control.toStdString();
        }
    }
    // Stops the test before the positions below are read from a list that is too short.
    ASSERT_GE(order.size(), 10);
    EXPECT_EQ(order.first(), "<raise>");
    EXPECT_EQ(order.last(), "<lower>");
    // Starts at 1 because position 0 holds the raise marker.
    EXPECT_EQ(order.mid(1, 5), QStringList({"edProjectTitle", "edNumeroDossier", "dtpProjectStart", "dtpProjectRun",
                                            "edProjectAdress1"}));
    // The lowering marker is last, so with n entries the final five bindings are at n-6 to n-2.
    const QStringList tail = order.mid(order.size() - 6, 5);
    EXPECT_EQ(tail, QStringList({"edPrescMailingAdress1", "edPrescMailingAdress2", "edPrescMailingAdressTown",
                                 "edPrescMailingAdressProv", "edPrescMailingAdressPostalCode"}));
    // The box is bound between the two addresses, to the element stored files use.
    const qsizetype box = order.indexOf(QStringLiteral("cbxClientTechMailingAdressIsClientAdm"));
    EXPECT_EQ(order.at(box - 1), "edClientMailingAdressPostalCode");
    EXPECT_EQ(order.at(box + 1), "edClientTechMailingAdress1");
    EXPECT_EQ(AdminElementOf(QStringLiteral("cbxClientTechMailingAdressIsClientAdm")),
              "ClientTechMailingAdressIsSite");
    // Two of the four extra entries are the markers. The other two are bindings outside
    // AdminTabControls, which the test without a study counts as well.
    EXPECT_EQ(order.size(), AdminTabControls().size() + 4);
    // The e-mails were checked after their binding.
    EXPECT_TRUE(view.Marks.value(QStringLiteral("lbClientAdmRecipientEmail")));
    // The default of true makes a missing entry fail, so the label must have been checked and
    // found good.
    EXPECT_FALSE(view.Marks.value(QStringLiteral("lbClientTechnicalManagerEmail"), true));
    // Each raise was matched by a lowering.
    EXPECT_EQ(displaying, 0);
}

TEST_F(AdminPagesTest, NoStudyUnbindsEverything)
{
    // A null study still goes through every control, binding each to null, so none keeps a node of
    // the previous study.
    Presenter().BindStudyControls(nullptr);
    ASSERT_EQ(view.Bindings.size(), AdminTabControls().size() + 2);
    for (const auto& [control, node] : view.Bindings)
        EXPECT_EQ(node, nullptr) << control.toStdString();
}

TEST_F(AdminPagesTest, DatePairsOfTwoSheetsOnly)
{
    TOrvAdminPagesPresenter presenter = Presenter();
    // Each call yields two bindings: positions 0 and 1 come from this one, 2 and 3 from the
    // unbinding. The submission sheet has its own pickers, named with a final 2, on the study's
    // two date elements.
    presenter.BindTabDates(study, QStringLiteral("tsSubmitProject"));
    presenter.UnbindTabDates(QStringLiteral("tsAdminProject"));
    ASSERT_EQ(view.Bindings.size(), 4);
    EXPECT_EQ(view.Bindings[0].first, "dtpProjectStart2");
    EXPECT_EQ(view.Bindings[0].second, study->Get_WorkStartDate());
    EXPECT_EQ(view.Bindings[1].first, "dtpProjectRun2");
    EXPECT_EQ(view.Bindings[1].second, study->Get_ProjectRun());
    EXPECT_EQ(view.Bindings[2].second, nullptr);
    EXPECT_EQ(view.Bindings[3].second, nullptr);

    // A sheet without dates and an empty name are both refused. For the binding the message is
    // compared too, for the unbinding only the type of exception.
    for (const char* sheet : {"tsAdminClient", ""}) {
        try {
            presenter.BindTabDates(study, QString::fromLatin1(sheet));
            // Reached only if nothing was thrown; FAIL then leaves the test at once.
            FAIL() << sheet;
        } catch (const EOrvException& error) {
            EXPECT_EQ(error.Message(), "TS invalide");
        }
        EXPECT_THROW(presenter.UnbindTabDates(QString::fromLatin1(sheet)), EOrvException);
    }
}

TEST_F(AdminPagesTest, SubmissionControlsBindTheLetterAnswersAndTheDeclaration)
{
    TXMLNode* declaration = study->ChildNode(u"Declaration");
    // The declaration is a node of its own, handed over beside the study, and goes to the last of
    // the seven controls.
    Presenter().BindSubmissionControls(study, declaration);
    ASSERT_EQ(view.Bindings.size(), 7);
    EXPECT_EQ(view.Bindings[1].first, "rbOrvLettreNon");
    EXPECT_EQ(view.Bindings[1].second, study->Get_ConfirmationLetter());
    EXPECT_EQ(view.Bindings[3].second, study->Get_ConfirmationLetterRequired());
    EXPECT_EQ(view.Bindings[5].second, study->Get_ConfirmationLetterIsExact());
    EXPECT_EQ(view.Bindings[6].first, "chkInformationConfirmed");
    EXPECT_EQ(view.Bindings[6].second, declaration);
}

TEST_F(AdminPagesTest, MarksFollowTheFieldChecks)
{
    struct Case
    {
        const char* control;
        const char* text;
        const char* label;
        bool marked;
    };
    // The cases come in near pairs. "H2X 1  " has the full length but is incomplete, so blanks do
    // not count as characters. The two NEQ numbers differ only in their last digit, so ten digits
    // are not enough. An empty e-mail is marked for the recipient and accepted for the manager and
    // the prescriber.
    const Case cases[] = {
        {"edProjectPostalCode", "       ", "lbProjectPostalCode", true},
        {"edProjectPostalCode", "H2X 1  ", "lbProjectPostalCode", true},
        {"edProjectPostalCode", "H2X 1Y4", "lbProjectPostalCode", false},
        {"edClientMailingAdressPostalCode", "H2X 1", "lbClientMailingAdressPostalCode", true},
        {"edClientMailingAdressPostalCode", "H2X 1Y4", "lbClientMailingAdressPostalCode", false},
        {"edNumeroDossier", "OE1234567", "lbNumeroDossier", false},
        {"edNumeroDossier", "AB1234567", "lbNumeroDossier", true},
        {"edClientNEQNumber", "1234567891", "lbClientNEQNumber", false},
        {"edClientNEQNumber", "1234567890", "lbClientNEQNumber", true},
        {"edClientAdmRecipientEmail", "", "lbClientAdmRecipientEmail", true},
        {"edClientAdmRecipientEmail", "a@b.ca", "lbClientAdmRecipientEmail", false},
        {"edClientTechnicalManagerEmail", "", "lbClientTechnicalManagerEmail", false},
        {"edClientTechnicalManagerEmail", "ab.ca", "lbClientTechnicalManagerEmail", true},
        {"edPrescRespEMail", "  ", "lbPrescRespEMail", false},
        {"edPrescRespEMail", "a@", "lbPrescRespEMail", true},
    };
    TOrvAdminPagesPresenter presenter = Presenter();
    for (const Case& c : cases) {
        const QString control = QString::fromLatin1(c.control);
        // Cleared for each case, so a mark found afterwards was set by this call.
        view.Marks.clear();
        view.Texts[control] = QString::fromLatin1(c.text);
        // The postal codes, the file number and the NEQ each have a handler; the e-mail fields
        // share one that takes the control's name.
        if (control == QLatin1String("edProjectPostalCode"))
            presenter.edProjectPostalCodeChange();
        else if (control == QLatin1String("edClientMailingAdressPostalCode"))
            presenter.edClientMailingAdressPostalCodeChange();
        else if (control == QLatin1String("edNumeroDossier"))
            presenter.edNumeroDossierChange();
        else if (control == QLatin1String("edClientNEQNumber"))
            presenter.edClientNEQNumberChange();
        else
            presenter.ValidateEMailChange(control);
        // Checked before the value, since a missing entry would read as false and pass for an
        // unmarked field.
        ASSERT_TRUE(view.Marks.contains(QString::fromLatin1(c.label))) << c.control << " \"" << c.text << "\"";
        EXPECT_EQ(view.Marks.value(QString::fromLatin1(c.label)), c.marked) << c.control << " \"" << c.text << "\"";
    }
}

TEST_F(AdminPagesTest, FieldsWithoutLabelAreLeftAlone)
{
    // One field from each of two handlers: without a label, neither may try to mark anything.
    view.Missing << QStringLiteral("lbProjectPostalCode") << QStringLiteral("lbPrescRespEMail");
    TOrvAdminPagesPresenter presenter = Presenter();
    presenter.edProjectPostalCodeChange();
    presenter.ValidateEMailChange(QStringLiteral("edPrescRespEMail"));
    EXPECT_TRUE(view.Marks.isEmpty());
}

TEST_F(AdminPagesTest, DossierNumberTypedReachesTheCaptionElement)
{
    TOrvAdminPagesPresenter presenter = Presenter();
    view.Texts[QStringLiteral("edNumeroDossier")] = QStringLiteral("ZQ1234567");
    // The typed number goes to the study and the caption is refreshed once.
    presenter.edNumeroDossierChange();
    EXPECT_EQ(study->Get_AdmProjectNo()->Get_Value(), "ZQ1234567");
    EXPECT_EQ(captions, 1);
    // The same text again changes nothing, so the caption is left as it is.
    presenter.edNumeroDossierChange();
    EXPECT_EQ(captions, 1);

    // While a study is shown the number is only checked.
    ++displaying;
    view.Texts[QStringLiteral("edNumeroDossier")] = QStringLiteral("OE7654321");
    // The text differs from the stored number, so the old value below proves that the write was
    // held back.
    presenter.edNumeroDossierChange();
    EXPECT_EQ(study->Get_AdmProjectNo()->Get_Value(), "ZQ1234567");
}

TEST_F(AdminPagesTest, DateMarksAreThoseTheSubmissionRefuses)
{
    struct Case
    {
        const char* picker;
        TDateTime start;
        TDateTime run;
        bool startMarked;
        bool runMarked;
    };
    // The start is marked up to day 40909 and accepted from 40910. The run date must come after
    // the start, so 41000 against 41000 is marked, and must not pass the fixture's today: 46001 is
    // marked, 46000 is not.
    const Case cases[] = {
        {"dtpProjectStart2", 40908, 41000, true, false},   // 2011-12-31
        {"dtpProjectStart2", 40909, 41000, true, false},   // 2012-01-01
        {"dtpProjectStart2", 40910, 41000, false, false},  // 2012-01-02
        {"dtpProjectRun2", 41000, 41000, false, true},     // same day
        {"dtpProjectRun", 41000, 46001, false, true},      // after today
        {"dtpProjectRun", 41000, 46000, false, false},     // today
    };
    TOrvAdminPagesPresenter presenter = Presenter();
    for (const Case& c : cases) {
        // The final 2 selects the submission sheet's pair of pickers.
        const bool submission = QByteArray(c.picker).endsWith('2');
        // With the dates of the previous case removed, reading the wrong pair would find no date.
        // The marks are not removed, so the third case also shows that the start mark left by the
        // second is taken off.
        view.Dates.clear();
        view.Dates[submission ? QStringLiteral("dtpProjectStart2") : QStringLiteral("dtpProjectStart")] = c.start;
        view.Dates[submission ? QStringLiteral("dtpProjectRun2") : QStringLiteral("dtpProjectRun")] = c.run;
        const int before = invalidated;
        presenter.DateChange(QString::fromLatin1(c.picker));
        EXPECT_EQ(view.Marks.value(QStringLiteral("lbProjectStart")), c.startMarked) << c.picker << " " << c.start;
        EXPECT_EQ(view.Marks.value(QStringLiteral("lbProjectRun")), c.runMarked) << c.picker << " " << c.run;
        // The financial aid is invalidated once per change, even when the date is refused.
        EXPECT_EQ(invalidated, before + 1);
    }
}

TEST_F(AdminPagesTest, WorkCompletionAnsweredOnEitherTab)
{
    TOrvAdminPagesPresenter presenter = Presenter();
    // Nothing is checked on either tab, so the question is marked as unanswered.
    presenter.rbWorkIsCompleteClick();
    EXPECT_TRUE(view.Marks.value(QStringLiteral("lblTravauxRealises")));
    // "Not complete" is an answer too, and one given on the other tab is enough.
    view.Checks << QStringLiteral("rbWorkIsNotComplete2");
    presenter.rbWorkIsCompleteClick();
    EXPECT_FALSE(view.Marks.value(QStringLiteral("lblTravauxRealises")));
}

TEST_F(AdminPagesTest, SameAddressCopiesTheClientsAddress)
{
    // Listed in the order the copy uses, with the province before the town.
    const QStringList client = {"edClientMailingAdress1", "edClientMailingAdress2", "edClientMailingAdressProv",
                                "edClientMailingAdressTown", "edClientMailingAdressPostalCode"};
    // Each field gets a text of its own, so a value copied into the wrong field would show.
    for (const QString& control : client)
        view.Texts[control] = control + QStringLiteral(" typed");
    TOrvAdminPagesPresenter presenter = Presenter();

    // The box is not checked yet, so a change of the client's address stays where it is.
    presenter.edClientAdmChange();
    EXPECT_TRUE(view.Written.isEmpty());

    // Checked while a project loads: options only.
    view.Checks << QStringLiteral("cbxClientTechMailingAdressIsClientAdm");
    // Loading holds back the copy but not the options of the five address fields.
    loading = true;
    presenter.cbxClientTechMailingAdressIsClientAdmClick();
    EXPECT_TRUE(view.Written.isEmpty());
    EXPECT_EQ(view.Options.size(), 5);
    EXPECT_EQ(view.Options.value(QStringLiteral("edClientTechMailingAdressPostalCode")), coPrescribed);

    // The next change of the client's address copies it, in its order.
    loading = false;
    view.Texts[QStringLiteral("edClientMailingAdress1")] = QStringLiteral("1 rue Nouvelle");
    // One field changed, yet all five are copied. This also brings over the values that were
    // skipped during loading.
    presenter.edClientAdmChange();
    EXPECT_EQ(view.Written, QStringList({"edClientTechMailingAdress1", "edClientTechMailingAdress2",
                                         "edClientTechMailingAdressProv", "edClientTechMailingAdressTown",
                                         "edClientTechMailingAdressPostalCode"}));
    EXPECT_EQ(view.Texts.value(QStringLiteral("edClientTechMailingAdress1")), "1 rue Nouvelle");
    EXPECT_EQ(view.Texts.value(QStringLiteral("edClientTechMailingAdressPostalCode")),
              "edClientMailingAdressPostalCode typed");

    // Nothing is copied while a study is shown.
    view.Written.clear();
    ++displaying;
    // The box is still checked, so only the display counter can stop the copy here.
    presenter.edClientAdmChange();
    --displaying;
    EXPECT_TRUE(view.Written.isEmpty());

    // Unchecked: the fields are the manager's own again and nothing is copied.
    view.Written.clear();
    view.Checks.clear();
    presenter.cbxClientTechMailingAdressIsClientAdmClick();
    EXPECT_EQ(view.Options.value(QStringLiteral("edClientTechMailingAdress1")), coNormal);
    // The postal code has a change handler of its own, and it too must leave the manager's fields
    // alone now.
    presenter.edClientMailingAdressPostalCodeChange();
    EXPECT_TRUE(view.Written.isEmpty());
}

TEST_F(AdminPagesTest, LetterRefusedClearsTheMeasuresAnswer)
{
    // An answer is stored beforehand, so that both clearing it and leaving it alone can be seen.
    study->Get_ConfirmationLetterIsExact()->Set_Value(QStringLiteral("2"));
    view.Checks << QStringLiteral("rbOrvLettreNon") << QStringLiteral("rbMesuresTelQuellesOui");
    TOrvAdminPagesPresenter presenter = Presenter();

    // Nothing while a study is shown, nor without a sender.
    ++displaying;
    presenter.rbOrvLettreOuiClick(QStringLiteral("rbOrvLettreNon"));
    --displaying;
    // An empty sender name is ignored in the same way: no answer cleared, no status reset.
    presenter.rbOrvLettreOuiClick(QString());
    EXPECT_EQ(study->Get_ConfirmationLetterIsExact()->Get_Value(), "2");
    EXPECT_EQ(resets, 0);

    presenter.rbOrvLettreOuiClick(QStringLiteral("rbOrvLettreNon"));
    // Clearing stores "0" in the study and turns off both radios, so the element and the page
    // agree.
    EXPECT_EQ(study->Get_ConfirmationLetterIsExact()->Get_Value(), "0");
    EXPECT_FALSE(view.Checked(QStringLiteral("rbMesuresTelQuellesOui")));
    EXPECT_FALSE(view.Checked(QStringLiteral("rbMesuresTelQuellesNon")));
    EXPECT_EQ(resets, 1);

    // "Oui" keeps the answer and still resets the status.
    view.Checks = {QStringLiteral("rbOrvLettreOui"), QStringLiteral("rbMesuresTelQuellesNon")};
    // The status is reset for either answer, but only a refusal clears the measures.
    presenter.rbOrvLettreOuiClick(QStringLiteral("rbOrvLettreOui"));
    EXPECT_TRUE(view.Checked(QStringLiteral("rbMesuresTelQuellesNon")));
    EXPECT_EQ(resets, 2);
}

TEST_F(AdminPagesTest, NetworkAndAccountChangesReachTheWindow)
{
    TOrvAdminPagesPresenter presenter = Presenter();
    presenter.cboDistributionNetworkChange();
    EXPECT_EQ(invalidated, 1);
    // The HasProject hook now answers false, so the same change no longer invalidates anything.
    study = nullptr;
    presenter.cboDistributionNetworkChange();
    EXPECT_EQ(invalidated, 1);

    // Runs the handlers together, still without a study. The count goes from 1 to 2, so this path
    // invalidates without the project check seen above.
    presenter.RunRebuildHandlers();
    EXPECT_EQ(accountMarks, 1);
    EXPECT_EQ(invalidated, 2);
    EXPECT_TRUE(view.Marks.contains(QStringLiteral("lbProjectRun")));
}

TEST(AdminLabels, FollowTheControlNames)
{
    // The control's prefix is replaced by "lb".
    EXPECT_EQ(AdminLabelOf(QStringLiteral("edNumeroDossier")), "lbNumeroDossier");
    EXPECT_EQ(AdminLabelOf(QStringLiteral("meClientNumber")), "lbClientNumber");
    // The final 2 is dropped, so the pickers on both sheets share one label.
    EXPECT_EQ(AdminLabelOf(QStringLiteral("dtpProjectRun2")), "lbProjectRun");
    EXPECT_EQ(AdminLabelOf(QStringLiteral("cboPrescRespTitle")), "lbPrescRespTitle");
    // "memo" has to be recognised before "me"; otherwise the result would be "lbmoWorkStatement".
    EXPECT_EQ(AdminLabelOf(QStringLiteral("memoWorkStatement")), "lbWorkStatement");
    // A radio button has no label of its own, which is reported as an empty name.
    EXPECT_EQ(AdminLabelOf(QStringLiteral("rbWorkIsComplete")), "");
}

}  // namespace
