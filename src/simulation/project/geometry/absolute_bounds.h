/*
 * Merges the bounds of many outlines into one enclosing box. A derived list calls SumBounds with
 * its items and a function that gives each item's outline; the getters then return what the last
 * call found, so it must run again after the items change.
 */
#pragma once

#include "framework/model/xyz_values.h"

#include <algorithm>

// The absolute bounds of a list of outlines (spaces, surfaces) and their
// extent; all 0 for an empty list.
class TOrvAbsoluteBounds
{
public:
    const rTOrvxyzValues& VminAbs() const { return FVminAbs; }
    const rTOrvxyzValues& VmaxAbs() const { return FVmaxAbs; }
    const rTOrvxyzValues& Delta() const { return FDelta; }
    double Length() const { return FDelta.x; }
    double Width() const { return FDelta.y; }
    double Height() const { return FDelta.z; }

protected:
    // Bounds of the vertex lists Outline(item) gives for each item.
    template <class TItems, class TOutline> void SumBounds(const TItems& Items, TOutline Outline)
    {
        constexpr double unbounded = 3.4e38;
        FVminAbs = FVmaxAbs = FDelta = rTOrvxyzValues();
        // Without this return an empty list would keep the inverted start values below as its
        // bounds.
        if (Items.Count() == 0)
            return;
        FVminAbs = {unbounded, unbounded, unbounded};
        FVmaxAbs = {-unbounded, -unbounded, -unbounded};
        for (const auto* item : Items) {
            // Takes the outline's own bounds as they stand, so those must be up to date before
            // this call.
            const rTOrvxyzValues& low = Outline(*item).VminAbs();
            const rTOrvxyzValues& high = Outline(*item).VmaxAbs();
            FVminAbs = {std::min(FVminAbs.x, low.x), std::min(FVminAbs.y, low.y),
                        std::min(FVminAbs.z, low.z)};
            FVmaxAbs = {std::max(FVmaxAbs.x, high.x), std::max(FVmaxAbs.y, high.y),
                        std::max(FVmaxAbs.z, high.z)};
        }
        // Bounds of -2 and 10 in x give an extent of 12.
        FDelta = {FVmaxAbs.x - FVminAbs.x, FVmaxAbs.y - FVminAbs.y, FVmaxAbs.z - FVminAbs.z};
    }

private:
    rTOrvxyzValues FVminAbs;
    rTOrvxyzValues FVmaxAbs;
    rTOrvxyzValues FDelta;
};
