// The input side of a DOE-2.1 building: section heads and ends, hourly
// report requests, the LOADS run and its limit, the sizing passes and the
// final run, over a marker library whose sections print their names and
// the keys they read, against the stand-in engine.
#include "doe2_engine_fixture.h"

#include "simulation/model/building_space.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/thermal_space.h"
#include "simulation/project/hourly_reports.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace
{

// Authored marker library: each section names itself and the keys it reads.
const QStringList MarkerLibrary{
    "[==HEAD.1==]",
    "$ HEAD.1 <#SECTION> metric=<#metric>",
    "INPUT <#SECTION> ..",
    "[==HEAD.2==]",
    "$ HEAD.2 <#DAT0> to <#DAT3>",
    "[==HEAD.3==]",
    "$ HEAD.3",
    "[==FIN.1==]",
    "$ FIN.1 <#SECTION>",
    "[==FIN.2==]",
    "END ..",
    "[==REPORT.0==]",
    "$ REPORT.0 <#SECTION> hourly=<#hourly_reports>",
    "[==REPORT.1==]",
    "$ REPORT.1 <#RSEC> <#HRSEC>",
    "[==REPORT.2==]",
    "RB<#RSEC><#IDEX> = REPORT-BLOCK VARIABLE-TYPE = <#TYPE> VARIABLE-LIST = (<#VAR>) ..",
    "[==REPORT.3==]",
    "<#HRSEC> = HOURLY-REPORT REPORT-BLOCK = (<#BLOCKS>) ..",
};

// Loads the marker library before each test, so the text a building writes shows which library
// sections were used, in which order and with which key values. Files are kept after a run because
// some tests look for them on disk.
class Doe2BuildingInput : public TDoe2EngineRun
{
protected:
    Doe2BuildingInput()
    {
        EngineInputFile().loadLib(TStringList(MarkerLibrary));
        Project->SetEraseFiles(false);
    }
    TOrvHourlyReports& Reports(TOrvDoe2Building& Building) const
    {
        // A report class of another type throws std::bad_cast here instead of giving a null
        // pointer.
        return dynamic_cast<TOrvHourlyReports&>(*Building.HourlyReports());
    }
    // Requests of one variable each, of as many items.
    void AskReports(TOrvDoe2Building& Building, char Kind, int Count) const
    {
        // The tab-separated fields are the kind, the variable type and the variable list. Since
        // the ITEM names differ, each request needs a report block of its own: 12 requests give 12
        // blocks.
        for (int i = 0; i < Count; ++i)
            Reports(Building).Add(QString(QChar(Kind)) + QStringLiteral("\tITEM-%1\t1").arg(i));
    }
    // Returned by value, so the caller holds a snapshot that later writing does not change.
    static QStringList Output() { return EngineInputFile().ListInput.Lines(); }
    // Needed before a building writes sections directly: the calculation has to know the building
    // and its rule when the input file is started.
    void StartInput(TOrvDoe2Building& Building) const
    {
        Calculation().SetBuilding(&Building);
        Calculation().SetRule(Building.Rule());
        Calculation().InitInputFile(true);
    }
};

TEST_F(Doe2BuildingInput, ASectionHeadAndEndFrameTheSection)
{
    TOrvDoe2Building& building = Programme();
    StartInput(building);
    building.WriteSectionHead(TOrvDoe2SectionType::dstSYSTEMS);
    building.WriteSectionEnd(TOrvDoe2SectionType::dstSYSTEMS);
    // Closing the section writes the hourly reports first and the end texts after them, because
    // DOE-2 takes no more input for a section once END is read.
    EXPECT_EQ(Output(), (QStringList{"$ HEAD.1 SYSTEMS metric=0", "INPUT SYSTEMS ..",
                                     "$ REPORT.0 SYSTEMS hourly=0", "$ FIN.1 SYSTEMS", "END .."}))
        << Output().join(u'\n').toStdString();
}

TEST_F(Doe2BuildingInput, TheReportFrequencyIsWrittenForEverySectionButEconomics)
{
    TOrvDoe2Building& building = Programme();
    StartInput(building);
    for (TOrvDoe2SectionType section : {TOrvDoe2SectionType::dstLOADS, TOrvDoe2SectionType::dstSYSTEMS,
                                        TOrvDoe2SectionType::dstPLANT, TOrvDoe2SectionType::dstECONOMICS}) {
        // Clears the key values as well, so an RFRQ left by the previous section cannot pass for
        // one written by this one.
        EngineInputFile().clear();
        building.WriteHourlyReports(section);
        EXPECT_EQ(EngineInputFile().ListVal.Contains(QStringLiteral("RFRQ")),
                  section != TOrvDoe2SectionType::dstECONOMICS)
            << int(section);
    }
    // The values left are those of ECONOMICS, the last in the loop: it gets no frequency but still
    // states that it has no hourly reports.
    EXPECT_EQ(EngineInputFile().ListVal.Values(QStringLiteral("hourly_reports")), QStringLiteral("0"));
}

TEST_F(Doe2BuildingInput, ReportBlocksAreNamedFiveALineAndAtMostThirty)
{
    // Two different buildings are used so that the requests of the first case do not add to those
    // of the second. 40 requests exceed the limit and give 30 blocks.
    struct
    {
        TOrvDoe2Building& Building;
        int Variables;
        int Blocks;
    } cases[] = {{Programme(), 12, 12}, {Service(), 40, 30}};
    for (const auto& c : cases) {
        StartInput(c.Building);
        AskReports(c.Building, 'S', c.Variables);
        c.Building.ExecuteHourlyReports(TOrvDoe2SectionType::dstSYSTEMS);
        const QStringList output = Output();
        EXPECT_EQ(output.filter(QStringLiteral("= REPORT-BLOCK")).size(), c.Blocks) << c.Variables;
        // SYSTEMS has section number 1, which goes into the report name HR1 and into the block
        // names RB10, RB11 and so on.
        EXPECT_EQ(output.first(), QStringLiteral("$ REPORT.1 1 HR1"));
        QString names;
        // A line break and 19 blanks come before names 5, 10, 15 and so on. With 12 blocks the
        // lines hold RB10 to RB14, RB15 to RB19, then RB110 and RB111. The value ends with one
        // more blank.
        for (int i = 0; i < c.Blocks; ++i)
            names += (i > 0 && i % 5 == 0 ? QStringLiteral("\r\n") + QString(19, u' ') : QString()) +
                     QStringLiteral(" RB1") + QString::number(i);
        EXPECT_EQ(EngineInputFile().ListVal.Values(QStringLiteral("BLOCKS")), names + u' ') << c.Variables;
        EXPECT_TRUE(output.contains(
            QStringLiteral("RB10 = REPORT-BLOCK VARIABLE-TYPE = ITEM-0 VARIABLE-LIST = (1) ..")));
    }
}

TEST_F(Doe2BuildingInput, HourlyRequestsAreWrittenOnlyByTheLoadsAndTheFinalPasses)
{
    TOrvDoe2Building& building = Programme();
    StartInput(building);
    AskReports(building, 'S', 2);
    // Modes -1 and 0 write the requests; the sizing modes 1 to 3 write no blocks although the same
    // two requests are still there.
    for (int mode : {-1, 0, 1, 2, 3}) {
        building.SetAutoSizeMode(mode);
        // Without this, blocks written in mode -1 or 0 would still be found when modes 1 to 3 are
        // checked.
        EngineInputFile().ListInput.Clear();
        building.WriteHourlyReports(TOrvDoe2SectionType::dstSYSTEMS);
        EXPECT_EQ(Output().filter(QStringLiteral("REPORT-BLOCK")).isEmpty(), mode >= 1) << mode;
    }
}

TEST_F(Doe2BuildingInput, ThePlantIsSizedOnlyForANewConstructionsReference)
{
    for (TOrvDoe2Building* building : {&Programme(), &Service()}) {
        // The rule answers for the building it runs.
        building->Rule()->SetBuilding(building);
        // Run before the question to GoAutoSize, so the answer rests on a fresh sizing state.
        building->InitAutoSize();
        EXPECT_EQ(building->GoAutoSize(TOrvDoe2SectionType::dstPLANT), building == &Programme());
    }
}

TEST_F(Doe2BuildingInput, TheResultFilesOfEveryPassAreDeleted)
{
    TOrvDoe2Building& building = Programme();
    building.SetPathRES(ResultsFolder);
    const QString tag = building.GetTag();
    // The names cover sizing passes 0 to 3 and the final run, with four different extensions, so
    // the deletion cannot depend on one extension alone.
    const QStringList passes{"AutoSize" + tag + "0.sim", "AutoSize" + tag + "1.inp",
                             "AutoSize" + tag + "2.log", "AutoSize" + tag + "3.bdl", "Moteur" + tag + ".sim"};
    for (const QString& name : passes + QStringList{"other.sim"})
        Write(ResultsFolder + name, "x\n");
    Calculation().slOutput().Add(QStringLiteral("listing"));
    building.DeleteResultFiles();
    // The folder has to hold nothing else, since the full list of files is compared. other.sim
    // shares an extension with the result files but not their name, and stays.
    EXPECT_EQ(QDir(ResultsFolder).entryList(QDir::Files), QStringList{"other.sim"});
    // The listing in memory goes along with the files, so old results cannot be read again after
    // the deletion.
    EXPECT_TRUE(Calculation().slOutput().IsEmpty());
    EXPECT_EQ(building.AutoSizeMode(), -1);
}

// A building of Count thermal spaces in one real space.
void AddThermalSpaces(TOrvDoe2Building& Building, int Count)
{
    // All the thermal spaces sit in one building space, so the count that reaches the limit is
    // that of thermal spaces, not of building spaces.
    TOrvCustomBuildingSpace* space = Building.NewSpace();
    space->SetTypeOf(TOrvBuildingSpaceType::bstConditioned);
    for (int i = 0; i < Count; ++i)
        space->NewThermalSpace();
}

TEST_F(Doe2BuildingInput, MoreThan1024ThermalSpacesAreRefusedBeforeTheEngine)
{
    // Both sides of the limit: 1024 still runs, 1025 does not.
    for (int count : {1024, 1025}) {
        TOrvDoe2Building& building = Programme();
        // Programme() is the same building in both rounds; without clearing it the second round
        // would hold 2049 thermal spaces.
        building.Clear();
        AddThermalSpaces(building, count);
        ASSERT_EQ(building.NbOfThermalSpaces(), count);
        Bind(building, Doe2LoadsInput);
        // The run status, the messages and the log are reset so that the checks below speak of
        // this round only. A log left by the 1024 round would make the refused round look as if
        // the engine had run.
        Calculation().SetRunOK(true);
        Messages.clear();
        QFile::remove(building.GetFileName() + QStringLiteral(".log"));
        building.ExecuteRun();
        EXPECT_EQ(Calculation().RunOK(), count == 1024) << count << Messages.join(u'\n').toStdString();
        EXPECT_EQ(Count(QStringLiteral("100045 MaxThermalSpace=1024")), count == 1024 ? 0 : 1) << count;
        // The engine's log tells whether it ran.
        EXPECT_EQ(QFileInfo::exists(building.GetFileName() + QStringLiteral(".log")), count == 1024) << count;
    }
}

}  // namespace

