#include "framework/base/process_utils.h"

#include <QDir>
#include <QFile>

#include <signal.h>
#include <unistd.h>

namespace
{

// Parent id from /proc/<pid>/stat: "pid (command) state ppid ..."; the
// command may itself hold blanks and parentheses, hence the last ")".
int ParentProcessId(const QString& pid)
{
    QFile stat(QStringLiteral("/proc/") + pid + QStringLiteral("/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0)
        return -1;
    const QList<QByteArray> fields = line.mid(close + 1).simplified().split(' ');
    if (fields.size() < 2)
        return -1;
    bool ok = false;
    const int parent = fields.at(1).toInt(&ok);
    return ok ? parent : -1;
}

bool KillChildrenAndSelf(int ProcessId)
{
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList({QStringLiteral("[0-9]*")}, QDir::Dirs);
    for (const QString& pid : pids)
        if (ParentProcessId(pid) == ProcessId)
            KillProcess(pid.toInt());
    return KillProcess(ProcessId);
}

}  // namespace

bool KillProcess(int ProcessId)
{
    if (ProcessId <= 0)
        return false;
    return ::kill(ProcessId, SIGKILL) == 0;
}

bool KillProcessTree(int ProcessId)
{
    if (ProcessId <= 0)
        return false;
    const pid_t group = ::getpgid(ProcessId);
    // Our own group is never killed: it would take this program with it.
    if (group == ProcessId && group != ::getpgrp())
        return ::killpg(group, SIGKILL) == 0;
    return KillChildrenAndSelf(ProcessId);
}
