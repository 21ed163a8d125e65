/*
 * Turns stored project files into plain XML bytes and back. Reading tests the first bytes for an
 * XML header, then tries ciphers and keys, repeating that test between attempts; writing picks one
 * cipher by kind or by the running client. Keys and client come from one process-wide edition, the
 * application object's unless another is installed. It is looked up at each use, so replacing it
 * affects the calls that follow.
 */
#include "document/core/project_file_codec.h"

#include "document/core/project_file_cipher.h"
#include "framework/base/file_utils.h"
#include "framework/base/orv_exception.h"
#include "framework/base/text_codec.h"

#include <QFile>
#include <QIODevice>

namespace
{

constexpr int PlainTestLength = 11;

class ApplicationEdition : public IOrvProjectFileEdition
{
public:
    TVeltaApplicationClient Client() const override { return VeltaApplication().Client(); }
    QString EncryptionKey() const override { return VeltaApplication().EncryptionKey(); }
    bool IsClientSupported(TVeltaApplicationClient client) const override
    {
        return VeltaApplication().IsClientSupported(client);
    }
    QString GetEncryptionKey(TVeltaApplicationClient client) const override
    {
        return VeltaApplication().GetEncryptionKey(client);
    }
    QString GetEditionEncryptionKey(TVeltaApplicationClient client, TVeltaApplicationApp app,
                                    int version) const override
    {
        return VeltaApplication().GetEncryptionKey(client, app, version);
    }
};

// Keeps no data of its own: each answer is fetched from VeltaApplication() when asked for, so
// constructing it at program start does not touch the application object.
ApplicationEdition gApplicationEdition;
// Null means that gApplicationEdition answers. Whoever installs an edition has to keep it alive
// until it is replaced or reset.
IOrvProjectFileEdition* gEdition = nullptr;

// The key bytes: the sentinel becomes the edition's key, read only now.
QByteArray KeyBytes(const QString& key)
{
    // Converted to single bytes because the ciphers cut the key by byte count. An empty text gets
    // through here and raises later, in the cipher.
    return ToWindows1252(key == DefaultProjectFileKey() ? ProjectFileEdition().EncryptionKey() : key);
}

// Blowfish, then CAST-128 over the same input when Blowfish gives no XML.
QByteArray Decipher(const QByteArray& content, const QByteArray& key)
{
    // A failed padding check leaves plain empty, which fails the XML test and leads on to
    // CAST-128. That second result is returned untested, so the caller has to test it.
    QByteArray plain;
    DecryptStreamBlowfish(content, plain, key);
    if (!IsPlainProjectText(plain))
        DecryptStreamCast128(content, plain, key);
    return plain;
}

// A project is only ever read from a regular file.
void OpenForReading(QFile& file)
{
    QString reason;
    if (!OpenRegularFileForReading(file, reason))
        throw EFOpenError(file.fileName(), reason);
}

QByteArray ReadWholeFile(const QString& fileName)
{
    QFile file(fileName);
    OpenForReading(file);
    const QByteArray content = file.readAll();
    // readAll() returns the bytes it got even when an error stopped it; without this test a
    // truncated project would pass for a whole one.
    if (file.error() != QFileDevice::NoError)
        throw EFOpenError(fileName, file.errorString());
    return content;
}

}  // namespace

IOrvProjectFileEdition& ProjectFileEdition()
{
    return gEdition ? *gEdition : gApplicationEdition;
}

void SetProjectFileEdition(IOrvProjectFileEdition* edition)
{
    gEdition = edition;
}

IOrvProjectFileEdition* InstalledProjectFileEdition()
{
    return gEdition;
}

const QString& DefaultProjectFileKey()
{
    // Three is a character count: written as ordinary text, the NULs would end the string at once.
    // The local static is built at first use, so the default arguments can rely on it at any time.
    static const QString sentinel(3, QChar(0));
    return sentinel;
}

bool IsPlainProjectText(const QByteArray& content)
{
    QByteArray head = content.left(PlainTestLength);
    // In little-endian UTF-16 the character "<" is stored as 3C 00, so the head is cut to one
    // character and fails the test.
    const qsizetype zero = head.indexOf('\0');
    if (zero >= 0)
        head.truncate(zero);
    return head.toUpper().contains("?XML");
}

bool IsStreamEnciphered(QIODevice& stream)
{
    stream.seek(0);
    // An empty stream has no header and so counts as enciphered.
    return !IsPlainProjectText(stream.read(PlainTestLength));
}

bool IsFileEnciphered(const QString& fileName)
{
    QFile file(fileName);
    OpenForReading(file);
    return IsStreamEnciphered(file);
}

QByteArray ReadProjectBytesText(const QByteArray& content, const QString& key)
{
    // Returned before the key is looked at, so plain content can be read even with an empty key.
    if (IsPlainProjectText(content))
        return content;
    QByteArray plain = Decipher(content, KeyBytes(key));
    const IOrvProjectFileEdition& edition = ProjectFileEdition();
    // One more round for vacTamsel, with the other client's key in place of the key argument. If
    // that fails too, the caller gets the CAST-128 output of this last round.
    if (!IsPlainProjectText(plain) && edition.Client() == TVeltaApplicationClient::vacTamsel &&
        edition.IsClientSupported(TVeltaApplicationClient::vacDrom_Quv))
        plain =
            Decipher(content, ToWindows1252(edition.GetEncryptionKey(TVeltaApplicationClient::vacDrom_Quv)));
    return plain;
}

QByteArray ReadProjectStreamText(QIODevice& stream, const QString& key)
{
    stream.seek(0);
    return ReadProjectBytesText(stream.readAll(), key);
}

QByteArray ReadProjectFileText(const QString& fileName, const QString& key)
{
    return ReadProjectBytesText(ReadWholeFile(fileName), key);
}

TVeltaEncryptType ProjectFileEncryptType(TVeltaApplicationClient client)
{
    // Decided by ordinal: 0 and 1 give Blowfish, 2 and above CAST-128. Reordering the client
    // enumeration would change the cipher that files are written with.
    return static_cast<int>(client) > 1 ? TVeltaEncryptType::etNuv1 : TVeltaEncryptType::etNuv4;
}

QByteArray EncipherProjectText(const QByteArray& xml, int kind, const QString& key)
{
    QByteArray stored;
    // kind stays an int so that a value outside the enumeration reaches the default branch. The
    // key is turned into bytes in the two cipher branches alone.
    switch (kind) {
    case static_cast<int>(TVeltaEncryptType::etNone):
        CopyPlainStream(xml, stored);
        break;
    case static_cast<int>(TVeltaEncryptType::etNuv1):
        EncryptStreamCast128(xml, stored, KeyBytes(key));
        break;
    case static_cast<int>(TVeltaEncryptType::etNuv4):
        EncryptStreamBlowfish(xml, stored, KeyBytes(key));
        break;
    default:
        throw EOrvException(QStringLiteral("SaveToStream - Invalid Type"));
    }
    return stored;
}

QByteArray EncipherProjectText(const QByteArray& xml, const QString& key)
{
    return EncipherProjectText(xml, static_cast<int>(ProjectFileEncryptType(ProjectFileEdition().Client())),
                               key);
}

void WriteProjectFileAs(const QString& fileName, const QByteArray& xml, int kind, const QString& key)
{
    // Enciphered before the file is touched, so an unknown kind or an empty cipher key raises with
    // nothing written.
    const QByteArray stored = EncipherProjectText(xml, kind, key);
    QString error;
    if (!WriteFileAtomically(fileName, stored, &error))
        throw EFCreateError(fileName, error);
}
