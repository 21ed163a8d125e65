/*
 * Loads XML bytes into a pugixml document, converting Windows-1252 text to UTF-8 first when the
 * declaration names that code page and no byte-order mark is found.
 */
#include "framework/base/xml_bytes.h"

#include "framework/base/text_codec.h"

#include <QRegularExpression>
#include <QString>

namespace
{

bool DeclaresWindowsCodePage(const QByteArray& bytes)
{
    static const QRegularExpression declaration(
        QStringLiteral(R"(^\s*<\?xml[^>]*\bencoding\s*=\s*["']\s*(windows-1252|cp1252|x-cp1252)\s*["'])"),
        QRegularExpression::CaseInsensitiveOption);
    // Latin-1 turns each byte into one character, so the ASCII declaration can be matched before
    // the real encoding is settled.
    return declaration.match(QString::fromLatin1(bytes.left(256))).hasMatch();
}

}  // namespace

pugi::xml_parse_result LoadXmlBytes(pugi::xml_document& document, const QByteArray& bytes,
                                    unsigned int options)
{
    if (DetectBom(bytes) == TTextEncoding::teNone && DeclaresWindowsCodePage(bytes)) {
        // load_buffer copies the bytes, so this local may die on return.
        const QByteArray utf8 = FromWindows1252(bytes).toUtf8();
        return document.load_buffer(utf8.constData(), static_cast<size_t>(utf8.size()), options,
                                    pugi::encoding_utf8);
    }
    return document.load_buffer(bytes.constData(), static_cast<size_t>(bytes.size()), options);
}
