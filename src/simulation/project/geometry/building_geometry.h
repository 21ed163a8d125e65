#pragma once

#include "framework/base/string_list.h"
#include "framework/model/orv_object.h"
#include "simulation/model/geometry_face.h"
#include "simulation/project/geometry/building_surfaces.h"
#include "simulation/project/geometry/geometric_levels.h"
#include "simulation/project/geometry/geometric_spaces.h"
#include "simulation/project/geometry/geometry_drawing.h"
#include "simulation/project/geometry/geometry_types.h"
#include "simulation/project/geometry/vertices_frame.h"
#include "simulation/project/geometry/wall_orientation.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <span>
#include <vector>

class TOrvProject;

// Elevations and heights of the plenum and occupied parts of one level.
struct rFloorDimValues
{
    double PlenumLevel = 0.0;
    double Level = 0.0;
    double PlenumHeight = 0.0;
    double Height = 0.0;
};

// A plan point of a footprint as coefficients of the footprint's
// dimensions: six for x, six for y.
struct rTOrvPointCoefficients
{
    std::array<qint32, 6> x{};
    std::array<qint32, 6> y{};
};

// The convex parts that make the floor and the ceiling of a zone that is
// not convex: per part its point count, its origin and its points relative
// to that origin, parts one after the other.
struct rTOrvFloorParts
{
    int Count = 0;
    std::span<const int> PointCounts;
    std::span<const rTOrvPointCoefficients> Origins;
    std::span<const rTOrvPointCoefficients> Points;
};

// The geometry of one simulated building: the footprint kind and its
// dimensions, floors, heights, window-to-wall ratios and azimuth, and what
// they make: levels, geometric spaces and their surfaces. Footprints and
// file geometries derive from it and build the spaces; the base sums them.
// Lengths are in metres, areas in m².
class TOrvCustomBuildingGeometry : public TOrvObject, public IOrvBuildingGeometry
{
public:
    // The dimensions come from the user's document: values beyond any
    // building are brought back to these bounds.
    static constexpr int MaxFloors = 200;
    static constexpr double MaxLength = 100000.0;
    static constexpr double MaxHeight = 1000.0;

    explicit TOrvCustomBuildingGeometry(TOrvProject* cProject = nullptr);
    ~TOrvCustomBuildingGeometry() override;

    // Reads the definition keys ("GTYP", "GLEN1", ...) of a name=value list.
    void LoadVar(const TStringList& Values) override;
    // Stores the file name and loads it.
    void Load(const QString& FileName);
    // The geometry mode and tag keys of the engine input.
    void ExecuteInput() override;
    // The imported material lines (before "!***EOF MAT") into the engine input.
    void ExecuteMaterials();

    // Clears, builds and sums the geometry.
    void Execute() override;
    // The plan point of a coefficient record; (0, 0, 0) here.
    virtual rTOrvxyzValues EvalPoint(const rTOrvPointCoefficients& Coefficients) const;
    rTOrvxyzValues EvalPointAt(const rTOrvPointCoefficients& Coefficients,
                               const rTOrvxyzValues& Origin) const;
    // Builds the geometry; here only the minimum depth and the azimuth.
    virtual void ExecuteGeom();
    virtual void AfterExecuteGeom() {}
    // Section counts per level and, for a template, the floor dimensions.
    virtual void ExecuteSum0();
    // Level outlines and surface sums.
    void ExecuteSum() override;
    void ExecuteOutsideBoundary() override { FSurfaces.ExecuteOutsideBoundary(); }
    virtual void Execute0() {}
    virtual void Load();
    virtual bool GetOKLoad() const { return true; }

    // Height of the part of a level: section 0 the plenum, -1 both, any
    // other the occupied part.
    virtual double FindFloorHeight(int noLevel, int NoSection) const;
    // Elevation of the bottom (or, with IsTop, of the top) of that part.
    virtual double FindFloorLevel(int noLevel, int NoSection, bool IsTop) const;

