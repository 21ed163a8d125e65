#pragma once

#include <QByteArray>

#include <zip.h>

// How reading an entry of a zip archive ended.
enum class TZipEntryRead
{
    zerRead,
    zerTooLarge,
    zerDamaged,
};

// Reads entry `index` of an open archive whole into `Bytes`. A few
// kilobytes of archive can unpack to gigabytes, so an entry whose stated
// size passes `MaxBytes` is refused unread, and one that unpacks past it is
// refused as soon as it does. `Bytes` is emptied unless the entry is read.
TZipEntryRead ReadZipEntry(zip_t* Archive, zip_uint64_t Index, qint64 MaxBytes, QByteArray& Bytes);
