/*
 * Tests how billing dates are kept for each energy and how one run period is drawn from them.
 * Dates come in from a tab-separated file in the project's data folder or one at a time through
 * AddDate, which sorts them and refuses repeats. Update then merges the energies' periods into
 * four dates, two start and end pairs, and InitRunPeriod hands these to a calculation, so it has
 * to come after Update.
 */
#include "simulation/project/billing_dates.h"

#include "simulation/project/sim_calculation.h"
#include "simulation/project/sim_project.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

QStringList DateTexts(const TOrvBillingDate& Dates)
{
    QStringList texts;
    for (int i = 0; i < Dates.NbDates(); ++i)
        texts << Dates.GetDatesString(i);
    return texts;
}

class BillingDates : public testing::Test
{
protected:
    TOrvBillingDate& Energy(TOrvEnergyType Type) const { return *Project.BillingDates().FindBillingDate(Type); }
    // A failed ASSERT leaves only this helper, not the test that called it. The file closes when
    // it goes out of scope, so its text is on disk before the project reads it.
    void WriteDatesFile(const QByteArray& Text) const
    {
        QFile file(Data.filePath(QStringLiteral("fbd.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Text);
    }

    QTemporaryDir Data;
    TOrvProject Project;
};

TEST_F(BillingDates, TheDatesFileGivesEachEnergyItsDatesAscendingAndOnce)
{
    Project.SetPathDATA(Data.path());
    // Four different dates survive. Electricity gets March, January and February in that order and
    // must return them sorted, and gas gets a single one.
    WriteDatesFile("E\t2012\t3\t15\n"
                   "X\t2012\t4\t15\n"          // no such energy
                   "E\t2012\t4\t1.5\n"         // no whole day
                   "E\t2012\t2\t30\n"          // no such day
                   "E\t2012\t13\t1\n"          // no such month
                   "E\t2012\t5\n"              // a field short
                   "E\t2012\t1\t15\textra\n"   // extra fields ignored
                   "E\t2012\t3\t15\n"          // given twice
                   " elec \t2012\t2\t15\r\n"   // the code's first letter, any case
                   "g\t2011\t12\t1\n"
                   "\n");
    Project.LoadBillingDatesFile();
    EXPECT_EQ(DateTexts(Energy(TOrvEnergyType::etElectricity)),
              QStringList({"2012,1,15", "2012,2,15", "2012,3,15"}));
    EXPECT_EQ(DateTexts(Energy(TOrvEnergyType::etNaturalGas)), QStringList({"2011,12,1"}));
    EXPECT_EQ(Energy(TOrvEnergyType::etPropane).NbDates(), 0);
    // Only electricity has a period.
    EXPECT_EQ(Project.BillingDates().GetFirstDate(), EncodeDate(2012, 1, 15));
    // Gas has one date, and a period needs two, so its 2011,12,1 does not pull the project's start
    // back.
    EXPECT_EQ(Project.BillingDates().LastDate(), EncodeDate(2012, 3, 15));
}

TEST_F(BillingDates, WithoutAPeriodTheDefaultYearServes)
{
    TOrvBillingDate& electricity = Energy(TOrvEnergyType::etElectricity);
    Project.LoadBillingDatesFile();  // no file
    // The date is accepted, but alone it opens no period, so the whole of 2007 stands in: 365
    // days, both ends counted.
    EXPECT_TRUE(electricity.AddDate(2012, 3, 15));
    EXPECT_FALSE(electricity.GetEnabled());
    EXPECT_EQ(electricity.FirstDate(), EncodeDate(2007, 1, 1));
    EXPECT_EQ(electricity.LastDate(), EncodeDate(2007, 12, 31));
    EXPECT_EQ(electricity.NbDaysTotal(), 365);
    // Indexes run from 0 to 3 here, and GetDate(1) asks past the single date; both answer -1
    // instead of failing.
    EXPECT_EQ(electricity.GetByIndex(4), -1);
    EXPECT_EQ(electricity.GetDate(1), -1);
    Project.BillingDates().Update();
    // Even kinds are starts and odd kinds are ends. With no split at a new year, both pairs hold
    // the same whole year.
    for (int kind = 0; kind < 4; ++kind) {
        EXPECT_EQ(Project.BillingDates().GetByIndex(kind), kind % 2 == 0 ? EncodeDate(2007, 1, 1)
                                                                         : EncodeDate(2007, 12, 31));
    }
}

TEST_F(BillingDates, DatesAcrossTwoYearsSplitAtTheNewYear)
{
    TOrvBillingDate& electricity = Energy(TOrvEnergyType::etElectricity);
    for (const char* text : {"2012,1,20", "2011,12,19", "2011,11,20"})
        EXPECT_TRUE(electricity.AddDate(QString::fromLatin1(text)));
    // Refused in turn: a date already held, a missing day, a month that is no number, a fourth
    // field and an empty text.
    for (const char* text : {"2011,11,20", "2011,11", "2011,a,20", "2011,11,20,1", ""})
        EXPECT_FALSE(electricity.AddDate(QString::fromLatin1(text))) << text;
    EXPECT_TRUE(electricity.HaveSplitYear());
    EXPECT_EQ(electricity.SplitLastDate(), EncodeDate(2011, 12, 31));
    EXPECT_EQ(electricity.SplitFirstDate(), EncodeDate(2012, 1, 1));
    EXPECT_EQ(electricity.YearFirstDate(), 2011);
    EXPECT_EQ(electricity.YearLastDate(), 2012);
    // From 20 November to 20 January is 10 + 31 + 20 = 61 days, and counting both ends gives 62.
    EXPECT_EQ(electricity.NbDaysTotal(), 62);
    EXPECT_EQ(electricity.GetDatesInputHR(0), "D\t2011\t11\t20");

    // The project takes the earliest starts and the latest ends.
    TOrvBillingDate& gas = Energy(TOrvEnergyType::etNaturalGas);
    gas.AddDate(2011, 10, 1);
    gas.AddDate(2011, 12, 1);
    Project.BillingDates().Update();
    const TOrvBillingDates& project = Project.BillingDates();
    EXPECT_EQ(project.GetByIndex(0), EncodeDate(2011, 10, 1));
    EXPECT_EQ(project.GetByIndex(1), EncodeDate(2011, 12, 31));
    // Gas does not cross the new year, so its whole period counts in the second pair too. Its 1
    // October 2011 is earlier than electricity's 1 January 2012 and wins.
    EXPECT_EQ(project.GetByIndex(2), EncodeDate(2011, 10, 1));
    EXPECT_EQ(project.GetByIndex(3), EncodeDate(2012, 1, 20));
    EXPECT_EQ(project.LastDate(), EncodeDate(2012, 1, 20));

    // Every calculation runs over the project's dates.
    TOrvCustomCalculation calculation;
    calculation.Bind(nullptr, &Project, TOrvCalculationType::ctDOE2);
    calculation.InitRunPeriod();
    for (int kind = 0; kind < 4; ++kind)
        EXPECT_EQ(calculation.GetRunPeriodDate(kind), project.GetByIndex(kind)) << kind;
}

}  // namespace
