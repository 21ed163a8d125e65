/*
 * Checks how a refrigeration project's savings turn into financial aid: the cap per compressor,
 * the cap for the plant, the rate per kWh and the share of eligible costs. The fixture writes
 * reference and saved energies straight into a compressor's measure lists, so each expected figure
 * follows from round numbers and the percentages of the test library. The aid object obtained from
 * AppFin() follows later changes to its project, while a locked copy answers from its stored text.
 * Running Execute recomputes the energies, so a test that calls it must set them again afterwards.
 */
#include "rfg_test_support.h"

#include "framework/base/orv_exception.h"
#include "models/modules/refrigeration/rfg_basics.h"
#include "models/modules/refrigeration/rfg_financial_aid.h"

#include <QFile>

#include <gtest/gtest.h>

// The test library's refrigeration aid values: AFPC 25 % of a compressor's
// reference consumption and 60 % of the plant's; AFRAT 50 % and 40 % of the
// costs (items 1 and 2); AFKWH 0.05, 0.10 and 0.20 $/kWh; AFMIN 500 $.
// The common rules: AFMAX 100 000 $, KWHMIN 10 000 kWh.

namespace
{

using enum TOrvrfgComponentType;

class RfgFinancialAid : public TRfgTest
{
protected:
    TOrvrfgProject& Project(bool V3, TOrvProjectType Kind = TOrvProjectType::ptExistingBuilding)
    {
        TOrvrfgProject& project = NewProject(V3);
        auto* item = static_cast<TOrvrfgProjectItem*>(project.NewObject(rctProjet));
        item->SetTypeOfProj(Kind);
        // Equipment and installation add up to the 50 000 $ that the cost checks expect under the
        // cost type matching the project kind.
        item->SetCostsEquipments(40000);
        item->SetCostsInstallation(10000);
        project.InitVar();
        return project;
    }
    // A compressor whose chain gives that reference consumption after the
    // load reductions (and Before before them) and these technical-sheet
    // savings.
    static TOrvrfgCompresseur* Compressor(TOrvrfgProject& Project, double Reference, double Savings,
                                          double Before = -1)
    {
        auto* compressor = static_cast<TOrvrfgCompresseur*>(Project.NewObject(rctCompresseur));
        TOrvrfgMesuresList& lists = compressor->MesuresList();
        lists.Ref().SetEnergy(0, Reference);
        // Index 0 is the reference after the load reductions and index 1 the one before them. A
        // negative Before stands for no reductions: both are then equal and their difference is 0.
        lists.Ref().SetEnergy(1, Before < 0 ? Reference : Before);
        lists.Fic().SetEnergy(0, Reference);
        // The sheet savings are index 0 minus index 1, so a negative Savings makes the second
        // energy larger than the reference.
        lists.Fic().SetEnergy(1, Reference - Savings);
        // Equal energies make the difference in this list 0, so it adds nothing to the savings
        // under test.
        lists.Eff().SetEnergy(0, Reference - Savings);
        lists.Eff().SetEnergy(1, Reference - Savings);
        return compressor;
    }
};

}  // namespace

TEST_F(RfgFinancialAid, ACompressorsSavingsAreCappedAtItsShareOfItsReference)
{
    const struct
    {
        double Savings;
        int EconKomps;
        bool Limited;
    } cases[] = {
        {30000, 25000, true},
        {25000, 25000, false},
        {-5000, -5000, false},  // a compressor worse than its reference counts as it is
    };
    for (const auto& c : cases) {
        // A fresh project for each case, because the compressors of one project are summed.
        TOrvrfgProject& project = Project(true);
        Compressor(project, 100000, c.Savings);
        TOrvrfgFinancialAid& aid = *project.AppFin();
        // The cap is 25 % of 100 000 = 25 000 kWh. Savings of 30 000 are cut to it, exactly 25 000
        // pass without counting as limited, and negative savings pass unchanged.
        EXPECT_EQ(aid.GetEconKomps(), c.EconKomps) << c.Savings;
        EXPECT_EQ(aid.GetEconKompsLimited(), c.Limited) << c.Savings;
        // A capped compressor adds one line, the limitation message, to the usual eleven.
        EXPECT_EQ(aid.GetListeAppui(true).Count(), c.Limited ? 12 : 11) << c.Savings;
    }
}

