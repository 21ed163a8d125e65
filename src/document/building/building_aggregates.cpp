/*
 * Changes a building's zones, systems, plant or exterior lighting and reports how far the change
 * went. The public methods share one shape: pick the items, change their values by percent, by a
 * step in a table or to a given value, and feed a local TAggregate. Its count is returned and its
 * mean relative change goes out through AverageChange. The helpers in the unnamed namespace do the
 * picking and changing, so many methods are only a tag, a test and a range. Nothing is kept
 * between calls but the document itself, so a call works on what the earlier ones left.
 */
#include "document/building/building_item_values.h"
#include "document/building/building_sections.h"
#include "document/building/study_record.h"
#include "document/building/vocation.h"
#include "document/core/code_converters.h"
#include "document/core/engine_services.h"
#include "framework/base/format_settings.h"
#include "framework/base/number_format.h"
#include "framework/base/orv_exception.h"
#include "framework/base/string_list.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace
{

// What a member changed: the items counted and the sum of the relative
// changes of those whose former value was positive.
class TAggregate
{
public:
    // An item whose former value is 0 or less is counted but adds nothing to the sum, which avoids
    // a division by zero and pulls the mean down. For 10 to 11 and 0 to 5, the sum is 0.1 over two
    // items, a mean of 0.05.
    void Count(double Old, double New)
    {
        ++FCount;
        if (Old > 0)
            FSum += New / Old - 1;
    }
    // A change already given as a fraction.
    void CountFraction(double Fraction)
    {
        ++FCount;
        FSum += Fraction;
    }
    // With nothing counted the mean is 0, so AverageChange is written on every call and never
    // divides by zero. It is a fraction: 0.05 stands for 5 %.
    int Result(double& AverageChange) const
    {
        AverageChange = FCount > 0 ? FSum / FCount : 0;
        return FCount;
    }

private:
    int FCount = 0;
    double FSum = 0;
};

using detail::ConvertInsulationToFactor;
using detail::Flag;
using detail::Id;
using detail::Number;
using detail::ValueOf;

// Reads through ValueAsId where detail::Id reads through ValueAsInteger. An absent element gives
// 0, which the tests below treat as nothing chosen.
int Identifier(TXMLNode* Item, QStringView Tag)
{
    const TXMLElementVokelle* value = ValueOf(Item, Tag);
    return value ? value->ValueAsId() : 0;
}

// Whether the element changed; the aggregate counts it.
bool ByPercent(TAggregate& Aggregate, TXMLElementVokelle* Element, double Percent, double Lower, double Upper)
{
    if (!Element)
        return false;
    // The former value has to be read first, because ChangeByPercent overwrites it and the
    // aggregate needs both.
    const double old = Element->Get_ValueDouble();
    if (!Element->ChangeByPercent(Percent, Lower, Upper))
        return false;
    Aggregate.Count(old, Element->Get_ValueDouble());
    return true;
}

// A step table: identifier = number, in table order.
struct TStep
{
    int Id;
    double Number;
};
using TStepGroup = std::vector<TStep>;

// A linear search is enough here: the largest table has fifteen entries.
bool InGroup(const TStepGroup& Group, int Id)
{
    for (const TStep& step : Group)
        if (step.Id == Id)
            return true;
    return false;
}

// An identifier outside the group leaves the element as it is, uncounted.
void ByStep(TAggregate& Aggregate, TXMLElementVokelle* Element, const TStepGroup& Group, double Percent)
{
    // An element without a readable identifier gives 0, which is in no table, so it is left alone
    // too.
    if (!Element || !InGroup(Group, Element->ValueAsInteger(0)))
        return;
    // The table goes to StepToNearest as text, one line per step such as "1310=3.16", with the
    // decimal separator of the user's format settings.
    QStringList lines;
    for (const TStep& step : Group)
        lines << QString::number(step.Id) + u'=' + FloatToStr(step.Number, gUserFormatSettings);
    // The percentage goes in through this variable, and what it holds after the call is what gets
    // counted; the caller's Percent stays untouched for the next item.
    double fraction = Percent;
    if (Element->StepToNearest(TStringList(lines), fraction))
        Aggregate.CountFraction(fraction);
}

// Each type from 1310 to 1323 stands in exactly one group, so a window is stepped at most once and
// only among its own alternatives: 1310 can become 1311 or 1312, but not 1313. Keep the groups
// disjoint when adding a type.
const std::vector<TStepGroup>& WindowUGroups()
{
    static const std::vector<TStepGroup> groups = {
        {{1310, 3.16}, {1311, 2.74}, {1312, 2.56}},
        {{1313, 3.16}, {1314, 2.74}, {1315, 2.56}},
        {{1316, 2.36}, {1317, 1.67}, {1318, 1.32}},
        {{1319, 2.34}, {1320, 1.67}, {1321, 1.32}},
        {{1322, 2.19}, {1323, 1.79}},
    };
    return groups;
}

// The shading and solar-gain coefficients share one table.
const std::vector<TStepGroup>& WindowCoefficientGroups()
{
    // The pairs join types whose numbers in WindowUGroups are equal or close, such as 1310 and
    // 1313 at 3.16 or 1316 and 1319 at 2.36 and 2.34, so a step here moves the coefficient and
    // hardly touches the U value. Types 1322 and 1323 stand alone, with no other type to step to.
    static const std::vector<TStepGroup> groups = {
        {{1310, 0.81}, {1313, 0.55}},
        {{1311, 0.81}, {1314, 0.54}},
        {{1312, 0.81}, {1315, 0.54}},
        {{1316, 0.5}, {1319, 0.35}},
        {{1322, 0.79}},
        {{1323, 0.79}},
        {{1317, 0.48}, {1320, 0.33}},
        {{1318, 0.48}, {1321, 0.32}},
    };
    return groups;
}

// One group with all fourteen types, so that StepWindowTypes may cross the borders that
// WindowUGroups and WindowCoefficientGroups keep.
const TStepGroup& WindowTypes()
{
    static const TStepGroup group = {{1310, 3.16}, {1311, 2.74}, {1312, 2.65}, {1313, 3.16}, {1314, 2.74},
                                     {1315, 2.56}, {1316, 2.41}, {1317, 1.67}, {1318, 1.32}, {1319, 1.67},
                                     {1320, 1.67}, {1321, 1.32}, {1322, 2.19}, {1323, 1.79}};
    return group;
}

// The numbers run from 0.56 to 1.94, the same limits that ChangeBasementWallThermalFactor puts on
// an explicit factor; a new entry beyond them calls for new limits there.
const TStepGroup& BasementWallIsolations()
{
    static const TStepGroup group = {{1570, 1.94}, {1571, 1.28}, {1572, 0.99}, {1573, 1.15},
                                     {1574, 0.75}, {1575, 0.63}, {1576, 0.56}, {1577, 0.78},
                                     {1578, 1.3},  {1579, 0.88}, {1580, 0.79}, {1581, 0.66}};
    return group;
}

// The numbers run from 0.39 to 1.1, which are also the limits in ChangeSlabOnGradeThermalFactor.
const TStepGroup& SlabOnGradeIsolations()
{
    static const TStepGroup group = {{1680, 1.1},  {1681, 0.73}, {1682, 0.65}, {1683, 0.75}, {1684, 0.89},
                                     {1685, 0.7},  {1686, 0.68}, {1687, 0.78}, {1688, 0.73}, {1689, 0.79},
                                     {1690, 0.39}, {1691, 0.65}, {1692, 0.58}, {1693, 0.56}, {1694, 0.47}};
    return group;
}

// The three explicit choices stand in none of the step tables, so ByStep leaves them as they are;
// their number is kept in an element of its own.
constexpr int ExplicitWindow = 1399;
constexpr int ExplicitBasementWall = 1599;
constexpr int ExplicitSlabOnGrade = 1699;

// The sides of the window members in their order: area, type and the
// explicit window's own value ("U", "SC" or "CARS").
const QStringView WindowSides[] = {u"N", u"E", u"S", u"W"};

// Builds the tag of one side, "ZonesWindowArea" and "N" giving "ZonesWindowAreaN". Stem is read as
// Latin-1.
QString SideTag(const char* Stem, QStringView Side)
{
    return QString::fromLatin1(Stem) + Side.toString();
}

// An explicit window changes its own value by percent within 0..Upper; any
// other steps within its group of Groups.
int ChangeWindows(const std::vector<TXMLNode*>& Zones, const char* Own, const std::vector<TStepGroup>& Groups,
                  double Upper, double& AverageChange, double Percent)
{
    TAggregate aggregate;
    for (TXMLNode* zone : Zones)
        for (QStringView side : WindowSides) {
            // A side without window area is passed over before its type is read, so that a type
            // left unset there does not raise the exception below.
            if (!(Number(zone, SideTag("ZonesWindowArea", side)) > 0))
                continue;
            const QString typeTag = SideTag("ZonesWindowType", side);
            const int type = Id(zone, typeTag);
            if (type == ExplicitWindow) {
                // Own names the element that holds the explicit number, for instance
                // "ZonesWindowU" with an Upper of 5, or "ZonesWindowSC" with an Upper of 1.
                ByPercent(aggregate, ValueOf(zone, SideTag(Own, side)), Percent, 0, Upper);
                continue;
            }
            // A missing type reads as 0 and ends here as well. The exception leaves the whole
            // call, and the sides handled before it keep their change.
            if (type < 1310 || type > 1323)
                throw EOrvException(QStringLiteral("Type de fenetre inconnu"));
            // The type read above is compared, not the one the step may have just written, so a
            // window that moved is not stepped again by a later group.
            for (const TStepGroup& group : Groups)
                if (InGroup(group, type))
                    ByStep(aggregate, ValueOf(zone, typeTag), group, Percent);
        }
    return aggregate.Result(AverageChange);
}

using TItemTest = std::function<bool(TXMLNode*)>;

// One element of the items that pass Test, changed by percent.
int PercentOver(const std::vector<TXMLNode*>& Items, const TItemTest& Test, QStringView Tag, double Lower,
                double Upper, double& AverageChange, double Percent)
{
    // An empty Test lets every item through. An item without the element is passed over by
    // ByPercent and does not count.
    TAggregate aggregate;
    for (TXMLNode* item : Items)
        if (!Test || Test(item))
            ByPercent(aggregate, ValueOf(item, Tag), Percent, Lower, Upper);
    return aggregate.Result(AverageChange);
}

// Test must hold a function here: unlike PercentOver, it is called without a check, and calling an
// empty std::function throws.
int StepOver(const std::vector<TXMLNode*>& Items, const TItemTest& Test, QStringView Tag,
             const TStepGroup& Group, double& AverageChange, double Percent)
{
    TAggregate aggregate;
    for (TXMLNode* item : Items)
        if (Test(item))
            ByStep(aggregate, ValueOf(item, Tag), Group, Percent);
    return aggregate.Result(AverageChange);
}

// The systems of that type (0: every system) that pass Test.
std::vector<TXMLNode*> SystemsOf(TXMLVocation& Building, int SystemType, const TItemTest& Test = {})
{
    std::vector<TXMLNode*> systems;
    // Only the low 16 bits of SystemType are compared, so 67542 (65536 + 2006) picks the systems
    // of type 2006. The test for 0 is made on the full number.
    for (TXMLNode* system : Building.SystemItems(u"CVC"))
        if ((SystemType == 0 || Identifier(system, u"SystemType") == (SystemType & 0xFFFF)) &&
            (!Test || Test(system)))
            systems.push_back(system);
    return systems;
}

enum class TSetKind
{
    // The kind also decides the mean. With systems at 2 and 4 and a Value of 4, Set counts both,
    // for a mean of 0.5, while SetIfOther counts only the first, for a mean of 1.
    Set,         // every system counted
    SetIfOther,  // a system already at Value is left alone
    Average,     // halfway to Value
};

// Value is written as given. This function applies no range, unlike the percent changes, which
// pass their limits down to the element.
int SetOver(const std::vector<TXMLNode*>& Systems, QStringView Tag, TSetKind Kind, double& AverageChange,
            double Value)
{
    TAggregate aggregate;
    for (TXMLNode* system : Systems) {
        TXMLElementVokelle* element = ValueOf(system, Tag);
        if (!element)
            continue;
        const double old = element->Get_ValueDouble();
        if (Kind == TSetKind::Average) {
            // AverageWith tells whether the element changed; one that did not is left out of the
            // count.
            if (element->AverageWith(Value))
                aggregate.Count(old, element->Get_ValueDouble());
            continue;
        }
        // The comparison is exact, so a stored number that differs from Value only by rounding is
        // written and counted.
        if (Kind == TSetKind::SetIfOther && old == Value)
            continue;
        element->Set_ValueDouble(Value);
        // The element is read back, so that the mean rests on what it holds after the write and
        // not on what was asked for.
        aggregate.Count(old, element->Get_ValueDouble());
    }
    return aggregate.Result(AverageChange);
}

bool HasCoolingSystem(TXMLNode* System)
{
    return Identifier(System, u"CVCCentralCoolingSystem") != 0;
}

// Every type but 1166 passes, including the 0 read when the system has no such element.
bool HasHeatRecovery(TXMLNode* System)
{
    return Id(System, u"CVCCentralAirHeatRecoveryType") != 1166;
}

// Systems of type 2006 are ruled out whatever humidifier energy they carry.
bool HasHumidifier(TXMLNode* System)
{
    return Identifier(System, u"SystemType") != 2006 &&
           Identifier(System, u"CVCCentralAirHumidifierEnergy") != 0;
}

// Cooling system 1 rules preheating out. It is the very system that ChangeCoolingEfficiency asks
// for, so no system is touched by both that method and the preheating setpoint ones.
bool HasPreheating(TXMLNode* System)
{
    return Identifier(System, u"CVCCentralCoolingSystem") != 1 &&
           Identifier(System, u"CVCCentralPreheatingEnergy") != 0;
}

bool HasBasement(TXMLNode* Zone)
{
    return Flag(Zone, u"ZonesSoilContactBasement");
}

// The contact flag alone is not enough: a basement whose wall area is 0 has no wall to insulate.
// ChangeBasementWallArea uses the weaker HasBasement.
bool HasBasementWall(TXMLNode* Zone)
{
    return HasBasement(Zone) && Number(Zone, u"ZonesBasementWallArea") > 0;
}

bool HasSlab(TXMLNode* Zone)
{
    return Flag(Zone, u"ZonesSoilContactSlab");
}

bool IsGasOrPropane(int Energy)
{
    return Energy == 1031 || Energy == 1032 || Energy == 1092 || Energy == 1093;
}

}  // namespace

