#pragma once

#include "framework/model/orv_object.h"
#include "simulation/model/geometry_face.h"
#include "simulation/project/geometry/building_surfaces.h"
#include "simulation/project/geometry/geometric_vertices.h"
#include "simulation/project/geometry/geometry_types.h"
#include "simulation/project/geometry/wall_orientation.h"

#include <QString>

#include <vector>

class TOrvCustomBuildingGeometry;
class TOrvCustomBuildingSpace;
class TOrvCustomThermalSpace;
class TOrvGeometricLevel;
class TOrvGeometricSpaces;

// One zone of one level of a building geometry: a plan polygon placed at an
// origin and elevation, with the surfaces that enclose it.
class TOrvGeometricSpace : public TOrvObjectOfList, public IOrvGeometricSpace
{
public:
    explicit TOrvGeometricSpace(TOrvGeometricSpaces* cSpaces);

    TOrvCustomBuildingGeometry* Geometry() const { return FGeometry; }
    TOrvGeometricSpaces* Spaces() const { return FSpaces; }
    TOrvOwnedBuildingSurfaces& Surfaces() { return FSurfaces; }
    const TOrvOwnedBuildingSurfaces& Surfaces() const { return FSurfaces; }
    TOrvGeometricVertices& Vertices() { return FVertices; }
    const TOrvGeometricVertices& Vertices() const { return FVertices; }

    int LevelNo() const override { return FLevelNo; }
    void SetLevelNo(int Value) { FLevelNo = Value; }
    int SectionNo() const { return FSectionNo; }
    void SetSectionNo(int Value) { FSectionNo = Value; }
    int IdxSpace() const override { return FidxSpace; }
    void SetIdxSpace(int Value) override { FidxSpace = Value; }
    bool IsPlenum() const override { return FIsPlenum; }
    void SetIsPlenum(bool Value) { FIsPlenum = Value; }
    bool IsUnderGround() const override { return FIsUnderGround; }
    void SetIsUnderGround(bool Value) { FIsUnderGround = Value; }
    double WallHeight() const { return FWallHeight; }
    void SetWallHeight(double Value) { FWallHeight = Value; }
    TOrvThermalSpaceType TypeOfZone() const { return FTypeOfZone; }
    // As the orientation: a space without geometry keeps it through its sums.
    void SetTypeOfZone(TOrvThermalSpaceType Value) { FTypeOfZone = Value; }
    TOrvOrientation Orientation() const { return FOrientation; }
    // A space of a geometry without geometry keeps it through its sums: it
    // has no walls to take one from.
    void SetOrientation(TOrvOrientation Value) { FOrientation = FOrientationNESW = Value; }
    TOrvOrientation OrientationNESW() const { return FOrientationNESW; }
    int TypeZ() const { return FTypeZ; }
    void SetTypeZ(int Value) { FTypeZ = Value; }
    void SetAltName(const QString& Value) { FAltName = Value; }
    void SetName(const QString& Value) { FName = Value; }
    double UnderGroundWallArea() const { return FUnderGroundWallArea; }
    int VertexNo() const { return FVertexNo; }
    double Multiplier() const { return FMultiplier; }
    void SetMultiplier(double Value) { FMultiplier = Value; }
    double Height() const override { return FHeight; }
    // Sets the height; 0 takes the height of the surfaces.
    void SetHeight(double Value);
    void SetRefNo(int Value) { FRefNo = Value; }
    TOrvGeometricLevel* Level() const { return FLevel; }
    void SetLevel(TOrvGeometricLevel* Value) { FLevel = Value; }
    double Azimuth() const { return FAzimuth; }
    void SetAzimuth(double Value) { FAzimuth = Value; }
    bool IsConvex() const { return FIsConvex; }
    void SetIsConvex(bool Value) { FIsConvex = Value; }
    void SetArea(double Value) { Farea = Value; }
    // The edge code of each polygon point: below 0 an exterior wall, above
    // 0 the neighbouring zone's edge (10 x zone + edge), 0 an outer wall
    // without window.
    std::vector<int> Boundary;

