/*
 * Builds the in-place editors of a two-column key/value table and moves text between them and the
 * model. createEditor chooses the widget from the row's item properties, setEditorData fills it,
 * and setModelData hands its text to the model, which decides whether to accept it. The last two
 * recognise a widget by its run-time type, so a new kind of editor has to be added to both.
 */
#include "framework/controls/widgets/value_list_delegate.h"

#include "framework/controls/value_list_editor.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace
{

// A line editor with a "..." button beside it.
class TEllipsisEditor : public QWidget
{
public:
    TEllipsisEditor(QWidget* parent, const std::function<void()>& onClick) : QWidget(parent)
    {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        FLine = new QLineEdit(this);
        auto* button = new QToolButton(this);
        button->setText(QStringLiteral("..."));
        layout->addWidget(FLine);
        layout->addWidget(button);
        // Focus given to the container passes to the line, so typing works as soon as the view
        // focuses the editor.
        setFocusProxy(FLine);
        // The handler is captured by copy, since the constructor only holds a reference to it and
        // a click comes later.
        QObject::connect(button, &QToolButton::clicked, this, [onClick] {
            if (onClick)
                onClick();
        });
    }
    QLineEdit* Line() const { return FLine; }

private:
    QLineEdit* FLine;
};

// Null when the widget is neither kind, and the callers then do nothing. TEllipsisEditor has no
// Q_OBJECT, so only dynamic_cast can tell it apart.
QLineEdit* LineOf(QWidget* editor)
{
    if (auto* ellipsis = dynamic_cast<TEllipsisEditor*>(editor))
        return ellipsis->Line();
    return qobject_cast<QLineEdit*>(editor);
}

}  // namespace

QString QtInputMaskOf(const QString& editMask)
{
    // split() gives at least one field, so first() is valid even for an empty mask. "000;1;_"
    // becomes "000;_", while "000;1" becomes "000".
    const QStringList fields = editMask.split(u';');
    if (fields.first().isEmpty())
        return {};
    return fields.size() >= 3 && !fields[2].isEmpty() ? fields.first() + u';' + fields[2].left(1)
                                                      : fields.first();
}

TValueListDelegate::TValueListDelegate(TKestoValueListEditor& editor, QObject* parent)
    : QStyledItemDelegate(parent), FEditor(editor)
{
}

QWidget* TValueListDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    if (index.column() != 1)
        return QStyledItemDelegate::createEditor(parent, option, index);
    const int row = index.row();
    TItemProp& props = FEditor.ItemProps(row);
    if (FOnGetPickList) {
        // The callback edits a copy that then replaces the row's list, so its result is the
        // starting point next time. It runs before the edit style is read, hence for rows without
        // a drop-down too.
        QStringList values = props.PickList().Lines();
        FOnGetPickList(FEditor.Keys(row), values);
        props.PickList().Clear();
        props.PickList().AddStrings(values);
    }
    if (props.EditStyle() == TEditStyle::esPickList) {
        auto* combo = new QComboBox(parent);
        combo->setEditable(true);
        combo->setMaxVisibleItems(FDropDownRows);
        combo->addItems(props.PickList().Lines());
        return combo;
    }
    QLineEdit* line = nullptr;
    QWidget* editor = nullptr;
    if (props.EditStyle() == TEditStyle::esEllipsis) {
        // The row is fixed when the editor is built, but the callback is looked up at the click.
        auto* ellipsis = new TEllipsisEditor(parent, [this, row] {
            if (FOnEditButtonClick)
                FOnEditButtonClick(row);
        });
        line = ellipsis->Line();
        editor = ellipsis;
    } else {
        line = new QLineEdit(parent);
        editor = line;
    }
    if (props.MaxLength() > 0)
        line->setMaxLength(props.MaxLength());
    line->setInputMask(QtInputMaskOf(props.EditMask()));
    return editor;
}

void TValueListDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QString value = index.data(Qt::EditRole).toString();
    // The combo box is editable, so a value that is not in the pick list still shows.
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        combo->setCurrentText(value);
    else if (QLineEdit* line = LineOf(editor))
        line->setText(value);
}

void TValueListDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                      const QModelIndex& index) const
{
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        model->setData(index, combo->currentText(), Qt::EditRole);
    else if (QLineEdit* line = LineOf(editor))
        model->setData(index, line->text(), Qt::EditRole);
}
