// The listings of the plant, its equipment and the plant assignment.
#include "framework/model/var_list.h"
#include "simulation/model/central_plant.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/heat_rejection.h"
#include "simulation/model/plant_assignment.h"
#include "simulation/model/plant_equipments_list.h"
#include "simulation/model/plant_keywords.h"
#include "simulation/model/water_loops.h"

namespace
{

// Four decimals for ratios, sizes and temperatures alike; the loop flow rates of the plant listing
// use a six-decimal format of their own.
constexpr TOrvNumFmt kListed{.Decimals = 4};

// Every mode other than heating reads as COOLING, the same rule as in
// TOrvCustomPlantEquipments::ModeName, so a further mode would need a branch in both.
QString EtmName(TOrvEnergyTransfertMode Mode)
{
    return Mode == TOrvEnergyTransfertMode::etmHeating ? QStringLiteral("HEATING") : QStringLiteral("COOLING");
}

// Shows an enumeration by its stored number, 2 as "[2]", so renumbering an enumeration changes the
// listings that use this.
QString Ordinal(int Value)
{
    return u'[' + QString::number(Value) + u']';
}

}  // namespace

void TOrvCurveFit::Vlist(TOrvvarList& sl)
{
    TOrvObject::Vlist(sl, ClassName());
    // Entries with an empty text are left out, but the others keep their own index in the key:
    // with entry 1 empty, entries 0 and 2 still appear under KeyPart(0) and KeyPart(2). Flist must
    // hold at least Count entries, since at() throws beyond its end.
    for (int i = 0; i < Count; ++i)
        if (!Flist.at(static_cast<size_t>(i)).isEmpty())
            sl.addFmt(KeyPart(i), GetByIndex(i));
    sl.SetGoSort(false);
    sl.DecLevel();
}

// Lists what boilers and chillers have in common. There is no DecLevel at the end: TOrvBoiler and
// TOrvChiller add their own values after this returns and then call it themselves, so a new
// derived listing has to do the same.
void TOrvPlantEquipment::Vlist(TOrvvarList& sl)
{
    TOrvObject::Vlist(sl, NameCode());
    sl.addFmt(QStringLiteral("MinRatio"), GetMinRatio(), kListed);
    sl.addFmt(QStringLiteral("MaxRatio"), GetMaxRatio(), kListed);
    sl.addFmt(QStringLiteral("OpeRatio"), GetOpeRatio(), kListed);
    sl.addFmt(QStringLiteral("TagCode"), GetTagCode());
    sl.addFmt(QStringLiteral("Losses"), GetLosses(), kListed);
    sl.addFmt(QStringLiteral("TotalPower"), TotalPower(), kListed);
    sl.addFmt(QStringLiteral("Size"), Size(), kListed);
    sl.addFmt(QStringLiteral("Priority"), FPriority);
    sl.addFmt(QStringLiteral("Quantity"), Quantity());
    sl.addFmt(QStringLiteral("QuantityVSD"), QuantityVSD());
    sl.addFmt(QStringLiteral("Name"), Name());
    sl.addFmt(QStringLiteral("NameCode"), NameCode());
    // The name of the first unit only. An item with a quantity of 3 goes into the load assignment
    // under the names for 0, 1 and 2.
    sl.addFmt(QStringLiteral("NameCodeQ[0]"), FindNameCodeQ(0));
    sl.addFmt(QStringLiteral("Tag1"), Ftag1);
    sl.addFmt(QStringLiteral("Tag2"), FTag2);
    sl.addFmt(QStringLiteral("RefNo"), FRefNo);
    sl.addFmt(QStringLiteral("XMLID"), FXMLID);
    // Listing does not add the check's message a second time.
    sl.addFmt(QStringLiteral("IsValid"), IsSized(), false);
    sl.addFmt(QStringLiteral("VariableSpeedDrive"), FVariableSpeedDrive, false);
    sl.addFmt(QStringLiteral("ElectricEfficiency"), GetElectricEfficiency(), kListed);
    sl.addFmt(QStringLiteral("CurvePrefix"), GetCurvePrefix());
    sl.addFmt(QStringLiteral("AutoSize"), FAutosize, false);
    // An item may have no water loop; its name is then listed as empty, so the key is present for
    // every item.
    sl.addFmt(QStringLiteral("LoopName"), FWaterLoop ? FWaterLoop->Name() : QString());
    sl.addFmt(QStringLiteral("Temperature"), Temperature(), kListed);
    sl.addFmt(QStringLiteral("IdTag"), GetIdTag());
    sl.addFmt(QStringLiteral("IsDummy"), FIsDummy, false);
    sl.addFmt(QStringLiteral("IsFree"), FIsFree, false);
    sl.addFmt(QStringLiteral("IsGeothermal"), GetIsGeothermal(), false);
    sl.addFmt(QStringLiteral("COP"), COP(), kListed);
    sl.addFmt(QStringLiteral("TypeOfETM"), EtmName(FTypeOfETM));
    // Index 0 is heating and 1 is cooling. Both are listed whatever the item's own mode in
    // TypeOfETM.
    sl.addFmt(QStringLiteral("SimulatedCapacity[HEATING]"), GetSimulatedCapacity(0), kListed);
    sl.addFmt(QStringLiteral("SimulatedCapacity[COOLING]"), GetSimulatedCapacity(1), kListed);
    // The sort flag is cleared before the source and the curves list themselves, and set again
    // below for the values that the derived listings append under the class name.
    sl.SetGoSort(false);
    FSource.Vlist(sl);
    FCurves.Vlist(sl);
    sl.AddNodeAndTitle(ClassName());
    sl.SetGoSort(true);
}

