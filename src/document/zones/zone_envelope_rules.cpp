/*
 * Works out default insulation and window conductances for a zone, judges which windows are
 * efficient, and fills a zone's envelope from a few figures. Insulation defaults come from
 * reference tables looked up by climate, main heating source and, for roofs, roof type; the Apply
 * methods then write them into the zone. Window checks go by side: a side number picks the type,
 * conductance and area tags, and the result is compared with a reference that depends on station
 * and mounting. QuickSetup stands apart and writes areas directly.
 */
#include "document/core/engine_services.h"
#include "document/core/site_code_converters.h"
#include "document/core/value_checks.h"
#include "document/zones/zone_sections.h"
#include "document/zones/zone_study_values.h"
#include "framework/base/number_format.h"

#include <QStringView>

#include <cmath>

namespace
{

// The reference tables take the main heating sources in this order, from
// electricity on.
enum TMainSource
{
    msElectricity = OrvReference::chsElectricity,
    // The values follow on from chsElectricity by one each and are passed to the look-ups as plain
    // integers, so inserting or moving a name would select another table entry.
    msNaturalGas,
    msPropane,
    msFuelOil,
    msHeatPump,
    msOther,
};

int MainSource(int EnergyId)
{
    switch (EnergyId) {
    case 1411:
        return msElectricity;
    case 1412:
        return msNaturalGas;
    case 1413:
        return msPropane;
    case 1414:
        return msFuelOil;
    case 1416:
        return msHeatPump;
    default:
        // Codes outside the list, 0 for an unset type among them, count as the other source.
        return msOther;
    }
}

struct TClimate
{
    int Province;
    int Region;
};

// A new construction's climate comes from its region code; an existing
// building's from the reference city of its station.
TClimate NewConstructionClimate(const TXMLZone& Zone)
{
    const int code = StudyWeatherRegion(Zone);
    return {static_cast<int>(ProvinceCodeToProvince(code)), static_cast<int>(RegionCodeToRegion(code))};
}

TClimate QuebecClimate(TOrvReferenceCity City)
{
    return {OrvReference::pvQuebec, ReferenceData().GetQuebecRegion(static_cast<int>(City))};
}

// Unless Force, a value that the user changed stays; a failed lookup
// writes nothing.
bool ApplyInsulation(TXMLElementVokelle& Element, bool Force, double Default)
{
    if ((Force || !Element.Get_PropChanged()) && Default >= 0)
        Element.Set_ValueDouble(Default);
    // True is returned whether or not a value was written, so it does not tell a caller that the
    // element changed.
    return true;
}

// The four orientations in the order N, E, S, W.
constexpr int SideN = 0;
constexpr int SideE = 1;
constexpr int SideS = 2;
constexpr int SideW = 3;
// Indexed with SideN to SideW, like the two arrays after it; all three must keep the same order,
// or a type would be matched with another side's conductance or area.
const QStringView WindowTypeTags[] = {u"ZonesWindowTypeN", u"ZonesWindowTypeE", u"ZonesWindowTypeS",
                                      u"ZonesWindowTypeW"};
const QStringView WindowUTags[] = {u"ZonesWindowUN", u"ZonesWindowUE", u"ZonesWindowUS", u"ZonesWindowUW"};
const QStringView WindowAreaTags[] = {u"ZonesWindowAreaN", u"ZonesWindowAreaE", u"ZonesWindowAreaS",
                                      u"ZonesWindowAreaW"};

constexpr int UserGlazing = 1399;

double GlazingConductance(int Type)
{
    switch (Type) {
    case 1310:
    case 1313:
        return 0.556508180436128;
    case 1311:
    case 1314:
        return 0.48254190328955404;
    case 1312:
    case 1315:
        return 0.4508420702267366;
    case 1316:
        return 0.42442554267438876;
    case 1317:
    case 1319:
    case 1320:
        return 0.2941040067494727;
    case 1318:
    case 1321:
        return 0.23246544246066106;
    case 1322:
        return 0.3856813022642786;
    case 1323:
        return 0.31523722879135097;
    default:
        // Marks a type without a known conductance. Callers must test for it, as an upper bound
        // alone would let -1 through as a very good window.
        return -1;
    }
}

}  // namespace

// ---- insulation ----

double TXMLZone::GetDefaultRoofInsulation()
{
    const int source = MainSource(Get_ZonesCVCMainEnergyType()->ValueAsInteger(0));
    const int roof = static_cast<int>(RoofTypeCodeToRoofType(Get_ZonesRoofType()->ValueAsInteger(0)));
    const TClimate climate =
        IsNewConstruction(*this)
            ? NewConstructionClimate(*this)
            : QuebecClimate(WeatherStationCodeToReferenceCity(StudyWeatherStation(*this)));
    return Round2(ReferenceData().GetRoofIsolation(climate.Province, climate.Region, source, roof));
}

