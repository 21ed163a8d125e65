#pragma once

#include "framework/model/orv_object_list_of.h"
#include "simulation/model/thermal_spaces.h"

// One orientation zone of a building space without geometry (areas in ft²,
// lengths in ft): the zoning fills it, the splitting cuts it into one to
// three thermal spaces. The EnergyPlus zone derives from it.
class TOrvCustomThermalZone : public TOrvObjectOfList
{
public:
    explicit TOrvCustomThermalZone(TOrvOrientation Direction, TOrvCustomBuildingSpace* Space = nullptr);

    TOrvCustomBuildingSpace* BuildingSpace() const { return FBuildingSpace; }
    void SetBuildingSpace(TOrvCustomBuildingSpace* Value) { FBuildingSpace = Value; }
    TOrvThermalSpacesView& ThermalSpaces() { return FThermalSpaces; }
    const TOrvThermalSpacesView& ThermalSpaces() const { return FThermalSpaces; }
    TOrvOrientation TypeOf() const { return FTypeOf; }

    double Area() const { return Farea; }
    void SetArea(double Value) { Farea = Value; }
    double FloorArea() const { return GetFloorArea(); }
    void SetFloorArea(double Value) { FfloorArea = Value; }
    double roofArea() const { return FroofArea; }
    void SetroofArea(double Value) { FroofArea = Value; }
    double Height() const { return FHeight; }
    void SetHeight(double Value) { FHeight = Value; }
    double WallHeight() const { return FwallHeight; }
    void SetWallHeight(double Value) { FwallHeight = Value; }
    double WallLengthDir(TOrvOrientation o) const { return FwallLengthDir.at(static_cast<size_t>(o)); }
    void SetWallLengthDir(TOrvOrientation o, double Value)
    {
        FwallLengthDir.at(static_cast<size_t>(o)) = Value;
    }
    const TOrvDirValues& WallLengths() const { return FwallLengthDir; }

    // Share of the space's zone area; 0 without a positive zone area.
    double AreaRatio() const;
    double Volume() const { return Farea * FHeight; }
    double Rst1() const { return Farea - FloorArea(); }
    double Rst2() const { return Farea - FloorArea() - FroofArea; }
    double WallLength() const;
    bool IsUnderGround() const;
    // The orientation caption in the interface language.
    QString Name() const;

    // The space's new thermal space, numbered and joined to this zone; none
    // when the space makes none.
    TOrvCustomThermalSpace* NewThermalSpace(int Number);
    // Cuts the zone into thermal spaces by floor and roof; 0 to 12 is the
    // case that applied.
    int SplitIntoSpaces();
    // Adds a's and b's values into this zone.
    void MergeFrom(const TOrvCustomThermalZone& a, const TOrvCustomThermalZone& b);

    bool GetEnabled() const override { return Farea > 0; }
    QString GetTag() const override;
    virtual double GetFloorArea() const { return FfloorArea; }
    // The zone's own keys after each of its spaces' loads pass; an engine's
    // zone that needs some writes them.
    virtual void ExecuteLoad() {}

    // Its values sorted, then its thermal spaces.
    void Vlist(TOrvvarList& sl) override;
    using TOrvObjectOfList::Vlist;

private:
    struct TPart
    {
        int Number;
        int Kind;
        double Area;
    };
    // Makes the spaces of a case in order; the last takes what remains.
    void MakeSpaces(int Case, std::initializer_list<TPart> Parts);

    double Farea = 0;
    double FfloorArea = 0;
    TOrvOrientation FTypeOf;
    double FHeight = 0;
    double FroofArea = 0;
    double FwallHeight = 0;
    TOrvDirValues FwallLengthDir{};
    TOrvCustomBuildingSpace* FBuildingSpace;
    TOrvThermalSpacesView FThermalSpaces;
};

// The 14 orientation zones of a building space, the zone at index i of
// direction i.
class TOrvThermalZones : public TOrvObjectListOf<TOrvCustomThermalZone>
{
public:
    explicit TOrvThermalZones(TOrvCustomBuildingSpace* Space);

    TOrvCustomBuildingSpace* BuildingSpace() const { return FBuildingSpace; }
    TOrvCustomThermalZone* Zone(TOrvOrientation Direction) const;

    // Makes the 14 zones and shares the space's area between them.
    void BuildThermalZones();
    // Splits every zone with area, in direction order (DOE-2.1: the
    // underground zone first).
    void AddSpaces();
    // The construction of each wall whose side zone, or the half-underground
    // zone, has wall length on that side.
    void ExecuteWalls() const;

private:
    // Merges a and b into t under the first rule (or the second one, for the
    // core and underground zones).
    void MergeThermalZones(TOrvOrientation a, TOrvOrientation b, TOrvOrientation t, bool SecondRule = false);

    TOrvCustomBuildingSpace* FBuildingSpace;
};
