#pragma once

#include "framework/base/sim_types.h"
#include "framework/base/string_list.h"
#include "framework/model/orv_object.h"
#include "simulation/model/report_source.h"
#include "simulation/model/results_faces.h"

#include <QString>

#include <memory>

class TOrvCustomBuilding;
class TOrvCustomExtractor;
class TOrvCustomReport;
class TOrvCustomSimulationReport;

// What an engine gives its extractor to index its output; the engine
// layer installs one per engine type that has a listing.
using TOrvSimulationReportFactory = std::unique_ptr<TOrvCustomSimulationReport> (*)(TOrvCustomExtractor*);
void SetSimulationReportFactory(TOrvCalculationType Type, TOrvSimulationReportFactory Factory);
TOrvSimulationReportFactory SimulationReportFactory(TOrvCalculationType Type);

// The extractor of a building of each engine type, which the engine layer
// installs.
using TOrvExtractorFactory = std::unique_ptr<TOrvCustomExtractor> (*)(TOrvCustomBuilding*);
void SetExtractorFactory(TOrvCalculationType Type, TOrvExtractorFactory Factory);
TOrvExtractorFactory ExtractorFactory(TOrvCalculationType Type);

// The reader of a building's engine output after a run: it indexes the
// output into reports and keeps one error bit per report that its engine's
// extractor could not read (bit 0 the extraction as a whole, bit 1 the
// index). The run is good when no bit is set.
class TOrvCustomExtractor : public TOrvObject, public IOrvReportSource, public IOrvExtractor
{
public:
    // A listing this large is not loaded: it is no engine output.
    static constexpr qint64 MaxListingBytes = qint64(512) * 1024 * 1024;

    TOrvCustomExtractor(TOrvCustomBuilding* cBuilding, const QString& cSimFile);
    explicit TOrvCustomExtractor(TOrvCustomBuilding* cBuilding) : TOrvCustomExtractor(cBuilding, QString()) {}
    ~TOrvCustomExtractor() override;

    // Indexes the lines of the output named cFileName for the mode, and
    // reads it when GoExecute is set.
    void Extract(const TStringList& sFile, int cMode, const QString& cFileName, bool GoExecute);
    // The same with the lines of the file, when it exists.
    void Extract(const QString& cFileName, int cMode, bool GoExecute);
    // For extractors that read other files than one listing: no output,
    // the reading runs.
    void Extract(int cMode);
    // The output file again, for the mode, without reading it.
    void Extract();

    // Clears the errors; bit 1 when the index is not defined. The engines'
    // extractors read their reports after it.
    void Execute() override;
    // Frees every report reader of the engine.
    virtual void FreeReports() = 0;

    // Sets bit idx when etaOK is false.
    void AddErr(int idx, bool etaOK);
    static bool ReportExists(const TOrvCustomReport* Report) { return Report != nullptr; }

    int ErrCode() const override { return FErrCode; }
    bool RunOK() const override { return FErrCode == 0; }
    // The names of the set bits, each followed by a blank; bits past the
    // named ones count for RunOK only.
    QString ErrMsg() const;

    TOrvCustomSimulationReport* SimReport() const { return FSimReport.get(); }
    TOrvCustomBuilding* Building() const { return FBuilding; }
    int Mode() const { return Fmode; }
    void SetMode(int Value) { Fmode = Value; }
    bool Defined() const { return FDefined; }
    const QString& SimFile() const { return FSimFile; }
    void SetSimFile(const QString& Value) { FSimFile = Value; }

    // The report source of the readers.
    TOrvCalculationType TypeOfCalc() const override;
    bool SelectReport(const QString& Name, TStringList& Lines) override;
    bool ListReports(const QString& Name) override;
    bool SelectListedReport(int No, TStringList& Lines) override;
    int ListedReportCount() const override;
    QString SelectedReportName() const override;
    QString SelectedReportInfo() const override;
    const TStringList& Listing() const override;

protected:
    void SetDefined(bool Value) { FDefined = Value; }

private:
    void Clear();

    int FErrCode = 0;
    bool FDefined = false;
    QString FSimFile;
    int Fmode = 0;
    std::unique_ptr<TOrvCustomSimulationReport> FSimReport;
    TOrvCustomBuilding* FBuilding = nullptr;
};
