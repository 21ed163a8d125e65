/*
 * Writes short heads of a listing, has the extractor index them and checks the date, hour,
 * product, calculation, version and weather texts that TOrvDOE2Info takes from them. The fixture's
 * Read puts a first report after the given lines, so a test supplies just the head, and then
 * builds and reads the object under test. A full head, a table of partial ones and a null
 * extractor are covered.
 */
#include "simulation/engines/doe2/doe2_info.h"

#include "simulation/engines/doe2/doe2_test_run.h"

#include <gtest/gtest.h>

namespace
{

class Doe2Info : public testing::Test
{
protected:
    // The reference points into Info, which the next call replaces, so it must not be used after
    // another Read.
    TOrvDOE2Info& Read(QStringList Lines)
    {
        Lines << " REPORT- LV-A GENERAL PROJECT DATA"
              << "  1";
        Run.Extractor.Extract(TStringList(Lines), 9, QString(), false);
        Info = std::make_unique<TOrvDOE2Info>(&Run.Extractor);
        Info->Read();
        return *Info;
    }

    // Declared before Info, so that Info is destroyed first; it was built with the address of this
    // run's extractor.
    TDoe2TestRun Run{TOrvCalculationType::ctDOE2};
    std::unique_ptr<TOrvDOE2Info> Info;
};

// Starts the texts at columns 0, 40, 80 and so on. leftJustified pads but does not cut, so a text
// longer than 40 characters would shift those after it.
QString Fields(std::initializer_list<const char*> Texts)
{
    QString line;
    for (const char* text : Texts)
        line += QString::fromLatin1(text).leftJustified(40);
    return line;
}

TEST_F(Doe2Info, ReadsTheRunFromTheHeadOfTheListing)
{
    // The month comes first in the listing and second in the answer: 3/15/2024 gives 15-03-2024.
    // The hour loses its quotes and gains a leading zero.
    const TOrvDOE2Info& info = Read({"Authored from the listing's token rules, not engine output",
                                     "   RUN 1   DOE-2.1E-124   3/15/2024  \"9:41:02\"  PAGE 1",
                                     Fields({"ORVIPR", "PRODUIT D'ESSAI", "2.1E-124"}),
                                     "  WEATHER FILE- MONTREAL QC   ", "  DOE-2.2 is not read again"});
    EXPECT_TRUE(info.Defined());
    EXPECT_EQ(info.Date(), "15-03-2024");
    EXPECT_EQ(info.Heure(), "09:41:02");
    EXPECT_EQ(info.Vokelle(), "PRODUIT D'ESSAI");
    EXPECT_EQ(info.Calcul(), "PRODUIT D'ESSAI");
    EXPECT_EQ(info.Version(), "2.1E-124");
    EXPECT_EQ(info.Meteo(), "MONTREAL QC");
}

TEST_F(Doe2Info, TakesWhatTheHeadHolds)
{
    struct TCase
    {
        const char* Name;
        QStringList Lines;
        QString Date, Heure, Vokelle, Calcul, Version, Meteo;
    };
    // The fields count from the end: with A, B, C and D, D is the version and C the calculation,
    // while a lone A is the version. In NoProductLine the report line added by Read stands in that
    // place. A one-digit month is padded but a one-digit day is not: 3/5/2024 gives 5-03-2024.
    const TCase cases[] = {
        {"NoEngineLine", {"no head", "here"}, "", "", "", "", "", ""},
        {"DateWithoutTime", {"DOE-2.2-48 12/1/2025", "", "A B"}, "1-12-2025", "", "", "", "A B", ""},
        {"TooShortForADate",
         {"DOE-2.2 12/1", Fields({"A", "B", "C", "D"}), "WEATHER FILE-"},
         "",
         "",
         "",
         "C",
         "D",
         ""},
        {"TimeKeptAsGiven",
         {"DOE-2.1E 3/5/2024 \"11:02\"", Fields({"A"})},
         "5-03-2024",
         "11:02",
         "",
         "",
         "A",
         ""},
        {"NoProductLine",
         {"x DOE-2.1E 3/5/2024 10"},
         "5-03-2024",
         "10",
         "",
         "",
         "REPORT- LV-A GENERAL PROJECT DATA",
         ""},
    };
    for (const TCase& c : cases) {
        const TOrvDOE2Info& info = Read(c.Lines);
        EXPECT_TRUE(info.Defined()) << c.Name;
        EXPECT_EQ(info.Date(), c.Date) << c.Name;
        EXPECT_EQ(info.Heure(), c.Heure) << c.Name;
        EXPECT_EQ(info.Vokelle(), c.Vokelle) << c.Name;
        EXPECT_EQ(info.Calcul(), c.Calcul) << c.Name;
        EXPECT_EQ(info.Version(), c.Version) << c.Name;
        EXPECT_EQ(info.Meteo(), c.Meteo) << c.Name;
    }
}

TEST_F(Doe2Info, WithoutListingItIsDefinedAndEmpty)
{
    TOrvDOE2Info info(nullptr);
    info.Read();
    EXPECT_TRUE(info.Defined());
    EXPECT_EQ(info.Date(), "");
}

}  // namespace
