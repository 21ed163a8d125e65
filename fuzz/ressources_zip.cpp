// The resource bundle ("Ressources.zip") of the program folder: resources
// looked up by name in any archive, read as data.
#include "fuzz_support.h"

#include "framework/app/ressource_loader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/orv-fuzz-XXXXXX"));
    QFile bundle(folder.filePath(QStringLiteral("Ressources.zip")));
    if (!bundle.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        bundle.write(fuzz::Bytes(data, size)) != static_cast<qint64>(size))
        return 0;
    bundle.close();
    const TRessourcePlaces places{folder.path(), QString()};
    for (const QString& name :
         {QStringLiteral("Logo"), QStringLiteral("DevExpressFR"), QStringLiteral("aide.html")})
        fuzz::Refusable([&] {
            QByteArray resource = "unchanged";
            FUZZ_PROMISE(LoadRessourceFrom(places, resource, name, QString()) == 2);
        });
    return 0;
}
