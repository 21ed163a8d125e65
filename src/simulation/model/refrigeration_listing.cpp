/*
 * Writes equipment, temperature levels and display cabinets into a TOrvvarList as a nested tree of
 * named values. A refrigeration listing runs from the list of equipment lists down through
 * equipment, its temperature levels and their cabinets, each stage calling the Vlist of the next
 * while its own node is still open. All of them share the one list and its current depth, so each
 * opened node has to be closed by a matching DecLevel, or whatever is listed next lands at the
 * wrong depth. VlistEquipment and VlistLevel add values without opening or closing a node, which
 * lets several classes reuse them inside their own. Stored fields and values computed by getters
 * at listing time appear side by side.
 */
#include "framework/base/number_text.h"
#include "framework/model/var_list.h"
#include "simulation/model/building_space.h"
#include "simulation/model/listing_items.h"
#include "simulation/model/refrigeration_equipment.h"

namespace
{

// Shared by the floating-point entries; enumerations are cast to int and listed without it.
constexpr TOrvNumFmt kListed{.Decimals = 4};

}  // namespace

// The caller must already have opened the node and must close it afterwards, so a derived class
// can add its own values after these.
void TOrvCustomEquipment::VlistEquipment(TOrvvarList& sl)
{
    sl.addFmt(QStringLiteral("Tag2"), Ftag2);
    sl.addFmt(QStringLiteral("TypeOfDehum"), static_cast<int>(FTypeOfDehum));
    sl.addFmt(QStringLiteral("HvacSystemTag"), HvacSystemTag());
    sl.addFmt(QStringLiteral("ThermalSpaceTag"), ThermalSpaceTag());
    sl.addFmt(QStringLiteral("Name"), Name());
    // An equipment without a space still gets this entry, with an empty text, so the key is
    // present either way.
    sl.addFmt(QStringLiteral("BuildingSpace"), FBuildingSpace ? FBuildingSpace->Name() : QString());
}

void TOrvCustomEquipment::Vlist(TOrvvarList& sl)
{
    TOrvObject::Vlist(sl, ClassName());
    VlistEquipment(sl);
    sl.SetGoSort(false);
    sl.DecLevel();
}

// Repeats the opening and closing steps instead of calling TOrvCustomEquipment::Vlist, because
// that method ends with DecLevel and the pool's values would then fall outside the pool's node.
void TOrvPool::Vlist(TOrvvarList& sl)
{
    TOrvObject::Vlist(sl, ClassName());
    VlistEquipment(sl);
    sl.addFmt(QStringLiteral("MultFactor"), FmultFactor, kListed);
    sl.addFmt(QStringLiteral("DeltaT"), FdeltaT, kListed);
    sl.addFmt(QStringLiteral("Efficiency"), FEfficiency, kListed);
    sl.addFmt(QStringLiteral("RatioOA"), GetRatioOA(), kListed);
    sl.addFmt(QStringLiteral("Area"), FArea, kListed);
    sl.addFmt(QStringLiteral("DesignLevel"), GetDesignLevel(), kListed);
    sl.addFmt(QStringLiteral("DesignValue"), FDesignValue, kListed);
    sl.SetGoSort(false);
    sl.DecLevel();
}

