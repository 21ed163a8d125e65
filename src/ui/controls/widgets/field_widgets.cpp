/*
 * Joins Qt's line edits and labels to the control objects that hold their values and rules. Each
 * constructor hands the control a view of its own widget, so the control draws through that view
 * while the user's typing comes back through TextEdited. The numeric edit goes further: it puts
 * keys and pastes before its control first, and the line edit handles only what comes through. The
 * measure label acts as its own view and takes its picture from a set loaded once and shared.
 */
#include "ui/controls/widgets/field_widgets.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

namespace
{

Qt::Alignment QtAlignment(TOrvEditAlign Align)
{
    switch (Align) {
    case TOrvEditAlign::eaCenter:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case TOrvEditAlign::eaRight:
        return Qt::AlignRight | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// Shows Control in Edit: its looks, its text and what the user types.
template <class TControl>
void ShowInLineEdit(QLineEdit* Edit, TControl* Control, const QString& Name, TOrvWidgetView& View,
                    TOrvLineEditView& TextView)
{
    // textEdited fires for the user's changes but not for setText, so text shown by the control
    // does not come back to it as an edit.
    Edit->setObjectName(Name);
    Control->SetView(&View);
    Control->SetEditView(&TextView);
    QObject::connect(Edit, &QLineEdit::textEdited, Edit,
                     [Control](const QString& text) { Control->TextEdited(text); });
}

}  // namespace

// Registers the pictures of the static library's resources once (outside
// any namespace, as the resource's registration function is).
static void LoadPictureResources()
{
    static const bool loaded = [] {
        Q_INIT_RESOURCE(measure_pictures);
        return true;
    }();
    (void)loaded;
}

const QImage& MeasurePicture(TOrvMeasureState State)
{
    // The resources must be registered before the static pictures below are built: they load once,
    // at the first call, and a failed load would stay null.
    LoadPictureResources();
    static const QImage none;
    static const QImage pictures[] = {QImage(QStringLiteral(":/orv/controls/measure_disabled.png")),
                                      QImage(QStringLiteral(":/orv/controls/measure_possible.png")),
                                      QImage(QStringLiteral(":/orv/controls/measure_generated.png"))};
    switch (State) {
    case TOrvMeasureState::msWontGenerated:
        return pictures[0];
    case TOrvMeasureState::msWillBeGenerated:
        return pictures[1];
    case TOrvMeasureState::msGenerated:
        return pictures[2];
    default:
        return none;
    }
}

// --- TOrvLineEditView

void TOrvLineEditView::ShowText(const QString& Text)
{
    // Setting an equal text again would still move the cursor to the end and drop the selection
    // and the undo history.
    if (FEdit->text() != Text)
        FEdit->setText(Text);
}

void TOrvLineEditView::ShowAlignment(TOrvEditAlign Align)
{
    FEdit->setAlignment(QtAlignment(Align));
}

void TOrvLineEditView::Beep()
{
    ++FBeeps;
    QApplication::beep();
}

// --- TOrvEdit

TOrvEdit::TOrvEdit(QWidget* Parent, const QString& Name)
    : QLineEdit(Parent), TOrvEditControl(Name), FView(this), FTextView(this)
{
    ShowInLineEdit(this, this, Name, FView, FTextView);
}

// --- TOrvEditNumber

TOrvEditNumber::TOrvEditNumber(QWidget* Parent, const QString& Name)
    : QLineEdit(Parent), TOrvEditNumberControl(Name), FView(this), FTextView(this)
{
    ShowInLineEdit(this, this, Name, FView, FTextView);
}

TOrvNumberKeyContext TOrvEditNumber::Context() const
{
    // selectionStart is -1 without a selection, so the cursor stands in for it. With "23" selected
    // from left to right in "12345", the start is 1, the length 2 and the cursor 3.
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    return KeyContext(text(), start, int(selectedText().size()), cursorPosition(), isReadOnly());
}

void TOrvEditNumber::keyPressEvent(QKeyEvent* Event)
{
    // Other modifier flags, such as the keypad one, are masked out so that they do not stop a
    // plain F2 from being recognised.
    const Qt::KeyboardModifiers modifiers =
        Event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (Event->key() == Qt::Key_F2 && modifiers == Qt::NoModifier) {
        if (KeyF2())
            return;
    }
    // The control hears of the deletion before the text changes; the key then goes on to the
    // null-key branch below, which drops it when the field is read-only.
    if (Event->key() == Qt::Key_Delete)
        KeyDelete();
    if (Event->matches(QKeySequence::Paste)) {
        const QString pasted = QApplication::clipboard() ? QApplication::clipboard()->text() : QString();
        if (PasteText(pasted, Context()))
            QLineEdit::keyPressEvent(Event);
        return;
    }
    if (Event->matches(QKeySequence::Copy)) {
        QLineEdit::keyPressEvent(Event);
        return;
    }
    // Backspace carries no printable text, so it is named explicitly; otherwise it would bypass
    // KeyPress.
    QChar key;
    if (Event->key() == Qt::Key_Backspace)
        key = QChar(KeyBackSpace);
    else if (!Event->text().isEmpty() && Event->text()[0].isPrint())
        key = Event->text()[0];
    if (key.isNull()) {
        // Moves, selections and the keys with no character.
        if (Event->key() != Qt::Key_Delete || !isReadOnly())
            QLineEdit::keyPressEvent(Event);
        return;
    }
    const QChar typed = key;
    if (!KeyPress(key, Context()))
        return;
    // KeyPress may change the key it is given. If '.' went in and ',' came out, the original event
    // would still insert '.', so a new event carries the changed character.
    if (key == typed) {
        QLineEdit::keyPressEvent(Event);
        return;
    }
    QKeyEvent replaced(QEvent::KeyPress, Event->key(), Event->modifiers(), QString(key));
    QLineEdit::keyPressEvent(&replaced);
}

void TOrvEditNumber::focusOutEvent(QFocusEvent* Event)
{
    QLineEdit::focusOutEvent(Event);
    DoExit();
}

// --- TOrvLabel

TOrvLabel::TOrvLabel(const QString& Text, QWidget* Parent)
    : QLabel(Text, Parent), TOrvLabelControl(Text), FView(this)
{
    SetView(&FView);
}

// --- TOrvMeasureImage

TOrvMeasureImage::TOrvMeasureImage(QWidget* Parent, const QString& Name)
    : QLabel(Parent), TOrvMeasureImageControl(Name)
{
    setObjectName(Name);
    setFixedSize(16, 16);
    setAttribute(Qt::WA_TranslucentBackground);
    SetView(this);
}

void TOrvMeasureImage::ShowStatePicture(TOrvMeasureState State)
{
    // A state without a picture gives a null pixmap, which leaves the label blank.
    setPixmap(QPixmap::fromImage(MeasurePicture(State)));
}
