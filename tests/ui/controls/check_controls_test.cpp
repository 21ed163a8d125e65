/*
 * Checks that check boxes and radio buttons keep their state and a bound XML node in step. A test
 * binds a control with SetXMLNode(), then changes it as a user would, from code or by writing to
 * the node, and compares the checked state with the stored text. Default states are set before
 * binding, because binding is what applies them. The fixture counts application events, and
 * RadioGroupTest adds three grouped buttons that share one node.
 */
#include "ui/controls/check_controls.h"

#include "control_fixture.h"

namespace
{

using namespace control_test;
using enum TOrvControlOption;

class CheckControlsTest : public TwoBuildingsTest
{
protected:
    CheckControlsTest()
    {
        // Counts events from all sources, so a test that expects an exact number sets the counter
        // back to 0 after binding.
        parameters.SetOnApplicationEvents({[this](IOrvObject*, TOrvApplicationEvents) { ++events; }});
    }

    int events = 0;
};

TEST_F(CheckControlsTest, AnEmptyElementTakesTheDefaultStateWhenBound)
{
    TOrvCheckBoxControl box;
    box.SetDefaultState(true);
    box.SetXMLNode(Title(0));
    EXPECT_TRUE(box.Checked());
    EXPECT_EQ(Title(0)->Get_Value(), "1");

    TOrvCheckBoxControl plain;
    // Here the node holds its state as text, read with Text() instead of Get_Value(): "1" is
    // checked and "0" unchecked there too.
    Note(0)->SetText(QStringLiteral("1"));
    plain.SetXMLNode(Note(0));
    EXPECT_TRUE(plain.Checked());
    plain.UserToggled(false);
    EXPECT_EQ(Note(0)->Text(), "0");
}

TEST_F(CheckControlsTest, AClickThatLeavesTheXmlAsItWasRaisesNoEvent)
{
    TOrvCheckBoxControl box;
    box.SetXMLNode(Title(0));
    int clicks = 0;
    box.OnClick = [&] { ++clicks; };
    events = 0;

    box.UserToggled(true);
    EXPECT_EQ(Title(0)->Get_Value(), "1");
    EXPECT_EQ(events, 1);

    // Someone else wrote "0" without telling the box: its click to false
    // writes nothing new.
    Title(0)->ClearOnChange(&box);
    Title(0)->Set_Value(QStringLiteral("0"));
    box.UserToggled(false);
    EXPECT_EQ(events, 1);
    // OnClick runs for both toggles, although the second one wrote nothing and raised no event.
    EXPECT_EQ(clicks, 2);

    // "Without events" covers OnClick only: clicks stays at 2, while the node's change from "0" to
    // "1" still raises an application event.
    box.SetCheckedWithoutEvents(true);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(events, 2);
}

TEST_F(CheckControlsTest, ReadOnlyIgnoresTheUserAndNotUsedUnchecksAndStoresZero)
{
    TOrvCheckBoxControl box;
    TRecordingView view;
    box.SetView(&view);
    box.SetXMLNode(Title(0));
    box.SetReadOnly(true);
    box.UserToggled(true);
    EXPECT_FALSE(box.Checked());
    // Read-only stops the user, not the program: the same change made by SetChecked() goes through
    // and is stored.
    box.SetChecked(true);
    EXPECT_EQ(Title(0)->Get_Value(), "1");

    box.SetControlOptions({coNotUsed});
    EXPECT_FALSE(box.Checked());
    EXPECT_EQ(Title(0)->Get_Value(), "0");
    ASSERT_FALSE(view.Looks.empty());
    EXPECT_EQ(view.Looks.back().Enabled, false);
    EXPECT_FALSE(view.Looks.back().BackColor.has_value());  // its colour is never changed

    box.SetControlOptions({coFreezed});
    EXPECT_EQ(view.Looks.back().Enabled, false);
    EXPECT_EQ(view.Looks.back().Font->Color, clInactiveCaption);
}

TEST_F(CheckControlsTest, OutsideWritesReachTheCheckBox)
{
    TOrvCheckBoxControl box;
    box.SetXMLNode(Title(0));
    // Binding also makes the box listen to its node, so no further call is needed after the write.
    Title(0)->Set_Value(QStringLiteral("1"));
    EXPECT_TRUE(box.Checked());
}

class RadioGroupTest : public CheckControlsTest
{
protected:
    RadioGroupTest()
    {
        const char* values[] = {"A", "B", "C"};
        for (int i = 0; i < 3; ++i) {
            buttons[i].SetXMLValue(QString::fromLatin1(values[i]));
            buttons[i].SetGroup(&group);
        }
        buttons[1].SetDefault(true);
    }
    void BindAll()
    {
        for (TOrvRadioButtonControl& button : buttons)
            button.SetXMLNode(Title(0));
    }
    // Joins the values of the checked buttons: two checked at once would give "AB" and none an
    // empty text, so one comparison also proves that the group is exclusive.
    QString CheckedOnes() const
    {
        QString text;
        for (const TOrvRadioButtonControl& button : buttons)
            if (button.Checked())
                text += button.XMLValue();
        return text;
    }

