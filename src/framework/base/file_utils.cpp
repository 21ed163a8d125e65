/*
 * Copies, moves, joins and deletes files, opens them for reading, and tells the running program's
 * path and version on Linux. Moving builds on copying, which commits its save only after the last
 * byte is written. Moving and joining both compare file identity, not just names, before they
 * remove a source.
 */
#include "framework/base/file_utils.h"

#include "framework/base/atomic_save.h"
#include "framework/base/string_list.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

std::filesystem::path FsPath(const QString& name)
{
    return std::filesystem::path(name.toStdString());
}

bool SameFile(const QString& a, const QString& b)
{
    // With an error_code the comparison does not throw; one that fails counts as "not the same
    // file".
    std::error_code error;
    return std::filesystem::equivalent(FsPath(a), FsPath(b), error) && !error;
}

}  // namespace

QString GetExeFileName()
{
    return QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
}

QString GetExeFileVersion()
{
#ifdef ORV_VERSION_TEXT
    const QString version = QStringLiteral(ORV_VERSION_TEXT);
    if (!version.isEmpty())
        return version;
#endif
    return QStringLiteral("?");
}

QString FileNameWithoutExt(const QString& S)
{
    // The folder is split off first, so a dot in a folder name is not taken for an extension:
    // "/a.b/c" comes back unchanged.
    const qsizetype nameStart = S.lastIndexOf(u'/') + 1;
    const QString folder = S.left(nameStart);
    const QString name = S.mid(nameStart);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return S;
    // Cuts where the extension's text first occurs in the name, so "a.txt.txt" becomes "a".
    return folder + name.left(name.indexOf(name.mid(dot)));
}

bool CopyFileOverwrite(const QString& Source, const QString& Target)
{
    if (!QFileInfo(Source).isFile())
        return false;
    QFile source(Source);
    detail::TAtomicSave save(Target);
    if (!source.open(QIODevice::ReadOnly) || !save.Open())
        return false;
    constexpr qint64 Chunk = 1 << 20;
    // An empty source skips the loop and gives an empty target. An empty read before the end
    // counts as a failure.
    while (!source.atEnd()) {
        const QByteArray bytes = source.read(Chunk);
        if (bytes.isEmpty() || save.File().write(bytes) != bytes.size())
            return false;
    }
    return save.Commit();
}

bool MoveFileByCopy(const QString& Source, const QString& Target)
{
    // When both names lead to one file, going on would end in removing that very file.
    if (SameFile(Source, Target))
        return true;
    if (!CopyFileOverwrite(Source, Target))
        return false;
    return QFile::remove(Source);
}

bool AppendTextFile(const QString& First, const QString& Second, bool DeleteSecond)
{
    TStringList lines;
    // A missing First counts as empty, so the result is then Second's lines alone.
    if (QFileInfo::exists(First) && !lines.LoadFromFile(First, TTextEncoding::teUtf8WhenValid))
        return false;
    if (QFileInfo::exists(Second)) {
        TStringList more;
        if (!more.LoadFromFile(Second, TTextEncoding::teUtf8WhenValid))
            return false;
        lines.AddStrings(more);
    }
    if (!lines.SaveToFile(First))
        return false;
    // Comes after the save, so Second's lines are already in First. A failed removal does not
    // change the result.
    if (DeleteSecond && !SameFile(First, Second))
        QFile::remove(Second);
    return true;
}

void DeleteFolderTree(const QString& Folder, const QString& Mask)
{
    // QDir takes an empty path for the current directory, whose contents would then be deleted.
    if (Folder.isEmpty())
        return;
    const QDir folder(Folder);
    // Name filters ignore letter case unless QDir::CaseSensitive is given.
    const QString mask = Mask == QStringLiteral("*.*") ? QStringLiteral("*") : Mask;
    const QFileInfoList entries = folder.entryInfoList(
        {mask}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo& entry : entries) {
        // A link to a folder goes to the other branch, so the folder it points to keeps its
        // contents.
        if (entry.isDir() && !entry.isSymLink()) {
            // The mask selects entries at the top level only; a matching subfolder is emptied
            // completely, since rmdir removes only empty folders.
            DeleteFolderTree(entry.filePath() + u'/', QStringLiteral("*"));
            folder.rmdir(entry.fileName());
        } else {
            // Removes the link itself, even a dangling one.
            std::error_code ignored;
            std::filesystem::remove(FsPath(entry.filePath()), ignored);
        }
    }
}

bool OpenRegularFileForReading(QFile& File, QString& Reason)
{
    // Without O_NONBLOCK the open of a FIFO itself would wait.
    const int handle =
        ::open(QFile::encodeName(File.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0) {
        Reason = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat status
    {};
    // Asks the open handle rather than the name, so the file tested is the one that gets read.
    if (fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(handle);
        Reason = QStringLiteral("Ce n'est pas un fichier ordinaire.");
        return false;
    }
    // From a successful open on, File closes the handle; after a failed one it is closed here.
    if (!File.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        Reason = File.errorString();
        ::close(handle);
        return false;
    }
    return true;
}
