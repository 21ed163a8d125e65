/*
 * Finds files and folders for the program and tells its version. The running executable's path is
 * the root of it: ProgramFolder derives from it and the version query compares against it. Folder
 * answers pass through IncludeTrailingPathDelimiter, so callers can append a file name directly.
 */
#include "framework/base/kesto_file_utils.h"

#include "framework/base/file_utils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

QString GetModuleFullName()
{
    return GetExeFileName();
}

QString FindFileCaseInsensitive(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    if (name.isEmpty() || !dir.exists())
        return {};
    // The direct test spares the listing and makes the exact spelling win when several entries
    // differ in case alone.
    if (dir.exists(name))
        return dir.absoluteFilePath(name);
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries)
        if (QString::compare(entry, name, Qt::CaseInsensitive) == 0)
            return dir.absoluteFilePath(entry);
    return {};
}

QString ProgramFolder()
{
    return IncludeTrailingPathDelimiter(QFileInfo(GetModuleFullName()).absolutePath());
}

QString IncludeTrailingPathDelimiter(const QString& folder)
{
    if (folder.isEmpty() || folder.endsWith(u'/'))
        return folder;
    return folder + u'/';
}

QString WritableFolderOr(const QString& folder, QStandardPaths::StandardLocation fallback)
{
    // A probe file rather than the permission bits: it also catches read-only
    // mounts and access rules the bits do not show.
    QTemporaryFile probe(IncludeTrailingPathDelimiter(folder) + QStringLiteral("orv_probe_XXXXXX"));
    // The empty test comes first: with an empty folder the probe's name is relative, and opening
    // it would create a file in the current directory. The probe is deleted when it goes out of
    // scope.
    if (!folder.isEmpty() && probe.open())
        return IncludeTrailingPathDelimiter(QDir(folder).absolutePath());
    const QString location = QStandardPaths::writableLocation(fallback);
    QDir().mkpath(location);
    return IncludeTrailingPathDelimiter(location);
}

bool GetFileVersionNumbers(const QString& fileName, quint16& major, quint16& minor, quint16& release,
                           quint16& build, QString& text)
{
    major = minor = release = build = 65535;
    text.clear();
    const QFileInfo file(fileName);
    // Canonical paths resolve symbolic links, so a link to the program counts as the program.
    // Existence is tested first because a missing file has an empty canonical path.
    if (!file.exists() || file.canonicalFilePath() != QFileInfo(GetModuleFullName()).canonicalFilePath())
        return false;
    major = ORV_VERSION_MAJOR;
    minor = ORV_VERSION_MINOR;
    release = ORV_VERSION_PATCH;
    build = ORV_VERSION_TWEAK;
    text = QStringLiteral("%1.%2.%3.%4").arg(major).arg(minor).arg(release).arg(build);
    return true;
}
