#pragma once

#include "framework/model/ini_file.h"
#include "framework/model/string_list.h"

#include <QString>

// The key=value texts that module projects and the main project store in the
// document: ini sections, numbers with "." whatever the user's locale.
namespace detail
{

// Every section in the order it was first written: its head, its key lines,
// then one empty line.
TStringList ModuleTextLines(const TIniFile& Values);

// A free text (a name, a description) as it was given: the ini writes a line
// break as the two characters "\" and "n" so that it cannot start a line of
// its own, and this turns them back into a line break.
QString ReadModuleText(const TIniFile& Values, const QString& Section, const QString& Name,
                       const QString& Default = QString());

}  // namespace detail
