#pragma once

#include "document/core/engine_services.h"
#include "framework/base/date_time.h"
#include "framework/base/sim_types.h"
#include "framework/base/string_list.h"
#include "framework/model/orv_object.h"
#include "framework/model/orv_object_list_of.h"
#include "simulation/model/calculation_face.h"
#include "simulation/model/rule_face.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

class TOrvProject;
class TOrvCalculations;

// Run errors of an engine run besides the system's error numbers of a
// program that would not start.
constexpr int RunErrorStepException = 888;
constexpr int RunErrorEnvironment = 997;
constexpr int RunErrorTimeOut = 998;
constexpr int RunErrorInternal = 999;
constexpr int DefaultRunTimeOut = 14400;

// Progress bookkeeping of the engine run under way, for the engines'
// progress readers; zero at each engine start.
struct TOrvRunProgress
{
    TDateTime RunStartTime = 0;
    TDateTime RunUpdateTime = 0;
    int RunUpdateNo = 0;
    quint16 RunUpdateMonth = 0;
};
class TOrvCustomBuilding;

// One engine's calculation of a project: its run texts, folders, run
// period, run options and run state, as the simulated building sees them
// through the model's calculation face. The engines derive theirs and are
// made through the factory table below, which the engine layer fills.
class TOrvCustomCalculation : public TOrvObject, public IOrvCalculation
{
public:
    TOrvCustomCalculation() = default;
    // The model input file forgets a calculation that goes.
    ~TOrvCustomCalculation() override;
    TOrvCustomCalculation(const TOrvCustomCalculation&) = delete;
    TOrvCustomCalculation& operator=(const TOrvCustomCalculation&) = delete;

    TOrvCalculationType TypeOf() const override { return FTypeOf; }
    TOrvProject* Project() const { return FProject; }
    TOrvCalculations* Calculations() const { return FCalculations; }
    const QString& Abrev() const { return FAbrev; }
    double MinKwh() const override { return FMinKwh; }
    bool CustomWeatherFile() const { return FCustomWeatherFile; }
    void SetCustomWeatherFile(bool Value) { FCustomWeatherFile = Value; }

    // Binds a new calculation to its list and project and gives it the
    // tag, prefix and threshold of its type.
    void Bind(TOrvCalculations* List, TOrvProject* Owner, TOrvCalculationType Type);

    // Makes the rule of a rule type through the class installed for it and
    // keeps it; none for a type without a class.
    IOrvRule* AddRule(TOrvRuleType RuleType);
    // The rules in the order they were added.
    // Every rule, enabled or not, reads its add-on savings from the
    // project variables; an engine may read more.
    virtual void LoadVar(const TStringList& Lines);
    // The rules' lines of the project export.
    void AddRunSummary(TStringList& Lines) const;
    int RuleCount() const { return static_cast<int>(FRules.size()); }
    IOrvRule* GetRule(int Index) const;
    // The first rule of a type; none when the calculation has none.
    IOrvRule* FindRule(TOrvRuleType Type) const;
    virtual bool GetIsValid() const { return true; }
    // The economics and hourly-report settings of the engines that have
    // them: 0 off, 1 on; -1 for an engine without them, whose rules then
    // follow their own wish.
    virtual int GetEconomicsMode() const { return -1; }
    virtual int GetHrReportsMode() const { return -1; }
    // Makes this type the look-up default and the engine library's section
    // prefix, and reads the engine version, weather extension and
    // auto-sizing limit of the project variables.
    virtual void LoadSettings();

    // Caption of the type in the interface language.
    QString Name() const;
    QString GetName() const override { return Name(); }
    QString CalculationTag() const override { return Tag(); }

