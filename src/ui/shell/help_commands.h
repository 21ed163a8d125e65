#pragma once

#include <QString>

// The help, web-site and calculator commands of the main window, decided
// apart from the windows they open.

// Where "Guide méthodologique" leads, from the documents installed in the
// program folder, first found first.
enum class THelpRoute
{
    hrCompiledHelp,     // the compiled help: context help, failures ignored
    hrMethodology,      // the methodology guide: context help or "introuvable"
    hrPdfGuide,         // "aide.pdf", opened as a document
    hrHelpWindow,       // the help window, when nothing is installed
};
THelpRoute HelpRouteOf(bool HelpExists, bool MethExists, bool PdfExists);

// The help topic of the "Données techniques" tab for the document's module kind.
QString TechnicalDataHelpTopic(int FormCode);

// Opens the programme's web site; only an http(s) address is opened. False,
// after the "EXC-001" error box, when the address is of another kind or the
// desktop refuses it.
bool OpenProgrammeWebsite(const QString& Address);

// The calculator's program as the settings name it: an existing executable
// file, or a bare name found on the search path; empty otherwise.
QString CalculatorProgram(const QString& Setting);
// Starts it in its own folder, without arguments or shell; false (logged)
// when it cannot start.
bool StartCalculator(const QString& Setting);
