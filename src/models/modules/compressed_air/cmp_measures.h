#pragma once

#include "models/modules/compressed_air/air_audit.h"
#include "models/modules/compressed_air/cmp_measure.h"

#include <memory>

class TOrvcmpMeasure16;
class TOrvcmpMeasure1;
class TOrvcmpMeasure6;

// A demand period of a measure, tied to the audit period of the same index.
class TOrvCmpAirFlowItemMeasure : public TOrvCmpAirFlowItem
{
public:
    TOrvCmpAirFlowItemMeasure(TOrvCmpAirFlowItems* cItems, TOrvcmpMeasure16* cMeasure);

    TOrvcmpMeasure16* Measure() const { return FMeasure; }
    // The audit period of the same index; none without a project.
    TOrvCmpAirFlowItem* AuditPeriod() const;
    double OptimizedSpecificConsumption() const { return GetOptimizedSpecificConsumption(); }
    void SetOptimizedSpecificConsumption(double Value) { FOptimizedSpecificConsumption = Value; }
    int KwhSavings() { return GetKwhSavings(); }
    int ReferenceConsumption() { return GetReferenceConsumption(); }
    double ReferenceSpecificConsumption() const { return GetReferenceSpecificConsumption(); }
    int OptimizedConsumption() { return GetOptimizedConsumption(); }

    // Its audit period is enabled and valid.
    bool GetEnabled() const override;
    void Vlist(TOrvvarList& sl) override;
    using TOrvCmpAirFlowItem::Vlist;

    virtual int GetKwhSavings();
    virtual int GetReferenceConsumption() { return 0; }
    virtual double GetReferenceSpecificConsumption() const { return 0; }
    virtual int GetOptimizedConsumption() { return 0; }
    virtual double GetOptimizedSpecificConsumption() const { return FOptimizedSpecificConsumption; }

protected:
    TOrvcmpMeasure16* FMeasure = nullptr;
    double FOptimizedSpecificConsumption = 0;
};

// A period of CMP0: the audit period's flow, less what the kept
// constant-speed compressors deliver, goes to the variable-speed compressor.
class TOrvCmpAirFlowItemMeasure1 : public TOrvCmpAirFlowItemMeasure
{
public:
    TOrvCmpAirFlowItemMeasure1(TOrvCmpAirFlowItems* cItems, TOrvcmpMeasure16* cMeasure);

    // The entered flow of the kept compressors; 0 while none is kept, -1 never entered.
    double ConstantSpeedCompressorAirFlow() const;
    void SetConstantSpeedCompressorAirFlow(double Value) { FConstantSpeedCompressorAirFlow = Value; }
    bool LoadRatioWarning() const { return LoadRatio() > 100; }

    static const TOrvFieldTable<TOrvCmpAirFlowItemMeasure1>& StoredFields();
    void SaveVar(TOrvMemIniFile& Values, const QString& Section) const override;
    void LoadVar(const TOrvMemIniFile& Values, const QString& Section) override;
    bool GetIsValid() override;
    double GetAverageFlow() const override;
    int GetRunningHours() const override;
    double GetLoadRatio() const override;
    int GetReferenceConsumption() override;
    double GetReferenceSpecificConsumption() const override;
    int GetOptimizedConsumption() override;
    void Vlist(TOrvvarList& sl) override;
    using TOrvCmpAirFlowItemMeasure::Vlist;

private:
    TOrvcmpMeasure1* Cmp0() const;

    double FConstantSpeedCompressorAirFlow = -1;
};

// A period of CMP5: the audit period's flow and hours on the whole system,
// or entered ones on an existing compressor.
class TOrvCmpAirFlowItemMeasure6 : public TOrvCmpAirFlowItemMeasure
{
public:
    using TOrvCmpAirFlowItemMeasure::TOrvCmpAirFlowItemMeasure;

    static const TOrvFieldTable<TOrvCmpAirFlowItemMeasure6>& StoredFields();
    void SaveVar(TOrvMemIniFile& Values, const QString& Section) const override;
    void LoadVar(const TOrvMemIniFile& Values, const QString& Section) override;
    bool GetEnabled() const override;
    bool GetIsValid() override;
    double GetAverageFlow() const override;
    int GetRunningHours() const override;
    double GetLoadRatio() const override;
    int GetReferenceConsumption() override;
    double GetReferenceSpecificConsumption() const override;
    int GetOptimizedConsumption() override;
    double GetOptimizedSpecificConsumption() const override;
    void Vlist(TOrvvarList& sl) override;
    using TOrvCmpAirFlowItemMeasure::Vlist;

private:
    TOrvcmpMeasure6* Cmp5() const;
    bool OnSystem() const;
    bool OnCompressor() const;
    // kW per 100 cfm at the period's load for a storage ratio.
    double SpecificPowerAt(double StorageRatio) const;
};

