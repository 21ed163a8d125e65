#pragma once

#include <QString>

// What every program of the installation puts in place before anything
// else runs, with or without a window.

// The document's captions and section classes, and the zones' measure
// services.
void InstallDocumentModelClasses();

// The program folder: ORVIPR_PROGRAM_FOLDER when set (tests, build trees),
// else the folder of the executable; ends with "/".
QString RunProgramFolder();

// The edition's application object for the program file ProgramFolder +
// ProgramName; false when it cannot be made.
bool CreateEditionApplication(const QString& ProgramFolder, const QString& ProgramName);
