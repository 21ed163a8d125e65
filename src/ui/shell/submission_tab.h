#pragma once

#include "ui/shell/validation_tree.h"

#include <QObject>
#include <QPixmap>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TDM;
class TOrvNuvApplication;
class TOrvPmeMainProject;
class TOrvReviewPanel;

// The pictures of the validation tree and status: 0 nothing wrong, 1 a
// message, 2 a warning (also "validation required"), 3 an error, 4 a valid
// project, 5 a document.
QPixmap ValidationPicture(int Index);
// The same two indexes drawn for the required documents and their group:
// 4 a document still to supply, 5 a document supplied.
QPixmap RequiredDocumentPicture(int Index);

// Asks for the submission file with the data module's submission dialog,
// Proposed as its name; empty when the user cancels. The dialog keeps its
// former title afterwards.
QString ChooseSubmissionFile(TDM& DataModule, const QString& Proposed);

// Only web pages are handed to the desktop: the document-submission
// address comes from a settings file the user may edit.
bool IsWebAddress(const QString& Address);

// The validation part of the tab "Préparation d'une soumission": the
// validation tree, the status and the submission commands.
class TOrvSubmissionTab : public QObject
{
public:
    // Builds the tab's controls into Page. Window is searched for the fields
    // the tree points to and for the captions of their labels.
    TOrvSubmissionTab(QWidget& Window, QWidget& Page, TOrvNuvApplication& App);

    void SetMainProject(TOrvPmeMainProject* Value) { FMainPrj = Value; }
    // Asks for the submission file, the proposed name given; empty: cancelled.
    void SetChooseFile(std::function<QString(const QString&)> Value) { FChooseFile = std::move(Value); }
    // Writes the module page's model into the document (before the file).
    void SetCommitModulePage(std::function<void()> Value) { FCommitModulePage = std::move(Value); }
    // The module page is shown in form mode.
    void SetFormMode(std::function<bool()> Value) { FFormMode = std::move(Value); }
    // The special-field check of the administrative fields (text, kind).
    void SetSpecialField(std::function<bool(const QString&, int)> Value) { FSpecialField = std::move(Value); }
    // Brings a control of the window to front (at the next idle time).
    void SetActivateControl(std::function<void(QWidget*)> Value) { FActivateControl = std::move(Value); }
    // Opens a web address; false when the desktop could not.
    void SetOpenUrl(std::function<bool(const QString&)> Value) { FOpenUrl = std::move(Value); }

    // Builds the tree and the status from the open project; for a working
    // file the review results are evaluated first.
    void ValidateProject();
    // Empties the tree and the review panel: nothing shown points into a
    // document that goes.
    void ReleaseTree();
    // The status for Errors and Warnings (both negative: validation required).
    void ShowValidationStatus(int Errors, int Warnings);
    // "Validation requise." and the submission button not usable.
    void ResetValidationStatus();
    // Writes the submission file the user chooses.
    void CreateSubmissionFile();
    // Opens the document-submission service.
    void btnGotoEnvoiDocClick();
    // Brings the user to what the node points to.
    void tvValidationDblClick(QTreeWidgetItem* Item);

    const TOrvValidationTree& Tree() const { return FTree; }
    // The declaration box of the tab, placed by the identification pages;
    // none until they are built.
    QCheckBox* DeclarationBox() const;
    // The tree node an item shows.
    TOrvValidationNode* NodeOf(const QTreeWidgetItem* Item) const;

    QTreeWidget* tvValidation = nullptr;
    QLabel* lbValidationStatus = nullptr;
    QLabel* imgProjectValid = nullptr;
    QPushButton* btnSubmit = nullptr;
    QPushButton* btnSaveValidatedProject = nullptr;
    QPushButton* btnGotoEnvoiDoc = nullptr;
    // The help topic of the documents to join to a submission file.
    QPushButton* btnHelpDoc = nullptr;
    TOrvReviewPanel* pnlReview = nullptr;

private:
    void ShowTree();
    // The panel shows Node's result; binding it is no change of the data.
    void ShowReview(const TOrvValidationNode* Node);
    void SetSubmitUsable(bool Value);
    QString CaptionOf(const QString& Name) const;

    QWidget& FWindow;
    TOrvNuvApplication& FApp;
    TOrvPmeMainProject* FMainPrj = nullptr;
    TOrvValidationTree FTree;
    std::function<QString(const QString&)> FChooseFile;
    std::function<void()> FCommitModulePage;
    std::function<bool()> FFormMode;
    std::function<bool(const QString&, int)> FSpecialField;
    std::function<void(QWidget*)> FActivateControl;
    std::function<bool(const QString&)> FOpenUrl;
};