// The ten periods of a measure, made by its type.
class TOrvCmpAirFlowItemsMeasure : public TOrvCmpAirFlowItems
{
public:
    explicit TOrvCmpAirFlowItemsMeasure(TOrvcmpMeasure16* cMeasure);

    TOrvcmpMeasure16* Measure() const { return FMeasure; }
    TOrvCmpAirFlowItemMeasure* Period(int Index) const
    {
        return static_cast<TOrvCmpAirFlowItemMeasure*>(GetItem(Index));
    }
    // While the measure is selected and still valid: the first period that
    // fails while its audit period is valid makes the measure invalid.
    bool GetIsValid() override;

private:
    TOrvcmpMeasure16* FMeasure = nullptr;
};

// The six compressed-air measures. CMP0 and CMP5 are computed period by
// period over the audit's demand periods.

// Base of the two measures computed period by period (CMP0, CMP5).
class TOrvcmpMeasure16 : public TOrvcmpCustomMeasure
{
public:
    static constexpr int PeriodCount = 10;

    TOrvcmpMeasure16(TOrvcmpMeasureType cTypeOf, TOrvCmpProject* cProject);
    ~TOrvcmpMeasure16() override;

    TOrvCmpAirFlowItemsMeasure& FlowsItems() { return *FFlowItems; }
    const TOrvCmpAirFlowItemsMeasure& FlowsItems() const { return *FFlowItems; }
    int NbPeriods() const { return FFlowItems->Count(); }

    // Sums over the ten periods, and their hours-weighted flow.
    int GetOptimizedConsumption() const override;
    int GetReferenceConsumption() const override;
    double GetAverageFlow() const override;
    int GetRunningHours() const override;
    void LoadVar(const TOrvMemIniFile& Values) override;
    void SaveVar(TOrvMemIniFile& Values) override;
    void Vlist(TOrvvarList& sl) override;
    using TOrvcmpCustomMeasure::Vlist;

    // "NB": the number of periods that follow.
    static const TOrvFieldTable<TOrvcmpMeasure16>& PeriodFields();

protected:
    // The period list's check.
    void CheckOwn() override;

private:
    std::unique_ptr<TOrvCmpAirFlowItemsMeasure> FFlowItems;
};

// CMP0: compressors replaced by a variable-speed compressor above 200 hp.
class TOrvcmpMeasure1 : public TOrvcmpMeasure16
{
public:
    explicit TOrvcmpMeasure1(TOrvCmpProject* cProject);

    double MaximumHP() const { return FMaximumHP; }
    // Kept compressors deliver a flow.
    bool ConstantSpeedEnabled() const;
    // The pressure factor of the proposed discharge pressure against the audit's.
    double ComputedPressure() const;

    // Neither CMP1 nor CMP5 selected.
    bool GetEnabled() const override;
    void InitVar() override;
    // Hours-weighted optimized specific consumption of the periods.
    double GetSpecificConsumption() const override;
    bool GetTotalOptimizedFlowWarning() const override;
    bool GetTotalOptimizedPowerHPWarning() const override;
    bool GetAirAuditEnabled() const override { return Selected(); }
    double GetCosts() const override;
    void Vlist(TOrvvarList& sl) override;
    using TOrvcmpMeasure16::Vlist;

protected:
    void CheckOwn() override;

private:
    double FMaximumHP = 0;
};

// CMP1: a set of compressors replaced by one variable-speed compressor of
// 200 hp or less, from library ratios and its own working periods.
class TOrvcmpMeasure2 : public TOrvcmpCustomMeasure
{
public:
    explicit TOrvcmpMeasure2(TOrvCmpProject* cProject);

    double NominalWorkingRatio() const { return FNominalWorkingRatio; }
    double CfmByHpRatio() const { return FCfmByHpRatio; }
    double NominalSavingsRatio() const { return FNominalSavingsRatio; }
    // Reference over optimized consumption; 0 for a savings ratio of exactly 1.
    double EconRatio() const { return GetEconRatio(); }
    virtual double GetEconRatio() const;

