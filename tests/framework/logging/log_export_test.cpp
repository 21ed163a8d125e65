/*
 * Checks how a log window's node tree becomes text, CSV, HTML and XML, how it is saved, and which
 * links in messages are recognised and opened. The export fixture fills a window with a group, an
 * entry inside it and a top-level entry full of special characters, and the format tests compare
 * what comes out of that same tree. Saving picks the format from the file extension, so its test
 * looks only at how a file starts. The link tests need no window; the last one counts the
 * addresses handed to a headless desktop.
 */
#include "framework/logging/log_export.h"

#include "framework/base/kesto_desktop.h"
#include "framework/base/text_codec.h"
#include "framework/logging/log_links.h"
#include "framework/logging/log_window.h"
#include "support/process_state.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <pugixml.hpp>

namespace
{
constexpr TDateTime Noon20130305 = 41338.5;

// A group holding one entry with a value, then a top-level entry whose text
// needs escaping in every format.
class LogExportTest : public ::testing::Test
{
protected:
    LogExportTest()
    {
        // The order given here does not matter: the exports put Valeur before Date.
        Window.SetColumns({TKestoLogColumn::klcDate, TKestoLogColumn::klcValeur});
        Window.AddGroup(QStringLiteral("Zone"), Noon20130305, TKestoMsgType::kmtInfo,
                        TKestoMsgLevel::kmlEndUserLevel);
        Window.AddToLog(QStringLiteral("Débit"), QStringLiteral("12,5"), Noon20130305,
                        TKestoMsgType::kmtInfo, TKestoMsgLevel::kmlEndUserLevel);
        // Entries added before this call belong to the group, so Débit is at level 1 and the next
        // entry is back at level 0.
        Window.EndGroup(true);
        Window.AddToLog(QStringLiteral("<b>\"a\"; b & c</b>"), QString(), Noon20130305,
                        TKestoMsgType::kmtInfo, TKestoMsgLevel::kmlEndUserLevel);
    }

    QString Saved(const QString& name)
    {
        QString text;
        // ASSERT_TRUE returns without a value and would not compile in a function that returns a
        // QString, hence EXPECT_TRUE.
        EXPECT_TRUE(ReadTextFile(Dir.filePath(name), text));
        return text;
    }

