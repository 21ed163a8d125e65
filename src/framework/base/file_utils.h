#pragma once

#include <QString>

class QFile;

// Full path of the running executable.
QString GetExeFileName();

// Version of this program as its build states it; "?" when the build gave none.
QString GetExeFileVersion();

// The folder part of `S` (with its trailing "/") followed by the file name
// cut before the first occurrence of its extension.
QString FileNameWithoutExt(const QString& S);

// Copies the file, replacing `Target`. The copy is written beside `Target`
// and renamed over it, so a failed copy leaves `Target` as it was.
bool CopyFileOverwrite(const QString& Source, const QString& Target);

// CopyFileOverwrite, then `Source` deleted, but only once the copy exists
// and never when `Source` and `Target` are the same file.
bool MoveFileByCopy(const QString& Source, const QString& Target);

// The lines of `Second` (when it exists) appended to those of `First` (when
// it exists) and saved as `First` (UTF-8 with BOM); `Second` is deleted
// afterwards when `DeleteSecond`. A file that exists but cannot be read, or
// a failed save, leaves both files as they were and returns false.
bool AppendTextFile(const QString& First, const QString& Second, bool DeleteSecond);

// Deletes every entry of `Folder` whose name matches `Mask` (wildcards "*"
// and "?", letter case ignored, "*.*" matching every name), hidden ones
// included. A folder is emptied and removed; a symbolic link is removed as a
// link, never followed. Failures are ignored. An empty `Folder` does nothing.
void DeleteFolderTree(const QString& Folder, const QString& Mask);

// Opens `File` (the file its name names) for reading when it is a regular
// file, without ever waiting: a device never ends (a link to /dev/zero
// reads until memory runs out) and a FIFO waits for a writer, so both are
// refused, as folders are. False with the French reason otherwise.
bool OpenRegularFileForReading(QFile& File, QString& Reason);
