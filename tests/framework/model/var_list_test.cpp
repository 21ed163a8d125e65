/*
 * Checks the variable list, a text list of "key=value" lines that calculation objects write and
 * read back. Writers add keyed lines, which are held back and sorted while sorting is on, and bare
 * lines, which go straight in. Readers return the caller's default when a key is missing or its
 * value cannot be read. With a tree attached, node calls mirror the structure of the listing and
 * track the current level. Number and boolean texts depend on shared user settings and the caption
 * language, so tests that need a certain form set these through scopes.
 */
#include "framework/model/var_list.h"

#include "framework/base/date_time.h"
#include "framework/base/orv_types.h"
#include "listing_test_support.h"

#include <gtest/gtest.h>

namespace
{

// A default list (numbers with ".") holding the given lines.
void Fill(TOrvvarList& list, const QStringList& lines)
{
    list.AddStrings(lines);
}


} // namespace

TEST(TOrvvarList, GetVarBIsTrueOnlyForTheTrueTextsAsWritten)
{
    // The default counts only when the key is missing. A key that is present with any other text
    // is false even if the default is true, and values are not trimmed: "1 " is false. Of two
    // lines with the same key, the first decides.
    const struct
    {
        QStringList lines;
        bool defo;
        bool expected;
    } cases[] = {
        {{}, true, true},
        {{"other=1"}, false, false},
        {{"X=non"}, true, false},
        {{"X=Oui"}, false, true},
        {{"x=yes"}, false, true},
        {{"X=True"}, false, true},
        {{"X=1"}, false, true},
        {{"X=2"}, true, false},
        {{"X=1 "}, true, false},
        {{"X= Oui"}, true, false},
        {{"X="}, true, false},
        {{"X=Non", "X=Oui"}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.join(u'|').toStdString());
        TOrvvarList list;
        Fill(list, c.lines);
        EXPECT_EQ(list.GetVarB("X", c.defo), c.expected);
    }
}

TEST(TOrvvarList, GetVarIGivesTheDefaultForAnythingButAnInteger)
{
    TOrvvarList list;
    Fill(list, {"N=", "M=12", "P=abc", "Q=1.5", "R=-3"});
    // An empty value counts as unreadable, just like "abc" or "1.5", which is not cut down to 1.
    EXPECT_EQ(list.GetVarI("N", 7), 7);
    EXPECT_EQ(list.GetVarI("m", 7), 12);
    EXPECT_EQ(list.GetVarI("P", 7), 7);
    EXPECT_EQ(list.GetVarI("Q", 7), 7);
    EXPECT_EQ(list.GetVarI("R", 7), -3);
    EXPECT_EQ(list.GetVarI("absent", 7), 7);
}

TEST(TOrvvarList, GetVarFReadsWithTheListsOwnNumberSettings)
{
    const TUserFormatSettingsScope french(FrenchUserFormatSettings());
    TOrvvarList pointList;
    Fill(pointList, {"V=3.5", "W=3,5", "Z=x"});
    EXPECT_DOUBLE_EQ(pointList.GetVarF("V", 0), 3.5);
    // A comma is not accepted by a list that uses points, even under French settings: the default
    // comes back, not 3 or 35.
    EXPECT_DOUBLE_EQ(pointList.GetVarF("W", 0), 0);
    EXPECT_DOUBLE_EQ(pointList.GetVarF("Z", -1), -1);
    EXPECT_DOUBLE_EQ(pointList.GetVarF("absent", 9), 9);

    TOrvvarList userList(false, false);
    Fill(userList, {"V=3.5", "W=3,5"});
    // With both flags off the list follows the user's settings, so the same two texts swap roles.
    EXPECT_DOUBLE_EQ(userList.GetVarF("V", 0), 0);
    EXPECT_DOUBLE_EQ(userList.GetVarF("W", 0), 3.5);

    // FloatNoSpace plays no part in reading.
    TOrvvarList noSpaceList(true, true);
    Fill(noSpaceList, {"V=3.5"});
    EXPECT_DOUBLE_EQ(noSpaceList.GetVarF("V", 0), 3.5);
}

