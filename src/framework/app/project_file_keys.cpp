/*
 * Fetches a numbered key from the installation's key file each time one is asked for. Key checks
 * the number, finds the file, warns once if others can read it, then loads it and checks the form
 * of the key before answering. Nothing read is kept between calls, so an edited file takes effect
 * at the next call; the only state that changes is the flag that silences repeated warnings.
 */
#include "framework/app/project_file_keys.h"

#include "framework/base/diagnostics.h"
#include "framework/base/ini_file.h"
#include "framework/base/kesto_file_utils.h"
#include "framework/base/orv_exception.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

const QString TProjectFileKeys::FileName = QStringLiteral("ProjectFileKeys.ini");
const QString TProjectFileKeys::Section = QStringLiteral("ProjectFileKeys");

TProjectFileKeys::TProjectFileKeys(const QString& folder)
    : FPath(IncludeTrailingPathDelimiter(folder) + FileName)
{
}

QString TProjectFileKeys::Key(int index) const
{
    // Numbers start at 1, so 0, which callers use for "no key", is refused here and has to be
    // handled before the call.
    if (index < 1 || index > KeyCount)
        throw EOrvException(QStringLiteral("Clé de fichier projet %1 inexistante").arg(index));
    // The name on disk may differ in letter case from FileName, so the path found is used from
    // here on instead of FPath.
    const QString found = FindFileCaseInsensitive(QFileInfo(FPath).path(), FileName);
    if (found.isEmpty())
        throw EOrvException(QStringLiteral("Le fichier des clés des fichiers projet « %1 » est introuvable : "
                                           "les fichiers projet ne peuvent être ni ouverts ni enregistrés.")
                                .arg(FPath));
    // Either read bit is enough, for the group or for others. This comes before loading, so the
    // exposure is told even when the file then proves unreadable or the key invalid.
    if (QFileInfo(found).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther))
        TellExposure(found);
    TIniFile file;
    if (!file.LoadFromFile(found))
        throw EOrvException(QStringLiteral("Le fichier des clés des fichiers projet « %1 » ne peut pas être lu.")
                                .arg(found));
    static const QRegularExpression keyForm(QStringLiteral("^[0-9A-F]{32}$"));
    // A missing key reads as an empty text, which fails the form check below, so absent and
    // malformed keys share one error.
    const QString key = file.ReadString(Section, QStringLiteral("Key%1").arg(index), QString());
    if (!keyForm.match(key).hasMatch())
        throw EOrvException(QStringLiteral("La clé %1 du fichier des clés des fichiers projet « %2 » est absente "
                                           "ou invalide (32 caractères hexadécimaux majuscules attendus).")
                                .arg(index)
                                .arg(found));
    return key;
}

QString TProjectFileKeys::ExposureText(const QString& path)
{
    return QStringLiteral("Le fichier des clés des fichiers projet « %1 » peut être lu par d'autres "
                          "utilisateurs : réservez-en la lecture à son propriétaire (chmod 600).")
        .arg(QDir::toNativeSeparators(path));
}

void TProjectFileKeys::TellExposure(const QString& path) const
{
    if (FExposureTold)
        return;
    // The flag is set before anything is told, so a log callback that raises or asks for a key
    // again does not repeat the warning. It is mutable because Key is const.
    FExposureTold = true;
    const QString text = ExposureText(path);
    // Said on the error output as well: the log may be off, and whoever
    // installed the program reads this when starting it from a terminal.
    qCWarning(lcOrvFramework).noquote() << text;
    // The log is optional, and calling an empty std::function would raise.
    if (FLog)
        FLog(text);
}
