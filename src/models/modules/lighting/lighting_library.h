#pragma once

#include "models/modules/base/pme_library.h"
#include "models/modules/lighting/lighting_database.h"

#include <QString>
#include <QStringList>

// The lighting part of the module library as the lighting model reads it.
// Its reference database (section "DB.XML") is read once per library load
// and shared by every lighting project.
class TOrvEclLibrary : public IOrvPmeLibraryPartReader
{
public:
    void ReadPart(const TOrvCustomInputFile* Part, QStringList& Errors) override;
    void ClearPart() override;

    // The database of the last load; none before loading or when its text
    // could not be read.
    const IXMLXelEclairageType& Database() const { return FDatabase; }
    // Why there is no database; empty when there is one.
    QString DatabaseError() const;
    // The database, or ELightingDatabaseError with the reason there is none.
    IXMLXelEclairageType RequireDatabase() const;

    static QString DatabaseSection() { return QStringLiteral("DB.XML"); }

private:
    IXMLXelEclairageType FDatabase;
    QString FDatabaseError;
};

// The lighting part of PmeLibrary(). Each call installs it as the library's
// reader of the lighting part when it is not (a loaded library is read at
// once), so that it is read, and checked, at every load from then on. The
// program calls it before it loads the module library, so that a faulty
// lighting part is reported with the library's other configuration errors.
TOrvEclLibrary& EclLibrary();
