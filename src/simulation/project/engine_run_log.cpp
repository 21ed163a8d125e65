/*
 * Writes the stamped trace and the engine's raw output to two files, and gathers the kept output
 * as lines. AddOutput decodes and counts each chunk, then passes on to the file and to AddLines
 * only what the cap leaves room for. Chunks must come in order, since the decoder, the unfinished
 * line and the carriage return flag carry over from one to the next. Finish comes last, as it
 * closes both files.
 */
#include "simulation/project/engine_run_log.h"

#include "framework/base/date_time.h"
#include "framework/base/orv_exception.h"

#include <QDateTime>

#include <utility>

namespace
{

void OpenNew(QFile& File)
{
    if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EFCreateError(File.fileName(), File.errorString());
}

}  // namespace

TOrvEngineRunLog::TOrvEngineRunLog(const QString& TraceFileName, const QString& OutputFileName,
                                   qint64 MaxOutputBytes)
    : FTrace(TraceFileName), FOutput(OutputFileName), FMaxOutputBytes(MaxOutputBytes)
{
    OpenNew(FTrace);
    OpenNew(FOutput);
    // The UTF-8 byte order mark goes to the trace only; the output file holds the engine's bytes
    // as they came.
    Write(FTrace, QByteArrayLiteral("\xEF\xBB\xBF"));
}

const QString& TOrvEngineRunLog::TimeStamp()
{
    // A poll writes several lines within the same second: the text is made
    // once per second.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // FStampSecond starts at -1, so the first call makes the text.
    if (now != FStampSecond) {
        const TDateTime moment = Now();
        FStamp = FormatDateTime(gUserFormatSettings.ShortDateFormat, moment, gUserFormatSettings) + u' ' +
                 FormatDateTime(gUserFormatSettings.LongTimeFormat, moment, gUserFormatSettings);
        FStampSecond = now;
    }
    return FStamp;
}

void TOrvEngineRunLog::Write(QFile& File, const QByteArray& Bytes)
{
    if (File.write(Bytes) != Bytes.size())
        throw EFileError(
            QStringLiteral("Impossible d'écrire le fichier %1. %2").arg(File.fileName(), File.errorString()));
}

void TOrvEngineRunLog::Trace(const QString& Text)
{
    Write(FTrace, (TimeStamp() + u'\t' + Text + u'\n').toUtf8());
}

void TOrvEngineRunLog::TraceChunk(const QByteArray& Bytes, const QString& Text)
{
    // Most output is whole UTF-8: it is not encoded a second time.
    const QByteArray chunk = QByteArrayView(Bytes).isValidUtf8() ? Bytes : Text.toUtf8();
    Write(FTrace, (TimeStamp() + QStringLiteral("\tMSG=(")).toUtf8() + chunk + QByteArrayLiteral(")\n"));
}

QString TOrvEngineRunLog::AddOutput(const QByteArray& Bytes)
{
    // Decoded before the cap applies: the decoder must see every byte to join characters split
    // between chunks, and the caller gets the whole text even when nothing is kept.
    const QString text = FChunkDecoder(Bytes);
    FOutputBytes += Bytes.size();
    // With a cap of 10 and 8 bytes kept, a chunk of 5 finds room for 2, and 3 are dropped.
    const qint64 room = std::max<qint64>(0, FMaxOutputBytes - FKeptBytes);
    const qint64 kept = std::min<qint64>(room, Bytes.size());
    FDroppedBytes += Bytes.size() - kept;
    if (kept == 0)
        return text;
    FKeptBytes += kept;
    if (kept == Bytes.size()) {
        Write(FOutput, Bytes);
        AddLines(text);
    } else {
        // The piece the cap cuts is decoded on its own.
        const QByteArray part = Bytes.left(kept);
        Write(FOutput, part);
        AddLines(QString::fromUtf8(part));
    }
    return text;
}

// Ends a line at CR, LF or CR LF, even when the pair is split: "a\r" then "\nb" gives the line "a"
// and leaves "b" in FPartLine.
void TOrvEngineRunLog::AddLines(const QString& Text)
{
    // A chunk holding just the start of a character may decode to nothing, and Text[0] below needs
    // one character.
    if (Text.isEmpty())
        return;
    qsizetype start = 0;
    const qsizetype length = Text.size();
    // A line feed right after a carriage return that ended the last piece
    // ends no other line.
    if (FAfterCarriageReturn && Text[0] == u'\n')
        start = 1;
    FAfterCarriageReturn = false;
    while (start < length) {
        qsizetype end = start;
        while (end < length && Text[end] != u'\r' && Text[end] != u'\n')
            ++end;
        // No line end yet: the rest waits in FPartLine for the next piece or for Finish.
        if (end == length) {
            FPartLine += QStringView(Text).mid(start);
            return;
        }
        FLines.append(FPartLine.isEmpty() ? Text.mid(start, end - start)
                                          : FPartLine + Text.mid(start, end - start));
        FPartLine.clear();
        if (Text[end] == u'\r') {
            if (end + 1 == length)
                FAfterCarriageReturn = true;
            else if (Text[end + 1] == u'\n')
                ++end;
        }
        start = end + 1;
    }
}

TStringList TOrvEngineRunLog::Finish()
{
    // The note must be written before the files close. It is not among the lines returned.
    if (FDroppedBytes > 0) {
        const QString note =
            QStringLiteral("Sortie du moteur tronquée : %1 octets sur %2 non conservés (%3 octets au plus)")
                .arg(FDroppedBytes)
                .arg(FOutputBytes)
                .arg(FMaxOutputBytes);
        Trace(note);
        Write(FOutput, (u'\n' + note + u'\n').toUtf8());
    }
    FTrace.close();
    FOutput.close();
    // Output that ends without a line end still gives its last line.
    if (!FPartLine.isEmpty())
        FLines.append(std::exchange(FPartLine, QString()));
    return TStringList(std::exchange(FLines, QStringList()));
}
