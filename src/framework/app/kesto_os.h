#pragma once

#include <QString>

enum class TProcessPriority
{
    PPIdle,
    PPNormal,
    PPHigh,
    PPRealTime,
};

// Queries of the operating system. The folder numbers of GetSpecialFolderPath
// are the Windows folder identifiers that older settings files hold; each is
// answered with its freedesktop (QStandardPaths) equivalent.
class TKestoOS
{
public:
    TKestoOS() = delete;

    // Special folder identifiers that have a Linux equivalent.
    static constexpr int sfDesktop = 0x0000;
    static constexpr int sfPrograms = 0x0002;
    static constexpr int sfPersonal = 0x0005;
    static constexpr int sfMyMusic = 0x000D;
    static constexpr int sfMyVideo = 0x000E;
    static constexpr int sfFonts = 0x0014;
    static constexpr int sfAppData = 0x001A;
    static constexpr int sfLocalAppData = 0x001C;
    static constexpr int sfInternetCache = 0x0020;
    static constexpr int sfCommonAppData = 0x0023;
    static constexpr int sfMyPictures = 0x0027;
    static constexpr int sfProfile = 0x0028;

    static QString TempFolder();  // with a trailing "/"
    static QString PrintLastError();  // the system's text for the thread's last error (errno)
    static QString GetCurrentComputerName();
    static QString GetCurrentUserName();
    // Idle, normal, high and real time become the nice values 19, 0, -10 and
    // -20; raising the priority needs privileges and answers false without them.
    static bool SetProcessPriority(TProcessPriority prio);
    static QString GetSpecialFolderPath(int folderCSIDLvalue);  // empty for an unknown folder
    static QString GetCommonAppDataPath();  // system-wide data folder, trailing "/"
    static QString GetAppDataPath();  // the user's data folder, created when missing, trailing "/"
    static bool IsWindows64() { return false; }
};
