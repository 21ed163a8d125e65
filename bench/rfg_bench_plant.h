/*
 * Builds a calculated refrigeration plant in one constructor, with a painter and an icon list that
 * put nothing on a screen, so benchmarks can exercise the model without a window. Construction
 * runs from the project to the zones and their evaporators, then the compressors, the links
 * between them and the condensers. Measures receive their inputs once those objects exist, and one
 * calculation ends the work. Local vectors matched by index carry the objects from step to step,
 * so the order of the loops matters. A benchmark keeps the plant alive and works through its
 * Project pointer.
 */
#pragma once

// The painter and icons the refrigeration benchmarks draw with, and a
// refrigeration plant of 200 zones (or any other number), as many
// evaporators, three compressors for ten zones and a condenser for three
// compressors, every applicable measure checked with valid inputs, each
// evaporator on two compressors (so the zone and evaporator measures are
// computed on copies), calculated once.
#include "models/modules/base/main_project.h"
#include "models/modules/refrigeration/rfg_cond_evap.h"
#include "models/modules/refrigeration/rfg_measure.h"
#include "models/modules/refrigeration/rfg_painter.h"
#include "models/modules/refrigeration/rfg_project.h"
#include "models/modules/refrigeration/rfg_project_item.h"
#include "models/modules/refrigeration/rfg_zone.h"

#include <vector>

#include <benchmark/benchmark.h>