double TXMLZone::GetDefaultWallInsulation()
{
    const int source = MainSource(Get_ZonesCVCMainEnergyType()->ValueAsInteger(0));
    const TClimate climate = IsNewConstruction(*this)
                                 ? NewConstructionClimate(*this)
                                 : QuebecClimate(WeatherCityCodeToReferenceCity(StudyWeatherStation(*this)));
    return Round2(ReferenceData().GetWallIsolation(climate.Province, climate.Region, source));
}

bool TXMLZone::ApplyDefaultRoofInsulation(bool Force)
{
    return ApplyInsulation(*Get_ZonesRoofIsolation(), Force, GetDefaultRoofInsulation());
}

bool TXMLZone::ApplyDefaultWallInsulation(bool Force)
{
    return ApplyInsulation(*Get_ZonesWallIsolation(), Force, GetDefaultWallInsulation());
}

// ---- windows ----

double TXMLZone::WindowU(int Side)
{
    const int type = Value(WindowTypeTags[Side])->ValueAsInteger(0);
    // Only type 1399 uses the conductance entered for that side; with another type the entered
    // value is ignored in favour of the table.
    return type == UserGlazing ? Value(WindowUTags[Side])->ValueAsDouble(0) : GlazingConductance(type);
}

double TXMLZone::GetWindowUN()
{
    return WindowU(SideN);
}

double TXMLZone::GetWindowUE()
{
    return WindowU(SideE);
}

double TXMLZone::GetWindowUS()
{
    return WindowU(SideS);
}

double TXMLZone::GetWindowUW()
{
    return WindowU(SideW);
}

double TXMLZone::GetReferenceWindowU()
{
    const bool mounted = Get_ZonesWindowsMountType()->ValueAsInteger(0) == 3401;
    if (StudyWeatherStation(*this) == 15)
        return mounted ? 0.33507351 : 0.3548139;
    return mounted ? 0.39467392 : 0.53829616;
}

bool TXMLZone::IsEfficientWindow(int Side)
{
    // An unknown glazing (-1) is no efficient one.
    const double u = WindowU(Side);
    // A side without window area is not efficient. With the reference 0.53829616 the bound is
    // about 0.4845, so type 1311 at 0.4825 passes and type 1310 at 0.5565 does not.
    return Value(WindowAreaTags[Side])->ValueAsDouble(0) > 0 && u >= 0 && u <= 0.9 * GetReferenceWindowU();
}

bool TXMLZone::IsEfficientWindowN()
{
    return IsEfficientWindow(SideN);
}

bool TXMLZone::IsEfficientWindowE()
{
    return IsEfficientWindow(SideE);
}

bool TXMLZone::IsEfficientWindowS()
{
    return IsEfficientWindow(SideS);
}

bool TXMLZone::IsEfficientWindowW()
{
    return IsEfficientWindow(SideW);
}

int TXMLZone::GetEfficientWindowCount()
{
    int count = 0;
    // Counts sides, not windows, so the result runs from 0 to 4.
    for (int side : {SideN, SideE, SideS, SideW})
        count += IsEfficientWindow(side) ? 1 : 0;
    return count;
}

// ---- quick set-up ----

void TXMLZone::QuickSetup(int WindowPercent, bool Perimeter, double FloorArea, double RoofArea,
                          double SlabArea)
{
    Get_ZonesArea()->Set_ValueDouble(FloorArea);
    // Four equal walls are derived from the floor area alone. A floor of 50 gives a side figure of
    // about 70.7, a wall of 71 and, at 40 percent, a window of 28.
    const double side = std::sqrt(FloorArea) * 10;
    const auto wall = static_cast<double>(Round(side));
    const auto window = static_cast<double>(Round(WindowPercent / 100.0 * side));
    for (TXMLElementVokelle* area :
         {Get_ZonesWallAreaN(), Get_ZonesWallAreaS(), Get_ZonesWallAreaE(), Get_ZonesWallAreW()})
        area->Set_ValueDouble(wall);
    for (TXMLElementVokelle* area :
         {Get_ZonesWindowAreaN(), Get_ZonesWindowAreaS(), Get_ZonesWindowAreaE(), Get_ZonesWindowAreaW()})
        area->Set_ValueDouble(window);
    // Without Perimeter the heating type already stored is left as it is.
    if (Perimeter)
        SetPerimeterHeatingType(1471);
    Get_ZonesRoofArea()->Set_ValueDouble(RoofArea);
    Get_ZonesSlabOnGradeArea()->Set_ValueDouble(SlabArea);
    // A slab area of 0 sets the no-contact flag and a positive one the slab flag, so the area and
    // its two flags are written together.
    Get_ZonesSoilContactNone()->Set_ValueBoolean(SlabArea == 0);
    Get_ZonesSoilContactSlab()->Set_ValueBoolean(SlabArea > 0);
}
