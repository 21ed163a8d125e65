/*
 * Formats date-times through the general date writers, choosing which settings apply.
 */
#include "framework/base/date_text.h"

QString FormatDateTimeText(const QString& Format, TDateTime Value)
{
    return FormatDateTime(Format, Value, gUserFormatSettings);
}

QString DateTimeToTextWith(const TFormatSettings& Settings, TDateTime Value)
{
    // Midnight is written out, unlike in DateTimeToStr.
    return DateToStr(Value, Settings) + u' ' + TimeToStr(Value, Settings);
}
