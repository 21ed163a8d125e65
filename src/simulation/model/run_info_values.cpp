/*
 * Converts run information text to numbers and back; RunInfoNumber goes through TryRunInfoNumber
 * to TryRunInfoNumberText, which does the parsing.
 */
#include "simulation/model/run_info_values.h"

#include "framework/base/format_settings.h"
#include "framework/base/number_format.h"
#include "framework/base/string_list.h"

#include <cmath>

bool TryRunInfoNumberText(QStringView Text, double& Value)
{
    double value = 0;
    // The file format is tried before the comma format, and Value is written on success alone, so
    // a caller's default survives a failed read.
    if ((TryStrToFloat(Text, value, gFileFormatSettings) ||
         TryStrToFloat(Text, value, gCommaFormatSettings)) &&
        std::isfinite(value)) {
        Value = value;
        return true;
    }
    return false;
}

bool TryRunInfoNumber(const TStringList& List, const QString& Name, double& Value)
{
    return TryRunInfoNumberText(List.Values(Name), Value);
}

double RunInfoNumber(const TStringList& List, const QString& Name)
{
    double value = 0;
    return TryRunInfoNumber(List, Name, value) ? value : 0;
}

int RunInfoCountText(QStringView Text)
{
    int count = 0;
    return TryStrToInt(Text.trimmed(), count) && count > 0 ? count : 0;
}

QString RunInfoNumberText(double Value)
{
    return FloatToStr(Value, gFileFormatSettings);
}

QString RunInfoWholeText(double Value)
{
    // Truncation goes toward zero: 2.9 is written as 2 and -2.9 as -2.
    return RunInfoNumberText(std::trunc(Value));
}
