#pragma once

#include <QWidget>

class QTreeWidget;
class QTreeWidgetItem;
class TEditProjets;

// The module tree's window: a two-level tree (kind, then module) beside the
// panel in which the selected module's page docks. It draws what the
// bookkeeping holds and hands the user's clicks back to it.
class TEditProjetsForm : public QWidget
{
public:
    explicit TEditProjetsForm(TEditProjets& Projets, QWidget* Parent = nullptr);
    ~TEditProjetsForm() override;

    QTreeWidget* Tree() const { return FTree; }
    QWidget* ProjectFrame() const { return FFrame; }
    // Draws the tree again from the bookkeeping.
    void Rebuild();

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void CurrentChanged(QTreeWidgetItem* Current, QTreeWidgetItem* Previous);

    TEditProjets& FProjets;
    QTreeWidget* FTree = nullptr;
    QWidget* FFrame = nullptr;
    bool FRebuilding = false;
};
