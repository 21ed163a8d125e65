/*
 * Turns a date-time value into text by walking a pattern from left to right. The writer splits the
 * value into calendar and clock parts once, when it is built, and Write then appends to a single
 * result string as it meets runs of one letter, quoted text, am/pm markers and separators. A
 * letter that stands for one of the settings' patterns leads back into Write through AddNested, so
 * the nested text lands in the same result. FormatDateTime builds a fresh writer for each call,
 * and the functions after it only choose the pattern.
 */
#include "framework/base/date_time.h"

#include <algorithm>

namespace
{
// The platform reads its patterns letter by letter; ddddd, c and t refer to
// the settings' own patterns, which may refer to others, two levels deep.
constexpr int MaxNesting = 2;

struct TDateTimeParts
{
    int Year, Month, Day, Hour, Minute, Second, Millisecond, WeekDay;  // WeekDay 1 = Sunday
};

class TDateTimeWriter
{
public:
    TDateTimeWriter(TDateTime value, const TFormatSettings& settings) : FSettings(settings)
    {
        DecodeDate(value, FParts.Year, FParts.Month, FParts.Day);
        DecodeTime(value, FParts.Hour, FParts.Minute, FParts.Second, FParts.Millisecond);
        FParts.WeekDay = DayOfWeek(value);
    }

    void Write(const QString& pattern, int nesting);
    QString Result() const { return FResult; }

private:
    void AddNumber(int number, int minDigits)
    {
        // Pads with zeros but never cuts: 5 at two digits gives "05", while 123 at one digit stays
        // "123".
        FResult += QString::number(number).rightJustified(minDigits, u'0');
    }
    void AddNested(const QString& pattern, int nesting)
    {
        // Beyond the limit a reference writes nothing, which ends the recursion when a pattern
        // refers to itself, such as a short date format that contains "c".
        if (nesting < MaxNesting)
            Write(pattern, nesting + 1);
    }
    bool HasTime() const
    {
        return FParts.Hour != 0 || FParts.Minute != 0 || FParts.Second != 0 || FParts.Millisecond != 0;
    }
    // Length of the am/pm marker at `at` (0 when there is none).
    static int MarkerLength(const QString& pattern, qsizetype at);
    static bool MarkerFollows(const QString& pattern, qsizetype from);
    void AddMarker(const QString& pattern, qsizetype at, int length);

    // Held by reference, so the settings must outlive the writer.
    const TFormatSettings& FSettings;
    TDateTimeParts FParts{};
    QString FResult;
};

int TDateTimeWriter::MarkerLength(const QString& pattern, qsizetype at)
{
    const QStringView rest = QStringView(pattern).mid(at);
    if (rest.startsWith(u"am/pm", Qt::CaseInsensitive))
        return 5;
    if (rest.startsWith(u"a/p", Qt::CaseInsensitive))
        return 3;
    if (rest.startsWith(u"ampm", Qt::CaseInsensitive))
        return 4;
    return 0;
}

// Decides between the 12-hour and the 24-hour clock. It looks only ahead and only in the pattern
// at hand, so a marker before the hours or in an enclosing pattern has no effect. Quoted text is
// passed over because Write copies it literally.
bool TDateTimeWriter::MarkerFollows(const QString& pattern, qsizetype from)
{
    QChar quote;
    for (qsizetype i = from; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'')
            quote = c;
        else if (MarkerLength(pattern, i) > 0)
            return true;
    }
    return false;
}

// "am/pm" and "a/p" show the letters of the pattern itself, in its case.
void TDateTimeWriter::AddMarker(const QString& pattern, qsizetype at, int length)
{
    const bool afternoon = FParts.Hour >= 12;
    // at + 3 skips "am/" and at + 2 skips "a/"; the "ampm" marker takes the settings' own texts
    // instead.
    if (length == 5)
        FResult += pattern.mid(afternoon ? at + 3 : at, 2);
    else if (length == 3)
        FResult += pattern[afternoon ? at + 2 : at];
    else
        FResult += afternoon ? FSettings.TimePMString : FSettings.TimeAMString;
}

