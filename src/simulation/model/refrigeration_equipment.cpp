/*
 * Computes the loads, auxiliary power and heat recovery of refrigerated counters and cold rooms.
 * An equipment holds a list of temperature levels, and a level holds a list of cabinets whose
 * values are per unit of length. Totals are summed upward from the cabinets, while settings such
 * as the anti-fogging control are reached through links back up to the equipment. Those links can
 * be null, so the methods check them and fall back to a neutral value. Coefficients come from the
 * building variable file, under keys made of a tag and a suffix.
 */
#include "simulation/model/refrigeration_equipment.h"

#include "framework/base/diagnostics.h"
#include "simulation/model/building_space.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/project_face.h"

#include <algorithm>
#include <cmath>

namespace
{

// Feet in a metre: a cold-room cabinet's length under EnergyPlus, whose
// loads are per metre.
constexpr double kFeetPerMetre = 3.280839895013;
// Inverse of kFeetPerMetre: a cold-room load scaled by this and multiplied by a length of
// kFeetPerMetre comes back to its unscaled value.
constexpr double kMetresPerFoot = 0.3048;

// Gives -1 when there is no variable file. Callers use the result as a number, so a formula built
// on it must allow for a negative value.
double BuildingVar(const QString& Key, int Index)
{
    const TOrvvarFile* file = VarBuilding();
    return file ? file->GetVarF(Key, Index) : -1;
}

}  // namespace

// Cabinets --------------------------------------------------------------------

TOrvDisplayCabinet::TOrvDisplayCabinet(TOrvDisplayCabinets* Cabinets)
    : TOrvObjectOfList(Cabinets), FCabinets(Cabinets)
{
}

TOrvCustomTemperatureLevel* TOrvDisplayCabinet::Level() const
{
    return FCabinets ? FCabinets->TempLevel() : nullptr;
}

// Defrost power per unit of length, as the length is not applied here. It is 0 unless the level
// defrosts by electricity or hot gas, and the anti-fogging power is not part of the base.
double TOrvDisplayCabinet::DefrostPower() const
{
    const TOrvCustomTemperatureLevel* level = Level();
    if (!level || !level->DefrostWithTermination() || !level->Equipment())
        return 0;
    return (LoadW() + FVentilation + FLighting) * level->Equipment()->DefrostPowerRatio();
}

// Value of the whole cabinet for one column, the per-length figure times the length: a load of 500
// over a length of 8 gives 4000 for index 0. An index without a case gives 0, so it adds nothing
// to a total.
double TOrvDisplayCabinet::GetCabValue(int Index) const
{
    switch (Index) {
    case 0:
        return FLength * FLoad;
    case 1:
        return FVentilation * FLength;
    case 2:
        return FLength * FLighting;
    case 3:
        return FLength * FAntiFogging;
    case 4:
        return TotalCapacity() * FLength;
    case 5:
        return LoadW() * FLength;
    default:
        return 0;
    }
}

QString TOrvDisplayCabinet::GetAntiFoggingHeater() const
{
    const TOrvCustomTemperatureLevel* level = Level();
    const TOrvCustomRefrigerationEquipment* equipment = level ? level->Equipment() : nullptr;
    const TOrvAntiFoggingControlType control =
        equipment ? equipment->AntiFogging() : TOrvAntiFoggingControlType::raftNone;
    // At 50 % control, half the power is written with two decimals: 75 gives "37.50". Proportional
    // control writes "0", and the other cases, a missing equipment included, leave the text empty.
    switch (control) {
    case TOrvAntiFoggingControlType::raft50pc:
        return QString::number(FAntiFogging * 0.5, 'f', 2);
    case TOrvAntiFoggingControlType::raftProportional:
        return QStringLiteral("0");
    default:
        return QString();
    }
}

