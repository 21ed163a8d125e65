#pragma once

#include "framework/base/date_time.h"

#include <QString>

#include <functional>

// Where attachments and sign-offs take the time of a change, the name of
// the user who made it and a new identifier; tests give their own.
struct TOrvStampSource
{
    std::function<TDateTime()> Now;
    std::function<QString()> UserName;
    std::function<QString()> NewID;

    // The local clock, the login name and GenerateUniqueID.
    static TOrvStampSource System();
};
