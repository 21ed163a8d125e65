/*
 * Stands in for the project, rule, calculation, geometry and reference data that the simulation
 * model talks to through interfaces. The fakes answer with public fields that a test sets
 * beforehand, and some record the calls they get in lists and counters that it reads afterwards.
 * The project is the hub: it makes thermal spaces, HVAC systems, geometries and simulated systems
 * on request, with switches that make some of those requests return null. Pointers to buildings
 * are held without ownership. A geometry made by the project writes into the project's own log, so
 * the project has to outlive it.
 */
#pragma once

#include "simulation/model/calculation_face.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/geometry_face.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/project_face.h"
#include "simulation/model/rule_face.h"
#include "simulation/model/simulated_hvac_systems.h"
#include "simulation/model/thermal_space.h"

#include "framework/base/string_list.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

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
    // The run state and error are only kept here and given back; Run does not change them.
    void SetRunOK(bool Value) override { FRunOK = Value; }
    QString RunError() const override { return FRunError; }
    void SetRunError(const QString& Value) override { FRunError = Value; }
    double MinKwh() const override { return MinKwhValue; }
    QString VersionText() const override { return QString(); }
    void SetBuilding(TOrvCustomBuilding* Value) override { Building = Value; }
    // Notes the part asked for and runs nothing, so repeated parts show up as repeated entries in
    // call order.
    void Run(int Part) override { Runs << Part; }
    // The three texts are handed out by reference, so what the model writes stays in the fake for
    // the test to read.
    TStringList& slInput() override { return Input; }
    TStringList& slInterm() override { return Interm; }
    TStringList& slOutput() override { return Output; }
    QString InputFileExt() const override { return QStringLiteral(".inp"); }
    QString IntermFileExt() const override { return QStringLiteral(".bdl"); }
    QString OutputFileExt() const override { return QStringLiteral(".sim"); }
    QString BuildingFileName() const override { return QStringLiteral("/runs/Building1"); }
    // As the EnergyPlus calculation names its passes.
    QString GetModifyFileName(int AutoSizeMode, const QString& Tag) const override
    {
        // Mode 0 with the tag A gives AutoSizeA0; a negative mode means no sizing pass and gives
        // MoteurA.
        return AutoSizeMode >= 0 ? QStringLiteral("AutoSize") + Tag + QString::number(AutoSizeMode)
                                 : QStringLiteral("Moteur") + Tag;
    }
    QString ModifFileName() const override { return ModifFolder; }
    QString GetPathResults() const override { return ResultsFolder; }
    QString GetPathExecute() const override { return QStringLiteral("/engine/"); }
    // "2026-01-0<i>" and its parts, "Jour<i>".
    QString GetRunPeriod(int Index) const override { return QStringLiteral("2026-01-0%1").arg(Index + 1); }
    // The date of the same index in pieces, 0 for the year, 1 for the month and anything else for
    // the day. Index 2 gives 2026, 1 and 3, without the leading zeros of the full date. Keep the
    // index within 0 to 8, as the full date puts a fixed 0 before the day.
    QString GetRunPeriodDatePart(int Index, int Part) const override
    {
        return Part == 0   ? QStringLiteral("2026")
               : Part == 1 ? QStringLiteral("1")
                           : QString::number(Index + 1);
    }
    // Counts from 0 where the day of the month counts from 1, so index 0 is Jour0 on the first.
    QString GetRunPeriodDayName(int Index) const override { return QStringLiteral("Jour%1").arg(Index); }
    bool GetHaveSplitYear() const override { return false; }
    // Only counted; the flag is not kept and the input text is left as it is.
    void InitInputFile(bool) override { ++InputFileStarts; }
    void LoadInfo() override { ++InfoLoads; }

    // "field|name|title|section" per four-part call, "name" per short one.
    void TransformSchedule(const QString& Field, const QString& SchName, const QString& Title,
                           const QString& SectionText) override
    {
        Schedules << Field + u'|' + SchName + u'|' + Title + u'|' + SectionText;
    }
    // Goes into the same list as the four-part form, so the order between the two kinds of call is
    // kept; an entry without bars came from here.
    void TransformSchedule(const QString& Name) override { Schedules << Name; }
    void TransformCurve(const QString& Name) override
    {
        // Recorded before the hook runs, so the hook already finds the name in Curves.
        Curves << Name;
        // Calling an empty std::function throws, hence the test; without a hook the call is only
        // recorded.
        if (OnTransformCurve)
            OnTransformCurve(Name);
    }

    double MinKwhValue = 0;
    QString ResultsFolder;
    QString ModifFolder;
    int InputFileStarts = 0;
    int InfoLoads = 0;
    // Not owned, and null until SetBuilding is called.
    TOrvCustomBuilding* Building = nullptr;
    QList<int> Runs;
    TStringList Input, Interm, Output;
    QStringList Schedules;
    QStringList Curves;
    // Lets a test act at the moment a curve is asked for, for instance by writing what the real
    // calculation would add.
    std::function<void(const QString&)> OnTransformCurve;

