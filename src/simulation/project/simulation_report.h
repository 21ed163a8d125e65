#pragma once

#include "framework/base/string_list.h"
#include "framework/model/orv_object.h"

#include <QString>

#include <vector>

class TOrvCustomExtractor;

// An engine's output indexed into reports by the head lines that open
// them. Each entry of ReportsList is "id=line" (the index of the report's
// first line in slFile) and NamesList holds its display name; selecting an
// entry copies its lines into Report. The engines' subclasses give the
// head patterns (Title) and how many lines end a report before the next
// head.
class TOrvCustomSimulationReport : public TOrvObject
{
public:
    explicit TOrvCustomSimulationReport(TOrvCustomExtractor* cExtractor = nullptr);

    // Empties every list but Title, and the selected report's name; the
    // index is then not defined.
    void Clear();
    // Indexes slFile. Defined when it has more than one line and a head.
    void Execute() override;
    // Selects the report of an id (the first entry of that id, compared
    // without regard to case) or of a whole "id=line" entry; false, nothing
    // changed, when there is none.
    bool GetReport(const QString& cName);
    // Selects entry no of ListeRap.
    bool GetReport(int no);
    // ListeRap := the entries of that id, in file order; false when none.
    bool GetListe(const QString& Name);
    // The same entries in a list of their own.
    TStringList GetListeSL(const QString& Name) const;

    bool Defined() const { return FDefined; }
    int OfsBeg() const { return FOfsBeg; }
    void SetOfsBeg(int Value) { FOfsBeg = Value; }
    int OfsEnd() const { return FOfsEnd; }
    void SetOfsEnd(int Value) { FOfsEnd = Value; }
    const QString& ReportName() const { return FReportName; }
    // The line three lines above the selected report's first line.
    const QString& InfoReport() const { return FInfoReport; }
    TOrvCustomExtractor* Extractor() const { return FExtractor; }

    TStringList Title;
    TStringList slFile;
    TStringList ReportsList;
    TStringList NamesList;
    TStringList ListeRap;
    TStringList Report;

protected:
    // For the engines whose index is not made of heads.
    void SetDefined(bool Value) { FDefined = Value; }

private:
    void Index();
    void AddEntry(int TitleNo, int Line, QStringView Trimmed);
    QString EntryName(int TitleNo, int Line);
    int EntryLine(int Entry) const;
    bool Select(int Entry);
    TStringList Listed(const QString& Name, std::vector<int>& Entries) const;

    bool FDefined = false;
    int FOfsBeg = 0;
    int FOfsEnd = 1;
    TOrvCustomExtractor* FExtractor = nullptr;
    QString FReportName;
    QString FInfoReport;
    // Where each entry of ListeRap stands in ReportsList.
    std::vector<int> FListed;
    // The hourly data file of the heads met so far, named by the hourly heads.
    QString FHourlyTag;
};
