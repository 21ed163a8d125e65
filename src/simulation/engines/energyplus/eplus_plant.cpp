/*
 * Adapts the common plant to EnergyPlus in two stages. Execute0 lets the base class prepare the
 * plant, then changes the model itself: it turns the third chiller into a dummy and sets up the
 * tower for ground heat exchange, where these are needed. ExecuteExpanded works on the expanded
 * input instead, with the edits for a mixed heat pump loop and for ground-source units. The
 * queries between them read the enabled chillers, the chilled water loop and the reported pump
 * flows.
 */
#include "simulation/engines/energyplus/eplus_plant.h"

#include "simulation/engines/energyplus/eplus_plant_ground_source.h"

#include "document/core/engine_services.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/heat_rejection.h"
#include "simulation/model/plant_equipments_list.h"
#include "simulation/model/project_face.h"
#include "simulation/model/water_loops.h"
#include "simulation/project/eplus_expand_file.h"

namespace
{

// The chiller the plant turns into the dummy one: the third.
constexpr int DummyChillerIndex = 2;

}  // namespace

// A geothermal chiller counts as needing a cooling tower, just like one condensed by a tower. For
// the other kinds of rejection, the chillers with an undefined condensation count. Disabled
// chillers are passed over.
bool TOrvEplusPlant::GetNeedHeatRejection(TOrvHeatRejectionType Kind) const
{
    using C = TOrvCoolingSystemCondensationType;
    for (int i = 0; i < Chillers().Count(); ++i) {
        const TOrvChiller* chiller = Chillers().Chiller(i);
        if (!chiller->GetEnabled())
            continue;
        const C condensation = chiller->CondensationType();
        const bool rejects = Kind == TOrvHeatRejectionType::hwltCoolingTower
                                 ? condensation == C::csctCoolingTower || condensation == C::csctGeothermal
                                 : condensation == C::csctUndefined;
        if (rejects)
            return true;
    }
    return false;
}

// An enabled chilled water loop removes the need that the base class finds.
bool TOrvEplusPlant::GetNeedDummyChiller() const
{
    const TOrvCustomWaterLoop* chilled = Building()->ChilledWaterLoop();
    return TOrvCustomPlant::GetNeedDummyChiller() && !(chilled != nullptr && chilled->GetEnabled());
}

double TOrvEplusPlant::GetSimulatedLoopPumpRatedFlowRate(TOrvWaterLoopType LoopType) const
{
    const auto* reports = dynamic_cast<const IOrvEplusPlantReports*>(Building());
    // A building that offers no plant reports gives 0, so 0 can also mean that no flow is known.
    return reports != nullptr ? reports->PumpRatedFlowRate(LoopType) : 0;
}

void TOrvEplusPlant::Execute0()
{
    TOrvCustomPlant::Execute0();
    if (NeedDummyChiller())
        PrepareDummyChiller();
    // The tower is changed only if no cooling tower is needed in its own right, since the settings
    // would overwrite that tower's.
    if (NeedGeoThermalExchange() && !NeedCoolingTower())
        PrepareGroundSourceTower();
}

void TOrvEplusPlant::PrepareDummyChiller()
{
    // With fewer than three chillers there is no slot for the dummy, and the plant stays as it is.
    if (Chillers().Count() <= DummyChillerIndex)
        return;
    TOrvChiller& chiller = *Chillers().Chiller(DummyChillerIndex);
    using C = TOrvCoolingSystemCompressorType;
    using D = TOrvCoolingSystemCondensationType;
    chiller.SetEnabled(true);
    chiller.SetUnitCount(1);
    chiller.SetTypeOf(TOrvChillerType::ctOpenCent);
    chiller.SetPriority(2);
    chiller.SetXMLID(QStringLiteral("Dummy666"));
    chiller.SetIsDummy(true);
    chiller.SetAutosize(true);
    chiller.Source().SetNominalPower(1.0);
    chiller.SetVariableSpeedDrive(false);
    chiller.SetHotWaterLoopType(TOrvWaterLoopType::wltHot);
    chiller.SetWaterLoop(Building()->WaterLoops().FindLoop(TOrvWaterLoopType::wltChilledDummy));
    chiller.SetCompressorType(C::cscPiston);
    chiller.SetCondensationType(D::csctAirCondenser);
    const IOrvModelProject* project = Building()->Project();
    // The efficiency is looked up for the same compressor and condensation pair as set above, so
    // the two places must change together. Without a project it is -1.
    chiller.SetElectricEfficiency(
        project != nullptr ? project->GetReferenceData().GetChillerEfficiency(
                                 static_cast<int>(C::cscPiston), static_cast<int>(D::csctAirCondenser))
                           : -1);
}

void TOrvEplusPlant::PrepareGroundSourceTower()
{
    TOrvCoolingTower* tower = CoolingTower();
    if (tower == nullptr)
        return;
    tower->SetTypeOf(TOrvCoolingTowerType::cttOpened);
    tower->SetRegulationMode(TOrvWaterTowerRegulation::wtrFixedTemperature);
    tower->SetVariableSpeedDrive(false);
    // The pump side must follow the tower, so its loop loses variable speed as well.
    if (tower->WaterLoop() != nullptr)
        tower->WaterLoop()->SetVariableSpeedDrive(false);
    tower->SetStories(1);
    tower->FreeCooling().SetEnabled(false);
}

void TOrvEplusPlant::ExecuteExpanded(TOrvEplusExpandFile& File)
{
    File.ClearList();
    const TOrvCustomWaterLoop* heatPumpLoop = Building()->HpWaterLoop();
    // The mixed loop edits need an enabled heat pump loop that uses the cooling tower, and boilers
    // or chillers enabled beside it.
    if (heatPumpLoop != nullptr && heatPumpLoop->GetEnabled() && heatPumpLoop->UseCoolingTower() &&
        (Boilers().GetEnabled() || Chillers().GetEnabled()))
        ExecuteMixedLoopExpanded(File);
    // A sizing run leaves the ground-source units to the run that follows
    // it, which knows their powers.
    if (!Building()->IsAutoSize() && Equipments().HaveGeothermy())
        TOrvEplusGroundSourceEdits(*this, File).Execute();
}
