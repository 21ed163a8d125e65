#pragma once

#include "simulation/model/thermal_space.h"

// A thermal space of an EnergyPlus run: the geometry of the base in SI
// units (m, m², m²·K/W), its own tags, and its loads and systems passes
// written with the EnergyPlus library's sections.
class TOrvEPlusThermalSpace : public TOrvCustomThermalSpace
{
public:
    // Areas in m²; the area as the building model keeps it (ft²) stays
    // available for the shares of the building space.
    double GetArea() const override;
    double GetAreaIP() const override;
    double GetRoofArea() const override;
    double GetUnderGroundArea() const override;
    double GetSoilFloorArea() const override;
    // Lengths in m.
    double GetHeight() const override;
    double GetRoofDim() const override;
    double GetWallLengthDir(TOrvOrientation o) const override;
    double GetWallHeight() const override;
    double GetLength() const override;
    double GetWidth() const override;
    // Without geometry the base's values in m²; with one, the building
    // space's wall of that side, and that wall times the space's window
    // ratio of that side.
    double GetOutsideWallsArea(TOrvOrientation o) const override;
    double GetOutsideWindowsArea(TOrvOrientation o) const override;
    // In m²·K/W; a space without walls or floor factor reads the base's
    // 1000 converted.
    double GetPerimeterResistance() const override;
    double GetfloorMaterialRes() const override;
    // Without geometry the orientation code and the suffix; with one, the
    // section number of the geometric space.
    QString GetTag2() const override;
    // The loads tag, with "-BIS" for a space of a "bis" building space.
    QString GetTagSystems() const override;
    // Btu/h, the design load of its zone in the initialization output,
    // taken by position (eplus_thermal_space_results.cpp).
    double GetSimulatedPeakLoad(int Mode) const override;

    // The base's keys, the zone (the geometric space's own when it has
    // one), then the load sections of lighting, outlets, occupancy and
    // infiltration, cooking and process.
    void ExecuteLoad() override;
    // Nothing for a plenum whose system returns its air; else the base's
    // keys, the pool and exhaust sections and the system's zone section.
    void ExecuteSystem() override;

private:
    bool IsReturnPlenum() const;
    void ExecuteProcessLoads();
    void ExecuteCookingLoads();
    void ExecuteProcessEquipment();
};
