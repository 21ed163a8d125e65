#pragma once

#include "framework/base/string_list.h"

#include <QString>

// An engine file larger than this is never read whole: an input or a
// listing of a real building stays far below.
inline constexpr qint64 EngineFileMaxBytes = qint64(256) * 1024 * 1024;
inline constexpr int EngineFileMaxLines = 2000000;

// The text of an engine file "Fichier moteur trop volumineux : <name>".
QString EngineFileTooLargeText(const QString& FileName);

// A text in memory past the engine-file bounds (lines counted with CR LF).
bool EngineTextTooLarge(const TStringList& Lines);

// Lines takes the file's lines, or none when the file is missing. A file
// past the bounds leaves Lines empty, sets Error and answers false.
bool LoadEngineFile(const QString& FileName, TStringList& Lines, QString& Error);

// The logs of one DOE-2 run: the building's log followed by the programs'
// own logs, and how many of their lines say the engine did not simulate.
struct TOrvDoe2RunLog
{
    TStringList Lines;
    int NoSimulation = 0;
};

// Reads LogFile (when present), then each program log, deleting these; a
// log past the engine-file bounds is left out.
TOrvDoe2RunLog GatherDoe2Logs(const QString& LogFile, const QStringList& ProgramLogs);
