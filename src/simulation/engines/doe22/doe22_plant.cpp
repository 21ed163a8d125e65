/*
 * Prepares the central plant of a DOE-2.2 run and turns on up to two chillers that the program
 * adds itself. Execute0 runs the plant assignment and the base plant's step, then asks whether the
 * dummy and the free chiller are needed. Each one is described by a constant record, which SetUp
 * copies into a fixed place of the plant's existing chiller list. The tower's free cooling decides
 * on the free chiller and also changes the count of variable-speed equipment.
 */
#include "simulation/engines/doe22/doe22_plant.h"

#include "simulation/model/custom_building.h"
#include "simulation/model/exterior_lighting.h"
#include "simulation/model/free_cooling.h"
#include "simulation/model/heat_rejection.h"
#include "simulation/model/plant_assignment.h"
#include "simulation/model/plant_equipments_list.h"
#include "simulation/model/project_face.h"
#include "simulation/model/water_loops.h"

namespace
{

using TCompressor = TOrvCoolingSystemCompressorType;
using TCondensation = TOrvCoolingSystemCondensationType;

// How the plant sets up one of the chillers it adds of its own.
struct TAddedChiller
{
    // A place in the plant's chiller list, counted from 0; SetUp fills the chiller already there
    // and never adds one.
    int Index;
    bool Autosize;
    int Priority;
    const char* XMLID;
    // Chooses between the two marks: true marks the chiller as dummy, false as free.
    bool Dummy;
    TOrvWaterLoopType Loop;
    // Together with the condensation, this also selects the reference efficiency.
    TCompressor Compressor;
    TCondensation Condensation;
};

// Sized by the engine and cooled by air, so it does not depend on a cooling tower; it sits on a
// loop of its own, apart from the chilled-water loop.
constexpr TAddedChiller DummyChiller{TOrvDoe22Plant::DummyChillerIndex,
                                     true,
                                     3,
                                     "Dummy666",
                                     true,
                                     TOrvWaterLoopType::wltChilledDummy,
                                     TCompressor::cscPiston,
                                     TCondensation::csctAirCondenser};
// Joins the chilled-water loop and rejects its heat through the cooling tower, whose free cooling
// is the condition for having it. It is not autosized, so the nominal power set in SetUp counts.
constexpr TAddedChiller FreeChiller{TOrvDoe22Plant::FreeChillerIndex,
                                    false,
                                    4,
                                    "Free666",
                                    false,
                                    TOrvWaterLoopType::wltChilled,
                                    TCompressor::cscUndefined,
                                    TCondensation::csctCoolingTower};

void SetUp(TOrvCustomPlant& Plant, const TAddedChiller& Added)
{
    // A list too short for the place is left alone: with three chillers, place 2 can be set up but
    // place 3 is skipped.
    if (Plant.Chillers().Count() <= Added.Index)
        return;
    TOrvChiller& chiller = *Plant.Chillers().Chiller(Added.Index);
    chiller.SetEnabled(true);
    chiller.SetUnitCount(1);
    chiller.SetTypeOf(TOrvChillerType::ctOpenCent);
    chiller.SetAutosize(Added.Autosize);
    chiller.SetPriority(Added.Priority);
    chiller.SetXMLID(QLatin1String(Added.XMLID));
    if (Added.Dummy)
        chiller.SetIsDummy(true);
    else
        chiller.SetIsFree(true);
    chiller.Source().SetNominalPower(1.0);
    chiller.SetVariableSpeedDrive(false);
    chiller.SetHotWaterLoopType(TOrvWaterLoopType::wltHot);
    chiller.SetWaterLoop(Plant.Building()->WaterLoops().FindLoop(Added.Loop));
    chiller.SetCompressorType(Added.Compressor);
    chiller.SetCondensationType(Added.Condensation);
    const IOrvModelProject* project = Plant.Building()->Project();
    // The efficiency comes from the project's reference data for this compressor and condensation;
    // without a project it is set to -1.
    chiller.SetElectricEfficiency(
        project != nullptr ? project->GetReferenceData().GetChillerEfficiency(
                                 static_cast<int>(Added.Compressor), static_cast<int>(Added.Condensation))
                           : -1);
}

}  // namespace

bool TOrvDoe22Plant::FreeCoolingOn() const
{
    // A plant may have no tower, which counts as free cooling off.
    const TOrvCoolingTower* tower = CoolingTower();
    return tower != nullptr && tower->FreeCooling().GetEnabled();
}

bool TOrvDoe22Plant::GetNeedFreeChiller() const
{
    return NeedCoolingTower() && FreeCoolingOn();
}

int TOrvDoe22Plant::GetNbOfEquipmentsVSD(TOrvEnergyTransfertMode Mode) const
{
    const TOrvCoolingTower* tower = CoolingTower();
    const TOrvCustomPlantEquipments* list = Equipments().FindByMode(Mode);
    // A list too short for the index gives no item and so no drive. The lambda reads the list
    // without a null test, so the condition below must check the list before calling it.
    const auto runsVSD = [list](int Index) {
        const TOrvPlantEquipment* item = list->Count() > Index ? list->GetItem(Index) : nullptr;
        return item != nullptr && item->GetEnabled() && item->VariableSpeedDrive();
    };
    if (Mode == TOrvEnergyTransfertMode::etmCooling && tower != nullptr && tower->GetEnabled() &&
        FreeCoolingOn() && list != nullptr && runsVSD(0) && runsVSD(1))
        return 4;
    return TOrvCustomPlant::GetNbOfEquipmentsVSD(Mode);
}

void TOrvDoe22Plant::Execute0()
{
    TOrvPlantAssignment& assignment = Building()->PlantAssignment();
    assignment.AddLogic();
    if (assignment.ExteriorLighting().GetEnabled())
        assignment.ExteriorLighting().Execute();
    // The base step runs before either added chiller is set up.
    TOrvCustomPlant::Execute0();
    // The two needs are tested separately; when both hold, places 2 and 3 are both filled, so
    // neither chiller replaces the other.
    if (NeedDummyChiller())
        SetUp(*this, DummyChiller);
    if (NeedFreeChiller())
        SetUp(*this, FreeChiller);
}
