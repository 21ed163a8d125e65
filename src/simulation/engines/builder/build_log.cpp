/*
 * Thin wrappers that give the builder's log entries one message type and level, plus helpers to
 * format a number and to refuse an unusable efficiency.
 */
#include "simulation/engines/builder/build_log.h"

#include "framework/base/number_format.h"
#include "framework/logging/log_routines.h"

void BuildLogGroup(const QString& Text)
{
    LogAddGroup(Text, TKestoMsgType::kmtInfo, TKestoMsgLevel::kmlEndUserLevel);
}

void BuildLogEnd(bool Collapse)
{
    LogEndGroup(Collapse);
}

void BuildLogEntry(const QString& Caption, const QVariant& Value)
{
    LogAddToLogEx(Caption, Value, TKestoMsgType::kmtInfo, TKestoMsgLevel::kmlEndUserLevel);
}

void BuildLogLine(const QString& Text)
{
    LogAddToLog(Text, TKestoMsgType::kmtInfo, TKestoMsgLevel::kmlEndUserLevel);
}

QString BuildLogFixed(double Value, const QString& Unit)
{
    // Fifteen significant digits and two decimals: 12.345 with unit kW keeps two decimals, then a
    // blank and kW.
    return FloatToStrF(Value, TFloatFormat::ffFixed, 15, 2, gUserFormatSettings) + u' ' + Unit;
}

bool IsUsableEfficiency(double Efficiency, const QString& Element)
{
    // A NaN also fails this comparison and is refused like zero.
    if (Efficiency > 0)
        return true;
    BuildLogLine(QStringLiteral("Efficacité nulle ignorée : ") + Element);
    return false;
}
