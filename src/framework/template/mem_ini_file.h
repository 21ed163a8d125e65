#pragma once

#include "framework/base/ini_file.h"
#include "framework/base/string_list.h"

#include <QString>

#include <optional>

// The ini text in which every module project keeps its own state. Numbers
// are always written and read with "." whatever the user's locale, so that
// a project text reads the same on every machine.
class TOrvMemIniFile : public TIniFile
{
public:
    TOrvMemIniFile() = default;
    explicit TOrvMemIniFile(const QString& FileName) : TIniFile(FileName) {}

    // The value read with "." as decimal separator; Default when the key is
    // absent or its text does not read (a decimal comma does not).
    double ReadFloat(const QString& Section, const QString& Name, double Default) const;
    // A found value read as ReadFloat reads it.
    static double FloatFrom(const std::optional<QString>& Text, double Default);
    // The shortest text of up to 15 significant digits, with ".".
    void WriteFloat(const QString& Section, const QString& Name, double Value);
    // Every line of list that is not blank writes its value (text after the
    // first "=") under its key (text before it; empty without "="). Other
    // keys of the section keep their values.
    void WriteTstrings(const QString& Section, const TStringList& list);
};
