/*
 * Keeps the open module pages grouped by module type and carries each page's data through its XML
 * record into its calculation model. FProjetsAffiches owns the nodes, while the type nodes and
 * FSelected only point to them, so a node must leave both before it is destroyed. Adding or
 * selecting a page displays it and then signals FOnChanged. Removal goes through DeleteModuleNode,
 * after which the main project recomputes its measures.
 */
#include "ui/shell/module_tree.h"

#include "document/core/measure_codes.h"
#include "document/programme/utility_record.h"
#include "framework/app/kesto_application.h"
#include "framework/app/kesto_dlg.h"
#include "models/modules/base/custom_project.h"
#include "models/modules/base/eee_measures.h"
#include "models/modules/base/main_project.h"

#include <QIcon>
#include <QPixmap>

#include <algorithm>

namespace
{

// A module page's icon as the bitmap of its own size: two icons are the
// same picture when these images are equal pixel for pixel.
QImage IconImage(const QIcon& Icon)
{
    if (Icon.isNull())
        return {};
    const QList<QSize> sizes = Icon.availableSizes();
    // An icon may report no sizes at all; 16 by 16 is then used so that it still gives an image to
    // compare.
    const QSize size = sizes.isEmpty() ? QSize(16, 16) : sizes.first();
    // A common pixel format is forced so that the comparison depends on the pictures and not on
    // how each was stored.
    return Icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
}

QString RecordShortName(IXMLZqProject* Record)
{
    return Record ? Record->Get_ShortName() : QString();
}

}  // namespace

TNodeProjetInfo::TNodeProjetInfo(std::unique_ptr<IZqProject> Page, TOrvPmeCustomProject* Model)
    : FPage(std::move(Page)), FModel(Model)
{
}

// The node owns its page but not the model, which is removed through the main project it belongs
// to. Destroying a node therefore also takes its model out of the calculation.
TNodeProjetInfo::~TNodeProjetInfo()
{
    if (FModel && FModel->MainProject())
        FModel->MainProject()->DeleteProject(FModel);
}

QString TNodeProjetInfo::ShortName() const
{
    return RecordShortName(Record());
}

void TNodeProjetInfo::SyncPMEProjet()
{
    if (!FPage)
        return;
    // Comes first so that the record read below holds the page's latest edits. A zqptPower_Tool
    // record is committed too, but its measures are not carried into the model.
    FPage->CommitToXML();
    IXMLZqProject* record = Record();
    if (!FModel || !record || record->Get_TypeOf() == TOrvZqProjectTypes::TType::zqptPower_Tool)
        return;

    // The list is emptied before it is refilled below; otherwise each synchronisation would add
    // the same measures again.
    FModel->EEEmeasures().Clear();
    FModel->Execute();
    FModel->ListErrors().Clear();
    if (!FPage->GetIsValid())
        FModel->ListErrors().Add(QStringLiteral("Ce module contient des erreurs."));

    TXMLZqMeasures* measures = record->Get_Measures();
    // A record without a measure list is treated as an empty list. Measures with no code or marked
    // invalid stay in the record but do not reach the model.
    for (int i = 0; measures && i < measures->Count(); ++i) {
        TXMLZqMeasure* stored = measures->Get_Item(i);
        if (stored->Get_HalvekCode().isEmpty() || !stored->Get_IsValid())
            continue;
        const QString code = stored->Get_HalvekCode();
        TOrvPmeEEEmeasure* measure = FModel->NewMeasure(
            GetMeasureCodeLabel(code), code, stored->Get_kWhSavings(), stored->Get_ReferenceConsumption());
        measure->SetCosts(stored->Get_Costs());
        TOrvPmeInfoMeasure& info = measure->Info();
        info.SetSystem(stored->Get_InfoSystemName());
        info.SetEquipment(stored->Get_InfoEquipmentName());
        info.SetEquipmentNumber(stored->Get_InfoEquipmentNumber());
        info.SetEquipmentHP(stored->Get_InfoEquipmentHP());
        info.SetEquipmentMeter(stored->Get_InfoEquipmentMeter());
        info.SetDate(stored->Get_ImplementationDate());
    }
    // The earlier run saw an empty measure list; this one lets the model take in the measures just
    // added.
    FModel->Execute();
}

