#pragma once

#include "framework/base/string_list.h"

#include <string>

// Test helpers: lines written as one text, and lines shown as "a|b|c".
inline TStringList TextLines(const char* text)
{
    TStringList lines;
    lines.SetText(QString::fromUtf8(text));
    return lines;
}

inline std::string JoinedLines(const TStringList& lines)
{
    return lines.Lines().join(u'|').toStdString();
}
