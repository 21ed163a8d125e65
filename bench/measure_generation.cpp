// A generation pass over generated buildings (20, 200 or 2,000 zones in 4
// categories, an HVAC system for five zones, a boiler and a chiller group
// for ten) and a catalogue of 300 measures spread over every location: the
// pass's time, the instances made and the elements it left outside the
// reference building's measures (must stay 0). Aim: under 1 s for 200
// zones, and linear.
#include "document/building/vocation.h"
#include "document/core/document_host.h"
#include "document/programme/measure_catalogue.h"
#include "document/programme/measure_categories.h"
#include "document/programme/warnings.h"

#include <benchmark/benchmark.h>

namespace
{

constexpr int Categories = 4;
constexpr int CatalogueMeasures = 300;

// The parts of a building of that many zones.
struct TBuildingSize
{
    // The divisions drop remainders, so 200 zones give 50 per category, 40 systems and 20 plant
    // groups. A multiple of 20 keeps all three exact. Systems must not be 0 while there are zones,
    // because BuildingXml takes zone numbers modulo it, so the smallest usable size is 5.
    explicit TBuildingSize(int Zones)
        : ZonesPerCategory(Zones / Categories), Systems(Zones / 5), PlantGroups(Zones / 10)
    {
    }
    int ZonesPerCategory;
    int Systems;
    int PlantGroups;
};

// Both roots are borrowed: the nodes belong to the TXMLDocument objects of the benchmark. Project
// has to be set again after each load, since a load brings a new tree.
class BenchHost : public IOrvDocumentHost
{
public:
    QString TemplateVersion() const override { return QStringLiteral("3.0"); }
    TXMLNode* TemplateRoot() const override { return Template; }
    TXMLNode* OpenProjectRoot() const override { return Project; }
    TXMLNode* Template = nullptr;
    TXMLNode* Project = nullptr;
};

// The same integer goes into both the text and the number form: V("Level", 3) gives a Level
// element whose Value and ValueDouble are both 3.
QByteArray V(const char* Tag, int Value)
{
    const QByteArray number = QByteArray::number(Value);
    return "<" + QByteArray(Tag) + "><Value>" + number + "</Value><ValueDouble>" + number + "</ValueDouble></" +
           Tag + ">";
}

QByteArray CatalogueXml()
{
    // Both tables are indexed by m % 7, so a comparison stays tied to one location: Value, Diff
    // and NotNull go with Zones, Bit with CVC, Dummy with Etude. Zones stands three times and so
    // takes 128 of the 300 measures. Reordering one table alone changes the mix and makes timings
    // incomparable.
    static const char* const locations[] = {"Zones", "Zones", "Zones", "CVC", "Etude", "Chaudiere", "Refroidisseur"};
    static const char* const compares[] = {"Value", "Diff", "NotNull", "Bit", "Dummy", "IsElectric", "SameDouble"};
    QByteArray xml = "<Root><Version>3.0</Version><Mesures>";
    for (int m = 1; m <= CatalogueMeasures; ++m) {
        const char* location = locations[m % 7];
        // IDs run from 1001 to 1300. ElementIDAfter cycles by 8 while the location cycles by 7, so
        // within 56 consecutive measures each table entry meets each value from 0 to 7.
        xml += "<Mesure ShowInFlags=\"3\"><ID>" + QByteArray::number(1000 + m) + "</ID><DisplayName>Mesure " +
               QByteArray::number(m) + "</DisplayName><MesureType>0</MesureType><FieldLocation>" + location +
               "</FieldLocation><Spec><Subject>[ZoneName] [SystemName]</Subject><Field><Default>1</Default>"
               "</Field></Spec><Condition><Compare>" +
               compares[m % 7] + "</Compare><Field>X_Level</Field><ElementIDAfter>" + QByteArray::number(m % 8) +
               "</ElementIDAfter></Condition></Mesure>";
    }
    return xml + "</Mesures></Root>";
}

QByteArray Section(const char* Name, const char* Prefix, const char* Count, int Level, int PlantGroups)
{
    QByteArray xml = "<" + QByteArray(Name) + "><Data><DataItem/>";
    // Numbering starts at 1, after the empty first item. With Level 1, item 2 gets a count of 3
    // and a level of 3.
    for (int i = 1; i <= PlantGroups; ++i)
        xml += "<DataItem><Id>" + QByteArray(Prefix) + QByteArray::number(i) + "</Id>" + V(Count, 1 + i % 3) +
               V("Level", Level + i % 5) + "</DataItem>";
    return xml + "</Data></" + Name + ">";
}

// The two buildings of a project differ only in Level and in the measures element. Ids and offsets
// are the same, so every level in the second building is exactly 1 above its counterpart in the
// reference one.
QByteArray BuildingXml(int Level, bool Reference, const TBuildingSize& Size)
{
    const int ZonesPerCategory = Size.ZonesPerCategory;
    const int Systems = Size.Systems;
    QByteArray xml = "<VocationItem><Etude>" + V("Level", Level) + "</Etude><Zones><ZoneCategoryData>"
                     "<ZoneCategoryDataItem/>";
    for (int c = 0; c < Categories; ++c) {
        xml += "<ZoneCategoryDataItem><Index>" + QByteArray::number(c + 1) + "</Index><Options>POOL=1</Options>"
               "<Data><DataItem/>";
        for (int z = 0; z < ZonesPerCategory; ++z) {
            // Numbers run on across categories, which keeps zone ids unique. With 200 zones, c = 2
            // and z = 3 give zone 103, on system s23 (103 % 40), with level 6 in the reference
            // building (1 + 103 % 7).
            const int n = c * ZonesPerCategory + z;
            xml += "<DataItem><Id>z" + QByteArray::number(n) + "</Id><DisplayName>Zone " + QByteArray::number(n) +
                   "</DisplayName><CVC>s" + QByteArray::number(n % Systems) + "</CVC>" + V("Level", Level + n % 7) +
                   V("ZonesCVCTerminalHeatingType", 1442) + "</DataItem>";
        }
        xml += "</Data></ZoneCategoryDataItem>";
    }
    xml += "</ZoneCategoryData></Zones><CVC><Data><DataItem/>";
    for (int s = 0; s < Systems; ++s)
        xml += "<DataItem><Id>s" + QByteArray::number(s) + "</Id>" + V("Level", Level + s % 3) + "</DataItem>";
    xml += "</Data></CVC>" + Section("Chaudiere", "b", "BoilersNumber", Level, Size.PlantGroups) +
           Section("Refroidisseur", "c", "ChillersNumber", Level, Size.PlantGroups);
    // The reference building alone gets this element, and ElementsOutsideMeasures leaves it out,
    // so instances stored under it don't raise the count.
    if (Reference)
        xml += "<Mesures><MesureCategoryData><MesureCategoryDataItem><Data><DataItem/></Data>"
               "</MesureCategoryDataItem></MesureCategoryData></Mesures>";
    return xml + "</VocationItem>";
}

// Elements of the document but those under the reference building's measures.
int ElementsOutsideMeasures(TXMLNode* Node)
{
    // The node itself counts as 1. A Mesures child is skipped with its whole subtree, at whatever
    // depth it stands.
    int count = 1;
    for (TXMLNode* child : Node->ChildElements())
        if (!child->HasLocalName(u"Mesures"))
            count += ElementsOutsideMeasures(child);
    return count;
}

void BM_GenerateMeasures(benchmark::State& state)
{
    InstallProgrammeClasses();
    BenchHost host;
    SetOrvDocumentHost(&host);
    TXMLDocument templateDocument;
    templateDocument.LoadFromBytes(CatalogueXml());
    host.Template = templateDocument.DocumentElementAs<TXMLVocationContainer>(u"Root");
    auto* catalogue = TXMLNode::As<TXMLMesuresContainer>(host.Template->ChildNode(u"Mesures"));
    const TBuildingSize size(static_cast<int>(state.range(0)));
    // The text is built once and parsed again in each iteration, because a pass adds instances to
    // the tree and a second pass over the same tree would start from the results of the first.
    const QByteArray project =
        "<Root><Version>3.0</Version>" + BuildingXml(1, true, size) + BuildingXml(2, false, size) + "</Root>";
    TXMLDocument projectDocument;
    int made = 0;
    int outside = 0;
    for (auto _ : state) {
        // Parsing and the count before the pass are kept out of the time; only GenerateMeasures
        // runs with the clock on.
        state.PauseTiming();
        projectDocument.LoadFromBytes(project);
        auto* root = projectDocument.DocumentElementAs<TXMLVocationContainer>(u"Root");
        host.Project = root;
        const int before = ElementsOutsideMeasures(root);
        state.ResumeTiming();
        made = catalogue->GenerateMeasures(nullptr, nullptr, false);
        state.PauseTiming();
        // Both results are overwritten in each iteration, so the counters show the last pass, not
        // a sum.
        outside = ElementsOutsideMeasures(root) - before;
        state.ResumeTiming();
    }
    state.counters["instances"] = made;
    state.counters["outside_nodes_created"] = outside;
    state.SetComplexityN(state.range(0));
    // The host is a local object, so the global pointer to it is cleared before the function
    // returns.
    SetOrvDocumentHost(nullptr);
    ResetProgrammeClasses();
}
// Complexity fits a growth curve through the times of the three sizes, using the zone count given
// to SetComplexityN. It needs several sizes to do so.
BENCHMARK(BM_GenerateMeasures)->Unit(benchmark::kMillisecond)->Arg(20)->Arg(200)->Arg(2000)->Complexity();

}  // namespace

BENCHMARK_MAIN();
