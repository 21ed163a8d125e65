/*
 * Checks how XML documents are loaded and saved through streams and files: which inputs are
 * refused, how another text encoding is read, that three storage kinds read back alike, and that a
 * failed save keeps the file on disk. ErrorOf turns a thrown EOrvException into its message, so
 * refusals can be compared as text. The size limit is static state shared by all documents, so a
 * test that lowers it restores the former value before it compares results.
 */
#include "document/core/xml_document_io.h"

#include "document/core/project_file_cipher.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <unistd.h>

namespace
{

const QString Key = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");  // made up
const QByteArray Bom = "\xEF\xBB\xBF";
const QByteArray Declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

QString Fixture(const char* name)
{
    return QStringLiteral(ORV_TEST_FIXTURES "/document/core/") + QString::fromUtf8(name);
}

// Nested(64) opens the element 64 times and then closes it 64 times, so its innermost element lies
// at level 64.
QByteArray Nested(int depth)
{
    return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
}

// Catches only EOrvException and its descendants; another exception passes through and fails the
// test. The text for the case without a throw matches none of the expected messages.
QString ErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const EOrvException& e) {
        return e.Message();
    }
    return QStringLiteral("(no error)");
}

QByteArray ReadAll(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

TEST(XmlDocumentIoTest, RefusedDocumentsLeaveTheDocumentAsItWas)
{
    TXMLDocument doc;
    doc.LoadFromBytes("<Kept/>");
    const struct
    {
        const char* name;
        std::function<void()> load;
        // Null where only the beginning of the message is compared.
        const char* message;
    } cases[] = {
        {"document type", [&] { LoadXMLDocumentFileInto(Fixture("doctype.xml"), doc, Key); },
         "Document XML refusé : une déclaration DOCTYPE n'est pas permise."},
        {"too deep", [&] { doc.LoadFromBytes(Nested(65)); },
         "Document XML refusé : imbrication de plus de 64 niveaux."},
        {"no XML", [&] { doc.LoadFromBytes("<a><b></a>"); }, nullptr},
        {"too large",
         [&] {
             // ErrorOf holds the exception of the inner load back, so the line that restores the
             // limit is reached. The message is then thrown again, to let this case go through the
             // loop like the others. The text has 18 bytes against a limit of 10.
             const qint64 previous = TXMLDocument::MaxLoadSize();
             TXMLDocument::SetMaxLoadSize(10);
             const QString error = ErrorOf([&] { doc.LoadFromBytes("<Root>12345</Root>"); });
             TXMLDocument::SetMaxLoadSize(previous);
             throw EXMLDocumentError(error);
         },
         "Document XML refusé : il dépasse la taille permise (10 octets)."},
    };
    for (const auto& c : cases) {
        const QString error = ErrorOf(c.load);
        if (c.message)
            EXPECT_EQ(error, QString::fromUtf8(c.message)) << c.name;
        else
            EXPECT_TRUE(error.startsWith(u"Document XML invalide")) << c.name << " " << error.toStdString();
        // One document takes all the failed loads in turn, so its first content must survive each
        // of them.
        EXPECT_EQ(doc.DocumentElement()->LocalName(), "Kept") << c.name;
    }
    // 64 levels is the deepest nesting accepted, one less than the case refused above.
    doc.LoadFromBytes(Nested(64));
    EXPECT_EQ(doc.DocumentElement()->LocalName(), "a");
}

TEST(XmlDocumentIoTest, OversizedStreamsAndFilesAreRefusedBeforeReading)
{
    const qint64 previous = TXMLDocument::MaxLoadSize();
    TXMLDocument::SetMaxLoadSize(4);
    QBuffer stream;
    // 20 bytes in all, against a limit of 4.
    stream.setData(QByteArray("<Root>") + QByteArray(7, ' ') + "</Root>");
    stream.open(QIODevice::ReadOnly);
    const QString streamError = ErrorOf([&] { LoadXMLDocumentFromStream(stream, Key); });
    const QString fileError = ErrorOf([&] { LoadXMLDocumentFromFile(Fixture("windows1252.xml"), Key); });
    TXMLDocument::SetMaxLoadSize(previous);
    EXPECT_EQ(streamError, "Document XML refusé : il dépasse la taille permise (4 octets).");
    // The position has not moved: the size was judged before a byte was taken from the stream.
    EXPECT_EQ(stream.pos(), 0);
    EXPECT_EQ(fileError, streamError);
}

TEST(XmlDocumentIoTest, WindowsCodePageReadsRightAndSavesAsUtf8WithBom)
{
    const std::unique_ptr<TXMLDocument> doc = LoadXMLDocumentFromFile(Fixture("windows1252.xml"), Key);
    // Windows-1252 stores the euro sign as byte 0x80, a control character in Latin-1, so this text
    // tells the two encodings apart.
    EXPECT_EQ(doc->DocumentElement()->ChildText(u"Name"), QStringLiteral("é€"));
    EXPECT_EQ(doc->SaveToBytes(), Bom + Declaration + "<Root><Name>\xC3\xA9\xE2\x82\xAC</Name></Root>");
}

TEST(XmlDocumentIoTest, StreamsAndFilesRoundTripInEachCipher)
{
    TXMLDocument doc;
    doc.LoadFromBytes("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root>\n  <Name>é</Name>\n</Root>");
    QTemporaryDir folder;
    for (int kind : {0, 1, 2}) {
        QBuffer stream;
        stream.open(QIODevice::ReadWrite);
        stream.write("previous content that is longer than the document, to be emptied first");
        SaveXMLDocumentToStreamAs(stream, doc, kind, Key);
        const QByteArray stored = stream.data();
        // Only kind 0 is stored as readable XML behind the byte order mark.
        EXPECT_EQ(stored.startsWith(Bom + "<?xml"), kind == 0) << kind;
        // The test rewinds the stream neither before the save nor before this load, so both calls
        // must cope with the position they find. The line breaks and indentation of the source are
        // absent from the result.
        const std::unique_ptr<TXMLDocument> back = LoadXMLDocumentFromStream(stream, Key);
        EXPECT_EQ(back->SaveToBytes(), Bom + Declaration + "<Root><Name>\xC3\xA9</Name></Root>") << kind;

        const QString name = folder.filePath(QStringLiteral("p%1.OrvIPR").arg(kind));
        SaveXMLDocumentToFileAs(name, doc, kind, Key);
        EXPECT_EQ(ReadAll(name), stored) << kind;
        TXMLDocument into;
        LoadXMLDocumentFileInto(name, into, Key);
        EXPECT_EQ(into.SaveToBytes(), back->SaveToBytes()) << kind;
    }
}

TEST(XmlDocumentIoTest, AFailedSaveLeavesThePreviousFileWhole)
{
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("p.OrvIPR"));
    TXMLDocument doc;
    doc.LoadFromBytes("<Root/>");
    SaveXMLDocumentToFileAs(name, doc, 0, Key);
    const QByteArray before = ReadAll(name);
    doc.DocumentElement()->SetChildText(u"Name", QStringLiteral("changed"));

    // Kind 3 lies beyond the accepted 0 to 2, and its refusal must leave the existing file
    // untouched.
    EXPECT_EQ(ErrorOf([&] { SaveXMLDocumentToFileAs(name, doc, 3, Key); }), "SaveToStream - Invalid Type");
    EXPECT_EQ(ReadAll(name), before);

    if (geteuid() == 0)
        GTEST_SKIP() << "a read-only folder does not stop the superuser";
    // The file itself stays writable; only the folder takes no new entries. The save must
    // therefore fail because it creates a file in the folder instead of overwriting the old one in
    // place.
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
    EXPECT_THROW(SaveXMLDocumentToFileAs(name, doc, 2, Key), EFCreateError);
    // Write permission has to come back, or the temporary folder could not remove its content at
    // the end.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(ReadAll(name), before);
}
