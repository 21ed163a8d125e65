#pragma once

#include "framework/base/date_time.h"
#include "framework/logging/log_node.h"
#include "framework/logging/log_types.h"

#include <QString>

#include <functional>
#include <memory>

// What shows the log window on screen; told of every change of the tree and
// of the window's settings.
class ILogWindowView
{
public:
    virtual ~ILogWindowView() = default;

    virtual void NodeAdded(TKestoLogNode& node) = 0;
    virtual void NodeChanged(TKestoLogNode& node) = 0;
    virtual void ExpansionChanged() = 0;
    virtual void Cleared() = 0;
    virtual void SettingsChanged() = 0;  // columns, buttons, captions, popup, style
    virtual void ScrollTo(TKestoLogNode& node) = 0;
    virtual void SetVisible(bool visible) = 0;
};

// The log window "Journal des messages": a tree of entries, groups and
// progress groups with its filters and commands. This class holds its state
// and behaviour; a view (widgets library) draws it.
class TfrmAdvLogWindow
{
public:
    TfrmAdvLogWindow();
    ~TfrmAdvLogWindow();
    TfrmAdvLogWindow(const TfrmAdvLogWindow&) = delete;
    TfrmAdvLogWindow& operator=(const TfrmAdvLogWindow&) = delete;

    void SetView(std::unique_ptr<ILogWindowView> view);
    ILogWindowView* View() const { return FView.get(); }

    bool Active() const { return FActive; }
    bool Logging() const { return FActive; }
    void SetActive(bool active) { FActive = active; }
    bool AutoScroll() const { return FAutoScroll; }
    void SetAutoScroll(bool autoScroll) { FAutoScroll = autoScroll; }
    TKestoLogButtons Buttons() const { return FButtons; }
    void SetButtons(TKestoLogButtons buttons);
    TKestoLogColumns Columns() const { return FColumns; }
    void SetColumns(TKestoLogColumns columns);
    const QString& DateFormat() const { return FDateFormat; }
    void SetDateFormat(const QString& format) { FDateFormat = format; }
    TKestoMsgTypes DisplayMsgTypes() const { return FDisplayMsgTypes; }
    void SetDisplayMsgTypes(TKestoMsgTypes types) { FDisplayMsgTypes = types; }
    TKestoMsgLevel DisplayMsgLevel() const { return FDisplayMsgLevel; }
    void SetDisplayMsgLevel(TKestoMsgLevel level) { FDisplayMsgLevel = level; }
    bool ShowGroupsOnOneLine() const { return FShowGroupsOnOneLine; }
    void SetShowGroupsOnOneLine(bool oneLine);
    bool ShowPopup() const { return FShowPopup; }
    void SetShowPopup(bool show);
    TKestoLangue Language() const { return FLanguage; }
    void SetLanguage(TKestoLangue language);

    // Raised by the close button; the window does not close by itself.
    std::function<void()> OnCloseClick;
    void CloseClick();

    void AddToLog(const QString& msg, const QString& valeur, TDateTime time,
                  TKestoMsgType msgType, TKestoMsgLevel msgLevel);
    void AddGroup(const QString& msg, TDateTime time, TKestoMsgType msgType,
                  TKestoMsgLevel msgLevel);
    void EndGroup(bool collapse);
    void ClearLog();
    void AddProgressGroup(const QString& msg, int progressCount, bool expanded);
    void IncStepProgressGroup();
    void EndProgressGroup(bool collapse);

    // Popup commands.
    void ShowLevels(int levels);
    void ExpandAll();
    void CollapseAll();

    // The clipboard text of every node (see the copy command).
    QString CopyText() const;

    void Show();
    void Hide();
    bool Visible() const { return FVisible; }

    const TKestoLogNode& Root() const { return FRoot; }
    TKestoLogNode* DernierNoeud() const { return FDernierNoeud; }
    TKestoLogNode* DernierNoeudGroup() const { return FDernierNoeudGroup; }
    TKestoLogNode* DernierNoeudGroupProgress() const { return FDernierNoeudGroupProgress; }

    // A row the user expanded or collapsed in the view.
    void SetNodeExpanded(TKestoLogNode& node, bool expanded);

private:
    bool MayShow(TKestoMsgType msgType, TKestoMsgLevel msgLevel) const;
    TKestoLogNode& CurrentGroup();
    TKestoLogNode& AddNode();
    void SetTimerText(TKestoLogNode& node);
    void ExpandLastNode(bool withChildren);
    void AfterAdd(TKestoLogNode& node);
    void NotifySettings();

    std::unique_ptr<ILogWindowView> FView;
    TKestoLogNode FRoot;
    bool FActive = true;
    bool FAutoScroll = true;
    TKestoLogButtons FButtons{TKestoLogButton::klbCopy, TKestoLogButton::klbSave,
                              TKestoLogButton::klbClose};
    TKestoLogColumns FColumns{TKestoLogColumn::klcDate};
    QString FDateFormat = QStringLiteral("hh:nn:ss");
    TKestoMsgTypes FDisplayMsgTypes{TKestoMsgType::kmtInfo};
    TKestoMsgLevel FDisplayMsgLevel = TKestoMsgLevel::kmlEndUserLevel;
    bool FShowGroupsOnOneLine = true;
    bool FShowPopup = false;
    TKestoLangue FLanguage = TKestoLangue::klFR;
    bool FVisible = false;
    TKestoLogNode* FDernierNoeud = nullptr;
    TKestoLogNode* FDernierNoeudGroup = nullptr;
    TKestoLogNode* FDernierNoeudGroupProgress = nullptr;
    // Groups the filters kept out of the tree that have not ended yet: their
    // EndGroup must not close the group that holds them.
    int FHiddenGroups = 0;
};
