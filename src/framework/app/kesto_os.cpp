/*
 * Answers questions about the system the process runs on, such as folders, computer and user names
 * and the last error, and sets the process priority, using Qt and POSIX calls. Folder numbers are
 * translated to Qt's standard locations through a table, with the shared data folder handled
 * apart. The two application data methods also try to create their folder and add a trailing
 * delimiter.
 */
#include "framework/app/kesto_os.h"

#include "framework/base/kesto_file_utils.h"

#include <QDir>
#include <QStandardPaths>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <pwd.h>
#include <sys/resource.h>
#include <unistd.h>

namespace
{

struct SpecialFolder
{
    int Id;
    QStandardPaths::StandardLocation Location;
};

// Two numbers may share a location, as sfAppData and sfLocalAppData do. sfCommonAppData has no row
// because GetSpecialFolderPath answers it before the search.
constexpr SpecialFolder kSpecialFolders[] = {
    {TKestoOS::sfDesktop, QStandardPaths::DesktopLocation},
    {TKestoOS::sfPrograms, QStandardPaths::ApplicationsLocation},
    {TKestoOS::sfPersonal, QStandardPaths::DocumentsLocation},
    {TKestoOS::sfMyMusic, QStandardPaths::MusicLocation},
    {TKestoOS::sfMyVideo, QStandardPaths::MoviesLocation},
    {TKestoOS::sfFonts, QStandardPaths::FontsLocation},
    {TKestoOS::sfAppData, QStandardPaths::GenericDataLocation},
    {TKestoOS::sfLocalAppData, QStandardPaths::GenericDataLocation},
    {TKestoOS::sfInternetCache, QStandardPaths::GenericCacheLocation},
    {TKestoOS::sfMyPictures, QStandardPaths::PicturesLocation},
    {TKestoOS::sfProfile, QStandardPaths::HomeLocation},
};

}  // namespace

QString TKestoOS::TempFolder()
{
    return IncludeTrailingPathDelimiter(QDir::tempPath());
}

QString TKestoOS::PrintLastError()
{
    // errno is overwritten by later library calls, so this has to be called directly after the one
    // that failed.
    return QString::fromLocal8Bit(std::strerror(errno));
}

QString TKestoOS::GetCurrentComputerName()
{
    return QSysInfo::machineHostName();
}

QString TKestoOS::GetCurrentUserName()
{
    passwd entry{};
    passwd* found = nullptr;
    char buffer[1024];
    // getpwuid_r also returns 0 when the user has no entry and then leaves found null, hence both
    // tests. The name points into the local buffer and must be copied into a QString before
    // returning.
    if (getpwuid_r(geteuid(), &entry, buffer, sizeof buffer, &found) == 0 && found)
        return QString::fromLocal8Bit(found->pw_name);
    return qEnvironmentVariable("USER");
}

bool TKestoOS::SetProcessPriority(TProcessPriority prio)
{
    int nice = 0;
    switch (prio) {
    case TProcessPriority::PPIdle: nice = 19; break;
    case TProcessPriority::PPNormal: nice = 0; break;
    case TProcessPriority::PPHigh: nice = -10; break;
    case TProcessPriority::PPRealTime: nice = -20; break;
    default: return false;
    }
    // The 0 stands for the calling process. Lower nice values mean higher priority, and going
    // below the current one normally needs privileges, so PPHigh and PPRealTime often return
    // false.
    return setpriority(PRIO_PROCESS, 0, nice) == 0;
}

QString TKestoOS::GetSpecialFolderPath(int folderCSIDLvalue)
{
    if (folderCSIDLvalue == sfCommonAppData) {
        const QStringList shared = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
        // Qt lists the user's own folder first and the system ones after it. From ~/.local/share,
        // /usr/local/share and /usr/share this takes /usr/share.
        return shared.isEmpty() ? QString() : shared.last();
    }
    for (const SpecialFolder& folder : kSpecialFolders)
        if (folder.Id == folderCSIDLvalue)
            return QStandardPaths::writableLocation(folder.Location);
    // An unknown folder number gives a null string.
    return {};
}

QString TKestoOS::GetCommonAppDataPath()
{
    const QString path = GetSpecialFolderPath(sfCommonAppData);
    QDir().mkpath(path);  // only root can; the folder usually exists
    return IncludeTrailingPathDelimiter(path);
}

QString TKestoOS::GetAppDataPath()
{
    const QString path = GetSpecialFolderPath(sfAppData);
    // mkpath also succeeds when the folder is already there, so repeated calls do no harm.
    QDir().mkpath(path);
    return IncludeTrailingPathDelimiter(path);
}
