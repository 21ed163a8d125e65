#pragma once

#include <QString>

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

class TOrvvarList;
class TOrvObject0;
class TOrvObjectList;
class TOrvObjectListList;

// The typed lists (orv_object_list_of.h); declared here with their defaults
// because the base lists let only them add items.
template <class T, class TBase = TOrvObjectList> class TOrvObjectItemsOf;
template <class T, class TBase = TOrvObjectItemsOf<T>> class TOrvObjectListOf;
template <class T, class TBase = TOrvObjectItemsOf<T>> class TOrvObjectViewOf;
template <class L, class TBase = TOrvObjectListList> class TOrvObjectListListOf;

// Version stamp of a model class: "ID:" (only when ID is not 0), then "Major.Minor".
class TOrvClassVersion
{
public:
    const QString& Date() const { return FDate; }
    void SetDate(const QString& Value) { FDate = Value; }
    int ID() const { return FID; }
    void SetID(int Value) { FID = Value; }
    int Major() const { return FMajor; }
    void SetMajor(int Value) { FMajor = Value; }
    int Minor() const { return FMinor; }
    void SetMinor(int Value) { FMinor = Value; }
    const QString& Name() const { return FName; }
    void SetName(const QString& Value) { FName = Value; }

    void Assign(const TOrvClassVersion& Source) { *this = Source; }
    QString GetVersion() const;

private:
    QString FDate;
    int FID = 0;
    int FMajor = 0;
    int FMinor = 0;
    QString FName;
};

// Root of every calculation object: an enabled flag, a title, a calculation
// (Execute) and a listing of its state into a variable list (Vlist).
// An empty title reads as the class name.
class TOrvObject0
{
public:
    explicit TOrvObject0(const QString& cTitle = QString());
    virtual ~TOrvObject0() = default;
    TOrvObject0(const TOrvObject0&) = delete;
    TOrvObject0& operator=(const TOrvObject0&) = delete;

    // Name of the object's most derived class, as listings show it.
    QString ClassName() const;

    TOrvClassVersion& Version() { return FVersion; }
    const TOrvClassVersion& Version() const { return FVersion; }
    bool Enabled() const { return GetEnabled(); }
    QString ObjectTitle() const;
    void SetObjectTitle(const QString& Value) { FObjectTitle = Value; }

    virtual bool GetEnabled() const { return FEnabled; }
    virtual void SetEnabled(bool Value) { FEnabled = Value; }
    // The root lists a node named after the class and closes it again.
    virtual void Vlist(TOrvvarList& sl);
    virtual void Execute() {}

    // The listing followed by one level lowered (decLev is not consulted).
    template <std::same_as<bool> B>
    void Vlist(TOrvvarList& sl, B decLev)
    {
        static_cast<void>(decLev);
        ListAndLower(sl);
    }

protected:
    bool FEnabled = true;

private:
    void ListAndLower(TOrvvarList& sl);

    TOrvClassVersion FVersion;
    QString FObjectTitle;
};

// An object with a tag triple that names it inside generated input files:
// Tag0 as given, Tag = Tag0 + "_", TagLogic = lower case of Tag.
class TOrvObject : public TOrvObject0
{
public:
    TOrvObject();
    explicit TOrvObject(const QString& cTag0);
    TOrvObject(const QString& cObjectTitle, const QString& cTag0);

    // With LogicTag False, TagLogic is the lower case of Tag0 (no "_").
    void InitTags(const QString& cTag0, bool LogicTag);

    QString Tag0() const { return GetTag0(); }
    void SetTag0(const QString& Value) { FTag0 = Value; }
    QString Tag() const { return GetTag(); }
    void SetTag(const QString& Value) { FTag = Value; }
    QString TagLogic() const { return GetTagLogic(); }
    void SetTagLogic(const QString& Value) { FTagLogic = Value; }

    virtual QString GetTag() const { return FTag; }
    virtual QString GetTag0() const { return FTag0; }
    virtual QString GetTagLogic() const { return FTagLogic; }

    using TOrvObject0::Vlist;
    // The listing head that subclasses start their own Vlist with: node and
    // title cName, "ClassName" (when cName is not the class name), "Enabled",
    // sorting on, then "Tag0", "Tag", "TagLogic". Leaves sorting on and the
    // level raised.
    void Vlist(TOrvvarList& sl, const QString& cName);

protected:
    QString FTag0;
    QString FTagLogic;
    QString FTag;
};

// An object that lives in a list. Its RefNo is its index in that list (-1
// while the creator has not added it), or the stored number without a list.
class TOrvObjectOfList : public TOrvObject
{
public:
    explicit TOrvObjectOfList(TOrvObjectList* cList = nullptr);
    TOrvObjectOfList(TOrvObjectList* cList, const QString& cObjectTitle, const QString& cTag0);

    TOrvObjectList* List() const { return FList; }
    int RefNo() const { return GetRefNo(); }
    void SetRefNo(int Value) { FrefNo = Value; }

    virtual int GetRefNo() const;

    // Node and title, "ClassName", "Enabled", then sorting on; subclasses add
    // their values, switch sorting off, list their children and lower the level.
    void Vlist(TOrvvarList& sl) override;
    using TOrvObject::Vlist;

protected:
    TOrvObjectList* FList = nullptr;
    int FrefNo = 0;
};

