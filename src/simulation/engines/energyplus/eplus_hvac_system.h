#pragma once

#include "simulation/model/hvac_system.h"

class TOrvEplusExpandFile;

// An HVAC system of an EnergyPlus run. In the first stage it writes template
// values and the library section of its kind, whose HVAC templates the
// engine expands; in the second it edits the expanded objects, found by the
// names the expansion derives from the system's tag and its zones, to model
// what the templates cannot. An object an edit needs that is missing, or
// shorter than the field it addresses, is passed over; the other edits run.
class TOrvEplusHvacSystem : public TOrvHvacCustomSystem
{
public:
    TOrvEplusHvacSystem(TOrvCustomBuilding* Building, TOrvHvacSystemType SubType,
                        TOrvHvacSystemType TypeOfSys);

    // Serves a building space, or is a multizone make-up air unit.
    bool GetEnabled() const override;
    // The parts, the systems pass of the served spaces (or of the spaces a
    // make-up unit supplies), then the section of the kind; a baseboard
    // system under a multizone make-up unit writes nothing, and a system
    // under one writes no section of its own.
    void Execute() override;
    // The base's settings; the thermal spaces' baseboards reset; the
    // plenum's geometric space named for the return air.
    void AdjustSettings() override;
    // The cooling coil kind, the ventilation flows and the indirect make-up
    // air zones ("Z4i").
    void ExecuteEngineKeys() override;
    // The edits of the calculation's expanded input, in their fixed order;
    // nothing without an EnergyPlus calculation.
    void ExecuteExpanded() override;
    void ExecuteExpanded(TOrvEplusExpandFile& File);
    // The type number, with the heat pump's, the make-up unit's or the
    // supplying make-up unit's marks.
    QString GetNameSection() const override;
    // Variable-volume multizone, baseboard and water-loop heat-pump systems.
    bool GetGoAutoSize() const override;
    // "None", "SingleSpeedDX", "ChilledWater", "TwoSpeedDX" or "".
    QString GetCoolingCoilKind() const;

protected:
    void ExecuteBaseBoard() override;
    void ExecuteTerminalUnits() override;
    void ExecuteWaterLoopHeatPump() override;
    void ExecuteSingleZone() override;
    // Dual ducts are edited in the expanded input only.
    void ExecuteDualDuct() override {}
    void ExecuteSysAm() override;

private:
    int CoolingCoilKindIndex() const;
    // The supply limits in °C.
    double CoolingLimit() const;
    double HeatingLimit() const;
    // The warmest of the lowest cooling set points of the spaces this system
    // and those it supplies serve, in °C, at least 0 °F.
    double LargestMinimumCoolingSetPoint() const;
    void ExecutePoolExpanded(TOrvEplusExpandFile& File) const;
    void ExecuteReturnFanExpanded(TOrvEplusExpandFile& File) const;
    void ExecutePackagedTerminalsExpanded(TOrvEplusExpandFile& File) const;
    void ExecuteDualDuctExpanded(TOrvEplusExpandFile& File) const;
    void ExecuteSingleZoneReheatExpanded(TOrvEplusExpandFile& File) const;
    void ExecuteRefrigerationExpanded(TOrvEplusExpandFile& File) const;
    void ExecuteSetPointsExpanded(TOrvEplusExpandFile& File, double Warmest) const;
    void ExecuteSizingExpanded(TOrvEplusExpandFile& File, double Warmest) const;
    void ExecuteCoilCapacityExpanded(TOrvEplusExpandFile& File) const;
};
