#pragma once

#include "framework/model/orv_object.h"
#include "framework/model/orv_object_list_of.h"
#include "framework/model/var_list.h"
#include "models/modules/base/msg_validation_list.h"
#include "models/modules/base/working_periods.h"
#include "models/modules/lighting/lighting_database.h"
#include "models/modules/lighting/lighting_luminaire.h"
#include "models/modules/lighting/lighting_measures.h"
#include "models/modules/lighting/lighting_types.h"
#include "models/modules/lighting/scenario_lists.h"

#include <QString>
#include <QStringList>

#include <memory>

class TOrvEclProject;
class TOrvEclZone;
class TOrvEclZones;
class TOrvPmeMainProject;

// The validation messages of one zone.
class TOrveclMsgValidationList : public TOrvPmeMsgValidationList
{
public:
    TOrveclMsgValidationList(TOrvPmeCustomProject* cProject, TOrvEclZone* cZone)
        : TOrvPmeMsgValidationList(cProject), FZone(cZone)
    {
    }
    TOrvEclZone* Zone() const { return FZone; }

private:
    TOrvEclZone* FZone = nullptr;
};

// The working periods of a zone: up to 3 periods of up to 4 shifts, whose
// hours count only in an interior zone.
class TOrvEclWorkingPeriods : public TOrvPmeWorkingPeriods
{
public:
    TOrvEclWorkingPeriods(TOrvEclZone* cZone, TOrvPmeCustomProject* cProject, TOrvvarList* cSLvar);

    TOrvEclZone* Zone() const { return FZone; }
    // Interior: the periods' hours; exterior 4200; exit signs 8760; else 0.
    int GetTotalHours() const override;
    // The share of one-shift hours in the zone's hours; 0 without hours.
    double CorrectionFactor() const;
    void Vlist(TOrvvarList& sl) override;

private:
    TOrvEclZone* FZone = nullptr;
};

class TOrvEclInputPages;

// One of the five input pages of a zone, as the page shows its state.
class TOrvEclInputPage : public TOrvObjectOfList
{
public:
    TOrvEclInputPage(TOrvEclInputPages* cPages, TOrveclInputpageType cTypeOf);

    TOrveclInputpageType TypeOf() const { return FTypeOf; }
    TOrvEclZone* Zone() const;
    QString Name() const;
    // Pages after the identification are valid only when the page before is.
    bool IsValid() const;
    bool Visible() const;
    bool GetEnabled() const override;
    bool BeforeEnabled() const { return FTypeOf != TOrveclInputpageType::ecipIDentification; }
    bool NextEnabled() const;
    int GetRefNo() const override { return static_cast<int>(FTypeOf); }
    void Vlist(TOrvvarList& sl) override;
    using TOrvObjectOfList::Vlist;

private:
    bool OwnIsValid() const;
    const TOrvEclInputPage* Previous() const;

    TOrvEclInputPages* FPages = nullptr;
    TOrveclInputpageType FTypeOf;
};

class TOrvEclInputPages : public TOrvObjectListOf<TOrvEclInputPage>
{
public:
    explicit TOrvEclInputPages(TOrvEclZone* cZone);
    TOrvEclZone* Zone() const { return FZone; }
    TOrvEclInputPage* FindByType(TOrveclInputpageType Kind) const;
    bool IsValid() const;
    void Vlist(TOrvvarList& sl) override;

private:
    TOrvEclZone* FZone = nullptr;
};

class TOrvEclLumensLimits;

// A lumens limit of a zone: the lowest or highest light output the new
// installation may give, as a share of the existing one.
class TOrvEclLumensLimit : public TOrvObjectOfList
{
public:
    TOrvEclLumensLimit(TOrvEclLumensLimits* cLimits, TOrveclLimitType cTypeOf);

