/*
 * Holds the run options of a DOE-2.1 calculation and derives from them the names of its run files.
 * ReadRunOptions sets the options from the markers, and the file naming kind then steers both
 * GetFileName and GetModifyFileName. The remaining methods format the run period, look for an
 * internal error and count the runs.
 */
#include "simulation/engines/doe2/doe2_calculation.h"

#include "framework/base/short_codes.h"
#include "simulation/project/rules/rules.h"
#include "simulation/project/sim_project.h"

TOrvDOE2Calculation::TOrvDOE2Calculation()
{
    SetFileExtensions(QStringLiteral(".inp"), QStringLiteral(".bdl"), QStringLiteral(".sim"));
}

void TOrvDOE2Calculation::SetFileNameKind(TOrvDoeFileNameType Value)
{
    FFileNameKind = Value;
    // Only ever turns erasing on; going back to the other naming leaves the project's setting as
    // it is.
    if (Value == TOrvDoeFileNameType::dfnCode && Project())
        Project()->SetEraseFiles(true);
}

void TOrvDOE2Calculation::SetRunOptionDefaults()
{
    FFileNameKind = TOrvDoeFileNameType::dfnNuv;
    FMetricOutputs = false;
    FEconomicsMode = 2;
    FIdSurfaceMode = 2;
    FHrReportsMode = 2;
}

void TOrvDOE2Calculation::ReadRunOptions()
{
    TOrvCustomCalculation::ReadRunOptions();
    // Resetting first keeps an option from an earlier read from surviving when its marker is gone.
    SetRunOptionDefaults();
    if (HasRunOption(QStringLiteral("CODE")))
        FFileNameKind = TOrvDoeFileNameType::dfnCode;
    if (HasRunOption(QStringLiteral("ECON")))
        FEconomicsMode = 1;
    if (HasRunOption(QStringLiteral("IDSON")))
        FIdSurfaceMode = 1;
    if (HasRunOption(QStringLiteral("HRREP")))
        FHrReportsMode = 1;
    if (HasRunOption(QStringLiteral("METRIC")))
        FMetricOutputs = true;
}

QString TOrvDOE2Calculation::GetFileName() const
{
    QString name = TOrvCustomCalculation::GetFileName();
    if (name.isEmpty()) {
        name =
            FFileNameKind == TOrvDoeFileNameType::dfnCode ? NewUniqueCode(nullptr) : QStringLiteral("Moteur");
        // Kept so that later calls return the same name. A new code at each call would give the
        // files of one run different names.
        KeepFileName(name);
    }
    return name;
}

QString TOrvDOE2Calculation::GetModifyFileName(int AutoSizeMode, const QString& Suffix) const
{
    // The letter is counted from A, so mode 2 gives C; -1 is tested apart because it would fall
    // before A.
    if (FFileNameKind == TOrvDoeFileNameType::dfnCode)
        return GetFileName() + (AutoSizeMode == -1 ? QChar(u'M') : QChar(char16_t(u'A' + AutoSizeMode)));
    if (AutoSizeMode >= 0)
        return QStringLiteral("AutoSize") + Suffix + QString::number(AutoSizeMode);
    return QStringLiteral("Moteur") + Suffix;
}

QString TOrvDOE2Calculation::GetRunPeriod(int Index) const
{
    static const char* const months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(GetRunPeriodDate(Index), year, month, day);
    // Months count from 1 and the table from 0, so March, 3, reads entry 2.
    return QStringLiteral("%1 %2,%3").arg(QLatin1String(months[month - 1])).arg(day).arg(year);
}

QString TOrvDOE2Calculation::FindInternalError(const TStringList& Lines) const
{
    if (Lines.IsEmpty())
        return {};
    // Only the last line is examined, so a marker further up gives an empty result. The test above
    // is needed because an empty list has no last line.
    const QString& last = Lines.Lines().last();
    return last.contains(QLatin1String("*ERR*")) ? last : QString();
}

int TOrvDOE2Calculation::GetTotalRuns()
{
    return TOrvRules(*this).GetTotalDOE2Runs() + 1;
}
