#pragma once

#include "framework/model/orv_object_list_of.h"
#include "simulation/model/building_space.h"

#include <array>

// Building spaces, owned (the building's list) or viewed (the lists of the
// HVAC systems), with their totals (areas in ft², powers in Btu/h). Each
// total is kept once computed, and computed again while it reads 0;
// ResetValues forgets them all.
class TOrvBuildingSpaceItems : public TOrvObjectItemsOf<TOrvCustomBuildingSpace>
{
public:
    TOrvCustomBuilding* Building() const { return FBuilding; }
    TOrvHvacCustomSystem* HvacSystem() const { return FHvacSystem; }

    void ResetValues();
    // The spaces' listings, then their totals.
    void Vlist(TOrvvarList& sl) override;
    // Every enabled space makes its thermal spaces.
    void AddThermalSpaces();
    // Every space's systems pass, in list order.
    void ExecuteSystem() const;
    // Names compared without regard to case, identifiers exactly.
    TOrvCustomBuildingSpace* FindSpaceFromName(const QString& Name) const;
    TOrvCustomBuildingSpace* ItemByXMLID(const QString& XMLID) const;

    // Neither dummy nor plenum spaces.
    double Area() const;
    void SetArea(double Value) { FArea = Value; }
    double PlenumsArea() const;
    double RoofArea() const;
    double FloorArea() const;
    double UGFloorArea() const;
    double UGWallsArea() const;
    double TotalFloorArea() const { return FloorArea() + UGFloorArea(); }
    // The totals a run information file gives back.
    void SetPlenumsArea(double Value) { FPlenumsArea = Value; }
    void SetRoofArea(double Value) { FRoofArea = Value; }
    void SetFloorArea(double Value) { FFloorArea = Value; }
    void SetUGFloorArea(double Value) { FUgFloorArea = Value; }
    void SetUGWallsArea(double Value) { FUgWallsArea = Value; }
    void SetDirWallsArea(TOrvOrientation o, double Value) { FWallsArea.at(static_cast<size_t>(o)) = Value; }
    void SetDirWindowsArea(TOrvOrientation o, double Value)
    {
        FWindowsArea.at(static_cast<size_t>(o)) = Value;
    }
    void SetProcessPower(int Source, double Value) { FProcessPower.at(static_cast<size_t>(Source)) = Value; }
    void SetCookingPower(int Energy, double Value) { FCookingPower.at(static_cast<size_t>(Energy)) = Value; }
    // North to west; 0 for another orientation.
    double DirWallsArea(TOrvOrientation o) const;
    double DirWindowsArea(TOrvOrientation o) const;
    double DirWindowToWallRatio(TOrvOrientation o) const;
    double WallsArea() const;
    double WindowsArea() const;
    double WindowToWallRatio() const;
    double AreaToFloorRatio() const;
    double AreaToRoofRatio() const;
    double RoofToFloorRatio() const;
    double FloorToAreaRatio() const;
    double RoofToAreaRatio() const;
    double FloorToRoofRatio() const;
    double ExhaustFlow() const;
    double ExhaustFlowToAreaRatio() const;
    // Heating sources 1 to 5 (electricity, hot water, natural gas, propane,
    // fuel oil); 0 for another.
    double ProcessPower(int Source) const;
    double TotalProcessPower() const;
    // Cooking energies 0 to 2 (electricity, natural gas, propane).
    double CookingPower(int Energy) const;
    // The shares of the fuel process power to move out of natural gas:
    // sources 3 to 5, adding up to 0.
    double ProcessEnergyTransfertRatio(int Source) const;
    bool NeedWaterLoop(TOrvWaterLoopType Loop) const;
    double AreaWaterLoop(TOrvWaterLoopType Loop) const;
    bool HasCooking() const;
    // Some space's cooling schedule needs its system's cooling function.
    bool HasCoolingSchedule() const;
    bool HasProcess() const;

protected:
    TOrvBuildingSpaceItems(TOwnership Ownership, TOrvCustomBuilding* Building, TOrvHvacCustomSystem* System);

private:
    // The sum of Value over the spaces that Take, kept in Cache.
    template <class TValue, class TTake> double Cached(double& Cache, TValue Value, TTake Take) const;
    template <class TValue> double Cached(double& Cache, TValue Value) const;

    mutable TOrvDirValues FWallsArea{};
    mutable TOrvDirValues FWindowsArea{};
    mutable double FFloorArea = 0;
    mutable double FRoofArea = 0;
    mutable double FArea = 0;
    mutable double FUgFloorArea = 0;
    mutable double FUgWallsArea = 0;
    mutable double FPlenumsArea = 0;
    mutable std::array<double, 3> FCookingPower{};
    mutable std::array<double, 6> FProcessPower{};
    TOrvHvacCustomSystem* FHvacSystem;
    TOrvCustomBuilding* FBuilding;
};

// The building's own spaces.
class TOrvBuildingSpaces : public TOrvObjectListOf<TOrvCustomBuildingSpace, TOrvBuildingSpaceItems>
{
public:
    explicit TOrvBuildingSpaces(TOrvCustomBuilding* Building);
};

// The spaces an HVAC system serves.
class TOrvBuildingSpacesView : public TOrvObjectViewOf<TOrvCustomBuildingSpace, TOrvBuildingSpaceItems>
{
public:
    TOrvBuildingSpacesView(TOrvCustomBuilding* Building, TOrvHvacCustomSystem* System);
};
