#include "framework/base/month_lookup.h"

#include <gtest/gtest.h>

namespace
{

TEST(MonthIndexOfAbbrev, FindsTheCodeWhateverItsCase)
{
    const std::pair<QString, int> cases[] = {
        {"JAN", 0}, {"dec", 11}, {"Mar", 2}, {"XYZ", 12}, {" JAN", 12}, {"", 12},
    };
    for (const auto& [text, month] : cases)
        EXPECT_EQ(MonthIndexOfAbbrev(text), month) << text.toStdString();
}

TEST(MonthIndexOfName, ComparesTrimmedNamesOfTheLanguage)
{
    const std::tuple<QString, TOrvLanguage, int> cases[] = {
        {"  mars ", TOrvLanguage::lgFrench, 2},
        {"JANVIER", TOrvLanguage::lgFrench, 0},
        {"march", TOrvLanguage::lgEnglish, 2},
        {"mars", TOrvLanguage::lgEnglish, 12},
        {"Total", TOrvLanguage::lgFrench, 12},
        {"total", TOrvLanguage::lgEnglish, 12},
        // Only the letters a to z ignore case: accented ones must match.
        {"FéVRIER", TOrvLanguage::lgFrench, 1},
        {"FÉVRIER", TOrvLanguage::lgFrench, 12},
        {"AOûT", TOrvLanguage::lgFrench, 7},
        {"", TOrvLanguage::lgFrench, 12},
    };
    for (const auto& [text, language, month] : cases)
        EXPECT_EQ(MonthIndexOfName(text, language), month) << text.toStdString();
}

TEST(MonthIndexOfDateText, ReadsADateElseTheNumberBeforeTheSlash)
{
    const std::pair<QString, int> cases[] = {
        {"2013-03-05", 2},
        {"2013-11-05 10:00:00", 10},
        {"3/15", 2},
        {" 12 /25", 11},
        {"x/15", 12},
        {"3-15", 2},  // a date without its year is of the current year
        {"mars", 12},
        {"", 12},
        // A number that is no month answers "no month", never an index
        // past the month tables.
        {"13/1", 12},
        {"0/1", 12},
        {"-4/1", 12},
    };
    for (const auto& [text, month] : cases)
        EXPECT_EQ(MonthIndexOfDateText(text, gFileFormatSettings), month) << text.toStdString();
}

}  // namespace