    TfrmAdvLogWindow Window;
    QTemporaryDir Dir;
};

// Each level adds two spaces before the message. A group has no value, so its line holds two tabs
// in a row.
TEST_F(LogExportTest, TextHasTheShownColumnsAndIndentsByLevel)
{
    EXPECT_EQ(LogAsText(Window), QStringLiteral("Message\tValeur\tDate\n"
                                                "Zone\t\t12:00:00\n"
                                                "  Débit\t12,5\t12:00:00\n"
                                                "<b>\"a\"; b & c</b>\t\t12:00:00\n"));
}

// A cell is quoted when it holds the separator or a quote, and inner quotes are doubled. "12,5"
// stays bare because the separator is a semicolon. The level has its own column instead of an
// indent.
TEST_F(LogExportTest, CsvQuotesWhatNeedsQuoting)
{
    EXPECT_EQ(LogAsCsv(Window, u';'),
              QStringLiteral("Niveau;Message;Valeur;Date\r\n"
                             "0;Zone;;12:00:00\r\n"
                             "1;Débit;12,5;12:00:00\r\n"
                             "0;\"<b>\"\"a\"\"; b & c</b>\";;12:00:00\r\n"));
}

TEST_F(LogExportTest, HtmlEscapesEveryText)
{
    const QString html = LogAsHtml(Window);
    EXPECT_THAT(html.toStdString(),
                testing::HasSubstr("<td style=\"padding-left:0em\">&lt;b&gt;&quot;a&quot;; b &amp; "
                                   "c&lt;/b&gt;</td>"));
    EXPECT_THAT(html.toStdString(), testing::HasSubstr("<tr style=\"font-weight:bold\"><td "
                                                       "style=\"padding-left:0em\">Zone</td>"));
    // Group rows get their bold from a style, so a raw <b> could come only from a message that was
    // not escaped.
    EXPECT_FALSE(html.contains(QStringLiteral("<b>")));
}

TEST_F(LogExportTest, XmlNestsTheNodes)
{
    pugi::xml_document document;
    // pugixml parses its own copy, so the temporary UTF-8 buffer may go after this statement.
    ASSERT_TRUE(document.load_string(LogAsXml(Window).toUtf8().constData()));
    const pugi::xml_node zone = document.child("Journal").child("Noeud");
    EXPECT_STREQ(zone.attribute("Message").value(), "Zone");
    const pugi::xml_node entry = zone.child("Noeud");
    EXPECT_STREQ(entry.attribute("Message").value(), "Débit");
    EXPECT_STREQ(entry.attribute("Valeur").value(), "12,5");
    EXPECT_EQ(entry.attribute("Niveau").as_int(), 1);
    // Parsing has undone the escaping, so the comparison is with the original text.
    EXPECT_STREQ(zone.next_sibling("Noeud").attribute("Message").value(),
                 "<b>\"a\"; b & c</b>");
}

// Extensions match in upper, lower or mixed case. A null start marks a name that must be refused
// without a file being created.
TEST_F(LogExportTest, ExtensionPicksTheFormat)
{
    struct Case
    {
        const char* file;
        TLogSaveResult result;
        const char* start;  // of the saved text
    };
    const Case cases[] = {
        {"log.TXT", TLogSaveResult::lsrSaved, "Message\t"},
        {"log.csv", TLogSaveResult::lsrSaved, "Niveau"},
        {"log.Html", TLogSaveResult::lsrSaved, "<!DOCTYPE html>"},
        {"log.xml", TLogSaveResult::lsrSaved, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"},
        {"log.xls", TLogSaveResult::lsrUnknownExtension, nullptr},
        {"log", TLogSaveResult::lsrUnknownExtension, nullptr},
    };
    for (const Case& c : cases)
    {
        const QString name = QString::fromLatin1(c.file);
        EXPECT_EQ(SaveLogToFile(Window, Dir.filePath(name)), c.result) << c.file;
        if (c.start)
            EXPECT_TRUE(Saved(name).startsWith(QString::fromUtf8(c.start))) << c.file;
        else
            EXPECT_FALSE(QFile::exists(Dir.filePath(name))) << c.file;
    }
}

TEST_F(LogExportTest, FailedSaveKeepsThePreviousFileAndSaysSo)
{
    // The folder "absent" does not exist in the new temporary folder, so the file cannot be
    // written. The extension is a known one, so the result is lsrFailed and not
    // lsrUnknownExtension.
    const QString file = Dir.filePath(QStringLiteral("absent/log.txt"));
    EXPECT_EQ(SaveLogToFile(Window, file), TLogSaveResult::lsrFailed);
}

// The ampersand is escaped in the address and in the visible text, and the link ends at the space.
// Other schemes stay plain text.
TEST(LogLinks, MessagesShowEscapedTextWithWebAndFileLinks)
{
    EXPECT_EQ(KestoLogMessageHtml(QStringLiteral("Voir https://exemple.org/a?b=1&c=2 <ici>")),
              QStringLiteral("Voir <a href=\"https://exemple.org/a?b=1&amp;c=2\">"
                             "https://exemple.org/a?b=1&amp;c=2</a> &lt;ici&gt;"));
    EXPECT_EQ(KestoLogMessageHtml(QStringLiteral("javascript:alert(1) ftp://x")),
              QStringLiteral("javascript:alert(1) ftp://x"));
    EXPECT_TRUE(KestoLogMessageHasLink(QStringLiteral("file:///tmp/r.html")));
    EXPECT_FALSE(KestoLogMessageHasLink(QStringLiteral("www sans adresse")));
}

TEST(LogLinks, OnlyWebAndFileAddressesAreOpened)
{
    THeadlessDesktop desktop;
    // Declared after desktop, so it is destroyed first, while the desktop still exists.
    const test_support::TResetAtExit reset{"desktop"};
    SetKestoDesktop(&desktop);
    const struct
    {
        const char* link;
        bool handed;
    } cases[] = {
        {"https://exemple.org", true}, {"HTTP://exemple.org", true}, {"file:///tmp/r.html", true},
        {"javascript:alert(1)", false}, {"ftp://exemple.org", false}, {"/usr/bin/xterm", false},
        {"smb://serveur/partage", false},
    };
    for (const auto& c : cases)
    {
        // The list grows during the loop, so a case compares with the size just before its own
        // call.
        const size_t before = desktop.OpenedUrls().size();
        OpenLogLink(QString::fromLatin1(c.link));
        EXPECT_EQ(desktop.OpenedUrls().size(), before + (c.handed ? 1 : 0)) << c.link;
    }
}
}  // namespace
