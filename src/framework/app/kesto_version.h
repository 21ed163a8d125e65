#pragma once

#include "framework/base/string_list.h"

#include <QString>
#include <QtGlobal>

#include <array>

enum class TKestoVersionDelta
{
    kvdUnknown,
    kvdMajorOutOfDate,
    kvdMinorOutOfDate,
    kvdReleaseOutOfDate,
    kvdBuildOutOfDate,
    kvdUpToDate,
    kvdMoreRecent,
};

// A four-part version number. 65535 in a part means "not known"; a version
// whose four parts are 65535 is undetermined.
class TKestoVersion
{
public:
    static constexpr quint16 UnknownPart = 65535;

    quint16 MajorNo() const { return FNos[0]; }
    quint16 MinorNo() const { return FNos[1]; }
    quint16 ReleaseNo() const { return FNos[2]; }
    quint16 BuildNo() const { return FNos[3]; }
    QString VersionNoMM() const;
    QString VersionNoMMR() const;
    QString VersionNoMMRB() const;

    void SetParts(quint16 major, quint16 minor, quint16 release, quint16 build);
    // The version of a program file (kesto_file_utils.h); undetermined for
    // any file but the running program.
    void SetVersionFromFile(const QString& Filename);
    // The parts from the keys "VERSION_INFO_MAJOR", "_MINOR", "_RELEASE" and
    // "_BUILD". A missing part or one that is no whole number stays unknown;
    // a number above 65535 (or below 0) is unknown too rather than cut to 16 bits.
    void SetFromVersionInfo(const TStringList& info);

    // How this version stands against `other` (usually the latest release).
    TKestoVersionDelta DeltaWith(const TKestoVersion& other) const;
    bool IsUnknown() const;

private:
    QString Joined(int parts) const;

    std::array<quint16, 4> FNos{UnknownPart, UnknownPart, UnknownPart, UnknownPart};
};

// The running program's version, the latest release's version, and how the
// first stands against the second.
class TKestoVersionsInfo
{
public:
    TKestoVersionDelta VersionDelta() const { return FVersionDelta; }
    bool IsOutOfDate() const;
    bool IsCurrent() const;
    TKestoVersion& Application() { return FApplicationVersion; }
    const TKestoVersion& Application() const { return FApplicationVersion; }
    const TKestoVersion& CurrentRelease() const { return FCurrentReleaseVersion; }
    const TStringList& UpdateInfo() const { return FUpdateInfo; }

    // Takes a downloaded version text: the latest release is read from it and
    // compared with the program's version.
    void SetUpdateInfo(const TStringList& info);

private:
    TStringList FUpdateInfo;
    TKestoVersionDelta FVersionDelta = TKestoVersionDelta::kvdUnknown;
    TKestoVersion FApplicationVersion;
    TKestoVersion FCurrentReleaseVersion;
};