QString TOrvDisplayCabinet::GetLightingScheduleName() const
{
    const TOrvCustomTemperatureLevel* level = Level();
    // A schedule of its own is named only for a lit cabinet on a level with lighting regulation;
    // the others share "SY-ON".
    if (FLighting > 0 && level && level->LightingRegulation()) {
        const TOrvCustomRefrigerationEquipment* equipment = level->Equipment();
        const TOrvHvacCustomSystem* system = equipment ? equipment->HvacSystem() : nullptr;
        const int number = system ? system->RefNo() : 0;
        // The system number is padded to two digits, so level "MT" of system 3 gives "SY-MT03".
        // Without a system the number is 0, giving "SY-MT00".
        return QStringLiteral("SY-") + level->Tag0() +
               QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
    }
    return QStringLiteral("SY-ON");
}

QString TOrvDisplayCabinet::Name() const
{
    const TOrvCustomTemperatureLevel* level = Level();
    return (level ? level->Name() : QString()) + u'-' + DisplayCabinetClassCode(FTypeOf);
}

TOrvDisplayCabinets::TOrvDisplayCabinets(TOrvCustomTemperatureLevel* Level)
    : TOrvObjectListOf(QStringLiteral("TOrvDisplayCabinets"), QStringLiteral("REFR")), FTempLevel(Level)
{
}

double TOrvDisplayCabinets::Total(int Index) const
{
    double total = 0;
    for (const TOrvDisplayCabinet* cabinet : *this)
        if (cabinet->Enabled())
            total += cabinet->GetCabValue(Index);
    return total;
}

// Levels ----------------------------------------------------------------------

TOrvCustomTemperatureLevel::TOrvCustomTemperatureLevel(TOrvTemperatureLevels* cLevels,
                                                       TOrvTemperatureLevelType Type)
    : TOrvObjectOfList(cLevels), FTempLevels(cLevels), FtypeOf(Type),
      FAmbientTemperature(BuildingVar(cLevels ? cLevels->Tag() + u'T' : QStringLiteral("TL_T"), 0)),
      FDisplayCabinets(std::make_unique<TOrvDisplayCabinets>(this))
{
    // The three tags derive from one word: a medium level gets "MT", "MT_" and "mt".
    const QString tag = TemperatureLevelTag(Type);
    SetTag0(tag);
    SetTag(tag + u'_');
    SetTagLogic(tag.toLower());
}

TOrvCustomTemperatureLevel::~TOrvCustomTemperatureLevel() = default;

TOrvCustomRefrigerationEquipment* TOrvCustomTemperatureLevel::Equipment() const
{
    return FTempLevels ? FTempLevels->Equipment() : nullptr;
}

bool TOrvCustomTemperatureLevel::DefrostWithTermination() const
{
    return FDefrosting == TOrvDefrostingType::rdftElectrical || FDefrosting == TOrvDefrostingType::rdftHotGas;
}

QString TOrvCustomTemperatureLevel::Name() const
{
    const TOrvCustomRefrigerationEquipment* equipment = Equipment();
    return (equipment ? equipment->Name() : QString()) + u'-' + Tag0();
}

TOrvDisplayCabinet* TOrvCustomTemperatureLevel::NewCabinet(TOrvDisplayCabinetType cType, double cLoad,
                                                           double cAFo, double cLig, double cVen, double cLen)
{
    // The list takes ownership of the new cabinet. The pointer returned is borrowed and serves to
    // fill in the values or to adjust the cabinet later.
    TOrvDisplayCabinet* cabinet = FDisplayCabinets->GetItem(
        FDisplayCabinets->Add(std::make_unique<TOrvDisplayCabinet>(FDisplayCabinets.get())));
    cabinet->SetTypeOf(cType);
    cabinet->SetLoad(cLoad);
    cabinet->SetAntiFogging(cAFo);
    cabinet->SetLighting(cLig);
    cabinet->SetVentilation(cVen);
    cabinet->SetLength(cLen);
    return cabinet;
}

