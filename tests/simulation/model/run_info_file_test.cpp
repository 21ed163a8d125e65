/*
 * Checks the key=value text that stores the results of a run, in both directions. RunInfoText
 * turns a TOrvRunInfo into text with a fixed key order, and ReadRunInfo rebuilds the structure
 * from a string list, with a file name used in its error message. The writing tests start from one
 * fully filled structure, and the reading tests feed short hand-written texts. Those cover older
 * keys, unreadable numbers, gaps in numbered names and counts that the file cannot hold.
 */
#include "simulation/model/run_info_file.h"

#include "framework/base/orv_exception.h"
#include "framework/base/string_list.h"

#include <gtest/gtest.h>

namespace
{

TStringList Lines(const QString& Text)
{
    TStringList lines;
    lines.SetText(Text);
    return lines;
}

// Areas and most powers differ from one another, so a value written under the wrong key shows up.
// 1000.9 and 5.7 have fractions to show that powers are cut, not rounded.
TOrvRunInfo FullInfo()
{
    TOrvRunInfo info;
    info.CookingPower = {1000.9, 2000, 0};
    info.ProcessPower = {1, 2, 3, 4, 5.7};
    info.WindowsArea = {10.5, 11, 12, 13};
    info.WallsArea = {20, 21, 22, 23.25};
    info.FloorArea = 100;
    info.RoofArea = 101;
    info.UnderGroundFloorArea = 102;
    info.UnderGroundWallsArea = 103;
    info.PlenumsArea = 104;
    info.HotWaterSource = 8;
    info.CorrRefgKwh.fill(1.5);
    info.CorrSpaceHeat.fill(2);
    info.SpaceNames = QStringList{"Bureaux", "Salle"};
    info.Systems = {{1, 4, "SYS-1"}, {2, 5, "SYS-2"}};
    info.Errors = QStringList{"E1"};
    info.Warnings = QStringList{"W1", "W2"};
    return info;
}

TEST(RunInfoFile, WritesTheKeysInTheOrderOfTheFile)
{
    TStringList lines;
    lines.SetText(RunInfoText(FullInfo()));
    // Windows and walls alternate by orientation, although the structure holds them as two
    // separate arrays.
    QStringList expected{"P5=1000", "P6=2000", "P7=0",   "P41=1",  "P42=2",  "P43=3", "P44=4", "P45=5",
                         "GN=10.5", "WN=20",   "GE=11",  "WE=21",  "GS=12",  "WS=22", "GW=13", "WW=23.25",
                         "FL=100",  "RF=101",  "UF=102", "UW=103", "PL=104", "HW=8"};
    // The arrays have 13 entries, numbered 0 to 12.
    for (int m = 0; m <= 12; ++m)
        expected << QStringLiteral("REFG%1=1.5").arg(m);
    for (int m = 0; m <= 12; ++m)
        expected << QStringLiteral("HEAT%1=2").arg(m);
    expected << "ZN=2"
             << "Z0=Bureaux"
             << "Z1=Salle"
             << "SN=2"
             << "R0=1"
             << "T0=4"
             << "S0=SYS-1"
             << "R1=2"
             << "T1=5"
             << "S1=SYS-2"
             << "ERN=1"
             << "ER0=E1"
             << "WAN=2"
             << "WA0=W1"
             << "WA1=W2";
    EXPECT_EQ(lines.Lines(), expected);
}

TEST(RunInfoFile, ReadsBackWhatItWrote)
{
    TOrvRunInfo info = FullInfo();
    TStringList lines;
    lines.SetText(RunInfoText(info));
    // Whole powers are cut to their integer part.
    info.CookingPower = {1000, 2000, 0};
    info.ProcessPower = {1, 2, 3, 4, 5};
    EXPECT_EQ(ReadRunInfo(lines, "b.ini"), info);
}

TEST(RunInfoFile, MessagesAndNamesStayOnOneLine)
{
    TOrvRunInfo info;
    info.Errors = QStringList{"A\n\nB", "C\r\nD\rE"};
    info.SpaceNames = QStringList{"Z\nZ"};
    TStringList lines;
    lines.SetText(RunInfoText(info));
    // A doubled line feed becomes a full stop and a space, while a single break, CR LF included,
    // becomes one space. A raw break would split the value into lines of their own.
    EXPECT_EQ(lines.Values("ER0"), "A. B");
    EXPECT_EQ(lines.Values("ER1"), "C D E");
    EXPECT_EQ(lines.Values("Z0"), "Z Z");
    EXPECT_EQ(lines.Values("ZN"), "1");
}

TEST(RunInfoFile, TheOlderCookingKeysStandInForMissingOrUnreadableOnes)
{
    // P5 is missing, so P2 stands in, scaled: 10 x 3412.969 = 34129.69. P6 is unreadable, so P3
    // stands in unscaled. P7 is readable and has no flag set.
    const TOrvRunInfo info = ReadRunInfo(Lines("P2=10\nP3=4\nP6=abc\nP7=7"), "b.ini");
    EXPECT_NEAR(info.CookingPower[0], 34129.69, 1e-6);
    EXPECT_EQ(info.CookingPower[1], 4);
    EXPECT_EQ(info.CookingPower[2], 7);
    EXPECT_EQ(info.OlderCookingPower, (std::array<bool, 3>{true, true, false}));
}

TEST(RunInfoFile, ReadsNumbersWithEitherDecimalMarkAndUnreadableOnesAsZero)
{
    const TOrvRunInfo info = ReadRunInfo(Lines("FL=12,5\nRF=12.5\nUF=x\nPL=INF\nREFG12=-3,25"), "b.ini");
    EXPECT_EQ(info.FloorArea, 12.5);
    EXPECT_EQ(info.RoofArea, 12.5);
    // Text that is no number and an infinity both read as 0 instead of failing the whole file.
    EXPECT_EQ(info.UnderGroundFloorArea, 0);
    EXPECT_EQ(info.PlenumsArea, 0);
    EXPECT_EQ(info.CorrRefgKwh[12], -3.25);
}

TEST(RunInfoFile, TakesOnlyAHotWaterSourceThatExists)
{
    EXPECT_EQ(ReadRunInfo(Lines("HW=8"), "b.ini").HotWaterSource, 8);
    // A source outside the range gives no value at all, whereas a missing key gives 0.
    EXPECT_EQ(ReadRunInfo(Lines("HW=9"), "b.ini").HotWaterSource, std::nullopt);
    EXPECT_EQ(ReadRunInfo(Lines("HW=-1"), "b.ini").HotWaterSource, std::nullopt);
    EXPECT_EQ(ReadRunInfo(Lines(""), "b.ini").HotWaterSource, 0);
}

TEST(RunInfoFile, EachSpaceTakesTheNextNameWithinTwiceTheCount)
{
    struct TCase
    {
        const char* Text;
        QStringList Names;
    };
    const TCase cases[] = {
        {"ZN=2\nZ0=A\nZ3=B", {"A", "B"}},
        {"ZN=2\nZ1=A\nZ5=B", {"A", ""}},  // the search ends at Z4
        {"ZN=3\nZ2=A\nZ4=B", {"A", "B", ""}},
        {"ZN=-4\nZ0=A", {}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ReadRunInfo(Lines(c.Text), "b.ini").SpaceNames, c.Names) << c.Text;
}

TEST(RunInfoFile, NamesCompareWithoutCaseAndTheFirstLineWins)
{
    // zn=1 comes before ZN=5 and wins. "Z0 =blank" is passed over because the space belongs to its
    // key, so z0=a is the first match. ER00 is not ER0, which leaves only Er1 as a message.
    const TOrvRunInfo info =
        ReadRunInfo(Lines("zn=1\nZN=5\nZ0 =blank\nz0=a\nZ0=b\nern=2\nER00=padded\nEr1=e\nfl=3"), "b.ini");
    EXPECT_EQ(info.SpaceNames, QStringList{"a"});
    EXPECT_EQ(info.Errors, QStringList{"e"});
    EXPECT_EQ(info.FloorArea, 3);
}

TEST(RunInfoFile, ReadsSystemsAndMessagesByTheirCounts)
{
    // The blank ER0 is skipped although ERN counts it, and WAN=0 means no warnings list, whatever
    // WA0 holds.
    const TOrvRunInfo info =
        ReadRunInfo(Lines("SN=1\nR0=7\nT0=3\nS0=PSZ\nERN=2\nER0= \nER1=E\nWAN=0\nWA0=kept out"), "b.ini");
    EXPECT_EQ(info.Systems, (std::vector<TOrvRunInfoSystem>{{7, 3, "PSZ"}}));
    EXPECT_EQ(info.Errors, QStringList{"E"});
    EXPECT_EQ(info.Warnings, std::nullopt);
    // A count above 0 with only empty messages gives an empty list, which differs from no list.
    EXPECT_EQ(ReadRunInfo(Lines("ERN=1\nER0="), "b.ini").Errors, QStringList());
}

TEST(RunInfoFile, ACountBeyondTheLinesOfTheFileIsRefused)
{
    for (const char* key : {"ZN", "SN", "ERN", "WAN"}) {
        // Two lines cannot hold two billion entries, so the count has to be refused before
        // anything is sized or looped by it.
        const TStringList lines = Lines(QStringLiteral("%1=2000000000\nZ0=A").arg(QLatin1String(key)));
        try {
            ReadRunInfo(lines, "/res/b.ini");
            // Reached only when nothing was thrown; the key tells which count slipped through.
            ADD_FAILURE() << key;
        } catch (const EOrvException& error) {
            // The message has to quote both the file name passed in and the offending line, so
            // that the user can find it.
            EXPECT_TRUE(error.Message().contains("« /res/b.ini »")) << error.Message().toStdString();
            EXPECT_TRUE(error.Message().contains(QStringLiteral("%1=2000000000").arg(QLatin1String(key))));
        }
    }
}

}  // namespace
