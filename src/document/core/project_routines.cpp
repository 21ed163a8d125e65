/*
 * Gathers independent helpers: named values in '|'-separated text, numbers in the user's format,
 * checks on texts and identifiers, integer ranges, date conversion, the trash and the login name.
 * They keep no state, but number parsing reads gUserFormatSettings, so the same text can give
 * another value under other settings. Bad number text comes back as false, 0 or a default, whereas
 * ParseIntegerRanges raises EConvertError.
 */
#include "document/core/project_routines.h"

#include "framework/base/format_settings.h"
#include "framework/base/number_format.h"
#include "framework/base/orv_exception.h"
#include "framework/base/plain_text.h"
#include "framework/base/string_list.h"

#include <QFile>

#include <pwd.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>

namespace
{

constexpr QChar FlagDelimiter = u'|';
// Units of 100 nanoseconds in a day: 86400 seconds times 10000000.
constexpr double FileTimeUnitsPerDay = 864000000000.0;
constexpr double FileTimeEpochDays = 109205.0;  // 1601-01-01 before 1899-12-30

TStringList FlagList(const QString& Text)
{
    TStringList list;
    list.SetDelimitedText(Text, FlagDelimiter);
    return list;
}

// Text is rewritten in place and also returned, so a caller can use either one. The whole list is
// split and joined again for one value.
QString SetDelimitedValue(QString& Text, const QString& Name, const QString& Value)
{
    TStringList list = FlagList(Text);
    list.SetValues(Name, Value);
    Text = list.DelimitedText(FlagDelimiter);
    return Text;
}

// Blanks and the user's thousand separators removed.
QString CleanNumberText(const QString& Text)
{
    // Can be null when no separator is set; the loop then skips the comparison. With a space as
    // separator, "1 234,5" becomes "1234,5". The no-break space is removed whatever the settings
    // are.
    const QChar thousands = gUserFormatSettings.ThousandSeparator;
    QString clean;
    clean.reserve(Text.size());
    for (QChar c : Text)
        if (!detail::IsBlank(c) && c != QChar(0x00A0) && (thousands.isNull() || c != thousands))
            clean += c;
    return clean;
}

[[noreturn]] void RaiseNotInteger(const QString& Text)
{
    throw EConvertError(QStringLiteral("'%1' n'est pas une valeur entière valide").arg(Text));
}

int StrictInteger(const QString& Text)
{
    int value = 0;
    if (!TryStrToInt(Text, value))
        RaiseNotInteger(Text);
    return value;
}

}  // namespace

QString SetDelimitedFlag(QString& Text, const QString& Name, bool Flag)
{
    return SetDelimitedValue(Text, Name, Flag ? QStringLiteral("1") : QStringLiteral("0"));
}

QString SetDelimitedInteger(QString& Text, const QString& Name, int Value)
{
    return SetDelimitedValue(Text, Name, QString::number(Value));
}

bool GetDelimitedFlag(const QString& Text, const QString& Name)
{
    // Anything but exactly "1" reads as false, "true" and "01" included.
    return FlagList(Text).Values(Name) == u"1";
}

int GetDelimitedInteger(const QString& Text, const QString& Name)
{
    return StrToIntDef(FlagList(Text).Values(Name), 0);
}

double ParseNumberText(const QString& Text)
{
    double value = 0;
    // Text that cannot be parsed gives 0 as well; use TryParseNumberText where that has to be told
    // from a real zero.
    return TryParseNumberText(Text, value) ? value : 0;
}

bool TryParseNumberText(const QString& Text, double& Value)
{
    // Reset first, so that a failure leaves 0 and not the caller's earlier value.
    Value = 0;
    if (detail::TrimmedBlanks(Text).isEmpty())
        return false;
    QString clean = CleanNumberText(Text);
    const QChar decimal = gUserFormatSettings.DecimalSeparator;
    // Index of the first character after an optional minus sign. A number that starts with the
    // decimal separator gets a zero there: with a comma, "-,5" becomes "-0,5".
    const int first = clean.startsWith(u'-') ? 1 : 0;
    if (clean.size() > first && clean[first] == decimal)
        clean.insert(first, u'0');
    double value = 0;
    if (!TryStrToFloat(clean, value, gUserFormatSettings) || !std::isfinite(value))
        return false;
    Value = value;
    return true;
}

int ParseIntegerText(const QString& Text, int Default)
{
    // Blank text gives 0 and not Default: with Default 5, "" gives 0 while "abc" gives 5.
    if (detail::TrimmedBlanks(Text).isEmpty())
        return 0;
    return StrToIntDef(CleanNumberText(Text), Default);
}

bool IsValidEmail(const QString& Text)
{
    const QString text = detail::TrimBlanks(Text);
    int atPosition = 0;
    int domainLength = 0;
    bool seenAt = false;
    bool dotAfterAt = false;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == u'@') {
            seenAt = true;
            // An '@' at index 0 is seen but gets no position, so "@b.c" fails on atPosition > 0.
            if (atPosition == 0 && i > 0)
                atPosition = i;
        } else if (text[i] == u'.') {
            dotAfterAt = dotAfterAt || seenAt;
            if (domainLength == 0)
                domainLength = i - atPosition - 1;
        }
    }
    const int lastDot = static_cast<int>(text.lastIndexOf(u'.'));
    // The last test refuses a final dot: in "a@b." lastDot and size - 1 are both 3.
    return seenAt && dotAfterAt && atPosition > 0 && domainLength > 0 && lastDot < text.size() - 1;
}

bool IsInIntArray(int Value, std::initializer_list<int> Values)
{
    for (int v : Values)
        if (v == Value)
            return true;
    return false;
}

