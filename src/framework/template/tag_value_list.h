#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

#include <array>
#include <vector>

namespace detail
{
// A name compared without regard to letter case, hashed the same way, so
// that lookups need no lower-cased copy of the name.
struct TCaseInsensitiveKey
{
    QString Text;
    bool operator==(const TCaseInsensitiveKey& other) const;
};
size_t qHash(const TCaseInsensitiveKey& key, size_t seed = 0) noexcept;

// Room for the case-folded form of a name while it is looked up.
using TFoldBuffer = QVarLengthArray<QChar, 64>;

// The case-folded form of a name, as QString::compare(..., Qt::CaseInsensitive)
// compares names. A name that is already folded (the usual lower-case or
// digit-only ASCII name) is answered as it stands; otherwise the folded
// characters are written into buffer.
QStringView FoldedName(QStringView name, TFoldBuffer& buffer);
}  // namespace detail

// The values that template tags read and write: ordered "name=value" lines
// whose names compare without regard to case, the first line of a name
// winning. A generator sets and reads tens of thousands of values per file,
// so every lookup goes through an index, and replacing a value does not
// shift the lines after it.
class TTagValueList
{
public:
    int Count() const { return FAlive; }
    bool IsEmpty() const { return FAlive == 0; }
    void Clear();

    // Appends a line as it stands ("name=value", or a line without "=",
    // which no name finds).
    void Add(const QString& line);
    void AddStrings(const QStringList& lines);

    // Nothing when name is empty; otherwise the first line of that name is
    // removed and "name=value" is appended at the end.
    void AddText(const QString& name, const QString& value);
    // The same with the value copied in: a name that has one line keeps the
    // room of its value, so that a generator setting a figure again and
    // again allocates nothing.
    void AddCopiedText(const QString& name, QStringView value);
    // The first line of that name gets the value, or is deleted when the
    // value is empty; a new name is appended (not when the value is empty).
    void SetValues(const QString& name, const QString& value);
    // Removes the first line of that name; false when there is none.
    bool Remove(const QString& name);

    // The value of the first line of that name; false when there is none.
    // An empty name finds a line that starts with "=".
    bool Find(const QString& name, QString& value) const;
    // The same without a copy: the stored value, valid until the list
    // changes; nullptr when there is none.
    const QString* FindValue(QStringView name) const;
    bool Contains(const QString& name) const;
    QString Values(const QString& name) const;  // empty when absent

    QStringList Lines() const;
    QString Text() const;  // CR LF after every line

private:
    // A line; its place in the list is given by Previous and Next, so that
    // a line can leave its place, or move to the end, without shifting the
    // others. The slot of a removed line is taken by the next one added.
    struct TEntry
    {
        QString Name;
        QString Value;
        bool Named = false;  // the line holds "="
        int NextSame = -1;  // next line of the same name
        int Chain = -1;     // its name's chain
        int Previous = -1;
        int Next = -1;  // in the list; for a free slot, the next free slot
    };
    // The lines of one name. A chain outlives its lines (First < 0) until
    // the list is cleared, so that a name that is removed and set again, as
    // AddText does, finds its place in the index unchanged.
    // Its name is kept case-folded, once, in FKeys.
    struct TChain
    {
        int KeyStart = 0;
        int KeySize = 0;
        int First = -1;
        int Last = -1;
    };
    // A slot keeps a short folded name itself, so that most lookups read
    // one place in memory before the line they find.
    static constexpr int kShortKey = 6;
    struct TSlot
    {
        quint32 Hash = 0;
        int Chain = -1;  // -1: empty
        int KeySize = 0;
        char16_t Key[kShortKey] = {};
    };

    template <typename TValue> void Put(const QString& name, TValue value);
    void Append(TEntry entry);
    void Kill(int index);
    void Link(int index);
    void Unlink(int index);
    // The chain of a name, or -1.
    int FindChain(QStringView name) const;
    // The chain whose folded key has that hash and satisfies same(key).
    template <typename TSame> int Probe(quint32 hash, TSame same) const;
    // The chain of a name, added when the name is new.
    int ChainOf(const QString& name);
    int NewChain(const QString& name);
    void Grow();

    std::vector<TEntry> FEntries;
    std::vector<TChain> FChains;
    // The folded names of the chains, one after the other: a lookup reads
    // few places in memory.
    std::vector<char16_t> FKeys;
    // Open addressing by the hash of the folded name, linear probing.
    std::vector<TSlot> FSlots;
    // One bit per (first folded character, length) of the names stored
    // since the last clearing: most names a template asks for and that are
    // not values (commands such as MIN or TEST) are turned away without a
    // hash.
    std::array<quint64, 64> FShapes{};
    // The chains of the names set last, by the place of their characters: a
    // generator gives most names as the same shared text every time (its
    // literal names), and such a name finds its chain without a hash.
    struct TRecentName
    {
        const QChar* Data = nullptr;
        int Chain = -1;
    };
    std::array<TRecentName, 256> FRecent{};
    int FAlive = 0;
    int FFirst = -1;
    int FLast = -1;
    int FFree = -1;  // the first free slot
};
