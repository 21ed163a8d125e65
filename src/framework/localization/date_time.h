#pragma once

#include "framework/localization/format_settings.h"

#include <QDateTime>
#include <QString>

// Days since 1899-12-30; the fraction is the time of day.
using TDateTime = double;

TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int millisecond);
TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second,
                         int millisecond);
void DecodeDate(TDateTime value, int& year, int& month, int& day);
void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& millisecond);
int DayOfWeek(TDateTime value);  // 1 = Sunday ... 7 = Saturday

TDateTime QDateTimeToDateTime(const QDateTime& value);  // local wall-clock time
QDateTime DateTimeToQDateTime(TDateTime value);
TDateTime Now();
TDateTime Date();

// Date-time text for a pattern in the platform's letters: d dd ddd dddd ddddd
// dddddd, m mm mmm mmmm, yy yyyy, h hh, n nn, s ss, z zzz, t tt, am/pm a/p
// ampm, c, "/" (date separator), ":" (time separator), quoted literals.
QString FormatDateTime(const QString& pattern, TDateTime value,
                       const TFormatSettings& settings = gFileFormatSettings);
QString DateToStr(TDateTime value, const TFormatSettings& settings = gFileFormatSettings);
QString TimeToStr(TDateTime value, const TFormatSettings& settings = gFileFormatSettings);
QString DateTimeToStr(TDateTime value, const TFormatSettings& settings = gFileFormatSettings);

// Readers of the texts the writers above produce with ShortDateFormat and
// the time formats of the settings.
bool TryStrToDate(const QString& text, TDateTime& value,
                  const TFormatSettings& settings = gFileFormatSettings);
bool TryStrToTime(const QString& text, TDateTime& value,
                  const TFormatSettings& settings = gFileFormatSettings);
bool TryStrToDateTime(const QString& text, TDateTime& value,
                      const TFormatSettings& settings = gFileFormatSettings);
