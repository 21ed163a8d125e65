#pragma once

#include "framework/base/zq_common_types.h"
#include "ui/modules/widgets/module_page.h"

#include <QImage>
#include <QString>
#include <QUuid>

#include <functional>
#include <memory>
#include <vector>

class QWidget;
class TOrvPmeCustomProject;
class TOrvPmeMainProject;
class TXMLVeltaProject;

// One module of the tree: its page and its calculation model. The model
// belongs to the main project; when the module leaves the tree its model
// leaves the main project, here and only here.
class TNodeProjetInfo
{
public:
    TNodeProjetInfo(std::unique_ptr<IZqProject> Page, TOrvPmeCustomProject* Model);
    ~TNodeProjetInfo();
    TNodeProjetInfo(const TNodeProjetInfo&) = delete;
    TNodeProjetInfo& operator=(const TNodeProjetInfo&) = delete;

    IZqProject* ZqProject() const { return FPage.get(); }
    TOrvPmeCustomProject* PMEProject() const { return FModel; }
    // The record the page edits; none before the page has one.
    IXMLZqProject* Record() const { return FPage ? FPage->GetXMLRoot() : nullptr; }
    QString ShortName() const;
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int Value) { FImageIndex = Value; }

    // Page, record and model in step: the page commits its data, then the
    // model gets the record's valid measures again (a tool module keeps its
    // own, it has no measure records).
    void SyncPMEProjet();

private:
    std::unique_ptr<IZqProject> FPage;
    TOrvPmeCustomProject* FModel = nullptr;
    int FImageIndex = 0;
};

// A node of the first level: one per module kind present in the tree.
struct TModuleTypeNode
{
    TOrvZqProjectTypes::TType TypeOf = TOrvZqProjectTypes::TType::zqptUndefined;
    QString Text;
    int ImageIndex = 0;
    std::vector<TNodeProjetInfo*> Modules;
};

// The module tree's bookkeeping: the modules of the application file by
// kind, the selected one, their pictures, and page, record and model kept
// in step. The window (module_tree_view) only draws it and forwards the
// user's clicks.
class TEditProjets
{
public:
    explicit TEditProjets(TOrvPmeMainProject* MainProject = nullptr);
    ~TEditProjets();
    TEditProjets(const TEditProjets&) = delete;
    TEditProjets& operator=(const TEditProjets&) = delete;

    TOrvPmeMainProject* MainProject() const { return FMainProject; }
    void SetMainProject(TOrvPmeMainProject* Value) { FMainProject = Value; }
    // Where the selected page docks; none leaves pages undocked.
    void SetDock(QWidget* Value) { FDock = Value; }
    // Where the pages' data-change events go (the controller).
    void SetOnDataChange(TOrvZqDataChangeEvent Value) { FOnDataChange = std::move(Value); }
    // Called after every change of the tree's nodes or selection.
    void SetOnChanged(std::function<void()> Value) { FOnChanged = std::move(Value); }

    void AddProject(std::unique_ptr<IZqProject> Page, TOrvPmeCustomProject* Model);
    // Asks "Supprimer <name> ?"; on Yes the module and its record go.
    bool DeleteSelected();
    void DeleteProject(const QUuid& GUID);
    void ClearProjects();
    // Each module node's text again from its record's short name.
    void RefreshTree();
    // Selects the module of the page's identifier, whether the page is known
    // as a page or as a bound module page.
    void SelectProject(const IZqProject* Page);
    // The main project's text into PMEMainProjectData, then every module.
    void SyncProjectsToXML(TXMLVeltaProject& Velta);

    // The user's acts on the tree.
    void Select(TNodeProjetInfo* Node);
    void FocusLeaving(TNodeProjetInfo* Node);

    bool ModeSI() const { return FModeSI; }
    void SetModeSI(bool Value);
    IZqProject* CurrentProject() const;
    TNodeProjetInfo* CurrentProjectNode() const { return FSelected; }

    const std::vector<TModuleTypeNode>& TypeNodes() const { return FTypeNodes; }
    const std::vector<std::unique_ptr<TNodeProjetInfo>>& ProjetsAffiches() const { return FProjetsAffiches; }
    // The pictures of the nodes (the image list); an index of a node points here.
    const std::vector<QImage>& Images() const { return FImages; }
    // A module's text: its record's short name.
    static QString NodeText(const TNodeProjetInfo& Node) { return Node.ShortName(); }

private:
    int ProjectImageIndex(const IZqProject& Page);
    TModuleTypeNode& TypeNodeFor(const IZqProject& Page);
    void ShowPage(TNodeProjetInfo& Node);
    // Removes one module node: its page closes, its payload (and model) goes.
    void DeleteModuleNode(TNodeProjetInfo* Node);
    void DeleteEmptyTypeNodes();
    void NodeDeleted();
    void Changed();

    TOrvPmeMainProject* FMainProject = nullptr;
    QWidget* FDock = nullptr;
    TOrvZqDataChangeEvent FOnDataChange;
    std::function<void()> FOnChanged;
    bool FModeSI = false;
    std::vector<std::unique_ptr<TNodeProjetInfo>> FProjetsAffiches;
    std::vector<TModuleTypeNode> FTypeNodes;
    std::vector<QImage> FImages;
    TNodeProjetInfo* FSelected = nullptr;
};
