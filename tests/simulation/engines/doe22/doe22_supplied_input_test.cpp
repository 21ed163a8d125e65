// A DOE-2.2 input supplied whole: run commands kept once, the meters it
// defines, its report blocks turned into hourly-report requests, its report
// commands and hourly reports taken out with their schedules, and the
// program's reports written before its end.
#include "doe22_fixture.h"

#include "simulation/engines/doe2/doe2_engine_files.h"

namespace
{

// Authored marker library: each report section names itself and its keys.
const QStringList ReportLibrary{
    "[==HEAD.1==]",   "$ HEAD.1",
    "[==HEAD.4==]",   "$ HEAD.4",
    "[==REPORT.0==]", "$ REPORT.0",
    "[==REPORT.1==]", "$ REPORT.1 <#RSEC> <#HRSEC>",
    "[==REPORT.2==]", "RB<#RSEC><#IDEX> = REPORT-BLOCK VARIABLE-TYPE = <#TYPE> VARIABLE-LIST = (<#VAR>) ..",
    "[==REPORT.3==]", "<#HRSEC> = HOURLY-REPORT REPORT-BLOCK = (<#BLOCKS>) ..",
};

// An authored input text of the engine's form.
const QStringList SuppliedInput{
    "TITLE",
    "   LINE-1 = *FIRST*",
    "   ..",
    "INPUT ..",
    "TITLE",
    "   LINE-1 = *SECOND*",
    "   ..",
    "INPUT ..",
    "INPUT ..",
    "\"E1\" = ELEC-METER",
    "   TYPE = UTILITY",
    "   ..",
    "\"P1\" = FUEL-METER",
    "   TYPE = LPG",
    "   ..",
    "\"C1\" = FUEL-METER",
    "   TYPE = COAL",
    "   ..",
    "\"S1\" = SPACE",
    "   AREA = 100",
    "   ..",
    "\"RB1\" = REPORT-BLOCK",
    "   VARIABLE-TYPE = \"P1\"",
    "   VARIABLE-LIST = (1,2)",
    "   ..",
    "\"RB2\" = REPORT-BLOCK",
    "   VARIABLE-TYPE = \"C1\"",
    "   ..",
    "\"RB3\" = REPORT-BLOCK",
    "   VARIABLE-TYPE = \"E1\"",
    "   VARIABLE-LIST = (5)",
    "   ..",
    "\"HRD\" = DAY-SCHEDULE-PD",
    "   VALUES = (1)",
    "   ..",
    "\"HRW\" = WEEK-SCHEDULE-PD",
    "   DAY-SCHEDULES = (\"HRD\")",
    "   ..",
    "\"HRS\" = SCHEDULE-PD",
    "   WEEK-SCHEDULES = (\"HRW\")",
    "   ..",
    "\"HR1\" = HOURLY-REPORT",
    "   REPORT-SCHEDULE = \"HRS\"",
    "   REPORT-BLOCK = (\"RB1\")",
    "   ..",
    "\"KEPT\" = DAY-SCHEDULE-PD",
    "   VALUES = (0)",
    "   ..",
    "LOADS-REPORT",
    "   VERIFICATION = (ALL)",
    "   ..",
    "END ..",
    "COMPUTE ..",
    "STOP ..",
};

class Doe22SuppliedInput : public TDoe22Calculation
{
protected:
    QStringList Prepare(const QStringList& Input)
    {
        Bind();
        Library(ReportLibrary);
        Project->slInputFile() = TStringList(Input);
        Calculation().PrepareInput();
        return Output();
    }
    // The lines of the text left as they were and those commented out.
    static QStringList Live(const QStringList& Lines)
    {
        QStringList live;
        for (const QString& line : Lines)
            if (!line.trimmed().startsWith(u'$'))
                live << line;
        return live;
    }
    static int Count(const QStringList& Lines, const QString& Line)
    {
        return static_cast<int>(Lines.count(Line));
    }
};

TEST_F(Doe22SuppliedInput, RunCommandsAreKeptOnceTheSecondCommentedOut)
{
    const QStringList lines = Prepare(SuppliedInput);
    const QStringList live = Live(lines);
    EXPECT_TRUE(live.contains(QStringLiteral("   LINE-1 = *FIRST*")));
    EXPECT_FALSE(live.join(u'\n').contains(QStringLiteral("*SECOND*")));
    EXPECT_TRUE(lines.join(u'\n').contains(QStringLiteral("*SECOND*")));
    // Of three "INPUT" commands only the second goes.
    EXPECT_EQ(Count(live, QStringLiteral("INPUT ..")), 2) << lines.join(u'\n').toStdString();
    const qsizetype first = lines.indexOf(QStringLiteral("INPUT .."));
    const qsizetype third = lines.lastIndexOf(QStringLiteral("INPUT .."));
    ASSERT_GT(third, first + 1);
    EXPECT_TRUE(lines.mid(first + 1, third - first - 1).join(u'\n').contains(QStringLiteral("INPUT")));
}

TEST_F(Doe22SuppliedInput, TheMetersItDefinesAreOnAndReportBlocksBecomeRequests)
{
    const QStringList lines = Prepare(SuppliedInput);
    TOrvDoe22Building& building = Building();
    // Electricity and propane are defined; coal has no meter here, and
    // natural gas and fuel oil are not defined.
    EXPECT_FALSE(building.DisableMeter(1));
    EXPECT_TRUE(building.DisableMeter(2));
    EXPECT_FALSE(building.DisableMeter(3));
    EXPECT_TRUE(building.DisableMeter(4));
    const QStringList live = Live(lines);
    // Every supplied report block is gone; the requests come back as the
    // program's report blocks of its own meters (propane and electricity
    // here); the block without variables asks nothing.
    for (const char* gone : {"\"RB1\" = REPORT-BLOCK", "\"RB2\" = REPORT-BLOCK", "\"RB3\" = REPORT-BLOCK"})
        EXPECT_FALSE(live.contains(QLatin1String(gone))) << gone;
    const QStringList blocks = live.filter(QStringLiteral("= REPORT-BLOCK"));
    EXPECT_EQ(blocks.size(), 2) << live.join(u'\n').toStdString();
    EXPECT_EQ(blocks.filter(QStringLiteral("VARIABLE-TYPE = M-PROP VARIABLE-LIST = (1,2)")).size(), 1);
    EXPECT_EQ(blocks.filter(QStringLiteral("VARIABLE-TYPE = M-ELEC VARIABLE-LIST = (5)")).size(), 1);
    EXPECT_TRUE(live.contains(QStringLiteral("\"C1\" = FUEL-METER")));
}

TEST_F(Doe22SuppliedInput, HourlyReportsGoWithTheirScheduleWeeksAndDays)
{
    const QStringList live = Live(Prepare(SuppliedInput));
    for (const char* gone : {"\"HRD\" = DAY-SCHEDULE-PD", "\"HRW\" = WEEK-SCHEDULE-PD", "\"HRS\" = SCHEDULE-PD",
                             "\"HR1\" = HOURLY-REPORT", "LOADS-REPORT"})
        EXPECT_FALSE(live.contains(QLatin1String(gone))) << gone;
    EXPECT_TRUE(live.contains(QStringLiteral("\"KEPT\" = DAY-SCHEDULE-PD")));
    EXPECT_TRUE(live.contains(QStringLiteral("\"S1\" = SPACE")));
}

TEST_F(Doe22SuppliedInput, TheProgramsReportsStandBeforeTheEnd)
{
    const QStringList lines = Prepare(SuppliedInput);
    const qsizetype end = lines.indexOf(QStringLiteral("END .."));
    ASSERT_GT(end, 4);
    // The loads and systems reports, the report block, an empty line.
    EXPECT_EQ(lines.mid(end - 3, 3),
              (QStringList{"HR1 = HOURLY-REPORT REPORT-BLOCK = ( RB10 RB11 ) ..", "$ REPORT.0", ""}))
        << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines.at(end - 6), QStringLiteral("$ REPORT.1 1 HR1"));
}

}  // namespace

