#pragma once

#include "models/modules/base/pme_library.h"

#include <QString>
#include <QStringList>

// The compressed-air part of the module library as the model reads it: its
// strings ("S.STRG", the same in both caption languages) and the check that
// every value the model computes with is there ("V.PROJ"), at each load.
class TOrvCmpLibrary : public IOrvPmeLibraryPartReader
{
public:
    void ReadPart(TOrvCustomInputFile* Part, QStringList& Errors) override;
    void ClearPart() override;

    // Compressed-air string n (from 0); empty when the section has no line n.
    QString LibString(int n) const;
    // The required values the part lacks (missing or negative), one text each.
    const QStringList& Faults() const { return FFaults; }

private:
    QStringList FStrings;
    QStringList FFaults;
};

// The compressed-air part of PmeLibrary(). Each call installs it as the
// library's reader of that part when it is not (a loaded library is read at
// once), so that it is read and checked at every load from then on.
TOrvCmpLibrary& CmpLibrary();