// ---- zones ----

int TXMLVocation::ChangeWallIsolation(double& AverageChange, double Percent)
{
    return PercentOver(ZoneItems(), {}, u"ZonesWallIsolation", 5, 70, AverageChange, Percent);
}

int TXMLVocation::ChangeWallAreas(double& AverageChange, double Percent)
{
    // Each wall counts by itself, so one zone can add up to four to the result.
    TAggregate aggregate;
    for (TXMLNode* zone : ZoneItems())
        for (QStringView tag : {u"ZonesWallAreaN", u"ZonesWallAreaS", u"ZonesWallAreaE", u"ZonesWallAreW"})
            ByPercent(aggregate, ValueOf(zone, tag), Percent, 0, 240000);
    return aggregate.Result(AverageChange);
}

int TXMLVocation::ChangeRoofIsolation(double& AverageChange, double Percent)
{
    return PercentOver(ZoneItems(), {}, u"ZonesRoofIsolation", 5, 70, AverageChange, Percent);
}

int TXMLVocation::ChangeRoofArea(double& AverageChange, double Percent)
{
    return PercentOver(ZoneItems(), {}, u"ZonesRoofArea", 0, 500000, AverageChange, Percent);
}

int TXMLVocation::ChangeWindowAreas(double& AverageChange, double Percent)
{
    // A window covers at most 95 % of its wall.
    const struct
    {
        QStringView Window, Wall;
    } sides[] = {{u"ZonesWindowAreaN", u"ZonesWallAreaN"},
                 {u"ZonesWindowAreaS", u"ZonesWallAreaS"},
                 {u"ZonesWindowAreaE", u"ZonesWallAreaE"},
                 {u"ZonesWindowAreaW", u"ZonesWallAreW"}};
    TAggregate aggregate;
    // The limit is cut to a whole number: a wall of 333 allows 316, from 316.35. It follows the
    // wall area as it stands now, so changing the walls before or after the windows can give
    // different results. A side without a wall has a limit of 0.
    for (TXMLNode* zone : ZoneItems())
        for (const auto& side : sides)
            ByPercent(aggregate, ValueOf(zone, side.Window), Percent, 0,
                      std::trunc(0.95 * Number(zone, side.Wall)));
    return aggregate.Result(AverageChange);
}

