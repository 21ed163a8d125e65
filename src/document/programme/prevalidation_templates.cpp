/*
 * Navigates the tree of check templates, where a list element holds templates and a template may
 * hold a nested list. Nested lists are looked up without being created, and a template's parent is
 * found two levels up, past the list element.
 */
#include "document/programme/prevalidation_templates.h"

TXMLNodeFactory TXMLPrevalidationTemplates::FactoryFor(QStringView tag) const
{
    return tag == u"PrevalidationTemplate" ? &TXMLNodeFactoryOf<TXMLPrevalidationTemplate>
                                           : IXMLPrevalidationTemplates::FactoryFor(tag);
}

TXMLPrevalidationTemplate* TXMLPrevalidationTemplates::FindTemplate(int ID) const
{
    for (TXMLNode* child : ChildElements()) {
        if (!child->HasLocalName(u"PrevalidationTemplate"))
            continue;
        auto* found = As<TXMLPrevalidationTemplate>(child);
        if (found->Get_ID() == ID)
            return found;
        // Depth first: if template 5 holds a 7 and another 7 follows template 5, the nested one is
        // returned.
        if (const TXMLPrevalidationTemplates* nested = found->NestedTemplates())
            if (TXMLPrevalidationTemplate* deeper = nested->FindTemplate(ID))
                return deeper;
    }
    return nullptr;
}

TXMLPrevalidationTemplates* TXMLPrevalidationTemplate::NestedTemplates() const
{
    return dynamic_cast<TXMLPrevalidationTemplates*>(FindChildNode(u"PrevalidationTemplates"));
}

bool TXMLPrevalidationTemplate::HasNestedTemplates() const
{
    const TXMLPrevalidationTemplates* nested = NestedTemplates();
    // An empty list element counts as having no nested templates.
    return nested && nested->FindChildNode(u"PrevalidationTemplate");
}

TXMLPrevalidationTemplate* TXMLPrevalidationTemplate::Get_ParentTemplate() const
{
    TXMLNode* list = ParentNode();
    return list ? dynamic_cast<TXMLPrevalidationTemplate*>(list->ParentNode()) : nullptr;
}
