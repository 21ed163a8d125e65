/*
 * Checks how versions are read, printed and compared, and how TKestoVersionsInfo turns the
 * comparison into an answer about updates. A version has four 16-bit parts, with 65535 standing
 * for an unknown one. Texts with VERSION_INFO_ lines fill the parts, DeltaWith names the first
 * part that differs, and TKestoVersionsInfo applies this to the running application and the
 * published release.
 */
#include "framework/app/kesto_version.h"

#include "framework/base/kesto_file_utils.h"

#include <gtest/gtest.h>

namespace
{

TKestoVersion Version(quint16 major, quint16 minor, quint16 release, quint16 build)
{
    TKestoVersion version;
    version.SetParts(major, minor, release, build);
    return version;
}

TStringList Lines(const char* text)
{
    TStringList lines;
    lines.SetText(QString::fromUtf8(text));
    return lines;
}

}  // namespace

TEST(KestoVersion, DeltaWith)
{
    const TKestoVersion program = Version(2, 1, 3, 819);
    const struct {
        TKestoVersion Release;
        TKestoVersionDelta Expected;
    } cases[] = {
        {Version(2, 1, 3, 819), TKestoVersionDelta::kvdUpToDate},
        {Version(2, 1, 2, 900), TKestoVersionDelta::kvdMoreRecent},
        {Version(1, 9, 9, 999), TKestoVersionDelta::kvdMoreRecent},
        {Version(2, 2, 0, 0), TKestoVersionDelta::kvdMinorOutOfDate},
        {Version(3, 0, 0, 0), TKestoVersionDelta::kvdMajorOutOfDate},
        {Version(2, 1, 4, 0), TKestoVersionDelta::kvdReleaseOutOfDate},
        {Version(2, 1, 3, 820), TKestoVersionDelta::kvdBuildOutOfDate},
        {Version(2, 1, 65535, 65535), TKestoVersionDelta::kvdReleaseOutOfDate},  // unknown parts compare largest
        {TKestoVersion(), TKestoVersionDelta::kvdUnknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(program.DeltaWith(c.Release), c.Expected) << c.Release.VersionNoMMRB().toStdString();
    // An unknown version on either side gives kvdUnknown.
    EXPECT_EQ(TKestoVersion().DeltaWith(program), TKestoVersionDelta::kvdUnknown);
}

TEST(KestoVersion, PartsFromTheVersionText)
{
    TKestoVersion version;
    EXPECT_TRUE(version.IsUnknown());
    EXPECT_EQ(version.VersionNoMMRB(), QStringLiteral("65535.65535.65535.65535"));

    // Keys match in either letter case. Major is given twice and two other values are unusable, so
    // one text covers three ways a line can fail to count.
    version.SetFromVersionInfo(Lines("version_info_major=2\nVERSION_INFO_MINOR=10\nVERSION_INFO_MAJOR=9\n"
                                     "VERSION_INFO_RELEASE=x\nVERSION_INFO_BUILD=70000"));
    EXPECT_EQ(version.MajorNo(), 2);  // the first line of a key wins
    EXPECT_EQ(version.MinorNo(), 10);
    EXPECT_EQ(version.ReleaseNo(), 65535);  // no whole number
    EXPECT_EQ(version.BuildNo(), 65535);    // too large: unknown, not its low 16 bits (4464)
    EXPECT_EQ(version.VersionNoMM(), QStringLiteral("2.10"));
    EXPECT_EQ(version.VersionNoMMR(), QStringLiteral("2.10.65535"));
    // The version counts as known here although release and build are not.
    EXPECT_FALSE(version.IsUnknown());
}

TEST(KestoVersion, FileVersionIsTheBuildsForTheProgramOnly)
{
    TKestoVersion own;
    // The program's own file gets the version text set at build time; another file, such as
    // /bin/sh below, leaves the version unknown.
    own.SetVersionFromFile(GetModuleFullName());
    EXPECT_EQ(own.VersionNoMMRB(), QStringLiteral(ORV_VERSION_TEXT));

    TKestoVersion other;
    other.SetVersionFromFile(QStringLiteral("/bin/sh"));
    EXPECT_TRUE(other.IsUnknown());
}

TEST(KestoVersionsInfo, OutOfDateAndCurrentByDelta)
{
    // In the third row release and build are missing and stay 65535, which is larger than 3, so
    // the program counts as behind. The last row has no version at all: it is neither out of date
    // nor current, so the two answers are not opposites.
    const struct {
        const char* Release;
        TKestoVersionDelta Delta;
        bool OutOfDate;
        bool Current;
    } cases[] = {
        {"VERSION_INFO_MAJOR=2\nVERSION_INFO_MINOR=1\nVERSION_INFO_RELEASE=3\nVERSION_INFO_BUILD=819",
         TKestoVersionDelta::kvdUpToDate, false, true},
        {"VERSION_INFO_MAJOR=2\nVERSION_INFO_MINOR=1\nVERSION_INFO_RELEASE=2\nVERSION_INFO_BUILD=900",
         TKestoVersionDelta::kvdMoreRecent, false, true},
        {"VERSION_INFO_MAJOR=2\nVERSION_INFO_MINOR=1", TKestoVersionDelta::kvdReleaseOutOfDate, true, false},
        {"URL_INSTALLER=https://example.test/setup", TKestoVersionDelta::kvdUnknown, false, false},
    };
    for (const auto& c : cases) {
        TKestoVersionsInfo info;
        // Before any update text is set, the release is unknown and so is the delta.
        EXPECT_EQ(info.VersionDelta(), TKestoVersionDelta::kvdUnknown);
        info.Application().SetParts(2, 1, 3, 819);
        info.SetUpdateInfo(Lines(c.Release));
        EXPECT_EQ(info.VersionDelta(), c.Delta) << c.Release;
        EXPECT_EQ(info.IsOutOfDate(), c.OutOfDate) << c.Release;
        EXPECT_EQ(info.IsCurrent(), c.Current) << c.Release;
        EXPECT_EQ(info.UpdateInfo(), Lines(c.Release));
    }
}
