#pragma once

#include <QByteArray>
#include <QString>

// "System code page" text: Windows-1252 both ways; characters it cannot
// hold become "?".
QByteArray ToWindows1252(const QString& text);
QString FromWindows1252(const QByteArray& bytes);

enum class TTextEncoding
{
    teNone,     // no byte-order mark
    teUtf8,
    teUtf16LE,
    teUtf16BE,
};

// The encoding a byte-order mark at the start of `bytes` names, and its length.
TTextEncoding DetectBom(const QByteArray& bytes, int* bomLength = nullptr);

// Text of a file's bytes: in the encoding its BOM names; without a BOM in
// `fallback` (Windows-1252 or UTF-8 when teNone / teUtf8 is given).
QString DecodeText(const QByteArray& bytes, TTextEncoding fallback = TTextEncoding::teNone);

// Reads a whole file with DecodeText; false when it cannot be read.
bool ReadTextFile(const QString& fileName, QString& text,
                  TTextEncoding fallback = TTextEncoding::teNone);

// Writes atomically; false when the file could not be written.
bool WriteWindows1252File(const QString& fileName, const QString& text);
bool WriteUtf8BomFile(const QString& fileName, const QString& text);
