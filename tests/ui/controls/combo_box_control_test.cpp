/*
 * Checks how a combo box turns a stored ID into a selected item, and a selection back into a
 * stored number and text. Items come from a TOrvItemList or from AddItem(). Binding a node or
 * loading items settles which ID is selected: the stored one if it is offered, else its
 * replacement or the list's default. The tests then change the selection as a user, from code,
 * through the node or by a language switch, and compare the combo with the node.
 */
#include "ui/controls/combo_box_control.h"

#include "control_fixture.h"
#include "document/core/item_list.h"
#include "framework/localization/velta_localizer.h"

namespace
{

using namespace control_test;
using enum TOrvControlOption;

// Heating kinds: 1 (the default), 2, 3 replaced by 12, 12, and 0.
class ComboBoxControlTest : public TwoBuildingsTest
{
protected:
    ComboBoxControlTest() : list(QStringLiteral("Heating"))
    {
        // The arguments are the ID, the French text, the English text and the ID that replaces the
        // entry, where 0 means that it is still current.
        list.AddItem(1, QStringLiteral("Gaz"), QStringLiteral("Gas"), 0);
        list.AddItem(2, QStringLiteral("Fioul"), QStringLiteral("Oil"), 0);
        list.AddItem(3, QStringLiteral("Charbon"), QStringLiteral("Coal"), 12);
        list.AddItem(12, QStringLiteral("Bois"), QStringLiteral("Wood"), 0);
        list.AddItem(0, QStringLiteral("Autre"), QStringLiteral("Other"), 0);
        list.SetDefaultID(1);
    }

    QStringList Texts() const
    {
        QStringList texts;
        for (const TOrvComboItem& item : combo.Items())
            texts << item.Text;
        return texts;
    }

