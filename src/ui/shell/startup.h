#pragma once

#include <QApplication>

#include <functional>

// Qt's application object of the program: an exception that escapes an
// event handler reaches HandleException instead of ending the process.
class TOrvQApplication : public QApplication
{
public:
    TOrvQApplication(int& argc, char** argv);

    bool notify(QObject* Receiver, QEvent* Event) override;

    // The program's own errors are only shown; any other error saves what
    // can be saved (`OnFatal`) and ends the program with exit status 3.
    void HandleException(std::exception_ptr Error);
    void SetOnFatal(std::function<void()> Handler) { FOnFatal = std::move(Handler); }

private:
    std::function<void()> FOnFatal;
};

// The exit status of a run that met an unexpected error.
inline constexpr int ExitUnexpectedError = 3;
// The exit status of an installation that cannot start (incomplete or corrupt).
inline constexpr int ExitInstallationError = 1;

// The program folder: ORVIPR_PROGRAM_FOLDER when set (tests, build trees),
// else the folder of the executable; ends with "/".
QString ShellProgramFolder();

// The whole run of the program, from the application object to its release.
int RunOrvipr(int argc, char** argv);
