// The review results of an application with 200 measures, as a validation
// of a working file runs them: the template document's prevalidation checks,
// its required documents (two documents for each measure), the validation
// tree with both review groups, and the three together. Aim: the whole
// within one screen frame (16 ms).
#include "document/building/vocation.h"
#include "document/programme/prevalidation_items.h"
#include "document/programme/prevalidation_templates.h"
#include "document/programme/required_document_templates.h"
#include "document/programme/required_documents.h"
#include "document/programme/warnings.h"
#include "document/zones/zone_sections.h"
#include "prevalidation_bench_project.h"
#include "ui/shell/validation_tree.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{

constexpr int Measures = 200;

QByteArray DocumentTemplate(int ID, const QByteArray& Nested = {})
{
    QByteArray xml =
        "<RequiredDocumentTemplate><ID>" + QByteArray::number(ID) + "</ID><Name>Document " +
        QByteArray::number(ID) +
        "</Name><InNew>1</InNew><InExisting>1</InExisting><InWorkNotCompleted>1</InWorkNotCompleted>"
        "<InWorkCompleted>1</InWorkCompleted>";
    if (!Nested.isEmpty())
        xml += "<RequiredDocumentTemplates>" + Nested + "</RequiredDocumentTemplates>";
    return xml + "</RequiredDocumentTemplate>";
}

// The prevalidation checks, 20 documents, a group of two and the measures'
// document, and a catalogue whose measure asks for two documents.
QByteArray Templates()
{
    QByteArray xml = PrevalidationBenchTemplates();
    QByteArray documents = "<Mesures><Mesure><ID>1</ID><RequiredDocumentTemplates>" + DocumentTemplate(91) +
                           DocumentTemplate(92) +
                           "</RequiredDocumentTemplates></Mesure></Mesures>"
                           "<RequiredDocumentTemplates>";
    for (int t = 1; t <= 20; ++t)
        documents += DocumentTemplate(t * 10);
    documents +=
        DocumentTemplate(600, DocumentTemplate(610) + DocumentTemplate(620)) + DocumentTemplate(5000);
    documents += "</RequiredDocumentTemplates></Root>";
    return xml.replace("</Root>", documents);
}

// Every measure is the catalogue's measure 1.
QByteArray Project(int Count)
{
    return PrevalidationBenchProject(Count).replace("\"><DisplayName>",
                                                    "\"><ID><Value>1</Value></ID><DisplayName>");
}

struct Fixture
{
    explicit Fixture(int Count = Measures)
    {
        InstallProgrammeClasses();
        InstallZoneClasses();
        templateDocument.LoadFromBytes(Templates());
        auto* templateRoot = templateDocument.DocumentElementAs<TXMLVocationContainer>(u"Root");
        checks = TXMLNode::As<TXMLPrevalidationTemplates>(templateRoot->Get_PrevalidationTemplates());
        documents =
            TXMLNode::As<TXMLRequiredDocumentTemplates>(templateRoot->Get_RequiredDocumentTemplates());
        project.LoadFromBytes(Project(Count));
        auto* root = project.DocumentElementAs<TXMLVocationContainer>(u"Root");
        inputs.Study = root->ReferenceStudy();
        inputs.Today = 46000;
        inputs.SpecialField = [](const QString& Text, int) { return !Text.isEmpty(); };
        inputs.PrevalidationItems = TXMLNode::As<TXMLPrevalidationItems>(root->Get_PrevalidationItems());
        inputs.RequiredDocuments = TXMLNode::As<TXMLRequiredDocuments>(root->Get_RequiredDocuments());
    }
    ~Fixture()
    {
        ResetZoneClasses();
        ResetProgrammeClasses();
    }

    void Evaluate()
    {
        checks->Prevalidate(inputs.PrevalidationItems);
        documents->BuildRequiredDocuments(inputs.RequiredDocuments);
    }

    TXMLDocument templateDocument;
    TXMLDocument project;
    TXMLPrevalidationTemplates* checks = nullptr;
    TXMLRequiredDocumentTemplates* documents = nullptr;
    TOrvValidationInputs inputs;
    TOrvValidationTree tree;
};

void Counters(benchmark::State& state, Fixture& fixture)
{
    state.counters["invalid"] = fixture.inputs.PrevalidationItems->Get_ItemList()->CountInvalid();
    state.counters["documents"] = fixture.inputs.RequiredDocuments->Get_ItemList().CountVisible();
    state.counters["nodes"] = double(fixture.tree.AllNodes().size());
}

// Both evaluations over results already there, as every validation after
// the first.
void BM_Evaluations(benchmark::State& state)
{
    Fixture fixture;
    fixture.Evaluate();
    for (auto _ : state)
        fixture.Evaluate();
    fixture.Evaluate();
    ValidateProject(fixture.tree, fixture.inputs);
    Counters(state, fixture);
}
BENCHMARK(BM_Evaluations)->Unit(benchmark::kMillisecond);

void BM_ValidateProject(benchmark::State& state)
{
    Fixture fixture;
    fixture.Evaluate();
    for (auto _ : state)
        benchmark::DoNotOptimize(ValidateProject(fixture.tree, fixture.inputs).Errors);
    Counters(state, fixture);
}
BENCHMARK(BM_ValidateProject)->Unit(benchmark::kMillisecond);

// The first evaluation of a project of 20, 200 and 2,000 measures, over no
// results yet: it should grow linearly.
void BM_FirstEvaluation(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto fixture = std::make_unique<Fixture>(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        fixture->Evaluate();
        state.PauseTiming();
        fixture.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FirstEvaluation)->Unit(benchmark::kMillisecond)->Arg(20)->Arg(200)->Arg(2000)->Complexity();

// What the window's command does before it shows the tree.
void BM_EvaluateAndValidate(benchmark::State& state)
{
    Fixture fixture;
    fixture.Evaluate();
    for (auto _ : state) {
        fixture.Evaluate();
        benchmark::DoNotOptimize(ValidateProject(fixture.tree, fixture.inputs).Errors);
    }
    Counters(state, fixture);
}
BENCHMARK(BM_EvaluateAndValidate)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
