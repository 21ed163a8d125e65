#pragma once

#include "document/building/building_sections.h"
#include "document/core/xml_element_vokelle.h"
#include "document/core/xml_node_collection.h"
#include "document/programme/stamp_source.h"
#include "framework/base/date_time.h"

#include <QString>

class QIODevice;

// A file carried whole inside the document, its bytes in Base64, with the
// three times it had on disk (file times: 100-ns units since 1601-01-01,
// stored as day numbers), who attached it and when.
class TXMLFile : public TXMLNode
{
public:
#define TXMLFILE_CHILDREN(X)                                                                                 \
    X(Text, FileName, void)                                                                                  \
    X(Text, FileData, void)                                                                                  \
    X(Text, ID, void)                                                                                        \
    X(Text, Logonname, void)                                                                                 \
    X(Value, Description, TXMLElementVokelle)                                                                \
    X(Value, Username, TXMLElementVokelle)
    ORV_XML_CHILDREN(TXMLFile, TXMLFILE_CHILDREN)

    qint64 Get_CreatedTime();
    qint64 Get_AccessTime();
    qint64 Get_WriteTime();
    TDateTime Get_TimeStamp();
    void Set_CreatedTime(qint64 value);
    void Set_AccessTime(qint64 value);
    void Set_WriteTime(qint64 value);
    void Set_TimeStamp(TDateTime value);

    // Writes the decoded bytes to FileName (through a temporary file that
    // replaces it whole), then sets its access and write times; a file
    // system cannot be given a creation time. Raises EOrvException, writing
    // nothing, when FileData is no Base64, and EFCreateError when the file
    // cannot be written.
    bool SaveToFile(const QString& FileName);
    // False without a stream; else the decoded bytes at the stream's
    // position. Raises as SaveToFile for a FileData that is no Base64.
    bool DecodeToStream(QIODevice* Stream);
    // Removes the attachment from its list.
    void Delete();

    // The stored name as a bare file name: what follows its last "/" or
    // "\"; empty when that is "." or "..".
    QString SafeFileName();

private:
    qint64 ReadFileTime(QStringView tag);
    void WriteFileTime(QStringView tag, qint64 value);
    QByteArray DecodedData();
};

// The "File" children of "Files", in order.
class TXMLFileList : public TXMLItems<TXMLFile, TXMLOutOfRange::None>
{
public:
    using TXMLItems::TXMLItems;

    // The first attachment of that name or identifier, case ignored; none
    // when there is none.
    TXMLFile* FindByFileName(const QString& FileName) const;
    TXMLFile* FindByID(const QString& ID) const;
    // Attaches the file (its bytes, times, the time of attaching and the
    // user), or refreshes the attachment of the same name, which keeps its
    // name, description, user name and identifier so that the sign-offs
    // that name it still do. None when the file does not exist. Raises
    // EFOpenError when it cannot be read, and refuses (EOrvException, the
    // document unchanged) a file that would take the document past the
    // largest size it can be opened again at.
    TXMLFile* AttachFile(const QString& FileName);
    // SaveToFile of the attachment FindByFileName finds; false when none.
    bool ExtractFile(const QString& FileName, const QString& Target) const;
    // Removes the last attachment of exactly that name (case counts).
    bool RemoveFile(const QString& FileName);

    void SetStampSource(TOrvStampSource Source) { FStamp = std::move(Source); }

private:
    TOrvStampSource FStamp = TOrvStampSource::System();
};

// The root's "Files".
class TXMLFileContainer : public IXMLFileContainer
{
public:
    TXMLNodeFactory FactoryFor(QStringView tag) const override;
    TXMLFileList* Get_Files() { return &FFiles; }

private:
    TXMLFileList FFiles{this, u"File"};
};

// The file times of a file on disk: its creation time where the file system
// keeps one, else its write time.
struct TOrvFileTimes
{
    qint64 Created = 0;
    qint64 Access = 0;
    qint64 Write = 0;
};
bool ReadFileTimes(int Handle, TOrvFileTimes& Times);
// Sets the access and write times; false when the system refuses.
bool WriteFileTimes(const QString& FileName, qint64 Access, qint64 Write);