private:
    TOrvCalculationType FType;
    bool FRunOK = false;
    QString FRunError;
};

// A geometric space a test lists, a plenum or not, with its names.
class TFakeGeometricSpace : public IOrvGeometricSpace
{
public:
    TFakeGeometricSpace(QString Suffix, QString Alternate, bool Plenum)
        : FSuffix(std::move(Suffix)), FAlternate(std::move(Alternate)), FPlenum(Plenum)
    {
    }

    // The suffix -1-1 gives the tag ZC-1-1.
    QString Tag() const override { return QStringLiteral("ZC") + FSuffix; }
    QString GetSuffix() const override { return FSuffix; }
    QString AlternateName() const override { return FAlternate; }
    int LevelNo() const override { return FLevelNo; }
    // Not part of the overrides, so a test calls it on the fake itself to place the space on a
    // level.
    void SetLevelNo(int Value) { FLevelNo = Value; }
    int IdxSpace() const override { return FIdxSpace; }
    void SetIdxSpace(int Value) override { FIdxSpace = Value; }
    int SortNumber() const override { return 0; }
    bool IsPlenum() const override { return FPlenum; }
    // The shape answers from here down are fixed: no roof, no underground part, 3 high, 100 in
    // area and 10 by 10. A test that needs other figures derives a class and overrides them.
    bool IsUnderGround() const override { return false; }
    bool HaveRoof() const override { return false; }
    double Height() const override { return 3; }
    double Area() const override { return 100; }
    double GetRoofArea() const override { return 0; }
    double GetSoilFloorArea() const override { return 0; }
    double GetUnderGroundArea() const override { return 0; }
    double GetLength() const override { return 10; }
    double GetWidth() const override { return 10; }
    // "<suffix>-<type code>" for every type.
    QString SurfaceTagOfType(TOrvEnveloppeSurfaceType Type) const override
    {
        // For example, suffix -1-1 and type code 2 give -1-1-2, so each pair of space and type has
        // a tag that tells both.
        return FSuffix + u'-' + QString::number(static_cast<int>(Type));
    }
    // Does nothing here; a derived fake overrides it when a thermal space must really be made.
    void AddThermalSpace() override {}

private:
    QString FSuffix;
    QString FAlternate;
    bool FPlenum;
    // Starts at 1 while the level starts at 0.
    int FIdxSpace = 1;
    int FLevelNo = 0;
};

// A geometry of given bounds, kind and spaces that records what it is asked
// to do.
class TFakeGeometry : public IOrvBuildingGeometry
{
public:
    // The log belongs to the caller and must outlive the geometry. With no log, the steps are
    // silently dropped.
    explicit TFakeGeometry(QStringList* Log = nullptr) : FLog(Log) {}

    bool GetIsDefined() const override { return Defined; }
    // Tied to Defined, so the two answers cannot contradict each other.
    bool IsNonGeometric() const override { return !Defined; }
    bool GetImportMaterials() const override { return ImportMaterials; }
    void Execute() override { Note("execute"); }
    void ExecuteSum() override { Note("sum"); }
    void ExecuteOutsideBoundary() override { Note("boundaries"); }
    void ExecuteInput() override { Note("input"); }
    // Notes the step only; the variables are not read, and Vlist likewise lists nothing.
    void LoadVar(const TStringList&) override { Note("load"); }
    // Four bounds, 0 to 3. Any other index throws, a negative one too, as it turns into a huge
    // unsigned number.
    double Bound(int Index) const override { return Bounds.at(size_t(Index)); }
    int GeometricSpaceCount() const override { return static_cast<int>(Spaces.size()); }
    IOrvGeometricSpace* GeometricSpace(int Index) const override
    {
        // The geometry keeps ownership, so the pointer is good only as long as Spaces holds that
        // entry. An index out of range throws.
        return Spaces.at(static_cast<size_t>(Index)).get();
    }
    TOrvCustomBuilding* Building() const override { return FBuilding; }
    void SetBuilding(TOrvCustomBuilding* Value) override { FBuilding = Value; }
    void Vlist(TOrvvarList&) override { Note("list"); }

