#pragma once

#include "framework/base/string_list.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringDecoder>

// The two logs of one engine run: the runner's trace (one line per step,
// each stamped with the user's short date and long time) and everything
// the engine wrote, kept as it came, up to a cap. Both files are made anew
// when the log opens; they are written as the run goes, so that what came
// before a crash or a kill is kept.
class TOrvEngineRunLog
{
public:
    // The engine's output kept at most, in bytes; the rest is only counted.
    static constexpr qint64 DefaultMaxOutputBytes = qint64(256) * 1024 * 1024;

    // Raises EFCreateError when a file cannot be made.
    TOrvEngineRunLog(const QString& TraceFileName, const QString& OutputFileName,
                     qint64 MaxOutputBytes = DefaultMaxOutputBytes);

    // One trace line: the time stamp, a tab and the text.
    void Trace(const QString& Text);
    // The trace line of a chunk of output: "MSG=(" + the chunk + ")". The
    // bytes go as they came when they are whole UTF-8, else as Text.
    void TraceChunk(const QByteArray& Bytes, const QString& Text);
    // Appends engine output (past the cap it is only counted) and gives it
    // as text, decoded as UTF-8 across chunk boundaries.
    QString AddOutput(const QByteArray& Bytes);
    qint64 OutputBytes() const { return FOutputBytes; }
    qint64 DroppedBytes() const { return FDroppedBytes; }
    // Notes the dropped output in both logs, closes them and gives the
    // output kept, as lines.
    TStringList Finish();

private:
    const QString& TimeStamp();
    void Write(QFile& File, const QByteArray& Bytes);
    // Cuts the kept text into lines as it comes: the output is held once
    // as bytes and once as lines, never as one more text.
    void AddLines(const QString& Text);

    QFile FTrace;
    QFile FOutput;
    qint64 FKeptBytes = 0;
    QStringList FLines;
    QString FPartLine;
    bool FAfterCarriageReturn = false;
    QStringDecoder FChunkDecoder{QStringDecoder::Utf8};
    qint64 FMaxOutputBytes;
    qint64 FOutputBytes = 0;
    qint64 FDroppedBytes = 0;
    qint64 FStampSecond = -1;
    QString FStamp;
};
