/*
 * Rounds an azimuth to a sector number, and reads a sector's text from a bounds-checked table.
 */
#include "framework/model/azimuth.h"

#include "framework/base/number_format.h"
#include "framework/base/orv_types.h"

int AzimuthSectorIndex(double Azimuth)
{
    // No wrap is made: 350 / 22.5 = 15.56 gives 16, not 0.
    return static_cast<int>(Round(Azimuth / 22.5));
}

QString LookupTableText(int Table, int Index)
{
    if (Table != 0 || Index < 0 || Index >= static_cast<int>(CompassPoints.size()))
        return QString();
    return CompassPoints[static_cast<std::size_t>(Index)].toString();
}
