/*
 * Keeps ordered "name=value" lines in a vector and finds them, whatever the letter case of the
 * name, through a hash table. Each distinct folded name has a chain that holds its first and last
 * line, and separate links give the order of the list. A lookup passes a cheap shape test before
 * it probes the table; a write first tries the chains of names set recently. Shape, hash and
 * comparison must fold alike, or a stored name would no longer be found.
 */
#include "framework/template/tag_value_list.h"

#include <algorithm>

// The result is a view either of name or of buffer, so both must outlive it. For "min" it is name
// itself; for "aBc" the loop stops at 1, "a" is copied and "bc" follows folded.
QStringView detail::FoldedName(QStringView name, TFoldBuffer& buffer)
{
    const qsizetype n = name.size();
    qsizetype i = 0;
    while (i < n) {
        const char16_t c = name[i].unicode();
        if (c >= 0x80 || (c >= u'A' && c <= u'Z'))
            break;
        ++i;
    }
    if (i == n)
        return name;
    buffer.clear();
    buffer.append(name.data(), i);
    for (; i < n; ++i) {
        const char16_t c = name[i].unicode();
        if (c < 0x80) {
            buffer.append(QChar(c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c));
            continue;
        }
        // Folded by code point, as the case-insensitive compare folds.
        if (QChar::isHighSurrogate(c) && i + 1 < n && name[i + 1].isLowSurrogate()) {
            const char32_t folded = QChar::toCaseFolded(QChar::surrogateToUcs4(c, name[i + 1].unicode()));
            if (QChar::requiresSurrogates(folded)) {
                buffer.append(QChar(QChar::highSurrogate(folded)));
                buffer.append(QChar(QChar::lowSurrogate(folded)));
            } else {
                buffer.append(QChar(char16_t(folded)));
            }
            ++i;
            continue;
        }
        buffer.append(QChar(char16_t(QChar::toCaseFolded(char32_t(c)))));
    }
    return QStringView(buffer.constData(), buffer.size());
}

namespace
{
constexpr quint32 kHashStart = 2166136261u;

quint32 HashStep(quint32 hash, char16_t c)
{
    return (hash ^ c) * 16777619u;
}

quint32 HashOfFolded(QStringView folded)
{
    quint32 hash = kHashStart;
    for (const QChar c : folded)
        hash = HashStep(hash, c.unicode());
    return hash;
}

char16_t FoldAscii(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

// The hash of an ASCII name's folded form, folded on the way; false for a
// name with other characters.
bool HashOfAscii(QStringView name, quint32& hash)
{
    quint32 h = kHashStart;
    for (const QChar qc : name) {
        const char16_t c = qc.unicode();
        if (c >= 0x80)
            return false;
        h = HashStep(h, FoldAscii(c));
    }
    hash = h;
    return true;
}

// The caller compares the lengths first: folded must hold at least name.size() characters. Only
// name is folded here, as the stored key already is.
bool SameAsciiFolded(const char16_t* folded, QStringView name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (folded[i] != FoldAscii(name[i].unicode()))
            return false;
    }
    return true;
}

// The place of a name's shape in TTagValueList::FShapes: its first
// character case-folded (those outside ASCII share one row) and its length,
// the same for every name that compares equal.
std::pair<size_t, quint64> ShapeOf(QStringView name)
{
    char16_t first = name.isEmpty() ? 0 : name[0].unicode();
    if (first >= 0x80 && !QChar::isSurrogate(first))
        first = char16_t(QChar::toCaseFolded(char32_t(first)));
    // "Min" and "MIN" both give row 109 & 63 = 45 and bit 3. Names of different shape may share a
    // row and a bit, which only costs a probe. The first character is folded before the row is
    // chosen because it may fold into ASCII: the Kelvin sign U+212A becomes "k".
    const size_t row = first >= 0x80 ? 63 : FoldAscii(first) & 63;
    // Lengths from 63 on share the last bit, since a shift by 64 or more would be undefined.
    return {row, quint64(1) << std::min<qsizetype>(name.size(), 63)};
}

// The hash of a name's folded form, folded on the way when it is ASCII.
quint32 FoldedHash(QStringView name)
{
    quint32 hash = 0;
    if (HashOfAscii(name, hash))
        return hash;
    detail::TFoldBuffer buffer;
    return HashOfFolded(detail::FoldedName(name, buffer));
}
}  // namespace

