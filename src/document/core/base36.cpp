/*
 * Converts between integers and base-36 text, reading letters of either case and writing at least
 * a requested number of digits.
 */
#include "document/core/base36.h"

#include "document/core/programme_blocks.h"
#include "framework/base/orv_exception.h"
#include "framework/base/short_codes.h"

#include <algorithm>

int Base36ToInt(const QString& Text)
{
    qint64 value = 0;
    for (const QChar c : Text) {
        int digit = 0;
        if (c >= u'0' && c <= u'9')
            digit = c.unicode() - u'0';
        else if (c >= u'A' && c <= u'Z')
            digit = c.unicode() - u'A' + 10;
        else if (c >= u'a' && c <= u'z')
            digit = c.unicode() - u'a' + 10;
        else
            throw EConvertError(QStringLiteral("Caractère invalide pour nombre en base 36"));
        value = value * 36 + digit;
        // Testing after each digit keeps value small enough for the next multiplication in 64
        // bits: "ZZZZZZ" reaches 2176782335 and raises instead of wrapping.
        if (value > 0x7FFFFFFF)
            throw EIntOverflow();
    }
    return static_cast<int>(value);
}

QString IntToBase36(int Value, int MinDigits)
{
    int digits = 0;
    // 1295 counts two digits and 1296 three; 0 and negative values count none, so MinDigits alone
    // sets their width.
    for (int rest = Value; rest > 0; rest /= 36)
        ++digits;
    return IntToBase36Code(Value, std::max(digits, std::min(MinDigits, 4)), true);
}

QString IntToBase36Len2(int Value)
{
    return IntToBase36(Value, 2);
}
