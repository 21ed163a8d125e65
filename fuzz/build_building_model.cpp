// A whole building description as the model builder reads it: the authored
// building fixture with some of its values rewritten, built for each engine
// under the first programme rule. Data problems must end as build messages;
// the only exceptions the build may raise are its three internal
// inconsistencies and the refusal of a geometry text it cannot read (in
// geometry mode).
#include "fuzz_support.h"

#include "document/programme/warnings.h"
#include "document/zones/zone_sections.h"
#include "simulation/engines/builder/builder_environment.h"
#include "simulation/engines/builder/engine_project_builder.h"
#include "simulation/engines/simulation_services.h"
#include "simulation/project/sim_project.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <utility>
#include <vector>

namespace
{

// Far more rewrites than a fixture value has reason to take at once.
constexpr std::size_t MaxInput = 1 << 12;

// The fixture and where its element texts lie (start, length), in order.
struct TFixture
{
    QByteArray Bytes;
    std::vector<std::pair<qsizetype, qsizetype>> Texts;
};

const TFixture& Fixture()
{
    static const TFixture fixture = [] {
        TFixture made;
        QFile file(QStringLiteral(ORV_FUZZ_DATA_FOLDER "/../tests/fixtures/simulation/building/building.xml"));
        if (file.open(QIODevice::ReadOnly))
            made.Bytes = file.readAll();
        static const QRegularExpression text(QStringLiteral(">([^<>]*)</"));
        const QString whole = QString::fromLatin1(made.Bytes);
        for (auto it = text.globalMatch(whole); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            made.Texts.emplace_back(match.capturedStart(1), match.capturedLength(1));
        }
        return made;
    }();
    return fixture;
}

// The input after its engine byte: records of a text index (two bytes), a
// length (one byte) and that many bytes of new text, escaped. The
// texts are replaced from the last so that earlier places stay where they
// are.
QByteArray Rewritten(const std::uint8_t* data, std::size_t size)
{
    const TFixture& fixture = Fixture();
    std::vector<std::pair<std::size_t, QByteArray>> edits;
    std::size_t at = 0;
    while (at + 3 <= size && !fixture.Texts.empty()) {
        const std::size_t index = (data[at] | (data[at + 1] << 8)) % fixture.Texts.size();
        const std::size_t length = std::min<std::size_t>(data[at + 2], size - at - 3);
        QString text = fuzz::Text(data + at + 3, length);
        // Only what an XML text can hold: the document stays well formed.
        text.removeIf([](QChar c) { return c.unicode() < 0x20 || c.isSurrogate() || c.unicode() >= 0xFFFE; });
        edits.emplace_back(index, text.toHtmlEscaped().toUtf8());
        at += 3 + length;
    }
    std::sort(edits.begin(), edits.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QByteArray bytes = fixture.Bytes;
    std::size_t last = fixture.Texts.size();
    for (const auto& [index, text] : edits) {
        if (index == last)
            continue;  // one rewrite per text: the first of the input is kept
        last = index;
        const auto [start, length] = fixture.Texts[index];
        bytes.replace(start, length, text);
    }
    return bytes;
}

bool IsAcceptedRefusal(const QString& Message)
{
    return Message.startsWith(QStringLiteral("Géométrie du bâtiment illisible : ")) ||
           Message == QStringLiteral("Système impossible : Double conduit sur détente direct") ||
           Message == QStringLiteral("Ne devrait jamais arriver !") ||
           (Message.startsWith(QStringLiteral("Erreur avec Géométrie... Zone #")) &&
            Message.endsWith(QStringLiteral(" introuvable !")));
}

// Engine folders in a temporary folder and a tiny variable library.
TOrvBuildEnvironment& Environment()
{
    static QTemporaryDir folder;
    static TOrvBuildEnvironment environment = [] {
        TOrvBuildEnvironment made;
        builder_test::SetUpBuildEnvironment(made, folder.path());
        return made;
    }();
    return environment;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool installed = (InstallSimulationServices(), InstallProgrammeClasses(), InstallZoneClasses(), true);
    static_cast<void>(installed);
    if (size > MaxInput || size == 0 || Fixture().Bytes.isEmpty())
        return 0;
    // The first byte chooses the engine.
    TOrvBuildEnvironment& environment = Environment();
    environment.CalculationType = static_cast<TOrvCalculationType>(1 + data[0] % 3);
    TXMLDocument document;
    document.LoadFromBytes(Rewritten(data + 1, size - 1));
    auto* root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
    if (root == nullptr)
        return 0;
    try {
        const std::unique_ptr<TOrvProject> project = BuildEngineProject(*root, {}, {TOrvRuleType::rtGistol}, environment);
        FUZZ_PROMISE(project != nullptr);
    } catch (const EOrvException& e) {
        if (!IsAcceptedRefusal(e.Message())) {
            std::fprintf(stderr, "build raised: %s\n", qPrintable(e.Message()));
            FUZZ_PROMISE(IsAcceptedRefusal(e.Message()));
        }
    }
    return 0;
}
