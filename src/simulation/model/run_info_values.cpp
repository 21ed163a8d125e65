#include "simulation/model/run_info_values.h"

#include "framework/base/format_settings.h"
#include "framework/base/number_format.h"
#include "framework/base/string_list.h"

#include <cmath>

bool TryRunInfoNumber(const TStringList& List, const QString& Name, double& Value)
{
    const QString text = List.Values(Name);
    double value = 0;
    if ((TryStrToFloat(text, value, gFileFormatSettings) ||
         TryStrToFloat(text, value, gCommaFormatSettings)) &&
        std::isfinite(value)) {
        Value = value;
        return true;
    }
    return false;
}

double RunInfoNumber(const TStringList& List, const QString& Name)
{
    double value = 0;
    return TryRunInfoNumber(List, Name, value) ? value : 0;
}

int RunInfoCount(const TStringList& List, const QString& Name)
{
    const int count = StrToIntDef(List.Values(Name).trimmed(), 0);
    return count > 0 ? count : 0;
}

QString RunInfoNumberText(double Value)
{
    return FloatToStr(Value, gFileFormatSettings);
}

QString RunInfoWholeText(double Value)
{
    return RunInfoNumberText(std::trunc(Value));
}
