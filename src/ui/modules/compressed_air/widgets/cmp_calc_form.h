#pragma once

#include "ui/modules/compressed_air/cmp_calc_core.h"

#include <QDialog>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QTableView;
class TOrvCollapsibleGroup;
class TCmpSectionView;

// The calculation form of one compressed-air measure: its section, the air
// audit when the measure needs it and the errors, in groups one under the
// other; "Fermer" keeps what was entered (there is no cancel).
class TfrmCompAirCalc : public QDialog
{
public:
    explicit TfrmCompAirCalc(QWidget* Parent = nullptr, TCmpSectionMaker SectionMaker = {});
    ~TfrmCompAirCalc() override;

    CompAirCalcCore& Core() { return FCore; }
    void SetOnDataChange(std::function<void()> Handler) { FCore.SetOnDataChange(std::move(Handler)); }

    // Fills the form for one section, ready to be shown.
    void Prepare(TOrvCmpProject* LeCmpProjet, TSectionMesure SectionToDisplay, bool Locked);
    // Prepare, then the modal show; returns when the user closes the form.
    int Affiche(TOrvCmpProject* LeCmpProjet, TSectionMesure SectionToDisplay, bool Locked);
    // Shows the core's state again.
    void UpdateView();
    // The banner's link: brings the error group into view.
    void ShowErrors();

    TOrvCollapsibleGroup* AuditGroup() const { return navbarMesuresAuditAir; }
    TOrvCollapsibleGroup* MeasureGroup(TSectionMesure Section) const
    {
        return navbarMesures.at(size_t(Section));
    }
    TOrvCollapsibleGroup* ErrorGroup() const { return navbarMesuresErr; }
    QTableView* AuditGrid() const { return grdAuditAir; }
    QLineEdit* PressureEdit() const { return edAuditPressionRefoulement; }
    QLineEdit* CapacityEdit() const { return edAuditCapaciteNominale; }
    QListWidget* ErrorList() const { return lbMesErreurs; }
    QLabel* Banner() const { return pnlMesErrors; }
    QLabel* VersionLabel() const { return lbNoVersion; }
    QScrollArea* ScrollArea() const { return FScroll; }
    TCmpSectionView* SectionView(TSectionMesure Section) const { return FSectionViews.at(size_t(Section)); }

protected:
    void showEvent(QShowEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void LayOutGrids();
    void BuildAuditGroup(QWidget* Bar);
    // Read-only state of the table's controls, found under Root.
    void ApplyLock(const TCmpControlTable& Controls, QWidget* Root);
    void AuditEditFinished(QLineEdit* Edit, double (CompAirCalcCore::*Setter)(double));

    CompAirCalcCore FCore;
    QScrollArea* FScroll = nullptr;
    TOrvCollapsibleGroup* navbarMesuresAuditAir = nullptr;
    std::array<TOrvCollapsibleGroup*, CmpSectionCount> navbarMesures{};
    std::array<QLabel*, CmpSectionCount> lbSousTitreMes{};
    std::array<TCmpSectionView*, CmpSectionCount> FSectionViews{};
    TOrvCollapsibleGroup* navbarMesuresErr = nullptr;
    QLabel* lbSousTitreAuditAir = nullptr;
    QTableView* grdAuditAir = nullptr;
    QLabel* lbPressionRefoulement = nullptr;
    QLabel* lbPressionRefoulementUnit = nullptr;
    QLabel* lbCapaciteNominale = nullptr;
    QLabel* lbCapaciteNominaleUnit = nullptr;
    QLineEdit* edAuditPressionRefoulement = nullptr;
    QLineEdit* edAuditCapaciteNominale = nullptr;
    QListWidget* lbMesErreurs = nullptr;
    QLabel* lbNoVersion = nullptr;
    QPushButton* btnFermer = nullptr;
    QLabel* pnlMesErrors = nullptr;
    bool FUpdating = false;
};
