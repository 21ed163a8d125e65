/*
 * Keeps the state shown by the page's tabs in step with the bound project. SetPMEProjet binds the
 * project, and changes of costs, edits from the tree and requests from the diagram frame lead to
 * Recalculate. That runs the model first, then redraws the frame and refills results, tree and
 * estimate from it. FState is the single copy the view reads, and OnStateChanged tells it when to
 * do so.
 */
#include "ui/modules/refrigeration/rfg_page.h"

#include "document/core/control_parameters.h"
#include "document/core/document_dialogs.h"
#include "document/programme/module_project_records.h"
#include "framework/base/kesto_guid.h"
#include "framework/base/orv_exception.h"
#include "models/modules/base/main_project.h"
#include "models/modules/refrigeration/rfg_editor_launcher.h"
#include "models/modules/refrigeration/rfg_financial_aid.h"
#include "models/modules/refrigeration/rfg_project.h"

#include <algorithm>

namespace
{

using enum TOrvrfgComponentType;

}  // namespace

// An empty grid returns before column 0 is touched. For example, a widest text of 70 in column 0
// gives 75, while a widest of 40 in the others is raised to 65 and gives 70 for each.
std::vector<int> RfgResultColumnWidths(const TOrvStringGrid& Grid,
                                       const std::function<int(const QString&)>& TextWidth)
{
    std::vector<int> widths;
    if (Grid.ColCount() <= 0)
        return widths;
    int first = 0;
    int others = 65;
    for (int c = 0; c < Grid.ColCount(); ++c)
        for (int r = 0; r < Grid.RowCount(); ++r) {
            const int width = TextWidth(Grid.Cell(c, r));
            if (c == 0)
                first = std::max(first, width);
            else
                others = std::max(others, width);
        }
    widths.assign(static_cast<std::size_t>(Grid.ColCount()), others + 5);
    widths[0] = first + 5;
    return widths;
}

TOrvRfgPage::TOrvRfgPage()
{
    TextWidth = [](const QString& Text) { return 7 * static_cast<int>(Text.size()); };
    FGUID = TKestoGUID::NewGuid();
    // The handler is looked up when the frame raises the event, so OnDataChange may be assigned
    // after construction. The lambdas hold this, so the page must stay at its address.
    FFrame.OnChange = [this] {
        if (OnDataChange)
            OnDataChange();
    };
    FFrame.OnRecalculateNeeded = [this] { Recalculate(); };
}

bool TOrvRfgPage::GetAnalysisMode() const
{
    return FPrj && FPrj->MainProject() && FPrj->MainProject()->AnalysisMode();
}

void TOrvRfgPage::SetAnalysisMode(bool Value)
{
    if (FPrj && FPrj->MainProject())
        FPrj->MainProject()->SetAnalysisMode(Value);
}

void TOrvRfgPage::CreateGUID()
{
    FGUID = TKestoGUID::NewGuid();
}

void TOrvRfgPage::SetLockTypes(TOrvLockTypes::TTypes Value)
{
    FLockTypes = Value;
    FFrame.SetAddEnabled(Value.IsEmpty());
    FState.ResultsVisible = Value.IsEmpty();
    StateChanged();
}

bool TOrvRfgPage::GetIsValid() const
{
    return FPrj && FPrj->GetIsValid();
}

QString TOrvRfgPage::GetShortDescription() const
{
    if (!FPrj)
        return QString();
    const TOrvrfgProjectItem* info = FPrj->Info();
    const bool existing = info && info->TypeOfProj() == TOrvProjectType::ptExistingBuilding;
    return FPrj->Description() + u'\n' +
           (existing ? QStringLiteral("Modernisation") : QStringLiteral("Nouvelle installation"));
}

bool TOrvRfgPage::CommitToXML()
{
    if (!FPrj || !FXMLRoot)
        return false;
    FXMLRoot->SetProjectData(FPrj->GetValues().Text());
    return true;
}

QString TOrvRfgPage::PrintToHTML()
{
    return FPrj ? FPrj->GetHtmlReportString() : QString();
}

bool TOrvRfgPage::Fermer()
{
    FPrj = nullptr;
    FFrame.SetProject(nullptr);
    FState.Tree.clear();
    // The new generation number marks the cleared tree as different from the one before. Its nodes
    // held plain pointers into the project being let go.
    ++FState.TreeGeneration;
    return true;
}

TOrvPmeCustomProject* TOrvRfgPage::GetPMEProjet() const
{
    return FPrj;
}

void TOrvRfgPage::SetPMEProjet(TOrvPmeCustomProject* Value)
{
    auto* project = dynamic_cast<TOrvrfgProject*>(Value);
    // A null Value is a plain unbinding, handled below; a project of another class is an error.
    // The page is closed before the throw, so the former project does not stay bound.
    if (Value && !project) {
        Fermer();
        throw EOrvException(QStringLiteral("Transtypage de classe incorrect"));
    }
    FPrj = project;
    if (!FPrj) {
        Fermer();
        return;
    }
    FPrj->Execute();
    FFrame.FrameCreate(FPrj);
    FState.Version = FPrj->VersionNumber();
    Recalculate();
}

void TOrvRfgPage::Display()
{
    if (FPrj) {
        // While this scope lives, data counts as being displayed and SetCosts ignores what it is
        // given. It ends before Recalculate runs.
        TOrvDisplayingDataScope displaying;
        if (const TOrvrfgProjectItem* info = FPrj->Info())
            FState.Costs = {info->CostsEquipments(), info->CostsInstallation(), info->CostsEngineering(),
                            info->CostsOthers()};
    }
    Recalculate();
    FState.ActiveTab = 0;
    // Follows the main project's lock alone and replaces what SetLockTypes had set.
    FState.ResultsVisible = !(FPrj && FPrj->MainProject() && FPrj->MainProject()->Locked());
    StateChanged();
}

