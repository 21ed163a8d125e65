#pragma once

#include "framework/base/string_list.h"

#include <QHash>
#include <QStringList>
#include <QStringView>

// The first line of each name in a list of name=value lines, for a reader
// that looks up many names of an unchanged list (the fields of an object
// read from its stored lines): one pass over the lines, then each look-up
// costs a hash. It answers what TStringList::IndexOfName answers. It keeps a
// shared copy of the lines it indexed: any change of the list then makes
// the list copy its lines away from that copy, so a changed list is told
// apart from the indexed one and is indexed again at the next look-up.
class TOrvLineNameTable
{
public:
    int IndexOfName(const TStringList& List, const QString& Name) const;

private:
    // A name viewed in the kept lines, which do not change under it.
    struct TKey
    {
        QStringView Name;
        bool Fold = true;
        bool operator==(const TKey& Other) const
        {
            // Names are mostly looked up as they were written: the plain
            // compare first.
            return Name == Other.Name || (Fold && Name.compare(Other.Name, Qt::CaseInsensitive) == 0);
        }
    };
    friend size_t qHash(const TKey& Key, size_t Seed);

    bool Covers(const TStringList& List) const;
    void Index(const TStringList& List) const;

    mutable QStringList FLines;  // the lines indexed, shared with the list while it is unchanged
    mutable bool FIndexed = false;
    mutable bool FCaseSensitive = false;
    mutable QHash<TKey, int> FFirstLines;  // name -> index of its first line
};
