/*
 * Builds sets of number, date and time text rules from Qt locales and holds the shared ones.
 * Locale patterns are first rewritten in the formatter's letters, and the date and time separators
 * are then read from the rewritten patterns. The no-thousands user set is derived from the user
 * set, so SetUserFormatSettings replaces both together. A scope object saves the user set,
 * installs another and puts the saved one back.
 */
#include "framework/base/format_settings.h"

namespace
{
QStringList MonthNames(const QLocale& locale, QLocale::FormatType type)
{
    QStringList names;
    for (int month = 1; month <= 12; ++month)
        names << locale.standaloneMonthName(month, type);
    return names;
}

// Qt numbers the days from Monday; the settings list them from Sunday.
QStringList DayNames(const QLocale& locale, QLocale::FormatType type)
{
    // Day 7 is Sunday in Qt, so it goes in first and the loop adds Monday to Saturday at indexes 1
    // to 6.
    QStringList names{locale.standaloneDayName(7, type)};
    for (int day = 1; day <= 6; ++day)
        names << locale.standaloneDayName(day, type);
    return names;
}

void SetNames(TFormatSettings& settings, const QLocale& locale)
{
    settings.ShortMonthNames = MonthNames(locale, QLocale::ShortFormat);
    settings.LongMonthNames = MonthNames(locale, QLocale::LongFormat);
    settings.ShortDayNames = DayNames(locale, QLocale::ShortFormat);
    settings.LongDayNames = DayNames(locale, QLocale::LongFormat);
}

// At index 0 of "yyyy-MM" this gives 4. For an index inside the text the result is at least 1,
// which keeps the loop of FromQtPattern moving.
int RunLength(const QString& text, int from)
{
    int end = from;
    while (end < text.size() && text[end] == text[from])
        ++end;
    return end - from;
}

// Rewrites a Qt date or time pattern with the letters our formatter reads:
// months "m", minutes "n", 24-hour "hh", the am/pm marker "ampm". The time
// zone has no letter of its own and is left out.
QString FromQtPattern(const QString& qtPattern)
{
    QString result;
    for (int i = 0; i < qtPattern.size();) {
        const QChar c = qtPattern[i];
        // Quoted text is copied with its quotes so that its letters are not taken for fields; an
        // unclosed quote runs to the end.
        if (c == u'\'') {
            const int close = qtPattern.indexOf(u'\'', i + 1);
            const int end = close < 0 ? qtPattern.size() : close + 1;
            result += qtPattern.mid(i, end - i);
            i = end;
            continue;
        }
        const int run = RunLength(qtPattern, i);
        const QString same(run, c);
        switch (c.unicode()) {
        case u'd':
        case u's':
        case u'z':
            result += same;
            break;
        case u'y':
            result += run <= 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
            break;
        // Months in lower case take the letter that Qt gives to minutes, which is why minutes turn
        // into "n" below.
        case u'M':
            result += same.toLower();
            break;
        case u'H':
        case u'h':
            result += run >= 2 ? QStringLiteral("hh") : QStringLiteral("h");
            break;
        case u'm':
            result += run >= 2 ? QStringLiteral("nn") : QStringLiteral("n");
            break;
        case u'A':
        case u'a':
            result += QStringLiteral("ampm");
            // Skips the "P" of "AP", which lies beyond the run: "h:mm AP" gives "h:nn ampm".
            if (i + run < qtPattern.size() && qtPattern[i + run].toLower() == u'p')
                ++i;
            break;
        case u't':
            break;
        default:
            result += same;
            break;
        }
        i += run;
    }
    // A dropped time zone can leave a blank behind: "HH:mm:ss t" ends as "hh:nn:ss".
    return result.trimmed();
}

// The first character between two fields of a pattern, quoted text aside.
QChar SeparatorOf(const QString& pattern, QChar fallback)
{
    // Blanks are passed over too: "d/m/yy" gives "/", while "hh 'h' nn" has only blanks and quoted
    // text between its fields and gives the fallback.
    bool quoted = false;
    for (const QChar c : pattern) {
        if (c == u'\'')
            quoted = !quoted;
        else if (!quoted && !c.isLetterOrNumber() && !c.isSpace())
            return c;
    }
    return fallback;
}

// The fixed settings keep the month and day names of English (Canada),
// whatever the user's locale.
TFormatSettings FixedFormatSettings(QChar decimalSeparator, QChar listSeparator)
{
    TFormatSettings settings;
    settings.DecimalSeparator = decimalSeparator;
    settings.ListSeparator = listSeparator;
    settings.Locale = QLocale(QLocale::English, QLocale::Canada);
    SetNames(settings, settings.Locale);
    return settings;
}

TFormatSettings WithoutThousands(const TFormatSettings& user)
{
    TFormatSettings settings = user;
    // A default-constructed set supplies the fixed date and time rules; the decimal and list
    // separators, names and locale stay the user's.
    const TFormatSettings file;
    settings.ThousandSeparator = QChar();
    settings.DateSeparator = file.DateSeparator;
    settings.TimeSeparator = file.TimeSeparator;
    settings.ShortDateFormat = file.ShortDateFormat;
    settings.LongDateFormat = file.LongDateFormat;
    settings.ShortTimeFormat = file.ShortTimeFormat;
    settings.LongTimeFormat = file.LongTimeFormat;
    return settings;
}
}  // namespace

