#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>

enum class TOrvProjectType
{
    ptUndefined,
    ptExistingBuilding,
    ptNewConstruction,
};

enum class TOrvLanguage
{
    lgFrench,
    lgEnglish,
};

enum class TOrvMonth
{
    mJan,
    mFeb,
    mMar,
    mApr,
    mMay,
    mJun,
    mJul,
    mAug,
    mSep,
    mOct,
    mNov,
    mDec,
    mTot,
};

// Column of every two-column caption table below; French until someone
// switches it.
extern TOrvLanguage gCaptionLanguage;

// The project type that the model library is working on.
extern TOrvProjectType gProjectType;

// The tables are constant-initialised so that other units may read them
// while they are themselves being initialised.
inline constexpr std::array<QStringView, 4> LibSectionHeads{u"[==", u"==]", u"{==", u"==}"};

inline constexpr std::array<QStringView, 12> MonthCodes{u"JAN", u"FEB", u"MAR", u"APR", u"MAY", u"JUN",
                                                        u"JUL", u"AUG", u"SEP", u"OCT", u"NOV", u"DEC"};

inline constexpr std::array<QStringView, 2> LanguageLetters{u"F", u"E"};

// By TOrvProjectType.
inline constexpr std::array<QStringView, 3> ProjectTypeAbbrevs{u"x", u"BE", u"NC"};

// By TOrvMonth.
inline constexpr std::array<QStringView, 13> MonthNumbers{u"01", u"02", u"03", u"04", u"05", u"06", u"07",
                                                          u"08", u"09", u"10", u"11", u"12", u"TL"};

inline constexpr std::array<QStringView, 16> CompassPoints{u"N",  u"NNE", u"NE", u"ENE", u"E",  u"ESE",
                                                           u"SE", u"SSE", u"S",  u"SSW", u"SW", u"WSW",
                                                           u"W",  u"WNW", u"NW", u"NNW"};

inline constexpr std::array<QStringView, 2> LanguageNames{u"FRANCAIS", u"ENGLISH"};

// Two-column tables: French then English for each value.
inline constexpr std::array<QStringView, 4> BooleanTexts{u"Non", u"No", u"Oui", u"Yes"};

inline constexpr std::array<QStringView, 6> ProjectTypeTexts{u"Indéfini",          u"Undefined",
                                                             u"Batiment Existant", u"Existing Building",
                                                             u"Nouveau bâtiment",  u"New Building"};

inline constexpr std::array<QStringView, 26> MonthTexts{
    u"Janvier",  u"January",  u"Février",   u"February",  u"Mars",    u"March",   u"Avril",
    u"April",    u"Mai",      u"May",       u"Juin",      u"June",    u"Juillet", u"July",
    u"Août",     u"August",   u"Septembre", u"September", u"Octobre", u"October", u"Novembre",
    u"November", u"Décembre", u"December",  u"Total",     u"Total"};

inline constexpr std::array<QStringView, 26> MonthShortTexts{
    u"JAN", u"JAN", u"FÉV", u"FEB", u"MAR", u"MAR", u"AVR", u"APR", u"MAI", u"MAY", u"JUN", u"JUN", u"JUL",
    u"JUL", u"AOU", u"AUG", u"SEP", u"SEP", u"OCT", u"OCT", u"NOV", u"NOV", u"DÉC", u"DEC", u"TOT", u"TOT"};

// Sunday first.
inline constexpr std::array<QStringView, 14> DayTexts{
    u"Dimanche",  u"Sunday", u"Lundi",    u"Monday",   u"Mardi",  u"Tuesday", u"Mercredi",
    u"Wednesday", u"Jeudi",  u"Thursday", u"Vendredi", u"Friday", u"Samedi",  u"Saturday"};

// Entry `value` of a two-column table in the caption language; empty when
// the table has no such entry.
template <std::size_t N> QString CaptionOf(const std::array<QStringView, N>& table, int value)
{
    const int index = value * 2 + static_cast<int>(gCaptionLanguage);
    if (value < 0 || index >= static_cast<int>(N))
        return QString();
    return table[static_cast<std::size_t>(index)].toString();
}

QString BooleanText(bool value);
QString ProjectTypeText(TOrvProjectType value);
QString MonthText(TOrvMonth value);
QString MonthShortText(TOrvMonth value);
QString DayText(int dayFromSunday);  // 0 = Sunday ... 6 = Saturday
