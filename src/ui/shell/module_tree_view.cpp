/*
 * Draws the module bookkeeping as a two-level tree and docks the selected module's page beside it.
 * Rebuild refills the whole tree from TEditProjets, and each module item carries a raw pointer to
 * its node; a change of current item sends those pointers back through FocusLeaving and Select.
 * The constructor installs Rebuild as the bookkeeping's change callback, and FRebuilding keeps a
 * redraw from being taken for the user's choice. The destructor still calls TEditProjets, which
 * must therefore outlive the window.
 */
#include "ui/shell/module_tree_view.h"

#include "ui/shell/module_tree.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPixmap>
#include <QTreeWidget>

namespace
{

// Null for a missing item and also for a kind heading, which carries no UserRole data.
TNodeProjetInfo* PayloadOf(QTreeWidgetItem* Item)
{
    return Item ? static_cast<TNodeProjetInfo*>(Item->data(0, Qt::UserRole).value<void*>()) : nullptr;
}

QIcon ImageAt(const TEditProjets& Projets, int Index)
{
    const auto& images = Projets.Images();
    if (Index < 0 || Index >= static_cast<int>(images.size()) || images[Index].isNull())
        return {};
    return QIcon(QPixmap::fromImage(images[Index]));
}

}  // namespace

TEditProjetsForm::TEditProjetsForm(TEditProjets& Projets, QWidget* Parent)
    : QWidget(Parent), FProjets(Projets)
{
    setObjectName(QStringLiteral("EditProjets"));
    FTree = new QTreeWidget(this);
    FTree->setObjectName(QStringLiteral("tlvProjets"));
    FTree->setColumnCount(1);
    FTree->setHeaderLabels({QStringLiteral("Projet")});
    FTree->setItemsExpandable(false);
    FTree->setRootIsDecorated(false);
    FFrame = new QWidget(this);
    FFrame->setObjectName(QStringLiteral("pnlProjectFrame"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FTree, 1);
    layout->addWidget(FFrame, 3);

    FProjets.SetDock(FFrame);
    FProjets.SetOnChanged([this] { Rebuild(); });
    connect(FTree, &QTreeWidget::currentItemChanged, this, &TEditProjetsForm::CurrentChanged);
    Rebuild();
}

TEditProjetsForm::~TEditProjetsForm()
{
    // The callback captures this window, so it must go before the window does.
    FProjets.SetOnChanged({});
    FProjets.SetDock(nullptr);
    // The pages belong to the tree's modules, not to the panel they dock in.
    for (QWidget* page : FFrame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        page->hide();
        // FFrame deletes the children it still has when it dies; without a parent, a page is left
        // to the unique_ptr in its node.
        page->setParent(nullptr);
    }
}

void TEditProjetsForm::Rebuild()
{
    // Clearing the tree and setting its current item both emit currentItemChanged; the flag makes
    // CurrentChanged ignore them.
    FRebuilding = true;
    FTree->clear();
    QTreeWidgetItem* selected = nullptr;
    for (const TModuleTypeNode& typeNode : FProjets.TypeNodes()) {
        auto* typeItem = new QTreeWidgetItem(FTree, {typeNode.Text});
        // A kind is a heading, never a choice.
        typeItem->setFlags(Qt::ItemIsEnabled);
        typeItem->setIcon(0, ImageAt(FProjets, typeNode.ImageIndex));
        for (TNodeProjetInfo* module : typeNode.Modules) {
            const QString name = TEditProjets::NodeText(*module);
            auto* item = new QTreeWidgetItem(typeItem, {name});
            // A borrowed pointer: the node is owned by the bookkeeping, so the tree must be
            // rebuilt after a module is removed.
            item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(module)));
            item->setIcon(0, ImageAt(FProjets, module->ImageIndex()));
            if (!name.isEmpty())
                item->setToolTip(0, name);
            if (module == FProjets.CurrentProjectNode())
                selected = item;
        }
    }
    FTree->expandAll();
    if (selected)
        FTree->setCurrentItem(selected);
    // Pages stay docked once shown: only the selected one is visible.
    auto* current = dynamic_cast<QWidget*>(FProjets.CurrentProject());
    // With no current page the pointer is null and every docked page is hidden.
    for (QWidget* page : FFrame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        page->setVisible(page == current);
    FRebuilding = false;
}

void TEditProjetsForm::showEvent(QShowEvent* Event)
{
    QWidget::showEvent(Event);
    FTree->setColumnWidth(0, std::max(0, FTree->width() - 20));
}

void TEditProjetsForm::CurrentChanged(QTreeWidgetItem* Current, QTreeWidgetItem* Previous)
{
    if (FRebuilding)
        return;
    // Either payload may be null, for instance Previous at the first choice.
    FProjets.FocusLeaving(PayloadOf(Previous));
    FProjets.Select(PayloadOf(Current));
}
