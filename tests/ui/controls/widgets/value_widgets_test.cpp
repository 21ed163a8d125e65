/*
 * Checks that bound value controls and their XML nodes follow each other in both directions, and
 * how frozen and read-only states reach them. Each test puts controls on a shown form, binds them
 * to nodes of the base fixture, then acts as a user or writes to the node and compares the two
 * sides. Options set on a group box are followed down to the controls nested in it.
 */
#include "ui/controls/widgets/value_widgets.h"

#include "ui/controls/control_fixture.h"

#include <QApplication>
#include <QTest>

namespace
{

using namespace control_test;
using enum TOrvControlOption;

class ValueWidgetsTest : public TwoBuildingsTest
{
protected:
    ValueWidgetsTest()
    {
        form.resize(300, 200);
        form.show();
        // Qt gives the keyboard focus to widgets of the active window, which the typing test
        // relies on.
        QApplication::setActiveWindow(&form);
    }
    QWidget form;
};

TEST_F(ValueWidgetsTest, ClicksOnBoxesAndButtonsReachTheNode)
{
    auto* box = new TOrvCheckBox(QStringLiteral("Oui"), &form);
    box->SetXMLNode(Title(0));
    box->click();
    EXPECT_EQ(Title(0)->Get_Value(), "1");
    box->SetReadOnly(true);
    // A click on a read-only box must change neither the box nor the node.
    box->click();
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(Title(0)->Get_Value(), "1");

    TOrvRadioGroup group;
    TOrvRadioButton* buttons[2];
    for (int i = 0; i < 2; ++i) {
        buttons[i] = new TOrvRadioButton(QString::number(i), &form);
        buttons[i]->SetXMLValue(i == 0 ? QStringLiteral("A") : QStringLiteral("B"));
        buttons[i]->SetGroup(&group);
        buttons[i]->SetXMLNode(Title(1));
    }
    buttons[1]->click();
    EXPECT_EQ(Title(1)->Get_Value(), "B");
    // Clicking the chosen button again keeps it chosen, where a plain toggle would clear it.
    buttons[1]->click();
    EXPECT_TRUE(buttons[1]->isChecked());
    // Written to the node directly: the buttons must follow without a click, B going off as A
    // comes on.
    Title(1)->Set_Value(QStringLiteral("A"));
    EXPECT_TRUE(buttons[0]->isChecked());
    EXPECT_FALSE(buttons[1]->isChecked());
}

TEST_F(ValueWidgetsTest, MemoSpinAndPickerShowTheirNodes)
{
    Title(0)->Set_Value(QStringLiteral("a\nb"));
    auto* memo = new TOrvMemo(&form);
    memo->SetXMLNode(Title(0));
    EXPECT_EQ(memo->toPlainText(), "a\nb");
    memo->setPlainText(QStringLiteral("c"));
    // The memo writes CR LF line ends and closes the last line too, so "c" is stored as "c\r\n".
    EXPECT_EQ(Title(0)->Get_Value(), "c\r\n");

    auto* spin = new TOrvSpinEdit(&form);
    spin->SetDefaultValue(5);
    spin->SetXMLNode(Title(1));
    // Nothing was written to this node in the test, so the default shows.
    EXPECT_EQ(spin->value(), 5);
    spin->setValue(8);
    EXPECT_EQ(Title(1)->Get_Value(), "8");
    spin->SetControlOptionFreezed(true);
    // A frozen spin box stays enabled and turns read-only, while the frozen picker below is
    // disabled.
    EXPECT_TRUE(spin->isEnabled());
    EXPECT_TRUE(spin->isReadOnly());

    auto* picker = new TOrvDateTimePicker(&form);
    picker->SetXMLNode(Note(0));
    picker->setDate(QDate(2012, 3, 7));
    // The node holds the day as the number from EncodeDate, not as a formatted date.
    EXPECT_EQ(Note(0)->Text(), QString::number(EncodeDate(2012, 3, 7)));
    picker->SetControlOptionFreezed(true);
    EXPECT_FALSE(picker->isEnabled());
}

TEST_F(ValueWidgetsTest, AMaskEditTakesAFormMaskAndWritesWhatIsTyped)
{
    auto* edit = new TOrvMaskEdit(&form);
    auto* other = new QLineEdit(&form);
    other->move(0, 100);
    edit->SetFormMask(QStringLiteral("L0L\\ 0L0;1;_"));
    // L becomes A, 0 becomes 9, the escaped space becomes a plain one and the middle field is
    // dropped; the blank character _ stays.
    EXPECT_EQ(edit->inputMask(), "A9A 9A9;_");
    edit->SetXMLNode(Title(0));
    edit->show();
    other->show();
    edit->setFocus();
    edit->setCursorPosition(0);
    // Six keys give seven characters: the mask supplies the space, and the node receives it too.
    QTest::keyClicks(edit, QStringLiteral("H2X1Y4"));
    EXPECT_EQ(edit->text(), "H2X 1Y4");
    EXPECT_EQ(Title(0)->Get_Value(), "H2X 1Y4");
}

TEST_F(ValueWidgetsTest, AFrozenGroupFreezesItsChildrenAndNestedGroups)
{
    auto* group = new TOrvGroupBox(QStringLiteral("Bloc"), &form);
    auto* spin = new TOrvSpinEdit(group);
    auto* inner = new TOrvGroupBox(QStringLiteral("Dedans"), group);
    auto* box = new TOrvCheckBox(QStringLiteral("Oui"), inner);
    group->SetControlOptions({coFreezed});
    EXPECT_EQ(spin->GetControlOptionByAncestors(), coFreezed);
    EXPECT_TRUE(spin->GetControlOptions().IsEmpty());  // its own set unchanged
    EXPECT_TRUE(spin->isReadOnly());
    // The box sits two groups down, so the state has to pass through the inner group, which has no
    // option of its own.
    EXPECT_EQ(box->GetControlOptionByAncestors(), coFreezed);
    EXPECT_FALSE(box->isEnabled());

    // Emptying the set on the outer group must release all the controls below it.
    group->SetControlOptions({});
    EXPECT_EQ(spin->GetControlOptionByAncestors(), coNormal);
    EXPECT_FALSE(spin->isReadOnly());
    EXPECT_TRUE(box->isEnabled());
}

}  // namespace
