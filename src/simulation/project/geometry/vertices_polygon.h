#pragma once

#include "framework/model/orv_object_list_of.h"
#include "simulation/project/geometry/geometric_vertice.h"
#include "simulation/project/geometry/polygon_routines.h"

// Traces the outer perimeter of a level from a loose set of wall segments,
// such as the bottom edges of the walls of its spaces. A wall shared by two
// spaces appears once per side, in opposite directions, and is left out.
class TOrvVerticesPolygon : public TOrvObjectListOf<TOrvGeometricVertice>
{
public:
    TOrvVerticesPolygon();

    // Appends the segment A-B with its values computed at once.
    TOrvGeometricVertice* AddNew(const rTOrvxyzValues& ptA, const rTOrvxyzValues& ptB);

    // Walks the segments end to end from the end of segment 0 (segment ends
    // meet within Epsilon in plan) into PerimeterXY, counter-clockwise.
    // FindOrigin starts the perimeter at the plan point -Origin when it is
    // on it; FindMinimum then starts it at the point whose x and y both are
    // the smallest met in order; ShrinkIt keeps the corners only.
    void FindPoints(bool ShrinkIt, bool FindOrigin, double Epsilon, bool FindMinimum);

    const rTOrvxyzValues& Origin() const { return FOrigin; }
    void SetOrigin(const rTOrvxyzValues& Value) { FOrigin = Value; }
    int NbPoints() const { return static_cast<int>(FPerimeterXY.size()); }
    const aTOrvxyzValues& PerimeterXY() const { return FPerimeterXY; }

private:
    void Trace(double Epsilon);
    bool IsSameSegment(int a, int b, double Epsilon) const;
    bool StartAtOrigin();
    void StartAtMinimum();
    void KeepCorners();

    rTOrvxyzValues FOrigin;
    aTOrvxyzValues FPerimeterXY;
};
