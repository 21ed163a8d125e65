/*
 * Checks how the lighting part of the shared module library is read from text: its XML database,
 * its numeric values and its strings. The tests install the lighting reader through EclLibrary(),
 * load a text with PmeLibrary().InitLibText and then compare what both libraries report. The
 * reader and the loaded text are process-wide state, so the order matters: a reader installed
 * before the load is used during it, and one installed afterwards reads the text already there.
 * Faults in the text end up as configuration errors.
 */
#include "models/modules/lighting/lighting_library.h"

#include "models/modules/lighting/lighting_test_support.h"

#include <gtest/gtest.h>

namespace
{

// A module library whose lighting part holds its values, three strings and
// the sections given.
QString LibraryText(const QString& Sections)
{
    // Both parts give AFKWH, AFRAT, AFMIN and a minimum of kWh, with different figures, so a value
    // taken from the wrong part shows: AFMIN is 1000 in the main part and 500 here.
    return QStringLiteral("{==MAIN.varlib==}\n"
                          "[==V.FINAID==]\n"
                          "AFKWH=0.10\nAFRAT=50|50\nAFMIN=1000\nAFMAX=100000\nKWHMIN=10000\n"
                          "{==ECL.varlib==}\n"
                          "[==V.PROJ==]\n"
                          "THINST=50 // $/h\nkWHMIN=20000\nAFRAT=40|20\nAFMIN=500\nAFKWH=0.2\n"
                          "[==S.STRG==]\n"
                          "Total\nluminaires\nPuissance\n") +
           Sections;
}

// The lighting part installed for the test only; the library is emptied afterwards.
class LightingLibraryTest : public testing::Test
{
protected:
    ~LightingLibraryTest() override
    {
        // A reader left behind would break AMissingSectionIsAConfigurationError, which expects a
        // load without errors before it installs the reader itself.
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
    // Equality of the interface pointers proves that the same parsed object is handed out, not an
    // equal copy.
    EXPECT_EQ(EclLibrary().RequireDatabase(), first);

    // A project that still holds the database of the last load keeps it whole.
    PmeLibrary().InitLibText(LibraryText(QStringLiteral("[==DB.XML==]\n") + TestLightingDatabaseText()));
    EXPECT_NE(lighting.RequireDatabase(), first);
    EXPECT_EQ(first->Get_Luminaires().Get_LuminaireByID(20)->Get_LampType()->Get_Name(), "Type deux");

    // Once the library is emptied Database() is null, and RequireDatabase() throws instead of
    // returning that null.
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
    // Caught by hand because the text of the exception must equal the configuration error, which
    // EXPECT_THROW cannot compare.
    try {
        EclLibrary().RequireDatabase();
        FAIL() << "no error";
    } catch (const ELightingDatabaseError& raised) {
        EXPECT_EQ(raised.Message(), error);
    }
}

TEST_F(LightingLibraryTest, BreachesOfTheDatabaseAreConfigurationErrors)
{
    // Renaming the tag 2N to XX leaves well-formed XML that lacks a measure, so the load reports
    // it without dropping the database.
    EclLibrary();
    PmeLibrary().InitLibText(LibraryText(
        QStringLiteral("[==DB.XML==]\n") +
        TestLightingDatabaseWith(QStringLiteral("<Tag>2N</Tag>"), QStringLiteral("<Tag>XX</Tag>"))));
    EXPECT_EQ(PmeLibrary().ConfigurationErrors(),
              QStringList{"Base de données de l'éclairage : La mesure d'optimisation « 2N » est absente."});
    // The database still serves.
    EXPECT_TRUE(EclLibrary().Database());
}

TEST_F(LightingLibraryTest, ValuesAndStringsOfTheLightingPart)
{
    EclLibrary();
    PmeLibrary().InitLibText(LibraryText(QStringLiteral("[==DB.XML==]\n") + TestLightingDatabaseText()));
    const TOrveclLibraryValues& values = EclLibrary().Values();
    // The remark after the 50 in the text is not part of the value.
    EXPECT_DOUBLE_EQ(values.InstallationHourlyRate, 50);
    EXPECT_EQ(values.KwhMinimum, 20000);
    // The text holds percentages, 40|20, and the values are ratios: 40 becomes 0.4 and 20 becomes
    // 0.2.
    EXPECT_DOUBLE_EQ(values.CostsRatio[0], 0.4);
    EXPECT_DOUBLE_EQ(values.CostsRatio[1], 0.2);
    EXPECT_DOUBLE_EQ(values.AidMinimum, 500);
    EXPECT_DOUBLE_EQ(values.AidperKwh, 0.2);
    EXPECT_EQ(EclLibString(0), "Total");
    EXPECT_EQ(EclLibString(1), "luminaires");
    // The section has three strings, so 3 and -1 lie outside it and read as empty.
    EXPECT_EQ(EclLibString(3), "");
    EXPECT_EQ(EclLibString(-1), "");
}

TEST_F(LightingLibraryTest, MissingOrNegativeValuesAreConfigurationErrorsAndReadZero)
{
    EclLibrary();
    QString text = LibraryText(QStringLiteral("[==DB.XML==]\n") + TestLightingDatabaseText());
    // One value is taken out and another made negative; both are reported in this order and read
    // 0, while AFKWH keeps its 0.2.
    text.replace(QStringLiteral("THINST=50 // $/h\n"), QString());
    text.replace(QStringLiteral("AFMIN=500"), QStringLiteral("AFMIN=-5"));
    PmeLibrary().InitLibText(text);
    EXPECT_EQ(
        PmeLibrary().ConfigurationErrors(),
        (QStringList{"Bibliothèque des modules, partie éclairage, section « V.PROJ » : la valeur « THINST » "
                     "(élément 0) est absente ou négative.",
                     "Bibliothèque des modules, partie éclairage, section « V.PROJ » : la valeur « AFMIN » "
                     "(élément 0) est absente ou négative."}));
    EXPECT_DOUBLE_EQ(EclLibrary().Values().InstallationHourlyRate, 0);
    EXPECT_DOUBLE_EQ(EclLibrary().Values().AidMinimum, 0);
    EXPECT_DOUBLE_EQ(EclLibrary().Values().AidperKwh, 0.2);
}

TEST_F(LightingLibraryTest, AMissingSectionIsAConfigurationError)
{
    // No lighting reader is installed yet, so the missing section goes unnoticed by this load.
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
