#pragma once

#include "document/core/simulation_enumerations.h"
#include "framework/model/orv_object_list_of.h"
#include "simulation/model/sim_enums.h"

#include <QString>

class TOrvCustomBuildingSpace;
class TOrvCustomOutsideSurfaces;
class TOrvOutsideWindows;

// The codes of a surface type: its long tag ("EWALL"), short tag ("EW") and
// engine surface keyword ("EXTERIOR-WALL").
QString SurfaceTagOf(TOrvEnveloppeSurfaceType Type);
QString SurfaceTag2Of(TOrvEnveloppeSurfaceType Type);
QString SurfaceKeywordOf(TOrvEnveloppeSurfaceType Type);

// One surface of a building space's envelope (areas in ft²). A surface is
// made for a space, or by its list for one orientation; its tag is the code
// of its orientation.
class TOrvCustomOutsideSurface : public TOrvObjectOfList
{
public:
    TOrvCustomOutsideSurface(TOrvEnveloppeSurfaceType Type, TOrvCustomBuildingSpace* Space);
    TOrvCustomOutsideSurface(TOrvCustomOutsideSurfaces* Surfaces, TOrvOrientation Orientation);

    TOrvCustomBuildingSpace* BuildingSpace() const { return FBuildingSpace; }
    TOrvCustomOutsideSurfaces* Surfaces() const { return FSurfaces; }
    TOrvEnveloppeSurfaceType SurfaceType() const { return FSurfaceType; }
    TOrvOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TOrvOrientation Value) { FOrientation = Value; }

    double Area() const { return GetArea(); }
    void SetArea(double Value) { FArea = Value; }
    double Inclination() const { return FInclination; }
    void SetInclination(double Value) { FInclination = Value; }
    double Isolation() const { return FIsolation; }
    void SetIsolation(double Value) { FIsolation = Value; }
    double Resistance() const { return FResistance; }
    void SetResistance(double Value) { FResistance = Value; }
    double Conductivity() const { return FConductivity; }
    void SetConductivity(double Value) { FConductivity = Value; }
    double Density() const { return FDensity; }
    void SetDensity(double Value) { FDensity = Value; }
    double SpecificHeat() const { return FSpecificHeat; }
    void SetSpecificHeat(double Value) { FSpecificHeat = Value; }
    int IsolationType() const { return FIsolationType; }
    void SetIsolationType(int Value) { FIsolationType = Value; }

    // The stored factor; while it is 0 the project's factor of the surface
    // type and insulation type, kept once found.
    double ThermTransFac() const;
    void SetThermTransFac(double Value) { FThermTransFac = Value; }

    // Share of the list's area, else of the space's zone area, else 0.
    double AreaRatio() const;
    double IsolationTickness() const { return GetIsolationTickness(); }
    QString TagMat() const { return GetTagMat(); }
    QString SurfaceTag() const { return SurfaceTagOf(FSurfaceType); }
    QString SurfaceTag2() const { return SurfaceTag2Of(FSurfaceType); }

    bool GetEnabled() const override { return Area() > 0; }
    QString GetTag() const override;
    virtual double GetIsolationTickness() const;
    virtual double GetArea() const { return FArea; }
    virtual QString GetTagMat() const;

    // The surface's material into the engine input when it is enabled or
    // the caller overrides that: the base form, or the surface's layers
    // (GoSecondForm: a floor's layers only, in their second section).
    virtual void ExecuteMat(bool OverrideEnabled, bool GoSecondForm);
    // An enabled surface's construction, through the building.
    void ExecuteConst();
    // The surface's own section: its name (its building surface's tag in a
    // geometric space, else its short code followed by TagSect), type and
    // construction.
    void ExecuteSection(const QString& TagSect);

protected:
    // "Enabled", then sorted the keys every surface lists; sorting stays on.
    void ListSurfaceKeys(TOrvvarList& sl);
    bool Writes(bool OverrideEnabled) const { return OverrideEnabled || Enabled(); }
    // "LAY-" and "MAT-" followed by the material tag.
    QString LayerName() const;
    QString MaterialName() const;
    // The space's air films; 0 without a space.
    double HorizontalFilm() const;
    double VerticalFilm() const;

    TOrvCustomBuildingSpace* FBuildingSpace;