int TXMLVocation::StepWindowTypes(double& AverageChange, double Percent)
{
    TAggregate aggregate;
    // An explicit or unknown type is passed over by ByStep, where ChangeWindows changes the
    // explicit value or throws.
    for (TXMLNode* zone : ZoneItems())
        for (QStringView side : WindowSides)
            if (Number(zone, SideTag("ZonesWindowArea", side)) > 0)
                ByStep(aggregate, ValueOf(zone, SideTag("ZonesWindowType", side)), WindowTypes(), Percent);
    return aggregate.Result(AverageChange);
}

int TXMLVocation::ChangeWindowU(double& AverageChange, double Percent)
{
    // U values may go up to 5, while the two coefficients below share a limit of 1 and the other
    // set of groups.
    return ChangeWindows(ZoneItems(), "ZonesWindowU", WindowUGroups(), 5, AverageChange, Percent);
}

int TXMLVocation::ChangeWindowSC(double& AverageChange, double Percent)
{
    return ChangeWindows(ZoneItems(), "ZonesWindowSC", WindowCoefficientGroups(), 1, AverageChange, Percent);
}

int TXMLVocation::ChangeWindowCARS(double& AverageChange, double Percent)
{
    return ChangeWindows(ZoneItems(), "ZonesWindowCARS", WindowCoefficientGroups(), 1, AverageChange,
                         Percent);
}

