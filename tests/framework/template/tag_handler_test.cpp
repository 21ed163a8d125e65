#include "framework/template/tag_handler.h"

#include "framework/template/tag_scanner.h"

#include <QMap>

#include <gtest/gtest.h>

namespace
{
// A library owner whose sections are a map and whose output is a list.
class TFakeOwner : public ITagLibraryOwner
{
public:
    QMap<QString, QString> Sections;
    QString Prefix;
    QStringList AddedOnce;
    QStringList Output;

    QString TagSectionText(const QString& name, bool withPrefix) override
    {
        const QString full = withPrefix ? Prefix + name : name;
        // A missing section yields a message rather than an empty text, and the message shows the
        // full name, so tests can see whether the prefix was applied.
        return Sections.value(full, QStringLiteral("Section \"%1\" ??? ***").arg(full));
    }
    void TagAddSectionOnce(const QString& name) override
    {
        // Ignores repeats but keeps the order of first requests, which LibraryCommands compares.
        if (!AddedOnce.contains(name))
            AddedOnce.append(name);
    }
    void TagAddOutputLine(const QString& line) override { Output.append(line); }
};

class TagHandler : public testing::Test
{
protected:
    void SetValues(std::initializer_list<const char*> lines)
    {
        for (const char* line : lines)
            Values.Add(QString::fromUtf8(line));
    }
    QString Expand(const char* text) { return Full.Expand(QString::fromUtf8(text)); }
    QString ExpandReduced(const char* text) { return Reduced.Expand(QString::fromUtf8(text)); }

