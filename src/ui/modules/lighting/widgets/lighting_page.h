#pragma once

#include "ui/modules/lighting/lighting_page_core.h"
#include "ui/modules/widgets/module_page.h"

#include <QStyledItemDelegate>
#include <QWidget>

#include <map>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QTableView;
class QTableWidget;
class QTimer;
class TOrvButton;
class TOrvCheckBox;
class TOrvComboBox;
class TOrvEditNumber;
class TOrvGroupBox;
class TOrvLabel;
class TOrvPageControl;
class TOrvValueControl;

inline constexpr int LightingFormCode = 204;

// Paints the "Zone" cell of a zone that is not valid: the cell as usual,
// then its content area, one pixel inside, in the zone's status colour.
class TLightingStatusDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
               const QModelIndex& Index) const override;
};

// The lighting module page: the view of LightingPageCore behind the module
// page contract. The zone editor is made of the data-bound controls without
// a node: they give the looks, the number formats and the units, the core
// keeps the values.
class TProjetEclairage : public QWidget, public ITypeProjet
{
    Q_OBJECT

public:
    explicit TProjetEclairage(QWidget* Parent = nullptr);
    ~TProjetEclairage() override;

    LightingPageCore& Core() { return FCore; }
    QTabWidget* MainTabs() const { return pcEclairage; }
    TOrvPageControl* ZoneTabs() const { return pcZones; }
    QListWidget* ZoneList() const { return lbZones; }
    // The text or number edit of a field; none for the other fields.
    QLineEdit* FieldEdit(const QString& Key) const;
    // The control of a field or of a choice list.
    TOrvValueControl* FieldControl(const QString& Key) const;
    TOrvComboBox* FieldCombo(const QString& Key) const;
    QTableWidget* DebugGrid() const { return sgDebug; }
    QTableView* KwhGrid() const { return grdKwh; }
    QAction* Action(const QString& Name) const;
    // Shows the core's state again (after the idle step in tests).
    void UpdateView();
    // The idle step: the pending refresh, then the view.
    void RunIdle();
    // Answers the delete question (tests replace the dialog).
    LightingPageCore::TQuestion Ask;
    // Tells that another zone has the same name (tests replace the dialog).
    std::function<void(const QString& Text)> Inform;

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
    // Docked into Dock when given; else shown, or shown modally in a dialog
    // of its own whose result is returned.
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

    void SetModeSI(bool Value);

protected:
    // Double clicks on the two pictures lead to the tab they tell about.
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void BuildActions();
    void BuildTechnicalTab();
    void BuildZoneTabs();
    void BuildSummaryTab();
    void BuildDebugTab();
    // The control of Key, captioned Caption, with its events routed to the
    // core; added to Form when given.
    QWidget* MakeField(const QString& Key, const QString& Caption, QWidget* Parent, class QFormLayout* Form);
    TOrvGroupBox* MakeMeasureGroup(const QString& Tag, const QString& Title, QWidget* Parent);
    void ShowField(const QString& Key);
    void FillDebugGrid();
    void ScheduleIdle();

    LightingPageCore FCore;
    TOrvZqDataChangeEvent FOnDataChange;
    QTabWidget* pcEclairage = nullptr;
    TOrvPageControl* pcZones = nullptr;
    QListWidget* lbZones = nullptr;
    TOrvButton* btnZoneAdd = nullptr;
    TOrvButton* btnZoneDelete = nullptr;
    TOrvButton* btnZonePrevious = nullptr;
    TOrvButton* btnZoneNext = nullptr;
    QLabel* lbZoneStatus = nullptr;
    QLabel* lbNoVersion = nullptr;
    TOrvEditNumber* edTotalArea = nullptr;
    TOrvGroupBox* gbHoraire = nullptr;
    TOrvGroupBox* gbFinal = nullptr;
    TOrvGroupBox* gbFinDifference = nullptr;
    QLabel* lbFinHaveDiff = nullptr;
    QLabel* lbExistingInstal = nullptr;
    TOrvLabel* lbBefCategory = nullptr;
    TOrvLabel* lbBefNbLamp = nullptr;
    TOrvLabel* lbFinCategory = nullptr;
    TOrvLabel* lbFinNbLamp = nullptr;
    QWidget* lbModelNumber = nullptr;
    QLabel* imgErrorJust = nullptr;
    QLabel* lblMsgJustification = nullptr;
    QLabel* lbJustified = nullptr;
    std::map<QString, TOrvGroupBox*> FMeasureGroups;
    QTableView* grdKwh = nullptr;
    QTableView* grdLum = nullptr;
    QLabel* lbKwhFooter = nullptr;
    QLabel* lbLumFooter = nullptr;
    TOrvEditNumber* edAppuiSommAppFin = nullptr;
    QLabel* lbMsgAppuiInsuffisant1 = nullptr;
    QLabel* lbMsgAppuiInsuffisant2 = nullptr;
    QWidget* tsDebug = nullptr;
    QTableWidget* sgDebug = nullptr;
    QTimer* FIdle = nullptr;
    std::map<QString, TOrvValueControl*> FControls;
    std::map<QString, QAction*> FActions;
    std::vector<TOrvEditNumber*> FUnitEdits;
    bool FUpdating = false;
};

// Installs the lighting page's maker for its form code.
void RegisterLightingPageMaker();
