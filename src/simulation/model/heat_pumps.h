#pragma once

#include "framework/model/orv_object.h"
#include "framework/model/orv_object_list_of.h"
#include "simulation/model/sim_enums.h"

#include <algorithm>
#include <array>

class IOrvExpandSections;
class TOrvCustomBuilding;
class TOrvHeatPumps;
class TOrvvarList;

enum class TOrvHeatPumpType
{
    hptUndefined,
    hptWaterToWater,
    hptWaterToAir,
    hptAirToAir,
};

// "x", "WW", "WA", "AA".
QString HeatPumpShortType(TOrvHeatPumpType Type);
// "HEATING", "COOLING"; "CH", "RF".
QString EnergyTransfertModeName(TOrvEnergyTransfertMode Mode);
QString EnergyTransfertModeCode(TOrvEnergyTransfertMode Mode);

// One unit of the heat-pump catalogue: rated values and performance
// coefficients from the engine library.
class TOrvHeatPump : public TOrvObjectOfList
{
public:
    static constexpr int ValueCount = 5;

    TOrvHeatPump(TOrvHeatPumps* HeatPumps, TOrvHeatPumpType Type, TOrvEnergyTransfertMode Mode);

    TOrvHeatPumps* HeatPumps() const { return FHeatPumps; }
    TOrvHeatPumpType TypeOf() const { return FTypeOf; }
    TOrvEnergyTransfertMode Mode() const { return FMode; }
    // Its place in its view; -1 until the building sets it.
    int GetRefNo() const override { return FRefNo; }
    void SetRefNo(int Value) { FRefNo = Value; }
    double RatedCapacity() const { return FRatedCapacity; }
    double RatedPower() const { return FRatedPower; }
    double RatedSensCap() const { return FRatedSensCap; }
    bool IsWAandCooling() const
    {
        return FTypeOf == TOrvHeatPumpType::hptWaterToAir && FMode == TOrvEnergyTransfertMode::etmCooling;
    }
    QString Stype() const { return HeatPumpShortType(FTypeOf); }
    // "HP_" + short type, and but for an air-to-air unit the mode code and RefNo.
    QString Name() const;
    int Snb() const { return FSnb; }
    int Inb() const { return FInb; }
    int Fnb() const { return FFnb; }
    int Pnb() const { return FPnb; }
    // Coefficients 1 to 5 (sensible ones 1 to 6); 0 outside.
    double GetQLoadOrCapCoeff(int i) const;
    double GetPowerCoeff(int i) const;
    double GetSensCoeff(int i) const;
    // Type values from 0.
    QString GetSvalue(int i) const;
    double GetFvalue(int i) const;
    int GetIvalue(int i) const;

    // Reads the unit's performance and type values from the library.
    void ReadCatalogue();
    void Vlist(TOrvvarList& sl) override;
    using TOrvObjectOfList::Vlist;
    // An air-to-air unit writes its keys to the model input file.
    void Execute() override;

private:
    void ExecuteAirToAir();

    TOrvHeatPumps* FHeatPumps;
    TOrvEnergyTransfertMode FMode;
    TOrvHeatPumpType FTypeOf;
    double FRatedCapacity = 0;
    double FRatedPower = 0;
    std::array<double, 5> FQLoadOrCapCoeff{};
    std::array<double, 5> FPowerCoeff{};
    std::array<double, 6> FSensCoeff{};
    std::array<QString, ValueCount> FSvalue;
    std::array<double, ValueCount> FFvalue{};
    std::array<int, ValueCount> FIvalue{};
    int FRefNo = -1;
    int FSnb = 0;
    int FInb = 0;
    int FFnb = 0;
    int FPnb = 0;
    double FRatedSensCap = 0;
};

// Heat pumps of one type and mode: the catalogue they are chosen from, the
// selection for the required powers, its flow rates, ratios and ground
// wells, and its writing to the EnergyPlus expand file. The building owns
// every unit in one list and sees them through views by type and mode.
class TOrvHeatPumps : public TOrvObjectItemsOf<TOrvHeatPump>
{
public:
    static constexpr int MaxSelected = 10;

