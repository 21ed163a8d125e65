/*
 * Finds a named resource by trying three places in turn: a loose file, the zip bundle, then the
 * resources compiled into the program. Each helper answers an empty optional for "not here", which
 * sends LoadRessourceFrom on to the next place, while an exception ends the whole search. A loose
 * file therefore overrides the bundle, and the bundle overrides what is compiled in.
 */
#include "framework/app/ressource_loader.h"

#include "framework/base/kesto_file_utils.h"
#include "framework/base/orv_exception.h"
#include "framework/base/zip_entry.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <zip.h>

#include <optional>

namespace
{

const QString RessourcesFolderName = QStringLiteral("Ressources");
const QString RessourcesBundleName = QStringLiteral("Ressources.zip");
// Resources are messages and pictures of a few kilobytes; a bundle entry
// that unpacks past this is damaged or hostile.
constexpr qint64 RessourceMaxBytes = 16LL * 1024 * 1024;

void CheckBareName(const QString& name)
{
    // The test for ".." is on the whole text, so a name such as "a..b" is refused too. An empty
    // name passes, and the readers below treat it as not found.
    if (name.contains(u'/') || name.contains(u'\\') || name.contains(QStringLiteral("..")))
        throw EOrvException(QStringLiteral("Nom de ressource refusé : « %1 »").arg(name));
}

// The file `name` of `folder` (letter case ignored), when it is a file.
std::optional<QByteArray> ReadFileIn(const QString& folder, const QString& name)
{
    if (folder.isEmpty() || name.isEmpty())
        return std::nullopt;
    const QString path = FindFileCaseInsensitive(folder, name);
    // The lookup may also match a directory, which has no content to read.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    // A file that cannot be opened counts as absent, so the next place gets its turn.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// The entry `name` at the root of the bundle; none when the bundle is
// missing, unreadable or lacks it. An entry too large for a resource raises.
std::optional<QByteArray> ReadBundleEntry(const QString& programFolder, const QString& name)
{
    if (programFolder.isEmpty() || name.isEmpty())
        return std::nullopt;
    const QString path = FindFileCaseInsensitive(programFolder, RessourcesBundleName);
    if (path.isEmpty())
        return std::nullopt;
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return std::nullopt;
    // Discarding closes the archive without writing anything back. The guard runs on each way out
    // below, including the exception for an oversized entry.
    const auto closeArchive = qScopeGuard([archive] { zip_discard(archive); });
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i)
    {
        // With this flag libzip hands the name over as UTF-8 whatever encoding the archive used,
        // which is why fromUtf8 fits. The name can be null.
        const char* entryName = zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        // The entry's full path is compared, so "sub/logo.png" does not match "logo.png" and only
        // entries at the root are found.
        if (entryName && QString::compare(QString::fromUtf8(entryName), name, Qt::CaseInsensitive) == 0) {
            QByteArray bytes;
            switch (ReadZipEntry(archive, static_cast<zip_uint64_t>(i), RessourceMaxBytes, bytes)) {
            case TZipEntryRead::zerRead:
                return bytes;
            case TZipEntryRead::zerTooLarge:
                throw EOrvException(
                    QStringLiteral("La ressource « %1 » de « %2 » dépasse la taille permise (%3 octets).")
                        .arg(name, path)
                        .arg(RessourceMaxBytes));
            // The first entry with a matching name settles the matter: when it is damaged, later
            // entries are not tried and the search moves on to the compiled resources.
            case TZipEntryRead::zerDamaged:
                return std::nullopt;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

int LoadRessourceFrom(const TRessourcePlaces& places, QByteArray& Stream, const QString& RessourceName,
                      const QString& Filename)
{
    CheckBareName(RessourceName);
    CheckBareName(Filename);

    // This is empty when the program folder has no such subfolder; ReadFileIn then answers
    // nothing.
    const QString folder = FindFileCaseInsensitive(places.ProgramFolder, RessourcesFolderName);
    if (std::optional<QByteArray> bytes = ReadFileIn(folder, Filename))
    {
        // Stream is written only once a place has delivered its bytes, which keeps it unchanged on
        // each path that raises. An empty loose file still counts as found.
        Stream = *bytes;
        return 1;
    }
    if (std::optional<QByteArray> bytes = ReadBundleEntry(places.ProgramFolder, RessourceName))
    {
        Stream = *bytes;
        return 2;
    }
    // Unlike the two places above, an empty resource is treated as missing here.
    if (std::optional<QByteArray> bytes = ReadFileIn(places.CompiledFolder, RessourceName); bytes && !bytes->isEmpty())
    {
        Stream = *bytes;
        return 3;
    }
    throw EOrvException(QStringLiteral("Ressources introuvables"));
}
