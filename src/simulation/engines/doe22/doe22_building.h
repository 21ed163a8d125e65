#pragma once

#include "simulation/engines/doe2/doe2_building.h"
#include "simulation/project/geometry/polygon_routines.h"

#include <vector>

// The building of one DOE-2.2 run: one input holds the whole building, the
// LOADS part written once and kept, each sizing pass and the final run
// appending the plant, the systems and one report block to it.
class TOrvDoe22Building : public TOrvDoe2Building
{
public:
    using TOrvDoe2Building::TOrvDoe2Building;

    // Per level of the geometry: its floor keys have been written.
    const std::vector<bool>& FloorDefined() const { return FFloorDefined; }
    void SetFloorDefined(int Level) { FFloorDefined.at(size_t(Level)) = true; }

    // Input (doe22_building_input.cpp) -----------------------------------
    using TOrvDoe2Building::WriteSectionHead;
    // "SECTION", for LOADS the header and "HEAD.1", then "HEAD.4".
    void WriteSectionHead(TOrvDoe2SectionType Section) override;
    // Nothing but for PLANT, which ends the whole input: the hourly-report
    // flags, "REPORT.0", the requests of each section, "FIN.0".
    void WriteSectionEnd(TOrvDoe2SectionType Section) override;
    // The end of the LOADS part: no engine run and no limit of spaces; the
    // text is kept, and the loops the building needs get their boilers and
    // chillers.
    void ExecuteRun() override;
    // The DOE-2 wishes, and a LOADS pass when some enabled system with
    // baseboards is zonal, single-zone or dual-duct.
    void InitAutoSize() override;
    // The sizing passes over the kept LOADS part, then the final input
    // starts again from it.
    void ExecuteSizingRuns() override;
    // The plant, the rule's keys and the systems appended to the LOADS
    // part, the report block, then one run; never an ECONOMICS section.
    void WriteInput(bool WithPlant, bool WithEconomics) override;
    // A DOE-2.2 geometry read from the file, with the file's constructions.
    void LoadGeometryFile(const QString& FileName) override;

    // Floors (doe22_building_floors.cpp) ---------------------------------
    // Without geometry, the geometry's keys in mode 0 and one "FLR";
    // otherwise each enabled level's polygon, the indoor layers unless the
    // materials are imported, then the plenums attached to systems.
    void WriteFloors() override;
    // A polygon of points given in metres, written in feet.
    void AddPolygon(const QString& Tag, const aTOrvxyzValues& Points);

    // Results (doe22_building_results.cpp) -------------------------------
    // Every error passes CheckEngineMessage and every warning
    // CheckEngineWarning; internal messages are not judged.
    bool CheckEngineMessages() override;
    // Always refused, with the engine error and the message.
    bool CheckEngineMessage(const QString& Text) override;
    // The engine's three hourly data files, each when it exists.
    void ReadResultFiles() override;
    // Outside temperature in °C, energy to kW, fuels to m³ or L by the
    // meter their titles name.
    void ConvertHourlyReports(int Mode) override;
    double GetSimulatedBoilerSize() const override;
    double GetSimulatedBoilerLoad() const override;
    double GetSimulatedEquipmentValue(const QString& Name, int Mode) const override;
    double GetSimulatedLoopRatedValue(TOrvWaterLoopType LoopKind, int Mode) const override;
    double GetDhwCorrection(int Energy) const override;
    double GetOverLoadedHours(int Mode) const override;
    bool GetCoolingTowerDualUse() const override;

    // The engine error every refused engine message adds.
    static constexpr int EngineError = 100060;

private:
    // One sizing pass of that auto-size mode over the kept LOADS part.
    void RunSizingPass(int Mode);
    void AttachPlenumSpaces();
    void WriteIndoorLayers();

    std::vector<bool> FFloorDefined;
};
