/*
 * Checks the validation document: its templates, its statistics by building type, and its saving
 * to plain and enciphered files. The reading tests load one fixture and walk from
 * GetValidationFile down through the containers. The last test changes a value, writes the
 * document both ways and compares what is read back with the document in memory.
 */
#include "document/controller/validation_document.h"

#include "document/core/project_file_codec.h"
#include "framework/base/orv_exception.h"
#include "support/made_up_edition.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

QString Fixture(const char* name)
{
    return QStringLiteral(ORV_TEST_FIXTURES "/controller/") + QLatin1String(name);
}

using FakeEdition = test_support::TMadeUpEdition;

TEST(ValidationDocumentTest, TemplatesReadWithTheirDefaults)
{
    auto document = LoadValidationDocument(Fixture("validation.xml"));
    TXMLValidationTemplate* first =
        document->GetValidationFile()->Get_ValidationTemplateContainer()->Get_ValidationTemplate()[0];
    EXPECT_EQ(first->Get_Name(), "Modèle");
    EXPECT_EQ(first->Get_MinClass(), 2);
    EXPECT_TRUE(first->Get_CanBeValidated());
    EXPECT_FALSE(first->Get_Field1()->Get_ReadOnly());
    EXPECT_TRUE(first->Get_Field2()->Get_ReadOnly());
    EXPECT_EQ(first->Get_Field1()->Get_Caption(), "Champ");
    TXMLValidationTemplate* nested = first->Get_ValidationTemplate()[0];
    EXPECT_EQ(nested->Get_ID(), "T1.1");
    EXPECT_FALSE(nested->Get_CanBeValidated());
    // An index with no template behind it gives null and does not raise.
    EXPECT_EQ(first->Get_ValidationTemplate()[1], nullptr);
}

TEST(ValidationDocumentTest, StatisticsAreFoundByBuildingType)
{
    auto document = LoadValidationDocument(Fixture("validation.xml"));
    TXMLStatsPerVoc* stats = document->GetValidationFile()->Get_StatsContainer()->Get_StatsPerVoc();
    TXMLStatsList* list = stats->FindByVocation(7);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Get_Vocations(), "3|7|9");            // the first of two lists that name 7
    EXPECT_DOUBLE_EQ(list->Get_AllElectricStat(), 12.5);  // a decimal comma reads too
    EXPECT_DOUBLE_EQ(list->Get_TopMargin(), 1.5);
    EXPECT_DOUBLE_EQ(list->Get_BottomMargin(), 0);
    EXPECT_DOUBLE_EQ(list->Get_Item(0)->Get_MaxArea(), 1000);
    EXPECT_EQ(stats->FindByVocation(4), nullptr);
    EXPECT_TRUE(list->HasVocation(9));
    // 8 lies between 7 and 9 but is not named: "3|7|9" is a list of single numbers, not a range.
    EXPECT_FALSE(list->HasVocation(8));
}

TEST(ValidationDocumentTest, AVocationThatIsNoNumberRaisesAndAnEmptyOneHoldsNothing)
{
    // Built without a file: the containers can be reached all the same, and Add supplies a list
    // whose Vocations is still empty.
    TXMLValidationDocument document;
    TXMLStatsPerVoc* stats = document.GetValidationFile()->Get_StatsContainer()->Get_StatsPerVoc();
    TXMLStatsList* list = stats->Add();
    // Empty text is not read as the number 0.
    EXPECT_FALSE(list->HasVocation(0));
    list->Set_Vocations("3|x");
    // The 3 asked for stands before the x, yet the call raises: a match does not hide a bad entry
    // later in the text.
    EXPECT_THROW(list->HasVocation(3), EConvertError);
}

TEST(ValidationDocumentTest, SavedAndExportedDocumentsReadBackTheSame)
{
    FakeEdition edition;
    // Set before Export, which needs an edition for enciphering.
    SetProjectFileEdition(&edition);
    QTemporaryDir folder;
    auto document = LoadValidationDocument(Fixture("validation.xml"));
    // Makes the document differ from the fixture, so the files read back must carry the change.
    // 2.25 is exact in binary, so its text is exact too.
    document->GetValidationFile()->Get_StatsContainer()->Get_StatsPerVoc()->Get_Item(0)->Set_TopMargin(2.25);
    const QString plain = folder.filePath("plain.xml");
    const QString ciphered = folder.filePath("ciphered.xml");
    document->SaveToFile(plain);
    document->Export(ciphered, true);
    EXPECT_FALSE(IsFileEnciphered(plain));
    EXPECT_TRUE(IsFileEnciphered(ciphered));
    for (const QString& file : {plain, ciphered}) {
        // The same call reads both files; the caller does not say which one is enciphered.
        auto back = LoadValidationDocument(file);
        EXPECT_EQ(back->Document().SaveToBytes(), document->Document().SaveToBytes()) << file.toStdString();
        EXPECT_DOUBLE_EQ(
            back->GetValidationFile()->Get_StatsContainer()->Get_StatsPerVoc()->Get_Item(0)->Get_TopMargin(),
            2.25);
    }
    // Looks at the raw text because reading back would not show the separator: a comma is accepted
    // on input, but a point is written.
    QFile text(plain);
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    EXPECT_TRUE(text.readAll().contains("<TopMargin>2.25</TopMargin>"));
    EXPECT_THROW(document->LoadFromFile(""), EOrvException);
    // The edition is local to this test, so the global pointer is cleared before it goes out of
    // scope.
    SetProjectFileEdition(nullptr);
}

}  // namespace
