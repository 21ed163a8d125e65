// The input side of an EnergyPlus building: the rules applied, the first
// stage of each pass written from the library's sections, and the pass run
// in its two engine steps.
#include "framework/base/file_utils.h"
#include "simulation/engines/energyplus/eplus_building.h"
#include "simulation/engines/energyplus/eplus_calculation.h"
#include "simulation/engines/energyplus/eplus_extractor.h"
#include "simulation/engines/energyplus/eplus_plant.h"
#include "simulation/engines/energyplus/eplus_plant_heat_pump_loop.h"
#include "simulation/engines/energyplus/eplus_types.h"
#include "simulation/model/building_space.h"
#include "simulation/model/building_spaces.h"
#include "simulation/model/central_plant.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/heat_rejection.h"
#include "simulation/model/hvac_systems.h"
#include "simulation/model/plant_assignment.h"
#include "simulation/model/plant_equipments_list.h"
#include "simulation/project/custom_extractor.h"
#include "simulation/project/design_days.h"
#include "simulation/project/eplus_expand_file.h"
#include "simulation/project/geometry/building_geometry.h"
#include "simulation/project/rules/custom_rule.h"
#include "simulation/project/sim_project.h"

#include <QFile>

namespace
{

// The extraction mode of the sizing pass's results.
constexpr int SizingExtractMode = 0;
// Fewer building spaces than this are simulated zone by zone.
constexpr int ZoneReportSpaces = 6;

QString YesNo(bool Value)
{
    return Value ? QStringLiteral("Yes") : QStringLiteral("No");
}

}  // namespace

void TOrvEplusBuilding::ExecuteInput()
{
    TOrvCustomBuilding::ExecuteInput();
    InitAutoSize();
    // Sizing of the systems or geothermal equipment brings the extra pass. The plant's own sizing
    // wish, set by InitAutoSize, does not bring it by itself.
    const bool sizes = GoAutoSize(TOrvDoe2SectionType::dstSYSTEMS) || Plant().Equipments().HaveGeothermy();
    SetAutoSizeMode(sizes ? 2 : -1);
    TOrvCustomCalculation& calculation = EplusCalculation();
    calculation.InitInputFile(true);
    auto* rule = dynamic_cast<TOrvCustomRule*>(Rule());
    // The rules are applied once, before the geometry and both passes, so the two inputs are
    // written from the same settings; only the rule's systems and plant step below runs between
    // the passes.
    if (rule != nullptr) {
        rule->SetBuildingRules(this);
        rule->SetHvacSystemsTypeRules();
        rule->SetBuildingSpacesRules();
        rule->SetHvacSystemsRules();
        rule->SetPlantAssignmentRules();
        rule->SetPlantRules();
    }
    ExecuteGeometry();
    // A failed geometry ends here, before either pass is written or run.
    if (!Calculation()->RunOK())
        return;
    Plant().Execute0();
    if (IsAutoSize()) {
        // The sizing results must be extracted before the simulated systems are made from them,
        // and those must exist before the rule sets systems and plant. A failed sizing run stops
        // here, so the final pass never starts from missing sizes.
        WriteAndRun(0);
        if (auto* extractor = dynamic_cast<TOrvCustomExtractor*>(Extractor1()))
            extractor->Extract(SizingExtractMode);
        ExecuteSimulatedSystems();
        if (!Calculation()->RunOK())
            return;
        if (rule != nullptr)
            rule->SetSystemsPlantRules();
        // The mode changes before the input restarts, because the header and the expanded edits of
        // the final pass both ask IsAutoSize.
        SetAutoSizeMode(-1);
        calculation.InitInputFile(true);
        // The restart drops the plant's heads of the sizing pass: the final
        // input is to stand alone.
        Plant().Execute0();
    }
    WriteAndRun(1);
}

void TOrvEplusBuilding::WriteAndRun(int Pass)
{
    ExecuteHeader();
    ExecuteRunPeriods();
    ExecuteHeadEnd();
    ExecuteLoads();
    HvacSystems().Execute();
    PlantAssignment().Execute();
    Plant().Execute();
    // The energies in use are looked up after the loads, systems and plant have been executed and
    // before the engine options, which write a switch for each energy.
    FindUsedEnergies(true);
    SetHourlyReports();
    ExecuteEngineOptions(0);
    // The input has to be saved before RunCalculation, whose engine steps work on files.
    EplusCalculation().SaveInputFile();
    EngineInputFile().SaveTot(GetFileName());
    RunCalculation(Pass);
}