    virtual double GetArea() const { return 0.0; }
    virtual double GetFloorsArea() const { return Area() * FNbOfFloors; }
    virtual double GetVolume() const { return FloorsArea() * FWallsHeight; }
    virtual double GetSideLength(TOrvOrientation Orientation) const;
    virtual bool GetIsValid() const { return TotalArea() > 0.0; }
    virtual double GetUnderGroundArea() const { return HaveUnderGround() ? Area() : 0.0; }
    // The dimensions: the stored value where the type uses it, else 0;
    // the ends are at least one (three for perimeter and core) minimum depths.
    virtual double GetLength1() const;
    virtual double GetWidth1() const;
    virtual double GetLength2() const;
    virtual double GetWidth2() const;
    virtual double GetEnd1() const;
    virtual double GetEnd2() const;
    virtual double GetOffSet1() const;
    virtual double GetOffSet2() const;
    virtual double GetOffSet3() const;

    double Area() const { return GetArea(); }
    double FloorsArea() const { return GetFloorsArea(); }
    double Volume() const { return GetVolume(); }
    bool IsValid() const { return GetIsValid(); }
    double UnderGroundArea() const { return GetUnderGroundArea(); }
    double TotalArea() const { return FloorsArea() + UnderGroundArea(); }
    double Length1() const { return GetLength1(); }
    double Width1() const { return GetWidth1(); }
    double Length2() const { return GetLength2(); }
    double Width2() const { return GetWidth2(); }
    double End1() const { return GetEnd1(); }
    double End2() const { return GetEnd2(); }
    double OffSet1() const { return GetOffSet1(); }
    double OffSet2() const { return GetOffSet2(); }
    double OffSet3() const { return GetOffSet3(); }
    void SetLength1(double Value) { FLength1 = Value; }
    void SetWidth1(double Value) { FWidth1 = Value; }
    void SetLength2(double Value) { FLength2 = Value; }
    void SetWidth2(double Value) { FWidth2 = Value; }
    void SetEnd1(double Value) { FEnd1 = Value; }
    void SetEnd2(double Value) { FEnd2 = Value; }
    void SetOffSet1(double Value) { FOffSet1 = Value; }
    void SetOffSet2(double Value) { FOffSet2 = Value; }
    void SetOffSet3(double Value) { FOffSet3 = Value; }
    // Whether each dimension applies to the type.
    bool Length1enabled() const;
    bool Width1enabled() const;
    bool Length2enabled() const;
    bool Width2enabled() const;
    bool End1enabled() const;
    bool End2enabled() const;
    bool OffSet1enabled() const;
    bool OffSet2enabled() const;
    bool OffSet3enabled() const;

