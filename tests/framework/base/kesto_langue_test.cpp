/*
 * Checks how the interface language is chosen: English for English locales and French for the
 * others tested, German and the C locale included.
 */
#include "framework/base/kesto_langue.h"

#include <gtest/gtest.h>

TEST(KestoLangue, PrimaryLanguageIsTheLowTenBits)
{
    // The bits above the low ten hold the regional variant: 0x0C0C loses 0x0C00 and leaves 0x0C.
    EXPECT_EQ(PrimaryLanguageOf(0x0409), 9);     // English (United States)
    EXPECT_EQ(PrimaryLanguageOf(0x0C0C), 0x0C);  // French (Canada)
    EXPECT_EQ(PrimaryLanguageOf(0x1009), 9);     // English (Canada)
}

TEST(KestoLangue, EnglishOnlyForEnglishLocales)
{
    const struct
    {
        QLocale Locale;
        TKestoLangue Expected;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::Canada), TKestoLangue::klEN},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), TKestoLangue::klEN},
        {QLocale(QLocale::French, QLocale::Canada), TKestoLangue::klFR},
        {QLocale(QLocale::German, QLocale::Germany), TKestoLangue::klFR},
        {QLocale::c(), TKestoLangue::klFR},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageOfLocale(c.Locale), c.Expected) << c.Locale.name().toStdString();
}

TEST(KestoLangue, UserLanguageFollowsTheDefaultLocale)
{
    // A QLocale built without arguments copies the current default, which is shared by the whole
    // process and therefore put back at the end.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::Canada));
    EXPECT_EQ(GetUserLanguage(), TKestoLangue::klEN);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada));
    EXPECT_EQ(GetUserLanguage(), TKestoLangue::klFR);
    QLocale::setDefault(previous);
}
