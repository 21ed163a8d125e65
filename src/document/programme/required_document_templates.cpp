/*
 * Gives the document templates their class and searches their tree, downwards through nested lists
 * and upwards through parent nodes.
 */
#include "document/programme/required_document_templates.h"

// The vector is made on each call, so templates added afterwards are not in one already taken.
std::vector<TXMLRequiredDocumentTemplate*> TXMLRequiredDocumentTemplateList::Items() const
{
    return FItems.Owner()->ChildElementsAs<TXMLRequiredDocumentTemplate>(u"RequiredDocumentTemplate");
}

TXMLNodeFactory TXMLRequiredDocumentTemplates::FactoryFor(QStringView tag) const
{
    return tag == u"RequiredDocumentTemplate" ? &TXMLNodeFactoryOf<TXMLRequiredDocumentTemplate>
                                              : IXMLRequiredDocumentTemplates::FactoryFor(tag);
}

TXMLRequiredDocumentTemplate* TXMLRequiredDocumentTemplates::FindTemplate(int ID) const
{
    // If template 1 holds a nested 5 and a later top-level template is also 5, the nested one is
    // returned.
    for (TXMLRequiredDocumentTemplate* item : FTemplateList.Items()) {
        if (item->Get_ID() == ID)
            return item;
        if (const TXMLRequiredDocumentTemplates* nested = item->FindRequiredDocumentTemplates())
            if (TXMLRequiredDocumentTemplate* found = nested->FindTemplate(ID))
                return found;
    }
    return nullptr;
}

TXMLRequiredDocumentTemplates* TXMLRequiredDocumentTemplate::FindRequiredDocumentTemplates() const
{
    return FindChild<TXMLRequiredDocumentTemplates>(u"RequiredDocumentTemplates");
}

bool TXMLRequiredDocumentTemplate::HasNestedTemplates() const
{
    const TXMLRequiredDocumentTemplates* nested = FindRequiredDocumentTemplates();
    return nested && nested->Get_TemplateList().Count() > 0;
}

TXMLRequiredDocumentTemplate* TXMLRequiredDocumentTemplate::Get_ParentTemplate() const
{
    // The direct parent is the list element, its parent the owner. For a list under the root or in
    // a catalogue measure the owner is of another class and the cast gives null.
    TXMLNode* list = ParentNode();
    TXMLNode* owner = list ? list->ParentNode() : nullptr;
    return dynamic_cast<TXMLRequiredDocumentTemplate*>(owner);
}
