/*
 * Reads dates, times or both from text laid out as the settings describe. A scanner moves through
 * the text and never steps back; ScanDate and ScanTime take their fields from it and pass the
 * numbers to the encoders, and ReadWhole accepts the result only when nothing but blanks remains.
 * The public functions read into locals first, so the caller's value changes only on success. A
 * text that fails as a date with an optional time is read again from its start as a time alone.
 */
#include "framework/base/date_time.h"

namespace
{
// A two-digit year falls within 50 years of the current one.
constexpr int TwoDigitYearWindow = 50;

class TScanner
{
public:
    explicit TScanner(QStringView text) : FText(text) {}

    bool AtEnd() const { return FAt >= FText.size(); }
    void SkipBlanks()
    {
        // Control characters such as tabs and line ends count as blanks too.
        while (!AtEnd() && FText[FAt].unicode() <= u' ')
            ++FAt;
    }
    // A run of decimal digits; `digits` tells how many it had.
    bool Number(int& value, int& digits)
    {
        SkipBlanks();
        value = 0;
        digits = 0;
        while (!AtEnd() && FText[FAt] >= u'0' && FText[FAt] <= u'9') {
            // At most nine digits enter value, so it cannot pass 999999999 and overflow an int. A
            // longer run is still consumed to its end and then refused.
            if (digits < 9)
                value = value * 10 + (FText[FAt].unicode() - u'0');
            ++digits;
            ++FAt;
        }
        return digits > 0 && digits <= 9;
    }
    bool Char(QChar c)
    {
        SkipBlanks();
        if (AtEnd() || FText[FAt] != c)
            return false;
        ++FAt;
        return true;
    }
    bool OneOf(const QString& chars)
    {
        SkipBlanks();
        if (AtEnd() || !chars.contains(FText[FAt]))
            return false;
        ++FAt;
        return true;
    }
    // A word compared without regard to case.
    bool Word(const QString& word)
    {
        SkipBlanks();
        // An empty word would match at any place, so an empty AM text in the settings would turn
        // every time into a morning one.
        if (word.isEmpty() || !FText.mid(FAt).startsWith(word, Qt::CaseInsensitive))
            return false;
        FAt += word.size();
        return true;
    }

private:
    QStringView FText;
    qsizetype FAt = 0;
};

// "ymd", "dmy" or "mdy": the order of the fields in the short date format.
QString DateOrder(const QString& format)
{
    QString order;
    QChar quote;
    for (const QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'"' || c == u'\'')
            quote = c;
        const QChar letter = c.toLower();
        if ((letter == u'y' || letter == u'm' || letter == u'd') && !order.contains(letter))
            order += letter;
    }
    // Adds the fields the format lacks, so that the lookups in ScanDate find each of the three
    // letters and never index with -1. "mm/yyyy" gives "myd".
    for (const QChar letter : {u'y', u'm', u'd'})
        if (!order.contains(letter))
            order += letter;
    return order;
}

// The settings' date separator and the separators the format writes.
QString DateSeparators(const TFormatSettings& settings)
{
    // With "/" as the setting and "yyyy-mm-dd" as the format the result is "/-", and either one is
    // accepted between two fields. Blanks are left out because the scanner skips them before it
    // looks for a separator.
    QString separators(settings.DateSeparator);
    QChar quote;
    for (const QChar c : settings.ShortDateFormat) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'')
            quote = c;
        else if (!c.isLetterOrNumber() && !c.isSpace() && !separators.contains(c))
            separators += c;
    }
    return separators;
}

int CurrentYear()
{
    return QDate::currentDate().year();
}

int FullYear(int year, int digits)
{
    // The number of digits as typed decides, leading zeros included: "0024" stays the year 24,
    // while "24" is moved into the window.
    if (digits > 2)
        return year;
    // If the current year is 2024, the window runs from 1974 to 2073: 80 becomes 1980, and 30
    // first becomes 1930, which is too early, and then 2030.
    const int windowStart = CurrentYear() - TwoDigitYearWindow;
    year += windowStart / 100 * 100;
    return year < windowStart ? year + 100 : year;
}