TEST(TOrvvarList, GetVarSReturnsTheFirstValueUntrimmed)
{
    TOrvvarList list;
    Fill(list, {"bare line", "Name (m)= a b ", "NAME (M)=second", "E=x=y"});
    // Keys match in any letter case, the first match wins and the spaces around the value are
    // kept.
    EXPECT_EQ(list.GetVarS("name (m)", "d"), " a b ");
    // Only the first "=" separates key and value, so the rest may hold more of them.
    EXPECT_EQ(list.GetVarS("E", "d"), "x=y");
    // A line without "=" is no key, even when its whole text equals the name asked for.
    EXPECT_EQ(list.GetVarS("bare line", "d"), "d");
    EXPECT_EQ(list.GetVarS("absent", "d"), "d");
}

TEST(TOrvvarList, ItemReadersGiveTheIndexOfTheValue)
{
    TOrvvarList list;
    Fill(list, {"K=beta", "U=gamma"});
    const QStringList items = {"Alpha", "BETA"};
    // The value is matched in any letter case: "beta" finds "BETA" at 1. A value not among the
    // items gives the default, as a missing key does.
    EXPECT_EQ(list.GetVarSitem("K", items, -1), 1);
    EXPECT_EQ(list.GetVarSitem("U", items, -1), -1);
    EXPECT_EQ(list.GetVarSitem("absent", items, -2), -2);

    TStringList choices(QStringList{"alpha", "beta"});
    EXPECT_EQ(list.GetVarSLitem("K", &choices, -1), 1);
    EXPECT_EQ(list.GetVarSLitem("U", &choices, -1), -1);
    // A null list of choices is allowed and gives the default.
    EXPECT_EQ(list.GetVarSLitem("K", nullptr, -3), -3);
}

TEST(TOrvvarList, SortingCollectsKeyedLinesAndAppendsThemSorted)
{
    const TUserFormatSettingsScope french(FrenchUserFormatSettings());
    TOrvvarList list;
    list.addFmt("first", "0");
    list.SetGoSort(true);
    list.addFmt("b", "1");
    list.addFmt("A", "2");
    list.addFmt("A", "2");
    list.addFmt(5);  // bare lines never wait for the sort
    list.addFmt("é", "3");
    list.addFmt("f", "4");
    EXPECT_EQ(Text(list.Lines()), Text(QStringList({"first=0", "5"})));
    list.SetGoSort(false);
    // The sorted lines are appended after those already written. The repeated "A=2" is kept once,
    // letter case does not put "A" after "b", and "é" sorts between "b" and "f" instead of after
    // all plain letters.
    EXPECT_EQ(Text(list.Lines()), Text(QStringList({"first=0", "5", "A=2", "b=1", "é=3", "f=4"})));

    // Every switch-off flushes; nothing is left behind for the next one.
    list.SetGoSort(false);
    EXPECT_EQ(list.Count(), 6);
}

TEST(TOrvvarList, SortingKeepsLinesThatDifferOnlyInLetterCase)
{
    TOrvvarList list;
    list.SetGoSort(true);
    list.addFmt("Name", "Abc");
    list.addFmt("Name", "ABC");
    list.addFmt("Name", "Abc");
    // Only the exact repeat is dropped; comparing without case here would lose "ABC".
    list.SetGoSort(false);
    EXPECT_EQ(Text(list.Lines()), Text(QStringList({"Name=Abc", "Name=ABC"})));
}

