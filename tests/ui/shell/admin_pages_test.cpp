/*
 * Runs the administrative pages with real widgets, key presses and clicks, and reads the outcome
 * from the study's elements and the labels. The fixture builds the pages on four sheets, shows
 * them in a tab window and connects the display hooks to the control parameters. Tests on stored
 * values bind the study first, then type or click, so that masks, bindings and presenter handlers
 * all take part.
 */
#include "ui/shell/admin_pages.h"

#include "document/building/study_record.h"
#include "ui/controls/control_fixture.h"
#include "ui/controls/widgets/combo_widgets.h"
#include "ui/controls/widgets/field_widgets.h"
#include "ui/controls/widgets/value_widgets.h"

#include <QApplication>
#include <QTest>

namespace
{

using namespace control_test;

class AdminPagesWidgetTest : public TwoBuildingsTest
{
protected:
    AdminPagesWidgetTest()
    {
        // Several hooks, such as IsProjectLoading and Today, are left unset, so these tests run
        // the handlers without them.
        TOrvAdminPagesHooks hooks;
        hooks.DisplayingData = [this] { return parameters.DisplayingData(); };
        hooks.SetDisplayingData = [this](bool Value) { parameters.SetDisplayingData(Value); };
        hooks.ReferenceStudy = [this] { return study; };
        hooks.HasProject = [] { return true; };
        hooks.InvalidateFinancialAid = [this] { ++invalidated; };
        pages = std::make_unique<TOrvAdminPages>(&project, &client, &presc, &submission, hooks);
        for (QWidget* sheet : {&project, &client, &presc, &submission})
            tabs.addTab(sheet, sheet->objectName());
        tabs.resize(900, 900);
        tabs.show();
        // setFocus gives a field the keyboard focus only in the active window, and Type relies on
        // it.
        QApplication::setActiveWindow(&tabs);
    }

    template <class T> T* W(const char* Name) const { return pages->As<T>(QString::fromLatin1(Name)); }
    // Reads the study rather than the widget, so a match proves that the value was written through
    // the binding.
    QString Element(const char* Name) const
    {
        return study->ChildByName<TXMLElementVokelle>(QString::fromLatin1(Name))->Get_Value();
    }
    bool Marked(const char* Label) const { return W<TOrvLabel>(Label)->Required(); }
    // Clears the field with a key press, moves the cursor to the start and types. The start
    // matters for masked fields, where the characters fill fixed positions. Change handlers can
    // therefore also run on the emptied text.
    void Type(const char* Edit, const QString& Text)
    {
        auto* edit = W<QLineEdit>(Edit);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        edit->home(false);
        QTest::keyClicks(edit, Text);
    }