int TXMLVocation::ChangePeopleHeatGainSens(double& AverageChange, double Percent)
{
    return PercentOver(ZoneItems(), {}, u"ZonesPeopleHeatGainSens", 0, 2000, AverageChange, Percent);
}

int TXMLVocation::ChangePeopleHeatGainLat(double& AverageChange, double Percent)
{
    return PercentOver(ZoneItems(), {}, u"ZonesPeopleHeatGainLat", 0, 2000, AverageChange, Percent);
}

int TXMLVocation::ChangePlugsLoad(double& AverageChange, double Percent)
{
    return PercentOver(ZoneItems(), {}, u"ZonesPlugsLoad", 0, 99999, AverageChange, Percent);
}

int TXMLVocation::ChangeLightingDensity(double& AverageChange, double Percent)
{
    return PercentOver(ZoneItems(), {}, u"ZonesLightingDensity", 0, 10, AverageChange, Percent);
}

int TXMLVocation::ChangeNewAir(double& AverageChange, double Percent)
{
    TAggregate aggregate;
    for (TXMLNode* zone : ZoneItems()) {
        // The flag tells which of the two rates the zone uses. Only that one changes, each within
        // its own range, and the other keeps its number.
        if (Flag(zone, u"ZonesNewAirIsPerOccupant"))
            ByPercent(aggregate, ValueOf(zone, u"ZonesNewAirPerOccupant"), Percent, 0, 1000000);
        else
            ByPercent(aggregate, ValueOf(zone, u"ZonesNewAirPerSurface"), Percent, 0, 10000);
    }
    return aggregate.Result(AverageChange);
}

