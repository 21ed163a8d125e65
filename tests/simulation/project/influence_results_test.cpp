/*
 * Checks the table that tells how much each building part weighs in the peak heating and cooling
 * of each energy. TPeakBuilding replaces the simulated peaks by small figures that can be worked
 * out by hand, and answers 999 or 777 for a month or usage that should not be read. The tests
 * check single figures first, then the saved table, then the choice of separator. Settings come
 * from the global variable library, so they must be loaded before the text is made.
 */
#include "simulation/project/influence_results.h"

#include "framework/base/date_time.h"
#include "framework/base/format_settings.h"
#include "framework/base/string_list.h"
#include "framework/model/text_lines.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/support/model_doubles.h"
#include "support/process_state.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// Peaks in February (heating) and July (cooling); every other month or
// energy answers a figure that would show in the table if it were read.
class TPeakBuilding : public TStubBuilding
{
public:
    using TStubBuilding::TStubBuilding;

    // Grows with the group and doubles in mode 1, so that rows or modes taken for one another give
    // different figures. Kind makes no difference.
    double GetSimulatedPeakLoadComponent(int Group, int Mode, int Kind) const override
    {
        static_cast<void>(Kind);
        return (Mode == 0 ? 1 : 2) * (Group + 1);
    }
    TDateTime GetSimulatedPeakModeDate(int Mode) const override
    {
        return Mode == 0 ? EncodeDate(2026, 2, 10) : EncodeDate(2026, 7, 3);
    }
    double GetSimulatedModeMonthlyLoad(int Mode, int Month) const override
    {
        // Months count from 0 here: the February date above is month 1 and the July date month 6.
        if (Mode == 0 && Month == 1)
            return 10;
        if (Mode == 1 && Month == 6)
            return 0;  // no load: the components count as they are
        return 999;
    }
    double GetPeakBreakDownPourcentage(int Energy, TOrvUsageID Usage, int Month) const override
    {
        if (Usage == TOrvUsageID::ueSpaceCool && Month == 6)
            return Energy == 1 ? 0.25 : 777;
        if (Usage != TOrvUsageID::ueSpaceHeat || Month != 1)
            return 777;
        switch (Energy) {
        case 1:
            return 50;
        case 2:
            return 100;
        case 3:
            // Group 6 would give 0.001 × 14 / 10 = 0.0014, yet exactly 0 is expected, so such a
            // small share counts as none.
            return 0.001;  // below a hundredth
        default:
            // A negative share is not cut to zero like the small one: group 2 gives -5 × 6 / 10 =
            // -3.
            return -5;
        }
    }
};

class InfluenceResults : public testing::Test
{
protected:
    InfluenceResults()
    {
        SetUserFormatSettings(FrenchUserFormatSettings());
        Calculation.ResultsFolder = Folder.path() + u'/';
    }
    void Variables(const char* Lines)
    {
        VarLibrary().loadLib(TextLines(QByteArray("[==V.BUILDING==]\n") + Lines));
        InitGlobalVarFiles(TOrvLanguage::lgFrench);
    }

    test_support::TResetAtExit Reset{"simulation input files", "simulation variable files",
                                     "user format settings", "caption language"};
    QTemporaryDir Folder;
    TFakeProject Project;
    TFakeCalculation Calculation{TOrvCalculationType::ctDOE2};
    TPeakBuilding Building{&Project, nullptr, &Calculation};
    TOrvInfluenceResults Influence{&Building};
};

TEST_F(InfluenceResults, WeighsEachPartInThePeakOfEachEnergy)
{
    // The component of group 0 in mode 0 is 1 and counts twice, which gives the 2; the 10 is the
    // February load. In the next check the component 14 counts twice as 28, and a July load of 0
    // means no division.
    EXPECT_DOUBLE_EQ(Influence.GetInfluence(1, 0, 0), 10);  // 50 × 2 / 10
    EXPECT_DOUBLE_EQ(Influence.GetInfluence(1, 1, 6), 7);   // 0.25 × 28
    EXPECT_DOUBLE_EQ(Influence.GetInfluence(3, 0, 6), 0);
    EXPECT_DOUBLE_EQ(Influence.GetInfluence(4, 0, 2), -3);
}

TEST_F(InfluenceResults, WritesTheTableOfRowsByEnergyAndMode)
{
    // Code 59 is the semicolon, and the INFLUFIC text is added to the end of the building's own
    // file name.
    Variables("INFLUSEP=59\nINFLUFIC=_INF.xls\n");
    EXPECT_EQ(Influence.Tag0(), "INFLU");
    EXPECT_EQ(Influence.GetFileName(), Building.GetFileName() + QStringLiteral("_INF.xls"));
    EXPECT_TRUE(Influence.GetFileName().startsWith(Folder.path()));
    ASSERT_TRUE(Influence.SaveFile());
    TStringList saved;
    ASSERT_TRUE(saved.LoadFromFile(Influence.GetFileName()));
    EXPECT_EQ(
        saved.Lines(),
        (QStringList{"Influence;Electricité Chauffage;Electricité Climatisation;GazNaturel Chauffage;"
                     "Propane Chauffage;Mazout Chauffage",
                     "Toît;10,00;1,00;20,00;0,00;-1,00", "Murs;20,00;2,00;40,00;0,00;-2,00",
                     "Fenêtres;30,00;3,00;60,00;0,00;-3,00", "Dalle;40,00;4,00;80,00;0,00;-4,00",
                     "Occupation;50,00;5,00;100,00;0,00;-5,00", "Gains Internes;60,00;6,00;120,00;0,00;-6,00",
                     "Infiltration;70,00;7,00;140,00;0,00;-7,00"}));
}

TEST_F(InfluenceResults, SeparatesByATabWithoutAByteCode)
{
    gCaptionLanguage = TOrvLanguage::lgEnglish;
    SetUserFormatSettings(EnglishUserFormatSettings());
    // No setting, zero, a code above 255 and a negative one all fall back on the tab.
    for (const char* separator : {"", "INFLUSEP=0\n", "INFLUSEP=300\n", "INFLUSEP=-4\n"}) {
        // Frees the separator of the round before, which the case without a setting could
        // otherwise still find.
        FreeGlobalVarFiles();
        Variables(separator);
        TStringList lines;
        lines.SetText(Influence.Text());
        ASSERT_EQ(lines.Count(), 8) << separator;
        EXPECT_EQ(lines[0], "Influence\tElectricity Heating\tElectricity Cooling\tNaturalGas Heating\t"
                            "Propane Heating\tMazoutOil Heating")
            << separator;
        EXPECT_EQ(lines[6], "Internal Gains\t60.00\t6.00\t120.00\t0.00\t-6.00") << separator;
    }
}

}  // namespace
