/*
 * Carries files from disk into the document as Base64 text and writes them back out. AttachFile
 * does its checks and reads on the source first and touches the tree only afterwards, so a refused
 * or unreadable file changes nothing. SaveToFile and DecodeToStream both go through DecodedData. A
 * file time takes three forms on its way: the system's seconds and nanoseconds, a count of 100-ns
 * units, and a day number stored as text. The clock, user name and identifiers come from the
 * list's stamp source.
 */
#include "document/programme/attachments.h"

#include "document/core/project_routines.h"
#include "document/core/unique_id.h"
#include "framework/base/format_settings.h"
#include "framework/base/number_format.h"
#include "framework/base/orv_exception.h"
#include "framework/base/text_codec.h"
#include "framework/base/var_convert.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include <fcntl.h>
#include <sys/stat.h>

namespace
{

constexpr qint64 UnitsPerSecond = 10000000;
constexpr qint64 UnixEpochSeconds = 11644473600;  // 1601-01-01 to 1970-01-01

// Shifts the seconds to the 1601 epoch before scaling, and drops what is finer than 100 ns: 1 s
// and 250 ns after 1970 gives 11644473601 * 10000000 + 2.
qint64 ToFileTime(const struct statx_timestamp& t)
{
    return (static_cast<qint64>(t.tv_sec) + UnixEpochSeconds) * UnitsPerSecond + t.tv_nsec / 100;
}

struct timespec ToTimespec(qint64 fileTime)
{
    qint64 units = fileTime - UnixEpochSeconds * UnitsPerSecond;
    qint64 seconds = units / UnitsPerSecond;
    qint64 rest = units % UnitsPerSecond;
    // Division truncates toward zero, so a time before 1970 leaves a negative remainder, while
    // tv_nsec must lie between 0 and 999999999. One unit before 1970 gives seconds 0 and rest -1,
    // which becomes seconds -1 and rest 9999999.
    if (rest < 0) {
        rest += UnitsPerSecond;
        --seconds;
    }
    struct timespec moment
    {};
    moment.tv_sec = static_cast<time_t>(seconds);
    moment.tv_nsec = static_cast<long>(rest * 100);
    return moment;
}

// Each started group of three bytes takes four characters, padding included: 4 bytes give (4 + 2)
// / 3 * 4 = 8, and 0 bytes give 0.
qint64 Base64Length(qint64 bytes)
{
    return (bytes + 2) / 3 * 4;
}

}  // namespace

// Holds callables rather than values, so the time, user and identifier are fetched at each
// attachment and not when the list is built.
TOrvStampSource TOrvStampSource::System()
{
    return {[] { return ::Now(); }, [] { return GetWindowsUserName(); }, [] { return GenerateUniqueID(); }};
}

// Asks through the open handle, by an empty path with AT_EMPTY_PATH, so the times belong to the
// very file being read even if its name is reused meanwhile. Times is left as it was on failure.
bool ReadFileTimes(int Handle, TOrvFileTimes& Times)
{
    struct statx info
    {};
    if (statx(Handle, "", AT_EMPTY_PATH, STATX_ATIME | STATX_MTIME | STATX_BTIME, &info) != 0)
        return false;
    Times.Access = ToFileTime(info.stx_atime);
    Times.Write = ToFileTime(info.stx_mtime);
    // The call can succeed without a creation time; only the returned mask tells whether stx_btime
    // was filled in.
    Times.Created = (info.stx_mask & STATX_BTIME) ? ToFileTime(info.stx_btime) : Times.Write;
    return true;
}

bool WriteFileTimes(const QString& FileName, qint64 Access, qint64 Write)
{
    // utimensat expects this order: access time first, then modification time.
    const struct timespec times[2] = {ToTimespec(Access), ToTimespec(Write)};
    return utimensat(AT_FDCWD, QFile::encodeName(FileName).constData(), times, 0) == 0;
}

// Text that gives no number counts as day number 0, which is still converted, so a missing time
// comes back as the file time of that day.
qint64 TXMLFile::ReadFileTime(QStringView tag)
{
    return DateTimeToFileTime(VarToFloatDef(ChildText(tag), 0));
}

// Stores a day number, not the unit count, so single 100-ns units need not survive a round trip:
// near day 45000, neighbouring doubles are about 0.6 microseconds apart.
void TXMLFile::WriteFileTime(QStringView tag, qint64 value)
{
    SetChildText(tag, FloatToStr(FileTimeToDateTime(value), gFileFormatSettings));
}

qint64 TXMLFile::Get_CreatedTime()
{
    return ReadFileTime(u"CreatedTime");
}

qint64 TXMLFile::Get_AccessTime()
{
    return ReadFileTime(u"AccessTime");
}

qint64 TXMLFile::Get_WriteTime()
{
    return ReadFileTime(u"WriteTime");
}

TDateTime TXMLFile::Get_TimeStamp()
{
    return VarToFloatDef(ChildText(u"TimeStamp"), 0);
}

void TXMLFile::Set_CreatedTime(qint64 value)
{
    WriteFileTime(u"CreatedTime", value);
}

void TXMLFile::Set_AccessTime(qint64 value)
{
    WriteFileTime(u"AccessTime", value);
}

void TXMLFile::Set_WriteTime(qint64 value)
{
    WriteFileTime(u"WriteTime", value);
}

void TXMLFile::Set_TimeStamp(TDateTime value)
{
    SetChildText(u"TimeStamp", FloatToStr(value, gFileFormatSettings));
}

