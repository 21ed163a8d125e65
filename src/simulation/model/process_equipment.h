#pragma once

#include "framework/base/sim_types.h"
#include "framework/model/orv_object.h"
#include "simulation/model/sim_enums.h"

#include <QString>

class TOrvCustomBuildingSpace;
class TOrvProcessEquipment;

// Btu/h in one kW, as the process loads convert their power.
inline constexpr double BtuhPerKw = 3412.14163312794;

// The process tag of a kind ("OC", "SR"...); "x" for an undefined kind.
QString ProcessTagOf(TOrvProcessID Kind);
// The process energy code of a source ("NGAS"); empty past the list.
QString ProcessEnergyCodeOf(TOrvHeatingSource Source);
// The energy source of a process energy code ("ELEC", "NGAS"...); hsNone
// for a code not in the list.
TOrvHeatingSource ProcessEnergySourceOfCode(const QString& Code);

// The sensible and latent heat that a process load gives to its space.
class TOrvHeatGain : public TOrvObject
{
public:
    explicit TOrvHeatGain(TOrvProcessEquipment* Process);

    TOrvProcessEquipment* Process() const { return FProcess; }
    double latent() const { return Flatent; }
    void Setlatent(double Value) { Flatent = Value; }
    double sensible() const { return Fsensible; }
    void Setsensible(double Value) { Fsensible = Value; }
    double Total() const { return Fsensible + Flatent; }
    // Sensible over total; 0 without heat.
    double SensibleHeatFraction() const;
    // Sensible, latent, fraction and total under the process's tag.
    void Execute() override;
    void Vlist(TOrvvarList& sl) override;
    using TOrvObject::Vlist;

private:
    double Flatent = 0;
    double Fsensible = 0;
    TOrvProcessEquipment* FProcess;
};

// An internal load of one kind of a building space: its density, power,
// energy source, heat gain and the schedule type that drives it. Its Tag
// is "_" followed by the process tag ("_OC").
class TOrvProcessEquipment : public TOrvObject
{
public:
    TOrvProcessEquipment(TOrvCustomBuildingSpace* Space, TOrvProcessID Kind);

    TOrvCustomBuildingSpace* BuildingSpace() const { return FBuildingSpace; }
    TOrvProcessID ProcessID() const { return FProcessID; }
    TOrvScheduleType SchType() const { return FSchType; }
    TOrvHeatGain& HeatGain() { return FHeatGain; }
    const TOrvHeatGain& HeatGain() const { return FHeatGain; }

    double Density() const { return FDensity; }
    void SetDensity(double Value) { FDensity = Value; }
    double OriginalDensity() const { return FOriginalDensity; }
    void SetOriginalDensity(double Value) { FOriginalDensity = Value; }
    TOrvHeatingSource EnergySource() const { return GetEnergySource(); }
    void SetEnergySource(TOrvHeatingSource Value) { FEnergySource = Value; }
    double PowerBTUH() const { return GetPowerBTUH(); }
    void SetPowerBTUH(double Value) { FPowerBTUH = Value; }
    double NominalPower() const { return GetNominalPower(); }
    TOrvHeatingType HeatingType() const { return HeatingSourceToHeatingType(EnergySource()); }

    // A source other than none and some power.
    bool GetEnabled() const override;
    // kW.
    virtual double GetNominalPower() const { return PowerBTUH() / BtuhPerKw; }
    virtual TOrvHeatingSource GetEnergySource() const { return FEnergySource; }
    virtual double GetPowerBTUH() const { return FPowerBTUH; }
    // Density, power, fuel, heat gain, then the space's schedule of the
    // load's type.
    void Execute() override;
    // Titled with the kind's caption; the heat gain lists itself last.
    void Vlist(TOrvvarList& sl) override;
    using TOrvObject::Vlist;

protected:
    // What the source recomputed from the powers becomes.
    void StoreEnergySource(TOrvHeatingSource Value) const { FEnergySource = Value; }
    // The density as read, kept before a replacement density is computed.
    void KeepOriginalDensity() const { FOriginalDensity = FDensity; }

private:
    mutable TOrvHeatingSource FEnergySource = TOrvHeatingSource::hsNone;
    double FDensity = 0;
    TOrvProcessID FProcessID;
    TOrvHeatGain FHeatGain;
    TOrvCustomBuildingSpace* FBuildingSpace;
    TOrvScheduleType FSchType;
    mutable double FOriginalDensity = 0;
    double FPowerBTUH = 0;
};

// The standard material resistances of a space's floor and perimeter.
class TOrvRMaterial : public TOrvObject
{
public:
    double Floor4inCon() const { return FFloor4inCon; }
    double Soil12in() const { return FSoil12in; }
    double Wall12inCon() const { return FWall12inCon; }
    void Set(double Floor4inCon, double Soil12in, double Wall12inCon)
    {
        FFloor4inCon = Floor4inCon;
        FSoil12in = Soil12in;
        FWall12inCon = Wall12inCon;
    }
    void Vlist(TOrvvarList& sl) override;
    using TOrvObject::Vlist;

private:
    double FFloor4inCon = 0;
    double FSoil12in = 0;
    double FWall12inCon = 0;
};

// The air-film resistances of horizontal and vertical surfaces.
class TOrvRair : public TOrvObject
{
public:
    double Horizontal() const { return FHorizontal; }
    double Vertical() const { return FVertical; }
    void Set(double Horizontal, double Vertical)
    {
        FHorizontal = Horizontal;
        FVertical = Vertical;
    }
    void Vlist(TOrvvarList& sl) override;
    using TOrvObject::Vlist;

private:
    double FHorizontal = 0;
    double FVertical = 0;
};
