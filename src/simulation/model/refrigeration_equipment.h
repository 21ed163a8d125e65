#pragma once

#include "simulation/model/custom_equipment.h"

#include <array>
#include <memory>
#include <vector>

class TOrvCustomRefrigerationEquipment;
class TOrvCustomTemperatureLevel;
class TOrvDisplayCabinets;
class TOrvTemperatureLevels;
class TStringList;

// Btu/h in a W, and the ratio the levels' heat rejection and COP use.
inline constexpr double kBtuhPerW = 3.412969;
inline constexpr double kCopFactor = 3.41214163312794;

// One kind of display cabinet of a temperature level: its powers are per
// unit of length (load in Btu/h, fans, lighting and anti-fogging in W).
class TOrvDisplayCabinet : public TOrvObjectOfList
{
public:
    explicit TOrvDisplayCabinet(TOrvDisplayCabinets* Cabinets);

    TOrvDisplayCabinetType TypeOf() const { return FTypeOf; }
    void SetTypeOf(TOrvDisplayCabinetType Value) { FTypeOf = Value; }
    double Length() const { return FLength; }
    void SetLength(double Value) { FLength = Value; }
    double Ventilation() const { return FVentilation; }
    void SetVentilation(double Value) { FVentilation = Value; }
    double Lighting() const { return FLighting; }
    void SetLighting(double Value) { FLighting = Value; }
    double AntiFogging() const { return FAntiFogging; }
    void SetAntiFogging(double Value) { FAntiFogging = Value; }
    double Load() const { return FLoad; }
    void SetLoad(double Value) { FLoad = Value; }
    TOrvCustomTemperatureLevel* Level() const;

    double LoadW() const { return FLoad / kBtuhPerW; }
    double TotalCapacity() const { return LoadW() + FVentilation + FLighting + FAntiFogging; }
    // With a defrost that ends on temperature, the cabinet's load, fans and
    // lighting times the equipment's defrost power ratio; else 0.
    double DefrostPower() const;
    // 0 load, 1 fans, 2 lighting, 3 anti-fogging, 4 total capacity, 5 load
    // in W, each for the whole length.
    double GetCabValue(int Index) const;
    // Half the anti-fogging with the 50 % control, "0" with the
    // proportional one, else empty.
    QString GetAntiFoggingHeater() const;
    // "SY-" + level tag + system number for a lit cabinet of a level whose
    // lighting is regulated, else "SY-ON".
    QString GetLightingScheduleName() const;
    // The level's name, "-" and the class code.
    QString Name() const;

    bool GetEnabled() const override { return FLength > 0; }
    QString GetTag() const override { return DisplayCabinetClassCode(FTypeOf); }
    void Vlist(TOrvvarList& sl) override;
    using TOrvObjectOfList::Vlist;
    // Its keys and the library section of a cabinet.
    void Execute() override;

private:
    TOrvDisplayCabinetType FTypeOf = TOrvDisplayCabinetType::rdtUndefined;
    double FLength = 0;
    double FVentilation = 0;
    double FLighting = 0;
    double FAntiFogging = 0;
    TOrvDisplayCabinets* FCabinets;
    double FLoad = 0;
};

// The cabinets of a temperature level; the totals count enabled cabinets.
class TOrvDisplayCabinets : public TOrvObjectListOf<TOrvDisplayCabinet>
{
public:
    explicit TOrvDisplayCabinets(TOrvCustomTemperatureLevel* Level);

    TOrvCustomTemperatureLevel* TempLevel() const { return FTempLevel; }
    // The sum of GetCabValue(Index) over the enabled cabinets.
    double Total(int Index) const;
    double Load() const { return Total(0); }
    double Ventilation() const { return Total(1); }
    double Lighting() const { return Total(2); }
    double AntiFogging() const { return Total(3); }
    double TotalCapacity() const { return Total(4); }
    double LoadW() const { return Total(5); }

    void Vlist(TOrvvarList& sl) override;
    // Every enabled cabinet, then the list sections of the active ones.
    void Execute() override;

private:
    TOrvCustomTemperatureLevel* FTempLevel;
};

// One temperature level of refrigerated equipment and its cabinets.
class TOrvCustomTemperatureLevel : public TOrvObjectOfList
{
public:
    TOrvCustomTemperatureLevel(TOrvTemperatureLevels* cLevels, TOrvTemperatureLevelType Type);
    ~TOrvCustomTemperatureLevel() override;

