#include "models/modules/lighting/lighting_library.h"

#include "models/modules/lighting/lighting_test_support.h"

#include <gtest/gtest.h>

namespace
{

QString LibraryText(const QString& LightingPart)
{
    return QStringLiteral("{==MAIN.varlib==}\n"
                          "[==V.FINAID==]\n"
                          "AFKWH=0.10\nAFRAT=50|50\nAFMIN=1000\nAFMAX=100000\nKWHMIN=10000\n"
                          "{==ECL.varlib==}\n") +
           LightingPart;
}

// The lighting part installed for the test only; the library is emptied afterwards.
class LightingLibraryTest : public testing::Test
{
protected:
    ~LightingLibraryTest() override
    {
        PmeLibrary().SetPartReader(TOrvPmeProjectType::pptEclairage, nullptr);
        PmeLibrary().Clear();
    }
};

TEST_F(LightingLibraryTest, TheDatabaseIsReadOnceAtEachLoadAndShared)
{
    TOrvEclLibrary& lighting = EclLibrary();
    PmeLibrary().InitLibText(LibraryText(QStringLiteral("[==DB.XML==]\n") + TestLightingDatabaseText()));
    EXPECT_EQ(PmeLibrary().ConfigurationErrors(), QStringList());
    ASSERT_TRUE(lighting.Database());
    EXPECT_EQ(lighting.DatabaseError(), "");
    EXPECT_EQ(lighting.Database()->Get_Luminaires().Count(), 3);

    const IXMLXelEclairageType first = lighting.RequireDatabase();
    EXPECT_EQ(EclLibrary().RequireDatabase(), first);

    // A project that still holds the database of the last load keeps it whole.
    PmeLibrary().InitLibText(LibraryText(QStringLiteral("[==DB.XML==]\n") + TestLightingDatabaseText()));
    EXPECT_NE(lighting.RequireDatabase(), first);
    EXPECT_EQ(first->Get_Luminaires().Get_LuminaireByID(20)->Get_LampType()->Get_Name(), "Type deux");

    PmeLibrary().Clear();
    EXPECT_FALSE(lighting.Database());
    EXPECT_THROW(lighting.RequireDatabase(), ELightingDatabaseError);
}

TEST_F(LightingLibraryTest, AFaultyDatabaseIsAConfigurationErrorAndTheReasonProjectsGet)
{
    EclLibrary();
    PmeLibrary().InitLibText(LibraryText(QStringLiteral("[==DB.XML==]\n<Xel-Eclairage><LampTypes>\n")));
    ASSERT_EQ(PmeLibrary().ConfigurationErrors().size(), 1);
    const QString error = PmeLibrary().ConfigurationErrors().first();
    EXPECT_TRUE(error.startsWith("La base de données de l'éclairage n'est pas un document XML valide"))
        << error.toStdString();
    EXPECT_FALSE(EclLibrary().Database());
    try {
        EclLibrary().RequireDatabase();
        FAIL() << "no error";
    } catch (const ELightingDatabaseError& raised) {
        EXPECT_EQ(raised.Message(), error);
    }
}

TEST_F(LightingLibraryTest, BreachesOfTheDatabaseAreConfigurationErrors)
{
    EclLibrary();
    PmeLibrary().InitLibText(LibraryText(
        QStringLiteral("[==DB.XML==]\n") +
        TestLightingDatabaseWith(QStringLiteral("<Tag>2N</Tag>"), QStringLiteral("<Tag>XX</Tag>"))));
    EXPECT_EQ(PmeLibrary().ConfigurationErrors(),
              QStringList{"Base de données de l'éclairage : La mesure d'optimisation « 2N » est absente."});
    // The database still serves.
    EXPECT_TRUE(EclLibrary().Database());
}

TEST_F(LightingLibraryTest, AMissingSectionIsAConfigurationError)
{
    PmeLibrary().InitLibText(LibraryText(QString()));
    EXPECT_EQ(PmeLibrary().ConfigurationErrors(), QStringList());
    // Installed after the load: the part is read at once.
    EclLibrary();
    EXPECT_EQ(
        PmeLibrary().ConfigurationErrors(),
        QStringList{"La base de données de l'éclairage est absente : la partie éclairage de la bibliothèque "
                    "des modules n'a pas de section « DB.XML »."});
    EXPECT_EQ(EclLibrary().DatabaseError(), PmeLibrary().ConfigurationErrors().first());
}

}  // namespace