    // "-" + level + "-" + section.
    QString Suffix() const;
    // Of a building: its calculation's space tag + Suffix; of a building
    // without geometry: its thermal space's loads tag, else its name. "ZC" +
    // Suffix otherwise.
    QString GetTag() const override;
    QString Tag() const override { return GetTag(); }
    QString GetSuffix() const override { return Suffix(); }
    QString AlternateName() const override { return AltName(); }
    double GetRoofArea() const override { return RoofArea(); }
    double GetSoilFloorArea() const override { return SoilFloorArea(); }
    double GetUnderGroundArea() const override { return UnderGroundArea(); }
    double GetLength() const override { return Length(); }
    double GetWidth() const override { return Width(); }
    QString SurfaceTagOfType(TOrvEnveloppeSurfaceType Type) const override;
    // The building space of the same place gets the space's figures, then
    // makes a thermal space that takes them too.
    void AddThermalSpace() override;
    // The building's thermal space at the space's place in the list; none
    // without building or such a thermal space.
    TOrvCustomThermalSpace* ThermalSpace() const;
    TOrvCustomBuildingSpace* BuildingSpace() const;
    // The areas (ft²), heights and lengths (ft) of the space into building
    // space n of the building, unless that is a dummy.
    void SetBuildingSpace(int n) const;
    void SetThermalSpace(TOrvCustomThermalSpace& Space) const;
    // The EnergyPlus zone keys of the space, its underground construction
    // and its surfaces.
    void Execute() override;
    void ExecuteMat() const;
    int GetRefNo() const override { return FRefNo; }
    QString AltName() const;
    QString Name() const;
    int SortNumber() const override { return FLevelNo * 1000 + FSectionNo; }
    // The stored area, or a thermal space's (in m²) when the geometry has no
    // type of its own.
    double Area() const override;
    double AreaIP() const;
    double Volume() const { return Area() * FHeight; }
    double RoofArea() const { return HaveRoof() ? Area() : 0.0; }
    double SoilFloorArea() const { return HaveSoilFloor() ? Area() : 0.0; }
    double UnderGroundArea() const { return FIsUnderGround ? Area() : 0.0; }
    bool HaveRoof() const override;
    bool HaveSoilFloor() const;
    bool HaveRoofOrCeiling() const;
    bool HaveSoilFloorOrFloor() const;
    int NbOfWalls() const { return FSurfaces.NbOfWalls(); }
    bool HaveWalls() const { return NbOfWalls() > 0; }
    // Only interior walls.
    bool IsInternal() const;
    bool IsNonGeometric() const;
    // Plan extents of the polygon; without geometry, the longer of the
    // thermal space's north and south walls (east and west for the width).
    double Length() const;
    double Width() const;
    // The vertical extent of the surfaces, else the height of the first
    // perimeter wall, else of the first wall.
    double SpaceHeight() const;
    // The lowest z of the surfaces.
    double FloorLevel() const;
    // The occupied or plenum height of the space's level.
    double FloorHeight() const;
    // Direction of the polygon's first vertex.
    double Direction() const;
    int DrawPolygonNo() const;

    double OutsideWallsArea(int o) const { return FOutsideWallsArea[static_cast<std::size_t>(o)]; }
    double OutsideWindowsArea(int o) const { return FOutsideWindowsArea[static_cast<std::size_t>(o)]; }
    double WallLengthDir(int o) const { return FWallLengthDir[static_cast<std::size_t>(o)]; }
    // Windows area over walls area of an orientation (the walls area when
    // it is 0).
    double WindowToWallRatio(int o) const;

    TOrvCustomBuildingSurface* NewSurface(TOrvSpaceSurfaceType Kind, TOrvEnveloppeSurfaceType Type);
    TOrvCustomBuildingSurface* NewBuildingSurface(TOrvEnveloppeSurfaceType Type);
    TOrvCustomBuildingSurface* NewWall(TOrvEnveloppeSurfaceType Type);
    // A horizontal surface through Points at z = Height, reversed for a
    // bottom (floors face down); Count is how many of Points it takes.
    TOrvCustomBuildingSurface* NewFloorOrCeiling(TOrvEnveloppeSurfaceType Type, int Count,
                                                 const aTOrvxyzValues& Points, double Height);
    // A wall over each edge of the polygon (none over a slit that the
    // polygon runs there and back), and a window in each exterior wall.
    void AddWallsAndWindows();
    void ExecuteSum();

    void Vlist(TOrvvarList& sl) override;
    using TOrvObjectOfList::Vlist;

private:
    void RebuildPolygon();
    void AddMissingBottomAndTop();
    void SetWallVertexNumbers();
    void ExecuteLocal22();
    void SumOrientations();
    void SumSoilFloorPerimeters();
    void SetOrientation();
    void SumTypeOfZone();
    double LevelElevation() const;

    TOrvCustomBuildingGeometry* FGeometry = nullptr;
    int FLevelNo = 0;
    int FSectionNo = 0;
    TOrvOwnedBuildingSurfaces FSurfaces;
    int FidxSpace = 1;
    bool FIsPlenum = false;
    bool FIsUnderGround = false;
    double Farea = 0.0;
    TOrvGeometricSpaces* FSpaces = nullptr;
    double FWallHeight = 0.0;
    TOrvThermalSpaceType FTypeOfZone = TOrvThermalSpaceType::tstUndefined;
    TOrvOrientation FOrientation = TOrvOrientation::oUndefined;
    int FTypeZ = -1;
    QString FAltName;
    aTOrvOrientationValues FOutsideWallsArea{};
    aTOrvOrientationValues FOutsideWindowsArea{};
    aTOrvOrientationValues FWallLengthDir{};
    double FUnderGroundWallArea = 0.0;
    int FVertexNo = 1;
    TOrvOrientation FOrientationNESW = TOrvOrientation::oUndefined;
    TOrvGeometricVertices FVertices;
    double FMultiplier = 1.0;
    double FHeight = 0.0;
    QString FName;
    int FRefNo = -1;
    TOrvGeometricLevel* FLevel = nullptr;
    double FAzimuth = 0.0;
    bool FIsConvex = false;
};
