#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// One switch of the command line: "-NAME" or "/NAME", optionally ":value".
struct TCommandLineSwitch
{
    QString Name;  // as written; look-ups ignore case
    bool HasValue = false;
    QString Value;  // everything after the first ":", further colons included
};

// "-" always starts a switch. "/" starts one only when the text before the
// first ":" holds no other "/": "/home/u/a.orvipr" is a file, "/CAQ" and
// "/KDPATH:/tmp/x" are switches.
bool IsSwitchArgument(const QString& argument);

// The switches among `arguments` (the program name excluded), in order;
// other arguments are left out.
std::vector<TCommandLineSwitch> CommandLineSwitches(const QStringList& arguments);

// The running process's arguments after the program name.
QStringList ProcessArguments();
