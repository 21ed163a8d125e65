/*
 * Turns file bytes into QString text and back, and reads and writes whole files. ReadTextFile
 * passes the bytes to DecodeText, where a byte-order mark outranks the caller's fallback and
 * Windows-1252 is the last resort. The text writers encode first and then hand their bytes to
 * WriteFileAtomically, the one place that touches the target file. Decoding and encoding of the
 * code page share kHighControlRange, so a change to that table alters both directions together.
 */
#include "framework/base/text_codec.h"

#include "framework/base/atomic_save.h"

#include <QFile>
#include <QStringDecoder>

#include <array>

namespace
{

// Code points of the bytes 0x80 to 0x9F; the undefined bytes keep their own number.
constexpr std::array<char16_t, 32> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Outside 0x80 to 0x9F the code page and Unicode share their numbers, so the table is searched
// only for the rest: U+20AC sits at index 0 and becomes byte 0x80. U+0081 finds itself at index 1,
// while U+0080 is not in the table and becomes "?".
char EncodeChar(char32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<char>(codePoint);
    for (std::size_t i = 0; i < kHighControlRange.size(); ++i) {
        if (kHighControlRange[i] == codePoint)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

// Stateless because each call gets the complete text: a sequence cut off at the end counts as an
// error instead of waiting for more input.
QString DecodeWith(QStringConverter::Encoding encoding, QByteArrayView bytes)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

}  // namespace

namespace
{
// Writes the code-page bytes of text from out on (one byte per character
// at most, one "?" per character that the code page lacks, a surrogate
// pair included); returns the end of what it wrote.
char* EncodeInto(char* out, QStringView text)
{
    const QChar* in = text.data();
    const qsizetype size = text.size();
    // Most texts are plain ASCII: both loops then run without a branch per
    // character.
    char16_t all = 0;
    for (qsizetype i = 0; i < size; ++i)
        all |= in[i].unicode();
    // The OR of all units stays below 0x80 only when each unit does; an empty text passes too and
    // writes nothing.
    if (all < 0x80) {
        for (qsizetype i = 0; i < size; ++i)
            out[i] = static_cast<char>(in[i].unicode());
        return out + size;
    }
    for (qsizetype i = 0; i < size; ++i) {
        char32_t codePoint = in[i].unicode();
        // Both halves of a pair are consumed here, so U+1F600 gives one "?" rather than two. A
        // lone surrogate keeps its own number, which EncodeChar also turns into "?".
        if (in[i].isHighSurrogate() && i + 1 < size && in[i + 1].isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(in[i], in[i + 1]);
            ++i;
        }
        *out++ = EncodeChar(codePoint);
    }
    return out;
}
}  // namespace

QByteArray ToWindows1252(const QString& text)
{
    QByteArray result(text.size(), Qt::Uninitialized);
    // The buffer starts uninitialized with a byte per UTF-16 unit, which is the upper bound;
    // surrogate pairs need less, so the unwritten rest must be cut off.
    result.truncate(EncodeInto(result.data(), text) - result.data());
    return result;
}

QByteArray LinesToWindows1252(const QStringList& lines)
{
    // Room for the worst case, CR LF included: the lines "ab" and "c" reserve 4 + 3 = 7 bytes.
    // EncodeInto does not check bounds and relies on this sum.
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 2;
    QByteArray result(size, Qt::Uninitialized);
    char* out = result.data();
    for (const QString& line : lines) {
        out = EncodeInto(out, line);
        *out++ = '\r';
        *out++ = '\n';
    }
    result.truncate(out - result.data());
    return result;
}

QString FromWindows1252(const QByteArray& bytes)
{
    QString result(bytes.size(), Qt::Uninitialized);
    QChar* out = result.data();
    for (char byte : bytes) {
        // Plain char may be signed; without the cast, bytes from 0x80 on could be negative and
        // miss the table range.
        const auto code = static_cast<unsigned char>(byte);
        *out++ = (code >= 0x80 && code <= 0x9F) ? QChar(kHighControlRange[code - 0x80]) : QChar(code);
    }
    return result;
}

TTextEncoding DetectBom(const QByteArray& bytes, int* bomLength)
{
    TTextEncoding encoding = TTextEncoding::teNone;
    int length = 0;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        encoding = TTextEncoding::teUtf8;
        length = 3;
    } else if (bytes.startsWith("\xFF\xFE")) {
        encoding = TTextEncoding::teUtf16LE;
        length = 2;
    } else if (bytes.startsWith("\xFE\xFF")) {
        encoding = TTextEncoding::teUtf16BE;
        length = 2;
    }
    if (bomLength)
        *bomLength = length;
    return encoding;
}

bool IsValidUtf8(const QByteArray& bytes)
{
    const auto size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        int continuations = 0;
        char32_t codePoint = 0;
        // The lowest code point that needs a sequence of this length; anything below it is
        // overlong. C0 80 decodes to 0, under 0x80, and is refused.
        char32_t smallest = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if ((lead & 0xE0) == 0xC0) {
            continuations = 1;
            codePoint = lead & 0x1F;
            smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            continuations = 2;
            codePoint = lead & 0x0F;
            smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            continuations = 3;
            codePoint = lead & 0x07;
            smallest = 0x10000;
        } else {
            return false;
        }
        for (int k = 1; k <= continuations; ++k) {
            // Checked before the read, so a sequence cut off by the end of the bytes fails without
            // reading past them.
            if (i + k >= size)
                return false;
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // ED A0 80 decodes to 0xD800, a surrogate, and F4 90 80 80 to 0x110000, beyond the last
        // code point; both have well-formed bit patterns and are caught only here.
        if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return false;
        i += continuations + 1;
    }
    return true;
}

QString DecodeText(const QByteArray& bytes, TTextEncoding fallback)
{
    int bomLength = 0;
    TTextEncoding encoding = DetectBom(bytes, &bomLength);
    if (encoding == TTextEncoding::teNone) {
        encoding = fallback;
        // Settled here, so that the switch below never meets teUtf8WhenValid from this path; its
        // case label there only completes the enumeration. No mark was found, so the whole of the
        // bytes is checked.
        if (encoding == TTextEncoding::teUtf8WhenValid)
            encoding = IsValidUtf8(bytes) ? TTextEncoding::teUtf8 : TTextEncoding::teNone;
    }
    const QByteArrayView body = QByteArrayView(bytes).sliced(bomLength);
    switch (encoding) {
    case TTextEncoding::teUtf8:
        return DecodeWith(QStringConverter::Utf8, body);
    case TTextEncoding::teUtf16LE:
        return DecodeWith(QStringConverter::Utf16LE, body);
    case TTextEncoding::teUtf16BE:
        return DecodeWith(QStringConverter::Utf16BE, body);
    case TTextEncoding::teNone:
    case TTextEncoding::teUtf8WhenValid:
        break;
    }
    return FromWindows1252(body.toByteArray());
}

bool ReadTextFile(const QString& fileName, QString& text, TTextEncoding fallback)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    // readAll can return part of a file when reading fails, so the error state is checked before
    // `text` is touched; on failure the caller's text stays as it was.
    if (file.error() != QFileDevice::NoError)
        return false;
    text = DecodeText(bytes, fallback);
    return true;
}

bool WriteWindows1252File(const QString& fileName, const QString& text)
{
    return WriteFileAtomically(fileName, ToWindows1252(text));
}

bool WriteWindows1252File(const QString& fileName, const QStringList& lines)
{
    return WriteFileAtomically(fileName, LinesToWindows1252(lines));
}

bool WriteUtf8BomFile(const QString& fileName, const QString& text)
{
    return WriteFileAtomically(fileName, QByteArray("\xEF\xBB\xBF") + text.toUtf8());
}

bool WriteFileAtomically(const QString& fileName, const QByteArray& bytes, QString* error)
{
    detail::TAtomicSave save(fileName);
    // The order matters: Commit is reached only after the file opened and took every byte, so a
    // short write is never committed.
    const bool saved = save.Open() && save.File().write(bytes) == bytes.size() && save.Commit();
    if (!saved && error)
        *error = save.ErrorString().isEmpty() ? save.File().errorString() : save.ErrorString();
    return saved;
}
