#pragma once

#include "document/programme/module_project_records.h"
#include "framework/base/string_grid.h"
#include "framework/base/zq_common_types.h"
#include "ui/modules/refrigeration/rfg_diagram_frame.h"

#include <QString>
#include <QStringList>
#include <QUuid>

#include <array>
#include <functional>
#include <vector>

class TOrvPmeCustomProject;
class TOrvrfgObject;
class TOrvrfgProject;

// One node of the measures tree: level 0 a group, 1 a measure kind with its
// count, 2 a component carrying that measure.
struct TOrvRfgTreeNode
{
    int Level = 0;
    QString Text;
    // The component of a level-2 node; none above.
    TOrvrfgObject* Object = nullptr;
    // Position of the parent node in the list; -1 at level 0.
    int Parent = -1;
};

// What the page's tabs show, rebuilt by each recalculation.
struct TOrvRfgPageState
{
    static constexpr int EstimateLines = 11;

    // "Résultats": one item per compressor, then the totals.
    QStringList ResultItems;
    int ResultIndex = -1;
    TOrvStringGrid Grid;
    std::vector<int> ColWidths;
    bool ResultsVisible = true;

    // "Mesures d'efficacité".
    std::vector<TOrvRfgTreeNode> Tree;
    // Counts the rebuilds of the tree.
    int TreeGeneration = 0;
    QString TotalMesures;

    // "Coûts": equipment, installation, engineering, others.
    std::array<int, 4> Costs{};
    int CostsTotal = 0;

    // "Estimation": a caption left empty has no line in the model's summary.
    std::array<QString, EstimateLines> EstimateCaptions;
    std::array<double, EstimateLines> EstimateValues{};
    bool WarningVisible = false;
    QString WarningText;
    QString Version;

    // 0 "Données techniques".
    int ActiveTab = 0;
};

// The logic of the refrigeration module page: binds a refrigeration
// project, recalculates it after every change and fills the measures,
// results, costs and estimate tabs from it. The page's widget shows the
// state and forwards the user's actions.
class TOrvRfgPage
{
public:
    TOrvRfgPage();
    TOrvRfgPage(const TOrvRfgPage&) = delete;
    TOrvRfgPage& operator=(const TOrvRfgPage&) = delete;

    TOrvRfgDiagramFrame& Frame() { return FFrame; }
    const TOrvRfgPageState& State() const { return FState; }

    // Raised at the end of each recalculation.
    std::function<void()> OnDataChange;
    // The state changed: the view shows it again.
    std::function<void()> OnStateChanged;
    // The pixel width of a grid text; by default 7 pixels a character.
    std::function<int(const QString&)> TextWidth;

    // --- contract
    bool GetAnalysisMode() const;
    void SetAnalysisMode(bool Value);
    QUuid GetGUID() const { return FGUID; }
    void CreateGUID();
    // The set last given; the page keeps no lock of its own.
    TOrvLockTypes::TTypes GetLockTypes() const { return FLockTypes; }
    // The empty set enables the add buttons and shows "Résultats"; any
    // other disables and hides them.
    void SetLockTypes(TOrvLockTypes::TTypes Value);
    bool GetIsValid() const;
    // The project's description, then "Modernisation" for an existing
    // building, else "Nouvelle installation".
    QString GetShortDescription() const;
    TOrvUnitsDisplayModes::TMode GetUnitMode() const { return FUnitMode; }
    void SetUnitMode(TOrvUnitsDisplayModes::TMode Value) { FUnitMode = Value; }
    IXMLZqProject* GetXMLRoot() const { return FXMLRoot; }
    void SetXMLRoot(IXMLZqProject* Value) { FXMLRoot = Value; }
    // The project's key=value text into the record's ProjectData.
    bool CommitToXML();
    QString PrintToHTML();
    QString GetDescription() const { return FDescription; }
    void SetDescription(const QString& Value) { FDescription = Value; }
    bool Fermer();
    TOrvrfgProject* Project() const { return FPrj; }
    TOrvPmeCustomProject* GetPMEProjet() const;
    // Binds a refrigeration project and recalculates; another kind of
    // project raises and leaves the page without a project.
    void SetPMEProjet(TOrvPmeCustomProject* Value);

    // --- actions
    // The costs from the project, a recalculation, the first tab; the
    // results tab only while the main project is not locked.
    void Display();
    void Recalculate();
    void SelectResult(int Index);
    // Ignored while data is being displayed.
    void SetCosts(const std::array<int, 4>& Costs);
    // A double-click on a node of the measures tree: a component's editor
    // with every group collapsed, then a recalculation.
    void OpenTreeNode(int Node);

private:
    void FillTree();
    void FillEstimate();
    void StateChanged();

    TOrvRfgDiagramFrame FFrame;
    TOrvRfgPageState FState;
    TOrvrfgProject* FPrj = nullptr;
    IXMLZqProject* FXMLRoot = nullptr;
    QString FDescription;
    QUuid FGUID;
    TOrvLockTypes::TTypes FLockTypes;
    TOrvUnitsDisplayModes::TMode FUnitMode = TOrvUnitsDisplayModes::TMode::udmNotAvailable;
};

// Column widths of a results grid: column 0 its widest text plus 5; every
// other column one common width, the widest text from column 1 on, at
// least 65, plus 5.
std::vector<int> RfgResultColumnWidths(const TOrvStringGrid& Grid,
                                       const std::function<int(const QString&)>& TextWidth);
