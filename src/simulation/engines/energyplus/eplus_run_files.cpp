#include "simulation/engines/energyplus/eplus_run_files.h"

#include "framework/base/file_utils.h"

#include <QFile>

namespace
{

// A longer line is read in part: its rest is passed over.
constexpr qint64 MaxLineBytes = 1 << 20;
constexpr int MessageColumn = 17;

// "** Fatal" and "** Severe", the word centred in its column or not.
bool HasMark(const QString& Line, QLatin1String Word)
{
    for (qsizetype at = Line.indexOf(QLatin1String("**")); at >= 0;
         at = Line.indexOf(QLatin1String("**"), at + 2)) {
        qsizetype word = at + 2;
        while (word < Line.size() && Line[word] == u' ')
            ++word;
        if (word > at + 2 && QStringView(Line).mid(word).startsWith(Word))
            return true;
    }
    return false;
}

// The next line without its end, at most MaxLineBytes of it; false at the
// end of the device.
bool NextLine(QIODevice& Device, QString& Line)
{
    if (Device.atEnd())
        return false;
    QByteArray bytes = Device.readLine(MaxLineBytes + 1);
    bool ended = bytes.endsWith('\n');
    while (!ended && !Device.atEnd()) {
        const QByteArray rest = Device.readLine(MaxLineBytes + 1);
        if (rest.isEmpty())
            break;
        ended = rest.endsWith('\n');
    }
    while (bytes.endsWith('\n') || bytes.endsWith('\r'))
        bytes.chop(1);
    Line = QString::fromUtf8(bytes);
    return true;
}

QString Bounded(QString Text)
{
    if (Text.size() > EplusMaxMessageChars)
        Text.truncate(EplusMaxMessageChars);
    return Text;
}

}  // namespace

TOrvEplusErrorReport ReadEplusErrors(QIODevice& Device)
{
    TOrvEplusErrorReport report;
    QString line;
    bool pending = NextLine(Device, line);
    while (pending) {
        if (HasMark(line, QLatin1String("Fatal"))) {
            report.Fatal = Bounded(line);
            break;
        }
        if (!HasMark(line, QLatin1String("Severe"))) {
            pending = NextLine(Device, line);
            continue;
        }
        QString message = line.mid(MessageColumn);
        message.truncate(EplusMaxMessageChars);
        while ((pending = NextLine(Device, line)) && line.contains(QLatin1String("~~~"))) {
            if (message.size() < EplusMaxMessageChars)
                message += u' ' + line.mid(MessageColumn, EplusMaxMessageChars);
        }
        if (report.Severe.size() < EplusMaxSevereWarnings)
            report.Severe << Bounded(message.replace(QLatin1String(".."), QLatin1String(" ")));
        else
            ++report.SevereLeft;
    }
    return report;
}

TOrvEplusErrorReport ReadEplusErrorFile(const QString& FileName)
{
    QFile file(FileName);
    QString reason;
    if (!OpenRegularFileForReading(file, reason))
        return {};
    return ReadEplusErrors(file);
}

QString ReadEplusRunEnd(QIODevice& Device)
{
    QString line;
    if (!NextLine(Device, line))
        return {};
    return Bounded(line).replace(u'-', QLatin1String("\n\r"));
}

QString ReadEplusRunEndFile(const QString& FileName)
{
    QFile file(FileName);
    QString reason;
    if (!OpenRegularFileForReading(file, reason))
        return {};
    return ReadEplusRunEnd(file);
}
