/*
 * The chart owns its series; the plain pointers given out stay valid as the list grows, until
 * FreeSeriesFrom drops their series.
 */
#include "simulation/project/geometry/drawing_chart.h"

TOrvChartSeries* TOrvChart::Series(int Index) const
{
    if (Index < 0 || Index >= SeriesCount())
        return nullptr;
    return FSeries[static_cast<std::size_t>(Index)].get();
}

TOrvMapSeries* TOrvChart::AddMapSeries()
{
    auto series = std::make_unique<TOrvMapSeries>();
    auto* result = series.get();
    FSeries.push_back(std::move(series));
    return result;
}

TOrvFastLineSeries* TOrvChart::AddFastLineSeries()
{
    auto series = std::make_unique<TOrvFastLineSeries>();
    auto* result = series.get();
    FSeries.push_back(std::move(series));
    return result;
}

void TOrvChart::FreeSeriesFrom(int Index)
{
    if (Index < 0)
        Index = 0;
    // Without this test an Index past the end would make resize append null series.
    if (Index < SeriesCount())
        FSeries.resize(static_cast<std::size_t>(Index));
}
