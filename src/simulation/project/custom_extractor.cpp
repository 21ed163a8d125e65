/*
 * Keeps, per engine type, the functions that build a report index and an extractor, and runs the
 * reading of an engine's output. Extract stores the mode and file name, clears the old reports,
 * fills the index with the listing and, on request, calls the virtual Execute. Failures gather as
 * bits in FErrCode. Without an index the report queries answer with false, zero or an empty value.
 */
#include "simulation/project/custom_extractor.h"

#include "framework/logging/log_routines.h"
#include "simulation/model/calculation_face.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/doe2_vocabulary.h"
#include "simulation/project/project_tables.h"
#include "simulation/project/simulation_report.h"

#include <QFileInfo>

namespace
{

// Built at first use, so a factory can be installed while other static objects are still being
// constructed.
TOrvEngineMakers<TOrvSimulationReportFactory>& SimulationReportFactories()
{
    static TOrvEngineMakers<TOrvSimulationReportFactory> factories;
    return factories;
}

TOrvEngineMakers<TOrvExtractorFactory>& ExtractorFactories()
{
    static TOrvEngineMakers<TOrvExtractorFactory> factories;
    return factories;
}

const TStringList& NoListing()
{
    static const TStringList none;
    return none;
}

}  // namespace

void SetSimulationReportFactory(TOrvCalculationType Type, TOrvSimulationReportFactory Factory)
{
    SimulationReportFactories().Set(Type, Factory);
}

TOrvSimulationReportFactory SimulationReportFactory(TOrvCalculationType Type)
{
    return SimulationReportFactories().Get(Type);
}

void SetExtractorFactory(TOrvCalculationType Type, TOrvExtractorFactory Factory)
{
    ExtractorFactories().Set(Type, Factory);
}

TOrvExtractorFactory ExtractorFactory(TOrvCalculationType Type)
{
    return ExtractorFactories().Get(Type);
}

TOrvCustomExtractor::TOrvCustomExtractor(TOrvCustomBuilding* cBuilding, const QString& cSimFile)
    : FSimFile(cSimFile), FBuilding(cBuilding)
{
    // The engine type is read once, here, so the report factories must be installed and the
    // building's calculation set before an extractor is built.
    if (const TOrvSimulationReportFactory factory = SimulationReportFactory(TypeOfCalc())) {
        FSimReport = factory(this);
    }
}

// Defined here because deleting FSimReport needs the full report type, which the header only
// declares.
TOrvCustomExtractor::~TOrvCustomExtractor() = default;

TOrvCalculationType TOrvCustomExtractor::TypeOfCalc() const
{
    const IOrvCalculation* calculation = FBuilding ? FBuilding->Calculation() : nullptr;
    return calculation ? calculation->TypeOf() : TOrvCalculationType::ctUndefined;
}

void TOrvCustomExtractor::Clear()
{
    if (FSimReport) {
        FSimReport->Clear();
    }
    // Pure virtual in this class, so Clear must not be reached from the constructor or destructor.
    FreeReports();
}

void TOrvCustomExtractor::Extract(const TStringList& sFile, int cMode, const QString& cFileName,
                                  bool GoExecute)
{
    // Set before the index and the reading run, so that both can use the new mode and file name.
    Fmode = cMode;
    FSimFile = cFileName;
    Clear();
    if (FSimReport) {
        FSimReport->slFile = sFile;
        FSimReport->Execute();
    }
    if (GoExecute) {
        Execute();
    }
}

void TOrvCustomExtractor::Extract(const QString& cFileName, int cMode, bool GoExecute)
{
    const QFileInfo file(cFileName);
    if (!file.exists()) {
        // A missing file changes nothing: the mode, the old reports and the error bits stay as
        // they were.
        return;
    }
    TStringList lines;
    if (file.size() > MaxListingBytes) {
        // Left empty, the index is not defined and the reading says so.
        LogAddToLog(QStringLiteral("Listing trop volumineux (%1 Mo)").arg(file.size() / (1024 * 1024)),
                    TKestoMsgType::kmtError, TKestoMsgLevel::kmlEndUserLevel);
    } else {
        lines.LoadFromFile(cFileName);
    }
    Extract(lines, cMode, cFileName, GoExecute);
}

void TOrvCustomExtractor::Extract(int cMode)
{
    Fmode = cMode;
    FSimFile.clear();
    Clear();
    Execute();
}

void TOrvCustomExtractor::Extract()
{
    Extract(FSimFile, Fmode, false);
}

void TOrvCustomExtractor::Execute()
{
    FDefined = false;
    // An override must add its own bits after calling this, or they are lost here.
    FErrCode = 0;
    AddErr(1, FSimReport && FSimReport->Defined());
}

void TOrvCustomExtractor::AddErr(int idx, bool etaOK)
{
    // A bit, not a sum: a report counted twice must not carry into the next.
    if (!etaOK && idx >= 0 && idx < 31) {
        // Index 1 sets 2 and index 3 sets 8. The bound of 31 keeps the shift out of the sign bit
        // of int.
        FErrCode |= 1 << idx;
    }
}

QString TOrvCustomExtractor::ErrMsg() const
{
    QString text;
    for (int bit = 0; bit < Doe2ReportNameCount; ++bit) {
        // With FErrCode 5, bits 0 and 2 are set, so the first and third names are joined.
        if (FErrCode & (1 << bit)) {
            text += Doe2ReportNames[static_cast<std::size_t>(bit)];
            text += u' ';
        }
    }
    return text;
}

bool TOrvCustomExtractor::SelectReport(const QString& Name, TStringList& Lines)
{
    // On failure Lines keeps what the caller had in it.
    if (!FSimReport || !FSimReport->GetReport(Name)) {
        return false;
    }
    Lines = FSimReport->Report;
    return true;
}

bool TOrvCustomExtractor::ListReports(const QString& Name)
{
    return FSimReport && FSimReport->GetListe(Name);
}

bool TOrvCustomExtractor::SelectListedReport(int No, TStringList& Lines)
{
    if (!FSimReport || !FSimReport->GetReport(No)) {
        return false;
    }
    Lines = FSimReport->Report;
    return true;
}

int TOrvCustomExtractor::ListedReportCount() const
{
    return FSimReport ? FSimReport->ListeRap.Count() : 0;
}

QString TOrvCustomExtractor::SelectedReportName() const
{
    return FSimReport ? FSimReport->ReportName() : QString();
}

QString TOrvCustomExtractor::SelectedReportInfo() const
{
    return FSimReport ? FSimReport->InfoReport() : QString();
}

const TStringList& TOrvCustomExtractor::Listing() const
{
    // A reference to the index's own lines, so its content changes with the next Extract.
    return FSimReport ? FSimReport->slFile : NoListing();
}