private:
    double FArea = 0;
    double FInclination = 90;
    double FIsolation = 0;
    double FResistance = 0;
    double FConductivity = 0;
    double FDensity = 0;
    double FSpecificHeat = 0;
    TOrvOrientation FOrientation = TOrvOrientation::oUndefined;
    TOrvEnveloppeSurfaceType FSurfaceType;
    mutable double FThermTransFac = 0;
    int FIsolationType = 0;
    TOrvCustomOutsideSurfaces* FSurfaces = nullptr;
};

// An exterior wall of one orientation.
class TOrvOutsideWall : public TOrvCustomOutsideSurface
{
public:
    TOrvOutsideWall(TOrvCustomOutsideSurfaces* Surfaces, TOrvOrientation Orientation);

    double Height() const { return FHeight; }
    void SetHeight(double Value) { FHeight = Value; }
    double InfiltrationFactor() const { return FInfiltrationFactor; }
    void SetInfiltrationFactor(double Value) { FInfiltrationFactor = Value; }
    // Area / height; 0 without height.
    double Length() const;

    bool GetEnabled() const override { return Length() > 0; }
    void ExecuteMat(bool OverrideEnabled, bool GoSecondForm) override;
    // Titled with its orientation; its list closes the node.
    void Vlist(TOrvvarList& sl) override;
    using TOrvCustomOutsideSurface::Vlist;

private:
    double FHeight = 0;
    double FInfiltrationFactor = 0;
};

// The windows of one orientation.
class TOrvOutsideWindow : public TOrvCustomOutsideSurface
{
public:
    TOrvOutsideWindow(TOrvCustomOutsideSurfaces* Surfaces, TOrvOrientation Orientation);

    TOrvGlassType GlassType() const { return FGlassType; }
    void SetGlassType(TOrvGlassType Value) { FGlassType = Value; }
    TOrvWindowType TypeOf() const { return FTypeOf; }
    void SetTypeOf(TOrvWindowType Value) { FTypeOf = Value; }
    double GlassConductance() const { return FGlassConductance; }
    void SetGlassConductance(double Value) { FGlassConductance = Value; }
    double CarsCoeff() const { return FCarsCoeff; }
    void SetCarsCoeff(double Value) { FCarsCoeff = Value; }

    // The window area as entered, whatever its wall.
    double StoredArea() const { return TOrvCustomOutsideSurface::GetArea(); }
    // The conductance of the glass (the project's for a library glass, else
    // the entered one) without the list's air film; 0 where a resistance is 0.
    double ComputedGlassConductance() const;
    // The list's factor times the glass's coefficient.
    double ShadingCoeff() const;

    // 0 beside an exterior wall of the same orientation that has no area.
    double GetArea() const override;
    void ExecuteMat(bool OverrideEnabled, bool GoSecondForm) override;
    // Titled with its orientation; its list closes the node.
    void Vlist(TOrvvarList& sl) override;
    using TOrvCustomOutsideSurface::Vlist;

private:
    const TOrvOutsideWindows* Windows() const;

    TOrvGlassType FGlassType = TOrvGlassType::gtUndefined;
    TOrvWindowType FTypeOf = TOrvWindowType::wtUndefined;
    double FGlassConductance = 0;
    double FCarsCoeff = 0;
};

class TOrvRoof : public TOrvCustomOutsideSurface
{
public:
    explicit TOrvRoof(TOrvCustomBuildingSpace* Space);

    TOrvRoofType TypeOf() const { return FTypeOf; }
    void SetTypeOf(TOrvRoofType Value) { FTypeOf = Value; }
    void ExecuteMat(bool OverrideEnabled, bool GoSecondForm) override;
    void Vlist(TOrvvarList& sl) override;
    using TOrvCustomOutsideSurface::Vlist;

private:
    TOrvRoofType FTypeOf = TOrvRoofType::rUndefined;
};

// The floor on soil.
class TOrvFloor : public TOrvCustomOutsideSurface
{
public:
    explicit TOrvFloor(TOrvCustomBuildingSpace* Space,
                       TOrvEnveloppeSurfaceType Type = TOrvEnveloppeSurfaceType::estSoilFloor);

    QString TagDir() const { return FTagDir; }
    void SetTagDir(const QString& Value) { FTagDir = Value; }
    void SetMaterialResistance(double Value) { FMaterialResistance = Value; }

    double InsideFilmRes() const { return GetInsideFilmRes(); }
    double MaterialResistance() const { return GetMaterialResistance(); }

