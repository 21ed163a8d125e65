#pragma once

#include "framework/app/dialog_backend.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;

// The task dialog on screen: icon, main instruction, content, radio buttons,
// custom buttons or command links, expandable details and a verification
// check box, as the request asks.
class TKestoTaskDialogForm : public QDialog
{
    Q_OBJECT

public:
    explicit TKestoTaskDialogForm(const TKestoTaskDialog& request, QWidget* parent = nullptr);

    // What the user did, once the dialog has closed.
    TKestoTaskDialogAnswer Answer() const;

private:
    void AddButton(QLayout* layout, const QString& caption, int number, bool commandLink, bool isDefault);

    QButtonGroup* FRadios = nullptr;
    QCheckBox* FVerification = nullptr;
};

// Shows every dialog as a modal TKestoTaskDialogForm over the active window.
class TQtDialogBackend : public IKestoDialogBackend
{
public:
    TKestoTaskDialogAnswer Execute(const TKestoTaskDialog& dialog) override;
};
