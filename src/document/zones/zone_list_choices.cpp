/*
 * Writes a coded choice into an element as a number with a readable text. The text comes from the
 * host's list that bears the element's local name, and the default choice goes through the same
 * write.
 */
#include "document/zones/zone_list_choices.h"

#include "document/core/document_host.h"
#include "document/core/item_list.h"
#include "document/core/xml_element_vokelle.h"
#include "framework/localization/velta_localizer.h"

namespace
{

const TOrvItemList* ListOf(const TXMLElementVokelle& Element)
{
    const IOrvDocumentHost* host = OrvDocumentHost();
    // Without a host there are no lists, which callers treat like an unknown list name.
    return host ? host->GetListByName(Element.LocalName()) : nullptr;
}

}  // namespace

void WriteListChoice(TXMLElementVokelle& Element, int Id)
{
    Element.Set_ValueDouble(Id);
    const TOrvItemList* list = ListOf(Element);
    if (!list)
        return;
    const TOrvItemOfList entry = list->GetItemByID(Id);
    const bool english = VeltaLocalizer().GetCurrentLangueID() == TKestoLangue::klEN;
    Element.Set_Value(english ? entry.DescriptionEn : entry.Description);
}

void WriteListDefault(TXMLElementVokelle& Element)
{
    if (const TOrvItemList* list = ListOf(Element))
        WriteListChoice(Element, list->DefaultID());
}