TEditProjets::TEditProjets(TOrvPmeMainProject* MainProject) : FMainProject(MainProject) {}

TEditProjets::~TEditProjets()
{
    // Quietly: the window that draws the tree may already be gone.
    FOnChanged = {};
    ClearProjects();
}

// Index 0 stands for a page without an icon. Otherwise an equal picture is reused: with three
// images stored, a match on the second gives 1, and a new picture is appended and gives 3.
int TEditProjets::ProjectImageIndex(const IZqProject& Page)
{
    const QImage image = IconImage(Page.GetProjectIcon());
    if (image.isNull())
        return 0;
    const auto same = std::find(FImages.begin(), FImages.end(), image);
    if (same != FImages.end())
        return static_cast<int>(same - FImages.begin());
    FImages.push_back(image);
    return static_cast<int>(FImages.size()) - 1;
}

TModuleTypeNode& TEditProjets::TypeNodeFor(const IZqProject& Page)
{
    IXMLZqProject* record = Page.GetXMLRoot();
    // A page without a record is grouped under zqptUndefined.
    const auto typeOf = record ? record->Get_TypeOf() : TOrvZqProjectTypes::TType::zqptUndefined;
    for (TModuleTypeNode& node : FTypeNodes) {
        if (node.TypeOf == typeOf)
            return node;
    }
    TModuleTypeNode node;
    node.TypeOf = typeOf;
    node.Text = TOrvZqProjectTypes::TypeAsText(typeOf);
    // A kind's picture is never shared: it is added as it is, even empty.
    FImages.push_back(IconImage(Page.GetModuleIcon()));
    node.ImageIndex = static_cast<int>(FImages.size()) - 1;
    FTypeNodes.push_back(std::move(node));
    return FTypeNodes.back();
}

void TEditProjets::AddProject(std::unique_ptr<IZqProject> Page, TOrvPmeCustomProject* Model)
{
    if (!Page)
        return;
    // Taken while Page still owns the object; after the move below only the raw pointer can be
    // used.
    const int imageIndex = ProjectImageIndex(*Page);
    IZqProject* page = Page.get();
    auto payload = std::make_unique<TNodeProjetInfo>(std::move(Page), Model);
    payload->SetImageIndex(imageIndex);
    // FOnDataChange is looked up when the event comes, so it may be set or replaced after the page
    // was added.
    page->SetOnDataChange([this](IZqProject* Sender, TOrvApplicationEvents Events) {
        if (FOnDataChange)
            FOnDataChange(Sender, Events);
    });
    TModuleTypeNode& typeNode = TypeNodeFor(*page);
    TNodeProjetInfo* node = payload.get();
    typeNode.Modules.push_back(node);
    FProjetsAffiches.push_back(std::move(payload));
    // Set directly instead of through Select, so that FOnChanged is signalled once, after the page
    // is displayed and synchronised.
    FSelected = node;
    ShowPage(*node);
    node->SyncPMEProjet();
    Changed();
}

bool TEditProjets::DeleteSelected()
{
    TNodeProjetInfo* node = FSelected;
    if (!node || !gKestoApplication)
        return false;
    const int answer = gKestoApplication->ShowDialogQuestion(
        QStringLiteral("Supprimer ") + node->ShortName() + QStringLiteral(" ?"),
        {TKestoMsgDlgButton::kmbYes, TKestoMsgDlgButton::kmbNo});
    if (answer != mrYes)
        return false;
    // The node goes before its record: the page must never hold a record
    // that no longer exists.
    IXMLZqProject* record = node->Record();
    DeleteProject(node->ZqProject()->GetGUID());
    if (record && record->ParentNode())
        record->ParentNode()->DeleteChild(record);
    return true;
}

void TEditProjets::DeleteProject(const QUuid& GUID)
{
    const auto found = std::find_if(FProjetsAffiches.begin(), FProjetsAffiches.end(),
                                    [&](const auto& node) { return node->ZqProject()->GetGUID() == GUID; });
    if (found == FProjetsAffiches.end())
        return;
    DeleteModuleNode(found->get());
    DeleteEmptyTypeNodes();
    Changed();
}

