#pragma once

#include "ui/modules/lighting/lighting_page_core.h"
#include "ui/modules/widgets/module_page.h"

#include <QWidget>

#include <map>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableView;
class QTimer;

inline constexpr int LightingFormCode = 204;

// The lighting module page: the view of LightingPageCore behind the module
// page contract.
class TProjetEclairage : public QWidget, public ITypeProjet
{
public:
    explicit TProjetEclairage(QWidget* Parent = nullptr);
    ~TProjetEclairage() override;

    LightingPageCore& Core() { return FCore; }
    QTabWidget* MainTabs() const { return pcEclairage; }
    QListWidget* ZoneList() const { return lbZones; }
    QLineEdit* FieldEdit(const QString& Key) const;
    // Shows the core's state again (after the idle step in tests).
    void UpdateView();
    // The idle step: the pending refresh, then the view.
    void RunIdle();
    // Answers the delete question (tests replace the dialog).
    LightingPageCore::TQuestion Ask;

    // IZqProject
    bool GetAnalysisMode() const override { return FCore.GetAnalysisMode(); }
    void SetAnalysisMode(bool Value) override { FCore.SetAnalysisMode(Value); }
    QUuid GetGUID() const override { return FCore.GetGUID(); }
    TOrvLockTypes::TTypes GetLockTypes() const override { return FCore.GetLockTypes(); }
    void SetLockTypes(TOrvLockTypes::TTypes Value) override;
    bool GetIsValid() const override { return FCore.GetIsValid(); }
    QIcon GetModuleIcon() const override { return windowIcon(); }
    QIcon GetProjectIcon() const override { return {}; }
    QString GetShortDescription() const override { return {}; }
    TOrvUnitsDisplayModes::TMode GetUnitMode() const override { return FCore.GetUnitMode(); }
    void SetUnitMode(TOrvUnitsDisplayModes::TMode Value) override;
    IXMLZqProject* GetXMLRoot() const override { return FCore.GetXMLRoot(); }
    void SetXMLRoot(IXMLZqProject* Value) override;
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
    TOrvPmeCustomProject* GetPMEProjet() const override;
    void SetPMEProjet(TOrvPmeCustomProject* Value) override;
    void SetDescription(const QString& Value) override { FCore.SetDescription(Value); }

private:
    void BuildTechnicalTab();
    void BuildSummaryTab();
    void ScheduleIdle();

    LightingPageCore FCore;
    TOrvZqDataChangeEvent FOnDataChange;
    QTabWidget* pcEclairage = nullptr;
    QTabWidget* pcZones = nullptr;
    QListWidget* lbZones = nullptr;
    QPushButton* btnZoneAdd = nullptr;
    QPushButton* btnZoneDelete = nullptr;
    QPushButton* btnZonePrevious = nullptr;
    QPushButton* btnZoneNext = nullptr;
    QLabel* lbZoneStatus = nullptr;
    QLabel* edTotalArea = nullptr;
    QTableView* grdKwh = nullptr;
    QTableView* grdLum = nullptr;
    QLabel* lbKwhFooter = nullptr;
    QLabel* lbLumFooter = nullptr;
    QLabel* lbMsgAppuiInsuffisant1 = nullptr;
    QLabel* lbMsgAppuiInsuffisant2 = nullptr;
    QTimer* FIdle = nullptr;
    std::map<QString, QLineEdit*> FEdits;
    bool FUpdating = false;
};

// Installs the lighting page's maker for its form code.
void RegisterLightingPageMaker();
