#pragma once

#include <QFileDialog>

#include <memory>

// A save dialog that stays open while the chosen file is in use by another
// program (or locked by this one), telling the user so.
class TOrvSaveDialog : public QFileDialog
{
public:
    explicit TOrvSaveDialog(QWidget* Parent = nullptr);

    // True when the dialog may close on `FileName`; otherwise the user has
    // been told the file is in use.
    static bool CanClose(const QString& FileName);

public:
    void accept() override;
};

// The file dialogs of the program. Their filters, default suffixes and
// names are set by the file commands before each use. Each dialog is made
// on its first use: a file dialog costs more to build than the whole
// start-up can spare.
class TDM
{
public:
    TDM();
    ~TDM();

    TOrvSaveDialog& SaveDialog1() { return Save(FSaveDialog1); }  // submission file
    TOrvSaveDialog& SaveDialog2() { return Save(FSaveDialog2); }
    TOrvSaveDialog& SaveDialog3() { return Save(FSaveDialog3); }  // project file
    QFileDialog& OpenDlgVEH() { return Open(FOpenDlgVEH); }       // a submission file
    QFileDialog& OpenDlgIEH() { return Open(FOpenDlgIEH); }       // a project file or an import

private:
    static TOrvSaveDialog& Save(std::unique_ptr<TOrvSaveDialog>& Dialog);
    static QFileDialog& Open(std::unique_ptr<QFileDialog>& Dialog);

    std::unique_ptr<TOrvSaveDialog> FSaveDialog1;
    std::unique_ptr<TOrvSaveDialog> FSaveDialog2;
    std::unique_ptr<TOrvSaveDialog> FSaveDialog3;
    std::unique_ptr<QFileDialog> FOpenDlgVEH;
    std::unique_ptr<QFileDialog> FOpenDlgIEH;
};
