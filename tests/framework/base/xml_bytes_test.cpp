/*
 * Checks that XML given as raw bytes is decoded by its declared encoding, or as UTF-8 when nothing
 * is declared, and that entities from a document type stay unexpanded. The tests compare the text
 * of the root element "r".
 */
#include "framework/base/xml_bytes.h"

#include <gtest/gtest.h>

namespace
{

// A failed load is recorded without stopping the test, and the text is still returned for
// comparison.
QString RootText(const QByteArray& bytes)
{
    pugi::xml_document document;
    EXPECT_TRUE(LoadXmlBytes(document, bytes));
    return QString::fromUtf8(document.child("r").text().get());
}

}  // namespace

TEST(LoadXmlBytes, ReadsTheDeclaredEncodingOfAccentedLetters)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
    };
    // Byte 0x80 is the euro sign in windows-1252 but a control character in ISO-8859-1, so it
    // shows which of the two was applied.
    const Case cases[] = {
        {"windows code page",
         QByteArray("<?xml version=\"1.0\" encoding=\"windows-1252\"?><r>\xE9t\xE9 \x80</r>")},
        {"code page, other spelling",
         QByteArray("<?xml version='1.0' encoding='CP1252'?><r>\xE9t\xE9 \x80</r>")},
        {"utf-8 without declaration", QByteArray("<r>\xC3\xA9t\xC3\xA9 \xE2\x82\xAC</r>")},
        {"utf-8 with byte-order mark", QByteArray("\xEF\xBB\xBF<r>\xC3\xA9t\xC3\xA9 \xE2\x82\xAC</r>")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RootText(c.bytes), QStringLiteral("été €")) << c.name;
}

TEST(LoadXmlBytes, LatinOneIsLeftToTheParser)
{
    EXPECT_EQ(RootText("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>\xE9t\xE9</r>"),
              QStringLiteral("été"));
}

TEST(LoadXmlBytes, NeverExpandsEntitiesOfTheDocumentType)
{
    const QByteArray bytes("<?xml version=\"1.0\" encoding=\"windows-1252\"?>"
                           "<!DOCTYPE r [<!ENTITY secret SYSTEM \"/etc/passwd\"><!ENTITY word \"mot\">]>"
                           "<r>&secret;&word;</r>");
    pugi::xml_document document;
    // The result is not checked, since the test concerns just the text that ends up in the
    // document.
    LoadXmlBytes(document, bytes);
    const QString text = QString::fromUtf8(document.child("r").text().get());
    EXPECT_FALSE(text.contains(QStringLiteral("root")));
    EXPECT_FALSE(text.contains(QStringLiteral("mot")));
}
