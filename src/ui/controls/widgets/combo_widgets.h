#pragma once

#include "ui/controls/combo_box_control.h"
#include "ui/controls/widgets/control_widgets.h"

#include <QComboBox>
#include <QStyledItemDelegate>

// Draws the items of a combo box: inactive ones (and all of a disabled
// box) greyed, each as high as "ABC" plus two pixels.
class TOrvComboDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
               const QModelIndex& Index) const override;
    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;
};

// A data-bound choice among the entries of a value list.
class TOrvComboBox : public QComboBox, public TOrvComboBoxControl, public IOrvComboView
{
    Q_OBJECT

public:
    explicit TOrvComboBox(QWidget* Parent = nullptr, const QString& Name = {});

    void ItemsChanged() override;
    void ShowSelection(int Index, const QString& Text) override;
    void ShowReadOnly(bool ReadOnly) override;
    // A read-only box opens no list.
    void showPopup() override;
    void hidePopup() override;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;
    // Read-only, a plain framed field with the text and no arrow.
    void paintEvent(QPaintEvent* Event) override;

private:
    TOrvWidgetView FView;
    bool FShowing = false;
    int FLoadedMinHeight = 0;
    int FLoadedMaxHeight = QWIDGETSIZE_MAX;
};
