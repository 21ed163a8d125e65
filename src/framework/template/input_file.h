#pragma once

#include "framework/base/string_list.h"
#include "framework/model/orv_object.h"
#include "framework/template/library_sections.h"
#include "framework/template/tag_handler.h"
#include "framework/template/tag_value_list.h"

#include <QChar>
#include <QIODevice>
#include <QSet>
#include <QString>
#include <QStringList>

// Told, in order, of what a generator writes: each value, each section
// added, each schedule and curve noted. A generator has none unless one is
// set (tests that compare a model's writing with a golden text set one).
class IOrvInputFileObserver
{
public:
    virtual ~IOrvInputFileObserver() = default;
    virtual void ValueWritten(const QString& Field, const QString& Value) = 0;
    virtual void SectionAdded(const QString& SectionName) = 0;
    virtual void ScheduleNoted(const QString& Name) = 0;
    virtual void CurveNoted(const QString& Name) = 0;
};

// A library of text sections turned into a generated text file.
//
// As a library reader it holds a library text whose sections start at heads
// "[==name==]" (first kind) or "{==name==}" (second kind); a second-kind
// section may hold a whole library of first-kind sections and the reverse.
// Sections are read as lines, as one text, merged by key, or from a
// sub-library.
//
// As a generator it holds a value list that template tags read and write,
// adds library sections to its output one after the other, each expanded
// by the full tag language (TTagHandler) with this object as its library
// owner and tag parameters keeping their double quotes, writes every
// schedule and curve named on the way once, collects their totals across
// files, aligns and saves the output.
//
// Section names are matched without regard to case; when a name is used
// twice the first head wins.
class TOrvCustomInputFile : public TOrvObject0, private ITagLibraryOwner
{
public:
    // Loads the library file when FileName is not empty. A derived class
    // whose own loadLib differs calls it after construction.
    explicit TOrvCustomInputFile(const QString& FileName = QString());
    ~TOrvCustomInputFile() override;

    // Library ---------------------------------------------------------------
    // Loads the library file when it exists (a byte-order mark names its
    // encoding, otherwise Windows-1252); the indexes are rebuilt in every
    // case, and a missing file leaves the library text as it was.
    virtual void loadLib(const QString& FileName);
    void loadLib(QIODevice& LibStream);
    void loadLib(const TStringList& Tsl);
    void InitIndexLib();
    // Appends a library whose first-kind sections are named with
    // cPrefixSection before their names; PrefixSection becomes cPrefixSection.
    // Its second-kind heads are not indexed.
    void AddLib(QIODevice& LibStream, const QString& cPrefixSection);
    void AddLib(const TStringList& sl, const QString& cPrefixSection);
    const TStringList& Library() const { return listLib; }
    // The first-kind heads of the library, in file order.
    const TLibrarySectionIndex& LibraryIndex() const { return indexLib; }

    // Section access (names without prefix) ---------------------------------
    bool SectionExists(const QString& SectionName) const;
    TStringList GetStrings(const QString& SectionName) const;
    TStringList GetStrings2(const QString& SectionName) const;
    // The first section's lines, then each further section merged in by key
    // (text before the first "="): a present key takes the new value, or is
    // deleted by an empty one; other lines are appended.
    TStringList GetStrings(const QStringList& SectionNames) const;
    // First-kind section SectionName2 of the library held in the second-kind
    // section SectionName1.
    TStringList GetStrings(const QString& SectionName1, const QString& SectionName2) const;
    QString GetSection(const QString& SectionName1, const QString& SectionName2) const;
    void SetStrings(TStringList& sl, const QString& SectionName) const;
    void SetStrings2(TStringList& sl, const QString& SectionName) const;
    // The section's lines, each cut before its first "//".
    TStringList GetLines(const QString& SectionName) const;
    // The section as one text: lines joined with CR LF; without a delimiter
    // lines blank after trimming are left out, except the first line. A
    // missing section gives: Section "name" ??? ***
    QString GetSection(const QString& SectionName) const;
    // GetSection expanded; without a delimiter empty lines are then removed.
    QString GetSectionPP(const QString& SectionName);

    // Values ----------------------------------------------------------------
    // Nothing for an empty Field; otherwise the line of Field moves to the
    // end of the value list with the new value.
    void addText(const QString& Field, const QString& value);
    void addValue(const QString& Field, const QString& value);  // value "." suf
    void addValue(const QString& Field, const char* value) { addValue(Field, QString::fromUtf8(value)); }
    void addValue(const QString& field, double value);  // 8 significant digits
    void addValue(const QString& field, int value);
    void addValue(const QString& field, double value, int digits);  // exactly digits decimals
    void addValue(const QString& field, bool value);                // "1" / "0"
    void addValue(const QString& field, bool value, const QString& sT, const QString& sF);
    void clear() { ListVal.Clear(); }

