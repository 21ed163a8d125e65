/*
 * Works on copies of the chart's two axes: the new ranges come from the geometry's bounds or one
 * item's box, are stretched to a common scale on request, and are written back only at the end, so
 * an early return leaves the chart untouched.
 */
#include "simulation/model/chart_axes_fit.h"

#include "simulation/model/geometry_face.h"

#include <cmath>

namespace
{

// The margin around a single item, in the drawing's units.
constexpr double ItemMargin = 2;

// Stretches Axis from its minimum to the units per pixel of the other axis.
void StretchTo(TOrvChartAxis& Axis, double UnitsPerPixel)
{
    // Only the maximum moves: a bottom axis from 0 to 100 over 200 pixels, beside a left one at 1
    // unit per pixel, ends at 200.
    Axis.Maximum = Axis.Minimum + UnitsPerPixel * Axis.SizePixels;
}

void TakeRange(TOrvChartAxis& Axis, const TOrvChartAxis& Range)
{
    if (Range.Minimum != Range.Maximum) {
        Axis.Minimum = Range.Minimum;
        Axis.Maximum = Range.Maximum;
    }
}

}  // namespace

bool FitChartAxesToBounds(TOrvChartAxes* Chart, const IOrvBuildingGeometry* Geometry,
                          const TOrvChartBox* Item, bool KeepScale, int Kind)
{
    if (!Chart)
        return false;
    TOrvChartAxis bottom = Chart->Bottom;
    TOrvChartAxis left = Chart->Left;
    if (Kind == 0 || Kind == 2) {
        if (!Geometry)
            return false;
        bottom.Minimum = Geometry->Bound(0);
        bottom.Maximum = Geometry->Bound(1);
        left.Minimum = Geometry->Bound(2);
        left.Maximum = Geometry->Bound(3);
    } else if (Kind == 4) {
        if (!Item)
            return false;
        bottom.Minimum = std::floor(Item->MinX) - ItemMargin;
        bottom.Maximum = std::ceil(Item->MaxX) + ItemMargin;
        left.Minimum = std::floor(Item->MinY) - ItemMargin;
        left.Maximum = std::ceil(Item->MaxY) + ItemMargin;
    } else {
        return false;
    }
    bool result = false;
    if (KeepScale) {
        // Tested on the chart, not on the copies, since it still holds the old ranges until the
        // write-back below.
        result = Chart->Bottom.Range() == 0 || Chart->Left.Range() == 0;
        // A zero length would divide by zero, and a zero range would collapse the other axis's
        // scale comparison.
        if (bottom.SizePixels != 0 && left.SizePixels != 0 && bottom.Range() != 0 && left.Range() != 0) {
            const double bottomScale = bottom.Range() / bottom.SizePixels;
            const double leftScale = left.Range() / left.SizePixels;
            if (bottomScale < leftScale)
                StretchTo(bottom, leftScale);
            else
                StretchTo(left, bottomScale);
        }
    }
    TakeRange(Chart->Bottom, bottom);
    TakeRange(Chart->Left, left);
    return result;
}
