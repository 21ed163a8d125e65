/*
 * Checks a curve description on its way in and out of text: read from DOE-2 and EnergyPlus input,
 * sampled on a grid and written as DOE-2.2 input. Load takes either lines or the name of a section
 * in the shared engine library, and the calculation type held by the curve decides which form or
 * section is read. The last test closes the loop by loading what Save wrote and saving it again.
 */
#include "simulation/model/curve_description.h"

#include "simulation/model/global_input_files.h"

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

namespace
{

using T = TOrvCurveFitType;

TStringList Lines(const QString& text)
{
    TStringList list;
    list.SetText(text);
    return list;
}

std::unique_ptr<TOrvCurveDescription> ReadDoe2(const QString& text)
{
    auto curve = std::make_unique<TOrvCurveDescription>(TOrvCalculationType::ctDOE2);
    curve->Load(Lines(text));
    return curve;
}

TEST(CurveDescription, ADollarTAfterTheTypeWordTakesTheNextType)
{
    // The text has blanks around the title, the short key COEF, a list that runs over two lines
    // and a key placed after the closing "..".
    const auto owner = ReadDoe2(QStringLiteral("$  Chiller capacity  \n"
                                               "\"CH-CAP\" = CURVE-FIT\n"
                                               "TYPE = BI-QUADRATIC $T\n"
                                               "COEF = ( 1, 2, 3, 4,\n"
                                               "  5, 6 )\n"
                                               "OUTPUT-MIN = 0.5\n"
                                               "..\n"
                                               "OUTPUT-MAX = 9\n"));
    const TOrvCurveDescription& curve = *owner;
    // A $ opens the title line, but $T behind the type word moves BI-QUADRATIC on to the type that
    // Save writes as BI-QUADRATIC-T.
    EXPECT_EQ(curve.TypeOf(), T::cftBiQuadraticT);
    EXPECT_TRUE(curve.IsBI());
    EXPECT_EQ(curve.Name(), QStringLiteral("CH-CAP"));
    EXPECT_EQ(curve.Title(), QStringLiteral("Chiller capacity"));
    EXPECT_EQ(curve.Coef(), (std::array<double, 6>{1, 2, 3, 4, 5, 6}));
    EXPECT_DOUBLE_EQ(curve.OutputMin(), 0.5);
    EXPECT_EQ(curve.OutputMax(), TOrvCurveDescription::NoLimit);  // after ".."
    // Save puts four coefficients on a line, joins lines with CR LF and adds no line end after
    // "..". A limit equal to NoLimit gets no line, so OUTPUT-MAX is absent.
    EXPECT_EQ(curve.Save(TOrvCalculationType::ctDOE22), QStringLiteral("$ Chiller capacity\r\n"
                                                                       "\"CH-CAP\" = CURVE-FIT\r\n"
                                                                       "TYPE         = BI-QUADRATIC-T\r\n"
                                                                       "INPUT-TYPE   = COEFFICIENTS\r\n"
                                                                       "OUTPUT-MIN   = 0.5\r\n"
                                                                       "COEFFICIENTS = ( 1, 2, 3, 4,\r\n"
                                                                       "               5, 6 )\r\n"
                                                                       ".."));
}

TEST(CurveDescription, AQuadraticKeepsItsCoefficientsOnOneLine)
{
    const auto owner = ReadDoe2(QStringLiteral("\"Q\" = CURVE-FIT\nTYPE = quadratic\n"
                                               "COEFFICIENTS = (0.25, -1E-5, x)\n"));
    const TOrvCurveDescription& curve = *owner;
    // The list stops at the three coefficients a quadratic uses. The unreadable x counts as 0, the
    // lower-case type word comes out in capitals, and without a title there is no $ line.
    EXPECT_EQ(
        curve.Save(TOrvCalculationType::ctDOE22),
        QStringLiteral("\"Q\" = CURVE-FIT\r\nTYPE         = QUADRATIC\r\nINPUT-TYPE   = COEFFICIENTS\r\n"
                       "COEFFICIENTS = ( 0.25, -1E-5, 0 )\r\n.."));
    // For these two calculation types Save answers with empty text instead of a curve.
    EXPECT_EQ(curve.Save(TOrvCalculationType::ctDOE2), QString());
    EXPECT_EQ(curve.Save(TOrvCalculationType::ctEPlus), QString());
}

TEST(CurveDescription, DataPointsAndColumnsAreRead)
{
    // The outer parenthesis is still open at the line end, so the third point on the next line
    // belongs to the same list.
    const auto points = ReadDoe2(QStringLiteral("\"D\" = CURVE-FIT\nTYPE = BI-LINEAR\n"
                                                "DATA = ( (1, 2, 3), (4, 5, 6),\n"
                                                "(7, 8, 9) )\n"));
    ASSERT_EQ(points->NbData(), 3);
    EXPECT_EQ(points->Data()[2], (TOrvCurveDescription::TDataPoint{7, 8, 9}));
    // Point i takes the i-th value of each column: (1)(4), ( 2, 5 ) and ( 3, 6 ) give 1, 2, 3 and
    // 4, 5, 6. Both spellings of the independent key and both ways of writing a list are read.
    const auto columns = ReadDoe2(QStringLiteral("\"D\" = CURVE-FIT\n"
                                                 "INDEPENDANT-1 = (1)(4)\n"
                                                 "INDEPENDENT-2 = ( 2, 5 )\n"
                                                 "DEPENDENT = ( 3, 6 )\n"));
    ASSERT_EQ(columns->NbData(), 2);
    EXPECT_EQ(columns->Data()[0], (TOrvCurveDescription::TDataPoint{1, 2, 3}));
    EXPECT_EQ(columns->Data()[1], (TOrvCurveDescription::TDataPoint{4, 5, 6}));

    // A data keyword without a list holds no point (it cut a character
    // before the start of the empty text).
    const auto none = ReadDoe2(QStringLiteral("\"D\" = CURVE-FIT\nDATA\nDATA =\n(1, 2, 3) )\n"));
    // The one point stands on the line after "DATA =" and is read although no outer parenthesis
    // opens the list.
    ASSERT_EQ(none->NbData(), 1);
    EXPECT_EQ(none->Data()[0], (TOrvCurveDescription::TDataPoint{1, 2, 3}));
}

TEST(CurveDescription, TheEnergyPlusReaderTakesClassNameCoefficientsAndBounds)
{
    TOrvCurveDescription curve(TOrvCalculationType::ctEPlus);
    // The comment before the class becomes the title. A cubic fills four of the six coefficient
    // slots, leaving the last two at 0, and its two bounds end up as the range of the x grid axis.
    curve.Load(Lines(QStringLiteral("! Fan power\n"
                                    "Curve:Cubic,\n"
                                    "  FanCurve,   !- Name\n"
                                    "  0.1,        !- Coefficient1 Constant\n"
                                    "  0.2,        !- Coefficient2 x\n"
                                    "  0.3,        !- Coefficient3 x**2\n"
                                    "  0.4,        ! Coefficient4 x**3\n"
                                    "  0.25,       !- Minimum Value of x\n"
                                    "  1.5;        !- Maximum Value of x\n")));
    EXPECT_EQ(curve.TypeOf(), T::cftCubic);
    EXPECT_EQ(curve.Name(), QStringLiteral("FanCurve"));
    EXPECT_EQ(curve.Title(), QStringLiteral("Fan power"));
    EXPECT_EQ(curve.Coef(), (std::array<double, 6>{0.1, 0.2, 0.3, 0.4, 0, 0}));
    TOrvCurveDescription::TGridAxis& x = curve.Grid(TOrvCurveDescription::TAxis::axX);
    EXPECT_DOUBLE_EQ(x.Min, 0.25);
    EXPECT_DOUBLE_EQ(x.Max, 1.5);
}

TEST(CurveDescription, TheGridHasTwoToAHundredPoints)
{
    TOrvCurveDescription curve;
    // Grid hands out references into the curve, so assigning x and y sets the ranges that Execute
    // samples, and y shows what SetNbPoints changes later.
    TOrvCurveDescription::TGridAxis& x = curve.Grid(TOrvCurveDescription::TAxis::axX);
    TOrvCurveDescription::TGridAxis& y = curve.Grid(TOrvCurveDescription::TAxis::axY);
    x = {0, 1, 0.001, 0};
    y = {0, 100, 0, 0};
    curve.Execute();
    // A step of 0.001 from 0 to 1 would make 1000 points. The count is held to 100 and the spacing
    // becomes 1 / 100, so the last point is 0.99 and the maximum itself is not sampled.
    EXPECT_EQ(curve.Xg().size(), 100u);
    EXPECT_DOUBLE_EQ(curve.Xg()[99], 0.99);
    // With neither a step nor a count, y gets the smallest count, two, spaced 100 / 2 = 50. Asking
    // for one point below gives the same.
    EXPECT_EQ(curve.Yg(), (std::vector<double>{0, 50}));
    curve.SetNbPoints(TOrvCurveDescription::TAxis::axY, 1);
    EXPECT_EQ(y.NbPoints, 2);
    EXPECT_DOUBLE_EQ(y.Step, 50);
}

TEST(CurveDescription, LoadByNameReadsTheSectionOfTheCalculationsPrefix)
{
    // Both sections define a curve of the same name with different types, so the type loaded tells
    // which one was read: 22.C1 for DOE-2.2, plain C1 for DOE-2.
    EngineInputFile().loadLib(Lines(QStringLiteral("[==22.C1==]\n\"C1\" = CURVE-FIT\nTYPE = CUBIC-T\n"
                                                   "[==C1==]\n\"C1\" = CURVE-FIT\nTYPE = LINEAR\n")));
    TOrvCurveDescription curve(TOrvCalculationType::ctDOE22);
    curve.Load(QStringLiteral("C1"));
    EXPECT_EQ(curve.TypeOf(), T::cftCubicT);
    curve.SetTypeOfCalc(TOrvCalculationType::ctDOE2);
    curve.Load(QStringLiteral("C1"));
    EXPECT_EQ(curve.TypeOf(), T::cftLinear);
    // The library is global, so it is freed here to keep these sections from the tests that run
    // later in the same process.
    FreeGlobalInputFiles();
}

// Every fit type written for DOE-2.2 reads back with its values, and the
// text written again is the same.
TEST(CurveDescription, WhatIsWrittenReadsBack)
{
    // Long fractions and very small or large exponents make lost digits show up.
    const QString coefficients = QStringLiteral("COEF = ( 1.23456789012345, -2.5E-7, 3, 4.125, 5e12, -6 )\n");
    const QString data = QStringLiteral("DATA = ( (0.1, 0.2, 0.3), (1e-9, 2, 3.33333333333333) )\n");
    for (int type = 1; type <= 11; ++type) {
        for (const QString& values : {coefficients, data}) {
            const QString text = QStringLiteral("$ Title\n\"C\" = CURVE-FIT\nTYPE = ") +
                                 TOrvCurveDescription::Doe22Word(static_cast<T>(type)) +
                                 QStringLiteral("\nOUTPUT-MIN = 0.000012\nOUTPUT-MAX = 123456.5\n") + values;
            TOrvCurveDescription first(TOrvCalculationType::ctDOE22);
            first.Load(Lines(text));
            const QString written = first.Save();
            TOrvCurveDescription second(TOrvCalculationType::ctDOE22);
            second.Load(Lines(written));
            SCOPED_TRACE(written.toStdString());
            EXPECT_EQ(second.TypeOf(), static_cast<T>(type));
            // Tolerances are relative to the value, so a limit as small as 0.000012 would still
            // fail if it came back as 0.
            EXPECT_NEAR(second.OutputMin(), 0.000012, 1e-9 * 0.000012);
            EXPECT_NEAR(second.OutputMax(), 123456.5, 1e-9 * 123456.5);
            // A curve that holds points is compared by its points; otherwise as many coefficients
            // as its type uses are compared, not all six slots.
            const int n = first.HaveData() ? 0 : TOrvCurveDescription::CoefficientCount(static_cast<T>(type));
            for (int i = 0; i < n; ++i)
                EXPECT_NEAR(second.Coef()[i], first.Coef()[i], 1e-14 * std::fabs(first.Coef()[i]));
            ASSERT_EQ(second.NbData(), first.NbData());
            for (int i = 0; i < first.NbData(); ++i) {
                for (int c = 0; c < 3; ++c)
                    EXPECT_NEAR(second.Data()[i][c], first.Data()[i][c],
                                1e-14 * std::fabs(first.Data()[i][c]));
            }
            EXPECT_EQ(second.Save(), written);
        }
    }
}

}  // namespace