    TOrveclLimitType TypeOf() const { return FTypeOf; }
    QString Name() const { return EclLimitTypeName(FTypeOf); }
    TOrvEclZone* Zone() const;
    // The scenario's "LmMin" or "LmMax"; -1 without scenario.
    double ScenRatio() const;
    bool HasScenRatio() const { return ScenRatio() != -1; }
    // ScenRatio, or the default of the kind without one.
    double Ratio() const;
    double Value() const;  // lumens
    double NumberOfLamps() const;
    int NumberOfLuminaires() const;
    bool IsError() const;
    int GetRefNo() const override { return static_cast<int>(FTypeOf); }
    void Vlist(TOrvvarList& sl) override;
    using TOrvObjectOfList::Vlist;

private:
    TOrvEclLumensLimits* FLimits = nullptr;
    TOrveclLimitType FTypeOf;
};

class TOrvEclLumensLimits : public TOrvObjectListOf<TOrvEclLumensLimit>
{
public:
    explicit TOrvEclLumensLimits(TOrvEclZone* cZone);
    TOrvEclZone* Zone() const { return FZone; }
    TOrvEclLumensLimit* FindByType(TOrveclLimitType Kind) const;
    // The whole middle of the two limits' lamps.
    int NumberOfLamps() const;
    void Vlist(TOrvvarList& sl) override;

private:
    TOrvEclZone* FZone = nullptr;
};

// The new installation minus the existing one: of a zone, or (made with the
// zone list and no zone) of all the zones by luminaire kind.
class TOrvEclDiffLuminaire : public TOrvObject
{
public:
    TOrvEclDiffLuminaire(TOrvEclZone* cZone, TOrvEclZones* cZones);

    TOrvEclZone* Zone() const { return FZone; }
    TOrvEclZones* Zones() const { return FZones; }
    bool GetIsTotal() const { return FZone == nullptr; }

    // 0 when either side has none; beyond 32 bits an EOrvException.
    int NumberOfLuminaires() const;
    int NumberOfLamps() const;
    // Of a zone 0 when either side is 0; of the list always the difference.
    double LampsConsumption() const;
    double LampsIllumination() const;
    double LampsIlluminationByArea() const;
    // The differences as a share of the existing side (0 when it is 0).
    double LampsConsumptionPourcentage() const;
    double LampsIlluminationPourcentage() const;

    void Vlist(TOrvvarList& sl) override;
    using TOrvObject::Vlist;

private:
    // The figures of one side: the zone's luminaire or the list's totals.
    struct TSide
    {
        int Luminaires = 0;
        int Lamps = 0;
        double Consumption = 0;
        double Illumination = 0;
        double IlluminationByArea = 0;
    };
    TSide Side(TOrveclLuminaireType Kind) const;
    double Difference(double TSide::*Figure) const;
    int Difference(int TSide::*Figure, const QString& What) const;

    TOrvEclZone* FZone = nullptr;
    TOrvEclZones* FZones = nullptr;
};

// One area of the plant whose lighting is retrofitted in one way: its
// identification, its scenario from the reference database, its existing
// and new luminaires, its optimization measures, its lumens limits, its
// working periods, its selection lists, the state of its input pages and its
// validation messages.
class TOrvEclZone : public TOrvObjectOfList, private IOrvEclScenarioListZone
{
public:
    explicit TOrvEclZone(TOrvEclZones* cZones);
    ~TOrvEclZone() override;

    TOrvEclZones* Zones() const { return FZones; }
    TOrvEclProject* GetProject() const;
    TOrvPmeMainProject* GetMainProject() const;
    // The database of the project; none when it did not load.
    const TXMLXelEclairageType* Database() const;

    // Identification.
    const QString& Name() const { return FName; }
    void SetName(const QString& Value) { FName = Value; }
    const QString& XmlID() const { return FXmlID; }
    void SetXmlID(const QString& Value) { FXmlID = Value; }
    TOrveclZoneType TypeOf() const { return FTypeOf; }
    // Both mark the selection lists for refilling at the next UpdateList.
    void SetTypeOf(TOrveclZoneType Value);
    bool IsNew() const { return FIsNew && IsInterior(); }
    void SetIsNew(bool Value);
    bool StoredIsNew() const { return FIsNew; }
    double Area() const { return FArea; }  // ft²
    void SetArea(double Value) { FArea = Value; }
    bool IsInterior() const { return FTypeOf == TOrveclZoneType::ecztInterior; }
    bool IsSecurity() const { return FTypeOf == TOrveclZoneType::ecztExitSigns; }
    // The stored flag only while the zone has a lumens error.
    bool Justified() const { return FJustified && HaveError(); }
    void SetJustified(bool Value) { FJustified = Value; }

