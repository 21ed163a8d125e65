/*
 * Checks the texts the main window composes: its caption, shortened paths, recovery file names,
 * generation progress and the program version. Most cases are tables of inputs and expected
 * strings. Path shortening takes its measuring function as an argument, so these tests count
 * characters and need no font.
 */
#include "ui/shell/shell_texts.h"

#include "framework/base/date_time.h"
#include "framework/base/kesto_file_utils.h"

#include <QTemporaryFile>

#include <gtest/gtest.h>

namespace
{

// Stands in for a font measurement: each character is one unit wide, so the widths in the path
// table are character counts.
int Characters(const QString& Text)
{
    return static_cast<int>(Text.size());
}

TEST(ShellTextsTest, CaptionShowsTheFirstTwoVersionNumbersAndTheProjectTitle)
{
    struct Case
    {
        const char* Version;
        const char* Title;
        const char* Caption;
    };
    const Case cases[] = {
        {"2.1.3.819", "ZQ1234567", "Réfrigération  2.1 - ZQ1234567"},
        {"2.1", "Projet sans titre", "Réfrigération  2 - Projet sans titre"},
        {"21", "ZQ1", "Réfrigération 21 - ZQ1"},
        {"", "ZQ1", "Réfrigération  - ZQ1"},
        {"2.1.3.819", "", "Sans titre"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MainWindowCaption(QString::fromUtf8(c.Version), QString::fromUtf8(c.Title)),
                  QString::fromUtf8(c.Caption))
            << c.Version << " / " << c.Title;
}

TEST(ShellTextsTest, APathNarrowsFolderByFolderThenToItsFileName)
{
    struct Case
    {
        const char* Path;
        int Width;
        const char* Shown;
    };
    // The full first path is 35 characters, so it fits at 35 and loses "Projets" at 34, leaving
    // 31. Width 30 also costs "2012", leaving 26. The file name is the last resort and is never
    // cut: at width 3 its 12 characters are still returned whole.
    const Case cases[] = {
        {R"(C:\Projets\2012\Client\Etude.orvipr)", 35, R"(C:\Projets\2012\Client\Etude.orvipr)"},
        {R"(C:\Projets\2012\Client\Etude.orvipr)", 34, R"(C:\...\2012\Client\Etude.orvipr)"},
        {R"(C:\Projets\2012\Client\Etude.orvipr)", 30, R"(C:\...\Client\Etude.orvipr)"},
        {R"(C:\Projets\2012\Client\Etude.orvipr)", 25, R"(C:\...\Etude.orvipr)"},
        {R"(C:\Projets\2012\Client\Etude.orvipr)", 18, R"(Etude.orvipr)"},
        {R"(C:\Projets\2012\Client\Etude.orvipr)", 3, R"(Etude.orvipr)"},
        // A network path keeps its server and share as long as it can.
        {R"(\\srv\partage\dossier\Etude.orvipr)", 33, R"(\\srv\partage\...\Etude.orvipr)"},
        {R"(\\srv\partage\dossier\Etude.orvipr)", 29, R"(\\srv\...\Etude.orvipr)"},
        // Our own paths: the root has no drive part.
        {"/home/ana/Projets/2012/Etude.orvipr", 34, "/.../ana/Projets/2012/Etude.orvipr"},
        {"/home/ana/Projets/2012/Etude.orvipr", 20, "/.../Etude.orvipr"},
        {"/home/ana/Projets/2012/Etude.orvipr", 15, "Etude.orvipr"},
        {"Etude.orvipr", 4, "Etude.orvipr"},
        {"", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShortenPath(QString::fromUtf8(c.Path), c.Width, Characters), QString::fromUtf8(c.Shown))
            << c.Path << " at " << c.Width;
}

TEST(ShellTextsTest, RecoveryCopyNameHoldsTheDateAndTimeToTheSecond)
{
    // The 600 milliseconds are dropped, not rounded up to second 10, and each field is padded with
    // zeros.
    EXPECT_EQ(RecoveryCopyName(EncodeDateTime(2024, 3, 5, 7, 8, 9, 600), ".orvipr"),
              "Recup_20240305_070809.orvipr");
}

TEST(ShellTextsTest, GenerationProgressIsAWholePercentTruncated)
{
    // 2 of 3 is 66.67 percent and shows 66. A total of 0 must give 0% and not divide by zero.
    const struct
    {
        int Done, Total;
        const char* Shown;
    } cases[] = {
        {0, 3, "Génération des mesures (0%)"},
        {2, 3, "Génération des mesures (66%)"},
        {3, 3, "Génération des mesures (100%)"},
        {0, 0, "Génération des mesures (0%)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GenerationProgressText(c.Done, c.Total), QString::fromUtf8(c.Shown))
            << c.Done << "/" << c.Total;
}

TEST(ShellTextsTest, OnlyTheRunningProgramHasAVersion)
{
    EXPECT_EQ(GetExeFixedVersion(GetModuleFullName()), ORV_VERSION_TEXT);
    QTemporaryFile other;
    // A QTemporaryFile has no name until it is opened. This one exists but carries no version,
    // while the next path does not exist; both must give an empty string.
    ASSERT_TRUE(other.open());
    EXPECT_EQ(GetExeFixedVersion(other.fileName()), "");
    EXPECT_EQ(GetExeFixedVersion("/nonexistent/orvipr"), "");

    // Starts at zero, so the comparison at the end proves the call filled it in.
    TDateTime date = 0;
    QString version;
    GetExeVersionAndDate(date, version);
    EXPECT_EQ(version, ORV_VERSION_TEXT);
    EXPECT_GT(date, EncodeDate(2020, 1, 1));
}

}  // namespace