TOrvDisplayCabinet* TOrvCustomTemperatureLevel::NewCabinet(TOrvDisplayCabinetType cType, double cAFo,
                                                           double cLig, double cVen, double cLen)
{
    const TOrvCustomRefrigerationEquipment* equipment = Equipment();
    const TOrvCustomBuilding* building = equipment ? equipment->Building() : nullptr;
    const IOrvModelProject* project = building ? building->Project() : nullptr;
    // The load per unit of length is looked up by cabinet class in the project's reference data.
    // If the chain from equipment to building to project breaks anywhere, the load is 0.
    const double load =
        project ? project->GetReferenceData().GetDisplayCabinetConstant(
                      static_cast<int>(cType), static_cast<int>(TOrvRefrigerationCstType::rktZoneLoad))
                : 0;
    return NewCabinet(cType, load, cAFo, cLig, cVen, cLen);
}

// Adds up one per-length value, picked by the callable, weighted by the length of its cabinet.
// Values of 100 over 4 and 50 over 2 give 500. An empty list gives 0.
template <class Value> double TOrvCustomTemperatureLevel::Sum(Value value) const
{
    double total = 0;
    for (const TOrvDisplayCabinet* cabinet : *FDisplayCabinets)
        total += value(*cabinet) * cabinet->Length();
    return total;
}

double TOrvCustomTemperatureLevel::GetLoad() const
{
    return Sum([](const TOrvDisplayCabinet& c) { return c.Load(); });
}

double TOrvCustomTemperatureLevel::GetLighting() const
{
    return Sum([](const TOrvDisplayCabinet& c) { return c.Lighting(); });
}

double TOrvCustomTemperatureLevel::GetVentilation() const
{
    return Sum([](const TOrvDisplayCabinet& c) { return c.Ventilation(); });
}

double TOrvCustomTemperatureLevel::GetAntiFoggingValue() const
{
    return Sum([](const TOrvDisplayCabinet& c) { return c.AntiFogging(); });
}

double TOrvCustomTemperatureLevel::GetAuxiliaryPower() const
{
    // The sums are in W and become kW here, then are held within 0 to 100. GetNoLightingRatio and
    // GetAntiFoggingRatio divide by this limited figure, which is why they cap their own results.
    const double kw = (GetLighting() + GetVentilation() + GetAntiFoggingValue()) / 1000;
    return std::max(std::min(kw, 100.0), 0.0);
}

double TOrvCustomTemperatureLevel::GetTotalPower() const
{
    // The auxiliary kW are converted before being added to the load: 5 kW and a load of 20000 give
    // 17064.845 + 20000 = 37064.845.
    return GetAuxiliaryPower() * 3412.969 + GetLoad();
}

double TOrvCustomTemperatureLevel::GetEER() const
{
    const TOrvCustomRefrigerationEquipment* equipment = Equipment();
    const QString key = (equipment ? equipment->Tag() : QStringLiteral("REFR_")) + QStringLiteral("SUBC");
    // Index 1 holds the figure with subcooling and index 0 the one without. A product that is not
    // positive, from a zero efficiency or a missing file, is replaced by 1 so that the ratio stays
    // usable.
    const double eer = BuildingVar(key, FSubCooling ? 1 : 0) * FEfficiency;
    return eer > 0 ? eer : 1;
}

double TOrvCustomTemperatureLevel::GetTotalPowerRecup() const
{
    // The efficiency is a divisor below, so zero has to leave first. The 1 in the factor keeps the
    // total power itself, and the quotient adds a part that shrinks as the efficiency rises.
    if (FEfficiency == 0)
        return 0;
    return GetTotalPower() * (kCopFactor / FEfficiency + 1);
}

