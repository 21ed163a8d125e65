/*
 * Brings a zone back in line with the options of its category: quantities the category excludes
 * are set to 0 and a system it does not accept is taken off. The rules run one after the other on
 * the same zone, and the later ones ask for the system again, since an earlier one may have taken
 * it off.
 */
#include "document/building/vocation.h"
#include "document/zones/zone_sections.h"
#include "document/zones/zone_study_values.h"

namespace
{

bool IsPZIndOrAir(const TXMLCVC* System)
{
    return System && (System->IsPZKind() || System->IsIndKind() || System->IsAirKind());
}

// Another real zone of the building, in a category of another "Index",
// shares the zone's system while one of the two categories forbids it.
bool SharesSystemAcrossCategories(TXMLZone& Zone, TXMLZoneContainer& Category)
{
    TXMLZoneCategoryDataContainer* categories = ZoneCategoriesOf(Zone.GetVocation());
    if (!categories)
        return false;
    const QString system = Zone.Get_CVC();
    const int index = Category.Get_Index();
    const bool forbidden = Category.HasOption(u"NO_HVAC_SHARING");
    for (int c = 1; c < categories->Count(); ++c) {
        TXMLZoneContainer* other = categories->GetZoneCategory(c);
        // The zone's own category has the same "Index" and is passed over. Either side can forbid
        // the sharing, so a category without the option still counts when the zone's own has it.
        if (other->Get_Index() == index || !(forbidden || other->HasOption(u"NO_HVAC_SHARING")))
            continue;
        TXMLDataContainer* zones = other->Get_Data();
        for (int z = 1; z < zones->Count(); ++z)
            if (TXMLZone* zone = zones->Get_Zone(z); zone != &Zone && zone->PeekCVC() == system)
                return true;
    }
    return false;
}

}  // namespace

void TXMLZone::ApplyCategoryRules()
{
    TXMLZoneContainer* category = GetCategory();
    if (!category)
        return;
    const auto unassign = [this] { AssignHVACSystem(QString(), false); };
    if (category->HasOption(u"POOL")) {
        TXMLCVC* system = GetCVCSystem();
        if (IsPZIndOrAir(system))
            unassign();
        // The pointer was read before unassign, so the terminal type is cleared even when the
        // system has just gone.
        if (system && Get_ZonesCVCTerminalHeatingType()->ValueAsInteger(0) != 0)
            SetTerminalHeatingType(0);
    } else {
        Get_ZonesPoolArea()->Set_ValueDouble(0);
    }
    if (!category->HasOption(u"CORRIDOR")) {
        TXMLCVC* system = GetCVCSystem();
        if (system && system->IsIndKind() && Get_IsIndirectCVC() <= 0)
            unassign();
    }
    if (category->HasOption(u"CHAMBRE") && IsNewConstruction(*this) && IsPZIndOrAir(GetCVCSystem()))
        unassign();
    if (category->HasOption(u"NOCOOKING"))
        for (TXMLElementVokelle* number :
             {Get_ZonesCookingElectricPower(), Get_ZonesCookingNaturalGasPower(),
              Get_ZonesCookingPropanePower(), Get_ZonesCookingExhaustDevicesFlow()})
            number->Set_ValueDouble(0);
    if (category->HasOption(u"NOEXHAUST"))
        Get_ZonesEshaustDevicesFlow()->Set_ValueDouble(0);
    // Systems are compared as text, so a zone without one must not get here: its empty id would
    // equal that of other unserved zones.
    if (GetCVCSystem() && SharesSystemAcrossCategories(*this, *category))
        unassign();
}
