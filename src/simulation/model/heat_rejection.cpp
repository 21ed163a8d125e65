#include "simulation/model/heat_rejection.h"

#include "simulation/model/calculation_face.h"
#include "simulation/model/central_plant.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/plant_assignment.h"
#include "simulation/model/plant_keywords.h"
#include "simulation/model/schedule_names.h"
#include "simulation/model/project_face.h"
#include "simulation/model/sim_var_file.h"
#include "simulation/model/water_loops.h"

#include "framework/base/string_list.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{

QString RejectionTag(TOrvHeatRejectionType Type)
{
    return Type == TOrvHeatRejectionType::hwltCoolingTower ? QStringLiteral("TWR")
           : Type == TOrvHeatRejectionType::hwltGeothermic ? QStringLiteral("GEO")
                                                            : QStringLiteral("x");
}

QString RejectionLogicTag(TOrvHeatRejectionType Type)
{
    return Type == TOrvHeatRejectionType::hwltCoolingTower ? QStringLiteral("tower")
           : Type == TOrvHeatRejectionType::hwltGeothermic ? QStringLiteral("geothermal")
                                                            : QStringLiteral("x");
}

const IOrvCalculation* CalculationOf(const TOrvCustomBuilding* Building)
{
    return Building ? Building->Calculation() : nullptr;
}

// A word of a table by engine: the DOE engines', EnergyPlus's; empty for
// another engine or a position outside the table.
QString TowerWord(const IOrvCalculation* Calculation, const std::array<QStringView, 3>& Doe2,
                  const std::array<QStringView, 3>& Doe22, const std::array<QStringView, 3>& Eplus, int Index)
{
    if (!Calculation || Index < 0 || Index >= 3)
        return QString();
    const auto i = static_cast<size_t>(Index);
    switch (Calculation->TypeOf()) {
    case TOrvCalculationType::ctDOE2:
        return Doe2.at(i).toString();
    case TOrvCalculationType::ctDOE22:
        return Doe22.at(i).toString();
    case TOrvCalculationType::ctEPlus:
        return Eplus.at(i).toString();
    case TOrvCalculationType::ctUndefined:
        break;
    }
    return QString();
}

constexpr double kMaxStories = 1000;

constexpr std::array<QStringView, 3> kRegulationDoe{u"x", u"FIXED", u"WETBULB-RESET"};

}  // namespace

// Heat rejection ---------------------------------------------------------------

TOrvCustomHeatRejection::TOrvCustomHeatRejection(TOrvHeatRejectionType cTypeOfHR, TOrvCustomWaterLoop* cWaterLoop,
                                                 TOrvHeatRejections* cList)
    : TOrvObjectOfList(cList), FWaterLoop(cWaterLoop), FTypeOfHR(cTypeOfHR), FRejectionList(cList)
{
    InitTags(RejectionTag(cTypeOfHR), true);
    SetTagLogic(RejectionLogicTag(cTypeOfHR));
    FName = Tag0() + u'-' + (cWaterLoop ? cWaterLoop->Tag0() : QString());
}

TOrvCustomBuilding* TOrvCustomHeatRejection::Building() const
{
    return FRejectionList ? FRejectionList->Building() : nullptr;
}

bool TOrvCustomHeatRejection::GetEnabled() const
{
    return FRejectionList && FRejectionList->NeedHeatRejection(FTypeOfHR);
}

int TOrvCustomHeatRejection::WaterPumpControl() const
{
    return FWaterLoop && FWaterLoop->VariableSpeedDrive() ? 2 : 1;
}

QString TOrvCustomHeatRejection::WaterPumpFlowTag() const
{
    const IOrvCalculation* calculation = CalculationOf(Building());
    if (!calculation || !FWaterLoop)
        return QString();
    return calculation->GetLoopFlowKeyword(FWaterLoop->TypeOf(), WaterPumpControl());
}

double TOrvCustomHeatRejection::PlantVar(const QString& Key, int Index) const
{
    const TOrvvarFile* var = VarPlant();
    return var ? var->GetVarF(Tag() + Key, Index) : -1;
}

QString TOrvCustomHeatRejection::PlantVarS(const QString& Key, int Index) const
{
    const TOrvvarFile* var = VarPlant();
    return var ? var->GetVarS(Tag() + Key, Index) : QString();
}