double TOrvCustomTemperatureLevel::GetCondenserFanPower() const
{
    const TOrvCustomRefrigerationEquipment* equipment = Equipment();
    double capacity = 0;
    // Disabled cabinets do not count towards the capacity. Without an equipment the ratio is 0,
    // and so is the fan power.
    for (const TOrvDisplayCabinet* cabinet : *FDisplayCabinets)
        if (cabinet->Enabled())
            capacity += cabinet->TotalCapacity();
    return (equipment ? equipment->CondenserFanPowerRatio() : 0) * capacity;
}

double TOrvCustomTemperatureLevel::GetDefrostRatio() const
{
    const double all = FTempLevels ? FTempLevels->GetTotalPower() : 0;
    // Prevents a division by zero when no level has any power. Otherwise the result is this
    // level's share: 30000 out of 120000 gives 0.25.
    if (all == 0 || GetEER() == 0)
        return 0;
    return GetTotalPower() / all;
}

bool TOrvCustomTemperatureLevel::GetNeedLightingSchedule() const
{
    return FLightingRegulation && GetLighting() > 0;
}

double TOrvCustomTemperatureLevel::GetNoLightingRatio() const
{
    const double aux = GetAuxiliaryPower();
    // With no auxiliary power or no lighting schedule nothing is switched off, so the ratio is the
    // neutral 1.
    if (!(aux > 0 && GetNeedLightingSchedule()))
        return 1;
    const QString key = (FTempLevels ? FTempLevels->Tag() : QStringLiteral("TL_")) + QStringLiteral("NLR");
    // The share of auxiliary power that remains with the lights off, scaled by a building
    // variable. With 500 W of lighting, 300 W of ventilation and 200 W of anti-fogging, the share
    // is 500 / 1000 = 0.5. The cap matters once the auxiliary power has been cut to 100 kW, as the
    // watts above may then exceed it.
    return BuildingVar(key, 0) * std::min((GetAntiFoggingValue() + GetVentilation()) / (aux * 1000), 1.0);
}

double TOrvCustomTemperatureLevel::GetAntiFoggingRatio() const
{
    const double aux = GetAuxiliaryPower();
    // For 200 W of anti-fogging in 1 kW of auxiliary power the ratio is 0.2. It is 1 when there is
    // no auxiliary power to divide by.
    return aux > 0 ? std::min(GetAntiFoggingValue() / (aux * 1000), 1.0) : 1;
}

bool TOrvCustomTemperatureLevel::GetHTrecUnit() const
{
    const TOrvCustomRefrigerationEquipment* equipment = Equipment();
    if (!equipment || equipment->HeatRecovery() == TOrvHeatRecoveryType::rhrNone)
        return false;
    // A custom recovery with a power of 0 recovers nothing and counts as having no unit.
    return !(equipment->HeatRecovery() == TOrvHeatRecoveryType::rhrCustom &&
             equipment->HeatRecoveryPower() == 0);
}

double TOrvCustomTemperatureLevel::GetEvapTemp() const
{
    const QString key = (FTempLevels ? FTempLevels->Tag() : QStringLiteral("TL_")) + QStringLiteral("EVAP");
    // The enum value is the index, so the low level reads entry 1 and the medium level entry 2.
    // GetDischargeTemp indexes its own key in the same way.
    return BuildingVar(key, static_cast<int>(FtypeOf));
}

double TOrvCustomTemperatureLevel::GetDischargeTemp() const
{
    const QString key = (FTempLevels ? FTempLevels->Tag() : QStringLiteral("TL_")) + QStringLiteral("COND");
    return BuildingVar(key, static_cast<int>(FtypeOf));
}

bool TOrvCustomTemperatureLevel::GetEnabled() const
{
    return FDisplayCabinets->GetEnabled();
}

TOrvTemperatureLevelColdRoom::TOrvTemperatureLevelColdRoom(TOrvTemperatureLevels* cLevels,
                                                           TOrvTemperatureLevelType Type)
    : TOrvCustomTemperatureLevel(cLevels, Type)
{
    const TOrvCustomRefrigerationEquipment* equipment = Equipment();
    const bool eplus = equipment && equipment->Engine() == TOrvCalculationType::ctEPlus;
    // A cold room is represented by a single cabinet, created empty and filled by RecomputeLoads.
    // Passing the load explicitly selects the overload that does not consult the reference data.
    NewCabinet(TOrvDisplayCabinetType::rdtUndefined, 0, 0, 0, 0, eplus ? kFeetPerMetre : 1);
}

