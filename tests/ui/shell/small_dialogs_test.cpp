/*
 * Drives two small dialogs, one naming a new HVAC system and one editing a module's title and
 * description. The first is reached through a replaceable view, which types into the real dialog,
 * and a recording port shows which names got through. The second runs its own modal loop, so its
 * answers are queued before it opens. The captions the first dialog registers are checked as well.
 */
#include "ui/shell/module_properties_dialog.h"
#include "ui/shell/new_hvac_dialog.h"

#include "document/core/xml_node.h"
#include "document/programme/module_project_records.h"
#include "framework/base/string_list.h"
#include "framework/localization/caption_table.h"
#include "framework/localization/velta_localizer.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{

// Keeps each accepted name in order, so a refused answer shows up as a missing entry.
class TRecordingSystem : public IHvacSystemNamePort
{
public:
    void SetSystemName(const QString& Name) override { Names << Name; }
    QStringList Names;
};

// Types the answer into the real dialog and presses a button.
class TTypingView : public INewHvacDlgView
{
public:
    std::optional<QString> Execute(bool Flag, const QString& InitialName) override
    {
        // Prepare puts the initial name in the field, so it is cleared before typing; otherwise
        // the blank cases would test that name instead.
        Dialog.Prepare(Flag, InitialName);
        Dialog.edAnswer()->clear();
        QTest::keyClicks(Dialog.edAnswer(), Typed);
        OkEnabled = Dialog.OkButton()->isEnabled();
        // A disabled OK button cannot be pressed, so it counts as cancelling. OkEnabled is stored
        // first, which lets the test check it after a refusal.
        if (!Confirm || !OkEnabled)
            return std::nullopt;
        // The text is returned as the field holds it, without trimming here.
        return Dialog.edAnswer()->text();
    }
    TFrm_NewHVACDlg Dialog;
    QString Typed;
    bool Confirm = true;
    bool OkEnabled = false;
};

TEST(NewHvacDialogTest, TheNameIsTypedTrimmedAndBounded)
{
    TTypingView view;
    SetNewHvacDlgView(&view);
    TRecordingSystem system;
    EXPECT_EQ(view.Dialog.windowTitle(), QString::fromUtf8("Nouveau système CVCA"));

    for (const char* blank : {"", "   "}) {
        view.Typed = QString::fromUtf8(blank);
        EXPECT_FALSE(AskNewHvacSystemName(system, false, QStringLiteral("Système 1")));
        EXPECT_FALSE(view.OkEnabled) << blank;
    }
    view.Typed = QStringLiteral(" Sys 1 ");
    EXPECT_TRUE(AskNewHvacSystemName(system, false, {}));
    // Forty characters are typed and 35 are expected to arrive.
    view.Typed = QString(40, u'x');
    EXPECT_TRUE(AskNewHvacSystemName(system, true, {}));
    view.Confirm = false;
    view.Typed = QStringLiteral("Abandon");
    EXPECT_FALSE(AskNewHvacSystemName(system, false, {}));
    // Two names only: the blank entries and the cancelled "Abandon" never reached the system.
    EXPECT_EQ(system.Names, QStringList({QStringLiteral("Sys 1"), QString(35, u'x')}));

    // Clears the pointer to the local view before it is destroyed, and sets up the last case: with
    // no view, the question counts as refused.
    SetNewHvacDlgView(nullptr);
    EXPECT_FALSE(AskNewHvacSystemName(system, false, QStringLiteral("Sans écran")));
}

