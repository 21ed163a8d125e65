/*
 * Saves a file by writing a temporary one beside it and renaming that over the target. Callers go
 * through Open, then File, then Commit; a step that fails stores its reason through Fail and
 * returns false. Links are resolved in the constructor, so all later steps work on the real file.
 * Until the rename succeeds the target is not touched, and the temporary file is removed with the
 * object.
 */
#include "framework/base/atomic_save.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace detail
{

namespace
{

constexpr auto kMarker = ".orv-save-";

// The permissions a new file gets from the process (0666 less the umask),
// as an ordinary save would give it.
QFileDevice::Permissions NewFilePermissions()
{
    // umask() tells the current mask only by installing another, so the second call puts it back.
    // With a mask of 022 the mode becomes 0666 & ~022 = 0644.
    const mode_t mask = umask(0);
    umask(mask);
    const mode_t mode = 0666 & ~mask;
    QFileDevice::Permissions permissions;
    const std::pair<mode_t, QFileDevice::Permission> bits[] = {
        {S_IRUSR, QFileDevice::ReadOwner}, {S_IWUSR, QFileDevice::WriteOwner},
        {S_IRGRP, QFileDevice::ReadGroup}, {S_IWGRP, QFileDevice::WriteGroup},
        {S_IROTH, QFileDevice::ReadOther}, {S_IWOTH, QFileDevice::WriteOther},
    };
    for (const auto& [bit, permission] : bits) {
        if (mode & bit)
            permissions |= permission;
    }
    if (permissions & QFileDevice::ReadOwner)
        permissions |= QFileDevice::ReadUser;
    if (permissions & QFileDevice::WriteOwner)
        permissions |= QFileDevice::WriteUser;
    return permissions;
}

void RemoveLeftovers(const QString& target)
{
    const QFileInfo info(target);
    // For "plan.txt" this matches names like ".plan.txt.orv-save-a1B2c3". Escaping keeps the dots
    // literal, and the anchors with exactly six characters spare files that merely start alike.
    const QString prefix = u'.' + info.fileName() + QLatin1String(kMarker);
    const QRegularExpression leftover(u'^' + QRegularExpression::escape(prefix) +
                                      QStringLiteral("[A-Za-z0-9]{6}$"));
    QDir folder = info.absoluteDir();
    // Wildcard characters of the name itself only widen the listing; the
    // expression decides.
    QString filter = prefix + u'*';
    // A bracket would open a character set in the wildcard filter and could miss the file; "?"
    // matches the bracket as a single character.
    filter.replace(u'[', u'?').replace(u']', u'?');
    for (const QString& name : folder.entryList({filter}, QDir::Files | QDir::Hidden | QDir::System)) {
        if (leftover.match(name).hasMatch())
            folder.remove(name);
    }
}

}  // namespace

namespace
{
// A link is saved through: the file it points at is replaced, the link stays.
QString SavedFile(const QString& target)
{
    const QFileInfo info(target);
    return info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
}
}  // namespace

// The temporary file is placed beside the resolved file, not beside the link, because rename()
// cannot cross file systems.
TAtomicSave::TAtomicSave(const QString& target)
    : FTarget(SavedFile(target)), FTemporary(TemporaryPattern(SavedFile(target)))
{
}

QString TAtomicSave::TemporaryPattern(const QString& target)
{
    const QFileInfo info(target);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1String(kMarker) +
           QStringLiteral("XXXXXX");
}

bool TAtomicSave::Open()
{
    if (QFileInfo(FTarget).isDir())
        return Fail(QStringLiteral("c'est un dossier"));
    RemoveLeftovers(FTarget);
    if (!FTemporary.open())
        return Fail(FTemporary.errorString());
    return true;
}

bool TAtomicSave::Commit(const TBeforeReplace& BeforeReplace)
{
    if (!FTemporary.isOpen())
        return Fail(QStringLiteral("le fichier temporaire n'est pas ouvert"));
    // flush() hands Qt's buffer to the system and fsync() forces it to disk. Doing both before the
    // rename keeps a crash from leaving the target's name on incomplete data.
    if (!FTemporary.flush() || fsync(FTemporary.handle()) != 0)
        return Fail(FTemporary.errorString());
    const QFileInfo existing(FTarget);
    // QTemporaryFile creates its file for the owner alone, so the permissions must be set before
    // the file takes the target's name.
    FTemporary.setPermissions(existing.exists() ? existing.permissions() : NewFilePermissions());
    if (BeforeReplace && !BeforeReplace(FTemporary.handle()))
        return Fail(QStringLiteral("le fichier temporaire n'a pas pu être préparé"));
    FTemporary.close();
    // rename() replaces the target in one step; QFile::rename would refuse.
    if (std::rename(QFile::encodeName(FTemporary.fileName()).constData(),
                    QFile::encodeName(FTarget).constData()) != 0)
        return Fail(QString::fromLocal8Bit(std::strerror(errno)));
    // The temporary name is gone after the rename, so the destructor must not try to remove it.
    FTemporary.setAutoRemove(false);
    return true;
}

bool TAtomicSave::Fail(const QString& reason)
{
    FError = reason;
    return false;
}

}  // namespace detail