    bool Defined = false;
    bool ImportMaterials = false;
    std::array<double, 4> Bounds{};
    // Owns the spaces; their position here is the index the model asks by.
    std::vector<std::unique_ptr<TFakeGeometricSpace>> Spaces;

private:
    // Each step is appended by name, so the log tells the order of the calls as well as their
    // number.
    void Note(const char* Step)
    {
        if (FLog)
            *FLog << QLatin1String(Step);
    }

    QStringList* FLog;
    TOrvCustomBuilding* FBuilding = nullptr;
};

// Reference values that fail as the null services do, but for the cooling
// and recovery efficiencies a test gives (by source and by type).
class TFakeReferenceData : public TOrvNullEngineServices
{
public:
    double GetCoolingSystemEfficiency(TOrvProjectType, int CoolingSource) const override
    {
        // Sources past the table answer -1, the same value as an entry that no test has set. The
        // size is cast to int to keep the comparison signed; a negative source therefore passes it
        // and makes at throw.
        return CoolingSource < int(CoolingEfficiency.size()) ? CoolingEfficiency.at(size_t(CoolingSource))
                                                             : -1;
    }
    double GetRecoverySystemEfficiency(int RecoveryKind) const override
    {
        // Works like the cooling table, but with six kinds: 6 and above give -1.
        return RecoveryKind < int(RecoveryEfficiency.size()) ? RecoveryEfficiency.at(size_t(RecoveryKind))
                                                             : -1;
    }
    // The power left after the replacement, with both lamp kinds in its
    // tens and units so that a test sees which kind went where.
    double GetComputedExteriorLightingPower(int OldType, int NewType, double ReplacementPourcentage,
                                            double Power) const override
    {
        // With a power of 200, 25 percent replaced, old type 1 and new type 2: 200 * 75 / 100 + 10
        // + 2 = 162. Swapped types would give 171. The tens and units stay readable only while
        // both types are below 10.
        return Power * (100 - ReplacementPourcentage) / 100 + OldType * 10 + NewType;
    }

    // Every entry starts at -1, so a test sets only the sources it needs and the others keep
    // failing.
    std::array<double, 3> CoolingEfficiency{-1, -1, -1};
    std::array<double, 6> RecoveryEfficiency{-1, -1, -1, -1, -1, -1};
};

// A simulated system whose results are plain values: summary items by
// (item, month), hourly items likewise, capacities and loads by mode.
class TFakeSimulatedSystem : public TOrvSimulatedHvacSystem
{
public:
    using TOrvSimulatedHvacSystem::TOrvSimulatedHvacSystem;

    double GetVentilationFlow() const override { return Flow; }
    double GetVentilationReturnFlow() const override { return ReturnFlow; }
    double GetDeservedArea() const override { return Area; }
    // A key that was not set reads as 0 and is not inserted, so a test fills in only the items and
    // months it is about.
    double GetSsbValue(int Item, int Month) const override { return Summary.value({Item, Month}); }
    double GetSshValue(int Item, int Month) const override { return Hourly.value({Item, Month}); }
    // One figure for all months, as for the total below; a test cannot tell from the value which
    // month was asked for.
    double GetRefgDefrostEnergy(int) const override { return Defrost; }
    double GetRefgTotalEnergy(int) const override { return RefgTotal; }
    // The mode is used directly as an index: 0 is listed as CH, 1 as RF. A mode beyond the two
    // throws.
    double GetUnitLoad(TOrvEnergyTransfertMode Mode) const override { return UnitLoad.at(size_t(Mode)); }
    double GetHCcapacity(TOrvEnergyTransfertMode Mode) const override { return Capacity.at(size_t(Mode)); }
    double GetDesignHCcapacity(TOrvEnergyTransfertMode Mode) const override
    {
        return DesignCapacity.at(size_t(Mode));
    }

    // All results start at 0, so a simulated system that was not configured adds nothing to a sum.
    double Flow = 0, ReturnFlow = 0, Area = 0, Defrost = 0, RefgTotal = 0;
    QMap<QPair<int, int>, double> Summary, Hourly;
    std::array<double, 2> UnitLoad{}, Capacity{}, DesignCapacity{};
};