// Like the two setters below, it recomputes at once from all three stored inputs, so they can be
// set in any order.
void TOrvTemperatureLevelColdRoom::SetArea(double Value)
{
    Farea = Value;
    RecomputeLoads();
}

void TOrvTemperatureLevelColdRoom::SetAreaLighting(double Value)
{
    FAreaLighting = Value;
    RecomputeLoads();
}

void TOrvTemperatureLevelColdRoom::SetAreaVentilation(double Value)
{
    FAreaVentilation = Value;
    RecomputeLoads();
}

void TOrvTemperatureLevelColdRoom::RecomputeLoads()
{
    if (DisplayCabinets().Count() == 0)
        return;
    const TOrvCustomRefrigerationEquipment* equipment = Equipment();
    const QString key = (equipment ? equipment->Tag2() : QStringLiteral("COLD")) + u'0';
    const int t = static_cast<int>(TypeOf());
    // Each level has a pair of coefficients under the key, the area term first and the square-root
    // term second. The low level, value 1, reads entries 2 and 3; the medium level reads 4 and 5.
    const double a = BuildingVar(key, 2 * t + 1);
    const double c = BuildingVar(key, 2 * t);
    const double d = equipment && equipment->Engine() == TOrvCalculationType::ctEPlus ? kMetresPerFoot : 1;
    // A negative area has no square root: it counts as none.
    const double root = Farea > 0 ? std::sqrt(Farea) : 0;
    TOrvDisplayCabinet* cabinet = DisplayCabinets().GetItem(0);
    // With an area of 100, a = 50 and c = 10, the load is 500 + 1000 = 1500. Under EnergyPlus it
    // is stored as 457.2, and the cabinet's length of about 3.28 brings the product back to 1500.
    cabinet->SetLoad((root * a + c * Farea) * d);
    cabinet->SetVentilation(d * FAreaVentilation * Farea);
    cabinet->SetLighting(d * FAreaLighting * Farea);
}

TOrvTemperatureLevels::TOrvTemperatureLevels(TOrvCustomRefrigerationEquipment* Equipment)
    : TOrvObjectListOf(QStringLiteral("TOrvTemperatureLevels"), QStringLiteral("TL")), FEquipment(Equipment)
{
}

TOrvCustomTemperatureLevel* TOrvTemperatureLevels::GetLevel(int Type) const
{
    // Types count from 1 and list positions from 0, which works because the equipment constructors
    // add their levels in enum order. A cold room has two levels, so type 3 gives null, as does
    // type 0.
    return Type >= 1 && Type <= Count() ? GetItem(Type - 1) : nullptr;
}

double TOrvTemperatureLevels::GetTotalPower() const
{
    double total = 0;
    for (const TOrvCustomTemperatureLevel* level : *this)
        total += level->GetTotalPower();
    return total;
}

double TOrvTemperatureLevels::GetTotalPowerCOP() const
{
    double total = 0;
    // Adding 1 to the COP counts the power itself along with its multiple: a COP of 3 and a power
    // of 10000 contribute 40000.
    for (const TOrvCustomTemperatureLevel* level : *this)
        total += (level->GetCOP() + 1) * level->GetTotalPower();
    return total;
}

double TOrvTemperatureLevels::GetCondenserFanPower() const
{
    // Derived from the total power of the levels alone, without the cabinet capacities or the
    // equipment's fan ratio that the level's method of the same name uses. A total of 1200000
    // gives 100 * 0.000105 = 0.0105.
    return GetTotalPower() / 12000 * 0.000105;
}