// The base listing has to run first, because it adds the class name node under which these values
// follow and leaves the sort flag set for them.
void TOrvBoiler::Vlist(TOrvvarList& sl)
{
    TOrvPlantEquipment::Vlist(sl);
    sl.addFmt(QStringLiteral("TypeOf"), Ordinal(static_cast<int>(FTypeOf)));
    sl.addFmt(QStringLiteral("KindOf"), Ordinal(static_cast<int>(FKindOf)));
    sl.addFmt(QStringLiteral("Modulation"), FModulation, false);
    sl.addFmt(QStringLiteral("IsElectric"), IsElectric(), false);
    sl.SetGoSort(false);
    sl.DecLevel();
}

void TOrvBoilerHPloop::Vlist(TOrvvarList& sl)
{
    TOrvBoiler::Vlist(sl);
    sl.DecLevel();
}

void TOrvChiller::Vlist(TOrvvarList& sl)
{
    TOrvPlantEquipment::Vlist(sl);
    sl.addFmt(QStringLiteral("MinRatio"), GetMinRatio(), kListed);
    sl.addFmt(QStringLiteral("HotGasRatio"), HotGasRatio(), kListed);
    sl.addFmt(QStringLiteral("DbunHotGasRatio"), DbunHotGasRatio(), kListed);
    sl.addFmt(QStringLiteral("DbunInTemp"), FDbunInTemp, kListed);
    sl.addFmt(QStringLiteral("DbunOutTemp"), FDbunOutTemp, kListed);
    sl.addFmt(QStringLiteral("DbunWaterFlow"), FDbunWaterFlow, kListed);
    sl.addFmt(QStringLiteral("DbunRecoveryRatio"), FDbunRecoveryRatio, kListed);
    sl.addFmt(QStringLiteral("PowerRatio"), PowerRatio(), kListed);
    sl.addFmt(QStringLiteral("CompressorEfficiency"), CompressorEfficiency(), kListed);
    sl.addFmt(QStringLiteral("HaveGeothermy"), Geothermal(), false);
    // Read from this chiller's condensation type alone; whether the plant needs a tower is a
    // separate question, answered by NeedCoolingTower in the plant's listing.
    sl.addFmt(QStringLiteral("HaveTower"),
              FCondensationType == TOrvCoolingSystemCondensationType::csctCoolingTower, false);
    sl.addFmt(QStringLiteral("HaveRecup"), IsDoubleBundle(), false);
    // The same key holds a bracketed number for a boiler but a text here, the one the base listing
    // already gives as TagCode.
    sl.addFmt(QStringLiteral("TypeOf"), GetTagCode());
    sl.addFmt(QStringLiteral("CompressorType"), Ordinal(static_cast<int>(FCompressorType)));
    sl.addFmt(QStringLiteral("CompressorTypeTag"), CompressorTypeTag());
    sl.addFmt(QStringLiteral("CondensationType"), Ordinal(static_cast<int>(FCondensationType)));
    sl.addFmt(QStringLiteral("CondensationTypeTag"), CondensationTypeTag());
    sl.addFmt(QStringLiteral("CondensationTypeTag2"), CondensationTypeTag2());
    // Listed by its loop tag, unlike the compressor and condensation types, which appear as
    // bracketed numbers with their tags under separate keys.
    sl.addFmt(QStringLiteral("HotWaterLoopType"), WaterLoopTag(FHotWaterLoopType));
    sl.addFmt(QStringLiteral("RecupTmax"), FRecupTmax, kListed);
    sl.SetGoSort(false);
    sl.DecLevel();
}

