/*
 * Keeps the dependent values of a building in step when one of its elements is written. Each
 * override stores its own value through the base class and also updates what hangs on it: a
 * sibling found by tag in the shared XML tree, the parent study, or the element's own PEBC side. A
 * sibling that cannot be found is skipped quietly. Insulation and window factors come from the
 * reference data, after the list code has been converted to an index. The weather station resolves
 * its region before storing anything, because that step can throw.
 */
#include "document/building/typed_value_elements.h"

#include "document/building/study_record.h"
#include "document/core/code_converters.h"
#include "document/core/document_host.h"
#include "document/core/engine_services.h"
#include "document/core/item_list.h"
#include "document/core/nuv_exception.h"
#include "document/core/value_checks.h"

#include <cmath>

namespace
{

// The 45-degree sector of an azimuth in whole degrees; north (3701) takes
// everything outside 23..337, negative and full turns included.
int OrientationOfAzimuth(double Azimuth)
{
    // Dropping the fraction first decides the edges: 337.9 counts as 337, and (337 - 23) / 45
    // truncates to 6, giving 3708. Likewise 67.9 still gives 3702, while 68 gives 3703.
    const double degrees = std::trunc(Azimuth);
    if (degrees < 23 || degrees > 337)
        return 3701;
    return 3702 + static_cast<int>((degrees - 23) / 45);
}

// Gives the middle direction of a sector, so 3703 becomes 90. North and identifiers outside the
// range both become 0.
double AzimuthOfOrientation(double Orientation)
{
    const double id = std::trunc(Orientation);
    return id >= 3702 && id <= 3708 ? (id - 3701) * 45 : 0;
}

// Null when the element has no parent or the node found is not a value element; callers take that
// as nothing to update.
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
    // Written raw because the orientation's own Set_ValueDouble writes back to the azimuth: 80
    // degrees lies in 3703, and the return trip would turn it into 90.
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

void TXMLEC_DHW_Energy::Set_ValueDouble(double value)
{
    // Compared before the base call, which replaces the old value. Writing the same energy again
    // therefore does not reset the study's efficiency.
    const bool changed = value != Get_ValueDouble();
    TXMLElementVokelle::Set_ValueDouble(value);
    if (!changed)
        return;
    if (auto* study = dynamic_cast<TXMLEtudeContainer*>(ParentNode()))
        study->SetDefaultDHWEfficiency();
}

void TXMLEC_WeatherData::Set_ValueDouble(double value)
{
    const TOrvReferenceCity city = WeatherCityCodeToReferenceCity(RoundToInteger(value));
    const int region = ReferenceData().GetQuebecRegion(static_cast<int>(city));
    // Both throws below come before the first write, so a refused city or a missing list leaves
    // the element unchanged. Region 2 reads list item 4052.
    if (region >= 0) {
        if (region < 1 || region > 3)
            throw eNuvException(QStringLiteral("Région invalide pour le Québec"));
        const int id = 4050 + region;
        const IOrvDocumentHost* host = OrvDocumentHost();
        const TOrvItemList* list = host ? host->GetListByName(QStringLiteral("WeatherRegions")) : nullptr;
        if (!list)
            throw EOrvException(QStringLiteral("Liste WeatherRegions non existante"));
        const TOrvItemOfList entry = list->GetItemByID(id);
        Set_PEBCValueDouble(entry.ID);
        Set_PEBCValue(entry.Description);
    }
    TXMLElementVokelle::Set_ValueDouble(value);
}

// Goes down from the root through "VocationItem" and "Etude", and gives up with null at the first
// missing step, so callers must test the result.
const TXMLEC_DistributionNetwork* ReferenceDistributionNetwork(const TXMLNode& Element)
{
    if (!Element.OwnerDocument())
        return nullptr;
    TXMLNode* root = Element.OwnerDocument()->DocumentElement();
    TXMLNode* reference = root ? root->FindChildNode(u"VocationItem") : nullptr;
    TXMLNode* study = reference ? reference->FindChildNode(u"Etude") : nullptr;
    return study ? study->FindChild<TXMLEC_DistributionNetwork>(u"DistributionNetwork") : nullptr;
}

bool TXMLEC_DHW_Energy::IsOilWithNetwork() const
{
    if (ValueAsInteger(0) != 1004)
        return false;
    const TXMLEC_DistributionNetwork* network = ReferenceDistributionNetwork(*this);
    return network && network->IsNetworkCodeNot21();
}

namespace
{

// A negative answer is a failed lookup (no engine project yet): nothing is
// written then.
void WriteReferenceValue(const TXMLNode& Element, QStringView Tag, double Value)
{
    if (Value < 0)
        return;
    // Uses the virtual Set_ValueDouble, unlike the raw writes of the azimuth pair, so an override
    // on the target runs too.
    if (TXMLElementVokelle* target = Sibling(Element, Tag))
        target->Set_ValueDouble(Value);
}

}  // namespace

void TXMLEC_BasementWallIsolation::Set_ValueDouble(double value)
{
    const bool changed = value != Get_ValueDouble();
    TXMLElementVokelle::Set_ValueDouble(value);
    // ValueAsId is read after the base call, so this tests the new choice. Switching to none
    // leaves the last factor in place.
    if (!changed || ValueAsId() == 1599)
        return;
    // FactorTag is virtual so that a subclass can reuse this logic for a sibling with another
    // name.
    WriteReferenceValue(*this, FactorTag(),
                        ReferenceData().GetOutsideSurfaceThermTransFactor(
                            OrvReference::estUgWall, BasementWallIsolationCodeToIndex(ValueAsId())));
}

void TXMLEC_SlabOnGradeIsolation::Set_ValueDouble(double value)
{
    const bool changed = value != Get_ValueDouble();
    TXMLElementVokelle::Set_ValueDouble(value);
    if (!changed || ValueAsId() == 1699)
        return;
    WriteReferenceValue(*this, FactorTag(),
                        ReferenceData().GetOutsideSurfaceThermTransFactor(
                            OrvReference::estSoilFloor, SlabOnGradeIsolationCodeToIndex(ValueAsId())));
}

void TXMLEC_WindowType::Set_ValueDouble(double value)
{
    const bool changed = value != Get_ValueDouble();
    TXMLElementVokelle::Set_ValueDouble(value);
    const QString name = LocalName();
    if (!changed || ValueAsId() == 1399 || name.isEmpty())
        return;
    // The last letter of the name picks the facade, in either case; with another ending the type
    // is stored and no factor is written.
    const QString facade = name.right(1).toUpper();
    if (facade != u"N" && facade != u"E" && facade != u"S" && facade != u"W")
        return;
    // "WindowTypeE" -> "Window", "ZonesWindowTypeE" -> "ZonesWindow".
    const QString prefix = name.chopped(1).endsWith(u"Type") ? name.chopped(5) : QStringLiteral("Window");
    const int glass = WindowTypeCodeToGlassIndex(ValueAsId());
    // The two writes are independent, so a failed conductance lookup does not hold back the CARS
    // value.
    WriteReferenceValue(*this, QString(prefix + u'U' + facade),
                        ReferenceData().GetGlassConductance(glass, OrvReference::wtFixedNoFrame));
    WriteReferenceValue(*this, QString(prefix + QStringLiteral("CARS") + facade),
                        ReferenceData().GetGlassCars(glass, OrvReference::wtFixedNoFrame));
}
