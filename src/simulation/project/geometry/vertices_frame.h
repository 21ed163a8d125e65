#pragma once

#include "framework/model/xyz_values.h"

// How a building geometry places the vertex lists that point at it: each
// relative point p of a list with origin O becomes Scale_k x (Translation_k
// + p_k + O_k), turned about the vertical through (0, 0, 0) by the list's
// rotation plus RotationXY degrees. With world coordinates the points are
// absolute already: the lists' origins and rotations are not applied. A
// list without a frame uses this identity.
struct TOrvVerticesFrame
{
    rTOrvxyzValues VerticesTranslation;
    rTOrvxyzValues VerticesScale{1.0, 1.0, 1.0};
    double VerticesRotationXY = 0.0;
    bool WorldCoordinates = false;
};

// What a vertex list needs to know of the building surface it outlines.
class IOrvVerticesSurface
{
public:
    virtual ~IOrvVerticesSurface() = default;

    virtual bool IsVertical() const = 0;
    // A floor: its outline is written clockwise.
    virtual bool IsBottom() const = 0;
    virtual bool IsHorizontal() const = 0;
};
