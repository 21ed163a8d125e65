#pragma once

#include "framework/base/sim_types.h"

#include <QString>

class TOrvCustomBuilding;
class TStringList;

// What the simulated building uses of the engine calculation that runs it.
// The calculation classes live above the model (simulation/project and the
// engines) and implement this; the keyword tables, which depend only on the
// engine, are answered here once for all of them.
class IOrvCalculation
{
public:
    virtual ~IOrvCalculation() = default;

    virtual TOrvCalculationType TypeOf() const = 0;
    bool GetIsDoe() const { return GetIsDoe21() || GetIsDoe22(); }
    bool GetIsDoe21() const { return TypeOf() == TOrvCalculationType::ctDOE2; }
    bool GetIsDoe22() const { return TypeOf() == TOrvCalculationType::ctDOE22; }
    bool GetIsEplus() const { return TypeOf() == TOrvCalculationType::ctEPlus; }
    // Caption of the calculation type.
    virtual QString GetName() const = 0;
    virtual QString CalculationTag() const = 0;

    // Run state: RunOK is cleared to stop a run; RunError is the text of
    // the error that stopped it (empty for none).
    virtual bool RunOK() const = 0;
    virtual void SetRunOK(bool Value) = 0;
    virtual QString RunError() const = 0;
    virtual void SetRunError(const QString& Value) = 0;
    virtual double MinKwh() const = 0;
    virtual QString VersionText() const = 0;
    // The building being run; none between runs.
    virtual void SetBuilding(TOrvCustomBuilding* Value) = 0;
    // Runs the engine for one part (0 the loads, 1 systems and plant).
    virtual void Run(int Part) = 0;

    // The engine's input, intermediate and output texts of the run, with
    // the extensions of their files.
    virtual TStringList& slInput() = 0;
    virtual TStringList& slInterm() = 0;
    virtual TStringList& slOutput() = 0;
    virtual QString InputFileExt() const = 0;
    virtual QString IntermFileExt() const = 0;
    virtual QString OutputFileExt() const = 0;

    // Files and folders of a run.
    // The building's file name (folder and name, no extension) of the run.
    virtual QString BuildingFileName() const = 0;
    virtual QString GetModifyFileName(int AutoSizeMode, const QString& Tag) const = 0;
    virtual QString ModifFileName() const = 0;
    virtual QString GetPathResults() const = 0;
    virtual QString GetPathExecute() const = 0;

    // Run periods.
    virtual QString GetRunPeriod(int Index) const = 0;
    virtual QString GetRunPeriodDatePart(int Index, int Part) const = 0;
    virtual QString GetRunPeriodDayName(int Index) const = 0;
    virtual bool GetHaveSplitYear() const = 0;

    // Starts the global model input file for this engine.
    virtual void InitInputFile(bool Flag) = 0;
    // Reads the calculation's own run information.
    virtual void LoadInfo() = 0;

    // Writes a schedule or a curve that the library does not hold ready
    // made, in the engine's own form, into the model input file.
    virtual void TransformSchedule(const QString& Field, const QString& SchName, const QString& Title,
                                   const QString& SectionText) = 0;
    virtual void TransformSchedule(const QString& Name) = 0;
    virtual void TransformCurve(const QString& Name) = 0;

    // Keyword tables ("x" where no word applies; empty for an engine that
    // has no such word).
    QString TagSpace() const;
    QString TagZone() const;
    // Pump control 0 to 2.
    QString GetPumpTypeKeyword(int Index) const;
    // The heating source of a heating item; a humidifier under EnergyPlus
    // has only "None" (no source) and "ElectricSteam" (any source).
    QString GetHeatSourceKeyword(TOrvHeatingSource Source, bool Humidifier = false) const;
    QString GetFuelKeyword(TOrvHeatingSource Source) const;
    // The DOE-2.2 fuel words, whatever the engine.
    static QString GetFuelKeyword22(TOrvHeatingSource Source);
    // Loop flow 0 to 2 (none, constant, variable). Under EnergyPlus the
    // chilled-water loops take the primary-only words and every other loop
    // type the plain flow words of the hot-water loop.
    QString GetLoopFlowKeyword(TOrvWaterLoopType Loop, int Index) const;
    virtual QString GetMeterName(TOrvHeatingSource Source) const;
};
