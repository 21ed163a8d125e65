#include "simulation/project/engine_run_log.h"

#include "framework/base/date_time.h"
#include "framework/base/orv_exception.h"

#include <QDateTime>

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
    Write(FTrace, QByteArrayLiteral("\xEF\xBB\xBF"));
}

const QString& TOrvEngineRunLog::TimeStamp()
{
    // A poll writes several lines within the same second: the text is made
    // once per second.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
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

void TOrvEngineRunLog::AddOutput(const QByteArray& Bytes)
{
    FOutputBytes += Bytes.size();
    const qint64 room = std::max<qint64>(0, FMaxOutputBytes - FKept.size());
    const qint64 kept = std::min<qint64>(room, Bytes.size());
    FDroppedBytes += Bytes.size() - kept;
    if (kept == 0)
        return;
    const QByteArray part = kept == Bytes.size() ? Bytes : Bytes.left(kept);
    Write(FOutput, part);
    FKept.append(part);
}

TStringList TOrvEngineRunLog::Finish()
{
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
    TStringList lines;
    lines.SetText(QString::fromUtf8(FKept));
    FKept.clear();
    return lines;
}
