/*
 * Turns the lighting part of the module library into values, text lines and a shared database,
 * adding problems to the caller's error list instead of stopping at the first. ReadPart clears the
 * previous load before it reads, and the accessors serve the result until the next read or clear.
 * When the database cannot be had, the reason is stored, for DatabaseError to return and
 * RequireDatabase to throw.
 */
#include "models/modules/lighting/lighting_library.h"

#include "framework/template/input_file.h"
#include "framework/template/var_file.h"

namespace
{

QString MissingSectionError()
{
    return QStringLiteral("La base de données de l'éclairage est absente : la partie éclairage de la "
                          "bibliothèque des modules n'a pas de section « %1 ».")
        .arg(TOrvEclLibrary::DatabaseSection());
}

QString NotLoadedError()
{
    return QStringLiteral(
        "La base de données de l'éclairage n'est pas chargée : la bibliothèque des modules ne "
        "l'est pas.");
}

const QString kValuesSection = QStringLiteral("V.PROJ");

}  // namespace

void TOrvEclLibrary::ReadPart(TOrvCustomInputFile* Part, QStringList& Errors)
{
    ClearPart();
    ReadValues(Part, Errors);
    if (Part) {
        FStrings = Part->GetLines(QStringLiteral("S.STRG")).Lines();
        FReportRows = Part->GetLines(QStringLiteral("RAP.N")).Lines();
        FZoneTableTitles = Part->GetLines(QStringLiteral("ZLIST"));
    }
    ReadDatabase(Part, Errors);
}

void TOrvEclLibrary::ReadValues(TOrvCustomInputFile* Part, QStringList& Errors)
{
    // Without a part an empty variable file stands in, so that each value still goes through the
    // check below and is reported by name.
    const TOrvCustomVarFile vars = Part ? TOrvCustomVarFile(Part, kValuesSection) : TOrvCustomVarFile();
    // A missing value reads as -1: it must become neither a rate nor a limit.
    const auto required = [&](double value, const char* name, int item) {
        if (value >= 0)
            return value;
        Errors.append(QStringLiteral("Bibliothèque des modules, partie éclairage, section « %1 » : la valeur "
                                     "« %2 » (élément %3) est absente ou négative.")
                          .arg(kValuesSection, QString::fromLatin1(name))
                          .arg(item));
        return 0.0;
    };
    const auto number = [&](const char* name, int item) {
        return required(vars.GetVarF(QString::fromLatin1(name), item), name, item);
    };
    FValues.InstallationHourlyRate = number("THINST", 0);
    FValues.KwhMinimum = static_cast<int>(required(vars.GetVarI(QStringLiteral("kWHMIN"), 0), "kWHMIN", 0));
    // The section holds percentages: an item of 50 gives a ratio of 0.5, and a rejected item is 0
    // before and after the division.
    for (int i = 0; i < 2; ++i)
        FValues.CostsRatio[static_cast<std::size_t>(i)] = number("AFRAT", i) / 100;
    FValues.AidMinimum = number("AFMIN", 0);
    FValues.AidperKwh = number("AFKWH", 0);
}

void TOrvEclLibrary::ReadDatabase(TOrvCustomInputFile* Part, QStringList& Errors)
{
    if (!Part || !Part->SectionExists(DatabaseSection())) {
        FDatabaseError = MissingSectionError();
        Errors.append(FDatabaseError);
        return;
    }
    try {
        FDatabase = OpenLightingDatabase(Part->GetSection(DatabaseSection()));
    } catch (const ELightingDatabaseError& error) {
        FDatabaseError = error.Message();
        Errors.append(FDatabaseError);
        return;
    }
    // A breach is reported but the database is kept, so RequireDatabase still returns it.
    for (const QString& breach : CheckLightingDatabase(*FDatabase))
        Errors.append(QStringLiteral("Base de données de l'éclairage : %1").arg(breach));
}

void TOrvEclLibrary::ClearPart()
{
    FValues = TOrveclLibraryValues{};
    FStrings.clear();
    FReportRows.clear();
    FZoneTableTitles.Clear();
    // Gives up this object's share only: a project that still holds the pointer keeps the old
    // database alive, root and records together.
    FDatabase.reset();
    FDatabaseError.clear();
}

QString TOrvEclLibrary::LibString(int n) const
{
    // QStringList::at needs a valid index, so both ends are checked: with 12 lines, n = 11 gives
    // the last and n = 12 an empty text.
    return n >= 0 && n < FStrings.size() ? FStrings.at(n) : QString();
}

QString TOrvEclLibrary::DatabaseError() const
{
    if (FDatabase)
        return QString();
    // ClearPart empties the reason and a failed read fills it, so an empty one here is taken as a
    // library not loaded.
    return FDatabaseError.isEmpty() ? NotLoadedError() : FDatabaseError;
}

IXMLXelEclairageType TOrvEclLibrary::RequireDatabase() const
{
    if (!FDatabase)
        throw ELightingDatabaseError(DatabaseError());
    return FDatabase;
}

TOrvEclLibrary& EclLibrary()
{
    static TOrvEclLibrary library;
    PmeLibrary().SetPartReader(TOrvPmeProjectType::pptEclairage, &library);
    return library;
}

QString EclLibString(int n)
{
    return EclLibrary().LibString(n);
}
