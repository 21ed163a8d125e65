/*
 * Turns the domestic hot water of a plant assignment into keys of the model input file. LoadList
 * fills the heater source, schedule, consumption and fuel efficiency from the model builder's
 * list, InitVar fills the temperatures, losses and temperature schedules from the plant variable
 * file, and Execute writes what the fields then hold, so they have to be filled before it.
 * Capacity, flow and written efficiency are not stored but worked out on each call, and so follow
 * later changes of the area or the setters.
 */
#include "simulation/model/domestic_hot_water.h"

#include "framework/base/diagnostics.h"
#include "framework/base/string_list.h"
#include "framework/model/var_list.h"
#include "simulation/model/calculation_face.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/schedule_names.h"

#include <array>

namespace
{

constexpr int kMissingDemandScheduleError = 100093;
// Btu per watt-hour, which turns a capacity in watts into the flow that the
// demand factor relates to a temperature rise.
constexpr double kBtuPerWh = 3.412969;
constexpr double kMinutesPerHour = 60;

// The heater types of the model builder, in the order it numbers them.
constexpr std::array<QStringView, 4> kHeaterTypes{u"NONE", u"ELECTRIC", u"GAS", u"HEAT-PUMP"};
// These two are positions in kHeaterTypes and have to move with its entries. The gas position is
// also the base to which GasHeaterSource adds the meter digit.
constexpr int kGasHeater = 2;
constexpr int kHeatPumpHeater = 3;

// Without a variable file the answer is -1, not 0. After InitVar in that state both temperatures
// are -1, so DeltaT is 0 and GetDemand gives 0.
double PlantAssignmentValue(const QString& Name, int Index)
{
    const TOrvvarFile* file = VarPlantAssignment();
    return file ? file->GetVarF(Name, Index) : -1;
}

QString PlantAssignmentText(const QString& Name)
{
    const TOrvvarFile* file = VarPlantAssignment();
    return file ? file->GetVarS(Name, 0) : QString();
}

// A gas heater burns the fuel its meter's last digit numbers: 1 natural
// gas, 2 propane, 3 fuel oil; a meter without such a digit meters natural
// gas.
TOrvHeatingSource GasHeaterSource(const QString& Meter)
{
    // The empty test comes first because back() needs at least one character. A last character
    // that is no digit gives -1 and falls through to natural gas, as do 0 and 4 to 9. A meter
    // ending in 2 gives source value 2 + 2 = 4.
    const int digit = Meter.isEmpty() ? -1 : Meter.back().digitValue();
    if (digit >= 1 && digit <= 3)
        return static_cast<TOrvHeatingSource>(kGasHeater + digit);
    qCWarning(lcOrvSimulation) << "domestic hot water: meter" << Meter << "names no fuel, natural gas taken";
    return TOrvHeatingSource::hsNaturalGas;
}

TOrvHeatingSource HeaterSource(const QString& Type, const QString& Meter)
{
    // A type that matches no entry keeps position 0 and so counts as "NONE". Case is ignored, so
    // "electric" gives 1.
    int position = 0;
    for (size_t i = 0; i < kHeaterTypes.size(); ++i)
        if (kHeaterTypes.at(i).compare(Type, Qt::CaseInsensitive) == 0)
            position = static_cast<int>(i);
    switch (position) {
    case kGasHeater:
        return GasHeaterSource(Meter);
    case kHeatPumpHeater:
        // Read as two places further on, a heat-pump heater would burn fuel
        // oil; it is a heat pump.
        return TOrvHeatingSource::hsHeatPump;
    // Positions 0 and 1 are cast as they are, which needs TOrvHeatingSource to begin with no
    // source and electricity in that order.
    default:
        return static_cast<TOrvHeatingSource>(position);
    }
}

}  // namespace

// The base is built first, so Tag() already answers when the curves and the source take it as the
// prefix of their own keys.
TOrvCustomDomesticHotWater::TOrvCustomDomesticHotWater(TOrvPlantAssignment* PlantAssign,
                                                       TOrvCustomBuilding* Building)
    : TOrvObject(QStringLiteral("DHW")), FPlantAssign(PlantAssign), FBuilding(Building), FCurves(Tag()),
      Fsource(Tag(), Building), FDemandSchedule(TOrvScheduleType::stES, 2, 0, 2)
{
}

double TOrvCustomDomesticHotWater::Capacity() const
{
    return FBuilding ? FBuilding->Area() * FConsumption : 0;
}