// A project whose building-error handler can be set; other answers are
// plain values.
class TFakeProject : public IOrvModelProject
{
public:
    TOrvProjectType TypeOf() const override { return TOrvProjectType::ptNewConstruction; }
    // A reference to the public Handler, so a handler set by a test after the building was made is
    // still the one returned.
    const TOrvBuildingErrorEvent& OnBuildingError() const override { return Handler; }
    int InitLoadNuv() const override { return LoadNuv; }
    int InputFileMode() const override { return 0; }
    bool EraseFiles() const override { return Erase; }
    bool UseEquivalentRatio() const override { return EquivalentRatio; }
    double BuildingArea() const override { return FArea; }
    void SetBuildingArea(double Value) override { FArea = Value; }
    // There is no current calculation or rule here; a building under test receives its own through
    // its constructor.
    IOrvCalculation* CurrentCalculation() const override { return nullptr; }
    IOrvRule* CurrentRule() const override { return nullptr; }
    void SetCurrentBuilding(TOrvCustomBuilding* Value) override { CurrentBuilding = Value; }
    QString LibraryFolder() const override { return Library; }
    QString ProgramFolder() const override { return QString(); }
    QString DataFolder() const override { return QString(); }
    void SetPathRES(TOrvCalculationType, const QString& Folder) override { PathRES = Folder; }
    QString ProjectName() const override { return QStringLiteral("Projet"); }
    QString BuildingUseCaption() const override { return QStringLiteral("Bureaux"); }
    QString VersionText() const override { return QStringLiteral("21.0"); }
    // Energies are indexed 0 to 4, here and in the billing figures; any other index throws.
    double GetAnnualEfficiency(int Energy) const override { return Efficiency.at(size_t(Energy)); }
    double GetBillingEquivalentConsumption(int Energy) const override { return Billing.at(size_t(Energy)); }
    // Tells the types apart by value: type 3 gives 30.
    double GetExitSignsPower(int TypeOf) const override { return TypeOf * 10.0; }
    bool GetMustHave100pcEfficiency(TOrvHeatingSource Source) const override
    {
        return Efficient100pc.contains(Source);
    }
    std::unique_ptr<TOrvCustomThermalSpace> GetThermalSpace(TOrvCalculationType) const override
    {
        // Null when switched off, which lets a test see how the model copes with a project that
        // has no thermal space to give.
        return MakesThermalSpaces ? std::make_unique<TOrvCustomThermalSpace>() : nullptr;
    }
    // A system of the base class, unless MakesHvacSystems is off.
    std::unique_ptr<TOrvHvacCustomSystem> NewHvacSystem(TOrvCalculationType, TOrvCustomBuilding* Building,
                                                        TOrvHvacSystemType SubType,
                                                        TOrvHvacSystemType TypeOfSys) const override
    {
        return MakesHvacSystems ? std::make_unique<TOrvHvacCustomSystem>(Building, SubType, TypeOfSys)
                                : nullptr;
    }
    // A recording geometry, defined for any kind but 0, once MakesGeometries.
    std::unique_ptr<IOrvBuildingGeometry> GetGeometry(int Kind) override
    {
        // Asked first, so a function set by a test wins even while MakesGeometries is off, and it
        // is given the kind unchanged.
        if (MakeGeometry)
            return MakeGeometry(Kind);
        // Off by default: without a function or the switch, a building gets no geometry at all.
        if (!MakesGeometries)
            return nullptr;
        // All geometries made here share one log, so their steps appear in one sequence without
        // telling which geometry took them.
        auto geometry = std::make_unique<TFakeGeometry>(&GeometryLog);
        geometry->Defined = Kind != 0;
        return geometry;
    }
    double GetAzimuth() const override { return 0; }
    void ExecuteDesignDays() override {}
    const IOrvReferenceData& GetReferenceData() const override { return Reference; }
    // The supply pressure of a system type, the return pressure its value
    // index more.
    double GetStaticPressure(int TypeOfSys, int Index) const override
    {
        // Type and value index land in different decimals: type 4 with index 2 gives 1 + 0.04 +
        // 0.002 = 1.042. A test can so see which pressure was asked for, as long as the index
        // stays below 10.
        return SupplyPressure + TypeOfSys * 0.01 + Index * 0.001;
    }
    double GetReturnStaticPressure(int TypeOfSys, int Index) const override
    {
        // Same scheme from a base of 0.5, so type 4 with index 2 gives 0.542 and is not mistaken
        // for the supply pressure.
        return ReturnPressure + TypeOfSys * 0.01 + Index * 0.001;
    }
    double GetMotorEfficiency() const override { return MotorEfficiency; }
    // A fake simulated system, given to Configure when set.
    std::unique_ptr<TOrvSimulatedHvacSystem>
    NewSimulatedHvacSystem(TOrvCalculationType, int Idx, TOrvSimulatedHvacSystems* Systems) const override
    {
        auto made = std::make_unique<TFakeSimulatedSystem>(Idx, Systems);
        // Run before the system is handed over, so the model finds the results in place from its
        // first reading. It is called once per system made, which lets a function that counts its
        // calls give each one other values.
        if (ConfigureSimulated)
            ConfigureSimulated(*made);
        return made;
    }
    // Kept after the call that set it: whatever it captures by reference must still exist whenever
    // systems are made again.
    std::function<void(TFakeSimulatedSystem&)> ConfigureSimulated;

