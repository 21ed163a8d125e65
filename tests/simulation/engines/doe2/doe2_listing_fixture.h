#pragma once

#include "framework/base/sim_types.h"
#include "framework/base/string_list.h"

#include <QString>

// The authored listing of an engine, from the fixtures.
inline TStringList AuthoredDoe2Listing(TOrvCalculationType Type)
{
    TStringList lines;
    lines.LoadFromFile(QStringLiteral(ORV_TEST_FIXTURES "/simulation/doe2/") +
                       (Type == TOrvCalculationType::ctDOE2 ? QStringLiteral("doe21_listing.sim")
                                                            : QStringLiteral("doe22_listing.sim")));
    return lines;
}
