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
    form.TotalArea()->setChecked(false);
    form.Basement()->setChecked(true);
    form.Area()->setValue(12000);
    form.WindowPercent()->setValue(30);
    form.HvacLayout()->setCurrentIndex(1);
    form.Cooled()->setChecked(true);
    const TOrvAutoFillAnswers answers = form.Answers();
    EXPECT_FALSE(answers.TotalArea);
    EXPECT_TRUE(answers.Answer2);
    EXPECT_EQ(answers.Area, 12000);
    EXPECT_EQ(answers.WindowPercent, 30);
    EXPECT_EQ(answers.HvacLayout, 1);
    EXPECT_TRUE(answers.Answer6);
    EXPECT_FALSE(answers.Answer7);
}

TEST(DocumentUiFormsTest, FilterPairsBecomeNameFiltersInBothCases)
{
    EXPECT_EQ(FileDialogNameFilters(QStringLiteral("Fichiers projet (*.orvipr)|*.OrvIPR")),
              QStringList{"Fichiers projet (*.OrvIPR *.orvipr *.ORVIPR)"});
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
    pages->setCurrentIndex(1);
    EXPECT_EQ(HelpKeysOfControl(edit),
              QStringList({"TfrmAutoFill.edtSurface", "TfrmAutoFill.tabGeneral", "TfrmAutoFill.tabAutre",
                           "TfrmAutoFill"}));
    QLineEdit alone;
    alone.setObjectName("edtSeul");
    EXPECT_EQ(HelpKeysOfControl(&alone), QStringList{"QLineEdit"});
}