// A list of objects that runs and lists them; its enabled state is derived
// from its items at every read. Whether it owns its items is fixed when it is
// made and never changes: items enter only through the typed lists of
// orv_object_list_of.h (TOrvObjectListOf owns, TOrvObjectViewOf refers).
class TOrvObjectList
{
public:
    virtual ~TOrvObjectList();
    TOrvObjectList(const TOrvObjectList&) = delete;
    TOrvObjectList& operator=(const TOrvObjectList&) = delete;

    enum class TOwnership
    {
        Owning,  // frees its items when they leave it
        View     // refers to items owned elsewhere
    };
    using TItemPointer = TOrvObject0*;

    QString ClassName() const;

    bool OwnsObjects() const { return FOwnership == TOwnership::Owning; }
    int Count() const { return static_cast<int>(FItems.size()); }
    // Index of item, -1 when it is not in the list.
    int IndexOf(const TOrvObject0* item) const;
    // Removes the item at index, freeing it when the list owns it.
    void Delete(int index);
    void Clear();
    // Counts the removals (Delete, Clear): a table kept beside the list and
    // built when this count was the same has since seen only appends.
    quint64 Removals() const { return FRemovals; }

    // The typed lists return their own item type.
    TOrvObject0* GetItem(int Index) const;

    void InitTags(const QString& cTag0);
    QString ObjectTitle() const;
    void SetObjectTitle(const QString& Value) { FObjectTitle = Value; }
    QString Tag0() const { return GetTag0(); }
    void SetTag0(const QString& Value) { FTag0 = Value; }
    QString Tag() const { return GetTag(); }
    void SetTag(const QString& Value) { FTag = Value; }
    QString TagLogic() const { return GetTagLogic(); }
    void SetTagLogic(const QString& Value) { FTagLogic = Value; }
    TOrvClassVersion& Version() { return FVersion; }
    const TOrvClassVersion& Version() const { return FVersion; }
    TOrvObjectListList* List() const { return FList; }
    bool Enabled() const { return GetEnabled(); }
    int NbActives() const { return GetNbActives(); }

    virtual QString GetTag() const { return FTag; }
    virtual QString GetTag0() const { return FTag0; }
    virtual QString GetTagLogic() const { return FTagLogic; }
    virtual int GetNbActives() const;
    // True when any item is enabled; the result is kept in FEnabled.
    virtual bool GetEnabled() const;
    // Index in the list of lists when it has one, else the stored number.
    virtual int GetRefNo() const;
    virtual void SetEnabled(bool Value) { FEnabled = Value; }
    // Runs the enabled items in index order.
    virtual void Execute();
    // Node and title with the number of enabled items, the listing of each
    // enabled item (one level lowered after each), then one level lowered.
    virtual void Vlist(TOrvvarList& sl);

protected:
    // An empty title reads as the class name.
    explicit TOrvObjectList(TOwnership cOwnership);
    TOrvObjectList(TOwnership cOwnership, const QString& cTag0);
    TOrvObjectList(TOwnership cOwnership, TOrvObjectListList* cList);
    TOrvObjectList(TOwnership cOwnership, const QString& cObjectTitle, const QString& cTag0,
                   TOrvObjectListList* cList = nullptr);

    const std::vector<TItemPointer>& Items() const { return FItems; }
    // Puts the items in Less's order, items that compare equal keeping
    // theirs. It counts as a removal: a table of positions kept beside the
    // list is stale afterwards.
    void SortItems(const std::function<bool(const TOrvObject0*, const TOrvObject0*)>& Less);

    QString FObjectTitle;
    QString FTag0;
    QString FTagLogic;
    QString FTag;
    TOrvClassVersion FVersion;
    int FRefNo = 0;
    TOrvObjectListList* FList = nullptr;
    mutable bool FEnabled = true;

private:
    template <class T, class TBase> friend class TOrvObjectListOf;
    template <class T, class TBase> friend class TOrvObjectViewOf;

    // Appends item; an owning list takes it over.
    int AddItem(TOrvObject0* item);

    std::vector<TItemPointer> FItems;
    const TOwnership FOwnership;
    quint64 FRemovals = 0;
};

// An owning list of object lists. Lists enter only through the typed
// TOrvObjectListListOf of orv_object_list_of.h.
class TOrvObjectListList
{
public:
    virtual ~TOrvObjectListList() = default;
    TOrvObjectListList(const TOrvObjectListList&) = delete;
    TOrvObjectListList& operator=(const TOrvObjectListList&) = delete;

    using TListPointer = std::unique_ptr<TOrvObjectList>;

    QString ClassName() const;

    int Count() const { return static_cast<int>(FItems.size()); }
    int IndexOf(const TOrvObjectList* item) const;
    void Clear() { FItems.clear(); }

    QString ObjectTitle() const;
    void SetObjectTitle(const QString& Value) { FObjectTitle = Value; }
    bool Enabled() const { return GetEnabled(); }
    int NbActives() const { return GetNbActives(); }

    // The typed lists of lists return their own list type.
    TOrvObjectList* GetItem(int Index) const;
    // Node and title with the number of enabled lists, the listing of each
    // enabled list, then one level lowered.
    virtual void Vlist(TOrvvarList& sl);
    // Runs the enabled lists in index order.
    virtual void Execute();
    virtual int GetNbActives() const;
    virtual bool GetEnabled() const;

protected:
    // An empty title reads as the class name.
    explicit TOrvObjectListList(const QString& cTitle = QString());

    const std::vector<TListPointer>& Items() const { return FItems; }

    QString FObjectTitle;

private:
    template <class L, class TBase> friend class TOrvObjectListListOf;

    TOrvObjectList* AddList(std::unique_ptr<TOrvObjectList> item);

    std::vector<TListPointer> FItems;
};
