/*
 * Checks a list of derogations laid over a project element, and the validation details kept in
 * each one. A small project class supplies the node types by tag, and the fixture loads XML bodies
 * into it. The tests cover which derogations count as used, lookup by identifier, insertion, and
 * the passage between validated and not validated, which depends on the date.
 */
#include "document/programme/derogations.h"

#include "framework/base/date_time.h"
#include "framework/base/format_settings.h"
#include "framework/base/orv_exception.h"

#include <gtest/gtest.h>

namespace
{

class TXMLTestProject : public TXMLNode
{
public:
    // Derogation elements must be created as their own class, since the list and ChildByName hand
    // them out as that type. Other tags get no factory from here.
    TXMLNodeFactory FactoryFor(QStringView tag) const override
    {
        if (tag == u"Derogation")
            return &TXMLNodeFactoryOf<TXMLDerogation>;
        if (tag == u"Validation")
            return &TXMLNodeFactoryOf<TXMLValidationInformation>;
        return nullptr;
    }
};

class DerogationsTest : public ::testing::Test
{
protected:
    // The returned root belongs to the fixture's document, so it is valid only until the next
    // load.
    TXMLTestProject* Load(const char* body)
    {
        document.LoadFromBytes(QByteArray("<Project>") + body + "</Project>");
        return document.DocumentElementAs<TXMLTestProject>(u"Project");
    }

    TXMLDocument document;
};

TEST_F(DerogationsTest, UnusedDerogationsGoAndNegativeOnesStay)
{
    TXMLDerogationList derogations(Load("<Derogation><ID>A</ID><Value>0</Value></Derogation>"
                                        "<Derogation><ID>B</ID><Value>3</Value></Derogation>"
                                        "<Derogation><ID>C</ID></Derogation>"
                                        "<Derogation><ID>D</ID><Value>-1</Value></Derogation>"));
    // A has the value 0 and C has none, and both are removed. D has -1 and stays, yet CountUsed
    // leaves it out: two entries remain, but only B counts as used.
    derogations.RemoveUnused();
    ASSERT_EQ(derogations.Count(), 2);
    EXPECT_EQ(derogations.Get_Item(0)->Get_ID(), QStringLiteral("B"));
    EXPECT_EQ(derogations.Get_Item(1)->Get_Value(), -1);
    EXPECT_EQ(derogations.CountUsed(), 1);
    EXPECT_THROW(derogations.Get_Item(2), EOrvException);
}

TEST_F(DerogationsTest, FindingByIDMindsTheCase)
{
    TXMLDerogationList derogations(Load("<Derogation><ID>D-12</ID></Derogation>"));
    EXPECT_EQ(derogations.FindByID(QStringLiteral("D-12")), derogations.Get_Item(0));
    EXPECT_EQ(derogations.FindByID(QStringLiteral("d-12")), nullptr);

    // Inserting at 0 moves D-12 to index 1, and the new entry is found through the same list
    // without rebuilding it.
    TXMLDerogation* added = derogations.Insert(0);
    added->Set_ID(QStringLiteral("D-13"));
    added->Set_Version(2);
    EXPECT_EQ(derogations.FindByID(QStringLiteral("D-13")), added);
    EXPECT_EQ(derogations.Get_Item(1)->Get_ID(), QStringLiteral("D-12"));
    EXPECT_EQ(added->Get_Version(), 2);
}

TEST_F(DerogationsTest, ValidationTextNamesWhoValidatedAndWhen)
{
    // The date pattern is fixed, whatever the user's settings.
    const TUserFormatSettingsScope french(FrenchUserFormatSettings());
    TXMLValidationInformation* validation =
        Load("<Derogation/>")->ChildByName<TXMLDerogation>(u"Derogation")->Get_ValidationInformation();
    EXPECT_FALSE(validation->IsValidated());
    EXPECT_EQ(validation->ValidationText(), QStringLiteral("Non vérifié"));

    validation->Get_Name()->Set_Value(QStringLiteral("Analyste"));
    // A name alone does not validate. This date is a marker that counts as not validated, just
    // like the empty date above.
    validation->Get_Date()->Set_ValueDouble(TXMLValidationInformation::NotValidatedDate);
    EXPECT_FALSE(validation->IsValidated());
    EXPECT_EQ(validation->ValidationText(), QStringLiteral("Non vérifié"));

    validation->Get_Date()->Set_ValueDouble(EncodeDate(2012, 3, 5));
    EXPECT_TRUE(validation->IsValidated());
    EXPECT_EQ(validation->ValidationText(), QStringLiteral("Vérifié par Analyste (2012-03-05)"));

    validation->Get_Comment()->Set_Value(QStringLiteral("ok"));
    // Only the date is reset, to day 2; the name and comment survive, so neither can be used to
    // tell whether a validation is in force.
    validation->Unvalidate();
    EXPECT_FALSE(validation->IsValidated());
    EXPECT_EQ(validation->Get_Date()->Get_ValueDouble(), 2);
    EXPECT_EQ(validation->Get_Name()->Get_Value(), QStringLiteral("Analyste"));
    EXPECT_EQ(validation->Get_Comment()->Get_Value(), QStringLiteral("ok"));
}

}  // namespace
