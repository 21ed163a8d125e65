/*
 * Trims and compares text by raw UTF-16 code unit, so the results do not depend on the locale.
 */
#include "framework/model/plain_text.h"

namespace detail
{

QString TrimBlanks(QStringView text)
{
    // In an all-blank text begin runs up to end, the second loop does not start and the result is
    // empty.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= 0x20)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 0x20)
        --end;
    return text.mid(begin, end - begin).toString();
}

bool SameTextAscii(QStringView a, QStringView b)
{
    // Folding maps one unit to one unit, so texts of unequal size cannot match.
    if (a.size() != b.size())
        return false;
    const auto fold = [](char16_t c) -> char16_t {
        return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
    };
    for (qsizetype i = 0; i < a.size(); ++i)
        if (fold(a[i].unicode()) != fold(b[i].unicode()))
            return false;
    return true;
}

}  // namespace detail
