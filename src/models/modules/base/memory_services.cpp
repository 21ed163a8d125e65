/*
 * Looks up hints and prevalidation items by linear search, and swaps the module layer's current
 * services on construction and back on destruction.
 */
#include "models/modules/base/memory_services.h"

#include <algorithm>

std::optional<TOrvPmeHint> TOrvPmeMemoryHintsCatalogue::GetByID(int ID,
                                                                const QStringList& Parameters) const
{
    const auto found = std::find_if(FHints.begin(), FHints.end(),
                                    [ID](const TOrvPmeHint& hint) { return hint.ID == ID; });
    if (found == FHints.end())
        return std::nullopt;
    // Parameters go into a copy, so the stored hint stays unchanged for the next call.
    TOrvPmeHint copy = *found;
    ApplyHintParameters(copy, Parameters);
    return copy;
}

IOrvPmePrevalidationItem& TOrvPmeMemoryPrevalidationItems::ItemByUID(const QString& UID)
{
    for (const auto& item : FItems) {
        if (item->UID == UID)
            return *item;
    }
    // An unknown UID creates its item, so the lookup always has one to return.
    FItems.push_back(std::make_unique<TOrvPmeMemoryPrevalidationItem>());
    FItems.back()->UID = UID;
    return *FItems.back();
}

TOrvPmeMemoryApplicationServices::TOrvPmeMemoryApplicationServices()
    : FPrevious(PmeApplicationServices())
{
    SetPmeApplicationServices(this);
}

TOrvPmeMemoryApplicationServices::~TOrvPmeMemoryApplicationServices()
{
    // Nested objects must be destroyed in reverse order of creation.
    SetPmeApplicationServices(FPrevious);
}
