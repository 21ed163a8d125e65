/*
 * Drives a value list grid through the editor, table model and delegate it exposes. The fixture
 * loads the "Zone" configuration, and tests then edit either through the model's setData or
 * through a widget made by the delegate, and read the result back from the editor. Column 0 holds
 * the keys and column 1 the values; rows are found by configuration name, which can differ from
 * the key shown. The last two tests go the other way, from the selection and from editor changes
 * back to the grid.
 */
#include "framework/controls/widgets/value_list_grid.h"

#include "framework/controls/value_list_editor.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStyleOptionViewItem>

#include <gtest/gtest.h>

#include <memory>

namespace
{

class ValueListGridTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The file name has to be in place before LoadConfig, which is given only the name of the
        // configuration.
        FGrid.Editor().SetConfigFileName(QStringLiteral(ORV_TEST_FIXTURES "/controls/value_editor.xml"));
        FGrid.Editor().LoadConfig("Zone");
    }

    QModelIndex Value(const char* name)
    {
        // The row is looked up again on each call, so no index is kept across changes to the
        // model.
        return FGrid.TableModel().index(FGrid.Editor().GetIndexOfName(name), 1);
    }

    std::unique_ptr<QWidget> EditorFor(const QModelIndex& index)
    {
        // The widget becomes a child of the viewport, yet the pointer owns it: it is deleted
        // before the fixture's grid, and a deleted QWidget leaves its parent's child list, so it
        // is not deleted twice.
        return std::unique_ptr<QWidget>(
            FGrid.Delegate().createEditor(FGrid.viewport(), QStyleOptionViewItem(), index));
    }

    TKestoValueListGrid FGrid;
};

}  // namespace

TEST_F(ValueListGridTest, ShowsEveryRowUnderTheTitleCaptions)
{
    const TValueListTableModel& model = FGrid.TableModel();
    ASSERT_EQ(model.rowCount(), 8);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Key");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Value");
    EXPECT_EQ(model.index(1, 0).data().toString(), "Surface (m²)");

    // The model reads through to the editor: the new value shows in the cell without any refresh
    // call.
    FGrid.Editor().SetValueOfName("Area", "250");
    EXPECT_EQ(Value("Area").data().toString(), "250");
    FGrid.SetTitleCaptions({"Clé", "Valeur"});
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Clé");
}

TEST_F(ValueListGridTest, ReadOnlyRowsAndKeysRefuseEdits)
{
    TValueListTableModel& model = FGrid.TableModel();
    EXPECT_FALSE(model.flags(Value("Area")) & Qt::ItemIsEditable);
    // Checked apart from the flags, because setData can be called without asking for them first.
    EXPECT_FALSE(model.setData(Value("Area"), "9", Qt::EditRole));
    EXPECT_TRUE(model.flags(Value("Color")) & Qt::ItemIsEditable);

    const QModelIndex key = model.index(0, 0);
    EXPECT_FALSE(model.flags(key) & Qt::ItemIsEditable);
    // Key editing is switched on so that the refusal below comes from the equals sign and not from
    // a read-only key.
    FGrid.Editor().SetKeyOptions(TKeyOption::keyEdit);
    QString refused;
    QObject::connect(&model, &TValueListTableModel::KeyRefused,
                     [&](const QString& message) { refused = message; });
    EXPECT_FALSE(model.setData(key, "a=b", Qt::EditRole));
    EXPECT_EQ(refused, "Key may not contain equals sign (\"=\")");
    EXPECT_EQ(FGrid.Editor().Keys(0), "Nom de la zone");
}

TEST_F(ValueListGridTest, AValueEditReachesTheEditorAndTheValidateEvent)
{
    QStringList validated;
    FGrid.SetOnValidate([&](int row, const QString& key, const QString& value) {
        validated << QStringLiteral("%1:%2=%3").arg(row).arg(key, value);
    });
    std::unique_ptr<QWidget> editor = EditorFor(Value("ZoneName"));
    auto* line = qobject_cast<QLineEdit*>(editor.get());
    ASSERT_NE(line, nullptr);
    line->setText("Chambre froide");
    // No view opened this editor, so the commit a view would make is called by hand. The event
    // then receives the row number and the displayed key "Nom de la zone", not the name
    // "ZoneName".
    FGrid.Delegate().setModelData(line, &FGrid.TableModel(), Value("ZoneName"));
    EXPECT_EQ(FGrid.Editor().GetValueOfName("ZoneName"), "Chambre froide");
    EXPECT_EQ(validated, QStringList({"0:Nom de la zone=Chambre froide"}));
}

