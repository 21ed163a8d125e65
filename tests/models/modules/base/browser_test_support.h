#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QUrl>

#include <csignal>
#include <unistd.h>

// Headless Chromium for the checks that a report opens in a real browser.

// The browser's path; empty when it is not installed (the checks then skip).
inline QString Chromium()
{
    for (const char* name : {"chromium", "chromium-browser"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!path.isEmpty())
            return path;
    }
    return QString();
}

// The DOM that headless Chromium builds from the page; empty with the reason
// in Error when it did not run to its end.
inline QString DumpDom(const QString& Browser, const QString& Page, const QString& Folder, QString& Error)
{
    QProcess chromium;
    // Its own process group, so that a hung browser goes with all its helpers.
    chromium.setChildProcessModifier([] { ::setsid(); });
    chromium.start(Browser,
                   {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"),
                    QStringLiteral("--disable-gpu"), QStringLiteral("--disable-background-networking"),
                    QStringLiteral("--disable-component-update"), QStringLiteral("--disable-sync"),
                    QStringLiteral("--no-first-run"),
                    QStringLiteral("--user-data-dir=") + Folder + QStringLiteral("/profile"),
                    QStringLiteral("--dump-dom"), QUrl::fromLocalFile(Page).toString()});
    if (!chromium.waitForStarted(10000)) {
        Error = QStringLiteral("did not start");
        return QString();
    }
    if (!chromium.waitForFinished(90000)) {
        ::kill(-static_cast<pid_t>(chromium.processId()), SIGKILL);
        chromium.waitForFinished(5000);
        Error = QStringLiteral("timed out");
        return QString();
    }
    if (chromium.exitStatus() != QProcess::NormalExit || chromium.exitCode() != 0) {
        Error = QStringLiteral("exit %1: %2")
                    .arg(chromium.exitCode())
                    .arg(QString::fromUtf8(chromium.readAllStandardError()));
        return QString();
    }
    return QString::fromUtf8(chromium.readAllStandardOutput());
}
