/*
 * Checks a list of text lines that also serves as a table of name=value pairs, as a sorted list
 * and as text with line breaks or delimiters. Most tests build a list from literal lines, change
 * it through its methods and compare the whole content, so a side effect on other lines shows too.
 * Sorting and case sensitivity are states of the list that alter later lookups and additions. The
 * last test makes random changes and compares the name lookup with a plain scan after each.
 */
#include "framework/base/string_list.h"

#include "framework/base/orv_exception.h"

#include <QTemporaryDir>

#include <random>

#include <gtest/gtest.h>

namespace
{

TStringList ListOf(const QStringList& lines)
{
    return TStringList(lines);
}

}  // namespace

TEST(TStringList, NamesAndValuesSplitAtTheFirstEqualsSign)
{
    const TStringList list = ListOf({"COP=2.5=3", "plain line", "=orphan", "Key =x"});
    // A line without an equals sign has neither name nor value, while "=orphan" has an empty name
    // and still a value.
    const struct
    {
        int index;
        QString name;
        QString value;
    } cases[] = {
        {0, "COP", "2.5=3"},
        {1, "", ""},
        {2, "", "orphan"},
        {3, "Key ", "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(list.Names(c.index), c.name);
        EXPECT_EQ(list.ValueFromIndex(c.index), c.value);
    }
}

TEST(TStringList, NameLookupIgnoresCaseAndTheFirstLineWins)
{
    const TStringList list = ListOf({"other=0", "Version_Info_Major=3", "VERSION_INFO_MAJOR=4"});
    EXPECT_EQ(list.IndexOfName("version_info_major"), 1);
    EXPECT_EQ(list.Values("VERSION_INFO_MAJOR"), "3");
    EXPECT_EQ(list.Values("missing"), "");
    EXPECT_EQ(list.IndexOfName("missing"), -1);
    // The name is the text before "=" as written: a blank before it is part of the name.
    EXPECT_EQ(ListOf({"COP =1"}).IndexOfName("COP"), -1);
}

TEST(TStringList, CaseSensitiveListMatchesNamesAndLinesExactly)
{
    TStringList list = ListOf({"Alpha=1", "alpha=2"});
    // The switch leaves the lines alone but changes the answers at once: "alpha" finds the second
    // line while case counts and the first line when it does not. Anything remembered for lookups
    // must not outlive the switch.
    list.SetCaseSensitive(true);
    EXPECT_EQ(list.Values("alpha"), "2");
    EXPECT_EQ(list.IndexOf("ALPHA=1"), -1);
    list.SetCaseSensitive(false);
    EXPECT_EQ(list.Values("alpha"), "1");
    EXPECT_EQ(list.IndexOf("ALPHA=2"), 1);
}

TEST(TStringList, SetValuesReplacesAppendsAndDeletes)
{
    TStringList list = ListOf({"a=1", "B=2", "b=3"});
    list.SetValues("b", "20");  // first line of the name, written with the caller's spelling
    list.SetValues("c", "30");  // appended
    list.SetValues("A", "");    // an empty value deletes the line
    list.SetValues("zz", "");   // nothing to delete
    EXPECT_EQ(list.Lines(), QStringList({"b=20", "b=3", "c=30"}));

    // Index 1 is changed before index 0 is deleted; the other way round, the deletion would shift
    // the lines and index 1 would mean "c=30".
    list.SetValueFromIndex(1, "4");
    list.SetValueFromIndex(0, "");
    EXPECT_EQ(list.Lines(), QStringList({"b=4", "c=30"}));
}

TEST(TStringList, SortedListInsertsAtItsPlaceAndIgnoresDuplicatesByDefault)
{
    TStringList list = ListOf({"pear", "Apple", "fig"});
    list.SetSorted(true);
    EXPECT_EQ(list.Lines(), QStringList({"Apple", "fig", "pear"}));
    EXPECT_EQ(list.Add("banana"), 1);
    EXPECT_EQ(list.Add("APPLE"), 0);  // already there, ignoring case
    EXPECT_EQ(list.Lines(), QStringList({"Apple", "banana", "fig", "pear"}));
    EXPECT_EQ(list.IndexOf("FIG"), 2);
    EXPECT_EQ(list.IndexOf("kiwi"), -1);

    list.SetDuplicates(TDuplicates::dupAccept);
    // Add returns the place of the first "fig", and only the count of 5 shows that a second one
    // went in.
    EXPECT_EQ(list.Add("fig"), 2);
    EXPECT_EQ(list.Count(), 5);

    list.SetDuplicates(TDuplicates::dupError);
    EXPECT_THROW(list.Add("pear"), EOrvException);
    // The refused line must leave the list as it was, so the exception has to come before any
    // change.
    EXPECT_EQ(list.Count(), 5);
}

TEST(TStringList, SortedListKeepsItsOrderWhenLinesChange)
{
    TStringList list = ListOf({"b=2", "d=4"});
    list.SetSorted(true);
    list.SetValues("a", "1");
    // SetValues has just put "a=1" at index 0. Replacing that line moves the new text to its
    // sorted place at the end, which is why "a=1" is missing below.
    list.SetStrings(0, "e=5");
    EXPECT_EQ(list.Lines(), QStringList({"b=2", "d=4", "e=5"}));
    // These three calls choose positions themselves and could break the order, so a sorted list
    // refuses them and stays unchanged.
    EXPECT_THROW(list.Insert(0, "z"), EOrvException);
    EXPECT_THROW(list.Exchange(0, 1), EOrvException);
    EXPECT_THROW(list.Move(0, 1), EOrvException);
    EXPECT_EQ(list.Lines(), QStringList({"b=2", "d=4", "e=5"}));
}

TEST(TStringList, CaseSensitiveSortPutsCapitalsFirst)
{
    TStringList list = ListOf({"b", "a", "B", "A"});
    list.SetSorted(true);
    EXPECT_EQ(list.Lines(), QStringList({"a", "A", "b", "B"}));  // equal ignoring case: kept in order
    // Changing the case rule sorts the list again at once. Capitals have the lower character
    // codes, "B" being 66 and "a" 97, so they come first.
    list.SetCaseSensitive(true);
    EXPECT_EQ(list.Lines(), QStringList({"A", "B", "a", "b"}));
}

TEST(TStringList, CustomSortOrdersAnUnsortedListOnly)
{
    const auto byLength = [](const QString& a, const QString& b) { return a.size() < b.size(); };
    TStringList list = ListOf({"ccc", "a", "bb"});
    list.CustomSort(byLength);
    EXPECT_EQ(list.Lines(), QStringList({"a", "bb", "ccc"}));

    TStringList sorted = ListOf({"bb", "ccc", "a"});
    sorted.SetSorted(true);
    sorted.CustomSort(byLength);
    EXPECT_EQ(sorted.Lines(), QStringList({"a", "bb", "ccc"}));
}

TEST(TStringList, IndexOutsideTheListRaises)
{
    TStringList list = ListOf({"a"});
    EXPECT_THROW(list.Strings(1), EOrvException);
    EXPECT_THROW(list.Names(-1), EOrvException);
    EXPECT_THROW(list.Delete(1), EOrvException);
    // Insert takes indexes from 0 up to the count: with one line, 1 appends and 2 is refused.
    EXPECT_THROW(list.Insert(2, "x"), EOrvException);
    list.Insert(1, "b");  // at the end is allowed
    // Moving "b" to the front gives b, a, and the exchange turns that back into a, b.
    list.Move(1, 0);
    list.Exchange(0, 1);
    EXPECT_EQ(list.Lines(), QStringList({"a", "b"}));
}

TEST(TStringList, TextEndsEveryLineWithCrLf)
{
    // The break closes a line instead of standing between two, so the last line has one as well.
    // That keeps a list without lines, which gives no text, distinct from a list of one empty
    // line.
    EXPECT_EQ(ListOf({"a", "", "b"}).Text(), "a\r\n\r\nb\r\n");
    EXPECT_EQ(ListOf({}).Text(), "");
}

TEST(TStringList, SetTextSplitsAtEveryKindOfLineBreak)
{
    // CR LF is one break, and a CR or LF alone is one too: "a\r\r\n" reads as a, CR, CR LF and so
    // gives "a" and one empty line. A break at the end of the text closes the last line and starts
    // no new one.
    const struct
    {
        const char* text;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\n\nb\n", {"a", "", "b"}},
        {"a\r\r\n", {"a", ""}},
        {"\n", {""}},
        {"a\n\r", {"a", ""}},  // LF then CR: two breaks
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The old line shows that SetText replaces the content instead of adding to it, even when
        // the text is empty.
        TStringList list = ListOf({"old"});
        list.SetText(QString::fromUtf8(c.text));
        EXPECT_EQ(list.Lines(), c.lines);
    }
}

TEST(TStringList, DelimitedTextQuotesItemsThatNeedIt)
{
    // An item is quoted when it holds a blank, a tab, the delimiter or a quote, and quotes inside
    // are doubled. A single empty item is written as two quotes, because empty text already means
    // a list without lines.
    const struct
    {
        QStringList lines;
        QString text;
    } cases[] = {
        {{}, ""},
        {{""}, "\"\""},
        {{"a", "", "b"}, "a,,b"},
        {{"plain", "two words", "x,y", "say \"hi\"", "tab\there"},
         "plain,\"two words\",\"x,y\",\"say \"\"hi\"\"\",\"tab\there\""},
        {{"é€"}, "é€"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(ListOf(c.lines).CommaText(), c.text);
        TStringList back;
        back.SetCommaText(c.text);
        EXPECT_EQ(back.Lines(), c.lines);
    }
    EXPECT_EQ(ListOf({"a b", "c;d"}).DelimitedText(u';', u'\''), "'a b';'c;d'");
}

TEST(TStringList, SetDelimitedTextReadsQuotedItemsAndBlanks)
{
    // Without strict, blanks around items are dropped and a blank between items parts them as a
    // comma does. With strict, only the comma parts items and blanks are kept. A comma at the end
    // opens one more, empty item in both modes. A closing quote ends its item even when no comma
    // follows, so "a"b,c gives three items, and an unclosed quote takes the rest of the text,
    // commas included.
    const struct
    {
        QString text;
        bool strict;
        QStringList lines;
    } cases[] = {
        {"a,b,", false, {"a", "b", ""}},
        {",a", false, {"", "a"}},
        {"  a , b  ", false, {"a", "b"}},
        {"a b,c", false, {"a", "b", "c"}},
        {"a, ,b", false, {"a", "", "b"}},
        {"\"a b\", \"c\"\"d\"", false, {"a b", "c\"d"}},
        {"\"unclosed, still one", false, {"unclosed, still one"}},
        {"\"a\"b,c", false, {"a", "b", "c"}},
        {"   ", false, {}},
        {"a b, c ", true, {"a b", " c "}},
        {"\"x,y\",z", true, {"x,y", "z"}},
        {"a,", true, {"a", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        TStringList list = ListOf({"old"});
        list.SetDelimitedText(c.text, u',', u'"', c.strict);
        EXPECT_EQ(list.Lines(), c.lines);
    }
}

TEST(TStringList, SavedFileLoadsBackUnchanged)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString fileName = folder.filePath("list.txt");
    const TStringList list = ListOf({"Name=Hélène", "", "Prix=5 €"});
    ASSERT_TRUE(list.SaveToFile(fileName));

    TStringList back;
    ASSERT_TRUE(back.LoadFromFile(fileName));
    EXPECT_EQ(back, list);

    // A failed load must report false and keep the lines already there.
    TStringList untouched = ListOf({"keep"});
    EXPECT_FALSE(untouched.LoadFromFile(folder.filePath("missing.txt")));
    EXPECT_EQ(untouched.Lines(), QStringList({"keep"}));
}

// Lists searched many times answer from a name table; whatever changed them
// in between, the answer stays the first line of that name, as a scan finds it.
TEST(TStringList, NameLookupStaysRightThroughAnySequenceOfChanges)
{
    // Beyond the basic plane too: a Deseret capital and its small letter.
    const QStringList names = {"A", "a", "B", "Clé", "CLÉ", "d", "", "E", "\U00010400x", "\U00010428X"};
    for (const bool caseSensitive : {false, true}) {
        // The fixed seeds make the sequence repeat from run to run, so the step printed with a
        // failure can be reached again.
        std::mt19937 random(caseSensitive ? 7 : 3);
        // Gives 0 to bound - 1, so bound must be above 0. Calls that need an existing line check
        // the count first; Insert uses count + 1, which also allows the end of the list.
        const auto pick = [&](int bound) {
            return static_cast<int>(random() % static_cast<unsigned>(bound));
        };
        const auto line = [&] {
            return pick(6) == 0 ? QStringLiteral("no separator")
                                : names[pick(names.size())] + u'=' + QString::number(pick(9));
        };
        TStringList list;
        list.SetCaseSensitive(caseSensitive);
        for (int step = 0; step < 1500; ++step) {
            // The values 6 to 9 go to the default, so four steps in ten add a line and the list
            // grows despite the deletions.
            switch (pick(10)) {
            case 0:
                if (list.Count() > 0)
                    list.Delete(pick(list.Count()));
                break;
            case 1:
                list.Insert(pick(list.Count() + 1), line());
                break;
            case 2:
                if (list.Count() > 0)
                    list.SetStrings(pick(list.Count()), line());
                break;
            case 3:
                list.AddStrings(QStringList{line(), line()});
                break;
            // Clearing comes about once in 200 steps (1/10 times 1/20), which leaves time for a
            // long list with repeated names to build up.
            case 4:
                if (pick(20) == 0)
                    list.Clear();
                break;
            case 5:
                list.SetValues(names[pick(names.size())], pick(3) == 0 ? QString() : QStringLiteral("v"));
                break;
            default:
                list.Add(line());
            }
            // Looking up all names after each step means that a table built for one lookup exists
            // when the next change arrives, which is where a stale entry would show.
            for (const QString& name : names) {
                // The scan stops at the first line whose text before the equals sign matches.
                // Lines without the sign are passed over, even for the empty name, and -1 remains
                // when nothing matches.
                int expected = -1;
                for (int i = 0; i < list.Count() && expected < 0; ++i) {
                    const QString& text = list[i];
                    const qsizetype separator = text.indexOf(u'=');
                    if (separator >= 0 &&
                        text.left(separator).compare(name, caseSensitive ? Qt::CaseSensitive
                                                                         : Qt::CaseInsensitive) == 0)
                        expected = i;
                }
                ASSERT_EQ(list.IndexOfName(name), expected)
                    << "step " << step << " name " << name.toStdString();
            }
        }
    }
}
