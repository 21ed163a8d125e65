/*
 * Checks TTagValueList, an ordered list of "name=value" lines looked up by name without regard to
 * case. AddText and AddCopiedText replace a value by dropping the name's first line and appending
 * a new one, whereas SetValues writes in place, so most tests compare the order of lines through
 * Joined as well as the values. The later tests replace values many times, or free and reuse name
 * texts, to hold look-ups and line order right under repeated change.
 */
#include "framework/template/tag_value_list.h"

#include <gtest/gtest.h>

namespace
{
std::string Joined(const TTagValueList& values)
{
    return values.Lines().join(u'|').toStdString();
}

TEST(TagValueList, FirstLineOfANameWinsWhateverItsCase)
{
    TTagValueList values;
    // A line without "=" is kept and counted but answers to no name, while "=empty name" answers
    // to the empty one. The duplicate ZONE also counts, which makes four.
    values.AddStrings({"Zone=1", "ZONE=2", "plain line", "=empty name"});
    QString value;
    ASSERT_TRUE(values.Find(QStringLiteral("zone"), value));
    EXPECT_EQ(value.toStdString(), "1");
    EXPECT_TRUE(values.Find(QString(), value));
    EXPECT_EQ(value.toStdString(), "empty name");
    EXPECT_FALSE(values.Contains(QStringLiteral("plain line")));
    EXPECT_EQ(values.Count(), 4);
}

TEST(TagValueList, AccentedAndOtherLettersMatchWhateverTheirCase)
{
    TTagValueList values;
    // U+10400 takes two UTF-16 units in a QString, so matching it with its small form U+10428
    // needs case folding by whole code points, not by single units.
    values.AddStrings({"Été=summer", "ΏΡΑ=hour", "\U00010400X=deseret", "Zone=1"});
    const struct
    {
        // A null Value marks a name that must not be found: a missing accent, a trailing blank or
        // a mere prefix is enough to fail.
        const char* Name;
        const char* Value;
    } cases[] = {
        {"été", "summer"},          {"ÉTÉ", "summer"}, {"ώρα", "hour"},    {"zONE", "1"},
        {"\U00010428x", "deseret"}, {"ete", nullptr},  {"Zone ", nullptr}, {"Zon", nullptr},
    };
    for (const auto& c : cases) {
        QString value;
        const bool found = values.Find(QString::fromUtf8(c.Name), value);
        EXPECT_EQ(found, c.Value != nullptr) << c.Name;
        if (c.Value) {
            EXPECT_EQ(value.toStdString(), c.Value) << c.Name;
        }
    }
    // The new line takes the caller's spelling of the name, and "Été=summer" goes although it was
    // written differently.
    values.AddText(QStringLiteral("ÉTÉ"), QStringLiteral("hot"));
    EXPECT_EQ(Joined(values), "ΏΡΑ=hour|\U00010400X=deseret|Zone=1|ÉTÉ=hot");
}

TEST(TagValueList, AddTextMovesTheLineToTheEnd)
{
    TTagValueList values;
    values.AddStrings({"A=1", "B=2", "a=3"});
    // Only the first match, "A=1", is dropped; "a=3" keeps its place.
    values.AddText(QStringLiteral("A"), QStringLiteral("9"));
    EXPECT_EQ(Joined(values), "B=2|a=3|A=9");
    // The older duplicate now answers for the name.
    EXPECT_EQ(values.Values(QStringLiteral("A")).toStdString(), "3");
    // An empty name adds nothing here, unlike AddStrings, which accepts a line starting with "=".
    values.AddText(QString(), QStringLiteral("ignored"));
    EXPECT_EQ(values.Count(), 3);
}

TEST(TagValueList, SetValuesChangesInPlaceAndDeletesOnEmpty)
{
    TTagValueList values;
    values.AddStrings({"A=1", "B=2"});
    // The line keeps its place and its stored spelling, "A", although the caller wrote "a".
    values.SetValues(QStringLiteral("a"), QStringLiteral("5"));
    values.SetValues(QStringLiteral("C"), QStringLiteral("3"));
    // An empty value for an unknown name adds no line; for B, next, it deletes the line.
    values.SetValues(QStringLiteral("D"), QString());
    values.SetValues(QStringLiteral("B"), QString());
    EXPECT_EQ(Joined(values), "A=5|C=3");
    EXPECT_EQ(values.Text().toStdString(), "A=5\r\nC=3\r\n");
}

TEST(TagValueList, StaysRightThroughManyReplacements)
{
    TTagValueList values;
    // Each round moves the ten names to the end in turn, so K0 is first again after the last
    // round. The 5000 calls must leave 10 lines, not a trail of old ones.
    for (int round = 0; round < 500; ++round) {
        for (int i = 0; i < 10; ++i)
            values.AddText(QStringLiteral("K%1").arg(i), QString::number(round));
    }
    EXPECT_EQ(values.Count(), 10);
    EXPECT_EQ(values.Values(QStringLiteral("k7")).toStdString(), "499");
    EXPECT_EQ(values.Lines().first().toStdString(), "K0=499");
}

TEST(TagValueList, ANameOfSeveralLinesKeepsThemAcrossCompactions)
{
    TTagValueList values;
    values.Add(QStringLiteral("A=1"));
    values.Add(QStringLiteral("A=2"));
    // The two A lines stay untouched in front while B and C are replaced 200 times; their order
    // must survive, since it decides which one the next AddText drops.
    for (int round = 0; round < 200; ++round) {
        values.AddText(QStringLiteral("B"), QString::number(round));
        values.AddText(QStringLiteral("C"), QString::number(round));
    }
    values.AddText(QStringLiteral("a"), QStringLiteral("x"));
    EXPECT_EQ(values.Lines(), QStringList({"A=2", "B=199", "C=199", "a=x"}));
    EXPECT_EQ(values.Values(QStringLiteral("A")), QStringLiteral("2"));
    // Remove takes one line, "A=2", so the later "a=x" then answers for the name.
    EXPECT_TRUE(values.Remove(QStringLiteral("A")));
    EXPECT_EQ(values.Values(QStringLiteral("A")), QStringLiteral("x"));
}
TEST(TagValueList, AValueCopiedIntoTheRoomOfTheOldOneLeavesEarlierReadsAlone)
{
    TTagValueList values;
    values.AddCopiedText(QStringLiteral("Area"), u"1234.5678");
    // This copy must keep its text while shorter values are written under the same name. QString
    // copies share their characters, so overwriting them in place while a reader still holds them
    // would change "1234.5678" here.
    const QString before = values.Values(QStringLiteral("AREA"));
    values.AddCopiedText(QStringLiteral("area"), u"7");
    values.AddCopiedText(QStringLiteral("B"), u"2");
    values.AddCopiedText(QStringLiteral("AREA"), u"12.25");
    // The value is copied out of the returned pointer before the next change to the list.
    const QString later = *values.FindValue(u"aRea");
    values.AddCopiedText(QStringLiteral("Area"), u"3");
    values.AddCopiedText(QString(), u"ignored");
    EXPECT_EQ(before, QStringLiteral("1234.5678"));
    EXPECT_EQ(later, QStringLiteral("12.25"));
    EXPECT_EQ(Joined(values), "B=2|Area=3");
}
TEST(TagValueList, ANameFindsItsLineWhetherItsTextIsSharedFreedOrBuiltAgain)
{
    TTagValueList values;
    // One QString serves for all rounds, so the list meets the very same text data again, whereas
    // the loop below brings fresh strings each time.
    const QString shared = QStringLiteral("Area");
    for (int round = 0; round < 3; ++round) {
        values.AddText(shared, QString::number(round));
        values.AddText(QStringLiteral("Other"), QStringLiteral("o"));
    }
    // Each name below is freed once its line takes the capitals, and the
    // next one is likely to be made in the same place.
    for (int i = 0; i < 50; ++i) {
        const QString name = QStringLiteral("n%1").arg(i);
        values.AddText(name, QStringLiteral("x"));
        values.AddText(name.toUpper(), QString::number(i));
    }
    // Fifty names, each held once in capitals, plus Area and Other.
    EXPECT_EQ(values.Count(), 52);
    EXPECT_EQ(values.Values(QStringLiteral("N7")), QStringLiteral("7"));
    values.AddText(shared, QStringLiteral("last"));
    EXPECT_EQ(values.Lines().last(), QStringLiteral("Area=last"));
    // Positions remembered for Area and Other must go with the lines: both return in the opposite
    // order and have to be found at their new places.
    values.Clear();
    values.AddText(QStringLiteral("Other"), QStringLiteral("again"));
    values.AddText(shared, QStringLiteral("fresh"));
    EXPECT_EQ(Joined(values), "Other=again|Area=fresh");
}
}  // namespace