const TFormatSettings gFileFormatSettings = FixedFormatSettings(u'.', u',');
const TFormatSettings gCommaFormatSettings = FixedFormatSettings(u',', u';');
TFormatSettings gUserFormatSettings = FormatSettingsFromLocale(QLocale::system());
// Built from the variable defined just above, so the two definitions must keep this order.
TFormatSettings gUserNoThousandsFormatSettings = WithoutThousands(gUserFormatSettings);

TFormatSettings FormatSettingsFromLocale(const QLocale& locale)
{
    TFormatSettings settings;
    settings.Locale = locale;
    settings.DecimalSeparator = locale.decimalPoint().isEmpty() ? QChar(u'.') : locale.decimalPoint()[0];
    const QString group = locale.groupSeparator();
    settings.ThousandSeparator = group.isEmpty() ? QChar() : group[0];
    // Qt has no list separator; the usual rule is ";" where "," is the decimal separator.
    settings.ListSeparator = settings.DecimalSeparator == u',' ? QChar(u';') : QChar(u',');
    settings.ShortDateFormat = FromQtPattern(locale.dateFormat(QLocale::ShortFormat));
    settings.LongDateFormat = FromQtPattern(locale.dateFormat(QLocale::LongFormat));
    settings.ShortTimeFormat = FromQtPattern(locale.timeFormat(QLocale::ShortFormat));
    settings.LongTimeFormat = FromQtPattern(locale.timeFormat(QLocale::LongFormat));
    // Both separators are read from the rewritten patterns, so the format assignments above must
    // come first.
    settings.DateSeparator = SeparatorOf(settings.ShortDateFormat, u'/');
    settings.TimeSeparator = SeparatorOf(settings.LongTimeFormat, u':');
    settings.TimeAMString = locale.amText();
    settings.TimePMString = locale.pmText();
    SetNames(settings, locale);
    return settings;
}

void SetUserFormatSettings(const TFormatSettings& user)
{
    gUserFormatSettings = user;
    gUserNoThousandsFormatSettings = WithoutThousands(user);
}

TFormatSettings FrenchUserFormatSettings()
{
    TFormatSettings settings = FormatSettingsFromLocale(QLocale(QLocale::French, QLocale::Canada));
    // Pins the separators whatever the locale data says. The list separator is set too, since it
    // was derived from the locale's decimal separator, not from this one.
    settings.DecimalSeparator = u',';
    settings.ThousandSeparator = QChar(0x00A0);
    settings.ListSeparator = u';';
    return settings;
}

TFormatSettings EnglishUserFormatSettings()
{
    TFormatSettings settings = FormatSettingsFromLocale(QLocale(QLocale::English, QLocale::Canada));
    settings.DecimalSeparator = u'.';
    settings.ThousandSeparator = u',';
    settings.ListSeparator = u',';
    return settings;
}

// The current set is copied before the body replaces it. Nested scopes must end in the reverse
// order of their start.
TUserFormatSettingsScope::TUserFormatSettingsScope(const TFormatSettings& user)
    : FPrevious(gUserFormatSettings)
{
    SetUserFormatSettings(user);
}

TUserFormatSettingsScope::~TUserFormatSettingsScope()
{
    // This rebuilds the no-thousands set as well, which is why one saved set is enough.
    SetUserFormatSettings(FPrevious);
}
