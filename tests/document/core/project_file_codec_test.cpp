/*
 * Checks how project files are recognised, read and written in three forms: plain XML, Blowfish
 * and CAST-128. A fake edition supplies the client and the keys, and the fixture registers it for
 * the length of each test. Expected bytes come from the cipher functions directly, so the tests
 * cover the choice of form and key and leave the ciphers to their own tests. Reading tries the
 * forms in turn until one gives a project text, while writing picks the form from a kind number or
 * from the client.
 */
#include "document/core/project_file_codec.h"

#include "document/core/project_file_cipher.h"
#include "framework/base/orv_exception.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

using enum TVeltaApplicationClient;

// Made-up keys.
const QString EditionKey = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
const QString SecondClientKey = QStringLiteral("FEDCBA9876543210FEDCBA9876543210");
const QByteArray Xml = "<?xml version=\"1.0\"?><Root/>";

// Stands in for the running edition. Tests change its public fields between calls to act as
// another client or to allow the second key.
class FakeEdition : public IOrvProjectFileEdition
{
public:
    TVeltaApplicationClient Client() const override { return FClient; }
    QString EncryptionKey() const override
    {
        // Counts the requests, so a test can tell that a read managed without the edition's key.
        ++KeyReads;
        return EditionKey;
    }
    bool IsClientSupported(TVeltaApplicationClient client) const override
    {
        return SecondClientSupported && client == vacDrom_Quv;
    }
    QString GetEncryptionKey(TVeltaApplicationClient client) const override
    {
        // A client without a key of its own gets an empty string.
        return client == vacDrom_Quv ? SecondClientKey : QString();
    }

    TVeltaApplicationClient FClient = vacDrom_Xel;
    bool SecondClientSupported = false;
    // Mutable because the const key getter has to count its calls.
    mutable int KeyReads = 0;
};

class ProjectFileCodecTest : public ::testing::Test
{
protected:
    ProjectFileCodecTest() { SetProjectFileEdition(&edition); }
    // The codec is given a pointer to a member of this fixture, so it is reset here, before that
    // member is destroyed.
    ~ProjectFileCodecTest() override { SetProjectFileEdition(nullptr); }

    static QByteArray Blowfish(const QByteArray& text, const QString& key)
    {
        QByteArray out;
        EncryptStreamBlowfish(text, out, key.toLatin1());
        return out;
    }
    static QByteArray Cast128(const QByteArray& text, const QString& key)
    {
        QByteArray out;
        EncryptStreamCast128(text, out, key.toLatin1());
        return out;
    }

    FakeEdition edition;
};

}  // namespace

TEST_F(ProjectFileCodecTest, PlainTextTest)
{
    // The declaration is looked for in the first 11 bytes, in any letter case. A byte-order mark
    // takes 3 bytes and the opening tag 5, so that case ends at byte 8 and still passes; 11 blanks
    // push the tag out of reach.
    const struct
    {
        const char* name;
        QByteArray content;
        bool plain;
    } cases[] = {
        {"declaration", "<?xml version=\"1.0\"?>", true},
        {"any letter case", "<?XmL version", true},
        {"UTF-8 byte-order mark", "\xEF\xBB\xBF<?xml version", true},
        {"shorter than the test", "<?xml", true},
        {"declaration past the 11th byte", "           <?xml", false},
        {"zero byte before the declaration", QByteArray("<\0?xml", 6), false},
        {"UTF-16", QByteArray("\xFF\xFE<\0?\0x\0m\0l\0", 12), false},
        {"no declaration", "<Root/>", false},
        {"empty", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsPlainProjectText(c.content), c.plain) << c.name;
        QBuffer stream;
        stream.setData(c.content + "tail of the document");
        stream.open(QIODevice::ReadOnly);
        // Starting off the beginning shows that the check goes back to the start by itself. It
        // then leaves the stream after the bytes it has read, so a caller that wants the whole
        // text must seek again.
        stream.seek(5);
        EXPECT_EQ(IsStreamEnciphered(stream), !c.plain) << c.name;
        EXPECT_EQ(stream.pos(), std::min<qint64>(11, stream.size())) << c.name;
    }
}

TEST_F(ProjectFileCodecTest, ReadsEachFormInItsOrder)
{
    const struct
    {
        const char* name;
        QByteArray stored;
    } cases[] = {
        {"plain", Xml},
        {"Blowfish", Blowfish(Xml, EditionKey)},
        {"CAST-128", Cast128(Xml, EditionKey)},
    };
    for (const auto& c : cases) {
        QBuffer stream;
        stream.setData(c.stored);
        stream.open(QIODevice::ReadOnly);
        EXPECT_EQ(ReadProjectStreamText(stream), Xml) << c.name;
        // Giving the key outright must read the same text as leaving it to the edition.
        EXPECT_EQ(ReadProjectStreamText(stream, EditionKey), Xml) << c.name;
    }
}

