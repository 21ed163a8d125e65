/*
 * Builds the rich-text dialog once and refills it for each message. Prepare copies the content
 * into the widgets; Execute then centres the window, runs it modally and reduces the result to one
 * of two answers. The two answering buttons close the dialog with their own codes, while the
 * more-details button runs the current handler and leaves it open. TTextDlgOnFirstUse creates the
 * window at the first Execute and keeps it for later ones.
 */
#include "ui/shell/text_dialog_window.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace
{

QIcon StandardIcon(const QStyle& Style, TKestoDlgIcon Icon)
{
    switch (Icon) {
    case TKestoDlgIcon::kdiWarning:
        return Style.standardIcon(QStyle::SP_MessageBoxWarning);
    case TKestoDlgIcon::kdiError:
        return Style.standardIcon(QStyle::SP_MessageBoxCritical);
    case TKestoDlgIcon::kdiInformation:
        return Style.standardIcon(QStyle::SP_MessageBoxInformation);
    case TKestoDlgIcon::kdiQuestion:
        return Style.standardIcon(QStyle::SP_MessageBoxQuestion);
    case TKestoDlgIcon::kdiNone:
        break;
    }
    // A null icon, which makes Prepare hide the icon label.
    return {};
}

}  // namespace

TTextDlgWindow::TTextDlgWindow(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("TextDlg"));
    setWindowTitle(QStringLiteral("Dialogue"));
    setMinimumHeight(135);
    resize(480, 260);
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    FIcon = new QLabel(frame);
    FIcon->setAlignment(Qt::AlignTop);
    FMessage = new QTextBrowser(frame);
    FMessage->setObjectName(QStringLiteral("rhidMessage"));
    FMessage->setFrameShape(QFrame::NoFrame);
    // A clicked link must not load in the browser, as it would replace the message.
    FMessage->setOpenLinks(false);
    FMessage->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->addWidget(FIcon);
    frameLayout->addWidget(FMessage, 1);

    FYes = new QPushButton(QStringLiteral("Oui"), this);
    FYes->setObjectName(QStringLiteral("btnYes"));
    FYes->setDefault(true);
    FNo = new QPushButton(QStringLiteral("Non"), this);
    FNo->setObjectName(QStringLiteral("btnNo"));
    FMoreDetail = new QPushButton(QStringLiteral("Plus de détails..."), this);
    FMoreDetail->setObjectName(QStringLiteral("btnMoreDetail"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FMoreDetail);
    buttons->addStretch();
    buttons->addWidget(FYes);
    buttons->addWidget(FNo);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame, 1);
    layout->addLayout(buttons);

    connect(FYes, &QPushButton::clicked, this, [this] { done(TTextDlg::mrYes); });
    connect(FNo, &QPushButton::clicked, this, [this] { done(TTextDlg::mrNo); });
    // The handler is looked up at the click, not captured here, so one set after the window was
    // built is used.
    connect(FMoreDetail, &QPushButton::clicked, this, [] {
        if (const auto& handler = TextDlgMoreDetails())
            handler();
    });
}

void TTextDlgWindow::Prepare(const TTextDlgContent& Content)
{
    setWindowTitle(Content.Title);
    const QIcon icon = StandardIcon(*style(), Content.Icon);
    FIcon->setPixmap(icon.isNull() ? QPixmap() : icon.pixmap(32, 32));
    FIcon->setVisible(!icon.isNull());
    FMessage->setHtml(Content.Html);
    FYes->setText(Content.YesText);
    FNo->setText(Content.NoText);
    FMoreDetail->setText(Content.MoreDetailsText);
    // Set for each message, since the reused window still carries the state of the previous one.
    FYes->setVisible(Content.YesVisible);
    FMoreDetail->setVisible(Content.MoreDetailsVisible);
    // btnNo is shown for every message. With the focus on it, an immediate Enter answers "Non",
    // although btnYes is the default button.
    FNo->setFocus();
}

int TTextDlgWindow::Execute(const TTextDlgContent& Content)
{
    Prepare(Content);
    // A main window at x 200 and 1000 wide has its centre at 699; a dialog 480 wide has its own at
    // 239 and lands at x 460.
    if (QWidget* main = QApplication::activeWindow(); main && main != this)
        move(main->geometry().center() - rect().center());
    // Escape or the window's close button answer as "Non".
    return exec() == TTextDlg::mrYes ? TTextDlg::mrYes : TTextDlg::mrNo;
}

int TTextDlgOnFirstUse::Execute(const TTextDlgContent& Content)
{
    if (!FWindow)
        FWindow = std::make_unique<TTextDlgWindow>();
    return FWindow->Execute(Content);
}
