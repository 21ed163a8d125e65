#pragma once

#include "framework/model/orv_object.h"
#include "framework/model/orv_object_list_of.h"
#include "framework/model/var_list.h"
#include "models/modules/base/msg_validation_list.h"
#include "models/modules/compressed_air/cmp_types.h"

#include <QString>

#include <memory>
#include <vector>

class TOrvCmpProject;
class TOrvMemIniFile;
template <class Owner> class TOrvFieldTable;
class TOrvcmpCustomMeasure;

struct TOrvcmpConnectionChoice
{
    QString Caption;
    TOrvcmpEquipmentConnection Value;
};
class TOrvCmpEquipmentItems;
class TOrvCmpEquipmentNewItem;
class TOrvCmpWorkingPeriods;

// The messages of one compressed-air measure.
class TOrvcmpMsgValidationList : public TOrvPmeMsgValidationList
{
public:
    explicit TOrvcmpMsgValidationList(TOrvcmpCustomMeasure* cMeasure);

    TOrvcmpCustomMeasure* Measure() const { return FMeasure; }

private:
    TOrvcmpCustomMeasure* FMeasure = nullptr;
};

// The common base of the six compressed-air measures: identity texts from
// the measure table, three equipment lists, working periods, the connection
// to the compressed-air system, the common checks and the stored figures.
// The consumption getters are the stored figures here; each measure computes
// its own.
class TOrvcmpCustomMeasure : public TOrvObject
{
public:
    TOrvcmpCustomMeasure(TOrvcmpMeasureType cTypeOf, TOrvCmpProject* cProject);
    ~TOrvcmpCustomMeasure() override;

    TOrvCmpProject* Project() const { return FProject; }
    TOrvcmpMeasureType TypeOf() const { return FTypeOf; }
    const rTOrvcmpTypeMes& TypeRow() const { return CmpMeasureTypeRow(FTypeOf); }
    TOrvCmpEquipmentNewItem& EquipmentNew() { return *FEquipmentNew; }
    const TOrvCmpEquipmentNewItem& EquipmentNew() const { return *FEquipmentNew; }
    TOrvCmpEquipmentItems& EquipmentsToKeep() { return *FEquipmentsToKeep; }
    const TOrvCmpEquipmentItems& EquipmentsToKeep() const { return *FEquipmentsToKeep; }
    TOrvCmpEquipmentItems& Equipments() { return *FEquipments; }
    const TOrvCmpEquipmentItems& Equipments() const { return *FEquipments; }
    TOrvCmpWorkingPeriods& Periods() { return *FPeriods; }
    const TOrvCmpWorkingPeriods& Periods() const { return *FPeriods; }
    // The variables of the working periods ("WP" keys).
    TOrvvarList& SLvar() { return FSLvar; }
    TOrvcmpMsgValidationList& ErrorsList() { return *FErrorsList; }
    const TOrvcmpMsgValidationList& ErrorsList() const { return *FErrorsList; }

    bool Selected() const { return FSelected; }
    void SetSelected(bool Value) { FSelected = Value; }
    double DischargePressure() const { return FDischargePressure; }
    void SetDischargePressure(double Value) { FDischargePressure = Value; }
    double NominalPowerKw() const { return FNominalPowerKw; }
    void SetNominalPowerKw(double Value) { FNominalPowerKw = Value; }
    // Reading may reset a stored connection the measure no longer offers.
    TOrvcmpEquipmentConnection Connection() { return GetConnection(); }
    void SetConnection(TOrvcmpEquipmentConnection Value) { FConnection = Value; }
    // The stored connection as it stands.
    TOrvcmpEquipmentConnection StoredConnection() const { return FConnection; }
    QString ConnectionValue() { return CmpEquipmentConnectionCaption(GetConnection()); }
    int NbOfAvailableConections() const { return FNbOfAvailableConections; }

    int ReferenceConsumption() const { return GetReferenceConsumption(); }
    void SetReferenceConsumption(int Value) { FReferenceConsumption = Value; }
    int OptimizedConsumption() const { return GetOptimizedConsumption(); }
    void SetOptimizedConsumption(int Value) { FOptimizedConsumption = Value; }
    int RunningHours() const { return GetRunningHours(); }
    void SetRunningHours(int Value) { FRunningHours = Value; }
    double AverageFlow() const { return GetAverageFlow(); }
    void SetAverageFlow(double Value) { FAverageFlow = Value; }
    double PowerKw() const { return GetPowerKw(); }
    void SetPowerKw(double Value) { FPowerKw = Value; }
    double SpecificConsumption() const { return GetSpecificConsumption(); }
    void SetSpecificConsumption(double Value) { FSpecificConsumption = Value; }

