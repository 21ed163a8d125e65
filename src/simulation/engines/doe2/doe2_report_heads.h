#pragma once

#include <QStringView>

#include <array>

// The heads that open a report in a DOE listing, in the order the index
// tries them; DOE-2.2 uses the first two. The last three are also the ids
// of their entries, under which the message reader lists them.
inline constexpr std::array<QStringView, 5> Doe2ReportHeads{
    u"REPORT-", u"HOURLY REPORT- REPORT-", u"MESSAGE LIST FROM", u"CURINV:", u"*** FUNCTION ERROR"};
