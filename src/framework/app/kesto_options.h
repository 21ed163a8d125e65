#pragma once

#include "framework/base/ini_file.h"
#include "framework/base/string_list.h"

#include <QString>

// Switches (section "Switches", Booleans) and values (section "Values",
// texts) of the configuration or of the command line. Sections and names
// ignore letter case.
class TKestoOptions
{
public:
    // The ini text of `lines` replaces the options: lines are trimmed, blank
    // and ";" lines skipped, blanks around the first "=" removed.
    void SetLines(const TStringList& lines);

    // "0" is false and any other whole number true; a missing switch or one
    // that is no whole number ("yes") gives DefValue.
    bool GetSwitchState(const QString& SwitchName, bool DefValue = false) const;
    void SetSwitchState(const QString& SwitchName, bool Value);  // written "1" / "0"
    QString GetParamValue(const QString& ParamName, const QString& DefValue = {}) const;
    void SetParamValue(const QString& ParamName, const QString& Value);

    // Appends every section: its name in brackets, its key lines, an empty line.
    void List(TStringList& lines) const;

private:
    TIniFile FOptions;
};
