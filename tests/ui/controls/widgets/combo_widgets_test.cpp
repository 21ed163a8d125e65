/*
 * Sends key presses to a combo box and checks both the text it shows and the value it writes to a
 * bound element. The fixture fills a three-item list and shows an active form, because the keys
 * need a window that can hold focus. Each test then creates its own box as a child of that form,
 * which deletes it. Where a box is bound, its items are loaded first, so the element's value can
 * be matched to one of them.
 */
#include "ui/controls/widgets/combo_widgets.h"

#include "document/core/item_list.h"
#include "ui/controls/control_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace
{

using namespace control_test;

class ComboWidgetsTest : public TwoBuildingsTest
{
protected:
    ComboWidgetsTest() : list(QStringLiteral("Heating"))
    {
        list.AddItem(1, QStringLiteral("Gaz"), QStringLiteral("Gas"), 0);
        list.AddItem(2, QStringLiteral("Fioul"), QStringLiteral("Oil"), 0);
        list.AddItem(3, QStringLiteral("Bois"), QStringLiteral("Wood"), 0);
        list.SetDefaultID(1);
        form.resize(300, 200);
        form.show();
        QApplication::setActiveWindow(&form);
    }
    TOrvItemList list;
    // Declared after list, so it is destroyed first and takes the boxes with it while list still
    // exists.
    QWidget form;
};

TEST_F(ComboWidgetsTest, KeysChooseActiveItemsAndAReadOnlyBoxIgnoresThem)
{
    auto* combo = new TOrvComboBox(&form, QStringLiteral("Heating"));
    combo->LoadItems(list);
    combo->SetXMLNode(Title(0));
    combo->setFocus();
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->currentText(), "Gaz");

    // With id 2 inactive, Down neither lands on Fioul nor jumps over it to Bois: text and element
    // both stay at id 1.
    combo->SetIDActive(2, false);
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->currentText(), "Gaz");
    EXPECT_EQ(Title(0)->Get_ValueDouble(), 1);

    combo->SetIDActive(2, true);
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->currentText(), "Fioul");
    EXPECT_EQ(Title(0)->Get_ValueDouble(), 2);
    EXPECT_EQ(Title(0)->Get_Value(), "Fioul");

    combo->SetReadOnly(true);
    QTest::keyClick(combo, Qt::Key_Down);
    combo->showPopup();
    EXPECT_FALSE(combo->view()->isVisible());
    EXPECT_EQ(Title(0)->Get_ValueDouble(), 2);

    // Read only blocks the user, not the document: writing 3 to the element still selects Bois.
    Title(0)->Set_ValueDouble(3);
    EXPECT_EQ(combo->currentText(), "Bois");
}

TEST_F(ComboWidgetsTest, AReadOnlyBoxIsAPlainFieldAndComesBackAsLoaded)
{
    auto* combo = new TOrvComboBox(&form);
    combo->setFixedHeight(30);
    combo->LoadItems(list);
    combo->SetReadOnly(true);
    EXPECT_EQ(combo->height(), 21);
    combo->SetReadOnly(false);
    // setFixedHeight sets both limits, so both must return to 30 after the read-only height of 21.
    EXPECT_EQ(combo->minimumHeight(), 30);
    EXPECT_EQ(combo->maximumHeight(), 30);

    combo->setEditable(true);
    combo->SetReadOnly(true);
    EXPECT_TRUE(combo->lineEdit()->isReadOnly());
    combo->SetReadOnly(false);
    EXPECT_FALSE(combo->lineEdit()->isReadOnly());
}

TEST_F(ComboWidgetsTest, AnEditableBoxSavesOnAKeyReleaseOnlyWhenItsTextChanged)
{
    auto* combo = new TOrvComboBox(&form);
    combo->setEditable(true);
    // Not a repeat of the line before: setEditable is Qt's and creates the line edit, SetEditable
    // belongs to the control.
    combo->SetEditable(true);
    combo->LoadItems(list);
    combo->SetXMLNode(Title(0));
    int events = 0;
    parameters.RegisterEventHandler({[&events](IOrvObject*, TOrvApplicationEvents) { ++events; }, this});
    combo->setFocus();
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo, QStringLiteral("Poele"));
    EXPECT_EQ(combo->Text(), "Poele");
    // The baseline is measured rather than fixed. End and Home also release keys but change no
    // text, so they must add nothing to it.
    const int afterTyping = events;
    EXPECT_GT(afterTyping, 0);
    QTest::keyClick(combo, Qt::Key_End);
    QTest::keyClick(combo, Qt::Key_Home);
    EXPECT_EQ(events, afterTyping);
    // The handler holds a reference to the local events, so it has to go before the test returns.
    parameters.UnRegisterEventHandler(this);
}

}  // namespace
