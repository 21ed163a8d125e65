/*
 * Checks how TDateTime values are encoded, decoded, formatted and parsed. A value counts days from
 * 1899-12-30 in its whole part and holds the time of day in its fraction, also before that date.
 * Known day numbers pin down the encoding first; the round trips then compare one direction with
 * the other. The parsing tests feed tables of texts to a shared helper, which also checks that a
 * refused text leaves the output alone. Times are fractions of a day, so they are mostly compared
 * within a tolerance.
 */
#include "framework/base/date_time.h"

#include "framework/base/orv_exception.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// A day has 24 * 60 * 60 * 1000 = 86400000 milliseconds; the tolerances below are multiples or
// fractions of this.
constexpr double OneMillisecond = 1.0 / 86400000.0;

TEST(DateTime, EncodesDaysSince18991230)
{
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
    EXPECT_EQ(EncodeDate(1900, 1, 1), 2);
    EXPECT_EQ(EncodeDate(2000, 1, 1), 36526);
    EXPECT_EQ(EncodeDate(2013, 3, 5), 41338);
    EXPECT_EQ(EncodeDate(1899, 12, 29), -1);
    EXPECT_EQ(EncodeDate(2012, 2, 29), 40968);
    EXPECT_DOUBLE_EQ(EncodeTime(6, 0, 0, 0), 0.25);
    EXPECT_DOUBLE_EQ(EncodeDateTime(2013, 3, 5, 18, 0, 0, 0), 41338.75);
    // before the epoch the fraction is still the time of day
    EXPECT_DOUBLE_EQ(EncodeDateTime(1899, 12, 29, 6, 0, 0, 0), -1.25);
}

TEST(DateTime, RefusesDatesAndTimesThatDoNotExist)
{
    EXPECT_THROW(EncodeDate(2013, 2, 29), EConvertError);
    // Years divisible by 100 are leap years only when 400 divides them too, so 1900 has no 29
    // February while 2000 below has one.
    EXPECT_THROW(EncodeDate(1900, 2, 29), EConvertError);
    EXPECT_THROW(EncodeDate(2013, 13, 1), EConvertError);
    EXPECT_THROW(EncodeDate(0, 1, 1), EConvertError);
    EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
    EXPECT_THROW(EncodeTime(0, 60, 0, 0), EConvertError);
    EXPECT_THROW(EncodeTime(0, 0, 0, 1000), EConvertError);
    // The 7 is a marker: a failed try must leave the caller's value as it was.
    TDateTime value = 7;
    EXPECT_FALSE(TryEncodeDate(2013, 4, 31, value));
    EXPECT_EQ(value, 7);
    EXPECT_TRUE(TryEncodeDate(2000, 2, 29, value));
}

TEST(DateTime, DecodesWhatItEncodes)
{
    // Steps of 97 days fall on shifting days and months across the whole range in about 37,650
    // passes. The assertion stops at the first mismatch instead of repeating it.
    for (int days = -693593; days <= 2958465; days += 97)  // 0001-01-01 to 9999-12-31
    {
        int year = 0, month = 0, day = 0;
        DecodeDate(days, year, month, day);
        ASSERT_EQ(EncodeDate(year, month, day), days) << year << "-" << month << "-" << day;
    }
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    DecodeTime(EncodeDateTime(2013, 3, 5, 14, 7, 9, 45), hour, minute, second, millisecond);
    EXPECT_EQ(std::vector<int>({hour, minute, second, millisecond}), std::vector<int>({14, 7, 9, 45}));

    int year = 0, month = 0, day = 0;
    // The whole part is truncated towards zero, giving day -1, and the fraction is read without
    // its sign: 0.25 is 6 hours.
    DecodeDate(-1.25, year, month, day);
    DecodeTime(-1.25, hour, minute, second, millisecond);
    EXPECT_EQ(std::vector<int>({year, month, day, hour}), std::vector<int>({1899, 12, 29, 6}));

    // Rounding to the millisecond may carry into the next day.
    const TDateTime almostMidnight = EncodeDate(2013, 3, 5) + 1 - 0.4 * OneMillisecond;
    // Both decoders must round alike. If the time alone moved up to 00:00 while the date stayed on
    // the 5th, the result would be a whole day early.
    DecodeDate(almostMidnight, year, month, day);
    DecodeTime(almostMidnight, hour, minute, second, millisecond);
    EXPECT_EQ(std::vector<int>({day, hour, minute, second, millisecond}), std::vector<int>({6, 0, 0, 0, 0}));
}