// The inherited list listing comes first, then the figures for the whole list follow under a node
// of their own, so that totals do not mix with the items.
void TOrvCustomPlantEquipments::Vlist(TOrvvarList& sl)
{
    TOrvObjectList::Vlist(sl);
    sl.AddNodeAndTitle(QStringLiteral("*Total*"));
    sl.SetGoSort(true);
    sl.addFmt(QStringLiteral("Tag"), Tag());
    sl.addFmt(QStringLiteral("Tag0"), Tag0());
    sl.addFmt(QStringLiteral("TotalSizing"), TotalSizing(), kListed);
    sl.addFmt(QStringLiteral("TotalCount"), TotalCount());
    sl.addFmt(QStringLiteral("AutoSize"), AutoSize(), false);
    sl.addFmt(QStringLiteral("TagLogic"), TagLogic());
    sl.addFmt(QStringLiteral("MeanTemperature"), MeanTemperature(), kListed);
    sl.addFmt(QStringLiteral("ThrottlingRange"), FThrottlingRange, kListed);
    sl.addFmt(QStringLiteral("AirCondenserTemp"), FAirCondenserTemp, kListed);
    // The same word that Execute writes under the CTRL key. PumpControlKeyword looks it up with
    // at(), so a control value beyond its three words throws here too.
    sl.addFmt(QStringLiteral("WaterPumpControl"), PumpControlKeyword(FWaterPumpControl));
    sl.addFmt(QStringLiteral("TypeOf"), Tag0());
    sl.addFmt(QStringLiteral("TotalQuantityVSD"), TotalQuantityVSD());
    sl.addFmt(QStringLiteral("TotalQuantity"), TotalQuantity());
    sl.addFmt(QStringLiteral("SizingRatio"), FSizingRatio, kListed);
    sl.addFmt(QStringLiteral("TypeOfETM"), ModeName());
    sl.addFmt(QStringLiteral("AutoSizedCapacity"), FAutoSizedCapacity, kListed);
    sl.SetGoSort(false);
    sl.DecLevel();
}

