/*
 * Exercises the reading of the lighting database from XML text and the checker that lists its
 * breaches. OpenLightingDatabase turns a text into a shared handle; collections are then read by
 * position or searched by identifier, tag or key pair, and records lead on to the records they
 * refer to. The reading tests fix what absent, empty and malformed values give, and when an error
 * is raised. The checker tests start from a sound database, change one passage of its text and
 * compare the whole list of messages.
 */
#include "models/modules/lighting/lighting_database.h"

#include "framework/base/format_settings.h"
#include "models/modules/lighting/lighting_test_support.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// Wraps the body in the root element, so a test writes just the collections it needs. An empty
// body gives a valid document without collections.
IXMLXelEclairageType Open(const char* Body)
{
    return OpenLightingDatabase(
        QStringLiteral("<Xel-Eclairage>%1</Xel-Eclairage>").arg(QString::fromUtf8(Body)));
}

TEST(LightingDatabase, ReadsEveryCollectionInDocumentOrder)
{
    const IXMLXelEclairageType database = OpenLightingDatabase(TestLightingDatabaseText());
    ASSERT_TRUE(database);
    EXPECT_EQ(database->DocumentElementName(), "Xel-Eclairage");
    EXPECT_EQ(database->Get_LampTypes().Count(), 2);
    EXPECT_EQ(database->Get_LampCategories().Count(), 2);
    EXPECT_EQ(database->Get_Luminaires().Count(), 3);
    EXPECT_EQ(database->Get_Scenarios().Count(), 4);
    EXPECT_EQ(database->Get_OptMeasures().Count(), 6);
    EXPECT_EQ(database->Get_CodesHalvek().Count(), 7);

    // Positions count from 0, so item 1 is the second lamp type, with identifier 2.
    const TXMLLampType* second = database->Get_LampTypes().Get_Item(1);
    EXPECT_EQ(second->Get_ID(), 2);
    EXPECT_EQ(second->Get_Name(), "Type deux");
    EXPECT_EQ(second->Get_Abrev(), "T2");
    EXPECT_EQ(second->Get_Name2(), "Second type");
    EXPECT_DOUBLE_EQ(second->Get_DHIfactor(), 0.5);
    EXPECT_TRUE(second->Get_HaveDHI());
    EXPECT_EQ(second->Get_Model(), "M2");

    const TXMLLuminaireType* luminaire = database->Get_Luminaires().Get_Item(2);
    EXPECT_EQ(luminaire->Get_ID(), 30);
    EXPECT_DOUBLE_EQ(luminaire->Get_Wattage(), 100);
    EXPECT_DOUBLE_EQ(luminaire->Get_CostInstallHI(), 100);
    EXPECT_DOUBLE_EQ(luminaire->Get_EcoFactorNC(), 0.3);

    const TXMLScenarioType* scenario = database->Get_Scenarios().Get_Item(0);
    EXPECT_EQ(scenario->Get_ActionNo(), 2);
    EXPECT_TRUE(scenario->Get_Go1f1());
    EXPECT_DOUBLE_EQ(scenario->Get_ECOFactorHI(), 0.3);
    EXPECT_DOUBLE_EQ(scenario->Get_LmMax(), 1.2);
    EXPECT_DOUBLE_EQ(scenario->Get_RefIndex(), -1);
    EXPECT_TRUE(scenario->Get_MesDH());
    EXPECT_FALSE(scenario->Get_MesFB());

    const TXMLOptMeasureType* measure = database->Get_OptMeasures().Get_Item(3);
    EXPECT_EQ(measure->Get_ID(), 4);
    EXPECT_EQ(measure->Get_Tag(), "2N");
    EXPECT_DOUBLE_EQ(measure->Get_Costs(), 40);

    const TXMLCodeHalvekType* code = database->Get_CodesHalvek().Get_Item(6);
    EXPECT_EQ(code->Get_Code(), "AAA0007");
    EXPECT_EQ(code->Get_BeforeID(), 1);
    EXPECT_EQ(code->Get_AfterID(), 2);
    EXPECT_EQ(code->Get_Text(), "Type un vers type deux");

    // Valid positions run from 0 to Count() - 1, here 0 and 1. A position outside that range
    // raises, whereas a search by identifier that finds nothing returns null.
    EXPECT_THROW(database->Get_LampTypes().Get_Item(2), EOrvException);
    EXPECT_THROW(database->Get_LampTypes().Get_Item(-1), EOrvException);
}

