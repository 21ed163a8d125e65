#include "models/modules/lighting/lighting_library.h"

#include "framework/template/input_file.h"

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

}  // namespace

void TOrvEclLibrary::ReadPart(const TOrvCustomInputFile* Part, QStringList& Errors)
{
    ClearPart();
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
    for (const QString& breach : CheckLightingDatabase(*FDatabase))
        Errors.append(QStringLiteral("Base de données de l'éclairage : %1").arg(breach));
}

void TOrvEclLibrary::ClearPart()
{
    FDatabase.reset();
    FDatabaseError.clear();
}

QString TOrvEclLibrary::DatabaseError() const
{
    if (FDatabase)
        return QString();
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
