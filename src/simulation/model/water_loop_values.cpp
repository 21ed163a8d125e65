// A water loop's figures and engine words, and the defaults it takes from
// the plant-assignment variable file.
#include "simulation/model/calculation_face.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/hvac_systems.h"
#include "simulation/model/plant_keywords.h"
#include "simulation/model/project_face.h"
#include "simulation/model/sim_var_file.h"
#include "simulation/model/water_loops.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{

using TWords3 = std::array<QStringView, 3>;
using TWords2 = std::array<QStringView, 2>;

// Position in the table is the numeric value of FPumpStartingMode, so the order of the words
// matters. PumpStartingModeTag passes this table as its DOE-2.1 words: value 1 gives "STANDBY",
// value 2 "DEMAND-ONLY", and value 0 the filler "x".
constexpr TWords3 kPumpControlTable{u"x", u"STANDBY", u"DEMAND-ONLY"};

// The word of an engine: DOE-2.1, EnergyPlus, DOE-2.2; empty for none.
template <class TWords>
QString EngineWord(const IOrvCalculation* Calculation, const TWords& Doe21, const TWords& Eplus,
                   const TWords& Doe22, size_t Index)
{
    // Testing one table's size is enough, because the three share the type TWords and so have the
    // same length. A negative number cast to size_t becomes huge and also ends here, as an empty
    // string.
    if (!Calculation || Index >= Doe21.size())
        return QString();
    switch (Calculation->TypeOf()) {
    case TOrvCalculationType::ctDOE2:
        return Doe21.at(Index).toString();
    case TOrvCalculationType::ctEPlus:
        return Eplus.at(Index).toString();
    case TOrvCalculationType::ctDOE22:
        return Doe22.at(Index).toString();
    case TOrvCalculationType::ctUndefined:
        break;
    }
    return QString();
}

}  // namespace

// The key is looked up under the loop's own tag, so loops of different types read different
// entries of the same file. Without a variable file the answer is -1, and InitVar stores that in
// the fields as it stands.
double TOrvCustomWaterLoop::AssignmentVar(const QString& Key, int Index) const
{
    const TOrvvarFile* var = VarPlantAssignment();
    return var ? var->GetVarF(Tag() + Key, Index) : -1;
}

double TOrvCustomWaterLoop::GetAutoSizedCapacity() const
{
    // The results are asked by loop type and mode. A loop without a building counts as 0, so it
    // leaves the sum in TOrvWaterLoopItems unchanged.
    return FBuilding ? FBuilding->GetSimulatedLoopRatedValue(FTypeOf, static_cast<int>(Fmode)) : 0;
}

double TOrvCustomWaterLoop::SystemsArea(int Part) const
{
    return FBuilding ? FBuilding->HvacSystems().AreaWaterLoop(FTypeOf, Part) : 0;
}

QString TOrvCustomWaterLoop::WaterPumpControlTag() const
{
    const IOrvCalculation* calculation = FBuilding ? FBuilding->Calculation() : nullptr;
    // Without a building or a calculation the word is empty, and WriteKeys still writes its key.
    return calculation ? calculation->GetPumpTypeKeyword(PumpType()) : QString();
}

QString TOrvCustomWaterLoop::WaterPumpFlowTag() const
{
    const IOrvCalculation* calculation = FBuilding ? FBuilding->Calculation() : nullptr;
    return calculation ? calculation->GetLoopFlowKeyword(FTypeOf, PumpType()) : QString();
}

QString TOrvCustomWaterLoop::PumpStartingModeTag() const
{
    return EngineWord(FBuilding ? FBuilding->Calculation() : nullptr, kPumpControlTable,
                      TWords3{u"x", u"Continuous", u"Intermittent"}, TWords3{u"x", u"STANDBY", u"DEMAND"},
                      static_cast<size_t>(FPumpStartingMode));
}

QString TOrvCustomWaterLoop::SupplyResetTag() const
{
    // SupplyReset() is 1 or 2 while the tables start at 0, hence the minus one. With a reset under
    // EnergyPlus, 2 - 1 = 1 picks "OutdoorAirTemperatureReset".
    return EngineWord(FBuilding ? FBuilding->Calculation() : nullptr, TWords2{u"NO-RESET", u"LOAD-RESET"},
                      TWords2{u"None", u"OutdoorAirTemperatureReset"}, TWords2{u"FIXED", u"LOAD-RESET"},
                      static_cast<size_t>(SupplyReset() - 1));
}

QString TOrvCustomWaterLoop::ValveTag() const
{
    return ValveType() == 1 ? QStringLiteral("TWO-WAY") : QStringLiteral("THREE-WAY");
}

double TOrvCustomWaterLoop::PumpMinSpeed() const
{
    // The entry at index 0 is for a pump without a variable-speed drive, the one at index 1 for a
    // pump with it.
    return AssignmentVar(QStringLiteral("POMPE_MIN_SPEED"), VariableSpeedDrive() ? 1 : 0);
}

double TOrvCustomWaterLoop::HeadOfParts() const
{
    // The head of a part grows with the square root of its served area. Clamping the area at 0
    // keeps a negative one from turning the result into NaN.
    const auto head = [this](int Part) {
        return std::sqrt(std::max(0.0, SystemsArea(Part))) * AjustmentFactor(Part) * FDeltaP;
    };
    // Only the first highest head caps the result. With FDeltaP 0.5, areas 400 and 100 and factors
    // 2 and 1, the heads are 20 * 2 * 0.5 = 20 and 10 * 1 * 0.5 = 5; the larger is 20, and a
    // highest head of 15 brings it down to 15. After InitVar without a variable file, the cap is
    // -1 and so is the result.
    return std::min(MaxHead(0), std::max(head(0), head(1)));
}

