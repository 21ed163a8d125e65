/*
 * Exercises how a project's run information goes out to key=value lines and comes back. Info
 * writes a project with ExecuteInfo, LoadInfo reads such lines into another one, and DateTexts
 * turns the billing dates of one energy into texts that can be compared. The user format settings
 * are process-wide and two of them are switched in mid-test, so the fixture names them for
 * resetting. Further cases cover the financial aid keys and the records export.
 */
#include "framework/base/format_settings.h"
#include "framework/model/text_lines.h"
#include "simulation/project/billing_dates.h"
#include "simulation/project/info_nuv.h"
#include "simulation/project/sim_project.h"
#include "support/process_state.h"

#include <gtest/gtest.h>

namespace
{

QStringList DateTexts(const TOrvProject& Project, TOrvEnergyType Energy)
{
    const TOrvBillingDate& dates = *Project.BillingDates().FindBillingDate(Energy);
    QStringList texts;
    for (int i = 0; i < dates.NbDates(); ++i)
        texts << dates.GetDatesString(i);
    return texts;
}

TStringList Info(const TOrvProject& Project)
{
    TStringList lines;
    Project.ExecuteInfo(lines);
    return lines;
}

class ProjectRunInfo : public testing::Test
{
protected:
    test_support::TResetAtExit Reset{"user format settings", "caption language"};
};

TEST_F(ProjectRunInfo, MissingKeysReadAsTheirDefaults)
{
    TOrvProject project;
    // After loading an empty list the project still has non-zero values: vocation 2, category 1,
    // utility 1 and rate 1.
    project.LoadInfo(TStringList());
    EXPECT_EQ(project.BuildingVocation(), static_cast<TOrvBuildingVocation>(2));
    EXPECT_EQ(project.BuildingCategory(), static_cast<TOrvBuildingCategory>(1));
    EXPECT_EQ(project.ElectricUtility(), 1);
    EXPECT_EQ(project.TypeOfRate(), 1);
    EXPECT_EQ(project.AllowedCosts(), 0);
    EXPECT_EQ(project.InfoNuv().NbMesures(), 0);
}

TEST_F(ProjectRunInfo, AProjectWrittenInOneLocaleReadsTheSameInAnother)
{
    // French settings must be in force before Info writes the lines; the points expected in
    // 2500.25 and 1234.5 show that the decimal comma stays out of them.
    SetUserFormatSettings(FrenchUserFormatSettings());
    TOrvProject written;
    written.InfoNuv().SetProjet(QStringLiteral("Épicerie du coin"));
    written.InfoNuv().SetNbMesures(3);
    written.InfoNuv().SetFactureOrv(1234.5);
    written.SetBuildingVocation(TOrvBuildingVocation::bvRestaurant);
    written.SetAllowedCosts(2500.25);
    written.SetStudyCost(0.5);
    written.SetBillingConsumption(2, 1500.75);
    TOrvBillingDates& billing = written.BillingDates();
    for (const char* date : {"2012,1,15", "2012,2,15", "2012,3,15"})
        billing.FindBillingDate(TOrvEnergyType::etNaturalGas)->AddDate(QString::fromLatin1(date));
    const TStringList lines = Info(written);
    EXPECT_EQ(lines.Values(QStringLiteral("AC")), "2500.25");
    EXPECT_EQ(lines.Values(QStringLiteral("Orv")), "1234.5");
    // A key is DATE, the energy's number, then the date's index from 0. Natural gas is 2, so DATE2
    // counts its three dates and DATE21 is the second of them.
    EXPECT_EQ(lines.Values(QStringLiteral("DATE2")), "3");
    EXPECT_EQ(lines.Values(QStringLiteral("DATE21")), "2012,2,15");

    SetUserFormatSettings(EnglishUserFormatSettings());
    TOrvProject read;
    read.LoadInfo(lines);
    // Writing the reloaded project again must give the same list, which also covers the keys not
    // checked one by one.
    EXPECT_EQ(Info(read).Lines(), lines.Lines());
    EXPECT_EQ(DateTexts(read, TOrvEnergyType::etNaturalGas), QStringList({"2012,1,15", "2012,2,15", "2012,3,15"}));
    EXPECT_EQ(read.BillingDates().GetFirstDate(), EncodeDate(2012, 1, 15));

    // A comma reads as well as a point.
    read.LoadInfo(TextLines("AC=12,5\nOrv=7,25\n"));
    EXPECT_DOUBLE_EQ(read.AllowedCosts(), 12.5);
    EXPECT_DOUBLE_EQ(read.InfoNuv().FactureOrv(), 7.25);
}

TEST_F(ProjectRunInfo, DatesAreReadFromEitherLayoutAndOnlyWhereTheyStand)
{
    TOrvProject project;
    // The earlier layout: one count, every date on electricity.
    project.LoadInfo(TextLines("DATE=2\nDATE0=2012,1,1\nDATE1=2012,2,1\n"));
    EXPECT_EQ(DateTexts(project, TOrvEnergyType::etElectricity), QStringList({"2012,1,1", "2012,2,1"}));
    // A count past the dates present reads those; an impossible day is
    // skipped like any malformed date.
    project.LoadInfo(TextLines("DATE1=2000000000\nDATE10=2012,1,1\nDATE11=2012,2,30\nDATE12=2012,3,1\n"
                               "DATE4=2\nDATE40=2012,5,1\n"));
    // DATE1 is the electricity count here, while the earlier layout made it the second date. The
    // dates of the first load are gone, so loading replaces the dates instead of appending to
    // them.
    EXPECT_EQ(DateTexts(project, TOrvEnergyType::etElectricity), QStringList({"2012,1,1", "2012,3,1"}));
    EXPECT_EQ(DateTexts(project, TOrvEnergyType::etMazoutOil), QStringList({"2012,5,1"}));
}

TEST_F(ProjectRunInfo, TheFinancialAidKeysReplaceTheirLines)
{
    TOrvProject project;
    project.SetAllowedCosts(100);
    project.SetStudyCost(20);
    project.InfoNuv().SetNbMesuresMan(4);
    TStringList lines = TextLines("AC=1\nX=2\nSC=3\n");
    project.ExecuteInfoFinAid(lines);
    // AC and SC are rewritten where they stand, X is left alone, and NM, which the list lacks,
    // goes to the end.
    EXPECT_EQ(lines.Lines(), QStringList({"AC=100", "X=2", "SC=20", "NM=4"}));
}

TEST_F(ProjectRunInfo, TheRecordsExportLinesEndWithSixEmptyOnes)
{
    TOrvProject project;
    project.InfoNuv().SetProjet(QStringLiteral("P"));
    project.InfoNuv().SetNbMesures(2);
    TStringList lines;
    project.InfoNuv().ExportValues(lines);
    ASSERT_EQ(lines.Count(), 14);
    EXPECT_EQ(lines[0], "\tP");
    EXPECT_EQ(lines[5], "\t\t");  // no bill: an empty field
    EXPECT_EQ(lines[6], "\t2\t");
    for (int i = 8; i < 14; ++i)
        EXPECT_EQ(lines[i], "");
}

}  // namespace