void TOrvDisplayCabinet::Vlist(TOrvvarList& sl)
{
    TOrvObject::Vlist(sl, ClassName());
    sl.addFmt(QStringLiteral("TypeOf"), DisplayCabinetClassCode(FTypeOf));
    sl.addFmt(QStringLiteral("Length"), FLength, kListed);
    sl.addFmt(QStringLiteral("Ventilation"), FVentilation, kListed);
    sl.addFmt(QStringLiteral("Lighting"), FLighting, kListed);
    sl.addFmt(QStringLiteral("AntiFogging"), FAntiFogging, kListed);
    // A text, not a number: it can be empty, so it takes no decimal format.
    sl.addFmt(QStringLiteral("AntiFoggingHeaterPower"), GetAntiFoggingHeater());
    sl.addFmt(QStringLiteral("Load"), FLoad, kListed);
    sl.addFmt(QStringLiteral("LoadW"), LoadW(), kListed);
    sl.addFmt(QStringLiteral("TotalCapacity"), TotalCapacity(), kListed);
    // The two arrays are read in parallel: the name at position i belongs to the GetCabValue index
    // at position i, not to index i itself. At i = 1, CabLoadW is paired with index 5, and at i =
    // 2, CabVentilation with index 1. A new value needs an entry at the same position in both
    // arrays and a higher loop bound.
    const char* cab[] = {"CabLoad",     "CabLoadW",       "CabVentilation",
                         "CabLighting", "CabAntiFogging", "CabTotalCapacity"};
    const int index[] = {0, 5, 1, 2, 3, 4};
    for (int i = 0; i < 6; ++i)
        sl.addFmt(QLatin1String(cab[i]), GetCabValue(index[i]), kListed);
    sl.addFmt(QStringLiteral("LigthingSchedule"), GetLightingScheduleName());
    sl.addFmt(QStringLiteral("Name"), Name());
    sl.addFmt(QStringLiteral("DefrostPower"), DefrostPower(), kListed);
    sl.SetGoSort(false);
    sl.DecLevel();
}

// Opens two nodes, the totals being nested inside the list's node, hence the two DecLevel calls at
// the end. A cabinet of length 0 is not enabled, so it is missing from the items.
void TOrvDisplayCabinets::Vlist(TOrvvarList& sl)
{
    sl.AddNodeAndTitle(ObjectTitle(), NbActives());
    VlistEnabledItems(sl, *this);
    sl.AddNodeAndTitle(QStringLiteral("*Total*"));
    sl.addFmt(QStringLiteral("Tag"), Tag());
    sl.addFmt(QStringLiteral("Load"), Load(), kListed);
    sl.addFmt(QStringLiteral("LoadW"), LoadW(), kListed);
    sl.addFmt(QStringLiteral("Ventilation"), Ventilation(), kListed);
    sl.addFmt(QStringLiteral("Lighting"), Lighting(), kListed);
    sl.addFmt(QStringLiteral("AntiFogging"), AntiFogging(), kListed);
    sl.addFmt(QStringLiteral("TotalCapacity"), TotalCapacity(), kListed);
    sl.DecLevel();
    sl.DecLevel();
}