bool IsInStrArray(const QString& Text, const QStringList& Texts, bool CaseSensitive)
{
    return Texts.contains(Text, CaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

bool IsBetweenStrict(double Value, double A, double B)
{
    // The bounds can come in either order. A value on a bound, equal bounds or a NaN give false.
    return (A < Value && Value < B) || (B < Value && Value < A);
}

// Keeps the ASCII digits alone, which lets IsValidTenDigitNumber subtract '0' from each character.
QString KeepDigits(const QString& Text)
{
    QString digits;
    for (QChar c : Text)
        if (c >= u'0' && c <= u'9')
            digits += c;
    return digits;
}

int DigitSum(qint64 Value)
{
    // Negated as unsigned, because the lowest 64-bit value has no positive counterpart and
    // negating it as signed would overflow. Both 14 and -14 give 5.
    quint64 rest = Value < 0 ? 0 - static_cast<quint64>(Value) : static_cast<quint64>(Value);
    int sum = 0;
    for (; rest > 0; rest /= 10)
        sum += static_cast<int>(rest % 10);
    return sum;
}

bool IsValidTenDigitNumber(const QString& Text)
{
    const QString digits = KeepDigits(Text);
    if (digits.size() != 10)
        return false;
    // Accepted ahead of the checksum. Ten nines need this: their sum is 63, which asks for a last
    // digit of 7.
    if (digits == u"9999999999" || digits == u"0000000000")
        return true;
    int sum = 0;
    // Positions count from 1, and the first two digits take no part. Odd positions are doubled and
    // reduced to their digit sum: 1234567891 adds 6 + 4 + 1 + 6 + 5 + 8 + 9 = 39, and (1000 - 39)
    // % 10 = 1 matches its last digit.
    for (int position = 3; position <= 9; ++position) {
        const int digit = digits[position - 1].unicode() - u'0';
        sum += position % 2 == 1 ? DigitSum(2 * digit) : digit;
    }
    // sum is at most 7 * 9 = 63, so the difference stays positive and the remainder is a single
    // digit.
    return (1000 - sum) % 10 == digits[9].unicode() - u'0';
}

bool SameTextWithoutSectionMark(const QString& A, const QString& B)
{
    // The space belongs to the mark: "§ 5" becomes "5", but "§5" stays as it is. remove() edits
    // its string, so it works on copies of the arguments.
    const QString mark = QStringLiteral("§ ");
    return QString(A).remove(mark) == QString(B).remove(mark);
}

bool IsEquivalentListID(int A, int B)
{
    // Each pair of labels forms one group, and B has to be in the group of A: 1031 and 1092 match,
    // 1031 and 1093 do not. An ID outside the groups matches nothing, itself included.
    switch (A) {
    case 1030:
    case 1090:
        return B == 1030 || B == 1090;
    case 1031:
    case 1092:
        return B == 1031 || B == 1092;
    case 1032:
    case 1093:
        return B == 1032 || B == 1093;
    case 1033:
    case 1091:
        return B == 1033 || B == 1091;
    case 1034:
        return B == 1034;
    default:
        return false;
    }
}

int ParseIntegerRanges(const QString& Text, QList<int>& List)
{
    // "1,3-5" fills the list with 1, 3, 4, 5 and returns 4. Order and duplicates are kept. When an
    // item raises, the list holds the values read before it.
    List.clear();
    TStringList items;
    items.SetCommaText(Text);
    for (const QString& item : items.Lines()) {
        // The first dash splits the item, so "-5" is taken as a range with nothing before the dash
        // and not as a negative number.
        const qsizetype dash = item.indexOf(u'-');
        if (dash < 0) {
            List.append(StrictInteger(item));
            continue;
        }
        const int a = StrictInteger(item.left(dash));
        const int b = StrictInteger(item.mid(dash + 1));
        // Computed in 64 bits, as the difference of two ints can overflow an int. The limit
        // applies to each range, not to the whole list.
        if (static_cast<qint64>(b) - a >= MaxIntegerRangeLength)
            throw EConvertError(QStringLiteral("'%1' : plage trop longue").arg(item));
        // The 64-bit counter lets a range end at 2147483647 without overflowing. A reversed range
        // such as 5-3 adds nothing.
        for (qint64 value = a; value <= b; ++value)
            List.append(static_cast<int>(value));
    }
    return static_cast<int>(List.size());
}

TDateTime FileTimeToDateTime(qint64 FileTime)
{
    // The division gives days and fractions of a day since 1601, and the subtraction moves day 0
    // to 1899-12-30. A file time of 0 gives -109205.
    return static_cast<double>(FileTime) / FileTimeUnitsPerDay - FileTimeEpochDays;
}

qint64 DateTimeToFileTime(TDateTime DateTime)
{
    // Present-day file times exceed 2^53, beyond which a double cannot hold each whole number, so
    // a round trip can come back a few units off.
    return Round((DateTime + FileTimeEpochDays) * FileTimeUnitsPerDay);
}

QString DateToDottedText(TDateTime Date)
{
    // The dots are quoted to be copied as literal text.
    return FormatDateTime(QStringLiteral("yyyy\".\"mm\".\"dd"), Date);
}

bool DeleteFileToRecycleBin(const QString& FileName)
{
    // exists() follows links, so a link whose target is gone gives false and stays in place.
    if (!QFile::exists(FileName))
        return false;
    return QFile::moveToTrash(FileName);
}

QString GetWindowsUserName()
{
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // The call returns 0 even when the user has no entry, hence the test of found. The name lies
    // inside buffer and has to be converted before the function returns; failing that, the
    // environment is asked.
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name)
        return QString::fromLocal8Bit(found->pw_name);
    return qEnvironmentVariable("USER");
}
