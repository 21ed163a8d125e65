#pragma once

#include "ui/modules/compressed_air/cmp_page_core.h"
#include "ui/modules/widgets/module_page.h"

#include <QLabel>
#include <QPointer>
#include <QRect>
#include <QStyledItemDelegate>
#include <QWidget>

#include <functional>
#include <memory>

class QLineEdit;
class QListView;
class QStandardItemModel;
class TOrvCmpProject;
class TfrmCompAirCalc;

inline constexpr int CompAirFormCode = 202;

// Where the parts of one item of the measure list lie, for drawing and for
// telling which part a click hit.
struct TCmpItemAreas
{
    QRect Check;
    QRect Caption;
    QRect Notes;
    QRect Info;
    QRect Button;
};
TCmpItemAreas CmpItemAreas(const QRect& Item, bool HasInfo);

// Draws an item of the measure list from the page's state.
class TCmpItemDelegate : public QStyledItemDelegate
{
public:
    TCmpItemDelegate(const CompAirPageCore& Core, QObject* Parent);
    void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
               const QModelIndex& Index) const override;
    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;

private:
    const CompAirPageCore& FCore;
};

// The compressed-air module page: the six measures, each with its tick and
// its calculation form, and the module's financial support.
class TfrmCompAirMain : public QWidget, public ITypeProjet
{
public:
    explicit TfrmCompAirMain(QWidget* Parent = nullptr);
    ~TfrmCompAirMain() override;

    CompAirPageCore& Core() { return FCore; }
    QListView* MeasureList() const { return slbSelectMesure; }
    QLineEdit* SupportEdit() const { return edAppuiSommAppFin; }
    QLabel* SupportMessage() const { return lbMsgAppuiInsuffisant; }
    // The diagram of measure 1 or 2 while it is open; none otherwise.
    QLabel* DetailView() const { return FDetail; }
    // Shows the core's state again.
    void UpdateView();
    // The refused click's sound (tests count it).
    std::function<void()> Beep;
    // Runs the calculation form once it is ready (tests close it).
    std::function<int(TfrmCompAirCalc& Form)> RunForm;

    // IZqProject
    bool GetAnalysisMode() const override;
    void SetAnalysisMode(bool Value) override;
    QUuid GetGUID() const override { return FGUID; }
    TOrvLockTypes::TTypes GetLockTypes() const override { return FLockType; }
    void SetLockTypes(TOrvLockTypes::TTypes Value) override;
    bool GetIsValid() const override;
    QIcon GetModuleIcon() const override { return windowIcon(); }
    QIcon GetProjectIcon() const override { return {}; }
    QString GetShortDescription() const override { return {}; }
    // The values always show in their fixed units: the mode is only kept.
    TOrvUnitsDisplayModes::TMode GetUnitMode() const override { return FUnitMode; }
    void SetUnitMode(TOrvUnitsDisplayModes::TMode Value) override { FUnitMode = Value; }
    IXMLZqProject* GetXMLRoot() const override { return FXMLRoot; }
    void SetXMLRoot(IXMLZqProject* Value) override { FXMLRoot = Value; }
    TOrvZqDataChangeEvent GetOnDataChange() const override { return FOnDataChange; }
    void SetOnDataChange(TOrvZqDataChangeEvent Value) override { FOnDataChange = std::move(Value); }
    bool CommitToXML() override;
    int Display(QWidget* Dock, bool ShowModal) override;
    QString PrintToHTML() override;
    void TerminateDisplay() override {}
    QString GetDescription() const override { return FProjDescription; }

    // ITypeProjet
    void CreateGUID() override { FGUID = QUuid::createUuid(); }
    bool Fermer() override;
    TOrvPmeCustomProject* GetPMEProjet() const override;
    // Raises std::bad_cast for a project of another module.
    void SetPMEProjet(TOrvPmeCustomProject* Value) override;
    void SetDescription(const QString& Value) override { FProjDescription = Value; }

    // The list's clicks, by item and by part hit.
    void ItemClicked(int Index, const QPoint& Position);
    void ItemDoubleClicked(int Index);
    void ShowDetail(int Index);
    void CloseDetail();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void DoDataChange();
    void FitListHeight();
    void OpenCalcForm(int Index, bool Locked);

    CompAirPageCore FCore;
    std::unique_ptr<ICompAirPageModel> FModel;
    TOrvCmpProject* FLeCmpProjet = nullptr;
    QUuid FGUID;
    TOrvLockTypes::TTypes FLockType;
    TOrvUnitsDisplayModes::TMode FUnitMode = TOrvUnitsDisplayModes::TMode::udmNotAvailable;
    TOrvZqDataChangeEvent FOnDataChange;
    QString FProjDescription;
    IXMLZqProject* FXMLRoot = nullptr;

    QListView* slbSelectMesure = nullptr;
    QStandardItemModel* FItems = nullptr;
    QLineEdit* edAppuiSommAppFin = nullptr;
    QLabel* lbMsgAppuiInsuffisant = nullptr;
    // Cleared by Qt when the popup goes, even while this page is being
    // destroyed with it.
    QPointer<QLabel> FDetail;
};

// Installs the compressed-air page's maker for its form code.
void RegisterCompAirPageMaker();
