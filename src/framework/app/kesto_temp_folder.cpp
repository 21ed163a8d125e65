/*
 * Ties a folder on disk to the life of one object: the constructor makes it under a fresh GUID
 * name, and the destructor removes it through the same Delete that a holder may call earlier.
 */
#include "framework/app/kesto_temp_folder.h"

#include "framework/app/kesto_os.h"
#include "framework/base/diagnostics.h"
#include "framework/base/kesto_file_utils.h"
#include "framework/base/kesto_guid.h"
#include "framework/base/orv_exception.h"

#include <QDir>

TKestoTempFolder::TKestoTempFolder(const QString& folder)
    : FPath(IncludeTrailingPathDelimiter(folder) + TKestoGUID::ToString(TKestoGUID::NewGuid()) + u'/')
{
    // Raising here means the object never comes to life, so its destructor does not run and no
    // holder sees a path without a folder.
    if (!QDir().mkpath(FPath))
        throw EOrvException(QStringLiteral("Impossible de créer le dossier temporaire (%1)").arg(FPath));
}

TKestoTempFolder::TKestoTempFolder()
    : TKestoTempFolder(TKestoOS::TempFolder())
{
}

TKestoTempFolder::~TKestoTempFolder()
{
    if (!FDeleteOnFree)
        return;
    // A destructor cannot raise: the failure is told on the error output.
    try {
        Delete();
    } catch (const EOrvException& error) {
        qCWarning(lcOrvFramework).noquote() << error.Message();
    }
}

bool TKestoTempFolder::Delete()
{
    QDir folder(FPath);
    // A folder that is already gone counts as removed, so an explicit Delete followed by the
    // destructor's own call raises nothing.
    if (!folder.exists())
        return true;
    if (!folder.removeRecursively())
        throw EOrvException(
            QStringLiteral("Erreur de suppression de dossier (TKestoTempFolder.Delete : %1 )").arg(FPath));
    return true;
}