void TOrvCustomHeatRejection::InitVar()
{
    FDeltaP = PlantVar(QStringLiteral("DELTA_P"), 0);
    FMaxHead = PlantVar(QStringLiteral("MAXH"), 0);
    for (size_t i = 0; i < FAjustmentFactor.size(); ++i)
        FAjustmentFactor.at(i) = PlantVar(QStringLiteral("FAC_AJUST"), static_cast<int>(i));
}

void TOrvCustomHeatRejection::LoadList(const TStringList& List)
{
    if (FWaterLoop && FRejectionList && !FRejectionList->HasPlantAssign())
        FWaterLoop->SetVariableSpeedDrive(GetVarPickIndex(List, Tag() + QStringLiteral("PUMP_CTRL"), 0) == 1);
}

// Geothermal exchange ------------------------------------------------------------

TOrvGeothermalExchange::TOrvGeothermalExchange(TOrvHeatRejections* cList, TOrvCustomWaterLoop* cWaterLoop)
    : TOrvCustomHeatRejection(TOrvHeatRejectionType::hwltGeothermic, cWaterLoop, cList)
{
}

QString TOrvGeothermalExchange::LoopCode() const
{
    constexpr std::array<QStringView, 4> codes{u"x", u"V", u"H", u"O"};
    return codes.at(static_cast<size_t>(FTypeOf)).toString();
}

bool TOrvGeothermalExchange::GetEnabled() const
{
    return FTypeOf != TOrvGeothermalLoopType::gltUndefined && TOrvCustomHeatRejection::GetEnabled();
}

double TOrvGeothermalExchange::GetHeadPressureHP() const
{
    switch (FTypeOf) {
    case TOrvGeothermalLoopType::gltClosedVertical:
    case TOrvGeothermalLoopType::gltClosedHorizontal:
        return DeltaP() * FWellDepth;
    case TOrvGeothermalLoopType::gltOpened:
        return (1 + DeltaP()) * FWellDepth;
    case TOrvGeothermalLoopType::gltUndefined:
        break;
    }
    return 0;
}

double TOrvGeothermalExchange::GetHeadPressure() const
{
    // An exchange of no loop type runs no pump: its sizing factor alone
    // would give a head to a loop that does not exist.
    if (FTypeOf == TOrvGeothermalLoopType::gltUndefined)
        return 0;
    return GetHeadPressureHP() + FDimFactor;
}

bool TOrvGeothermalExchange::GetVariableSpeedDrive() const
{
    return WaterLoop() && WaterLoop()->VariableSpeedDrive();
}

void TOrvGeothermalExchange::LoadList(const TStringList& List)
{
    TOrvCustomHeatRejection::LoadList(List);
    const int type = GetVarPickIndex(List, Tag() + QStringLiteral("TYPE"), 0);
    FTypeOf = type >= 0 && type <= static_cast<int>(TOrvGeothermalLoopType::gltOpened)
                  ? static_cast<TOrvGeothermalLoopType>(type)
                  : TOrvGeothermalLoopType::gltUndefined;
    FWellDepth = GetVarNumber(List, Tag() + QStringLiteral("WELL_DEPTH"));
}

void TOrvGeothermalExchange::InitVar()
{
    TOrvCustomHeatRejection::InitVar();
    FDimFactor = PlantVar(QStringLiteral("DIM"), 0);
}

// Cooling tower ------------------------------------------------------------------

TOrvCoolingTower::TOrvCoolingTower(TOrvHeatRejections* cList, TOrvCustomWaterLoop* cWaterLoop)
    : TOrvCustomHeatRejection(TOrvHeatRejectionType::hwltCoolingTower, cWaterLoop, cList),
      FCurves(std::make_unique<TOrvCurveFit>(Tag())), FFreeCooling(std::make_unique<TOrvFreeCooling>(this))
{
}

TOrvCoolingTower::~TOrvCoolingTower() = default;

bool TOrvCoolingTower::GetEnabled() const
{
    return FTypeOf != TOrvCoolingTowerType::cttUndefined && TOrvCustomHeatRejection::GetEnabled();
}

