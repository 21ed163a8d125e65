/*
 * Exercises three helpers of the forms without showing a window: the answers read back from the
 * widgets of an auto-fill form, the change of pipe-separated filter pairs into name filters, and
 * the help keys gathered from a control up to its form.
 */
#include "document/core/widgets/document_ui_forms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

TEST(DocumentUiFormsTest, TheAutoFillFormGivesItsSevenAnswers)
{
    TfrmAutoFill form;
    const TOrvAutoFillAnswers untouched = form.Answers();
    EXPECT_TRUE(untouched.DivideByCategory);
    EXPECT_TRUE(untouched.SplitFirstLast);
    EXPECT_EQ(untouched.Mode, 1);  // one system for the building
    EXPECT_EQ(form.Mode()->itemText(2), "Un système par zone");

    // The two boxes start checked and the mode starts at 1, so an answer that did not follow its
    // widget would show here.
    form.DivideByCategory()->setChecked(false);
    form.SplitFirstLast()->setChecked(false);
    form.Area()->setValue(12000);
    form.WindowPercent()->setValue(30);
    form.Mode()->setCurrentIndex(2);
    form.Perimeter()->setChecked(true);
    form.CoolingEnabled()->setChecked(true);
    const TOrvAutoFillAnswers answers = form.Answers();
    EXPECT_FALSE(answers.DivideByCategory);
    EXPECT_FALSE(answers.SplitFirstLast);
    EXPECT_EQ(answers.Area, 12000);
    EXPECT_EQ(answers.WindowPercent, 30);
    EXPECT_EQ(answers.Mode, 2);
    EXPECT_TRUE(answers.Perimeter);
    EXPECT_TRUE(answers.CoolingEnabled);
    form.Mode()->setCurrentIndex(0);
    EXPECT_EQ(form.Answers().Mode, 0);  // no system
}

TEST(DocumentUiFormsTest, FilterPairsBecomeNameFiltersInBothCases)
{
    // The parenthesis of the description is dropped and rebuilt from the pattern: as given, then
    // in lower case, then in upper case.
    EXPECT_EQ(FileDialogNameFilters(QStringLiteral("Fichiers projet (*.orvipr)|*.OrvIPR")),
              QStringList{"Fichiers projet (*.OrvIPR *.orvipr *.ORVIPR)"});
    // A pattern already in lower case gives two spellings, not three. Semicolons part the patterns
    // of one pair, pipes part the pairs.
    EXPECT_EQ(FileDialogNameFilters(QStringLiteral("A|*.a;*.b|B|*.c")),
              QStringList({"A (*.a *.A *.b *.B)", "B (*.c *.C)"}));
    EXPECT_TRUE(FileDialogNameFilters(QStringLiteral("seul")).isEmpty());
}

TEST(DocumentUiFormsTest, HelpKeysGoFromTheControlUpToItsForm)
{
    TfrmAutoFill form;
    auto* pages = new QTabWidget(&form);
    pages->setObjectName("pgcPages");
    auto* general = new QWidget;
    general->setObjectName("tabGeneral");
    auto* other = new QWidget;
    other->setObjectName("tabAutre");
    pages->addTab(general, "Général");
    pages->addTab(other, "Autre");
    auto* holder = new QWidget(general);  // unnamed: gives no key
    auto* edit = new QLineEdit(holder);
    edit->setObjectName("edtSurface");
    // The page shown is not the one that holds the edit, so the expected keys have both: first
    // tabGeneral, which contains it, then tabAutre, which is current.
    pages->setCurrentIndex(1);
    EXPECT_EQ(HelpKeysOfControl(edit),
              QStringList({"TfrmAutoFill.edtSurface", "TfrmAutoFill.tabGeneral", "TfrmAutoFill.tabAutre",
                           "TfrmAutoFill"}));
    // With no form above it, the control answers with its class name alone and its object name is
    // not used.
    QLineEdit alone;
    alone.setObjectName("edtSeul");
    EXPECT_EQ(HelpKeysOfControl(&alone), QStringList{"QLineEdit"});
}
