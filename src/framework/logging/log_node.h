#pragma once

#include "framework/base/date_time.h"
#include "framework/logging/log_texts.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

class TKestoLogNode;

// What the log window keeps beside each node's texts.
struct TNodGrpData
{
    TDateTime FTimeD = 0;
    QString FsGUID;
    bool FHasProgress = false;
    int FProgressPosition = 0;
    int FProgressSteps = -1;
    TKestoLogNode* FDernierNoeudGroupProgress = nullptr;  // current step of a progress group
    qint64 FTickStamp = 0;
};

// One row of the log tree; the tree's hidden root holds the top-level rows.
class TKestoLogNode
{
public:
    TKestoLogNode() = default;
    TKestoLogNode(const TKestoLogNode&) = delete;
    TKestoLogNode& operator=(const TKestoLogNode&) = delete;

    TKestoLogNode* Parent() const { return FParent; }
    bool IsRoot() const { return FParent == nullptr; }
    // 0 for a top-level row.
    int Level() const;

    const std::vector<std::unique_ptr<TKestoLogNode>>& Children() const { return FChildren; }
    TKestoLogNode* LastChild() const;
    TKestoLogNode& AddChild();
    void ClearChildren();

    const QString& Text(TKestoLogTreeColumn column) const { return FTexts[size_t(column)]; }
    void SetText(TKestoLogTreeColumn column, const QString& text)
    {
        FTexts[size_t(column)] = text;
    }

    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int index) { FImageIndex = index; }

    bool Expanded() const { return FExpanded; }
    void SetExpanded(bool expanded) { FExpanded = expanded; }
    // This node and every node below it.
    void SetExpandedAll(bool expanded);

    TNodGrpData& Data() { return FData; }
    const TNodGrpData& Data() const { return FData; }

private:
    TKestoLogNode* FParent = nullptr;
    std::vector<std::unique_ptr<TKestoLogNode>> FChildren;
    std::array<QString, KestoLogTreeColumnCount> FTexts;
    int FImageIndex = -1;
    bool FExpanded = false;
    TNodGrpData FData;
};

// Every node below `root` in tree order (parents before their children),
// collapsed ones included.
template <typename Visit>
void ForEachLogNode(const TKestoLogNode& root, Visit&& visit)
{
    for (const auto& child : root.Children())
    {
        visit(*child);
        ForEachLogNode(*child, visit);
    }
}
