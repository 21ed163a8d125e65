#include "simulation/model/run_info_values.h"

#include "framework/base/format_settings.h"
#include "framework/base/number_format.h"
#include "framework/base/string_list.h"

double RunInfoNumber(const TStringList& List, const QString& Name)
{
    const QString text = List.Values(Name);
    double value = 0;
    if (TryStrToFloat(text, value, gFileFormatSettings) || TryStrToFloat(text, value, gCommaFormatSettings))
        return value;
    return 0;
}
