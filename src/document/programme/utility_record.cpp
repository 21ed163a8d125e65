/*
 * Connects the programme record to the document that holds it. Root() casts that document's root
 * element and Study() asks it for the reference study; both throw instead of returning null, so
 * their callers use the result unchecked.
 */
#include "document/programme/utility_record.h"

#include "document/core/value_checks.h"
#include "framework/base/orv_exception.h"

TXMLNodeFactory TXMLVeltaProject::FactoryFor(QStringView tag) const
{
    // The base section does the rest; this tag is handled first so that its nodes are created as
    // TXMLZqProject.
    if (tag == u"PMEProject")
        return &TXMLNodeFactoryOf<TXMLZqProject>;
    return IXMLVeltaProject::FactoryFor(tag);
}

int TXMLVeltaProject::Get_AcceptedAdm()
{
    return Root()->Get_AcceptedAdm();
}

void TXMLVeltaProject::Set_AcceptedAdm(int value)
{
    Root()->Set_AcceptedAdm(value);
}

void TXMLVeltaProject::CheckBuildingCategory()
{
    TXMLElementVokelle* category = Get_BuildingCategory();
    CheckListChoiceOrDefault(*category, category->LocalName(), false);
}

TXMLVocationContainer* TXMLVeltaProject::Root()
{
    // The record belongs to the document that holds it: a template or an
    // imported document answers for itself, never for the open project.
    auto* root =
        OwnerDocument() ? dynamic_cast<TXMLVocationContainer*>(OwnerDocument()->DocumentElement()) : nullptr;
    // Also reached when the root element is of another class, since the cast then gives null.
    if (!root)
        throw EOrvException(QStringLiteral("Le programme « Velta » n'est pas dans un document de projet"));
    return root;
}

TXMLEtudeContainer* TXMLVeltaProject::Study()
{
    TXMLEtudeContainer* study = Root()->ReferenceStudy();
    if (!study)
        throw EOrvException(QStringLiteral("Le document n'a pas de bâtiment de référence"));
    return study;
}
