/*
 * Reads the report files of an EnergyPlus pass, as the mode asks, and hands out the readers that
 * hold them. Execute makes the comma-separated readers through ReadFile, where each names its own
 * file and parses its lines, and makes the three summary readers only once ExtractFile has indexed
 * the tabular report. The const accessors go through IfDefined, so a report that was not asked for
 * or could not be read comes back as null.
 */
#include "simulation/engines/energyplus/eplus_extractor.h"

#include "simulation/engines/energyplus/eplus_report_eio.h"
#include "simulation/engines/energyplus/eplus_report_meter.h"
#include "simulation/engines/energyplus/eplus_report_results.h"
#include "simulation/engines/energyplus/eplus_report_tabular.h"
#include "simulation/model/custom_building.h"
#include "simulation/project/simulation_report.h"

#include <QFileInfo>

namespace
{

template <class T> const T* IfDefined(const std::unique_ptr<T>& Report)
{
    // A reader exists even when its file could not be read, so the pointer alone proves nothing
    // and Defined decides.
    return Report && Report->Defined() ? Report.get() : nullptr;
}

// A reader of a comma-separated report file, made and given its lines.
template <class T, class... Args> std::unique_ptr<T> ReadFile(TOrvEplusExtractor& Extractor, Args... Suffix)
{
    // The reader comes before its file because it is what knows the file name. It is returned in
    // either case, but Read runs only when the lines were loaded.
    auto reader = std::make_unique<T>(&Extractor, Suffix...);
    TEplusReportLines file;
    if (ReadEplusReportLines(reader->GetFileName(), true, file))
        reader->Read(file);
    return reader;
}

}  // namespace

TOrvEplusExtractor::TOrvEplusExtractor(TOrvCustomBuilding* Building) : TOrvCustomExtractor(Building) {}

TOrvEplusExtractor::~TOrvEplusExtractor() = default;

void TOrvEplusExtractor::Execute()
{
    TOrvCustomExtractor::Execute();
    const int mode = Mode();
    if (mode == 0 || mode == 1)
        FEio = ReadFile<TOrvEplusExEioReport>(*this);
    if (mode == 1 || mode == 2)
        FMeter = ReadFile<TOrvEplusMeterReport>(*this);
    if (mode == 1) {
        FRes = ReadFile<TOrvEplusResultsReport>(*this, QString());
        FResM = ReadFile<TOrvEplusResultsReport>(*this, QStringLiteral("Meter"));
    }
    // The building is tested before its file name is used, and a tabular report that cannot be
    // indexed leaves the summary readers unmade.
    if ((mode == 1 || mode == 2) && Building() &&
        ExtractFile(Building()->GetFileName() + QStringLiteral("table.tab"))) {
        FAbup = std::make_unique<TOrvEplusAbupReport>(this);
        FSysSum = std::make_unique<TOrvEplusSysSumReport>(this);
        FEquSum = std::make_unique<TOrvEplusEquipSumReport>(this);
    }
    // Set whichever files were found; each accessor answers for its own report.
    SetDefined(true);
}

void TOrvEplusExtractor::FreeReports()
{
    FMeter.reset();
    FRes.reset();
    FResM.reset();
    FAbup.reset();
    FSysSum.reset();
    FEquSum.reset();
    FEio.reset();
}

bool TOrvEplusExtractor::ExtractFile(const QString& FileName)
{
    SetSimFile(FileName);
    TOrvCustomSimulationReport* index = SimReport();
    if (!index)
        return false;
    // Cleared before the file is looked at, so a missing or unreadable report leaves an empty
    // index instead of the previous report's content.
    index->Clear();
    const QFileInfo file(FileName);
    if (!file.isFile())
        return false;
    TEplusReportLines lines;
    if (!ReadEplusReportLines(FileName, false, lines))
        return false;
    QStringList text;
    text.reserve(qsizetype(lines.Lines.size()));
    // The lines are views, so each is copied into a string of its own before the index takes them.
    for (const std::string_view line : lines.Lines)
        text.append(QString::fromUtf8(line.data(), qsizetype(line.size())));
    index->slFile = TStringList(text);
    index->Execute();
    return true;
}

const TOrvEplusMeterReport* TOrvEplusExtractor::Meter() const
{
    return IfDefined(FMeter);
}

const TOrvEplusResultsReport* TOrvEplusExtractor::Res() const
{
    return IfDefined(FRes);
}

const TOrvEplusResultsReport* TOrvEplusExtractor::ResM() const
{
    return IfDefined(FResM);
}

const TOrvEplusAbupReport* TOrvEplusExtractor::Abup() const
{
    return IfDefined(FAbup);
}

const TOrvEplusSysSumReport* TOrvEplusExtractor::SysSum() const
{
    return IfDefined(FSysSum);
}

const TOrvEplusExEioReport* TOrvEplusExtractor::Eio() const
{
    return IfDefined(FEio);
}

const TOrvEplusEquipSumReport* TOrvEplusExtractor::EquSum() const
{
    return IfDefined(FEquSum);
}
