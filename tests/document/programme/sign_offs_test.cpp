/*
 * Checks sign-offs, the records of who validated something and when, held in a Validations
 * element. A lookup by identifier creates a stamped record when none matches, and the stamp comes
 * from a source the fixture fixes. A second test saves the document and loads it into another one,
 * so what it reads comes from the stored text.
 */
#include "document/programme/sign_offs.h"

#include <gtest/gtest.h>

namespace
{

class SignOffsTest : public ::testing::Test
{
protected:
    SignOffsTest()
    {
        auto* container = document.DocumentElementAs<TXMLValidationContainer>(u"Validations");
        list = container->Get_ValidationList();
        // A fixed time and logon name let the stamp be compared exactly. The third source stays
        // empty, as the tests supply their identifiers themselves.
        list->SetStampSource({[] { return 45123.25; }, [] { return QStringLiteral("verif"); }, {}});
    }

    TXMLDocument document;
    TXMLValidationList* list = nullptr;
};

TEST_F(SignOffsTest, ANewIdentifierMakesOneUnvalidatedStampedSignOff)
{
    // An empty identifier gives null and must not leave a record behind.
    EXPECT_EQ(list->ValidationByID(QString()), nullptr);
    EXPECT_EQ(list->Count(), 0);
    TXMLValidation* signOff = list->ValidationByID(QStringLiteral("A1"));
    ASSERT_NE(signOff, nullptr);
    EXPECT_EQ(list->Count(), 1);
    EXPECT_FALSE(signOff->IsValidated());
    EXPECT_EQ(signOff->Get_ID(), QStringLiteral("A1"));
    EXPECT_DOUBLE_EQ(signOff->Get_TimeStamp()->Get_ValueDouble(), 45123.25);
    EXPECT_EQ(signOff->Get_LogonName()->Get_Value(), QStringLiteral("verif"));
    EXPECT_EQ(list->ValidationByID(QStringLiteral("A1")), signOff);
    // Identifiers are case-sensitive: "a1" does not match "A1", so this lookup adds the second
    // record counted below.
    EXPECT_NE(list->ValidationByID(QStringLiteral("a1")), signOff);
    EXPECT_EQ(list->Count(), 2);
}

TEST_F(SignOffsTest, ASignOffKeepsItsFieldsAndAttachmentIdentifiersThroughASave)
{
    TXMLValidation* signOff = list->AddValidation();
    signOff->Set_ID(QStringLiteral("S"));
    signOff->Get_Name()->Set_Value(QStringLiteral("Vérificatrice"));
    signOff->Get_Date()->Set_ValueDouble(44000);
    signOff->Get_Field3Caption()->Set_Value(QStringLiteral("Numéro"));
    signOff->Get_ValidatedByPlan()->Set_ValueBoolean(true);
    signOff->Get_FileList()->Add(QStringLiteral("gone"));
    // Inserting at 0 moves "gone" to index 1, so the reload also checks the order.
    signOff->Get_FileList()->Insert(0, QStringLiteral("first"));

    TXMLDocument copy;
    copy.LoadFromBytes(document.SaveToBytes());
    TXMLValidation* read =
        copy.DocumentElementAs<TXMLValidationContainer>(u"Validations")->Get_ValidationList()->Get_Item(0);
    // The date set above survives; a stamp alone, as in the previous test, does not make a
    // sign-off validated.
    EXPECT_TRUE(read->IsValidated());
    EXPECT_EQ(read->Get_Name()->Get_Value(), QStringLiteral("Vérificatrice"));
    EXPECT_EQ(read->Get_Field3Caption()->Get_Value(), QStringLiteral("Numéro"));
    EXPECT_TRUE(read->Get_ValidatedByPlan()->Get_ValueBoolean());
    // An identifier that names no attachment is kept as it is.
    ASSERT_EQ(read->Get_FileList()->Count(), 2);
    EXPECT_EQ(read->Get_FileList()->Get_Item(0), QStringLiteral("first"));
    EXPECT_EQ(read->Get_FileList()->Get_Item(1), QStringLiteral("gone"));
}

}  // namespace
