// The building's plant: what it needs of it, its defaults and model
// builder's lists, and its checks before and after a run.
#include "simulation/model/central_plant.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/msg_validation_list.h"
#include "simulation/model/plant_assignment.h"
#include "simulation/model/rule_face.h"

#include <cmath>

namespace
{

// One finding has two numbers: ValidHeatingOverload reports it as an error or as a warning,
// depending on the rule.
constexpr int kHeatingOverloadError = 100015;
constexpr int kHeatingOverloadWarning = 200215;

}  // namespace

bool TOrvCustomBuilding::NeedPlant() const
{
    // The stored flag alone is enough; without it, enabled boilers or chillers call for a plant.
    return FNeedPlant || FPlant->Boilers().GetEnabled() || FPlant->Chillers().GetEnabled();
}

bool TOrvCustomBuilding::GetNeedCoolingTower() const
{
    return FPlant->NeedCoolingTower() || FPlantAssign->NeedCoolingTower();
}

bool TOrvCustomBuilding::NeedGeothermalExchange() const
{
    return FPlant->NeedGeoThermalExchange() || FPlantAssign->NeedGeoThermalExchange();
}

bool TOrvCustomBuilding::HasBoilerXMLID(const QString& XMLID) const
{
    return FPlant->Boilers().ItemByXMLID(XMLID) != nullptr;
}

bool TOrvCustomBuilding::HasChillerXMLID(const QString& XMLID) const
{
    return FPlant->Chillers().ItemByXMLID(XMLID) != nullptr;
}

// Adds the plant's heating energies to the flags FindUsedEnergies has set from the systems. It
// only turns flags on, and leaves chillers out.
void TOrvCustomBuilding::FindPlantEnergies(bool WithDhw)
{
    const auto use = [this](const TOrvCustomSource& Source) {
        FHasEnergy.at(static_cast<size_t>(HeatingSourceToEnergyType(Source.TypeOf()))) = true;
    };
    // Domestic hot water counts only when the caller asks for it and it is enabled.
    if (WithDhw && FPlantAssign->DomesticHotWater().GetEnabled())
        use(FPlantAssign->DomesticHotWater().Source());
    if (FPlantAssign->BoilerHP().GetEnabled())
        use(FPlantAssign->BoilerHP().Source());
    for (const TOrvPlantEquipment* boiler : FPlant->Boilers())
        if (boiler->GetEnabled())
            use(boiler->Source());
}

void TOrvCustomBuilding::InitPlantVar()
{
    FPlantAssign->InitVar();
    FPlant->InitVar();
}

// Each InitVar comes before its LoadList; the other way round, it could overwrite what was read
// from the file.
void TOrvCustomBuilding::BuildPlantFromVarFiles()
{
    FPlantAssign->InitVar();
    FPlantAssign->LoadList(ReadVarBuildList(QStringLiteral("varPASS") + Tag2() + QStringLiteral(".txt"),
                                            QStringLiteral("G.PLANTASSIGN")));
    FPlant->InitVar();
    FPlant->LoadList(ReadVarBuildList(QStringLiteral("varPLAN") + Tag2() + QStringLiteral(".txt"),
                                      QStringLiteral("G.PLANT")));
}

void TOrvCustomBuilding::SaveRunInfoParts(TOrvRunInfo& Info) const
{
    Info.HotWaterSource = static_cast<int>(FPlantAssign->DomesticHotWater().Source().TypeOf());
}

void TOrvCustomBuilding::LoadRunInfoParts(const TOrvRunInfo& Info)
{
    // Tests whether a source was kept, not its value, so a kept 0 is still applied. Without one
    // the present source stays.
    if (Info.HotWaterSource)
        FPlantAssign->DomesticHotWater().Source().SetTypeOf(
            static_cast<TOrvHeatingSource>(*Info.HotWaterSource));
}

bool TOrvCustomBuilding::ValidPlant()
{
    // Evaluated before the return so that the plant is checked even when the assignment is
    // invalid; a plain && between the two calls could skip the second.
    const bool plant = FPlant->GetIsValid();
    return FPlantAssign->GetIsValid() && plant;
}

// Returns false only when an overload is recorded as an error.
bool TOrvCustomBuilding::ValidHeatingOverload()
{
    constexpr int heating = static_cast<int>(TOrvEnergyTransfertMode::etmHeating);
    // Hours of overload matter only if boilers or the BoilerHP are enabled to carry the heating.
    if (!IsOverLoaded(heating) || !(FPlant->Boilers().GetEnabled() || FPlantAssign->BoilerHP().GetEnabled()))
        return true;
    // Part hours are cut, not rounded: 12.9 is reported as 12.
    const QStringList params{OrvMessageKey::NbHours +
                             QString::number(std::trunc(GetOverLoadedHours(heating)), 'f', 0)};
    // Under such a rule the overload is only a warning and the building stays valid. Without a
    // rule it is an error.
    if (FRule && FRule->GetIsDovra()) {
        FWarnings.AddError(kHeatingOverloadWarning, params, QString());
        return true;
    }
    FErrors.AddError(kHeatingOverloadError, params, QString());
    return false;
}