    // Declared before the buttons, which are given its address, so that it is destroyed after
    // them.
    TOrvRadioGroup group;
    TOrvRadioButtonControl buttons[3];
};

TEST_F(RadioGroupTest, ButtonsOnOneNodeWriteAndFollowTheirValue)
{
    BindAll();
    EXPECT_EQ(Title(0)->Get_Value(), "B");  // the default button's value
    EXPECT_EQ(CheckedOnes(), "B");

    buttons[2].UserClicked();
    EXPECT_EQ(Title(0)->Get_Value(), "C");
    EXPECT_EQ(CheckedOnes(), "C");

    // An outside write reaches every button, not only the last bound.
    Title(0)->Set_Value(QStringLiteral("a"));
    // The lower-case "a" checks the button whose value is "A": case does not count in the match.
    EXPECT_EQ(CheckedOnes(), "A");
}

TEST_F(RadioGroupTest, AStoredValueChecksItsButtonOnLoad)
{
    // Written before binding, so that the default button B finds a value in place and must not
    // overwrite it.
    Title(0)->Set_Value(QStringLiteral("C"));
    BindAll();
    EXPECT_EQ(CheckedOnes(), "C");
    EXPECT_EQ(Title(0)->Get_Value(), "C");
}

TEST_F(RadioGroupTest, ReadOnlyAndDisplayedDataDoNotWrite)
{
    BindAll();
    // Unlike the check box above, a read-only radio button refuses SetChecked() as well.
    buttons[0].SetReadOnly(true);
    buttons[0].SetChecked(true);
    EXPECT_EQ(CheckedOnes(), "B");

    // While data is displayed, the read-only button can be checked, but the node is left alone: A
    // is checked and "B" stays stored.
    parameters.SetDisplayingData(true);
    buttons[0].SetChecked(true);
    parameters.SetDisplayingData(false);
    EXPECT_EQ(CheckedOnes(), "A");
    EXPECT_EQ(Title(0)->Get_Value(), "B");
}

TEST_F(CheckControlsTest, ALoneRadioButtonStoresOneOrZero)
{
    // Without a group or an XML value, the button stores its state as "1" or "0", and binding
    // already writes it.
    TOrvRadioButtonControl button;
    button.SetDefault(true);
    button.SetXMLNode(Title(0));
    EXPECT_EQ(Title(0)->Get_Value(), "1");
    EXPECT_TRUE(button.Checked());

    TOrvRadioButtonControl other;
    other.SetXMLNode(Title(1));
    EXPECT_EQ(Title(1)->Get_Value(), "0");
    other.SetControlOptions({coNotUsed});
    EXPECT_FALSE(other.Checked());  // not the default: left as it is
}

}  // namespace
