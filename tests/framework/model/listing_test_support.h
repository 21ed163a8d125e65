#pragma once

#include "framework/base/orv_types.h"
#include "framework/model/tree_sink.h"
#include "support/process_state.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// Lines one per row, so that a failed comparison of listings reads as text.
inline std::string Text(const QStringList& lines)
{
    return lines.join(u'\n').toStdString();
}

using test_support::TCaptionLanguageScope;

// Records the nodes a variable list mirrors, for tests.
class TFakeTreeSink : public TOrvTreeSink
{
public:
    struct TRecord
    {
        TNode parent;
        QString text;
        int data;
    };

    void Clear() override
    {
        Nodes.clear();
        ++Clears;
    }

    TNode AddChild(TNode parent, const QString& text, int data) override
    {
        Nodes.push_back({parent, text, data});
        return static_cast<TNode>(Nodes.size()) - 1;
    }

    // Each node as its path from the top, "Root/Child/Grandchild".
    QStringList Paths() const
    {
        QStringList paths;
        for (const TRecord& node : Nodes) {
            const QString parentPath =
                node.parent == NoNode ? QString() : paths.at(node.parent) + u'/';
            paths << parentPath + node.text;
        }
        return paths;
    }

    std::vector<TRecord> Nodes;
    int Clears = 0;
};
