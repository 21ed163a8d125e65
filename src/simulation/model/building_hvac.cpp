// What the building takes of its HVAC systems: making them, their totals
// and their share of the run information.
#include "simulation/model/building_space.h"
#include "simulation/model/calculation_face.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/project_face.h"
#include "simulation/model/refrigeration_equipment.h"
#include "simulation/model/run_info_file.h"
#include "simulation/model/thermal_space.h"
#include "simulation/model/thermal_spaces.h"

#include "framework/base/diagnostics.h"
#include "framework/base/number_format.h"
#include "framework/base/orv_exception.h"
#include "framework/base/string_list.h"

namespace
{

// The input numbers a system with two base-36 characters: no more systems
// can be written.
constexpr int MaxVarSystems = 36 * 36 - 1;

}  // namespace

// Makes a system through the project, gives it to the building's list and numbers it. Returns
// null, with the list unchanged, when the project makes none.
TOrvHvacCustomSystem* TOrvCustomBuilding::NewHvac(TOrvHvacSystemType TypeOfHvac, TOrvHvacSystemType SubType,
                                                  bool Init)
{
    const TOrvCalculationType type = FCalculation ? FCalculation->TypeOf() : TOrvCalculationType::ctUndefined;
    // The project takes the subtype before the type, the reverse of this method's own order.
    std::unique_ptr<TOrvHvacCustomSystem> made = FProject->NewHvacSystem(type, this, SubType, TypeOfHvac);
    if (!made)
        return nullptr;
    // The plain pointer is taken before the move, which leaves the owning one empty.
    TOrvHvacCustomSystem* system = made.get();
    FHvacSystems->Add(std::move(made));
    system->SetHvacSystems(FHvacSystems.get());
    // Counted after the addition, so numbers start at 1 plus the offset: with an offset of 10, the
    // third system gets 13.
    system->SetRefNo(FHvacSystems->Count() + FHvacSystems->OfsNo());
    // Initialisation comes last, once the system knows its list and its number.
    if (Init)
        system->InitVar();
    return system;
}

bool TOrvCustomBuilding::HasHvacSystemXMLID(const QString& XMLID) const
{
    return FHvacSystems->ItemByXMLID(XMLID) != nullptr;
}

bool TOrvCustomBuilding::NeedChiller() const
{
    return FHvacSystems->NeedChiller();
}

bool TOrvCustomBuilding::HasCooling() const
{
    return FHvacSystems->HasCooling();
}

bool TOrvCustomBuilding::HasElectricalHumidifier() const
{
    return FHvacSystems->HasHumidifier(TOrvHeatingSource::hsElectricity);
}

bool TOrvCustomBuilding::HasHotWaterHumidifier() const
{
    return FHvacSystems->HasHumidifier(TOrvHeatingSource::hsHotWater);
}

// Only turns energy flags on and never clears them, so flags set earlier remain.
void TOrvCustomBuilding::FindUsedEnergies(bool WithDhw)
{
    const auto allFound = [this] { return HasEnergy(1) && HasEnergy(2) && HasEnergy(3) && HasEnergy(4); };
    for (const TOrvHvacCustomSystem* system : *FHvacSystems) {
        for (const TOrvCustomHeating* item : system->HeatingSystem().Heatings())
            if (item->GetEnabled())
                FHasEnergy.at(static_cast<size_t>(HeatingSourceToEnergyType(item->Source().TypeOf()))) = true;
        // Once energies 1 to 4 are all flagged, neither the remaining systems nor the plant need
        // to be searched.
        if (allFound())
            return;
    }
    FindPlantEnergies(WithDhw);
}