TEST(TOrvvarList, TitlesAndSectionHeads)
{
    TOrvvarList list;
    // A count of -1 means none and leaves the value empty, while 0 is a real count and is written.
    list.AddTitle("Zones", -1, "---");
    list.AddTitle("Zones", 0, "---");
    list.AddTitle("Zones", "texte", "**");
    // With a separate title and no decoration only the spaces around the title remain. In the last
    // form "== Autre ==" is followed by "=2", hence the three equals signs.
    list.AddNodeAndTitle("Node", "Titre");
    list.AddNodeAndTitle("Node", 3);
    list.AddNodeAndTitle("Node", "Autre", 2, "==");
    list.AddSectionTitle("S");
    list.AddSectionTitle0("LIB");
    list.AddSectionTitle1("SUB");
    EXPECT_EQ(Text(list.Lines()), Text(QStringList({"--- Zones ---=", "--- Zones ---=0", "** Zones **=texte",
                                          " Titre =", "--- Node ---=3", "== Autre ===2", "[S]",
                                          "[==LIB==]", "{==SUB==}"})));
}

TEST(TOrvvarList, TitleLinesJoinTheSortWhileItIsOn)
{
    TOrvvarList list;
    list.SetGoSort(true);
    list.AddTitle("Z", 1, "---");
    list.addFmt("A", "1");
    EXPECT_EQ(list.Count(), 0);
    list.SetGoSort(false);
    // "--- Z ---" comes first because it sorts before "A", not because it was written first. A
    // title meant to stay at the head must be written before sorting is turned on.
    EXPECT_EQ(Text(list.Lines()), Text(QStringList({"--- Z ---=1", "A=1"})));
}

TEST(TOrvvarList, KeyedTextWriters)
{
    const TCaptionLanguageScope french(TOrvLanguage::lgFrench);
    struct TThing
    {
    } thing;
    const TThing* none = nullptr;
    TOrvvarList list;
    list.addFmt(&thing, "Ref", "Zone1");
    // The pointer is only tested for null: a null one lists "nil" in place of the text.
    list.addFmt(none, "Ref", "Zone1");
    list.addFmt("N", 42);
    // The bracket text is split around the number, and a sign inside it such as "-" is not copied:
    // "()" and "(-)" both give "(2)".
    list.addFmt("P", 2, "()");
    list.addFmt("P", 2, "(-)");
    list.addFmt("P", 2, "");
    list.addFmt("K", "[]", 3, "v");
    list.addFmt("B", true, "", "");
    // The given texts are used only when both are filled in. With one of them empty the words of
    // the caption language are taken, here "Non".
    list.addFmt("B", false, "", "faux");
    list.addFmt("B", false, "vrai", "faux");
    // The last flag chooses digits: true gives 1 or 0, false gives the words.
    list.addFmt("B", true, true);
    list.addFmt("B", false, true);
    list.addFmt("B", true, false);
    list.addFmt(12, "code");
    EXPECT_EQ(Text(list.Lines()),
              Text(QStringList({"Ref=Zone1", "Ref=nil", "N=42", "P=(2)", "P=(2)", "P=2", "K[3]=v",
                           "B=Oui", "B=Non", "B=faux", "B=1", "B=0", "B=Oui", "<#12=code"})));
}

TEST(TOrvvarList, BooleanTextsFollowTheCaptionLanguage)
{
    const TCaptionLanguageScope english(TOrvLanguage::lgEnglish);
    TOrvvarList list;
    list.addFmt("B", true, false);
    list.addFmt("B", false, "", "");
    list.addFmt(true, false);
    list.addFmt(false, "V", "F");
    EXPECT_EQ(Text(list.Lines()), Text(QStringList({"B=Yes", "B=No", "Yes", "F"})));
}