QByteArray TXMLFile::DecodedData()
{
    const QByteArray text = ChildNode(u"FileData")->TextBytes();
    // Without the abort flag Qt would skip characters outside the Base64 alphabet and return
    // altered bytes. With it, even a line break in the text makes the decoding fail.
    QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw EOrvException(
            QStringLiteral("Le contenu du fichier joint « %1 » est illisible.").arg(Get_FileName()));
    return std::move(*decoded);
}

bool TXMLFile::SaveToFile(const QString& FileName)
{
    const QByteArray data = DecodedData();
    QString error;
    // The write replaces the target as a whole, so the times are set after it; set earlier, they
    // would be lost with the replaced file.
    if (!WriteFileAtomically(FileName, data, &error))
        throw EFCreateError(FileName, error);
    // The creation time stays the file system's: no call can set it.
    WriteFileTimes(FileName, Get_AccessTime(), Get_WriteTime());
    return true;
}

bool TXMLFile::DecodeToStream(QIODevice* Stream)
{
    if (!Stream)
        return false;
    Stream->write(DecodedData());
    return true;
}

// A node without a parent is left alone.
void TXMLFile::Delete()
{
    if (TXMLNode* parent = ParentNode())
        parent->DeleteChild(this);
}

QString TXMLFile::SafeFileName()
{
    const QString name = Get_FileName();
    // Both separators count whatever the platform: for "a/b\c.txt" the positions are 1 and 3, and
    // the name starts at 4. With neither, both searches give -1 and the whole name is kept; a name
    // ending in a separator gives an empty one.
    const qsizetype slash = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
    const QString bare = name.mid(slash + 1);
    return bare == u"." || bare == u".." ? QString() : bare;
}

TXMLFile* TXMLFileList::FindByFileName(const QString& FileName) const
{
    for (int i = 0; i < Count(); ++i)
        if (TXMLFile* file = Get_Item(i); file->Get_FileName().compare(FileName, Qt::CaseInsensitive) == 0)
            return file;
    return nullptr;
}

TXMLFile* TXMLFileList::FindByID(const QString& ID) const
{
    for (int i = 0; i < Count(); ++i)
        if (TXMLFile* file = Get_Item(i); file->Get_ID().compare(ID, Qt::CaseInsensitive) == 0)
            return file;
    return nullptr;
}

// A directory is answered like a missing file, with no attachment, whereas a file that exists but
// cannot be opened raises.
TXMLFile* TXMLFileList::AttachFile(const QString& FileName)
{
    const QFileInfo info(FileName);
    if (!info.exists() || info.isDir())
        return nullptr;
    QFile source(FileName);
    if (!source.open(QIODevice::ReadOnly))
        throw EFOpenError(FileName, source.errorString());
    const QString name = info.fileName();
    TXMLFile* file = FindByFileName(name);

    // A document past the load cap could be saved but never opened again.
    if (TXMLDocument* document = Owner()->OwnerDocument()) {
        // A refresh replaces the old Base64 text, so its size comes off first. With a document of
        // 10000 bytes, 4000 of them old text, and a new file of 3001 bytes, the result is 10000 -
        // 4000 + 4004 = 10004.
        const qint64 replaced = file ? file->ChildNode(u"FileData")->TextBytes().size() : 0;
        const qint64 size = document->SaveToBytes().size() - replaced + Base64Length(source.size());
        if (size > TXMLDocument::MaxLoadSize())
            throw EOrvException(
                QStringLiteral("Le fichier %1 est trop volumineux pour être joint au document.").arg(name));
    }

    // Read before the content, because reading a file can itself move its access time.
    TOrvFileTimes times;
    if (!ReadFileTimes(source.handle(), times))
        throw EFOpenError(FileName, QStringLiteral("Ses dates sont illisibles."));
    const QByteArray content = source.readAll();
    // readAll reports no error of its own, so a failed read shows only as a length that differs
    // from the file's.
    if (content.size() != source.size())
        throw EFOpenError(FileName, source.errorString());

    // Must be noted before Add fills the pointer, since the identifier further down also depends
    // on it. A refresh keeps the stored spelling of the name: attaching "plan.pdf" over "Plan.PDF"
    // leaves "Plan.PDF".
    const bool added = !file;
    if (added) {
        file = Add();
        file->Set_FileName(name);
    }
    file->ChildNode(u"FileData")->SetTextBytes(content.toBase64());
    file->Set_CreatedTime(times.Created);
    file->Set_AccessTime(times.Access);
    file->Set_WriteTime(times.Write);
    file->Set_TimeStamp(FStamp.Now());
    if (added)
        file->Set_ID(FStamp.NewID());
    file->Set_Logonname(FStamp.UserName());
    return file;
}

// False means only that no attachment has the name; decoding and writing failures come out of
// SaveToFile as exceptions.
bool TXMLFileList::ExtractFile(const QString& FileName, const QString& Target) const
{
    TXMLFile* file = FindByFileName(FileName);
    return file ? file->SaveToFile(Target) : false;
}

bool TXMLFileList::RemoveFile(const QString& FileName)
{
    for (int i = Count() - 1; i >= 0; --i)
        if (Get_Item(i)->Get_FileName() == FileName) {
            // The loop ends with this deletion, so the shifted indexes are not used again.
            Delete(i);
            return true;
        }
    return false;
}

// The tag must match the one FFiles is built with, so that the items the list hands out are
// TXMLFile nodes.
TXMLNodeFactory TXMLFileContainer::FactoryFor(QStringView tag) const
{
    return tag == u"File" ? &TXMLNodeFactoryOf<TXMLFile> : IXMLFileContainer::FactoryFor(tag);
}
