#pragma once

#include <QStandardPaths>
#include <QString>
#include <QtGlobal>

// Full file name of the running program.
QString GetModuleFullName();

// The entry of `folder` named `name`, letter case ignored (an exact match
// first), as a full path; empty when there is none. File names that older
// installations wrote in mixed case are found through it.
QString FindFileCaseInsensitive(const QString& folder, const QString& name);

// The program folder: the folder of the running program, with a trailing "/".
QString ProgramFolder();

// `folder` with a trailing "/" (an empty folder stays empty).
QString IncludeTrailingPathDelimiter(const QString& folder);

// Where the program writes a file that belongs beside it (settings, debug
// output, recovery copies): `folder` when it can be written to, else the
// user's `fallback` location (created when missing). The one place that picks
// such folders; both answers end with "/".
QString WritableFolderOr(const QString& folder, QStandardPaths::StandardLocation fallback);

// Version of a program file. Linux executables carry no version resource, so
// only the running program answers, with the version of this build; any
// other file answers 65535 four times and an empty text, and false.
bool GetFileVersionNumbers(const QString& fileName, quint16& major, quint16& minor, quint16& release,
                           quint16& build, QString& text);
