// The measures of a building on a generated list of 200 containers and
// 5,000 instances (one container in four generated): the value check on
// load, 1,000 new instances added to one container, and a grid walk (the
// row count, then every row), which should fit in one screen frame (16 ms).
#include "document/building/vocation.h"
#include "document/core/document_host.h"
#include "document/programme/measure_catalogue.h"
#include "document/programme/measure_categories.h"
#include "document/programme/warnings.h"

#include <benchmark/benchmark.h>

namespace
{

constexpr int Containers = 200;
// Shared out by integer division, 5000 / 200 = 25 per container. A total that isn't a multiple of
// Containers would give fewer instances than stated.
constexpr int Instances = 5000;

class BenchHost : public IOrvDocumentHost
{
public:
    QString TemplateVersion() const override { return QStringLiteral("3.0"); }
    TXMLNode* TemplateRoot() const override { return Template; }
    TXMLNode* Template = nullptr;
};

// The IDs 1 to 200 are the same ones ProjectXml gives its containers, so each container has its
// catalogue measure.
QByteArray CatalogueXml()
{
    QByteArray xml = "<Root><Version>3.0</Version><Mesures>";
    for (int c = 1; c <= Containers; ++c)
        xml += "<Mesure><ID>" + QByteArray::number(c) + "</ID><DisplayName>Mesure " + QByteArray::number(c) +
               "</DisplayName><Ancestor>0</Ancestor><AdditionalInformations><AdditionalInformation><ID>A" +
               "</ID><Caption>Quantité</Caption></AdditionalInformation></AdditionalInformations></Mesure>";
    return xml + "</Mesures></Root>";
}

QByteArray ProjectXml()
{
    // The list opens with a container that has no ID, ahead of the 200 numbered ones.
    QByteArray xml = "<Root><Version>3.0</Version><VocationItem><Mesures><MesureCategoryData>"
                     "<MesureCategoryDataItem><Data><DataItem/></Data></MesureCategoryDataItem>";
    for (int c = 1; c <= Containers; ++c) {
        const QByteArray id = "<ID><Value>" + QByteArray::number(c) + "</Value></ID>";
        // Each container likewise opens with an item holding only the ID; the 25 instances follow
        // it.
        xml += "<MesureCategoryDataItem>" + id + "<Data><DataItem>" + id + "</DataItem>";
        // Every fourth container has a UniqueID on its instances, which makes 50 containers and
        // 1,250 instances. They all share the one value U.
        for (int i = 0; i < Instances / Containers; ++i)
            xml +=
                "<DataItem" + QByteArray(c % 4 == 0 ? " UniqueID=\"U\"" : "") + ">" + id +
                "<DisplayName><Value>Mesure " + QByteArray::number(i + 1) +
                "</Value></DisplayName><ElectricityR><ValueDouble>12</ValueDouble></ElectricityR></DataItem>";
        xml += "</Data></MesureCategoryDataItem>";
    }
    return xml + "</MesureCategoryData></Mesures></VocationItem><VocationItem/></Root>";
}

// The template and a freshly loaded project, with the programme classes in.
class MeasureList
{
public:
    // The classes and the host are in place before the first document is loaded, and the template
    // is loaded before the project.
    MeasureList()
    {
        InstallProgrammeClasses();
        SetOrvDocumentHost(&FHost);
        FTemplate.LoadFromBytes(CatalogueXml());
        FHost.Template = FTemplate.DocumentElementAs<TXMLVocationContainer>(u"Root");
        Reload();
    }
    // The body runs before the members are destroyed, so the global host pointer is cleared while
    // FHost still exists.
    ~MeasureList()
    {
        SetOrvDocumentHost(nullptr);
        ResetProgrammeClasses();
    }
    // The project text is built on the first call only. FData points into the loaded tree and is
    // fetched again here; a reference taken from Data() before a Reload must not be used after it.
    void Reload()
    {
        static const QByteArray project = ProjectXml();
        FProject.LoadFromBytes(project);
        auto* root = FProject.DocumentElementAs<TXMLVocationContainer>(u"Root");
        FData = TXMLNode::As<TXMLMesureCategoryContainer>(root->VocationItem()[0]->Get_Mesures())
                    ->Get_MesureCategoryData();
    }
    TXMLMesureCategoryDataContainer& Data() { return *FData; }
    // The result of FindByID is dereferenced unchecked, so the ID must be in the catalogue, from 1
    // to 200.
    TXMLMesureItem& CatalogueMeasure(int ID) { return *TemplateCatalogue()->FindByID(ID); }

private:
    BenchHost FHost;
    TXMLDocument FTemplate;
    TXMLDocument FProject;
    TXMLMesureCategoryDataContainer* FData = nullptr;
};

// The reload, outside the time, makes each iteration check a freshly loaded list and not one that
// was checked before.
void BM_CheckValuesOnLoad(benchmark::State& state)
{
    MeasureList list;
    for (auto _ : state) {
        state.PauseTiming();
        list.Reload();
        state.ResumeTiming();
        list.Data().CheckValues();
    }
}
BENCHMARK(BM_CheckValuesOnLoad)->Unit(benchmark::kMillisecond);

// The argument sets how many are added, 200 or 1,000. Each iteration starts again from the 25
// loaded instances of container 7, so the list doesn't grow from one iteration to the next. The
// catalogue lookup is part of the time.
void BM_AddThousandMeasuresToOneContainer(benchmark::State& state)
{
    MeasureList list;
    for (auto _ : state) {
        state.PauseTiming();
        list.Reload();
        state.ResumeTiming();
        for (int i = 0; i < state.range(0); ++i)
            list.Data().AddMeasureFromItem(list.CatalogueMeasure(7));
    }
}
BENCHMARK(BM_AddThousandMeasuresToOneContainer)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

// Nothing changes the list between iterations, so this times repeated walks over rows that are
// already built.
void BM_GridWalk(benchmark::State& state)
{
    MeasureList list;
    list.Data().CheckValues();
    for (auto _ : state) {
        const int rows = list.Data().GetRowCount();
        for (int row = 0; row < rows; ++row)
            benchmark::DoNotOptimize(list.Data().GetRow(row));
    }
}
BENCHMARK(BM_GridWalk)->Unit(benchmark::kMillisecond);

// The first walk after a change builds the rows again.
void BM_GridWalkAfterAChange(benchmark::State& state)
{
    MeasureList list;
    list.Data().CheckValues();
    // Index 1 is used at both levels because ProjectXml puts an extra item first in the list and
    // in each container.
    TXMLMesure* first = list.Data().Items()[1]->Measures()[1];
    for (auto _ : state) {
        // The write is inside the timed loop, so the figure covers the change, the rebuilt rows
        // and the walk.
        first->SetAttribute(u"ZoneID", QStringLiteral("Z"));
        const int rows = list.Data().GetRowCount();
        for (int row = 0; row < rows; ++row)
            benchmark::DoNotOptimize(list.Data().GetRow(row));
    }
}
BENCHMARK(BM_GridWalkAfterAChange)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
