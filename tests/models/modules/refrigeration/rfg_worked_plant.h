/*
 * Builds a small refrigeration plant inside a project the caller supplies and hands back pointers
 * to its parts. Objects are created from the project item outward: the zone, the evaporator linked
 * to it, the condenser, then compressors linked to both. Zone loads and compressor capacity are
 * both set to total 100 TR, so supply matches demand whatever the positive compressor count. Names
 * and utilisation factors come last, once the objects exist.
 */
#pragma once

#include "models/modules/refrigeration/rfg_components.h"
#include "models/modules/refrigeration/rfg_compressor_base.h"
#include "models/modules/refrigeration/rfg_cond_evap.h"
#include "models/modules/refrigeration/rfg_project.h"
#include "models/modules/refrigeration/rfg_project_item.h"
#include "models/modules/refrigeration/rfg_reference_compressor.h"
#include "models/modules/refrigeration/rfg_zone.h"

#include <vector>

// The worked plant of the savings-chain tests (its figures are computed
// apart in fixtures/models/refrigeration/worked_plant.py): an existing
// R-404A plant, one zone, one evaporator, one condenser and Compressors
// compressors sharing the zone equally, without measures.
struct TRfgWorkedPlant
{
    // These are plain pointers to objects made by the project's NewObject; the struct deletes none
    // of them, so copying it merely copies the pointers.
    TOrvrfgProjectItem* Item = nullptr;
    TOrvrfgZone* Zone = nullptr;
    TOrvrfgEvaporateur* Evaporator = nullptr;
    TOrvrfgCondenseur* Condenser = nullptr;
    std::vector<TOrvrfgCompresseur*> Komps;
};

// Adds to the given project rather than clearing it, so call it once per project to get a single
// plant. With zero compressors the loop is skipped, no division takes place and Komps stays empty.
inline TRfgWorkedPlant MakeWorkedPlant(TOrvrfgProject& Project, int Compressors = 1)
{
    using enum TOrvrfgComponentType;
    using F = TOrvrfgTypeRefrigerant;
    using R = TOrvrfgIDrefrigerant;
    TRfgWorkedPlant plant;
    plant.Item = static_cast<TOrvrfgProjectItem*>(Project.NewObject(rctProjet));
    plant.Item->SetTypeOfProj(TOrvProjectType::ptExistingBuilding);
    for (int i = 0; i < 2; ++i) {
        plant.Item->SetRefrigerant(i, F::rtrfHalocarbone);
        plant.Item->SetIDrefrigerant(i, R::rr404A);
    }
    plant.Item->RequisOperation().SetPeriodName(0, QStringLiteral("Semaine"));
    // 168 hours is 24 x 7, so this one period fills the whole week.
    plant.Item->RequisOperation().SetHrsSemPer(0, 168);
    plant.Item->SetCostsEquipments(100000);

    plant.Zone = static_cast<TOrvrfgZone*>(Project.NewObject(rctZone));
    plant.Zone->SetTemperature(35);
    plant.Zone->SetTauxAchalandage(10);
    plant.Zone->SetSuperficieMurs(1000);
    plant.Zone->SetSuperficiePlancher(1000);
    plant.Zone->SetPeriodeOperation(0, true);
    // Bound by reference so the loads land in the zone itself. They sum to 40 + 20 + 20 + 20 = 100
    // TR.
    TOrvrfgRequisRefrig& loads = plant.Zone->RequisRefrig();
    loads.SetConductionParois(40);
    loads.SetInfiltrationPortes(20);
    loads.ChargeInterne = 20;
    loads.Conditionnement = 20;

    plant.Evaporator = static_cast<TOrvrfgEvaporateur*>(Project.NewObject(rctEvaporateur));
    plant.Evaporator->Link(plant.Zone, true);
    plant.Evaporator->SetNumberOf(1);
    plant.Evaporator->SetNbOfVentilators(4);
    plant.Evaporator->SetVentilatorPower(2);
    plant.Evaporator->SetVentilatorEfficiency(80);

    plant.Condenser = static_cast<TOrvrfgCondenseur*>(Project.NewObject(rctCondenseur));
    plant.Condenser->SetNumberOf(1);
    plant.Condenser->SetCapacity(1500000);
    plant.Condenser->SetVentilatorPower(5);
    plant.Condenser->SetVentilatorEfficiency(90);
    plant.Condenser->SetNbOfPumps(1);
    plant.Condenser->SetPumpPower(2);
    plant.Condenser->SetPumpEfficiency(80);

    for (int c = 0; c < Compressors; ++c) {
        auto* compressor = static_cast<TOrvrfgCompresseur*>(Project.NewObject(rctCompresseur));
        compressor->Link(plant.Evaporator, true);
        compressor->Link(plant.Condenser, true);
        compressor->SetTypeRefroi(TOrvrfgCompressorTypeRefroi::rktrInjectionLiquide);
        compressor->SetTempSatSuccion(20);
        compressor->SetTempCondensation(95);
        // Shares are divided as doubles to keep plant totals constant: two compressors get 60 BHP
        // and 50 TR apiece, with 90 BHP for the reference, still 120, 100 and 180 in total.
        compressor->SetPuissanceBHP(120.0 / Compressors);
        compressor->SetEfficiency(90);
        compressor->SetCapacityTR(100.0 / Compressors);
        TOrvrfgReferenceKomp& reference = compressor->Reference();
        reference.SetDesc(QStringLiteral("Ancien"));
        reference.SetManufacturier(QStringLiteral("Fab"));
        reference.SetNoModele(QStringLiteral("M0"));
        reference.SetPuissanceBHP(180.0 / Compressors);
        reference.SetEfficiency(90);
        reference.SetCapacityTR(100.0 / Compressors);
        compressor->SetAttribPoint(*plant.Zone, 0, 0, 100, 100.0 / Compressors);
        plant.Komps.push_back(compressor);
    }
    // The list type is spelled out because three different pointer types in bare braces would not
    // deduce to a common one.
    for (TOrvrfgObject* object :
         std::initializer_list<TOrvrfgObject*>{plant.Zone, plant.Evaporator, plant.Condenser}) {
        object->SetManufacturier(QStringLiteral("Fab"));
        object->SetNoModele(QStringLiteral("M1"));
    }
    for (TOrvrfgCompresseur* compressor : plant.Komps) {
        compressor->SetManufacturier(QStringLiteral("Fab"));
        compressor->SetNoModele(QStringLiteral("M2"));
    }
    // The evaporator runs all the time; the condenser is not counted.
    plant.Evaporator->SetFacteurUtilisation(1);
    plant.Condenser->SetFacteurUtilisation(0);
    return plant;
}