    QString Abrev() const { return QString::fromUtf16(TypeRow().abrv); }
    QString Name() const { return QString::fromUtf16(TypeRow().name); }
    QString Code() const { return QString::fromUtf16(TypeRow().code); }
    QString OptScen() const { return QString::fromUtf16(TypeRow().opts); }
    QString RefScen() const { return GetRefScen(); }
    // The singular equipment word ("Compresseur").
    QString EquipmentName() const { return QString::fromUtf16(TypeRow().sequ); }
    // The section of the measure in the project text: "MESU" + tag.
    QString TagIni() const { return QStringLiteral("MESU") + GetTag(); }
    QString LongName() const;

    bool IsValid() { return GetIsValid(); }
    bool LastIsValid() const { return FIsValid; }
    // A period or a line of the measure found a fault in this pass.
    void SetLastIsValid(bool Value) { FIsValid = Value; }
    // kWh a year rounded to the nearest whole number (halves to even). A
    // figure beyond the 32-bit range reads 0 and the measure's check reports it.
    int Kwh(double Value) const;
    int KwhSavings() { return GetKwhSavings(); }
    int RefConsumption() const { return GetRefConsumption(); }
    int OptConsumption() { return RefConsumption() - KwhSavings(); }
    double SavingsRatio() { return GetSavingsRatio(); }
    double LoadRatio() const { return GetLoadRatio(); }
    bool LoadRatioWarning() const { return LoadRatio() > 100; }
    double TotalOptimizedFlow() const;
    double TotalOptimizedPowerHP() const;
    bool TotalOptimizedFlowWarning() const { return GetTotalOptimizedFlowWarning(); }
    bool TotalOptimizedPowerHPWarning() const { return GetTotalOptimizedPowerHPWarning(); }
    bool AirAuditEnabled() const { return GetAirAuditEnabled(); }
    bool PeriodsEnabled() const { return GetPeriodsEnabled(); }
    QString PowerKwString() const { return GetPowerKwString(); }
    QString PowerKwName() const;
    QString PowerKwUnit() const;
    QString SpecificConsumptionString() const { return GetSpecificConsumptionString(); }
    QString SpecificConsumptionName() const;
    QString SpecificConsumptionUnit() const;
    // No existing equipment entered and none required.
    bool IsNewInstallation() const;
    double Costs() const { return GetCosts(); }
    TOrvcmpConnectionSet AvailableConnections() { return GetAvailableConnections(); }
    // The offered connections in enumeration order, each with its caption.
    std::vector<TOrvcmpConnectionChoice> GetConectionsList();
    int NbErrors() const { return FErrorsList->Count(); }

    TOrvcmpEquipmentConnection GetConnection();
    // The connection as GetConnection gives it, for figures computed on reading.
    TOrvcmpEquipmentConnection CurrentConnection() const
    {
        return const_cast<TOrvcmpCustomMeasure*>(this)->GetConnection();
    }

    bool GetEnabled() const override { return true; }
    // The position in the project's list + 1.
    QString GetTag() const override;
    int GetRefNo() const;
    void Vlist(TOrvvarList& sl) override;
    using TOrvObject::Vlist;

    // Virtual operations, in their order.
    virtual void InitVar() {}
    // The common checks, then the measure's own (CheckOwn) and the range of
    // its consumptions; cached while the project is validated in this pass.
    virtual bool GetIsValid();
    virtual int GetKwhSavings();
    virtual int GetOptimizedConsumption() const { return FOptimizedConsumption; }
    virtual int GetReferenceConsumption() const { return FReferenceConsumption; }
    virtual double GetSavingsRatio();
    virtual double GetPowerKw() const { return FPowerKw; }
    virtual double GetAverageFlow() const { return FAverageFlow; }
    virtual int GetRunningHours() const { return FRunningHours; }
    virtual double GetSpecificConsumption() const { return FSpecificConsumption; }
    virtual TOrvcmpConnectionSet GetAvailableConnections() { return {}; }
    // The reference consumption of the measure taken on its own.
    virtual int GetRefConsumption() const { return ReferenceConsumption(); }
    virtual QString GetRefScen() const { return QString::fromUtf16(TypeRow().refs); }
    // "name=unit" texts of the two figures a measure may show.
    virtual QString GetPowerKwString() const { return QString(); }
    virtual QString GetSpecificConsumptionString() const { return QString(); }
    virtual bool GetPeriodsEnabled() const { return true; }
    virtual bool GetTotalOptimizedFlowWarning() const { return false; }
    virtual bool GetTotalOptimizedPowerHPWarning() const { return false; }
    virtual bool GetAirAuditEnabled() const { return false; }
    virtual double GetLoadRatio() const;
    // The library's fixed part "M" + tag + "BASE"; measures add a size part.
    virtual double GetCosts() const;
    // Reads the measure from its section of the project text.
    virtual void LoadVar(const TOrvMemIniFile& Values);
    // Writes the measure into its section of the project text.
    virtual void SaveVar(TOrvMemIniFile& Values);

