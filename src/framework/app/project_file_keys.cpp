#include "framework/app/project_file_keys.h"

#include "framework/base/ini_file.h"
#include "framework/base/kesto_file_utils.h"
#include "framework/base/orv_exception.h"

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
    if (index < 1 || index > KeyCount)
        throw EOrvException(QStringLiteral("Clé de fichier projet %1 inexistante").arg(index));
    const QString found = FindFileCaseInsensitive(QFileInfo(FPath).path(), FileName);
    if (found.isEmpty())
        throw EOrvException(QStringLiteral("Le fichier des clés des fichiers projet « %1 » est introuvable : "
                                           "les fichiers projet ne peuvent être ni ouverts ni enregistrés.")
                                .arg(FPath));
    TIniFile file;
    if (!file.LoadFromFile(found))
        throw EOrvException(QStringLiteral("Le fichier des clés des fichiers projet « %1 » ne peut pas être lu.")
                                .arg(found));
    static const QRegularExpression keyForm(QStringLiteral("^[0-9A-F]{32}$"));
    const QString key = file.ReadString(Section, QStringLiteral("Key%1").arg(index), QString());
    if (!keyForm.match(key).hasMatch())
        throw EOrvException(QStringLiteral("La clé %1 du fichier des clés des fichiers projet « %2 » est absente "
                                           "ou invalide (32 caractères hexadécimaux majuscules attendus).")
                                .arg(index)
                                .arg(found));
    return key;
}
