/*
 * Makes two kinds of short text code. IntToBase36Code writes a number at a fixed width, while
 * NewUniqueCode joins one reading of the clock with two random characters and asks its caller
 * whether the result is taken. The list form only turns IndexOf into that question and hands on to
 * the callback form.
 */
#include "framework/base/short_codes.h"

#include "framework/base/local_clock.h"
#include "framework/base/string_list.h"

#include <QRandomGenerator>

namespace
{

constexpr QStringView kCodeAlphabet = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int kAlphabetSize = 62;

qint64 Power(qint64 base, int exponent)
{
    qint64 result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= base;
    return result;
}

QChar CodeChar(qint64 value)
{
    // A clock before 2000 must not index outside the alphabet.
    const qint64 index = ((value % kAlphabetSize) + kAlphabetSize) % kAlphabetSize;
    return kCodeAlphabet[index];
}

}  // namespace

QString IntToBase36Code(int Value, int Digits, bool PureBase36)
{
    if (Digits <= 0)
        return QString();
    // Past 12 characters 36^Digits no longer fits; no caller comes near.
    Digits = std::min(Digits, 12);
    qint64 value = std::max(Value, 0);
    if (!PureBase36) {
        if (value < Power(10, Digits))
            return QString::number(value).rightJustified(Digits, u'0');
        value = std::min(value, Power(36, Digits));
        // Jumps over the numbers whose two-character form starts with a digit: 100 becomes 100 +
        // 360 - 100 = 360, written A0. One digit needs no shift, as 10 is already A.
        if (Digits > 1)
            value += 36 * Power(10, Digits - 1) - Power(10, Digits);
    }
    QString code(Digits, u'0');
    for (int i = Digits - 1; i >= 0; --i) {
        code[i] = kCodeAlphabet[value % 36];
        value /= 36;
    }
    return code;
}

TUniqueCodeSources SystemUniqueCodeSources()
{
    return {[] { return LocalClockNow(); },
            [](int bound) { return static_cast<int>(QRandomGenerator::global()->bounded(bound)); }};
}

QString NewUniqueCode(const TStringList* List, const TUniqueCodeSources& sources)
{
    // Without a list the first code drawn is accepted.
    return NewUniqueCode([List](const QString& code) { return List != nullptr && List->IndexOf(code) >= 0; },
                         sources);
}

QString NewUniqueCode(const std::function<bool(const QString&)>& Taken, const TUniqueCodeSources& sources)
{
    const QDateTime now = sources.Clock();
    const QDate date = now.date();
    const QTime time = now.time();
    QString stamp;
    // Milliseconds need two characters: 999 splits into 16 and 7, giving G7.
    for (const int part : {date.year() - 2000, date.month(), date.day(), time.hour(), time.minute(),
                           time.second(), time.msec() / kAlphabetSize, time.msec() % kAlphabetSize})
        stamp += CodeChar(part);
    QString code;
    // The stamp stays fixed between tries, so Taken must leave at least one of its 62 * 62 random
    // pairs free.
    do {
        const QChar first = kCodeAlphabet[sources.Random(kAlphabetSize)];
        const QChar second = kCodeAlphabet[sources.Random(kAlphabetSize)];
        code = stamp + first + second;
    } while (Taken(code));
    return code;
}
