// The engine's error file and end line as one EnergyPlus step reads them.
#include "simulation/engines/energyplus/eplus_run_files.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// Gives the parser a text in memory through the same QIODevice interface as a file. The report is
// returned by value and does not depend on the local buffer.
TOrvEplusErrorReport Read(const QByteArray& Text)
{
    QBuffer buffer;
    // The data must be set before the buffer is opened, as QBuffer ignores setData while it is
    // open.
    buffer.setData(Text);
    buffer.open(QIODevice::ReadOnly);
    return ReadEplusErrors(buffer);
}

QString RunEnd(const QByteArray& Text)
{
    QBuffer buffer;
    buffer.setData(Text);
    buffer.open(QIODevice::ReadOnly);
    return ReadEplusRunEnd(buffer);
}

// One error file and the report expected from it. Severe holds one text per error, without its
// marks and with its continuation lines joined; Fatal holds the whole line, marks and leading
// blanks included, and is empty when there is none.
struct TErrorCase
{
    const char* Name;
    const char* Text;
    QStringList Severe;
    const char* Fatal;
};

// Reading ends at the fatal line, so the severe line after it in the first case is not reported.
// The fatal mark is known with one blank or two around the word.
TEST(EplusErrorFile, SevereLinesAreWarningsUpToTheFatalOne)
{
    const TErrorCase cases[] = {
        {"FatalAfterTwoSevere",
         "Program Version,EnergyPlus\n"
         "   ** Severe  ** GetSurfaceData: wall has no zone\n"
         "   ** Warning ** only a warning\n"
         "   ** Severe  ** Node not found\n"
         "   **  Fatal  ** Errors found in input\n"
         "   ** Severe  ** after the end\n",
         {"GetSurfaceData: wall has no zone", "Node not found"},
         "   **  Fatal  ** Errors found in input"},
        {"ContinuationLinesJoinWithBlanks",
         "   ** Severe  ** Coil capacity\r\n"
         "   **   ~~~   ** is too small\r\n"
         "   **   ~~~   ** for the flow\r\n"
         "   ** Warning ** next\r\n",
         {"Coil capacity is too small for the flow"},
         ""},
        {"TwoDotsMakeOneBlank",
         "   ** Severe  ** Zone..North has..no floor\n",
         {"Zone North has no floor"},
         ""},
        {"ContinuationEndsAtTheFatalLine",
         "   ** Severe  ** first\n"
         "   **   ~~~   ** more\n"
         "   ** Fatal  ** stop\n",
         {"first more"},
         "   ** Fatal  ** stop"},
        {"ShortSevereLineHasNoText", "** Severe\n", {""}, ""},
        {"NoErrors", "   ************* EnergyPlus Completed Successfully.\n", {}, ""},
        {"Empty", "", {}, ""},
    };
    for (const TErrorCase& c : cases) {
        const TOrvEplusErrorReport report = Read(c.Text);
        EXPECT_EQ(report.Severe, c.Severe) << c.Name;
        EXPECT_EQ(report.Fatal, QString::fromUtf8(c.Fatal)) << c.Name;
        // SevereLeft counts the errors beyond the limit, which these short files never reach.
        EXPECT_EQ(report.SevereLeft, 0) << c.Name;
    }
}

TEST(EplusErrorFile, AMillionSevereLinesGiveFiveHundredWarningsAndACount)
{
    QByteArray text;
    const QByteArray line = "   ** Severe  ** Node not found\n   **   ~~~   ** in branch\n";
    // Reserving the full size first spares the million appends from repeated reallocation.
    text.reserve(line.size() * 1000000);
    for (int i = 0; i < 1000000; ++i)
        text += line;
    const TOrvEplusErrorReport report = Read(text);
    // An assertion and not an expectation, because front() below needs a list that is not empty.
    ASSERT_EQ(report.Severe.size(), EplusMaxSevereWarnings);
    EXPECT_EQ(report.Severe.front(), QStringLiteral("Node not found in branch"));
    // Errors past the limit are counted, not stored. With five hundred kept, 999500 are left, and
    // continuation lines do not count as errors of their own.
    EXPECT_EQ(report.SevereLeft, 1000000 - EplusMaxSevereWarnings);
}

