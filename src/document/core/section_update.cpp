/*
 * Brings an item in line with a template by walking the template's value elements, copying missing
 * ones whole and refreshing only the "Def" defaults of those already there.
 */
#include "document/core/section_update.h"

#include "document/core/xml_element_vokelle.h"
#include "document/core/xml_node.h"

namespace
{

void TakeDefault(const TXMLNode& Template, TXMLNode& Element, QStringView Tag)
{
    const TXMLNode* source = Template.FindChildNode(Tag);
    // Where the template has no default, the item's own "Def" stays as it was.
    if (source && source->HasAttribute(u"Def"))
        Element.ChildNode(Tag)->SetAttribute(u"Def", source->Attribute(u"Def"));
}

}  // namespace

void UpdateSection(const TXMLNode& Template, TXMLNode& Node, bool /*NewConstruction*/, bool /*Force*/)
{
    for (const TXMLNode* element : Template.ChildElements()) {
        if (!dynamic_cast<const TXMLElementVokelle*>(element))
            continue;
        const QString tag = element->LocalName();
        TXMLNode* own = Node.FindChildNode(tag);
        if (!own) {
            Node.AppendDeepCopy(*element);
            continue;
        }
        TakeDefault(*element, *own, u"ValueDouble");
        TakeDefault(*element, *own, u"Value");
    }
}