    // Neither CMP0 nor CMP5 selected.
    bool GetEnabled() const override;
    void InitVar() override;
    int GetOptimizedConsumption() const override;
    int GetReferenceConsumption() const override;
    double GetPowerKw() const override;
    double GetAverageFlow() const override;
    int GetRunningHours() const override;
    double GetSpecificConsumption() const override;
    double GetCosts() const override;
    void Vlist(TOrvvarList& sl) override;
    using TOrvcmpCustomMeasure::Vlist;

protected:
    void CheckOwn() override;

private:
    // The new compressor's hp, at most 75.
    double Hp75() const;

    double FNominalWorkingRatio = 0;
    double FCfmByHpRatio = 0;
    double FNominalSavingsRatio = 0;
};

// What both dryers share: flow and hours by connection and the checks of an
// existing fixed-speed compressor.
class TOrvcmpDryerMeasure : public TOrvcmpCustomMeasure
{
public:
    using TOrvcmpCustomMeasure::TOrvcmpCustomMeasure;

    double GetAverageFlow() const override;
    int GetRunningHours() const override;
    int GetOptimizedConsumption() const override;

protected:
    void CheckOwn() override;
    // Line n of the compressed-air strings with "[%]" as the load ratio.
    QString LoadCaption(int n) const;
};

// CMP2: a more efficient refrigerated dryer.
class TOrvcmpMeasure3 : public TOrvcmpDryerMeasure
{
public:
    explicit TOrvcmpMeasure3(TOrvCmpProject* cProject);
    // With CMP1 selected the dryer goes to the proposed compressor, no choice.
    TOrvcmpConnectionSet GetAvailableConnections() override;
    bool GetAirAuditEnabled() const override;
    int GetReferenceConsumption() const override;
    QString GetPowerKwString() const override { return LoadCaption(22); }
    double GetCosts() const override;

protected:
    void CheckOwn() override;
};

// CMP3: a more efficient desiccant dryer.
class TOrvcmpMeasure4 : public TOrvcmpDryerMeasure
{
public:
    explicit TOrvcmpMeasure4(TOrvCmpProject* cProject);

    double AirRegenRatio() const { return FAirRegenRatio; }

    // With CMP1 selected the dryer goes to the proposed compressor, no choice.
    TOrvcmpConnectionSet GetAvailableConnections() override;
    bool GetAirAuditEnabled() const override;
    void InitVar() override;
    // kW per 100 cfm of the air that feeds the dryer.
    double GetSpecificConsumption() const override;
    int GetReferenceConsumption() const override;
    QString GetPowerKwString() const override { return LoadCaption(24); }
    QString GetSpecificConsumptionString() const override { return LoadCaption(29); }
    double GetCosts() const override;
    void Vlist(TOrvvarList& sl) override;
    using TOrvcmpDryerMeasure::Vlist;

protected:
    void CheckOwn() override;

private:
    double FAirRegenRatio = 0;
};

class TOrvcmpMeasure5;
class TOrvCmpAirValves;

// A line of solenoid drains of one orifice size.
class TOrvCmpAirValve : public TOrvObjectOfList
{
public:
    explicit TOrvCmpAirValve(TOrvCmpAirValves* cValves);

    int NumberOf() const { return FNumberOf; }
    void SetNumberOf(int Value) { FNumberOf = Value; }
    double OperationPressure() const { return FOperationPressure; }
    void SetOperationPressure(double Value) { FOperationPressure = Value; }
    double PurgeTime() const { return FPurgeTime; }
    void SetPurgeTime(double Value) { FPurgeTime = Value; }
    TOrvcmpAirValveDiameter Diameter() const { return FDiameter; }
    void SetDiameter(TOrvcmpAirValveDiameter Value) { FDiameter = Value; }
    QString Name() const;
    // "AV" and the index from 0.
    QString TagIni() const;
    double OrificeDiameter() const;
    double AirPurge() const;
    double AjustedPressureRatio() const;
    // kWh a year the line's purges cost; 0 unless valid.
    double Consumption();
    double Costs() const;
    bool IsValid() { return GetIsValid(); }
    // Reports the first fault of an enabled line while the list is still valid.
    bool GetIsValid();

    bool GetEnabled() const override;
    QString GetTag() const override;
    int GetRefNo() const override;
    void Vlist(TOrvvarList& sl) override;
    using TOrvObjectOfList::Vlist;

    static const TOrvFieldTable<TOrvCmpAirValve>& StoredFields();
    void LoadVar(const TOrvMemIniFile& Values, const QString& Section);
    void SaveVar(TOrvMemIniFile& Values, const QString& Section) const;

private:
    TOrvcmpMeasure5* Measure() const;
    int DiameterOrdinal() const { return static_cast<int>(FDiameter); }
    // A stored size outside the table reads as the first.
    void SetDiameterOrdinal(int Value);

