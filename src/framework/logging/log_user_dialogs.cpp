/*
 * Holds the installed dialogs as a raw pointer, without owning them.
 */
#include "framework/logging/log_user_dialogs.h"

namespace
{
ILogUserDialogs* gLogUserDialogs = nullptr;
}

ILogUserDialogs* LogUserDialogs()
{
    return gLogUserDialogs;
}

void SetLogUserDialogs(ILogUserDialogs* dialogs)
{
    gLogUserDialogs = dialogs;
}
