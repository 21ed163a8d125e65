/*
 * Checks how a chart's two axis ranges are fitted, either to the bounds a geometry reports or to a
 * widened box around one item. The kind picks the source: 0 and 2 read the geometry, 4 reads the
 * item. The tests build a chart with Axes, let the fit change it in place and compare all four
 * limits through ExpectAxes.
 */
#include "simulation/model/chart_axes_fit.h"

#include "support/model_doubles.h"

#include <gtest/gtest.h>

namespace
{

TOrvChartAxes Axes(double BottomMin, double BottomMax, int BottomPixels, double LeftMin, double LeftMax,
                   int LeftPixels)
{
    return TOrvChartAxes{{BottomMin, BottomMax, BottomPixels}, {LeftMin, LeftMax, LeftPixels}};
}

void ExpectAxes(const TOrvChartAxes& Actual, double BottomMin, double BottomMax, double LeftMin,
                double LeftMax, const char* Case)
{
    EXPECT_DOUBLE_EQ(Actual.Bottom.Minimum, BottomMin) << Case;
    EXPECT_DOUBLE_EQ(Actual.Bottom.Maximum, BottomMax) << Case;
    EXPECT_DOUBLE_EQ(Actual.Left.Minimum, LeftMin) << Case;
    EXPECT_DOUBLE_EQ(Actual.Left.Maximum, LeftMax) << Case;
}

TEST(ChartAxesFit, NothingHappensWithoutWhatTheKindNeeds)
{
    TFakeGeometry geometry;
    geometry.Bounds = {0, 10, 0, 20};
    const TOrvChartBox item{1, 2, 3, 4};
    TOrvChartAxes chart = Axes(5, 6, 100, 7, 8, 100);
    // A fit that succeeds on a chart with ranges also returns false, so the refusals here are
    // proven by the unchanged limits at the end.
    EXPECT_FALSE(FitChartAxesToBounds(nullptr, &geometry, &item, true, 0));
    for (int kind : {1, 3, 5, -1})
        EXPECT_FALSE(FitChartAxesToBounds(&chart, &geometry, &item, true, kind)) << kind;
    EXPECT_FALSE(FitChartAxesToBounds(&chart, nullptr, &item, true, 0));
    EXPECT_FALSE(FitChartAxesToBounds(&chart, nullptr, &item, true, 2));
    EXPECT_FALSE(FitChartAxesToBounds(&chart, &geometry, nullptr, true, 4));
    ExpectAxes(chart, 5, 6, 7, 8, "unchanged");
}

TEST(ChartAxesFit, AxesTakeTheBoundsOrTheWidenedItemBox)
{
    // Result is true in the two rows whose bottom axis starts with an empty range. Stretching
    // keeps the minimum: 10 units over 50 pixels is 0.2 a pixel, so 400 pixels up need 80. The
    // item's edges go outward to a whole number and two units more: 1.5 to 1 to -1, 3.2 to 4 to 6.
    struct TCase
    {
        const char* Name;
        int Kind;
        bool KeepScale;
        TOrvChartAxes Chart;
        bool Result;
        double BottomMin, BottomMax, LeftMin, LeftMax;
    };
    // Bounds x 0..10, y 0..20; item x 1.5..3.2, y -0.5..4.
    const TCase cases[] = {
        {"bounds", 0, false, Axes(0, 1, 100, 0, 1, 100), false, 0, 10, 0, 20},
        {"bounds kind 2", 2, false, Axes(0, 1, 100, 0, 1, 100), false, 0, 10, 0, 20},
        // 0.1 unit a pixel across, 0.2 up: the bottom axis stretches to 0.2.
        {"same scale", 0, true, Axes(0, 1, 100, 0, 1, 100), false, 0, 20, 0, 20},
        // 10 units over 50 pixels and 20 over 400: the left one stretches.
        {"left stretched", 0, true, Axes(0, 1, 50, 0, 1, 400), false, 0, 10, 0, 80},
        {"first fit", 0, true, Axes(0, 0, 100, 0, 1, 100), true, 0, 20, 0, 20},
        // Without pixels the scales stay as the ranges give them.
        {"no pixels", 0, true, Axes(3, 3, 0, 0, 1, 100), true, 0, 10, 0, 20},
        {"item", 4, false, Axes(0, 1, 100, 0, 1, 100), false, -1, 6, -3, 6},
    };
    TFakeGeometry geometry;
    geometry.Bounds = {0, 10, 0, 20};
    const TOrvChartBox item{1.5, 3.2, -0.5, 4};
    for (const TCase& c : cases) {
        TOrvChartAxes chart = c.Chart;
        EXPECT_EQ(FitChartAxesToBounds(&chart, &geometry, &item, c.KeepScale, c.Kind), c.Result) << c.Name;
        ExpectAxes(chart, c.BottomMin, c.BottomMax, c.LeftMin, c.LeftMax, c.Name);
    }
}

TEST(ChartAxesFit, AnAxisKeepsItsRangeWhenTheNewOneIsEmpty)
{
    TFakeGeometry geometry;
    geometry.Bounds = {4, 4, 0, 20};
    TOrvChartAxes chart = Axes(1, 2, 100, 1, 2, 100);
    // Scale keeping is on, yet the flat bottom axis is not stretched to match the left one; at 0.2
    // a pixel it would run from 1 to 21.
    EXPECT_FALSE(FitChartAxesToBounds(&chart, &geometry, nullptr, true, 0));
    ExpectAxes(chart, 1, 2, 0, 20, "flat");
}

}  // namespace
