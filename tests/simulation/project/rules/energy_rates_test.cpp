/*
 * Exercises energy rates from their two sources, the project's own text read by LoadVar and the
 * utility's library read by ExecuteOrv, and then the economics input that Execute writes from
 * them. Text keys count energies from zero while the methods count from one, so E0 is read back as
 * energy 1. The rates library and the engine's input file are global: a library is loaded first,
 * the variable files are initialised next, and only then is a utility rate read.
 */
#include "simulation/project/rules/energy_rates.h"

#include "framework/base/date_time.h"
#include "framework/base/orv_exception.h"
#include "rule_doubles.h"

using namespace rule_test;

namespace
{

using enum TOrvRuleType;

class EnergyRates : public RuleTest
{
protected:
    // Returns the object held by the project's rule, so what one call loads is still there for the
    // next call in the same test.
    TOrvEnergyRates& Rates() { return RuleOf(Project, rtGistol).EnergyRates(); }

    TOrvProject Project{TOrvProjectType::ptExistingBuilding, Doe2Only, RuleBits({rtGistol})};
};

// One electricity season ending on the period, one block of each kind.
TStringList OneSeason(const char* Period)
{
    // Within a season the E and D keys fill the two kinds of block: E0S0E0C0=1000 becomes
    // Blocks[0].Limit[0] and E0S0D0C1=7 becomes Blocks[1].Cost[0].
    return TextLines(QStringLiteral("E0=1\nE0F0=12.5\nE0F5=0,25\nE0S0=1\nE0S0P=%1\nE0S0B0=1\n"
                                    "E0S0E0C0=1000\nE0S0E0C1=0.05\nE0S0D0C0=50\nE0S0D0C1=7\n"
                                    "OrvR=T3\nOrvT=1\nOrvL=2\nOrvP=150\n")
                         .arg(QLatin1String(Period))
                         .toUtf8()
                         .constData());
}

TEST_F(EnergyRates, ThePeriodOfASeasonNeedsATwoDigitDay)
{
    struct TCase
    {
        const char* Period;
        TDateTime Expected;
    };
    // Dates are placed in 2005, a year without a leap day, hence February ends on the 28th. An
    // unread period gives date 0 but the season itself still counts.
    const TCase cases[] = {
        {"JAN 5", 0},  // five characters: not read
        {"JAN 05", EncodeDate(2005, 1, 5)},
        {"MAR 31", EncodeDate(2005, 3, 31)},
        {"XYZ 10", EncodeDate(2005, 1, 10)},  // not a month: January
        {"FEB 31", EncodeDate(2005, 2, 28)},  // bounded to its month
        {"APR xx", EncodeDate(2005, 4, 30)},  // no day: the last one
    };
    for (const TCase& c : cases) {
        TOrvProject project(TOrvProjectType::ptExistingBuilding, Doe2Only, RuleBits({rtGistol}));
        TOrvEnergyRates& rates = RuleOf(project, rtGistol).EnergyRates();
        rates.LoadVar(OneSeason(c.Period));
        // Asserted because the next line indexes the first season.
        ASSERT_EQ(rates.GetNbSeasons(1), 1) << c.Period;
        EXPECT_DOUBLE_EQ(rates.Rates(1).Seasons[0].EndPeriodDate, c.Expected) << c.Period;
    }
}

TEST_F(EnergyRates, TheRatesFileGivesChargesBlocksAndTheRateType)
{
    Rates().LoadVar(OneSeason("JUN 15"));
    const rERsource& rate = Rates().Rates(1);
    EXPECT_DOUBLE_EQ(rate.MonthChgs, 12.5);
    EXPECT_DOUBLE_EQ(rate.FractionPwinter, 0.25) << "a comma reads too";
    EXPECT_EQ(Rates().GetNbBlocks(1, 0, 1), 1);
    EXPECT_DOUBLE_EQ(rate.Seasons[0].Blocks[0].Limit[0], 1000);
    EXPECT_DOUBLE_EQ(rate.Seasons[0].Blocks[1].Cost[0], 7);
    EXPECT_EQ(rate.Seasons[0].PtrSeason, 1);
    // The rate type is stored on the project, not with the rates: OrvR=T3 sets it to 3.
    EXPECT_EQ(Project.TypeOfRate(), 3);
    EXPECT_TRUE(Rates().ThreePhase());
    EXPECT_EQ(Rates().Multiplier(), 2);
    EXPECT_DOUBLE_EQ(Rates().FirmPower(), 150);
    EXPECT_EQ(Rates().GetNbSeasons(2), 0);

    // What is written reads back the same.
    TStringList saved;
    // The second saving is compared with the first and not with the original text, whose comma and
    // number formats need not survive.
    Rates().SaveVar(saved);
    TOrvProject other(TOrvProjectType::ptExistingBuilding, Doe2Only, RuleBits({rtGistol}));
    TOrvEnergyRates& read = RuleOf(other, rtGistol).EnergyRates();
    read.LoadVar(saved);
    TStringList again;
    read.SaveVar(again);
    EXPECT_EQ(again.Lines(), saved.Lines());
    EXPECT_DOUBLE_EQ(read.Rates(1).Seasons[0].EndPeriodDate, EncodeDate(2005, 6, 15));
}

TEST_F(EnergyRates, MoreSeasonsThanAnEnergyHoldsAreRefused)
{
    QString text = QStringLiteral("E1=1\n");
    // The bound is inclusive, which makes one season more than the maximum.
    for (int s = 0; s <= TOrvEnergyRates::MaxSeasons; ++s)
        text += QStringLiteral("E1S%1=1\n").arg(s);
    EXPECT_THROW(Rates().LoadVar(TextLines(text.toUtf8().constData())), EOrvException);
    // The refusal does not undo the load: the seasons read before the excess one stay in place,
    // under energy 2 because the keys start with E1.
    EXPECT_EQ(Rates().GetNbSeasons(2), TOrvEnergyRates::MaxSeasons);
}

// The utility's rate of type T1: two seasons, the second pointing at the
// first one's blocks.
const char* const kRatesLibrary = "[==Orv==]\n"
                                  "VERSION=3\nDATE=20240401\n"
                                  "T1_NBS=2\nT1_NBB=2|1|-2|-2\nT1_PF=0.5\nT1_DAT=MAR 31|NOV 30\n"
                                  "T1_MODE=1|0|0|4\nT1_MC=10\nT1_DC=2\nT1_MMC=3|4\nT1_MMDC=6\nT1_MIND=0.5\n"
                                  "T1_RAT=1\nT1_EL=100|200\nT1_E$=0.05|0.07\nT1_EM=0|2\n"
                                  "T1_DL=0\nT1_D$=12.5\nT1_DM=1\n";

TEST_F(EnergyRates, TheUtilitysRateReadsItsSeasonsBlocksAndModifiers)
{
    RatesLibrary().loadLib(TextLines(kRatesLibrary));
    InitGlobalVarFiles(TOrvLanguage::lgFrench);
    Project.SetTypeOfRate(1);
    // Firm power, phase and multiplier come from the project's text and enter the charges below,
    // so they must be loaded before ExecuteOrv.
    Rates().LoadVar(TextLines("OrvR=T1\nOrvT=1\nOrvL=3\nOrvP=200\n"));
    ASSERT_TRUE(Rates().ExecuteOrv());
    const rERsource& rate = Rates().Rates(1);
    EXPECT_EQ(rate.VersionNumber, 3);
    EXPECT_DOUBLE_EQ(rate.Date, EncodeDate(2024, 4, 1));
    ASSERT_EQ(Rates().GetNbSeasons(1), 2);
    EXPECT_EQ(rate.Seasons[0].PtrSeason, 1);
    // A negative value marks a season without blocks of its own, which is why its count below is
    // 0. Code that walks the seasons has to test the sign before using the value as a season
    // number.
    EXPECT_EQ(rate.Seasons[1].PtrSeason, -2);
    EXPECT_EQ(Rates().GetNbBlocks(1, 1, 1), 0);
    EXPECT_DOUBLE_EQ(rate.Seasons[1].EndPeriodDate, EncodeDate(2005, 11, 30));
    EXPECT_DOUBLE_EQ(rate.MonthChgs, 10 * 200);  // bit 0: times the firm power
    EXPECT_DOUBLE_EQ(rate.MinMonChgs, 4) << "three-phase takes item 1";
    EXPECT_DOUBLE_EQ(rate.MinMonDemChgs, 6 * 0.5);  // bit 2: times PF
    EXPECT_DOUBLE_EQ(rate.MinDemand, 100);
    EXPECT_DOUBLE_EQ(rate.FractionPwinter, 0.5);
    EXPECT_DOUBLE_EQ(rate.Seasons[0].Blocks[0].Limit[1], 200 * 3);  // bit 1: times the multiplier
    EXPECT_DOUBLE_EQ(rate.Seasons[0].Blocks[0].Cost[1], 0.07);
    EXPECT_DOUBLE_EQ(rate.Seasons[0].Blocks[1].Limit[0], 0);
    EXPECT_DOUBLE_EQ(rate.Seasons[0].Blocks[1].Cost[0], 12.5);
    EXPECT_TRUE(Rates().GetRateName(1).endsWith(QStringLiteral(" T1)")));
}

TEST_F(EnergyRates, AMalformedRateIsLeftOutOfTheRun)
{
    struct TCase
    {
        const char* Name;
        const char* Replace;
        const char* By;
    };
    // Each row spoils one value of a library that is otherwise accepted. The last count is the
    // largest 32-bit signed integer, so adding to it before checking it would overflow. Unlike
    // LoadVar, which turns an unreadable day into the month's last one, the library reader rejects
    // the whole rate.
    const TCase cases[] = {
        {"a date that is no number", "DATE=20240401", "DATE=2024AB01"},
        {"a period day that is no number", "MAR 31", "MAR xx"},
        {"more seasons than an energy holds", "T1_NBS=2", "T1_NBS=101"},
        {"more blocks than a season holds", "T1_NBB=2|1", "T1_NBB=2147483647|1"},
    };
    for (const TCase& c : cases) {
        // Clears the sections of the previous case, so that the rate read is the one altered here.
        FreeGlobalInputFiles();
        RatesLibrary().loadLib(TextLines(QString::fromUtf8(kRatesLibrary)
                                             .replace(QLatin1String(c.Replace), QLatin1String(c.By))
                                             .toUtf8()
                                             .constData()));
        InitGlobalVarFiles(TOrvLanguage::lgFrench);
        Project.SetTypeOfRate(1);
        EXPECT_FALSE(Rates().ExecuteOrv()) << c.Name;
    }
    FreeGlobalInputFiles();
    EXPECT_FALSE(Rates().ExecuteOrv()) << "no rates section";
}

TEST_F(EnergyRates, TheEconomicsInputListsTheSeasonsWithTheirOwnBlocks)
{
    RatesLibrary().loadLib(TextLines(kRatesLibrary));
    // Small templates stand in for the engine's sections, and the marks between <# and > are
    // replaced by the current values.
    EngineInputFile().loadLib(TextLines("[==ECON.2==]\nRATE <#RATE_ID> <#NB_S> <#BLOCKS>\n"
                                        "[==ECON.3==]\nSEASON <#SCH_FLAG>\n"
                                        "[==ECON.4==]\nEND\n"
                                        "[==ECON.5==]\nFRACTION <#RAT_FRAC>\n"));
    InitGlobalVarFiles(TOrvLanguage::lgFrench);
    Project.SetTypeOfRate(1);
    Rates().LoadVar(TextLines("OrvR=T1\nOrvP=200\nOrvL=1\n"));
    // Execute reads the utility's rate itself; the text loaded above holds no seasons or blocks.
    Rates().Execute();
    TOrvInputFile& input = EngineInputFile();
    // Two seasons are announced but one block list is named, S1-ELEC, since the second season
    // refers to the first one's blocks.
    EXPECT_EQ(input.ListInput.Lines(),
              QStringList({"RATE ELEC 2 S1-ELEC ", "SEASON 1", "END", "FRACTION 0.5", "END", "END", "END"}));
    EXPECT_EQ(input.ListVal.Values(QStringLiteral("PS_2")), QStringLiteral("2"));
    EXPECT_EQ(input.ListVal.Values(QStringLiteral("S_2")), QStringLiteral("NOV 30"));
    EXPECT_EQ(input.ListVal.Values(QStringLiteral("rates")), QStringLiteral("1"));
    // With a multiplier of 1 the second limit stays 200, and later steps go on continuation lines
    // indented for the input file.
    EXPECT_EQ(Rates().BlockText(1, 0, 1), QStringLiteral("100.00, 0.05\r\n               200.00, 0.07"));
    EXPECT_EQ(Rates().BlockText(1, 1, 1), QStringLiteral("0, 0"));
}

TEST_F(EnergyRates, AnEarlyDayEndsWithABlankAndLargeBlocksTakeTheExponentForm)
{
    TStringList lines = OneSeason("JAN 05");
    lines.SetValues(QStringLiteral("E0S0E0C0"), QStringLiteral("1234567890"));
    Rates().LoadVar(lines);
    EngineInputFile().loadLib(TextLines("[==ECON.4==]\nEND\n"));
    Rates().Execute();
    // The day loses its leading zero and a blank fills the place, so the text keeps its six
    // characters.
    EXPECT_EQ(EngineInputFile().ListVal.Values(QStringLiteral("S_1")), QStringLiteral("JAN 5 "));
    // 1234567890 is written as 1.23456789E9, whereas a limit of 100 is written as 100.00.
    EXPECT_TRUE(Rates().BlockText(1, 0, 1).startsWith(QStringLiteral("1.23456789E9, 0.05")))
        << Rates().BlockText(1, 0, 1).toStdString();
}

}  // namespace
