#pragma once

#include "framework/logging/log_types.h"

#include <QString>
#include <QVariant>

class TKestoAdvLogWindowComp;

// The log component the global log routines write to; none at start-up, and
// the routines then do nothing.
TKestoAdvLogWindowComp* DefaultLogComponent();
void SetDefaultLogComponent(TKestoAdvLogWindowComp* component);

void LogAddToLog(const QString& msg, TKestoMsgType msgType, TKestoMsgLevel msgLevel);
void LogAddToLogEx(const QString& msg, const QVariant& valeur, TKestoMsgType msgType,
                   TKestoMsgLevel msgLevel);
void LogAddGroup(const QString& msg, TKestoMsgType msgType, TKestoMsgLevel msgLevel);
void LogEndGroup(bool collapse);