    // Values and Owner must stay declared before the handlers, because members are built in
    // declaration order and both handlers are given Values, one of them Owner too. Lines added
    // later by SetValues are seen by both.
    TTagValueList Values;
    TFakeOwner Owner;
    TTagHandler Full{Values, &Owner};
    TTagHandler Reduced{Values};
};

struct TReplyCase
{
    const char* Text;
    const char* Expected;
};

TEST_F(TagHandler, ValueLookup)
{
    // N=3 turns ZONE {N} into ZONE3. The entry named {N} is a decoy: braces are replaced first, so
    // the lookup uses 3 and finds three. Names ignore case, the first of two equal names wins, and
    // a value named GET hides the command.
    SetValues(
        {"X=5", "N=3", "ZONE3=Office", "K=first", "k=second", "GET=value wins", "{N}=braces", "3=three"});
    const TReplyCase cases[] = {
        {"a <#X> b", "a 5 b"},    {"<#x>", "5"},
        {"<#Y>", "Y ??? ***"},    {"<#ZONE {N}>", "Office"},
        {"<#ZONE{N}>", "Office"}, {"<#ZONE {Q}>", "ZONE{Q} ??? ***"},
        {"<#K>", "first"},        {"<#GET>", "value wins"},
        {"<#{N}>", "three"},
    };
    for (const TReplyCase& c : cases)
        EXPECT_EQ(Expand(c.Text).toStdString(), c.Expected) << c.Text;
}

TEST_F(TagHandler, ValueCommands)
{
    // Z and Z2 are both zero as numbers, but only the text 0 selects the second choice of TEST;
    // 0.0 counts as true.
    SetValues({"X=3", "T=1", "Z=0", "Z2=0.0", "NAME=Bureau", "IDX=12", "R=2", "BAD=abc", "KIND=9"});
    const TReplyCase cases[] = {
        {"<#MIN X 5>", "5.00"},
        {"<#MAX X 5>", "3.00"},
        {"<#MIN X 5 0>", "5"},
        {"<#MIN X>", ""},
        {"<#MIN Q 5>", "MIN Q ??? ***"},
        {"<#MAX BAD 5>", "MAX BAD ??? ***"},
        {"<#CV 9 1 0>", "293071"},
        {"<#CV 7 212 1>", "100.0"},
        {"<#CV 0 R 2>", "0.61"},
        {"<#CV 7 BAD>", "abc"},
        {"<#CV -1 X>", "CV-1 X ??? ***"},
        {"<#CV a X>", "CVa X ??? ***"},
        {"<#CV 7 nothing>", "CV7 nothing ??? ***"},
        {"<#CV 7>", "CV ??? ***"},
        {"<#LK 0 12>", "W"},
        {"<#LK 0 IDX>", "W"},
        {"<#LK 0 16>", ""},
        {"<#LK 1 2>", ""},
        {"<#LK 0 zz>", "LK0 zz ??? ***"},
        {"<#TEST T yes no>", "yes"},
        {"<#TEST Z yes no>", "no"},
        {"<#TEST Z yes>", ""},
        {"<#TEST Z2 yes no>", "yes"},
        {"<#TEST Q yes no>", "TEST ??? ***"},
        {"<#TEST T>", "TEST ??? ***"},
        {"<#TSTV T lit NAME>", "lit"},
        {"<#TSTV Z lit NAME>", "Bureau"},
        {"<#TSTV Z lit>", ""},
        {"<#TSTV Z lit NONE>", ""},
        {"<#TST2V T NAME IDX>", "Bureau"},
        {"<#TST2V Z NAME IDX>", "12"},
        {"<#TST2V Z NAME>", ""},
    };
    for (const TReplyCase& c : cases)
        EXPECT_EQ(Expand(c.Text).toStdString(), c.Expected) << c.Text;
}

TEST_F(TagHandler, SetAndSetvWriteTheValueList)
{
    SetValues({"Z=old", "A=1", "SRC=copied"});
    EXPECT_EQ(Expand("<#SET Z a+b>"), QString());
    EXPECT_EQ(Expand("<#SET W one two three>"), QString());
    EXPECT_EQ(Expand("<#SETV C SRC>"), QString());
    // A source that is not listed gives a message, and D must not be created, as the final list
    // shows.
    EXPECT_EQ(Expand("<#SETV D NOPE>"), QStringLiteral("SETV NOPE ??? ***"));
    EXPECT_EQ(Expand("<#SET Z>"), QStringLiteral("SET ??? ***"));
    // Z stood first and now comes after SRC, so setting an existing name moves its entry to the
    // end. The plus sign in a+b is stored as a blank, and several words are joined by blanks.
    EXPECT_EQ(Values.Lines(), (QStringList{"A=1", "SRC=copied", "Z=a b", "W=one two three", "C=copied"}));
}

TEST_F(TagHandler, LibraryCommands)
{
    SetValues({"T=1", "Z=0", "WHICH=SUB2"});
    Owner.Prefix = QStringLiteral("P.");
    // SUB exists with and without the prefix, so the reply tells which name was asked for. The T
    // tag inside P.SUB is expanded in turn and gives sub 1.
    Owner.Sections = {{"P.SUB", "sub <#T>"}, {"SUB", "plain"}, {"P.YES", "yes"}};
    const TReplyCase cases[] = {
        {"<#LOAD SUB>", "sub 1"},
        {"<#LOAD0 SUB>", "plain"},
        {"<#LOAD SUB SUB>", "LOAD ??? ***"},
        {"<#LOAD NONE>", "Section \"P.NONE\" ??? ***"},
        {"<#TLOAD T YES NO>", "yes"},
        {"<#TLOAD Z YES>", ""},
        {"<#GET A B>", "A B"},
        {"<#GET #WHICH>", "SUB2"},
        {"<#GET #MISSING>", "#MISSING"},
        {"<#GET A B>", "A B"},
        {"<#TGET T ONE TWO>", "ONE"},
        {"<#TGET Z ONE>", ""},
        {"<#GET>", "GET ??? ***"},
    };
    for (const TReplyCase& c : cases)
        EXPECT_EQ(Expand(c.Text).toStdString(), c.Expected) << c.Text;
    // GET replies A B but requests the section A.B, and the repeated tag adds nothing. A name
    // after # is replaced by its value when listed, else kept whole. TGET with a false test and no
    // second choice requests no section.
    EXPECT_EQ(Owner.AddedOnce, (QStringList{"A.B", "SUB2", "#MISSING", "ONE"}));
}

TEST_F(TagHandler, Conditions)
{
    SetValues({"A=0", "B=2", "C=1", "X=5", "S=abc", "F=1.0000001"});
    // Percent signs are doubled because decoding turns a pair into one, so X%%GT%%4 is evaluated
    // as X%GT%4. A nested tag is decoded twice: 100%%%% becomes 100%% and then 100%. An unknown
    // operator such as XX falls back to comparing texts, which holds here as X is 5.
    const TReplyCase cases[] = {
        {"<#IF A=1 OR B=2 THEN x>", "x"},
        {"<#IFNOT A=1 OR B=2 THEN x>", ""},
        {"<#IFNOT A=1 THEN x>", "x"},
        {"<#IFF A=1 THEN x>", "x"},
        {"<#IF A=0 AND B=3 THEN x>", ""},
        {"<#IF ( A=1 AND B=1 ) OR C=1 THEN x>", "x"},
        {"<#IF C=1 AND ( A=1 OR B=1 ) THEN x>", ""},
        {"<#IF A=1 OR B=3 C=1 THEN x>", "x"},
        {"<#IF C=1 AND NOT A=1 THEN x>", "x"},
        {"<#IF C=1 AND NOT A=0 THEN x>", ""},
        {"<#IF NOT A=1 THEN x>", ""},
        {"<#IF B=2 THEN>", ""},
        {"<#IF B=2>", ""},
        {"<#IF \"B= 2 \" THEN x>", "x"},
        {"<#IF S=ABC THEN x>", ""},
        {"<#IF X%%GT%%4 THEN x>", "x"},
        {"<#IF X%%gt%%5 THEN x>", ""},
        {"<#IF X%%GE%%5 THEN x>", "x"},
        {"<#IF X%%LT%%10 THEN x>", "x"},
        {"<#IF X%%LE%%4.5 THEN x>", ""},
        {"<#IF F%%EQ%%1 THEN x>", "x"},
        {"<#IF F%%NE%%1 THEN x>", ""},
        {"<#IF S%%LT%%abd THEN x>", "x"},
        {"<#IF S%%GT%%ABC THEN x>", "x"},
        {"<#IF X%%XX%%5 THEN x>", "x"},
        {"<#IF B=2 THEN one two>", "one\r\ntwo"},
        {"<#IF B=2 THEN \"<#TEST C 'yes' 'no'>\">", "yes"},
        {"<#IF B=2 THEN \"<#IF C=1 THEN 100%%%%>\">", "100%"},
    };
    for (const TReplyCase& c : cases)
        EXPECT_EQ(Expand(c.Text).toStdString(), c.Expected) << c.Text;
    // A condition that is merely false must not write an error line.
    EXPECT_TRUE(Owner.Output.isEmpty()) << Owner.Output.join(u'\n').toStdString();
}

TEST_F(TagHandler, ConditionOnAMissingValueWritesItsLine)
{
    SetValues({"A=1"});
    EXPECT_EQ(Expand("<#IF A=1 OR Q=1 THEN x>"), QString());
    EXPECT_EQ(Expand("<#if junk THEN x>"), QString());
    // The line repeats the command word as typed and names the missing value. The word junk is not
    // a term with a name, so the brackets stay empty. Q fails the condition even though A=1
    // already holds.
    EXPECT_EQ(Owner.Output, (QStringList{"IF [Q] ??? ***idx", "if [] ??? ***idx"}));
}

TEST_F(TagHandler, ParenthesesBeyondNineLevelsOrUnmatchedAreConditionErrors)
{
    SetValues({"A=1"});
    // Nine levels still work and write nothing, so the two lines expected below come from the next
    // two texts.
    EXPECT_EQ(Expand("<#IF ( ( ( ( ( ( ( ( ( A=1 ) ) ) ) ) ) ) ) ) THEN x>"), QStringLiteral("x"));
    EXPECT_EQ(Expand("<#IF ( ( ( ( ( ( ( ( ( ( A=1 ) ) ) ) ) ) ) ) ) ) THEN x>"), QString());
    EXPECT_EQ(Expand("<#IF A=1 ) THEN x>"), QString());
    ASSERT_EQ(Owner.Output.size(), 2);
    EXPECT_TRUE(Owner.Output[0].startsWith(QStringLiteral("IF [(] ??? ***")));
    EXPECT_TRUE(Owner.Output[1].startsWith(QStringLiteral("IF [)] ??? ***")));
}

TEST_F(TagHandler, BodySpanningLinesQuotesEachInnerLineOfANestedTag)
{
    SetValues({"A=1", "T=0"});
    // T is 0, so TEST takes its second choice. Rewriting the body quotes the middle line, making
    // first line a single parameter, but leaves the last line bare; it splits into second and
    // line, and second is the reply.
    Owner.Sections = {{"MAIN", "<#IF A=1 THEN \"<#TEST T\r\nfirst line\r\nsecond line>\">"}};
    EXPECT_EQ(Expand("<#LOAD0 MAIN>"), QStringLiteral("second"));
}

TEST_F(TagHandler, ReducedLanguageKeepsOnlyValueCommands)
{
    SetValues({"X=3", "T=1", "A=1", "SRC=v"});
    // TLOAD and TGET still check their test value, so an unknown Q is reported, but they load
    // nothing. Comparison operators are not read here, which makes X%%GT%%1 false although X is 3.
    const TReplyCase cases[] = {
        {"<#X>", "3"},
        {"<#MIN X 5>", "5.00"},
        {"<#TEST T a b>", "a"},
        {"<#LK 0 12>", "W"},
        {"<#TLOAD T S1 S2>", ""},
        {"<#TGET T S1 S2>", ""},
        {"<#TLOAD Q S1 S2>", "TLOAD ??? ***"},
        {"<#LOAD S>", "LOAD ??? ***"},
        {"<#GET S>", "GET ??? ***"},
        {"<#SET Y 1>", "SET ??? ***"},
        {"<#SETV Y SRC>", "SETV ??? ***"},
        {"<#IF A=1 THEN x>", "x"},
        {"<#IF X%%GT%%1 THEN x>", ""},
        {"<#IF Q=1 OR A=1 THEN x>", ""},
    };
    for (const TReplyCase& c : cases)
        EXPECT_EQ(ExpandReduced(c.Text).toStdString(), c.Expected) << c.Text;
    // SET and SETV must be refused without touching the list that both handlers share.
    EXPECT_FALSE(Values.Contains(QStringLiteral("Y")));
}

TEST_F(TagHandler, SectionIncludingItselfStopsInsteadOfOverflowing)
{
    Owner.Sections = {{"LOOP", "again <#LOAD0 LOOP>"}};
    EXPECT_THROW(Expand("<#LOAD0 LOOP>"), EOrvException);
    // The depth is given back after the error.
    Owner.Sections = {{"ONE", "done"}};
    // Uses the same handler again: if the error had left the nesting count at its limit, this
    // harmless section would fail too.
    EXPECT_EQ(Expand("<#LOAD0 ONE>"), QStringLiteral("done"));
}

TEST_F(TagHandler, DecodingErrorInANestedBodyStopsTheExpansion)
{
    SetValues({"X=5"});
    EXPECT_THROW(Expand("<#IF X=5 THEN \"<#IF X%GT%4 THEN y>\">"), ETagDecodeError);
}
}  // namespace
