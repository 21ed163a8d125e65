#pragma once

#include <QChar>
#include <QLocale>
#include <QString>
#include <QStringList>

// One complete set of number, date and time text rules. Date and time
// patterns use the letters of the platform the stored files come from
// ("yyyy-mm-dd", "hh:nn:ss"; "mm" right after "h" means minutes).
struct TFormatSettings
{
    QChar DecimalSeparator = u'.';
    QChar ThousandSeparator;  // null: numbers are never grouped
    QChar DateSeparator = u'-';
    QChar TimeSeparator = u':';
    QChar ListSeparator = u',';
    QString ShortDateFormat = QStringLiteral("yyyy-mm-dd");
    QString LongDateFormat = QStringLiteral("yyyy-mm-dd");
    QString ShortTimeFormat = QStringLiteral("hh:nn:ss");
    QString LongTimeFormat = QStringLiteral("hh:nn:ss");
    QString TimeAMString = QStringLiteral("AM");
    QString TimePMString = QStringLiteral("PM");
    QStringList ShortMonthNames;  // 12 entries, January first
    QStringList LongMonthNames;
    QStringList ShortDayNames;  // 7 entries, Sunday first
    QStringList LongDayNames;
    QLocale Locale = QLocale::c();  // collation and locale-specific names
};

// The four shared settings. The two fixed ones never change; the two user
// ones follow the user locale and are rebuilt by SetUserFormatSettings.
extern const TFormatSettings gFileFormatSettings;   // ".", no grouping, list ","
extern const TFormatSettings gCommaFormatSettings;  // ",", no grouping, list ";"
extern TFormatSettings gUserNoThousandsFormatSettings;
extern TFormatSettings gUserFormatSettings;

// The settings of a locale, as the user sees its numbers and dates.
TFormatSettings FormatSettingsFromLocale(const QLocale& locale);

// Makes `user` the user's settings: gUserFormatSettings becomes `user` and
// gUserNoThousandsFormatSettings the same without grouping, with dates
// "yyyy-mm-dd", times "hh:nn:ss", separators "-" and ":".
void SetUserFormatSettings(const TFormatSettings& user);

// Settings pinned for tests and for reproducible batch runs.
TFormatSettings FrenchUserFormatSettings();   // decimal ",", grouping U+00A0, list ";"
TFormatSettings EnglishUserFormatSettings();  // decimal ".", grouping ",", list ","

// Restores the previous user settings when it goes out of scope.
class TUserFormatSettingsScope
{
public:
    explicit TUserFormatSettingsScope(const TFormatSettings& user);
    ~TUserFormatSettingsScope();
    TUserFormatSettingsScope(const TUserFormatSettingsScope&) = delete;
    TUserFormatSettingsScope& operator=(const TUserFormatSettingsScope&) = delete;

private:
    TFormatSettings FPrevious;
};