    // Folders and names of the run files.
    QString PathExecute() const;
    QString PathResults() const;
    QString GetPathExecute() const override { return PathExecute(); }
    QString GetPathResults() const override { return PathResults(); }
    // Whether the results folder is the engine folder (links resolved).
    bool SameEngineAndResultsFolder() const;
    QString PathMET() const { return GetPathMET(); }
    // Results folder + file name + ".ini".
    QString IniFileName() const;
    // Prefix of the run-option marker files: data folder + "f" + tag.
    QString ModifFileName() const override;
    virtual QString GetFileName() const { return FFileName; }
    void SetFileName(const QString& Value) { FFileName = Value; }
    QString GetModifyFileName(int AutoSizeMode, const QString& Suffix) const override;
    virtual int GetTotalRuns() { return 1; }
    int TotalRuns() { return GetTotalRuns(); }
    QString InputFileExt() const override { return FInputFileExt; }
    QString IntermFileExt() const override { return FIntermFileExt; }
    QString OutputFileExt() const override { return FOutputFileExt; }

    // The building being run: folder and name of its run files, without
    // extension; empty without a building.
    QString BuildingFileName() const override;
    // Binds the model input file to this calculation for the building's
    // input file, with the type's prefix and delimiter, and clears RunOK's
    // earlier failure.
    void InitInputFile(bool cClearTot) override;
    // The project and the rules read the run information file; neither
    // reader exists yet, so nothing is read.
    void LoadInfo() override {}
    // A schedule the library lacks in this engine's form: DOE-2 takes the
    // library text as it stands (the title is not written).
    void TransformSchedule(const QString& Field, const QString& SchName, const QString& Title,
                           const QString& SectionText) override;
    // The schedule's field is named from its type code.
    void TransformSchedule(const QString& SchName) override;
    // Notes the curve as written in the model input file.
    void TransformCurve(const QString& CrvName) override;

    // Runs the engine for one part of the building's run. The engines run
    // theirs; a calculation without its engine's run fails the run.
    void Run(int Part) override;

    // Run state.
    IOrvRule* Rule() const { return FRule; }
    void SetRule(IOrvRule* Value) { FRule = Value; }
    TOrvCustomBuilding* Building() const { return FBuilding; }
    void SetBuilding(TOrvCustomBuilding* Value) override { FBuilding = Value; }
    TStringList& slInput() override { return FslInput; }
    TStringList& slInterm() override { return FslInterm; }
    TStringList& slOutput() override { return FslOutput; }
    bool RunOK() const override { return FRunOK; }
    void SetRunOK(bool Value) override { FRunOK = Value; }
    bool RunStop() const { return FRunStop; }
    void SetRunStop(bool Value) { FRunStop = Value; }
    bool RunGO() const { return FRunOK && !FRunStop; }
    QString RunError() const override { return FRunError; }
    void SetRunError(const QString& Value) override { FRunError = Value; }
    int RunMode() const { return FRunMode; }
    int RunIndex() const { return FRunIndex; }
    int ErrorCode() const { return FErrorCode; }
    void SetErrorCode(int Value) { FErrorCode = Value; }
    const QString& InternalError() const { return FInternalError; }
    void SetInternalError(const QString& Value) { FInternalError = Value; }
    const QString& BaseName() const { return FBaseName; }
    const QString& Version() const { return FVersion; }
    QString VersionText() const override { return FVersion; }
    const QString& ExtMet() const { return FExtMet; }
    double MaxAutoSizing() const { return FMaxAutoSizing; }
    void SetMaxAutoSizing(double Value) { FMaxAutoSizing = Value; }
    const QString& NameSep() const { return FNameSep; }
    bool PlenumEnabled() const { return FPlenumEnabled; }
    void SetPlenumEnabled(bool Value) { FPlenumEnabled = Value; }
    bool HaveSizingRatio() const { return FHaveSizingRatio; }
    void SetHaveSizingRatio(bool Value) { FHaveSizingRatio = Value; }

    // The run-option marker files of the data folder (only their presence
    // counts) set the project's erasing, simulation and analysis modes;
    // the two modes start again from 2.
    virtual void ReadRunOptions();
    // The internal error that the engine's output lines report.
    virtual QString FindInternalError(const TStringList& Lines) const;