// Leaves the level's node open for the caller to close, and places the cabinet list last so that
// it nests under the level after the level's own values.
void TOrvCustomTemperatureLevel::VlistLevel(TOrvvarList& sl)
{
    const QString yes = QStringLiteral("Oui"), no = QStringLiteral("Non");
    sl.addFmt(QStringLiteral("TypeOf"), TemperatureLevelTag(FtypeOf));
    sl.addFmt(QStringLiteral("AuxiliairyPower"), GetAuxiliaryPower(), kListed);
    sl.addFmt(QStringLiteral("EnergyEfficiencyRatio"), GetEER(), kListed);
    sl.addFmt(QStringLiteral("NoLightingRatio"), GetNoLightingRatio(), kListed);
    sl.addFmt(QStringLiteral("Load"), GetLoad(), kListed);
    sl.addFmt(QStringLiteral("Lighting"), GetLighting(), kListed);
    sl.addFmt(QStringLiteral("Ventilation"), GetVentilation(), kListed);
    sl.addFmt(QStringLiteral("AntiFoggingValue"), GetAntiFoggingValue(), kListed);
    sl.addFmt(QStringLiteral("NeedLightingSchedule"), GetNeedLightingSchedule(), yes, no);
    sl.addFmt(QStringLiteral("DefrostRatio"), GetDefrostRatio(), kListed);
    sl.addFmt(QStringLiteral("TotalPower"), GetTotalPower(), kListed);
    // Derived from TotalPower by dividing by 3.412969, so a total of 3412.969 lists as 1000.
    sl.addFmt(QStringLiteral("TotalPowerW"), GetTotalPowerW(), kListed);
    sl.addFmt(QStringLiteral("TotalPowerRecup"), GetTotalPowerRecup(), kListed);
    sl.addFmt(QStringLiteral("Defrosting"), static_cast<int>(FDefrosting));
    sl.addFmt(QStringLiteral("DefrostControl"), static_cast<int>(FDefrostControl));
    sl.addFmt(QStringLiteral("Efficiency"), FEfficiency, kListed);
    sl.addFmt(QStringLiteral("SubCooling"), FSubCooling, yes, no);
    sl.addFmt(QStringLiteral("LightingRegulation"), FLightingRegulation, yes, no);
    sl.addFmt(QStringLiteral("HTrecUnit"), GetHTrecUnit(), yes, no);
    sl.addFmt(QStringLiteral("EvapTemp"), GetEvapTemp(), kListed);
    sl.addFmt(QStringLiteral("DischargeTemp"), GetDischargeTemp(), kListed);
    sl.addFmt(QStringLiteral("RefNo"), RefNo());
    sl.addFmt(QStringLiteral("Name"), Name());
    sl.addFmt(QStringLiteral("HaveDefrost"), HaveDefrost(), yes, no);
    sl.addFmt(QStringLiteral("AmbiantTemperature"), FAmbientTemperature, kListed);
    sl.addFmt(QStringLiteral("AntiFoggingRatio"), GetAntiFoggingRatio(), kListed);
    // EER divided by kCopFactor, which differs slightly from the factor behind TotalPowerW; an EER
    // of 10 gives about 2.9307.
    sl.addFmt(QStringLiteral("COP"), GetCOP(), kListed);
    sl.addFmt(QStringLiteral("CondenserFanPower"), GetCondenserFanPower(), kListed);
    sl.addFmt(QStringLiteral("DefrostWithTermination"), DefrostWithTermination(), yes, no);
    sl.SetGoSort(false);
    FDisplayCabinets->Vlist(sl);
}

void TOrvCustomTemperatureLevel::Vlist(TOrvvarList& sl)
{
    TOrvObject::Vlist(sl, ClassName());
    VlistLevel(sl);
    sl.DecLevel();
}

// The base call has already closed the level's node when it returns, so values added after it
// would end up in the parent node.
void TOrvTemperatureLevelCounter::Vlist(TOrvvarList& sl)
{
    TOrvCustomTemperatureLevel::Vlist(sl);
}

// Calls VlistLevel rather than the base Vlist, so the area values and the common ones share one
// node. A cold room level with an area of 0 is not enabled, and TOrvTemperatureLevels leaves it
// out of its items.
void TOrvTemperatureLevelColdRoom::Vlist(TOrvvarList& sl)
{
    TOrvObject::Vlist(sl, ClassName());
    sl.addFmt(QStringLiteral("Area"), Farea, kListed);
    sl.addFmt(QStringLiteral("AreaLighting"), FAreaLighting, kListed);
    sl.addFmt(QStringLiteral("AreaVentilation"), FAreaVentilation, kListed);
    VlistLevel(sl);
    sl.DecLevel();
}

void TOrvTemperatureLevels::Vlist(TOrvvarList& sl)
{
    const QString yes = QStringLiteral("Oui"), no = QStringLiteral("Non");
    sl.AddNodeAndTitle(ObjectTitle(), NbActives());
    sl.addFmt(QStringLiteral("NeedFunction"), GetNeedFunction(), yes, no);
    sl.addFmt(QStringLiteral("NeedLightingSchedule"), GetNeedLightingSchedule(), yes, no);
    sl.addFmt(QStringLiteral("HasHotGasDefrosting"), GetHasHotGasDefrosting(), yes, no);
    sl.addFmt(QStringLiteral("TotalPower"), GetTotalPower(), kListed);
    sl.addFmt(QStringLiteral("TotalPowerCOP"), GetTotalPowerCOP(), kListed);
    sl.addFmt(QStringLiteral("CondenserFanPower"), GetCondenserFanPower(), kListed);
    // Four times the condenser fan power just listed: 0.5 gives 2.
    sl.addFmt(QStringLiteral("CondenserPumpPower"), GetCondenserPumpPower(), kListed);
    sl.addFmt(QStringLiteral("Tag0"), Tag0());
    sl.addFmt(QStringLiteral("Tag"), Tag());
    // With no equipment or an empty logic tag the entry is left out altogether, unlike the space
    // name in VlistEquipment, which is listed empty.
    if (FEquipment && !FEquipment->TagLogic().isEmpty())
        sl.addFmt(QStringLiteral("Equipment"), FEquipment->TagLogic());
    VlistEnabledItems(sl, *this);
    sl.DecLevel();
}