// ---- systems ----

int TXMLVocation::ChangeAirFlowRate(int SystemType, double& AverageChange, double Value)
{
    // The systems whose flow follows from their type.
    const auto sized = [](TXMLNode* System) {
        // These types are refused even when the caller asks for one of them by SystemType; the
        // call then changes nothing and returns 0.
        switch (Identifier(System, u"SystemType")) {
        case 1211:
        case 1212:
        case 1223:
        case 1224:
        case 2002:
        case 2006:
        case 1214:
        case 1216:
        case 2003:
            return false;
        default:
            return true;
        }
    };
    TAggregate aggregate;
    // Without a section of this class the exhaust flow counts as 0, and the lower limit is then
    // simply 0.
    auto* section = dynamic_cast<IXMLCVCContainer*>(Get_CVC());
    for (TXMLNode* system : SystemsOf(*this, SystemType, sized)) {
        // Never below what the zones it serves exhaust.
        const double exhaust = section ? section->GetServedExhaustFlow(system) : 0;
        ByPercent(aggregate, ValueOf(system, u"CVCCentralAirFlowRate"), Value, exhaust, 9999999);
    }
    return aggregate.Result(AverageChange);
}

int TXMLVocation::ChangeHeatingIntakeTemperature(int SystemType, double& AverageChange, double Value)
{
    return PercentOver(SystemsOf(*this, SystemType), {}, u"CVCCentralHeatingIntakeTemperature", 50, 170,
                       AverageChange, Value);
}

int TXMLVocation::SetHeatingIntakeTemperature(int SystemType, double& AverageChange, double Value)
{
    return SetOver(SystemsOf(*this, SystemType), u"CVCCentralHeatingIntakeTemperature", TSetKind::SetIfOther,
                   AverageChange, Value);
}

