#pragma once

#include "framework/base/format_settings.h"
#include "framework/base/orv_types.h"

#include <QString>

// The month lookups answer 0 to 11 for January to December and 12 when the
// text names no month.

// "JAN" to "DEC", letter case ignored.
int MonthIndexOfAbbrev(const QString& S);

// The full month name of `Language`, trimmed, the letters a to z compared
// without regard to case (accented letters must match); "Total" is no month.
int MonthIndexOfName(const QString& S, TOrvLanguage Language);

// The month of a date or date-time text under `Settings`; otherwise the
// number before the first "/" (as in "3/15").
int MonthIndexOfDateText(const QString& S, const TFormatSettings& Settings);
