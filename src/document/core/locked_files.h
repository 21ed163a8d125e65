#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

// The project files this program holds open, each locked against writers
// and lockers of other processes (and of other open files in this one).
//
// The lock is an open-file-description write lock on the whole file: unlike
// a classic POSIX record lock it belongs to the descriptor we keep, so it
// survives any other descriptor of the same file being closed. Locks are
// advisory: they bind every program that asks, which is this program in
// other instances; a program that asks nothing is not stopped.
//
// Names compare as canonical paths, so two spellings of one file are one
// entry.
class TOrvLockedFiles
{
public:
    TOrvLockedFiles() = default;
    ~TOrvLockedFiles();  // releases every lock still held
    TOrvLockedFiles(const TOrvLockedFiles&) = delete;
    TOrvLockedFiles& operator=(const TOrvLockedFiles&) = delete;

    // False, nothing kept, when the name is held already or the lock cannot
    // be taken (missing file, no write access, locked elsewhere, not a
    // regular file).
    bool LockFile(const QString& fileName);
    // False when the name is not held.
    bool UnlockFile(const QString& fileName);
    // Held here, or locked by another open file. A missing file is not in
    // use: whoever opens it then meets the file error.
    bool IsFileInUse(const QString& fileName) const;

    // Replaces the file with `bytes` (write-temp-then-rename) and holds the
    // new file: its lock is taken before it takes the name, so the name is
    // never free to another instance, and the lock on the file it replaced
    // goes only then. False, with the reason, when the save fails: the old
    // file is left whole and stays held as it was.
    bool SaveAndHold(const QString& fileName, const QByteArray& bytes, QString& error);

    int Count() const { return static_cast<int>(FEntries.size()); }
    // Releases every lock held.
    void Clear();

private:
    struct Entry
    {
        QString Name;
        int Handle = -1;
    };
    int IndexOf(const QString& canonicalName) const;

    std::vector<Entry> FEntries;
};

// The program-wide list.
TOrvLockedFiles& OrvLockedFiles();

// The free functions over that list.
bool LockFile(const QString& fileName);
bool UnlockFile(const QString& fileName);
bool IsFileInUse(const QString& fileName);
bool SaveAndHoldFile(const QString& fileName, const QByteArray& bytes, QString& error);