void TOrvCustomWaterLoop::InitVar()
{
    FDeltaP = AssignmentVar(QStringLiteral("DELTA_P"), 0);
    FDeltaTlim = AssignmentVar(QStringLiteral("DELTA_TLIM"), 0);
    // The array sizes set how many entries are read: two for "MAXH" and six for "FAC_AJUST".
    // Enlarging an array makes the file's key need more entries.
    for (size_t i = 0; i < FMaxHead.size(); ++i)
        FMaxHead.at(i) = AssignmentVar(QStringLiteral("MAXH"), static_cast<int>(i));
    for (size_t i = 0; i < FAjustmentFactor.size(); ++i)
        FAjustmentFactor.at(i) = AssignmentVar(QStringLiteral("FAC_AJUST"), static_cast<int>(i));
    FImpellerEfficiency = AssignmentVar(QStringLiteral("POMPE_IEFF"), 0);
    FDeltaT = AssignmentVar(QStringLiteral("DT"), 0);
    const TOrvvarFile* var = VarPlantAssignment();
    // This entry is a word, not a number, so it bypasses AssignmentVar and has to add the loop's
    // tag itself. Without a file an empty word is converted.
    FPumpStartingMode =
        PumpControlOfKeyword(var ? var->GetVarS(Tag() + QStringLiteral("POMPE_CTRL"), 0) : QString());
    // Set points, design temperatures (heating, cooling), then the limits.
    std::array<double, 6> t{};
    // The six numbers share one key and differ only by index. Index 3, for instance, ends in
    // FTdesign[1], the cooling design temperature, and index 4 in FTlimit[0], which is later
    // written as "TMIN".
    for (size_t i = 0; i < t.size(); ++i)
        t.at(i) = AssignmentVar(QStringLiteral("T"), static_cast<int>(i));
    FTsetPt = {t[0], t[1]};
    FTdesign = {t[2], t[3]};
    FTlimit = {t[4], t[5]};
    FTemperature = AssignmentVar(QStringLiteral("T_ALIM"), 0);
    // The motor efficiency belongs to the project, not to the variable file, but a missing
    // building or project gives the same -1.
    FMotorEfficiency = FBuilding && FBuilding->Project() ? FBuilding->Project()->GetMotorEfficiency() : -1;
}

double TOrvHotWaterLoop::GetHeadPressure() const
{
    // A pump flow above 0 counts as sized and selects the stored head; otherwise the head is
    // worked out from the served areas.
    return PumpFlowAutoSized() ? StoredHeadPressure() : HeadOfParts();
}

bool TOrvHpWaterLoop::GetIsValid() const
{
    return TOrvCustomWaterLoop::GetIsValid() && FCoolingLoopType != TOrvHeatRejectionType::hwltUndefined;
}

bool TOrvHpWaterLoop::GetUseGeothermalExchange() const
{
    // While the heat rejection type is undefined, this and GetUseCoolingTower are both false, so
    // ExecuteLogic writes "geo", "twr" and "boiler" as false.
    return FCoolingLoopType == TOrvHeatRejectionType::hwltGeothermic;
}

bool TOrvHpWaterLoop::GetUseCoolingTower() const
{
    return FCoolingLoopType == TOrvHeatRejectionType::hwltCoolingTower;
}

double TOrvHpWaterLoop::GetAutoSizedCapacity() const
{
    // This replaces the base's lookup by type and mode, so the boiler's size is what enters the
    // summed capacity.
    return Building() ? Building()->GetSimulatedBoilerSize() : 0;
}

QString TOrvHpWaterLoop::Suffix() const
{
    // Every type but the geothermal one gives "W", the undefined one included.
    return UseGeothermalExchange() ? QStringLiteral("G") : QStringLiteral("W");
}

QString TOrvHpWaterLoop::IsolationValveTag() const
{
    return VariableSpeedDrive() ? QStringLiteral("YES") : QStringLiteral("NO");
}

QString TOrvHpWaterLoop::CoolingLoopTag() const
{
    return UseGeothermalExchange() ? QStringLiteral("FROM-GROUND") : QStringLiteral("FROM-SYSTEMS");
}

double TOrvHpWaterLoop::TempMinFluid() const
{
    // Index 0 holds the temperature for a geothermal exchange, index 1 the one for all other
    // cases.
    return AssignmentVar(QStringLiteral("T_MIN"), UseGeothermalExchange() ? 0 : 1);
}

void TOrvHpWaterLoop::InitVar()
{
    // The base fills the figures common to all loops; the two keys below are read for this kind
    // alone.
    TOrvCustomWaterLoop::InitVar();
    FFluidVolume = AssignmentVar(QStringLiteral("VOLUME"), 0);
    FWaterFlow = AssignmentVar(QStringLiteral("DIM"), 0);
}

double TOrvWaterLoopItems::AutoSizedCapacity() const
{
    // Loops out of use are not skipped here; each one's own GetAutoSizedCapacity decides what it
    // adds.
    double total = 0;
    for (const TOrvCustomWaterLoop* loop : *this)
        total += loop->AutoSizedCapacity();
    return total;
}

bool TOrvWaterLoopItems::HasPumps() const
{
    // The undefined loop is ruled out by type because its pump flag keeps the default true. An
    // empty list gives false.
    return std::any_of(begin(), end(), [](const TOrvCustomWaterLoop* loop) {
        return loop->TypeOf() != TOrvWaterLoopType::wltUndefined && loop->Enabled() && loop->HavePump();
    });
}

void TOrvWaterLoopItems::InitVarAll()
{
    // InitVar is virtual, so the heat-pump loop also reads its volume and flow here.
    for (TOrvCustomWaterLoop* loop : *this)
        loop->InitVar();
}