    TOrvBuildingErrorEvent Handler;
    TOrvCustomBuilding* CurrentBuilding = nullptr;
    // Erasing files is on unless a test turns it off.
    bool Erase = true;
    QString PathRES;
    int LoadNuv = 0;
    QString Library;
    bool MakesThermalSpaces = true;
    bool MakesGeometries = false;
    // Makes the geometry of a footprint kind in the place of the above.
    std::function<std::unique_ptr<IOrvBuildingGeometry>(int)> MakeGeometry;
    bool MakesHvacSystems = true;
    // The sources that must count as 100 % efficient.
    QList<TOrvHeatingSource> Efficient100pc{TOrvHeatingSource::hsElectricity};
    QStringList GeometryLog;
    bool EquivalentRatio = false;
    // Starts at 1, so that dividing or multiplying by an efficiency changes nothing until a test
    // sets one.
    std::array<double, 5> Efficiency{1, 1, 1, 1, 1};
    std::array<double, 5> Billing{};
    // Handed out by reference, so efficiencies that a test changes here take effect at the next
    // question.
    TFakeReferenceData Reference;
    double SupplyPressure = 1;
    double ReturnPressure = 0.5;
    double MotorEfficiency = 0.9;

private:
    // Reached only through BuildingArea and SetBuildingArea, so what the model stores is what it
    // reads back.
    double FArea = 0;
};

// A building whose plant and HVAC systems are the document identifiers
// given.
class TStubBuilding : public TOrvCustomBuilding
{
public:
    using TOrvCustomBuilding::TOrvCustomBuilding;

    bool HasBoilerXMLID(const QString& XMLID) const override { return Has(Boilers, XMLID); }
    bool HasChillerXMLID(const QString& XMLID) const override { return Has(Chillers, XMLID); }
    // Left empty, as is the section head, so a test can drive single parts of the building without
    // these two steps.
    void ExecuteLoads() override {}
    void WriteSectionHead() override {}

    // The test fills these in; while they are empty, every question about an identifier is
    // answered no.
    QStringList Boilers, Chillers;

private:
    static bool Has(const QStringList& Ids, const QString& XMLID)
    {
        // Whole identifiers are compared without regard to case: B-1 matches b-1, but not B-10.
        return Ids.contains(XMLID, Qt::CaseInsensitive);
    }
};

// A rule of a given type over two buildings.
class TFakeRule : public IOrvRule
{
public:
    explicit TFakeRule(int Type) : FType(Type) {}

    int TypeOf() const override { return FType; }
    TOrvCustomBuilding* Building() const override { return FBuilding; }
    // Stores the pointer only; the rule neither owns the building nor tells it anything.
    void SetBuilding(TOrvCustomBuilding* Value) override { FBuilding = Value; }
    TOrvCustomBuilding* OtherBuilding() const override { return FOtherBuilding; }
    void SetOtherBuilding(TOrvCustomBuilding* Value) override { FOtherBuilding = Value; }
    // A field of its own: setting either building does not set the proposed one, which stays null
    // until a test gives it.
    TOrvCustomBuilding* Bproposed() const override { return Proposed; }
    TOrvProjectBuildingType GetMode() const override { return Mode; }
    // Type 2 gives R2 here and plain 2 as the second tag.
    QString GetAbrev() const override { return QStringLiteral("R") + QString::number(FType); }
    QString GetTag2() const override { return QString::number(FType); }
    QString GetRunInfo() const override { return RunInfo; }
    bool GetDoHrReports() const override { return DoHrReports; }
    bool GetDoEstDemand() const override { return DoEstDemand; }
    // Null unless a test sets one, and not owned by the rule.
    const TOrvCustomSource* GetBoilerSourceRules() const override { return BoilerSource; }

    // Undefined at first, so a test whose outcome depends on the kind of building has to set it.
    TOrvProjectBuildingType Mode = TOrvProjectBuildingType::pUndefined;
    TOrvCustomBuilding* Proposed = nullptr;
    const TOrvCustomSource* BoilerSource = nullptr;
    QString RunInfo;
    bool DoHrReports = false;
    bool DoEstDemand = false;

private:
    int FType;
    TOrvCustomBuilding* FBuilding = nullptr;
    TOrvCustomBuilding* FOtherBuilding = nullptr;
};