// One value element of a luminaire or a scenario, as its kind reads it.
struct TValueCase
{
    // Printed when the check fails, to tell which case of the table it was.
    const char* Name;
    const char* Element;  // the element as written; empty: left out
    double Expected;
};

TEST(LightingDatabase, NumbersReadWithAPointWhateverTheUserSettings)
{
    // Absent and empty elements give -1, while text that is not a number gives 0. "12,5" must give
    // 0, not 12.5 or 125, and "1,250.5" is refused as a whole instead of being read up to the
    // comma. An exponent is accepted: 1.5E2 is 150.
    const TValueCase cases[] = {
        {"point", "<Wattage>12.5</Wattage>", 12.5},       {"comma", "<Wattage>12,5</Wattage>", 0.0},
        {"thousands", "<Wattage>1,250.5</Wattage>", 0.0}, {"missing", "", -1.0},
        {"empty", "<Wattage></Wattage>", -1.0},           {"not a number", "<Wattage>abc</Wattage>", 0.0},
        {"exponent", "<Wattage>1.5E2</Wattage>", 150.0},
    };
    for (const TFormatSettings& user : {FrenchUserFormatSettings(), EnglishUserFormatSettings()}) {
        // The scope object lives for one pass of the outer loop, so the whole table is read under
        // each user's settings with the same expected values.
        TUserFormatSettingsScope scope(user);
        for (const TValueCase& c : cases) {
            // The converted bytes are a temporary that lasts until the end of this full
            // expression, so the pointer stays valid while Open runs.
            const IXMLXelEclairageType database =
                Open(QStringLiteral("<Luminaires><Luminaire><ID>1</ID>%1</Luminaire></Luminaires>")
                         .arg(QString::fromUtf8(c.Element))
                         .toUtf8()
                         .constData());
            EXPECT_DOUBLE_EQ(database->Get_Luminaires().Get_Item(0)->Get_Wattage(), c.Expected)
                << c.Name << " with decimal " << QString(user.DecimalSeparator).toStdString();
        }
    }
}

TEST(LightingDatabase, IntegersFlagsAndTextsReadByTheirKind)
{
    // The flags vary the spelling of true: letter case is ignored, but "1", "yes" and a leading
    // space each make the flag false. The name is split between plain text and a CDATA section, to
    // check that both parts are joined.
    const IXMLXelEclairageType database = Open(
        "<Luminaires>"
        "<Luminaire><ID>7</ID><lampTypeID></lampTypeID><lampCategeoryID>x</lampCategeoryID></Luminaire>"
        "<Luminaire><ID> 8 </ID></Luminaire>"
        "</Luminaires>"
        "<Scenarios>"
        "<Scenario><GoRegu>TrUe</GoRegu><Go1f1>1</Go1f1><GoRea>yes</GoRea><okIntZone> TRUE</okIntZone>"
        "<okExtZone>true</okExtZone></Scenario>"
        "</Scenarios>"
        "<LampTypes><LampType><Name>A<![CDATA[ & B]]></Name><Abrev>x &amp; y</Abrev></LampType></LampTypes>");
    const TXMLLuminaireType* first = database->Get_Luminaires().Get_Item(0);
    // For these integers an empty element and an unreadable one both give -1, so a caller cannot
    // tell them apart from the value.
    EXPECT_EQ(first->Get_lampTypeID(), -1);
    EXPECT_EQ(first->Get_lampCategeoryID(), -1);
    EXPECT_EQ(first->Get_Model(), "");
    // Spaces around an integer are ignored, unlike the leading space in a flag.
    EXPECT_EQ(database->Get_Luminaires().Get_Item(1)->Get_ID(), 8);

    const TXMLScenarioType* scenario = database->Get_Scenarios().Get_Item(0);
    // This scenario has no ID element; an absent integer reads -1, and an absent flag, as okNewC
    // below, reads false.
    EXPECT_EQ(scenario->Get_ID(), -1);
    EXPECT_TRUE(scenario->Get_GoRegu());
    EXPECT_FALSE(scenario->Get_Go1f1());
    EXPECT_FALSE(scenario->Get_GoRea());
    EXPECT_FALSE(scenario->Get_okIntZone());
    EXPECT_TRUE(scenario->Get_okExtZone());
    EXPECT_FALSE(scenario->Get_okNewC());

    const TXMLLampType* lampType = database->Get_LampTypes().Get_Item(0);
    // The ampersand is kept literally inside CDATA, while in Abrev the entity &amp; is decoded to
    // one character.
    EXPECT_EQ(lampType->Get_Name(), "A & B");
    EXPECT_EQ(lampType->Get_Abrev(), "x & y");
    EXPECT_DOUBLE_EQ(lampType->Get_DHIfactor(), -1.0);
}