// The order matters: the node is unlinked from its type and the selection, its page is closed
// while still alive, and only then does the erase destroy it. The recalculation comes last so that
// it runs without the removed model.
void TEditProjets::DeleteModuleNode(TNodeProjetInfo* Node)
{
    for (TModuleTypeNode& typeNode : FTypeNodes)
        std::erase(typeNode.Modules, Node);
    if (FSelected == Node)
        FSelected = nullptr;
    if (auto* typePage = dynamic_cast<ITypeProjet*>(Node->ZqProject()))
        typePage->Fermer();
    std::erase_if(FProjetsAffiches, [Node](const auto& payload) { return payload.get() == Node; });
    NodeDeleted();
}

void TEditProjets::DeleteEmptyTypeNodes()
{
    for (auto it = FTypeNodes.begin(); it != FTypeNodes.end();) {
        if (it->Modules.empty()) {
            // erase returns the position after the removed element, so the iterator is advanced
            // only in the other branch.
            it = FTypeNodes.erase(it);
            NodeDeleted();
        } else {
            ++it;
        }
    }
}

void TEditProjets::NodeDeleted()
{
    if (FMainProject)
        FMainProject->ExecuteMeasures();
}

void TEditProjets::ClearProjects()
{
    // Each pass removes the last node, so the loop ends with an empty list; type nodes are dropped
    // afterwards in one sweep.
    while (!FProjetsAffiches.empty())
        DeleteModuleNode(FProjetsAffiches.back().get());
    DeleteEmptyTypeNodes();
    Changed();
}

void TEditProjets::RefreshTree()
{
    Changed();
}

void TEditProjets::SelectProject(const IZqProject* Page)
{
    if (!Page)
        return;
    for (const auto& node : FProjetsAffiches) {
        // Compared by GUID rather than by address, so another page object for the same module also
        // finds its node.
        if (node->ZqProject()->GetGUID() == Page->GetGUID()) {
            Select(node.get());
            return;
        }
    }
}

void TEditProjets::SyncProjectsToXML(TXMLVeltaProject& Velta)
{
    if (FMainProject) {
        FMainProject->ExecuteMeasures();
        Velta.Set_PMEMainProjectData(FMainProject->GetValues().Text());
    }
    for (const auto& node : FProjetsAffiches)
        node->SyncPMEProjet();
}

void TEditProjets::Select(TNodeProjetInfo* Node)
{
    // Selecting the current node again does nothing, which also stops a loop if an FOnChanged
    // handler selects the node it was told about.
    if (!Node || FSelected == Node)
        return;
    FSelected = Node;
    ShowPage(*Node);
    Changed();
}

void TEditProjets::FocusLeaving(TNodeProjetInfo* Node)
{
    if (Node)
        Node->SyncPMEProjet();
}

void TEditProjets::SetModeSI(bool Value)
{
    // Remembered as well as applied, because ShowPage gives the mode to pages added later.
    FModeSI = Value;
    for (const auto& node : FProjetsAffiches)
        node->ZqProject()->SetUnitMode(Value ? TOrvUnitsDisplayModes::TMode::udmMetric
                                             : TOrvUnitsDisplayModes::TMode::udmImperial);
}

IZqProject* TEditProjets::CurrentProject() const
{
    return FSelected ? FSelected->ZqProject() : nullptr;
}

void TEditProjets::ShowPage(TNodeProjetInfo& Node)
{
    IZqProject* page = Node.ZqProject();
    // The unit mode is set before Display so that the page appears in the right units from the
    // start.
    page->SetUnitMode(FModeSI ? TOrvUnitsDisplayModes::TMode::udmMetric
                              : TOrvUnitsDisplayModes::TMode::udmImperial);
    page->Display(FDock, false);
}

void TEditProjets::Changed()
{
    // An empty handler is allowed: the destructor clears it to tear the tree down without
    // notifying anyone.
    if (FOnChanged)
        FOnChanged();
}
