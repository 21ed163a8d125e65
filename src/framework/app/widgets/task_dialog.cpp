/*
 * Builds a dialog from a task dialog request, runs it modally and turns its final state into an
 * answer. The constructor stacks icon and texts, radio buttons, command links, details and a
 * bottom row, creating optional parts when the request has them. AddButton makes each closing
 * button end the dialog with its own number, which Answer reads back through result(). FRadios and
 * FVerification stay null when the request has no such controls, so Answer tests them first.
 */
#include "framework/app/widgets/task_dialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCommandLinkButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace
{

QStyle::StandardPixmap PixmapOf(TKestoDlgIcon icon)
{
    switch (icon) {
    case TKestoDlgIcon::kdiWarning: return QStyle::SP_MessageBoxWarning;
    case TKestoDlgIcon::kdiError: return QStyle::SP_MessageBoxCritical;
    case TKestoDlgIcon::kdiInformation: return QStyle::SP_MessageBoxInformation;
    case TKestoDlgIcon::kdiQuestion: return QStyle::SP_MessageBoxQuestion;
    case TKestoDlgIcon::kdiNone: break;
    }
    // Reached for kdiNone, for which the constructor asks no pixmap.
    return QStyle::SP_CustomBase;
}

QLabel* NewTextLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    // Plain text keeps Qt from reading markup in a caption, so a text such as "<b>" appears as
    // written.
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

TKestoTaskDialogForm::TKestoTaskDialogForm(const TKestoTaskDialog& request, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(request.Title);
    auto* layout = new QVBoxLayout(this);

    auto* head = new QHBoxLayout;
    if (request.Icon != TKestoDlgIcon::kdiNone) {
        auto* icon = new QLabel(this);
        icon->setPixmap(style()->standardIcon(PixmapOf(request.Icon)).pixmap(32, 32));
        icon->setAlignment(Qt::AlignTop);
        head->addWidget(icon);
    }
    auto* texts = new QVBoxLayout;
    QLabel* instruction = NewTextLabel(request.Instruction, this);
    QFont bold = instruction->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    instruction->setFont(bold);
    texts->addWidget(instruction);
    if (!request.Content.isEmpty())
        texts->addWidget(NewTextLabel(request.Content, this));
    head->addLayout(texts, 1);
    layout->addLayout(head);

    if (!request.RadioButtons.isEmpty()) {
        FRadios = new QButtonGroup(this);
        for (int i = 0; i < request.RadioButtons.size(); ++i) {
            auto* radio = new QRadioButton(request.RadioButtons.at(i), this);
            // The first choice starts checked, so a dialog with radio buttons has a selection even
            // if the user touches none.
            radio->setChecked(i == 0);
            // The group id is the number the answer reports: the second choice gets
            // FirstRadioButton + 1, and Answer returns checkedId() without translating it.
            FRadios->addButton(radio, TKestoTaskDialog::FirstRadioButton + i);
            layout->addWidget(radio);
        }
    }

    // Command links go into the main column above the details; ordinary custom buttons wait for
    // the bottom row. Both use the same numbering, so the caller reads the answer the same way in
    // either style.
    if (request.CommandLinks)
        for (int i = 0; i < request.CustomButtons.size(); ++i)
            AddButton(layout, request.CustomButtons.at(i), TKestoTaskDialog::FirstCustomButton + i, true,
                      request.DefaultButton == TKestoTaskDialog::FirstCustomButton + i);

    if (!request.ExpandedText.isEmpty()) {
        auto* details = new QPushButton(request.ExpandControlText, this);
        details->setCheckable(true);
        // Buttons in a dialog are auto-default unless told otherwise; without this, Enter could
        // toggle the details instead of pressing the default button.
        details->setAutoDefault(false);
        QLabel* expanded = NewTextLabel(request.ExpandedText, this);
        expanded->setVisible(false);
        // Capturing by value copies the request into the closure, so the captions do not depend on
        // the caller's object staying alive.
        connect(details, &QPushButton::toggled, this, [=](bool shown) {
            expanded->setVisible(shown);
            details->setText(shown ? request.CollapseControlText : request.ExpandControlText);
        });
        layout->addWidget(details, 0, Qt::AlignLeft);
        layout->addWidget(expanded);
    }

    auto* bottom = new QHBoxLayout;
    if (!request.VerificationText.isEmpty()) {
        FVerification = new QCheckBox(request.VerificationText, this);
        bottom->addWidget(FVerification);
    }
    // The stretch keeps the check box at the left and pushes the buttons added after it to the
    // right.
    bottom->addStretch(1);
    if (!request.CommandLinks)
        for (int i = 0; i < request.CustomButtons.size(); ++i)
            AddButton(bottom, request.CustomButtons.at(i), TKestoTaskDialog::FirstCustomButton + i, false,
                      request.DefaultButton == TKestoTaskDialog::FirstCustomButton + i);
    if (request.CommonOkButton)
        AddButton(bottom, QStringLiteral("OK"), TKestoTaskDialog::OkButton, false, true);
    layout->addLayout(bottom);
}

void TKestoTaskDialogForm::AddButton(QLayout* layout, const QString& caption, int number, bool commandLink,
                                     bool isDefault)
{
    QPushButton* button = commandLink ? new QCommandLinkButton(caption, this) : new QPushButton(caption, this);
    button->setDefault(isDefault);
    // Keeping auto-default equal to the default flag stops a focused button from taking over Enter
    // from the default one.
    button->setAutoDefault(isDefault);
    // done() closes the dialog with this number as its result. The number must differ from 0,
    // which Answer takes as a rejected dialog.
    connect(button, &QPushButton::clicked, this, [this, number] { done(number); });
    layout->addWidget(button);
}

TKestoTaskDialogAnswer TKestoTaskDialogForm::Answer() const
{
    TKestoTaskDialogAnswer answer;
    // Escape and the window's close box reject the dialog (result 0).
    if (result() != QDialog::Rejected)
        answer.Button = result();
    if (FRadios)
        answer.RadioButton = FRadios->checkedId();
    answer.VerificationChecked = FVerification && FVerification->isChecked();
    return answer;
}

TKestoTaskDialogAnswer TQtDialogBackend::Execute(const TKestoTaskDialog& dialog)
{
    // The form lives on the stack, so its answer has to be taken after exec() returns and before
    // this function does.
    TKestoTaskDialogForm form(dialog, QApplication::activeWindow());
    form.exec();
    return form.Answer();
}
