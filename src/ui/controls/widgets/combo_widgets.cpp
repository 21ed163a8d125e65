#include "ui/controls/widgets/combo_widgets.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QStyleOptionFrame>

void TOrvComboDelegate::paint(QPainter* Painter, const QStyleOptionViewItem& Option,
                              const QModelIndex& Index) const
{
    const int data = Index.data(Qt::UserRole).toInt();
    const bool enabled = Option.state.testFlag(QStyle::State_Enabled);
    const bool inactive = (data & ComboInactiveFlag) != 0 || !enabled;
    const bool selected = Option.state & (QStyle::State_Selected | QStyle::State_HasFocus);
    const QPalette& palette = Option.palette;
    QColor back = ResolveColor(clWindow, palette);
    QColor text = ResolveColor(clWindowText, palette);
    if (inactive)
        // A disabled box draws its items in the buttons' shadow colour.
        text = enabled ? ResolveColor(clInactiveCaption, palette) : palette.color(QPalette::Dark);
    else if (selected) {
        back = palette.color(QPalette::Highlight);
        text = palette.color(QPalette::HighlightedText);
    }
    Painter->save();
    Painter->fillRect(Option.rect, back);
    Painter->setPen(text);
    Painter->setFont(Option.font);
    Painter->drawText(Option.rect, Qt::AlignLeft | Qt::AlignTop, Index.data(Qt::DisplayRole).toString());
    Painter->restore();
}

QSize TOrvComboDelegate::sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const
{
    QSize size = QStyledItemDelegate::sizeHint(Option, Index);
    size.setHeight(Option.fontMetrics.boundingRect(QStringLiteral("ABC")).height() + 2);
    return size;
}

TOrvComboBox::TOrvComboBox(QWidget* Parent, const QString& Name)
    : QComboBox(Parent), TOrvComboBoxControl(Name), FView(this)
{
    setObjectName(Name);
    setItemDelegate(new TOrvComboDelegate(this));
    SetView(&FView);
    SetComboView(this);
    connect(this, &QComboBox::activated, this, [this](int Index) {
        if (!FShowing)
            UserSelected(Index);
    });
}

void TOrvComboBox::ItemsChanged()
{
    FShowing = true;
    clear();
    for (const TOrvComboItem& item : Items())
        addItem(item.Text, item.Data);
    FShowing = false;
}

void TOrvComboBox::ShowSelection(int Index, const QString& Text)
{
    FShowing = true;
    // A box with no text shows no item, even with one chosen.
    setCurrentIndex(Text.isEmpty() && !isEditable() ? -1 : Index);
    if (isEditable())
        setEditText(Text);
    FShowing = false;
}

void TOrvComboBox::ShowReadOnly(bool ReadOnly)
{
    if (ReadOnly) {
        FLoadedMinHeight = minimumHeight();
        FLoadedMaxHeight = maximumHeight();
        setFixedHeight(21);
    } else {
        setMinimumHeight(FLoadedMinHeight);
        setMaximumHeight(FLoadedMaxHeight);
    }
    if (lineEdit())
        lineEdit()->setReadOnly(ReadOnly);
    update();
}

void TOrvComboBox::showPopup()
{
    if (ListOpened())
        QComboBox::showPopup();
}

void TOrvComboBox::hidePopup()
{
    QComboBox::hidePopup();
    ListClosed();
}

void TOrvComboBox::paintEvent(QPaintEvent* Event)
{
    if (!ReadOnly()) {
        QComboBox::paintEvent(Event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, this);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &painter, this);
    if (!isEditable()) {
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(rect().adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, currentText());
    }
}

void TOrvComboBox::keyPressEvent(QKeyEvent* Event)
{
    if (ReadOnly()) {
        Event->accept();
        return;
    }
    if (Event->key() == Qt::Key_F2 && Event->modifiers() == Qt::NoModifier && CanResetToDefault() &&
        QMessageBox::question(this, windowTitle(), QStringLiteral("Réinitialiser à la valeur par défaut ?"),
                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        ResetToDefault();
    QComboBox::keyPressEvent(Event);
}

void TOrvComboBox::keyReleaseEvent(QKeyEvent* Event)
{
    if (ReadOnly()) {
        Event->accept();
        return;
    }
    QComboBox::keyReleaseEvent(Event);
    if (isEditable() && lineEdit() && lineEdit()->text() != Text())
        UserTyped(lineEdit()->text());
}

void TOrvComboBox::contextMenuEvent(QContextMenuEvent* Event)
{
    if (ReadOnly())
        Event->accept();
    else
        QComboBox::contextMenuEvent(Event);
}
