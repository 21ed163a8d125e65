/*
 * Tests the winter and summer design days of a project. LoadValues takes them from the library
 * line of the reference city, or from custom EnergyPlus days once both modes have a usable one,
 * and then computes the values that depend on them. ExecuteMode and Execute write the results as
 * named values into the shared engine input. LoadValues must run again after any change of source.
 */
#include "simulation/project/design_days.h"

#include "framework/base/unit_conversion.h"
#include "framework/model/text_lines.h"
#include "simulation/model/global_input_files.h"
#include "simulation/project/sim_calculation.h"
#include "simulation/project/sim_project.h"
#include "support/process_state.h"

#include <gtest/gtest.h>

namespace
{

// An EnergyPlus design day of the given name, day and month.
TStringList CustomDay(const char* Name, double DryBulb, int Day, int Month)
{
    // The nine numbers all carry the same label, so they can only be told apart by position. As in
    // any EnergyPlus object, commas separate the fields and a semicolon closes it.
    TStringList lines;
    lines.Add(QStringLiteral("SizingPeriod:DesignDay,"));
    lines.Add(QString::fromLatin1(Name) + QStringLiteral(",  !- Name"));
    const double fields[] = {DryBulb, 8, 17, 100000, 4.5, 270, 1, 0, 0};
    for (double field : fields)
        lines.Add(QString::number(field) + QStringLiteral(",  !- Field"));
    lines.Add(QString::number(Day) + QStringLiteral(",  !- Day of Month"));
    lines.Add(QString::number(Month) + QStringLiteral(";  !- Month"));
    return lines;
}

class DesignDays : public testing::Test
{
protected:
    DesignDays()
    {
        Project.SetReferenceCity(TOrvReferenceCity::rcMontreal);
        Library(QStringLiteral("MTL=-25|100000|5|180|30|10|22|4|270"));
        Calculation.Bind(nullptr, &Project, TOrvCalculationType::ctDOE2);
        // The start of the run period supplies the year 2012 that Execute writes beside the design
        // days.
        Calculation.SetRunPeriodDate(0, EncodeDate(2012, 3, 1));
        Project.SetCalculation(&Calculation);
    }
    static void Library(const QString& Line)
    {
        VarLibrary().loadLib(TextLines("[==V.DESIGN.DAYS==]\n"));
        TStringList lines = TextLines("[==V.DESIGN.DAYS==]\n");
        lines.Add(Line);
        VarLibrary().loadLib(lines);
    }
    TOrvDesignDays& Days() const { return Project.DesignDays(); }
    // Reads the input file shared by the whole process, which is why the fixture resets it at the
    // end.
    static QString Value(const char* Name) { return EngineInputFile().ListVal.Values(QString::fromLatin1(Name)); }

