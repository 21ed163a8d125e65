#include "document/building/typed_value_elements.h"

#include "document/core/document_host.h"
#include "document/core/item_list.h"

#include <cmath>

namespace
{

// The 45-degree sector of an azimuth in whole degrees; north (3701) takes
// everything outside 23..337, negative and full turns included.
int OrientationOfAzimuth(double Azimuth)
{
    const double degrees = std::trunc(Azimuth);
    if (degrees < 23 || degrees > 337)
        return 3701;
    return 3702 + static_cast<int>((degrees - 23) / 45);
}

double AzimuthOfOrientation(double Orientation)
{
    const double id = std::trunc(Orientation);
    return id >= 3702 && id <= 3708 ? (id - 3701) * 45 : 0;
}

TXMLElementVokelle* Sibling(const TXMLNode& Element, QStringView Tag)
{
    TXMLNode* parent = Element.ParentNode();
    return parent ? dynamic_cast<TXMLElementVokelle*>(parent->ChildNode(Tag)) : nullptr;
}

}  // namespace

void TXMLEC_BldgAzimuth::Set_ValueDouble(double value)
{
    TXMLElementVokelle::Set_ValueDouble(value);
    TXMLElementVokelle* orientation = Sibling(*this, u"BldgOrientation");
    if (!orientation)
        return;
    const int sector = OrientationOfAzimuth(value);
    orientation->Set_RawValueDouble(sector);
    // The description goes in without an event of its own; without the
    // list (no controller) the text is left as it is.
    IOrvDocumentHost* host = OrvDocumentHost();
    if (const TOrvItemList* list = host ? host->GetListByName(QStringLiteral("BldgOrientation")) : nullptr)
        orientation->ChildNode(u"Value")->SetText(list->GetItemByID(sector).Description);
    orientation->Set_RawValueDouble(sector);
}

void TXMLEC_BldgOrientation::Set_ValueDouble(double value)
{
    TXMLElementVokelle::Set_ValueDouble(value);
    if (TXMLElementVokelle* azimuth = Sibling(*this, u"BldgAzimuth"))
        azimuth->Set_RawValueDouble(AzimuthOfOrientation(value));
}

bool TXMLEC_DHW_Energy::IsOilWithNetwork() const
{
    if (ValueAsInteger(0) != 1004 || !OwnerDocument())
        return false;
    // The network of the reference building's study.
    TXMLNode* root = OwnerDocument()->DocumentElement();
    TXMLNode* reference = root ? root->FindChildNode(u"VocationItem") : nullptr;
    TXMLNode* study = reference ? reference->FindChildNode(u"Etude") : nullptr;
    const auto* network =
        study ? study->FindChild<TXMLEC_DistributionNetwork>(u"DistributionNetwork") : nullptr;
    return network && network->IsNetworkCodeNot21();
}
