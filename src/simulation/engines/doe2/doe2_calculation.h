#pragma once

#include "simulation/engines/doe2/doe2_types.h"
#include "simulation/project/sim_calculation.h"

// The DOE-2.1 calculation: its run options, the names of its run files and
// the run period as the engine reads it.
class TOrvDOE2Calculation : public TOrvCustomCalculation
{
public:
    TOrvDOE2Calculation();

    TOrvDoeFileNameType FileNameKind() const { return FFileNameKind; }
    // The code naming also has every run file erased after the runs.
    void SetFileNameKind(TOrvDoeFileNameType Value);
    bool MetricOutputs() const { return FMetricOutputs; }
    bool DoCommonSys() const { return FDoCommonSys; }
    void SetDoCommonSys(bool Value) { FDoCommonSys = Value; }
    // 0 no, 1 yes, 2 left to the rule.
    int EconomicsMode() const { return FEconomicsMode; }
    int IdSurfaceMode() const { return FIdSurfaceMode; }
    int HrReportsMode() const { return FHrReportsMode; }
    int GetEconomicsMode() const override { return FEconomicsMode; }
    int GetHrReportsMode() const override { return FHrReportsMode; }
    // The runs of every enabled rule, and one more for the whole.
    int GetTotalRuns() override;

    // The base options, then the defaults again and the marker files
    // "CODE", "ECON", "IDSON", "HRREP" and "METRIC".
    void ReadRunOptions() override;
    // "Moteur", or under the code naming a code made at the first call.
    QString GetFileName() const override;
    // Each sizing pass has its own run files: "AutoSize" + Suffix + mode
    // (mode -1: "Moteur" + Suffix); under the code naming the code and a
    // letter, M for mode -1, A for 0, B for 1...
    QString GetModifyFileName(int AutoSizeMode, const QString& Suffix) const override;
    // "MAR 1,2011".
    QString GetRunPeriod(int Index) const override;
    // The last line when it holds "*ERR*".
    QString FindInternalError(const TStringList& Lines) const override;

    // The rules' variables, then the file naming, economics, hourly-report,
    // metric and common-system settings under the calculation's tag.
    void LoadVar(const TStringList& Lines) override;
    // The library files copied into a results folder apart from the engine
    // folder, each copy checked (run error 888 when one fails); the
    // programs are never copied, they run from the engine folder.
    void CopyFiles() override;
    // The work files, the library files that were copied, the hourly data
    // files (All, or when the project erases its data files) and the copied
    // weather file.
    void DeleteSimFiles(int Mode) override;
    // A supplied input text: the base's step, then (not for DOE-2.2, nor
    // when the project runs the text as it stands) its run commands, report
    // blocks and report commands taken out, its report blocks handed to the
    // building as hourly-report requests, and each section ended with the
    // program's report block and requests. A text past the engine-file
    // bounds is a run error and is not edited.
    void PrepareInput() override;
    // The billing period, with a leap year rewritten into 365-day years.
    void InitRunPeriod() override;
    // The engine simulates 365-day years: a run period through a leap year
    // is moved a day on past 29 February, and its part after that year into
    // a plain year starting on the weekday that follows.
    void RewriteLeapYear();
    // The engine's two programs, each with the run's file assignments; the
    // logs gathered into the building's ".log"; run errors 777 and 888.
    void Run(int RunMode) override;
    // The file assignments of the runs, in the engine's order.
    QStringList FileAssignments() const;
    // The engine program of that name in the engine folder: the name with
    // ".exe", else the bare name, letter case ignored; empty when missing.
    static QString FindProgram(const QString& Folder, const QString& Name);

protected:
    // The engine's library files, copied into a separate results folder.
    virtual QStringList LibraryFiles() const;
    // Where a run that raised records its run error 888.
    virtual QString RunErrorPlace() const { return QStringLiteral("DOE2calculation.run"); }

private:
    void SetRunOptionDefaults();
    void RunPrograms();

    // The library files this calculation copied, deleted with the
    // simulation files.
    QStringList FCopiedFiles;

    TOrvDoeFileNameType FFileNameKind = TOrvDoeFileNameType::dfnNuv;
    bool FMetricOutputs = false;
    bool FDoCommonSys = false;
    int FEconomicsMode = 2;
    int FIdSurfaceMode = 2;
    int FHrReportsMode = 2;
};
