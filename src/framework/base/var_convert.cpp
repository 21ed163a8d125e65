/*
 * Reads loosely typed variants as text, numbers or flags, with a default for what cannot be read.
 * The readers form a chain: VarToBoolDef asks VarToIntDef, which asks VarToFloatDef, so all three
 * share its handling of separators from gUserFormatSettings.
 */
#include "framework/base/var_convert.h"

#include "framework/base/format_settings.h"
#include "framework/base/number_format.h"

#include <cmath>
#include <limits>

namespace
{

bool IsNull(const QVariant& V)
{
    return !V.isValid() || V.isNull();
}

}  // namespace

QString VarToStrDef(const QVariant& V, const QString& Default)
{
    return IsNull(V) ? Default : V.toString();
}

double VarToFloatDef(const QVariant& V, double Default)
{
    if (IsNull(V))
        return Default;
    QString text = V.toString().trimmed();
    // Must come before the thousand separators are removed: where "." is that separator, removing
    // it first would read 1234.5 as 12345.
    text.replace(u'.', gUserFormatSettings.DecimalSeparator);
    if (!gUserFormatSettings.ThousandSeparator.isNull())
        text.remove(gUserFormatSettings.ThousandSeparator);
    double value = 0.0;
    return TryStrToFloat(text, value, gUserFormatSettings) ? value : Default;
}

int VarToIntDef(const QVariant& V, int Default)
{
    // Clamped before rounding: a wrapped-around integer would be a wrong
    // figure that nobody notices.
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    const double value = VarToFloatDef(V, Default);
    // NaN fails both range tests below and would otherwise reach the conversion to int.
    if (std::isnan(value))
        return Default;
    if (value <= lowest)
        return std::numeric_limits<int>::min();
    if (value >= highest)
        return std::numeric_limits<int>::max();
    return static_cast<int>(Round(value));
}

bool VarToBoolDef(const QVariant& V, bool Default)
{
    // The default travels as 1 or 0 and comes back unchanged when nothing can be read. The number
    // is rounded first, so 0.4 counts as false.
    return VarToIntDef(V, Default ? 1 : 0) > 0;
}

QString FloatToPointStr(double Value)
{
    QString text = FloatToStrF(Value, TFloatFormat::ffGeneral, 15, 0, gUserFormatSettings);
    text.replace(gUserFormatSettings.DecimalSeparator, u'.');
    return text;
}