bool detail::TCaseInsensitiveKey::operator==(const TCaseInsensitiveKey& other) const
{
    if (Text.size() != other.Text.size())
        return false;
    bool ascii = true;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const char16_t a = Text[i].unicode();
        const char16_t b = other.Text[i].unicode();
        // A character outside ASCII may still fold to an ASCII one, so the decision is left to the
        // full folding below.
        if (a >= 0x80 || b >= 0x80) {
            ascii = false;
            break;
        }
        if (FoldAscii(a) != FoldAscii(b))
            return false;
    }
    if (ascii)
        return true;
    TFoldBuffer mine;
    TFoldBuffer theirs;
    return FoldedName(Text, mine) == FoldedName(other.Text, theirs);
}

size_t detail::qHash(const TCaseInsensitiveKey& key, size_t seed) noexcept
{
    return ::qHash(FoldedHash(key.Text), seed);
}

// The table must not be empty, and its size must be a power of two for the mask to work. The loop
// ends because NewChain keeps at least half of the slots empty. No slot is emptied on its own, so
// the first empty one proves that the name is absent.
template <typename TSame> int TTagValueList::Probe(quint32 hash, TSame same) const
{
    const size_t mask = FSlots.size() - 1;
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const TSlot& candidate = FSlots[slot];
        if (candidate.Chain < 0)
            return -1;
        if (candidate.Hash != hash)
            continue;
        const char16_t* key =
            candidate.KeySize <= kShortKey ? candidate.Key : FKeys.data() + FChains[candidate.Chain].KeyStart;
        if (same(QStringView(key, candidate.KeySize)))
            return candidate.Chain;
    }
}

int TTagValueList::FindChain(QStringView name) const
{
    if (FSlots.empty())
        return -1;
    const auto [row, bit] = ShapeOf(name);
    if ((FShapes[row] & bit) == 0)
        return -1;
    // The usual ASCII name is folded as it is compared, without a copy.
    quint32 hash = 0;
    if (HashOfAscii(name, hash)) {
        return Probe(hash, [name](QStringView key) {
            return key.size() == name.size() && SameAsciiFolded(key.utf16(), name);
        });
    }
    detail::TFoldBuffer buffer;
    const QStringView folded = detail::FoldedName(name, buffer);
    return Probe(HashOfFolded(folded), [folded](QStringView key) { return key == folded; });
}

int TTagValueList::ChainOf(const QString& name)
{
    TRecentName& recent =
        FRecent[((reinterpret_cast<quintptr>(name.constData()) >> 4) ^ name.size()) % FRecent.size()];
    if (recent.Data == name.constData() && recent.Chain >= 0) {
        // The place alone proves nothing (it may have been freed and used
        // again); the chain's line still holding that very text does.
        const int first = FChains[recent.Chain].First;
        if (first >= 0 && FEntries[first].Name.constData() == name.constData() &&
            FEntries[first].Name.size() == name.size())
            return recent.Chain;
    }
    int chain = FindChain(name);
    if (chain < 0)
        chain = NewChain(name);
    recent = TRecentName{name.constData(), chain};
    return chain;
}

// The name must have no chain yet, which ChainOf checks through FindChain. Probe would never reach
// a second chain of the same folded name.
int TTagValueList::NewChain(const QString& name)
{
    // Done before a slot is sought, since Grow moves the slots. With 64 slots the 33rd chain gives
    // (32 + 1) * 2 = 66 and doubles the table.
    if ((FChains.size() + 1) * 2 > FSlots.size())
        Grow();
    detail::TFoldBuffer buffer;
    const QStringView folded = detail::FoldedName(name, buffer);
    const auto [row, bit] = ShapeOf(name);
    // Without this bit FindChain would turn the name away. Kill leaves it set, as the chain stays
    // too.
    FShapes[row] |= bit;
    TChain chain;
    chain.KeyStart = static_cast<int>(FKeys.size());
    chain.KeySize = static_cast<int>(folded.size());
    for (const QChar c : folded)
        FKeys.push_back(c.unicode());
    const quint32 hash = HashOfFolded(folded);
    const int index = static_cast<int>(FChains.size());
    FChains.push_back(chain);
    const size_t mask = FSlots.size() - 1;
    size_t slot = hash & mask;
    while (FSlots[slot].Chain >= 0)
        slot = (slot + 1) & mask;
    TSlot& filled = FSlots[slot];
    filled.Hash = hash;
    filled.Chain = index;
    filled.KeySize = chain.KeySize;
    if (chain.KeySize <= kShortKey)
        std::copy(folded.utf16(), folded.utf16() + folded.size(), filled.Key);
    return index;
}

