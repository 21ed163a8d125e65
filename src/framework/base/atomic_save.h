#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryFile>

#include <functional>

namespace detail
{

// One save by write-temp-then-rename. The data goes into a temporary file
// beside the target, named ".<name>.orv-save-XXXXXX", which replaces the
// target in one step once it is whole: a failed or killed save leaves the
// previous file as it was. Where the file system offers unnamed files the
// temporary file has no name until it is whole, so a save killed half-way
// leaves nothing; elsewhere it leaves its temporary file behind, and the next
// save of the same file removes it. The new file keeps the permissions of
// the one it replaces.
class TAtomicSave
{
public:
    explicit TAtomicSave(const QString& target);

    // Removes what earlier saves of the target left, then creates the
    // temporary file; false, with ErrorString(), when it cannot.
    bool Open();
    // Where the data goes between Open and Commit.
    QFile& File() { return FTemporary; }
    // Called with the descriptor of the whole temporary file just before it
    // takes the target's name (to lock it, say, so that the name is never
    // free); false stops the save, the target unchanged.
    using TBeforeReplace = std::function<bool(int Handle)>;

    // Writes the data to disk and puts the file in the target's place;
    // false, the target unchanged, when that fails. Without a commit the
    // temporary file is removed.
    bool Commit(const TBeforeReplace& BeforeReplace = {});
    const QString& ErrorString() const { return FError; }

    // The names a save of `target` gives its temporary files.
    static QString TemporaryPattern(const QString& target);

private:
    bool Fail(const QString& reason);

    QString FTarget;
    QTemporaryFile FTemporary;
    QString FError;
};

}  // namespace detail
