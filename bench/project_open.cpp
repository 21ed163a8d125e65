// Opening and saving a 5 MB project through the controller and the project
// container, each next to the bare library calls over the same bytes in the
// same run: pugixml's parse, the Blowfish decipher before it, and pugixml's
// save with the encipher and the file write after it.
#include "document/controller/gui_root_container.h"
#include "document/controller/nuv_application.h"
#include "document/core/item_list.h"
#include "document/core/project_file_cipher.h"
#include "document/core/project_file_codec.h"
#include "document/programme/warnings.h"
#include "document/zones/zone_sections.h"
#include "framework/base/text_codec.h"

#include <QFile>
#include <QTemporaryDir>

#include <pugixml.hpp>

#include <benchmark/benchmark.h>

#include <map>
#include <sstream>

namespace
{

constexpr int Size = 5 * 1024 * 1024;
const QString Key = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");  // made up

// Hands the bench's one key to the project-file code. It is registered by address, so it must
// outlive every open and save.
class BenchEdition : public IOrvProjectFileEdition
{
public:
    TVeltaApplicationClient Client() const override { return TVeltaApplicationClient::vacDrom_Xel; }
    QString EncryptionKey() const override { return Key; }
    bool IsClientSupported(TVeltaApplicationClient) const override { return false; }
    QString GetEncryptionKey(TVeltaApplicationClient) const override { return {}; }
};

// The controller of the bench's template: every list the value checks ask
// for has one entry, its default.
class BenchController : public TOrvNuvApplication
{
public:
    using TOrvNuvApplication::TOrvNuvApplication;
    // Makes the list on the first request for a name and returns the same one afterwards, which is
    // why the map is mutable. The caller gets a pointer into the map; std::map keeps its entries
    // in place when others are added, so earlier pointers stay good. A container that moves its
    // entries would break them.
    TOrvItemList* GetListByName(const QString& Name) const override
    {
        auto found = FLists.find(Name);
        if (found == FLists.end()) {
            found = FLists.emplace(Name, TOrvItemList(Name)).first;
            found->second.AddItem(1, QStringLiteral("Un"), QStringLiteral("One"), 0);
            found->second.SetDefaultID(1);
        }
        return &found->second;
    }

private:
    mutable std::map<QString, TOrvItemList> FLists;
};

// A project shaped like the real ones: two buildings of zone categories
// whose zones hold value elements.
QByteArray ProjectText()
{
    // One zone with 20 value elements, about 2.2 KB of text; it is repeated unchanged throughout
    // the project.
    QByteArray zone = "<DataItem><Id>Z</Id>";
    for (int i = 0; i < 20; ++i)
        zone += "<ZonesValue" + QByteArray::number(i) +
                "><Value>12,5</Value><ValueDouble>12.5</ValueDouble><DefMod Value=\"12.5\" Mod=\"0\"/></ZonesValue" +
                QByteArray::number(i) + ">";
    zone += "</DataItem>";
    QByteArray building = "<VocationItem><Index>888</Index><Etude><New><Value>1</Value></New></Etude><Zones>"
                          "<ZoneCategoryData>";
    QByteArray zones;
    // Each round adds three zones, 6,631 bytes, until the half is reached: 396 rounds, or 1,188
    // zones in a building. The last round overshoots a little, so the project is slightly over 5
    // MB, and the rates are therefore taken from the real size of Plain and not from Size.
    while (zones.size() < Size / 2 - 200)
        zones += "<ZoneCategoryDataItem><Data>" + zone + zone + zone + "</Data></ZoneCategoryDataItem>";
    building += zones + "</ZoneCategoryData></Zones></VocationItem>";
    // A derogation in use: the open-time pass then leaves the value check
    // out, so the bench times reading, binding and locking, not the checks.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Root><Version>2.1</Version>"
           "<Project><Derogation><ID>D1</ID><Value>1</Value></Derogation></Project>" +
           building + building + "</Root>";
}

struct Setup
{
    // The order counts: the classes and the edition are registered first, then the template and
    // project files are written, and only then is the controller made on that folder and
    // initialized. A new file or class that the controller needs at its start belongs before that
    // point.
    Setup()
    {
        InstallProgrammeClasses();
        InstallZoneClasses();
        SetProjectFileEdition(&Edition);
        Write("Vocation.xml", "<?xml version=\"1.0\"?><Root><Version>2.1</Version>"
                              "<VocationItem><Index>888</Index></VocationItem></Root>");
        Write("Hints.xml", "<?xml version=\"1.0\"?><Root/>");
        Plain = ProjectText();
        Write("plain.OrvIPR", Plain);
        Write("enciphered.OrvIPR", EncipherProjectText(Plain, Key));
        SetNuvApplication(
            std::make_unique<BenchController>(TOrvNuvEnvironment{Folder.path() + u'/', {}, "bench.INI"}));
        NuvApplication()->Initialize(&TXMLNodeFactoryOf<TXMLVocationContainer>, TOrvFlavour::flNuv, {});
    }
    // The controller goes first, while the folder and the edition still exist; then the edition's
    // address is withdrawn, since the member it points to is destroyed right after this body.
    ~Setup()
    {
        SetNuvApplication(nullptr);
        SetProjectFileEdition(nullptr);
    }
    QString Path(const char* Name) const { return Folder.path() + u'/' + QLatin1String(Name); }
    // Replaces a file of that name. The file is closed when the function returns, so the bytes can
    // be read back at once.
    void Write(const char* Name, const QByteArray& Bytes) const
    {
        QFile file(Path(Name));
        file.open(QIODevice::WriteOnly);
        file.write(Bytes);
    }

