// The hourly data files of a DOE-2.2 run: the LOADS file read up to the
// LOADS variables asked, the others after it in one run of columns, a
// missing one skipped, 999 columns in all.
#include "doe22_fixture.h"

#include "simulation/project/billing_dates.h"
#include "simulation/project/hourly_reports.h"

#include <QTemporaryDir>

namespace
{

// The billing period of the tests: two days.
constexpr int Hours = 48;

class Doe22ResultFiles : public TDoe22Calculation
{
protected:
    Doe22ResultFiles()
    {
        Project->SetPathRES(TOrvCalculationType::ctDOE22, Folder.path() + u'/');
        Project->SetEraseDataFiles(false);
        Project->BillingDates().AddDatesText(TStringList(QStringList{"E\t2007\t1\t1", "E\t2007\t1\t2"}));
        Project->BillingDates().Update();
    }
    TOrvHourlyReports& Reports() const
    {
        return dynamic_cast<TOrvHourlyReports&>(*Building().HourlyReports());
    }
    // A data file of the period whose column c holds File * 1000 + c + 1
    // every hour; the name is written in lower case, as a case-blind file
    // system may hold it.
    void DataFile(const char* Name, int File, int Columns) const
    {
        QStringList lines;
        for (int h = 0; h < Hours; ++h) {
            QString line = QStringLiteral("1 %1 %2").arg(h / 24 + 1).arg(h % 24 + 1);
            for (int c = 0; c < Columns; ++c)
                line += u' ' + QString::number(File * 1000 + c + 1);
            lines << line;
        }
        ASSERT_TRUE(TStringList(lines).SaveToFile(Folder.filePath(QString::fromLatin1(Name).toLower())));
    }
    // The first hour's value of every result read.
    std::vector<double> FirstHours() const
    {
        std::vector<double> values;
        for (int i = 0; i < Reports().NbResults(); ++i) {
            const rHourlyReportResults& result = Reports().Result(i);
            values.push_back(result.values.empty() ? -1 : result.values.front());
        }
        return values;
    }

    QTemporaryDir Folder;
};

struct TLoadsCase
{
    const char* Name;
    QStringList Requests;
    int LoadsPoints;
    std::vector<double> Values;
};

class Doe22LoadsColumns : public Doe22ResultFiles, public testing::WithParamInterface<TLoadsCase>
{};

TEST_P(Doe22LoadsColumns, TheLoadsFileGivesTheLoadsVariablesAndTheOthersFollow)
{
    const TLoadsCase& c = GetParam();
    Bind();
    DataFile("CEC1_01.DAT", 1, 3);
    DataFile("CEC2_02.DAT", 3, 2);
    for (const QString& request : c.Requests)
        Reports().Add(request);
    Reports().SetnbPts(0, c.LoadsPoints);
    Building().ReadResultFiles();
    EXPECT_EQ(FirstHours(), c.Values);
    EXPECT_EQ(Reports().NbValues(), Hours);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, Doe22LoadsColumns,
    testing::Values(
        // One request of two variables: both columns, not one.
        TLoadsCase{"VariablesAsked", {"L\tGLOBAL\t1,2"}, 0, {1001, 1002, 3001, 3002}},
        TLoadsCase{"TwoRequests", {"L\tGLOBAL\t1", "L\tWEATHER\t3,4"}, 0, {1001, 1002, 1003, 3001, 3002}},
        // No LOADS request: the points the listing gave for LOADS.
        TLoadsCase{"PointsOfTheListing", {}, 1, {1001, 3001, 3002}},
        TLoadsCase{"NothingOfLoads", {}, 0, {3001, 3002}}),
    [](const testing::TestParamInfo<TLoadsCase>& Info) { return std::string(Info.param.Name); });

TEST_F(Doe22ResultFiles, TheColumnsStopAt999InAll)
{
    Bind();
    Reports().Add(QStringLiteral("L\tGLOBAL\t1,2"));
    DataFile("CEC1_01.DAT", 1, 2);
    DataFile("CEC2_01.DAT", 2, 990);
    DataFile("CEC2_02.DAT", 3, 20);
    Building().ReadResultFiles();
    const std::vector<double> values = FirstHours();
    ASSERT_EQ(values.size(), 999U);
    EXPECT_EQ(values.at(2), 2001);
    EXPECT_EQ(values.at(991), 2990);
    EXPECT_EQ(values.at(992), 3001);
    EXPECT_EQ(values.back(), 3007);
}

TEST_F(Doe22ResultFiles, WithoutDataFilesNothingIsRead)
{
    Bind();
    Reports().Add(QStringLiteral("L\tGLOBAL\t1"));
    Building().ReadResultFiles();
    EXPECT_EQ(Reports().NbResults(), 0);
}

}  // namespace