    TOrvItemList list;
    TOrvComboBoxControl combo;
};

TEST_F(ComboBoxControlTest, ReplacedEntriesAreNotOfferedAndCurrentOnesAre)
{
    // Five entries less the replaced ID 3 give four items. The ID 0 is a real entry, at index 3,
    // whereas an ID that is not offered gives the index -1.
    EXPECT_EQ(combo.LoadItems(list), 4);
    EXPECT_EQ(Texts(), (QStringList{"Gaz", "Fioul", "Bois", "Autre"}));
    EXPECT_EQ(combo.IndexOfID(3), -1);
    EXPECT_EQ(combo.IndexOfID(0), 3);
    EXPECT_EQ(combo.SelectedID(), 1);
}

TEST_F(ComboBoxControlTest, AnItemWordHoldsTheIDBelowAndTheInactiveFlagAbove)
{
    // In 0x4040000B the low part 0x0B is the ID 11 and 0x40000000 marks the item inactive.
    // Activating the item clears only that flag, so 0x0040000B remains: the other high bit is
    // neither part of the ID nor lost.
    combo.AddItem(QStringLiteral("x"), 0x4040000B);
    EXPECT_EQ(combo.Items()[0].ID(), 11);
    EXPECT_FALSE(combo.IsIDActive(11));
    EXPECT_FALSE(combo.SelectByID(11));
    combo.SetIDActive(11, true);
    EXPECT_TRUE(combo.SelectByID(11));
    EXPECT_EQ(combo.SelectedData(), 0x0040000B);
}

TEST_F(ComboBoxControlTest, AStoredReplacedEntryTakesItsReplacementOrElseTheDefault)
{
    struct Case
    {
        bool replacementOffered;
        int expected;
    };
    for (const Case& c : {Case{true, 12}, Case{false, 1}}) {
        SCOPED_TRACE(c.replacementOffered);
        TOrvComboBoxControl box;
        box.LoadItems(list);
        // With 12 inactive, the replacement of ID 3 cannot be selected, and the list's default ID
        // 1 is taken instead.
        if (!c.replacementOffered)
            box.SetIDActive(12, false);
        // Stored before the box is bound, so that the binding has to replace the 3, in the node as
        // well as in the box.
        Title(0)->Set_ValueDouble(3);
        box.SetXMLNode(Title(0));
        EXPECT_EQ(box.SelectedID(), c.expected);
        EXPECT_EQ(Title(0)->Get_ValueDouble(), c.expected);
        // The box ends with this pass of the loop while the node is used again in the next one, so
        // the two are parted first.
        box.SetXMLNode(nullptr);
    }
}

TEST_F(ComboBoxControlTest, LoadingItemsOverABoundControlKeepsAnOfferedIDAndReplacesAnother)
{
    TOrvItemList small(QStringLiteral("Small"));
    small.AddItem(2, QStringLiteral("Fioul"), QStringLiteral("Oil"), 0);
    small.AddItem(7, QStringLiteral("Pompe"), QStringLiteral("Pump"), 0);
    small.SetDefaultID(7);

    Title(0)->Set_ValueDouble(2);
    // Bound before it has items, the combo selects nothing (-1), but the stored 2 must survive
    // until a list offers it.
    combo.SetXMLNode(Title(0));
    EXPECT_EQ(combo.SelectedID(), -1);
    EXPECT_EQ(combo.LoadItems(small), 2);
    EXPECT_EQ(combo.SelectedID(), 2);
    EXPECT_EQ(Title(0)->Get_ValueDouble(), 2);

    combo.LoadItems(list);
    EXPECT_EQ(combo.SelectedID(), 2);
    Title(0)->Set_ValueDouble(12);
    EXPECT_EQ(combo.SelectedID(), 12);
    // The small list does not offer 12, so its default 7 is selected, and both the number and the
    // text in the node are replaced.
    combo.LoadItems(small);
    EXPECT_EQ(combo.SelectedID(), 7);
    EXPECT_EQ(Title(0)->Get_ValueDouble(), 7);
    EXPECT_EQ(Title(0)->Get_Value(), "Pompe");
}

TEST_F(ComboBoxControlTest, TheNumberOfActiveItemsDecidesTheShownOption)
{
    combo.LoadItems(list);
    combo.SetXMLNode(Title(0));
    // No active item shows as not used with an empty text. A single active one leaves no choice:
    // it is selected and stored without a user action and shows as prescribed.
    combo.DesactiveAll();
    combo.UpdateVisual();
    EXPECT_EQ(combo.ShownOption(), coNotUsed);
    EXPECT_EQ(combo.Text(), "");

    combo.SetIDActive(12, true);
    combo.UpdateVisual();
    EXPECT_EQ(combo.ShownOption(), coPrescribed);
    EXPECT_EQ(combo.SelectedID(), 12);
    EXPECT_EQ(combo.Text(), "Bois");
    EXPECT_EQ(Title(0)->Get_ValueDouble(), 12);
}

TEST_F(ComboBoxControlTest, ARefusedChoiceKeepsThePreviousIDAndSavesNothing)
{
    struct Case
    {
        const char* name;
        bool inactive;
        bool allow;
    };
    // Each case has one reason to refuse: the first item is inactive though the callback allows
    // it, the second is active but the callback says no.
    for (const Case& c : {Case{"inactive item", true, true}, Case{"refused by the form", false, false}}) {
        SCOPED_TRACE(c.name);
        TOrvComboBoxControl box;
        box.LoadItems(list);
        box.SetXMLNode(Title(0));
        // Selected before OnAllowSelect and OnChange are set, so that neither of them sees this
        // first choice and changes counts only the refused one.
        box.SetSelectedID(2);
        box.SetIDActive(12, !c.inactive);
        box.OnAllowSelect = [&c](bool& Allow) { Allow = c.allow; };
        int changes = 0;
        box.OnChange = [&changes] { ++changes; };
        box.UserSelected(box.IndexOfID(12));
        EXPECT_EQ(box.SelectedID(), 2);
        EXPECT_EQ(box.OldID(), 2);
        EXPECT_EQ(Title(0)->Get_ValueDouble(), 2);
        EXPECT_EQ(changes, 0);
        box.SetXMLNode(nullptr);
    }
}

TEST_F(ComboBoxControlTest, APEBCComboWritesOnlyTheAlternateValue)
{
    Title(0)->Set_ValueDouble(2);
    Title(0)->Set_Value(QStringLiteral("Fioul"));
    combo.LoadItems(list);
    // Set before binding and choosing: from then on the choice goes to the PEBC number and text,
    // and the main pair 2 and "Fioul" must stay as stored.
    combo.SetModePEBC(true);
    combo.SetXMLNode(Title(0));
    combo.UserSelected(combo.IndexOfID(12));
    EXPECT_EQ(Title(0)->Get_PEBCValueDouble(), 12);
    EXPECT_EQ(Title(0)->Get_PEBCValue(), "Bois");
    EXPECT_EQ(Title(0)->Get_ValueDouble(), 2);
    EXPECT_EQ(Title(0)->Get_Value(), "Fioul");
}

TEST_F(ComboBoxControlTest, ALanguageSwitchRetitlesTheItemsAndKeepsTheID)
{
    combo.LoadItems(list);
    combo.SetXMLNode(Title(0));
    combo.SetSelectedID(12);
    VeltaLocalizer().SetLangue(TKestoLangue::klEN);
    // The items are compared after the listeners have been told. The selection is held by ID, so
    // 12 stays selected while its text turns from "Bois" to "Wood".
    VeltaLocalizer().NotifyListener();
    EXPECT_EQ(Texts(), (QStringList{"Gas", "Oil", "Wood", "Other"}));
    EXPECT_EQ(combo.SelectedID(), 12);
    EXPECT_EQ(combo.Text(), "Wood");
    EXPECT_EQ(Title(0)->Get_ValueDouble(), 12);
    // The localizer outlives this fixture, and other tests here compare French texts. The checks
    // above are all EXPECT, so this line is reached even when one fails.
    VeltaLocalizer().SetLangue(TKestoLangue::klFR);
}

TEST_F(ComboBoxControlTest, TheItemWithIDZeroSavesTheControlsText)
{
    combo.LoadItems(list);
    combo.SetXMLNode(Title(0));
    combo.SetEditable(true);
    combo.UserTyped(QStringLiteral("Géothermie"));
    // Choosing the item puts its own text "Autre" in place of what was typed before. Text typed
    // afterwards is stored under the ID 0, which stays selected.
    combo.UserSelected(combo.IndexOfID(0));
    EXPECT_EQ(Title(0)->Get_ValueDouble(), 0);
    EXPECT_EQ(Title(0)->Get_Value(), "Autre");
    combo.UserTyped(QStringLiteral("Géothermie"));
    EXPECT_EQ(Title(0)->Get_Value(), "Géothermie");
    EXPECT_EQ(combo.SelectedID(), 0);
}

TEST_F(ComboBoxControlTest, AChangedValueIsMarkedAndCanGoBackToItsDefault)
{
    combo.LoadItems(list);
    combo.SetShowModified(true);
    combo.SetXMLNode(Title(0));
    // Nothing was changed by the user yet, so the selection moves to the new default 2, and there
    // is nothing to reset.
    combo.SetDefModifiedValue(2);
    EXPECT_EQ(combo.SelectedID(), 2);
    EXPECT_FALSE(combo.CanResetToDefault());

    combo.UserSelected(combo.IndexOfID(12));
    EXPECT_TRUE(combo.DefModified());
    EXPECT_TRUE(Title(0)->Get_Mod());
    // Going back to the default restores the ID and also clears the modified mark in the node.
    combo.ResetToDefault();
    EXPECT_EQ(combo.SelectedID(), 2);
    EXPECT_EQ(Title(0)->Get_ValueDouble(), 2);
    EXPECT_FALSE(Title(0)->Get_Mod());
}

}  // namespace

namespace
{

TEST_F(ComboBoxControlTest, WhileTheListIsOpenTheSelectionItOpenedWithIsReported)
{
    combo.LoadItems(list);
    combo.SetXMLNode(Title(0));
    combo.SetSelectedID(2);
    ASSERT_TRUE(combo.ListOpened());
    // Moves the current item as browsing in the open list does. The combo goes on reporting 2
    // until ListClosed() makes 12 the selection.
    combo.ForceItemIndex(combo.IndexOfID(12));
    EXPECT_EQ(combo.SelectedID(), 2);
    EXPECT_EQ(combo.SelectedData(), 2);
    combo.ListClosed();
    EXPECT_FALSE(combo.ListShown());
    EXPECT_EQ(combo.SelectedID(), 12);

    combo.SetReadOnly(true);
    // A false result means that the list must not open: a read-only combo refuses it.
    EXPECT_FALSE(combo.ListOpened());
    EXPECT_FALSE(combo.ListShown());
}

}  // namespace
