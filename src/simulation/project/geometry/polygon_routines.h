#pragma once

#include "framework/model/geometry_xy.h"
#include "framework/model/xyz_values.h"

#include <vector>

// Free routines on points and polygons of the building geometry. Axes: x
// east, y north, z up. Most of them work in plan: z is ignored and plan
// distances and angles use x and y only. Directions are in degrees clockwise
// from north. A polygon is an array of points with its closing edge implied;
// it runs counter-clockwise when its signed plan area is positive. Routines
// that change a polygon change the caller's array. Tolerant comparisons mean
// |a - b| <= tolerance.

// Bounds, centre and extent of a set of points.
struct rTOrvverticesValues
{
    rTOrvxyzValues Start;
    rTOrvxyzValues Zend;
    rTOrvxyzValues Middle;
    rTOrvxyzValues Delta;
};

using aTOrvxyzValues = std::vector<rTOrvxyzValues>;

// Signed plan area (shoelace), its absolute value when asked; 0 when empty.
double PolygonAreaXY(const aTOrvxyzValues& Points, bool Absolute);
bool IsClockwise(const aTOrvxyzValues& Points);
// Plan centroid for the given area, taking the points in reverse order when
// asked: the result is right when the points so taken run counter-clockwise
// and Area is the polygon's absolute area. (0,0,0) when Area is 0.
rTOrvxyzValues PolygonCentroidXY(const aTOrvxyzValues& Points, bool Reverse, double Area);

// B - A and its 3-D length.
rTOrvxyzValues Vector3D(const rTOrvxyzValues& A, const rTOrvxyzValues& B, double& Length);
// B - A with both z taken as 0, and its plan length.
rTOrvxyzValues VectorXY(const rTOrvxyzValues& A, const rTOrvxyzValues& B, double& Length);
double DistanceXY(const rTOrvxyzValues& A, const rTOrvxyzValues& B);
double Hypot(double a, double b);

// Plan direction of a segment. Everything stays 0 for a segment without plan length.
struct rTOrvSegmentDirection
{
    rTOrvxyzValues Delta;   // plan vector
    rTOrvxyzValues Unit;    // plan unit vector
    double AngleRad = 0.0;  // from north turning toward east, in (-pi, pi]
    double AngleDeg = 0.0;
    double Angle360 = 0.0;  // Normalize360 of AngleDeg
};

// Fills Direction and returns the plan length from A to B.
double SegmentDirectionXY(const rTOrvxyzValues& A, const rTOrvxyzValues& B, rTOrvSegmentDirection& Direction);
double SegmentAnglesXY(const rTOrvxyzValues& A, const rTOrvxyzValues& B, double& AngleRad, double& AngleDeg,
                       double& Angle360);
double SegmentAngleXY(const rTOrvxyzValues& A, const rTOrvxyzValues& B, double& AngleRad);

enum class TOrvRotationAxis
{
    raZ,
    raX,
    raY,
};

// P turned about the axis through Origin. With AddOrigin false the result
// stays relative to Origin (an absolute point made relative); with AddOrigin
// true Origin is added back (a relative point placed at Origin). A positive
// angle about z turns clockwise seen from above. An angle within 0.001 of 0
// turns nothing.
rTOrvxyzValues RotatePoint(TOrvRotationAxis Axis, const rTOrvxyzValues& P, const rTOrvxyzValues& Origin,
                           double Angle, bool InDegrees, bool AddOrigin);
rTOrvxyzValues RotatePointZ(const rTOrvxyzValues& P, const rTOrvxyzValues& Origin, bool InDegrees,
                            double Angle, bool AddOrigin);
rTOrvxyzValues RotatePointX(const rTOrvxyzValues& P, const rTOrvxyzValues& Origin, bool InDegrees,
                            double Angle, bool AddOrigin);
rTOrvxyzValues RotatePointZAtZero(const rTOrvxyzValues& P, bool InDegrees, double Angle);
rTOrvxyzValues RotatePointXAtZero(const rTOrvxyzValues& P, bool InDegrees, double Angle);

// An angle in degrees brought into [0, 360), except that a negative multiple
// of 360 gives 360. Any finite angle is taken (an azimuth read from a file can
// be anything); NaN and infinities give 0.
double Normalize360(double Angle);
// |Angle| is one of 0, 45, ..., 360 within 0.01.
bool IsMultipleOf45(double Angle);

bool SamePoint(const rTOrvxyzValues& A, const rTOrvxyzValues& B, double Tolerance);
bool SamePointXY(const rTOrvxyzValues& A, const rTOrvxyzValues& B, double Tolerance);

// Where P lies against the segment A-B in plan: -1 off the line through A
// and B (beyond 0.01) or beyond the segment, 0 on A or B (within
// Tolerance), 1 between them.
int PointOnSegmentXY(const rTOrvxyzValues& P, const rTOrvxyzValues& A, const rTOrvxyzValues& B,
                     double Tolerance);
// Plan point in polygon; points within 0.05 of a vertex or of an edge count
// as inside.
bool PointInPolygonXY(const rTOrvxyzValues& P, const aTOrvxyzValues& Points);
// No turn bends the wrong way (the turn at the first point is not tested);
// collinear points within 0.01 are allowed.
bool IsConvexXY(const aTOrvxyzValues& Points);

// Reverses the order of the points after the first.
void ReverseKeepFirst(aTOrvxyzValues& Points);
// Reverses a clockwise polygon (first point kept); true when it did.
bool MakeCounterClockwise(aTOrvxyzValues& Points);
// Mirrors the points about the vertical line x = X, then makes them
// counter-clockwise.
void MirrorX(aTOrvxyzValues& Points, double X);
// Turns the order so that point k comes first.
void RotateStart(int k, aTOrvxyzValues& Points);
// Index of the first point nearest to P in plan; 0 when there is none.
int IndexOfNearestXY(const aTOrvxyzValues& Points, const rTOrvxyzValues& P);
// Joins the segments between consecutive points (the last one closing on
// the first) end to end, within 0.1 in plan, into one chain of points
// starting at the first point; the chain's last point is added when it does
// not close on the first one.
aTOrvxyzValues ChainSegments(const aTOrvxyzValues& Points);