bool TOrvTemperatureLevels::GetNeedFunction() const
{
    return FEquipment && FEquipment->AntiFogging() != TOrvAntiFoggingControlType::raftNone;
}

bool TOrvTemperatureLevels::GetNeedLightingSchedule() const
{
    return std::any_of(begin(), end(),
                       [](const TOrvCustomTemperatureLevel* l) { return l->GetNeedLightingSchedule(); });
}

bool TOrvTemperatureLevels::GetHasHotGasDefrosting() const
{
    return std::any_of(begin(), end(), [](const TOrvCustomTemperatureLevel* l) {
        return l->Defrosting() == TOrvDefrostingType::rdftHotGas;
    });
}

void TOrvTemperatureLevels::Execute()
{
    // Levels run in the order they were added, with no enabled check at this point.
    for (TOrvCustomTemperatureLevel* level : *this)
        level->Execute();
}

// Equipment -------------------------------------------------------------------

TOrvCustomRefrigerationEquipment::TOrvCustomRefrigerationEquipment(TOrvCustomBuildingSpace* Space,
                                                                   const QString& cTagLogic,
                                                                   const QString& cTag2)
    : TOrvCustomEquipment(Space), FTemperatureLevels(std::make_unique<TOrvTemperatureLevels>(this)),
      FCondenserFanPowerRatio(BuildingVar(cTag2 + QStringLiteral("_CFPR"), 0)),
      FDefrostPowerRatio(BuildingVar(cTag2 + QStringLiteral("_DPR"), 0))
{
    // Counters and cold rooms share these first two tags, so lookups keyed on Tag() read the same
    // variables for both. The second tag tells them apart. It is set only here, which is why the
    // initializers above build their keys from the parameter.
    SetTag0(QStringLiteral("REFR"));
    SetTag(QStringLiteral("REFR_"));
    SetTagLogic(cTagLogic);
    SetTag2(cTag2);
}

TOrvCustomRefrigerationEquipment::~TOrvCustomRefrigerationEquipment() = default;

double TOrvCustomRefrigerationEquipment::HeatRecPower() const
{
    // A custom recovery uses the power entered for it; other types take a fraction of the rejected
    // heat.
    return FHeatRecovery == TOrvHeatRecoveryType::rhrCustom ? FHeatRecoveryPower
                                                            : GetHeatRecoveryByType(FHeatRecovery);
}

double TOrvCustomRefrigerationEquipment::GetHeatRecoveryByType(TOrvHeatRecoveryType Type) const
{
    if (Type == TOrvHeatRecoveryType::rhrNone)
        return 0;
    double rejected = 0;
    for (const TOrvCustomTemperatureLevel* level : *FTemperatureLevels)
        rejected += level->GetTotalPowerRecup();
    // The enum value selects the fraction: rhrCondensation50 reads entry 2. A fraction of 0.5 on
    // 80000 of rejected heat would give 40000.
    return BuildingVar(Tag() + QStringLiteral("PREC"), static_cast<int>(Type)) * rejected;
}

bool TOrvCustomRefrigerationEquipment::HasWaterCooledCondenser() const
{
    return Enabled() && FTypeOfCondenser == TOrvCondenserType::rctWaterCooled;
}

double TOrvCustomRefrigerationEquipment::GetCondenserTemp() const
{
    const int evaporative = FTypeOfCondenser == TOrvCondenserType::rctEvaporative ? 1 : 0;
    // Entries come in pairs per pressure control, the evaporative condenser second. Control value
    // 1 reads entry 0 or 1, and value 2 reads entry 2 or 3.
    return BuildingVar(Tag() + QStringLiteral("TCON"),
                       evaporative + 2 * static_cast<int>(FDischargePressureControl) - 2);
}

