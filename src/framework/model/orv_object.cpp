/*
 * Runs and lists trees of calculation objects: a list of lists calls its enabled lists, and each
 * list calls its enabled items, in index order. Whether a list is enabled is worked out from its
 * items, so disabling the last enabled item takes the whole list out of both passes. Listings
 * depend on a shared level in the variable list: an item's Vlist is expected to leave it raised
 * for the caller to lower, while a list lowers its own. Titles fall back to the run-time class
 * name, and tags are built from Tag0 through a small cache per thread.
 */
#include "framework/model/orv_object.h"

#include "framework/model/var_list.h"

#include <QRegularExpression>

#include <cxxabi.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <typeinfo>

namespace
{

// A template's name with its first argument only: the item type says what a
// typed list holds, its further arguments are plumbing.
QString FirstTemplateArguments(const QString& name)
{
    // "TList<TZone,TBase<TZone>>" becomes "TList<TZone>": the comma at depth 1 starts the
    // skipping, the inner brackets go to depth 2 and back, and the last ">" ends it.
    QString result;
    int depth = 0;
    int skipFrom = -1;  // depth of the argument list being skipped
    for (const QChar c : name) {
        if (c == u'<') {
            ++depth;
        } else if (c == u'>') {
            --depth;
            // Tested before the append below, so the bracket that closes the skipped list is
            // itself kept.
            if (skipFrom >= 0 && depth < skipFrom)
                skipFrom = -1;
        } else if (c == u',' && skipFrom < 0) {
            skipFrom = depth;
        }
        if (skipFrom < 0 && c != u' ')
            result += c;
    }
    return result;
}

// The unqualified name of a class as its declaration writes it; a template
// shows its first argument, unqualified too ("TOrvObjectListOf<TZone>").
QString ClassNameOf(const std::type_info& type)
{
    int status = 0;
    // The demangler allocates the text with malloc, hence the free below, which accepts null. When
    // demangling fails, the raw type name is used instead.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    QString name = QString::fromLatin1(status == 0 && demangled ? demangled : type.name());
    std::free(demangled);
    // Every qualifier goes, inside template arguments too: "a::TList<b::TZone>" becomes
    // "TList<TZone>". Being static, the pattern is built once.
    static const QRegularExpression scope(QStringLiteral(R"((\(anonymous namespace\)|\w+)::)"));
    return FirstTemplateArguments(name.remove(scope));
}

QString TitleOrClassName(const QString& title, const std::type_info& type)
{
    return title.isEmpty() ? ClassNameOf(type) : title;
}

// The tags made of a Tag0, for objects and lists. Thousands of them are made
// per project from a handful of Tag0s: the tags of the last few are kept
// and shared rather than made again for each.
struct TMadeTags
{
    QString Tag0;
    QString Tag;        // Tag0 and "_"
    QString Tag0Lower;  // Tag0 in small letters
    QString TagLower;   // Tag in small letters
};

// Tag0 is not empty.
TMadeTags MadeTags(const QString& Tag0)
{
    // Each thread has its own cache, so no lock is needed. Unused slots hold an empty Tag0, which
    // an empty argument would match; both InitTags methods handle that case before calling here.
    thread_local std::array<TMadeTags, 8> recent;
    thread_local std::size_t next = 0;
    for (const TMadeTags& tags : recent)
        if (tags.Tag0 == Tag0)
            return tags;
    const QString tag = Tag0 + u'_';
    // Slots are refilled in turn: the ninth different Tag0 replaces the first, even if that one
    // was used a moment ago.
    TMadeTags& made = recent[next++ % recent.size()];
    made = {Tag0, tag, Tag0.toLower(), tag.toLower()};
    return made;
}

} // namespace

QString TOrvClassVersion::GetVersion() const
{
    // ID 3, major 1, minor 2 give "3:1.2"; with ID 0 the text is "1.2".
    const QString id = FID != 0 ? QStringLiteral("%1:").arg(FID) : QString();
    return id + QStringLiteral("%1.%2").arg(FMajor).arg(FMinor);
}

TOrvObject0::TOrvObject0(const QString& cTitle) : FObjectTitle(cTitle)
{
}

QString TOrvObject0::ClassName() const
{
    // The class is polymorphic, so typeid gives the run-time type. Called from a constructor or
    // destructor, it gives the class whose constructor or destructor is running.
    return ClassNameOf(typeid(*this));
}

QString TOrvObject0::ObjectTitle() const
{
    return TitleOrClassName(FObjectTitle, typeid(*this));
}

void TOrvObject0::Vlist(TOrvvarList& sl)
{
    sl.AddNode(ClassName());
    sl.DecLevel(1);
}

