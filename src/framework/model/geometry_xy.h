#pragma once

#include "framework/model/xyz_values.h"

// Signed distance in the x-y plane of P from the line through A and B:
// positive when P lies on the side of smaller y of a segment rising from A to
// B. 0 when A and B are within Tolerance of each other, and 0 when the
// distance itself is within Tolerance of 0.
double SignedDistanceToLineXY(const rTOrvxyzValues& A, const rTOrvxyzValues& B,
                              const rTOrvxyzValues& P, double Tolerance);
