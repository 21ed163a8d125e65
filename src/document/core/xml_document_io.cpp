/*
 * Moves project documents between TXMLDocument and files or streams, with size limits on both
 * ways. A load checks the stored size where it is known, has the codec give back the text and lets
 * the document parse it. A save serialises through ReopenableText, enciphers for a kind and writes
 * last, so a refused document leaves the target untouched.
 */
#include "document/core/xml_document_io.h"

#include "document/core/locked_files.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

namespace
{

// A cipher adds at most one block to the text.
constexpr qint64 CipherOverhead = 8;

// The size is that of the stored bytes, hence the allowance: cap + 8 bytes pass, cap + 9 are
// refused.
void CheckSize(qint64 size)
{
    if (size > TXMLDocument::MaxLoadSize() + CipherOverhead)
        throw EXMLDocumentError(
            QStringLiteral("Document XML refusé : il dépasse la taille permise (%1 octets).")
                .arg(TXMLDocument::MaxLoadSize()));
}

// Clearing the array behind a QBuffer does not move the buffer's position, so the seek is needed
// before new bytes are written.
void Truncate(QIODevice& Stream)
{
    if (auto* buffer = qobject_cast<QBuffer*>(&Stream))
        buffer->buffer().clear();
    else if (auto* file = qobject_cast<QFileDevice*>(&Stream))
        file->resize(0);
    Stream.seek(0);
}

// The document's text, when the open would take it again.
QByteArray ReopenableText(const TXMLDocument& Doc)
{
    QByteArray xml = Doc.SaveToBytes();
    if (xml.size() > TXMLDocument::MaxLoadSize())
        throw EXMLDocumentError(
            QStringLiteral("Le projet n'est pas enregistré : il dépasserait la taille permise (%1 octets) et "
                           "ne pourrait plus être ouvert. Le fichier existant est conservé.")
                .arg(TXMLDocument::MaxLoadSize()));
    return xml;
}

// Asked anew at each save, so the cipher follows the edition's current client.
int ClientKind()
{
    return static_cast<int>(ProjectFileEncryptType(ProjectFileEdition().Client()));
}

}  // namespace

std::unique_ptr<TXMLDocument> LoadXMLDocumentFromFile(const QString& FileName, const QString& Key)
{
    auto doc = std::make_unique<TXMLDocument>();
    LoadXMLDocumentFileInto(FileName, *doc, Key);
    return doc;
}

std::unique_ptr<TXMLDocument> LoadXMLDocumentFromStream(QIODevice& Stream, const QString& Key)
{
    // A sequential device reports just the bytes waiting as its size, which says nothing about the
    // total, so the check is left out for it.
    if (!Stream.isSequential())
        CheckSize(Stream.size());
    auto doc = std::make_unique<TXMLDocument>();
    doc->LoadFromBytes(ReadProjectStreamText(Stream, Key));
    return doc;
}

void LoadXMLDocumentFileInto(const QString& FileName, TXMLDocument& Doc, const QString& Key)
{
    const QFileInfo info(FileName);
    // A missing file passes by the check, leaving the codec's read to raise the file error.
    if (info.exists())
        CheckSize(info.size());
    Doc.LoadFromBytes(ReadProjectFileText(FileName, Key));
}

void SaveXMLDocumentToFile(const QString& FileName, const TXMLDocument& Doc, const QString& Key)
{
    SaveXMLDocumentToFileAs(FileName, Doc, ClientKind(), Key);
}

void SaveXMLDocumentToFileAs(const QString& FileName, const TXMLDocument& Doc, int Kind, const QString& Key)
{
    WriteProjectFileAs(FileName, ReopenableText(Doc), Kind, Key);
}

void SaveXMLDocumentToHeldFile(const QString& FileName, const TXMLDocument& Doc, const QString& Key)
{
    const QByteArray stored = EncipherProjectText(ReopenableText(Doc), ClientKind(), Key);
    QString error;
    // The failure comes back as text and is raised here, so callers see an exception as with the
    // other saves.
    if (!SaveAndHoldFile(FileName, stored, error))
        throw EFCreateError(FileName, error);
}

void SaveXMLDocumentToStream(QIODevice& Stream, const TXMLDocument& Doc, const QString& Key)
{
    SaveXMLDocumentToStreamAs(Stream, Doc, ClientKind(), Key);
}

void SaveXMLDocumentToStreamAs(QIODevice& Stream, const TXMLDocument& Doc, int Kind, const QString& Key)
{
    // Enciphering comes before the truncation: when the size or the kind is refused, the stream
    // still has its old content.
    const QByteArray stored = EncipherProjectText(ReopenableText(Doc), Kind, Key);
    Truncate(Stream);
    Stream.write(stored);
}
