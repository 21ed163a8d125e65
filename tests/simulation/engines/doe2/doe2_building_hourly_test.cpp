/*
 * Checks how a DOE-2 building fills, merges and converts its hourly results. Some tests write a
 * text file of hourly lines into a temporary folder, let ReadDataFile turn its value columns into
 * results, and compare the advanced index and the stored values. Others put results straight into
 * the report collection and merge or convert them there, or start from an engine listing. The last
 * test loads a saved run and checks the return code and text for an absent, an unusable and a
 * complete output.
 */
#include "doe2_building_fixture.h"
#include "framework/base/date_time.h"
#include "framework/base/string_list.h"
#include "simulation/project/billing_dates.h"
#include "simulation/project/hourly_reports.h"
#include "simulation/project/hourly_result_fixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// The year of the project's default billing dates.
constexpr int kHours = 8760;

// Reports() gives the collection that the building itself fills, so a test sees the effect of a
// building call without fetching anything again.
class Doe2BuildingHourly : public TDoe2Buildings
{
protected:
    TOrvHourlyReports& Reports() const
    {
        // The reference cast throws std::bad_cast if the building holds another report class, so a
        // wrong set-up stops the test here.
        return dynamic_cast<TOrvHourlyReports&>(*Programme().HourlyReports());
    }
    // A data file: DesignDays winter then summer design days of 24 lines
    // each, then a line per hour, Columns values after month, day and hour.
    QString DataFile(const QString& Name, int DesignDays, int Hours, int Columns,
                     const QString& FirstMonth = "1")
    {
        QStringList lines;
        for (int l = 0; l < DesignDays * 24; ++l) {
            const bool summer = l / 24 >= DesignDays / 2;
            QString line =
                (summer ? QStringLiteral("7 21 ") : QStringLiteral("1 15 ")) + QString::number(l % 24 + 1);
            for (int c = 0; c < Columns; ++c)
                line += QStringLiteral(" -%1").arg(l + 100 * c);
            lines << line;
        }
        for (int h = 0; h < Hours; ++h) {
            // Months are plain blocks of 744 hours (31 days), not calendar months: hour 744 opens
            // month 2, and hour 8759 gives 8759 / 744 + 1 = 12.
            const int month = h / 744 + 1;
            QString line = (h == 0 ? FirstMonth : QString::number(month)) + QStringLiteral(" 1 ") +
                           QString::number(h % 24 + 1);
            // QString::number keeps six significant digits by default. The largest value used,
            // 28759.5 in a third column, just fits; values from 100000 up would lose their half.
            for (int c = 0; c < Columns; ++c)
                line += u' ' + QString::number(h + 0.5 + 10000 * c);
            lines << line;
        }
        const QString fileName = folder.filePath(Name);
        // A fatal ASSERT returns without a value, which does not compile in a function returning
        // QString, hence EXPECT.
        EXPECT_TRUE(TStringList(lines).SaveToFile(fileName));
        return fileName;
    }
    rHourlyReportResults& AddResult(const QStringList& Titles, std::vector<double> Values)
    {
        return AddHourlyResult(Reports(), Titles, std::move(Values));
    }

    // Removed with its contents when the fixture is destroyed, and each test gets a fixture of its
    // own.
    QTemporaryDir folder;
};

