/*
 * Checks how the module library is loaded from a file or a string into numbered captions, aid
 * rates and input parts for project types. The tests go through the shared object that
 * PmeLibrary() returns, so a load decides what later reads see, including those through
 * PmeLibString. Faulty input does not throw: it is gathered as error texts, and Complete tells
 * whether the rates were all found.
 */
#include "models/modules/base/pme_library.h"

#include "framework/base/orv_types.h"
#include "framework/template/input_file.h"
#include "models/modules/base/module_test_support.h"
#include "support/process_state.h"

#include <gtest/gtest.h>

namespace
{

using PmeLibraryTest = TModuleLibraryTest;

TEST_F(PmeLibraryTest, ReadsStringsRatesAndTypeParts)
{
    const TOrvPmeLibrary& library = PmeLibrary();
    EXPECT_TRUE(library.ConfigurationErrors().isEmpty()) << library.ConfigurationErrors().join(u'\n').toStdString();
    EXPECT_EQ(library.LibString(10), "Projet");
    EXPECT_EQ(library.LibString(37), "Description");
    EXPECT_EQ(library.LibString(38), "");
    // An index below the range gives an empty string, not a failure.
    EXPECT_EQ(library.LibString(-1), "");

    const TOrvPmeAidRates& rates = library.AidRates();
    EXPECT_TRUE(rates.Complete);
    EXPECT_DOUBLE_EQ(rates.AidperKwh, 0.10);
    // Ratios are fractions although the library text holds percentages: AFRAT=50 in a test below
    // reads as 0.5.
    EXPECT_DOUBLE_EQ(rates.CostsRatio[0], 0.50);
    EXPECT_DOUBLE_EQ(rates.CostsRatio[1], 0.25);
    EXPECT_DOUBLE_EQ(rates.AidMinimum, 1000);
    EXPECT_DOUBLE_EQ(rates.AidMaximum, 100000);
    EXPECT_EQ(rates.KwhMinimum, 10000);

    ASSERT_NE(PmeTypeInputFiles(TOrvPmeProjectType::pptVent), nullptr);
    EXPECT_EQ(PmeTypeInputFiles(TOrvPmeProjectType::pptVent)->GetLines(QStringLiteral("V.PROJ")).Lines(),
              QStringList{QStringLiteral("COEF=2")});
    // The result is null for these types, so a caller must test the pointer before using it.
    EXPECT_EQ(PmeTypeInputFiles(TOrvPmeProjectType::pptOther), nullptr);
    EXPECT_EQ(PmeTypeInputFiles(TOrvPmeProjectType::pptAutonome), nullptr);
}

TEST_F(PmeLibraryTest, EnglishStringsWhenTheCaptionLanguageIsEnglishAtLoading)
{
    {
        // The scope closes before the strings are read, which shows that the language is chosen at
        // loading and not at each read.
        const test_support::TCaptionLanguageScope english(TOrvLanguage::lgEnglish);
        PmeLibrary().InitLib(TestLibraryFile());
    }
    EXPECT_EQ(PmeLibString(10), "Project");
    EXPECT_EQ(PmeLibString(9), "error");
}

TEST(PmeLibraryErrors, MissingOrNegativeRequiredValuesAreConfigurationErrors)
{
    const test_support::TResetAtExit reset{"module library"};
    // Three faults are planted: AFMIN is negative, AFMAX is not a number and KWHMIN is absent.
    // AFKWH and AFRAT are good and must add no error.
    PmeLibrary().InitLibText(QStringLiteral("{==MAIN.varlib==}\n"
                                            "[==V.FINAID==]\n"
                                            "AFKWH=0.10\n"
                                            "AFRAT=50\n"
                                            "AFMIN=-5\n"
                                            "AFMAX=abc\n"));
    const TOrvPmeLibrary& library = PmeLibrary();
    EXPECT_FALSE(library.AidRates().Complete);
    // A single AFRAT item serves both cost types.
    EXPECT_DOUBLE_EQ(library.AidRates().CostsRatio[1], 0.5);
    // A missing or refused value reads as zero, so -5 never shows up as a minimum.
    EXPECT_EQ(library.AidRates().KwhMinimum, 0);
    EXPECT_EQ(library.AidRates().AidMinimum, 0);
    ASSERT_EQ(library.ConfigurationErrors().size(), 3);
    EXPECT_EQ(library.ConfigurationErrors().at(0),
              "Bibliothèque des modules, section « V.FINAID » : la valeur « AFMIN » (élément 0) est "
              "absente ou négative.");
    EXPECT_TRUE(library.ConfigurationErrors().at(1).contains(QStringLiteral("« AFMAX »")));
    EXPECT_TRUE(library.ConfigurationErrors().at(2).contains(QStringLiteral("« KWHMIN »")));
}

TEST(PmeLibraryErrors, UnreadableFileLeavesAnEmptyLibraryAndSaysSo)
{
    const test_support::TResetAtExit reset{"module library"};
    PmeLibrary().InitLib(QStringLiteral(ORV_TEST_FIXTURES "/models/no_such_library.txt"));
    EXPECT_EQ(PmeLibString(10), "");
    EXPECT_FALSE(PmeLibrary().AidRates().Complete);
    // The failed read gives a single error, without one more for each rate that could not be
    // found.
    ASSERT_EQ(PmeLibrary().ConfigurationErrors().size(), 1);
    EXPECT_TRUE(PmeLibrary().ConfigurationErrors().at(0).startsWith(
        QStringLiteral("Impossible de lire la bibliothèque des modules")));
}

}  // namespace