// Both the stored HeatRecoveryPower and the HeatRecPower resolved from the recovery type are
// listed, so the two can differ. The condenser type likewise appears as its number and as its tag.
// The temperature levels come last, before the node closes, to nest under the equipment.
void TOrvCustomRefrigerationEquipment::Vlist(TOrvvarList& sl)
{
    const QString yes = QStringLiteral("Oui"), no = QStringLiteral("Non");
    TOrvObject::Vlist(sl, ClassName());
    VlistEquipment(sl);
    sl.addFmt(QStringLiteral("CondenserTemp"), GetCondenserTemp(), kListed);
    sl.addFmt(QStringLiteral("TypeOfCondenser"), static_cast<int>(FTypeOfCondenser));
    sl.addFmt(QStringLiteral("DischargePressureControl"), static_cast<int>(FDischargePressureControl));
    sl.addFmt(QStringLiteral("HeatRecovery"), static_cast<int>(FHeatRecovery));
    sl.addFmt(QStringLiteral("HeatRecoveryPower"), FHeatRecoveryPower, kListed);
    sl.addFmt(QStringLiteral("HeatRecPower"), HeatRecPower(), kListed);
    sl.addFmt(QStringLiteral("TypeOfCondenserTag"), GetTypeOfCondenserTag());
    sl.addFmt(QStringLiteral("AirCondenserControlTag"), GetAirCondenserControlTag());
    sl.addFmt(QStringLiteral("DischargePressureSetPointControlTag"),
              GetDischargePressureSetPointControlTag());
    sl.addFmt(QStringLiteral("AntiSweatLimit.lo"), GetAntiSweatLimit(0), kListed);
    sl.addFmt(QStringLiteral("AntiSweatLimit.hi"), GetAntiSweatLimit(1), kListed);
    sl.addFmt(QStringLiteral("AntiFogging"), static_cast<int>(FAntiFogging));
    sl.addFmt(QStringLiteral("HasWaterCooledCondenser"), HasWaterCooledCondenser(), yes, no);
    sl.addFmt(QStringLiteral("DefrostPowerRatio"), FDefrostPowerRatio, kListed);
    sl.addFmt(QStringLiteral("CondenserFanPowerRatio"), FCondenserFanPowerRatio, kListed);
    sl.SetGoSort(false);
    FTemperatureLevels->Vlist(sl);
    sl.DecLevel();
}

void TOrvRefrigeratedCounter::Vlist(TOrvvarList& sl)
{
    TOrvCustomRefrigerationEquipment::Vlist(sl);
}

void TOrvColdRoom::Vlist(TOrvvarList& sl)
{
    TOrvCustomRefrigerationEquipment::Vlist(sl);
}

// The number in the title counts the lists, not the equipment in them. The lists are written in
// the order they were added, with no enabled test here, and each pointer is used without a null
// check, so those given to Add must be valid and outlive this object's use of them.
void TOrvRefrigerationEquipmentsList::Vlist(TOrvvarList& sl)
{
    sl.AddNodeAndTitle(QStringLiteral("TOrvRefrigerationEquipmentsList"), Count());
    for (TOrvCustomRefrigerationEquipments* list : FLists)
        list->Vlist(sl);
    sl.DecLevel();
}
