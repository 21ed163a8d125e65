#include "document/programme/project_record.h"

#include "document/building/vocation.h"

TXMLDerogation* TXMLDerogationList::FindByID(const QString& ID) const
{
    for (int i = 0; i < Count(); ++i)
        if (Get_Item(i)->Get_ID() == ID)
            return Get_Item(i);
    return nullptr;
}

void TXMLDerogationList::RemoveUnused()
{
    for (int i = Count() - 1; i >= 0; --i)
        if (Get_Item(i)->Get_Value() == 0)
            FItems.Delete(i);
}

int TXMLDerogationList::CountUsed() const
{
    int count = 0;
    for (int i = 0; i < Count(); ++i)
        if (Get_Item(i)->Get_Value() > 0)
            ++count;
    return count;
}

TXMLEC_DistributionNetwork* TXMLVeltaProject::Get_DistributionNetwork()
{
    TXMLNode* project = ParentNode();
    auto* root = project ? dynamic_cast<TXMLVocationContainer*>(project->ParentNode()) : nullptr;
    TXMLEtudeContainer* study = root ? root->ReferenceStudy() : nullptr;
    return study ? study->Get_DistributionNetwork() : nullptr;
}

TXMLNodeFactory TXMLProject::FactoryFor(QStringView tag) const
{
    if (tag == u"Derogation")
        return &TXMLNodeFactoryOf<TXMLDerogation>;
    if (tag == u"ProgOrvInfo")
        return &TXMLNodeFactoryOf<TXMLProgOrvInfo>;
    return IXMLProject::FactoryFor(tag);
}
