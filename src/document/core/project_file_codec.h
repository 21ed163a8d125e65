#pragma once

#include "framework/app/velta_application.h"

#include <QByteArray>
#include <QString>

class QIODevice;

// What the project-file codec asks of the running edition. The default one
// answers from the application object; tests install their own with
// made-up keys.
class IOrvProjectFileEdition
{
public:
    virtual ~IOrvProjectFileEdition() = default;
    virtual TVeltaApplicationClient Client() const = 0;
    // The edition's project-file key text.
    virtual QString EncryptionKey() const = 0;
    virtual bool IsClientSupported(TVeltaApplicationClient client) const = 0;
    // The key of `client` with the running edition and edition version.
    virtual QString GetEncryptionKey(TVeltaApplicationClient client) const = 0;
    // The key of a given edition and edition version (an older edition's
    // files); empty when the installation holds none.
    virtual QString GetEditionEncryptionKey(TVeltaApplicationClient client, TVeltaApplicationApp app,
                                            int version) const
    {
        Q_UNUSED(client);
        Q_UNUSED(app);
        Q_UNUSED(version);
        return {};
    }
};

IOrvProjectFileEdition& ProjectFileEdition();
// Not owned; nullptr restores the one that asks the application object.
void SetProjectFileEdition(IOrvProjectFileEdition* edition);
// The edition set, nullptr while the one that asks the application answers.
IOrvProjectFileEdition* InstalledProjectFileEdition();

// Three NUL characters: passed as a key, it stands for the edition's key.
// Any other text, the empty one included, is used as it stands.
const QString& DefaultProjectFileKey();

// True when the content's first 11 bytes, as single-byte characters up to
// the first zero byte and upper-cased, hold "?XML" (a UTF-8 byte-order mark
// before "<?xml" still passes; UTF-16 text does not).
bool IsPlainProjectText(const QByteArray& content);
// The stream's content fails that test. Reads at most 11 bytes from the
// start and leaves the position after them.
bool IsStreamEnciphered(QIODevice& stream);
// Raises the file error when the file cannot be opened.
bool IsFileEnciphered(const QString& fileName);

// The plain XML bytes of a project stream, read whole from its start: plain
// content as it stands, else Blowfish, else CAST-128 from the first byte
// (then the same again with the second client's key in the edition that
// may read its files). Whether the bytes are XML at all shows when they
// are parsed.
QByteArray ReadProjectStreamText(QIODevice& stream, const QString& key = DefaultProjectFileKey());
QByteArray ReadProjectBytesText(const QByteArray& content, const QString& key = DefaultProjectFileKey());
// Raises the file error when the file cannot be read.
QByteArray ReadProjectFileText(const QString& fileName, const QString& key = DefaultProjectFileKey());

// The cipher the client writes with: CAST-128 above ordinal 1, else Blowfish.
TVeltaEncryptType ProjectFileEncryptType(TVeltaApplicationClient client);

// The stored bytes of an XML text in `kind` (an ordinal of
// TVeltaEncryptType). Any other kind raises "SaveToStream - Invalid Type".
QByteArray EncipherProjectText(const QByteArray& xml, int kind, const QString& key = DefaultProjectFileKey());
// In the running client's cipher.
QByteArray EncipherProjectText(const QByteArray& xml, const QString& key = DefaultProjectFileKey());
// Replaces the file atomically; raises the file error when it cannot be
// written, the previous file being left whole.
void WriteProjectFileAs(const QString& fileName, const QByteArray& xml, int kind,
                        const QString& key = DefaultProjectFileKey());
