/*
 * Turns the process's arguments into a list of switches. ProcessArguments fetches the raw
 * arguments, from Qt or from the kernel, and CommandLineSwitches keeps those that IsSwitchArgument
 * accepts, splitting each into a name and an optional value.
 */
#include "framework/app/command_line.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

namespace
{

constexpr auto kOptions = QRegularExpression::CaseInsensitiveOption | QRegularExpression::InvertedGreedinessOption;

}  // namespace

bool IsSwitchArgument(const QString& argument)
{
    if (argument.startsWith(u'-'))
        return true;
    if (!argument.startsWith(u'/'))
        return false;
    // Cuts at the first ":" and drops the leading "/": "/KDPATH:/tmp/x" leaves "KDPATH", a switch,
    // while "/home/u/a" leaves "home/u/a", a path.
    return !argument.section(u':', 0, 0).mid(1).contains(u'/');
}

std::vector<TCommandLineSwitch> CommandLineSwitches(const QStringList& arguments)
{
    // Both patterns are ungreedy: the name ends at the first ":".
    static const QRegularExpression plain(QStringLiteral("^[-/](.*)$"), kOptions);
    static const QRegularExpression valued(QStringLiteral("^[-/](.*):(.*)$"), kOptions);
    std::vector<TCommandLineSwitch> switches;
    for (const QString& argument : arguments) {
        const QRegularExpressionMatch plainMatch = plain.match(argument);
        if (!plainMatch.hasMatch() || !IsSwitchArgument(argument))
            continue;
        // "-X:" still matches here and gives HasValue true with an empty Value; "-X" does not
        // match and gives HasValue false.
        const QRegularExpressionMatch valuedMatch = valued.match(argument);
        if (valuedMatch.hasMatch())
            switches.push_back({valuedMatch.captured(1), true, valuedMatch.captured(2)});
        else
            switches.push_back({plainMatch.captured(1), false, {}});
    }
    return switches;
}

QStringList ProcessArguments()
{
    if (QCoreApplication::instance())
        return QCoreApplication::arguments().mid(1);
    // Before the application exists (start-up objects): the kernel's copy.
    QFile file(QStringLiteral("/proc/self/cmdline"));
    // An unreadable file gives the same result as a program started without arguments.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList arguments;
    for (const QByteArray& argument : file.readAll().split('\0'))
        arguments.append(QString::fromLocal8Bit(argument));
    // "prog\0-a\0" splits into "prog", "-a" and an empty piece; only that last piece goes, so
    // empty arguments given by the user stay.
    if (!arguments.isEmpty() && arguments.last().isEmpty())
        arguments.removeLast();  // the text ends with a zero
    return arguments.mid(1);
}
