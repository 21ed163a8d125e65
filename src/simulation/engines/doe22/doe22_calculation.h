#pragma once

#include "simulation/engines/doe2/doe2_calculation.h"
#include "simulation/engines/doe22/doe22_types.h"

class TOrvDoe22Building;

// The DOE-2.2 calculation: the DOE-2.1 one with plenums modelled, the
// DOE-2.2 engine's files, a supplied input edited as one text, meters and
// end uses named as the engine names them, and schedules and curves
// written in the engine's own form.
class TOrvDOE22Calculation : public TOrvDOE2Calculation
{
public:
    TOrvDOE22Calculation() { SetPlenumEnabled(true); }

    // The DOE-2.1 deletion, then the engine's work and report files, its
    // hourly data files (All, or when the project erases its data files)
    // and the copied weather file; names found without regard to case.
    void DeleteSimFiles(int Mode) override;
    // A supplied input text (unless the project runs it as it stands): the
    // run commands kept once, the meters it defines enabled, its report
    // blocks handed to the building as hourly-report requests, its report
    // commands and hourly reports with their schedules taken out, and the
    // building's hourly reports and report block written before its "END".
    void PrepareInput() override;
    // "M-" + the engine's meter of the energy + "|TOTAL|USAGE"; an energy
    // without a meter of its own reads the natural-gas meter.
    QString GetEnergyItemName(int Energy) const override;
    // The end use of the electricity meter; the total, its whole use.
    QString GetEndUseItemName(int Usage) const override;
    // "M-" followed by ELEC, NGAS, PROP or MAZO: the engine has no meter of
    // its own for hot water, heat pumps, process or low-temperature water.
    QString GetMeterName(TOrvHeatingSource Source) const override;
    // A year schedule of the schedule editor written once per input in the
    // engine's form; a library schedule is used as it stands.
    using TOrvCustomCalculation::TransformSchedule;
    void TransformSchedule(const QString& Field, const QString& SchName, const QString& Title,
                           const QString& SectionText) override;
    // The library's DOE-2.1 curve written as a DOE-2.2 curve-fit command.
    void TransformCurve(const QString& CrvName) override;
    // The building being run; none when it is not a DOE-2.2 one.
    TOrvDoe22Building* GetBuilding() const;

protected:
    QStringList LibraryFiles() const override;
    QString RunErrorPlace() const override { return QStringLiteral("DOE22calculation.run"); }
};
