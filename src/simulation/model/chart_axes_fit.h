#pragma once

class IOrvBuildingGeometry;

// One axis of a chart as the geometry drawing fits it: its range and its
// length on screen.
struct TOrvChartAxis
{
    double Minimum = 0;
    double Maximum = 0;
    int SizePixels = 0;

    double Range() const { return Maximum - Minimum; }
};

// The two axes of a footprint chart: x along the bottom, y on the left.
struct TOrvChartAxes
{
    TOrvChartAxis Bottom;
    TOrvChartAxis Left;
};

// The box of one drawn item (a space, a surface).
struct TOrvChartBox
{
    double MinX = 0;
    double MaxX = 0;
    double MinY = 0;
    double MaxY = 0;
};

// Fits the axes of Chart to a footprint: kinds 0 and 2 to the geometry's
// bounds, kind 4 to the item's box taken outwards to whole numbers and
// widened by 2. KeepScale stretches the axis with fewer units per pixel so
// that both get the same; the result is then true when either axis had no
// range before. Without a chart, for another kind or without what the kind
// needs, nothing changes and the result is false. An axis keeps its range
// when the new one would be empty.
bool FitChartAxesToBounds(TOrvChartAxes* Chart, const IOrvBuildingGeometry* Geometry,
                          const TOrvChartBox* Item, bool KeepScale, int Kind);