namespace
{

// A supplied input text with the commands the program writes itself, report
// blocks in three sections and a LOADS report of its own.
const QStringList SuppliedInput{
    "INPUT LOADS ..",
    "TITLE",
    "   LINE-1 *SUPPLIED*",
    "   ..",
    "ABORT ERRORS ..",
    "S1 = SPACE AREA = 100 ..",
    "RB1 = REPORT-BLOCK",
    "   VARIABLE-TYPE = S1",
    "   VARIABLE-LIST = (1,2)",
    "   ..",
    "HRS = SCHEDULE",
    "   THRU DEC 31 (ALL) (1,24) (1)",
    "   ..",
    "HR1 = HOURLY-REPORT",
    "   REPORT-SCHEDULE = HRS",
    "   REPORT-BLOCK = (RB1)",
    "   ..",
    "LOADS-REPORT",
    "   VERIFICATION = (ALL)",
    "   ..",
    "END ..",
    "COMPUTE LOADS ..",
    "INPUT SYSTEMS ..",
    "RB2 = REPORT-BLOCK",
    "   VARIABLE-TYPE = GLOBAL",
    "   VARIABLE-LIST = (5)",
    "   ..",
    "END ..",
    "COMPUTE SYSTEMS ..",
    "INPUT PLANT ..",
    "RB3 = REPORT-BLOCK",
    "   VARIABLE-TYPE = PLANT",
    "   VARIABLE-LIST = (3)",
    "   ..",
    "END ..",
    "STOP ..",
};

TEST_F(Doe2BuildingInput, ASuppliedInputTakesTheProgramsRunCommandsAndReports)
{
    TOrvDoe2Building& building = Programme();
    Calculation().SetBuilding(&building);
    Calculation().SetRule(building.Rule());
    // Set before PrepareInput, which edits this text instead of composing an input from the
    // building.
    Project->slInputFile() = TStringList(SuppliedInput);
    // The report block of the marker library names its frequency here.
    QStringList library = MarkerLibrary;
    // Replaces the line after the section mark, so REPORT.0 prints the frequency key in place of
    // the hourly count.
    library[library.indexOf(QStringLiteral("[==REPORT.0==]")) + 1] =
        QStringLiteral("$ REPORT.0 <#SECTION> <#RFRQ>");
    // Loaded over the fixture's library, and before PrepareInput, which expands the sections.
    EngineInputFile().loadLib(TStringList(library));
    Doe2().PrepareInput();
    const QStringList lines = Output();
    const auto commented = [&](const QString& Line) {
        // QStringList::indexOf with a regular expression wants the whole string to match, hence
        // the trailing ".*". The text is escaped because it may hold characters such as the
        // asterisks of the title.
        const qsizetype at = lines.indexOf(QRegularExpression(
            QStringLiteral("^\\$.*") + QRegularExpression::escape(Line) + QStringLiteral(".*")));
        return at >= 0;
    };
    // The head the building writes opens the input; the supplied one goes.
    EXPECT_EQ(lines.first(), QStringLiteral("$ HEAD.1 LOADS metric=0"));
    // filter, unlike indexOf, accepts a match anywhere in the string. The anchor leaves out
    // commented lines, so one live INPUT LOADS remains: the one from HEAD.1.
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^INPUT LOADS"))).size(), 1);
    // Replaced commands stay in the text behind a "$", the DOE-2 comment sign, and do not vanish
    // from it. The schedule goes too, as it served only the replaced report.
    for (const char* gone :
         {"LINE-1 *SUPPLIED*", "ABORT ERRORS", "RB1 = REPORT-BLOCK", "VARIABLE-TYPE = GLOBAL",
          "VARIABLE-TYPE = PLANT", "HRS = SCHEDULE", "HR1 = HOURLY-REPORT", "LOADS-REPORT"})
        EXPECT_TRUE(commented(QLatin1String(gone))) << gone;
    EXPECT_TRUE(lines.contains(QStringLiteral("S1 = SPACE AREA = 100 ..")));
    // The supplied text has its own INPUT PLANT section.
    EXPECT_TRUE(building.NeedPlant());
    // Each section ends with the report block, its requests, an empty line
    // and its end.
    const qsizetype end = lines.indexOf(QStringLiteral("END .."));
    // Keeps end - 5 from going negative in the slice below. The first END closes LOADS.
    ASSERT_GE(end, 5);
    // Block RB1 of the supplied text comes back as RB00, section 0 and block 0, with its variable
    // type and list unchanged.
    EXPECT_EQ(lines.mid(end - 5, 6),
              (QStringList{"$ REPORT.0 LOADS HOURLY", "$ REPORT.1 0 HR0",
                           "RB00 = REPORT-BLOCK VARIABLE-TYPE = S1 VARIABLE-LIST = (1,2) ..",
                           "HR0 = HOURLY-REPORT REPORT-BLOCK = ( RB00 ) ..", "", "END .."}))
        << lines.join(u'\n').toStdString();
    // The last END closes PLANT, section 2. The empty line lies between it and the report, hence
    // the step back of two.
    const qsizetype plantEnd = lines.lastIndexOf(QStringLiteral("END .."));
    EXPECT_EQ(lines.at(plantEnd - 2), QStringLiteral("HR2 = HOURLY-REPORT REPORT-BLOCK = ( RB20 ) .."));
}

}  // namespace