bool TOrvCustomBuilding::ValidHvacSystems()
{
    bool valid = true;
    // Runs from the end because Delete shifts the later items down. Of three systems, removing
    // item 1 moves item 2 into its place, and that one has already been checked.
    for (int i = FHvacSystems->Count() - 1; i >= 0; --i) {
        TOrvHvacCustomSystem* system = FHvacSystems->GetItem(i);
        switch (system->GetIsValid()) {
        case TOrvHvacValidity::Valid:
            break;
        case TOrvHvacValidity::Invalid:
            valid = false;
            break;
        // A system to delete is dropped without making the building invalid.
        case TOrvHvacValidity::Delete: {
            // A make-up air unit's own space was made for it alone.
            TOrvCustomBuildingSpace* own = system->IsSysAm() && system->BuildingSpaces().Count() > 0
                                               ? system->BuildingSpaces().GetItem(0)
                                               : nullptr;
            // The space was fetched beforehand because the system is gone after this. The deletion
            // must also come before RemoveBuildingSpace, which keeps a space that a system still
            // lists.
            FHvacSystems->Delete(i);
            if (own)
                RemoveBuildingSpace(own);
            break;
        }
        }
    }
    return valid;
}

// Removes a space with everything that hangs on it. Does nothing when the space is not in the
// building or a system still serves it.
void TOrvCustomBuilding::RemoveBuildingSpace(TOrvCustomBuildingSpace* Space)
{
    const int index = FBuildingSpaces->IndexOf(Space);
    if (index < 0)
        return;
    for (TOrvHvacCustomSystem* system : *FHvacSystems)
        if (system->BuildingSpaces().IndexOf(Space) >= 0)
            return;
    for (const TOrvCustomThermalSpace* thermal : Space->ThermalSpaces()) {
        const int at = FThermalSpaces->IndexOf(thermal);
        if (at >= 0)
            FThermalSpaces->Delete(at);
    }
    // The twin's link is cleared only if it points back here, so it is not left pointing at a
    // deleted space and a link to another space is kept.
    if (TOrvCustomBuildingSpace* twin = Space->OtherBuildingSpace();
        twin && twin->OtherBuildingSpace() == Space)
        twin->SetOtherBuildingSpace(nullptr);
    // Its pool, counter or cold room cannot stay without it.
    FPools->DeleteOfSpace(Space);
    FRefrigeratedCounters->DeleteOfSpace(Space);
    FColdRooms->DeleteOfSpace(Space);
    // Comes after the steps above, which still use the space to find what belongs to it.
    FBuildingSpaces->Delete(index);
    FBuildingSpaces->ResetValues();
    // The stored count and area included the removed space, so both go back to 0.
    FNbOfThermalSpaces = 0;
    Farea = 0;
}

// The check stands to the left of && in both loops, so each space and system is checked even after
// one has failed.
bool TOrvCustomBuilding::ValidHvacAfterRun()
{
    bool valid = true;
    for (TOrvCustomBuildingSpace* space : *FBuildingSpaces)
        valid = space->CheckUnderSizing() && valid;
    for (TOrvHvacCustomSystem* system : *FHvacSystems)
        valid = system->CheckStaticPressures() && valid;
    return valid;
}

double TOrvCustomBuilding::SupplyToAreaRatio() const
{
    const double area = Area();
    // A building without area gives 0 instead of a division by zero.
    return area == 0 ? 0 : FHvacSystems->Supply() / area;
}

double TOrvCustomBuilding::CorrectedRefrigerationKwh(int Month) const
{
    return FHvacSystems->GetCorrRefgKwh(Month);
}

double TOrvCustomBuilding::CorrectedSpaceHeatKwh(int Month) const
{
    return FHvacSystems->GetCorrSpaceHeat(Month);
}

// Keeps the monthly corrections and, for each system, the number, type and name that
// LoadSystemsRunInfo needs to make it again.
void TOrvCustomBuilding::SaveSystemsRunInfo(TOrvRunInfo& Info) const
{
    for (int m = 0; m < TOrvRunInfo::MonthCount; ++m) {
        Info.CorrRefgKwh.at(size_t(m)) = CorrectedRefrigerationKwh(m);
        Info.CorrSpaceHeat.at(size_t(m)) = CorrectedSpaceHeatKwh(m);
    }
    for (const TOrvHvacCustomSystem* system : *FHvacSystems)
        Info.Systems.push_back({system->RefNo(), static_cast<int>(system->TypeOf()), system->Name()});
}

