#pragma once

#include "document/core/simulation_enumerations.h"
#include "simulation/model/plant_equipment.h"

class TOrvCustomHeatRejection;

// A chiller's kind; a double-bundle chiller recovers its condenser's heat.
enum class TOrvChillerType
{
    ctNone,
    ctOpenCent,
    ctOpenRec,
    ctDbun,
};

// A boiler of the plant: hot water or steam, common, condensing or a
// ground-source heat pump, its ratios from the plant variable file.
class TOrvBoiler : public TOrvPlantEquipment
{
public:
    TOrvBoiler(TOrvCustomBuilding* Building, const QString& SufTag, const QString& PreTag, int RefNo,
               TOrvCustomWaterLoop* Loop);

    TOrvBoilerType TypeOf() const { return FTypeOf; }
    void SetTypeOf(TOrvBoilerType Value) { FTypeOf = Value; }
    TOrvBoilerKind KindOf() const { return FKindOf; }
    void SetKindOf(TOrvBoilerKind Value) { FKindOf = Value; }
    bool Modulation() const { return FModulation; }
    void SetModulation(bool Value) { FModulation = Value; }
    // Its source heats electrically.
    bool IsElectric() const;

    QString GetTagCode() const override;
    // Error 100014 for an enabled boiler without power or autosizing.
    bool GetIsValid() override;
    double GetElectricEfficiency() const override;
    double GetMinRatio() const override;
    double GetMaxRatio() const override;
    QString GetCurvePrefix() const override;
    int GetIdTag() const override;
    bool GetIsGeothermal() const override;
    // Also its heating type, when it runs.
    void ExecuteKeys() const override;
    // Its part-load curves are named after its curve prefix.
    void Execute() override;
    void Vlist(TOrvvarList& sl) override;
    using TOrvPlantEquipment::Vlist;

private:
    // The ratios' entry: 1 for a source that must be 100 % efficient, else
    // the source's heating type.
    int RatioIndex() const;

    TOrvBoilerType FTypeOf = TOrvBoilerType::btNone;
    TOrvBoilerKind FKindOf = TOrvBoilerKind::bkUndefined;
    bool FModulation = false;
};

// The boiler that backs the heat-pump water loop: its tag starts with the
// loop's type tag, it is electric until told otherwise and runs when the
// loop runs with its heat going to a cooling tower.
class TOrvBoilerHPloop : public TOrvBoiler
{
public:
    TOrvBoilerHPloop(TOrvCustomBuilding* Building, TOrvCustomWaterLoop* Loop);

    double AutoSizedPower() const { return FAutoSizedPower; }
    void SetAutoSizedPower(double Value) { FAutoSizedPower = Value; }

    bool GetEnabled() const override;
    QString GetTagCode() const override;
    // The boiler caption, "-" and the loop's type tag.
    QString GetName() const override;
    double GetElectricEfficiency() const override;
    double GetMinRatio() const override { return 0; }
    double GetMaxRatio() const override { return TOrvPlantEquipment::GetMaxRatio(); }
    // Autosized with the building's plant.
    void ExecuteKeys() const override;
    // Outside any list: one level more closed.
    void Vlist(TOrvvarList& sl) override;
    using TOrvBoiler::Vlist;

private:
    double FAutoSizedPower = 0;
};

// A chiller of the plant: compressor, condenser and, for a double-bundle
// chiller, the heat it recovers to a heating loop.
class TOrvChiller : public TOrvPlantEquipment
{
public:
    TOrvChiller(TOrvCustomBuilding* Building, int RefNo, TOrvCustomWaterLoop* Loop);