namespace
{

// A supplied input of one 10 MB line and 200,000 report blocks is edited
// whole, in one pass.
TEST_F(Doe2BuildingInput, AHugeSuppliedInputIsEditedWhole)
{
    TOrvDoe2Building& building = Programme();
    Calculation().SetBuilding(&building);
    Calculation().SetRule(building.Rule());
    constexpr int Blocks = 200000;
    // The long line is already a comment, so the editing has no reason to change it.
    QStringList input{QStringLiteral("INPUT LOADS .."),
                      QStringLiteral("$ ") + QString(10 * 1024 * 1024, u'x')};
    input.reserve(4 * Blocks + 4);
    for (int i = 0; i < Blocks; ++i)
        input << QStringLiteral("RB%1 = REPORT-BLOCK").arg(i) << QStringLiteral("   VARIABLE-TYPE = S1")
              << QStringLiteral("   VARIABLE-LIST = (1)") << QStringLiteral("   ..");
    input << QStringLiteral("END ..") << QStringLiteral("COMPUTE LOADS ..") << QStringLiteral("STOP ..");
    Project->slInputFile() = TStringList(input);
    EngineInputFile().loadLib(TStringList(MarkerLibrary));
    Doe2().PrepareInput();
    const QStringList lines = Output();
    // The pattern counts only commented block heads, which end in REPORT-BLOCK. The blocks the
    // program writes carry their type on the same line and do not match.
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^\\$.*= REPORT-BLOCK$"))).size(), Blocks);
    // Ten megabytes plus the two characters of "$ ": the long line was neither cut nor given a
    // second comment sign.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const QString& Line) { return Line.size() == 10 * 1024 * 1024 + 2; }));
}

}  // namespace