TEST_F(Doe2BuildingHourly, ADataFileWithExtraLinesHoldsDesignDaysBeforeItsHours)
{
    Project->SetEraseDataFiles(false);
    int index = 0;
    // The index goes in as the first free result and comes back as the next one, here 0 to 2 for
    // two columns. The last argument caps it.
    Programme().ReadDataFile(DataFile("CEC1_01.dat", 2, kHours, 2), index, 999);
    EXPECT_EQ(index, 2);
    TOrvHourlyReports& reports = Reports();
    ASSERT_EQ(reports.NbResults(), 2);
    EXPECT_TRUE(reports.HaveDesignDays());
    EXPECT_EQ(reports.NbValues(), kHours);
    const rHourlyReportResults& second = reports.Result(1);
    EXPECT_EQ(second.nbValues, kHours);
    EXPECT_EQ(second.nbDDvalues, 2);
    EXPECT_DOUBLE_EQ(second.values.at(0), 10000.5);
    EXPECT_DOUBLE_EQ(second.values.at(kHours - 1), kHours - 0.5 + 10000);
    // Entry 47 is the last summer line of the second column: -(47 + 100).
    EXPECT_DOUBLE_EQ(second.DDvalues.at(47), -147);
    // The first line of each group dates it; the months follow token 0.
    EXPECT_DOUBLE_EQ(reports.GetDDdate(0), EncodeDate(2007, 1, 15));
    EXPECT_DOUBLE_EQ(reports.GetDDdate(1), EncodeDate(2007, 7, 21));
    // The stored months count from 0, so month 2 in the file is 1 here.
    EXPECT_EQ(reports.MonthOfHours().at(744), 1);
    EXPECT_EQ(reports.MonthOfHours().at(kHours - 1), 11);

    // A second file goes on from the next column, its months kept.
    Programme().ReadDataFile(DataFile("CEC2_01.dat", 0, kHours, 3, "x"), index, 4);
    // The file has three columns, but from index 2 the limit of 4 leaves room for two, so the
    // third is dropped.
    EXPECT_EQ(index, 4);
    EXPECT_EQ(reports.NbResults(), 4);
    EXPECT_DOUBLE_EQ(reports.Result(3).values.at(1), 10001.5);
    // The first line's month is "x" here, and hour 0 still has the month from the first file.
    EXPECT_EQ(reports.MonthOfHours().at(0), 0);
}

TEST_F(Doe2BuildingHourly, AFileWithoutAWholePeriodReadsNothing)
{
    // The last case is the boundary: 8759 lines are one short of the 8760-hour period and still
    // give no partial result.
    const struct
    {
        const char* Name;
        int Hours;
    } cases[] = {{"empty", 0}, {"one line", 1}, {"one hour short", kHours - 1}};
    for (const auto& c : cases) {
        int index = 0;
        const QString file = DataFile(QString::fromUtf8(c.Name), 0, c.Hours, 1);
        Programme().ReadDataFile(file, index, 999);
        EXPECT_EQ(index, 0) << c.Name;
        EXPECT_EQ(Reports().NbResults(), 0) << c.Name;
        EXPECT_FALSE(QFileInfo::exists(file)) << c.Name;  // the project erases its data files
    }
    // A file that does not exist leaves the index where it was.
    int index = 0;
    Programme().ReadDataFile(folder.filePath("missing.dat"), index, 999);
    EXPECT_EQ(index, 0);
}

TEST_F(Doe2BuildingHourly, AFileOfBlocksGivesEachBlocksColumnsUpToTwentyPeriods)
{
    // A billing period of two days: 48 hours.
    Project->BillingDates().AddDatesText(TStringList(QStringList{"E\t2007\t1\t1", "E\t2007\t1\t2"}));
    Project->BillingDates().Update();
    QStringList lines;
    // Twenty blocks of 48 lines with one value column, the value being the line number. Block b
    // becomes result b, so hour 47 of result 19 is 19 * 48 + 47 = 959.
    for (int l = 0; l < 20 * 48; ++l)
        lines << QStringLiteral("1 1 %1 %2").arg(l % 48 % 24 + 1).arg(l);
    const QString blocks = folder.filePath("blocks.dat");
    ASSERT_TRUE(TStringList(lines).SaveToFile(blocks));
    int index = 0;
    Programme().ReadDataFile(blocks, index, 999);
    EXPECT_EQ(index, 20);
    ASSERT_EQ(Reports().NbResults(), 20);
    EXPECT_DOUBLE_EQ(Reports().Result(19).values.at(47), 20 * 48 - 1);
    EXPECT_FALSE(Reports().HaveDesignDays());

    lines << QStringLiteral("1 1 1 0");
    const QString tooMany = folder.filePath("too_many.dat");
    ASSERT_TRUE(TStringList(lines).SaveToFile(tooMany));
    // The results and the index start again from zero, so the checks below see only what the
    // second file adds.
    Reports().MutableResults().clear();
    index = 0;
    Programme().ReadDataFile(tooMany, index, 999);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(Reports().NbResults(), 0);
}

