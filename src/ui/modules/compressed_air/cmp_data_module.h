#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <set>

// One look of the compressed-air grids and edits: colours as "#RRGGBB"
// (empty: left as it is) and boldness.
struct TCmpLook
{
    QString Background;
    QString Text;
    bool Bold = false;
};

// A numeric edit's formats: what it shows and what it edits.
struct TCmpEditFormat
{
    QString DisplayFormat;
    QString EditFormat;
};

// The looks, formats and caption lookup shared by the compressed-air page
// and its calculation form; one per run through CompAirDM().
class TCompAirDM
{
public:
    // Reads line n of the compressed-air caption list ("name" or "name=unit").
    using TCaptionReader = std::function<QString(int n)>;

    TCompAirDM();
    explicit TCompAirDM(TCaptionReader Reader);

    // The look of a named style ("cxStyle1" ... "cxStyleCellNonEnabled");
    // an empty look for an unknown name. Content and row looks follow the lock.
    TCmpLook Look(const QString& Name) const;
    // Editable content: #FFFFCC, or #BFCDDB while locked.
    QString ContentColor() const;
    void SetLocked(bool Value) { FLocked = Value; }
    bool Locked() const { return FLocked; }

    // "erSpinItemFloatD0" .. "D2"; empty formats for another name.
    static TCmpEditFormat EditFormat(const QString& Name);

    QString CaptionLine(int IdxComStr) const;
    // The name part (before "=") of a caption line, or the whole line.
    QString GetCorrectCmpStringName(int IdxComStr) const;
    // The unit part (after "=") of a caption line; empty without one.
    QString GetCmpStringUnit(int IdxComStr) const;
    // True the first time a missing line is noted, so that it is told once.
    bool NoteMissingLine(int IdxComStr) { return FMissingLines.insert(IdxComStr).second; }

private:
    TCaptionReader FReader;
    bool FLocked = false;
    std::set<int> FMissingLines;
};

// The one data module of the run, made on first use.
TCompAirDM& CompAirDM();

// Replaces the data module for the scope (tests), then puts back the one before.
class TCompAirDMScope
{
public:
    explicit TCompAirDMScope(std::unique_ptr<TCompAirDM> Module);
    ~TCompAirDMScope();
    TCompAirDMScope(const TCompAirDMScope&) = delete;
    TCompAirDMScope& operator=(const TCompAirDMScope&) = delete;

private:
    std::unique_ptr<TCompAirDM> FPrevious;
};

// Caption parts of a line "name=unit": the name, and the unit in brackets
// ("[cfm]", empty without a unit).
QString CmpCaptionName(const QString& Line);
QString CmpCaptionUnit(const QString& Line);
// A column heading: the name, a line break and the bracketed unit (the name
// alone without a unit).
QString CmpColumnCaption(const QString& Line);

// A value held within the form's bounds: below Low gives Low, above High
// gives High; 0 stays 0 when ZeroAllowed. NaN falls back to Low.
double ClampValue(double Value, double Low, double High, bool ZeroAllowed);