    // Output ----------------------------------------------------------------
    // Records SectionName as added, expands the section PrefixSection +
    // SectionName and appends its lines; returns them, each followed by CR LF.
    // Without Trimm every run of blank lines becomes one blank line; with it
    // blank lines between the first and the last line are deleted.
    // Expanding a section raises ETemplateExpansionError when its sections
    // load each other without end or it passes the expansion budget; an
    // expansion stopped by any error adds nothing to the output.
    QString AddSection(const QString& SectionName, bool Trimm);
    TStringList AddSectionSL(const QString& SectionName, bool Trimm);
    const TExpansionBudget& ExpansionBudget() const { return PP.Budget(); }
    void SetExpansionBudget(const TExpansionBudget& value) { PP.SetBudget(value); }
    QString AddSectionTrim(const QString& SectionName) { return AddSection(SectionName, true); }
    void addSectionOnce(const QString& SectionName);
    void addSectionCond(const QString& SectionName, bool LoadOnce);
    // A given text expanded into the output like a section (nothing recorded).
    QString AddSectionString(const QString& sLines);
    QString AddSection(const TStringList& SectionLines);
    // TrimMode 0: runs of blank lines become one; 1: inner blank lines go.
    TStringList AddStringSL(const QString& sLines, int TrimMode);
    void AddStrings(const TStringList& sl) { ListInput.AddStrings(sl); }
    const TStringList& SectionsAdded() const { return ListSECTinput; }

    // Schedules and curves --------------------------------------------------
    void AddSchedule(const QString& field, const QString& name, bool addTotal);
    // Schedule named: first two characters of field, "-", idx, "-", last two.
    void AddScheduleIdx(const QString& field, const QString& idx, bool addTotal);
    void AddCurve(const QString& field, const QString& name);
    void AddSchedule2(const QString& field, const QString& name, const QString& schedule);
    void AddSchedulePP(const QString& field, const QString& name) { AddSchedulePP(field, name, name); }
    virtual void AddSchedulePP(const QString& field, const QString& name, const QString& section);
    // Writes the pending schedules and curves once, then the text schedules.
    void addList();
    virtual void AddSchedules();
    virtual void AddCurves();

    // Totals ----------------------------------------------------------------
    void AddScheduleTot(const QString& name, const QString& sectionGra, const QString& SectionTxt);
    void AddScheduleTot(const QString& name, const QString& section)
    {
        AddScheduleTot(name, section, QString());
    }
    void AddScheduleTot(const QString& name);
    void AddCurveTot(const QString& name, const QString& section);
    void AddCurveTot(const QString& name);
    // Writes cFileName followed by "si", "ss", "st", "ci" and "ct", each
    // with ".txt". Raises EOrvException when a file cannot be written.
    void SaveTot(const QString& cFileName) const;

    // Life cycle of one generated file --------------------------------------
    void InitAll(const QString& cFileName, const QString& cPrefixSection, QChar cDelimiter, bool ClearTot);
    void clearAll();
    void clearCS();
    // With a delimiter set, lines holding it (not first) are padded so that
    // their delimiters line up.
    void Align(TStringList& sl) const;
    // Aligns the output and writes it to FileName: Windows-1252, no
    // byte-order mark, CR LF. Raises EOrvException when it cannot be written.
    void save();

    // Expands a text with this object's values and library.
    QString Expand(const QString& text) { return PP.Expand(text); }

    // Not owned; nullptr for none.
    IOrvInputFileObserver* Observer() const { return FObserver; }
    void SetObserver(IOrvInputFileObserver* Value) { FObserver = Value; }

    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& value) { FFileName = value; }
    const QString& LibFileName() const { return FLibFileName; }
    int suf() const { return Fsuf; }
    void Setsuf(int value) { Fsuf = value; }
    const QString& PrefixSection() const { return FPrefixSection; }
    void SetPrefixSection(const QString& value) { FPrefixSection = value; }
    QChar Delimiter() const { return FDelimiter; }  // null: none
    void SetDelimiter(QChar value) { FDelimiter = value; }

    TTagValueList ListVal;
    TStringList ListInput;
    TStringList ListSCH, ListSCHinput;
    TStringList ListSCH2, ListSCH2input;
    TStringList ListCRV, ListCRVinput;
    TStringList ListSCHtotIdx, ListSCHtotGra, ListSCHtotTxt;
    TStringList ListCrvtotIdx, ListCRVtot;

protected:
    // For an editor of the library text; it rebuilds the indexes after.
    TStringList& EditableLibrary() { return listLib; }

    QString FFileName;
    QString FLibFileName;
    int Fsuf = 0;
    QString FPrefixSection;
    QChar FDelimiter;
    TTagHandler PP;

private:
    QString TagSectionText(const QString& name, bool withPrefix) override;
    void TagAddSectionOnce(const QString& name) override;
    void TagAddOutputLine(const QString& line) override;

    // addText of a figure made on the stack: copied into the room of the
    // value it replaces.
    void AddFigure(const QString& Field, QStringView value);
    void RecordSection(const QString& SectionName);
    TStringList ExpandSectionSL(const QString& SectionName, bool Trimm);
    // Splits expanded pieces (joined by CR LF) into lines, drops empty and
    // blank lines as AddStringSL says and appends the rest to the output.
    TStringList AddOutput(const QStringList& pieces, int TrimMode);
    TStringList SectionLines(const TLibrarySectionIndex& index, const QString& SectionName) const;

    TStringList listLib;
    TLibrarySectionIndex indexLib;
    TLibrarySectionIndex indexLib2;
    TStringList ListSECTinput;
    QSet<detail::TCaseInsensitiveKey> FSectionsAdded;
    IOrvInputFileObserver* FObserver = nullptr;
};
