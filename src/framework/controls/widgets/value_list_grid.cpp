/*
 * Puts a table view over a key/value editor object, with a model and a delegate that share that
 * one editor. The current row travels both ways: a move in the view is written to the editor, and
 * after a model reset the editor's row is selected again in the view. Column widths and resize
 * modes are all set in one place, from the display options and the default width.
 */
#include "framework/controls/widgets/value_list_grid.h"

#include "framework/controls/value_list_editor.h"

#include <QHeaderView>
#include <QKeyEvent>

TKestoValueListGrid::TKestoValueListGrid(QWidget* parent)
    : QTableView(parent),
      FEditor(new TKestoValueListEditor(this)),
      FModel(new TValueListTableModel(*FEditor, this)),
      FDelegate(new TValueListDelegate(*FEditor, this))
{
    // The model goes in first: setModel creates the selection model connected below and gives the
    // header the two sections that ApplyColumnLayout addresses.
    setModel(FModel);
    setItemDelegate(FDelegate);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFrameShape(QFrame::Box);
    setShowGrid(true);
    verticalHeader()->hide();
    SetDefaultRowHeight(18);
    resize(306, 300);
    ApplyColumnLayout();

    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // The test stops a row that ShowCurrentRow has just taken from the editor from
                // being written back to it.
                if (current.row() != FEditor->Row())
                    FEditor->SetRow(current.row());
            });
    // Connected after setModel, so the view's own reset, which clears the current cell, has run
    // before the row is restored.
    connect(FModel, &QAbstractItemModel::modelReset, this, &TKestoValueListGrid::ShowCurrentRow);
}

void TKestoValueListGrid::SetDisplayOptions(TDisplayOptions options)
{
    FDisplayOptions = options;
    ApplyColumnLayout();
}

void TKestoValueListGrid::SetDefaultColWidth(int width)
{
    FDefaultColWidth = width;
    ApplyColumnLayout();
}

int TKestoValueListGrid::DefaultRowHeight() const
{
    return verticalHeader()->defaultSectionSize();
}

void TKestoValueListGrid::SetDefaultRowHeight(int height)
{
    // The minimum is lowered first so that it does not stand in the way of small heights such as
    // the constructor's 18.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(height);
}

void TKestoValueListGrid::ApplyColumnLayout()
{
    QHeaderView* header = horizontalHeader();
    header->setVisible(FDisplayOptions.testFlag(TDisplayOption::doColumnTitles));
    header->setSectionResizeMode(0, FDisplayOptions.testFlag(TDisplayOption::doKeyColFixed)
                                        ? QHeaderView::Fixed
                                        : QHeaderView::Interactive);
    header->setSectionResizeMode(1, FDisplayOptions.testFlag(TDisplayOption::doAutoColResize)
                                        ? QHeaderView::Stretch
                                        : QHeaderView::Interactive);
    // Each call puts the key column back to the default width, even if the user had dragged it. A
    // stretched value column takes its width from the view, so it is given none.
    setColumnWidth(0, FDefaultColWidth);
    if (!FDisplayOptions.testFlag(TDisplayOption::doAutoColResize))
        setColumnWidth(1, FDefaultColWidth);
}

void TKestoValueListGrid::Refresh()
{
    // The empty update pair changes no row; it counts on the editor's change signals, which the
    // model turns into a reset.
    FEditor->BeginUpdate();
    FEditor->EndUpdate();
}

void TKestoValueListGrid::ShowCurrentRow()
{
    const int row = FEditor->Row();
    if (row >= 0)
        setCurrentIndex(FModel->index(row, 1));
}

void TKestoValueListGrid::keyPressEvent(QKeyEvent* event)
{
    const TKeyOptions options = FEditor->KeyOptions();
    if (event->key() == Qt::Key_Insert && event->modifiers() == Qt::NoModifier
        && options.testFlag(TKeyOption::keyAdd)) {
        // A refused insertion is reported through the same signal as a refused edit, and the key
        // press is consumed either way.
        try {
            FEditor->InsertRow(QString(), QString(), false);
        } catch (const EValueListError& error) {
            emit FModel->KeyRefused(error.Message());
        }
        return;
    }
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::ControlModifier
        && options.testFlag(TKeyOption::keyDelete) && FEditor->Row() >= 0) {
        FEditor->DeleteRow(FEditor->Row());
        return;
    }
    QTableView::keyPressEvent(event);
}
