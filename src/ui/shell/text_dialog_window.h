#pragma once

#include "ui/shell/text_dialog.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;
class QTextBrowser;

// The rich-text dialog on screen: an icon, the message and up to three
// buttons. One window serves the whole program.
class TTextDlgWindow : public QDialog, public ITextDlgView
{
public:
    explicit TTextDlgWindow(QWidget* Parent = nullptr);

    int Execute(const TTextDlgContent& Content) override;
    // The window filled for the content, not yet shown.
    void Prepare(const TTextDlgContent& Content);

    QTextBrowser* rhidMessage() const { return FMessage; }
    QPushButton* btnYes() const { return FYes; }
    QPushButton* btnNo() const { return FNo; }
    QPushButton* btnMoreDetail() const { return FMoreDetail; }

private:
    QLabel* FIcon = nullptr;
    QTextBrowser* FMessage = nullptr;
    QPushButton* FYes = nullptr;
    QPushButton* FNo = nullptr;
    QPushButton* FMoreDetail = nullptr;
};

// The program's one window, made when the first message comes.
class TTextDlgOnFirstUse : public ITextDlgView
{
public:
    int Execute(const TTextDlgContent& Content) override;

private:
    std::unique_ptr<TTextDlgWindow> FWindow;
};
