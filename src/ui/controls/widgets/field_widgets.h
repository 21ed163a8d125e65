#pragma once

#include "ui/controls/edit_control.h"
#include "ui/controls/label_control.h"
#include "ui/controls/measure_image_control.h"
#include "ui/controls/number_edit_control.h"
#include "ui/controls/widgets/control_widgets.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>

// The shared picture of a measure state (16 x 16, transparent corners);
// a null image for the states without one.
const QImage& MeasurePicture(TOrvMeasureState State);

// The text side of a line edit: what its control shows, selects and
// refuses (a beep, counted).
class TOrvLineEditView : public IOrvEditView
{
public:
    explicit TOrvLineEditView(QLineEdit* Edit) : FEdit(Edit) {}

    void ShowText(const QString& Text) override;
    void ShowAlignment(TOrvEditAlign Align) override;
    void SelectAllText() override { FEdit->selectAll(); }
    void Beep() override;
    int BeepCount() const { return FBeeps; }

private:
    QLineEdit* FEdit;
    int FBeeps = 0;
};

// The one-line text edit that forms place: a line edit showing its
// control's text, looks and alignment.
class TOrvEdit : public QLineEdit, public TOrvEditControl
{
    Q_OBJECT

public:
    explicit TOrvEdit(QWidget* Parent = nullptr, const QString& Name = {});
    int BeepCount() const { return FTextView.BeepCount(); }

private:
    TOrvWidgetView FView;
    TOrvLineEditView FTextView;
};

// The numeric edit that forms place: its keys go through the field's
// filter, F2 offers the default back, leaving it reformats the number.
class TOrvEditNumber : public QLineEdit, public TOrvEditNumberControl
{
    Q_OBJECT

public:
    explicit TOrvEditNumber(QWidget* Parent = nullptr, const QString& Name = {});
    int BeepCount() const { return FTextView.BeepCount(); }

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    TOrvNumberKeyContext Context() const;

    TOrvWidgetView FView;
    TOrvLineEditView FTextView;
};

// The caption of a field, or a unit caption.
class TOrvLabel : public QLabel, public TOrvLabelControl
{
    Q_OBJECT

public:
    explicit TOrvLabel(const QString& Text, QWidget* Parent = nullptr);

protected:
    void ShowCaption(const QString& Text) override { setText(Text); }

private:
    TOrvWidgetView FView;
};

// The measure picture beside a field.
class TOrvMeasureImage : public QLabel,
                         public TOrvMeasureImageControl,
                         public IOrvMeasureImageView,
                         public IOrvMeasureImage
{
    Q_OBJECT

public:
    explicit TOrvMeasureImage(QWidget* Parent = nullptr, const QString& Name = {});

    void ShowStatePicture(TOrvMeasureState State) override;
    void ShowImage(bool Visible) override { setVisible(Visible); }
};
