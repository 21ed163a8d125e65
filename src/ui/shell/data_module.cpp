/*
 * Creates the program's file dialogs on first request and keeps them for reuse, and supplies a
 * save dialog that refuses a file in use. Confirming that dialog runs accept(), which closes it
 * through the base class only when CanClose agrees; a refusal leaves it on screen for another
 * choice.
 */
#include "ui/shell/data_module.h"

#include "document/core/document_dialogs.h"
#include "document/core/locked_files.h"

#include <QFileInfo>

namespace
{

std::unique_ptr<QFileDialog> NewOpenDialog()
{
    auto dialog = std::make_unique<QFileDialog>();
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    return dialog;
}

}  // namespace

TOrvSaveDialog::TOrvSaveDialog(QWidget* Parent) : QFileDialog(Parent)
{
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    // The guard needs our own dialog: a platform dialog closes by itself.
    setOption(QFileDialog::DontUseNativeDialog);
    setSizeGripEnabled(true);
}

bool TOrvSaveDialog::CanClose(const QString& FileName)
{
    // A name that does not exist yet passes without the in-use test.
    if (!QFileInfo::exists(FileName) || !IsFileInUse(FileName))
        return true;
    ShowMessageDlg(
        QStringLiteral("Impossible d'écraser le fichier, vérifier qu'il n'est pas utilisé par une autre "
                       "application."),
        TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
    return false;
}

void TOrvSaveDialog::accept()
{
    const QStringList chosen = selectedFiles();
    if (!chosen.isEmpty() && !CanClose(chosen.first()))
        return;
    QFileDialog::accept();
}

TDM::TDM() = default;
TDM::~TDM() = default;

TOrvSaveDialog& TDM::Save(std::unique_ptr<TOrvSaveDialog>& Dialog)
{
    // Later calls return the same dialog, so settings made by one caller remain until the next one
    // replaces them.
    if (!Dialog)
        Dialog = std::make_unique<TOrvSaveDialog>();
    return *Dialog;
}

QFileDialog& TDM::Open(std::unique_ptr<QFileDialog>& Dialog)
{
    if (!Dialog)
        Dialog = NewOpenDialog();
    return *Dialog;
}
