/*
 * Walks a template subtree down to its childless nodes and, where a default is found, stores it
 * both as text and as the one remaining attribute. The value is copied out first, because the
 * attributes it came from are then removed.
 */
#include "document/core/template_defaults.h"

#include "document/core/xml_node.h"

std::optional<QString> PickDefaultAttribute(const TXMLNode& Node, bool PreferNew)
{
    static constexpr QStringView newFirst[] = {u"New", u"Exist", u"Def"};
    static constexpr QStringView existFirst[] = {u"Exist", u"New", u"Def"};
    for (QStringView name : PreferNew ? newFirst : existFirst) {
        if (!Node.HasAttribute(name))
            continue;
        QString text = Node.Attribute(name);
        // With an empty "New" and "Def" at 5, PreferNew gives nothing and the node stays
        // untouched.
        if (text.isEmpty())
            return std::nullopt;
        return text;
    }
    return std::nullopt;
}

void ApplyTemplateDefaults(TXMLNode& Node, bool PreferNew)
{
    if (Node.HasChildNodes()) {
        for (TXMLNode* child : Node.ChildElements())
            ApplyTemplateDefaults(*child, PreferNew);
        return;
    }
    const std::optional<QString> value = PickDefaultAttribute(Node, PreferNew);
    if (!value)
        return;
    Node.RemoveAttribute(u"New");
    Node.RemoveAttribute(u"Exist");
    Node.SetAttribute(u"Def", *value);
    Node.SetText(*value);
}
