/*
 * Checks the memo, the spin edit and the date picker, three controls that share their binding to a
 * node but differ in what they store and how they look. Each test binds a control to a value
 * element or a plain node, edits through the control or from outside, and reads both sides. The
 * memo stores lines of text, the spin edit an integer as text, the picker a day number with its
 * text. The later tests give the same option to the controls and compare the last look each one
 * sent to its recording view.
 */
#include "ui/controls/text_value_controls.h"

#include "control_fixture.h"
#include "framework/base/orv_exception.h"
#include "ui/controls/label_control.h"

namespace
{

using namespace control_test;
using enum TOrvControlOption;

// Keeps the last text the memo hands to its view, so that the shown form can be told from the
// stored one.
class TShownValue : public IOrvValueView
{
public:
    QString Shown;
    void ShowValue(const QString& Text) override { Shown = Text; }
};

using TextValueControlsTest = TwoBuildingsTest;

// Binding already writes the text back in its stored form, "a\nb" becoming "a\r\nb\r\n". The
// second binding reads that form: the closing line end must not count as a third, empty line, or
// the text would grow with each binding.
TEST_F(TextValueControlsTest, AMemoStoresItsLinesEachEndedByCrLf)
{
    Title(0)->Set_Value(QStringLiteral("a\nb"));
    TOrvMemoControl memo;
    TShownValue shown;
    memo.SetValueView(&shown);
    memo.SetXMLNode(Title(0));
    EXPECT_EQ(memo.Lines(), (QStringList{"a", "b"}));
    EXPECT_EQ(shown.Shown, "a\nb");
    EXPECT_EQ(Title(0)->Get_Value(), "a\r\nb\r\n");

    memo.SetXMLNode(Title(0));
    EXPECT_EQ(memo.Lines(), (QStringList{"a", "b"}));
    EXPECT_EQ(Title(0)->Get_Value(), "a\r\nb\r\n");

    memo.TextEdited(QStringLiteral("x\ny\nz"));
    EXPECT_EQ(Title(0)->Get_Value(), "x\r\ny\r\nz\r\n");
}

TEST_F(TextValueControlsTest, ASpinEditReadsItsDefaultOrTheStoredText)
{
    TOrvSpinEditControl spin;
    // The default is set before the binding, because binding to an empty element is what writes
    // it.
    spin.SetDefaultValue(5);
    spin.SetXMLNode(Title(0));
    EXPECT_EQ(Title(0)->Get_Value(), "5");
    EXPECT_EQ(spin.Value(), 5);

    // The number part says 0 and the text says 12; the spin edit goes by the text.
    Title(1)->Set_ValueDouble(0);
    Title(1)->Set_Value(QStringLiteral("12"));
    TOrvSpinEditControl other;
    other.SetXMLNode(Title(1));
    EXPECT_EQ(other.Value(), 12);
    other.ValueEdited(7);
    EXPECT_EQ(Title(1)->Get_Value(), "7");

    Note(0)->SetText(QStringLiteral("douze"));
    TOrvSpinEditControl plain;
    // A text that is no integer is not replaced by the default: the conversion error leaves the
    // binding call and reaches the caller.
    EXPECT_THROW(plain.SetXMLNode(Note(0)), EConvertError);
}

TEST_F(TextValueControlsTest, APickerWritesItsCreationDateAsDayNumberAndText)
{
    const TDateTime day = EncodeDate(2012, 3, 7);
    TOrvDateClock saved = DatePickerClock();
    // The clock is replaced just while the picker is constructed and put back at once. The date
    // found after the binding therefore proves that the picker read the clock at its creation, not
    // when it was bound.
    DatePickerClock() = [day] { return day; };
    TOrvDateTimePickerControl picker;
    DatePickerClock() = saved;

    picker.SetXMLNode(Title(0));
    EXPECT_EQ(Title(0)->Get_ValueDouble(), day);
    EXPECT_EQ(Title(0)->Get_Value(), "2012.03.07");

    // Dates count in days, so adding 1 gives the next day, the 8th of March.
    picker.DateEdited(day + 1);
    EXPECT_EQ(Title(0)->Get_Value(), "2012.03.08");
    // An outside change of the number part alone is enough to move the picker.
    Title(0)->Set_ValueDouble(day - 1);
    EXPECT_EQ(picker.DateTime(), day - 1);
}

// The looks of a frozen, not-used or deleted control, one row per control.
TEST_F(TextValueControlsTest, EachControlShowsTheOptionsItsOwnWay)
{
    struct Row
    {
        TOrvControlOption Option;
        std::optional<bool> MemoVisible, MemoEnabled;
        std::optional<bool> SpinVisible, SpinEnabled, SpinReadOnly;
        std::optional<bool> PickerEnabled;
    };
    // Frozen, the memo stays enabled, the spin edit turns read-only and the picker is disabled.
    // The memo is disabled in the not-used row alone, while the picker is enabled in the normal
    // row alone.
    const Row rows[] = {
        {coFreezed, true, true, true, true, true, false},
        {coNotUsed, true, false, true, false, true, false},
        {coPrescribed, true, true, true, true, true, false},
        {coNormal, true, true, true, true, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.Option));
        TRecordingView memoView, spinView, pickerView;
        TOrvMemoControl memo;
        TOrvSpinEditControl spin;
        TOrvDateTimePickerControl picker;
        memo.SetView(&memoView);
        spin.SetView(&spinView);
        picker.SetView(&pickerView);
        memo.SetControlOptions({row.Option});
        // The memo is refreshed by hand, whereas the other two must send their look as soon as the
        // options are set.
        memo.UpdateVisual();
        spin.SetControlOptions({row.Option});
        picker.SetControlOptions({row.Option});
        // Fatal checks, since taking the last look of an empty list would be undefined behaviour.
        ASSERT_FALSE(memoView.Looks.empty());
        ASSERT_FALSE(spinView.Looks.empty());
        ASSERT_FALSE(pickerView.Looks.empty());
        EXPECT_EQ(memoView.Looks.back().Visible, row.MemoVisible);
        EXPECT_EQ(memoView.Looks.back().Enabled, row.MemoEnabled);
        EXPECT_EQ(spinView.Looks.back().Visible, row.SpinVisible);
        EXPECT_EQ(spinView.Looks.back().Enabled, row.SpinEnabled);
        EXPECT_EQ(spinView.Looks.back().ReadOnly, row.SpinReadOnly);
        EXPECT_EQ(pickerView.Looks.back().Enabled, row.PickerEnabled);
    }
    TRecordingView spinFrozen;
    TOrvSpinEditControl spin;
    spin.SetView(&spinFrozen);
    spin.SetControlOptions({coFreezed});
    EXPECT_EQ(spinFrozen.Looks.back().Font->Color, clInactiveCaption);
}

// With hiding switched off, a deleted memo sends no look at all, even when refreshed, and so stays
// as it was. The spin edit sends one that makes it invisible.
TEST_F(TextValueControlsTest, DeletedKeepsAMemoAndHidesASpinEdit)
{
    TRecordingView memoView, spinView;
    TOrvMemoControl memo;
    TOrvSpinEditControl spin;
    memo.SetView(&memoView);
    spin.SetView(&spinView);
    memo.SetControlOptionHidden(false);
    memo.SetControlOptions({coDeleted});
    memo.UpdateVisual();
    spin.SetControlOptions({coDeleted});
    EXPECT_TRUE(memoView.Looks.empty());
    ASSERT_FALSE(spinView.Looks.empty());
    EXPECT_FALSE(spinView.Looks.back().Visible);
}

TEST_F(TextValueControlsTest, APickerGivesItsOptionsToItsLabel)
{
    TOrvDateTimePickerControl picker;
    // The options are set before there is a label, so the label must receive them at the moment it
    // is associated.
    picker.SetControlOptions({coFreezed});
    TOrvLabelControl label;
    picker.SetAssociate(&label);
    EXPECT_EQ(label.GetControlOptions(), TOrvControlOptions{coFreezed});
}

}  // namespace
