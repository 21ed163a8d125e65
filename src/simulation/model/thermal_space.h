#pragma once

#include "framework/base/sim_types.h"
#include "framework/model/orv_object.h"
#include "simulation/model/sim_enums.h"

#include <QString>

#include <array>

class IOrvCalculation;
class IOrvGeometricSpace;
class TOrvCustomBuilding;
class TOrvCustomBuildingSpace;
class TOrvCustomThermalZone;
class TOrvThermalSpaceItems;

// A value by orientation, indexed by TOrvOrientation 0 to 4; only north to
// west (1 to 4) carry values.
using TOrvDirValues = std::array<double, 5>;

// Feet in one metre and square feet in one square metre, as the geometry
// converts.
inline constexpr double FeetPerMetre = 3.2808398950130000001;
inline constexpr double SquareFeetPerSquareMetre = 10.763910416708912862;

// The smallest space the engine input knows: one per geometric space of a
// geometric building, else one per piece of an orientation zone of a
// building space. Every value derives from its building space, its zone or
// its geometric space (lengths in ft, areas in ft², flows in cfm). The
// engine thermal spaces derive from it and answer the simulated values.
class TOrvCustomThermalSpace : public TOrvObjectOfList
{
public:
    TOrvCustomThermalSpace();

    TOrvCustomBuildingSpace* BuildingSpace() const { return FBuildingSpace; }
    void SetBuildingSpace(TOrvCustomBuildingSpace* Value) { FBuildingSpace = Value; }
    TOrvCustomThermalZone* ThermalZone() const { return FThermalZone; }
    void SetThermalZone(TOrvCustomThermalZone* Value) { FThermalZone = Value; }
    TOrvCustomBuilding* Building() const { return FBuilding; }
    void SetBuilding(TOrvCustomBuilding* Value) { FBuilding = Value; }
    // The list the simulated load ratios are taken against.
    TOrvThermalSpaceItems* Spaces() const { return FSpaces; }
    void SetSpaces(TOrvThermalSpaceItems* Value) { FSpaces = Value; }
    TOrvHeatingSource ProcessEnergySource() const { return FProcessEnergySource; }
    void SetProcessEnergySource(TOrvHeatingSource Value) { FProcessEnergySource = Value; }
    int GetRefNo() const override { return FrefNo; }
    int TypeZ() const { return FTypeZ; }
    void SetTypeZ(int Value) { FTypeZ = Value; }
    TOrvOrientation TypeOf() const { return FTypeOf; }
    void SetTypeOf(TOrvOrientation Value) { FTypeOf = Value; }
    int CaseNo() const { return FCaseNo; }
    void SetCaseNo(int Value) { FCaseNo = Value; }
    double VavBoxRatio() const { return FVavBoxRatio; }
    void SetVavBoxRatio(double Value) { FVavBoxRatio = Value; }
    double AreaVavBoxRatio() const { return FAreaVavBoxRatio; }
    void SetAreaVavBoxRatio(double Value) { FAreaVavBoxRatio = Value; }
    void SetArea(double Value) { FArea = Value; }
    void SetRoofDim(double Value) { FRoofDim = Value; }
    void SetTypeOfZone(TOrvThermalSpaceType Value) { FTypeOfZone = Value; }
    void SetWallLength(double Value) { FWallLength = Value; }
    void SetAltName(const QString& Value) { FAltName = Value; }
    // Capped at 99999999 Btu/h.
    double BaseBoardRating() const;
    void SetBaseBoardRating(double Value) { FBaseBoardRating = Value; }
    double OutsideWindowsArea(TOrvOrientation o) const { return FOutsideWindowsArea.at(Side(o)); }
    void SetOutsideWindowsArea(TOrvOrientation o, double Value) { FOutsideWindowsArea.at(Side(o)) = Value; }
    double WallLengthDir(TOrvOrientation o) const { return GetWallLengthDir(o); }
    void SetWallLengthDir(TOrvOrientation o, double Value) { FWallLengthDir.at(Side(o)) = Value; }

    // Where the space lies.
    bool IsNonGeometric() const;
    IOrvGeometricSpace* GeometricSpace() const { return GetGeometricSpace(); }
    int GlobalIdex() const;
    int Idex() const;

    double Area() const { return GetArea(); }
    double AreaIP() const { return GetAreaIP(); }
    double AreaRatio() const { return GetAreaRatio(); }
    double Volume() const { return Area() * Height(); }
    double Height() const { return GetHeight(); }
    double Length() const { return GetLength(); }
    double Width() const { return GetWidth(); }
    double WallHeight() const { return GetWallHeight(); }
    // The stored length, else the four lengths added and kept.
    double WallLength() const;
    double OutsideWallsArea(TOrvOrientation o) const { return GetOutsideWallsArea(o); }
    double WindowToWallRatio(TOrvOrientation o) const;
    bool HaveOutsideWalls(TOrvOrientation o) const { return OutsideWallsArea(o) > 0; }
    double RoofArea() const { return GetRoofArea(); }
    double RoofDim() const { return GetRoofDim(); }
    double SoilFloorArea() const { return GetSoilFloorArea(); }
    double UnderGroundArea() const { return GetUnderGroundArea(); }
    TOrvThermalSpaceType TypeOfZone() const;
    bool HaveSoilFloor() const;
    bool HaveRoof() const;
    bool HaveUnderGround() const;
    bool IsUnderGround() const;
    bool IsPlenum() const;
    bool HaveNoWalls() const { return WallLength() == 0; }
    bool IsInternal() const { return HaveNoWalls(); }
    bool HaveInfiltration() const { return !HaveNoWalls(); }
    bool HaveWindows() const;

