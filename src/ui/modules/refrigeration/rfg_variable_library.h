#pragma once

#include "framework/base/string_list.h"

#include <QString>

#include <memory>

class TOrvCustomInputFile;

// The variable library ("varlib.txt" in the program folder) as far as the
// refrigeration diagram reads it: the default variables of a new component
// and the shared caption list. It stands in for the engines' loader until
// that loader exists; a missing file reads as an empty library.
class TOrvRfgVarLibrary
{
public:
    TOrvRfgVarLibrary();
    explicit TOrvRfgVarLibrary(const TStringList& Text);
    ~TOrvRfgVarLibrary();
    TOrvRfgVarLibrary(const TOrvRfgVarLibrary&) = delete;
    TOrvRfgVarLibrary& operator=(const TOrvRfgVarLibrary&) = delete;

    // The lines of a section; empty when it is missing.
    TStringList GetStrings(const QString& SectionName) const;
    // The lines of a section, each cut before its first "//".
    TStringList GetLines(const QString& SectionName) const;

    // The caption list shared by the diagrams, with whether it was loaded.
    bool CaptionsLoaded() const { return FCaptionsLoaded; }
    const TStringList& Captions() const { return FCaptions; }
    // Loads the captions of the interface language ("V.STRG-F" or
    // "V.STRG-E") unless they are loaded already.
    void LoadCaptionsWhenMissing();

private:
    std::unique_ptr<TOrvCustomInputFile> FFile;
    TStringList FCaptions;
    bool FCaptionsLoaded = false;
};

// The library, read from the program folder at first use.
TOrvRfgVarLibrary& RfgVarLibrary();
// Replaces it (tests); nullptr makes the next use read the file again.
void SetRfgVarLibrary(std::unique_ptr<TOrvRfgVarLibrary> Value);
