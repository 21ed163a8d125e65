/*
 * Forwards the global log calls to one component shared by the whole process, and drops them while
 * none is installed. The pointer is not owned: a component must stay alive while installed, and be
 * replaced or set to null before it is destroyed. Nothing here locks the pointer against
 * concurrent changes.
 */
#include "framework/logging/log_routines.h"

#include "framework/logging/adv_log_window_comp.h"

namespace
{
TKestoAdvLogWindowComp* gDefaultLogComponent = nullptr;
}  // namespace

TKestoAdvLogWindowComp* DefaultLogComponent() { return gDefaultLogComponent; }

void SetDefaultLogComponent(TKestoAdvLogWindowComp* component)
{
    gDefaultLogComponent = component;
}

void LogAddToLog(const QString& msg, TKestoMsgType msgType, TKestoMsgLevel msgLevel)
{
    if (gDefaultLogComponent)
        gDefaultLogComponent->AddToLog(msg, msgType, msgLevel);
}

void LogAddToLogEx(const QString& msg, const QVariant& valeur, TKestoMsgType msgType,
                   TKestoMsgLevel msgLevel)
{
    if (gDefaultLogComponent)
        gDefaultLogComponent->AddToLogEx(msg, valeur, msgType, msgLevel);
}

void LogAddGroup(const QString& msg, TKestoMsgType msgType, TKestoMsgLevel msgLevel)
{
    if (gDefaultLogComponent)
        gDefaultLogComponent->AddGroup(msg, msgType, msgLevel);
}

void LogEndGroup(bool collapse)
{
    if (gDefaultLogComponent)
        gDefaultLogComponent->EndGroup(collapse);
}
