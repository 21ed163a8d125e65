#pragma once

#include "framework/model/orv_object.h"
#include "framework/model/orv_object_list_of.h"
#include "models/modules/base/msg_validation_list.h"

#include <QString>

#include <memory>

class TOrvCmpProject;
class TOrvMemIniFile;
class TOrvvarList;
template <class Owner> class TOrvFieldTable;
class TOrvcmpAirAudit;
class TOrvCmpAirFlowItem;
class TOrvCmpAirFlowItems;

// One air-demand period: an average flow drawn during a number of hours a year.
class TOrvCmpAirFlowItem : public TOrvObjectOfList
{
public:
    explicit TOrvCmpAirFlowItem(TOrvCmpAirFlowItems* cItems);

    TOrvCmpAirFlowItems* Items() const { return FItems; }
    TOrvcmpAirAudit* Audit() const;
    double AverageFlow() const { return GetAverageFlow(); }
    void SetAverageFlow(double Value) { FAverageFlow = Value; }
    int RunningHours() const { return GetRunningHours(); }
    void SetRunningHours(int Value) { FRunningHours = Value; }
    double LoadRatio() const { return GetLoadRatio(); }
    bool IsValid() { return GetIsValid(); }
    // The same conditions as the check, without messages: enabled, in an
    // audit, a flow above 0 and not above the nominal flow, hours above 0.
    bool IsValid0() const;

    // Enabled as soon as a flow or hours are entered.
    bool GetEnabled() const override;
    // The position + 1: "1" to "10".
    QString GetTag() const override;
    int GetRefNo() const override;
    void Vlist(TOrvvarList& sl) override;
    using TOrvObjectOfList::Vlist;

    // Keys "AF" and "RH", each followed by the tag, in the owner's section.
    static const TOrvFieldTable<TOrvCmpAirFlowItem>& StoredFields();
    virtual void SaveVar(TOrvMemIniFile& Values, const QString& Section) const;
    virtual void LoadVar(const TOrvMemIniFile& Values, const QString& Section);
    // Reports the first problem of an enabled period while the audit is
    // still valid; returns the audit's validity.
    virtual bool GetIsValid();
    virtual double GetAverageFlow() const { return FAverageFlow; }
    virtual int GetRunningHours() const { return FRunningHours; }
    // Percent of the audit's nominal flow; 0 without one.
    virtual double GetLoadRatio() const;

protected:
    TOrvCmpAirFlowItems* FItems = nullptr;
    double FAverageFlow = 0;
    int FRunningHours = 0;
};

// The air-demand periods of an audit (or, in a measure, the periods tied to
// the audit's).
class TOrvCmpAirFlowItems : public TOrvObjectListOf<TOrvCmpAirFlowItem>
{
public:
    explicit TOrvCmpAirFlowItems(TOrvcmpAirAudit* cAudit);

    // The audit the periods describe; none for the periods of a measure.
    TOrvcmpAirAudit* Audit() const { return FFlow; }

    bool IsValid() { return GetIsValid(); }
    // Checks the periods while the audit is enabled and still valid; each
    // failing period reports, then at least five enabled, valid periods are
    // required. Returns the audit's validity.
    virtual bool GetIsValid();

private:
    TOrvcmpAirAudit* FFlow = nullptr;
};

// The audit of the existing compressed-air system: discharge pressure,
// nominal flow and ten air-demand periods.
class TOrvcmpAirAudit : public TOrvObject
{
public:
    static constexpr int PeriodCount = 10;

    explicit TOrvcmpAirAudit(TOrvCmpProject* cProject);
    ~TOrvcmpAirAudit() override;

    TOrvCmpProject* Project() const { return FProject; }
    TOrvCmpAirFlowItems& FlowItems() { return *FFlowItems; }
    const TOrvCmpAirFlowItems& FlowItems() const { return *FFlowItems; }
    double DischargePressure() const { return FDischargePressure; }
    void SetDischargePressure(double Value) { FDischargePressure = Value; }
    double NominalFlow() const { return FNominalFlow; }
    void SetNominalFlow(double Value) { FNominalFlow = Value; }
    // The audit's section in the project text.
    const QString& TagIni() const { return FTagIni; }
    TOrvPmeMsgValidationList& ErrorsList() { return *FErrorsList; }
    const TOrvPmeMsgValidationList& ErrorsList() const { return *FErrorsList; }
    const QString& Name() const { return FName; }
    const QString& Abrev() const { return FAbrev; }
    QString LongName() const { return FName + QStringLiteral(" (") + FAbrev + u')'; }

    // Hours of the periods that pass IsValid0.
    int TotalHours() const;
    // Time-weighted mean flow of those periods; 0 without hours.
    double TotalFlow() const;
    // Mean flow in percent of the nominal flow; 0 without nominal flow.
    double LoadRatio() const;
    // kW per 100 cfm of the existing system at its load ratio.
    double SpecificConsumption() const;
    int NbErrors() const { return FErrorsList->Count(); }
    int NbPeriods() const { return FFlowItems->Count(); }
    bool IsValid() { return GetIsValid(); }
    // The result of the last check, without checking again.
    bool LastIsValid() const { return FIsValid; }
    void SetLastIsValid(bool Value) { FIsValid = Value; }

    TOrvCmpAirFlowItem* NewItem();

    // The audit is needed by the selected measures and their connections.
    bool GetEnabled() const override;
    void Vlist(TOrvvarList& sl) override;
    using TOrvObject::Vlist;

    // Cached while the project is validated in this pass; otherwise checks
    // again and refills the messages.
    bool GetIsValid();
    void InitVar() {}
    // "DP", "NF" and the number of periods "NB" of the audit's section.
    static const TOrvFieldTable<TOrvcmpAirAudit>& StoredFields();
    // Reads DP, NF and NB periods (at most the ten the audit has) from its section.
    void LoadVar(const TOrvMemIniFile& Values);
    // Writes DP, NF, NB and every period into its section.
    void SaveVar(TOrvMemIniFile& Values) const;

private:
    TOrvCmpProject* FProject = nullptr;
    std::unique_ptr<TOrvCmpAirFlowItems> FFlowItems;
    double FDischargePressure = 0;
    double FNominalFlow = 0;
    QString FTagIni = QStringLiteral("AA");
    std::unique_ptr<TOrvPmeMsgValidationList> FErrorsList;
    bool FIsValid = true;
    QString FName;
    QString FAbrev;
};
