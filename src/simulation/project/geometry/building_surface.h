#pragma once

#include "framework/model/orv_object.h"
#include "simulation/project/geometry/geometric_vertices.h"
#include "simulation/project/geometry/geometry_types.h"
#include "simulation/project/geometry/wall_orientation.h"

#include <QString>

#include <functional>
#include <memory>

class TOrvBuildingSurfacesView;
class TOrvCustomBuildingGeometry;
class TOrvCustomBuildingSpace;
class TOrvCustomThermalSpace;
class TOrvCustomBuildingSurface;
class TOrvFenestrationSurface;
class TOrvGeometricSpace;

// Finds the first surface of a type whose space lies on a level and in a
// section and whose RefNo is given (the arguments of TOrvBuildingSurfaces::FindItem).
using TOrvSurfaceFinder = std::function<TOrvCustomBuildingSurface*(TOrvEnveloppeSurfaceType Type, int Level,
                                                                   int RefNo, int Section)>;

// Takes a polygon the DOE-2.2 input is to hold: its name and points.
using TOrvPolygonSink = std::function<void(const QString& Name, const aTOrvxyzValues& Points)>;

// One wall, floor, ceiling or roof of a geometric space. Its vertex list
// gives its length, height, direction and the share of it that faces each
// cardinal orientation.
class TOrvCustomBuildingSurface : public TOrvObjectOfList, public IOrvVerticesSurface
{
public:
    // The space owns the surface; its vertex list is placed by the space's
    // geometry.
    TOrvCustomBuildingSurface(TOrvObjectList* cList, TOrvGeometricSpace* cSpace);
    ~TOrvCustomBuildingSurface() override;

    TOrvSpaceSurfaceType TypeOf() const { return FTypeOf; }
    void SetTypeOf(TOrvSpaceSurfaceType Value) { FTypeOf = Value; }
    TOrvEnveloppeSurfaceType TypeOfSurface() const { return FTypeOfSurface; }
    void SetTypeOfSurface(TOrvEnveloppeSurfaceType Value) { FTypeOfSurface = Value; }
    TOrvGeometricSpace* GeometricSpace() const { return FGeometricSpace; }
    TOrvCustomBuildingGeometry* Geometry() const;
    TOrvGeometricVertices& Vertices() { return FVertices; }
    const TOrvGeometricVertices& Vertices() const { return FVertices; }
    TOrvBuildingSurfacesView& Windows() { return *FWindows; }
    const TOrvBuildingSurfacesView& Windows() const { return *FWindows; }

    // Type predicates.
    bool IsWall() const;
    bool IsPerimeterWall() const;
    bool IsWindow() const;
    bool IsRoof() const { return FTypeOfSurface == TOrvEnveloppeSurfaceType::estRoof; }
    bool IsTop() const;
    bool IsBottom() const override;
    bool IsIndoors() const;
    bool IsOutdoors() const;
    bool IsHorizontal() const override { return GetIsHorizontal(); }
    bool IsVertical() const override { return GetIsVertical(); }
    virtual bool GetIsHorizontal() const;
    virtual bool GetIsVertical() const;

    // The vertex list's area (m²).
    double Area() const { return FVertices.Area(); }
    // The area of a soil floor, 0 for any other type.
    double FloorArea() const;
    double ViewFactor() const;
    // Direction, or for a diagonal one the cardinal neighbour facing the
    // larger share (ties to north or south).
    TOrvOrientation DirectionNESW() const;
    bool AzimuthIs45() const;
    QString LengthFmt() const;
    TOrvBoundaryConditionType OutsideBoundaryCondition() const;
    bool SunExposure() const { return GetSunExposure(); }
    bool WindExposure() const { return GetWindExposure(); }
    virtual bool GetSunExposure() const;
    virtual bool GetWindExposure() const;
    QString OutsideBoundaryObjectAltName() const;
    QString OutsideBoundaryName() const { return GetOutsideBoundaryName(); }
    virtual QString GetOutsideBoundaryName() const;
    // The explicit name, else one made from the building's construction
    // tag, the type, the orientation and the building space; empty without
    // building space.
    QString ConstructionName() const { return GetConstructionName(); }
    virtual QString GetConstructionName() const;
    // Those of the space.
    TOrvCustomThermalSpace* ThermalSpace() const;
    TOrvCustomBuildingSpace* BuildingSpace() const;
    void SetConstructionName(const QString& Value) { FConstructionName = Value; }

