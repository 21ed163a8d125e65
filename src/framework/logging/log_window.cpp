/*
 * Builds the log tree from entries, groups and progress steps, and tells the optional view about
 * changes. New nodes go under the current group, FDernierNoeudGroup, which opening a group or step
 * moves down and ending one moves back up. FDernierNoeud is the newest node and the base for timer
 * differences, while FDernierNoeudGroupProgress tells whether a step is open. These pointers refer
 * to nodes owned by FRoot, so they must be reset before the tree is cleared.
 */
#include "framework/logging/log_window.h"

#include "framework/logging/log_stop_watch.h"

#include "framework/base/kesto_guid.h"

#include <QStringList>

namespace
{
using Col = TKestoLogTreeColumn;
}  // namespace

TfrmAdvLogWindow::TfrmAdvLogWindow() = default;

TfrmAdvLogWindow::~TfrmAdvLogWindow()
{
    // The view may look at the tree while it goes.
    FView.reset();
}

void TfrmAdvLogWindow::SetView(std::unique_ptr<ILogWindowView> view)
{
    // The assignment destroys any previous view. The new one is told of the settings only, not of
    // nodes already in the tree.
    FView = std::move(view);
    NotifySettings();
}

void TfrmAdvLogWindow::SetButtons(TKestoLogButtons buttons)
{
    FButtons = buttons;
    NotifySettings();
}

void TfrmAdvLogWindow::SetColumns(TKestoLogColumns columns)
{
    FColumns = columns;
    NotifySettings();
}

void TfrmAdvLogWindow::SetShowGroupsOnOneLine(bool oneLine)
{
    FShowGroupsOnOneLine = oneLine;
    NotifySettings();
}

void TfrmAdvLogWindow::SetShowPopup(bool show)
{
    FShowPopup = show;
    NotifySettings();
}

void TfrmAdvLogWindow::SetLanguage(TKestoLangue language)
{
    FLanguage = language;
    NotifySettings();
}

void TfrmAdvLogWindow::CloseClick()
{
    if (OnCloseClick)
        OnCloseClick();
}

// The level filter is a minimum: with kmlTestsLevel, test and end-user messages pass and developer
// ones do not.
bool TfrmAdvLogWindow::MayShow(TKestoMsgType msgType, TKestoMsgLevel msgLevel) const
{
    return FActive && FDisplayMsgTypes.Contains(msgType) &&
           static_cast<int>(msgLevel) >= static_cast<int>(FDisplayMsgLevel);
}

TKestoLogNode& TfrmAdvLogWindow::CurrentGroup()
{
    // A null group pointer stands for the top of the tree, so the root itself is never stored in
    // it.
    return FDernierNoeudGroup ? *FDernierNoeudGroup : FRoot;
}

TKestoLogNode& TfrmAdvLogWindow::AddNode()
{
    TKestoLogNode& node = CurrentGroup().AddChild();
    node.Data().FTimeD = Now();
    node.Data().FsGUID = TKestoGUID::ToString(TKestoGUID::NewGuid());
    node.Data().FTickStamp = TStopWatch::GetTickStamp();
    return node;
}

void TfrmAdvLogWindow::SetTimerText(TKestoLogNode& node)
{
    // FDernierNoeud must still point to the previous node, so callers move it only after this
    // call. The first node after start-up or ClearLog has no predecessor and gets an empty text.
    const qint64 previous = FDernierNoeud ? FDernierNoeud->Data().FTickStamp : 0;
    node.SetText(Col::colTimer, KestoTimerText(previous, node.Data().FTickStamp));
}

void TfrmAdvLogWindow::ExpandLastNode(bool withChildren)
{
    // This is the last top-level node, not necessarily the newest one: for a nested group, opening
    // with children unfolds the whole branch around it.
    TKestoLogNode* last = FRoot.LastChild();
    if (!last)
        return;
    if (withChildren)
        last->SetExpandedAll(true);
    else
        last->SetExpanded(true);
}

void TfrmAdvLogWindow::AfterAdd(TKestoLogNode& node)
{
    if (FView)
        FView->NodeAdded(node);
}

void TfrmAdvLogWindow::NotifySettings()
{
    if (FView)
        FView->SettingsChanged();
}