double TOrvCoolingTower::GetHeadPressureHP() const
{
    const double stories = FStories;
    switch (FTypeOf) {
    case TOrvCoolingTowerType::cttOpened:
        return AjustmentFactor(3) + AjustmentFactor(1) + AjustmentFactor(5) * stories;
    case TOrvCoolingTowerType::cttClosed:
        return AjustmentFactor(3) + AjustmentFactor(2) + AjustmentFactor(0) * DeltaP() * stories * AjustmentFactor(5);
    case TOrvCoolingTowerType::cttUndefined:
        break;
    }
    return 0;
}

double TOrvCoolingTower::GetHeadPressure() const
{
    if (FTypeOf == TOrvCoolingTowerType::cttOpened)
        return AjustmentFactor(0) * DeltaP() * FStories * AjustmentFactor(5) + GetHeadPressureHP();
    return GetHeadPressureHP();
}

void TOrvCoolingTower::InitVar()
{
    TOrvCustomHeatRejection::InitVar();
    FCellControl = PlantVarS(QStringLiteral("CTRL_CELL"), 0);
    FCondensorWaterFlow = PlantVar(QStringLiteral("REF_COND_GPM_TON"), 0);
    FThrottleRange = PlantVar(QStringLiteral("RANGE"), 0);
    FLowSpeedCFMratio = PlantVar(QStringLiteral("RAT_CFM"), 0);
    FLowSpeedPowerRatio = PlantVar(QStringLiteral("RAT_ELEC"), 0);
    FSetPoint = PlantVar(QStringLiteral("SET_TET"), 0);
    FDesignWetBulbT = PlantVar(QStringLiteral("SET_TWB"), 0);
    FDesignApprochT = PlantVar(QStringLiteral("T_APPROCH"), 0);
    FImpellerEfficiency = PlantVar(QStringLiteral("POMPE_IEFF"), 0);
    FVentilationRatio = PlantVar(QStringLiteral("CFM_ARRET_VENT"), 0);
    const TOrvvarFile* var = VarPlant();
    FNumberOfCells = var ? var->GetVarI(Tag() + QStringLiteral("CELL"), 0) : -1;
    const TOrvCustomBuilding* building = Building();
    FMotorEfficiency = building && building->Project() ? building->Project()->GetMotorEfficiency() : -1;
    FFreeCooling->InitVar();
}

void TOrvCoolingTower::LoadList(const TStringList& List)
{
    TOrvCustomHeatRejection::LoadList(List);
    const QString tag = Tag();
    constexpr std::array<QStringView, 3> types{u"x", u"OPEN", u"CLOSE"};
    FTypeOf = static_cast<TOrvCoolingTowerType>(KeywordPosition(types, List.Values(tag + QStringLiteral("TYPE"))));
    FRegulationMode = static_cast<TOrvWaterTowerRegulation>(
        KeywordPosition(kRegulationDoe, List.Values(tag + QStringLiteral("CTRL_TWB"))));
    SetVariableSpeedDrive(GetVarPickIndex(List, tag + QStringLiteral("CTRL_CAP"), 0) == 1);
    // A story count beyond any building would overflow the conversion.
    const double stories = GetVarNumber(List, tag + QStringLiteral("STORIES"));
    FStories = std::isfinite(stories) ? static_cast<int>(std::clamp(stories, 0.0, kMaxStories)) : 0;
    const TOrvHeatRejections* list = RejectionList();
    if (list && !list->HasPlantAssign())
        FFreeCooling->SetEnabled(List.Values(tag + QStringLiteral("FREE")) == u"1");
}

QString TOrvCoolingTower::GetCapControlModeTag() const
{
    // Only positions 2 and 4 have words.
    const bool variable = GetCapControlMode() == 4;
    const IOrvCalculation* calculation = CalculationOf(Building());
    if (!calculation)
        return QString();
    if (calculation->GetIsEplus())
        return variable ? QStringLiteral("TwoSpeed") : QStringLiteral("SingleSpeed");
    if (calculation->GetIsDoe())
        return variable ? QStringLiteral("VARIABLE-SPEED-FAN") : QStringLiteral("ONE-SPEED-FAN");
    return QString();
}

double TOrvCoolingTower::GetEIR() const
{
    return PlantVar(QStringLiteral("EIR"), FTypeOf == TOrvCoolingTowerType::cttOpened ? 0 : 1);
}

