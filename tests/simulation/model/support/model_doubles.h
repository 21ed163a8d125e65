#pragma once

#include "simulation/model/calculation_face.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/geometry_face.h"
#include "simulation/model/project_face.h"
#include "simulation/model/rule_face.h"

#include <QSet>
#include <QString>
#include <QStringList>

// Doubles of the layers above the simulation model, for its tests.

// A calculation of one engine type that records what it is asked to
// transform; its keyword tables are the real ones of the face.
class TFakeCalculation : public IOrvCalculation
{
public:
    explicit TFakeCalculation(TOrvCalculationType Type) : FType(Type) {}

    TOrvCalculationType TypeOf() const override { return FType; }
    QString GetName() const override { return QStringLiteral("Fake"); }
    QString CalculationTag() const override { return QStringLiteral("F"); }
    bool RunOK() const override { return FRunOK; }
    void SetRunOK(bool Value) override { FRunOK = Value; }
    int RunError() const override { return FRunError; }
    void SetRunError(int Value) override { FRunError = Value; }
    double MinKwh() const override { return MinKwhValue; }
    QString VersionText() const override { return QString(); }
    QString InputFileExt() const override { return QStringLiteral(".inp"); }
    QString BuildingFileName() const override { return QStringLiteral("/runs/Building1"); }
    QString GetModifyFileName(int, const QString&) const override { return QString(); }
    QString ModifFileName() const override { return QString(); }
    QString GetPathResults() const override { return QString(); }
    QString GetPathExecute() const override { return QString(); }
    QString GetRunPeriod(int) const override { return QString(); }
    QString GetRunPeriodDatePart(int, int) const override { return QString(); }
    QString GetRunPeriodDayName(int) const override { return QString(); }
    bool GetHaveSplitYear() const override { return false; }
    void InitInputFile(bool) override {}
    void LoadInfo() override {}

    // "field|name|title|section" per four-part call, "name" per short one.
    void TransformSchedule(const QString& Field, const QString& SchName, const QString& Title,
                           const QString& SectionText) override
    {
        Schedules << Field + u'|' + SchName + u'|' + Title + u'|' + SectionText;
    }
    void TransformSchedule(const QString& Name) override { Schedules << Name; }
    void TransformCurve(const QString& Name) override
    {
        Curves << Name;
        if (OnTransformCurve)
            OnTransformCurve(Name);
    }

    double MinKwhValue = 0;
    QStringList Schedules;
    QStringList Curves;
    std::function<void(const QString&)> OnTransformCurve;

private:
    TOrvCalculationType FType;
    bool FRunOK = false;
    int FRunError = 0;
};

// A project whose building-error handler can be set; other answers are
// plain values.
class TFakeProject : public IOrvModelProject
{
public:
    TOrvProjectType TypeOf() const override { return TOrvProjectType::ptNewConstruction; }
    const TOrvBuildingErrorEvent& OnBuildingError() const override { return Handler; }
    int InitLoadNuv() const override { return 0; }
    int InputFileMode() const override { return 0; }
    bool EraseFiles() const override { return true; }
    bool UseEquivalentRatio() const override { return EquivalentRatio; }
    double BuildingArea() const override { return FArea; }
    void SetBuildingArea(double Value) override { FArea = Value; }
    IOrvCalculation* CurrentCalculation() const override { return nullptr; }
    IOrvRule* CurrentRule() const override { return nullptr; }
    QString LibraryFolder() const override { return QString(); }
    QString ProgramFolder() const override { return QString(); }
    QString DataFolder() const override { return QString(); }
    void SetPathRES(TOrvCalculationType, const QString&) override {}
    QString ProjectName() const override { return QString(); }
    QString BuildingUseCaption() const override { return QString(); }
    double GetAnnualEfficiency(int Energy) const override { return Efficiency.at(size_t(Energy)); }
    double GetBillingEquivalentConsumption(int Energy) const override { return Billing.at(size_t(Energy)); }
    double GetExitSignsPower(int TypeOf) const override { return TypeOf * 10.0; }
    bool GetMustHave100pcEfficiency(TOrvHeatingSource Source) const override
    {
        return Source == TOrvHeatingSource::hsElectricity;
    }
    std::unique_ptr<IOrvBuildingGeometry> GetGeometry(int) const override { return nullptr; }
    double GetAzimuth() const override { return 0; }
    void ExecuteDesignDays() override {}
    const IOrvReferenceData& GetReferenceData() const override { return FReferenceData; }

    TOrvBuildingErrorEvent Handler;
    bool EquivalentRatio = false;
    std::array<double, 5> Efficiency{1, 1, 1, 1, 1};
    std::array<double, 5> Billing{};

private:
    double FArea = 0;
    TOrvNullEngineServices FReferenceData;
};

// A building whose plant and HVAC systems are the document identifiers
// given.
class TStubBuilding : public TOrvCustomBuilding
{
public:
    using TOrvCustomBuilding::TOrvCustomBuilding;

    bool HasBoilerXMLID(const QString& XMLID) const override { return Has(Boilers, XMLID); }
    bool HasChillerXMLID(const QString& XMLID) const override { return Has(Chillers, XMLID); }
    bool HasHvacSystemXMLID(const QString& XMLID) const override { return Has(HvacSystems, XMLID); }

    QStringList Boilers, Chillers, HvacSystems;

private:
    static bool Has(const QStringList& Ids, const QString& XMLID)
    {
        return Ids.contains(XMLID, Qt::CaseInsensitive);
    }
};

// A rule of a given type over two buildings.
class TFakeRule : public IOrvRule
{
public:
    explicit TFakeRule(int Type) : FType(Type) {}

    int TypeOf() const override { return FType; }
    TOrvCustomBuilding* Building() const override { return nullptr; }
    TOrvCustomBuilding* OtherBuilding() const override { return nullptr; }
    TOrvProjectBuildingType GetMode() const override { return TOrvProjectBuildingType::pUndefined; }
    QString GetAbrev() const override { return QStringLiteral("R") + QString::number(FType); }
    QString GetTag2() const override { return QString::number(FType); }
    QString GetRunInfo() const override { return QString(); }
    bool GetDoHrReports() const override { return false; }
    bool GetDoEstDemand() const override { return false; }

private:
    int FType;
};
