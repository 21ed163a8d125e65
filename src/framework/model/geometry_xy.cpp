/*
 * Divides the cross product of AB and PA by the length of AB.
 */
#include "framework/model/geometry_xy.h"

#include <cmath>

double SignedDistanceToLineXY(const rTOrvxyzValues& A, const rTOrvxyzValues& B,
                              const rTOrvxyzValues& P, double Tolerance)
{
    const double length = std::hypot(B.x - A.x, B.y - A.y);
    if (std::fabs(length) <= Tolerance)
        return 0.0;
    // With A (0,0), B (2,0) and P (1,-3): (2 * 3 - (-1) * 0) / 2 = 3.
    const double distance = ((B.x - A.x) * (A.y - P.y) - (A.x - P.x) * (B.y - A.y)) / length;
    return std::fabs(distance) <= Tolerance ? 0.0 : distance;
}
