#pragma once

#include <QByteArray>

#include <pugixml.hpp>

// Parses the bytes of an XML file with the parser's defaults, which never
// process a document type declaration, so no entity is ever expanded.
// A file without byte-order mark whose declaration names the Windows code
// page is decoded as such first: the parser itself only knows Latin-1, and
// would read the accented letters of such a file as broken UTF-8.
// `options` are the parser's flags (pugi::parse_default unless given).
pugi::xml_parse_result LoadXmlBytes(pugi::xml_document& document, const QByteArray& bytes,
                                    unsigned int options = pugi::parse_default);

// Collects what the parser's writer saves, for a save that must not go
// through a standard stream.
struct TXmlBytesWriter : pugi::xml_writer
{
    QByteArray Bytes;
    void write(const void* data, size_t size) override
    {
        Bytes.append(static_cast<const char*>(data), static_cast<qsizetype>(size));
    }
};