    // Run period: date 0 first, 1 end of the first calendar year's part, 2
    // start of the second part, 3 last.
    TDateTime GetRunPeriodDate(int Index) const;
    void SetRunPeriodDate(int Index, TDateTime Value);
    // The four dates of the project's billing dates.
    virtual void InitRunPeriod();
    // Date Index as a short date text of the user's settings.
    QString GetRunPeriod(int Index) const override;
    // English weekday name, whatever the interface language.
    QString GetRunPeriodDayName(int Index) const override;
    // Part 0 the year, 1 the month, 2 the day of date Index, as text.
    QString GetRunPeriodDatePart(int Index, int Part) const override;
    // Year of date 0 (k 0) or date 3 (k 1).
    int GetRunPeriodYear(int k) const;
    TDateTime StartDate() const { return GetRunPeriodDate(0); }
    TDateTime EndDate() const { return GetRunPeriodDate(3); }
    bool HaveSplitYear() const;
    bool GetHaveSplitYear() const override { return HaveSplitYear(); }
    // Whether the period holds a 29 February.
    bool HaveFeb29() const;

    // Header words of the hourly-report items (energies 1..4, end uses,
    // time and weather columns 0..4), "x" where there is none.
    virtual QString GetEnergyItemName(int Energy) const;
    virtual QString GetEndUseItemName(int Usage) const;
    virtual QString GetHourlyItemName(int Index) const;

    // Run steps (calculation_run_steps.cpp) --------------------------------
    // The calculation's run: StartCalculation, the rules' runs, CleanUpRun.
    void Execute() override;
    // The "lock" file of the results folder, the run files cleared, the
    // engine's files copied, this calculation made the current one, the run
    // options read, the run information written and the run-start event.
    void StartCalculation();
    // The simulation files deleted, the "lock" file removed and, when the
    // project erases its run files, the run files cleared.
    void CleanUpRun();
    // The run texts cleared, the run information file and the simulation
    // files deleted, and the rules' result files.
    void ClearRunFiles();
    // The project's then the rules' run information, saved, read back, with
    // their aid keys set again.
    void WriteRunInfo();
    // The three run texts beside the building's file name, unless the
    // project erases its run files.
    void SaveFiles();
    // Before each engine run: the run state reset, the base name, the run
    // copy of the input, the run number, the weather file checked (error
    // 300006 and the run not OK when missing) and the run-start event.
    void StartRun(int RunMode);
    // The results folder's files named after the calculation's file name
    // and ending in ".tmp": all of them, or all but those named in Keep
    // (case ignored).
    void DeleteTempFiles(bool All, const QStringList& Keep);
    // The model input file saves its file; slInput takes its lines.
    void SaveInputFile();
    // Engines copy their own files into a separate results folder.
    virtual void CopyFiles() {}
    // "AnalyseSimHoraire.xls" of the results folder; engines delete their
    // work files.
    virtual void DeleteSimFiles(int Mode);
    // A supplied input text: unless the project runs it as it stands, the
    // settings, a fresh input file and the building's loads head; then the
    // supplied lines appended (and taken from the project).
    virtual void PrepareInput();