TEST(LightingDatabase, LookupsFindTheFirstInDocumentOrder)
{
    // Identifier 5 and tag AR each occur twice, with different names, so the name shows which
    // record the search returned.
    const IXMLXelEclairageType database =
        Open("<LampTypes>"
             "<LampType><ID>5</ID><Name>premier</Name></LampType>"
             "<LampType><ID>5</ID><Name>second</Name></LampType>"
             "</LampTypes>"
             "<OptMeasures>"
             "<OptMeasure><ID>1</ID><Tag>AR</Tag><Name>un</Name></OptMeasure>"
             "<OptMeasure><ID>2</ID><Tag>AR</Tag><Name>deux</Name></OptMeasure>"
             "</OptMeasures>");
    EXPECT_EQ(database->Get_LampTypes().Get_LampTypeByID(5)->Get_Name(), "premier");
    EXPECT_EQ(database->Get_LampTypes().Get_LampTypeByID(6), nullptr);
    EXPECT_EQ(database->Get_OptMeasures().Get_OptMeasureByTag(QStringLiteral("AR"))->Get_Name(), "un");
    // Tags are compared with their letter case, so "ar" does not find "AR".
    EXPECT_EQ(database->Get_OptMeasures().Get_OptMeasureByTag(QStringLiteral("ar")), nullptr);
}

TEST(LightingDatabase, CodesAreFoundByBothKeys)
{
    const IXMLXelEclairageType database = OpenLightingDatabase(TestLightingDatabaseText());
    const TXMLCodesHalvekType& codes = database->Get_CodesHalvek();
    // Stops before the next line would dereference a null result.
    ASSERT_NE(codes.Get_CodeByID(102, -1), nullptr);
    EXPECT_EQ(codes.Get_CodeByID(102, -1)->Get_Code(), "AAA0004");
    EXPECT_EQ(codes.Get_CodeByID(1, 2)->Get_Code(), "AAA0007");
    // The pair is ordered: a code exists from 1 to 2, but not from 2 to 1.
    EXPECT_EQ(codes.Get_CodeByID(2, 1), nullptr);
    EXPECT_EQ(codes.Get_CodeByID(104, -1), nullptr);
}

TEST(LightingDatabase, StrictIntegersRaiseOnlyWhenRead)
{
    // The three measures have an empty, a fractional and an absent ID. Opening must still succeed,
    // because the conversion happens when the getter is called.
    const IXMLXelEclairageType database =
        Open("<OptMeasures>"
             "<OptMeasure><ID></ID><Tag>AR</Tag></OptMeasure>"
             "<OptMeasure><ID>2.5</ID><Tag>DP</Tag></OptMeasure>"
             "<OptMeasure><Tag>CC</Tag></OptMeasure>"
             "</OptMeasures>"
             "<CodesHalvek>"
             "<CodeHalvek><ID>1</ID><Code>A</Code><BeforeID>100</BeforeID><AfterID>-1</AfterID></CodeHalvek>"
             "<CodeHalvek><ID>2</ID><Code>B</Code><BeforeID>abc</BeforeID><AfterID>-1</AfterID></CodeHalvek>"
             "<CodeHalvek><ID>3</ID><Code>C</Code><BeforeID>101</BeforeID><AfterID>-1</AfterID></CodeHalvek>"
             "</CodesHalvek>");
    const TXMLOptMeasuresType& measures = database->Get_OptMeasures();
    // These identifiers raise where those of a luminaire or a scenario would quietly read -1.
    for (int i = 0; i < measures.Count(); ++i)
        EXPECT_THROW(measures.Get_Item(i)->Get_ID(), EConvertError) << i;
    // The search by tag does not touch the ID, so it finds the measure whose ID "2.5" cannot be
    // read.
    ASSERT_NE(measures.Get_OptMeasureByTag(QStringLiteral("DP")), nullptr);
    EXPECT_EQ(measures.Get_OptMeasureByTag(QStringLiteral("DP")), measures.Get_Item(1));

    // The walk stops at its match; past an unreadable key it raises.
    const TXMLCodesHalvekType& codes = database->Get_CodesHalvek();
    EXPECT_EQ(codes.Get_CodeByID(100, -1)->Get_Code(), "A");
    try {
        // The code for 101 is the third item, but the walk meets "abc" in the second one first and
        // raises there.
        codes.Get_CodeByID(101, -1);
        FAIL() << "no conversion error";
    } catch (const EConvertError& error) {
        // The exception is caught by hand in order to compare its text, which must name the
        // element, its parent and the offending value.
        EXPECT_EQ(
            error.Message(),
            "Base de données de l'éclairage, « BeforeID » de « CodeHalvek » : « abc » n'est pas un nombre "
            "entier valide.");
    }
}

