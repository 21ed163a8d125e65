/*
 * Finds which way a wall faces from the direction of its plan segment, and splits it into shares
 * by cardinal direction. GetSegmentOrientation gets a code from OrientationCode and fills the
 * shares with it; SumOrientationValues reads such an array back by the same codes. Codes 1 to 4
 * are also the array indexes, so the two must stay in step.
 */
#include "simulation/project/geometry/wall_orientation.h"

#include "simulation/project/geometry/polygon_routines.h"

#include <cmath>

namespace
{

constexpr double Tolerance = 0.01;
constexpr int North = 1;
constexpr int East = 2;
constexpr int South = 3;
constexpr int West = 4;
constexpr int NorthEast = 5;
constexpr int SouthEast = 6;
constexpr int SouthWest = 7;
constexpr int NorthWest = 8;
constexpr int AllFour = 9;

// The inside lies to the left of the segment, so a wall running towards -x faces north and one
// running towards +y faces east. A segment too short in both directions ends up as West.
int OrientationCode(double dx, double dy)
{
    if (std::fabs(dx) < Tolerance || std::fabs(dy) < Tolerance) {
        if (dx < -Tolerance)
            return North;
        if (dy > Tolerance)
            return East;
        return dx > Tolerance ? South : West;
    }
    if (dx < -Tolerance && dy > Tolerance)
        return NorthEast;
    if (dx > Tolerance && dy > Tolerance)
        return SouthEast;
    if (dx > Tolerance && dy < -Tolerance)
        return SouthWest;
    return NorthWest;
}

}  // namespace

double GetSegmentOrientation(const rTOrvxyzValues& A, const rTOrvxyzValues& B, rTOrvxyzValues& Delta,
                             aTOrvOrientationValues& Shares, int& Code, rTOrvxyzValues& Unit)
{
    rTOrvSegmentDirection direction;
    const double length = SegmentDirectionXY(A, B, direction);
    Delta = direction.Delta;
    Unit = direction.Unit;
    Shares.fill(0.0);
    Code = OrientationCode(B.x - A.x, B.y - A.y);
    // A zero length leaves all shares at 0 and avoids dividing by g + h = 0 below; Code is already
    // set.
    if (length == 0.0)
        return length;
    // For a segment (-3, 4) the unit vector is (-0.6, 0.8), so north gets 0.6 / 1.4 = 0.43 and
    // east 0.57.
    const double g = std::fabs(Unit.x);
    const double h = std::fabs(Unit.y);
    // Walls along x face north or south, walls along y east or west.
    const double alongX = g / (g + h);
    const double alongY = h / (g + h);
    switch (Code) {
    case North:
    case South:
        Shares[Code] = alongX;
        break;
    case East:
    case West:
        Shares[Code] = alongY;
        break;
    case NorthEast:
        Shares[North] = alongX;
        Shares[East] = alongY;
        break;
    case SouthEast:
        Shares[South] = alongX;
        Shares[East] = alongY;
        break;
    case SouthWest:
        Shares[South] = alongX;
        Shares[West] = alongY;
        break;
    default:
        Shares[North] = alongX;
        Shares[West] = alongY;
        break;
    }
    return length;
}

double SumOrientationValues(const aTOrvOrientationValues& Values, int Code)
{
    // Shares of a diagonal wall summed with its own code give 1 again.
    switch (Code) {
    case North:
    case East:
    case South:
    case West:
        return Values[Code];
    case NorthEast:
        return Values[North] + Values[East];
    case SouthEast:
        return Values[East] + Values[South];
    case SouthWest:
        return Values[South] + Values[West];
    case NorthWest:
        return Values[West] + Values[North];
    case AllFour:
        return Values[North] + Values[East] + Values[South] + Values[West];
    default:
        return 0.0;
    }
}