void TfrmAdvLogWindow::AddToLog(const QString& msg, const QString& valeur, TDateTime time,
                                TKestoMsgType msgType, TKestoMsgLevel msgLevel)
{
    if (!MayShow(msgType, msgLevel))
        return;
    TKestoLogNode& node = AddNode();
    node.SetText(Col::colMsg, msg);
    node.SetText(Col::colTyp, KestoMsgTypeText(msgType, FLanguage));
    node.SetText(Col::colValue, valeur);
    node.SetText(Col::colDate, FormatDateTime(FDateFormat, time, gUserFormatSettings));
    if (FColumns.Contains(TKestoLogColumn::klcTimer))
        SetTimerText(node);
    node.SetImageIndex(static_cast<int>(msgType));
    FDernierNoeud = &node;
    // The view is told once the texts and image are set, so it can draw the finished row, and
    // before it is asked to scroll there.
    AfterAdd(node);
    if (FAutoScroll && FView)
        FView->ScrollTo(node);
}

void TfrmAdvLogWindow::AddGroup(const QString& msg, TDateTime time, TKestoMsgType msgType,
                                TKestoMsgLevel msgLevel)
{
    if (!MayShow(msgType, msgLevel)) {
        // Counted so that its EndGroup can be matched. With A shown and B hidden inside it, the
        // first EndGroup brings the count from 1 to 0 and leaves A open; the second ends A.
        ++FHiddenGroups;
        return;
    }
    TKestoLogNode& node = AddNode();
    ExpandLastNode(true);
    node.SetText(Col::colMsg, msg);
    node.SetText(Col::colGrp, msg);
    node.SetImageIndex(static_cast<int>(msgType));
    node.SetText(Col::colTyp, KestoMsgTypeText(msgType, FLanguage));
    node.SetText(Col::colDate, FormatDateTime(FDateFormat, time, gUserFormatSettings));
    if (FColumns.Contains(TKestoLogColumn::klcTimer))
        SetTimerText(node);
    FDernierNoeudGroup = &node;
    FDernierNoeud = &node;
    AfterAdd(node);
    if (FView)
        FView->ExpansionChanged();
}

void TfrmAdvLogWindow::EndGroup(bool collapse)
{
    if (FHiddenGroups > 0) {
        --FHiddenGroups;
        return;
    }
    if (!FDernierNoeud || !FActive)
        return;
    TKestoLogNode* parent = FDernierNoeud->Parent();
    if (collapse && !parent->IsRoot())
    {
        parent->SetExpanded(false);
        if (FView)
            FView->ExpansionChanged();
    }
    if (FDernierNoeudGroup)
    {
        // Steps out by one level; leaving a top-level group gives null, so later entries go to the
        // root.
        TKestoLogNode* enclosing = FDernierNoeudGroup->Parent();
        FDernierNoeudGroup = enclosing->IsRoot() ? nullptr : enclosing;
    }
}

void TfrmAdvLogWindow::ClearLog()
{
    FDernierNoeud = nullptr;
    FDernierNoeudGroup = nullptr;
    FDernierNoeudGroupProgress = nullptr;
    FHiddenGroups = 0;
    // The view drops its references while the nodes still exist; clearing the children first would
    // leave it holding destroyed nodes.
    if (FView)
        FView->Cleared();
    FRoot.ClearChildren();
}

// Progress groups do not pass through MayShow, so the message filters and the active flag do not
// hide them. The progress column is switched on and one-line groups off, whatever the earlier
// settings.
void TfrmAdvLogWindow::AddProgressGroup(const QString& msg, int progressCount, bool expanded)
{
    FColumns.Include(TKestoLogColumn::klcProgress);
    FShowGroupsOnOneLine = false;
    NotifySettings();
    TKestoLogNode& node = AddNode();
    node.Data().FHasProgress = true;
    node.Data().FProgressSteps = progressCount;
    ExpandLastNode(expanded);
    node.SetText(Col::colMsg, msg);
    node.SetText(Col::colProgress, QStringLiteral("0"));
    FDernierNoeudGroup = &node;
    FDernierNoeud = &node;
    // Null marks a group without steps, so the first IncStepProgressGroup counts in this group
    // instead of climbing out of it.
    FDernierNoeudGroupProgress = nullptr;
    AfterAdd(node);
    if (FView)
        FView->ExpansionChanged();
}