    QString GetTagMat() const override;
    // The space's horizontal air film.
    virtual double GetInsideFilmRes() const;
    virtual double GetMaterialResistance() const { return FMaterialResistance; }
    void ExecuteMat(bool OverrideEnabled, bool GoSecondForm) override;
    void Vlist(TOrvvarList& sl) override;
    using TOrvCustomOutsideSurface::Vlist;

private:
    double FMaterialResistance = 0;
    QString FTagDir;
};

// The underground part of a space: its floor area and its walls below grade.
class TOrvUnderGround : public TOrvFloor
{
public:
    explicit TOrvUnderGround(TOrvCustomBuildingSpace* Space);

    void SetWallArea(double Value) { FWallArea = Value; }
    double WallHeight() const { return FWallHeight; }
    void SetWallHeight(double Value) { FWallHeight = Value; }
    // 0 while the part has no area.
    double WallArea() const;
    // 0 without a positive wall height.
    double WallLength() const;
    // 1000 without wall length or transmission factor.
    double PerimeterResistance() const;

    QString GetTagMat() const override { return SurfaceTag2(); }
    // The space's vertical air film.
    double GetInsideFilmRes() const override;
    // What the perimeter resistance leaves once the vertical film, 12 inches
    // of concrete wall and 12 inches of soil are taken off; at least 0.01.
    double GetMaterialResistance() const override;
    // The floor's listing, then its walls' figures after the closed node.
    void Vlist(TOrvvarList& sl) override;

private:
    double FWallArea = 0;
    double FWallHeight = 0;
};

// The surfaces of one type of a space, owned, found by orientation.
class TOrvCustomOutsideSurfaces : public TOrvObjectListOf<TOrvCustomOutsideSurface>
{
public:
    TOrvCustomOutsideSurfaces(TOrvCustomBuildingSpace* Space, TOrvEnveloppeSurfaceType Type);

    TOrvCustomBuildingSpace* BuildingSpace() const { return FBuildingSpace; }
    TOrvEnveloppeSurfaceType SurfaceType() const { return FSurfaceType; }
    QString SurfaceTag() const { return FSurfaceTag; }
    double Area() const;
    // The first surface of the orientation; none without.
    TOrvCustomOutsideSurface* GetByOrientation(TOrvOrientation Orientation) const;
    // Every surface's material (base rule) or construction, in list order.
    void ExecuteMat() const;
    void ExecuteConst() const;
    // The list's listing, then one level deeper its totals; closes both.
    void Vlist(TOrvvarList& sl) override;

protected:
    // The totals a kind of list adds to the common ones, sorted.
    virtual void ListTotals(TOrvvarList& /*sl*/) const {}

private:
    TOrvCustomBuildingSpace* FBuildingSpace;
    TOrvEnveloppeSurfaceType FSurfaceType;
    QString FSurfaceTag;
};

// The four exterior walls, north, east, south and west; height, insulation
// and infiltration factor set on the list go to every wall.
class TOrvOutsideWalls : public TOrvCustomOutsideSurfaces
{
public:
    explicit TOrvOutsideWalls(TOrvCustomBuildingSpace* Space);

    double Height() const { return FHeight; }
    void SetHeight(double Value);
    double Isolation() const { return FIsolation; }
    void SetIsolation(double Value);
    double InfiltrationFactor() const { return FInfiltrationFactor; }
    void SetInfiltrationFactor(double Value);
    double Length() const;
    // The wall of the orientation (north to west); none for another.
    TOrvOutsideWall* Wall(TOrvOrientation Orientation) const;

protected:
    void ListTotals(TOrvvarList& sl) const override;

private:
    double FHeight = 0;
    double FIsolation = 0;
    double FInfiltrationFactor = 0;
};

// The windows of undefined orientation, then north, east, south and west.
class TOrvOutsideWindows : public TOrvCustomOutsideSurfaces
{
public:
    explicit TOrvOutsideWindows(TOrvCustomBuildingSpace* Space);

    double AirFilmRes() const { return FAirFilmRes; }
    void SetAirFilmRes(double Value) { FAirFilmRes = Value; }
    double ShadingCoefFactor() const { return FShadingCoefFactor; }
    void SetShadingCoefFactor(double Value) { FShadingCoefFactor = Value; }
    TOrvOutsideWindow* Window(TOrvOrientation Orientation) const;

protected:
    void ListTotals(TOrvvarList& sl) const override;

private:
    double FAirFilmRes = 0;
    double FShadingCoefFactor = 0;
};
