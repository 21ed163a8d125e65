#pragma once

#include "simulation/project/input_expand_file.h"

#include <QHash>

#include <vector>

namespace detail
{
// An object met by the scan of an IDF text.
struct TIdfObject;
}  // namespace detail

// An EnergyPlus input text (IDF): one block per object. An object whose
// class stands on its own line ("Zone,") is indexed as "class=name", its
// name taken from its first field when that field's comment names it
// ("!- Name"), else "??Name" and the object's number; an object on one line
// ("Version,8.9;") is indexed by its class alone. An "=" in a class or name
// is indexed as "~". Value names are the field comments, written in double
// quotes; a field without comment is named "Zitem". A deleted object is
// commented out with "!XXX". Indexed again after edits (extract), the file
// scans only the objects around the lines changed since its last indexing:
// an expanded input of many thousand objects is indexed again after each
// pass of edits.
class TOrvEplusExpandFile : public TOrvInputExpandFile
{
public:
    explicit TOrvEplusExpandFile(TOrvCustomCalculation* cCalculation);
    TOrvEplusExpandFile(TOrvCustomCalculation* cCalculation, const TStringList& cStrings);

    using TOrvCustomExpandFile::extract;

    // The file's lines as they stand.
    const TStringList& Lines() const { return slFile; }
    // The blocks of one object class (letter case ignored), in file order.
    std::vector<int> BlocksOfClass(const QString& Class) const;

    // With a building: its results folder + "in" + the calculation's input
    // file extension.
    QString GetFileName() const override;
    // The object gets the name Title in the index and in its first field,
    // whose comment stays; nothing for an object on one line.
    void SetBlockTitle(int index, const QString& Title) override;
    // A field line as "\"comment\"=value"; blank lines and comment lines
    // stay as they are.
    QString CleanLine(const QString& line) const override;
    // The object's class is the block title: a head on its own line is not
    // a value line; an object on one line is its own value line.
    int ReadBlockHead(const QString& line) override;
    // The class and one line per field, its comment aligned after it.
    TStringList BlockLines(bool Continued) const override;
    void extract() override;
    // With a title, the entry Blkname=TitleName; without, the first object
    // of class Blkname, else the one-line object Blkname.
    int FindBlock(const QString& Blkname, const QString& TitleName) const override;
    // The text after the first "]" of the first field's comment, trimmed.
    QString GetInfoBlok() const override;

    // The first indexed object of that name (case ignored), of class Class
    // when one is given; -1 when none. The names are hashed and the hash
    // kept with the index, so that editors looking up many objects of a
    // large file do not scan it each time.
    int FindObject(const QString& Name, const QString& Class = QString()) const;

private:
    // The whole index built anew.
    void IndexAll();
    // Only the objects around the changed lines scanned again: the scan
    // stops at the first object, past the changes, that begins where an
    // object of the index began, from which on the index still holds.
    void IndexAgain(const std::vector<TExpandFileLines::TRange>& Ranges);
    // Count entries from First replaced by the objects, the numbers of the
    // unnamed objects after them and the hash kept.
    void Splice(int First, int Count, const std::vector<detail::TIdfObject>& Objects);
    QString EntryOf(const detail::TIdfObject& Object, int Index) const;
    void Hash(int Index) const;
    void Unhash(int Index) const;

    // The folded names of the objects and the first lines of the objects of
    // each name, ascending; FObjectsCount entries of the index hashed, -1
    // when the hash is to be made anew.
    mutable QHash<QString, std::vector<int>> FObjects;
    mutable int FObjectsCount = -1;
    // The entries of unnamed objects, ascending.
    std::vector<int> FUnnamed;
    // The entries the last indexing made, -1 before any.
    int FIndexedCount = -1;
    // The head line the lines end after, without a field yet; -1 for none.
    int FOpenHead = -1;
};