    TOrvCmpAirValves* FValves = nullptr;
    int FNumberOf = 0;
    double FOperationPressure = 0;
    TOrvcmpAirValveDiameter FDiameter = TOrvcmpAirValveDiameter::avd1_8;
    double FPurgeTime = 0;
};

// The five drain lines of CMP4.
class TOrvCmpAirValves : public TOrvObjectListOf<TOrvCmpAirValve>
{
public:
    static constexpr int LineCount = 5;

    explicit TOrvCmpAirValves(TOrvcmpMeasure5* cMeasure);

    TOrvcmpMeasure5* Measure() const { return FMeasure; }
    bool LastIsValid() const { return FIsValid; }
    void SetLastIsValid(bool Value) { FIsValid = Value; }
    // The valid lines' consumption, rounded; 0 unless the measure is valid.
    int Consumption();
    double Costs() const;
    bool IsValid() { return GetIsValid(); }
    bool GetIsValid();
    void LoadVar(const TOrvMemIniFile& Values, const QString& Section);
    void SaveVar(TOrvMemIniFile& Values, const QString& Section) const;
    void Vlist(TOrvvarList& sl) override;

private:
    TOrvcmpMeasure5* FMeasure = nullptr;
    bool FIsValid = false;
};

// CMP4: zero-loss drains, stand-alone or with CMP0 or CMP1.
class TOrvcmpMeasure5 : public TOrvcmpCustomMeasure
{
public:
    explicit TOrvcmpMeasure5(TOrvCmpProject* cProject);
    ~TOrvcmpMeasure5() override;

    TOrvCmpAirValves& Valves() { return *FValves; }
    double AirWaterPurgeRatio() const { return FAirWaterPurgeRatio; }
    double MaxPurgeTime() const { return FMaxPurgeTime; }
    // CMP0 or CMP1 selected.
    bool KompON() const { return Cmp0Selected() || Cmp1Selected(); }
    bool IsStandAlone() const { return !KompON(); }

    void InitVar() override;
    int GetKwhSavings() override;
    int GetOptimizedConsumption() const override;
    int GetReferenceConsumption() const override;
    double GetSavingsRatio() override;
    int GetRunningHours() const override;
    double GetSpecificConsumption() const override;
    int GetRefConsumption() const override;
    bool GetPeriodsEnabled() const override { return IsStandAlone(); }
    double GetCosts() const override;
    void LoadVar(const TOrvMemIniFile& Values) override;
    void SaveVar(TOrvMemIniFile& Values) override;
    void Vlist(TOrvvarList& sl) override;
    using TOrvcmpCustomMeasure::Vlist;

protected:
    void CheckOwn() override;

private:
    std::unique_ptr<TOrvCmpAirValves> FValves;
    double FAirWaterPurgeRatio = 0;
    double FMaxPurgeTime = 0;
};

// CMP5: more air storage.
class TOrvcmpMeasure6 : public TOrvcmpMeasure16
{
public:
    explicit TOrvcmpMeasure6(TOrvCmpProject* cProject);

    double CompressorAirFlow() const { return FCompressorAirFlow; }
    void SetCompressorAirFlow(double Value) { FCompressorAirFlow = Value; }
    double MaxCapFlowRatio() const { return FMaxCapFlowRatio; }
    double MinRefCapFlowRatio() const { return FMinRefCapFlowRatio; }
    // The flow the storage serves: the audit's nominal flow or the compressor's.
    double Flow() const;
    double ActualCapacityFlowRatio() const;
    double OptimizedCapacityFlowRatio() const;
    double ReferenceCapacityFlowRatio() const;

    // Neither CMP0 nor CMP1 selected.
    bool GetEnabled() const override;
    TOrvcmpConnectionSet GetAvailableConnections() override;
    QString GetRefScen() const override;
    bool GetAirAuditEnabled() const override;
    double GetLoadRatio() const override;
    double GetCosts() const override;
    void InitVar() override;
    void LoadVar(const TOrvMemIniFile& Values) override;
    void SaveVar(TOrvMemIniFile& Values) override;
    void Vlist(TOrvvarList& sl) override;
    using TOrvcmpMeasure16::Vlist;

    static const TOrvFieldTable<TOrvcmpMeasure6>& StorageFields();

protected:
    void CheckOwn() override;

private:
    double FCompressorAirFlow = 0;
    double FMaxCapFlowRatio = 0;
    double FMinRefCapFlowRatio = 0;
};