    // Scenario.
    int ScenarioID() const { return FScenarioID; }
    // Binds the scenario and both luminaires; an identifier the database
    // does not hold leaves the zone without scenario.
    void SetScenarioID(int Value);
    const TXMLScenarioType* DBScenNode() const { return FDBScenNode; }
    bool GetScenOK() const { return FDBScenNode != nullptr; }
    TOrveclActionType Action() const;
    int ActionID() const { return static_cast<int>(Action()); }
    QString ActionName() const;
    QString ActionAbrev() const;
    bool GetOpMeasureEnabled(TOrveclOptimizationMeasureType Kind) const;
    bool HaveDifferentReference() const;
    QString DifferentReference() const;
    // The programme measure code of the zone; none when it has none.
    const TXMLCodeHalvekType* HalvekNode() const;
    QString HalvekCode() const;
    QString HalvekValue() const;

    // Flags and factors of the retrofit.
    bool IsRegulation() const { return Action() == TOrveclActionType::ecatRegulation; }
    bool IsRearrangement() const { return Action() == TOrveclActionType::ecatRearrangement; }
    bool IsModifiyingInstallation() const;
    bool IsHighInstallation() const;
    bool LumensCheckError() const;
    bool HaveError() const;
    bool HaveErrorNotJustified() const { return HaveError() && !FJustified; }
    bool ErrorIsJustified() const { return HaveError() && FJustified; }
    bool ErrorIconEnabled() const { return HaveErrorNotJustified(); }
    bool IsOneForOneReplacement() const;
    bool IsReaAndNot1for1() const { return IsRearrangement() && !IsOneForOneReplacement(); }
    double LumensHighLimitRatio() const;
    double EconFactor() const;
    double EconFactorNC() const;
    double LumensAjustmentFactor() const;
    double LampsReductionEconFactor() const;
    double UtilisationFactorValue() const;
    // The energy model, in kWh per year; every figure is computed from the
    // inputs on each read. The integer ones raise EOrvException beyond 32 bits.
    double LampsReductionSavings() const;
    double UtilisatonFactorSavings() const;
    double ReplacementConsumption() const;
    double ReplacementSavings() const;
    double NewSystemSavings() const;
    int NotValidatedKWhSavings() const;
    // The savings of a valid zone, 0 otherwise.
    int KwhSavings() const;
    // Never below the existing installation's consumption.
    int ReferenceConsumption() const;
    double SavingsRatio() const;  // %
    double ConsumptionDifference() const;
    double LumensAfterPourcentage() const;

    // The bonus of the programme for long working hours.
    double TalvoBonusFactor() const;
    double TalvoBonusPourcentage() const { return (TalvoBonusFactor() - 1) * 100; }
    double TalvoBonusHours() const;
    double BonusDollars() const;

    // The share of the new equipment's costs that falls in cost type Index
    // (0 or 1; EOrvException otherwise): a new construction is all type 1;
    // otherwise type 0 takes what stays within the upper lumens limit and
    // type 1 the rest when the new luminaire has a new-construction factor.
    double GetNewConstructionRatio(int Index) const;
    double GetNotValidatedCostsByType(int Index) const;
    // The costs of a valid zone, 0 otherwise.
    double GetCostsByType(int Index) const;
    double NotValidatedCosts() const { return GetNotValidatedCostsByType(0) + GetNotValidatedCostsByType(1); }
    double Costs() const { return GetCostsByType(0) + GetCostsByType(1); }

    // Status and validity.
    TOrveclZoneStatusType Status() const;
    // Rebuilds the validation messages; true when there is none.
    bool IsValid();
    // The same verdict without touching the messages.
    bool ValidNow() const;
    int NbErrors() const { return FErrorsList.Count(); }
    const TOrveclMsgValidationList& ErrorsList() const { return FErrorsList; }

