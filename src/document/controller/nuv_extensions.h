#pragma once

#include <QString>

// File extensions of the program's documents. Extensions compare without
// regard to case.
inline const QString ExtIEH = QStringLiteral(".IEH");           // building project
inline const QString ExtVEH = QStringLiteral(".VEH");           // validated building
inline const QString ExtProject = QStringLiteral(".OrvIPR");    // project
inline const QString ExtTempProject = QStringLiteral(".~IPR");  // working copy of an open project
inline const QString ExtValidated = QStringLiteral(".OrvVPR");  // validated project

// Whether FileName ends with Extension, letter case ignored.
bool HasExtension(const QString& FileName, const QString& Extension);