    TOrvCustomBuilding* Building() const { return FBuilding; }
    TOrvHeatPumpType TypeOf() const { return FTypeOf; }
    TOrvEnergyTransfertMode Mode() const { return FMode; }
    double NominalWaterFlowRate() const { return FNominalWaterFlowRate; }
    void SetNominalWaterFlowRate(double Value) { FNominalWaterFlowRate = Value; }
    double NominalAirFlowRate() const { return FNominalAirFlowRate; }
    void SetNominalAirFlowRate(double Value) { FNominalAirFlowRate = Value; }
    double NominalCOP() const { return FNominalCOP; }
    void SetNominalCOP(double Value) { FNominalCOP = Value; }
    double LoadFlowRate() const { return FLoadFlowRate; }
    double SourceFlowRate() const { return FSourceFlowRate; }
    double AirVolFlowRate() const { return FAirVolFlowRate; }
    int WellTypeOf() const { return FWellTypeOf; }
    double RatedWaterFlowRate() const { return FRatedWaterFlowRate; }
    void SetRatedWaterFlowRate(double Value) { FRatedWaterFlowRate = Value; }
    double RatedAirFlowRate() const { return FRatedAirFlowRate; }
    void SetRatedAirFlowRate(double Value) { FRatedAirFlowRate = Value; }
    double RatedSensibleCapacity() const { return FRatedSensibleCapacity; }
    void SetRatedSensibleCapacity(double Value) { FRatedSensibleCapacity = Value; }
    // The short type, and but for air-to-air a blank and the mode name.
    QString Name() const;
    QString SMode() const { return EnergyTransfertModeName(FMode).toLower(); }
    double RequiredPower(int Mode) const { return FRequiredPower.at(size_t(Mode)); }
    double COP(int Mode) const { return FCOP.at(size_t(Mode)); }
    int NumberOf(int Mode) const { return FNumberOf.at(size_t(Mode)); }
    double HpPower(int Mode) const { return FHpPower.at(size_t(Mode)); }
    // The catalogue index of the i-th unit selected for a mode; -1 for none.
    int IndexOfSelected(int Mode, int i) const { return FIndexOfSelected.at(size_t(Mode)).at(size_t(i)); }
    double TotalRequiredPower() const { return std::max(FRequiredPower[0], FRequiredPower[1]); }
    double TotalPower() const { return FHpPower[0] + FHpPower[1]; }
    int TotalNumberOf() const { return FNumberOf[0] + FNumberOf[1]; }
    double TotalGeothermalPower() const { return TotalPower(); }
    double WellTotalLength() const { return TotalGeothermalPower() / 30; }
    double LoadFlowRateRatio() const { return FLoadFlowRate / FNominalWaterFlowRate; }
    double SourceFlowRateRatio() const { return FSourceFlowRate / FNominalWaterFlowRate; }
    double AirVolFlowRateRatio() const { return FAirVolFlowRate / FNominalAirFlowRate; }
    double CopRatio() const { return FCOP[0] / FNominalCOP; }
    double SensibleRatio() const;
    double GetWellLength(int Type) const { return FWellLength.at(size_t(Type)); }
    double GetWellMaxFlowRate(int Type) const { return FWellMaxFlowRate.at(size_t(Type)); }

    // Reads every unit's catalogue values.
    void Execute() override;
    void ResetSelection();
    void SetWWvalues(int no, double cFlow, double cCOP, double cP);
    void SetWAvalues(double cCOP, double cCap, double cSensCap, double cAFrate, double cWFrate);
    // Mode 0: units by energy-transfer mode, the largest that fit first;
    // mode 1: one unit for the heating power.
    void ExecuteWW(int Mode);
    void ExecuteWA();
    void ExecuteExpanded(IOrvExpandSections& Expand, const QString& EquName, int idx, int no);
    void ExecuteExpandedWW(IOrvExpandSections& Expand, const QString& EquName, int idx, int no);
    void ExecuteExpandedWA(IOrvExpandSections& Expand, const QString& EquName);
    void ExecuteExpandedGHX(IOrvExpandSections& Expand, const QString& GhxName, double cMaxFloRate);
    void Vlist(TOrvvarList& sl) override;

protected:
    TOrvHeatPumps(TOwnership Ownership, TOrvCustomBuilding* cBuilding, TOrvEnergyTransfertMode cMode,
                  TOrvHeatPumpType cTypeOf);

private:
    // The first unit whose capacity reaches the heating power, else the last.
    void SelectOne();
    void Select(int Mode, int Index);
    const TOrvHeatPump* Selected(int Mode, int i) const;

    TOrvCustomBuilding* FBuilding;
    TOrvEnergyTransfertMode FMode;
    TOrvHeatPumpType FTypeOf;
    std::array<double, 2> FRequiredPower{};
    std::array<double, 2> FCOP{};
    double FSourceFlowRate = 0;
    double FLoadFlowRate = 0;
    std::array<int, 2> FNumberOf{};
    std::array<std::array<int, MaxSelected>, 2> FIndexOfSelected{};
    std::array<double, 2> FHpPower{};
    double FNominalWaterFlowRate = 0.0001;
    int FWellTypeOf = 0;
    std::array<double, 4> FWellLength{};
    std::array<double, 4> FWellMaxFlowRate{};
    double FRatedWaterFlowRate = 0;
    double FRatedAirFlowRate = 0;
    double FRatedSensibleCapacity = 0;
    double FAirVolFlowRate = 0;
    double FNominalAirFlowRate = 0.1;
    double FNominalCOP = 5;
};

// The building's list of every unit, and its views by type and mode.
class TOrvHeatPumpList : public TOrvObjectListOf<TOrvHeatPump, TOrvHeatPumps>
{
public:
    TOrvHeatPumpList(TOrvCustomBuilding* cBuilding, TOrvEnergyTransfertMode cMode, TOrvHeatPumpType cTypeOf)
        : TOrvObjectListOf(cBuilding, cMode, cTypeOf)
    {
    }
};

class TOrvHeatPumpsView : public TOrvObjectViewOf<TOrvHeatPump, TOrvHeatPumps>
{
public:
    TOrvHeatPumpsView(TOrvCustomBuilding* cBuilding, TOrvEnergyTransfertMode cMode, TOrvHeatPumpType cTypeOf)
        : TOrvObjectViewOf(cBuilding, cMode, cTypeOf)
    {
    }
};