TEST(EplusErrorFile, TenMegabyteLinesAreCut)
{
    const QByteArray huge(10 * 1024 * 1024, 'x');
    const TOrvEplusErrorReport report =
        Read("   ** Severe  ** " + huge + "\n   **   ~~~   ** " + huge + "\n   ** Fatal  ** " + huge + '\n');
    ASSERT_EQ(report.Severe.size(), 1);
    // The limit holds for the joined message, not for each line: two texts of ten megabytes still
    // give one message of the maximum length.
    EXPECT_EQ(report.Severe.front().size(), EplusMaxMessageChars);
    // The fatal line is cut from its end, so its marks stay and count towards the length.
    EXPECT_EQ(report.Fatal.size(), EplusMaxMessageChars);
    EXPECT_TRUE(report.Fatal.startsWith(QStringLiteral("   ** Fatal  ** xxx")));
}

TEST(EplusErrorFile, AMissingFileOrAFolderReportsNothing)
{
    QTemporaryDir folder;
    // The second name is the folder itself, which cannot be read as a file. Both cases must give
    // an empty report.
    for (const QString& name : {folder.filePath(QStringLiteral("missing.err")), folder.path()}) {
        const TOrvEplusErrorReport report = ReadEplusErrorFile(name);
        EXPECT_TRUE(report.Fatal.isEmpty());
        EXPECT_TRUE(report.Severe.isEmpty());
    }
}

TEST(EplusErrorFile, HostileFilesGiveBoundedReports)
{
    const QString folder = QStringLiteral(ORV_TEST_FIXTURES "/hostile/eplus/");
    const TOrvEplusErrorReport flood = ReadEplusErrorFile(folder + QStringLiteral("err_severe_flood.err"));
    EXPECT_EQ(flood.Severe.size(), EplusMaxSevereWarnings);
    // The fixture holds 1200 severe errors, so those above the limit appear only in this count.
    EXPECT_EQ(flood.SevereLeft, 1200 - EplusMaxSevereWarnings);
    EXPECT_EQ(flood.Severe.front(), QStringLiteral("Node 0 not found in branch  0"));
    EXPECT_EQ(flood.Fatal, QStringLiteral("   **  Fatal  ** Errors found"));
    const TOrvEplusErrorReport wide = ReadEplusErrorFile(folder + QStringLiteral("err_long_lines.err"));
    ASSERT_EQ(wide.Severe.size(), 1);
    EXPECT_EQ(wide.Severe.front().size(), EplusMaxMessageChars);
    EXPECT_EQ(wide.Fatal.size(), EplusMaxMessageChars);
    const QString end = ReadEplusRunEndFile(folder + QStringLiteral("eplusout_binary.end"));
    EXPECT_TRUE(end.startsWith(QStringLiteral("EnergyPlus\n\r")));
    // Each dash becomes the two characters "\n\r", so a message cut to the limit can at most
    // double.
    EXPECT_LE(end.size(), 2 * EplusMaxMessageChars);
}

TEST(EplusRunEnd, DashesBreakTheFirstLine)
{
    // Two dashes give two breaks, and the blank after them is kept. The line's own ending and the
    // second line are dropped.
    EXPECT_EQ(RunEnd("EnergyPlus Completed Successfully-- 3 Warning; 0 Severe Errors\r\nsecond-line\n"),
              QStringLiteral("EnergyPlus Completed Successfully\n\r\n\r 3 Warning; 0 Severe Errors"));
    EXPECT_EQ(RunEnd("a-b-c"), QStringLiteral("a\n\rb\n\rc"));
    EXPECT_EQ(RunEnd(""), QString());
    QTemporaryDir folder;
    EXPECT_EQ(ReadEplusRunEndFile(folder.filePath(QStringLiteral("eplusout.end"))), QString());
}

TEST(EplusRunEnd, ABinaryFileGivesABoundedMessage)
{
    QByteArray bytes(8 * 1024 * 1024, '\0');
    // The product passes the 32-bit range long before the last index, hence qint64. The values run
    // from 0 to 251 and so fit in a byte.
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((qint64(i) * 7919) % 251 + (i % 2 == 0 ? 0 : 1));
    // Without line feeds the eight megabytes form a single line, and the dashes put in their place
    // add breaks to the message.
    bytes.replace('\n', '-');
    const QString message = RunEnd(bytes);
    EXPECT_LE(message.size(), EplusMaxMessageChars * 2);
    // The very first byte is 0, which must not end the text there.
    EXPECT_FALSE(message.isEmpty());
}

}  // namespace
