/*
 * Checks how the global variable files are read from sections of the variable and rates libraries,
 * when they are kept and when they go away. The fixture fills both libraries, then each test calls
 * InitGlobalVarFiles and reads the files through their accessors, which return null until that
 * call and again after the files are freed. Libraries and files are process-wide state shared by
 * all the tests.
 */
#include "simulation/model/global_var_files.h"

#include "framework/model/text_lines.h"
#include "simulation/model/global_input_files.h"
#include "support/process_state.h"

#include <gtest/gtest.h>

namespace
{

class GlobalVarFiles : public testing::Test
{
protected:
    GlobalVarFiles()
    {
        VarLibrary().loadLib(TextLines("[==V.PROJECT==]\nP=1\n"
                                       "[==V.BUILDING==]\nB=2\n"
                                       "[==V.LOAD==]\nL=3\n"
                                       "[==V.MNECB-A==]\nM=4\n"
                                       "[==V.PLANT==]\nPL=5\n"
                                       "[==V.PLANT_ASSIGNMENT==]\nPA=6\n"
                                       "[==V.SYS==]\nEFF=0.8\nFAN=1\n"
                                       "[==V.SYS14==]\nEFF=0.9\nOWN=14\n"
                                       "[==V.STRG-F==]\nFroid\nChaud\n"
                                       "[==V.STRG-E==]\nCold\nHot\n"));
        RatesLibrary().loadLib(TextLines("[==Orv==]\nVERSION=3\n"));
    }
    // A member, not a local of the constructor, so it lasts until the fixture is destroyed after
    // the test body.
    test_support::TResetAtExit Reset{"simulation input files", "simulation variable files"};
};

TEST_F(GlobalVarFiles, EachFileReadsItsSection)
{
    // Loading the libraries alone makes no variable file.
    EXPECT_EQ(VarProject(), nullptr);
    InitGlobalVarFiles(TOrvLanguage::lgEnglish);
    struct TCase
    {
        TOrvvarFile* File;
        const char* Name;
        int Value;
    };
    // Filled after InitGlobalVarFiles because the table stores the pointers themselves.
    const TCase cases[] = {
        {VarProject(), "P", 1},     {VarBuilding(), "B", 2}, {VarLoad(), "L", 3},
        {VarMnecb(), "M", 4},       {VarPlant(), "PL", 5},   {VarPlantAssignment(), "PA", 6},
        {VarRates(), "VERSION", 3}, {VarSys(0), "FAN", 1},   {VarSys(14), "OWN", 14},
        {VarSys(14), "FAN", 1},  // the common section under the system's own
    };
    for (const TCase& c : cases) {
        ASSERT_NE(c.File, nullptr) << c.Name;
        EXPECT_EQ(c.File->GetVarI(QString::fromLatin1(c.Name), 0), c.Value) << c.Name;
    }
    EXPECT_DOUBLE_EQ(VarSys(0)->GetVarF(QStringLiteral("EFF"), 0), 0.8);
    // System 14 has its own EFF, which wins over the common 0.8, while FAN above falls back to the
    // common section. Indexes 15 and -1 lie outside the range and give null.
    EXPECT_DOUBLE_EQ(VarSys(14)->GetVarF(QStringLiteral("EFF"), 0), 0.9);
    EXPECT_EQ(VarSys(15), nullptr);
    EXPECT_EQ(VarSys(-1), nullptr);
    ASSERT_NE(StringTable(), nullptr);
    EXPECT_EQ(StringTable()->Lines(), QStringList({QStringLiteral("Cold"), QStringLiteral("Hot")}));
}

TEST_F(GlobalVarFiles, OnlyTheMissingOnesAreMade)
{
    InitGlobalVarFiles(TOrvLanguage::lgFrench);
    TOrvvarFile* project = VarProject();
    // The new library text does not reach files that already exist: the pointer is the same, P
    // still reads 1, and the string table stays French although English is asked for.
    VarLibrary().loadLib(TextLines("[==V.PROJECT==]\nP=9\n"));
    InitGlobalVarFiles(TOrvLanguage::lgEnglish);
    EXPECT_EQ(VarProject(), project);
    EXPECT_EQ(VarProject()->GetVarI(QStringLiteral("P"), 0), 1);
    EXPECT_EQ(StringTable()->Strings(0), QStringLiteral("Froid"));

    // Once freed, the files are read again from the library as it now stands. That load replaced
    // every earlier section, so P is 9, B reads -1 as not found, and the string table exists but
    // is empty.
    FreeGlobalVarFiles();
    InitGlobalVarFiles(TOrvLanguage::lgEnglish);
    EXPECT_EQ(VarProject()->GetVarI(QStringLiteral("P"), 0), 9);
    EXPECT_EQ(VarBuilding()->GetVarI(QStringLiteral("B"), 0), -1);
    EXPECT_TRUE(StringTable()->IsEmpty());
}

TEST_F(GlobalVarFiles, FreeingTheInputFilesFreesTheVariableFilesReadFromThem)
{
    InitGlobalVarFiles(TOrvLanguage::lgFrench);
    // Freeing the input files is enough to drop the variable files too, so a pointer taken from an
    // accessor must not be used after this call.
    FreeGlobalInputFiles();
    EXPECT_EQ(ExistingGlobalInputFile(TOrvEngineLibrary::elVariables), nullptr);
    EXPECT_EQ(VarProject(), nullptr);
    EXPECT_EQ(VarSys(3), nullptr);
    EXPECT_EQ(StringTable(), nullptr);
    // The next use makes an empty generator.
    EXPECT_TRUE(VarLibrary().Library().IsEmpty());
}

}  // namespace
