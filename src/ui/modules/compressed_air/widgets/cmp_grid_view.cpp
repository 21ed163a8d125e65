/*
 * Gives the calculation grids their look, their cell editors and their size, and reads numbers
 * typed into free-standing edits. The delegate takes colours, boldness and choices from model
 * roles and returns the edited text through setData, leaving its interpretation to the model.
 * SetUpCmpGrid is called once per grid, SizeCmpGridToContent again whenever content or fonts may
 * have changed.
 */
#include "ui/modules/compressed_air/widgets/cmp_grid_view.h"

#include "framework/base/format_settings.h"
#include "framework/base/number_format.h"
#include "ui/modules/compressed_air/cmp_calc_core.h"
#include "ui/modules/compressed_air/cmp_sections.h"

#include <QComboBox>

#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>

// The model's roles override the default style only when filled: an empty colour keeps the
// standard one, and BoldRole can add bold but not remove it.
void TCmpGridDelegate::initStyleOption(QStyleOptionViewItem* Option, const QModelIndex& Index) const
{
    QStyledItemDelegate::initStyleOption(Option, Index);
    const QString Background = Index.data(TCmpGridModel::BackgroundColorRole).toString();
    if (!Background.isEmpty())
        Option->backgroundBrush = QColor::fromString(Background);
    const QString Text = Index.data(TCmpGridModel::TextColorRole).toString();
    if (!Text.isEmpty())
        Option->palette.setColor(QPalette::Text, QColor::fromString(Text));
    if (Index.data(TCmpGridModel::BoldRole).toBool())
        Option->font.setBold(true);
}

QWidget* TCmpGridDelegate::createEditor(QWidget* Parent, const QStyleOptionViewItem&,
                                        const QModelIndex& Index) const
{
    // A cell with a fixed list of values (built when the cell is edited).
    const QStringList Choices = Index.data(TCmpSectionGrid::ChoicesRole).toStringList();
    if (!Choices.isEmpty()) {
        auto* List = new QComboBox(Parent);
        List->addItems(Choices);
        return List;
    }
    auto* Editor = new QLineEdit(Parent);
    Editor->setAlignment(Qt::AlignRight);
    Editor->setFrame(false);
    return Editor;
}

void TCmpGridDelegate::setEditorData(QWidget* Editor, const QModelIndex& Index) const
{
    if (auto* List = qobject_cast<QComboBox*>(Editor)) {
        // A value missing from the list makes findText return -1, which leaves the box with no
        // selection.
        List->setCurrentIndex(List->findText(Index.data(Qt::EditRole).toString()));
        return;
    }
    auto* Line = static_cast<QLineEdit*>(Editor);
    const QVariant Value = Index.data(Qt::EditRole);
    bool Number = false;
    const double Figure = Value.toDouble(&Number);
    // Figures are written with the user's separators, so 2.5 appears as 2,5 where the comma is the
    // decimal sign, and the model can read the text back the same way.
    Line->setText(Number ? FloatToStr(Figure, gUserFormatSettings) : Value.toString());
}

void TCmpGridDelegate::setModelData(QWidget* Editor, QAbstractItemModel* Model,
                                    const QModelIndex& Index) const
{
    // The model reads the text in the user's number settings.
    if (auto* List = qobject_cast<QComboBox*>(Editor))
        Model->setData(Index, List->currentText(), Qt::EditRole);
    else
        Model->setData(Index, static_cast<QLineEdit*>(Editor)->text(), Qt::EditRole);
}

void SetUpCmpGrid(QTableView& Grid)
{
    // setItemDelegate does not take ownership; the grid as parent is what deletes the delegate.
    Grid.setItemDelegate(new TCmpGridDelegate(&Grid));
    Grid.verticalHeader()->hide();
    // Rows of one line: their height is known without measuring every cell.
    Grid.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Grid.verticalHeader()->setDefaultSectionSize(Grid.fontMetrics().height() + 6);
    // Without scroll bars, rows or columns beyond the edge would be out of sight, so the grid
    // relies on SizeCmpGridToContent.
    Grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grid.setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    Grid.setSelectionMode(QAbstractItemView::SingleSelection);
    Grid.setSelectionBehavior(QAbstractItemView::SelectItems);
    Grid.horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section { background: #99B4D1; }"));
    Grid.setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
}

void SizeCmpGridToContent(QTableView& Grid)
{
    // As wide and as high as its columns and rows: the form scrolls, not the grid.
    Grid.resizeColumnsToContents();
    // With a frame of 1, a header of 24 and three visible rows of 20, the height is 2 + 24 + 60 =
    // 86. Without a model only the frame and header count.
    int Height = 2 * Grid.frameWidth();
    if (!Grid.horizontalHeader()->isHidden())
        Height += Grid.horizontalHeader()->sizeHint().height();
    int Width = 2 * Grid.frameWidth();
    if (Grid.model()) {
        for (int Row = 0; Row < Grid.model()->rowCount(); ++Row)
            if (!Grid.isRowHidden(Row))
                Height += Grid.rowHeight(Row);
        for (int Column = 0; Column < Grid.model()->columnCount(); ++Column)
            if (!Grid.isColumnHidden(Column))
                Width += Grid.columnWidth(Column);
    }
    Grid.setFixedSize(Width, Height);
}

// Returns true only for a changed, editable text that reads as a number; Value is meant to be used
// only then.
bool ConfirmedCmpNumber(QLineEdit& Edit, double& Value)
{
    if (!Edit.isModified() || Edit.isReadOnly())
        return false;
    // Cleared before reading, so refused text also loses its mark and ShowNumber may overwrite it.
    Edit.setModified(false);
    return ReadCmpNumber(Edit.text(), Value);
}
