#pragma once

#include "framework/model/orv_object_list_of.h"
#include "simulation/project/geometry/geometric_vertice.h"
#include "simulation/project/geometry/polygon_routines.h"
#include "simulation/project/geometry/vertices_frame.h"

#include <QString>

#include <vector>

// A polygon of the building geometry (the outline of a level, of a space or
// of a building surface) as an owning list of vertices, with the values its
// sum derives: bounds, area, centroid, perimeter and the point lists the
// engine writers take. The points of its vertices are relative; the list's
// origin and rotation and the geometry's frame make them absolute.
class TOrvGeometricVertices : public TOrvObjectListOf<TOrvGeometricVertice>
{
public:
    // cGeometry, cBuildingSurface and cGeometricSpace are not owned; a
    // level has neither surface nor space.
    TOrvGeometricVertices(const TOrvVerticesFrame* cGeometry, const QString& cTitle,
                          const IOrvVerticesSurface* cBuildingSurface, TOrvGeometricSpace* cGeometricSpace);

    // Appends a vertex at a relative point.
    TOrvGeometricVertice* AddNew(const rTOrvxyzValues& Point);
    TOrvGeometricVertice* AddNew(double x, double y, double z);
    // Collects a loose point; the sum of a list without vertices chains the
    // collected points into its vertices.
    void AddPoint(const rTOrvxyzValues& cValues);
    // No vertex, no collected point.
    void ClearAll();
    // Recomputes everything from the vertices, from scratch.
    void ExecuteSum();

    rTOrvxyzValues ToAbsolute(const rTOrvxyzValues& Point) const;
    // The plan point against the absolute outline (PerimeterPt).
    bool PointIsInsidePerimeter(double x, double y) const;
    bool PointIsInsidePerimeter(const rTOrvxyzValues& Point) const;
    // Index of the first segment whose absolute ends are pt1 and pt2, in
    // either order, each coordinate within 0.1; -1 when none.
    int FindVerticeNo(const rTOrvxyzValues& pt1, const rTOrvxyzValues& pt2) const;
    // The same in plan.
    int FindXYverticeNo(const rTOrvxyzValues& pt1, const rTOrvxyzValues& pt2) const;

    // The vertices' listing, then the list's sums under "*Total*".
    void Vlist(TOrvvarList& sl) override;

    const TOrvVerticesFrame* Geometry() const { return FGeometry; }
    const IOrvVerticesSurface* BuildingSurface() const { return FBuildingSurface; }
    TOrvGeometricSpace* GeometricSpace() const { return FGeometricSpace; }

    const rTOrvxyzValues& Origin() const { return FOrigin; }
    void SetOrigin(const rTOrvxyzValues& Value) { FOrigin = Value; }
    // Degrees about the vertical.
    double Rotation() const { return FRotation; }
    void SetRotation(double Value) { FRotation = Value; }

    int NbPoints() const { return FNbPoints; }
    // The collected points are the first NbPoints entries.
    const aTOrvxyzValues& Points() const { return FPoints; }
    const rTOrvxyzValues& Vmin() const { return FVmin; }
    const rTOrvxyzValues& Vmax() const { return FVmax; }
    const rTOrvxyzValues& Delta() const { return FDelta; }
    const rTOrvxyzValues& VminAbs() const { return FVminAbs; }
    const rTOrvxyzValues& VmaxAbs() const { return FVmaxAbs; }
    // Plan area, or the wall area of a vertical list.
    double Area() const { return FArea; }
    // Sum of the segments' 3-D lengths.
    double Perimeter() const { return FPerimeter; }
    const rTOrvxyzValues& Centroid() const { return FCentroid; }
    const rTOrvxyzValues& CentroidAbs() const { return FCentroidAbs; }
    // The absolute start point of every vertex.
    const aTOrvxyzValues& PerimeterPt() const { return FPerimeterPt; }
    // Per point of PerimeterPt: -1 a corner, 0 the same point as a
    // neighbour, 1 a point between its neighbours.
    const std::vector<int>& PerimPtIn() const { return FPerimPtIn; }
    // PerimeterPt counter-clockwise after a sum; the surface that owns the
    // list then makes them its local points, with their origin and azimuth.
    const aTOrvxyzValues& Points22() const { return FPoints22; }
    void SetPoints22(const aTOrvxyzValues& Value) { FPoints22 = Value; }
    const rTOrvxyzValues& Origin22() const { return FOrigin22; }
    void SetOrigin22(const rTOrvxyzValues& Value) { FOrigin22 = Value; }
    double Azimuth22() const { return FAzimuth22; }
    void SetAzimuth22(double Value) { FAzimuth22 = Value; }
    // The corners of a horizontal surface (clockwise for a bottom one), else
    // every relative point.
    int NbPointsEP() const { return static_cast<int>(FPointsEP.size()); }
    const aTOrvxyzValues& PointsEP() const { return FPointsEP; }
    bool IsVertical() const { return FIsVertical; }
    // The list outlines a bottom surface.
    bool IsReverse() const { return FIsReverse; }

private:
    void ResetPoints();
    void ChainPoints();
    void SumBounds();
    void SumAreaAndCentroid();
    void SumPerimeterPoints();
    void SumPointsEP();
    int FindSegment(const rTOrvxyzValues& pt1, const rTOrvxyzValues& pt2, bool inPlan) const;

    const TOrvVerticesFrame* FGeometry = nullptr;
    const IOrvVerticesSurface* FBuildingSurface = nullptr;
    TOrvGeometricSpace* FGeometricSpace = nullptr;
    rTOrvxyzValues FOrigin;
    double FRotation = 0.0;
    int FNbPoints = 0;
    aTOrvxyzValues FPoints;
    rTOrvxyzValues FVmin;
    rTOrvxyzValues FVmax;
    rTOrvxyzValues FDelta;
    rTOrvxyzValues FVminAbs;
    rTOrvxyzValues FVmaxAbs;
    double FArea = 0.0;
    double FPerimeter = 0.0;
    rTOrvxyzValues FCentroid;
    rTOrvxyzValues FCentroidAbs;
    aTOrvxyzValues FPerimeterPt;
    std::vector<int> FPerimPtIn;
    aTOrvxyzValues FPoints22;
    rTOrvxyzValues FOrigin22;
    double FAzimuth22 = 0.0;
    aTOrvxyzValues FPointsEP;
    bool FIsVertical = false;
    bool FIsReverse = false;
};
