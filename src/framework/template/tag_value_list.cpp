#include "framework/template/tag_value_list.h"

size_t detail::qHash(const TCaseInsensitiveKey& key, size_t seed) noexcept
{
    size_t hash = seed ^ 0x9e3779b97f4a7c15ULL;
    for (const QChar c : key.Text)
        hash = (hash ^ c.toCaseFolded().unicode()) * 0x100000001b3ULL;
    return hash;
}

void TTagValueList::Clear()
{
    FEntries.clear();
    FIndex.clear();
    FAlive = 0;
}

void TTagValueList::Add(const QString& line)
{
    TEntry entry;
    const int eq = line.indexOf(u'=');
    if (eq >= 0) {
        entry.Name = line.left(eq);
        entry.Value = line.mid(eq + 1);
        entry.Named = true;
    } else {
        entry.Value = line;
    }
    Append(std::move(entry));
}

void TTagValueList::AddStrings(const QStringList& lines)
{
    for (const QString& line : lines)
        Add(line);
}

void TTagValueList::Append(TEntry entry)
{
    const int index = static_cast<int>(FEntries.size());
    if (entry.Named) {
        TChain& chain = FIndex[detail::TCaseInsensitiveKey{entry.Name}];
        if (chain.First < 0)
            chain.First = index;
        else
            FEntries[chain.Last].NextSame = index;
        chain.Last = index;
    }
    FEntries.push_back(std::move(entry));
    ++FAlive;
}

void TTagValueList::Kill(int index)
{
    TEntry& entry = FEntries[index];
    const auto it = FIndex.find(detail::TCaseInsensitiveKey{entry.Name});
    if (entry.NextSame < 0)
        FIndex.erase(it);
    else
        it->First = entry.NextSame;
    entry.Alive = false;
    entry.Name.clear();
    entry.Value.clear();
    --FAlive;
}

// Removed lines stay as holes until they outnumber the live ones.
void TTagValueList::CompactIfSparse()
{
    const int dead = static_cast<int>(FEntries.size()) - FAlive;
    if (dead < 64 || dead < FAlive)
        return;
    std::vector<TEntry> entries;
    entries.swap(FEntries);
    FIndex.clear();
    FAlive = 0;
    FEntries.reserve(entries.size() - dead);
    for (TEntry& entry : entries) {
        if (entry.Alive) {
            entry.NextSame = -1;
            Append(std::move(entry));
        }
    }
}

void TTagValueList::AddText(const QString& name, const QString& value)
{
    if (name.isEmpty())
        return;
    Remove(name);
    Append(TEntry{name, value, true});
}

void TTagValueList::SetValues(const QString& name, const QString& value)
{
    const auto it = FIndex.constFind(detail::TCaseInsensitiveKey{name});
    if (it == FIndex.cend()) {
        if (!value.isEmpty())
            Append(TEntry{name, value, true});
        return;
    }
    if (value.isEmpty()) {
        Kill(it->First);
        CompactIfSparse();
    } else {
        FEntries[it->First].Value = value;
    }
}

bool TTagValueList::Remove(const QString& name)
{
    const auto it = FIndex.constFind(detail::TCaseInsensitiveKey{name});
    if (it == FIndex.cend())
        return false;
    Kill(it->First);
    CompactIfSparse();
    return true;
}

bool TTagValueList::Find(const QString& name, QString& value) const
{
    const auto it = FIndex.constFind(detail::TCaseInsensitiveKey{name});
    if (it == FIndex.cend())
        return false;
    value = FEntries[it->First].Value;
    return true;
}

bool TTagValueList::Contains(const QString& name) const
{
    return FIndex.contains(detail::TCaseInsensitiveKey{name});
}

QString TTagValueList::Values(const QString& name) const
{
    QString value;
    Find(name, value);
    return value;
}

QStringList TTagValueList::Lines() const
{
    QStringList lines;
    lines.reserve(FAlive);
    for (const TEntry& entry : FEntries) {
        if (entry.Alive)
            lines.append(entry.Named ? entry.Name + u'=' + entry.Value : entry.Value);
    }
    return lines;
}

QString TTagValueList::Text() const
{
    QString text;
    for (const TEntry& entry : FEntries) {
        if (!entry.Alive)
            continue;
        if (entry.Named) {
            text += entry.Name;
            text += u'=';
        }
        text += entry.Value;
        text += QLatin1String("\r\n");
    }
    return text;
}
