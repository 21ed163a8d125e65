// Weather-station archives: a zip file opened for its info document, which
// is then read as the model builder reads it.
#include "weather_info_walk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/orv-fuzz-XXXXXX"));
    const QString path = folder.filePath(QStringLiteral("station.zip"));
    QFile archive(path);
    if (!archive.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        archive.write(fuzz::Bytes(data, size)) != static_cast<qint64>(size))
        return 0;
    archive.close();
    fuzz::Refusable([&] {
        std::unique_ptr<TXMLDocument> document = OpenWeatherArchive(path);
        FUZZ_PROMISE(document != nullptr);
        fuzz::WalkWeatherInfo(*document);
    });
    return 0;
}
