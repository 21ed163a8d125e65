#include "simulation/project/geometry/file_numbers.h"

#include "framework/base/diagnostics.h"
#include "framework/base/number_format.h"

#include <algorithm>
#include <cmath>

namespace
{

// No building reaches this far from its origin, in metres; the lengths of
// the footprints are bounded alike.
constexpr double MaxCoordinate = 100000.0;

}  // namespace

double FileNumber(QStringView Text)
{
    double value = 0.0;
    return TryStrToFloat(Text.trimmed(), value) && std::isfinite(value) ? value : 0.0;
}

double BoundedCoordinate(double Metres)
{
    if (std::fabs(Metres) <= MaxCoordinate)
        return Metres;
    qCWarning(lcOrvSimulation) << "coordinate" << Metres << "m out of range, bounded to" << MaxCoordinate
                               << "m";
    return std::clamp(Metres, -MaxCoordinate, MaxCoordinate);
}

double FileCoordinate(QStringView Text)
{
    return BoundedCoordinate(FileNumber(Text));
}