    // Texts of the page and the report.
    QString LongName() const;
    QString TypeOfZoneName() const;
    QString TypeOfZoneAbrev() const;
    QString ExistingInstallation() const;
    QString SystemTag() const;
    QString StatusValue() const;
    QString StatusAbrev() const;
    TOrveclRgb StatusColor() const;
    QStringList KwhList() const;

    // Parts.
    TOrvEclLuminaire& LumiBefore() { return *FLumiBefore; }
    const TOrvEclLuminaire& LumiBefore() const { return *FLumiBefore; }
    TOrvEclLuminaire& LumiAfter() { return *FLumiAfter; }
    const TOrvEclLuminaire& LumiAfter() const { return *FLumiAfter; }
    TOrvEclLuminaire& GetLuminaire(TOrveclLuminaireType Kind);
    const TOrvEclLuminaire& GetLuminaire(TOrveclLuminaireType Kind) const;
    TOrvEclOptimizationMeasures& Measures() { return *FMeasures; }
    const TOrvEclOptimizationMeasures& Measures() const { return *FMeasures; }
    TOrvEclScenIDlist& ScenarioList() { return *FScenarioList; }
    const TOrvEclScenIDlist& ScenarioList() const { return *FScenarioList; }
    TOrvEclInputPages& InputPages() { return *FInputPages; }
    const TOrvEclInputPages& InputPages() const { return *FInputPages; }
    TOrvEclDiffLuminaire& DiffLuminaire() { return *FDiffLuminaire; }
    const TOrvEclDiffLuminaire& DiffLuminaire() const { return *FDiffLuminaire; }
    TOrvEclLumensLimits& Lumens() { return *FLumens; }
    const TOrvEclLumensLimits& Lumens() const { return *FLumens; }
    TOrvEclWorkingPeriods& Periods() { return *FPeriods; }
    const TOrvEclWorkingPeriods& Periods() const { return *FPeriods; }
    TOrvvarList& SLvar() { return FSLvar; }
    const TOrvvarList& SLvar() const { return FSLvar; }

    // Fills the selection lists when they need it, then Execute.
    void UpdateList();
    // The user's choice of item cIndex in a list, then Execute.
    void UpdateList(TOrveclListType TypeOfList, int cIndex);
    // The pages, the measures' enabling, then SaveVar.
    void Execute() override;
    // Rewrites the zone's variables from its inputs.
    void SaveVar();
    // Reads the zone's inputs back from its variables; what had to be
    // changed to be read goes to Warnings.
    void LoadVar(QStringList& Warnings);

    QString GetTag() const override { return QStringLiteral("ZONE") + QString::number(RefNo()); }
    int GetRefNo() const override;
    // Every figure of the zone and its parts, for checking the model.
    void Vlist(TOrvvarList& sl) override;
    using TOrvObjectOfList::Vlist;
    // Clears sl and writes the zone's column of the debug table: 110 lines
    // in a fixed order that the library's title list follows.
    void Zlist(TOrvvarList& sl) const;

private:
    // The selection lists' view of the zone.
    const TXMLXelEclairageType* ScenarioDatabase() const override { return Database(); }
    TOrveclZoneType ZoneTypeOf() const override { return TypeOf(); }
    bool ZoneIsNew() const override { return IsNew(); }
    bool ProjectLocked() const override;
    void SetZoneScenarioID(int Value) override { SetScenarioID(Value); }
    void SetLuminaireByTypCat(TOrveclLuminaireType Kind, int TypID, int CatID) override;