    TOrvCoolingSystemCompressorType CompressorType() const { return FCompressorType; }
    void SetCompressorType(TOrvCoolingSystemCompressorType Value) { FCompressorType = Value; }
    TOrvCoolingSystemCondensationType CondensationType() const { return FCondensationType; }
    void SetCondensationType(TOrvCoolingSystemCondensationType Value) { FCondensationType = Value; }
    TOrvChillerType TypeOf() const { return FTypeOf; }
    void SetTypeOf(TOrvChillerType Value) { FTypeOf = Value; }
    double DbunInTemp() const { return FDbunInTemp; }
    void SetDbunInTemp(double Value) { FDbunInTemp = Value; }
    double DbunOutTemp() const { return FDbunOutTemp; }
    void SetDbunOutTemp(double Value) { FDbunOutTemp = Value; }
    double DbunWaterFlow() const { return FDbunWaterFlow; }
    void SetDbunWaterFlow(double Value) { FDbunWaterFlow = Value; }
    double DbunRecoveryRatio() const { return FDbunRecoveryRatio; }
    void SetDbunRecoveryRatio(double Value) { FDbunRecoveryRatio = Value; }
    TOrvWaterLoopType HotWaterLoopType() const { return FHotWaterLoopType; }
    void SetHotWaterLoopType(TOrvWaterLoopType Value) { FHotWaterLoopType = Value; }
    double RecupTmax() const { return FRecupTmax; }
    void SetRecupTmax(double Value) { FRecupTmax = Value; }

    bool IsDoubleBundle() const { return FTypeOf == TOrvChillerType::ctDbun; }
    double HotGasRatio() const;
    double DbunHotGasRatio() const;
    // The condenser's share of the power and the compressor's efficiency,
    // by condenser type.
    double PowerRatio() const;
    double CompressorEfficiency() const;
    // The engine's words for the compressor and the condenser; the input's
    // condenser word of a geothermal chiller under DOE-2 is "AIR".
    QString CompressorTypeTag() const;
    QString CondensationTypeTag() const;
    QString CondensationTypeTag2() const;
    // The building's heating loop of its recovery type, else its hot-water loop.
    TOrvCustomWaterLoop* HeatRecoveryLoop() const;
    // The plant's heat rejection that cools its condenser, and its loop;
    // none for an air condenser.
    const TOrvCustomHeatRejection* CondenserRejection() const;
    TOrvCustomWaterLoop* CondenserLoop() const;

    // By chiller type: "NONE", "OPEN-CENT-CHLR", "OPEN-REC-CHLR", "DBUN-CHLR".
    QString GetTagCode() const override;
    // Error 100010 for an enabled chiller without power or autosizing.
    bool GetIsValid() override;
    double GetMinRatio() const override;
    double GetMaxRatio() const override;
    double GetOpeRatio() const override;
    QString GetCurvePrefix() const override;
    int GetIdTag() const override;
    bool GetIsGeothermal() const override;
    // Also its recovery, auxiliary and free-cooling flags and its loops.
    void ExecuteKeys() const override;
    // The equipment's input, its compressor, condenser and recovery, then
    // its curves again named after its curve prefix.
    void Execute() override;
    void Vlist(TOrvvarList& sl) override;
    using TOrvPlantEquipment::Vlist;

private:
    bool Geothermal() const { return FCondensationType == TOrvCoolingSystemCondensationType::csctGeothermal; }
    // Entry GeoIndex of "CHILLER_GEO" for a geothermal chiller, else the
    // compressor's entry of Name.
    double CompressorVar(const QString& Name, int GeoIndex) const;

    TOrvCoolingSystemCompressorType FCompressorType = TOrvCoolingSystemCompressorType::cscUndefined;
    TOrvCoolingSystemCondensationType FCondensationType = TOrvCoolingSystemCondensationType::csctUndefined;
    TOrvChillerType FTypeOf = TOrvChillerType::ctNone;
    double FDbunInTemp = 0;
    double FDbunOutTemp = 0;
    double FDbunWaterFlow = 0;
    double FDbunRecoveryRatio = 0;
    TOrvWaterLoopType FHotWaterLoopType = TOrvWaterLoopType::wltUndefined;
    double FRecupTmax = 0;
};