TEST(DateTime, DayOfWeekStartsOnSunday)
{
    EXPECT_EQ(DayOfWeek(EncodeDate(2013, 3, 5)), 3);  // a Tuesday
    EXPECT_EQ(DayOfWeek(EncodeDate(2013, 3, 3)), 1);
    // Day 0, 1899-12-30, was a Saturday. For -1.5 the day is -1, a Friday; rounding down to -2
    // would give Thursday, 5.
    EXPECT_EQ(DayOfWeek(0), 7);
    EXPECT_EQ(DayOfWeek(-1.5), 6);
}

TEST(DateTime, ConvertsWithLocalWallClockTime)
{
    const TDateTime value = EncodeDateTime(2013, 3, 5, 14, 7, 9, 45);
    const QDateTime expected(QDate(2013, 3, 5), QTime(14, 7, 9, 45));
    EXPECT_EQ(DateTimeToQDateTime(value), expected);
    EXPECT_NEAR(QDateTimeToDateTime(expected), value, OneMillisecond / 10);
    // The same instant given in UTC must come back as local time, not as the UTC clock reading.
    EXPECT_NEAR(QDateTimeToDateTime(expected.toUTC()), value, OneMillisecond / 10);
    // An invalid QDateTime becomes 0, the same value as midnight on 1899-12-30.
    EXPECT_EQ(QDateTimeToDateTime(QDateTime()), 0);
    EXPECT_NEAR(QDateTimeToDateTime(QDateTime(QDate(1899, 12, 29), QTime(6, 0))), -1.25, 1e-12);

    const TDateTime before = QDateTimeToDateTime(QDateTime::currentDateTime());
    const TDateTime now = Now();
    EXPECT_GE(now, before);
    EXPECT_LT(now - before, 1.0 / 86400);
    EXPECT_EQ(Date(), std::trunc(Now()));
}

struct PatternCase
{
    const char* pattern;
    const char* expected;
};

TEST(FormatDateTime, WritesThePlatformPatternLetters)
{
    const TDateTime value = EncodeDateTime(2013, 3, 5, 14, 7, 9, 45);
    // An "m" field means minutes when the last field before it was an hour, even across a blank or
    // quoted text; otherwise it means the month. A marker such as "am/pm" switches the hour to the
    // 12-hour clock although it comes later in the pattern, so "hh" gives 02. Quoted text and
    // characters that are not pattern letters are copied, and an empty pattern acts like "c".
    const PatternCase cases[] = {
        {"yyyy-mm-dd", "2013-03-05"},
        {"YYYY-MM-DD", "2013-03-05"},
        {"hh:nn:ss", "14:07:09"},
        {"hh:mm", "14:07"},  // "mm" after "hh" means minutes
        {"h:m", "14:7"},
        {"hh mm", "14 07"},
        {"hh 'h' mm", "14 h 07"},
        {"mm", "03"},
        {"dd mm", "05 03"},
        {"d/m/yy", "5-3-13"},  // "/" is the date separator
        {"dd mmm yyyy", "05 Mar 2013"},
        {"dddd d mmmm", "Tuesday 5 March"},
        {"ddd", "Tue"},
        {"hh:mm am/pm", "02:07 pm"},
        {"h:nn AM/PM", "2:07 PM"},
        {"h a/p", "2 p"},
        {"h:nn ampm", "2:07 PM"},
        {"s.zzz", "9.045"},
        {"z", "45"},
        {"\"yyyy\" yyyy", "yyyy 2013"},
        {"'hh' hh", "hh 14"},
        {"ddddd", "2013-03-05"},
        {"t", "14:07:09"},
        {"c", "2013-03-05 14:07:09"},
        {"", "2013-03-05 14:07:09"},
        {"yyyymmddhhnnss", "20130305140709"},
        {"x=d!", "x=5!"},
    };
    for (const PatternCase& c : cases)
        EXPECT_EQ(FormatDateTime(QString::fromUtf8(c.pattern), value).toStdString(), c.expected) << c.pattern;

    const TDateTime midnight = EncodeDate(2013, 3, 5);
    // Hour 0 is written as 12 on the 12-hour clock but stays 00 on the 24-hour one.
    EXPECT_EQ(FormatDateTime("h:nn am/pm", midnight).toStdString(), "12:00 am");
    EXPECT_EQ(FormatDateTime("hh:nn", midnight + EncodeTime(0, 5, 0, 0)).toStdString(), "00:05");
    EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn", -1.25).toStdString(), "1899-12-29 06:00");
}

