/*
 * Checks that analysis mode is granted only by a numeric code that is derived from the computer's
 * name and stored in a small ini-style file. No test spells out the expected code: it is taken
 * from AnalysisAccessCode and written back through WriteCode into temporary folders, which
 * AnalysisModeAllowed then searches. The order of the real folders is checked separately.
 */
#include "ui/shell/analysis_permission.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// Sixteen characters long, so the final 7 lies just beyond the fifteen that count.
const QString Computer = QStringLiteral("POSTE-ANALYSE-07");

// The local QFile is closed when this returns, so the whole text is on disk before the folder is
// searched.
void WriteCode(const QString& Folder, const QString& Name, const QString& Code)
{
    QFile file(Folder + u'/' + Name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(("[Config]\nValidCode=" + Code + "\n").toUtf8());
}

TEST(AnalysisPermission, TheCodeIsDigitsOfTheNamesFirstFifteenCharacters)
{
    const QString code = AnalysisAccessCode(Computer);
    EXPECT_FALSE(code.isEmpty());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]+$")).match(code).hasMatch());
    EXPECT_EQ(AnalysisAccessCode(Computer), code);
    EXPECT_EQ(AnalysisAccessCode(Computer.left(15) + QStringLiteral("XYZ")),
              AnalysisAccessCode(Computer.left(15)));
    // Also fifteen characters, differing only in the last one, 1 against 0: the fifteenth must
    // still affect the code.
    EXPECT_NE(AnalysisAccessCode(QStringLiteral("POSTE-ANALYSE-1")), code);
}

TEST(AnalysisPermission, TheFileOfTheProgramOrTheSettingsFolderMustHoldTheComputersCode)
{
    const QString right = AnalysisAccessCode(Computer);
    struct Case
    {
        const char* Name;
        const char* ProgramFile;  // the code written there; none: no file
        const char* SettingsFile;
        bool Allowed;
    };
    const Case cases[] = {
        {"no file", nullptr, nullptr, false},
        {"wrong code", "12345", nullptr, false},
        {"empty code", "", nullptr, false},
        {"right code", "right", nullptr, true},
        {"right code in the settings folder", nullptr, "right", true},
        {"wrong beside the program, right in the settings", "12345", "right", true},
        {"wrong in both", "12345", "54321", false},
    };
    for (const Case& c : cases) {
        // New folders for each case, so a file left by one row cannot satisfy the next.
        QTemporaryDir program, settings;
        if (c.ProgramFile)
            WriteCode(program.path(), QStringLiteral("analyse.XEL"),
                      qstrcmp(c.ProgramFile, "right") == 0 ? right : QString::fromLatin1(c.ProgramFile));
        // A null entry writes no file, while an empty one writes a ValidCode line without a value.
        // The file name's letter case differs from the one used above, so the lookup must accept
        // both spellings.
        if (c.SettingsFile)
            WriteCode(settings.path(), QStringLiteral("Analyse.Xel"),
                      qstrcmp(c.SettingsFile, "right") == 0 ? right : QString::fromLatin1(c.SettingsFile));
        EXPECT_EQ(AnalysisModeAllowed({program.path(), settings.path()}, Computer), c.Allowed) << c.Name;
    }
    // An empty folder name and a missing folder simply count as holding no code.
    EXPECT_FALSE(AnalysisModeAllowed({QString(), QStringLiteral("/nonexistent/folder")}, Computer));
}

TEST(AnalysisPermission, TheProgramFolderIsLookedAtFirst)
{
    const QStringList folders = AnalysisPermissionFolders(QStringLiteral("/opt/orvipr/"));
    ASSERT_FALSE(folders.isEmpty());
    EXPECT_EQ(folders.first(), "/opt/orvipr/");
}

}  // namespace