void TOrvObject0::ListAndLower(TOrvvarList& sl)
{
    // A virtual call, so the override of the actual class is listed.
    Vlist(sl);
    sl.DecLevel(1);
}

TOrvObject::TOrvObject() : TOrvObject(QString(), QString())
{
}

TOrvObject::TOrvObject(const QString& cTag0) : TOrvObject(QString(), cTag0)
{
}

TOrvObject::TOrvObject(const QString& cObjectTitle, const QString& cTag0)
    : TOrvObject0(cObjectTitle)
{
    InitTags(cTag0, true);
}

void TOrvObject::InitTags(const QString& cTag0, bool LogicTag)
{
    FTag0 = cTag0;
    if (cTag0.isEmpty()) {
        FTag.clear();
        FTagLogic.clear();
        return;
    }
    const TMadeTags tags = MadeTags(cTag0);
    FTag = tags.Tag;
    // For Tag0 "Zone" the tag is "Zone_" and the logic tag "zone_", or "zone" when LogicTag is
    // false.
    FTagLogic = LogicTag ? tags.TagLower : tags.Tag0Lower;
}

void TOrvObject::Vlist(TOrvvarList& sl, const QString& cName)
{
    sl.AddNodeAndTitle(cName);
    if (cName != ClassName())
        sl.addFmt(QStringLiteral("ClassName"), ClassName());
    sl.addFmt(QStringLiteral("Enabled"), GetEnabled(), false);
    sl.SetGoSort(true);
    sl.addFmt(QStringLiteral("Tag0"), GetTag0());
    sl.addFmt(QStringLiteral("Tag"), GetTag());
    sl.addFmt(QStringLiteral("TagLogic"), GetTagLogic());
}

TOrvObjectOfList::TOrvObjectOfList(TOrvObjectList* cList) : FList(cList)
{
}

TOrvObjectOfList::TOrvObjectOfList(TOrvObjectList* cList, const QString& cObjectTitle,
                                   const QString& cTag0)
    : TOrvObject(cObjectTitle, cTag0), FList(cList)
{
}

int TOrvObjectOfList::GetRefNo() const
{
    // A linear search at each call, so the number follows removals and sorting. A number given to
    // SetRefNo is read only when there is no list.
    return FList ? FList->IndexOf(this) : FrefNo;
}

void TOrvObjectOfList::Vlist(TOrvvarList& sl)
{
    sl.AddNodeAndTitle(ObjectTitle());
    sl.addFmt(QStringLiteral("ClassName"), ClassName());
    sl.addFmt(QStringLiteral("Enabled"), GetEnabled(), false);
    sl.SetGoSort(true);
}

TOrvObjectList::TOrvObjectList(TOwnership cOwnership)
    : TOrvObjectList(cOwnership, QString(), QString(), nullptr)
{
}

TOrvObjectList::TOrvObjectList(TOwnership cOwnership, const QString& cTag0)
    : TOrvObjectList(cOwnership, QString(), cTag0, nullptr)
{
}

TOrvObjectList::TOrvObjectList(TOwnership cOwnership, TOrvObjectListList* cList)
    : TOrvObjectList(cOwnership, QString(), QString(), cList)
{
}

TOrvObjectList::TOrvObjectList(TOwnership cOwnership, const QString& cObjectTitle, const QString& cTag0,
                               TOrvObjectListList* cList)
    : FObjectTitle(cObjectTitle), FList(cList), FOwnership(cOwnership)
{
    InitTags(cTag0);
}

TOrvObjectList::~TOrvObjectList()
{
    // Frees the items of an owning list; a view merely forgets its pointers.
    Clear();
}

QString TOrvObjectList::ClassName() const
{
    return ClassNameOf(typeid(*this));
}

int TOrvObjectList::AddItem(TOrvObject0* item)
{
    FItems.push_back(item);
    return Count() - 1;
}

int TOrvObjectList::IndexOf(const TOrvObject0* item) const
{
    const auto found = std::find(FItems.begin(), FItems.end(), item);
    return found == FItems.end() ? -1 : static_cast<int>(found - FItems.begin());
}

void TOrvObjectList::Delete(int index)
{
    // A bad index throws here, before the list has changed.
    TOrvObject0* item = FItems.at(static_cast<std::size_t>(index));
    // The item leaves the list before it is freed, so a destructor that searches the list no
    // longer finds it.
    FItems.erase(FItems.begin() + index);
    ++FRemovals;
    if (OwnsObjects())
        delete item;
}

void TOrvObjectList::Clear()
{
    std::vector<TOrvObject0*> items;
    // The list is already empty while the items are freed, so a destructor that looks at it meets
    // no dangling pointer.
    items.swap(FItems);
    ++FRemovals;
    if (OwnsObjects())
        for (TOrvObject0* item : items)
            delete item;
}

