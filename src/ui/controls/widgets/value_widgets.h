#pragma once

#include "ui/controls/check_controls.h"
#include "ui/controls/group_box_control.h"
#include "ui/controls/mask_edit_control.h"
#include "ui/controls/text_value_controls.h"
#include "ui/controls/widgets/control_widgets.h"
#include "ui/controls/widgets/field_widgets.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>

// Shows a checked state on a button without reporting it back.
class TOrvButtonCheckView : public IOrvCheckView
{
public:
    explicit TOrvButtonCheckView(QAbstractButton* Button) : FButton(Button) {}
    void ShowChecked(bool State) override;

private:
    QAbstractButton* FButton;
};

// The yes/no box that forms place.
class TOrvCheckBox : public QCheckBox, public TOrvCheckBoxControl
{
    Q_OBJECT

public:
    explicit TOrvCheckBox(const QString& Caption, QWidget* Parent = nullptr, const QString& Name = {});

private:
    TOrvWidgetView FView;
    TOrvButtonCheckView FCheckView;
};

// The radio button that forms place; the buttons of one node share a
// TOrvRadioGroup.
class TOrvRadioButton : public QRadioButton, public TOrvRadioButtonControl
{
    Q_OBJECT

public:
    explicit TOrvRadioButton(const QString& Caption, QWidget* Parent = nullptr, const QString& Name = {});

private:
    TOrvWidgetView FView;
    TOrvButtonCheckView FCheckView;
};

// Several lines of text.
class TOrvMemo : public QPlainTextEdit, public TOrvMemoControl, public IOrvValueView
{
    Q_OBJECT

public:
    explicit TOrvMemo(QWidget* Parent = nullptr, const QString& Name = {});
    void ShowValue(const QString& Text) override;

private:
    TOrvWidgetView FView;
    bool FShowing = false;
};

// An integer with up and down buttons.
class TOrvSpinEdit : public QSpinBox, public TOrvSpinEditControl, public IOrvValueView
{
    Q_OBJECT

public:
    explicit TOrvSpinEdit(QWidget* Parent = nullptr, const QString& Name = {});
    void ShowValue(const QString& Text) override;

private:
    TOrvWidgetView FView;
    bool FShowing = false;
};

// A text typed through an edit mask given as forms write it.
class TOrvMaskEdit : public QLineEdit, public TOrvMaskEditControl
{
    Q_OBJECT

public:
    explicit TOrvMaskEdit(QWidget* Parent = nullptr, const QString& Name = {});
    // The mask as forms give it ("mask;keep-literals;blank").
    void SetFormMask(const QString& Mask);

protected:
    void focusOutEvent(QFocusEvent* Event) override;

private:
    TOrvWidgetView FView;
    TOrvLineEditView FTextView;
};

// A date, shown as the locale's short date.
class TOrvDateTimePicker : public QDateEdit, public TOrvDateTimePickerControl, public IOrvValueView
{
    Q_OBJECT

public:
    explicit TOrvDateTimePicker(QWidget* Parent = nullptr, const QString& Name = {});
    void ShowValue(const QString& Text) override;

private:
    TOrvWidgetView FView;
    bool FShowing = false;
};

// A framed block whose option reaches the controls placed directly in it.
class TOrvGroupBox : public QGroupBox, public TOrvGroupBoxControl
{
    Q_OBJECT

public:
    explicit TOrvGroupBox(const QString& Title, QWidget* Parent = nullptr, const QString& Name = {});

protected:
    void HandDown(TOrvControlOption Option) override;

private:
    TOrvWidgetView FView;
};
