// The validation tree of a whole application (aim: within one 16 ms frame)
// and the submission file of a 5 MB project next to a bare enciphered save
// of the same document (aim: within 1.5 times).
#include "document/building/vocation.h"
#include "document/controller/gui_root_container.h"
#include "document/controller/nuv_application.h"
#include "document/core/project_file_codec.h"
#include "document/core/xml_document_io.h"
#include "document/programme/warnings.h"
#include "document/zones/zone_sections.h"
#include "support/made_up_edition.h"
#include "ui/shell/submission_file.h"
#include "ui/shell/validation_tree.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{

// A study with every checked element empty but the dates: the whole tree
// is built and kept.
QByteArray Project(int Bytes)
{
    QByteArray filler;
    const QByteArray zone = "<Zone><Surface><Value>12,5</Value><ValueDouble>12.5</ValueDouble></Surface>"
                            "<Hauteur><Value>3</Value><ValueDouble>3</ValueDouble></Hauteur></Zone>";
    // Whole zones are added until the size is reached, so the filler may run over by less than one
    // zone, and Project(0) has no zones at all.
    while (filler.size() < Bytes)
        filler += zone;
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Root><Version>2.1</Version>"
           "<Project><Velta><CodeFormulaire><Value>205</Value></CodeFormulaire></Velta></Project>"
           "<VocationItem><Index>888</Index><Etude><WorkStartDate><ValueDouble>40000</ValueDouble>"
           "</WorkStartDate><PrescCompanyName><Value>Conseil</Value></PrescCompanyName></Etude><Zones>" +
           filler + "</Zones></VocationItem></Root>";
}

// Owns the 5 MB project on disk, the edition and the open container that the two saving cases
// share, so that both write the same document.
struct Setup
{
    Setup()
    {
        InstallProgrammeClasses();
        InstallZoneClasses();
        SetProjectFileEdition(&Edition);
        QFile file(Folder.path() + QStringLiteral("/big.orvipr"));
        file.open(QIODevice::WriteOnly);
        file.write(Project(5 * 1024 * 1024));
        // Closing flushes what QFile still buffers; the container opens the same path next and
        // could otherwise read a file cut short.
        file.close();
        Container =
            std::make_unique<TGUIRootContainer>(file.fileName(), false, DefaultProjectFileKey(), true);
    }
    ~Setup()
    {
        // The container goes first, while the edition it was opened under is still set. The
        // edition pointer is cleared next, before the Edition member it points to is destroyed.
        Container.reset();
        SetProjectFileEdition(nullptr);
    }

    QTemporaryDir Folder;
    test_support::TMadeUpEdition Edition;
    std::unique_ptr<TGUIRootContainer> Container;
};

Setup& Shared()
{
    // Built on the first call and kept until the program ends, so repeated runs of a case don't
    // write and open the project again. BM_ValidateProject doesn't call this and does without the
    // big file.
    static Setup setup;
    return setup;
}

void BM_ValidateProject(benchmark::State& state)
{
    TXMLDocument document;
    document.LoadFromBytes(Project(0));
    TOrvValidationInputs inputs;
    inputs.Study = document.DocumentElementAs<TXMLVocationContainer>(u"Root")->ReferenceStudy();
    // A fixed number instead of the clock keeps the outcome the same on any day; the project's
    // start date, 40000, lies below it.
    inputs.Today = 46000;
    // Stands in for the special field check: any text that isn't empty passes, whatever the
    // number.
    inputs.SpecialField = [](const QString& Text, int) { return !Text.isEmpty(); };
    TOrvValidationTree tree;
    for (auto _ : state)
        benchmark::DoNotOptimize(ValidateProject(tree, inputs).Errors);
}

void BM_WriteSubmissionFile(benchmark::State& state)
{
    // Fetched before the loop, so a first call that builds the project stays out of the measure.
    TGUIRootContainer& project = *Shared().Container;
    const QString target = Shared().Folder.path() + QStringLiteral("/big.orvvpr");
    QStringList listing;
    for (auto _ : state)
        if (!WriteSubmissionFile(project, target, nullptr, true, listing))
            state.SkipWithError("the submission file was not written");
}

void BM_BareSaveXMLDocumentToFile(benchmark::State& state)
{
    TGUIRootContainer& project = *Shared().Container;
    const QString target = Shared().Folder.path() + QStringLiteral("/bare.orvvpr");
    for (auto _ : state)
        SaveXMLDocumentToFile(target, *project.XMLDoc());
}

}  // namespace

BENCHMARK(BM_ValidateProject)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteSubmissionFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSaveXMLDocumentToFile)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
