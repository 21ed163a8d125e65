// Building the required documents of a project with 200 retained measures
// (20 catalogue measures of 10 instances, each measure asking for two
// documents) from 20 templates, one nested group and the measures'
// document: the first build, which adds every document, and a build again
// over the documents already there, as the validation does each time. Each
// should fit in one screen frame (16 ms).
#include "document/programme/required_documents.h"
#include "document/building/vocation.h"
#include "document/programme/required_document_rules.h"
#include "document/programme/required_document_templates.h"
#include "document/programme/warnings.h"

#include <benchmark/benchmark.h>

namespace
{

// The two counts multiply to the 200 measures of the project. The templates use Kinds too, so each
// measure in the project finds its catalogue entry.
constexpr int Kinds = 20;
constexpr int PerKind = 10;

// Nested takes templates already written by this same function and places them inside this one as
// a group. When it is empty the list element is left out altogether, so a leaf carries no empty
// group.
QByteArray Template(int id, const QByteArray& nested = {})
{
    QByteArray xml = "<RequiredDocumentTemplate><ID>" + QByteArray::number(id) + "</ID><Name>Document " +
                     QByteArray::number(id) +
                     "</Name><Vocations>1-100</Vocations><InNew>1</InNew>"
                     "<InExisting>1</InExisting><InWorkNotCompleted>1</InWorkNotCompleted>";
    if (!nested.isEmpty())
        xml += "<RequiredDocumentTemplates>" + nested + "</RequiredDocumentTemplates>";
    return xml + "</RequiredDocumentTemplate>";
}

// The twenty plain templates get the IDs 10 to 200 in steps of ten, which keeps them clear of 91
// and 92, the pair repeated under each of the 20 catalogue measures.
QByteArray TemplateXml()
{
    QByteArray xml = "<Root><Mesures>";
    for (int k = 1; k <= Kinds; ++k)
        xml += "<Mesure><ID>" + QByteArray::number(k) + "</ID><RequiredDocumentTemplates>" + Template(91) +
               Template(92) + "</RequiredDocumentTemplates></Mesure>";
    xml += "</Mesures><RequiredDocumentTemplates>";
    for (int t = 1; t <= 20; ++t)
        xml += Template(t * 10);
    xml += Template(600, Template(610) + Template(620)) + Template(5000);
    return xml + "</RequiredDocumentTemplates></Root>";
}

// The building's index 10 lies inside the 1-100 range of the templates' vocations. The Mesure IDs
// run from 1 to Kinds as in TemplateXml, and the RequiredDocuments element starts empty for the
// build to fill.
QByteArray ProjectXml()
{
    QByteArray xml = "<Root><Version>2.1</Version><VocationItem><Index>10</Index><Etude><New><Value>1</Value>"
                     "</New></Etude><Mesures><MesureCategoryData><MesureCategoryDataItem><Data><DataItem/>"
                     "</Data></MesureCategoryDataItem>";
    for (int k = 1; k <= Kinds; ++k) {
        const QByteArray id = "<ID><Value>" + QByteArray::number(k) + "</Value></ID>";
        xml += "<MesureCategoryDataItem>" + id + "<Data><DataItem>" + id + "</DataItem>";
        // The unique IDs are k * 100 + i: kind 1 gives U100 to U109 and kind 20 gives U2000 to
        // U2009. They stay distinct as long as PerKind is at most 100.
        for (int i = 0; i < PerKind; ++i)
            xml += "<DataItem UniqueID=\"U" + QByteArray::number(k * 100 + i) + "\">" + id +
                   "<DisplayName><Value>Mesure " + QByteArray::number(i + 1) +
                   "</Value></DisplayName></DataItem>";
        xml += "</Data></MesureCategoryDataItem>";
    }
    return xml + "</MesureCategoryData></Mesures></VocationItem><VocationItem/><RequiredDocuments/></Root>";
}

// Answers zero or false to each question about the building, so the measured time holds no zone or
// system calculation.
class NoZones : public IOrvRequiredDocumentFacts
{
public:
    double GetTotalZoneArea(TXMLVocation& /*Building*/) override { return 0; }
    bool HasExploitationCategory(TXMLVocation& /*Building*/) override { return false; }
    bool HasExploitationOption(TXMLVocation& /*Building*/, TXMLNode* /*Category*/) override { return false; }
    double GetDefaultStaticPressure(TXMLNode* /*System*/) override { return 0; }
    bool ServesOnlyExploitationZones(TXMLNode* /*System*/) override { return false; }
};

struct Fixture
{
    Fixture()
    {
        // Installed ahead of both loads, because the code below asks the parsed nodes for their
        // programme types.
        InstallProgrammeClasses();
        templateDocument.LoadFromBytes(TemplateXml());
        templates = TXMLNode::As<TXMLRequiredDocumentTemplates>(
            templateDocument.DocumentElementAs<TXMLVocationContainer>(u"Root")
                ->Get_RequiredDocumentTemplates());
    }
    ~Fixture() { ResetProgrammeClasses(); }

    // Parses the project afresh into the same document, so a pointer from an earlier call must not
    // be used after the next one.
    TXMLRequiredDocuments* LoadProject()
    {
        project.LoadFromBytes(ProjectXml());
        auto* root = project.DocumentElementAs<TXMLVocationContainer>(u"Root");
        return TXMLNode::As<TXMLRequiredDocuments>(root->Get_RequiredDocuments());
    }

    TXMLDocument templateDocument;
    TXMLDocument project;
    TXMLRequiredDocumentTemplates* templates = nullptr;
    NoZones facts;
};

void FirstBuild(benchmark::State& state)
{
    Fixture fixture;
    for (auto _ : state) {
        // Reloading gives back an empty document list. Without it, from the second iteration on,
        // this case would measure the same work as BuildAgain; the pause keeps the parsing out of
        // the result.
        state.PauseTiming();
        TXMLRequiredDocuments* documents = fixture.LoadProject();
        state.ResumeTiming();
        fixture.templates->BuildRequiredDocuments(documents, &fixture.facts);
        benchmark::DoNotOptimize(documents);
    }
}
BENCHMARK(FirstBuild)->Unit(benchmark::kMillisecond);

void BuildAgain(benchmark::State& state)
{
    Fixture fixture;
    TXMLRequiredDocuments* documents = fixture.LoadProject();
    // This untimed build adds the documents, so that even the first timed iteration finds them in
    // place.
    fixture.templates->BuildRequiredDocuments(documents, &fixture.facts);
    for (auto _ : state)
        fixture.templates->BuildRequiredDocuments(documents, &fixture.facts);
    // Counted after the loop, outside the measured time.
    state.counters["visible"] = documents->Get_ItemList().CountVisible();
}
BENCHMARK(BuildAgain)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
