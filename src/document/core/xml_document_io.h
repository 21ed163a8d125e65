#pragma once

#include "document/core/project_file_codec.h"
#include "document/core/xml_node.h"

#include <QString>

#include <memory>

class QIODevice;

// Project documents through the project-file codec: read plain or
// enciphered, written in a cipher. The key defaults to the edition's.
// Files that cannot be opened, read or written raise the file error;
// content that is no acceptable XML raises EXMLDocumentError.

// Reads the whole file (refused before reading when it is larger than the
// document size cap).
std::unique_ptr<TXMLDocument> LoadXMLDocumentFromFile(const QString& FileName,
                                                      const QString& Key = DefaultProjectFileKey());
// Reads the whole stream from its start (refused before reading when it is
// larger than the document size cap).
std::unique_ptr<TXMLDocument> LoadXMLDocumentFromStream(QIODevice& Stream,
                                                        const QString& Key = DefaultProjectFileKey());
// Replaces the content of `Doc`; its old wrappers die.
void LoadXMLDocumentFileInto(const QString& FileName, TXMLDocument& Doc,
                             const QString& Key = DefaultProjectFileKey());

// Every save refuses, before anything is written, a document that the open
// would refuse (larger than the document size cap): saved over its file, it
// would lose the project to the program. It raises EXMLDocumentError then.

// In the running client's cipher.
void SaveXMLDocumentToFile(const QString& FileName, const TXMLDocument& Doc,
                           const QString& Key = DefaultProjectFileKey());
// Replaces the file atomically: a failed save leaves the previous file
// whole. `Kind` is an ordinal of TVeltaEncryptType; any other raises
// "SaveToStream - Invalid Type" before the file is touched.
void SaveXMLDocumentToFileAs(const QString& FileName, const TXMLDocument& Doc, int Kind,
                             const QString& Key = DefaultProjectFileKey());
// As SaveXMLDocumentToFile, the new file held in the locked-files list from
// before it takes the name (the file it replaced is released then).
void SaveXMLDocumentToHeldFile(const QString& FileName, const TXMLDocument& Doc,
                               const QString& Key = DefaultProjectFileKey());
void SaveXMLDocumentToStream(QIODevice& Stream, const TXMLDocument& Doc,
                             const QString& Key = DefaultProjectFileKey());
// Empties the stream, then writes the stored bytes.
void SaveXMLDocumentToStreamAs(QIODevice& Stream, const TXMLDocument& Doc, int Kind,
                               const QString& Key = DefaultProjectFileKey());