    QString Name() const { return Tag(); }
    QString AltName() const;
    void SetAltName(const QString& Value) { FAltName = Value; }
    void SetOutsideBoundaryObjectAltName(const QString& Value) { FOutsideBoundaryObjectAltName = Value; }
    // The space's tag, the short tag of the type and the RefNo ("Z-1-1-EW-2";
    // the second "-" is left out for DOE-2.1), ".0" when adiabatic.
    QString GetTag() const override;
    int GetRefNo() const override;

    int OutsideBoundaryIndex() const { return FOutsideBoundaryIndex; }
    void SetOutsideBoundaryIndex(int Value) { FOutsideBoundaryIndex = Value; }
    TOrvCustomBuildingSurface* OutsideBoundaryObject() const { return FOutsideBoundaryObject; }
    void SetOutsideBoundaryObject(TOrvCustomBuildingSurface* Value) { FOutsideBoundaryObject = Value; }
    bool IsAdiabatic() const { return FIsAdiabatic; }
    void SetIsAdiabatic(bool Value) { FIsAdiabatic = Value; }
    void SetOutsideBoundaryCondition(TOrvBoundaryConditionType Value) { FOutsideBoundaryCondition = Value; }
    double Length() const { return FLength; }
    double Height() const { return FHeight; }
    double Width() const { return FWidth; }
    TOrvOrientation Direction() const { return FDirection; }
    double RatioDir(int o) const { return FRatioDir[static_cast<std::size_t>(o)]; }
    const aTOrvOrientationValues& RatioDirs() const { return FRatioDir; }
    double LengthDir(int o) const { return FLengthDir[static_cast<std::size_t>(o)]; }
    double Azimuth() const { return FAzimuth; }
    double Azimuth360() const { return FAzimuth360; }
    double AzimuthRad() const { return FAzimuthRad; }
    int VertexNo() const { return FVertexNo; }
    void SetVertexNo(int Value) { FVertexNo = Value; }
    // Index of the vertex whose start point is the surface's origin.
    int VertexNoOrigin() const { return FVertexNoOrigin; }
    double Tilt() const { return FTilt; }
    TOrvGeometricSpace* NextToSpace() const { return FNextToSpace; }
    void SetNextToSpace(TOrvGeometricSpace* Value) { FNextToSpace = Value; }
    const QString& NextToSpaceName() const { return FNextToSpaceName; }
    void SetNextToSpaceName(const QString& Value) { FNextToSpaceName = Value; }
    double ExternalPerimeter() const { return FExternalPerimeter; }
    void SetExternalPerimeter(double Value) { FExternalPerimeter = Value; }
    bool IsSlopingRoof() const { return FIsSlopingRoof; }
    // Unit direction of the base edge.
    const rTOrvxyzValues& Ratio() const { return FRatio; }
    // Extents of a horizontal surface.
    const rTOrvxyzValues& Delta() const { return FDelta; }

    // The EnergyPlus keys of the surface.
    virtual void ExecuteLoad() const;
    // The layers of its construction, unless materials are imported: an
    // indoor surface's, a soil floor's ground construction.
    void ExecuteLayers() const;
    // The DOE-2.2 keys of the surface and its section. In geometry mode 1 a
    // horizontal surface's local points go to RegisterPolygon, named by its
    // tag, for the building to write.
    void ExecuteEnvelop(const TOrvPolygonSink& RegisterPolygon = {}) const;

    // A window or door of that type set in this surface.
    TOrvFenestrationSurface* NewWindow(TOrvEnveloppeSurfaceType Type);
    // A window of that area centred on this surface with its proportions;
    // none below 0.0025 m² or on a surface without length or area.
    TOrvFenestrationSurface* NewWindow(double WindowArea);

