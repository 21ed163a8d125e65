#pragma once

#include "framework/base/string_list.h"
#include "simulation/model/sim_enums.h"

#include <QString>

class TOrvCustomBuilding;
class TOrvvarList;

// One space of a building geometry (lengths in metres, areas in square
// metres). The geometries live above the model (simulation/project).
class IOrvGeometricSpace
{
public:
    virtual ~IOrvGeometricSpace() = default;

    virtual QString Tag() const = 0;
    // "-" + level number + "-" + section number.
    virtual QString GetSuffix() const = 0;
    virtual QString AlternateName() const = 0;
    virtual int LevelNo() const = 0;
    // The index of the zone description its building space reads.
    virtual int IdxSpace() const = 0;
    virtual void SetIdxSpace(int Value) = 0;
    virtual int SortNumber() const = 0;
    virtual bool IsPlenum() const = 0;
    virtual bool IsUnderGround() const = 0;
    virtual bool HaveRoof() const = 0;
    virtual double Height() const = 0;
    virtual double Area() const = 0;
    // Area when the space has a roof, a soil floor or lies underground,
    // else 0.
    virtual double GetRoofArea() const = 0;
    virtual double GetSoilFloorArea() const = 0;
    virtual double GetUnderGroundArea() const = 0;
    virtual double GetLength() const = 0;
    virtual double GetWidth() const = 0;
    // The tag of its first building surface of the type; empty without one.
    virtual QString SurfaceTagOfType(TOrvEnveloppeSurfaceType Type) const = 0;
    // Links the building space of the same index and takes the thermal
    // space it makes as its own.
    virtual void AddThermalSpace() = 0;
};

// The geometry of a simulated building.
class IOrvBuildingGeometry
{
public:
    virtual ~IOrvBuildingGeometry() = default;

    // A geometry type is set.
    virtual bool GetIsDefined() const = 0;
    // The building has no geometry of its own.
    virtual bool IsNonGeometric() const = 0;
    // Only the geometry types that bring their own materials answer true.
    virtual bool GetImportMaterials() const = 0;
    virtual void Execute() = 0;
    virtual void ExecuteSum() = 0;
    // Links each surface to the one on its other side.
    virtual void ExecuteOutsideBoundary() = 0;
    virtual void ExecuteInput() = 0;
    virtual void LoadVar(const TStringList& List) = 0;
    // Bounds 0 to 3: x from 0 to 1, y from 2 to 3.
    virtual double Bound(int Index) const = 0;
    virtual int GeometricSpaceCount() const = 0;
    virtual IOrvGeometricSpace* GeometricSpace(int Index) const = 0;
    virtual TOrvCustomBuilding* Building() const = 0;
    virtual void SetBuilding(TOrvCustomBuilding* Value) = 0;
    virtual void Vlist(TOrvvarList& sl) = 0;
};

// The order in which a geometry sorts its spaces: ascending SortNumber;
// -1, 0 or 1.
inline int CompareGeometricSpaces(const IOrvGeometricSpace& A, const IOrvGeometricSpace& B)
{
    return A.SortNumber() < B.SortNumber() ? -1 : A.SortNumber() > B.SortNumber() ? 1 : 0;
}