void TOrvRfgPage::Recalculate()
{
    if (!FPrj)
        return;
    // Must come first: the frame and the fills below read what the model has computed.
    FPrj->Execute();
    FFrame.Draw();

    FState.ResultItems = FPrj->Compresseurs().GetListeSommaire().Lines();
    // Each recalculation returns to the first result, whatever was selected before. SelectResult
    // also raises OnStateChanged, at which point the tree and estimate are still those of the
    // previous run.
    if (!FState.ResultItems.isEmpty())
        SelectResult(0);
    else
        FState.ResultIndex = -1;

    FillTree();
    FillEstimate();
    StateChanged();
    if (OnDataChange)
        OnDataChange();
}

void TOrvRfgPage::SelectResult(int Index)
{
    if (!FPrj || Index < 0 || Index >= FState.ResultItems.size())
        return;
    // The grid is filled before the widths are measured, since these depend on the texts of the
    // selected result.
    FState.ResultIndex = Index;
    FPrj->Compresseurs().Sommaire(Index, FState.Grid);
    FState.ColWidths = RfgResultColumnWidths(FState.Grid, TextWidth);
    StateChanged();
}

void TOrvRfgPage::FillTree()
{
    TOrvrfgSummaryTree summary;
    FPrj->SommaireMesures(summary);
    FState.Tree.clear();
    ++FState.TreeGeneration;
    int components = 0;
    // Every node but the root, parents before their children.
    std::function<void(TOrvrfgSummaryTree::TNode, int, int)> walk = [&](TOrvrfgSummaryTree::TNode Node,
                                                                        int Level, int Parent) {
        for (const auto child : summary.Children(Node)) {
            const auto& item = summary.Item(child);
            TOrvRfgTreeNode node;
            node.Level = Level;
            node.Text = item.Text;
            node.Object = item.Object;
            node.Parent = Parent;
            // Parent is an index rather than a pointer because the vector may move its nodes as it
            // grows. A group at 0 and its kind at 1, with two components, gives nodes 2 and 3,
            // both with Parent 1.
            FState.Tree.push_back(node);
            // Counts nodes, so a component listed under two measure kinds adds two to the total.
            if (Level == 2)
                ++components;
            walk(child, Level + 1, static_cast<int>(FState.Tree.size()) - 1);
        }
    };
    for (const auto root : summary.Children(TOrvrfgSummaryTree::NoNode))
        walk(root, 0, -1);
    FState.TotalMesures = QStringLiteral("Nombre total de mesures : %1").arg(components);
}

void TOrvRfgPage::FillEstimate()
{
    const TOrvrfgProjectItem* info = FPrj->Info();
    FState.CostsTotal = info ? info->TotalCosts() : 0;
    // Everything is emptied before the aid is asked for, so without one the tab shows no figures
    // left from an earlier run. The total of the costs comes from the project's item and does not
    // need the aid.
    FState.EstimateCaptions.fill(QString());
    FState.EstimateValues.fill(0);
    FState.WarningVisible = false;
    FState.WarningText.clear();
    TOrvrfgFinancialAid* aid = FPrj->AppFin();
    if (!aid)
        return;
    const TStringList captions = aid->GetListeItems();
    for (int i = 0; i < TOrvRfgPageState::EstimateLines && i < captions.Count(); ++i)
        FState.EstimateCaptions[static_cast<std::size_t>(i)] = captions[i];
    // The order is tied to the captions: value i stands beside caption i. A line added or moved
    // here must match GetListeItems and EstimateLines.
    FState.EstimateValues = {double(aid->GetEconKomps()),
                             double(aid->GetEconAuxAut()),
                             double(aid->GetEconomies1()),
                             double(aid->GetReferenceConsumption()),
                             double(aid->GetEconomies2()),
                             double(aid->GetEconomies3()),
                             double(aid->GetEconReducCharge()),
                             double(aid->GetTotalKwhSavings()),
                             aid->DollarsFromCosts(),
                             aid->DollarsFromKwh(),
                             aid->Dollars()};
    FState.WarningVisible = aid->GetEconKompsLimited();
    FState.WarningText = aid->GetEconKompsLimitedMessg();
}

void TOrvRfgPage::SetCosts(const std::array<int, 4>& Costs)
{
    // Filling the cost inputs on display must not come back as a change by the user and start
    // another recalculation.
    if (NuvControlParameters().DisplayingData() || !FPrj)
        return;
    TOrvrfgProjectItem* info = FPrj->Info();
    if (!info)
        return;
    FState.Costs = Costs;
    info->SetCostsEquipments(Costs[0]);
    info->SetCostsInstallation(Costs[1]);
    info->SetCostsEngineering(Costs[2]);
    info->SetCostsOthers(Costs[3]);
    Recalculate();
}

void TOrvRfgPage::OpenTreeNode(int Node)
{
    if (!FPrj || Node < 0 || Node >= static_cast<int>(FState.Tree.size()))
        return;
    // The object is taken from the node before anything else runs, since the Recalculate at the
    // end rebuilds the tree and Node may then mean another entry. Nodes without an object are
    // ignored.
    TOrvrfgObject* object = FState.Tree[static_cast<std::size_t>(Node)].Object;
    if (!object)
        return;
    const TOrvrfgComponentType type = object->TypeOf();
    // A range test that relies on the enumeration's order: a type placed between these two is
    // accepted too.
    if (type >= rctProjet && type <= rctCondenseur)
        RfgEditObject(*object, -1);
    else
        ShowMessageDlg(QStringLiteral("Type inconnu"), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
    Recalculate();
}

void TOrvRfgPage::StateChanged()
{
    if (OnStateChanged)
        OnStateChanged();
}
