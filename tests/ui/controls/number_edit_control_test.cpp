/*
 * Checks a numeric field that edits the number of an XML value element. The fixture hangs a
 * recording look and an edit view on one field, and the tests bind it to an element, type into it
 * or write to the element from outside, then compare text, stored number, save count and colours.
 * The stored number stays in its own unit: the SI display, the rounding and the state texts change
 * what is shown, not what is kept. Key and paste filters are first tested as plain functions on a
 * described text and caret, then through the field, where a refusal beeps.
 */
#include "ui/controls/number_edit_control.h"

#include "field_fixture.h"
#include "framework/app/dialog_backend.h"
#include "framework/app/scripted_dialog_backend.h"
#include "ui/controls/label_control.h"

namespace
{

using namespace control_test;
using enum TOrvControlOption;
using enum TOrvEditNumberState;

class NumberEditTest : public FrenchFieldsTest
{
protected:
    // Both views are attached before a test binds an element, so the first display of a bound
    // value already reaches them.
    NumberEditTest()
    {
        number.SetView(&look);
        number.SetEditView(&text);
    }

    // The field is handed pointers to the two views. They are declared before it and so destroyed
    // after it, which keeps the pointers valid for the field's whole life; keep this order.
    TRecordingView look;
    TFakeEditView text;
    TCountingNumber number{QStringLiteral("temperature")};
};

TEST_F(NumberEditTest, SIUnitsChangeOnlyTheDisplay)
{
    TOrvLabelControl unit;
    number.SetAssociateUnit(&unit);
    number.SetUnitIP(QStringLiteral("°F"));
    number.SetUnitSI(QStringLiteral("°C"));
    // Factor and offset lead from the SI number to the stored one: stored = SI * 1.8 + 32. So 212
    // is shown as (212 - 32) / 1.8 = 100, and a typed 50 is stored as 50 * 1.8 + 32 = 122.
    number.SetUnitSIConversion(1.8);
    number.SetUnitOffsetSIConversion(32);
    Title(0)->Set_ValueDouble(212);
    number.SetXMLNode(Title(0));
    EXPECT_EQ(number.Text(), "212");
    EXPECT_EQ(unit.Caption(), "°F");

    number.SetDisplaySIUnit(true);
    EXPECT_EQ(number.Text(), "100");
    EXPECT_EQ(unit.Caption(), "°C");
    TypeOver(number, QStringLiteral("50"));
    EXPECT_EQ(Title(0)->Get_ValueDouble(), 122);

    // A value the display rounds comes back bit for bit after two switches.
    const double stored = 212.123456789;
    Title(0)->Set_ValueDouble(stored);
    // Counted after the element was written from outside, so that the final comparison covers the
    // unit switches alone: changing the display must not save anything.
    const int saves = number.Saves;
    number.SetDisplaySIUnit(false);
    number.SetDisplaySIUnit(true);
    EXPECT_EQ(number.Text(), "100");
    // Although "100" is on screen, the field answers with the full stored number. Reading the
    // number back from the rounded text would turn 212.123456789 into 212 at the next switch.
    EXPECT_EQ(number.Value(), stored);
    number.SetDisplaySIUnit(false);
    EXPECT_EQ(number.Text(), "212");
    EXPECT_EQ(number.StoredValue(), stored);
    EXPECT_EQ(Title(0)->Get_ValueDouble(), stored);
    EXPECT_EQ(number.Saves, saves);

    // Refused by the handler: nothing changes.
    number.SetOnUnitChanging([](TOrvEditNumberControl*, bool& Allow) { Allow = false; });
    number.SetDisplaySIUnit(true);
    EXPECT_FALSE(number.DisplaySIUnit());
    EXPECT_EQ(number.Text(), "212");
}

// Assigned values are taken in the displayed unit, while the maximum is held in the stored one.
// The conversion therefore comes before the bound: 50 becomes 122 and passes, 100 becomes 212 and
// is cut to 200.
TEST_F(NumberEditTest, WritingValueWhileSIUnitsAreShownTakesAnSINumber)
{
    number.SetUnitSIConversion(1.8);
    number.SetUnitOffsetSIConversion(32);
    number.SetMaxValue(200);
    number.SetDisplaySIUnit(true);
    number.SetValue(50);
    EXPECT_EQ(number.StoredValue(), 122);
    EXPECT_EQ(number.Text(), "50");
    number.SetValue(100);  // 212 °F, above the maximum
    EXPECT_EQ(number.StoredValue(), 200);
}

TEST_F(NumberEditTest, NumbersAreShownWithTheLocalesSeparators)
{
    struct Case
    {
        int Decimals;
        bool Format;
        double Number;
        QString Text;
    };
    // Halves go away from zero: 1234.5 gives 1235 and -1234.5 gives -1235, where rounding to even
    // would give 1234. Without formatting, the two decimals asked for are ignored and the
    // thousands are not grouped. The group separator is the no-break space U+00A0, so an ordinary
    // space in an expected text would not match.
    const Case cases[] = {
        {2, true, 1234.5, QStringLiteral("1\u00A0234,50")},
        {2, false, 1234.5, QStringLiteral("1235")},
        {0, true, -1234.5, QStringLiteral("-1\u00A0235")},
        {1, true, 0.05, QStringLiteral("0,1")},
        {3, true, 1234567.0, QStringLiteral("1\u00A0234\u00A0567,000")},
    };
    for (const Case& c : cases) {
        // One field serves all rows, so each row sets both the decimals and the format flag and
        // inherits nothing from the row before.
        number.SetDecimals(c.Decimals);
        number.SetFormatValue(c.Format);
        number.DisplayValue(false, c.Number);
        EXPECT_EQ(number.Text(), c.Text) << c.Number;
    }
}

// The maximum limits what the user types, not what the element already holds. A typed 150 reaches
// the element as 100 at once, and the text is compared after the field is left. A 150 written to
// the element from outside is shown and kept as it is.
TEST_F(NumberEditTest, TypedValuesAreBoundedButTheElementsOwnAreNot)
{
    number.SetMaxValue(100);
    number.SetXMLNode(Title(0));
    TypeOver(number, QStringLiteral("150"));
    EXPECT_EQ(number.Value(), 100);
    EXPECT_EQ(Title(0)->Get_ValueDouble(), 100);
    number.DoExit();
    EXPECT_EQ(number.Text(), "100");

    Title(0)->Set_ValueDouble(150);
    EXPECT_EQ(number.Text(), "150");
    EXPECT_EQ(number.StoredValue(), 150);
}

// Binding replaces the field's bounds with those of the element, and the alternate mode is set
// beforehand so that the binding reads the alternate number. From then on a typed 30 is cut to 20
// and stored in the alternate part, and changes of the plain number pass the field by.
TEST_F(NumberEditTest, TheElementsBoundsAndAlternateValueAreTaken)
{
    Title(0)->Set_Min(10);
    Title(0)->Set_Max(20);
    Title(0)->Set_PEBCValueDouble(15);
    number.SetModePEBC(true);
    number.SetXMLNode(Title(0));
    EXPECT_EQ(number.MinValue(), 10);
    EXPECT_EQ(number.MaxValue(), 20);
    EXPECT_EQ(number.Text(), "15");
    TypeOver(number, QStringLiteral("30"));
    EXPECT_EQ(Title(0)->Get_PEBCValueDouble(), 20);
    Title(0)->Set_PEBCValueDouble(12);
    EXPECT_EQ(number.Text(), "12");
    Title(0)->Set_ValueDouble(18);  // the plain value is not this field's
    EXPECT_EQ(number.Text(), "12");
}

TEST_F(NumberEditTest, AnEmptiedFieldLeftStoresTheSmallestValueAllowed)
{
    // The first minimum is so low that it sets no practical limit, the second lies above zero; the
    // two rounds separate the plain zero from the raised one.
    for (double minimum : {-1.7e308, 5.0}) {
        TOrvEditNumberControl field;
        field.SetMinValue(minimum);
        Title(0)->Set_ValueDouble(40);
        field.SetXMLNode(Title(0));
        field.KeyDelete();
        field.TextEdited(QString());
        field.DoExit();
        // An empty field counts as 0, raised to the minimum if that is higher: with -1.7e308 the
        // result is 0, with 5 it is 5. The 40 stored before must not survive.
        const double expected = minimum > 0 ? minimum : 0;
        EXPECT_EQ(Title(0)->Get_ValueDouble(), expected);
        EXPECT_EQ(field.Text(), QString::number(expected));
        field.SetXMLNode(nullptr);
    }
}

TEST(NumberKeyFilterTest, KeysAreTakenOrRefusedByWhereTheyLand)
{
    struct Case
    {
        const char* Name;
        QString Text;
        int SelStart, SelLength, Caret, Decimals;
        double Minimum;
        QChar Key;
        bool Accepted;
    };
    // A lower bound this far below zero lets a minus through; the rows with a minimum of 0 are
    // those for positive numbers.
    const double any = -1.7e308;
    // What counts is the text that would result once the selection is replaced. With two decimals
    // allowed, a 3 at the end of "1,25" would make a third decimal, at the start it gives "31,25",
    // and over the selected 5 it gives "1,23". In the same way a minus or a separator may replace
    // the one that is selected but not join it.
    const Case cases[] = {
        {"digit", "12", 2, 0, 2, 0, any, u'3', true},
        {"letter", "12", 2, 0, 2, 2, any, u'a', false},
        {"back space", "12", 2, 0, 2, 0, 0, QChar(KeyBackSpace), true},
        {"minus, positive only", "12", 0, 0, 0, 0, 0, u'-', false},
        {"minus at the start", "12", 0, 0, 0, 0, any, u'-', true},
        {"minus inside", "12", 1, 0, 1, 0, any, u'-', false},
        {"second minus", "-12", 0, 0, 0, 0, any, u'-', false},
        {"minus over the selected minus", "-12", 0, 1, 0, 0, any, u'-', true},
        {"separator without decimals", "12", 2, 0, 2, 0, any, u',', false},
        {"second separator", "1,5", 3, 0, 3, 2, any, u',', false},
        {"separator over the selected one", "1,5", 1, 1, 2, 2, any, u',', true},
        {"decimal past the count", "1,25", 4, 0, 4, 2, any, u'3', false},
        {"digit before the separator", "1,25", 0, 0, 0, 2, any, u'3', true},
        {"decimal over a selection", "1,25", 3, 1, 4, 2, any, u'3', true},
    };
    for (const Case& c : cases) {
        const TOrvNumberKeyContext context{c.Text,     c.SelStart, c.SelLength, c.Caret,
                                           c.Decimals, c.Minimum,  u',',        false};
        // A copy is needed because the filter takes the key by reference and may replace it.
        QChar key = c.Key;
        // The order matters: the first function may turn the key into the locale's separator, and
        // the second must judge the key as it will be inserted.
        EXPECT_EQ(AcceptKeyChar(key, context) && CanInsertChar(key, context), c.Accepted) << c.Name;
    }

    // "." is the decimal separator.
    const TOrvNumberKeyContext decimals{QStringLiteral("12"), 2, 0, 2, 1, any, u',', false};
    QChar dot = u'.';
    EXPECT_TRUE(AcceptKeyChar(dot, decimals));
    EXPECT_EQ(dot, u',');

    // The pasted text is judged as part of the whole: after "12" with one decimal allowed, "2,5"
    // gives "122,5" and is taken, while "2,55" would give two decimals.
    EXPECT_FALSE(CanPasteText(QStringLiteral("12a"), decimals));
    EXPECT_TRUE(CanPasteText(QStringLiteral("2,5"), decimals));
    EXPECT_FALSE(CanPasteText(QStringLiteral("2,55"), decimals));
    EXPECT_FALSE(CanPasteText(QStringLiteral("-5"), decimals));  // not at the start
}

// Each refusal, by key, by read-only state or by paste, adds one beep, and an accepted paste adds
// none. The digit is refused purely for the read-only flag in its context, since the same position
// would otherwise take it.
TEST_F(NumberEditTest, RefusedKeysAndPastesBeep)
{
    number.SetDecimals(2);
    QChar letter = u'x';
    EXPECT_FALSE(number.KeyPress(letter, number.KeyContext(QStringLiteral("1"), 1, 0, 1, false)));
    QChar digit = u'1';
    EXPECT_FALSE(number.KeyPress(digit, number.KeyContext(QStringLiteral("1"), 1, 0, 1, true)));  // read-only
    EXPECT_FALSE(number.PasteText(QStringLiteral("12a"), number.KeyContext(QString(), 0, 0, 0, false)));
    EXPECT_EQ(text.Beeps, 3);
    EXPECT_TRUE(number.PasteText(QStringLiteral("12,5"), number.KeyContext(QString(), 0, 0, 0, false)));
    EXPECT_EQ(text.Beeps, 3);

    // A text dropped in without a key is held to the same test.
    number.SetXMLNode(Title(0));
    number.TextEdited(QStringLiteral("7a"));
    EXPECT_EQ(text.Beeps, 4);
    // The refused text is replaced by the element's number, shown again with two decimals, so the
    // field never keeps a text it could not store.
    EXPECT_EQ(text.Shown, "0,00");
    number.TextEdited(QStringLiteral("7,25"));
    EXPECT_EQ(Title(0)->Get_ValueDouble(), 7.25);
}

TEST_F(NumberEditTest, StatesShowTheirTexts)
{
    number.SetIPValue2(42);
    // The third text is written in two pieces that the compiler joins. In one piece, its two
    // question marks and the minus after them would form a trigraph, which older C++ modes read as
    // a tilde.
    const std::pair<TOrvEditNumberState, const char*> texts[] = {{ensNotANumber, "NAN"},
                                                                 {ensNotAvailable, "N/D"},
                                                                 {ensMissingInfoToCalculate, "-?"
                                                                                             "?-"},
                                                                 {ensNotUsed, "--"}};
    for (const auto& [state, shown] : texts) {
        number.SetState(state);
        EXPECT_EQ(number.Text(), shown);
    }
    // Outside number edition the field answers 0 moved into its bounds, whatever number was set
    // before: 0 with a minimum of -10, but 5 with a minimum of 5.
    number.SetMinValue(-10);
    EXPECT_EQ(number.Value(), 0);  // no number shown: 0, inside the bounds
    number.SetMinValue(5);
    EXPECT_EQ(number.Value(), 5);

    number.SetState(ensNumberEdition);
    number.SetIPValue2(42);
    // A number still to be calculated is hidden behind "(auto)" until the project's simulation
    // flag is set. The 42 is kept meanwhile and appears at the next display, which is asked for
    // explicitly here.
    number.SetState(ensWillBeCalculateLater);
    EXPECT_EQ(number.Text(), "(auto)");
    parameters.SetXMLProjet(root);
    root->VocationItem()[0]->Set_SimOk(true);
    number.DisplayValue(false, number.StoredValue());
    EXPECT_EQ(number.Text(), "42");
    parameters.SetXMLProjet(nullptr);
}

// Freezing decides the look but not the state. With both options set, the frozen one is shown
// while the state still follows the option beneath it, hence "(auto)"; frozen alone, the field
// keeps showing its number.
TEST_F(NumberEditTest, AFrozenFieldShowsTheStateOfItsUnderlyingOption)
{
    number.SetIPValue2(42);
    number.SetControlOptions({coToBeCompute, coFreezed});
    EXPECT_EQ(number.ShownOption(), coFreezed);
    EXPECT_EQ(number.State(), ensWillBeCalculateLater);
    EXPECT_EQ(number.Text(), "(auto)");
    number.SetControlOptions({coFreezed});
    EXPECT_EQ(number.State(), ensNumberEdition);
    EXPECT_EQ(number.Text(), "42");
    number.SetControlOptions({coNotUsed});
    EXPECT_EQ(number.Text(), "--");
    EXPECT_EQ(look.Looks.back().Enabled, false);
}

// Starts each test from an element whose default is 10 and whose modified flag is off. Both are
// set before the binding, so the field's first display already has them.
class ModifiedValueTest : public NumberEditTest
{
protected:
    ModifiedValueTest()
    {
        Title(0)->Set_DefModValueDouble(10);
        Title(0)->Set_Mod(false);
        number.SetShowModified(true);
        number.SetXMLNode(Title(0));
    }
};

// Follows a value from default to typed and back. Typing 12 sets the element's flag and turns the
// text orange; F2 then asks, and a "Non" leaves number and flag alone. A "Oui" restores 10 and
// clears the flag in a single save.
TEST_F(ModifiedValueTest, TheColoursTellTheDefaultFromATypedValue)
{
    EXPECT_FALSE(number.DefModified());
    EXPECT_EQ(look.Font.Color, clGreen);
    TypeOver(number, QStringLiteral("12"));
    EXPECT_TRUE(number.DefModified());
    EXPECT_EQ(look.Font.Color, clModifiedOrange);
    EXPECT_EQ(Title(0)->Get_ValueDouble(), 12);
    EXPECT_TRUE(Title(0)->Get_Mod());

    TScriptedDialogBackend dialogs;
    // The scripted answers replace real dialogs while this scope object lives, so it must stay
    // alive across the F2 calls.
    TKestoDialogBackendScope scope(dialogs);
    dialogs.Answer(QStringLiteral("Non"));
    EXPECT_TRUE(number.KeyF2());
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].Instruction, "Réinitialiser à la valeur par défaut ?");
    EXPECT_EQ(Title(0)->Get_ValueDouble(), 12);
    EXPECT_TRUE(number.DefModified());

    const int saves = number.Saves;
    dialogs.Answer(QStringLiteral("Oui"));
    number.KeyF2();
    EXPECT_EQ(number.Saves, saves + 1);
    EXPECT_EQ(Title(0)->Get_ValueDouble(), 10);
    EXPECT_FALSE(Title(0)->Get_Mod());
    EXPECT_EQ(number.Text(), "10");
    EXPECT_EQ(look.Font.Color, clGreen);
    EXPECT_FALSE(number.KeyF2());  // nothing to bring back: no question
    EXPECT_EQ(dialogs.Shown().size(), 2u);
}

