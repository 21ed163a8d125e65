#include "document/core/locked_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace
{

QString CanonicalName(const QString& fileName)
{
    const QFileInfo info(fileName);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

bool SetLock(int handle, short type, int command)
{
    struct flock lock
    {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;  // to the end, however far it grows
    return fcntl(handle, command, &lock) == 0;
}

int OpenFile(const QString& name, int flags)
{
    return ::open(QFile::encodeName(name).constData(), flags | O_CLOEXEC);
}

}  // namespace

TOrvLockedFiles::~TOrvLockedFiles()
{
    Clear();
}

void TOrvLockedFiles::Clear()
{
    for (const Entry& entry : FEntries)
        if (entry.Handle >= 0)
            ::close(entry.Handle);
    FEntries.clear();
}

int TOrvLockedFiles::IndexOf(const QString& canonicalName) const
{
    for (size_t i = 0; i < FEntries.size(); ++i)
        if (FEntries[i].Name == canonicalName)
            return static_cast<int>(i);
    return -1;
}

bool TOrvLockedFiles::LockFile(const QString& fileName)
{
    const QString name = CanonicalName(fileName);
    if (IndexOf(name) >= 0)
        return false;
    const int handle = OpenFile(name, O_RDWR);
    if (handle < 0)
        return false;
    if (!SetLock(handle, F_WRLCK, F_OFD_SETLK)) {
        ::close(handle);
        return false;
    }
    FEntries.push_back({name, handle});
    return true;
}

bool TOrvLockedFiles::UnlockFile(const QString& fileName)
{
    const int index = IndexOf(CanonicalName(fileName));
    if (index < 0)
        return false;
    // Closing the last descriptor of the description releases its lock.
    ::close(FEntries[static_cast<size_t>(index)].Handle);
    FEntries.erase(FEntries.begin() + index);
    return true;
}

bool TOrvLockedFiles::IsFileInUse(const QString& fileName) const
{
    const QString name = CanonicalName(fileName);
    if (IndexOf(name) >= 0)
        return true;
    const int handle = OpenFile(name, O_RDONLY);
    if (handle < 0)
        return errno != ENOENT && errno != ENOTDIR;  // unreadable counts as in use
    // A shared lock is refused exactly while someone holds the write lock.
    const bool inUse = !SetLock(handle, F_RDLCK, F_OFD_SETLK);
    ::close(handle);
    return inUse;
}

TOrvLockedFiles& OrvLockedFiles()
{
    static TOrvLockedFiles list;
    return list;
}

bool LockFile(const QString& fileName)
{
    return OrvLockedFiles().LockFile(fileName);
}

bool UnlockFile(const QString& fileName)
{
    return OrvLockedFiles().UnlockFile(fileName);
}

bool IsFileInUse(const QString& fileName)
{
    return OrvLockedFiles().IsFileInUse(fileName);
}