void TDateTimeWriter::Write(const QString& pattern, int nesting)
{
    // Local to each call, so hours written by a nested pattern do not turn a later "m" of the
    // outer pattern into minutes.
    QChar lastLetter;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        if (c == u'"' || c == u'\'') {
            const qsizetype close = pattern.indexOf(c, i + 1);
            // Without a closing quote the rest of the pattern is literal, and i then lands past
            // the end, which stops the loop.
            const qsizetype end = close < 0 ? pattern.size() : close;
            FResult += pattern.mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        // Must come before the letter runs, or the "m" in "am/pm" would be taken for a month or
        // minutes.
        if (const int marker = MarkerLength(pattern, i)) {
            AddMarker(pattern, i, marker);
            // Replaces a remembered H, so in "hh am/pm mm" the "mm" is the month.
            lastLetter = u'A';
            i += marker;
            continue;
        }
        QChar letter = c.toUpper();
        qsizetype count = 1;
        if (letter.isLetter()) {
            while (i + count < pattern.size() && pattern[i + count].toUpper() == letter)
                ++count;
            if (letter == u'M' && lastLetter == u'H')  // minutes, as in "hh:mm"
                letter = u'N';
            // Separators and quoted text leave this alone, which is how "mm" still sees the hours
            // in "hh:mm". In "hh:mm dd/mm" the last "mm" follows D and is the month.
            lastLetter = letter;
        }
        // Longer runs pad like two letters: "sss" shows 7 as "07".
        const auto countOf = [&](int most) { return int(std::min<qsizetype>(count, most)); };
        switch (letter.unicode()) {
        case u'Y':
            // The year 2024 gives "24" for one or two letters and "2024" from three on.
            if (count <= 2)
                AddNumber(FParts.Year % 100, 2);
            else
                AddNumber(FParts.Year, 4);
            break;
        case u'M':
            if (count <= 2)
                AddNumber(FParts.Month, countOf(2));
            else
                FResult += (count == 3 ? FSettings.ShortMonthNames : FSettings.LongMonthNames)
                               .value(FParts.Month - 1);
            break;
        case u'D':
            if (count <= 2)
                AddNumber(FParts.Day, countOf(2));
            else if (count == 3)
                FResult += FSettings.ShortDayNames.value(FParts.WeekDay - 1);
            else if (count == 4)
                FResult += FSettings.LongDayNames.value(FParts.WeekDay - 1);
            else if (count == 5)
                AddNested(FSettings.ShortDateFormat, nesting);
            else
                AddNested(FSettings.LongDateFormat, nesting);
            break;
        case u'H': {
            int hour = FParts.Hour;
            // On the 12-hour clock 0 and 12 both show as 12, and 13 shows as 1.
            if (MarkerFollows(pattern, i + count))
                hour = hour % 12 == 0 ? 12 : hour % 12;
            AddNumber(hour, countOf(2));
            break;
        }
        case u'N':
            AddNumber(FParts.Minute, countOf(2));
            break;
        case u'S':
            AddNumber(FParts.Second, countOf(2));
            break;
        case u'Z':
            // A single "z" writes 5 as "5"; two or more write "005".
            AddNumber(FParts.Millisecond, count == 1 ? 1 : 3);
            break;
        case u'T':
            AddNested(count == 1 ? FSettings.ShortTimeFormat : FSettings.LongTimeFormat, nesting);
            break;
        case u'C':
            AddNested(FSettings.ShortDateFormat, nesting);
            // At exactly midnight the time is left out, together with the blank before it.
            if (HasTime()) {
                FResult += u' ';
                AddNested(FSettings.LongTimeFormat, nesting);
            }
            break;
        case u'/':
            FResult += FSettings.DateSeparator;
            break;
        case u':':
            FResult += FSettings.TimeSeparator;
            break;
        default:
            // A letter without a meaning here is copied as its whole run, in the case of the
            // pattern.
            FResult += pattern.mid(i, count);
            break;
        }
        i += count;
    }
}
}  // namespace

QString FormatDateTime(const QString& pattern, TDateTime value, const TFormatSettings& settings)
{
    TDateTimeWriter writer(value, settings);
    // Only the outermost pattern gets this default; an empty pattern reached through "c" or "t"
    // writes nothing.
    writer.Write(pattern.isEmpty() ? QStringLiteral("c") : pattern, 0);
    return writer.Result();
}

QString DateToStr(TDateTime value, const TFormatSettings& settings)
{
    return FormatDateTime(settings.ShortDateFormat, value, settings);
}

QString TimeToStr(TDateTime value, const TFormatSettings& settings)
{
    return FormatDateTime(settings.LongTimeFormat, value, settings);
}

QString DateTimeToStr(TDateTime value, const TFormatSettings& settings)
{
    return FormatDateTime(QStringLiteral("c"), value, settings);
}