TEST(TOrvvarList, NumberWritersWithTheListOptions)
{
    const TUserFormatSettingsScope french(FrenchUserFormatSettings());
    TOrvvarList list;
    list.addFmt("V", 12.3, 4, 15);
    // With 4 decimals this number is too long for the plain form and changes to an exponent,
    // rounded to 1.2346.
    list.addFmt("V", 1234567890.0, 4, 15);
    list.addFmt("V", 1234.5, 2, 15, " kW");
    // The first flag drops the thousands separator and the second asks for a decimal point. With
    // both off, the French form has a no-break space and a comma.
    list.addFmt("V", 1234.5, true, false, 1, 15);
    list.addFmt("V", 1234.5, false, false, 1, 15, "!");
    list.addFmt("V", 1234.5, false, true, 1, 15);
    list.addFmt("Pt", rTOrvxyzValues{1, -2.5, 0}, 2, " | ");
    EXPECT_EQ(Text(list.Lines()),
              Text(QStringList({"V=12.3000", "V=1.2346E+9", "V=1234.50 kW", "V=1234,5",
                           QString("V=1") + QChar(0xA0) + "234,5!", "V=1234.5",
                           "Pt=1.00 | -2.50 | 0.00"})));

    TOrvvarList userList(false, false);
    userList.addFmt("V", 1234.5, 2, 15);
    TOrvvarList noSpaceList(true, true);
    // The second flag wins when both are set: no thousands separator, but the user's decimal
    // comma. It affects writing only, as the reading test above shows.
    noSpaceList.addFmt("V", 1234.5, 2, 15);
    EXPECT_EQ(userList.GetVarS("V", ""), QString("1") + QChar(0xA0) + "234,50");
    EXPECT_EQ(noSpaceList.GetVarS("V", ""), "1234,50");
}

TEST(TOrvvarList, NamedNumberFormatsPutDecimalsAndPrecisionInTheirPlaces)
{
    TOrvvarList list;
    list.addFmt("V", 2.5, {.Decimals = 2});
    // With no decimals a half is rounded away from zero, so 2.5 gives 3 and not 2.
    list.addFmt("V", 2.5, {.Decimals = 0}, " $");
    // Precision is applied before the decimals: four significant digits turn 123.456 into 123.5,
    // which is then filled up to three decimals as 123.500.
    list.addFmt("V", 123.456, {.Decimals = 3, .Precision = 4});
    list.addFmt(1234.5, {.Decimals = 1});
    EXPECT_EQ(Text(list.Lines()), Text(QStringList({"V=2.50", "V=3 $", "V=123.500", "1234.5"})));
}

TEST(TOrvvarList, UnitConvertingWriterNamesTheUnitInTheKey)
{
    TOrvvarList list;
    // The flag selects the second unit and converts by adding the offset first and then
    // multiplying: (50 - 32) * 5/9 = 10. When it is false, value and unit stay as given.
    list.addFmt("T", 50.0, true, "°F", "°C", -32.0, 5.0 / 9.0, 1, 15);
    list.addFmt("T", 50.0, false, "°F", "°C", -32.0, 5.0 / 9.0, 1, 15);
    list.addFmt(50.0, true, -32.0, 5.0 / 9.0, 1, 15);
    list.addFmt(50.0, false, -32.0, 5.0 / 9.0, 1, 15);
    EXPECT_EQ(Text(list.Lines()), Text(QStringList({"T (°C)=10.0", "T (°F)=50.0", "10.0", "50.0"})));
}

TEST(TOrvvarList, BareWritersBypassTheSort)
{
    const TUserFormatSettingsScope french(FrenchUserFormatSettings());
    TOrvvarList list;
    list.SetGoSort(true);
    list.addFmt(7);
    list.addFmt(2.5, 2, 15);
    list.addFmt(2.5, true, false, 1, 15);
    list.addFmt("K", "v");
    // A date at midnight is written without its time.
    list.addFmt(EncodeDate(2024, 3, 5), gFileFormatSettings);
    // The keyed line is missing here although it was written before the date; it waits until
    // sorting is turned off.
    EXPECT_EQ(Text(list.Lines()), Text(QStringList({"7", "2.50", "2,5", "2024-03-05"})));
    list.SetGoSort(false);
    EXPECT_EQ(list.Lines().last(), "K=v");
}

TEST(TOrvvarList, DateTimeWriterUsesTheGivenSettings)
{
    const TDateTime when = EncodeDateTime(2024, 3, 5, 14, 7, 9, 0);
    TOrvvarList list;
    list.addFmt("D", when, gFileFormatSettings);
    list.addFmt("D", when, FrenchUserFormatSettings());
    EXPECT_EQ(Text(list.Lines()),
              Text(QStringList({"D=2024-03-05 14:07:09", "D=2024-03-05 14 h 07 min 09 s"})));
}