TEST_F(Doe2BuildingHourly, SourceUsesMergeIntoTheMiscellaneousEquipment)
{
    AddResult({"END-USE", "SOURCE", "ELEC"}, {1, 2});
    AddResult({"GLOBAL", "DRY BULB", "TEMP"}, {68, 50});
    AddResult({"END-USE", "EQUIP", "ELEC"}, {10, 20});
    Programme().MergeSourceUses();
    // The source use is added hour by hour to the equipment use (1 + 10, 2 + 20) and then removed,
    // which moves the later results down by one.
    ASSERT_EQ(Reports().NbResults(), 2);
    EXPECT_EQ(Reports().Result(0).title[1], QStringLiteral("DRY BULB"));
    EXPECT_EQ(Reports().Result(1).values, (std::vector<double>{11, 22}));
    Programme().MergeSourceUses();  // without source uses nothing changes
    EXPECT_EQ(Reports().NbResults(), 2);
}

TEST_F(Doe2BuildingHourly, ResultsConvertByTheirItemsAndUnits)
{
    // Five title lines: the fifth holds the unit.
    AddResult({"GLOBAL", "DRY BULB", "TEMP", "", "[F]"}, {68});
    AddResult({"A", "B", "C", "", "[BTU/HR]"}, {-3412.14163312794});
    AddResult({"D", "E", "F", "", "[KW]"}, {3});
    Programme().ConvertHourlyReports(0);
    // (68 - 32) / 1.8 = 20. The unit title is rewritten together with the value, so the two stay
    // consistent.
    EXPECT_DOUBLE_EQ(Reports().Result(0).values.at(0), 20);
    EXPECT_EQ(Reports().Result(0).title[4], QStringLiteral("[C]"));
    // The negative BTU/HR reading comes out as a positive kW value, while the [KW] result below
    // keeps its number.
    EXPECT_NEAR(Reports().Result(1).values.at(0), 1, 1e-12);
    EXPECT_EQ(Reports().Result(1).title[4], QStringLiteral("[kW]"));
    EXPECT_DOUBLE_EQ(Reports().Result(2).values.at(0), 3);
}

TEST_F(Doe2BuildingHourly, TheListingsHeadsBecomeTheResultsSectionBySection)
{
    Read(Programme(), AuthoredDoe2Listing(TOrvCalculationType::ctDOE2));
    Programme().LoadHourlyResults();
    // Loads from the first extractor, then the systems and the plant.
    EXPECT_EQ(Reports().GetnbPts(0), 4);
    EXPECT_EQ(Reports().GetnbPts(1), 2);  // the page of unlisted variables holds none
    EXPECT_EQ(Reports().GetnbPts(2), 2);
    // The sum of the three sections: 4 + 2 + 2.
    EXPECT_EQ(Reports().NbResults(), 8);
    EXPECT_EQ(Reports().Result(0).title[0], QStringLiteral("GLOBAL"));
}

TEST_F(Doe2BuildingHourly, ASavedRunIsReadBackOrSaysWhatIsMissing)
{
    TOrvDoe2Building& building = Programme();
    const QString name = folder.filePath("saved");
    const QString output = name + Calculation().OutputFileExt();
    QString errMsg, readName;
    // The .ini name only supplies the base name; the file looked for is that base with the
    // calculation's output extension. Its absence gives -5 and leaves the building disabled.
    EXPECT_EQ(building.Load(QString(), name + ".ini", errMsg, readName, false), -5);
    EXPECT_EQ(errMsg, output + u'?');
    EXPECT_FALSE(building.GetEnabled());

    ASSERT_TRUE(TStringList(QStringList{"no report", "at all"}).SaveToFile(output));
    // The output exists but holds no usable report, which gives -2 and a list of what was not
    // found.
    EXPECT_EQ(building.Load(QString(), name + ".ini", errMsg, readName, false), -2);
    EXPECT_EQ(errMsg, QStringLiteral("gen0 gen1 "));

    ASSERT_TRUE(AuthoredDoe2Listing(TOrvCalculationType::ctDOE2).SaveToFile(output));
    EXPECT_EQ(building.Load(QString(), name + ".ini", errMsg, readName, false), 0);
    // The same errMsg still held the previous failure, so a successful load has to empty it.
    EXPECT_EQ(errMsg, QString());
    EXPECT_EQ(readName, name);
    EXPECT_EQ(building.NbOfThermalSpaces(), 2);
    EXPECT_DOUBLE_EQ(building.GetComputedArea(), 350);
    EXPECT_DOUBLE_EQ(building.GetMonthlyConsumption(1, 0), 744);
}

}  // namespace
