/*
 * Starts real shell and sleep processes and checks that the kill functions end the right ones.
 * StartScript launches a script and collects the process ids, Leftovers cleans up when a test
 * stops early, and AllGoneWithin waits for the processes to disappear. One test gives the shell a
 * process group of its own, another leaves it in the group of the test program.
 */
#include "framework/base/process_utils.h"

#include "support/process_probe.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

namespace
{

using test_support::IsProcessRunning;

// Signals take effect with a delay, so this polls every 10 ms instead of checking once. It returns
// as soon as none of the processes is running, and false when the time runs out.
bool AllGoneWithin(const QList<qint64>& pids, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        if (std::none_of(pids.begin(), pids.end(), IsProcessRunning))
            return true;
        QThread::msleep(10);
    }
    return false;
}

// Kills whatever a failing test left running.
struct Leftovers
{
    QList<qint64> pids;
    ~Leftovers()
    {
        for (const qint64 pid : pids)
            if (IsProcessRunning(pid))
                ::kill(static_cast<pid_t>(pid), SIGKILL);
    }
};

// Starts a shell script that prints the ids of the processes it starts, one
// a line, and reads `count` of them.
QList<qint64> StartScript(QProcess& process, const QString& script, int count)
{
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script});
    if (!process.waitForStarted(5000))
        return {};
    QList<qint64> pids{process.processId()};
    while (pids.size() < count + 1 && process.waitForReadyRead(5000))
        while (process.canReadLine())
            pids << process.readLine().trimmed().toLongLong();
    return pids;
}

TEST(KillProcessTree, KillsTheWholeGroupOfAProcessThatLeadsOne)
{
    QProcess process;
    // The modifier runs in the child before the shell starts. setpgid(0, 0) makes that child the
    // leader of a new group, which the inner shell and the sleep inherit.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    // sh -> inner sh -> sleep: the sleep is a grandchild.
    const QList<qint64> pids =
        StartScript(process, QStringLiteral("sh -c 'sleep 100 & echo $!; wait' & echo $!; wait"), 2);
    // Declared before the first ASSERT, which returns from the test on failure; the destructor
    // then still runs.
    const Leftovers leftovers{pids};
    ASSERT_EQ(pids.size(), 3);
    for (const qint64 pid : pids)
        ASSERT_TRUE(IsProcessRunning(pid)) << pid;

    EXPECT_TRUE(KillProcessTree(static_cast<int>(process.processId())));
    EXPECT_TRUE(process.waitForFinished(5000));
    EXPECT_TRUE(AllGoneWithin(pids, 5000));
}

TEST(KillProcessTree, KillsDirectChildrenOfAProcessInOurGroup)
{
    QProcess process;  // stays in this program's group, which must survive
    const QList<qint64> pids = StartScript(process, QStringLiteral("sleep 100 & echo $!; wait"), 1);
    // Created ahead of the size check, so a sleep that was started is ended even if the check
    // fails.
    const Leftovers leftovers{pids};
    ASSERT_EQ(pids.size(), 2);

    EXPECT_TRUE(KillProcessTree(static_cast<int>(process.processId())));
    EXPECT_TRUE(process.waitForFinished(5000));
    EXPECT_TRUE(AllGoneWithin(pids, 5000));
}

TEST(KillProcess, KillsOneProcess)
{
    QProcess process;
    process.start(QStringLiteral("sleep"), {QStringLiteral("100")});
    ASSERT_TRUE(process.waitForStarted(5000));
    EXPECT_TRUE(KillProcess(static_cast<int>(process.processId())));
    EXPECT_TRUE(process.waitForFinished(5000));
}

TEST(KillProcess, RefusesIdsThatNameGroupsOrEveryProcess)
{
    // For kill() 0 means the caller's own group, -1 every process it may signal, and other
    // negative numbers a group. Passing one of these on would hit the test run itself.
    for (const int pid : {0, -1, -::getpgrp()}) {
        EXPECT_FALSE(KillProcess(pid)) << pid;
        EXPECT_FALSE(KillProcessTree(pid)) << pid;
    }
}

}  // namespace
