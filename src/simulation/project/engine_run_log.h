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
    // Appends engine output; past the cap it is only counted.
    void AddOutput(const QByteArray& Bytes);
    // The same bytes as text, decoded across chunk boundaries.
    QString DecodeChunk(const QByteArray& Bytes) { return FChunkDecoder(Bytes); }
    qint64 OutputBytes() const { return FOutputBytes; }
    qint64 DroppedBytes() const { return FDroppedBytes; }
    // Notes the dropped output in both logs, closes them and gives the
    // output kept, as lines.
    TStringList Finish();

private:
    const QString& TimeStamp();
    void Write(QFile& File, const QByteArray& Bytes);

    QFile FTrace;
    QFile FOutput;
    QByteArray FKept;
    QStringDecoder FChunkDecoder{QStringDecoder::Utf8};
    qint64 FMaxOutputBytes;
    qint64 FOutputBytes = 0;
    qint64 FDroppedBytes = 0;
    qint64 FStampSecond = -1;
    QString FStamp;
};