// The dialog's captions come after the general table, which keeps its own
// order; registered twice, they still appear once.
TEST(NewHvacDialogTest, ItsCaptionsFollowTheGeneralTable)
{
    TVeltaLocalizer localizer;
    RegisterCaptionTable(localizer);
    RegisterNewHvacCaptions(localizer);
    RegisterNewHvacCaptions(localizer);
    TStringList lines;
    localizer.SaveToStringList(lines);

    const auto table = CaptionTable();
    // Two extra lines, not four, after the double registration. This must hold before the loop
    // below indexes lines by table row.
    ASSERT_EQ(lines.Count(), static_cast<int>(table.size()) + 2);
    for (int row = 0; row < static_cast<int>(table.size()); ++row)
        ASSERT_TRUE(lines[row].startsWith(table[row].Name.toString() + u'=')) << row;
    EXPECT_EQ(lines[lines.Count() - 2], QString::fromUtf8("STRNouveauSystemeCVCA=Nouveau système CVCA"));
    EXPECT_EQ(lines[lines.Count() - 1], QString::fromUtf8("STREntrezlenom=Entrez le nom du système"));
    // The loop above compares names only; here two neighbouring entries are checked with their
    // values.
    const int no = lines.IndexOf(QStringLiteral("zSTRNon=non"));
    ASSERT_GE(no, 0);
    EXPECT_EQ(lines[no + 1], QStringLiteral("zSTRPointCardinalNord=Nord"));
}

// Gives PMEProject elements the record class the dialog works on; other tags get no factory from
// this node.
class TXMLTestVelta : public TXMLNode
{
public:
    TXMLNodeFactory FactoryFor(QStringView tag) const override
    {
        return tag == u"PMEProject" ? &TXMLNodeFactoryOf<TXMLZqProject> : nullptr;
    }
};

class ModulePropertiesTest : public testing::Test
{
protected:
    ModulePropertiesTest()
    {
        Document.LoadFromBytes("<Velta><PMEProject><ShortName>Froid</ShortName>"
                               "<Description>Entrepôt</Description></PMEProject></Velta>");
        // Points into Document, which therefore has to outlive its use and must not be reloaded
        // while a test holds the record.
        Record = TXMLPMEProjets(Document.DocumentElementAs<TXMLTestVelta>(u"Velta"))[0];
    }

    TXMLDocument Document;
    TXMLZqProject* Record = nullptr;
    TfrmXelProjectProp Dialog;
};

TEST_F(ModulePropertiesTest, OkNeedsATitleAndAloneWrites)
{
    // The type is set before Prepare because the window title includes its text.
    Record->Set_TypeOf(TOrvZqProjectTypes::TType::zqptRefrigeration);
    Dialog.Prepare(*Record, true);
    EXPECT_EQ(Dialog.windowTitle(),
              QString::fromUtf8("Nouveau module - ") +
                  TOrvZqProjectTypes::TypeAsText(TOrvZqProjectTypes::TType::zqptRefrigeration));
    EXPECT_EQ(Dialog.edTitre()->text(), QStringLiteral("Froid"));
    // Spaces alone do not count as a title, and the action and its button must both be disabled.
    Dialog.edTitre()->setText(QStringLiteral("   "));
    EXPECT_FALSE(Dialog.actOk()->isEnabled());
    EXPECT_FALSE(Dialog.OkButton()->isEnabled());

    // Cancel writes nothing.
    QTimer::singleShot(0, &Dialog, [&] {
        Dialog.edTitre()->setText(QStringLiteral("Autre"));
        Dialog.reject();
    });
    EXPECT_EQ(Dialog.Affiche(*Record, false), QDialog::Rejected);
    EXPECT_EQ(Record->Get_ShortName(), QStringLiteral("Froid"));
    // The second argument picks the title: true gave "Nouveau module - ", false gives this one.
    EXPECT_TRUE(Dialog.windowTitle().startsWith(QStringLiteral("Propriétés - ")));

    QTimer::singleShot(0, &Dialog, [&] {
        Dialog.edTitre()->setText(QStringLiteral("Chambre froide"));
        Dialog.meDescriptionProjet()->setPlainText(QStringLiteral("Nouvelle description"));
        Dialog.OkButton()->click();
    });
    EXPECT_EQ(Dialog.Affiche(*Record, false), QDialog::Accepted);
    EXPECT_EQ(Record->Get_ShortName(), QStringLiteral("Chambre froide"));
    EXPECT_EQ(Record->Get_Description(), QStringLiteral("Nouvelle description"));
}

}  // namespace