TEST_F(ProjectFileCodecTest, TheEditionKeyIsReadOnlyForTheSentinel)
{
    // Plain text is recognised before a key is needed.
    EXPECT_EQ(ReadProjectBytesText(Xml), Xml);
    EXPECT_EQ(edition.KeyReads, 0);
    // The helper enciphers with the key constant and doesn't ask the edition, so the count
    // reflects the read alone.
    ReadProjectBytesText(Blowfish(Xml, SecondClientKey), SecondClientKey);
    EXPECT_EQ(edition.KeyReads, 0);
    ReadProjectBytesText(Blowfish(Xml, EditionKey));
    EXPECT_EQ(edition.KeyReads, 1);
}

TEST_F(ProjectFileCodecTest, AWrongKeyGivesBytesThatAreNoXml)
{
    // A wrong key raises no error; callers have to look at the returned text to notice it.
    const QByteArray read = ReadProjectBytesText(Blowfish(Xml, EditionKey), SecondClientKey);
    EXPECT_FALSE(IsPlainProjectText(read));
}

TEST_F(ProjectFileCodecTest, SecondClientKeyIsTriedOnlyWhereItMayBe)
{
    const QByteArray stored = Cast128(Xml, SecondClientKey);
    // The same stored bytes are read under each setting. Both conditions must hold: the client is
    // one that may try the second key, and the edition supports it.
    const struct
    {
        TVeltaApplicationClient client;
        bool supported;
        bool reads;
    } cases[] = {
        {vacTamsel, true, true},
        {vacTamsel, false, false},
        {vacDrom_Xel, true, false},
    };
    for (const auto& c : cases) {
        edition.FClient = c.client;
        edition.SecondClientSupported = c.supported;
        EXPECT_EQ(ReadProjectBytesText(stored) == Xml, c.reads) << static_cast<int>(c.client) << c.supported;
    }
}

TEST_F(ProjectFileCodecTest, EnciphersByKindAndByClient)
{
    EXPECT_EQ(EncipherProjectText(Xml, 0), Xml);
    EXPECT_EQ(EncipherProjectText(Xml, 1), Cast128(Xml, EditionKey));
    EXPECT_EQ(EncipherProjectText(Xml, 2), Blowfish(Xml, EditionKey));
    // The valid kinds are 0 to 2, so these two lie just outside either end.
    for (int kind : {-1, 3}) {
        try {
            EncipherProjectText(Xml, kind);
            ADD_FAILURE() << kind;
        } catch (const EOrvException& e) {
            EXPECT_EQ(e.Message(), "SaveToStream - Invalid Type");
        }
    }

    const struct
    {
        TVeltaApplicationClient client;
        TVeltaEncryptType kind;
    } clients[] = {
        {vacDrom_Quv, TVeltaEncryptType::etNuv4}, {vacDrom_Xel, TVeltaEncryptType::etNuv4},
        {vacTamsel, TVeltaEncryptType::etNuv1},   {vacDrom_Ostrel, TVeltaEncryptType::etNuv1},
        {vacKerrow, TVeltaEncryptType::etNuv1},
    };
    for (const auto& c : clients)
        EXPECT_EQ(ProjectFileEncryptType(c.client), c.kind) << static_cast<int>(c.client);
    edition.FClient = vacDrom_Xel;
    // Without a kind, the client decides: this one maps to etNuv4, which comes out as Blowfish.
    EXPECT_EQ(EncipherProjectText(Xml), Blowfish(Xml, EditionKey));
}

TEST_F(ProjectFileCodecTest, FilesRoundTripAndFailuresRaise)
{
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("a.OrvIPR"));
    WriteProjectFileAs(name, Xml, 2);
    EXPECT_TRUE(IsFileEnciphered(name));
    EXPECT_EQ(ReadProjectFileText(name), Xml);
    // Writes over the enciphered file under the same name, so the answer must follow the content
    // and not the name.
    WriteProjectFileAs(name, Xml, 0);
    EXPECT_FALSE(IsFileEnciphered(name));

    const QString missing = folder.filePath(QStringLiteral("missing.OrvIPR"));
    EXPECT_THROW(ReadProjectFileText(missing), EFOpenError);
    EXPECT_THROW(IsFileEnciphered(missing), EFOpenError);
    // The folder doesn't exist, so creating the file fails; writing doesn't create missing
    // folders.
    EXPECT_THROW(WriteProjectFileAs(folder.filePath(QStringLiteral("no/folder.OrvIPR")), Xml, 2),
                 EFCreateError);
}