    TOrvTemperatureLevels* Levels() const { return FTempLevels; }
    TOrvCustomRefrigerationEquipment* Equipment() const;
    TOrvTemperatureLevelType TypeOf() const { return FtypeOf; }
    TOrvDefrostingType Defrosting() const { return FDefrosting; }
    void SetDefrosting(TOrvDefrostingType Value) { FDefrosting = Value; }
    TOrvDefrostingControlType DefrostControl() const { return FDefrostControl; }
    void SetDefrostControl(TOrvDefrostingControlType Value) { FDefrostControl = Value; }
    double Efficiency() const { return FEfficiency; }
    void SetEfficiency(double Value) { FEfficiency = Value; }
    bool SubCooling() const { return FSubCooling; }
    void SetSubCooling(bool Value) { FSubCooling = Value; }
    bool LightingRegulation() const { return FLightingRegulation; }
    void SetLightingRegulation(bool Value) { FLightingRegulation = Value; }
    double AmbientTemperature() const { return FAmbientTemperature; }
    void SetAmbientTemperature(double Value) { FAmbientTemperature = Value; }
    TOrvDisplayCabinets& DisplayCabinets() { return *FDisplayCabinets; }
    const TOrvDisplayCabinets& DisplayCabinets() const { return *FDisplayCabinets; }
    bool HaveDefrost() const { return FDefrosting != TOrvDefrostingType::rdftNone; }
    // Electrical or hot-gas defrost.
    bool DefrostWithTermination() const;
    // The equipment's name, "-" and the level tag.
    QString Name() const;

    // A cabinet of that class with its powers per length; without a load,
    // the project's zone-load constant of the class.
    TOrvDisplayCabinet* NewCabinet(TOrvDisplayCabinetType cType, double cLoad, double cAFo, double cLig,
                                   double cVen, double cLen);
    TOrvDisplayCabinet* NewCabinet(TOrvDisplayCabinetType cType, double cAFo, double cLig, double cVen,
                                   double cLen);

    // Sums over the cabinets of the values times length.
    double GetLoad() const;
    double GetLighting() const;
    double GetVentilation() const;
    double GetAntiFoggingValue() const;
    // kW, between 0 and 100.
    double GetAuxiliaryPower() const;
    double GetTotalPower() const;
    double GetTotalPowerW() const { return GetTotalPower() / kBtuhPerW; }
    double GetEER() const;
    double GetCOP() const { return GetEER() / kCopFactor; }
    double GetTotalPowerRecup() const;
    double GetCondenserFanPower() const;
    double GetDefrostRatio() const;
    bool GetNeedLightingSchedule() const;
    double GetNoLightingRatio() const;
    double GetAntiFoggingRatio() const;
    bool GetHTrecUnit() const;
    double GetEvapTemp() const;
    double GetDischargeTemp() const;

    // Its cabinet list is enabled.
    bool GetEnabled() const override;
    int GetRefNo() const override { return static_cast<int>(FtypeOf); }
    void Vlist(TOrvvarList& sl) override;
    using TOrvObjectOfList::Vlist;
    void Execute() override;

protected:
    void VlistLevel(TOrvvarList& sl);

private:
    template <class Value> double Sum(Value value) const;

    TOrvTemperatureLevels* FTempLevels;
    TOrvTemperatureLevelType FtypeOf;
    TOrvDefrostingType FDefrosting = TOrvDefrostingType::rdftNone;
    TOrvDefrostingControlType FDefrostControl = TOrvDefrostingControlType::rdfcNone;
    double FEfficiency = 0;
    bool FSubCooling = false;
    bool FLightingRegulation = false;
    double FAmbientTemperature = 0;
    std::unique_ptr<TOrvDisplayCabinets> FDisplayCabinets;
};

// A level of a counter: its cabinets as the document gives them.
class TOrvTemperatureLevelCounter : public TOrvCustomTemperatureLevel
{
public:
    using TOrvCustomTemperatureLevel::TOrvCustomTemperatureLevel;
    void Vlist(TOrvvarList& sl) override;
    using TOrvCustomTemperatureLevel::Vlist;
};

// A level of a cold room: one cabinet whose load follows the room's area.
class TOrvTemperatureLevelColdRoom : public TOrvCustomTemperatureLevel
{
public:
    TOrvTemperatureLevelColdRoom(TOrvTemperatureLevels* cLevels, TOrvTemperatureLevelType Type);

    double Area() const { return Farea; }
    void SetArea(double Value);
    double AreaLighting() const { return FAreaLighting; }
    void SetAreaLighting(double Value);
    double AreaVentilation() const { return FAreaVentilation; }
    void SetAreaVentilation(double Value);
    // The cabinet's load, fans and lighting from the area, the library's
    // coefficients of the level and the engine's length unit.
    void RecomputeLoads();

    bool GetEnabled() const override { return Farea > 0; }
    void Vlist(TOrvvarList& sl) override;
    using TOrvCustomTemperatureLevel::Vlist;

private:
    double Farea = 0;
    double FAreaLighting = 0;
    double FAreaVentilation = 0;
};