namespace
{

// Hostile texts ---------------------------------------------------------------

TStringList HostileText(const QString& Name)
{
    TStringList lines;
    lines.LoadFromFile(QStringLiteral(ORV_TEST_FIXTURES "/hostile/doe22/") + Name);
    return lines;
}

TEST_F(Doe22SuppliedInput, AHundredThousandFuelMetersAreReadInOnePass)
{
    const TStringList text = HostileText(QStringLiteral("fuel_meters_flood.inp"));
    ASSERT_GT(text.Count(), 100000);
    const QStringList lines = Prepare(text.Lines());
    EXPECT_GE(lines.size(), text.Count());
    EXPECT_FALSE(Building().DisableMeter(3));
    EXPECT_FALSE(Building().DisableMeter(4));
    EXPECT_TRUE(Building().DisableMeter(2));
}

TEST_F(Doe22SuppliedInput, ATextPastTheEngineFileBoundsIsARunErrorAndStaysAsItIs)
{
    QStringList text(EngineFileMaxLines, QString());
    text[0] = QStringLiteral("\"RB1\" = REPORT-BLOCK VARIABLE-TYPE = \"P1\" VARIABLE-LIST = (1) ..");
    const QStringList lines = Prepare(text);
    EXPECT_FALSE(Calculation().RunOK());
    EXPECT_TRUE(Calculation().RunError().contains(QLatin1String("Fichier moteur trop volumineux : ")))
        << Calculation().RunError().toStdString();
    EXPECT_TRUE(lines.contains(text[0]));
}

TEST_F(Doe22SuppliedInput, CommandsLeftOpenAreEditedWithoutLosingALine)
{
    const TStringList text = HostileText(QStringLiteral("commands_left_open.inp"));
    ASSERT_GT(text.Count(), 3000);
    const QStringList lines = Prepare(text.Lines());
    EXPECT_GE(lines.size(), text.Count());
    const QStringList live = Live(lines);
    // A command runs to its "..": what an open title or "INPUT" swallows is
    // part of it (the meters there define nothing). The report blocks and
    // hourly reports are gone however they were written; the schedules
    // that name each other go once.
    EXPECT_TRUE(Building().DisableMeter(1));
    EXPECT_TRUE(Building().DisableMeter(2));
    for (const char* gone : {"\"RB2\" = REPORT-BLOCK", "\"HR1\" = HOURLY-REPORT", "\"HR2\" = HOURLY-REPORT",
                             "\"S2\" = SCHEDULE-PD", "\"W2\" = WEEK-SCHEDULE-PD", "\"D2\" = DAY-SCHEDULE-PD"})
        EXPECT_FALSE(live.contains(QLatin1String(gone))) << gone;
}

}  // namespace