// The flag, not a comparison of numbers, tells whether the value was modified: 10 typed over a
// default of 10 still counts as typed. The reset then changes no number but must clear the flag,
// with one save.
TEST_F(ModifiedValueTest, TheDefaultTypedAgainIsResetWithOneSave)
{
    TypeOver(number, QStringLiteral("10"));
    EXPECT_TRUE(Title(0)->Get_Mod());
    TScriptedDialogBackend dialogs;
    TKestoDialogBackendScope scope(dialogs);
    dialogs.Answer(QStringLiteral("Oui"));
    const int saves = number.Saves;
    number.KeyF2();
    EXPECT_EQ(number.Saves, saves + 1);
    EXPECT_EQ(Title(0)->Get_ValueDouble(), 10);
    EXPECT_FALSE(Title(0)->Get_Mod());
    EXPECT_EQ(look.Font.Color, clGreen);
}

TEST_F(NumberEditTest, ARequiredZeroTurnsItsLabelRed)
{
    TOrvLabelControl label;
    TRecordingView labelLook;
    // The ordinary colour is set before the view is attached; it is the colour the label must
    // return to once the field is filled.
    labelLook.Font = TOrvFont{clWindowText, {}};
    label.SetView(&labelLook);
    number.SetAssociate(&label);
    number.SetXMLNode(Title(0));
    number.SetRequired(true);
    EXPECT_TRUE(label.Required());
    EXPECT_EQ(labelLook.Font.Color, clRed);
    TypeOver(number, QStringLiteral("5"));
    EXPECT_FALSE(label.Required());
    EXPECT_EQ(labelLook.Font.Color, clWindowText);
    // The number that counts as missing can be chosen. The field still holds 5, so naming 5 as
    // that number makes the label required again with no further typing.
    number.SetSignalRequiredOnValue(5);
    number.SetSignalRequiredColor(TOrvColor::Rgb(128, 0, 0));
    EXPECT_TRUE(label.Required());
}

}  // namespace