TEST(LightingDatabase, NavigationsFollowTheIdentifiers)
{
    // The second argument replaces the first in the sound text, so luminaire 30, the replacement
    // in scenario 200, loses its lamp type.
    const IXMLXelEclairageType database = OpenLightingDatabase(
        TestLightingDatabaseWith(QStringLiteral("<ID>30</ID><lampTypeID>2</lampTypeID>"),
                                 QStringLiteral("<ID>30</ID><lampTypeID></lampTypeID>")));
    const TXMLScenarioType* scenario = database->Get_Scenarios().Get_ScenarioByID(200);
    ASSERT_NE(scenario, nullptr);
    ASSERT_NE(scenario->Get_LumiBefore(), nullptr);
    EXPECT_EQ(scenario->Get_LumiBefore()->Get_ID(), 10);
    // Two steps are followed here: scenario 200 leads to luminaire 10, which leads to its lamp
    // type.
    EXPECT_EQ(scenario->Get_LumiBefore()->Get_LampType()->Get_Name(), "Type un");
    EXPECT_EQ(scenario->Get_LumiBefore()->Get_LampCategorie()->Get_Name(), "4 pi");

    // An empty lamp type reads -1 and names no lamp type.
    const TXMLLuminaireType* after = scenario->Get_LumiAfter();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->Get_lampTypeID(), -1);
    EXPECT_EQ(after->Get_LampType(), nullptr);
    // The category is looked up on its own, so it still resolves although the lamp type does not.
    EXPECT_EQ(after->Get_LampCategorie()->Get_Name(), "100 W");

    // No luminaire has identifier 31, so the scenario is still readable but its replacement
    // luminaire is null.
    const IXMLXelEclairageType unknown = OpenLightingDatabase(TestLightingDatabaseWith(
        QStringLiteral("<lumiAfterID>30</lumiAfterID>"), QStringLiteral("<lumiAfterID>31</lumiAfterID>")));
    EXPECT_EQ(unknown->Get_Scenarios().Get_ScenarioByID(200)->Get_LumiAfter(), nullptr);
}

TEST(LightingDatabase, RecordsOutliveEveryOtherHolder)
{
    const TXMLLampType* lampType = nullptr;
    // This second handle keeps the document alive once the one in the inner block is gone. The
    // plain pointer to the lamp type owns nothing and depends on it.
    IXMLXelEclairageType kept;
    {
        const IXMLXelEclairageType database = OpenLightingDatabase(TestLightingDatabaseText());
        kept = database;
        // Luminaire 20 leads to the second lamp type, so the pointer is obtained by navigation and
        // not straight from the collection.
        lampType = database->Get_Luminaires().Get_LuminaireByID(20)->Get_LampType();
    }
    EXPECT_EQ(lampType->Get_Name(), "Type deux");
}

TEST(LightingDatabase, MissingCollectionsAreEmpty)
{
    const IXMLXelEclairageType database = Open("");
    EXPECT_EQ(database->Get_LampTypes().Count(), 0);
    EXPECT_EQ(database->Get_CodesHalvek().Count(), 0);
    // Although absent keys read as -1 elsewhere, searching an empty collection for -1 and -1 finds
    // nothing.
    EXPECT_EQ(database->Get_CodesHalvek().Get_CodeByID(-1, -1), nullptr);
}

