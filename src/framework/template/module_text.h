#pragma once

#include "framework/base/ini_file.h"
#include "framework/base/string_list.h"

#include <QString>

// The key=value texts that module projects and the main project store in the
// document: ini sections, numbers with "." whatever the user's locale.
namespace detail
{

// Every section in the order it was first written: its head, its key lines,
// then one empty line.
TStringList ModuleTextLines(const TIniFile& Values);

// A free text (a name, a description) on one line: the ini writes a line
// break as the two characters "\" and "n", so a backslash of the text is
// doubled first, or "C:\nouveau" would read back with a line break.
void WriteModuleText(TIniFile& Values, const QString& Section, const QString& Name, const QString& Value);
// A free text as it was given to WriteModuleText: "\n" is a line break and
// "\\" a backslash; any other backslash stands for itself, as in texts
// written before line breaks were escaped. Default when the key is absent.
QString ReadModuleText(const TIniFile& Values, const QString& Section, const QString& Name,
                       const QString& Default = QString());

}  // namespace detail
