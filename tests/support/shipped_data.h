#pragma once

// The installation files that come with the program (the folder data/), for
// the real-window tests: their screenshots then show the texts a user reads.
// The calculation tests keep their small fixtures.

#include "document/controller/hints_document.h"
#include "models/modules/base/memory_services.h"
#include "models/modules/base/pme_library.h"

#include <QString>

namespace test_support
{

inline QString ShippedFile(const char* Name)
{
    return QStringLiteral(ORV_SHIPPED_DATA "/") + QString::fromUtf8(Name);
}

// The shipped module library in the module layer's library, and the shipped
// hints catalogue serving the module models, while the object lives.
class TShippedModuleData
{
public:
    TShippedModuleData() : FHints(ShippedFile("Hints.xml"))
    {
        FHints.SetActive(true);
        FServices.SetHints(&FHints);
        PmeLibrary().InitLib(ShippedFile("PMELib.txt"));
    }
    ~TShippedModuleData() { PmeLibrary().Clear(); }
    TShippedModuleData(const TShippedModuleData&) = delete;
    TShippedModuleData& operator=(const TShippedModuleData&) = delete;

    TOrvPmeMemoryApplicationServices& Services() { return FServices; }

private:
    TXMLHintsDoc FHints;
    TOrvPmeMemoryApplicationServices FServices;
};

}  // namespace test_support
