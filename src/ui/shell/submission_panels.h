#pragma once

#include "document/programme/submission_panel_models.h"

#include <QGroupBox>

#include <functional>

class QPushButton;
class QTableView;

// The Qt file dialogs.
class TOrvQtPanelFileDialogs : public IOrvPanelFileDialogs
{
public:
    explicit TOrvQtPanelFileDialogs(QWidget* Parent) : FParent(Parent) {}
    QString OpenFileName(const QString& Caption) override;
    QString SaveFileName(const QString& Caption, const QString& Proposed) override;

private:
    QWidget* FParent;
};

// "Pièces jointes" of the submission tab: the attachments with "Joindre…",
// "Extraire…" and "Retirer"; a frozen submission file keeps "Extraire…".
class TOrvAttachmentsPanel : public QGroupBox
{
public:
    explicit TOrvAttachmentsPanel(QWidget* Parent = nullptr);

    void Bind(TXMLFileList* Files, bool Frozen);
    // Not owned; the Qt dialogs unless set.
    void SetFileDialogs(IOrvPanelFileDialogs* Dialogs) { FDialogs = Dialogs ? Dialogs : &FQtDialogs; }

    TOrvAttachmentTable& Table() { return FTable; }
    QTableView* View() const { return FView; }
    QPushButton* AttachButton() const { return FAttach; }
    QPushButton* ExtractButton() const { return FExtract; }
    QPushButton* RemoveButton() const { return FRemove; }

private:
    int SelectedRow() const;
    void UpdateButtons();

    TOrvAttachmentTable FTable;
    TOrvQtPanelFileDialogs FQtDialogs{this};
    IOrvPanelFileDialogs* FDialogs = &FQtDialogs;
    QTableView* FView = nullptr;
    QPushButton* FAttach = nullptr;
    QPushButton* FExtract = nullptr;
    QPushButton* FRemove = nullptr;
};

// "Messages de simulation" of the submission tab: the visible warnings of
// both buildings with "Exporter…", shown only while there is one.
class TOrvWarningsPanel : public QGroupBox
{
public:
    explicit TOrvWarningsPanel(QWidget* Parent = nullptr);

    void Bind(std::vector<TXMLWarningList*> Lists);
    void SetFileDialogs(IOrvPanelFileDialogs* Dialogs) { FDialogs = Dialogs ? Dialogs : &FQtDialogs; }

    TOrvWarningTable& Table() { return FTable; }
    QTableView* View() const { return FView; }
    QPushButton* ExportButton() const { return FExport; }

private:
    TOrvWarningTable FTable;
    TOrvQtPanelFileDialogs FQtDialogs{this};
    IOrvPanelFileDialogs* FDialogs = &FQtDialogs;
    QTableView* FView = nullptr;
    QPushButton* FExport = nullptr;
};

// The warning lists of the document's two building descriptions.
std::vector<TXMLWarningList*> BuildingWarningLists(TXMLNode* Root);

// What the panels show: the open document's root (none without a project)
// and whether it is a frozen submission file.
struct TOrvSubmissionSource
{
    TXMLNode* Root = nullptr;
    bool Frozen = false;
};

// Puts both panels at the foot of Tab. They take the open document each time
// the tab is shown and let it go when it is hidden, so that they never hold
// a document that was closed meanwhile.
void AddSubmissionPanels(QWidget* Tab, std::function<TOrvSubmissionSource()> Source);
