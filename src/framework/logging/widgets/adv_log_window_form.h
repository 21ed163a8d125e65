#pragma once

#include "framework/logging/log_window.h"

#include <QWidget>

#include <functional>
#include <map>

class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The log window on screen, "Journal des messages": the tree of log nodes
// with its buttons and popup menu. It draws the state of its
// TfrmAdvLogWindow and hands the user's commands back to it.
class TAdvLogWindowForm : public QWidget, public ILogWindowView
{
    Q_OBJECT

public:
    explicit TAdvLogWindowForm(TfrmAdvLogWindow& window);
    ~TAdvLogWindowForm() override;

    // The file the save command writes; the save dialog unless replaced
    // (tests). An empty name cancels.
    std::function<QString()> AskSaveFileName;

    QTreeWidget* Tree() const { return FTree; }
    QPushButton* Button(TKestoLogButton button) const;
    QMenu* PopupMenu() const { return FPopup; }
    // The tree's column that shows `column`.
    static int TreeColumn(TKestoLogTreeColumn column);
    QTreeWidgetItem* ItemOf(const TKestoLogNode& node) const;

    void NodeAdded(TKestoLogNode& node) override;
    void NodeChanged(TKestoLogNode& node) override;
    void ExpansionChanged() override;
    void Cleared() override;
    void SettingsChanged() override;
    void ScrollTo(TKestoLogNode& node) override;
    void SetVisible(bool visible) override;

    void Save();
    void Copy();

private:
    void MakeButtons();
    void MakePopup();
    void FillItem(QTreeWidgetItem& item, TKestoLogNode& node);
    void SetGroupStyle(QTreeWidgetItem& item);

    TfrmAdvLogWindow& FWindow;
    QTreeWidget* FTree = nullptr;
    std::map<TKestoLogButton, QPushButton*> FButtons;
    QMenu* FPopup = nullptr;
    std::map<const TKestoLogNode*, QTreeWidgetItem*> FItems;
    QTreeWidgetItem* FScrollTarget = nullptr;  // the row a scheduled scroll shows
};

// Makes every log window appear on screen through TAdvLogWindowForm.
void InstallLogWindowForms();
