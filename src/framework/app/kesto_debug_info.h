#pragma once

#include "framework/base/string_list.h"

#include <QString>
#include <QStringList>

#include <functional>

// Collects the identification text of every part of the program that
// registers one and, when debugging is on, writes them to
// "KestoDebug.Output" (Windows-1252, one per line, in registration order) at
// the end of the run. Debugging is on when "KestoDebug.ini" lies in the
// program folder or the switch "/KDPATH[:folder]" is given.
class TKestoDebugInfo
{
public:
    using TErrorReport = std::function<void(const QString&)>;

    // Reads the program folder and the arguments (program name excluded).
    // "/KDPATH" is compared on its first seven characters, letter case
    // ignored ("-KDPATH" is not recognised); ":folder" after it names the
    // output folder, and a folder that does not exist switches debugging off
    // and is reported through `report` (by default on the error output: no
    // window exists yet when this runs).
    TKestoDebugInfo(const QString& programFolder, const QStringList& arguments, TErrorReport report = {});

    bool Active() const { return FActive; }
    const QString& Folder() const { return FFolder; }  // with a trailing "/"
    const TStringList& UnitList() const { return FUnitList; }

    // Kept whether debugging is on or not.
    void LogUnitUsed(const QString& aStr) { FUnitList.Add(aStr); }

    // Writes the output file when debugging is on (in Folder, or in the
    // user's data folder when Folder cannot be written to); false when
    // debugging is off or the file could not be written.
    bool WriteOutput() const;

private:
    bool FActive = false;
    QString FFolder;
    TStringList FUnitList;
};

// The one instance, made on first use from the running process; its list
// starts with the debug code's own identification line.
TKestoDebugInfo& KestoDebugInfo();
// Writes the output (when debugging is on) and frees the instance; the end
// of the run does the same when it is still there.
void FreeKestoDebugInfo();
// Whether the instance has been made (and not freed since).
bool KestoDebugInfoExists();