double TOrvCustomDomesticHotWater::GetDemand() const
{
    // With a capacity of 5000, a rise of 80 and a factor of 500 the flow is 5000 * 3.412969 /
    // 40000, about 0.427, and the tank volume 60 times that, about 25.6. The test for 0 keeps
    // equal temperatures or a zero factor from dividing by zero.
    const double divisor = DeltaT() * PlantAssignmentValue(Tag() + QStringLiteral("FDEM"), 0);
    return divisor == 0 ? 0 : Capacity() * kBtuPerWh / divisor;
}

double TOrvCustomDomesticHotWater::WrittenElectricEfficiency() const
{
    // The source type's numeric value is the index into the file's efficiencies, so their order
    // has to follow the enumeration. SetElectricEfficiency does not affect this figure.
    return PlantAssignmentValue(Tag() + QStringLiteral("EIR"), static_cast<int>(Fsource.TypeOf()));
}

QString TOrvCustomDomesticHotWater::DemandScheduleName() const
{
    return MakeScheduleName(FScheduleIdx, QStringLiteral("ES"));
}

QString TOrvCustomDomesticHotWater::LoopName() const
{
    // A loop that exists but is not enabled counts as none, and Execute then writes the LOOP key
    // with an empty text.
    const TOrvCustomWaterLoop* loop =
        FBuilding ? FBuilding->WaterLoops().FindLoop(TOrvWaterLoopType::wltDHW) : nullptr;
    return loop && loop->Enabled() ? loop->Name() : QString();
}

QString TOrvCustomDomesticHotWater::Name() const
{
    return Tag0() + u'-' + WaterLoopTag(TOrvWaterLoopType::wltDHW);
}

QString TOrvCustomDomesticHotWater::SourceKeyword() const
{
    // The calculation decides which of the two engine vocabularies applies, so no word can be
    // chosen without a building that has one; the result is then empty.
    const IOrvCalculation* calculation = FBuilding ? FBuilding->Calculation() : nullptr;
    if (!calculation)
        return QString();
    return calculation->GetIsDoe22() ? IOrvCalculation::GetFuelKeyword22(Fsource.TypeOf())
                                     : calculation->GetFuelKeyword(Fsource.TypeOf());
}

bool TOrvCustomDomesticHotWater::HasDemandSchedule() const
{
    return TOrvscheduleList::Exists(DemandScheduleName());
}

// Each failing call hands the error to the building again, so code that only wants the answer uses
// HasDemandSchedule. Without a building the failure is reported by the return value alone.
bool TOrvCustomDomesticHotWater::IsValid()
{
    if (HasDemandSchedule())
        return true;
    if (FBuilding)
        FBuilding->Errors().AddError(kMissingDemandScheduleError, {OrvMessageKey::ScheduleID + FScheduleIdx},
                                     QString());
    return false;
}

// Overwrites whatever the setters stored before. Without a variable file the two schedule names
// become empty, which makes Execute leave out their keys.
void TOrvCustomDomesticHotWater::InitVar()
{
    FTemperatureIn = PlantAssignmentValue(Tag() + QStringLiteral("TIN"), 0);
    FTemperatureOut = PlantAssignmentValue(Tag() + QStringLiteral("TOUT"), 0);
    FLosses = PlantAssignmentValue(Tag() + QStringLiteral("PERTE"), 0);
    FWaterTempInSchedule = PlantAssignmentText(Tag() + QStringLiteral("SY_TIN"));
    FWaterTempOutSchedule = PlantAssignmentText(Tag() + QStringLiteral("SY_TOUT"));
}

void TOrvCustomDomesticHotWater::LoadList(const TStringList& List)
{
    const QString tag = Tag();
    // Type and meter are resolved together because only the meter tells which fuel a gas heater
    // burns. Trimming matters for the meter: a trailing blank would be taken for its last
    // character and hide the fuel digit.
    Fsource.SetTypeOf(HeaterSource(List.Values(tag + QStringLiteral("TYPE")).trimmed(),
                                   List.Values(tag + QStringLiteral("COMPTEUR")).trimmed()));
    FScheduleIdx = List.Values(tag + QStringLiteral("SCH"));
    FConsumption = GetVarNumber(List, tag + QStringLiteral("PUIS"));
    Fsource.SetFuelEfficiency(GetVarNumber(List, tag + QStringLiteral("HIR")));
}