void TOrvEplusBuilding::RunCalculation(int Pass)
{
    TOrvCustomCalculation& calculation = EplusCalculation();
    // Each pass takes two consecutive step numbers: 0 and 1 for sizing, 2 and 3 for the final
    // pass. The even step expands the input and the odd one simulates it, so the edits must fall
    // between them.
    calculation.Run(2 * Pass);
    const auto* project = dynamic_cast<const TOrvProject*>(Project());
    if (project == nullptr || project->InputFileMode() == 0)
        ExecuteExpanded();
    calculation.Run(2 * Pass + 1);
    const QString file = GetFileName();
    const QString input = calculation.InputFileExt();
    // The order matters: the written input has to leave its name before the expanded one takes it,
    // or it would be overwritten. The leftover "run" copy is removed last.
    MoveFileByCopy(file + input, file + QStringLiteral("tem") + input);
    MoveFileByCopy(file + calculation.IntermFileExt(), file + input);
    QFile::remove(file + QStringLiteral("run") + input);
}

void TOrvEplusBuilding::ExecuteExpanded()
{
    auto* calculation = dynamic_cast<TOrvEplusCalculation*>(&EplusCalculation());
    if (calculation == nullptr)
        return;
    TOrvEplusExpandFile& expanded = calculation->Expand();
    expanded.SetBuilding(this);
    // Without the expansion's output there is nothing to edit, and nothing
    // is written in its place.
    if (!QFile::exists(expanded.GetFileName()))
        return;
    // The expanded input is executed first, then edited by the systems, the heat-pump loop and the
    // plant. Save comes once, after the last edit, so that the simulation step sees them all.
    expanded.Execute();
    HvacSystems().ExecuteExpanded();
    // The sizing pass's own initialization output is yet to come: one held
    // now is from an earlier run.
    const TOrvEplusExtractor* extractor = IsAutoSize() ? nullptr : EplusExtractor();
    ExecuteGroundSourceHeatPumpLoop(*this, expanded, extractor != nullptr ? extractor->Eio() : nullptr);
    if (auto* plant = dynamic_cast<TOrvEplusPlant*>(&Plant()))
        plant->ExecuteExpanded(expanded);
    expanded.Save();
}

void TOrvEplusBuilding::ExecuteHeader()
{
    TOrvCustomBuilding::ExecuteHeader();
    TOrvInputFile& input = EngineInputFile();
    // A heat-pump water loop turns the plant on even when NeedPlant says no.
    input.addText(QStringLiteral("plant"),
                  YesNo(NeedPlant() || GetNeedWaterLoop(TOrvWaterLoopType::wltHeatPump)));
    // This is "No" in the sizing pass and "Yes" in the final one, so the autosize mode must be set
    // before the header is written.
    input.addText(QStringLiteral("wfile"), YesNo(!IsAutoSize()));
    const auto* geometry = dynamic_cast<const TOrvCustomBuildingGeometry*>(Geometry());
    input.addValue(QStringLiteral("wcoord"), geometry != nullptr && geometry->WorldCoordinates());
    input.AddSection(QStringLiteral("HEAD.1"), false);
}

void TOrvEplusBuilding::ExecuteHeadEnd()
{
    auto* project = dynamic_cast<TOrvProject*>(Project());
    // The section is added inside the loop so that it follows each mode's design days; without a
    // project it is still added twice.
    for (int mode : {0, 1}) {
        if (project != nullptr)
            project->DesignDays().ExecuteMode(mode);
        EngineInputFile().AddSection(QStringLiteral("HEAD.3"), false);
    }
}

void TOrvEplusBuilding::ExecuteLoads()
{
    ExecuteAdiabaticMaterials();
    if (auto* geometry = dynamic_cast<TOrvCustomBuildingGeometry*>(Geometry()))
        geometry->ExecuteMaterials();
    BuildingSpaces().Execute();
}

void TOrvEplusBuilding::ExecuteAdiabaticMaterials()
{
    const auto* geometry = dynamic_cast<const TOrvCustomBuildingGeometry*>(Geometry());
    // The first building space lends its surfaces to write the shared materials, so at least one
    // space must exist before GetItem(0).
    if (geometry == nullptr || BuildingSpaces().Count() == 0)
        return;
    TOrvCustomBuildingSpace& space = *BuildingSpaces().GetItem(0);
    const auto adiabatic = [geometry](TOrvEnveloppeSurfaceType Type) {
        return geometry->Surfaces().HasAdiabatic(Type);
    };
    if (adiabatic(TOrvEnveloppeSurfaceType::estRoof))
        space.Roof().ExecuteMat(true, false);
    if (adiabatic(TOrvEnveloppeSurfaceType::estExtWall))
        if (TOrvOutsideWall* wall = space.OutsideWalls().Wall(TOrvOrientation::oNorth)) {
            // The shared construction carries no orientation.
            wall->SetOrientation(TOrvOrientation::oUndefined);
            wall->ExecuteMat(true, false);
            // The orientation is put back because ExecuteLoads goes on to execute this same space,
            // whose wall must be north again by then.
            wall->SetOrientation(TOrvOrientation::oNorth);
        }
    if (adiabatic(TOrvEnveloppeSurfaceType::estUgWall)) {
        space.UnderGround().SetTagDir(QString());
        space.UnderGround().ExecuteMat(true, false);
    }
    if (adiabatic(TOrvEnveloppeSurfaceType::estSoilFloor)) {
        space.Floor().SetMaterialResistance(1.0);
        space.Floor().SetTagDir(QString());
        space.Floor().ExecuteMat(true, false);
    }
}

