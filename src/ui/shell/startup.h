#pragma once

#include <QApplication>

#include <functional>

class TfrmVokPME;

// Qt's application object of the program: an exception that escapes an
// event handler reaches HandleException instead of ending the process.
class TOrvQApplication : public QApplication
{
public:
    TOrvQApplication(int& argc, char** argv);

    bool notify(QObject* Receiver, QEvent* Event) override;

    // Run before the program ends on an unexpected error (saves what can be saved).
    void SetOnFatal(std::function<void()> Handler) { FOnFatal = std::move(Handler); }

private:
    std::function<void()> FOnFatal;
};

// An error that escaped an event handler: the program's own errors are
// only shown (false); any other is logged and answers true, for the program
// must then save what it can and end.
bool HandleException(std::exception_ptr Error);

// The exit status of a run that met an unexpected error.
inline constexpr int ExitUnexpectedError = 3;
// The exit status of an installation that cannot start (incomplete or corrupt).
inline constexpr int ExitInstallationError = 1;

// The program folder: ORVIPR_PROGRAM_FOLDER when set (tests, build trees),
// else the folder of the executable; ends with "/".
QString ShellProgramFolder();

// The document's own captions and section classes, put in place before
// anything else runs.
void InstallDocumentClasses();

// Runs once the main window is shown, before the event loop starts. Only
// test builds set one (a driver that works the window as a user would);
// an empty hook removes it.
void SetMainWindowShownHook(std::function<void(TfrmVokPME&)> Hook);

// The whole run of the program, from the application object to its release.
int RunOrvipr(int argc, char** argv);
