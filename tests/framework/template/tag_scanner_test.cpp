/*
 * Pins down how TTagScanner::Expand finds "<#NAME parameters>" tags in a text and puts its
 * callback's reply in their place. Echo supplies a callback that shows name and parameters between
 * brackets, so the table cases compare a whole input with a whole output. The separate tests cover
 * replies that look like tags, SplitParameters called directly, the decoding of parameters, and
 * the ETagDecodeError that a bad escape sends out of Expand.
 */
#include "framework/template/tag_scanner.h"

#include <gtest/gtest.h>

namespace
{
// Replies "[name|p1|p2...]" so that a test sees exactly what the scanner read.
QString Echo(const QString& text)
{
    return TTagScanner::Expand(text, [](const QString& name, const QStringList& params) {
        // The bar appears only when there are parameters, so "[X]" means none at all, while
        // "[T||b]" means a first parameter that is present but empty.
        return u'[' + QStringList(name).join(QString()) +
               (params.isEmpty() ? QString() : u'|' + params.join(u'|')) + u']';
    });
}

struct TScanCase
{
    const char* Title;
    const char* Text;
    const char* Expected;
};

class TagScannerReads : public testing::TestWithParam<TScanCase>
{};

TEST_P(TagScannerReads, TagsAsTheLibrariesWereWritten)
{
    // Both sides are compared as UTF-8 bytes in a std::string, which GoogleTest prints legibly
    // when an accented case fails.
    EXPECT_EQ(Echo(QString::fromUtf8(GetParam().Text)).toStdString(), GetParam().Expected);
}

// A name starting with a letter or underscore runs on until another kind of character, which then
// opens the first parameter even without a blank: "ZONE{N}" gives ZONE and "{N}". Any other start
// shown here makes a name of one character.
INSTANTIATE_TEST_SUITE_P(
    Cases, TagScannerReads,
    testing::Values(TScanCase{"plain tag", "a <#X> b", "a [X] b"},
                    TScanCase{"blanks around the parts", "<#  GET   A  B  >", "[GET|A|B]"},
                    TScanCase{"blanks between < and #", "< \t#X>", "[X]"},
                    TScanCase{"name stops at a non-name character", "<#ZONE{N}>", "[ZONE|{N}]"},
                    TScanCase{"brace is a one-character name", "<#{N}>", "[{|N}]"},
                    TScanCase{"digit is a one-character name", "<#9 a>", "[9|a]"},
                    TScanCase{"name keeps digits and underscores", "<#_a1_B2 x>", "[_a1_B2|x]"},
                    TScanCase{"line breaks split", "<#T a\r\nb\nc>", "[T|a|b|c]"},
                    TScanCase{"tab does not split", "<#T a\tb>", "[T|a\tb]"},
                    TScanCase{"leading double quote stripped", "<#T \"a b\" c>", "[T|a b|c]"},
                    TScanCase{"inner double quotes kept", "<#T x=\"a b\">", "[T|x=\"a b\"]"},
                    TScanCase{"single quotes do not group", "<#T 'a b'>", "[T|'a|b']"},
                    TScanCase{"> inside double quotes", "<#T \"a>b\">", "[T|a>b]"},
                    TScanCase{"> inside single quotes", "<#T 'a>b'>", "[T|'a>b']"},
                    TScanCase{"single quote inside double quotes", "<#T \"it's\">", "[T|it's]"},
                    TScanCase{"empty quoted parameter", "<#T \"\" b>", "[T||b]"},
                    TScanCase{"quoted run spans lines", "<#T \"a\r\nb\">", "[T|a\r\nb]"},
                    TScanCase{"lone < loses the blanks after it", "a < b\r\n<\r\n c", "a <b\r\n<c"},
                    TScanCase{"tags side by side", "<#A><#B>", "[A][B]"},
                    TScanCase{"unclosed tag copied as it stands", "x <#T a", "x <#T a"},
                    TScanCase{"accents outside tags kept", "é <#X> ü", "é [X] ü"}),
    [](const testing::TestParamInfo<TScanCase>& info) {
        std::string name;
        // GoogleTest wants letters, digits and underscores in these names, and no two alike, so
        // titles must still differ after the replacement. The cast matters because isalnum is
        // undefined for a negative char.
        for (const char* c = info.param.Title; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST(TagScanner, RepliesAreNotScannedAgain)
{
    // The reply is itself a well-formed tag and must reach the output as it is, so a value
    // containing tag text is not expanded.
    const QString out = TTagScanner::Expand(
        QStringLiteral("<#A>"), [](const QString&, const QStringList&) { return QStringLiteral("<#B>"); });
    EXPECT_EQ(out, QStringLiteral("<#B>"));
}

TEST(TagScanner, LeadingQuotesMayBeKept)
{
    // With false the quotes still group "a b" into one parameter but stay in the text. A closing
    // quote does not end a parameter: "d"e remains one piece.
    const QStringList params = TTagScanner::SplitParameters(QStringLiteral("\"a b\" c \"d\"e"), false);
    EXPECT_EQ(params, QStringList({"\"a b\"", "c", "\"d\"e"}));
}

TEST(TagScanner, DecodesEveryParameterOnce)
{
    // Splitting comes before decoding, so the blank made from "+" does not cut "a+b" in two.
    EXPECT_EQ(Echo(QStringLiteral("<#SET Z a+b>")), QStringLiteral("[SET|Z|a b]"));
    // A double percent stands for one. Decoding the result "X%GT%4" a second time would stop on
    // "%GT", as the next test shows.
    EXPECT_EQ(Echo(QStringLiteral("<#IF X%%GT%%4 THEN>")), QStringLiteral("[IF|X%GT%4|THEN]"));
    EXPECT_EQ(Echo(QStringLiteral("<#T %41%62%2B>")), QStringLiteral("[T|Ab+]"));
    // The escaped byte E9 is a character by itself, not part of a UTF-8 sequence.
    EXPECT_EQ(Echo(QStringLiteral("<#T %E9>")), QStringLiteral("[T|é]"));
}

TEST(TagScanner, BadEscapesStopWithTheProducerMessages)
{
    // Positions count from 1 inside the decoded parameter, not the tag: in "ab%zz" the percent is
    // at 3. In "%%%" the first two form a pair and the third has nothing after it, hence the other
    // message.
    struct TCase
    {
        const char* Text;
        const char* Message;
    } cases[] = {
        {"<#IF X%GT%4 THEN>", "Invalid URL encoded character (%GT) at position 2"},
        {"<#T ab%zz>", "Invalid URL encoded character (%zz) at position 3"},
        {"<#T ab%>", "Error decoding URL style (%XX) encoded string at position 3"},
        {"<#T ab%4>", "Invalid URL encoded character (%4) at position 3"},
        {"<#T %%%>", "Error decoding URL style (%XX) encoded string at position 3"},
    };
    for (const TCase& c : cases) {
        try {
            Echo(QString::fromUtf8(c.Text));
            ADD_FAILURE() << c.Text << " did not stop";
        } catch (const ETagDecodeError& error) {
            EXPECT_EQ(error.Message(), QString::fromUtf8(c.Message)) << c.Text;
        }
    }
}
}  // namespace