    TXMLEtudeContainer* study = static_cast<TXMLEtudeContainer*>(Study(0));
    // Must stay declared before the sheets. addTab makes them its children, and as members they
    // are destroyed first and leave their parent; the other way round, the tab widget would delete
    // objects it did not allocate.
    QTabWidget tabs;
    QWidget project, client, presc, submission;
    // Declared after the sheets, so the pages go while their sheets still exist.
    std::unique_ptr<TOrvAdminPages> pages;
    int invalidated = 0;
};

TEST_F(AdminPagesWidgetTest, EveryStudyControlExistsWithItsLabel)
{
    // The cast checks more than the name: each listed control has to be one that can hold a bound
    // value.
    for (const QString& name : AdminTabControls())
        EXPECT_NE(dynamic_cast<TOrvValueControl*>(pages->Widget(name)), nullptr) << name.toStdString();
    const struct
    {
        const char* label;
        const char* caption;
    } labels[] = {
        {"lbNumeroDossier", "Numéro du dossier"},
        {"lbClientAccountProject", "Numéro de compte"},
        {"lbClientOrvContractNumber", "Numéro du contrat"},
        {"lbClientOtherAccountProject", "Numéro du compte"},
        {"lbClientNEQNumber", "NEQ"},
        {"lblTravauxRealises", "Travaux réalisés"},
        {"lbPrescRespEMail", "Courriel"},
        {"lbClientMailingAdressPostalCode", "Code postal"},
    };
    for (const auto& l : labels)
        EXPECT_EQ(W<QLabel>(l.label)->text(), QString::fromUtf8(l.caption)) << l.label;
    EXPECT_EQ(W<QGroupBox>("gbClientAdmRecipient")->title(), "Responsable administratif - Destinataire du chèque");
    // The field shows this text before any study is bound; the binding replaces it with the
    // study's own value.
    EXPECT_EQ(W<QLineEdit>("edPrescMailingAdressProv")->text(), "Québec");
    EXPECT_NE(submission.findChild<QWidget*>(QStringLiteral("pnlAdminSubmission")), nullptr);
    // Qt keeps radio buttons exclusive among those with the same parent, so the group box matters
    // to the answer.
    EXPECT_EQ(W<QWidget>("rbOrvLettreNon")->parentWidget(), W<QWidget>("gbOrvLettre"));
}

// In a Qt mask "A" and "9" require a letter and a digit, "0" allows a digit without requiring it,
// ">" turns letters to upper case and ";_" sets the blank. The "3" of the contract number is a
// fixed character, and the telephone extension may stay empty.
TEST_F(AdminPagesWidgetTest, MasksOfThePagesAsTheToolkitTakesThem)
{
    const struct
    {
        const char* edit;
        const char* inputMask;
    } masks[] = {
        {"edNumeroDossier", ">AA9999999;_"},
        {"edProjectPostalCode", "A9A 9A9;_"},
        {"edClientOrvAccountProject", "999999 999999;_"},
        {"edClientContractNumber", "9999 99999;_"},
        {"edClientOrvContractNumber", "3999 99999;_"},
        {"edClientNEQNumber", "9999999999;_"},
        {"meClientNumber", "999 999 999;_"},
        {"edPrescRespTel", "(999) 999-9999;_"},
        {"edPrescRespTelExt", "000000;_"},
    };
    for (const auto& m : masks)
        EXPECT_EQ(W<TOrvMaskEdit>(m.edit)->ConvertedMask().InputMask, QString::fromLatin1(m.inputMask)) << m.edit;
}

TEST_F(AdminPagesWidgetTest, TypedValuesReachTheStudyAndComeBack)
{
    pages->Presenter().BindStudyControls(study);
    EXPECT_EQ(W<QLineEdit>("edPrescMailingAdressProv")->text(), "");
    Type("edClientName", QStringLiteral("Laiterie du Nord"));
    // Typed in lower case and stored as "ZQ1234567": the mask raises the letters.
    Type("edNumeroDossier", QStringLiteral("zq1234567"));
    // Typed without the space, which the mask supplies.
    Type("edProjectPostalCode", QStringLiteral("H2X1Y4"));
    W<TOrvMemo>("memoWorkStatement")->setPlainText(QStringLiteral("Compresseur"));
    W<QSpinBox>("edClientOrvAccountNumber")->setValue(3);
    EXPECT_EQ(Element("ClientName"), "Laiterie du Nord");
    EXPECT_EQ(Element("GenericElement1"), "ZQ1234567");
    EXPECT_EQ(Element("ProjectPostalCode"), "H2X 1Y4");
    // Only the start is compared, so text the memo may add at the end does not matter.
    EXPECT_TRUE(Element("WorkStatement").startsWith(QStringLiteral("Compresseur")));
    EXPECT_EQ(Element("ClientOrvAccountNumber"), "3");
    EXPECT_FALSE(Marked("lbNumeroDossier"));
    EXPECT_FALSE(Marked("lbProjectPostalCode"));
    // The unbound contract field writes nothing.
    Type("edClientOrvContractNumber", QStringLiteral("123456789"));
    EXPECT_EQ(Element("ClientOrvContractNumber"), "");

    // Unbinding first makes sure that the texts checked next come from the study and are not left
    // over from typing.
    pages->Presenter().BindStudyControls(nullptr);
    pages->Presenter().BindStudyControls(study);
    EXPECT_EQ(W<QLineEdit>("edClientName")->text(), "Laiterie du Nord");
    EXPECT_EQ(W<QLineEdit>("edProjectPostalCode")->text(), "H2X 1Y4");
    EXPECT_EQ(W<QSpinBox>("edClientOrvAccountNumber")->value(), 3);
    // Three bindings later the display counter is back at zero.
    EXPECT_EQ(parameters.DisplayingDataCount(), 0);
}

TEST_F(AdminPagesWidgetTest, PartialPostalCodeAndEmptyRecipientMailAreMarked)
{
    pages->Presenter().BindStudyControls(study);
    // Nothing has been typed yet: the binding alone runs the e-mail checks.
    EXPECT_TRUE(Marked("lbClientAdmRecipientEmail"));
    EXPECT_FALSE(Marked("lbClientTechnicalManagerEmail"));
    Type("edProjectPostalCode", QStringLiteral("h2x1"));
    EXPECT_TRUE(Marked("lbProjectPostalCode"));
    Type("edClientAdmRecipientEmail", QStringLiteral("paie@laiterie.ca"));
    EXPECT_FALSE(Marked("lbClientAdmRecipientEmail"));
}

TEST_F(AdminPagesWidgetTest, SameAddressBoxCopiesIntoTheManagersElements)
{
    pages->Presenter().BindStudyControls(study);
    // Typed before the box is checked, so it can reach the manager's element only by being copied.
    Type("edClientMailingAdressPostalCode", QStringLiteral("G1A0A1"));
    W<QCheckBox>("cbxClientTechMailingAdressIsClientAdm")->click();
    EXPECT_EQ(Element("ClientTechMailingAdressIsSite"), "1");
    // Typed with the box checked, so the change is carried over as it happens.
    Type("edClientMailingAdress1", QStringLiteral("12 rue du Port"));
    EXPECT_EQ(Element("ClientTechMailingAdress1"), "12 rue du Port");
    EXPECT_EQ(Element("ClientTechMailingAdressPostalCode"), "G1A 0A1");
    EXPECT_EQ(W<QLineEdit>("edClientTechMailingAdress1")->text(), "12 rue du Port");
}

TEST_F(AdminPagesWidgetTest, RefusedLetterClearsTheMeasuresRadios)
{
    // A null declaration is accepted; the letter's controls are bound all the same.
    pages->Presenter().BindSubmissionControls(study, nullptr);
    W<QRadioButton>("rbMesuresTelQuellesOui")->click();
    EXPECT_EQ(Element("ConfirmationLetterIsExact"), "2");
    W<QRadioButton>("rbOrvLettreNon")->click();
    EXPECT_EQ(Element("ConfirmationLetter"), "1");
    EXPECT_EQ(Element("ConfirmationLetterIsExact"), "0");
    // A click in an exclusive group leaves one radio on, so finding both off shows that the
    // handler cleared them.
    EXPECT_FALSE(W<QRadioButton>("rbMesuresTelQuellesOui")->isChecked());
    EXPECT_FALSE(W<QRadioButton>("rbMesuresTelQuellesNon")->isChecked());
}

TEST_F(AdminPagesWidgetTest, SubmissionDatesMarkTheStartBefore2012)
{
    pages->Presenter().BindTabDates(study, QStringLiteral("tsSubmitProject"));
    // Set first and well after both start dates used below, so the order of the two dates never
    // causes a mark.
    W<QDateEdit>("dtpProjectRun2")->setDate(QDate(2013, 6, 1));
    W<QDateEdit>("dtpProjectStart2")->setDate(QDate(2011, 12, 31));
    EXPECT_TRUE(Marked("lbProjectStart"));
    EXPECT_GT(invalidated, 0);
    // The accepted date takes the earlier mark off.
    W<QDateEdit>("dtpProjectStart2")->setDate(QDate(2012, 1, 2));
    EXPECT_FALSE(Marked("lbProjectStart"));
    EXPECT_FALSE(Marked("lbProjectRun"));
    EXPECT_EQ(Element("WorkStartDate").isEmpty(), false);
}

}  // namespace
