#include "simulation/engines/doe2/doe2_engine_files.h"

#include <QFileInfo>

QString EngineFileTooLargeText(const QString& FileName)
{
    return QStringLiteral("Fichier moteur trop volumineux : ") + QFileInfo(FileName).fileName();
}

bool LoadEngineFile(const QString& FileName, TStringList& Lines, QString& Error)
{
    Lines.Clear();
    const QFileInfo file(FileName);
    if (!file.isFile())
        return true;
    if (file.size() > EngineFileMaxBytes) {
        Error = EngineFileTooLargeText(FileName);
        return false;
    }
    Lines.LoadFromFile(FileName);
    if (Lines.Count() > EngineFileMaxLines) {
        Lines.Clear();
        Error = EngineFileTooLargeText(FileName);
        return false;
    }
    return true;
}
