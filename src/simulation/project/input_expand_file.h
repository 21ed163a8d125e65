#pragma once

#include "framework/template/expand_file.h"
#include "simulation/model/expand_sections.h"

class TOrvCustomCalculation;
class TOrvCustomBuilding;

// An engine input text bound to the calculation that writes it: its blocks
// come from sections of the engine library, named with the calculation's
// section prefix ("EP." for EnergyPlus, "22." for DOE-2.2, none for DOE-2).
// A missing library section is no error: the section operations then do
// nothing and answer false. A deleted block is commented out with "$".
//
// This class indexes with the plain block grammar; each engine's grammar
// derives from it and indexes in its own constructor.
class TOrvInputExpandFile : public TOrvCustomExpandFile, public IOrvExpandSections
{
public:
    TOrvCustomExpandFile& ExpandFile() override { return *this; }
    // An empty file.
    explicit TOrvInputExpandFile(TOrvCustomCalculation* cCalculation);
    // The file's lines when it exists, else none; the file keeps the name.
    TOrvInputExpandFile(TOrvCustomCalculation* cCalculation, const QString& cFileName);
    TOrvInputExpandFile(TOrvCustomCalculation* cCalculation, const TStringList& cStrings);

    TOrvCustomCalculation* Calculation() const { return FCalculation; }
    // The building the file belongs to (not owned); none until set.
    TOrvCustomBuilding* Building() const { return FBuilding; }
    void SetBuilding(TOrvCustomBuilding* Value) { FBuilding = Value; }

    // The section's lines as a new current block (no number): unless
    // NoTitle, the first non-blank line is the block's head, read by the
    // grammar and not kept; blank lines are left out.
    bool GetSection(const QString& SectionName, bool NoTitle);
    // GetSection without a head, its template tags expanded.
    bool GetSectionPP(const QString& SectionName);
    // GetSection, then the block appended to the file.
    bool AddSection(const QString& SectionName, bool NoTitle);
    // The section's non-blank lines appended to the current block.
    bool AppendSection(const QString& SectionName);
    // An empty line and the section's lines as they stand appended to the
    // file.
    bool AddStrings(const QString& SectionName);
    // An empty line and the section's lines, tags expanded, appended to the
    // file; without their blank lines when Trimm.
    bool AddStringsPP(const QString& SectionName, bool Trimm) override;

protected:
    // Binds the calculation without indexing: the derived grammar's own
    // constructor does.
    struct TUnindexed
    {};
    TOrvInputExpandFile(TOrvCustomCalculation* cCalculation, TUnindexed);

private:
    // The lines of the library section prefix + SectionName; false when the
    // library has no such section.
    bool SectionLines(const QString& SectionName, TStringList& Lines) const;

    TOrvCustomCalculation* FCalculation;
    TOrvCustomBuilding* FBuilding = nullptr;
};