TEST_F(RfgFinancialAid, ThePlantCapLeavesLoadReductionsOutside)
{
    TOrvrfgProject& project = Project(true);
    // 100 000 kWh after the load reductions, 120 000 before; 70 000 kWh of
    // savings, of which 25 000 count; the plant cap is 60 000.
    Compressor(project, 100000, 70000, 120000);
    TOrvrfgFinancialAid& aid = *project.AppFin();
    EXPECT_EQ(aid.GetReferenceConsumption(), 100000);
    EXPECT_EQ(aid.GetEconomies1(), 25000);
    EXPECT_EQ(aid.GetEconomies2(), 60000);
    // The smaller of the capped compressor savings and the plant cap: min(25 000, 60 000).
    EXPECT_EQ(aid.GetEconomies3(), 25000);
    EXPECT_EQ(aid.GetEconReducCharge(), 20000);
    // Load reductions are added after the caps: 25 000 + (120 000 - 100 000) = 45 000.
    EXPECT_EQ(aid.GetTotalKwhSavings(), 45000);

    // Two capped compressors: the plant cap applies to their sum.
    Compressor(project, 100000, 30000);
    // The same aid object sees the new compressor without a refresh: each one is capped at 25 000
    // before the sum.
    EXPECT_EQ(aid.GetEconomies1(), 50000);
    EXPECT_EQ(aid.GetReferenceConsumption(), 200000);
    EXPECT_EQ(aid.GetEconomies2(), 120000);
    // min(50 000, 120 000) + 20 000; the second compressor brings no load reduction.
    EXPECT_EQ(aid.GetTotalKwhSavings(), 70000);
}

TEST_F(RfgFinancialAid, RatesFollowTheProgrammeVersionAndTheProjectKind)
{
    {
        TOrvrfgProject& project = Project(true, TOrvProjectType::ptNewConstruction);
        TOrvrfgFinancialAid& aid = *project.AppFin();
        EXPECT_DOUBLE_EQ(aid.AidperKwh(), 0.20);
        EXPECT_DOUBLE_EQ(aid.AidMinimum(), 500);
        // Only the new installation's costs count, at its ratio.
        EXPECT_EQ(aid.GetCostsByType(0), 0);
        EXPECT_EQ(aid.GetCostsByType(1), 50000);
        EXPECT_DOUBLE_EQ(aid.GetCostsRatio(0), 0);
        EXPECT_DOUBLE_EQ(aid.GetCostsRatio(1), 0.40);
        // 50 000 $ x 0.40.
        EXPECT_EQ(aid.GetDollarsFromCostsByType(1), 20000);
    }
    {
        TOrvrfgProject& project = Project(true, TOrvProjectType::ptExistingBuilding);
        TOrvrfgFinancialAid& aid = *project.AppFin();
        EXPECT_DOUBLE_EQ(aid.AidperKwh(), 0.10);
        EXPECT_EQ(aid.GetCostsByType(0), 50000);
        EXPECT_DOUBLE_EQ(aid.GetCostsRatio(0), 0.50);
        EXPECT_DOUBLE_EQ(aid.GetCostsRatio(1), 0);
        // Reading the costs in another order changes nothing.
        EXPECT_EQ(aid.GetCostsByType(1), 0);
        // 50 000 $ x 0.50.
        EXPECT_EQ(aid.GetDollarsFromCostsByType(0), 25000);
    }
    {
        // A kind not yet chosen: the first rate and no eligible costs.
        TOrvrfgProject& project = Project(true, TOrvProjectType::ptUndefined);
        TOrvrfgFinancialAid& aid = *project.AppFin();
        EXPECT_DOUBLE_EQ(aid.AidperKwh(), 0.05);
        EXPECT_EQ(aid.GetCostsByType(0), 0);
        EXPECT_EQ(aid.GetCostsByType(1), 0);
    }
    {
        // Earlier rules: the first rate, no costs.
        TOrvrfgProject& project = Project(false);
        TOrvrfgFinancialAid& aid = *project.AppFin();
        EXPECT_DOUBLE_EQ(aid.AidperKwh(), 0.05);
        EXPECT_DOUBLE_EQ(aid.GetCostsRatio(0), 0);
        // Two items fewer than the eleven of the version-3 rules.
        EXPECT_EQ(aid.GetListeItems().Count(), 9);
        EXPECT_TRUE(aid.GetListeItems()[8].endsWith(" ( 0,05 $/kWh )"));
    }
}

