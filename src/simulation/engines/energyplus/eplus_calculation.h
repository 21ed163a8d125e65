#pragma once

#include "simulation/engines/energyplus/eplus_types.h"
#include "simulation/project/eplus_expand_file.h"
#include "simulation/project/sim_calculation.h"

#include <memory>

// The EnergyPlus calculation: its run files are named from "Moteur" (the
// final pass) or "AutoSize" (the sizing pass), plenums are modelled, and
// each pass of a building runs the engine in two steps, expansion then
// simulation, through the engine folder's two batch files.
class TOrvEplusCalculation : public TOrvCustomCalculation
{
public:
    TOrvEplusCalculation();
    ~TOrvEplusCalculation() override;

    // The expanded input that the building's second-stage writers edit
    // between the two steps of a pass.
    TOrvEplusExpandFile& Expand() { return *FExpand; }
    // The results folder's "in.idf", which the expansion step leaves.
    QString ExpandedInputFileName() const;

    // "AutoSize" + Suffix for a sizing pass (mode 0 or more), else
    // "Moteur" + Suffix.
    QString GetModifyFileName(int AutoSizeMode, const QString& Suffix) const override;
    // One run per simulated day of the run period.
    int GetTotalRuns() override;
    // 0 and 1: month and day of the first date; 2 and 3: of the last; "0"
    // for any other index.
    QString GetRunPeriod(int Index) const override;
    // The text of the first "forrtl: error" line after its first ":", cut
    // before the first two consecutive blanks.
    QString FindInternalError(const TStringList& Lines) const override;
    // "Electricity|Facility" and "Gas|Facility" for energies 1 and 2.
    QString GetEnergyItemName(int Energy) const override;
    // The end use's meter name followed by "|Electricity".
    QString GetEndUseItemName(int Usage) const override;
    // "Environment|Outdoor|Dry|Bulb" for the outside temperature.
    QString GetHourlyItemName(int Index) const override;

    // The base's deletion; the batch files copied into a results folder
    // apart from the engine folder, when the project erases its earlier
    // files; then the engine's own files of the results folder
    // ("eplusout.*", "in.*", "expanded.*"), regular files only: an
    // installation's folders there are never touched.
    void DeleteSimFiles(int Mode) override;
    // A supplied input text: the base's step, then (unless the project runs
    // the text as it stands) a second "Version" object commented out and
    // the building's engine options of a whole input.
    void PrepareInput() override;
    // "Simulation at MM/DD" lines: the date reached in the user's words,
    // the day's number in the run and the seconds left; a date that does
    // not exist is no progress.
    void ParseRunProgress(const QString& Chunk, int& RunNo, QString& Msg, int& SecondsLeft) override;
    // One engine step: RunMode = 2 × pass + step (0 expansion, 1
    // simulation); the error file's fatal line is run error 777, its
    // severe ones warnings; the step's console output joins the building's
    // ".log"; the final pass's simulation step raises the run-end event
    // with the engine's end line.
    void Run(int RunMode) override;
    // A schedule field of the input: a schedule already written is only
    // named; a library schedule (not "SY...") is left to the library; a
    // project schedule is written once in EnergyPlus form (days, weeks and
    // year periods, temperatures in °C) under Title, else its own title,
    // and recorded in the totals.
    void TransformSchedule(const QString& Field, const QString& SchName, const QString& Title,
                           const QString& SectionText) override;
    using TOrvCustomCalculation::TransformSchedule;
    // The ten entries the batch files read: input and output file name,
    // engine folder, weather file, then the fixed entries.
    QStringList RunEnvironment() const;

private:
    // Steps 3 to 8 of a run: environment, batch file, engine, error file
    // and logs.
    void RunStep(int Index);
    void ReadErrorFile(const QString& FileName);
    void GatherLogs(const QString& File);

    std::unique_ptr<TOrvEplusExpandFile> FExpand;
};
