#include "document/core/locked_files.h"

#include "framework/base/atomic_save.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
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

// Never waits: the open of a FIFO without O_NONBLOCK waits for its other end.
int OpenFile(const QString& name, int flags)
{
    return ::open(QFile::encodeName(name).constData(), flags | O_NONBLOCK | O_CLOEXEC);
}

bool IsRegularFile(int handle)
{
    struct stat status
    {};
    return fstat(handle, &status) == 0 && S_ISREG(status.st_mode);
}

bool NameLeadsTo(const QString& name, int handle)
{
    struct stat byName
    {};
    struct stat held
    {};
    return ::stat(QFile::encodeName(name).constData(), &byName) == 0 && fstat(handle, &held) == 0 &&
           byName.st_dev == held.st_dev && byName.st_ino == held.st_ino;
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
    // A save of another instance may put a new file in the name's place
    // between our open and our lock, and then release the file we opened:
    // that lock would hold a file nobody reaches any more. The lock counts
    // only when the name still leads to the file locked.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int handle = OpenFile(name, O_RDWR);
        if (handle < 0)
            return false;
        // Only a regular file is a project file; a device or FIFO stays free.
        if (!IsRegularFile(handle) || !SetLock(handle, F_WRLCK, F_OFD_SETLK)) {
            ::close(handle);
            return false;
        }
        if (NameLeadsTo(name, handle)) {
            FEntries.push_back({name, handle});
            return true;
        }
        ::close(handle);
    }
    return false;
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
    // A shared lock is refused exactly while someone holds the write lock;
    // nobody holds what is no regular file, as LockFile takes none.
    const bool inUse = IsRegularFile(handle) && !SetLock(handle, F_RDLCK, F_OFD_SETLK);
    ::close(handle);
    return inUse;
}

bool TOrvLockedFiles::SaveAndHold(const QString& fileName, const QByteArray& bytes, QString& error)
{
    int handle = -1;
    // A description of its own on the temporary file: its lock outlives the
    // descriptor the save writes with and closes.
    const auto lockTemporary = [&handle](int temporary) {
        handle = ::open(QStringLiteral("/proc/self/fd/%1").arg(temporary).toLatin1().constData(),
                        O_RDWR | O_CLOEXEC);
        return handle >= 0 && SetLock(handle, F_WRLCK, F_OFD_SETLK);
    };
    detail::TAtomicSave save(fileName);
    if (!save.Open() || save.File().write(bytes) != bytes.size() || !save.Commit(lockTemporary)) {
        error = save.ErrorString().isEmpty() ? save.File().errorString() : save.ErrorString();
        if (handle >= 0)
            ::close(handle);
        return false;
    }
    const QString name = CanonicalName(fileName);
    const int index = IndexOf(name);
    if (index < 0) {
        FEntries.push_back({name, handle});
    } else {
        // The replaced file has no name any more; its lock can go.
        ::close(std::exchange(FEntries[static_cast<size_t>(index)].Handle, handle));
    }
    return true;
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

bool SaveAndHoldFile(const QString& fileName, const QByteArray& bytes, QString& error)
{
    return OrvLockedFiles().SaveAndHold(fileName, bytes, error);
}