TEST_F(RfgFinancialAid, TheOtherUtilitysEditionComputesSavingsWithoutSupport)
{
    TOrvrfgProject& project = Project(true);
    project.SetIsKR(true);
    Compressor(project, 100000, 20000);
    project.Execute();
    // Execute ran the chain on a compressor without data: set the figures again.
    TOrvrfgCompresseur* compressor = project.Compresseurs().Compresseur(0);
    compressor->MesuresList().Ref().SetEnergy(0, 100000);
    compressor->MesuresList().Fic().SetEnergy(0, 100000);
    compressor->MesuresList().Fic().SetEnergy(1, 80000);
    TOrvrfgFinancialAid& aid = *project.AppFin();
    // 100 000 - 80 000 = 20 000, below the cap of 25 000, so nothing is cut.
    EXPECT_EQ(aid.GetEconKomps(), 20000);
    EXPECT_EQ(aid.AidperKwh(), 0);
    EXPECT_EQ(aid.Dollars(), 0);
    const TStringList lines = aid.GetListeAppui(true);
    // The uncapped version-3 list has eleven lines; its three dollar lines are absent here, which
    // the loop below confirms.
    ASSERT_EQ(lines.Count(), 8);
    EXPECT_EQ(lines[0], "Projet 40=20000");
    for (int i = 0; i < lines.Count(); ++i)
        EXPECT_FALSE(lines[i].contains(u'$')) << i;
}

TEST_F(RfgFinancialAid, SummaryLinesOfTheVersion3Rules)
{
    TOrvrfgProject& project = Project(true);
    // Savings of 300 000 exceed 25 % of 1 000 000, so the list ends with the limitation message as
    // a twelfth line.
    Compressor(project, 1000000, 300000);
    TOrvrfgFinancialAid& aid = *project.AppFin();
    const TStringList items = aid.GetListeItems();
    ASSERT_EQ(items.Count(), 11);
    EXPECT_EQ(items[4], "Projet 44 60 % Projet 51 Projet 49");
    EXPECT_TRUE(items[8].startsWith("Projet 61 ( 50"));
    EXPECT_TRUE(items[9].startsWith("Projet 62 ( "));
    const TStringList lines = aid.GetListeAppui(true);
    // 250 000 capped kWh, 600 000 of the plant cap; 25 000 $ at 0.10 $/kWh,
    // below the 25 000 $ of half the costs.
    EXPECT_EQ(lines[0], "Projet 40=250000");
    EXPECT_EQ(lines[3], "Projet 43=1000000");
    EXPECT_EQ(lines[7], "Projet 47=250000");
    // Only the value after the equals sign is compared. 250 000 kWh x 0.10 $ and 50 000 $ x 0.50
    // both come to 25 000.
    EXPECT_EQ(lines[8].section(u'=', 1), "25000");
    EXPECT_EQ(lines[9].section(u'=', 1), "25000");
    // A project with errors gets no support.
    EXPECT_EQ(lines[10].section(u'=', 1), "0");
    // The message line carries no value, but keeps its equals sign.
    EXPECT_EQ(lines[11], aid.GetEconKompsLimitedMessg() + u'=');
    EXPECT_EQ(aid.GetEconKompsLimitedMessg(), "Projet 50 25% Projet 51");
}

