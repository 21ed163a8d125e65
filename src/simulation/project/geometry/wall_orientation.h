#pragma once

#include "framework/model/xyz_values.h"

#include <array>

// Values by the orientation a wall faces, indexed by orientation ordinal:
// 1 north, 2 east, 3 south, 4 west; index 0 (undefined) is left to the
// callers that give it a meaning.
using aTOrvOrientationValues = std::array<double, 5>;

// The compass direction of the outward normal of the wall segment A-B of a
// counter-clockwise outline: 1 N, 2 E, 3 S, 4 W for a segment along an axis
// (within 0.01), 5 NE, 6 SE, 7 SW, 8 NW for a diagonal one. Shares gets the
// part of the wall facing each cardinal direction (a diagonal wall splits
// between its two neighbours in proportion to the other axis' component of
// its unit vector). Returns the plan length; Delta and Unit are the plan
// vector and unit vector of the segment.
double GetSegmentOrientation(const rTOrvxyzValues& A, const rTOrvxyzValues& B, rTOrvxyzValues& Delta,
                             aTOrvOrientationValues& Shares, int& Code, rTOrvxyzValues& Unit);

// The value of orientation Code 1 to 4, the sum of the two neighbours for
// a diagonal code 5 to 8 (5 N + E, 6 E + S, 7 S + W, 8 W + N), all four for
// 9; 0 for any other code.
double SumOrientationValues(const aTOrvOrientationValues& Values, int Code);
