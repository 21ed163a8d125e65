/*
 * Checks the calculation object of each engine: its class, file names and extensions, and for
 * DOE-2 also the run options, run period and error search. The tests share a project whose data
 * folder is a temporary directory. Options are switched by marker files in that folder, which take
 * effect when ReadRunOptions is called.
 */
#include "framework/model/text_lines.h"
#include "simulation/engines/doe2/doe2_calculation.h"
#include "simulation/engines/doe22/doe22_calculation.h"
#include "simulation/engines/energyplus/eplus_calculation.h"
#include "simulation/engines/simulation_services.h"
#include "simulation/project/sim_project.h"
#include "support/process_state.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// Installs the engines' classes before the project is made.
struct TInstalled
{
    TInstalled() { InstallSimulationServices(); }
};

class EngineCalculations : public testing::Test
{
protected:
    EngineCalculations() { Project.SetPathDATA(Data.path()); }
    // Throws std::bad_cast if the calculation found is not a DOE-2 one.
    TOrvDOE2Calculation& Doe2() const
    {
        return dynamic_cast<TOrvDOE2Calculation&>(*Project.Calculations().Find(TOrvCalculationType::ctDOE2));
    }
    // Creates an empty file such as fDOE2ECON in the data folder; its presence is the whole
    // message. The function returns void because ASSERT_TRUE needs that.
    void Mark(const char* Name) const
    {
        QFile file(Data.path() + QStringLiteral("/fDOE2") + QLatin1String(Name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    // The order of these four members counts. They are initialised from the top down and destroyed
    // from the bottom up, so the project goes before its data folder and before the reset object.
    test_support::TResetAtExit Reset{test_support::kEngineFactories,
                                     {"simulation input files", "simulation variable files"}};
    TInstalled Installed;
    QTemporaryDir Data;
    TOrvProject Project;
};

TEST_F(EngineCalculations, EachEngineHasItsClass)
{
    EXPECT_NE(dynamic_cast<TOrvDOE22Calculation*>(Project.Calculations().Find(TOrvCalculationType::ctDOE22)),
              nullptr);
    auto* eplus =
        dynamic_cast<TOrvEplusCalculation*>(Project.Calculations().Find(TOrvCalculationType::ctEPlus));
    ASSERT_NE(eplus, nullptr);
    EXPECT_EQ(eplus->GetFileName(), QStringLiteral("Moteur"));
    EXPECT_EQ(eplus->InputFileExt(), QStringLiteral(".idf"));
    EXPECT_EQ(eplus->OutputFileExt(), QStringLiteral("table.tab"));
    EXPECT_EQ(eplus->TagSpace(), QStringLiteral("ZC"));
    EXPECT_TRUE(eplus->PlenumEnabled());
    const TOrvDOE2Calculation& doe2 = Doe2();
    EXPECT_EQ(doe2.InputFileExt(), QStringLiteral(".inp"));
    EXPECT_EQ(doe2.IntermFileExt(), QStringLiteral(".bdl"));
    EXPECT_EQ(doe2.TagSpace(), QStringLiteral("ZC"));
    EXPECT_FALSE(doe2.PlenumEnabled());
    const TOrvCustomCalculation& doe22 = *Project.Calculations().Find(TOrvCalculationType::ctDOE22);
    EXPECT_EQ(doe22.TagSpace(), QStringLiteral("SP"));
    EXPECT_TRUE(doe22.PlenumEnabled());
    EXPECT_EQ(doe22.OutputFileExt(), QStringLiteral(".sim"));
}

TEST_F(EngineCalculations, Doe2RunFilesAreNamedByKind)
{
    TOrvDOE2Calculation& doe2 = Doe2();
    EXPECT_EQ(doe2.GetFileName(), QStringLiteral("Moteur"));
    // An index of -1 keeps the base name and appends the suffix. From 0 up, the name is AutoSize,
    // the suffix and the index, so x and 0 give AutoSizex0.
    EXPECT_EQ(doe2.GetModifyFileName(-1, QString()), QStringLiteral("Moteur"));
    EXPECT_EQ(doe2.GetModifyFileName(-1, QStringLiteral("R")), QStringLiteral("MoteurR"));
    EXPECT_EQ(doe2.GetModifyFileName(0, QStringLiteral("x")), QStringLiteral("AutoSizex0"));
    EXPECT_EQ(doe2.GetModifyFileName(2, QStringLiteral("R")), QStringLiteral("AutoSizeR2"));
}

TEST_F(EngineCalculations, Doe2CodeNamingKeepsOneCodeAndErasesTheRunFiles)
{
    TOrvDOE2Calculation& doe2 = Doe2();
    // Switched off first, so the true expected below can come from nothing but the choice of code
    // naming.
    Project.SetEraseFiles(false);
    doe2.SetFileNameKind(TOrvDoeFileNameType::dfnCode);
    EXPECT_TRUE(Project.EraseFiles());
    const QString code = doe2.GetFileName();
    EXPECT_EQ(code.size(), 10);
    // A second call must return the same code, or the files of one run would not share a name.
    EXPECT_EQ(doe2.GetFileName(), code);
    // The suffix R is not used here. A letter stands for the index instead: M for -1, A for 0 and
    // C for 2.
    EXPECT_EQ(doe2.GetModifyFileName(-1, QStringLiteral("R")), code + u'M');
    EXPECT_EQ(doe2.GetModifyFileName(0, QStringLiteral("R")), code + u'A');
    EXPECT_EQ(doe2.GetModifyFileName(2, QStringLiteral("R")), code + u'C');
}

TEST_F(EngineCalculations, Doe2MarkersSetItsOptionsAndDefaultsComeBack)
{
    TOrvDOE2Calculation& doe2 = Doe2();
    Mark("ECON");
    Mark("HRREP");
    Mark("METRIC");
    doe2.ReadRunOptions();
    EXPECT_EQ(doe2.EconomicsMode(), 1);
    EXPECT_EQ(doe2.HrReportsMode(), 1);
    // No surface marker was placed, so this is the default of 2; IDSON below turns it to 1.
    EXPECT_EQ(doe2.IdSurfaceMode(), 2);
    EXPECT_TRUE(doe2.MetricOutputs());
    EXPECT_EQ(doe2.FileNameKind(), TOrvDoeFileNameType::dfnNuv);
    // Deletes the markers with their folder, then makes the folder again so that new ones can be
    // written.
    QDir(Data.path()).removeRecursively();
    QDir().mkpath(Data.path());
    Mark("CODE");
    Mark("IDSON");
    doe2.ReadRunOptions();
    // Back to 2 without the ECON marker: a second read starts from the defaults and keeps nothing
    // of the first.
    EXPECT_EQ(doe2.EconomicsMode(), 2);
    EXPECT_EQ(doe2.IdSurfaceMode(), 1);
    EXPECT_FALSE(doe2.MetricOutputs());
    EXPECT_EQ(doe2.FileNameKind(), TOrvDoeFileNameType::dfnCode);
}

TEST_F(EngineCalculations, Doe2RunPeriodAndInternalError)
{
    TOrvDOE2Calculation& doe2 = Doe2();
    doe2.SetRunPeriodDate(0, EncodeDate(2011, 3, 1));
    doe2.SetRunPeriodDate(3, EncodeDate(2012, 12, 31));
    // The month is in capitals and the day has no leading zero.
    EXPECT_EQ(doe2.GetRunPeriod(0), QStringLiteral("MAR 1,2011"));
    EXPECT_EQ(doe2.GetRunPeriod(3), QStringLiteral("DEC 31,2012"));
    // An error line followed by another line gives an empty string. In the next check it is the
    // last line, and it comes back whole with its leading blank. An empty list gives an empty
    // string.
    EXPECT_EQ(doe2.FindInternalError(TextLines("*ERR* early\nlast line\n")), QString());
    EXPECT_EQ(doe2.FindInternalError(TextLines("ok\n **ERR* 12 bad\n")), QStringLiteral(" **ERR* 12 bad"));
    EXPECT_EQ(doe2.FindInternalError(TStringList()), QString());
}

}  // namespace
