/*
 * Drives the freeze rules over five pages, a refrigeration editor window and a project, and checks
 * what gets locked and what stays usable. The fixture hands the rules the pages, the project and a
 * callback that records lock types; the editor is not handed over, because the rules find it by
 * themselves. Each fixture test then applies a file type or a lock state and reads the outcome
 * back from the widgets, the project or the recorded list. The last test calls the window-freezing
 * function alone, on a real condenser editor.
 */
#include "ui/shell/freeze_rules.h"

#include "models/modules/base/main_project.h"
#include "ui/controls/widgets/field_widgets.h"
#include "ui/modules/refrigeration/widgets/rfg_editor_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace
{

// An editor window as the refrigeration editors are made: its fields in a
// panel, a field the editor itself keeps disabled, and its two buttons in
// a row with another button.
struct TStandInEditor
{
    TStandInEditor()
    {
        window.setObjectName(QStringLiteral("TfrmRfgZone"));
        window.setStyleSheet(QStringLiteral("QDialog { border: 1px solid black; }"));
        auto* panel = new QWidget(&window);
        field = new QLineEdit(panel);
        unused = new QCheckBox(panel);
        // Disabled before any freeze, so an unfreeze that simply enabled all children would be
        // caught here.
        unused->setEnabled(false);
        auto* row = new QWidget(&window);
        ok = new QPushButton(QStringLiteral("Fermer"), row);
        ok->setObjectName(QStringLiteral("OkBtn"));
        help = new QPushButton(QStringLiteral("Aide"), row);
        help->setObjectName(QStringLiteral("HelpBtn"));
        other = new QPushButton(QStringLiteral("Calculer"), row);
        kept = new QPushButton(QStringLiteral("Importer"), row);
        kept->setEnabled(false);
    }

    QDialog window;
    QLineEdit* field;
    QCheckBox* unused;
    QPushButton* ok;
    QPushButton* help;
    QPushButton* other;
    QPushButton* kept;  // disabled by the editor itself
};

class FreezeRulesTest : public testing::Test
{
protected:
    FreezeRulesTest()
    {
        // Index 4 stands for the submission page, the one that UnfreezeEditPages leaves frozen; 0
        // to 3 are the edit pages.
        for (int i = 0; i < 5; ++i) {
            pages << new QWidget(&owner);
            edits << new TOrvEdit(pages.back(), QStringLiteral("ed%1").arg(i));
            buttons << new QPushButton(pages.back());
        }
        rules.SetPages(pages);
        rules.SetMainProject(&project);
        rules.SetOnLockTypes([this](TOrvLockTypes::TTypes Types) { lockTypes << Types; });
    }

    bool Frozen(int Page) const
    {
        // Frozen and Editable are not opposites: a page whose edit is frozen but whose button
        // still works fails both, so a half-applied rule cannot pass.
        return edits[Page]->GetControlOptionFreezed() && !buttons[Page]->isEnabled();
    }
    bool Editable(int Page) const
    {
        return !edits[Page]->GetControlOptionFreezed() && buttons[Page]->isEnabled();
    }

    QWidget owner;
    QList<QWidget*> pages;
    QList<TOrvEdit*> edits;
    QList<QPushButton*> buttons;
    TStandInEditor editor;
    TOrvPmeMainProject project;
    QList<TOrvLockTypes::TTypes> lockTypes;
    // Declared last so that it is destroyed first, while the pages, the editor, the project and
    // the list its callback writes to still exist.
    TOrvFreezeRules rules;
};

TEST_F(FreezeRulesTest, ASubmissionFileFreezesThePagesAndTheEditorsButTheirButtons)
{
    // Only the editor may be listed: the fixture's own top-level widget must stay out, or the
    // rules would treat it as an editor.
    EXPECT_EQ(RfgEditorWindows(), QList<QWidget*>({&editor.window}));
    rules.ApplyFreezeRules(TOrvFileType::ftValidated);
    for (int page = 0; page < 5; ++page)
        EXPECT_TRUE(Frozen(page)) << page;
    EXPECT_FALSE(editor.field->isEnabled());
    EXPECT_FALSE(editor.other->isEnabled());
    EXPECT_TRUE(editor.ok->isEnabled());
    EXPECT_TRUE(editor.help->isEnabled());
    EXPECT_TRUE(project.Locked());
    EXPECT_TRUE(rules.Locked());

    // A working file opened next: everything editable again, and what the
    // editor disabled on its own stays so.
    rules.ApplyFreezeRules(TOrvFileType::ftProject);
    for (int page = 0; page < 5; ++page)
        EXPECT_TRUE(Editable(page)) << page;
    EXPECT_TRUE(editor.field->isEnabled());
    EXPECT_TRUE(editor.other->isEnabled());
    EXPECT_FALSE(editor.unused->isEnabled());
    EXPECT_FALSE(editor.kept->isEnabled());
    EXPECT_FALSE(project.Locked());
    // One notification for each call, in order: all types for the submission file, then an empty
    // set for the working file.
    EXPECT_EQ(lockTypes,
              QList<TOrvLockTypes::TTypes>({TOrvLockTypes::TTypes::All(), TOrvLockTypes::TTypes()}));
}

TEST_F(FreezeRulesTest, TheEditPagesUnfreezeWithoutTheSubmissionPage)
{
    rules.FreezeAdminPages();
    rules.UnfreezeEditPages();
    for (int page = 0; page < 4; ++page)
        EXPECT_TRUE(Editable(page)) << page;
    EXPECT_TRUE(Frozen(4));
    // Unfreezing the edit pages does not reach the editor windows, so the field frozen by the
    // first call stays disabled.
    EXPECT_FALSE(editor.field->isEnabled());
}

TEST_F(FreezeRulesTest, LockingColoursTheEditorsEditsAndKeepsTheirOwnStyle)
{
    // Qt keeps a separate base colour for active, inactive and disabled widgets, so the group has
    // to be named when reading it.
    const auto base = [this](QPalette::ColorGroup Group) {
        return editor.field->palette().color(Group, QPalette::Base);
    };
    rules.SetLocked(true);
    EXPECT_EQ(rules.EditStyle().StyleColor(), QColor(0xBF, 0xCD, 0xDB));
    // A frozen editor's disabled fields show the locked colour too.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        EXPECT_EQ(base(group), QColor(0xBF, 0xCD, 0xDB)) << group;
    EXPECT_EQ(lockTypes.last(), TOrvLockTypes::TTypes::All());

    rules.SetLocked(false);
    EXPECT_EQ(rules.EditStyle().StyleColor(), QColor(0xFF, 0xFF, 0xCC));
    EXPECT_EQ(base(QPalette::Active), QColor(0xFF, 0xFF, 0xCC));
    // The colour is meant for edits only: a check box keeps the application's own base colour.
    EXPECT_EQ(editor.unused->palette().color(QPalette::Active, QPalette::Base),
              QApplication::palette().color(QPalette::Active, QPalette::Base));
    // The editor's border comes from its style sheet, so the colouring must leave that text as it
    // was.
    EXPECT_EQ(editor.window.styleSheet(), QStringLiteral("QDialog { border: 1px solid black; }"));
    EXPECT_TRUE(lockTypes.last().IsEmpty());
    EXPECT_FALSE(project.Locked());
}

TEST(FreezeRulesEditors, ARefrigerationEditorKeepsItsCloseAndHelpButtons)
{
    TfrmRfgCondenseur condenser;
    auto* capacity = condenser.findChild<QDoubleSpinBox*>(QStringLiteral("edCapaciteNominale"));
    ASSERT_NE(capacity, nullptr);
    // No rules object takes part here: the function must remember by itself what to enable again
    // on the second call.
    SetEditorWindowFrozen(&condenser, true);
    EXPECT_FALSE(capacity->isEnabled());
    EXPECT_TRUE(condenser.btnFermer->isEnabled());
    EXPECT_TRUE(condenser.btnAide->isEnabled());
    SetEditorWindowFrozen(&condenser, false);
    EXPECT_TRUE(capacity->isEnabled());
}

}  // namespace