int TXMLVocation::AverageHeatingIntakeTemperature(int SystemType, double& AverageChange, double Value)
{
    return SetOver(SystemsOf(*this, SystemType), u"CVCCentralHeatingIntakeTemperature", TSetKind::Average,
                   AverageChange, Value);
}

int TXMLVocation::ChangeCoolingIntakeTemperature(int SystemType, double& AverageChange, double Value)
{
    return PercentOver(SystemsOf(*this, SystemType), {}, u"CVCCentralCoolingIntakeTemperature", 45, 70,
                       AverageChange, Value);
}

int TXMLVocation::SetCoolingIntakeTemperature(int SystemType, double& AverageChange, double Value)
{
    // HasCoolingSystem keeps systems without cooling out of both the change and the count, here
    // and in the averaging method below.
    return SetOver(SystemsOf(*this, SystemType, HasCoolingSystem), u"CVCCentralCoolingIntakeTemperature",
                   TSetKind::SetIfOther, AverageChange, Value);
}

int TXMLVocation::AverageCoolingIntakeTemperature(int SystemType, double& AverageChange, double Value)
{
    return SetOver(SystemsOf(*this, SystemType, HasCoolingSystem), u"CVCCentralCoolingIntakeTemperature",
                   TSetKind::Average, AverageChange, Value);
}

int TXMLVocation::ChangeStaticPressure(int SystemType, double& AverageChange, double Value)
{
    return PercentOver(SystemsOf(*this, SystemType), {}, u"CVCCentralStaticPressure", 0, 15, AverageChange,
                       Value);
}

int TXMLVocation::SetStaticPressure(int SystemType, double& AverageChange, double Value)
{
    // Set counts a system that already has this pressure, with a change of 0, whereas the
    // temperature setters leave such a system out.
    return SetOver(SystemsOf(*this, SystemType), u"CVCCentralStaticPressure", TSetKind::Set, AverageChange,
                   Value);
}

int TXMLVocation::AverageStaticPressure(int SystemType, double& AverageChange, double Value)
{
    return SetOver(SystemsOf(*this, SystemType), u"CVCCentralStaticPressure", TSetKind::Average,
                   AverageChange, Value);
}

int TXMLVocation::SetHeatRecoveryEfficiency(int SystemType, double& AverageChange, double Value)
{
    return SetOver(SystemsOf(*this, SystemType, HasHeatRecovery), u"CVCCentralAirHeatRecoveryEfficiency",
                   TSetKind::SetIfOther, AverageChange, Value);
}

int TXMLVocation::ChangeHeatRecoveryEfficiency(int SystemType, double& AverageChange, double Value)
{
    // Same test as the setter above, so both act on the same systems; here the result is also held
    // to the range from 0 to 100.
    return PercentOver(SystemsOf(*this, SystemType, HasHeatRecovery), {},
                       u"CVCCentralAirHeatRecoveryEfficiency", 0, 100, AverageChange, Value);
}

int TXMLVocation::ChangeMinimumRelativeHumidity(int SystemType, double& AverageChange, double Value)
{
    return PercentOver(SystemsOf(*this, SystemType, HasHumidifier), {},
                       u"CVCCentralAirMinimumRelativeHumidity", 20, 80, AverageChange, Value);
}

int TXMLVocation::SetMinimumRelativeHumidity(int SystemType, double& AverageChange, double Value)
{
    return SetOver(SystemsOf(*this, SystemType, HasHumidifier), u"CVCCentralAirMinimumRelativeHumidity",
                   TSetKind::SetIfOther, AverageChange, Value);
}

int TXMLVocation::AverageMinimumRelativeHumidity(int SystemType, double& AverageChange, double Value)
{
    return SetOver(SystemsOf(*this, SystemType, HasHumidifier), u"CVCCentralAirMinimumRelativeHumidity",
                   TSetKind::Average, AverageChange, Value);
}

int TXMLVocation::ChangeCoolingEfficiency(int SystemType, double& AverageChange, double Value)
{
    // Only cooling system 1 has its efficiency changed here; the chillers have a method of their
    // own, ChangeChillerEfficiency.
    const auto direct = [](TXMLNode* System) { return Identifier(System, u"CVCCentralCoolingSystem") == 1; };
    return PercentOver(SystemsOf(*this, SystemType, direct), {}, u"CVCCentralCoolingEfficiency", 4, 30,
                       AverageChange, Value);
}