void TOrvCustomBuilding::LoadSystemsRunInfo(const TOrvRunInfo& Info)
{
    for (int m = 0; m < TOrvRunInfo::MonthCount; ++m) {
        FHvacSystems->SetCorrRefgKwh(m, Info.CorrRefgKwh.at(size_t(m)));
        FHvacSystems->SetCorrSpaceHeat(m, Info.CorrSpaceHeat.at(size_t(m)));
    }
    for (const TOrvRunInfoSystem& kept : Info.Systems) {
        TOrvHvacSystemType type = TOrvHvacSystemType::sysNil;
        // An unknown type is logged and skipped, and the systems after it are still loaded.
        if (!HvacSystemTypeOf(kept.TypeOf, type)) {
            qCWarning(lcOrvSimulation) << "run information: no HVAC system type" << kept.TypeOf;
            continue;
        }
        if (TOrvHvacCustomSystem* system = NewHvac(type, TOrvHvacSystemType::sysNil, false)) {
            // Replaces the number NewHvac gave by position. If the first of three kept systems
            // were skipped, the second would otherwise take the first one's number.
            system->SetRefNo(kept.RefNo);
            system->SetName(kept.Name);
        }
    }
}

// Reads one variable file per system and builds the systems in file order. A bad count or type
// throws, while systems made before the bad file stay in the list.
void TOrvCustomBuilding::BuildSystemsFromVarFiles(const TStringList& List, const QString& FileName)
{
    // A missing or unreadable count gives 0, so no system is built.
    const int systems = StrToIntDef(List.Values(QStringLiteral("NB_SYST")).trimmed(), 0);
    // The limit is 36 * 36 - 1 = 1295; a count of 1296 throws before any system is made.
    if (systems > MaxVarSystems)
        throw EOrvException(QStringLiteral("Le fichier de variables « %1 » est invalide : NB_SYST=%2 dépasse "
                                           "le nombre de systèmes permis (%3).")
                                .arg(FileName, QString::number(systems), QString::number(MaxVarSystems)));
    const bool defaults = FProject->InitLoadNuv() == 1;
    for (int i = 0; i < systems; ++i) {
        // Files are numbered from 0 in decimal: with a Tag2 of A, the first is varSystA0.txt.
        const QString name = QStringLiteral("varSyst") + Tag2() + QString::number(i) + QStringLiteral(".txt");
        const TStringList list = ReadVarBuildList(name, QStringLiteral("G.SYS"));
        const QString text = list.Values(QStringLiteral("IDX_SYS"));
        int index = 0;
        TOrvHvacSystemType type = TOrvHvacSystemType::sysNil;
        // Text that is not a number throws instead of passing for index 0, which would make a
        // make-up air unit.
        if (!TryStrToInt(text, index) || !HvacSystemTypeOf(index, type))
            throw EOrvException(
                QStringLiteral("Le fichier de variables « %1 » est invalide : IDX_SYS=%2 n'est pas un "
                               "type de système.")
                    .arg(name, text));
        // A type 0 system is a make-up air unit in front of a packaged or a
        // built-up single-zone unit.
        const TOrvHvacSystemType subType = index != 0 ? TOrvHvacSystemType::sysNil
                                           : list.Values(QStringLiteral("TYPE_SYS")) == u"PSZ"
                                               ? TOrvHvacSystemType::sys4
                                               : TOrvHvacSystemType::sys5;
        TOrvHvacCustomSystem* system = NewHvac(type, subType, true);
        if (!system)
            continue;
        system->loadVar(list);
        // InitVar already ran in NewHvac. This second call comes after loadVar, so what it sets
        // wins over what the file gave.
        if (defaults)
            system->InitVar();
    }
    // Linking waits until the loop has put the systems in the list, whatever the order of their
    // files.
    FHvacSystems->LinkAirMakeUp();
}
