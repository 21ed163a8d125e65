/*
 * Builds identifiers from one clock reading plus random digits, and hands them out so that a
 * repeat within one time stamp is drawn again. The free function without arguments shares one
 * source among its callers, while the source keeps the current stamp and the identifiers already
 * given for it.
 */
#include "document/core/unique_id.h"

#include "framework/base/local_clock.h"

#include <QRandomGenerator>

#include <mutex>

namespace
{

constexpr QStringView Digits36 = u"0123456789abcdefghijklmnopqrstuvwxyz";

QChar Digit36(int value)
{
    const int count = static_cast<int>(Digits36.size());
    // The second remainder brings a negative value into range: 1999 gives -1, then 35, the digit
    // "z".
    return Digits36[((value % count) + count) % count];
}

// Zero-padded to Width digits, without formatting: a generation pass draws
// one ID per instance it makes, thousands of them.
void AppendDecimal(QString& Text, int Value, int Width)
{
    QChar digits[3];
    for (int i = Width; i-- > 0; Value /= 10)
        digits[i] = QChar(u'0' + Value % 10);
    Text.append(digits, Width);
}

}  // namespace

QString GenerateUniqueID(const QDateTime& now, const TOrvRandomDraw& draw)
{
    const QDate date = now.date();
    const QTime time = now.time();
    QString id;
    id.reserve(14);
    id += Digit36(date.year() - 2000);
    id += Digit36(date.month());
    id += Digit36(date.day());
    id += Digit36(time.hour());
    AppendDecimal(id, time.minute(), 2);
    AppendDecimal(id, time.second(), 2);
    AppendDecimal(id, time.msec(), 3);
    for (int i = 0; i < 3; ++i)
        id += Digit36(static_cast<int>(draw(static_cast<quint32>(Digits36.size()))));
    return id;
}

TOrvUniqueIdSource::TOrvUniqueIdSource(TClock Clock, TOrvRandomDraw Draw)
    : FClock(std::move(Clock)), FDraw(std::move(Draw))
{
}

QString TOrvUniqueIdSource::Next()
{
    for (;;) {
        QString id = GenerateUniqueID(FClock(), FDraw);
        // The first 11 characters are the time part: 4 base-36 digits, then 2 + 2 + 3 decimals.
        const QStringView stamp = QStringView(id).left(11);
        if (stamp != FStamp) {
            FStamp = stamp.toString();
            FGiven.clear();
        }
        if (!FGiven.contains(id)) {
            FGiven.insert(id);
            return id;
        }
    }
}

QString GenerateUniqueID()
{
    // Next changes the stamp and the set without a lock of its own, so callers on several threads
    // take turns here.
    static std::mutex guard;
    static TOrvUniqueIdSource source(
        LocalClockNow, [](quint32 bound) { return QRandomGenerator::global()->bounded(bound); });
    const std::lock_guard lock(guard);
    return source.Next();
}