    TOrvEclZones* FZones = nullptr;
    QString FName;
    TOrveclZoneType FTypeOf = TOrveclZoneType::ecztUndefined;
    bool FIsNew = false;
    double FArea = 0;
    QString FXmlID;
    TOrvvarList FSLvar;
    std::unique_ptr<TOrvEclLuminaire> FLumiAfter;
    std::unique_ptr<TOrvEclLuminaire> FLumiBefore;
    std::unique_ptr<TOrvEclOptimizationMeasures> FMeasures;
    const TXMLScenarioType* FDBScenNode = nullptr;
    std::unique_ptr<TOrvEclScenIDlist> FScenarioList;
    bool FJustified = false;
    int FScenarioID = -1;
    std::unique_ptr<TOrvEclInputPages> FInputPages;
    std::unique_ptr<TOrvEclLumensLimits> FLumens;
    std::unique_ptr<TOrvEclWorkingPeriods> FPeriods;
    std::unique_ptr<TOrvEclDiffLuminaire> FDiffLuminaire;
    TOrveclMsgValidationList FErrorsList;
};

// The zones of a lighting project.
class TOrvEclZones : public TOrvObjectListOf<TOrvEclZone>
{
public:
    explicit TOrvEclZones(TOrvEclProject* cProject);
    TOrvEclProject* Project() const { return FProject; }
    void Execute() override;
    void LoadVar(QStringList& Warnings);
    void SaveVar();
    QStringList GetXmlIDs() const;
    // The number of valid zones (their messages rebuilt on the way).
    int NumberOfMeasures();
    // At least one valid zone, and every zone valid or justified.
    bool IsValid();

    // Totals over all the zones (invalid zones add no savings and no costs).
    double Area() const;
    // The integer sums raise EOrvException beyond 32 bits.
    int ReferenceConsumption() const;
    double ReplacementConsumption() const;
    int kWhSavings() const;
    double GetCostsByType(int Index) const;
    double Costs() const { return GetCostsByType(0) + GetCostsByType(1); }
    int NbErrors() const;
    double SavingsRatio() const;  // %

    // Totals over the valid zones.
    double NewSystemSavings() const;
    double DetectorsSavings() const;
    double MeasuresKwhSavings() const;
    double GetMeasuresSavings(TOrveclOptimizationMeasureType MeasureKind) const;
    double BonusDollars() const;

    // Luminaire-weighted mean of the zones' savings factors.
    double EconFactor() const;
    double LumensAfterPourcentage() const;

    // Totals and means of the existing or the new luminaires.
    int GetNumberOfLuminaires(TOrveclLuminaireType Kind) const;
    int GetNumberOfLamps(TOrveclLuminaireType Kind) const;
    double GetLampsConsumption(TOrveclLuminaireType Kind) const;
    double GetLampsIllumination(TOrveclLuminaireType Kind) const;
    double GetNumberOfLampsPerLuminaire(TOrveclLuminaireType Kind) const;
    double GetLampsIlluminationByArea(TOrveclLuminaireType Kind) const;
    double GetInstallationHeight(TOrveclLuminaireType Kind) const;
    double GetWattsPerLamp(TOrveclLuminaireType Kind) const;
    double GetLumensPerWattPerLamp(TOrveclLuminaireType Kind) const;
    // One decimal, blank when 0, in metres or feet by the main project's units.
    QString GetInstallationHeightValue(TOrveclLuminaireType Kind) const;

    TOrvEclDiffLuminaire& DiffLuminaire() { return *FDiffLuminaire; }
    const TOrvEclDiffLuminaire& DiffLuminaire() const { return *FDiffLuminaire; }

    void Vlist(TOrvvarList& sl) override;
    // The debug table of all zones into slOut: per line the key, a tab, the
    // title (the name of that line of slTitle, empty past its end), then a
    // tab and each zone's value. Nothing without zones.
    void Zlist(const TStringList& slTitle, TStringList& slOut) const;

private:
    // Σ over the zones (the valid ones only when ValidOnly) of Figure.
    template <class F> double SumOf(F Figure, bool ValidOnly = false) const;
    // Σ over the zones of a figure of their luminaire of that kind.
    template <class F> double SumOfLuminaires(TOrveclLuminaireType Kind, F Figure) const;
    // Σ (lamps × Figure) / lamps over the luminaires of that kind; 0 without lamps.
    template <class F> double LampWeightedMean(TOrveclLuminaireType Kind, F Figure) const;

    TOrvEclProject* FProject = nullptr;
    std::unique_ptr<TOrvEclDiffLuminaire> FDiffLuminaire;
};
