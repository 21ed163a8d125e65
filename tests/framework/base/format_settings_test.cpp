/*
 * Pins down how numbers, dates and names are written under each set of format settings. The fixed
 * sets serve files and must not vary with the user's locale, while the user's sets are globals
 * that a scope object replaces for a while and then restores. Other tests read the same globals,
 * so changes to them are made through such scopes. Settings derived from a Qt locale are checked
 * for the translation of Qt's pattern letters.
 */
#include "framework/base/format_settings.h"

#include "framework/base/number_format.h"

#include <gtest/gtest.h>

namespace
{
TEST(FormatSettings, FixedSettingsWriteNumbersTheFileWay)
{
    EXPECT_EQ(FloatToStr(1234.5, gFileFormatSettings).toStdString(), "1234.5");
    EXPECT_EQ(FloatToStr(1234.5, gCommaFormatSettings).toStdString(), "1234,5");
    // This format groups digits by thousands, but a null separator means no grouping, so
    // 1234567.25 comes out unbroken.
    EXPECT_EQ(FloatToStrF(1234567.25, TFloatFormat::ffNumber, 15, 2, gFileFormatSettings).toStdString(),
              "1234567.25");
    EXPECT_EQ(gFileFormatSettings.ListSeparator, u',');
    EXPECT_EQ(gCommaFormatSettings.ListSeparator, u';');
    for (const TFormatSettings* settings : {&gFileFormatSettings, &gCommaFormatSettings}) {
        EXPECT_TRUE(settings->ThousandSeparator.isNull());
        EXPECT_EQ(settings->ShortDateFormat, "yyyy-mm-dd");
        EXPECT_EQ(settings->LongTimeFormat, "hh:nn:ss");
        EXPECT_EQ(settings->DateSeparator, u'-');
        EXPECT_EQ(settings->TimeSeparator, u':');
        // English names whatever the user's locale
        EXPECT_EQ(settings->LongMonthNames.value(2), "March");
        EXPECT_EQ(settings->ShortMonthNames.value(11), "Dec");
        EXPECT_EQ(settings->LongDayNames.value(0), "Sunday");
        EXPECT_EQ(settings->ShortDayNames.value(6), "Sat");
    }
}

TEST(FormatSettings, PinnedUserSettings)
{
    const TFormatSettings french = FrenchUserFormatSettings();
    EXPECT_EQ(french.DecimalSeparator, u',');
    // A no-break space, so that a grouped number is not split at the end of a line.
    EXPECT_EQ(french.ThousandSeparator, QChar(0x00A0));
    EXPECT_EQ(french.ListSeparator, u';');
    EXPECT_EQ(french.LongMonthNames.value(1), "février");
    EXPECT_EQ(french.LongDayNames.value(0), "dimanche");

    const TFormatSettings english = EnglishUserFormatSettings();
    EXPECT_EQ(english.DecimalSeparator, u'.');
    EXPECT_EQ(english.ThousandSeparator, u',');
    EXPECT_EQ(english.ListSeparator, u',');
    EXPECT_EQ(english.LongMonthNames.value(1), "February");
}

TEST(FormatSettings, LocalePatternsUseOurLetters)
{
    // Qt's "MM" is our "mm" (month), Qt's "mm" our "nn" (minutes); the time
    // zone has no letter and goes.
    const TFormatSettings french = FormatSettingsFromLocale(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(french.ShortDateFormat, "dd/mm/yyyy");
    EXPECT_EQ(french.DateSeparator, u'/');
    EXPECT_EQ(french.LongTimeFormat, "hh:nn:ss");
    EXPECT_EQ(french.ListSeparator, u';');

    const TFormatSettings american =
        FormatSettingsFromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    // Qt's "M/d/yy" becomes "m/d/yy", and its AM/PM marker becomes "ampm".
    EXPECT_EQ(american.ShortDateFormat, "m/d/yy");
    EXPECT_EQ(american.ShortTimeFormat, "h:nn ampm");
    EXPECT_EQ(american.ListSeparator, u',');
    EXPECT_EQ(american.TimeAMString, "AM");
}

TEST(FormatSettings, UserSettingsComeInPairsAndScopesRestoreThem)
{
    // A copy, not a reference: it has to keep the starting values while the scopes change the
    // global.
    const TFormatSettings before = gUserFormatSettings;
    {
        // One scope replaces both globals, the user's settings and their twin without thousands,
        // so the two cannot disagree on the decimal separator.
        const TUserFormatSettingsScope french(FrenchUserFormatSettings());
        EXPECT_EQ(gUserFormatSettings.ThousandSeparator, QChar(0x00A0));
        EXPECT_EQ(FloatToStrF(1234.5, TFloatFormat::ffNumber, 15, 1, gUserFormatSettings).toStdString(),
                  "1\u00A0234,5");
        // the no-thousands twin keeps the decimal and list separators only
        EXPECT_TRUE(gUserNoThousandsFormatSettings.ThousandSeparator.isNull());
        EXPECT_EQ(gUserNoThousandsFormatSettings.DecimalSeparator, u',');
        EXPECT_EQ(gUserNoThousandsFormatSettings.ListSeparator, u';');
        EXPECT_EQ(gUserNoThousandsFormatSettings.ShortDateFormat, "yyyy-mm-dd");
        EXPECT_EQ(gUserNoThousandsFormatSettings.LongTimeFormat, "hh:nn:ss");
        EXPECT_EQ(gUserNoThousandsFormatSettings.DateSeparator, u'-');
        {
            const TUserFormatSettingsScope english(EnglishUserFormatSettings());
            // The inner scope turns the twin English, giving "1234.5". Once it ends the French
            // settings of the outer scope are back, giving "1234,5", and not those from before
            // both scopes.
            EXPECT_EQ(FloatToStr(1234.5, gUserNoThousandsFormatSettings).toStdString(), "1234.5");
        }
        EXPECT_EQ(FloatToStr(1234.5, gUserNoThousandsFormatSettings).toStdString(), "1234,5");
    }
    // With the outer scope gone, the settings found at the start must be back.
    EXPECT_EQ(gUserFormatSettings.DecimalSeparator, before.DecimalSeparator);
    EXPECT_EQ(gUserFormatSettings.ThousandSeparator, before.ThousandSeparator);
    EXPECT_EQ(gUserFormatSettings.ShortDateFormat, before.ShortDateFormat);
}
}  // namespace
