#pragma once

#include <QStyledItemDelegate>
#include <QStringList>

#include <functional>

class TKestoValueListEditor;

// The input mask of a line editor for a row's edit mask: the mask field
// ("mask;save-literals;blank") with its blank character. The mask letters
// of both platforms agree.
QString QtInputMaskOf(const QString& editMask);

// Editors of the value column: a drop-down of the pick list (which the
// owner may fill or change just before it opens), a line with a "..."
// button that calls the owner, or a plain line with the row's maximum
// length and edit mask.
class TValueListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using TGetPickListEvent = std::function<void(const QString& key, QStringList& values)>;
    using TEditButtonClickEvent = std::function<void(int row)>;

    TValueListDelegate(TKestoValueListEditor& editor, QObject* parent = nullptr);

    void SetOnGetPickList(TGetPickListEvent event) { FOnGetPickList = std::move(event); }
    void SetOnEditButtonClick(TEditButtonClickEvent event) { FOnEditButtonClick = std::move(event); }
    int DropDownRows() const { return FDropDownRows; }
    void SetDropDownRows(int rows) { FDropDownRows = rows; }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

private:
    TKestoValueListEditor& FEditor;
    TGetPickListEvent FOnGetPickList;
    TEditButtonClickEvent FOnEditButtonClick;
    int FDropDownRows = 8;
};
