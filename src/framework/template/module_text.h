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

// A free text (a name, a description) on one line. Texts written by earlier
// versions never held a line break and are read exactly as they stand, lone
// backslashes and "\n" pairs included ("C:\nouveau" stays a path). Only a text
// that holds a line break (or that begins with the marker itself) is escaped:
// it is written as the marker U+E000, then the text with each backslash
// doubled and each line break ("\r\n", "\r" or "\n") as "\n". The marker is a
// private-use character, which no typed text begins with, and not a blank,
// which reading would trim away.
inline constexpr QChar EscapedModuleTextMarker = QChar(0xE000);
// The value as it is stored, and back; for any key=value text, not only ini.
QString ModuleTextStored(const QString& Value);
QString ModuleTextFromStored(const QString& Stored);
void WriteModuleText(TIniFile& Values, const QString& Section, const QString& Name, const QString& Value);
// A free text as it was given to WriteModuleText, or as an earlier version
// wrote it. Default when the key is absent.
QString ReadModuleText(const TIniFile& Values, const QString& Section, const QString& Name,
                       const QString& Default = QString());

}  // namespace detail
