#pragma once

#include "framework/model/orv_object_list_of.h"
#include "simulation/project/geometry/absolute_bounds.h"
#include "simulation/project/geometry/building_surface.h"

#include <array>
#include <memory>

// A list of building surfaces: the surfaces a space owns, the windows set
// in a wall, or the geometry's view of every surface. Its sum gives counts
// and areas per surface type and the bounds of the whole.
class TOrvBuildingSurfaces : public TOrvObjectItemsOf<TOrvCustomBuildingSurface>, public TOrvAbsoluteBounds
{
public:
    TOrvCustomBuildingGeometry* Geometry() const { return FGeometry; }
    TOrvGeometricSpace* GeometricSpace() const { return FGeometricSpace; }
    TOrvCustomBuildingSurface* BuildingSurface() const { return FBuildingSurface; }

    int NbOfItems(TOrvEnveloppeSurfaceType Type) const { return FNbOfItems[Index(Type)]; }
    double AreaOfItems(TOrvEnveloppeSurfaceType Type) const { return FAreaOfItems[Index(Type)]; }
    // Counts a surface of that type as soon as it is made.
    void RaiseNbOfItems(TOrvEnveloppeSurfaceType Type) { ++FNbOfItems[Index(Type)]; }
    int NbOfWalls() const;
    int NbOfWindows() const;
    int NbOfBottoms() const;
    int NbOfTops() const;
    bool HaveRoofWithWindows() const { return FHaveRoofWithWindows; }
    bool HaveSlopingRoof() const { return FHaveSlopingRoof; }

    // Some surface of that type is adiabatic.
    bool HasAdiabatic(TOrvEnveloppeSurfaceType Type) const;
    // The surfaces of that type, in order.
    std::unique_ptr<TOrvBuildingSurfacesView> GetItemsList(TOrvEnveloppeSurfaceType Type) const;
    // The first surface of that type whose space lies on Level (-1: any)
    // and in Section (-1: any, -2: any above 0, -3: 0) and whose RefNo is
    // RefNo (-1: any).
    TOrvCustomBuildingSurface* FindItem(TOrvEnveloppeSurfaceType Type, int Level, int RefNo,
                                        int Section) const;
    // By name or alternative name, without regard to case; estUndefined
    // takes any type.
    TOrvCustomBuildingSurface*
    FindItem(const QString& Name,
             TOrvEnveloppeSurfaceType Type = TOrvEnveloppeSurfaceType::estUndefined) const;
    TOrvCustomBuildingSurface*
    FindItemByAltName(const QString& AltName,
                      TOrvEnveloppeSurfaceType Type = TOrvEnveloppeSurfaceType::estUndefined) const;
    TOrvCustomBuildingSurface* FindItem(TOrvEnveloppeSurfaceType Type, TOrvOrientation Direction) const;

    // Bounds, counts and areas again, then the same for each surface's windows.
    void ExecuteSum();
    // Each surface's layers, keys, library section and vertices.
    void ExecuteLoad() const;
    // Links every surface to the one on its other side.
    void ExecuteOutsideBoundary();

    void Vlist(TOrvvarList& sl) override;

protected:
    // The owner is a geometry, a space or a wall.
    TOrvBuildingSurfaces(TOwnership cOwnership, TOrvCustomBuildingGeometry* cGeometry,
                         TOrvGeometricSpace* cGeometricSpace, TOrvCustomBuildingSurface* cBuildingSurface);

private:
    static std::size_t Index(TOrvEnveloppeSurfaceType Type) { return static_cast<std::size_t>(Type); }
    // The first surface of that type (estUndefined: any) whose text Read
    // equals Text without regard to case.
    TOrvCustomBuildingSurface* FindByText(const QString& Text, TOrvEnveloppeSurfaceType Type,
                                          QString (TOrvCustomBuildingSurface::*Read)() const) const;
    void SumOwn();

    TOrvGeometricSpace* FGeometricSpace = nullptr;
    TOrvCustomBuildingGeometry* FGeometry = nullptr;
    TOrvCustomBuildingSurface* FBuildingSurface = nullptr;
    std::array<int, EnveloppeSurfaceTypeCount> FNbOfItems{};
    std::array<double, EnveloppeSurfaceTypeCount> FAreaOfItems{};
    bool FHaveRoofWithWindows = false;
    bool FHaveSlopingRoof = false;
};

// The surfaces a space owns.
class TOrvOwnedBuildingSurfaces : public TOrvObjectListOf<TOrvCustomBuildingSurface, TOrvBuildingSurfaces>
{
public:
    using TOrvObjectListOf::TOrvObjectListOf;
};

// Surfaces owned by their spaces: the geometry's and the windows of a wall.
class TOrvBuildingSurfacesView : public TOrvObjectViewOf<TOrvCustomBuildingSurface, TOrvBuildingSurfaces>
{
public:
    using TOrvObjectViewOf::TOrvObjectViewOf;
};
