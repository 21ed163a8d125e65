/*
 * Checks the text file that the hourly analysis writes. The fixture puts two hours of results
 * straight into the building's hourly reports, so no simulation has to run. Each test loads its
 * settings through Variables, calls Execute and then looks at the file on disk.
 */
#include "simulation/project/hourly_report_analysis_file.h"

#include "framework/base/string_list.h"
#include "framework/model/text_lines.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/support/model_doubles.h"
#include "simulation/project/hourly_reports.h"
#include "simulation/project/sim_calculation.h"
#include "simulation/project/sim_project.h"
#include "support/process_state.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

class HourlyAnalysisFile : public testing::Test
{
protected:
    HourlyAnalysisFile()
    {
        building.SetPathRES(folder.path() + u'/');
        // Year, month, day and hour, the outdoor temperature, no electricity.
        const std::vector<std::pair<QStringList, std::vector<double>>> columns{
            {{"GLOBAL", "YEAR OF", "RUN"}, {2007, 2007}},
            {{"GLOBAL", "MONTH OF", "YEAR"}, {1, 1}},
            {{"GLOBAL", "DAY OF", "MONTH"}, {1, 1}},
            {{"GLOBAL", "HOUR OF", "DAY"}, {1, 2}},
            {{"GLOBAL", "DRY BULB", "TEMP"}, {-5.25, 1.0 / 3}}};
        auto& reports = dynamic_cast<TOrvHourlyReports&>(*building.HourlyReports());
        for (const auto& [titles, values] : columns) {
            rHourlyReportResults& result = reports.MutableResults().emplace_back();
            for (int t = 0; t < titles.size(); ++t)
                result.title.at(size_t(t)) = titles[t];
            result.values = values;
            result.nbValues = int(values.size());
        }
        // The count is kept apart from the columns, so it has to agree with the two values given
        // to each of them.
        reports.SetNbValues(2);
    }
    // Frees the earlier variables before loading Lines as the one V.BUILDING section.
    // InitGlobalVarFiles comes last because it works on the library just loaded.
    void Variables(const char* Lines)
    {
        FreeGlobalVarFiles();
        VarLibrary().loadLib(TextLines(QByteArray("[==V.BUILDING==]\n") + Lines));
        InitGlobalVarFiles(TOrvLanguage::lgFrench);
    }
    TOrvHourlyReportAnalysisFile& File() const
    {
        // A cast to a reference throws std::bad_cast on another type, so a test fails here instead
        // of working on a wrong object.
        return dynamic_cast<TOrvHourlyReportAnalysisFile&>(*building.HrSimAnalysis());
    }

    // Declared first and therefore destroyed last, after the building and the project.
    test_support::TResetAtExit Reset{"simulation input files", "simulation variable files"};
    QTemporaryDir folder;
    TOrvProject project;
    TOrvCustomCalculation calculation;
    TStubBuilding building{&project, nullptr, &calculation};
};

TEST_F(HourlyAnalysisFile, EachHourGivesOneLineOfItsColumnsAndAMissingResultReadsMinusOne)
{
    // Code 59 is the semicolon. The fixture has no electricity column and none for Autre, so both
    // read -1 in each hour, while 1.0 / 3 is written with twelve decimals.
    Variables("ASH_FIC=analyse.txt\nASH_SEP=59\nASH_TIT=An|Mois|Jour|Heure|Elec|Temp|Autre\n");
    File().Execute();
    EXPECT_EQ(File().FileName(), folder.filePath(QStringLiteral("analyse.txt")));
    EXPECT_EQ(File().Separator(), u';');
    TStringList lines;
    ASSERT_TRUE(lines.LoadFromFile(File().FileName()));
    EXPECT_EQ(lines.Lines(), (QStringList{"An;Mois;Jour;Heure;Elec;Temp;Autre", "2007;1;1;1;-1;-5.25;-1",
                                          "2007;1;1;2;-1;0.333333333333;-1"}));
}

TEST_F(HourlyAnalysisFile, WithoutTitlesTheOldFileGoesAndNoneIsWritten)
{
    Variables("ASH_FIC=analyse.txt\nASH_SEP=9\n");
    TStringList old;
    old.Add(QStringLiteral("old"));
    // The file has to exist before Execute; otherwise its absence afterwards would prove nothing.
    ASSERT_TRUE(old.SaveToFile(folder.filePath(QStringLiteral("analyse.txt"))));
    File().Execute();
    EXPECT_FALSE(QFileInfo::exists(File().FileName()));
}

}  // namespace
