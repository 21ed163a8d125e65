#pragma once

#include "simulation/project/input_expand_file.h"

#include <QHash>

#include <vector>

// An EnergyPlus input text (IDF): one block per object. An object whose
// class stands on its own line ("Zone,") is indexed as "class=name", its
// name taken from its first field when that field's comment names it
// ("!- Name"), else "??Name" and the object's number; an object on one line
// ("Version,8.9;") is indexed by its class alone. An "=" in a class or name
// is indexed as "~". Value names are the field comments, written in double
// quotes; a field without comment is named "Zitem". A deleted object is
// commented out with "!XXX".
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
    // when one is given; -1 when none. The names are hashed once per state
    // of the index, so that editors looking up many objects of a large file
    // do not scan it each time.
    int FindObject(const QString& Name, const QString& Class = QString()) const;

private:
    // The objects by folded name, valid for one state of the index.
    mutable QHash<QString, std::vector<int>> FObjects;
    mutable int FObjectsCount = -1;
    int FIndexState = 0;
    mutable int FObjectsState = -1;
};
