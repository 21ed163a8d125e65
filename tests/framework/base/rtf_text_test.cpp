/*
 * Checks the conversion of RTF messages to HTML. Most cases are rows that pair an RTF snippet with
 * the exact HTML expected, covering formatting, character escapes, skipped groups and malformed
 * input. Separate tests cover very deep nesting and the choice between RTF and plain UTF-8 HTML.
 */
#include "framework/base/rtf_text.h"

#include <gtest/gtest.h>

namespace
{

struct TRtfCase
{
    // Used as the test name by the lambda at the end of the table, so it must be unique and hold
    // only letters, digits and underscores.
    const char* Name;
    QByteArray Rtf;
    QString Html;
};

class RtfToHtmlTest : public testing::TestWithParam<TRtfCase>
{};

TEST_P(RtfToHtmlTest, ReadsTheMessageText)
{
    EXPECT_EQ(RtfToHtml(GetParam().Rtf), GetParam().Html);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RtfToHtmlTest,
    testing::Values(
        TRtfCase{"GroupsBoldAndBreaks", R"({\rtf1 a{\b b}c\par d})", "a<b>b</b>c<br>d"},
        TRtfCase{"HexEscapeIsWindows1252", R"({\rtf1 caf\'e9 \'80})", QString::fromUtf8("café €")},
        TRtfCase{"UnicodeSkipsItsFallback", R"({\rtf1 caf\u233?!})", QString::fromUtf8("café!")},
        TRtfCase{"UnicodeFallbackCountFromUc", R"({\rtf1\uc2 \u233\'e9x y})", QString::fromUtf8("é y")},
        TRtfCase{"NegativeUnicode", R"({\rtf1 \u-3913?})", QString(QChar(0xF0B7))},
        TRtfCase{"SurrogatePairIsOneCharacter", R"({\rtf1 \u-10179?\u-8704?!})", QString::fromUtf8("😀!")},
        TRtfCase{"LoneHighSurrogateBeforeText", R"({\rtf1 \u55357?a})", QString::fromUtf8("\uFFFDa")},
        TRtfCase{"LoneHighSurrogateAtTheEnd", R"({\rtf1 a\u55357?})", QString::fromUtf8("a\uFFFD")},
        TRtfCase{"LoneLowSurrogate", R"({\rtf1 \u56832?a})", QString::fromUtf8("\uFFFDa")},
        TRtfCase{"TwoHighSurrogates", R"({\rtf1 \u55357?\u55357?\u56832?})", QString::fromUtf8("\uFFFD😀")},
        TRtfCase{"HighSurrogateBeforeABreak", R"({\rtf1 \u55357?\par a})", QString::fromUtf8("\uFFFD<br>a")},
        TRtfCase{
            "TablesAndInfoDropped",
            R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}{\colortbl;\red255\green0\blue0;}{\info{\title T}}Texte})",
            "Texte"},
        TRtfCase{"StarredDestinationDropped", R"({\rtf1 a{\*\generator Writer;}b})", "ab"},
        TRtfCase{"MarkupIsEscaped", R"({\rtf1 <script> & "x"})", "&lt;script&gt; &amp; &quot;x&quot;"},
        TRtfCase{"EscapedBraces", R"({\rtf1 \{a\}\\})", "{a}\\"},
        TRtfCase{"ItalicUnderlineAndPlain", R"({\rtf1 \i a\ul b\ulnone c\plain d})",
                 "<i>a</i><i><u>b</u></i><i>c</i>d"},
        TRtfCase{"BoldOffWithZero", R"({\rtf1 \b a\b0 b})", "<b>a</b>b"},
        TRtfCase{"LineAndTab", R"({\rtf1 a\line b\tab c})", QStringLiteral("a<br>b") + QChar(0x2003) + "c"},
        TRtfCase{"UnclosedGroupsEndTheText", R"({\rtf1 a{\b b)", "a<b>b</b>"},
        TRtfCase{"ExtraClosingBracesIgnored", R"({\rtf1 a}}}b)", "ab"},
        TRtfCase{"RawLineEndsAreNotText", "{\\rtf1 a\r\nb}", "ab"}),
    [](const testing::TestParamInfo<TRtfCase>& info) { return info.param.Name; });

TEST(RtfToHtmlTest, DeepNestingStaysBoundedAndKeepsTheText)
{
    QByteArray rtf = "{\\rtf1 ";
    // A reader that recursed once per brace could exhaust the stack here. The y after the closing
    // braces shows that reading goes on at the outer level.
    rtf += QByteArray(100000, '{') + "x" + QByteArray(100000, '}') + "y}";
    EXPECT_EQ(RtfToHtml(rtf), "xy");
}

// Text that is not RTF passes through with its tags intact, whereas markup characters inside RTF
// are escaped.
TEST(MessageTextToHtmlTest, RtfIsReadAndAnyOtherTextIsUtf8Html)
{
    EXPECT_EQ(MessageTextToHtml(R"({\rtf1 {\b Attention}})"), "<b>Attention</b>");
    EXPECT_EQ(MessageTextToHtml(QString::fromUtf8("<p>Réponse</p>").toUtf8()),
              QString::fromUtf8("<p>Réponse</p>"));
}

}  // namespace