class TOrvTemperatureLevels : public TOrvObjectListOf<TOrvCustomTemperatureLevel>
{
public:
    explicit TOrvTemperatureLevels(TOrvCustomRefrigerationEquipment* Equipment);

    TOrvCustomRefrigerationEquipment* Equipment() const { return FEquipment; }
    // The level of a type 1 to Count; none otherwise.
    TOrvCustomTemperatureLevel* GetLevel(int Type) const;
    double GetTotalPower() const;
    double GetTotalPowerCOP() const;
    double GetCondenserFanPower() const;
    double GetCondenserPumpPower() const { return 4 * GetCondenserFanPower(); }
    bool GetNeedFunction() const;
    bool GetNeedLightingSchedule() const;
    bool GetHasHotGasDefrosting() const;

    void Vlist(TOrvvarList& sl) override;
    // Every level, enabled or not.
    void Execute() override;

private:
    TOrvCustomRefrigerationEquipment* FEquipment;
};

// Refrigerated equipment of a space: temperature levels, a condenser and
// its heat recovery, served by a system of type sys4.
class TOrvCustomRefrigerationEquipment : public TOrvCustomEquipment
{
public:
    TOrvCustomRefrigerationEquipment(TOrvCustomBuildingSpace* Space, const QString& cTagLogic,
                                     const QString& cTag2);
    ~TOrvCustomRefrigerationEquipment() override;

    TOrvTemperatureLevels& TemperatureLevels() { return *FTemperatureLevels; }
    const TOrvTemperatureLevels& TemperatureLevels() const { return *FTemperatureLevels; }
    TOrvCondenserType TypeOfCondenser() const { return FTypeOfCondenser; }
    void SetTypeOfCondenser(TOrvCondenserType Value) { FTypeOfCondenser = Value; }
    TOrvRefrCondenserControlType CondenserControl() const { return FCondenserControl; }
    void SetCondenserControl(TOrvRefrCondenserControlType Value) { FCondenserControl = Value; }
    TOrvDischargePressureControl DischargePressureControl() const { return FDischargePressureControl; }
    void SetDischargePressureControl(TOrvDischargePressureControl Value)
    {
        FDischargePressureControl = Value;
    }
    TOrvHeatRecoveryType HeatRecovery() const { return FHeatRecovery; }
    void SetHeatRecovery(TOrvHeatRecoveryType Value) { FHeatRecovery = Value; }
    double HeatRecoveryPower() const { return FHeatRecoveryPower; }
    void SetHeatRecoveryPower(double Value) { FHeatRecoveryPower = Value; }
    TOrvAntiFoggingControlType AntiFogging() const { return FAntiFogging; }
    void SetAntiFogging(TOrvAntiFoggingControlType Value) { FAntiFogging = Value; }
    double CondenserFanPowerRatio() const { return FCondenserFanPowerRatio; }
    double DefrostPowerRatio() const { return FDefrostPowerRatio; }
    // The custom power for the custom type, else that of the type.
    double HeatRecPower() const;
    double GetHeatRecoveryByType(TOrvHeatRecoveryType Type) const;
    bool HasWaterCooledCondenser() const;
    double GetCondenserTemp() const;
    // Index 0 the low limit, 1 the high one.
    double GetAntiSweatLimit(int Index) const;
    QString GetTypeOfCondenserTag() const;
    // Two-speed fans, the control the equipment takes when it is written.
    QString GetAirCondenserControlTag() const;
    QString GetDischargePressureSetPointControlTag() const;

    // The space has a system of type sys4 and the levels are enabled.
    bool GetEnabled() const override;
    void Vlist(TOrvvarList& sl) override;
    using TOrvCustomEquipment::Vlist;
    void ExecuteSystem() override;
    virtual TOrvCustomTemperatureLevel* NewLevel(TOrvTemperatureLevelType Type) = 0;
    // Reads the model builder's list of the document's equipment.
    virtual void LoadValues(const TStringList& List) = 0;
    // The system settings and refrigeration values.
    virtual void ExecuteSys();

protected:
    // The levels of the document's list under prefix P + index + "_" (at
    // most MaxLevels, from key CountKey), then the equipment's own keys
    // under P + "3_"; Level reads the level's own keys.
    void LoadLevels(const TStringList& List, const QString& CountKey, const QString& P, int MaxLevels,
                    void (*Level)(TOrvCustomTemperatureLevel&, const TStringList&, const QString&));
    // The terminal heating of the serving system.
    void ExecuteTerminal();
    // The refrigeration values, the levels and the schedules.
    void ExecuteValues();
    void ExecuteSchedules();

private:
    std::unique_ptr<TOrvTemperatureLevels> FTemperatureLevels;
    TOrvCondenserType FTypeOfCondenser = TOrvCondenserType::rctNone;
    TOrvDischargePressureControl FDischargePressureControl = TOrvDischargePressureControl::rdpcNone;
    double FHeatRecoveryPower = 0;
    TOrvHeatRecoveryType FHeatRecovery = TOrvHeatRecoveryType::rhrNone;
    TOrvRefrCondenserControlType FCondenserControl = TOrvRefrCondenserControlType::rcctUndefined;
    TOrvAntiFoggingControlType FAntiFogging = TOrvAntiFoggingControlType::raftNone;
    double FCondenserFanPowerRatio = 0;
    double FDefrostPowerRatio = 0;
};

