#pragma once

#include "framework/base/format_settings.h"

#include <QDateTime>
#include <QString>

// Days since 1899-12-30; the fraction is the time of day.
using TDateTime = double;

// Negative values count days before 1899-12-30, their fraction still being
// the time of day: -1.25 is 1899-12-29 at 6:00.
// The Encode functions raise EConvertError on a date or time that does not exist.
bool TryEncodeDate(int year, int month, int day, TDateTime& value);
bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& value);
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int millisecond);
TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond);
void DecodeDate(TDateTime value, int& year, int& month, int& day);
void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& millisecond);
int DayOfWeek(TDateTime value);  // 1 = Sunday ... 7 = Saturday

TDateTime QDateTimeToDateTime(const QDateTime& value);  // local wall-clock time; invalid -> 0
QDateTime DateTimeToQDateTime(TDateTime value);         // local wall-clock time
TDateTime Now();
TDateTime Date();

// Date-time text for a pattern in the platform's letters (any case): d dd
// ddd dddd ddddd dddddd, m mm mmm mmmm ("m"/"mm" right after "h"/"hh" are
// minutes), yy yyyy, h hh (12-hour when an am/pm marker follows), n nn,
// s ss, z zzz, t tt, am/pm a/p ampm, c, "/" (date separator), ":" (time
// separator), "..." and '...' literals.
QString FormatDateTime(const QString& pattern, TDateTime value,
                       const TFormatSettings& settings = gFileFormatSettings);
QString DateToStr(TDateTime value, const TFormatSettings& settings = gFileFormatSettings);
QString TimeToStr(TDateTime value, const TFormatSettings& settings = gFileFormatSettings);
// Leaves the time out when it is exactly midnight.
QString DateTimeToStr(TDateTime value, const TFormatSettings& settings = gFileFormatSettings);

// Readers of the texts the writers above produce. Dates: the order of year,
// month and day of ShortDateFormat, fields separated by the settings' date
// separator or a separator of that format; a missing year is this year, a
// two-digit year falls within 50 years of today. Times: h:n[:s[.z]] with
// the settings' time separator, optionally with an am/pm marker. Date and
// time are separated by blanks.
bool TryStrToDate(const QString& text, TDateTime& value,
                  const TFormatSettings& settings = gFileFormatSettings);
bool TryStrToTime(const QString& text, TDateTime& value,
                  const TFormatSettings& settings = gFileFormatSettings);
bool TryStrToDateTime(const QString& text, TDateTime& value,
                      const TFormatSettings& settings = gFileFormatSettings);