TEST_F(RfgFinancialAid, ALockedProjectKeepsItsStoredFigures)
{
    TOrvrfgProject& project = Project(true);
    // Gives one figure of each kind to store: savings capped at 25 000, a load reduction of 110
    // 000 - 100 000 = 10 000, and the limited flag.
    TOrvrfgCompresseur* compressor = Compressor(project, 100000, 30000, 110000);
    TOrvrfgFinancialAid& aid = *project.AppFin();
    const TStringList text = project.GetValues();
    TOrvMemIniFile ini;
    ini.SetStrings(text);
    EXPECT_EQ(ini.ReadString("FINAID", "TYP1", QString()), "25000");
    EXPECT_EQ(ini.ReadString("FINAID", "TYP3", QString()), "10000");
    EXPECT_EQ(ini.ReadString("FINAID", "LIMK", QString()), "1");

    // The lock is set before the copy is loaded, so the copy takes its figures from the FINAID
    // entries of the text.
    Main.SetLocked(true);
    auto& copy = static_cast<TOrvrfgProject&>(*Main.AddProject(text));
    // Changes only the original. Its raw savings rise to 100 000 but stay capped at 25 000, so its
    // total is still 25 000 + 10 000 = 35 000 for the last comparison.
    compressor->MesuresList().Fic().SetEnergy(1, 0);
    TOrvrfgFinancialAid& stored = *copy.AppFin();
    EXPECT_EQ(stored.GetEconKomps(), 25000);
    EXPECT_EQ(stored.GetEconReducCharge(), 10000);
    EXPECT_TRUE(stored.GetEconKompsLimited());
    EXPECT_EQ(stored.GetReferenceConsumption(), 100000);
    EXPECT_EQ(stored.GetTotalKwhSavings(), aid.GetTotalKwhSavings());
    // The lock belongs to Main and not to one project, so it is released here.
    Main.SetLocked(false);
}

TEST_F(RfgFinancialAid, WithoutCompressorsEverythingIsZero)
{
    TOrvrfgProject& project = Project(true);
    project.Execute();
    TOrvrfgFinancialAid& aid = *project.AppFin();
    EXPECT_EQ(aid.GetEconKomps(), 0);
    EXPECT_EQ(aid.GetEconAuxAut(), 0);
    EXPECT_EQ(aid.GetEconReducCharge(), 0);
    // With no compressor both savings and cap are 0, and reaching a cap exactly is not being
    // limited.
    EXPECT_FALSE(aid.GetEconKompsLimited());
    EXPECT_EQ(aid.GetTotalKwhSavings(), 0);
}

TEST_F(RfgFinancialAid, AFigureBeyond32BitsRaises)
{
    TOrvrfgProject& project = Project(true);
    Compressor(project, 1e10, 1e9);
    // 1e10 kWh is above 2 147 483 647, the largest 32-bit integer; the getter raises instead of
    // returning a truncated figure.
    EXPECT_THROW(project.AppFin()->GetReferenceConsumption(), EOrvException);
}

TEST_F(RfgFinancialAid, MissingRefrigerationValuesAreConfigurationErrorsAndReadZero)
{
    // The refrigeration reader installs itself at first use.
    static_cast<void>(RfgMissingProjectValues());
    QFile file(TestLibraryFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    // The library text is altered in memory only. The negative value is the second element, which
    // the error message calls element 1 because it counts from 0.
    text.replace(QStringLiteral("AFPC=25|60"), QStringLiteral("AFPC=25|-5"));
    text.replace(QStringLiteral("AFMIN=500"), QStringLiteral("AFMIN=-2"));
    PmeLibrary().InitLibText(text);
    // One entry for each of the two negative values; the valid 25 beside -5 is not reported.
    EXPECT_EQ(RfgMissingProjectValues().size(), 2);
    const QString errors = PmeLibrary().ConfigurationErrors().join(u'\n');
    EXPECT_TRUE(errors.contains(u"« AFPC » (élément 1)"));
    EXPECT_TRUE(errors.contains(u"« AFMIN » (élément 0)"));

    TOrvrfgProject& project = Project(true);
    TOrvrfgFinancialAid& aid = *project.AppFin();
    // A bad element does not spoil its neighbour: 25 still reads as 0.25, while the negative
    // values read as 0.
    EXPECT_DOUBLE_EQ(aid.PourcMaxConsKomps(), 0.25);
    EXPECT_DOUBLE_EQ(aid.PourcMaxConsTotal(), 0);
    EXPECT_DOUBLE_EQ(aid.AidMinimum(), 0);
}
