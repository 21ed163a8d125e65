#include "document/core/project_file_cipher.h"

#include "framework/base/orv_exception.h"

#include <gtest/gtest.h>

namespace
{

// A made-up key text of the usual shape.
const QByteArray Key = "0123456789ABCDEF0123456789ABCDEF";

struct Vector
{
    const char* plain;
    const char* blowfish;
    const char* cast128;
};

// Worked out from the algorithms with the key above.
const Vector Vectors[] = {
    {"<Root/>", "E2702964ED99BB5D", "3849F082DE33FE"},
    {"<?xml version=\"1.0\"?><Root/>", "9E96A8578960DF15A4C92A9EAB0B935ED6BAE03CA6E5E1AB2531C82C7B83FC13",
     "3A8A3B39F6E37E856AAC585A714B8349ADCCDCF775A370A87E69DD2E"},
};

}  // namespace

TEST(ProjectFileCipherTest, KnownTextsGiveKnownBytesBothWays)
{
    for (const Vector& v : Vectors) {
        SCOPED_TRACE(v.plain);
        QByteArray out;
        EncryptStreamBlowfish(v.plain, out, Key);
        EXPECT_EQ(out.toHex().toUpper(), v.blowfish);
        QByteArray back;
        DecryptStreamBlowfish(out, back, Key);
        EXPECT_EQ(back, v.plain);

        EncryptStreamCast128(v.plain, out, Key);
        EXPECT_EQ(out.toHex().toUpper(), v.cast128);
        DecryptStreamCast128(out, back, Key);
        EXPECT_EQ(back, v.plain);
    }
}

TEST(ProjectFileCipherTest, BlowfishPadsAWholeBlockAfterAFullLastBlock)
{
    const QByteArray plain(16, 'x');
    QByteArray out;
    EncryptStreamBlowfish(plain, out, Key);
    ASSERT_EQ(out.size(), 24);
    QByteArray back;
    DecryptStreamBlowfish(out, back, Key);
    EXPECT_EQ(back, plain);
    // ECB blocks stand alone: the last one is the padding block of eight
    // bytes of 8, the whole of an empty text's cipher.
    QByteArray padding;
    EncryptStreamBlowfish(QByteArray(), padding, Key);
    EXPECT_EQ(out.right(8), padding);
}

TEST(ProjectFileCipherTest, Cast128KeepsTheLengthAndUsesOnlyFourKeyCharacters)
{
    for (int n : {0, 1, 7, 8, 9, 8192 + 3}) {
        const QByteArray plain(n, 'a');
        QByteArray a;
        QByteArray b;
        EncryptStreamCast128(plain, a, Key);
        EncryptStreamCast128(plain, b, "0123ZZZZZZZZ");
        EXPECT_EQ(a.size(), n);
        EXPECT_EQ(a, b);
    }
    QByteArray c;
    QByteArray d;
    EncryptStreamCast128("abc", c, "0123");
    EncryptStreamCast128("abc", d, "0124");
    EXPECT_NE(c, d);
}

TEST(ProjectFileCipherTest, WrongKeyGivesNoErrorOnlyUselessBytes)
{
    QByteArray stored;
    EncryptStreamBlowfish("<?xml version=\"1.0\"?><Root/>", stored, Key);
    QByteArray out = "previous";
    DecryptStreamBlowfish(stored, out, "FEDCBA9876543210");
    EXPECT_TRUE(out.isEmpty());
    DecryptStreamCast128(stored, out, "FEDC");
    EXPECT_EQ(out.size(), stored.size());
    // Not a whole number of blocks: no Blowfish text at all.
    DecryptStreamBlowfish(stored.left(13), out, Key);
    EXPECT_TRUE(out.isEmpty());
}

TEST(ProjectFileCipherTest, ShortKeysWork)
{
    // Shorter than the cipher library accepts; the result must still read back.
    QByteArray out;
    QByteArray back;
    EncryptStreamBlowfish("<?xml?>", out, "ab");
    DecryptStreamBlowfish(out, back, "ab");
    EXPECT_EQ(back, "<?xml?>");
    // A key and the same key repeated schedule identically.
    QByteArray repeated;
    EncryptStreamBlowfish("<?xml?>", repeated, "abababab");
    EXPECT_EQ(out, repeated);
}

TEST(ProjectFileCipherTest, EmptyKeyIsRefusedBeforeAnyCipherWork)
{
    QByteArray out;
    for (auto cipher :
         {EncryptStreamBlowfish, DecryptStreamBlowfish, EncryptStreamCast128, DecryptStreamCast128}) {
        try {
            cipher("<?xml?>", out, QByteArray());
            ADD_FAILURE() << "no error";
        } catch (const EOrvException& e) {
            EXPECT_EQ(e.Message(), "Clé de chiffrement vide : le fichier de projet ne peut être traité.");
        }
    }
}
