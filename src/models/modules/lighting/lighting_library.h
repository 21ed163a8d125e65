#pragma once

#include "framework/base/string_list.h"
#include "models/modules/base/pme_library.h"
#include "models/modules/lighting/lighting_database.h"

#include <QString>
#include <QStringList>

#include <array>

// The values of the lighting part's section "V.PROJ". Every one is required:
// one that is missing or negative is a configuration error and reads 0.
struct TOrveclLibraryValues
{
    double InstallationHourlyRate = 0;   // "THINST", $ per hour of installation work
    int KwhMinimum = 0;                  // "kWHMIN", yearly kWh below which nothing is paid
    std::array<double, 2> CostsRatio{};  // "AFRAT" items 0 and 1, / 100
    double AidMinimum = 0;               // "AFMIN", $
    double AidperKwh = 0;                // "AFKWH", $ per kWh
};

// The lighting part of the module library as the lighting model reads it:
// its values ("V.PROJ"), its strings ("S.STRG", the same in both caption
// languages) and its reference database ("DB.XML"), read once per library
// load; the database is shared by every lighting project.
class TOrvEclLibrary : public IOrvPmeLibraryPartReader
{
public:
    void ReadPart(TOrvCustomInputFile* Part, QStringList& Errors) override;
    void ClearPart() override;

    const TOrveclLibraryValues& Values() const { return FValues; }
    // Lighting string n (from 0); empty when the section has no line n.
    QString LibString(int n) const;
    const QStringList& Strings() const { return FStrings; }
    // The lines Name=Code of the report's row template ("RAP.N").
    const QStringList& ReportRows() const { return FReportRows; }
    // The row titles of the zones' debug table ("ZLIST"), lines Title=....
    const TStringList& ZoneTableTitles() const { return FZoneTableTitles; }

    // The database of the last load; none before loading or when its text
    // could not be read.
    const IXMLXelEclairageType& Database() const { return FDatabase; }
    // Why there is no database; empty when there is one.
    QString DatabaseError() const;
    // The database, or ELightingDatabaseError with the reason there is none.
    IXMLXelEclairageType RequireDatabase() const;

    static QString DatabaseSection() { return QStringLiteral("DB.XML"); }

private:
    void ReadValues(TOrvCustomInputFile* Part, QStringList& Errors);
    void ReadDatabase(TOrvCustomInputFile* Part, QStringList& Errors);

    TOrveclLibraryValues FValues;
    QStringList FStrings;
    QStringList FReportRows;
    TStringList FZoneTableTitles;
    IXMLXelEclairageType FDatabase;
    QString FDatabaseError;
};

// The lighting part of PmeLibrary(). Each call installs it as the library's
// reader of the lighting part when it is not (a loaded library is read at
// once), so that it is read, and checked, at every load from then on. The
// program calls it before it loads the module library, so that a faulty
// lighting part is reported with the library's other configuration errors.
TOrvEclLibrary& EclLibrary();
// Lighting string n of EclLibrary().
QString EclLibString(int n);