    test_support::TResetAtExit Reset{"simulation input files", "caption language"};
    TOrvProject Project;
    TOrvCustomCalculation Calculation;
};

TEST_F(DesignDays, TheReferenceCityGivesTheValuesAndTheComputedOnesFollow)
{
    Days().LoadValues();
    EXPECT_EQ(Days().Abrev(), "MTL");
    EXPECT_EQ(Days().Name(), "Montréal");
    const double library[] = {-25, 100000, 5, 180, 30, 10, 22, 4, 270};
    for (int i = 0; i < 9; ++i)
        EXPECT_DOUBLE_EQ(Days().GetValue(i), library[i]) << i;
    // Computed from the summer day: 30 - 10 = 20 is its lowest dry bulb. The next two fit 30 - 22
    // = 8 and 20 - 8 = 12, and 12 is the wet bulb used for the dew point at 20.
    EXPECT_DOUBLE_EQ(Days().GetValue(9), 20);
    EXPECT_DOUBLE_EQ(Days().GetValue(10), 8);
    EXPECT_DOUBLE_EQ(Days().GetValue(11), 12);
    EXPECT_DOUBLE_EQ(Days().GetValue(12), DewPointFromWetBulb(30, 22, 100000));
    EXPECT_DOUBLE_EQ(Days().GetValue(13), DewPointFromWetBulb(20, 12, 100000));
    // Values run from 0 to 13; an index past them gives 0.
    EXPECT_EQ(Days().GetValue(14), 0);
    EXPECT_EQ(Days().GetDay(0), 21);
    EXPECT_EQ(Days().GetMonth(1), 7);

    // A shorter line keeps the values it lacks; the computed ones follow
    // the new ones. A longer one has no fifteenth value to give.
    Library(QStringLiteral("MTL=-30|100000|5|180|32|12|22"));
    Days().LoadValues();
    EXPECT_DOUBLE_EQ(Days().GetValue(7), 4);
    EXPECT_DOUBLE_EQ(Days().GetValue(8), 270);
    // From the new line, 32 - 12 = 20.
    EXPECT_DOUBLE_EQ(Days().GetValue(9), 20);
    Library(QStringLiteral("MTL=1|2|3|4|5|6|7|8|9|10|11|12|13|14|15"));
    Days().LoadValues();
    EXPECT_DOUBLE_EQ(Days().GetValue(8), 9);
    EXPECT_EQ(Days().GetValue(14), 0);
}

TEST_F(DesignDays, WholeCustomDaysOfBothModesReplaceTheLibrary)
{
    Days().LoadCustomValues(0, CustomDay("MONTREAL_INTL_ARPT_HEATING 99.6%", -23, 21, 1));
    Days().LoadValues();  // one mode only: the library serves
    EXPECT_EQ(Days().Abrev(), "MTL");
    EXPECT_DOUBLE_EQ(Days().GetValue(0), -25);

    Days().LoadCustomValues(1, CustomDay("Cooling", 31, 15, 8));
    Days().LoadValues();
    // The name comes from the heating day and stops at its space; the abbreviation is its first 12
    // characters.
    EXPECT_EQ(Days().Name(), "MONTREAL_INTL_ARPT_HEATING");
    EXPECT_EQ(Days().Abrev(), "MONTREAL_INT");
    EXPECT_DOUBLE_EQ(Days().GetValue(0), -23);
    EXPECT_DOUBLE_EQ(Days().GetValue(1), 100000);
    // Values 0 to 3 come from the heating day and those from 4 on from the cooling day. Value 9 is
    // again computed, 31 - 8 = 23.
    EXPECT_DOUBLE_EQ(Days().GetValue(3), 270);
    EXPECT_DOUBLE_EQ(Days().GetValue(4), 31);
    EXPECT_DOUBLE_EQ(Days().GetValue(5), 8);
    EXPECT_DOUBLE_EQ(Days().GetValue(9), 23);
    EXPECT_EQ(Days().GetDay(1), 15);
    EXPECT_EQ(Days().GetMonth(1), 8);

    // A custom day the calendar lacks is no design day.
    Days().LoadCustomValues(1, CustomDay("Cooling", 31, 31, 13));
    Days().LoadValues();
    EXPECT_EQ(Days().Abrev(), "MTL");
    EXPECT_EQ(Days().GetMonth(1), 7);
}

TEST_F(DesignDays, TheEngineInputGetsTheModesValuesAndDays)
{
    Days().LoadValues();
    Days().ExecuteMode(0);
    // The winter day is written with a daily range of 0 and a wet bulb equal to its dry bulb, -25.
    const char* heating[] = {"-25", "0", "-25", "100000", "5", "180"};
    // The temporary byte array lives until the end of the whole expression, so the pointer stays
    // valid during the call.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Value(QStringLiteral("SP_%1").arg(i).toLatin1().constData()), heating[i]) << i;
    EXPECT_EQ(Value("SP_T"), "heating");
    EXPECT_EQ(Value("SP_6"), "0.00");
    // Both modes write under the same SP_ names, so the values of one must be read before the
    // other is executed.
    Days().ExecuteMode(1);
    EXPECT_EQ(Value("SP_S"), "Summer");
    EXPECT_EQ(Value("SP_1"), "10");
    EXPECT_EQ(Value("SP_5"), "270");

    Days().Execute();
    EXPECT_EQ(Value("DD_W"), "MTL");
    EXPECT_EQ(Value("DD_RPCH"), "JAN 21,2012");
    EXPECT_EQ(Value("DD_RPRF1"), "JUL 8,2012");
    EXPECT_EQ(Value("DD_MRF"), "7");
    EXPECT_EQ(Value("DD_9"), "20");
}

}  // namespace
