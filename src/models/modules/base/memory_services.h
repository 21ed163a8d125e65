/*
 * Keeps hints, prevalidation items and module texts in plain members, so that a caller can fill
 * them, run the models and read back what was written. The services object only points to a
 * catalogue and an item list that the caller sets up, and returns null for either until then.
 */
#pragma once

#include "models/modules/base/pme_services.h"

#include <memory>
#include <vector>

// In-memory forms of the document services, for tools and tests that run the
// module models without a document.

class TOrvPmeMemoryHintsCatalogue : public IOrvPmeHintsCatalogue
{
public:
    // IDs are not checked for duplicates; GetByID returns the first one added.
    void Add(const TOrvPmeHint& Hint) { FHints.push_back(Hint); }
    std::optional<TOrvPmeHint> GetByID(int ID, const QStringList& Parameters) const override;

private:
    std::vector<TOrvPmeHint> FHints;
};

class TOrvPmeMemoryPrevalidationItem : public IOrvPmePrevalidationItem
{
public:
    int ID = 0;
    QString UID;
    QString Name;
    QString Description;
    QString Solution;
    // A new item counts as valid until a model sets it otherwise.
    bool Valid = true;
    int MessageType = 0;

    void SetID(int Value) override { ID = Value; }
    void SetUID(const QString& Value) override { UID = Value; }
    void SetName(const QString& Value) override { Name = Value; }
    void SetDescription(const QString& Value) override { Description = Value; }
    void SetSolution(const QString& Value) override { Solution = Value; }
    void SetValid(bool Value) override { Valid = Value; }
    void SetMessageType(int Value) override { MessageType = Value; }
};

class TOrvPmeMemoryPrevalidationItems : public IOrvPmePrevalidationItems
{
public:
    IOrvPmePrevalidationItem& ItemByUID(const QString& UID) override;
    int Count() const { return static_cast<int>(FItems.size()); }
    // A bad index throws std::out_of_range; a negative one does too, as the cast makes it huge.
    const TOrvPmeMemoryPrevalidationItem& Item(int Index) const { return *FItems.at(static_cast<std::size_t>(Index)); }

private:
    // Held by pointer so that references returned by ItemByUID stay valid when the vector grows.
    std::vector<std::unique_ptr<TOrvPmeMemoryPrevalidationItem>> FItems;
};

class TOrvPmeMemoryModuleRecord : public IOrvPmeModuleRecord
{
public:
    explicit TOrvPmeMemoryModuleRecord(const QString& Data = QString()) : FData(Data) {}
    QString ProjectData() const override { return FData; }
    void SetProjectData(const QString& Value) override { FData = Value; }

private:
    QString FData;
};

// Services with an optional catalogue and an optional open document; they
// stay the module layer's services while the object lives.
class TOrvPmeMemoryApplicationServices : public IOrvPmeApplicationServices
{
public:
    TOrvPmeMemoryApplicationServices();
    ~TOrvPmeMemoryApplicationServices() override;
    // A copy would put back the previous services a second time when destroyed.
    TOrvPmeMemoryApplicationServices(const TOrvPmeMemoryApplicationServices&) = delete;
    TOrvPmeMemoryApplicationServices& operator=(const TOrvPmeMemoryApplicationServices&) = delete;

    // None: no catalogue loaded.
    void SetHints(const IOrvPmeHintsCatalogue* Hints) { FHints = Hints; }
    // None: no document open.
    void SetPrevalidationItems(IOrvPmePrevalidationItems* Items) { FItems = Items; }

    const IOrvPmeHintsCatalogue* GetHints() const override { return FHints; }
    IOrvPmePrevalidationItems* PrevalidationItems() override { return FItems; }

private:
    IOrvPmeApplicationServices* FPrevious = nullptr;
    // Neither this nor FItems is owned; the caller keeps both alive while they are set here.
    const IOrvPmeHintsCatalogue* FHints = nullptr;
    IOrvPmePrevalidationItems* FItems = nullptr;
};
