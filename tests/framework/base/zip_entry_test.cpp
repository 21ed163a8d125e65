/*
 * Checks the reading of one archive entry under a byte limit. The helpers build a real one-entry
 * archive through a temporary file, optionally rewrite the size it states, and open the bytes from
 * memory for ReadZipEntry.
 */
#include "framework/base/zip_entry.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// An archive of one entry "e" holding `Content`, compressed.
QByteArray ZipOf(const QByteArray& Content)
{
    QTemporaryDir folder;
    const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("a.zip")));
    int error = 0;
    zip_t* archive = zip_open(path.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    // The last argument 0 leaves the buffer with the caller, so Content must live until zip_close,
    // which reads it.
    zip_source_t* source = zip_source_buffer(archive, Content.constData(), zip_uint64_t(Content.size()), 0);
    zip_file_add(archive, "e", source, 0);
    // Closing is what writes the archive to disk, so the file can be read back only after it.
    zip_close(archive);
    QFile file(QString::fromLocal8Bit(path));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The entry's uncompressed size as both of its headers state it.
QByteArray WithStatedSize(QByteArray Zip, quint32 Size)
{
    const auto put = [&](qsizetype At) {
        // Zip headers store numbers low byte first: 10 becomes 0A 00 00 00.
        for (int i = 0; i < 4; ++i)
            Zip[At + i] = char((Size >> (8 * i)) & 0xFF);
    };
    // The uncompressed size lies 22 bytes into the local header and 24 into the central directory
    // record.
    put(Zip.indexOf("PK\x03\x04") + 22);
    put(Zip.indexOf("PK\x01\x02") + 24);
    return Zip;
}

TZipEntryRead Read(const QByteArray& Zip, qint64 MaxBytes, QByteArray& Bytes)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(Zip.constData(), zip_uint64_t(Zip.size()), 0, &error);
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    EXPECT_NE(archive, nullptr);
    if (archive == nullptr) {
        // An opened archive takes over the source; after a failed open it still belongs to the
        // caller.
        zip_source_free(source);
        return TZipEntryRead::zerDamaged;
    }
    const TZipEntryRead result = ReadZipEntry(archive, 0, MaxBytes, Bytes);
    zip_discard(archive);
    return result;
}

TEST(ZipEntry, AnEntryWithinTheLimitIsReadWhole)
{
    QByteArray bytes = "old";
    // The limit is inclusive: three bytes fit a limit of 3.
    EXPECT_EQ(Read(ZipOf("abc"), 3, bytes), TZipEntryRead::zerRead);
    EXPECT_EQ(bytes, "abc");
}

TEST(ZipEntry, AnEntryPastTheLimitIsRefusedUnread)
{
    QByteArray bytes = "old";
    EXPECT_EQ(Read(ZipOf("abcd"), 3, bytes), TZipEntryRead::zerTooLarge);
    // A refusal empties the buffer instead of leaving the earlier "old".
    EXPECT_TRUE(bytes.isEmpty());
}

TEST(ZipEntry, AnEntryThatUnpacksPastItsStatedSizeIsNotKept)
{
    // A megabyte that says it is ten bytes.
    const QByteArray zip = WithStatedSize(ZipOf(QByteArray(1024 * 1024, 'x')), 10);
    QByteArray bytes;
    // The stated 10 bytes pass the limit of 100, so the excess shows up during unpacking; which
    // refusal is given is left open.
    EXPECT_NE(Read(zip, 100, bytes), TZipEntryRead::zerRead);
    EXPECT_TRUE(bytes.isEmpty());
}

}  // namespace