    // The vertical rectangle of height h over edge n (1-based) of the
    // space polygon.
    void AddVertices(int n, double h);
    // The space polygon, raised to the floor height for a top, reversed
    // (first point kept) for a bottom.
    void AddVertices();
    // The rectangle of a window of Width x Height at Origin on Wall.
    void AddVertices(const TOrvCustomBuildingSurface& Wall, const rTOrvxyzValues& Origin, double Width,
                     double Height);
    // A rectangle at Origin, turned about the x axis by -Tilt when Tilt is
    // in (0, 90].
    void AddVertices(const rTOrvxyzValues& Origin, double Tilt, double Height, double Width);
    // Places vertices given in the surface's own plane (mirrored for a
    // bottom) at Origin with a tilt and an azimuth.
    void ModifVertices(const rTOrvxyzValues& Origin, double Tilt, double Azimuth);

    void ExecuteSum();
    // Stretches the local points of a sloping roof to its slope and sets the
    // tilt.
    void ExecuteRoof();
    // The local points, origin and azimuth the DOE-2.2 input takes; c is the
    // elevation of the space's level.
    virtual void ExecuteLocal22(double c);
    // Finds the surface on the other side, unless it has one already.
    void ExecuteOutsideBoundary(const TOrvSurfaceFinder& Find);

    void Vlist(TOrvvarList& sl) override;
    using TOrvObjectOfList::Vlist;

protected:
    // The surface's values without the list of its vertices and windows.
    void VlistValues(TOrvvarList& sl);
    void VlistChildren(TOrvvarList& sl);

private:
    void SumVertical();
    void SumHorizontal();
    rTOrvxyzValues VertexStart(int Index) const;

    TOrvSpaceSurfaceType FTypeOf = TOrvSpaceSurfaceType::sstUndefined;
    QString FConstructionName;
    TOrvEnveloppeSurfaceType FTypeOfSurface = TOrvEnveloppeSurfaceType::estUndefined;
    int FOutsideBoundaryIndex = 0;
    TOrvCustomBuildingSurface* FOutsideBoundaryObject = nullptr;
    bool FIsAdiabatic = false;
    QString FAltName;
    QString FOutsideBoundaryObjectAltName;
    TOrvGeometricSpace* FGeometricSpace = nullptr;
    TOrvBoundaryConditionType FOutsideBoundaryCondition = TOrvBoundaryConditionType::bctUndefined;
    double FLength = 0.0;
    double FHeight = 0.0;
    TOrvOrientation FDirection = TOrvOrientation::oUndefined;
    aTOrvOrientationValues FRatioDir{};
    aTOrvOrientationValues FLengthDir{};
    double FAzimuth = 0.0;
    TOrvGeometricVertices FVertices;
    int FVertexNo = 0;
    double FAzimuth360 = 0.0;
    double FWidth = 0.0;
    int FVertexNoOrigin = 0;
    double FTilt = 0.0;
    double FAzimuthRad = 0.0;
    std::unique_ptr<TOrvBuildingSurfacesView> FWindows;
    TOrvGeometricSpace* FNextToSpace = nullptr;
    QString FNextToSpaceName;
    double FExternalPerimeter = 0.0;
    bool FIsSlopingRoof = false;
    rTOrvxyzValues FRatio;
    rTOrvxyzValues FDelta;
};

// A window or a door set in a wall or a roof.
class TOrvFenestrationSurface : public TOrvCustomBuildingSurface
{
public:
    TOrvFenestrationSurface(TOrvObjectList* cList, TOrvGeometricSpace* cSpace);

    TOrvCustomBuildingSurface* Wall() const { return FWall; }
    void SetWall(TOrvCustomBuildingSurface* Value) { FWall = Value; }

    // Its wall's answers.
    bool GetIsHorizontal() const override;
    bool GetIsVertical() const override;
    // The wall's tag, the short tag and the place among the wall's windows.
    QString GetTag() const override;
    // 1-based place in its wall's window list.
    int GetRefNo() const override;
    // Of a window of a building space: the program's window construction
    // (EnergyPlus: the one of its glass type).
    QString GetConstructionName() const override;
    // Adds its wall's tag and, once, its glass section.
    void ExecuteLoad() const override;
    // The local points in the wall's plane, from the wall's origin.
    void ExecuteSum22();
    void ExecuteLocal22(double c) override;

    void Vlist(TOrvvarList& sl) override;
    using TOrvCustomBuildingSurface::Vlist;

private:
    TOrvCustomBuildingSurface* FWall = nullptr;
};