    // The common keys of a measure section, in their order.
    static const TOrvFieldTable<TOrvcmpCustomMeasure>& StoredFields();

protected:
    // The measure's own checks after the common ones, for a selected measure.
    virtual void CheckOwn() {}
    // Adds message no and makes the measure invalid.
    void Fail(int no, const QStringList& values = {});
    // Library value item `Item` of "M" + tag + Name ("MULT", "BASE"); -1 when absent.
    double CostValue(const QString& Name, int Item = 0) const;
    // The compressor measures CMP0 and CMP1, for the measures that follow them.
    TOrvcmpCustomMeasure* Cmp0() const { return Sibling(TOrvcmpMeasureType::cmtNewCompressor); }
    TOrvcmpCustomMeasure* Cmp1() const { return Sibling(TOrvcmpMeasureType::cmtNewCompressor75HP); }
    bool Cmp0Selected() const { return SiblingSelected(TOrvcmpMeasureType::cmtNewCompressor); }
    bool Cmp1Selected() const { return SiblingSelected(TOrvcmpMeasureType::cmtNewCompressor75HP); }

    // Whether the project has validated this pass, so the cached result stands.
    bool ProjectValidated() const;
    // The measure of a position of the project's list.
    TOrvcmpCustomMeasure* Sibling(TOrvcmpMeasureType TypeOf) const;
    bool SiblingSelected(TOrvcmpMeasureType TypeOf) const;
    void SetNbOfAvailableConections(int Value) { FNbOfAvailableConections = Value; }
    int StoredConnectionOrdinal() const { return static_cast<int>(FConnection); }
    void SetStoredConnectionOrdinal(int Value) { FConnection = CmpEquipmentConnectionFromOrdinal(Value); }
    // Library value item 0 of the project's constants; -1 when absent.
    double LibraryValue(const QString& Name) const;

    bool FIsValid = true;
    mutable bool FOutOfRange = false;
    bool FChecking = false;

private:
    std::unique_ptr<TOrvCmpEquipmentNewItem> FEquipmentNew;
    std::unique_ptr<TOrvCmpEquipmentItems> FEquipmentsToKeep;
    std::unique_ptr<TOrvCmpEquipmentItems> FEquipments;
    TOrvCmpProject* FProject = nullptr;
    int FReferenceConsumption = 0;
    int FOptimizedConsumption = 0;
    TOrvcmpMeasureType FTypeOf;
    bool FSelected = false;
    TOrvvarList FSLvar;
    double FDischargePressure = 0;
    TOrvcmpEquipmentConnection FConnection = TOrvcmpEquipmentConnection::cecUndefined;
    int FRunningHours = 0;
    double FAverageFlow = 0;
    double FPowerKw = 0;
    int FNbOfAvailableConections = 0;
    double FSpecificConsumption = 0;
    std::unique_ptr<TOrvCmpWorkingPeriods> FPeriods;
    std::unique_ptr<TOrvcmpMsgValidationList> FErrorsList;
    double FNominalPowerKw = 0;
};

// The six measures of a project, in the order of the measure table.
class TOrvCmpCustomMeasures : public TOrvObjectListOf<TOrvcmpCustomMeasure>
{
public:
    explicit TOrvCmpCustomMeasures(TOrvCmpProject* cProject);

    TOrvCmpProject* Project() const { return FProject; }
    TOrvcmpCustomMeasure* Measure(TOrvcmpMeasureType TypeOf) const
    {
        return GetItem(static_cast<int>(TypeOf));
    }

    // Selected measures.
    int GetNbActives() const override;
    // At least one measure selected and every measure valid (all checked).
    bool IsValid();
    int NbErrors() const;
    // Costs of the selected measures.
    double Costs() const;
    void InitVar();
    void LoadVar(const TOrvMemIniFile& Values);
    void SaveVar(TOrvMemIniFile& Values);
    void Vlist(TOrvvarList& sl) override;

private:
    TOrvCmpProject* FProject = nullptr;
};
