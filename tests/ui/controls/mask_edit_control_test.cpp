/*
 * Covers the conversion of form edit masks into the toolkit's input masks, the removal of literals
 * from typed text, and the mask edit control built on both. The control writes its text to the
 * node on each keystroke and again on leaving, but does not follow the node by itself. Its error
 * dialog is caught by a recording backend.
 */
#include "ui/controls/mask_edit_control.h"

#include "control_fixture.h"
#include "framework/app/dialog_backend.h"
#include "ui/controls/label_control.h"

namespace
{

using namespace control_test;
using enum TOrvControlOption;

TEST(ConvertEditMask, FormsMasksBecomeInputMasks)
{
    struct Case
    {
        const char* Given;
        const char* Expected;
        bool Keep;
    };
    // A given mask has three parts: the pattern, whether literals are kept, and the blank
    // character. The digit codes trade places, a required 0 becoming 9 and an optional 9 becoming
    // 0. An escape is dropped where the character means nothing to the toolkit, so \3 becomes 3,
    // but H stays escaped because it is a mask letter there.
    const Case cases[] = {
        {">LL0000000;1;_", ">AA9999999;_", true},
        {"L0L\\ 0L0;1;_", "A9A 9A9;_", true},
        {"000000\\ 000000;1;_", "999999 999999;_", true},
        {"\\3000\\ 00000;1;_", "3999 99999;_", true},
        {"\\(000\\)\\ 000\\-0000;1;_", "(999) 999-9999;_", true},
        {"!999999;1;_", "000000;_", true},
        {"000\\ 000\\ 000;0;*", "999 999 999;*", false},
        {"<>Aa Cc#;1;_", "!Nn Xx#;_", true},
        {"\\H-h;1;_", "\\H-\\h;_", true},  // the toolkit's own letters stay literals
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Given);
        const TOrvEditMask mask = ConvertEditMask(QString::fromUtf8(c.Given));
        EXPECT_EQ(mask.InputMask, QString::fromUtf8(c.Expected));
        EXPECT_EQ(mask.KeepLiterals, c.Keep);
    }
    EXPECT_EQ(ConvertEditMask(QString()).InputMask, "");
}

TEST(ConvertEditMask, LiteralsAreStrippedOnlyAtLiteralPositions)
{
    EXPECT_EQ(StripMaskLiterals(QStringLiteral("(514) 555-1234"), QStringLiteral("(999) 999-9999;_")),
              "5145551234");
    // The leading 3 is a literal of the mask and goes, while the 3 typed in a digit position
    // stays.
    EXPECT_EQ(StripMaskLiterals(QStringLiteral("3123 45678"), QStringLiteral("\\3999 99999;_")), "12345678");
}

class TRecordedDialogs : public IKestoDialogBackend
{
public:
    QStringList Shown;
    TKestoTaskDialogAnswer Execute(const TKestoTaskDialog& Dialog) override
    {
        // The title comes first, set off by a bar, so a test can check it apart from the message.
        Shown << Dialog.Title + u'|' + Dialog.Instruction + Dialog.Content;
        return {};
    }
};

class MaskEditTest : public TwoBuildingsTest
{
protected:
    MaskEditTest()
    {
        edit.SetView(&view);
        // The 0 in the second part means that literals are not stored: 123 4 is shown, 1234 is
        // written.
        edit.SetEditMask(QStringLiteral("000\\ 000;0;_"));
    }
    TRecordingView view;
    TOrvMaskEditControl edit{QStringLiteral("account")};
};

TEST_F(MaskEditTest, EachKeystrokeAndLeavingWriteTheText)
{
    edit.SetXMLNode(Title(0));
    edit.TextEdited(QStringLiteral("1"));
    EXPECT_EQ(Title(0)->Get_Value(), "1");
    edit.TextEdited(QStringLiteral("123 4"));
    EXPECT_EQ(Title(0)->Get_Value(), "1234");  // literals not kept

    Title(0)->Set_Value(QStringLiteral("999"));  // not heard until the next load
    EXPECT_EQ(edit.Text(), "123 4");
    // Leaving writes the control's own text again and so replaces the 999 set from outside.
    edit.DoExit();
    EXPECT_EQ(Title(0)->Get_Value(), "1234");
    edit.XMLLoad();
    // Loading shows the stored text as it is, without the blank that was stripped on writing.
    EXPECT_EQ(edit.Text(), "1234");
}

TEST_F(MaskEditTest, AnInvalidTextIsReportedAndNothingWritten)
{
    TRecordedDialogs dialogs;
    // Declared after the recorder, the scope ends first, so the backend is not left pointing at a
    // destroyed object.
    TKestoDialogBackendScope scope(dialogs);
    edit.SetXMLNode(Title(0));
    edit.ValidateError();
    ASSERT_EQ(dialogs.Shown.size(), 1);
    EXPECT_TRUE(dialogs.Shown[0].contains(kInvalidMaskValueMessage));
    EXPECT_TRUE(dialogs.Shown[0].startsWith(QStringLiteral("Erreur|")));
    EXPECT_EQ(Title(0)->Get_Value(), "");
}

TEST_F(MaskEditTest, OptionsGivenWholeWaitForTheNextRefreshAndDeletedHides)
{
    TOrvLabelControl label;
    edit.SetAssociate(&label);
    edit.SetControlOptions({coDeleted});
    // The label receives the options at once, although the edit's own view gets no look until
    // UpdateVisual.
    EXPECT_EQ(label.GetControlOptions(), TOrvControlOptions{coDeleted});
    EXPECT_TRUE(view.Looks.empty());
    edit.UpdateVisual();
    ASSERT_FALSE(view.Looks.empty());
    EXPECT_FALSE(view.Looks.back().Visible);
}

TEST_F(MaskEditTest, ARequiredEmptyMaskEditSignalsOnItsLabel)
{
    TOrvLabelControl label;
    edit.SetAssociate(&label);
    edit.SetXMLNode(Title(0));
    edit.SetRequired(true);
    EXPECT_TRUE(label.Required());
    edit.TextEdited(QStringLiteral("1"));
    EXPECT_FALSE(label.Required());
}

}  // namespace
