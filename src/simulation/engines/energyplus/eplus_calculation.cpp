/*
 * Gives the shared calculation what is particular to EnergyPlus: run file names, run period dates,
 * report item names, and the clearing and preparation of files around a run. The item names are
 * the keys by which results are later found in the hourly reports, so they must match the reported
 * names exactly. DeleteSimFiles and PrepareInput both extend a base step that has to run first. Of
 * the run period's dates, index 0 is used as the first day and index 3 as the last.
 */
#include "simulation/engines/energyplus/eplus_calculation.h"

#include "framework/base/date_time.h"
#include "simulation/engines/energyplus/eplus_calculation_input.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/global_input_files.h"
#include "simulation/project/sim_project.h"

#include <QDir>
#include <QFile>

#include <cmath>

namespace
{

constexpr int OutdoorTemperatureItem = 4;

}  // namespace

TOrvEplusCalculation::TOrvEplusCalculation() : FExpand(std::make_unique<TOrvEplusExpandFile>(this))
{
    SetFileName(QStringLiteral("Moteur"));
    SetFileExtensions(QStringLiteral(".idf"), QStringLiteral(".expidf"), QStringLiteral("table.tab"));
    SetPlenumEnabled(true);
}

TOrvEplusCalculation::~TOrvEplusCalculation() = default;

QString TOrvEplusCalculation::ExpandedInputFileName() const
{
    return PathResults() + QLatin1String(EplusFic.B[1]) + InputFileExt();
}

QString TOrvEplusCalculation::GetModifyFileName(int AutoSizeMode, const QString& Suffix) const
{
    return (AutoSizeMode >= 0 ? QStringLiteral("AutoSize") : QStringLiteral("Moteur")) + Suffix;
}

// Both end days count: 1 January to 31 December of a common year differ by 364, which gives 365
// runs.
int TOrvEplusCalculation::GetTotalRuns()
{
    return static_cast<int>(std::floor(GetRunPeriodDate(3) - GetRunPeriodDate(0))) + 1;
}

// For a period ending on 15 March, index 2 gives "3" and index 3 gives "15".
QString TOrvEplusCalculation::GetRunPeriod(int Index) const
{
    if (Index < 0 || Index > 3)
        return QStringLiteral("0");
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(GetRunPeriodDate(Index < 2 ? 0 : 3), year, month, day);
    return QString::number(Index % 2 == 0 ? month : day);
}

// The searched text itself holds a colon, so the cut after the first one always finds its place.
// "forrtl: error (65): invalid" followed by blanks yields "error (65): invalid".
QString TOrvEplusCalculation::FindInternalError(const TStringList& Lines) const
{
    for (const QString& line : Lines.Lines()) {
        if (!line.contains(QLatin1String("forrtl: error")))
            continue;
        // The engine pads its message with blanks; the text ends at the
        // first pair of them, counted within the text itself.
        QString text = line.mid(line.indexOf(u':') + 1);
        const qsizetype pad = text.indexOf(QLatin1String("  "));
        if (pad >= 0)
            text.truncate(pad);
        text = text.trimmed();
        // An error whose text is only padding is still an error.
        return text.isEmpty() ? line.trimmed() : text;
    }
    return {};
}

QString TOrvEplusCalculation::GetEnergyItemName(int Energy) const
{
    switch (Energy) {
    case 1:
        return QStringLiteral("Electricity|Facility");
    case 2:
        return QStringLiteral("Gas|Facility");
    default:
        return {};
    }
}

// A usage outside the table leaves the name empty, so only the suffix is returned. Miscellaneous
// equipment gets "|InteriorEquipment" inserted before "|Electricity".
QString TOrvEplusCalculation::GetEndUseItemName(int Usage) const
{
    QString name = Usage >= 0 && Usage < static_cast<int>(EplusEndUseNames.size())
                       ? QLatin1String(EplusEndUseNames.at(static_cast<size_t>(Usage)))
                       : QString();
    if (Usage == static_cast<int>(TOrvUsageID::ueMiscEquipmt))
        name += QStringLiteral("|InteriorEquipment");
    return name + QStringLiteral("|Electricity");
}

QString TOrvEplusCalculation::GetHourlyItemName(int Index) const
{
    if (Index == OutdoorTemperatureItem)
        return QStringLiteral("Environment|Outdoor|Dry|Bulb");
    return TOrvCustomCalculation::GetHourlyItemName(Index);
}

void TOrvEplusCalculation::DeleteSimFiles(int Mode)
{
    TOrvCustomCalculation::DeleteSimFiles(Mode);
    const QString folder = PathResults();
    // An empty path would make the removals below act on the process's current folder.
    if (folder.isEmpty())
        return;
    // In a results folder that is the engine folder the batch files are
    // the engine's own.
    if (Project() != nullptr && Project()->EraseBeforeFiles() && !SameEngineAndResultsFolder())
        for (const char* batch : EplusFic.R)
            QFile::remove(folder + QLatin1String(batch));
    QStringList masks;
    for (const char* base : EplusFic.B)
        masks << QLatin1String(base) + QStringLiteral(".*");
    // Hidden files are listed too, while QDir::Files keeps out folders whose name fits a mask,
    // such as "in.old".
    const QFileInfoList files =
        QDir(folder).entryInfoList(masks, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo& file : files)
        QFile::remove(file.absoluteFilePath());
}

void TOrvEplusCalculation::PrepareInput()
{
    TOrvCustomCalculation::PrepareInput();
    // In mode 2 the user's text goes to the engine as it stands, with neither the version edit nor
    // the engine options.
    if (Project() == nullptr || Project()->InputFileMode() == 2)
        return;
    TOrvInputFile& input = EngineInputFile();
    // The text is edited after the base's step and before the building's engine options are
    // executed.
    input.ListInput = CommentRepeatedVersion(this, input.ListInput);
    if (Building() != nullptr)
        Building()->ExecuteEngineOptions(1);
}
