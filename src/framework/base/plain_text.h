#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

namespace detail
{

// Blanks and control characters (U+0000 to U+0020): what the stored texts
// have always been trimmed of and split at.
inline bool IsBlank(QChar c)
{
    return c.unicode() <= 0x20;
}

// The text without blanks at either end.
QStringView TrimmedBlanksSlow(QStringView text);
inline QStringView TrimmedBlanks(QStringView text)
{
    // Most texts have no blank at either end.
    if (!text.isEmpty() && !IsBlank(text.front()) && !IsBlank(text.back()))
        return text;
    return TrimmedBlanksSlow(text);
}
QString TrimBlanks(QStringView text);

// Equal texts when the letters a to z are compared without regard to case;
// every other character, accented letters included, must match exactly.
bool SameTextAscii(QStringView a, QStringView b);
bool SameTextAscii(QStringView a, QLatin1StringView b);

}  // namespace detail