int TXMLVocation::ChangeHeatingEfficiencies(int SystemType, double& AverageChange, double Value)
{
    // Each efficiency is paired with the energy that decides whether it changes; a coil whose
    // energy is absent reads 0 and is passed over.
    const struct
    {
        QStringView Efficiency, Energy;
    } coils[] = {{u"CVCCentralPreheatingEfficiency", u"CVCCentralPreheatingEnergy"},
                 {u"CVCCentralHeatingEfficiency", u"CVCCentralHeatingEnergy"},
                 {u"CVCCentralAirHumidifierEfficiency", u"CVCCentralAirHumidifierEnergy"}};
    TAggregate aggregate;
    for (TXMLNode* system : SystemsOf(*this, SystemType)) {
        // Every fuel coil changes; the system counts once, with its first
        // changed efficiency that had a value.
        TAggregate coilsOfSystem;
        // For example, a system whose preheating goes from 80 to 88 and heating from 70 to 77 adds
        // one item with a change of 0.1, not two.
        bool counted = false;
        for (const auto& coil : coils) {
            if (!IsGasOrPropane(Identifier(system, coil.Energy)))
                continue;
            TXMLElementVokelle* efficiency = ValueOf(system, coil.Efficiency);
            // Read before ByPercent changes it; an absent element gives 0 and can never be the one
            // that counts.
            const double old = efficiency ? efficiency->Get_ValueDouble() : 0;
            // ByPercent has to stay first in this condition. With counted tested before it, the
            // short circuit would leave the later coils of the system unchanged. What it adds to
            // coilsOfSystem is not used.
            if (ByPercent(coilsOfSystem, efficiency, Value, 50, 100) && old > 0 && !counted) {
                aggregate.Count(old, efficiency->Get_ValueDouble());
                counted = true;
            }
        }
    }
    return aggregate.Result(AverageChange);
}

int TXMLVocation::ChangePreheatingSetpoint(int SystemType, double& AverageChange, double Value)
{
    return PercentOver(SystemsOf(*this, SystemType, HasPreheating), {}, u"CVCCentralPreheatingSetpoint", 32,
                       55, AverageChange, Value);
}

int TXMLVocation::SetPreheatingSetpoint(int SystemType, double& AverageChange, double Value)
{
    return SetOver(SystemsOf(*this, SystemType, HasPreheating), u"CVCCentralPreheatingSetpoint",
                   TSetKind::Set, AverageChange, Value);
}

int TXMLVocation::AveragePreheatingSetpoint(int SystemType, double& AverageChange, double Value)
{
    return SetOver(SystemsOf(*this, SystemType, HasPreheating), u"CVCCentralPreheatingSetpoint",
                   TSetKind::Average, AverageChange, Value);
}

// ---- plant and study ----

int TXMLVocation::ChangeChillerEfficiency(double& AverageChange, double Percent)
{
    return PercentOver(SystemItems(u"Refroidisseur"), {}, u"ChillerEficiency", 4, 30, AverageChange, Percent);
}

int TXMLVocation::ChangeBoilerEfficiency(double& AverageChange, double Percent)
{
    // A boiler whose ReadOnly is above 0 keeps its efficiency and is not counted.
    const auto editable = [](TXMLNode* Boiler) { return Boiler->ChildInteger(u"ReadOnly") <= 0; };
    return PercentOver(SystemItems(u"Chaudiere"), editable, u"BoilersEfficiency", 50, 100, AverageChange,
                       Percent);
}

int TXMLVocation::ChangeExtLightingPower(double& AverageChange, double Percent)
{
    // There is a single element, so the result is 0 or 1 and the mean is that element's own
    // change.
    TAggregate aggregate;
    ByPercent(aggregate, Get_Etude()->Get_ExtLightingPower(), Percent, 0, 500);
    return aggregate.Result(AverageChange);
}

// ---- zones' terminals and ground ----

int TXMLVocation::ChangeTerminalHeatingEfficiency(double& AverageChange, double Percent)
{
    // Type 1442 passes with any energy, type 1444 only with energy 1416.
    const auto heatPump = [](TXMLNode* Zone) {
        const int type = Identifier(Zone, u"ZonesCVCTerminalHeatingType");
        return type == 1442 || (type == 1444 && Identifier(Zone, u"ZonesCVCTerminalHeatingEnergy") == 1416);
    };
    return PercentOver(ZoneItems(), heatPump, u"ZonesCVCTerminalHeatingEfficiency", 1, 10, AverageChange,
                       Percent);
}

