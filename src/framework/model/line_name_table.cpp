#include "framework/model/line_name_table.h"

size_t qHash(const TOrvLineNameTable::TKey& Key, size_t Seed)
{
    if (!Key.Fold)
        return qHash(Key.Name, Seed);
    // Equal names must hash alike under the case-insensitive compare, which
    // folds whole code points: the halves of a pair are left out, every
    // other unit is folded (plainly for ASCII, the usual case).
    size_t hash = Seed;
    for (const QChar c : Key.Name) {
        const char16_t unit = c.unicode();
        if (QChar::isSurrogate(unit))
            continue;
        const char16_t folded = unit < 0x80 ? (unit >= u'A' && unit <= u'Z' ? char16_t(unit + 32) : unit)
                                            : QChar::toCaseFolded(unit);
        hash = hash * 31 + folded;
    }
    return hash;
}

bool TOrvLineNameTable::Covers(const TStringList& List) const
{
    return FIndexed && FCaseSensitive == List.CaseSensitive() && FLines.isSharedWith(List.Lines()) &&
           FLines.size() == List.Lines().size();
}

void TOrvLineNameTable::Index(const TStringList& List) const
{
    FLines = List.Lines();
    FCaseSensitive = List.CaseSensitive();
    FFirstLines.clear();
    FFirstLines.reserve(FLines.size());
    for (qsizetype i = 0; i < FLines.size(); ++i) {
        const QString& line = FLines.at(i);
        const qsizetype separator = line.indexOf(u'=');
        if (separator < 0)
            continue;
        // Kept one above the index, so that a new entry (0) is told apart.
        int& first = FFirstLines[TKey{QStringView(line).left(separator), !FCaseSensitive}];
        if (first == 0)
            first = static_cast<int>(i) + 1;
    }
    FIndexed = true;
}

int TOrvLineNameTable::IndexOfName(const TStringList& List, const QString& Name) const
{
    if (!Covers(List))
        Index(List);
    return FFirstLines.value(TKey{Name, !FCaseSensitive}, 0) - 1;
}
