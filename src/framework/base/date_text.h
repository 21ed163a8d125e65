#pragma once

#include "framework/base/date_time.h"
#include "framework/base/format_settings.h"

#include <QString>

// Date-time text for a pattern in the platform's letters, under the user's
// settings.
QString FormatDateTimeText(const QString& Format, TDateTime Value);

// Date text, a blank, time text, both under `Settings`.
QString DateTimeToTextWith(const TFormatSettings& Settings, TDateTime Value);
