/*
 * Checks that plain text is escaped when it becomes HTML, with CR LF, LF and CR each giving one
 * line break, while text declared as markup passes unchanged.
 */
#include "framework/base/html_text.h"

#include <gtest/gtest.h>

namespace
{

TEST(HtmlText, PlainTextIsEscapedAndMarkupIsNot)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Usine", "Usine"},
        {"<script>alert('x')</script>", "&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;"},
        {"A & B \"C\"", "A &amp; B &quot;C&quot;"},
        {"&nbsp;", "&amp;nbsp;"},
        {"1\r\n2\n3\r4", "1<br>2<br>3<br>4"},
        {"Économies", "Économies"},
    };
    for (const auto& [plain, html] : cases)
        EXPECT_EQ(TOrvHtmlText(QString::fromUtf8(plain)).Html(), QString::fromUtf8(html)) << plain;

    EXPECT_EQ(TOrvHtmlText::Markup(QStringLiteral("<br>")).Html(), "<br>");
    // A plain string added to HTML text is escaped on the way in.
    EXPECT_EQ((TOrvHtmlText::Space() + QStringLiteral("<i>")).Html(), "&nbsp;&lt;i&gt;");
    EXPECT_TRUE(TOrvHtmlText(QString()).IsEmpty());
}

}  // namespace