TEST_F(ValueListGridTest, PickListRowsEditInADropDownTheOwnerMayFill)
{
    FGrid.SetDropDownRows(5);
    std::unique_ptr<QWidget> editor = EditorFor(Value("Mode"));
    auto* combo = qobject_cast<QComboBox*>(editor.get());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(2), "c");
    EXPECT_EQ(combo->maxVisibleItems(), 5);

    // The callback is asked by displayed key. The ZoneName row edits in a plain line editor when
    // nothing fills its list; with two values supplied it gets a drop-down.
    FGrid.SetOnGetPickList([](const QString& key, QStringList& values) {
        if (key == "Nom de la zone")
            values = QStringList({"Entrepôt", "Quai"});
    });
    // This assignment deletes the previous widget, so combo must be fetched again before it is
    // used.
    editor = EditorFor(Value("ZoneName"));
    combo = qobject_cast<QComboBox*>(editor.get());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 2);
}

TEST_F(ValueListGridTest, EditMasksAndLengthsShapeTheLineEditor)
{
    // The middle field of a three-part mask is dropped: "!999;1;_" keeps "!999" and the blank
    // character "_". A mask without semicolons passes unchanged, as does an empty one.
    EXPECT_EQ(QtInputMaskOf("!999;1;_"), "!999;_");
    EXPECT_EQ(QtInputMaskOf("00/00"), "00/00");
    EXPECT_EQ(QtInputMaskOf(""), "");

    // The row must have no pick values left to get a line editor, the widget on which the maximum
    // length can be read.
    FGrid.Editor().ItemProps(FGrid.Editor().GetIndexOfName("Color")).PickList().Clear();
    FGrid.Editor().ItemProps(FGrid.Editor().GetIndexOfName("Color")).SetMaxLength(4);
    std::unique_ptr<QWidget> editor = EditorFor(Value("Color"));
    auto* line = qobject_cast<QLineEdit*>(editor.get());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->maxLength(), 4);
}

TEST_F(ValueListGridTest, TheCurrentRowFollowsTheSelectionSoInterlockActsOnIt)
{
    FGrid.setCurrentIndex(Value("Zero"));
    EXPECT_EQ(FGrid.Editor().Row(), FGrid.Editor().GetIndexOfName("Zero"));
    FGrid.Editor().SetValueOfName("Zero", "5");
    // The current row is Zero, which holds "5" and not "0"; the call then leaves "1" in Lock.
    FGrid.Editor().interlock("Lock", "Zero", "0", "");
    EXPECT_EQ(FGrid.Editor().GetValueOfName("Lock"), "1");
}

TEST_F(ValueListGridTest, RowsThatAChangeListenerSetsDuringAnEditAreRepainted)
{
    TKestoValueListEditor& editor = FGrid.Editor();
    // The listener writes to the editor from inside its change signal. The test on Lock ends the
    // recursion: once Lock is "1", a nested call does nothing.
    QObject::connect(&editor, &TKestoValueListEditor::OnStringsChange, [&editor] {
        if (editor.GetValueOfName("Zero") == "5" && editor.GetValueOfName("Lock") != "1")
            editor.SetValueOfName("Lock", "1");
    });
    const int lock = editor.GetIndexOfName("Lock");
    bool lockRepainted = false;
    QObject::connect(&FGrid.TableModel(), &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                         // Changes may be announced in several signals or as one wide range, so
                         // hits are accumulated, and a range counts if it spans the Lock row and
                         // ends in the value column.
                         lockRepainted |= topLeft.row() <= lock && lock <= bottomRight.row()
                                          && bottomRight.column() == 1;
                     });
    EXPECT_TRUE(FGrid.TableModel().setData(Value("Zero"), "5", Qt::EditRole));
    EXPECT_EQ(editor.GetValueOfName("Lock"), "1");
    EXPECT_TRUE(lockRepainted);
}
