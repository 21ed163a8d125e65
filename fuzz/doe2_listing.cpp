// A DOE listing of either engine: any text is indexed into reports that lie
// within its lines, every reader reads it without raising, the messages
// and the hourly heads stay within their bounds, and the tokenizer splits every
// report's lines, by delimiters, fixed widths and header columns, into
// words and numbers that it can answer.
#include "fuzz_support.h"

#include "simulation/engines/doe2/doe2_extractor.h"
#include "simulation/engines/doe2/doe2_info.h"
#include "simulation/engines/doe2/doe2_messages.h"
#include "simulation/engines/doe2/doe2_report_hr.h"
#include "simulation/engines/doe2/doe2_simulation_report.h"
#include "simulation/model/custom_report.h"
#include "support/model_doubles.h"

#include "framework/base/string_list.h"

namespace
{

// Each instance has the same signature, so its address can be registered as the report factory of
// an engine.
template <class T> std::unique_ptr<TOrvCustomSimulationReport> MakeIndex(TOrvCustomExtractor* Extractor)
{
    return std::make_unique<T>(Extractor);
}

// The extractor of one engine's building.
struct TRun
{
    explicit TRun(TOrvCalculationType Type) : Calculation(Type) {}
    // The order of these members matters: Building takes the addresses of Project and Calculation,
    // and Extractor that of Building, so each must be declared after what it points to.
    TFakeProject Project;
    TFakeCalculation Calculation;
    TStubBuilding Building{&Project, nullptr, &Calculation};
    TOrvDoe2Extractor Extractor{&Building};
};

void CheckWords(const TOrvCustomReport& Report)
{
    // Numbers are counted among the words. PdebValue is negative exactly when the line holds no
    // number, and otherwise lies below the word count.
    FUZZ_PROMISE(Report.PnbValues() <= Report.PnbStrings());
    FUZZ_PROMISE(Report.PdebValue() < Report.PnbStrings());
    FUZZ_PROMISE((Report.PdebValue() < 0) == (Report.PnbValues() == 0));
    for (int i = 0; i < Report.PnbStrings(); ++i) {
        double value = 0;
        // Only a NaN differs from itself, so a word accepted as a number must not give one.
        if (Report.GetStringValue(i, value))
            FUZZ_PROMISE(value == value);
    }
}

// Every line of the selected report, split each way the readers split.
void Tokenize(TOrvCustomReport& Report)
{
    const int count = Report.slReport.Count();
    // Width 7 is the only one passed with a second argument of 3, and width 40 the only one with
    // the last flag set.
    for (const int width : {0, 7, 40}) {
        Report.Reset();
        int lines = 0;
        while (Report.GetLine(width, width == 7 ? 3 : 0, width == 40)) {
            CheckWords(Report);
            // Each successful GetLine must use up at least one line. The increment sits inside the
            // promise, which stops a reader that no longer advances instead of letting it loop
            // forever.
            FUZZ_PROMISE(++lines <= count);
        }
    }
    Report.Reset();
    // The first call has its flags the other way round from those in the loop, which ends only if
    // GetStrings keeps moving towards the end.
    Report.GetStrings(true, false);
    while (!Report.GetIsEof()) {
        Report.GetStrings(false, true);
        CheckWords(Report);
    }
    Report.Reset();
    // On a report of one or two lines this asks to skip past the end, and the cursor must still
    // not exceed the line count.
    Report.TrashLine(3);
    Report.GetLineOnly();
    FUZZ_PROMISE(Report.Pptr() <= count);
}

// The extractor outlives each input, so Extract has to replace whatever the previous listing left
// before the promises below can hold.
void Read(TRun& Run, const TStringList& Lines)
{
    TOrvDoe2Extractor& extractor = Run.Extractor;
    extractor.Extract(Lines, 0, QStringLiteral("fuzz.sim"), true);
    FUZZ_PROMISE(extractor.RunOK() == (extractor.ErrCode() == 0));
    const TOrvCustomSimulationReport& index = *extractor.SimReport();
    FUZZ_PROMISE(index.ReportsList.Count() == index.NamesList.Count());
    // One entry more than the lines is allowed: a text of 3 lines may list 4 reports at most.
    FUZZ_PROMISE(index.ReportsList.Count() <= Lines.Count() + 1);
    if (!index.Defined()) {
        // Without an index the error code must be 3, and nothing further is asked of the readers.
        FUZZ_PROMISE(extractor.ErrCode() == 3);
        return;
    }
    FUZZ_PROMISE(extractor.Info() && extractor.Info()->Defined());
    // Kinds count from 1, and each list may hold one line beyond MaxMessages.
    if (const TOrvDOE2messages* messages = extractor.Mess())
        for (int kind = 1; kind <= TOrvDOE2messages::KindCount; ++kind)
            FUZZ_PROMISE(messages->Messages(kind).Count() <= TOrvDOE2messages::MaxMessages + 1);

    if (const TOrvDOE2rapportHR* hr = extractor.HR()) {
        int results = 0;
        for (int section = 0; section < TOrvDOE2rapportHR::SectionCount; ++section)
            results += hr->GetNbResults(section);
        // The limit applies to the sum over the sections, not to each one.
        FUZZ_PROMISE(results <= TOrvDOE2rapportHR::MaxResults);
        FUZZ_PROMISE(hr->NbTitles() <= rHourlyReportResults::TitleCount);
        FUZZ_PROMISE(hr->Defined() || results == 0);
    }

    TOrvCustomReport report(&extractor, QString());
    const TStringList entries = index.ReportsList;
    for (const QString& entry : entries.Lines()) {
        FUZZ_PROMISE(report.GetReport(entry));
        FUZZ_PROMISE(report.slReport.Count() >= 1 && report.slReport.Count() <= Lines.Count());
        Tokenize(report);
    }
    // Names(0) is asked only of a list that has a first entry.
    const QString first = index.ReportsList.IsEmpty() ? QString() : index.ReportsList.Names(0);
    if (extractor.ListReports(first)) {
        for (int no = 0; no < extractor.ListedReportCount(); ++no)
            FUZZ_PROMISE(report.GetReport(no));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool installed = [] {
        // The factories are registered before the two static runs below are constructed, as
        // function statics are initialised in the order they are reached.
        SetSimulationReportFactory(TOrvCalculationType::ctDOE2, &MakeIndex<TOrvDoe2SimulationReport>);
        SetSimulationReportFactory(TOrvCalculationType::ctDOE22, &MakeIndex<TOrvDoe22SimulationReport>);
        return true;
    }();
    static TRun doe21(TOrvCalculationType::ctDOE2);
    static TRun doe22(TOrvCalculationType::ctDOE22);
    static_cast<void>(installed);
    TStringList lines;
    lines.SetText(fuzz::Text(data, size));
    Read(doe21, lines);
    Read(doe22, lines);
    return 0;
}
