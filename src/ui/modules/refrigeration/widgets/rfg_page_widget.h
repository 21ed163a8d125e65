#pragma once

#include "ui/modules/refrigeration/rfg_page.h"
#include "ui/modules/widgets/module_page.h"

#include <QWidget>

#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QSpinBox;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class QTreeView;
class TfmRefriGraph;

inline constexpr int RefrigerationFormCode = 205;

// The refrigeration module page: the view of TOrvRfgPage behind the module
// page contract.
class TProjetRefrigeration : public QWidget, public ITypeProjet
{
public:
    explicit TProjetRefrigeration(QWidget* Parent = nullptr);
    ~TProjetRefrigeration() override;

    TOrvRfgPage& Core() { return FCore; }
    TfmRefriGraph* Diagram() const { return fmPME; }
    QTabWidget* Tabs() const { return pcPages; }
    QTreeView* MeasuresTree() const { return tlMesures; }
    QTableView* ResultsGrid() const { return StringGrid1; }
    QComboBox* ResultItems() const { return cboResultatItem; }
    QSpinBox* CostInput(int Index) const { return FCosts.at(static_cast<std::size_t>(Index)); }
    QLineEdit* EstimateValue(int Index) const { return FEstimateValues.at(static_cast<std::size_t>(Index)); }
    QLabel* EstimateCaption(int Index) const { return FEstimateCaptions.at(static_cast<std::size_t>(Index)); }
    QFrame* WarningPanel() const { return pnWarning; }
    // Shows the core's state again.
    void UpdateView();
    bool ResultsTabVisible() const;

    // IZqProject
    bool GetAnalysisMode() const override { return FCore.GetAnalysisMode(); }
    void SetAnalysisMode(bool Value) override { FCore.SetAnalysisMode(Value); }
    QUuid GetGUID() const override { return FCore.GetGUID(); }
    TOrvLockTypes::TTypes GetLockTypes() const override { return FCore.GetLockTypes(); }
    void SetLockTypes(TOrvLockTypes::TTypes Value) override { FCore.SetLockTypes(Value); }
    bool GetIsValid() const override { return FCore.GetIsValid(); }
    QIcon GetModuleIcon() const override { return windowIcon(); }
    QIcon GetProjectIcon() const override { return {}; }
    QString GetShortDescription() const override { return FCore.GetShortDescription(); }
    TOrvUnitsDisplayModes::TMode GetUnitMode() const override { return FCore.GetUnitMode(); }
    void SetUnitMode(TOrvUnitsDisplayModes::TMode Value) override { FCore.SetUnitMode(Value); }
    IXMLZqProject* GetXMLRoot() const override { return FCore.GetXMLRoot(); }
    void SetXMLRoot(IXMLZqProject* Value) override { FCore.SetXMLRoot(Value); }
    TOrvZqDataChangeEvent GetOnDataChange() const override { return FOnDataChange; }
    void SetOnDataChange(TOrvZqDataChangeEvent Value) override { FOnDataChange = std::move(Value); }
    bool CommitToXML() override { return FCore.CommitToXML(); }
    int Display(QWidget* Dock, bool ShowModal) override;
    QString PrintToHTML() override { return FCore.PrintToHTML(); }
    void TerminateDisplay() override {}
    QString GetDescription() const override { return FCore.GetDescription(); }

    // ITypeProjet
    void CreateGUID() override { FCore.CreateGUID(); }
    bool Fermer() override { return FCore.Fermer(); }
    TOrvPmeCustomProject* GetPMEProjet() const override { return FCore.GetPMEProjet(); }
    void SetPMEProjet(TOrvPmeCustomProject* Value) override;
    void SetDescription(const QString& Value) override { FCore.SetDescription(Value); }

private:
    void BuildMeasuresTab();
    void BuildResultsTab();
    void BuildCostsTab();
    void BuildEstimateTab();
    void ShowTree();
    void ShowGrid();
    void CostsChanged();

    TOrvRfgPage FCore;
    TOrvZqDataChangeEvent FOnDataChange;
    QTabWidget* pcPages = nullptr;
    TfmRefriGraph* fmPME = nullptr;
    QWidget* tsResultats = nullptr;
    QLabel* lbTotalMesure = nullptr;
    QTreeView* tlMesures = nullptr;
    QStandardItemModel* FTreeModel = nullptr;
    QComboBox* cboResultatItem = nullptr;
    QTableView* StringGrid1 = nullptr;
    QStandardItemModel* FGridModel = nullptr;
    std::array<QSpinBox*, 4> FCosts{};
    QLineEdit* edCostsTotal = nullptr;
    std::array<QLabel*, TOrvRfgPageState::EstimateLines> FEstimateCaptions{};
    std::array<QLineEdit*, TOrvRfgPageState::EstimateLines> FEstimateValues{};
    QFrame* pnWarning = nullptr;
    QLabel* lbWarning = nullptr;
    QLabel* lbNoVersion = nullptr;
    // The tree is rebuilt only when the core rebuilt its own.
    int FShownTree = -1;
    bool FUpdating = false;
};

// Installs the refrigeration page's maker for its form code.
void RegisterRefrigerationPageMaker();