    // Thermal values of the floor and perimeter.
    double InsideFilmRes() const { return GetInsideFilmRes(); }
    double PerimeterResistance() const { return GetPerimeterResistance(); }
    // 1 / perimeter resistance within [0.0001, 20].
    double FloorConductance() const;
    double floorMaterialRes() const { return GetfloorMaterialRes(); }
    // Air changes an hour; under 0.001 reads 0.
    double Infiltration() const;

    // Flows (cfm) and loads.
    double ExhaustFlow() const { return GetExhaustFlow(); }
    bool HaveExhaustFlow() const { return ExhaustFlow() > 0; }
    double OutsideAirFlow() const;
    double OutsideAirFlowRec() const { return GetOutsideAirFlowRec(); }
    double MinOutsideAir() const { return GetMinOutsideAir(); }
    double MinOutsideAirArea() const { return GetMinOutsideAirArea(); }
    double ProcessPower() const { return GetProcessPower(); }
    QString ProcessSource() const { return GetProcessSource(); }
    QString SourceFuelMeter() const;
    QString SourceElecMeter() const;
    double SimulatedPeakLoad(int Mode) const { return GetSimulatedPeakLoad(Mode); }
    // Share of the list's total peak load; 0 without list or total.
    double SimulatedLoadRatio(int Mode) const;
    double ThrottlingRange() const { return GetThrottlingRange(); }

    // Names and tags.
    QString Suf() const { return GetSuf(); }
    QString Name() const { return GetName(); }
    QString AltName() const;
    QString TagLoads() const { return GetTagLoads(); }
    QString TagSystems() const { return GetTagSystems(); }
    QString Tag2() const { return GetTag2(); }

    virtual double GetArea() const { return FArea; }
    virtual double GetAreaIP() const { return FArea; }
    virtual double GetAreaRatio() const;
    virtual double GetExhaustFlow() const;
    virtual double GetfloorMaterialRes() const;
    virtual double GetHeight() const;
    virtual double GetInsideFilmRes() const;
    virtual double GetLength() const;
    virtual double GetMinOutsideAir() const;
    virtual double GetMinOutsideAirArea() const;
    virtual QString GetName() const;
    virtual double GetOutsideAirFlowRec() const;
    virtual double GetOutsideWindowsArea(TOrvOrientation o) const { return OutsideWindowsArea(o); }
    virtual double GetOutsideWallsArea(TOrvOrientation o) const;
    virtual double GetPerimeterResistance() const;
    virtual double GetProcessPower() const;
    virtual QString GetProcessSource() const;
    virtual double GetRoofArea() const;
    virtual double GetRoofDim() const;
    virtual double GetSimulatedPeakLoad(int /*Mode*/) const { return 0; }
    virtual QString GetTag2() const;
    virtual QString GetTagLoads() const;
    virtual QString GetTagSystems() const;
    virtual double GetThrottlingRange() const { return 0; }
    virtual double GetUnderGroundArea() const;
    virtual double GetWallHeight() const;
    virtual double GetWallLengthDir(TOrvOrientation o) const { return FWallLengthDir.at(Side(o)); }
    virtual double GetWidth() const;
    virtual QString GetSuf() const;
    virtual IOrvGeometricSpace* GetGeometricSpace() const;
    virtual double GetSoilFloorArea() const;
    // The loads pass: the space's keys into the engine input, then its
    // zone's.
    virtual void ExecuteLoad();
    // The systems pass: the space's keys for the system that serves it.
    virtual void ExecuteSystem();

    // Its values sorted under its name, then its building space and zone.
    void Vlist(TOrvvarList& sl) override;
    using TOrvObjectOfList::Vlist;

private:
    // Index of a side; any other orientation reads the unused entry 0.
    static size_t Side(TOrvOrientation o);
    const IOrvCalculation* Calculation() const;
    // "-" + building-space number + "-" + orientation code + suffix.
    QString NonGeometricTag() const;

    double FArea = 0;
    double FAreaVavBoxRatio = 0;
    double FBaseBoardRating = 0;
    TOrvCustomBuilding* FBuilding = nullptr;
    TOrvCustomBuildingSpace* FBuildingSpace = nullptr;
    int FCaseNo = -1;
    TOrvDirValues FOutsideWindowsArea{};
    TOrvHeatingSource FProcessEnergySource = TOrvHeatingSource::hsNaturalGas;
    double FRoofDim = 0;
    TOrvThermalSpaceItems* FSpaces = nullptr;
    TOrvCustomThermalZone* FThermalZone = nullptr;
    TOrvOrientation FTypeOf = TOrvOrientation::oUndefined;
    TOrvThermalSpaceType FTypeOfZone = TOrvThermalSpaceType::tstUndefined;
    int FTypeZ = -1;
    double FVavBoxRatio = 1.0;
    mutable double FWallLength = 0;
    TOrvDirValues FWallLengthDir{};
    QString FAltName;
};
