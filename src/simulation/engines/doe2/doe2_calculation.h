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

private:
    void SetRunOptionDefaults();

    TOrvDoeFileNameType FFileNameKind = TOrvDoeFileNameType::dfnNuv;
    bool FMetricOutputs = false;
    bool FDoCommonSys = false;
    int FEconomicsMode = 2;
    int FIdSurfaceMode = 2;
    int FHrReportsMode = 2;
};