void TfrmAdvLogWindow::IncStepProgressGroup()
{
    // Ending the current step brings the current group back to its
    // progress group (an enclosing one after a nested group has ended).
    if (FDernierNoeudGroupProgress && FDernierNoeudGroup)
    {
        TKestoLogNode* enclosing = FDernierNoeudGroup->Parent();
        FDernierNoeudGroup = enclosing->IsRoot() ? nullptr : enclosing;
    }
    if (!FDernierNoeudGroup)
        return;  // no progress group to count the step in
    // Taken before the step becomes current. For a group of 3, the first call moves the position
    // from 0 to 1 and adds "Étape 1 de 3 "; the second climbs from that step to the group and adds
    // step 2 beside it.
    TKestoLogNode& group = *FDernierNoeudGroup;
    TKestoLogNode& step = AddNode();
    TNodGrpData& data = group.Data();
    ++data.FProgressPosition;
    step.SetText(Col::colMsg, QStringLiteral("Étape %1 de %2 ")
                                  .arg(data.FProgressPosition)
                                  .arg(data.FProgressSteps));
    group.SetText(Col::colProgress, QString::number(data.FProgressPosition));
    data.FDernierNoeudGroupProgress = &step;
    FDernierNoeudGroup = &step;
    FDernierNoeud = &step;
    FDernierNoeudGroupProgress = &step;
    AfterAdd(step);
    if (FView)
        FView->NodeChanged(group);
    ExpandLastNode(false);
    if (FView)
        FView->ExpansionChanged();
}

void TfrmAdvLogWindow::EndProgressGroup(bool collapse)
{
    // The progress group being ended: the current step's, or the current
    // group itself when it has had no step yet.
    TKestoLogNode* progress = nullptr;
    if (FDernierNoeudGroupProgress)
        progress = FDernierNoeudGroupProgress->Parent();
    else if (FDernierNoeudGroup && FDernierNoeudGroup->Data().FHasProgress)
        progress = FDernierNoeudGroup;

    if (progress && !progress->IsRoot())
    {
        if (collapse)
        {
            progress->SetExpanded(false);
            if (FView)
                FView->ExpansionChanged();
        }
        TKestoLogNode* enclosing = progress->Parent();
        FDernierNoeudGroup = enclosing->IsRoot() ? nullptr : enclosing;
    }
    else
        FDernierNoeudGroup = nullptr;
    // A non-null value makes the next step climb first. If a nested progress group ends inside
    // step 1, that step is current again, and the next call climbs to the outer group and counts
    // step 2.
    FDernierNoeudGroupProgress = FDernierNoeudGroup ? FDernierNoeudGroup->LastChild() : nullptr;
}

void TfrmAdvLogWindow::ShowLevels(int levels)
{
    ForEachLogNode(FRoot, [levels](TKestoLogNode& node) {
        // With levels at 3, nodes of level 0 and 1 open, and deeper ones fold with everything
        // below them.
        if (node.Level() + 1 < levels)
            node.SetExpanded(true);
        else
            node.SetExpandedAll(false);
    });
    if (FView)
        FView->ExpansionChanged();
}

void TfrmAdvLogWindow::ExpandAll()
{
    for (const auto& child : FRoot.Children())
        child->SetExpandedAll(true);
    if (FView)
        FView->ExpansionChanged();
}

void TfrmAdvLogWindow::CollapseAll()
{
    for (const auto& child : FRoot.Children())
        child->SetExpandedAll(false);
    if (FView)
        FView->ExpansionChanged();
}

QString TfrmAdvLogWindow::CopyText() const
{
    QStringList lines;
    ForEachLogNode(FRoot, [&lines](const TKestoLogNode& node) {
        // Each line is the level, two tabs, then the columns separated by single tabs, empty ones
        // included. Lines are joined by CR LF with none at the end, so an empty tree gives an
        // empty text.
        QString line = QString::number(node.Level()) + QLatin1Char('\t');
        for (int column = 0; column < KestoLogTreeColumnCount; ++column)
            line += QLatin1Char('\t') + node.Text(TKestoLogTreeColumn(column));
        lines << line;
    });
    return lines.join(QStringLiteral("\r\n"));
}

void TfrmAdvLogWindow::Show()
{
    // Recorded even without a view, so Visible() reports the last request.
    FVisible = true;
    if (FView)
        FView->SetVisible(true);
}

void TfrmAdvLogWindow::Hide()
{
    FVisible = false;
    if (FView)
        FView->SetVisible(false);
}

void TfrmAdvLogWindow::SetNodeExpanded(TKestoLogNode& node, bool expanded)
{
    // No ExpansionChanged here: the change comes from the view, which would otherwise be called
    // back for its own action.
    node.SetExpanded(expanded);
}
