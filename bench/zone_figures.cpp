// The building's zone figures on a generated document of 2 buildings x 500
// zones in 20 categories: every aggregate and presence test and 1,000
// look-ups by id, next to a bare pugixml walk that reads the same values
// the same number of times.
#include "document/building/vocation.h"
#include "document/zones/zone_sections.h"

#include <pugixml.hpp>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <utility>

namespace
{

constexpr int Buildings = 2;
constexpr int Categories = 20;
constexpr int ZonesPerCategory = 25;
constexpr int Lookups = 1000;

// Starting from a QByteArray makes each + join bytes, as two plain literals can't be added. A roof
// area of 50.5 becomes a ZonesRoofArea element whose ValueDouble child holds 50.5.
QByteArray Number(const char* tag, double value)
{
    return QByteArray("<") + tag + "><ValueDouble>" + QByteArray::number(value) + "</ValueDouble></" + tag + ">";
}

QByteArray ZoneXml(int category, int zone)
{
    // Zone 3 gets an area of 103, a roof of 51.5 and a slab of 25.75. The tag spellings must stay
    // equal to those the bare walk asks for, since a tag not found there counts as 0 without any
    // error.
    const double area = 100 + zone;
    return "<DataItem><Id>Z" + QByteArray::number(category) + "-" + QByteArray::number(zone) + "</Id><CVC>S" +
           QByteArray::number(zone % 4) + "</CVC>" + Number("ZonesArea", area) + Number("ZonesRoofArea", area / 2) +
           "<ZonesSoilContactSlab><Value>1</Value></ZonesSoilContactSlab>" +
           Number("ZonesSlabOnGradeArea", area / 4) + Number("ZonesWallAreaN", 30) + Number("ZonesWallAreaE", 20) +
           Number("ZonesWallAreaS", 30) + Number("ZonesWallAreW", 20) + Number("ZonesWindowAreaN", 5) +
           Number("ZonesWindowAreaE", 4) + Number("ZonesWindowAreaS", 5) + Number("ZonesWindowAreaW", 4) +
           Number("ZonesEshaustDevicesFlow", 10) + Number("ZonesCVCTerminalHeatingType", 1443) + "</DataItem>";
}

const QByteArray& DocumentBytes()
{
    static const QByteArray bytes = [] {
        QByteArray xml = "<Root>";
        for (int b = 0; b < Buildings; ++b) {
            // Each building opens with an empty category, and each category with an empty
            // DataItem. The bare walk skips the first child at both levels, so leaving these out
            // would make it lose real zones.
            xml += "<VocationItem><Zones><ZoneCategoryData><ZoneCategoryDataItem><Data><DataItem/></Data>"
                   "</ZoneCategoryDataItem>";
            for (int c = 0; c < Categories; ++c) {
                xml += "<ZoneCategoryDataItem><Index>" + QByteArray::number(c + 1) + "</Index><Options>POOL=" +
                       QByteArray::number(c % 2) + "</Options><Data><DataItem/>";
                for (int z = 0; z < ZonesPerCategory; ++z)
                    xml += ZoneXml(c, z);
                xml += "</Data></ZoneCategoryDataItem>";
            }
            xml += "</ZoneCategoryData></Zones></VocationItem>";
        }
        return xml + "</Root>";
    }();
    return bytes;
}

QString LookupId(int i)
{
    // For i = 23 this gives Z3-11, as 161 % 25 is 11. Both parts stay in range, so every id
    // exists; the pairs repeat after 100, so 1,000 look-ups ask for 100 different ids ten times
    // each.
    return QStringLiteral("Z%1-%2").arg(i % Categories).arg((i * 7) % ZonesPerCategory);
}

void ZoneFigures(benchmark::State& state)
{
    InstallZoneClasses();
    TXMLDocument document;
    document.LoadFromBytes(DocumentBytes());
    auto* root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
    // These pointers lead into the document, which must outlive them. They and the ids are
    // gathered before the loop so that only the figures and look-ups are timed.
    std::vector<TXMLZoneCategoryDataContainer*> buildings;
    for (int b = 0; b < Buildings; ++b)
        buildings.push_back(
            TXMLNode::As<TXMLZoneCategoryContainer>(root->VocationItem()[b]->Get_Zones())->Get_ZoneCategoryData());
    QStringList ids;
    for (int i = 0; i < Lookups; ++i)
        ids.append(LookupId(i));
    for (auto _ : state) {
        double sum = 0;
        for (TXMLZoneCategoryDataContainer* zones : buildings) {
            double n = 0, e = 0, s = 0, w = 0;
            sum += zones->GetTotalZoneArea() + zones->GetTotalExhaustFlow() + zones->GetGroundContactArea() +
                   zones->GetRoofArea() + zones->GetRoofToGroundRatio() + zones->GetFloorToRoofRatio() +
                   zones->GetFloorToGroundRatio() + zones->GetNorthSouthWallRatio() + zones->GetEastWestWallRatio() +
                   zones->GetWallShapeFactor();
            zones->GetWindowToWallRatios(n, e, s, w);
            zones->GetWallAreas(n, e, s, w);
            sum += n + e + s + w;
            sum += zones->GetHasCooking() + zones->GetHasUnservedTerminalZone() +
                   zones->GetHasUnservedPerimeterZone() + zones->GetHasChilledCounters() +
                   zones->GetHasWalkInCoolers() + zones->GetHasPool();
        }
        // Both buildings hold the same ids, so searching the first is enough; the bare walk does
        // likewise.
        for (const QString& id : ids)
            sum += buildings[0]->FindZoneById(id) != nullptr;
        benchmark::DoNotOptimize(sum);
    }
    ResetZoneClasses();
}
BENCHMARK(ZoneFigures)->Unit(benchmark::kMillisecond);

// ---- the same reads on the bare tree ----

double BareNumber(const pugi::xml_node& Zone, const char* Tag)
{
    // A missing tag gives pugixml's null node, whose child value is an empty string, and strtod
    // turns that into 0.
    return std::strtod(Zone.child(Tag).child_value("ValueDouble"), nullptr);
}

// Calls visit for the zones of one building in document order, 500 here, leaving out the empty
// first category and the empty first zone of each category. The visitor has no way to stop the
// walk early.
template <class Visit> void EachRealZone(const pugi::xml_node& Building, Visit visit)
{
    bool firstCategory = true;
    for (pugi::xml_node category : Building.child("Zones").child("ZoneCategoryData").children()) {
        // exchange hands back the old flag and clears it in one step, so it is true for the first
        // child alone.
        if (std::exchange(firstCategory, false))
            continue;
        bool firstZone = true;
        for (pugi::xml_node zone : category.child("Data").children())
            if (!std::exchange(firstZone, false))
                visit(category, zone);
    }
}

// Each call is a full walk of the building. The four wall tags add up to 100 a zone, so 50,000 for
// 500 zones.
double BareSum(const pugi::xml_node& Building, std::initializer_list<const char*> Tags)
{
    double sum = 0;
    EachRealZone(Building, [&](const pugi::xml_node&, const pugi::xml_node& zone) {
        for (const char* tag : Tags)
            sum += BareNumber(zone, tag);
    });
    return sum;
}

double BareGround(const pugi::xml_node& Building)
{
    double sum = 0;
    EachRealZone(Building, [&](const pugi::xml_node&, const pugi::xml_node& zone) {
        // The slab area counts only when the contact value is exactly the text 1, as it is in all
        // generated zones: the areas sum to 56,000 and a quarter of that, 14,000, is returned.
        if (std::strcmp(zone.child("ZonesSoilContactSlab").child_value("Value"), "1") == 0)
            sum += BareNumber(zone, "ZonesSlabOnGradeArea");
    });
    return sum;
}

bool BareAny(const pugi::xml_node& Building, std::initializer_list<const char*> Tags)
{
    bool any = false;
    EachRealZone(Building, [&](const pugi::xml_node&, const pugi::xml_node& zone) {
        // Once a value above 0 is found, the || skips further reads, but the walk still passes
        // over the remaining zones.
        for (const char* tag : Tags)
            any = any || BareNumber(zone, tag) > 0;
    });
    return any;
}

// Stops at the first zone of that id, as the look-up does.
bool BareFind(const pugi::xml_node& Building, const char* Id)
{
    pugi::xml_node categories = Building.child("Zones").child("ZoneCategoryData");
    // Starting at the second sibling skips the empty first entries. On an empty parent the null
    // node has no sibling either, so the loop simply doesn't run.
    for (pugi::xml_node category = categories.first_child().next_sibling(); category;
         category = category.next_sibling())
        for (pugi::xml_node zone = category.child("Data").first_child().next_sibling(); zone;
             zone = zone.next_sibling())
            if (std::strcmp(zone.child_value("Id"), Id) == 0)
                return true;
    return false;
}

void BarePugixmlWalk(benchmark::State& state)
{
    pugi::xml_document document;
    const QByteArray& bytes = DocumentBytes();
    // Parsing is done once, outside the loop, so this case times reads from a finished tree.
    document.load_buffer(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    std::vector<pugi::xml_node> buildings;
    for (pugi::xml_node building : document.child("Root").children("VocationItem"))
        buildings.push_back(building);
    std::vector<QByteArray> ids;
    for (int i = 0; i < Lookups; ++i)
        ids.push_back(LookupId(i).toUtf8());
    const auto walls = {"ZonesWallAreaN", "ZonesWallAreaE", "ZonesWallAreaS", "ZonesWallAreW"};
    for (auto _ : state) {
        double sum = 0;
        for (const pugi::xml_node& b : buildings) {
            // The same sums are walked again on the lines below instead of being kept in
            // variables; sharing them would cut the reads and spoil the comparison with the zone
            // figures.
            sum += BareSum(b, {"ZonesArea"}) + BareSum(b, {"ZonesEshaustDevicesFlow"}) + BareGround(b) +
                   BareSum(b, {"ZonesRoofArea"});
            sum += BareSum(b, {"ZonesRoofArea"}) / BareGround(b);
            sum += BareSum(b, {"ZonesArea"}) / BareSum(b, {"ZonesRoofArea"});
            sum += BareSum(b, {"ZonesArea"}) / BareGround(b);
            sum += BareSum(b, walls) + BareSum(b, walls);
            // With the generated zones this is the root of 50,000 / 56,000, about 0.94.
            sum += std::sqrt(BareSum(b, walls) / BareSum(b, {"ZonesArea"}));
            sum += BareSum(b, {"ZonesWallAreaN", "ZonesWallAreaE", "ZonesWallAreaS", "ZonesWallAreW", "ZonesWindowAreaN",
                               "ZonesWindowAreaE", "ZonesWindowAreaS", "ZonesWindowAreaW"});
            sum += BareSum(b, walls);
            // The generated zones carry none of these four tags, so each of the 500 zones costs
            // four failed searches and the answer is false.
            sum += BareAny(b, {"ZonesCookingElectricPower", "ZonesCookingNaturalGasPower", "ZonesCookingPropanePower",
                               "ZonesCookingExhaustDevicesFlow"});
            sum += BareAny(b, {"ZonesCVCTerminalHeatingType"}) + BareAny(b, {"ZonesCVCTerminalPerimHeatingType"}) +
                   BareAny(b, {"ZonesChilledCounters"}) + BareAny(b, {"ZonesWalkInCoolers"}) +
                   BareAny(b, {"ZonesPoolArea"});
        }
        for (const QByteArray& id : ids)
            sum += BareFind(buildings[0], id.constData());
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BarePugixmlWalk)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