TEST(LightingDatabase, TextThatIsNotXmlRaisesTheParserMessage)
{
    // An empty text, a closing tag that does not match and a text without markup must give the
    // same kind of error. Each is a single line, hence "ligne 1" in the message.
    for (const char* text :
         {"", "<Xel-Eclairage><LampTypes></Xel-Eclairage>", "Section \"DB.XML\" ??? ***"}) {
        try {
            OpenLightingDatabase(QString::fromUtf8(text));
            // Reached when the text was accepted. ADD_FAILURE records the failure and lets the
            // loop go on to the remaining texts.
            ADD_FAILURE() << "read: " << text;
        } catch (const ELightingDatabaseError& error) {
            EXPECT_TRUE(error.Message().startsWith(
                "La base de données de l'éclairage n'est pas un document XML valide : "))
                << error.Message().toStdString();
            EXPECT_TRUE(error.Message().contains("ligne 1")) << error.Message().toStdString();
        }
    }
}

TEST(LightingDatabase, NoEntityOfADocumentTypeIsExpanded)
{
    // A real file is written so that an external entity, if expanded, would have readable content
    // to show. The folder is deleted when this object goes out of scope.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString secret = folder.filePath(QStringLiteral("secret.txt"));
    QFile file(secret);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("SECRET");
    // Closing flushes the content to disk before the document that refers to it is opened.
    file.close();

    // One entity points to the file and the other carries its text in the declaration, so both
    // kinds are covered by the two fields of one lamp type.
    const QString text =
        QStringLiteral("<?xml version=\"1.0\"?>\n"
                       "<!DOCTYPE Xel-Eclairage [\n"
                       "  <!ENTITY outside SYSTEM \"file://%1\">\n"
                       "  <!ENTITY inside \"INTERNE\">\n"
                       "]>\n"
                       "<Xel-Eclairage><LampTypes><LampType><ID>1</ID>"
                       "<Name>&outside;</Name><Abrev>&inside;</Abrev></LampType></LampTypes></Xel-Eclairage>")
            .arg(secret);
    const IXMLXelEclairageType database = OpenLightingDatabase(text);
    const TXMLLampType* lampType = database->Get_LampTypes().Get_Item(0);
    EXPECT_FALSE(lampType->Get_Name().contains("SECRET"));
    EXPECT_FALSE(lampType->Get_Abrev().contains("INTERNE"));
    // The document must still open and its ordinary elements read as usual, with the entities left
    // unexpanded.
    EXPECT_EQ(lampType->Get_ID(), 1);
}

// ---------------------------------------------------------------------------

TEST(LightingDatabaseCheck, TheTestDatabaseIsSound)
{
    const IXMLXelEclairageType database = OpenLightingDatabase(TestLightingDatabaseText());
    // This is the baseline for the breach cases below: since the unchanged text gives no message,
    // a message there comes from the replaced passage.
    EXPECT_EQ(CheckLightingDatabase(*database), QStringList());
}

// A breach of the sound database and the one text it gives.
struct TCheckCase
{
    const char* Name;
    // The passage of the sound text that is replaced by After.
    const char* Before;
    const char* After;
    // The complete message expected, and the only one in the list.
    const char* Error;
};