TEST(FormatDateTime, UsesTheSettingsNamesAndSeparators)
{
    const TFormatSettings french = FrenchUserFormatSettings();
    const TDateTime value = EncodeDateTime(2013, 3, 5, 14, 7, 0, 0);
    EXPECT_EQ(FormatDateTime("dddd d mmmm yyyy", value, french).toStdString(), "mardi 5 mars 2013");
    // A copy, so the shared settings stay unchanged. In a pattern "/" and ":" stand for the
    // separators set here, which turns 14:07 into 14h07.
    TFormatSettings dotted = gFileFormatSettings;
    dotted.DateSeparator = u'.';
    dotted.TimeSeparator = u'h';
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn", value, dotted).toStdString(), "05.03.2013 14h07");
}

TEST(DateTimeToStr, LeavesMidnightOut)
{
    const TDateTime date = EncodeDate(2013, 3, 5);
    EXPECT_EQ(DateToStr(date).toStdString(), "2013-03-05");
    EXPECT_EQ(DateTimeToStr(date).toStdString(), "2013-03-05");
    // One second past midnight is enough to bring the time back into the text.
    EXPECT_EQ(DateTimeToStr(date + EncodeTime(0, 0, 1, 0)).toStdString(), "2013-03-05 00:00:01");
    EXPECT_EQ(TimeToStr(date + EncodeTime(14, 7, 9, 0)).toStdString(), "14:07:09");
    EXPECT_EQ(DateToStr(date, gCommaFormatSettings).toStdString(), "2013-03-05");
}

// The value counts only when ok is true; refused texts carry a 0 that is not compared.
struct ReadCase
{
    const char* text;
    bool ok;
    double value;
};

// The function pointer lets the date, time and combined readers share one check.
void ExpectReads(bool (*read)(const QString&, TDateTime&, const TFormatSettings&),
                 const std::vector<ReadCase>& cases, const TFormatSettings& settings)
{
    for (const ReadCase& c : cases) {
        // No table expects -99, so finding it afterwards shows that a refused text did not touch
        // the output.
        TDateTime value = -99;
        EXPECT_EQ(read(QString::fromUtf8(c.text), value, settings), c.ok) << c.text;
        EXPECT_NEAR(value, c.ok ? c.value : -99, OneMillisecond / 10) << c.text;
    }
}

TEST(TryStrToDate, ReadsTheFieldsInTheOrderOfTheShortFormat)
{
    // Outer blanks and single digits are accepted, but the separator must fit and nothing may be
    // left over after the day.
    ExpectReads(TryStrToDate,
                {{"2013-03-05", true, 41338},
                 {" 2013-3-5 ", true, 41338},
                 {"2013-02-30", false, 0},
                 {"2013/03/05", false, 0},
                 {"2013-03-05x", false, 0},
                 {"2013-03-", false, 0},
                 {"", false, 0},
                 {"mars", false, 0},
                 {"14:07", false, 0}},
                gFileFormatSettings);

    TFormatSettings american = gFileFormatSettings;
    american.ShortDateFormat = QStringLiteral("m/d/yy");
    american.DateSeparator = u'/';
    // A text without a year takes the current one, and the two-digit 13 is read as 2013. Month 13
    // is refused; day and month are not swapped to make it fit.
    const int thisYear = QDate::currentDate().year();
    ExpectReads(TryStrToDate,
                {{"3/5/13", true, 41338},
                 {"3/5/2013", true, 41338},
                 {"3/5", true, EncodeDate(thisYear, 3, 5)},
                 {"13/5/2013", false, 0}},
                american);

    TFormatSettings french = gFileFormatSettings;
    // The format brings in dots while DateSeparator keeps its file setting, and texts with either
    // one are read.
    french.ShortDateFormat = QStringLiteral("dd.mm.yyyy");
    ExpectReads(TryStrToDate, {{"05.03.2013", true, 41338}, {"05-03-2013", true, 41338}}, french);
}

