/*
 * Works out the figures a study takes by default for hot-water efficiency, roof and wall
 * insulation and proposed exterior lighting power, and writes them into its elements. The
 * GetDefault methods turn an unusable lookup answer into NoStudyDefault, and the SetDefault
 * methods test for that marker before writing, so a failed lookup leaves the stored value in
 * place. Lighting differs in that it needs both studies of the pair.
 */
#include "document/building/study_record.h"

#include "document/core/code_converters.h"
#include "document/core/document_navigation.h"
#include "document/core/engine_services.h"
#include "framework/base/number_format.h"
#include "framework/base/orv_types.h"

#include <cmath>

namespace
{

// To 0.01, halves to the even neighbour.
double RoundCentsToEven(double Value)
{
    // 0.125 becomes 12.5, then 12, and gives 0.12, while 0.375 becomes 37.5, then 38, and gives
    // 0.38.
    return static_cast<double>(Round(Value * 100)) / 100;
}

TOrvProjectType ProjectTypeOf(bool NewConstruction)
{
    return NewConstruction ? TOrvProjectType::ptNewConstruction : TOrvProjectType::ptExistingBuilding;
}

// Rank of an exterior lighting type: the order in which the types save
// energy, 0 for a type of no rank.
int LightingRank(int Type)
{
    // The codes are not in rank order: type 2 ranks above type 3.
    switch (Type) {
    case 1:
        return 1;
    case 2:
        return 3;
    case 3:
        return 2;
    default:
        return 0;
    }
}

// Province and region of the study's climate, as the reference tables
// take them.
struct TClimate
{
    int Province;
    int Region;
};

TClimate ClimateOf(TXMLEtudeContainer& Study)
{
    TXMLEC_WeatherData* weather = Study.Get_WeatherData();
    // For new construction the weather element supplies one region code, from which both province
    // and region are derived. Otherwise it supplies a station code, which leads through a
    // reference city to a region of Quebec.
    if (Study.Get_New()->Get_ValueBoolean()) {
        const int region = weather->PEBCValueAsInteger(0);
        return {static_cast<int>(ProvinceCodeToProvince(region)),
                static_cast<int>(RegionCodeToRegion(region))};
    }
    const TOrvReferenceCity city = WeatherStationCodeToReferenceCity(weather->ValueAsInteger(0));
    return {OrvReference::pvQuebec, ReferenceData().GetQuebecRegion(static_cast<int>(city))};
}

double InsulationDefault(double Answer)
{
    // An answer of 0 counts as no default here, unlike in GetDefaultDHWEfficiency, which passes 0
    // on.
    return Answer > 0 ? RoundCentsToEven(Answer) : TXMLEtudeContainer::NoStudyDefault;
}

// Unless Force, a value the user entered stays.
bool KeepsUserValue(const TXMLElementVokelle& Element, bool Force)
{
    return !Force && Element.Get_PropChanged();
}

void WriteDefault(TXMLElementVokelle& Element, double Default)
{
    if (Default != TXMLEtudeContainer::NoStudyDefault)
        Element.Set_ValueDouble(Default);
}

}  // namespace

double TXMLEtudeContainer::GetDefaultDHWEfficiency()
{
    const TOrvHeatingSource source = DhwEnergyCodeToSource(Get_DHWEnergy()->ValueAsInteger(0));
    const TOrvProjectType type = ProjectTypeOf(Get_New()->Get_ValueBoolean());
    const double efficiency = ReferenceData().GetDefaultHeatingSystemEfficiency(type, source);
    // A failed lookup answers -1: no default rather than -100.
    if (efficiency < 0)
        return NoStudyDefault;
    // The table figure is inverted into a percentage, so 1.25 gives 1 / 1.25 * 100 = 80. Zero is
    // answered directly to avoid dividing by it.
    return efficiency == 0 ? 0 : RoundCentsToEven(1 / efficiency * 100);
}

bool TXMLEtudeContainer::SetDefaultDHWEfficiency()
{
    const double efficiency = GetDefaultDHWEfficiency();
    // True is also the answer when there is no default and nothing was written, so callers cannot
    // tell the two cases apart.
    if (efficiency == NoStudyDefault)
        return true;
    TXMLElementVokelle* element = Get_DHWEfficiency();
    // Only electricity has its Mod flag cleared, in line with CheckValues, which holds electric
    // hot water to the default.
    if (DhwEnergyCodeToSource(Get_DHWEnergy()->ValueAsInteger(0)) == TOrvHeatingSource::hsElectricity)
        element->Set_Mod(false);
    element->Set_DefModValueDouble(efficiency);
    return true;
}

double TXMLEtudeContainer::GetDefaultRoofInsulation()
{
    // The lookup takes electricity as heating source whatever the study uses, as the wall lookup
    // does; only climate and roof type vary.
    const TClimate climate = ClimateOf(*this);
    const int roof = static_cast<int>(RoofTypeCodeToRoofType(Get_RoofsType()->ValueAsInteger(0)));
    return InsulationDefault(ReferenceData().GetRoofIsolation(climate.Province, climate.Region,
                                                              OrvReference::chsElectricity, roof));
}

double TXMLEtudeContainer::GetDefaultWallInsulation()
{
    const TClimate climate = ClimateOf(*this);
    return InsulationDefault(
        ReferenceData().GetWallIsolation(climate.Province, climate.Region, OrvReference::chsElectricity));
}

bool TXMLEtudeContainer::SetDefaultRoofInsulation(bool Force)
{
    TXMLElementVokelle* element = Get_RoofsIsolation();
    if (!KeepsUserValue(*element, Force))
        WriteDefault(*element, GetDefaultRoofInsulation());
    return true;
}

bool TXMLEtudeContainer::SetDefaultWallInsulation(bool Force)
{
    TXMLElementVokelle* element = Get_WallsIsolation();
    if (!KeepsUserValue(*element, Force))
        WriteDefault(*element, GetDefaultWallInsulation());
    return true;
}

// May be called on either study of the pair, as the result goes to the proposed one in both cases.
// It returns false, with nothing written, for new construction, without a companion or without a
// usable power.
bool TXMLEtudeContainer::SetProposedExteriorLightingPower()
{
    if (Get_New()->ValueAsBoolean(false))
        return false;
    auto* other = dynamic_cast<TXMLEtudeContainer*>(FindCompanionEtude(this));
    if (!other)
        return false;
    const bool isReference = IsInReferenceBuilding(this);
    TXMLEtudeContainer* reference = isReference ? this : other;
    TXMLEtudeContainer* proposed = isReference ? other : this;
    const int oldRank = LightingRank(reference->Get_ExtLightingType()->ValueAsInteger(0));
    const int newRank = LightingRank(proposed->Get_ExtLightingType()->ValueAsInteger(0));
    const double power = reference->Get_ExtLightingPower()->ValueAsDouble(0);
    const double percentage = proposed->Get_ExtLightingPct()->ValueAsDouble(0);
    // Power and old rank come from the reference study, percentage and new rank from the proposed
    // one.
    const double computed =
        ReferenceData().GetComputedExteriorLightingPower(oldRank, newRank, percentage, power);
    // A failed lookup, and a full replacement toward a lower rank (no
    // quotient), answer no power.
    if (computed < 0 || !std::isfinite(computed))
        return false;
    // One decimal is kept, so 12.25 is stored as 12.3.
    proposed->Get_ExtLightingPower()->Set_ValueDouble(RoundHalfAwayFromZero(computed, 1));
    return true;
}