TEST(TOrvvarList, ErrorBlockListsNumberedErrors)
{
    TFakeTreeSink tree;
    TOrvvarList list(&tree);
    const TStringList errors(QStringList{"Débit manquant", "Puissance nulle"});
    // With -1 the node shows the number of errors, 2 here. The name goes in square brackets before
    // the heading, and the errors are numbered from 1.
    list.AddListErrNode("Zone 1", "Erreurs", errors, -1);
    EXPECT_EQ(Text(list.Lines()),
              Text(QStringList({"[Zone 1] : Erreurs", "  1: Débit manquant", "  2: Puissance nulle"})));
    EXPECT_EQ(Text(tree.Paths()), Text(QStringList({"Erreurs  (2)"})));
    // The node stays open, so the caller has to lower the level itself.
    EXPECT_EQ(list.Ptr(), 1);

    TOrvvarList quiet(&tree);
    // An empty list with the count 0 writes nothing at all, but with a count of 3 the heading is
    // still written.
    quiet.AddListErrNode("", "Erreurs", TStringList(), 0);
    EXPECT_EQ(quiet.Count(), 0);
    quiet.AddListErrNode("", "Avis", TStringList(), 3);
    EXPECT_EQ(Text(quiet.Lines()), Text(QStringList({"Avis"})));
}

TEST(TOrvvarList, NodesWithoutATreeWriteNothing)
{
    TOrvvarList list;
    list.AddNode("Zone");
    // Level changes are ignored too when there is no tree, so callers need not ask whether one is
    // attached.
    list.IncLevel(1);
    list.AddNode("Zone", 3);
    EXPECT_FALSE(list.Enabled());
    EXPECT_EQ(list.Ptr(), 0);
    EXPECT_EQ(list.Count(), 0);
}

TEST(TOrvvarList, NodesMirrorTheListingIntoTheTree)
{
    TFakeTreeSink tree;
    TOrvvarList list(&tree, false, true, false);
    list.Init("Projet");
    EXPECT_TRUE(list.Enabled());
    list.AddNodeAndTitle("Zones", 2);
    list.AddNodeAndTitle("Zone1");
    list.addFmt("A", "1");
    // Closes "Zone1", so that the next node becomes its sibling under "Zones" and not its child.
    list.DecLevel(1);
    list.AddNode("Zone2", 0);
    EXPECT_EQ(Text(tree.Paths()),
              Text(QStringList({"Projet", "Projet/Zones (2)", "Projet/Zones (2)/Zone1",
                           "Projet/Zones (2)/Zone2"})));
    // A node's data points at the first line written after it.
    EXPECT_EQ(tree.Nodes[2].data, 1);
    EXPECT_EQ(tree.Nodes[3].data, 3);
    EXPECT_EQ(list.Ptr(), 2);

    // Init clears the lines and the tree, and an empty name adds no root.
    list.Init("");
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(tree.Nodes.empty());
    EXPECT_EQ(list.Ptr(), 0);
}

TEST(TOrvvarList, NodeTextsAreKeptAsWritten)
{
    // Object titles are the user's names: a "%1" in them is plain text.
    TFakeTreeSink tree;
    TOrvvarList list(&tree);
    list.AddNode("Zone %1", 2);
    list.DecLevel(1);
    list.AddListErrNode("", "Avis %2", TStringList(QStringList{"x"}), -1);
    EXPECT_EQ(Text(tree.Paths()), Text(QStringList({"Zone %1 (2)", "Avis %2  (1)"})));
    EXPECT_EQ(Text(list.Lines()), Text(QStringList({"Avis %2", "  1: x"})));
}

TEST(TOrvvarList, ListWhoseTreeWasTakenAwayAddsNoNode)
{
    TFakeTreeSink tree;
    TOrvvarList list(&tree);
    list.AddNode("Avant");
    // Only the node is dropped; the title line is still written, and the nodes made earlier stay
    // in the tree.
    list.SetTreeView(nullptr);
    list.AddNodeAndTitle("Après");
    EXPECT_EQ(Text(tree.Paths()), Text(QStringList({"Avant"})));
    EXPECT_EQ(Text(list.Lines()), Text(QStringList({"--- Après ---="})));
}

