/*
 * Ties Qt's check, radio, memo, spin, mask, date and group widgets to their control objects. User
 * changes reach the control through Qt signals, and the control shows its state through the views
 * set in the constructors. Since many of these signals also fire on changes made in code, showing
 * a value either blocks them or raises FShowing, so that it is not taken for an edit.
 */
#include "ui/controls/widgets/value_widgets.h"

#include <QFocusEvent>
#include <QSignalBlocker>

void TOrvButtonCheckView::ShowChecked(bool State)
{
    // Without the block, toggled would report the control's own change back to it as a user's
    // click.
    const QSignalBlocker blocker(FButton);
    FButton->setChecked(State);
}

TOrvCheckBox::TOrvCheckBox(const QString& Caption, QWidget* Parent, const QString& Name)
    : QCheckBox(Caption, Parent), TOrvCheckBoxControl(Name), FView(this), FCheckView(this)
{
    setObjectName(Name);
    SetView(&FView);
    SetCheckView(&FCheckView);
    connect(this, &QCheckBox::toggled, this, [this](bool State) { UserToggled(State); });
}

TOrvRadioButton::TOrvRadioButton(const QString& Caption, QWidget* Parent, const QString& Name)
    : QRadioButton(Caption, Parent), TOrvRadioButtonControl(Name), FView(this), FCheckView(this)
{
    setObjectName(Name);
    // The control decides which button of its group is checked.
    setAutoExclusive(false);
    SetView(&FView);
    SetCheckView(&FCheckView);
    connect(this, &QRadioButton::clicked, this, [this] {
        // A click on the checked button leaves it checked.
        const QSignalBlocker blocker(this);
        // Qt has already checked the button when clicked arrives. The control's state is put back
        // first, so an unchecked button returns to unchecked until UserClicked lets the control
        // decide.
        setChecked(Checked());
        UserClicked();
    });
}

TOrvMemo::TOrvMemo(QWidget* Parent, const QString& Name)
    : QPlainTextEdit(Parent), TOrvMemoControl(Name), FView(this)
{
    setObjectName(Name);
    SetView(&FView);
    SetValueView(this);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!FShowing)
            TextEdited(toPlainText());
    });
}

void TOrvMemo::ShowValue(const QString& Text)
{
    // Setting the same text again would reset the cursor and the undo history, for instance while
    // the user is typing.
    if (toPlainText() == Text)
        return;
    FShowing = true;
    setPlainText(Text);
    FShowing = false;
}

TOrvSpinEdit::TOrvSpinEdit(QWidget* Parent, const QString& Name)
    : QSpinBox(Parent), TOrvSpinEditControl(Name), FView(this)
{
    setObjectName(Name);
    // A spin box starts with the range 0 to 99 and would clamp the control's values to it.
    setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    SetView(&FView);
    SetValueView(this);
    connect(this, &QSpinBox::valueChanged, this, [this](int Value) {
        if (!FShowing)
            ValueEdited(Value);
    });
}

void TOrvSpinEdit::ShowValue(const QString&)
{
    FShowing = true;
    // The number comes from the control itself; the text passed in is not used.
    setValue(Value());
    FShowing = false;
}

TOrvMaskEdit::TOrvMaskEdit(QWidget* Parent, const QString& Name)
    : QLineEdit(Parent), TOrvMaskEditControl(Name), FView(this), FTextView(this)
{
    setObjectName(Name);
    SetView(&FView);
    SetEditView(&FTextView);
    connect(this, &QLineEdit::textEdited, this, [this](const QString& Text) { TextEdited(Text); });
}

void TOrvMaskEdit::SetFormMask(const QString& Mask)
{
    SetEditMask(Mask);
    // The converted mask is read after SetEditMask, so that Qt gets the form of the new mask.
    setInputMask(ConvertedMask().InputMask);
}

void TOrvMaskEdit::focusOutEvent(QFocusEvent* Event)
{
    // A partly filled mask is an error, an empty field is not: with the input mask "9999", "12"
    // leads to ValidateError, while no digits at all lead to DoExit.
    if (!inputMask().isEmpty() && !hasAcceptableInput() && !text().isEmpty())
        ValidateError();
    else
        DoExit();
    QLineEdit::focusOutEvent(Event);
}

TOrvDateTimePicker::TOrvDateTimePicker(QWidget* Parent, const QString& Name)
    : QDateEdit(Parent), TOrvDateTimePickerControl(Name), FView(this)
{
    setObjectName(Name);
    setCalendarPopup(true);
    SetView(&FView);
    SetValueView(this);
    ShowValue({});
    connect(this, &QDateEdit::dateChanged, this, [this](QDate Date) {
        // A picked day is stored as its start, so a time of day held before is not kept; merely
        // showing a value leaves it untouched.
        if (!FShowing)
            DateEdited(QDateTimeToDateTime(Date.startOfDay()));
    });
}

void TOrvDateTimePicker::ShowValue(const QString&)
{
    FShowing = true;
    setDate(DateTimeToQDateTime(DateTime()).date());
    FShowing = false;
}

TOrvGroupBox::TOrvGroupBox(const QString& Title, QWidget* Parent, const QString& Name)
    : QGroupBox(Title, Parent), TOrvGroupBoxControl(Name), FView(this)
{
    setObjectName(Name);
    SetView(&FView);
}

void TOrvGroupBox::HandDown(TOrvControlOption Option)
{
    // With false, controls inside sub-forms are not reached, only those the box holds directly.
    HandOptionToControls(Option, this, false);
}
