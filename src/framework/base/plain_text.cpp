/*
 * Trims blanks and compares texts without regard to ASCII case, working on views so that only
 * TrimBlanks makes a new string.
 */
#include "framework/base/plain_text.h"

namespace detail
{

QStringView TrimmedBlanksSlow(QStringView text)
{
    // A text of blanks alone is used up here, so the second loop finds it empty.
    while (!text.isEmpty() && IsBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && IsBlank(text.back()))
        text.chop(1);
    return text;
}

QString TrimBlanks(QStringView text)
{
    return TrimmedBlanks(text).toString();
}

namespace
{
char16_t FoldAscii(char16_t c)
{
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}
}  // namespace

bool SameTextAscii(QStringView a, QStringView b)
{
    // Equal lengths also keep b[i] in range below.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (FoldAscii(a[i].unicode()) != FoldAscii(b[i].unicode()))
            return false;
    return true;
}

bool SameTextAscii(QStringView a, QLatin1StringView b)
{
    if (a.size() != b.size())
        return false;
    // The unsigned cast keeps Latin-1 letters above 0x7F positive: 0xE9 must not widen to 0xFFE9.
    for (qsizetype i = 0; i < a.size(); ++i)
        if (FoldAscii(a[i].unicode()) != FoldAscii(static_cast<unsigned char>(b[i].toLatin1())))
            return false;
    return true;
}

}  // namespace detail
