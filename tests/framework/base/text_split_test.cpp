/*
 * Checks how one text is cut into a string list, an integer array or a head and tail, and how
 * lines are joined again. Most tests run a table of inputs through one function. The integer tests
 * watch the caller's array around the written part, and the head and tail tests cover quoting and
 * trimming together.
 */
#include "framework/base/text_split.h"

#include <gtest/gtest.h>

#include <array>

namespace
{

TEST(SplitToStringList, SplitsAtTheDelimiterKeepingEmptyItems)
{
    struct Case
    {
        QString text;
        QChar delimiter;
        QStringList items;
    };
    // Blank text yields no items, while a lone "," yields two empty ones.
    const Case cases[] = {
        {"a,b,", u',', {"a", "b", ""}},
        {"2.1.3", u'.', {"2", "1", "3"}},
        {"", u',', {}},
        {"   ", u',', {}},
        {"\r\n  x", u',', {"x"}},
        // Blanks after a delimiter that is not itself a blank stay.
        {"  a, b ,,c", u',', {"a", " b ", "", "c"}},
        // A blank delimiter swallows the whole run of blanks after it.
        {"10  20 \r\n 30", u' ', {"10", "20", "30"}},
        {"10 20 ", u' ', {"10", "20", ""}},
        // Tab is neither skipped at the start nor swallowed.
        {"\ta\t\tb", u'\t', {"", "a", "", "b"}},
        {",", u',', {"", ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitToStringList(c.text, c.delimiter).Lines(), c.items) << c.text.toStdString();
}

TEST(SplitToIntArray, StoresTheNonEmptyItemsAsIntegers)
{
    std::array<int, 6> values{};
    // The filler shows which slots were written: a stored default would be 0, an untouched slot
    // stays -99.
    values.fill(-99);
    // Empty items are skipped without using a slot, but the unreadable "x" takes the default, so
    // 4, 5, 0 and -7 are stored and the count is 4.
    EXPECT_EQ(SplitToIntArray("4, 5,,x,-7 ,", u',', 0, values), 4);
    EXPECT_EQ(values, (std::array<int, 6>{4, 5, 0, -7, -99, -99}));
}

TEST(SplitToIntArray, NeverWritesPastTheCallersStorage)
{
    std::array<int, 4> storage{-1, -1, -1, -1};
    // The span covers two of the four slots, so the last two must keep -1, and the count is of
    // stored items, not of the five in the text.
    EXPECT_EQ(SplitToIntArray("1;2;3;4;5", u';', 0, std::span<int>(storage).first(2)), 2);
    EXPECT_EQ(storage, (std::array<int, 4>{1, 2, -1, -1}));
    EXPECT_EQ(SplitToIntArray("1;2", u';', 0, std::span<int>()), 0);
}

TEST(SplitToIntArray, UnreadableItemsTakeTheDefault)
{
    std::array<int, 4> values{};
    // Fractions, both hexadecimal spellings and a number too large for int all become 7, yet they
    // still count as stored.
    EXPECT_EQ(SplitToIntArray("1.5;$1F;99999999999;0x10", u';', 7, values), 4);
    EXPECT_EQ(values, (std::array<int, 4>{7, 7, 7, 7}));
}

TEST(JoinStrings, PutsTheSeparatorBetweenLines)
{
    EXPECT_EQ(JoinStrings(TStringList(QStringList{"a", "", "c"}), ", "), "a, , c");
    EXPECT_EQ(JoinStrings(TStringList(), ";"), "");
}

TEST(SplitAtDelimiter, SplitsAtTheFirstDelimiterOutsideALeadingQuotedPart)
{
    struct Case
    {
        QString text;
        bool unquote;
        bool trimBoth;
        QString head;
        QString tail;
    };
    // Unquoting also trims the head, as " a " becomes "a", but leaves the tail's blanks alone.
    const Case cases[] = {
        {"a=b=c", false, false, "a", "b=c"},
        {" a = b ", false, false, " a ", " b "},
        {" a = b ", false, true, "a", "b"},
        {" a = b ", true, false, "a", " b "},
        {"novalue", false, false, "novalue", ""},
        {"   ", true, true, "", ""},
        {"\"a=b\"=c", true, false, "a=b", "c"},
        {"\"a=b\"=c", false, false, "\"a=b\"", "c"},
        {"  \"a=b\" x = c ", true, true, "a=b\" x", "c"},
        // No delimiter after the closing quote: the quote itself splits.
        {"\"a=b\" rest", true, false, "a=b", " rest"},
        // No closing quote: the first delimiter splits.
        {"\"a=b", true, false, "a", "b"},
        {"\"quoted\"", true, false, "quoted", ""},
    };
    for (const Case& c : cases) {
        // The old contents show that both outputs are overwritten, even when there is no delimiter
        // and the tail must become empty.
        QString head = "stale";
        QString tail = "stale";
        SplitAtDelimiter(c.text, head, tail, c.unquote, c.trimBoth, u'=');
        EXPECT_EQ(head, c.head) << c.text.toStdString();
        EXPECT_EQ(tail, c.tail) << c.text.toStdString();
    }
}

TEST(SplitAtDelimiter, HeadAndTailShortcuts)
{
    EXPECT_EQ(HeadOfSplit("\"x|y\" | z", u'|', true, true), "x|y");
    // With both flags off the quotes still shield the first bar, but they stay in the result along
    // with the blank before the splitting bar.
    EXPECT_EQ(HeadOfSplit("\"x|y\" | z", u'|', false, false), "\"x|y\" ");
    EXPECT_EQ(TailOfSplit("\"x|y\" | z", u'|', true), "z");
    EXPECT_EQ(TailOfSplit("\"x|y\" | z", u'|', false), " z");
}

}  // namespace
