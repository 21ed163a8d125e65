/*
 * Looks for an engine's program under two file names in turn.
 */
#include "framework/base/engine_program.h"

#include "framework/base/kesto_file_utils.h"

#include <QFileInfo>

QString FindEngineProgram(const QString& Folder, const QString& Name)
{
    for (const QString& candidate : {Name + QStringLiteral(".exe"), Name}) {
        // A folder bearing the first name does not end the search; the second name is still tried.
        const QString found = FindFileCaseInsensitive(Folder, candidate);
        if (!found.isEmpty() && QFileInfo(found).isFile())
            return found;
    }
    return {};
}
