// The EnergyPlus calculation's names, run period, item names, internal
// errors, progress, work files and supplied input.
#include "eplus_engine_fixture.h"

#include "framework/base/date_time.h"
#include "framework/base/format_settings.h"
#include "framework/model/text_lines.h"
#include "simulation/engines/energyplus/eplus_calculation.h"
#include "simulation/model/global_input_files.h"

#include <QDir>
#include <QFile>

namespace
{

// The calculation's progress bookkeeping, to date its start back.
class TProgressCalculation : public TOrvEplusCalculation
{
public:
    using TOrvEplusCalculation::RunProgress;
};

// Calculation() gives the tests the fixture's own calculation, and Touch() makes an empty file for
// those that need only its presence.
class EplusCalculation : public TEplusEngineRun
{
protected:
    TOrvEplusCalculation& Calculation() const { return Eplus(); }
    static void Touch(const QString& FileName) { Write(FileName, QByteArray()); }
};

TEST_F(EplusCalculation, SizingAndFinalPassesHaveTheirOwnFiles)
{
    const TOrvEplusCalculation& eplus = Calculation();
    // Mode -1 gives the final pass its prefix, while 2 and 0 both give the sizing one. The second
    // argument is simply appended, so an empty one leaves the bare prefix.
    EXPECT_EQ(eplus.GetModifyFileName(-1, QStringLiteral("PRO")), QStringLiteral("MoteurPRO"));
    EXPECT_EQ(eplus.GetModifyFileName(2, QStringLiteral("PRO")), QStringLiteral("AutoSizePRO"));
    EXPECT_EQ(eplus.GetModifyFileName(0, QString()), QStringLiteral("AutoSize"));
    EXPECT_EQ(eplus.IntermFileExt(), QStringLiteral(".expidf"));
    EXPECT_EQ(eplus.ExpandedInputFileName(), ResultsFolder + QStringLiteral("in.idf"));
}

TEST_F(EplusCalculation, RunPeriodCountsOneRunADay)
{
    TOrvEplusCalculation& eplus = Calculation();
    eplus.SetRunPeriodDate(0, EncodeDate(2011, 3, 5));
    eplus.SetRunPeriodDate(3, EncodeDate(2012, 2, 29));
    // Both end days count: 29 February 2012 is 361 days after 5 March 2011, which makes 362 runs.
    // In the same way, a period that starts and ends on one day counts as 1.
    EXPECT_EQ(eplus.GetTotalRuns(), 362);
    // The values are the month and day of the start, then the month and day of the end, so the
    // date slots 0 and 3 used above are the places where each date begins.
    const char* expected[] = {"3", "5", "2", "29", "0", "0"};
    // The last turn asks for index -1 in place of 5, so an index on either side of the range is
    // seen to give "0".
    for (int index = 0; index < 6; ++index)
        EXPECT_EQ(eplus.GetRunPeriod(index == 5 ? -1 : index), QLatin1String(expected[index])) << index;
    eplus.SetRunPeriodDate(3, EncodeDate(2011, 3, 5));
    EXPECT_EQ(eplus.GetTotalRuns(), 1);
}

TEST_F(EplusCalculation, ItemNamesAreThoseOfTheEngineOutput)
{
    const TOrvEplusCalculation& eplus = Calculation();
    EXPECT_EQ(eplus.GetEnergyItemName(1), QStringLiteral("Electricity|Facility"));
    EXPECT_EQ(eplus.GetEnergyItemName(2), QStringLiteral("Gas|Facility"));
    // An item number without a name gives an empty string.
    EXPECT_EQ(eplus.GetEnergyItemName(3), QString());
    EXPECT_EQ(eplus.GetEndUseItemName(int(TOrvUsageID::ueMiscEquipmt)),
              QStringLiteral("Equipments|InteriorEquipment|Electricity"));
    EXPECT_EQ(eplus.GetEndUseItemName(int(TOrvUsageID::ueAreaLights)),
              QStringLiteral("InteriorLights|Electricity"));
    EXPECT_EQ(eplus.GetEndUseItemName(int(TOrvUsageID::ueVentFans)), QStringLiteral("Fans|Electricity"));
    EXPECT_EQ(eplus.GetHourlyItemName(4), QStringLiteral("Environment|Outdoor|Dry|Bulb"));
    EXPECT_EQ(eplus.GetHourlyItemName(0), QStringLiteral("GLOBAL|YEAR OF|RUN"));
}

// One console output and the error text expected from it, where an empty text means that no
// runtime error was found.
struct TInternalCase
{
    const char* Output;
    const char* Expected;
};

TEST_F(EplusCalculation, InternalErrorIsTheFirstRuntimeErrorText)
{
    // The text starts after the first ": " and stops at the padding, so "forrtl: error (65):
    // floating invalid   " loses both its prefix and its trailing blanks. The second error in that
    // output is ignored, and a "forrtl: warning" line does not count as an error.
    const TInternalCase cases[] = {
        {"Begin\nforrtl: error (65): floating invalid   \nforrtl: error (72): second\n",
         "error (65): floating invalid"},
        // Without padding the whole text counts: the error is never lost.
        {"forrtl: error (73): floating divide by zero\n", "error (73): floating divide by zero"},
        {"forrtl: error\n", "error"},
        {"forrtl: error:  \n", "error:"},
        // Padding right after the first ":" leaves no text: the line is the error.
        {"run:  forrtl: error 12\n", "run:  forrtl: error 12"},
        {"EnergyPlus Completed Successfully\nforrtl: warning (1): fine\n", ""},
        {"", ""},
    };
    for (const TInternalCase& c : cases)
        EXPECT_EQ(Calculation().FindInternalError(TextLines(c.Output)), QString::fromUtf8(c.Expected))
            << c.Output;
}

// The values expected after one console line has been parsed. The steps share their variables, so
// each row depends on the rows before it.
struct TProgressStep
{
    const char* Line;
    const char* Message;
    int RunNo;
};

TEST_F(EplusCalculation, ProgressFollowsTheSimulatedDays)
{
    gUserFormatSettings.LongMonthNames =
        QStringList{"janvier", "février", "mars",      "avril",   "mai",      "juin",
                    "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
    TOrvEplusCalculation& eplus = Calculation();
    eplus.SetRunPeriodDate(0, EncodeDate(2011, 1, 1));
    eplus.SetRunPeriodDate(3, EncodeDate(2011, 12, 31));
    // The first dated line starts the count at 0, whatever its day. Later ones count from 1
    // January: 1 March is 31 + 28 = 59. After December, January goes on into 2012, so 2 January is
    // 365 + 1 = 366. An impossible date such as 13/01 or 02/30 empties the message and keeps the
    // count, while an unreadable x/y is taken as 1 January.
    const TProgressStep steps[] = {
        {"Warming up\n", "", -7},
        {" Continuing Simulation at 01/21 for RUN PERIOD 1\n", "21 janvier 2011", 0},
        {"Simulation at 03/01 for RUN PERIOD 1", "1 mars 2011", 59},
        {"Simulation at 13/01\n", "", 59},
        {"Simulation at 12/31\n", "31 décembre 2011", 364},
        {"Simulation at 01/02\n", "2 janvier 2012", 366},
        {"Simulation at 02/30\n", "", 366},
        {"Simulation at x/y\n", "1 janvier 2012", 365},
    };
    // The odd starting value shows that a line without a date leaves the run number untouched, as
    // the first step expects -7 back.
    int runNo = -7;
    QString message;
    int secondsLeft = 0;
    for (const TProgressStep& step : steps) {
        eplus.ParseRunProgress(QString::fromUtf8(step.Line), runNo, message, secondsLeft);
        EXPECT_EQ(message, QString::fromUtf8(step.Message)) << step.Line;
        EXPECT_EQ(runNo, step.RunNo) << step.Line;
        EXPECT_GE(secondsLeft, 0) << step.Line;
    }
}

TEST_F(EplusCalculation, AMonthGoingBackStartsTheCountAgain)
{
    TOrvEplusCalculation& eplus = Calculation();
    eplus.SetRunPeriodDate(0, EncodeDate(2011, 1, 1));
    eplus.SetRunPeriodDate(3, EncodeDate(2011, 12, 31));
    int runNo = -1;
    QString message;
    int secondsLeft = -1;
    eplus.ParseRunProgress(QStringLiteral("Simulation at 07/21"), runNo, message, secondsLeft);
    eplus.ParseRunProgress(QStringLiteral("Simulation at 08/21"), runNo, message, secondsLeft);
    // 21 August is 232 days after 1 January, so the second line is counted from the start of the
    // run period and not from the July line.
    EXPECT_EQ(runNo, 232);
    // The sizing periods are done; the run period starts from its first day.
    eplus.ParseRunProgress(QStringLiteral("Simulation at 01/05"), runNo, message, secondsLeft);
    // Going from August back to January resets the count and stays in 2011, unlike the passage
    // from December to January, which moves on to the next year.
    EXPECT_EQ(runNo, 0);
    EXPECT_EQ(secondsLeft, 0);
    // Only the year is compared, so the test does not depend on the month names in the global
    // format settings.
    EXPECT_EQ(message.right(4), QStringLiteral("2011"));
}

TEST(EplusProgress, SecondsLeftAreTheRemainingDaysAtTheMeanPace)
{
    TProgressCalculation eplus;
    eplus.SetRunPeriodDate(0, EncodeDate(2011, 1, 1));
    eplus.SetRunPeriodDate(3, EncodeDate(2011, 12, 31));
    int runNo = -1;
    QString message;
    int secondsLeft = -1;
    // This first dated line is parsed before the start time is overwritten, so the pace worked out
    // from the next line rests on the 100 s set by the test. Times are in days, hence the division
    // by 86400.
    eplus.ParseRunProgress(QStringLiteral("Simulation at 01/01"), runNo, message, secondsLeft);
    // Ten days simulated in 100 s: 10 s a day for the 355 days left.
    eplus.RunProgress().RunStartTime = Now() - 100.0 / 86400;
    eplus.ParseRunProgress(QStringLiteral("Simulation at 01/11"), runNo, message, secondsLeft);
    EXPECT_EQ(runNo, 10);
    // The tolerance allows for the time that passes during the test itself: each extra second of
    // elapsed time adds 355 / 10 = 35.5 s to the estimate, so 2 s leaves room for about 0.05 s.
    EXPECT_NEAR(secondsLeft, 3550, 2);
    EXPECT_EQ(eplus.RunProgress().RunUpdateNo, 10);
    EXPECT_EQ(eplus.RunProgress().RunUpdateMonth, 1);
}

TEST_F(EplusCalculation, WorkFilesGoButNeverFolders)
{
    const QString results = ResultsFolder;
    // The list mixes work files with near misses: "expanded" has no extension, "index.html" only
    // begins like "in.idf", and "MoteurPRO.idf" is an input to be kept.
    for (const char* name : {"eplusout.end", "eplusout.err", "in.idf", "expanded.idf", "Epl-run1.bat",
                             "Epl-run2.bat", "index.html", "MoteurPRO.idf", "expanded"})
        Touch(results + QLatin1String(name));
    // The folder's name starts with "in." like the work file, so it shows that a matching folder
    // is spared together with its content.
    ASSERT_TRUE(QDir().mkpath(results + QStringLiteral("in.d")));
    Touch(results + QStringLiteral("in.d/kept.txt"));
    Project->SetEraseBeforeFiles(true);
    Calculation().DeleteSimFiles(0);
    QStringList left = QDir(results).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    // The entries are compared in sorted order, with the capital M ahead of the small letters.
    EXPECT_EQ(left, (QStringList{"MoteurPRO.idf", "expanded", "in.d", "index.html"}));
    EXPECT_TRUE(QFile::exists(results + QStringLiteral("in.d/kept.txt")));
}

TEST_F(EplusCalculation, BatchFilesOfTheEngineFolderStay)
{
    // In a built project the results folder is the engine folder.
    Project->SetPathRES(TOrvCalculationType::ctEPlus, EngineFolder);
    const QString engine = EngineFolder;
    Touch(engine + QStringLiteral("Epl-run1.bat"));
    Touch(engine + QStringLiteral("eplusout.end"));
    Project->SetEraseBeforeFiles(true);
    Calculation().DeleteSimFiles(1);
    // The same batch file is deleted when the results folder is a separate one, as the test above
    // shows; here only the end file may go.
    EXPECT_TRUE(QFile::exists(engine + QStringLiteral("Epl-run1.bat")));
    EXPECT_FALSE(QFile::exists(engine + QStringLiteral("eplusout.end")));
}

TEST_F(EplusCalculation, ASuppliedInputKeepsOneVersion)
{
    // The three versions differ in form: the first and last fit on one line, while the second has
    // its number on the line after the keyword.
    const TStringList text = TextLines("Version,8.9;\n\nBuilding,\n  B1;  !- Name\n\n"
                                       "Version,\n  9.1;  !- Version Identifier\n\nVersion,7.0;\n");
    // The building's head, which an authored library opens with a comment.
    EngineInputFile().loadLib(TStringList(QStringList{"[==EP.HEAD.1==]", "! head"}));
    for (const bool edited : {true, false}) {
        // The input file is shared by both turns. Lines left from the edited text would otherwise
        // be counted in the unedited one.
        EngineInputFile().ListInput.Clear();
        TOrvProject supplied(text, TOrvReferenceCity::rcMontreal, edited);
        // The calculation is used through this pointer on the next line, so the test stops here if
        // the supplied project has none.
        ASSERT_NE(supplied.Calculation(), nullptr);
        supplied.Calculation()->PrepareInput();
        const QStringList lines = EngineInputFile().ListInput.Lines();
        const QString all = lines.join(u'\n');
        EXPECT_TRUE(lines.contains(QStringLiteral("Version,8.9;"))) << all.toStdString();
        EXPECT_TRUE(lines.contains(QStringLiteral("Version,7.0;"))) << all.toStdString();
        EXPECT_TRUE(all.contains(QStringLiteral("B1;"))) << all.toStdString();
        // Only the second version goes, and only from a text the program edits.
        EXPECT_EQ(lines.contains(QStringLiteral("  9.1;  !- Version Identifier")), !edited)
            << all.toStdString();
        // The "!XXX" text goes together with the removal, since it is present in the edited input
        // and absent from the other. In EnergyPlus input, "!" opens a comment.
        EXPECT_EQ(all.contains(QStringLiteral("!XXX")), edited) << all.toStdString();
    }
}

}  // namespace
