#pragma once

#include <QFile>
#include <QString>

namespace test_support
{

// A process is gone when /proc has no entry for it or only its zombie,
// waiting for a parent to reap it.
inline bool IsProcessRunning(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const QByteArray state = line.mid(line.lastIndexOf(')') + 2, 1);
    return state != "Z" && state != "X";
}

}  // namespace test_support
