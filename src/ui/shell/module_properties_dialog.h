#pragma once

#include "document/programme/module_project_records.h"

#include <QDialog>

#include <memory>

class QAction;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The short name and description of one module record. Nothing is written
// unless the user confirms with OK, which needs a title that is not blank.
class TfrmXelProjectProp : public QDialog
{
public:
    explicit TfrmXelProjectProp(QWidget* Parent = nullptr);

    // Shows the dialog for the record, modally; the answer is the modal
    // result (QDialog::Accepted when the record was written).
    int Affiche(IXMLZqProject& Record, bool New);
    // The dialog filled for the record, not yet shown.
    void Prepare(IXMLZqProject& Record, bool New);

    QLineEdit* edTitre() const { return FTitle; }
    QPlainTextEdit* meDescriptionProjet() const { return FDescription; }
    QPushButton* OkButton() const { return FOk; }
    QAction* actOk() const { return FActOk; }

    void accept() override;

private:
    void UpdateOk();

    QLineEdit* FTitle = nullptr;
    QPlainTextEdit* FDescription = nullptr;
    QPushButton* FOk = nullptr;
    QAction* FActOk = nullptr;
    IXMLZqProject* FRecord = nullptr;
};

// The program's one properties dialog, made on its first use.
TfrmXelProjectProp& frmXelProjectProp();
void FreefrmXelProjectProp();
