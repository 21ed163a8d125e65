#pragma once

#include <QString>

#include <concepts>
#include <memory>
#include <vector>

class TOrvvarList;
class TOrvObjectList;
class TOrvObjectListList;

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
// from its items at every read. It owns its items unless it is made a view
// (SetOwnsObjects(false)), which only refers to items owned elsewhere.
class TOrvObjectList
{
public:
    TOrvObjectList();
    explicit TOrvObjectList(const QString& cTag0);
    explicit TOrvObjectList(TOrvObjectListList* cList);
    TOrvObjectList(const QString& cObjectTitle, const QString& cTag0,
                   TOrvObjectListList* cList = nullptr);
    virtual ~TOrvObjectList();
    TOrvObjectList(const TOrvObjectList&) = delete;
    TOrvObjectList& operator=(const TOrvObjectList&) = delete;

    QString ClassName() const;

    bool OwnsObjects() const { return FOwnsObjects; }
    void SetOwnsObjects(bool Value) { FOwnsObjects = Value; }
    int Count() const { return static_cast<int>(FItems.size()); }
    // Appends item; an owning list takes it over.
    int Add(TOrvObject0* item);
    int Add(std::unique_ptr<TOrvObject0> item);
    // Index of item, -1 when it is not in the list.
    int IndexOf(const TOrvObject0* item) const;
    // Removes the item at index, freeing it when the list owns it.
    void Delete(int index);
    void Clear();

    // Subclasses return their own item type.
    virtual TOrvObject0* GetItem(int Index) const;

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
    QString FObjectTitle;
    QString FTag0;
    QString FTagLogic;
    QString FTag;
    TOrvClassVersion FVersion;
    int FRefNo = 0;
    TOrvObjectListList* FList = nullptr;
    mutable bool FEnabled = true;

private:
    std::vector<TOrvObject0*> FItems;
    bool FOwnsObjects = true;
};

// An owning list of object lists.
class TOrvObjectListList
{
public:
    explicit TOrvObjectListList(const QString& cTitle = QString());
    virtual ~TOrvObjectListList() = default;
    TOrvObjectListList(const TOrvObjectListList&) = delete;
    TOrvObjectListList& operator=(const TOrvObjectListList&) = delete;

    QString ClassName() const;

    int Count() const { return static_cast<int>(FItems.size()); }
    TOrvObjectList* Add(std::unique_ptr<TOrvObjectList> item);
    int IndexOf(const TOrvObjectList* item) const;
    void Clear() { FItems.clear(); }

    QString ObjectTitle() const;
    void SetObjectTitle(const QString& Value) { FObjectTitle = Value; }
    bool Enabled() const { return GetEnabled(); }
    int NbActives() const { return GetNbActives(); }

    virtual TOrvObjectList* GetItem(int Index) const;
    // Node and title with the number of enabled lists, the listing of each
    // enabled list, then one level lowered.
    virtual void Vlist(TOrvvarList& sl);
    // Runs the enabled lists in index order.
    virtual void Execute();
    virtual int GetNbActives() const;
    virtual bool GetEnabled() const;

protected:
    QString FObjectTitle;

private:
    std::vector<std::unique_ptr<TOrvObjectList>> FItems;
};
