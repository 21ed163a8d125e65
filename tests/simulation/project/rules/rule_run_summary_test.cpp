#include "simulation/project/rules/gistol_rules.h"

#include "framework/base/format_settings.h"
#include "rule_doubles.h"

using namespace rule_test;

namespace
{

// Caption line n reads "Tn"; one aid level of 0-100 % at 50 cents.
QString Library()
{
    QString text = QStringLiteral("[==V.PROJECT==]\n"
                                  "Gistol_NBL=1\nGistol_FCT=1\nGistol_PRO=1\nGistol_MAX=1000\nGistol_BATV=A\n"
                                  "Gistol_BANA=L\nGistol_BATA=1\nGistol_AUTO=0\nGistol_AID1=0|0.5\n"
                                  "Gistol_NIVL=0|100\nGistol_STRAT=0\nGistol_STMAX=0\n"
                                  "[==V.STRG-F==]\n");
    for (int n = 0; n <= 60; ++n)
        text += QStringLiteral("T%1\n").arg(n);
    return text;
}

// Written by hand from the summary's layout for a new construction whose
// proposed building saves 100 of the reference's 1,000 kWh of electricity
// (every other result 0, a lone tab).
const QStringList EnergyTables{
    "#\tT15\tGistol",
    "",
    "T5\tT32\tT32\tT6\tT6",
    "kWh\tT0\tT1\tkWh\t%",
    "Electricité\t1000.00\t900.00\t100.00\t10.00\t",
    "GazNaturel\t\t\t\t\t",
    "Propane\t\t\t\t\t",
    "Mazout\t\t\t\t\t",
    "Total\t1000.00\t900.00\t100.00\t10.00\t",
    "",
    "T7\tT32\tT32\tT6\tT6",
    "T0\tT1\tT7\t%",
    "GazNaturel [m³]\t\t\t\t\t",
    "Propane [litres]\t\t\t\t\t",
    "Mazout [litres]\t\t\t\t\t",
    "",
};

const QStringList AidTables{
    "T6-T60\tElectricité\tGazNaturel\tPropane\tMazout\tT8\tkWh",
    " \tContrôle\t\t\t\t\t\t",
    " \tVentilation\t\t\t\t\t\t",
    " \tChauffage\t\t\t\t\t\t",
    " \tRefroidissement\t\t\t\t\t\t",
    " \tAutres\t\t\t\t\t\t",
    "T8\t\t\t\t\t\t",
    "",
    "T9\t100.00\tkWh",
    "T10\t10.00\t%",
    "T11 1\t50.00\t\t100.00\t100.00\t0.50\t50.00\t",
    "T8\t50.00\t$",
    "T40\t\t$",
    "T13\t\t$",
    "T11-T8\t50.00\t$",
    "",
};

TEST_F(RuleTest, TheRunSummaryOfATinyRule)
{
    test_support::TResetAtExit settings{"user format settings"};
    SetUserFormatSettings(EnglishUserFormatSettings());
    gCaptionLanguage = TOrvLanguage::lgFrench;
    LoadLibrary(Library().toUtf8().constData());
    TOrvProject project(TOrvProjectType::ptNewConstruction, Doe2Only, RuleBits({TOrvRuleType::rtGistol}));
    TOrvCustomRule& rule = RuleOf(project, TOrvRuleType::rtGistol);
    rule.Breference()->SetKwhConsumption(1, 1000);
    rule.Bproposed()->SetKwhConsumption(1, 900);
    rule.ComputeFinancialAid();

    TStringList lines;
    rule.AddRunSummary(lines);
    const QStringList all = lines.Lines();
    // Energy and fuel tables, the monthly table (header, units, 13 months)
    // and the use table (header, 11 uses, total, blank), then the aid.
    ASSERT_EQ(all.size(), EnergyTables.size() + 15 + 14 + AidTables.size());
    EXPECT_EQ(all.mid(0, EnergyTables.size()), EnergyTables);
    EXPECT_EQ(all.mid(all.size() - AidTables.size()), AidTables);
    const QString monthHeader = all[EnergyTables.size()];
    EXPECT_TRUE(monthHeader.startsWith(QStringLiteral("\tElectricité\tCombustible\tGazNaturel\t")));
    EXPECT_TRUE(monthHeader.endsWith(QStringLiteral(" ©\tT8\t")));
    EXPECT_EQ(monthHeader.count(u'\t'), 1 + 2 + 3 + 22 + 1);
    EXPECT_EQ(all[EnergyTables.size() + 1], QStringLiteral("\t") + QStringLiteral("kWh\t").repeated(28));
    EXPECT_TRUE(all[EnergyTables.size() + 2 + 12].startsWith(QStringLiteral("Total\t")));
    EXPECT_TRUE(all[all.size() - AidTables.size() - 2].startsWith(QStringLiteral("T8\t")));

    // With one building disabled only the aid part is left.
    rule.Breference()->SetEnabled(false);
    TStringList aidOnly;
    rule.AddRunSummary(aidOnly);
    EXPECT_EQ(aidOnly.Lines(), AidTables);
}

}  // namespace