    // Engine runs (calculation_run_engine.cpp) ----------------------------
    // Runs the engine program Folder + ExeName (ExeName itself when it
    // holds its own folder) in Folder, with only the
    // Environment entries ("NAME=value") as its environment, and waits for
    // it, raising the project's OnCalcRunCalculating at each poll (at most
    // every 500 ms) and stopping it when the event asks. Nothing runs when
    // RunStop or ErrorCode is set. The outcome is in RunOK, RunStop,
    // ErrorCode and InternalError and in the building's run errors; the
    // results folder gets BaseName + ".Process.log" (the runner's trace)
    // and + ".exe.log" (what the engine wrote).
    void RunEngine(const QString& Folder, const QString& ExeName, const QStringList& Environment);
    // What a chunk of engine output says of the progress: run number (-1
    // for none), message and seconds left. The base finds nothing.
    virtual void ParseRunProgress(const QString& Chunk, int& RunNo, QString& Msg, int& SecondsLeft);
    // The building records the run error (the code alone while the project
    // erases its run files, else the text) and RunOK goes off.
    void AddRunError(int Code, const QString& Text);
    // Seconds an engine may run before it is stopped; 0 for no limit.
    int RunTimeOut() const { return FRunTimeOut; }
    void SetRunTimeOut(int Seconds) { FRunTimeOut = Seconds; }
    void SetBaseName(const QString& Value) { FBaseName = Value; }
    const TOrvRunProgress& RunProgress() const { return FRunProgress; }

protected:
    TOrvRunProgress& RunProgress() { return FRunProgress; }
    virtual QString GetPathMET() const;
    void SetFileExtensions(const QString& Input, const QString& Interm, const QString& Output);
    void SetNameSep(const QString& Value) { FNameSep = Value; }
    // Whether the marker file ModifFileName + Suffix exists.
    bool HasRunOption(const QString& Suffix) const;
    // A name made when first asked serves the whole calculation.
    void KeepFileName(const QString& Value) const { FFileName = Value; }

private:
    mutable QString FFileName;
    TOrvCalculationType FTypeOf = TOrvCalculationType::ctUndefined;
    TOrvCalculations* FCalculations = nullptr;
    TStringList FslInterm;
    TStringList FslOutput;
    TStringList FslInput;
    QString FOutputFileExt;
    QString FInputFileExt;
    QString FIntermFileExt;
    bool FRunStop = false;
    QString FRunError;
    bool FRunOK = true;
    int FRunMode = -1;
    TOrvCustomBuilding* FBuilding = nullptr;
    TOrvProject* FProject = nullptr;
    double FMaxAutoSizing = 0;
    bool FCustomWeatherFile = false;
    IOrvRule* FRule = nullptr;
    std::array<TDateTime, 4> FDatesRunPeriod{};
    QString FVersion;
    QString FInternalError;
    int FErrorCode = 0;
    QString FExtMet;
    QString FBaseName;
    int FRunIndex = 0;
    QString FAbrev;
    QString FNameSep;
    double FMinKwh = 0;
    bool FPlenumEnabled = false;
    bool FHaveSizingRatio = true;

    // The engine run itself, once its environment is checked.
    void RunEngineProcess(const QString& Program, const QString& Folder, const QStringList& Environment,
                          QString& StartError);
    int FRunTimeOut = DefaultRunTimeOut;
    TOrvRunProgress FRunProgress;
    // Last, so that the rules go before the state they may read.
    std::vector<std::unique_ptr<IOrvRule>> FRules;
};

class TOrvCalculations : public TOrvObjectListOf<TOrvCustomCalculation>
{
public:
    // The calculation of a type; nullptr when the project has none.
    TOrvCustomCalculation* Find(TOrvCalculationType Type) const;
    // Over the enabled calculations: every one valid, every run ended
    // well, some run stopped. A list without enabled calculations is
    // valid, ran well and was not stopped.
    bool GetIsValid() const;
    bool GetRunOk() const;
    bool GetRunStop() const;
    // Each enabled calculation in order while the ones before ran well and
    // were not stopped; a disabled one is skipped.
    void Execute() override;
    // Each enabled calculation reads its settings.
    void LoadSettings();
    // Every calculation, enabled or not, takes its run period.
    void InitRunPeriods();
    // In the variable-file mode: the lines get those of "varCalc.txt" of
    // the library folder (read with the configuration "G.CALCUL"), then
    // each enabled calculation reads them.
    void LoadVar(TStringList& Lines, const QString& LibraryFolder);
    // Each enabled calculation's rules write their lines of the project
    // export.
    void ExportValues(TStringList& Lines) const;
    // The calculations, then the list's own state.
    void Vlist(TOrvvarList& sl) override;
};

// Makes the calculation class of one engine type; the engine layer
// installs one per type, and a type without one gets no calculation.
using TOrvCalculationFactory = std::unique_ptr<TOrvCustomCalculation> (*)();
void SetCalculationFactory(TOrvCalculationType Type, TOrvCalculationFactory Factory);
TOrvCalculationFactory CalculationFactory(TOrvCalculationType Type);

// Makes the rule class of one rule type for its calculation; the rules'
// layer installs one per type that has a class; rtUndefined and rtDovraCL
// have none and never get one.
using TOrvRuleFactory = std::unique_ptr<IOrvRule> (*)(TOrvCustomCalculation& Calculation);
void SetRuleFactory(TOrvRuleType Type, TOrvRuleFactory Factory);
TOrvRuleFactory RuleFactory(TOrvRuleType Type);
