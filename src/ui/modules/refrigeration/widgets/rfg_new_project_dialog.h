#pragma once

#include "ui/modules/refrigeration/rfg_new_project.h"

#include <QDialog>

#include <functional>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// "Nouveau": the title, description, nature and refrigerants of a new
// refrigeration project. The decisions are the logic's; the widgets show
// its state and forward the user's changes.
class TdlgRfgNewProject : public QDialog
{
    Q_OBJECT
public:
    explicit TdlgRfgNewProject(QWidget* Parent = nullptr);
    ~TdlgRfgNewProject() override;

    // Prepares a new module project of MainPrj and shows the dialog
    // modally; without OK the project is deleted again.
    int Affiche(TOrvPmeMainProject& MainPrj);
    TOrvrfgProject* RfgProjet() const { return FLogic.RfgProjet(); }
    QString Title() const;
    QString Description() const;

    // The steps of Affiche, for a caller that shows the dialog itself.
    void Prepare(TOrvPmeMainProject& MainPrj);
    void Finish(int Result);

    TOrvRfgNewProjectLogic& Logic() { return FLogic; }
    // Replaces the help request (the controller's by default).
    void SetOnHelp(std::function<void(const QStringList& HelpKeys)> Value) { FOnHelp = std::move(Value); }
    void RequestHelp();

    QLabel* lbProjectTitle = nullptr;
    QLineEdit* edNomClient = nullptr;
    QPlainTextEdit* meDescriptionProjet = nullptr;
    QGroupBox* gbProjectType = nullptr;
    QRadioButton* rbNew = nullptr;
    QRadioButton* rbMaintenance = nullptr;
    QComboBox* cboRefriInitial = nullptr;
    QComboBox* cboNoRefriInitial = nullptr;
    QComboBox* cboRefriFinal = nullptr;
    QComboBox* cboNoRefriFinal = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* lbMessage = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

private:
    void Refresh();
    void FillCombo(QComboBox* Combo, const QVector<TOrvRfgNewProjectLogic::TItem>& Items, int Selected);

    TOrvRfgNewProjectLogic FLogic;
    std::function<void(const QStringList&)> FOnHelp;
    int FRefreshing = 0;
};

// The single instance; none until created.
TdlgRfgNewProject* dlgRfgNewProject();
TdlgRfgNewProject& CreatedlgRfgNewProject();
// Replaces the instance (tests); nullptr frees it.
void SetdlgRfgNewProject(std::unique_ptr<TdlgRfgNewProject> Value);
void FreedlgRfgNewProject();
