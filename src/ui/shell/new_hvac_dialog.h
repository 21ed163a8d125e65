#pragma once

#include "document/zones/hvac_system_name_prompt.h"
#include "framework/localization/res_string.h"

#include <QDialog>
#include <QString>

#include <memory>
#include <optional>

class QLineEdit;
class QPushButton;
class TVeltaLocalizer;

// The dialog's own captions, registered after the general table's.
extern const TResStringRec STRNouveauSystemeCVCA;  // "Nouveau système CVCA"
extern const TResStringRec STREntrezlenom;         // "Entrez le nom du système"
// Registers the two captions with the localizer unless it has them.
void RegisterNewHvacCaptions(TVeltaLocalizer& Localizer);

// The HVAC system that gets the name the user gives.
class IHvacSystemNamePort
{
public:
    virtual ~IHvacSystemNamePort() = default;
    virtual void SetSystemName(const QString& Name) = 0;
};

// Asks the name; none when the user cancels.
class INewHvacDlgView
{
public:
    virtual ~INewHvacDlgView() = default;
    virtual std::optional<QString> Execute(bool Flag, const QString& InitialName) = 0;
};

// The longest name a system takes.
inline constexpr int NewHvacNameMaxLength = 35;
// OK is usable once a name that is not blank is typed.
bool IsNewHvacNameAcceptable(const QString& Name);

// Asks the name of a new HVAC system; true when the user confirmed, the
// system then bearing the name without its surrounding blanks (the caller
// deletes the system on false).
bool AskNewHvacSystemName(IHvacSystemNamePort& System, bool Flag, const QString& InitialName);

// The window that asks (not owned); without one the question is answered
// as cancelled, as a run without screen must.
void SetNewHvacDlgView(INewHvacDlgView* View);

class TFrm_NewHVACDlg : public QDialog, public INewHvacDlgView
{
public:
    explicit TFrm_NewHVACDlg(QWidget* Parent = nullptr);

    std::optional<QString> Execute(bool Flag, const QString& InitialName) override;
    // The window filled for a question, not yet shown.
    void Prepare(bool Flag, const QString& InitialName);

    QLineEdit* edAnswer() const { return FAnswer; }
    QPushButton* OkButton() const { return FOk; }
    bool Flag() const { return FFlag; }

private:
    QLineEdit* FAnswer = nullptr;
    QPushButton* FOk = nullptr;
    bool FFlag = false;
};

// The program's one window, made when the first question comes.
class TNewHvacDlgOnFirstUse : public INewHvacDlgView
{
public:
    std::optional<QString> Execute(bool Flag, const QString& InitialName) override;

private:
    std::unique_ptr<TFrm_NewHVACDlg> FWindow;
};

// The document's question for the name of a new HVAC system, answered
// through the installed window.
class TNewHvacSystemNamePrompt : public IOrvHvacSystemNamePrompt
{
public:
    bool AskName(TXMLCVC& System, const QString& InitialName) override;
};
