/*
 * Bounds how much engine text is taken into memory, and gathers a run's logs into one list on top
 * of that bounded load. A refused log is dropped quietly there, since the error text is not passed
 * on.
 */
#include "simulation/engines/doe2/doe2_engine_files.h"

#include <QFile>
#include <QFileInfo>

QString EngineFileTooLargeText(const QString& FileName)
{
    return QStringLiteral("Fichier moteur trop volumineux : ") + QFileInfo(FileName).fileName();
}

bool EngineTextTooLarge(const TStringList& Lines)
{
    if (Lines.Count() > EngineFileMaxLines)
        return true;
    qint64 bytes = 0;
    for (const QString& line : Lines.Lines())
        bytes += line.size() + 2;
    return bytes > EngineFileMaxBytes;
}

bool LoadEngineFile(const QString& FileName, TStringList& Lines, QString& Error)
{
    Lines.Clear();
    const QFileInfo file(FileName);
    // A missing file is no error: the answer is true, with Lines already emptied.
    if (!file.isFile())
        return true;
    // The size is tested before loading, so an oversized file is never read; the line count is
    // known only afterwards.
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

TOrvDoe2RunLog GatherDoe2Logs(const QString& LogFile, const QStringList& ProgramLogs)
{
    TOrvDoe2RunLog log;
    QString tooLarge;
    LoadEngineFile(LogFile, log.Lines, tooLarge);
    for (const QString& programLog : ProgramLogs) {
        TStringList lines;
        if (LoadEngineFile(programLog, lines, tooLarge))
            log.Lines.AddStrings(lines);
        // Removed even when it was too large to load.
        QFile::remove(programLog);
    }
    for (const QString& line : log.Lines.Lines())
        if (line.contains(QLatin1String("ERRORS NO SIMULATION")))
            ++log.NoSimulation;
    return log;
}