    QTemporaryDir Folder;
    BenchEdition Edition;
    QByteArray Plain;
};

// The first call does the whole set-up, later ones return the same object, and it is torn down at
// program exit. NuvApplication() has the bench's controller only after that first call.
Setup& Shared()
{
    static Setup setup;
    return setup;
}

QByteArray ReadFile(const QString& Name)
{
    QFile file(Name);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Times an open together with its close, so each pass starts without a project. The caller must
// have called Shared() already, because the controller is fetched here before anything else. The
// rate counts the plain text's bytes for the enciphered file too, which keeps the two figures
// comparable.
void Open(benchmark::State& state, const char* Name)
{
    TOrvNuvApplication& app = *NuvApplication();
    const QString path = Shared().Path(Name);
    for (auto _ : state) {
        if (!app.OpenProject(path, true, DefaultProjectFileKey()))
            state.SkipWithError("the project did not open");
        app.CloseProject();
    }
    state.SetBytesProcessed(state.iterations() * Shared().Plain.size());
}

void BM_OpenProjectPlain(benchmark::State& state)
{
    // Called for its effect alone: Open needs the controller to be in place.
    Shared();
    Open(state, "plain.OrvIPR");
}

void BM_BareParsePlain(benchmark::State& state)
{
    const QString path = Shared().Path("plain.OrvIPR");
    for (auto _ : state) {
        // The file is read anew in each pass, so the yardstick includes the disk read, and the
        // document's release at the end of the pass is timed as well.
        const QByteArray bytes = ReadFile(path);
        pugi::xml_document document;
        benchmark::DoNotOptimize(document.load_buffer(bytes.constData(), static_cast<size_t>(bytes.size())));
    }
    state.SetBytesProcessed(state.iterations() * Shared().Plain.size());
}

void BM_OpenProjectEnciphered(benchmark::State& state)
{
    Shared();
    Open(state, "enciphered.OrvIPR");
}

void BM_BareDecipherAndParse(benchmark::State& state)
{
    const QString path = Shared().Path("enciphered.OrvIPR");
    // The cipher takes bytes, so the key is converted once, outside the timing.
    const QByteArray key = Key.toLatin1();
    for (auto _ : state) {
        QByteArray plain;
        // Reading, deciphering and parsing are timed as one step. The parse gets the deciphered
        // text, and the rate again counts plain bytes.
        DecryptStreamBlowfish(ReadFile(path), plain, key);
        pugi::xml_document document;
        benchmark::DoNotOptimize(document.load_buffer(plain.constData(), static_cast<size_t>(plain.size())));
    }
    state.SetBytesProcessed(state.iterations() * Shared().Plain.size());
}

void BM_SaveVocationtoFile(benchmark::State& state)
{
    Shared();
    TOrvNuvApplication& app = *NuvApplication();
    // Opened once, before the timing; each pass then saves the same project over the same target
    // file.
    app.OpenProject(Shared().Path("plain.OrvIPR"), true, DefaultProjectFileKey());
    const QString target = Shared().Path("saved.OrvIPR");
    for (auto _ : state)
        if (!app.Project()->SaveVocationtoFile(target, false, true, false, DefaultProjectFileKey()))
            state.SkipWithError("the project was not saved");
    app.CloseProject();
    state.SetBytesProcessed(state.iterations() * Shared().Plain.size());
}

void BM_BareSaveAndEncipher(benchmark::State& state)
{
    pugi::xml_document document;
    // Parsed once and outside the timing, so the loop holds only the writing side.
    document.load_buffer(Shared().Plain.constData(), static_cast<size_t>(Shared().Plain.size()));
    const QString target = Shared().Path("bare.OrvIPR");
    const QByteArray key = Key.toLatin1();
    for (auto _ : state) {
        std::ostringstream text;
        // Raw format writes no indentation or line breaks, so the text enciphered stays close to
        // the size of the source.
        document.save(text, "", pugi::format_raw);
        const std::string xml = text.str();
        QByteArray stored;
        // fromRawData wraps the string's bytes without copying them, so xml must stay alive and
        // unchanged until the cipher has returned.
        EncryptStreamBlowfish(QByteArray::fromRawData(xml.data(), static_cast<qsizetype>(xml.size())), stored, key);
        // The file is closed at the end of each pass, so flushing it counts in the time.
        QFile file(target);
        file.open(QIODevice::WriteOnly);
        file.write(stored);
    }
    state.SetBytesProcessed(state.iterations() * Shared().Plain.size());
}

// Each controller benchmark is followed by its yardstick, so the pairs stand together in the
// report.
BENCHMARK(BM_OpenProjectPlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareParsePlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenProjectEnciphered)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareDecipherAndParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveVocationtoFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSaveAndEncipher)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