// Starts at 64 slots and doubles, so the size remains a power of two. Slots are placed again by
// their stored hash, without folding a name, and chain numbers do not change, so the lines and
// FRecent stay valid.
void TTagValueList::Grow()
{
    std::vector<TSlot> old(std::max<size_t>(64, FSlots.size() * 2));
    old.swap(FSlots);
    const size_t mask = FSlots.size() - 1;
    for (const TSlot& moved : old) {
        if (moved.Chain < 0)
            continue;
        size_t slot = moved.Hash & mask;
        while (FSlots[slot].Chain >= 0)
            slot = (slot + 1) & mask;
        FSlots[slot] = moved;
    }
}

void TTagValueList::Clear()
{
    // The room stays: a generator clears its values and sets as many again
    // for the next file.
    FEntries.clear();
    FChains.clear();
    FKeys.clear();
    std::fill(FSlots.begin(), FSlots.end(), TSlot{});
    FShapes.fill(0);
    // Chain numbers start again at 0, so a remembered one would point past FChains or to another
    // name.
    FRecent.fill(TRecentName{});
    FAlive = 0;
    FFirst = FLast = FFree = -1;
}

void TTagValueList::Add(const QString& line)
{
    TEntry entry;
    // The first "=" divides: "a=b=c" gives the name "a" and the value "b=c", and "=x" an empty
    // name that is still Named. Earlier lines of the same name stay, unlike in Put.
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

// The line must not be in the list, as its old links are overwritten without mending its
// neighbours.
void TTagValueList::Link(int index)
{
    TEntry& entry = FEntries[index];
    entry.Previous = FLast;
    entry.Next = -1;
    if (FLast >= 0)
        FEntries[FLast].Next = index;
    else
        FFirst = index;
    FLast = index;
}

void TTagValueList::Unlink(int index)
{
    const TEntry& entry = FEntries[index];
    if (entry.Previous >= 0)
        FEntries[entry.Previous].Next = entry.Next;
    else
        FFirst = entry.Next;
    if (entry.Next >= 0)
        FEntries[entry.Next].Previous = entry.Previous;
    else
        FLast = entry.Previous;
}

void TTagValueList::Append(TEntry entry)
{
    int index = FFree;
    if (index >= 0) {
        // A free slot keeps the next free one in Next, read here before the new line overwrites
        // it.
        FFree = FEntries[index].Next;
    } else {
        index = static_cast<int>(FEntries.size());
        FEntries.emplace_back();
    }
    if (entry.Named) {
        if (entry.Chain < 0)
            entry.Chain = ChainOf(entry.Name);
        TChain& chain = FChains[entry.Chain];
        if (chain.First < 0)
            chain.First = index;
        else
            FEntries[chain.Last].NextSame = index;
        chain.Last = index;
    }
    entry.NextSame = -1;
    FEntries[index] = std::move(entry);
    // Comes after the assignment, which would wipe the links set here.
    Link(index);
    ++FAlive;
}

// Only the first line of a name is ever removed.
void TTagValueList::Kill(int index)
{
    TEntry& entry = FEntries[index];
    if (entry.Named) {
        TChain& chain = FChains[entry.Chain];
        // The next line of the name, if there is one, now answers lookups. Killing a later line
        // this way would cut off those before it.
        chain.First = entry.NextSame;
        if (chain.First < 0)
            chain.Last = -1;
    }
    Unlink(index);
    entry.Name.clear();
    entry.Value.clear();
    // Unlink has read Next by now, so the field can serve the list of free slots.
    entry.Next = FFree;
    FFree = index;
    --FAlive;
}

namespace
{
void StoreValue(QString& stored, const QString& value)
{
    stored = value;
}

// Copied into the room the stored value has when it is its own.
void StoreValue(QString& stored, QStringView value)
{
    // Writing to a shared string would copy it first, and one with too little room would be
    // reallocated, so both take a new string. Otherwise resize stays within the capacity: a value
    // with room for "100" takes "99" without allocating.
    if (!stored.isDetached() || stored.capacity() < value.size()) {
        stored = value.toString();
        return;
    }
    stored.resize(value.size());
    std::copy(value.begin(), value.end(), stored.data());
}

QString ValueText(const QString& value)
{
    return value;
}

QString ValueText(QStringView value)
{
    return value.toString();
}
}  // namespace

template <typename TValue> void TTagValueList::Put(const QString& name, TValue value)
{
    if (name.isEmpty())
        return;
    // The name is hashed once: the line it replaces and the new one share
    // their chain.
    const int chain = ChainOf(name);
    const int first = FChains[chain].First;
    if (first >= 0 && first == FChains[chain].Last) {
        // The only line of its name takes the new text and moves to the end.
        TEntry& entry = FEntries[first];
        // A name given again as the same shared text is left as it is.
        if (entry.Name.constData() != name.constData() || entry.Name.size() != name.size())
            entry.Name = name;
        StoreValue(entry.Value, value);
        if (first != FLast) {
            Unlink(first);
            Link(first);
        }
        return;
    }
    // With several lines the first goes and the rest stay: "a=1", "a=2" and a new value 3 give
    // "a=2", "a=3", and lookups then answer 2.
    if (first >= 0)
        Kill(first);
    TEntry entry{name, ValueText(value), true};
    entry.Chain = chain;
    Append(std::move(entry));
}

void TTagValueList::AddText(const QString& name, const QString& value)
{
    Put(name, value);
}

void TTagValueList::AddCopiedText(const QString& name, QStringView value)
{
    Put(name, value);
}

void TTagValueList::SetValues(const QString& name, const QString& value)
{
    // FindChain, not ChainOf, so that clearing an unknown name adds nothing to the index.
    const int chain = FindChain(name);
    const int first = chain < 0 ? -1 : FChains[chain].First;
    if (first < 0) {
        // An empty name is accepted here, unlike in Put, and gives a line "=value".
        if (!value.isEmpty())
            Append(TEntry{name, value, true});
        return;
    }
    if (value.isEmpty()) {
        Kill(first);
    } else {
        FEntries[first].Value = value;
    }
}

bool TTagValueList::Remove(const QString& name)
{
    const int chain = FindChain(name);
    if (chain < 0 || FChains[chain].First < 0)
        return false;
    Kill(FChains[chain].First);
    return true;
}

bool TTagValueList::Find(const QString& name, QString& value) const
{
    const QString* found = FindValue(name);
    if (!found)
        return false;
    value = *found;
    return true;
}

const QString* TTagValueList::FindValue(QStringView name) const
{
    const int chain = FindChain(name);
    // A chain without lines (First is -1) counts as absent, like an unknown name.
    const int first = chain < 0 ? -1 : FChains[chain].First;
    return first < 0 ? nullptr : &FEntries[first].Value;
}

bool TTagValueList::Contains(const QString& name) const
{
    return FindValue(name) != nullptr;
}

QString TTagValueList::Values(const QString& name) const
{
    QString value;
    // Find leaves value alone when it fails, so an absent name looks like a stored empty value;
    // Contains tells them apart.
    Find(name, value);
    return value;
}

QStringList TTagValueList::Lines() const
{
    QStringList lines;
    lines.reserve(FAlive);
    // Follows the links, since the order in FEntries is lost once slots are reused or lines move.
    for (int i = FFirst; i >= 0; i = FEntries[i].Next) {
        const TEntry& entry = FEntries[i];
        lines.append(entry.Named ? entry.Name + u'=' + entry.Value : entry.Value);
    }
    return lines;
}

QString TTagValueList::Text() const
{
    qsizetype size = 0;
    // The 3 covers "=", CR and LF; a line without "=" needs one less, so the reserve is never too
    // small.
    for (int i = FFirst; i >= 0; i = FEntries[i].Next)
        size += FEntries[i].Name.size() + FEntries[i].Value.size() + 3;
    QString text;
    text.reserve(size);
    for (int i = FFirst; i >= 0; i = FEntries[i].Next) {
        const TEntry& entry = FEntries[i];
        if (entry.Named) {
            text += entry.Name;
            text += u'=';
        }
        text += entry.Value;
        text += QLatin1String("\r\n");
    }
    return text;
}