double TOrvCustomRefrigerationEquipment::GetAntiSweatLimit(int Index) const
{
    // Limits are stored in pairs per anti-fogging control: Index picks within the pair, so control
    // value 1 with Index 1 reads entry 3.
    return BuildingVar(Tag() + QStringLiteral("ASW"), Index + 2 * static_cast<int>(FAntiFogging));
}

QString TOrvCustomRefrigerationEquipment::GetTypeOfCondenserTag() const
{
    return CondenserTypeKeyword(Engine(), FTypeOfCondenser);
}

QString TOrvCustomRefrigerationEquipment::GetAirCondenserControlTag() const
{
    // The control is fixed, so this gives "TWO-SPEED-FANS" whatever the settings of the equipment.
    return AirCondenserControlKeyword(TOrvRefrCondenserControlType::rcctTwoSpeed);
}

QString TOrvCustomRefrigerationEquipment::GetDischargePressureSetPointControlTag() const
{
    switch (FDischargePressureControl) {
    case TOrvDischargePressureControl::rdpcFixed105F:
        return QStringLiteral("FIXED");
    // Both floating settings share one keyword; the temperature that separates them comes from
    // GetCondenserTemp.
    case TOrvDischargePressureControl::rdpcVariable90F:
    case TOrvDischargePressureControl::rdpcVariable60F:
        return QStringLiteral("VARIABLE");
    default:
        return QStringLiteral("x");
    }
}

bool TOrvCustomRefrigerationEquipment::GetEnabled() const
{
    const TOrvHvacCustomSystem* system = HvacSystem();
    // Cabinets alone are not enough: the equipment also needs an HVAC system, and that system must
    // be of type sys4.
    return system && system->TypeOf() == TOrvHvacSystemType::sys4 && FTemperatureLevels->GetEnabled();
}

TOrvRefrigeratedCounter::TOrvRefrigeratedCounter(TOrvCustomBuildingSpace* Space)
    : TOrvCustomRefrigerationEquipment(Space, QStringLiteral("counter"), QStringLiteral("REFR"))
{
    // Keep this order, low to high: GetLevel finds a level by its position in the list.
    for (auto type : {TOrvTemperatureLevelType::rtlLow, TOrvTemperatureLevelType::rtlMedium,
                      TOrvTemperatureLevelType::rtlHigh})
        NewLevel(type);
}

TOrvCustomTemperatureLevel* TOrvRefrigeratedCounter::NewLevel(TOrvTemperatureLevelType Type)
{
    // The list owns the level, and the level keeps a pointer back to the list to reach its
    // equipment.
    TOrvTemperatureLevels& levels = TemperatureLevels();
    return levels.GetItem(levels.Add(std::make_unique<TOrvTemperatureLevelCounter>(&levels, Type)));
}

TOrvColdRoom::TOrvColdRoom(TOrvCustomBuildingSpace* Space)
    : TOrvCustomRefrigerationEquipment(Space, QStringLiteral("coldroom"), QStringLiteral("COLD"))
{
    // There is no high level in a cold room, and callers of GetLevel must expect null for it.
    for (auto type : {TOrvTemperatureLevelType::rtlLow, TOrvTemperatureLevelType::rtlMedium})
        NewLevel(type);
}

TOrvCustomTemperatureLevel* TOrvColdRoom::NewLevel(TOrvTemperatureLevelType Type)
{
    TOrvTemperatureLevels& levels = TemperatureLevels();
    return levels.GetItem(levels.Add(std::make_unique<TOrvTemperatureLevelColdRoom>(&levels, Type)));
}

bool TOrvCustomRefrigerationEquipments::HasWaterCooledCondenser() const
{
    return std::any_of(begin(), end(), [](const TOrvCustomRefrigerationEquipment* e) {
        return e->HasWaterCooledCondenser();
    });
}

void TOrvRefrigerationEquipmentsList::Execute()
{
    // A disabled list is skipped whole, so nothing in it gets to run.
    for (TOrvCustomRefrigerationEquipments* list : FLists)
        if (list->Enabled())
            list->Execute();
}