TEST(TOrvvarList, LevelStaysWithinItsBounds)
{
    TFakeTreeSink tree;
    TOrvvarList list(&tree);
    // More nodes than there are levels: the level stops at its maximum instead of running past it.
    for (int i = 0; i < 25; ++i)
        list.AddNode(QString::number(i));
    EXPECT_EQ(list.Ptr(), TOrvvarList::MaxLevel);
    list.IncLevel(1);
    EXPECT_EQ(list.Ptr(), TOrvvarList::MaxLevel);
    // Past the deepest level, new nodes hang under the last one.
    EXPECT_EQ(tree.Nodes.back().parent, static_cast<int>(tree.Nodes.size()) - 2);
    for (int i = 0; i < 25; ++i)
        list.DecLevel(1);
    EXPECT_EQ(list.Ptr(), 0);
    // A single large step is held to the same bounds as many small ones.
    list.IncLevel(30);
    EXPECT_EQ(list.Ptr(), TOrvvarList::MaxLevel);
    list.DecLevel(30);
    EXPECT_EQ(list.Ptr(), 0);
}

TEST(TOrvvarList, InitFromAnotherListContinuesIt)
{
    TFakeTreeSink tree;
    TOrvvarList first(&tree);
    first.Init("Root");
    first.AddNodeAndTitle("Child");
    TOrvvarList second;
    // Takes over the lines, the tree and the current level, so the next node lands under "Child"
    // at level 2.
    second.Init(first);
    second.AddNode("Grandchild");
    EXPECT_EQ(Text(second.Lines()), Text(QStringList({"--- Child ---="})));
    EXPECT_TRUE(second.Enabled());
    EXPECT_EQ(second.Ptr(), 2);
    EXPECT_EQ(tree.Paths().last(), "Root/Child/Grandchild");
}

TEST(TOrvvarList, UpdateMergesByKey)
{
    const struct
    {
        const char* name;
        QStringList lines;
        QStringList update;
        QStringList expected;
    } cases[] = {
        {"replaces the first line of the key", {"k=1", "K=2"}, {"K=5"}, {"k=5", "K=2"}},
        {"an empty value deletes it", {"a=0", "k=1", "K=2"}, {"K="}, {"a=0", "K=2"}},
        {"an unknown key is appended", {"a=0"}, {"K="}, {"a=0", "K="}},
        {"a bare line is appended", {"a=0"}, {"[S]"}, {"a=0", "[S]"}},
        {"lines apply in order", {}, {"K=1", "K=2", "K="}, {}},
        {"the value keeps its equals signs", {"K=1"}, {"K=a=b"}, {"K=a=b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TOrvvarList list;
        Fill(list, c.lines);
        list.Update(TStringList(c.update));
        EXPECT_EQ(Text(list.Lines()), Text(c.expected));
    }
}

TEST(TOrvvarList, DefaultListReadsBackWhatItWrites)
{
    // French settings and English captions are the hard case: numbers must still be written with a
    // point, and "Yes" must read as true.
    const TUserFormatSettingsScope french(FrenchUserFormatSettings());
    const TCaptionLanguageScope english(TOrvLanguage::lgEnglish);
    TOrvvarList list;
    list.addFmt("F", 1234.5678, 4, 15);
    // Large enough to be written with an exponent, which the reader has to accept as well.
    list.addFmt("G", 2e9, 4, 15);
    list.addFmt("B", true, false);
    list.addFmt("I", -17);
    EXPECT_DOUBLE_EQ(list.GetVarF("F", 0), 1234.5678);
    EXPECT_DOUBLE_EQ(list.GetVarF("G", 0), 2e9);
    EXPECT_TRUE(list.GetVarB("B", false));
    EXPECT_EQ(list.GetVarI("I", 0), -17);
}
