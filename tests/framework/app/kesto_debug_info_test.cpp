/*
 * Checks how a debug object decides from its program folder and arguments whether it is active and
 * which folder it uses, and what it then writes. Unit lines are collected in either state, but
 * WriteOutput() creates a file only when the object is active. The last test works on the instance
 * shared by the whole process, so it has to reset it.
 */
#include "framework/app/kesto_debug_info.h"

#include "framework/base/text_codec.h"
#include "support/process_state.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// Two folders, so that a test can tell the default folder from one named by the switch. Reports
// gathers the messages of all objects made in one test.
class KestoDebugInfoTest : public ::testing::Test
{
protected:
    // The debug object of a program in Program, started with `arguments`.
    TKestoDebugInfo Make(const QStringList& arguments)
    {
        // The callback keeps the fixture's address, so the object must not outlive the test.
        return TKestoDebugInfo(Program.path(), arguments, [this](const QString& message) { Reports.append(message); });
    }

    // The file is created empty: its presence alone counts.
    void PutDebugIni() { QFile(Program.filePath(QStringLiteral("KestoDebug.ini"))).open(QIODevice::WriteOnly); }

    QTemporaryDir Program;
    QTemporaryDir Other;
    QStringList Reports;
};

}  // namespace

TEST_F(KestoDebugInfoTest, SwitchForms)
{
    const QString programFolder = Program.path() + u'/';
    const QString otherFolder = Other.path() + u'/';
    // Folder() ends with exactly one slash, whether the folder after the colon was given with one
    // or without. Without a folder in the switch it stays the program folder, active or not.
    const struct {
        QStringList Arguments;
        bool Active;
        QString Folder;
    } cases[] = {
        {{}, false, programFolder},
        {{QStringLiteral("/KDPATH")}, true, programFolder},
        {{QStringLiteral("/kdpath")}, true, programFolder},
        {{QStringLiteral("/KDPATHxyz")}, true, programFolder},  // only seven characters count
        {{QStringLiteral("-KDPATH")}, false, programFolder},
        {{QStringLiteral("KDPATH")}, false, programFolder},
        {{QStringLiteral("/KDPATH/a.orvipr")}, false, programFolder},  // a file, not a switch
        {{QStringLiteral("/KDPATH:") + Other.path()}, true, otherFolder},
        {{QStringLiteral("a.orvipr"), QStringLiteral("/KdPath:") + otherFolder}, true, otherFolder},
    };
    for (const auto& c : cases) {
        const TKestoDebugInfo info = Make(c.Arguments);
        EXPECT_EQ(info.Active(), c.Active) << c.Arguments.join(u' ').toStdString();
        EXPECT_EQ(info.Folder(), c.Folder) << c.Arguments.join(u' ').toStdString();
    }
    EXPECT_TRUE(Reports.isEmpty());
}

TEST_F(KestoDebugInfoTest, SettingsFileBesideTheProgramSwitchesItOn)
{
    PutDebugIni();
    EXPECT_TRUE(Make({}).Active());
}

TEST_F(KestoDebugInfoTest, MissingFolderIsReportedAndSwitchesItOffUntilALaterSwitch)
{
    // With the settings file present the object would be active, so the false below is the work of
    // the missing folder.
    PutDebugIni();
    const QString missing = Other.filePath(QStringLiteral("none"));
    const TKestoDebugInfo off = Make({QStringLiteral("/KDPATH:") + missing});
    EXPECT_FALSE(off.Active());
    EXPECT_EQ(off.Folder(), Program.path() + u'/');
    // The breaks in the message are a backslash and an n, two characters each, not real line
    // breaks.
    EXPECT_EQ(Reports, QStringList{QStringLiteral("Dossier pour debuggage (%1) inexistant !\\n\\nDebuggage désactivé")
                                       .arg(missing)});

    // Arguments take effect in order: the first switches debugging off, the plain switch after it
    // turns it on again.
    EXPECT_TRUE(Make({QStringLiteral("/KDPATH:") + missing, QStringLiteral("/KDPATH")}).Active());
}

TEST_F(KestoDebugInfoTest, OutputListsTheUnitsInOrderInWindows1252OnlyWhenActive)
{
    TKestoDebugInfo inactive = Make({});
    inactive.LogUnitUsed(QStringLiteral("$Header: a.pas 1.1 $"));
    EXPECT_EQ(inactive.UnitList().Count(), 1);  // kept all the same
    EXPECT_FALSE(inactive.WriteOutput());
    EXPECT_FALSE(QFile::exists(Program.filePath(QStringLiteral("KestoDebug.Output"))));

    TKestoDebugInfo active = Make({QStringLiteral("/KDPATH:") + Other.path()});
    active.LogUnitUsed(QStringLiteral("$Header: Kesto.Debug.pas 1.4 2009/01/05 $"));
    active.LogUnitUsed(QStringLiteral("$Header: Orv.Unités.pas 2.0 $"));
    ASSERT_TRUE(active.WriteOutput());
    QFile output(Other.filePath(QStringLiteral("KestoDebug.Output")));
    ASSERT_TRUE(output.open(QIODevice::ReadOnly));
    // Each line ends with CRLF, the last one too, and é takes one byte instead of the two of
    // UTF-8.
    EXPECT_EQ(output.readAll(), ToWindows1252(QStringLiteral(
                                    "$Header: Kesto.Debug.pas 1.4 2009/01/05 $\r\n$Header: Orv.Unités.pas 2.0 $\r\n")));
}

TEST(KestoDebugInfoInstance, MadeOnFirstUseWithItsOwnIdentificationLineFirst)
{
    const test_support::TResetAtExit reset{"debug information"};
    KestoDebugInfo().LogUnitUsed(QStringLiteral("$Header: main.cpp 1.0 $"));
    // Bound before the release below and not used after it; the last check asks for the instance
    // again.
    const TStringList& units = KestoDebugInfo().UnitList();
    ASSERT_EQ(units.Count(), 2);
    EXPECT_EQ(units.Strings(0), QStringLiteral("$Header: kesto_debug_info.cpp " ORV_VERSION_TEXT " $"));
    EXPECT_EQ(units.Strings(1), QStringLiteral("$Header: main.cpp 1.0 $"));
    FreeKestoDebugInfo();
    // Only the identification line is left, so the main.cpp line went away with the old instance.
    EXPECT_EQ(KestoDebugInfo().UnitList().Count(), 1);  // a new instance after the release
}