void TOrvEplusBuilding::ExecuteEngineOptions(int Mode)
{
    TOrvInputFile& input = EngineInputFile();
    input.addValue(QStringLiteral("ALLON"), Mode == 1);
    // With 5 building spaces the switch is 1, with 6 it is 0.
    input.addValue(QStringLiteral("ZONE_ON"), NbOfBuildingSpaces() < ZoneReportSpaces);
    input.addValue(QStringLiteral("humidifier"), HasElectricalHumidifier() || HasHotWaterHumidifier());
    input.addValue(QStringLiteral("refrigeration"), HasRefrigeration());
    const TOrvCoolingTower* plantTower = Plant().CoolingTower();
    const TOrvCoolingTower* loopTower = PlantAssignment().CoolingTower();
    // One enabled tower is enough, on the plant or on the plant assignment; either may be absent,
    // hence the null checks.
    input.addValue(QStringLiteral("tower"), (plantTower != nullptr && plantTower->GetEnabled()) ||
                                                (loopTower != nullptr && loopTower->GetEnabled()));
    const TOrvExteriorLighting& lighting = PlantAssignment().ExteriorLighting();
    input.addValue(lighting.Tag() + QStringLiteral("ON"), lighting.GetEnabled());
    input.addValue(QStringLiteral("pumps"), HasPumps());
    input.addValue(QStringLiteral("process"), HasProcess());
    input.addValue(QStringLiteral("cooling"), HasCooling());
    // Index 0 is left out. Each other energy writes its switch, used or not, under its process
    // code, so an unused one is stated as 0.
    for (int energy = 1; energy < EnergyCount; ++energy)
        input.addValue(ProcessEnergyCodeOf(EnergyTypeToHeatingSource(static_cast<TOrvEnergyType>(energy))),
                       HasEnergy(energy));
    ExecutePlantOptions(Mode);
    if (Mode == 0)
        input.AddSection(QStringLiteral("OUTPUT.0"), false);
    // The output sections come last, after the switches and the plant's options have been written.
    input.AddSection(QStringLiteral("OUTPUT.VAR"), false);
    input.AddSection(QStringLiteral("OUTPUT.MTR"), false);
}

void TOrvEplusBuilding::ExecutePlantOptions(int Mode)
{
    TOrvInputFile& input = EngineInputFile();
    const TOrvBoilers& boilers = Plant().Boilers();
    for (int i = 0; i < boilers.Count(); ++i) {
        const TOrvBoiler& boiler = *boilers.Boiler(i);
        const TOrvHeatingSource source = boiler.Source().TypeOf();
        // The engine's plant has one hot-water boiler and a second one only
        // when it burns another source than the first, or the first is off.
        bool on = i == 0;
        // If boiler 0 is enabled on gas, a gas boiler 1 is switched off and an electric one stays
        // on; if boiler 0 is disabled, boiler 1 stays on with either source. From index 2 onwards
        // the switch is 0.
        if (i == 1) {
            const TOrvBoiler& first = *boilers.Boiler(0);
            on = !first.GetEnabled() || first.Source().TypeOf() != source;
        }
        // A boiler must also be enabled itself. One that is off still writes its source word, so
        // both values exist for each boiler in the list.
        input.addValue(boiler.Tag() + QStringLiteral("ON"), boiler.GetEnabled() && on);
        input.addText(boiler.Tag() + QStringLiteral("E"), EplusWord(EplusEnergyNames, source));
    }
    input.addValue(QStringLiteral("chillers"), Plant().Chillers().GetEnabled());
    const TOrvCustomDomesticHotWater& water = PlantAssignment().DomesticHotWater();
    const TOrvHeatingSource source = water.Source().TypeOf();
    input.addValue(water.Tag() + QStringLiteral("ON"), water.GetEnabled());
    input.addText(water.Tag() + QStringLiteral("E"), EplusWord(EplusEnergyNames, source));
    // Mode 1 writes a "*" in place of one fuel's meter word; otherwise the word follows the water
    // heater's source, converted to an energy type first because the meter names are listed by
    // energy.
    input.addText(water.Tag() + QStringLiteral("EM"),
                  Mode == 1 ? QStringLiteral("*")
                            : EplusWord(EplusMeterFuelNames, HeatingSourceToEnergyType(source)));
}
