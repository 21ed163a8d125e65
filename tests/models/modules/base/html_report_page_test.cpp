/*
 * Checks how report lines become a standalone HTML page: the exact text, the bytes on disk, and
 * what a browser makes of them. The first two tests pass fixed strings and need no report library.
 * The last builds a small table through the fixture's Html object, saves it with the report's own
 * style sheet, and searches the DOM that Chromium prints after loading the page.
 */
#include "models/modules/base/html_report_page.h"

#include "framework/base/text_codec.h"
#include "models/modules/base/browser_test_support.h"
#include "models/modules/base/report_test_support.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

TEST(HtmlReportPage, WrapsTheLinesWithCharsetTitleAndStyles)
{
    TStringList lines;
    lines.Add(QStringLiteral("<table>"));
    lines.Add(QStringLiteral("</table>"));
    // Title and styles are protected differently. The title is escaped as text, but entities are
    // not decoded inside a style element, so the closing tag in the styles gets a backslash before
    // its slash and cannot end the element early.
    const QString page = HtmlReportPage(lines, QStringLiteral("Usine <1> & co"),
                                        QStringLiteral("td { color: red; }</style><script>"));
    EXPECT_EQ(page, "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
                    "<title>Usine &lt;1&gt; &amp; co</title>\n"
                    "<style>\ntd { color: red; }<\\/style><script>\n</style>\n"
                    "</head>\n<body>\n<table>\n</table>\n</body>\n</html>\n");
    EXPECT_FALSE(HtmlReportPage(lines, QString(), QString()).contains(QStringLiteral("<style>")));
}

TEST(HtmlReportPage, IsSavedAsUtf8WithAByteOrderMark)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("rapport.html"));
    ASSERT_TRUE(SaveHtmlReportPage(file, QStringLiteral("<p>Économies</p>")));
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The literal is split after \x89 because the following c is a hexadecimal digit and would be
    // read as part of the escape.
    EXPECT_EQ(saved.readAll(), QByteArray("\xEF\xBB\xBF<p>\xC3\x89"
                                          "conomies</p>"));
    // The parent folder does not exist, and saving must report that instead of succeeding.
    EXPECT_FALSE(SaveHtmlReportPage(dir.filePath(QStringLiteral("absent/rapport.html")), QString()));
}

using HtmlReportInBrowser = TReportLibraryTest;

TEST_F(HtmlReportInBrowser, AGeneratedReportOpensAndShowsItsFigures)
{
    const QString browser = Chromium();
    if (browser.isEmpty())
        GTEST_SKIP()
            << "chromium is not installed (tools/setup-deps installs it); the browser check is skipped";

    Html.addTitle(QStringLiteral("Entrepôt <nord>"));
    Html.InitTable(2, true, false, false, 160, 0, 88, 1, 1);
    Html.DispTitle(QStringLiteral("Sommaire"), 0);
    Html.BeginLine();
    Html.DispName(QStringLiteral("<script>document.body.setAttribute('data-x','pwned')</script>"), 1);
    Html.DispValue(1234.5, 2, false, true, 1, 2);
    Html.EndLine();
    Html.EndTable();
    Html.DispSpace();

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString page = dir.filePath(QStringLiteral("rapport.html"));
    ASSERT_TRUE(SaveHtmlReportPage(
        page, HtmlReportPage(Html.GetLines(), QStringLiteral("Rapport"), Html.StyleSheet())));

    QString error;
    const QString dom = DumpDom(browser, page, dir.path(), error);
    ASSERT_FALSE(dom.isEmpty()) << qPrintable(error);
    EXPECT_TRUE(dom.contains(QStringLiteral("<h2>Entrepôt &lt;nord&gt;</h2>"))) << qPrintable(dom);
    // The dump may hold the no-break space as a character or as an entity, so both forms pass.
    EXPECT_TRUE(dom.contains(QStringLiteral("<td class=\"s027\" colspan=\"1\">1\u00A0234,50</td>")) ||
                dom.contains(QStringLiteral("<td class=\"s027\" colspan=\"1\">1&nbsp;234,50</td>")))
        << qPrintable(dom);
    // The name is text in its cell; the script in it never ran.
    EXPECT_TRUE(dom.contains(QStringLiteral("&lt;script&gt;document.body.setAttribute")));
    // Had the script run, the body would carry an attribute ending in pwned and a double quote.
    // The escaped text has a single quote after that word, so it does not match.
    EXPECT_FALSE(dom.contains(QStringLiteral("pwned\"")));
    EXPECT_EQ(dom.count(QStringLiteral("<script")), 0);
}

}  // namespace
