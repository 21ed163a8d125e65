#pragma once

#include <QString>
#include <QStringList>

// The analysis mode is offered on the computers an "Analyse.Xel" file names
// by its code: a convenience gate that keeps the mode out of ordinary use,
// not an access control.

// The code of a computer: a checksum of its name (at most 15 characters
// read, case aside), as decimal digits.
QString AnalysisAccessCode(const QString& ComputerName);

// Where the file is looked for: the program folder, then the user's
// writable settings folder (for a program folder the user cannot write).
QStringList AnalysisPermissionFolders(const QString& ProgramFolder);

// True when one of the folders holds "Analyse.Xel" (name case aside) whose
// [Config] ValidCode is exactly the computer's code.
bool AnalysisModeAllowed(const QStringList& Folders, const QString& ComputerName);