    TOrvBuildingGeometryType TypeOf() const { return FTypeOf; }
    void SetTypeOf(TOrvBuildingGeometryType Value) { FTypeOf = Value; }
    TOrvProject* Project() const { return FProject; }
    TOrvBuildingZoneLayoutType ZoneLayout() const { return FZoneLayout; }
    void SetZoneLayout(TOrvBuildingZoneLayoutType Value) { FZoneLayout = Value; }
    int NbOfFloors() const { return FNbOfFloors; }
    void SetNbOfFloors(int Value) { FNbOfFloors = Value; }
    double WallsHeight() const { return FWallsHeight; }
    void SetWallsHeight(double Value) { FWallsHeight = Value; }
    double PlenumHeight() const { return FPlenumHeight; }
    void SetPlenumHeight(double Value) { FPlenumHeight = Value; }
    double UnderGroundHeight() const { return FUnderGroundHeight; }
    void SetUnderGroundHeight(double Value) { FUnderGroundHeight = Value; }
    void SetHaveBottomPlenum(bool Value) { FHaveBottomPlenum = Value; }
    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& Value) { FFileName = Value; }
    void SetImportMaterials(bool Value) { FImportMaterials = Value; }
    // The engine input text an imported geometry is read from.
    void SetOutIdfText(const QString& Value) { slOutIdf.SetText(Value); }
    bool IsNonGeometric() const override { return FIsNonGeometric; }
    void SetIsNonGeometric(bool Value) { FIsNonGeometric = Value; }
    bool DimensionsIP() const { return FDimensionsIP; }
    double MinDepth() const { return FMinDepth; }
    int Mode22() const { return FMode22; }
    void SetMode22(int Value) { FMode22 = Value; }
    double Azimuth() const { return FAzimuth; }
    void SetTypeOfCalc(TOrvCalculationType Value) { FTypeOfCalc = Value; }
    bool GoQuellin() const { return FGoQuellin; }
    void SetGoQuellin(bool Value) { FGoQuellin = Value; }
    const TStringList& OutIdf() const { return slOutIdf; }

    // The frame every vertex list of the geometry is placed by.
    const TOrvVerticesFrame* Frame() const { return &FFrame; }
    const rTOrvxyzValues& VerticesTranslation() const { return FFrame.VerticesTranslation; }
    void SetVerticesTranslation(const rTOrvxyzValues& Value) { FFrame.VerticesTranslation = Value; }
    const rTOrvxyzValues& VerticesScale() const { return FFrame.VerticesScale; }
    void SetVerticesScale(const rTOrvxyzValues& Value) { FFrame.VerticesScale = Value; }
    double VerticesRotationXY() const { return FFrame.VerticesRotationXY; }
    void SetVerticesRotationXY(double Value) { FFrame.VerticesRotationXY = Value; }
    bool WorldCoordinates() const { return FFrame.WorldCoordinates; }
    void SetWorldCoordinates(bool Value) { FFrame.WorldCoordinates = Value; }

    bool IsDefined() const { return FTypeOf != TOrvBuildingGeometryType::bgtUndefined; }
    bool GetIsDefined() const override { return IsDefined(); }
    bool IsFromFile() const;
    bool IsTemplate() const { return IsDefined() && !IsFromFile(); }
    bool IsMax() const { return FZoneLayout == TOrvBuildingZoneLayoutType::bzlPerimeterAndCore; }
    bool ImportMaterials() const { return IsFromFile() && FImportMaterials; }
    bool GetImportMaterials() const override { return ImportMaterials(); }
    double NormDepth() const { return IsMax() ? FMinDepth : 0.0; }
    double LevelHeight() const { return HavePlenum() ? FWallsHeight + FPlenumHeight : FWallsHeight; }
    // Plan and vertical extents of every surface.
    double Length() const { return FSurfaces.Length(); }
    double Width() const { return FSurfaces.Width(); }
    double Height() const { return FSurfaces.Height(); }
    bool HavePlenum() const;
    bool HaveBottomPlenum() const;
    bool HaveUnderGround() const;
    // The engine the geometry is computed for; EnergyPlus for a template
    // until the geometry belongs to a building.
    TOrvCalculationType TypeOfCalc() const;

    TOrvGeometricSpaces& GeometricSpaces() { return FGeometricSpaces; }
    const TOrvGeometricSpaces& GeometricSpaces() const { return FGeometricSpaces; }
    TOrvBuildingSurfacesView& Surfaces() { return FSurfaces; }
    const TOrvBuildingSurfacesView& Surfaces() const { return FSurfaces; }
    TOrvGeometricLevels& Levels() { return FLevels; }
    const TOrvGeometricLevels& Levels() const { return FLevels; }
    TOrvGeometricLevels& Levels2() { return FLevels2; }
    const TOrvGeometricLevels& Levels2() const { return FLevels2; }
    // The plan and elevation drawing into the caller's chart.
    TOrvGeometryDrawing& Drawing() { return FDrawing; }
    const TOrvGeometryDrawing& Drawing() const { return FDrawing; }

    // By orientation 0..4.
    double WallsArea(int o) const { return GetSideLength(static_cast<TOrvOrientation>(o)) * FWallsHeight; }
    double WindowToWallRatio(int o) const { return FWindowToWallRatio[static_cast<std::size_t>(o)]; }
    void SetWindowToWallRatio(int o, double Value)
    {
        FWindowToWallRatio[static_cast<std::size_t>(o)] = Value;
    }
    double WindowsArea(int o) const { return WallsArea(o) * WindowToWallRatio(o); }
    double TotalWallsArea() const;
    double TotalWindowsArea() const;
    double TotalWallsLength() const;
    double TotalWindowToWallRatio() const;

    // Per level; outside the arrays: no sections, no plenum.
    const std::vector<rFloorDimValues>& FloorsDim() const { return FFloorsDim; }
    rFloorDimValues FloorDim(int Level) const;
    int NbOfSections(int Level) const;
    int NbOfPlenumSections(int Level) const;
    bool HavePlenumOnLevel(int Level) const;
    bool HavePlenumSections(int Level) const { return NbOfPlenumSections(Level) > 1; }
    int PlenumSectionNo(int Level) const;
    int SectionBeginNo(int Level) const;
    int NbOfTotalSections(int Level) const { return NbOfSections(Level) + NbOfPlenumSections(Level); }

    // Chart limits: surfaces' bounds widened by a tenth of their extent.
    double BottomAxisMin() const { return GetDrawLimit(0); }
    double BottomAxisMax() const { return GetDrawLimit(1); }
    double LeftAxisMin() const { return GetDrawLimit(2); }
    double LeftAxisMax() const { return GetDrawLimit(3); }
    double Bound(int Index) const override { return GetDrawLimit(Index); }
    int GeometricSpaceCount() const override { return FGeometricSpaces.Count(); }
    IOrvGeometricSpace* GeometricSpace(int Index) const override { return FGeometricSpaces.GetItem(Index); }
    // The building the geometry belongs to; none for a geometry of its own.
    TOrvCustomBuilding* Building() const override { return FBuilding; }
    void SetBuilding(TOrvCustomBuilding* Value) override { FBuilding = Value; }

    // Level n, named "Level n", with its twin in Levels2.
    TOrvGeometricLevel* NewLevel(int n);
    // A space on level 1, section 1, without points.
    TOrvGeometricSpace* NewGeometricSpace();
    // A space of a footprint: LevelNo Level + 1, SectionNo Section + 1, its
    // polygon at Origin turned by Rotation, an edge code per point.
    TOrvGeometricSpace* NewGeometricSpace(int Level, int Section, bool IsPlenum, bool IsUnderGround,
                                          const rTOrvxyzValues& Origin, double Rotation,
                                          const aTOrvxyzValues& Points, std::span<const int> EdgeCodes);
    // A zone or plenum space with its walls and windows and, when asked, its
    // floor and its ceiling or roof (from the floor parts when the polygon
    // is not convex); none under 1 m².
    TOrvGeometricSpace* NewZoneSpace(int Level, int Section, bool WithFloorAndCeiling, bool IsUnderGround,
                                     bool IsPlenum, const rTOrvFloorParts& Parts,
                                     std::span<const int> EdgeCodes, const aTOrvxyzValues& Points,
                                     const rTOrvxyzValues& Origin);
    // The outline level, then for every level from the lowest its plenum
    // and one space per zone. Points are coefficient records; zone and part
    // points are relative to their origins; edge codes as in
    // TOrvGeometricSpace::Boundary.
    void BuildFootprintZones(int NbZones, int NbOutline, int NbFloorParts,
                             std::span<const int> ZonePointCounts, std::span<const int> PartPointCounts,
                             std::span<const int> ZoneEdgeCodes, std::span<const int> OutlineEdgeCodes,
                             std::span<const rTOrvPointCoefficients> ZoneOrigins,
                             std::span<const rTOrvPointCoefficients> PartOrigins,
                             std::span<const rTOrvPointCoefficients> ZonePoints,
                             std::span<const rTOrvPointCoefficients> OutlinePoints,
                             std::span<const rTOrvPointCoefficients> PartPoints);
    // Spaces, surfaces and levels go.
    void ClearGeometry();

    void Vlist(TOrvvarList& sl) override;
    using TOrvObject::Vlist;

