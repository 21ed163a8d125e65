/*
 * Unpacks one zip entry into memory in 64 KB pieces, testing the limit first against the stated
 * size and then against the bytes really produced.
 */
#include "framework/base/zip_entry.h"

#include <QScopeGuard>

TZipEntryRead ReadZipEntry(zip_t* Archive, zip_uint64_t Index, qint64 MaxBytes, QByteArray& Bytes)
{
    Bytes.clear();
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(Archive, Index, 0, &stat) != 0)
        return TZipEntryRead::zerDamaged;
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > zip_uint64_t(MaxBytes))
        return TZipEntryRead::zerTooLarge;
    zip_file_t* entry = zip_fopen_index(Archive, Index, 0);
    if (entry == nullptr)
        return TZipEntryRead::zerDamaged;
    const auto closeEntry = qScopeGuard([entry] { zip_fclose(entry); });
    char buffer[65536];
    zip_int64_t read = 0;
    while ((read = zip_fread(entry, buffer, sizeof buffer)) > 0) {
        // Tested before appending, so Bytes never grows past MaxBytes, while an entry of exactly
        // MaxBytes still passes; this also covers entries that state no size.
        if (Bytes.size() + read > MaxBytes) {
            Bytes.clear();
            return TZipEntryRead::zerTooLarge;
        }
        Bytes.append(buffer, qsizetype(read));
    }
    if (read < 0) {
        Bytes.clear();
        return TZipEntryRead::zerDamaged;
    }
    return TZipEntryRead::zerRead;
}