// Display counters: low, medium and high levels.
class TOrvRefrigeratedCounter : public TOrvCustomRefrigerationEquipment
{
public:
    explicit TOrvRefrigeratedCounter(TOrvCustomBuildingSpace* Space);
    TOrvCustomTemperatureLevel* NewLevel(TOrvTemperatureLevelType Type) override;
    void LoadValues(const TStringList& List) override;
    void Vlist(TOrvvarList& sl) override;
    using TOrvCustomRefrigerationEquipment::Vlist;
    void ExecuteSys() override;
};

// A walk-in cold room: low and medium levels, one cabinet each.
class TOrvColdRoom : public TOrvCustomRefrigerationEquipment
{
public:
    explicit TOrvColdRoom(TOrvCustomBuildingSpace* Space);
    TOrvCustomTemperatureLevel* NewLevel(TOrvTemperatureLevelType Type) override;
    void LoadValues(const TStringList& List) override;
    void Vlist(TOrvvarList& sl) override;
    using TOrvCustomRefrigerationEquipment::Vlist;
};

class TOrvCustomRefrigerationEquipments
    : public TOrvObjectItemsOf<TOrvCustomRefrigerationEquipment, TOrvCustomEquipments>
{
public:
    TOrvCustomRefrigerationEquipment* ItemBySpace(const TOrvCustomBuildingSpace* Space) const
    {
        return static_cast<TOrvCustomRefrigerationEquipment*>(TOrvCustomEquipments::ItemBySpace(Space));
    }
    TOrvCustomRefrigerationEquipment* ItemBySystem(const TOrvHvacCustomSystem* System) const
    {
        return static_cast<TOrvCustomRefrigerationEquipment*>(TOrvCustomEquipments::ItemBySystem(System));
    }
    // Some enabled item has a water-cooled condenser.
    bool HasWaterCooledCondenser() const;

protected:
    using TOrvObjectItemsOf::TOrvObjectItemsOf;
};

template <class T>
class TOrvRefrigerationListOf
    : public TOrvObjectListOf<T, TOrvObjectItemsOf<T, TOrvCustomRefrigerationEquipments>>
{
public:
    TOrvRefrigerationListOf(const QString& cTitle)
        : TOrvObjectListOf<T, TOrvObjectItemsOf<T, TOrvCustomRefrigerationEquipments>>(cTitle,
                                                                                       QStringLiteral("REFR"))
    {
    }
    T* ItemBySpace(const TOrvCustomBuildingSpace* Space) const
    {
        return static_cast<T*>(TOrvCustomEquipments::ItemBySpace(Space));
    }
    T* ItemBySystem(const TOrvHvacCustomSystem* System) const
    {
        return static_cast<T*>(TOrvCustomEquipments::ItemBySystem(System));
    }
};

class TOrvRefrigeratedCounters : public TOrvRefrigerationListOf<TOrvRefrigeratedCounter>
{
public:
    TOrvRefrigeratedCounters() : TOrvRefrigerationListOf(QStringLiteral("TOrvRefrigeratedCounters")) {}
};

class TOrvColdRooms : public TOrvRefrigerationListOf<TOrvColdRoom>
{
public:
    TOrvColdRooms() : TOrvRefrigerationListOf(QStringLiteral("TOrvColdRooms")) {}
};

// The refrigeration lists of a building (not owned): counters and cold rooms.
class TOrvRefrigerationEquipmentsList
{
public:
    explicit TOrvRefrigerationEquipmentsList(TOrvCustomBuilding* Building) : FBuilding(Building) {}

    TOrvCustomBuilding* Building() const { return FBuilding; }
    void Add(TOrvCustomRefrigerationEquipments* List) { FLists.push_back(List); }
    int Count() const { return static_cast<int>(FLists.size()); }
    TOrvCustomRefrigerationEquipments* GetItem(int Index) const { return FLists.at(size_t(Index)); }
    bool GetIsValid() const { return true; }
    // Executes every enabled list.
    void Execute();
    void Vlist(TOrvvarList& sl);

private:
    TOrvCustomBuilding* FBuilding;
    std::vector<TOrvCustomRefrigerationEquipments*> FLists;
};