void TOrvObjectList::SortItems(const std::function<bool(const TOrvObject0*, const TOrvObject0*)>& Less)
{
    std::stable_sort(FItems.begin(), FItems.end(), Less);
    ++FRemovals;
}

TOrvObject0* TOrvObjectList::GetItem(int Index) const
{
    return FItems.at(static_cast<std::size_t>(Index));
}

void TOrvObjectList::InitTags(const QString& cTag0)
{
    FTag0 = cTag0;
    if (cTag0.isEmpty()) {
        FTag.clear();
        FTagLogic = cTag0.toLower();
        return;
    }
    const TMadeTags tags = MadeTags(cTag0);
    FTag = tags.Tag;
    FTagLogic = tags.Tag0Lower;
}

QString TOrvObjectList::ObjectTitle() const
{
    return TitleOrClassName(FObjectTitle, typeid(*this));
}

int TOrvObjectList::GetNbActives() const
{
    return static_cast<int>(std::count_if(FItems.begin(), FItems.end(),
                                          [](const TOrvObject0* item) { return item->Enabled(); }));
}

bool TOrvObjectList::GetEnabled() const
{
    // Overwrites whatever SetEnabled stored, so that value does not outlast the next read. An
    // empty list reads as disabled.
    FEnabled = std::any_of(FItems.begin(), FItems.end(),
                           [](const TOrvObject0* item) { return item->Enabled(); });
    return FEnabled;
}

int TOrvObjectList::GetRefNo() const
{
    return FList ? FList->IndexOf(this) : FRefNo;
}

void TOrvObjectList::Execute()
{
    // Count is read again at each pass, so items appended by a running item are run too.
    for (int i = 0; i < Count(); ++i) {
        TOrvObject0* item = GetItem(i);
        if (item->Enabled())
            item->Execute();
    }
}

void TOrvObjectList::Vlist(TOrvvarList& sl)
{
    sl.AddNodeAndTitle(ObjectTitle(), GetNbActives());
    for (int i = 0; i < Count(); ++i) {
        TOrvObject0* item = GetItem(i);
        if (item->Enabled()) {
            item->Vlist(sl);
            // Makes up for the level an item's Vlist leaves raised; without it each following item
            // would be listed one level deeper.
            sl.DecLevel(1);
        }
    }
    sl.DecLevel(1);
}

TOrvObjectListList::TOrvObjectListList(const QString& cTitle) : FObjectTitle(cTitle)
{
}

QString TOrvObjectListList::ClassName() const
{
    return ClassNameOf(typeid(*this));
}

TOrvObjectList* TOrvObjectListList::AddList(std::unique_ptr<TOrvObjectList> item)
{
    FItems.push_back(std::move(item));
    // The returned pointer stays valid when the vector grows, since only the owning pointers move;
    // it ends with Clear or this object.
    return FItems.back().get();
}

int TOrvObjectListList::IndexOf(const TOrvObjectList* item) const
{
    const auto found = std::find_if(FItems.begin(), FItems.end(),
                                    [item](const auto& own) { return own.get() == item; });
    return found == FItems.end() ? -1 : static_cast<int>(found - FItems.begin());
}

QString TOrvObjectListList::ObjectTitle() const
{
    return TitleOrClassName(FObjectTitle, typeid(*this));
}

TOrvObjectList* TOrvObjectListList::GetItem(int Index) const
{
    return FItems.at(static_cast<std::size_t>(Index)).get();
}

void TOrvObjectListList::Vlist(TOrvvarList& sl)
{
    sl.AddNodeAndTitle(ObjectTitle(), GetNbActives());
    for (int i = 0; i < Count(); ++i) {
        TOrvObjectList* list = GetItem(i);
        if (list->Enabled())
            list->Vlist(sl);
    }
    sl.DecLevel(1);
}

void TOrvObjectListList::Execute()
{
    for (int i = 0; i < Count(); ++i) {
        TOrvObjectList* list = GetItem(i);
        // The list tests each of its items again, so disabled items in an enabled list are still
        // passed over.
        if (list->Enabled())
            list->Execute();
    }
}

int TOrvObjectListList::GetNbActives() const
{
    return static_cast<int>(std::count_if(FItems.begin(), FItems.end(),
                                          [](const auto& list) { return list->Enabled(); }));
}

bool TOrvObjectListList::GetEnabled() const
{
    // Asks each list in turn and stops at the first enabled one; without lists the answer is
    // false.
    return std::any_of(FItems.begin(), FItems.end(),
                       [](const auto& list) { return list->Enabled(); });
}
