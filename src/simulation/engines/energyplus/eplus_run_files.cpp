/*
 * Turns the engine's error file and end line into messages of limited length. Both readers take
 * their lines from TLineReader, which caps the memory used for a line however long it is. The
 * variants that take a file name open the file and pass it on to the device variants, and return
 * an empty result when it cannot be opened.
 */
#include "simulation/engines/energyplus/eplus_run_files.h"

#include "framework/base/file_utils.h"

#include <QFile>

#include <vector>

namespace
{

// A longer line is read in part: its rest is passed over.
constexpr qint64 MaxLineBytes = 1 << 20;
// "   ** Severe  ** " is 17 characters long, so the message text starts at index 17.
constexpr int MessageColumn = 17;

// "** Fatal" and "** Severe", the word centred in its column or not.
bool HasMark(const QString& Line, QLatin1String Word)
{
    for (qsizetype at = Line.indexOf(QLatin1String("**")); at >= 0;
         at = Line.indexOf(QLatin1String("**"), at + 2)) {
        qsizetype word = at + 2;
        while (word < Line.size() && Line[word] == u' ')
            ++word;
        // At least one blank must stand between the asterisks and the word; "**Fatal" is no mark.
        if (word > at + 2 && QStringView(Line).mid(word).startsWith(Word))
            return true;
    }
    return false;
}

// The device's lines without their ends, at most MaxLineBytes of each,
// read through one buffer.
class TLineReader
{
public:
    // QIODevice::readLine keeps one byte of the size it is given for a closing zero, hence the
    // extra byte.
    explicit TLineReader(QIODevice& Device) : FDevice(Device), FBuffer(MaxLineBytes + 1) {}

    // False at the end of the device.
    bool Next(QString& Line)
    {
        qint64 size = FDevice.readLine(FBuffer.data(), qint64(FBuffer.size()));
        if (size <= 0)
            return false;
        QByteArray bytes(FBuffer.data(), size);
        // The rest of a longer line is passed over.
        bool ended = bytes.endsWith('\n');
        // Reads on into the same buffer until the line's end; the start of the line is already
        // copied into bytes. Without this the rest would come back as a line of its own.
        while (!ended && (size = FDevice.readLine(FBuffer.data(), qint64(FBuffer.size()))) > 0)
            ended = FBuffer[size_t(size - 1)] == '\n';
        while (bytes.endsWith('\n') || bytes.endsWith('\r'))
            bytes.chop(1);
        Line = QString::fromUtf8(bytes);
        return true;
    }

private:
    QIODevice& FDevice;
    std::vector<char> FBuffer;
};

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
    TLineReader lines(Device);
    QString line;
    bool pending = lines.Next(line);
    while (pending) {
        if (HasMark(line, QLatin1String("Fatal"))) {
            report.Fatal = Bounded(line);
            break;
        }
        if (!HasMark(line, QLatin1String("Severe"))) {
            pending = lines.Next(line);
            continue;
        }
        QString message = line.mid(MessageColumn);
        message.truncate(EplusMaxMessageChars);
        // The loop stops on the first line that is no continuation. That line stays in line and
        // pending, so the outer loop examines it without reading again and two severe errors in a
        // row are both found.
        while ((pending = lines.Next(line)) && line.contains(QLatin1String("~~~"))) {
            // The text may pass the limit by one more piece, which Bounded cuts off below.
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
    if (!TLineReader(Device).Next(line))
        return {};
    // The cut comes before the replacement, so the result can be longer than the limit by one
    // character for each "-".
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