double TOrvCoolingTower::GetMinExitTemp() const
{
    const TOrvHeatRejections* list = RejectionList();
    return PlantVar(QStringLiteral("T_MIN"), list && list->HasPlantAssign() ? 1 : 0);
}

double TOrvCoolingTower::GetPumpMinSpeed() const
{
    return PlantVar(QStringLiteral("VENT_MIN"), VariableSpeedDrive() ? 0 : 1);
}

double TOrvCoolingTower::GetCOPTower() const
{
    const double eir = GetEIR();
    return eir == 0 ? 1 : 1 / eir;
}

QString TOrvCoolingTower::GetRegulationModeTag() const
{
    return TowerWord(CalculationOf(Building()), kRegulationDoe, kRegulationDoe,
                     {u"SpecifiedSetpoint", u"SpecifiedSetpoint", u"OutdoorWetBulbTemperature"},
                     static_cast<int>(FRegulationMode));
}

QString TOrvCoolingTower::GetTagType() const
{
    return TowerWord(CalculationOf(Building()), {u"x", u"OPEN", u"CLOSE"}, {u"x", u"OPEN-TWR", u"FLUID-COOLER"},
                     {u"x", u"x", u"x"}, static_cast<int>(FTypeOf));
}

void TOrvCoolingTower::SetCurveNames()
{
    const IOrvCalculation* calculation = CalculationOf(Building());
    if (!calculation || !calculation->GetIsDoe())
        return;
    QString name = Tag0();
    if (calculation->GetIsDoe22())
        name += FTypeOf == TOrvCoolingTowerType::cttOpened ? QStringLiteral("-OPEN") : QStringLiteral("-CLOSE");
    for (int kind : {TOrvCurveFit::CapFra, TOrvCurveFit::CapFwb, TOrvCurveFit::CapFlow})
        FCurves->SetByIndex(kind, name);
}

// The list -------------------------------------------------------------------------

TOrvHeatRejections::TOrvHeatRejections(TOrvCustomPlant* cPlant, TOrvPlantAssignment* cPlantAssign)
    : FBuilding(cPlantAssign ? cPlantAssign->Building() : cPlant ? cPlant->Building() : nullptr), FPlant(cPlant),
      FPlantAssign(cPlantAssign)
{
}

bool TOrvHeatRejections::NeedHeatRejection(TOrvHeatRejectionType Type) const
{
    if (FPlantAssign)
        return FPlantAssign->NeedHeatRejection(Type);
    return FPlant && FPlant->NeedHeatRejection(Type);
}

TOrvCustomHeatRejection* TOrvHeatRejections::FindRejection(TOrvHeatRejectionType Type) const
{
    for (TOrvCustomHeatRejection* rejection : *this)
        if (rejection->TypeOfHR() == Type)
            return rejection;
    return nullptr;
}

TOrvCoolingTower* TOrvHeatRejections::CoolingTower() const
{
    return static_cast<TOrvCoolingTower*>(FindRejection(TOrvHeatRejectionType::hwltCoolingTower));
}

TOrvGeothermalExchange* TOrvHeatRejections::GeoThermalExchange() const
{
    return static_cast<TOrvGeothermalExchange*>(FindRejection(TOrvHeatRejectionType::hwltGeothermic));
}

void TOrvHeatRejections::InitVarAll()
{
    for (TOrvCustomHeatRejection* rejection : *this)
        rejection->InitVar();
}

void TOrvHeatRejections::LoadListAll(const TStringList& List)
{
    for (TOrvCustomHeatRejection* rejection : *this)
        rejection->LoadList(List);
}

// The building's factory ----------------------------------------------------------

TOrvCustomHeatRejection* TOrvCustomBuilding::NewHeatRejection(TOrvHeatRejectionType Type,
                                                              TOrvCustomWaterLoop* WaterLoop,
                                                              TOrvHeatRejections& List)
{
    std::unique_ptr<TOrvCustomHeatRejection> made;
    if (Type == TOrvHeatRejectionType::hwltCoolingTower)
        made = std::make_unique<TOrvCoolingTower>(&List, WaterLoop);
    else if (Type == TOrvHeatRejectionType::hwltGeothermic)
        made = std::make_unique<TOrvGeothermalExchange>(&List, WaterLoop);
    else
        return nullptr;
    TOrvCustomHeatRejection* rejection = made.get();
    List.Add(std::move(made));
    return rejection;
}
