#pragma once

#include "ui/shell/support_estimate.h"

#include <QObject>

#include <functional>

class QGroupBox;
class QLabel;
class QTableView;
class QWidget;
class TOrvEditNumber;
class TOrvNuvApplication;
class TOrvPmeMainProject;
class TXMLEtudeContainer;

// The support estimate tab: the grids of the automated and the other
// modules, the support amounts bound to the study and the low-savings
// notice; and the fields of the test tab.
class TOrvSupportTab : public QObject
{
public:
    // Builds the estimate into Page and the three test fields into TestPage.
    TOrvSupportTab(QWidget& Page, QWidget& TestPage, TOrvNuvApplication& App);

    void SetMainProject(TOrvPmeMainProject* Value) { FMainPrj = Value; }
    // The module page is shown in form mode.
    void SetFormMode(std::function<bool()> Value) { FFormMode = std::move(Value); }
    // The estimate tab is the one shown.
    void SetTabActive(std::function<bool()> Value) { FTabActive = std::move(Value); }
    // The window's recalculation (after a test field is left).
    void SetRecalculate(std::function<void()> Value) { FRecalculate = std::move(Value); }
    // The module page's commit into the document, which refreshes the
    // estimate; none: the estimate is refreshed directly.
    void SetCommitModulePage(std::function<void()> Value) { FCommitModulePage = std::move(Value); }

    // Fills the grids and the labels and, for a working file, writes the
    // support figures into the study.
    void RefreshFinancialAid();
    // The tab just shown: the module page commits, then the footers and
    // the low-savings notice.
    void EnterTab();
    // The five amounts bound to the study (none: unbound).
    void BindAidFields(TXMLEtudeContainer* Study);
    // The test fields show the first module's rates (kept without one).
    void LoadTestFields();
    // Form-mode files use neither grid nor the total savings.
    void SetFormModeOptions(bool FormMode);
    // A test field was left: the first module takes its rates, then the
    // window recalculates.
    void edAppuiExit();

    TOrvSupportGridModel& AutoGrid() { return FAuto; }
    TOrvSupportGridModel& OtherGrid() { return FOthers; }

    QGroupBox* gbAutoModules = nullptr;
    QGroupBox* gbOtherModules = nullptr;
    QTableView* cxGrid1 = nullptr;
    QTableView* cxGrid2 = nullptr;
    QLabel* lbAppuiSelonEco = nullptr;
    QLabel* lbAppuiSelonCout = nullptr;
    QLabel* lbMsgAppuiInsuffisant = nullptr;
    TOrvEditNumber* edAppuiSelonEco = nullptr;
    TOrvEditNumber* edAppuiSelonCout = nullptr;
    TOrvEditNumber* edAppuiTotal = nullptr;
    TOrvEditNumber* edAppuiSommEcoTotal = nullptr;
    TOrvEditNumber* edAppuiSommAppFin = nullptr;
    TOrvEditNumber* edPctRemplacement = nullptr;
    TOrvEditNumber* edPctNouvelleInstallation = nullptr;
    TOrvEditNumber* edAppui = nullptr;

private:
    bool FormMode() const { return !FFormMode || FFormMode(); }
    void UpdateFooters();

    TOrvNuvApplication& FApp;
    TOrvPmeMainProject* FMainPrj = nullptr;
    TOrvSupportGridModel FAuto{false};
    TOrvSupportGridModel FOthers{true};
    std::function<bool()> FFormMode;
    std::function<bool()> FTabActive;
    std::function<void()> FRecalculate;
    std::function<void()> FCommitModulePage;
};