int TXMLVocation::ChangeTerminalCoolingEfficiency(double& AverageChange, double Percent)
{
    // The energy plays no part for cooling: a zone of type 1444 with an energy other than 1416
    // changes here but not in ChangeTerminalHeatingEfficiency.
    const auto cooled = [](TXMLNode* Zone) {
        const int type = Identifier(Zone, u"ZonesCVCTerminalHeatingType");
        return type == 1442 || type == 1444;
    };
    return PercentOver(ZoneItems(), cooled, u"ZonesCVCTerminalCoolingEfficiency", 4, 30, AverageChange,
                       Percent);
}

int TXMLVocation::ChangeBasementWallArea(double& AverageChange, double Percent)
{
    return PercentOver(ZoneItems(), HasBasement, u"ZonesBasementWallArea", 0, 4000000, AverageChange,
                       Percent);
}

int TXMLVocation::StepBasementWallIsolation(double& AverageChange, double Percent)
{
    // A wall with no insulation chosen reads 0 and is left out. An explicit one, 1599, passes this
    // test but is then refused by ByStep.
    const auto chosen = [](TXMLNode* Zone) {
        return HasBasementWall(Zone) && Number(Zone, u"ZonesBasementWallIsolation") > 0;
    };
    return StepOver(ZoneItems(), chosen, u"ZonesBasementWallIsolation", BasementWallIsolations(),
                    AverageChange, Percent);
}

int TXMLVocation::ChangeBasementFloorArea(double& AverageChange, double Percent)
{
    return PercentOver(ZoneItems(), HasBasement, u"ZonesBasementFloorArea", 0, 500000, AverageChange,
                       Percent);
}

int TXMLVocation::ChangeBasementWallThermalFactor(double& AverageChange, double Percent)
{
    // Two passes over one list. The first turns a listed insulation into its factor, so that the
    // percentage starts from the insulation the zone really has. The converted choice is then
    // 1599, and a later StepBasementWallIsolation no longer moves it.
    const std::vector<TXMLNode*> zones = ZoneItems();
    for (TXMLNode* zone : zones)
        if (HasBasementWall(zone))
            ConvertInsulationToFactor(zone, u"ZonesBasementWallIsolation", ExplicitBasementWall,
                                      u"ZonesBasementWallThermalFactor", OrvReference::estUgWall,
                                      &BasementWallIsolationCodeToIndex);
    return PercentOver(zones, HasBasementWall, u"ZonesBasementWallThermalFactor", 0.56, 1.94, AverageChange,
                       Percent);
}

int TXMLVocation::ChangeSlabOnGradeArea(double& AverageChange, double Percent)
{
    return PercentOver(ZoneItems(), HasSlab, u"ZonesSlabOnGradeArea", 0, 4000000, AverageChange, Percent);
}

int TXMLVocation::ChangeSlabOnGradeThermalFactor(double& AverageChange, double Percent)
{
    // Works as for the basement wall, but with no area asked for: the slab flag is enough. A
    // converted zone has choice 1699, which StepSlabOnGradeIsolation leaves alone.
    const std::vector<TXMLNode*> zones = ZoneItems();
    for (TXMLNode* zone : zones)
        if (HasSlab(zone))
            ConvertInsulationToFactor(zone, u"ZonesSlabOnGradeIsolation", ExplicitSlabOnGrade,
                                      u"ZonesSlabOnGradeThermalFactor", OrvReference::estSoilFloor,
                                      &SlabOnGradeIsolationCodeToIndex);
    return PercentOver(zones, HasSlab, u"ZonesSlabOnGradeThermalFactor", 0.39, 1.1, AverageChange, Percent);
}

int TXMLVocation::StepSlabOnGradeIsolation(double& AverageChange, double Percent)
{
    // As for the basement wall, an absent or zero choice is left out, though the slab's area is
    // not looked at.
    const auto chosen = [](TXMLNode* Zone) {
        return HasSlab(Zone) && Number(Zone, u"ZonesSlabOnGradeIsolation") > 0;
    };
    return StepOver(ZoneItems(), chosen, u"ZonesSlabOnGradeIsolation", SlabOnGradeIsolations(), AverageChange,
                    Percent);
}