void TOrvCustomPlant::Vlist(TOrvvarList& sl)
{
    using K = TOrvElectricalOrFuel;
    TOrvObject::Vlist(sl, ClassName());
    sl.addFmt(QStringLiteral("IsAutoSize"), IsAutoSize(), false);
    // NeedDummyChiller and NeedFreeChiller are the calls whose results Execute writes as
    // dummy_chiller and free_chiller, so the listing can be compared with the engine input.
    sl.addFmt(QStringLiteral("NeedDummyChiller"), NeedDummyChiller(), false);
    sl.addFmt(QStringLiteral("NeedFreeChiller"), NeedFreeChiller(), false);
    sl.addFmt(QStringLiteral("NeedCoolingTower"), NeedCoolingTower(), false);
    sl.addFmt(QStringLiteral("NeedGeoThermalExchange"), NeedGeoThermalExchange(), false);
    sl.addFmt(QStringLiteral("NeedAutoSizing"), NeedAutoSizing(), false);
    // The caption becomes the bracketed end of both keys: uFuel gives SimulatedBoilersCapacity[C]
    // and SimulatedBoilersCapacityRatio[C]. T stands for both kinds together.
    const std::pair<K, const char*> kinds[] = {{K::uElectrical, "E"}, {K::uFuel, "C"}, {K::uBoth, "T"}};
    for (const auto& [kind, caption] : kinds) {
        const QString key = u'[' + QLatin1String(caption) + u']';
        sl.addFmt(QStringLiteral("SimulatedBoilersCapacity") + key, SimulatedBoilersCapacity(kind), kListed);
        sl.addFmt(QStringLiteral("SimulatedBoilersCapacityRatio") + key, SimulatedBoilersCapacityRatio(kind),
                  kListed);
    }
    // These two repeat the tower and geothermal answers listed above under another key, so a
    // change to one pair has to be made to the other.
    sl.addFmt(QStringLiteral("NeedHeatRejection[tower]"), NeedCoolingTower(), false);
    sl.addFmt(QStringLiteral("NeedHeatRejection[geothermal]"), NeedGeoThermalExchange(), false);
    // CH is heating and RF cooling, the same codes as TOrvCustomPlantEquipments::ModeCode returns.
    sl.addFmt(QStringLiteral("NbOfEquipmentsVSD[CH]"), NbOfEquipmentsVSD(TOrvEnergyTransfertMode::etmHeating));
    sl.addFmt(QStringLiteral("NbOfEquipmentsVSD[RF]"), NbOfEquipmentsVSD(TOrvEnergyTransfertMode::etmCooling));
    constexpr TOrvNumFmt flow{.Decimals = 6};
    // Starts at 1, as WaterLoopTypeOfTag does, so the loop type with value 0 gets no line.
    for (int type = 1; type < WaterLoopTypeCount; ++type) {
        const auto loop = static_cast<TOrvWaterLoopType>(type);
        sl.addFmt(QStringLiteral("SimulatedLoopPumpRatedFlowRate[") + WaterLoopTag(loop) + u']',
                  GetSimulatedLoopPumpRatedFlowRate(loop), flow);
    }
    // The plant's own values are finished at this point; the equipment lists and then the heat
    // rejections follow as nested listings, before DecLevel ends the plant's level.
    sl.SetGoSort(false);
    for (TOrvCustomPlantEquipments* list : *FEquipments)
        list->Vlist(sl);
    FHeatRejections->Vlist(sl);
    sl.DecLevel();
}

void TOrvPlantAssignment::Vlist(TOrvvarList& sl)
{
    TOrvObject::Vlist(sl, ClassName());
    sl.addFmt(QStringLiteral("NeedCoolingTower"), NeedCoolingTower(), false);
    sl.addFmt(QStringLiteral("NeedGeoThermalExchange"), NeedGeoThermalExchange(), false);
    sl.addFmt(QStringLiteral("NeedAutoSizing"), NeedAutoSizing(), false);
    sl.SetGoSort(false);
    FDomesticHotWater->Vlist(sl);
    // There may be no other building. The exterior lighting then gets null in place of its
    // counterpart; otherwise it gets the exterior lighting of that building's own plant
    // assignment.
    const TOrvCustomBuilding* other = FBuilding->OtherBuilding();
    FExteriorLighting->Vlist(sl, other ? &other->PlantAssignment().ExteriorLighting() : nullptr);
    FBoilerHP->Vlist(sl);
    FHeatRejections->Vlist(sl);
    sl.DecLevel();
}
