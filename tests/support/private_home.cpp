/*
 * Makes one temporary root, creates a folder under it for each environment variable in a table and
 * points the variable there, so that later look-ups in this process and in the children it starts
 * end inside the root.
 */
#include "support/private_home.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QtGlobal>

namespace test_support
{

// The root is placed by the temporary path in force before TMPDIR is redirected below.
TPrivateHome::TPrivateHome() : FRoot(QDir::tempPath() + QStringLiteral("/orv-test-XXXXXX"))
{
    if (!FRoot.isValid())
        qFatal("No private home folder for the test process: %s", qPrintable(FRoot.errorString()));
    const struct
    {
        const char* Variable;
        const char* Folder;
    } folders[] = {
        {"HOME", "home"},
        {"XDG_CONFIG_HOME", "home/.config"},
        {"XDG_DATA_HOME", "home/.local/share"},
        {"XDG_STATE_HOME", "home/.local/state"},
        {"XDG_CACHE_HOME", "home/.cache"},
        {"XDG_RUNTIME_DIR", "runtime"},
        {"TMPDIR", "tmp"},
    };
    for (const auto& [variable, folder] : folders) {
        const QString path = FRoot.filePath(QString::fromLatin1(folder));
        QDir().mkpath(path);
        // Qt ignores a runtime folder that others may enter.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(variable, QFile::encodeName(path));
    }
}

}  // namespace test_support
