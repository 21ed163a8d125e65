#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// "System code page" text: Windows-1252 both ways; characters it cannot
// hold become "?". The five bytes the code page leaves undefined (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) stand for the code points of the same number, so
// that any byte sequence survives a round trip.
QByteArray ToWindows1252(const QString& text);
// The lines each followed by CR LF, encoded in one pass.
QByteArray LinesToWindows1252(const QStringList& lines);
QString FromWindows1252(const QByteArray& bytes);

enum class TTextEncoding
{
    teNone,  // no byte-order mark; as a fallback: Windows-1252
    teUtf8,
    teUtf16LE,
    teUtf16BE,
    teUtf8WhenValid,  // only as a fallback: UTF-8 when the bytes are valid UTF-8, else Windows-1252
};

// The encoding a byte-order mark at the start of `bytes` names, and its length.
TTextEncoding DetectBom(const QByteArray& bytes, int* bomLength = nullptr);

// True when `bytes` is well-formed UTF-8 (no stray, truncated, overlong or
// surrogate sequences).
bool IsValidUtf8(const QByteArray& bytes);

// Text of a file's bytes: in the encoding its BOM names (the BOM left out);
// without a BOM in `fallback`.
QString DecodeText(const QByteArray& bytes, TTextEncoding fallback = TTextEncoding::teNone);

// Reads a whole file with DecodeText; false when it cannot be read.
bool ReadTextFile(const QString& fileName, QString& text, TTextEncoding fallback = TTextEncoding::teNone);

// Write atomically: a failed write leaves the previous file whole; false when
// the file could not be written. The text is written as it stands (line ends
// included).
bool WriteWindows1252File(const QString& fileName, const QString& text);
// The lines each followed by CR LF, without joining them into one text first.
bool WriteWindows1252File(const QString& fileName, const QStringList& lines);
bool WriteUtf8BomFile(const QString& fileName, const QString& text);
// The same for bytes that are already encoded; `error` receives the
// system's reason of a failure. A temporary file left by an earlier save
// that was killed half-way is removed.
bool WriteFileAtomically(const QString& fileName, const QByteArray& bytes, QString* error = nullptr);