bool ScanDate(TScanner& scanner, TDateTime& value, const TFormatSettings& settings)
{
    const QString order = DateOrder(settings.ShortDateFormat);
    const QString separators = DateSeparators(settings);
    int numbers[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    if (!scanner.Number(numbers[0], digits[0]))
        return false;
    int count = 1;
    while (count < 3) {
        // A missing separator ends the date without failing, which leaves the "14:30" of "25/12
        // 14:30" for the time. Once a separator is taken, a number has to follow.
        if (!scanner.OneOf(separators))
            break;
        if (!scanner.Number(numbers[count], digits[count]))
            return false;
        ++count;
    }
    // With "/" as the date separator, "14:30" stops here after one number, and TryStrToDateTime
    // then reads it as a time.
    if (count < 2)
        return false;
    int year = CurrentYear();
    int month = 0;
    int day = 0;
    if (count == 2) {
        // Without a year, day and month keep their order of the format.
        const QString dayAndMonth = QString(order).remove(u'y');
        // Without its "y", "dmy" becomes "dm", so "25/12" is day 25 of month 12.
        month = numbers[dayAndMonth.indexOf(u'm')];
        day = numbers[dayAndMonth.indexOf(u'd')];
    } else {
        const qsizetype y = order.indexOf(u'y');
        year = FullYear(numbers[y], digits[y]);
        month = numbers[order.indexOf(u'm')];
        day = numbers[order.indexOf(u'd')];
    }
    // Month and day have not been checked against any range up to here; the encoder's answer
    // decides.
    return TryEncodeDate(year, month, day, value);
}

bool ScanTime(TScanner& scanner, TDateTime& value, const TFormatSettings& settings)
{
    // A colon is accepted whatever the settings say, and so is a point before the milliseconds.
    const QString timeSeparators =
        settings.TimeSeparator == u':' ? QStringLiteral(":") : QString(settings.TimeSeparator) + u':';
    const QString decimalSeparators =
        settings.DecimalSeparator == u'.' ? QStringLiteral(".") : QString(settings.DecimalSeparator) + u'.';
    // The settings' texts are tried before the plain AM and PM. When none matches, half keeps its
    // value.
    const auto scanMarker = [&](int& half) {
        // -1: none, 0: morning, 1: afternoon
        if (scanner.Word(settings.TimeAMString) || scanner.Word(QStringLiteral("AM")))
            half = 0;
        else if (scanner.Word(settings.TimePMString) || scanner.Word(QStringLiteral("PM")))
            half = 1;
    };
    int half = -1;
    // The marker may stand before the hour or after the time; the second call is made only when
    // this one finds none.
    scanMarker(half);
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int digits = 0;
    if (!scanner.Number(hour, digits))
        return false;
    bool hasMinutes = false;
    if (scanner.OneOf(timeSeparators)) {
        if (!scanner.Number(minute, digits))
            return false;
        hasMinutes = true;
        if (scanner.OneOf(timeSeparators)) {
            if (!scanner.Number(second, digits))
                return false;
            // The field after the seconds counts milliseconds, as "z"
            // writes them: ".5", ".05" and ".005" are all 5 ms.
            if (scanner.OneOf(decimalSeparators) && (!scanner.Number(millisecond, digits) || digits > 3))
                return false;
        }
    }
    if (half < 0)
        scanMarker(half);
    // A lone number is not a time, but "3 pm" is.
    if (!hasMinutes && half < 0)
        return false;
    if (half >= 0) {
        if (hour < 1 || hour > 12)
            return false;
        // 12 am gives 0, 12 pm gives 12 and 3 pm gives 15.
        hour = hour % 12 + (half == 1 ? 12 : 0);
    }
    return TryEncodeTime(hour, minute, second, millisecond, value);
}

template <typename TRead> bool ReadWhole(const QString& text, TRead read)
{
    TScanner scanner(text);
    if (!read(scanner))
        return false;
    scanner.SkipBlanks();
    return scanner.AtEnd();
}
}  // namespace

bool TryStrToDate(const QString& text, TDateTime& value, const TFormatSettings& settings)
{
    TDateTime date = 0;
    if (!ReadWhole(text, [&](TScanner& scanner) { return ScanDate(scanner, date, settings); }))
        return false;
    value = date;
    return true;
}

bool TryStrToTime(const QString& text, TDateTime& value, const TFormatSettings& settings)
{
    TDateTime time = 0;
    if (!ReadWhole(text, [&](TScanner& scanner) { return ScanTime(scanner, time, settings); }))
        return false;
    value = time;
    return true;
}

bool TryStrToDateTime(const QString& text, TDateTime& value, const TFormatSettings& settings)
{
    TDateTime date = 0;
    TDateTime time = 0;
    const bool read = ReadWhole(text, [&](TScanner& scanner) {
        if (!ScanDate(scanner, date, settings))
            return false;
        scanner.SkipBlanks();
        // A date alone is enough; time then stays 0.
        return scanner.AtEnd() || ScanTime(scanner, time, settings);
    });
    if (read) {
        // For a date below zero the time is taken away from zero, so that the whole part still
        // names the day: -2 with 0.25 gives -2.25, whereas adding would give -1.75.
        value = date < 0 ? date - time : date + time;
        return true;
    }
    return TryStrToTime(text, value, settings);
}
