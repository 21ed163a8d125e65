#pragma once

#include "framework/base/orv_types.h"
#include "models/modules/refrigeration/rfg_types.h"
#include "ui/controls/control_options.h"

#include <QString>
#include <QVector>

#include <functional>

class TOrvPmeMainProject;
class TOrvrfgProject;

// The choices of a new refrigeration project and whether they are
// admissible, without widgets: the dialog shows this state and forwards the
// user's changes. Side 0 is the initial refrigerant, side 1 the final one.
class TOrvRfgNewProjectLogic
{
public:
    struct TItem
    {
        int ID = 0;
        QString Caption;
        bool Active = true;
    };

    // A new refrigeration project of MainPrj (listed in it) for the
    // dialog to prepare.
    void Begin(TOrvPmeMainProject& MainPrj);
    // Every input back to its start; English captions the families in English.
    void Show(bool English);
    // Names the project after the title; without OK deletes it again and
    // forgets both projects.
    void Finish(bool Ok);

    void SetTitle(const QString& Value);
    void SetDescription(const QString& Value) { FDescription = Value; }
    void SetNature(TOrvProjectType Value);
    // Selects the family item of that identifier and refills the side's
    // identifiers; an unknown family changes nothing.
    void SelectFamily(int Side, TOrvrfgTypeRefrigerant Family);
    // An identifier the side does not offer changes nothing.
    void SelectIdentifier(int Side, TOrvrfgIDrefrigerant Id);

    TOrvrfgProject* RfgProjet() const { return FProjet; }
    const QString& Title() const { return FTitle; }
    const QString& Description() const { return FDescription; }
    TOrvProjectType Nature() const { return FNature; }
    const QVector<TItem>& Families(int Side) const { return FFamilies[Slot(Side)]; }
    const QVector<TItem>& Identifiers(int Side) const { return FIdentifiers[Slot(Side)]; }
    TOrvrfgTypeRefrigerant Family(int Side) const { return FFamily[Slot(Side)]; }
    TOrvrfgIDrefrigerant Identifier(int Side) const { return FIdentifier[Slot(Side)]; }
    // coNotUsed for a new construction, which has no initial refrigerant.
    TOrvControlOption InitialOption() const { return FInitialOption; }
    bool TitleIsRed() const { return FTitleIsRed; }
    // Empty: no message and no picture.
    const QString& Message() const { return FMessage; }
    // 0 for restrictions, 1 for not admissible, -1 none.
    int Picture() const { return FPicture; }
    bool OkEnabled() const { return FOkEnabled; }

    // Called after each change of the state.
    void SetOnChange(std::function<void()> Value) { FOnChange = std::move(Value); }

private:
    static int Slot(int Side) { return Side == 0 ? 0 : 1; }
    void FillIdentifiers(int Side);
    void UpdateState();

    TOrvPmeMainProject* FMainPrj = nullptr;
    TOrvrfgProject* FProjet = nullptr;
    QString FTitle;
    QString FDescription;
    TOrvProjectType FNature = TOrvProjectType::ptExistingBuilding;
    QVector<TItem> FFamilies[2];
    QVector<TItem> FIdentifiers[2];
    TOrvrfgTypeRefrigerant FFamily[2]{};
    TOrvrfgIDrefrigerant FIdentifier[2]{};
    TOrvControlOption FInitialOption = TOrvControlOption::coNormal;
    bool FTitleIsRed = false;
    QString FMessage;
    int FPicture = -1;
    bool FOkEnabled = false;
    // Inside a refill the state waits for its end.
    int FUpdating = 0;
    std::function<void()> FOnChange;
};
