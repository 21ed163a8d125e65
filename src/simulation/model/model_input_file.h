#pragma once

#include "framework/template/input_file.h"
#include "simulation/model/sim_enums.h"

class IOrvCalculation;

// The input-file generator of the simulation model: the template engine
// over a library, into which the model objects write their values and
// sections, bound to the calculation it serves. Each calculation type reads
// its own library sections (under its section prefix) and comments its
// lines with its own delimiter; schedules and curves that the library does
// not hold in the engine's form are handed to the calculation to write.
class TOrvInputFile : public TOrvCustomInputFile
{
public:
    explicit TOrvInputFile(const QString& FileName = QString());
    // Serves Calculation (not owned; may be none), initialized for it.
    explicit TOrvInputFile(IOrvCalculation* Calculation);

    IOrvCalculation* Calculation() const { return FCalculation; }
    // A calculation that goes unbinds itself.
    void SetCalculation(IOrvCalculation* Value) { FCalculation = Value; }

    // Section prefix and comment delimiter of a calculation type.
    static QString SectionPrefix(TOrvCalculationType Type);
    static QChar CommentDelimiter(TOrvCalculationType Type);

    // For its calculation: the type's prefix and delimiter, the file named
    // after the calculation's building file with its input extension, and
    // the totals cleared. Without a calculation: those of an undefined type
    // and no file name.
    void InitAll();
    void InitAll(IOrvCalculation* cCalculation, const QString& cFileName, bool ClearTot, QChar cDelimiter,
                 const QString& cPrefixSection);
    using TOrvCustomInputFile::InitAll;

    // The library holds the section under the prefix of the calculation.
    bool SectionPfxExists(const QString& SectName) const;

    // A schedule the library lacks in the engine's form goes to the
    // calculation with the expanded plain section.
    using TOrvCustomInputFile::AddSchedulePP;
    void AddSchedulePP(const QString& field, const QString& name, const QString& section) override;
    void AddSchedules() override;
    void AddCurves() override;

    // The library schedules of a type as "identifier=title" lines, sorted:
    // sections named "SY-" + identifier + "-" + Tag (8 characters), the
    // reserved identifier "AM" left out; the title is the text after the
    // first line starting with "$" (at most 80 characters), "?" without one.
    TStringList GetScheduleList(const QString& Tag) const;
    virtual TStringList GetScheduleList(TOrvScheduleType TypeOf) const;
    TStringList GetScheduleList(TOrvScheduleTypeTarvik TypeOf) const;

protected:
    IOrvCalculation* FCalculation = nullptr;
};