protected:
    // The stored dimensions, before any bound.
    double StoredLength1() const { return FLength1; }
    double StoredWidth1() const { return FWidth1; }
    double StoredLength2() const { return FLength2; }
    double StoredWidth2() const { return FWidth2; }
    double StoredEnd1() const { return FEnd1; }
    double StoredEnd2() const { return FEnd2; }
    double StoredOffSet1() const { return FOffSet1; }
    double StoredOffSet2() const { return FOffSet2; }
    double StoredOffSet3() const { return FOffSet3; }

    // The building's azimuth as a file geometry reads it.
    void SetAzimuth(double Value) { FAzimuth = Value; }
    // Every level from 0 to NbOfFloors (at least one) gets Sections
    // sections and no plenum.
    void SetPlainSections(int Sections);
    // The engine input lines of the geometry, which a file geometry reads.
    TStringList& OutIdfLines() { return slOutIdf; }
    // Values a file geometry reads.
    std::vector<rFloorDimValues> FFloorsDim;
    TOrvCalculationType FTypeOfCalc = TOrvCalculationType::ctUndefined;
    bool FOKLoad = false;
    bool FImportMaterials = false;

private:
    void AddPlenumPieces(TOrvGeometricSpace& Plenum, int Level, int NbZones,
                         std::span<const int> ZonePointCounts,
                         std::span<const rTOrvPointCoefficients> ZoneOrigins,
                         std::span<const rTOrvPointCoefficients> ZonePoints);
    double GetDrawLimit(int Index) const;
    bool DimensionEnabled(int Column) const;
    double Dimension(int Column, double Value) const;
    double EndDimension(int Column, double Value) const;
    void VlistLevels(TOrvvarList& sl);

    TOrvBuildingGeometryType FTypeOf = TOrvBuildingGeometryType::bgtUndefined;
    TOrvProject* FProject = nullptr;
    double FLength1 = 0.0;
    double FWidth1 = 0.0;
    int FNbOfFloors = 1;
    aTOrvOrientationValues FWindowToWallRatio{};
    double FWallsHeight = 0.0;
    double FPlenumHeight = 0.0;
    double FWidth2 = 0.0;
    double FOffSet1 = 0.0;
    double FOffSet2 = 0.0;
    double FOffSet3 = 0.0;
    double FEnd1 = 0.0;
    double FEnd2 = 0.0;
    double FLength2 = 0.0;
    TOrvBuildingZoneLayoutType FZoneLayout = TOrvBuildingZoneLayoutType::bzlUndefined;
    QString FFileName;
    bool FIsNonGeometric = false;
    double FUnderGroundHeight = 0.0;
    TOrvVerticesFrame FFrame;
    TOrvGeometricSpaces FGeometricSpaces;
    TOrvBuildingSurfacesView FSurfaces;
    TOrvCustomBuilding* FBuilding = nullptr;
    bool FDimensionsIP = false;
    double FMinDepth = 0.0;
    int FMode22 = -1;
    TOrvGeometricLevels FLevels;
    TOrvGeometricLevels FLevels2;
    bool FHaveBottomPlenum = false;
    double FAzimuth = 0.0;
    bool FGoQuellin = false;
    TStringList slOutIdf;
    std::vector<int> FNbOfSections;
    std::vector<int> FNbOfPlenumSections;
    std::vector<bool> FHavePlenumOnLevel;
    TOrvGeometryDrawing FDrawing{this};
};