TEST(LightingDatabaseCheck, EachBreachGivesOneTextNamingTheItem)
{
    // The order case inserts an extra measure DX, so the six required tags are still present and
    // just the order message results. The duplicate case gives scenario 200 the replacement
    // luminaire and the action of scenario 100, and the later scenario is the one named. With an
    // unreadable ID, the message falls back on the position, n° 5. With no code from type 1 to
    // type 2, scenario 100 alone is reported, although scenario 200 makes the same change of lamp
    // type.
    const TCheckCase cases[] = {
        {"measure missing", "<Tag>2N</Tag>", "<Tag>2n</Tag>", "La mesure d'optimisation « 2N » est absente."},
        {"measures out of order", "<Tag>DP</Tag>",
         "<Tag>DX</Tag></OptMeasure><OptMeasure><ID>9</ID><Tag>DP</Tag>",
         "Les mesures d'optimisation doivent venir dans l'ordre AR, DP, CC, 2N, FB, DH ; elles viennent dans "
         "l'ordre AR, DX, DP, CC, 2N, FB, DH."},
        {"two scenarios, one combination",
         "<ID>200</ID><lumiBeforeID>10</lumiBeforeID><lumiAfterID>30</lumiAfterID>"
         "<ActionNo>3</ActionNo>",
         "<ID>200</ID><lumiBeforeID>10</lumiBeforeID><lumiAfterID>20</lumiAfterID><ActionNo>2</ActionNo>",
         "Scénario 200 : même luminaire existant, même intervention et même luminaire de remplacement (types "
         "et "
         "catégories) que le scénario 100."},
        {"unknown lamp type", "<ID>30</ID><lampTypeID>2</lampTypeID>",
         "<ID>30</ID><lampTypeID>9</lampTypeID>", "Luminaire 30 : le type de lampe 9 n'existe pas."},
        {"unknown category", "<ID>30</ID><lampTypeID>2</lampTypeID><lampCategeoryID>2</lampCategeoryID>",
         "<ID>30</ID><lampTypeID>2</lampTypeID><lampCategeoryID>8</lampCategeoryID>",
         "Luminaire 30 : la catégorie de lampe 8 n'existe pas."},
        {"unknown new luminaire", "<lumiAfterID>30</lumiAfterID>", "<lumiAfterID>31</lumiAfterID>",
         "Scénario 200 : le luminaire de remplacement 31 n'existe pas."},
        {"action out of range", "<ActionNo>3</ActionNo>", "<ActionNo>4</ActionNo>",
         "Scénario 200 : l'intervention « ActionNo » 4 n'est pas 1, 2 ou 3."},
        {"zero factor", "<DHIfactor>0.5</DHIfactor>", "<DHIfactor>0</DHIfactor>",
         "Type de lampe 2 : « HaveDHI » est vrai, mais « DHIfactor » n'est pas un nombre positif."},
        {"special code missing", "<BeforeID>105</BeforeID>", "<BeforeID>106</BeforeID>",
         "Le code de programme de « BeforeID » 105 et « AfterID » -1 est absent."},
        {"replacement code missing", "<BeforeID>1</BeforeID><AfterID>2</AfterID>",
         "<BeforeID>1</BeforeID><AfterID>3</AfterID>",
         "Scénario 100 : aucun code de programme pour le remplacement du type de lampe 1 par le type 2."},
        {"unreadable identifier", "<OptMeasure><ID>5</ID>", "<OptMeasure><ID>cinq</ID>",
         "Mesure d'optimisation n° 5 : Base de données de l'éclairage, « ID » de « OptMeasure » : « cinq » "
         "n'est "
         "pas un nombre entier valide."},
        {"another root", "<Xel-Eclairage>\n", "<Eclairage>\n",
         "L'élément racine est « Eclairage » au lieu de « Xel-Eclairage »."},
    };
    for (const TCheckCase& c : cases) {
        QString text = TestLightingDatabaseWith(QString::fromUtf8(c.Before), QString::fromUtf8(c.After));
        // The replacement renames just the opening tag. The closing tag must follow, or the text
        // would not be well-formed and opening it would raise before the check.
        if (QByteArrayView(c.Name) == "another root")
            text.replace(QStringLiteral("</Xel-Eclairage>"), QStringLiteral("</Eclairage>"));
        const IXMLXelEclairageType database = OpenLightingDatabase(text);
        // Comparing with a list of one text also rules out follow-on messages: lamp type 9 on
        // luminaire 30 must not bring a second complaint about scenario 200, which uses that
        // luminaire.
        EXPECT_EQ(CheckLightingDatabase(*database), QStringList{QString::fromUtf8(c.Error)}) << c.Name;
    }
}

TEST(LightingDatabaseCheck, RegulationNewConstructionAndExitSignScenariosNeedNoReplacementCode)
{
    // Scenario 200 becomes new construction only and scenario 100 exit signs
    // only; scenario 300 is a regulation: no lamp-type code is then needed.
    QString text =
        TestLightingDatabaseWith(QStringLiteral("<ActionNo>3</ActionNo><okIntZone>TRUE</okIntZone>"),
                                 QStringLiteral("<ActionNo>3</ActionNo><okIntZone>FALSE</okIntZone>"));
    text.replace(QStringLiteral("<GoRea>FALSE</GoRea><okIntZone>TRUE</okIntZone>"),
                 QStringLiteral("<GoRea>FALSE</GoRea><okExitSign>TRUE</okExitSign>"));
    // The code from type 1 to type 2 is turned into one from 7 to 7, so it no longer exists. In
    // the table above, losing that code gives a message for scenario 100; here the list must stay
    // empty.
    text.replace(QStringLiteral("<BeforeID>1</BeforeID><AfterID>2</AfterID>"),
                 QStringLiteral("<BeforeID>7</BeforeID><AfterID>7</AfterID>"));
    // The temporary handle lasts until the end of the full expression, so the database is alive
    // throughout the check.
    EXPECT_EQ(CheckLightingDatabase(*OpenLightingDatabase(text)), QStringList());
}

}  // namespace
