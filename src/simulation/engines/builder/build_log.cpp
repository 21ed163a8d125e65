#include "simulation/engines/builder/build_log.h"

#include "framework/logging/log_routines.h"

void BuildLogGroup(const QString& Text)
{
    LogAddGroup(Text, TKestoMsgType::kmtInfo, TKestoMsgLevel::kmlEndUserLevel);
}

void BuildLogEnd()
{
    LogEndGroup(false);
}

void BuildLogEntry(const QString& Caption, const QVariant& Value)
{
    LogAddToLogEx(Caption, Value, TKestoMsgType::kmtInfo, TKestoMsgLevel::kmlEndUserLevel);
}

void BuildLogLine(const QString& Text)
{
    LogAddToLog(Text, TKestoMsgType::kmtInfo, TKestoMsgLevel::kmlEndUserLevel);
}

bool IsUsableEfficiency(double Efficiency, const QString& Element)
{
    if (Efficiency > 0)
        return true;
    BuildLogLine(QStringLiteral("Efficacité nulle ignorée : ") + Element);
    return false;
}
