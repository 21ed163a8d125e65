/*
 * Adapts a key/value editor to Qt's table model interface. Reads go straight to the editor and no
 * row is cached, while edits from the view pass through setData. FWriting separates the two
 * sources of change: the editor's signals reset the whole model unless setData is writing, in
 * which case the cells are only repainted.
 */
#include "framework/controls/widgets/value_list_table_model.h"

#include "framework/controls/value_list_editor.h"

TValueListTableModel::TValueListTableModel(TKestoValueListEditor& editor, QObject* parent)
    : QAbstractTableModel(parent), FEditor(editor)
{
    // Changes made elsewhere (loading, by-name access) show in full; an edit
    // made through this model only repaints the cells, keeping the editor
    // and the current cell.
    connect(&FEditor, &TKestoValueListEditor::OnStringsChanging, this, [this] {
        // Both handlers test the same flag, so it must not change between the two signals, or a
        // reset would begin without ending.
        if (!FWriting)
            beginResetModel();
    });
    connect(&FEditor, &TKestoValueListEditor::OnStringsChange, this, [this] {
        if (!FWriting)
            endResetModel();
    });
}

void TValueListTableModel::SetTitleCaptions(const QStringList& captions)
{
    FTitleCaptions = captions;
    emit headerDataChanged(Qt::Horizontal, 0, 1);
}

int TValueListTableModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : FEditor.RowCount();
}

int TValueListTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant TValueListTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= FEditor.RowCount())
        return {};
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return index.column() == 0 ? FEditor.Keys(row) : FEditor.RowValue(row);
    case Qt::ToolTipRole: {
        const QString& desc = FEditor.ItemProps(row).KeyDesc();
        return desc.isEmpty() ? QVariant() : QVariant(desc);
    }
    default:
        return {};
    }
}

QVariant TValueListTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // A column without a caption falls back to the base class, which numbers from one: with a
    // single caption, the second column shows 2.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < FTitleCaptions.size())
        return FTitleCaptions[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags TValueListTableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    // Tested before the row is used, because an invalid index has row -1.
    if (!index.isValid())
        return result;
    const bool editable =
        index.column() == 0
            ? FEditor.KeyOptions().testFlag(TKeyOption::keyEdit)
            : !FEditor.ItemProps(index.row()).ReadOnly();
    return editable ? result | Qt::ItemIsEditable : result;
}

bool TValueListTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Checking the flags here holds direct callers to the same rules as the view.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const int row = index.row();
    const QString text = value.toString();
    // If this stayed set, later changes made elsewhere would no longer reset the model.
    FWriting = true;
    try {
        if (index.column() == 0)
            FEditor.SetKeys(row, text);
        else
            FEditor.SetRowValue(row, text);
    } catch (const EValueListError& error) {
        FWriting = false;
        emit KeyRefused(error.Message());
        return false;
    }
    // Cleared before the notifications below, so that a row changed by their handlers goes through
    // the normal reset.
    FWriting = false;
    // Listeners of the editor's change signal may have set other rows (an
    // interlocked switch) while this write held the full refresh back.
    emit dataChanged(this->index(0, 0), this->index(rowCount() - 1, 1));
    // Runs after the write and returns nothing, so it cannot refuse the value. It gets the text as
    // entered, not the value read back from the editor.
    if (index.column() == 1 && FOnValidate)
        FOnValidate(row, FEditor.Keys(row), text);
    return true;
}