namespace bench_plant
{

using enum TOrvrfgComponentType;

// A painter that only counts its drawing calls.
class TCountingPainter : public IOrvrfgPainter
{
public:
    void Clear(TOrvrfgColor) override { ++Calls; }
    // Pen and font changes are left out of the count, since they put nothing on the canvas by
    // themselves.
    void SetPen(TOrvrfgColor, bool) override {}
    void Line(QPoint, QPoint) override { ++Calls; }
    void Polyline(const QList<QPoint>&) override { ++Calls; }
    void SetFont(const QString&, int, TOrvrfgColor) override {}
    void Text(QPoint, const QString&) override { ++Calls; }
    void Image(const IOrvrfgImageList&, int, QPoint, TOrvrfgColor) override { ++Calls; }
    // Runs on from the painter's creation and is not reset here; a caller wanting calls per
    // iteration divides it itself.
    long Calls = 0;
};

// Gives a width and a number of images but holds no pictures, which is enough for a painter that
// ignores what it is asked to draw.
class TIcons : public IOrvrfgImageList
{
public:
    explicit TIcons(int cWidth) : FWidth(cWidth) {}
    int Width() const override { return FWidth; }
    int Count() const override { return 17; }

private:
    int FWidth;
};

constexpr int kZones = 200;

// The plant sizes the growth benchmarks compare, as their argument.
inline void Sizes(benchmark::internal::Benchmark* Case)
{
    // Each Arg registers a separate run, whose size the benchmark reads back with state.range(0).
    for (const int zones : {20, 200, 2000})
        Case->Arg(zones);
}

struct TPlant
{
    explicit TPlant(int Zones = kZones)
    {
        // Integer division rounds down: 200 zones give 60 compressors and 20 condensers, 20 zones
        // give 6 and 2. At least 4 zones are needed for one compressor, without which the modulo
        // in the linking loop would divide by zero; 7 give two different compressors per
        // evaporator, and 10 the first condenser.
        const int kCompressors = Zones * 3 / 10;
        const int kCondensers = kCompressors / 3;
        // Comes before NewProject, which is asked for a project of the refrigeration model.
        RegisterRfgModel();
        Project = static_cast<TOrvrfgProject*>(
            Main.NewProject(TOrvPmeProjectType::pptRefrigeration, TOrvPmeConfigNewType::pcntNone));
        Project->SetIsV3(false);
        // The casts of NewObject's result are unchecked here and below, so the type in the cast
        // must match the component type passed in.
        auto* item = static_cast<TOrvrfgProjectItem*>(Project->NewObject(rctProjet));
        item->SetTypeOfProj(TOrvProjectType::ptExistingBuilding);
        for (int i = 0; i < 2; ++i) {
            item->SetRefrigerant(i, TOrvrfgTypeRefrigerant::rtrfHalocarbone);
            item->SetIDrefrigerant(i, TOrvrfgIDrefrigerant::rr404A);
        }
        // The two operating periods add up to 120 + 48 = 168 hours, a full week.
        item->RequisOperation().SetHrsSemPer(0, 120);
        item->RequisOperation().SetHrsSemPer(1, 48);
        std::vector<TOrvrfgZone*> zones;
        std::vector<TOrvrfgEvaporateur*> evaporators;
        for (int z = 0; z < Zones; ++z) {
            auto* zone = static_cast<TOrvrfgZone*>(Project->NewObject(rctZone));
            // Temperature alternates from zone to zone while the second period is on in one zone
            // out of three, so the combinations repeat every six zones: zone 0 has 35 and both
            // periods, zone 1 has 0 and the first period, zone 3 has 0 and both.
            zone->SetTemperature(z % 2 == 0 ? 35 : 0);
            zone->SetTauxAchalandage(20);
            zone->SetSuperficieMurs(500);
            zone->SetSuperficiePlancher(400);
            zone->SetPeriodeOperation(0, true);
            zone->SetPeriodeOperation(1, z % 3 == 0);
            TOrvrfgRequisRefrig& loads = zone->RequisRefrig();
            loads.SetConductionParois(4);
            loads.SetInfiltrationPortes(2);
            loads.ChargeInterne = 2;
            loads.Conditionnement = 2;
            auto* evaporator = static_cast<TOrvrfgEvaporateur*>(Project->NewObject(rctEvaporateur));
            // One evaporator is made per zone in the same pass, so a zone and its evaporator share
            // an index in the two vectors; the compressor loop relies on it.
            evaporator->Link(zone, true);
            evaporator->SetNbOfVentilators(2);
            evaporator->SetVentilatorPower(1);
            evaporator->SetVentilatorEfficiency(80);
            zones.push_back(zone);
            evaporators.push_back(evaporator);
        }
        std::vector<TOrvrfgCompresseur*> compressors;
        for (int c = 0; c < kCompressors; ++c) {
            auto* compressor = static_cast<TOrvrfgCompresseur*>(Project->NewObject(rctCompresseur));
            compressor->SetTypeRefroi(TOrvrfgCompressorTypeRefroi::rktrThermosiphon);
            compressor->SetTempSatSuccion(-10);
            compressor->SetTempCondensation(95);
            compressor->SetPuissanceBHP(40);
            compressor->SetEfficiency(90);
            compressor->SetCapacityTR(30);
            compressor->SetSubCooling(true);
            compressor->SetAuxPower(2);
            compressor->SetEconomizer(true);
            compressor->SetDeltaTssT(5);
            // The reference differs from the compressor in power alone among the three values set
            // on both: 50 against 40, at equal efficiency and capacity.
            compressor->Reference().SetPuissanceBHP(50);
            compressor->Reference().SetEfficiency(90);
            compressor->Reference().SetCapacityTR(30);
            compressors.push_back(compressor);
        }
        for (int e = 0; e < Zones; ++e) {
            // Spreads the evaporators evenly, multiplying before dividing so the fraction is not
            // lost early. With 60 compressors for 200 zones, evaporators 0 to 3 start at
            // compressor 0 and evaporator 4 at 1 (240 / 200). Evaporator 199 starts at 59, and its
            // second compressor wraps round to 0.
            const auto first = static_cast<std::size_t>(e * kCompressors / Zones);
            for (std::size_t c : {first, (first + 1) % kCompressors}) {
                compressors[c]->Link(evaporators[static_cast<std::size_t>(e)], true);
                // The attribution names the zone rather than the evaporator, and is set for both
                // periods on each of the two compressors.
                for (int p = 0; p < 2; ++p)
                    compressors[c]->SetAttribPoint(*zones[static_cast<std::size_t>(e)], p, 0, 100, 5);
            }
        }
        for (int k = 0; k < kCondensers; ++k) {
            auto* condenser = static_cast<TOrvrfgCondenseur*>(Project->NewObject(rctCondenseur));
            condenser->SetVentilatorPower(5);
            condenser->SetVentilatorEfficiency(90);
            // Hands each condenser a consecutive block of compressors: with 60 and 20 the block is
            // 3, so condenser 19 takes 57, 58 and 59. The division is exact at the sizes listed in
            // Sizes; another size can leave some compressors without a condenser.
            for (int c = 0; c < kCompressors / kCondensers; ++c)
                compressors[static_cast<std::size_t>(k * kCompressors / kCondensers + c)]->Link(condenser,
                                                                                                true);
        }
        // Runs after the objects are made and linked, as it reaches only the measures the project
        // holds by then. The same inputs go to each measure whatever its kind.
        for (TOrvrfgMesure* measure : Project->Mesures()) {
            TOrvrfgMesInputVar& in = measure->InputVar();
            in.Desc = QStringLiteral("Mesure");
            in.NumberOf = 2;
            in.Puissance = 1;
            in.Pourcentage = 50;
            in.NbHeures = 2000;
            in.Temperature = 85;
            in.Selection = 0;
            in.SetResistance(0, 20);
            in.SetResistance(1, 30);
            measure->SetChecked(true);
        }
        Project->Execute();
    }

    TOrvPmeMainProject Main;
    // Points at the project obtained from Main and is not deleted here.
    TOrvrfgProject* Project = nullptr;
};

}  // namespace bench_plant
