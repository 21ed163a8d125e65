/*
 * Checks the air audit of a compressed-air project: which periods count, the figures drawn from
 * them, the messages of a validation pass and the measures that make the audit necessary. The
 * fixture selects a measure that needs the audit, as it would otherwise be valid and silent. Tests
 * fill in the pressure, nominal flow and periods, then call Run() to start a new pass before
 * reading messages or the result. Figures such as the total hours are available without a pass.
 */
#include "models/modules/compressed_air/air_audit.h"

#include "models/modules/compressed_air/cmp_test_support.h"

namespace
{

class AirAudit : public TCmpProjectTest
{
protected:
    AirAudit()
    {
        Project->Mes1()->SetSelected(true);  // CMP0 needs the audit
    }

    TOrvcmpAirAudit& Audit() { return Project->AirAudit(); }
    TOrvCmpAirFlowItem* Period(int i) { return Audit().FlowItems().GetItem(i); }
    void SetPeriod(int i, double flow, int hours)
    {
        Period(i)->SetAverageFlow(flow);
        Period(i)->SetRunningHours(hours);
    }
    std::vector<int> Messages() { return Numbers(Audit().ErrorsList()); }
};

TEST_F(AirAudit, TenPeriodsAndNames)
{
    EXPECT_EQ(Audit().NbPeriods(), 10);
    // Periods are indexed from 0 and tagged from 1, so index 9 has the tag 10.
    EXPECT_EQ(Period(9)->GetTag(), "10");
    EXPECT_EQ(Audit().TagIni(), "AA");
    EXPECT_EQ(Audit().LongName(), "Audit d'air (AA)");
}

TEST_F(AirAudit, FiguresComeFromTheValidPeriods)
{
    Audit().SetNominalFlow(200);
    SetPeriod(0, 100, 1000);
    SetPeriod(1, 160, 3000);
    SetPeriod(2, 300, 500);  // above the nominal flow: left out
    SetPeriod(3, 50, 0);     // no hours: left out
    EXPECT_EQ(Audit().TotalHours(), 4000);
    EXPECT_DOUBLE_EQ(Audit().TotalFlow(), 145);  // (100 x 1000 + 160 x 3000) / 4000
    // A percentage of the nominal flow: 145 / 200 is 72.5.
    EXPECT_DOUBLE_EQ(Audit().LoadRatio(), 72.5);
    // The audit has no formula of its own here: it must agree with the project's specific power at
    // the same load ratio.
    EXPECT_DOUBLE_EQ(Audit().SpecificConsumption(), Project->SpecificPower(72.5, -1));
    EXPECT_DOUBLE_EQ(Period(1)->LoadRatio(), 80);
    EXPECT_TRUE(Period(1)->IsValid0());
    EXPECT_FALSE(Period(2)->IsValid0());
    EXPECT_FALSE(Period(4)->Enabled());
}

TEST_F(AirAudit, NoNominalFlowReportsOnlyThatAndCountsNothing)
{
    // With the pressure set and five complete periods, the nominal flow is the only thing lacking,
    // so no other message can be excused by the data.
    Audit().SetDischargePressure(100);
    for (int i = 0; i < 5; ++i)
        SetPeriod(i, 100, 1000);
    Run();
    EXPECT_EQ(Messages(), std::vector<int>({30002}));
    // Without a nominal flow no period counts, and the averages must come out as 0 rather than as
    // a division by zero.
    EXPECT_EQ(Audit().TotalHours(), 0);
    EXPECT_DOUBLE_EQ(Audit().TotalFlow(), 0);
    EXPECT_DOUBLE_EQ(Audit().LoadRatio(), 0);
}

TEST_F(AirAudit, ChecksInTheirOrder)
{
    struct TCase
    {
        const char* Name;
        std::vector<std::pair<double, int>> Periods;
        std::vector<int> Expected;
        QString FirstText;
    };
    // Five valid periods are the minimum, and 30000 carries that number as its text. Rows with a
    // faulty period expect its message alone, although they too have fewer than five. In the 1250
    // cfm row, the third and fourth periods would give 30004 and 30005 by themselves, but checking
    // stops at the second. Five times 1800 is 9000 hours, more than the 8760 of a 365-day year.
    const TCase cases[] = {
        {"four valid periods", {{100, 1000}, {100, 1000}, {100, 1000}, {100, 1000}}, {30000}, "5"},
        {"five valid periods", {{100, 1000}, {100, 1000}, {100, 1000}, {100, 1000}, {100, 1000}}, {}, ""},
        {"hours without flow", {{100, 1000}, {0, 1000}, {100, 1000}}, {30004}, ""},
        {"flow without hours", {{100, 1000}, {100, 0}, {100, 1000}}, {30005}, ""},
        {"flow above the nominal flow, later periods silent",
         {{100, 1000}, {1250, 1000}, {0, 1000}, {300, 0}},
         {30006},
         QStringLiteral("2: 1\u00a0250 cfm > 200 cfm")},
        {"more hours than a year",
         {{100, 1800}, {100, 1800}, {100, 1800}, {100, 1800}, {100, 1800}},
         {30031},
         ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Audit().SetDischargePressure(100);
        Audit().SetNominalFlow(200);
        // The project lasts through the whole loop, so all ten periods are cleared to remove what
        // a longer row left behind.
        for (int i = 0; i < 10; ++i)
            SetPeriod(i, 0, 0);
        for (std::size_t i = 0; i < c.Periods.size(); ++i)
            SetPeriod(static_cast<int>(i), c.Periods[i].first, c.Periods[i].second);
        Run();
        EXPECT_EQ(Messages(), c.Expected);
        EXPECT_EQ(Audit().LastIsValid(), c.Expected.empty());
        // An empty text means there is nothing to compare, which also avoids reading the first
        // message of an empty list.
        if (!c.FirstText.isEmpty()) {
            EXPECT_EQ(Audit().ErrorsList().Strings(0), c.FirstText);
        }
    }
}

TEST_F(AirAudit, ResultIsKeptWithinOnePass)
{
    Audit().SetNominalFlow(200);
    Run();
    EXPECT_FALSE(Audit().IsValid());
    Audit().SetDischargePressure(100);
    for (int i = 0; i < 5; ++i)
        SetPeriod(i, 100, 1000);
    // The data is now complete, yet the failure found earlier is kept until Run() starts another
    // pass.
    EXPECT_FALSE(Audit().IsValid());
    Run();
    EXPECT_TRUE(Audit().IsValid());
}

TEST_F(AirAudit, NeededOnlyByTheMeasuresThatUseIt)
{
    using enum TOrvcmpEquipmentConnection;
    // Deselects the fixture's measure, so that the measure of each row alone decides.
    Project->Mes1()->SetSelected(false);
    struct TCase
    {
        const char* Name;
        TOrvcmpCustomMeasure* Measure;
        TOrvcmpEquipmentConnection Connection;
        bool Needed;
    };
    // CMP0 needs the audit and CMP1 and CMP4 do not, with the connection left undefined. For CMP2,
    // CMP3 and CMP5 the connection decides: a fixed-speed compressor by itself does not need it,
    // while the system does.
    const TCase cases[] = {
        {"CMP0", Project->Mes1(), cecUndefined, true},
        {"CMP1", Project->Mes2(), cecUndefined, false},
        {"CMP2 on the system", Project->Mes3(), cecToSystem, true},
        {"CMP2 on a fixed-speed compressor", Project->Mes3(), cecToExistingFixKomp, false},
        {"CMP3 on a variable-speed compressor", Project->Mes4(), cecToExistingVarKomp, true},
        {"CMP3 on a system with a fixed-speed compressor", Project->Mes4(), cecToSystemFixKomp, true},
        {"CMP3 on a fixed-speed compressor", Project->Mes4(), cecToExistingFixKomp, false},
        {"CMP4", Project->Mes5(), cecUndefined, false},
        {"CMP5 on the system", Project->Mes6(), cecToSystem, true},
        {"CMP5 on a fixed-speed compressor", Project->Mes6(), cecToExistingFixKomp, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Measure->SetSelected(true);
        c.Measure->SetConnection(c.Connection);
        // Enabled() follows the selection at once, without a new pass.
        EXPECT_EQ(Audit().Enabled(), c.Needed);
        c.Measure->SetSelected(false);
    }
    // Not needed: valid and silent whatever it holds.
    SetPeriod(0, 500, 0);
    // No measure is selected any more. Otherwise this data would be refused, since there is no
    // nominal flow and the period has a flow without hours.
    Run();
    EXPECT_TRUE(Audit().IsValid());
    EXPECT_EQ(Audit().NbErrors(), 0);
}

}  // namespace