void TOrvCustomDomesticHotWater::Execute()
{
    TOrvInputFile& input = EngineInputFile();
    const QString tag = Tag();
    Fsource.Execute();
    // The heater's part-load curve: of its heat input for a fuel, of its
    // electric input for electricity.
    const QString curve =
        FBuilding ? FBuilding->GetSourceCurveCode(Fsource.TypeOf(), Tag0(), QString()) : QString();
    const bool electric = Fsource.TypeOf() == TOrvHeatingSource::hsElectricity;
    // Both curves are set on every run, one to the code and the other to empty, so a heater
    // changed from gas to electricity keeps no curve from the earlier run. This has to precede
    // FCurves.Execute().
    FCurves.SetByIndex(TOrvCurveFit::HirFplr, electric ? QString() : curve);
    FCurves.SetByIndex(TOrvCurveFit::EirFplr, electric ? curve : QString());
    FCurves.Execute();
    // The list is loaded from the schedule identifier before it is saved under the same one.
    // IsValid is not consulted here, so a caller that wants the check makes it separately.
    FDemandSchedule.LoadSch(FScheduleIdx);
    FDemandSchedule.Save(FScheduleIdx);
    input.addText(tag + QStringLiteral("NAME"), Name());
    input.addText(tag + QStringLiteral("TZONE"), FBuilding ? FBuilding->ThermalSpaceTag() : QString());
    input.addText(tag + QStringLiteral("LOOP"), LoopName());
    input.addText(tag + QStringLiteral("SOURCE"), SourceKeyword());
    input.addValue(tag + QStringLiteral("EIR"), WrittenElectricEfficiency());
    input.addValue(tag + QStringLiteral("PERTE"), FLosses);
    input.addValue(tag + QStringLiteral("TOUT"), GetTemperatureOut());
    input.addValue(tag + QStringLiteral("TIN"), GetTemperatureIn());
    input.addValue(tag + QStringLiteral("GPM"), GetDemand());
    input.addValue(tag + QStringLiteral("VOL"), GetTankVolume());
    input.addValue(tag + QStringLiteral("CAP"), Capacity(), 0);
    // An empty name means no schedule was given, and the key is then left out rather than written
    // empty.
    if (!FWaterTempInSchedule.isEmpty())
        input.AddSchedulePP(tag + QStringLiteral("SY_IN"), FWaterTempInSchedule);
    if (!FWaterTempOutSchedule.isEmpty())
        input.AddSchedulePP(tag + QStringLiteral("SY_OUT"), FWaterTempOutSchedule);
}

void TOrvCustomDomesticHotWater::Vlist(TOrvvarList& sl)
{
    constexpr TOrvNumFmt listed{.Decimals = 4};
    TOrvObject::Vlist(sl, ClassName());
    sl.addFmt(QStringLiteral("Demand"), GetDemand(), listed);
    sl.addFmt(QStringLiteral("Capacity"), Capacity(), listed);
    sl.addFmt(QStringLiteral("ElectricEfficiency"), FElectricEfficiency, listed);
    sl.addFmt(QStringLiteral("Losses"), FLosses, listed);
    sl.addFmt(QStringLiteral("TemperatureIn"), GetTemperatureIn(), listed);
    sl.addFmt(QStringLiteral("TemperatureOut"), GetTemperatureOut(), listed);
    sl.addFmt(QStringLiteral("WaterTempInSchedule"), FWaterTempInSchedule);
    sl.addFmt(QStringLiteral("WaterTempOutSchedule"), FWaterTempOutSchedule);
    sl.addFmt(QStringLiteral("DemandSchedule"), DemandScheduleName());
    // Listing does not add the check's message a second time.
    sl.addFmt(QStringLiteral("IsValid"), HasDemandSchedule(), false);
    sl.addFmt(QStringLiteral("Consumption"), FConsumption, listed);
    sl.addFmt(QStringLiteral("ScheduleIdx"), FScheduleIdx);
    sl.addFmt(QStringLiteral("TankVolume"), GetTankVolume(), listed);
    sl.addFmt(QStringLiteral("DeltaT"), DeltaT(), listed);
    sl.addFmt(QStringLiteral("LoopName"), LoopName());
    sl.addFmt(QStringLiteral("SourceTag"), Fsource.Tag());
    sl.addFmt(QStringLiteral("Name"), Name());
    // Sorting goes off before the nested listings, so they follow the figures above in call order.
    // The DecLevel after them ends this object's level; a return before it would leave later
    // entries nested here.
    sl.SetGoSort(false);
    FDemandSchedule.Vlist(sl);
    Fsource.Vlist(sl);
    FCurves.Vlist(sl);
    sl.DecLevel();
}
