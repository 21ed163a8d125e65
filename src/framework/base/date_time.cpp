/*
 * Converts between calendar fields, QDateTime values and fractional day counts. Dates pass through
 * day numbers relative to 1970-01-01, which EpochDays shifts to the 1899-12-30 base. Decoding goes
 * through Split, which rounds to whole milliseconds before separating day and time, so both parts
 * of one value agree; Compose joins them again with the matching sign. The TryEncode functions
 * validate and return false, leaving the output untouched, while the Encode functions wrap them
 * and throw.
 */
#include "framework/base/date_time.h"

#include "framework/base/number_format.h"
#include "framework/base/orv_exception.h"

#include <cmath>
#include <cstdlib>

namespace
{
constexpr qint64 MillisecondsPerDay = 86400000;

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's
// civil-days algorithm), and back.
constexpr qint64 DaysFromCivil(qint64 year, int month, int day)
{
    // The computation starts years in March, so the leap day comes last; January and February
    // belong to the year before.
    year -= month <= 2 ? 1 : 0;
    // Subtracting 399 makes the division round down for negative years: year -1 gives -400 / 400 =
    // -1, not 0.
    const qint64 era = (year >= 0 ? year : year - 399) / 400;
    const qint64 yearOfEra = year - era * 400;
    // Counts days from 1 March. 1 April has shifted month 1, so (153 + 2) / 5 + 1 - 1 = 31, the
    // length of March.
    const qint64 dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const qint64 dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

void CivilFromDays(qint64 days, int& year, int& month, int& day)
{
    days += 719468;
    const qint64 era = (days >= 0 ? days : days - 146096) / 146097;
    const qint64 dayOfEra = days - era * 146097;
    const qint64 yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Reverses the month formula: day 31 gives (155 + 2) / 153 = 1, April, and the day becomes 31
    // - 31 + 1 = 1. Shifted months 10 and 11 are January and February, hence the year added back
    // below.
    const qint64 shiftedMonth = (5 * dayOfYear + 2) / 153;
    day = int(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    month = int(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    year = int(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

// A constant: other files' static initialisers convert dates, possibly
// before this file's own initialisers would have run.
constexpr qint64 EpochDays = DaysFromCivil(1899, 12, 30);

bool IsLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(int year, int month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// The value as whole days and the milliseconds of the day; rounding to the
// millisecond may carry into the next day.
struct TDayAndTime
{
    qint64 Day;
    qint64 Milliseconds;
};

TDayAndTime Split(TDateTime value)
{
    // Division truncates toward zero and the time uses the absolute value. -1.25 is -108000000 ms,
    // giving day -1 and 21600000 ms, or 6:00. Consequently -0.25 and 0.25 both read as day 0 at
    // 6:00.
    const qint64 total = Round(value * double(MillisecondsPerDay));
    return {total / MillisecondsPerDay, std::llabs(total) % MillisecondsPerDay};
}

// Negative dates carry their time with the same sign.
TDateTime Compose(TDateTime date, TDateTime time)
{
    return date < 0 ? date - time : date + time;
}
}  // namespace

bool TryEncodeDate(int year, int month, int day, TDateTime& value)
{
    // The month range is tested before DaysInMonth, which indexes its table with month - 1 and
    // does no check of its own.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return false;
    // EpochDays is -25569, so 1970-01-01 encodes as 0 + 25569 = 25569.
    value = TDateTime(DaysFromCivil(year, month, day) - EpochDays);
    return true;
}

bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& value)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        return false;
    // 6:00 is 21600000 ms, which gives 0.25; the largest accepted time stays below 1.
    value = double(((hour * 60 + minute) * 60 + second) * 1000 + millisecond) / double(MillisecondsPerDay);
    return true;
}

TDateTime EncodeDate(int year, int month, int day)
{
    TDateTime value = 0;
    if (!TryEncodeDate(year, month, day, value))
        throw EConvertError(
            QStringLiteral("Date invalide : année %1, mois %2, jour %3.").arg(year).arg(month).arg(day));
    return value;
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond)
{
    TDateTime value = 0;
    if (!TryEncodeTime(hour, minute, second, millisecond, value))
        throw EConvertError(QStringLiteral("Heure invalide : %1 h %2 min %3 s %4 ms.")
                                .arg(hour)
                                .arg(minute)
                                .arg(second)
                                .arg(millisecond));
    return value;
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    return Compose(EncodeDate(year, month, day), EncodeTime(hour, minute, second, millisecond));
}

void DecodeDate(TDateTime value, int& year, int& month, int& day)
{
    CivilFromDays(Split(value).Day + EpochDays, year, month, day);
}

void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& millisecond)
{
    const qint64 milliseconds = Split(value).Milliseconds;
    hour = int(milliseconds / 3600000);
    minute = int(milliseconds / 60000 % 60);
    second = int(milliseconds / 1000 % 60);
    millisecond = int(milliseconds % 1000);
}

// The remainder is taken twice because it can be negative before the epoch: day -10 gives -4, then
// 3, so the result is 4, Wednesday. Day 0 gives 6 and so 7, Saturday.
int DayOfWeek(TDateTime value)
{
    // 1899-12-30 was a Saturday.
    const qint64 fromSunday = ((Split(value).Day + 6) % 7 + 7) % 7;
    return int(fromSunday) + 1;
}

TDateTime QDateTimeToDateTime(const QDateTime& value)
{
    if (!value.isValid())
        return 0;
    // A value in UTC or another zone is converted first, so the result holds the local clock
    // reading and no zone.
    const QDateTime local = value.toLocalTime();
    const TDateTime date = TDateTime(local.date().toJulianDay() - QDate(1899, 12, 30).toJulianDay());
    const QTime time = local.time();
    return Compose(date, double(time.msecsSinceStartOfDay()) / double(MillisecondsPerDay));
}

QDateTime DateTimeToQDateTime(TDateTime value)
{
    const TDayAndTime parts = Split(value);
    const QDate date = QDate(1899, 12, 30).addDays(parts.Day);
    // Split keeps the milliseconds below one day, so they fit an int and form a valid QTime.
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(parts.Milliseconds)));
}

TDateTime Now()
{
    return QDateTimeToDateTime(QDateTime::currentDateTime());
}

TDateTime Date()
{
    // Dropping the fraction leaves today at midnight.
    return std::trunc(Now());
}