TEST(TryStrToTime, ReadsHoursMinutesSecondsAndMarkers)
{
    // Digits after the point are a number of milliseconds, not a decimal fraction: .5, .05 and
    // .005 all mean 5, .50 means 50, and .1000 is refused as above 999. A lone hour needs a
    // marker, so "3 pm" is read but "14" is not. With a marker, 12 am is hour 0, 12 PM stays 12
    // and 13 is out of range.
    ExpectReads(TryStrToTime,
                {{"14:07:09", true, EncodeTime(14, 7, 9, 0)},
                 {"14:07", true, EncodeTime(14, 7, 0, 0)},
                 {"14:07:09.045", true, EncodeTime(14, 7, 9, 45)},
                 {"14:07:09.5", true, EncodeTime(14, 7, 9, 5)},
                 {"14:07:09.05", true, EncodeTime(14, 7, 9, 5)},
                 {"14:07:09.005", true, EncodeTime(14, 7, 9, 5)},
                 {"14:07:09.50", true, EncodeTime(14, 7, 9, 50)},
                 {"14:07:09.999", true, EncodeTime(14, 7, 9, 999)},
                 {"14:07:09.1000", false, 0},
                 {"2:07 PM", true, EncodeTime(14, 7, 0, 0)},
                 {"12:00 am", true, 0},
                 {"12:30 PM", true, EncodeTime(12, 30, 0, 0)},
                 {"3 pm", true, EncodeTime(15, 0, 0, 0)},
                 {"14", false, 0},
                 {"25:00", false, 0},
                 {"14:60", false, 0},
                 {"13:00 PM", false, 0},
                 {"14:07:", false, 0},
                 {"", false, 0}},
                gFileFormatSettings);
}

TEST(TryStrToDateTime, ReadsDateTimeDateOrTime)
{
    // A time alone lands on day 0. A valid date followed by a bad time fails as a whole, without
    // handing back the date.
    ExpectReads(TryStrToDateTime,
                {{"2013-03-05 14:07:09", true, 41338 + EncodeTime(14, 7, 9, 0)},
                 {"2013-03-05", true, 41338},
                 {"14:07", true, EncodeTime(14, 7, 0, 0)},
                 {"1899-12-29 06:00", true, -1.25},
                 {"2013-03-05 x", false, 0},
                 {"2013-03-05 25:00", false, 0}},
                gFileFormatSettings);
}

TEST(TryStrToDateTime, ReadsBackWhatDateTimeToStrWrites)
{
    // Day-first dates and a 12-hour clock make the reader depend on the field order and on the
    // marker, unlike the file settings.
    TFormatSettings twelveHours = gFileFormatSettings;
    twelveHours.ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    twelveHours.DateSeparator = u'/';
    twelveHours.LongTimeFormat = QStringLiteral("h:nn:ss am/pm");
    for (const TFormatSettings& settings : {gFileFormatSettings, twelveHours}) {
        // Starts before day 0 to cover a negative value, and the uneven step gives each pass a
        // different time of day.
        for (TDateTime value = -700.3; value < 80000; value += 1234.56789) {
            const TDateTime whole = std::round(value * 86400) / 86400;  // texts keep whole seconds
            const QString text = DateTimeToStr(whole, settings);
            TDateTime back = 0;
            ASSERT_TRUE(TryStrToDateTime(text, back, settings)) << text.toStdString();
            EXPECT_NEAR(back, whole, OneMillisecond) << text.toStdString();
        }
    }
}
}  // namespace
