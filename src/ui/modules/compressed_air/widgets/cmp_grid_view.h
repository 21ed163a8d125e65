#pragma once

#include <QStyledItemDelegate>

class QLineEdit;
class QTableView;

// Draws the cells of the compressed-air grids in their model's colours and
// edits numbers in a plain line edit (no spin buttons, no wheel).
class TCmpGridDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void initStyleOption(QStyleOptionViewItem* Option, const QModelIndex& Index) const override;
    QWidget* createEditor(QWidget* Parent, const QStyleOptionViewItem& Option,
                          const QModelIndex& Index) const override;
    void setEditorData(QWidget* Editor, const QModelIndex& Index) const override;
    void setModelData(QWidget* Editor, QAbstractItemModel* Model, const QModelIndex& Index) const override;
};

// A grid of the form as the compressed-air grids are shown: its delegate,
// no scroll bars of its own, columns fitted to their texts.
void SetUpCmpGrid(QTableView& Grid);
// Fits the grid's height (and columns) to its content, so that it takes no
// more room than its rows.
void SizeCmpGridToContent(QTableView& Grid);

// The number the user confirmed in an edit: false (and nothing to write)
// when the text is unchanged, read-only or not a number.
bool ConfirmedCmpNumber(QLineEdit& Edit, double& Value);
