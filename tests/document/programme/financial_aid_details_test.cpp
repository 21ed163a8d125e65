/*
 * Covers two parts of the aid programme: the details and slices attached to a study, and the list
 * of unit support rates. Details wraps a fragment in a vocation item with a study and returns the
 * typed details node, while Load serves tests that need another root content. The tests then fill
 * in defaults, either directly or through the value check, and read counts and totals. The
 * programme classes are registered before any document is parsed.
 */
#include "document/programme/financial_aid_details.h"

#include "document/building/vocation.h"
#include "document/programme/warnings.h"
#include "framework/base/orv_exception.h"

#include <gtest/gtest.h>

namespace
{

class FinancialAidDetailsTest : public ::testing::Test
{
protected:
    // Registration is shared by the whole process, so the destructor resets it to keep it from
    // reaching other tests.
    FinancialAidDetailsTest() { InstallProgrammeClasses(); }
    ~FinancialAidDetailsTest() override { ResetProgrammeClasses(); }

    TXMLVocationContainer* Load(const char* body)
    {
        document.LoadFromBytes(QByteArray("<Root>") + body + "</Root>");
        return document.DocumentElementAs<TXMLVocationContainer>(u"Root");
    }
    TXMLFinancialAidDetails* Details(const char* details)
    {
        // The joined bytes are a temporary that lives to the end of this full statement, so the
        // pointer from constData stays valid while Load parses it.
        TXMLVocationContainer* root =
            Load((QByteArray("<VocationItem><Etude><FinancialAidDetails>") + details +
                  "</FinancialAidDetails></Etude>"
                  "</VocationItem>")
                     .constData());
        return TXMLNode::As<TXMLFinancialAidDetails>(root->ReferenceStudy()->Get_FinancialAidDetails());
    }

    TXMLDocument document;
};

TEST_F(FinancialAidDetailsTest, DefaultsAreTwoDetailsOfThreeSlices)
{
    TXMLFinancialAidDetails* details = Details("");
    details->EnsureDefaults();
    ASSERT_EQ(details->Count(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(details->Get_Item(i)->Get_FinancialAidSlices()->Count(), 3);

    QByteArray five;
    for (int i = 0; i < 5; ++i)
        five += "<FinancialAidDetail/>";
    // The sixth detail has five slices, more than the default three, and six details exceed the
    // default two. Defaults only fill up, so neither number may shrink.
    five += "<FinancialAidDetail><FinancialAidSlices><FinancialAidSlice><Rate><ValueDouble>0.5</ValueDouble>"
            "</Rate></FinancialAidSlice><FinancialAidSlice/><FinancialAidSlice/><FinancialAidSlice/>"
            "<FinancialAidSlice/></FinancialAidSlices></FinancialAidDetail>";
    details = Details(five.constData());
    details->EnsureDefaults();
    ASSERT_EQ(details->Count(), 6);
    // An empty detail still gets its three slices although the list already had enough details.
    EXPECT_EQ(details->Get_Item(0)->Get_FinancialAidSlices()->Count(), 3);
    TXMLFinancialAidSlices* kept = details->Get_Item(5)->Get_FinancialAidSlices();
    EXPECT_EQ(kept->Count(), 5);
    // The rate of 0.5 proves that the first slice is the loaded one and not a fresh replacement.
    EXPECT_DOUBLE_EQ(kept->Get_Item(0)->Get_Rate()->Get_ValueDouble(), 0.5);
}

TEST_F(FinancialAidDetailsTest, TheValueCheckAddsDetailsUpToTwoAndCompletesEachDetailsSlices)
{
    // One detail without slices is short on both levels: a second detail is added and both get
    // three slices.
    TXMLFinancialAidDetails* details = Details("<FinancialAidDetail/>");
    details->CheckValues();
    ASSERT_EQ(details->Count(), 2);
    EXPECT_EQ(details->Get_Item(0)->Get_FinancialAidSlices()->Count(), 3);
    EXPECT_EQ(details->Get_Item(1)->Get_FinancialAidSlices()->Count(), 3);
    // Index 2 is just past the end, and reading it raises instead of adding a detail.
    EXPECT_THROW(details->Get_Item(2), EOrvException);
}

TEST_F(FinancialAidDetailsTest, TotalsAddTheSlicesAnEmptyOneAsNothing)
{
    TXMLFinancialAidDetail* detail =
        Details("<FinancialAidDetail><FinancialAidSlices>"
                "<FinancialAidSlice><FinancialAid><ValueDouble>100</ValueDouble></FinancialAid>"
                "<Savings><ValueDouble>1000</ValueDouble></Savings></FinancialAidSlice>"
                "<FinancialAidSlice><FinancialAid><ValueDouble>50</ValueDouble></FinancialAid></"
                "FinancialAidSlice>"
                "<FinancialAidSlice/></FinancialAidSlices></FinancialAidDetail>")
            ->Get_Item(0);
    // 100 + 50 + 0 gives 150. The second slice has no savings and the third has nothing, so
    // savings come to 1000.
    EXPECT_DOUBLE_EQ(detail->Get_TotalFinancialAid(), 150);
    EXPECT_DOUBLE_EQ(detail->Get_TotalSavings(), 1000);
}

TEST_F(FinancialAidDetailsTest, UnitSupportDefaultsAndSearch)
{
    TXMLVocationContainer* root = Load("<AppuisUnitaire><AppuiUnitaire><Type>C</Type></AppuiUnitaire>"
                                       "</AppuisUnitaire>");
    auto* rates = TXMLNode::As<TXMLListeAppuiUnitaire>(root->Get_AppuisUnitaire());
    // SetDefaults replaces what was loaded: the type C entry is gone and two default rates remain.
    rates->SetDefaults();
    ASSERT_EQ(rates->Count(), 2);
    EXPECT_EQ(rates->Get_Item(0)->ChildText(u"AppuiUnitaire"), QStringLiteral("0.05"));
    EXPECT_EQ(rates->Get_Item(1)->ChildText(u"AppuiUnitaire"), QStringLiteral("0.15"));
    // The defaults carry no area limit and no nature, so the elements are absent instead of
    // holding 0.
    EXPECT_EQ(rates->Get_Item(0)->FindChildNode(u"SuperficieMax"), nullptr);
    EXPECT_EQ(rates->Get_Item(0)->FindChildNode(u"NatureID"), nullptr);
    // The search ignores case: "b" finds the second default.
    EXPECT_EQ(rates->FindByType(QStringLiteral("b")), rates->Get_Item(1));
    EXPECT_EQ(rates->FindByType(QStringLiteral("C")), nullptr);

    TXMLAppuiUnitaire* later = rates->Add();
    later->Set_Type(QStringLiteral("A"));
    // Found although it stands behind the two default entries.
    EXPECT_EQ(rates->FindByType(QStringLiteral("A")), later);

    // Numbers go into child elements as text and are read back from there; 250.5 keeps its
    // fraction.
    later->Set_NatureID(12);
    later->Set_SuperficieMax(250.5);
    EXPECT_EQ(later->ChildText(u"NatureID"), QStringLiteral("12"));
    EXPECT_EQ(later->Get_NatureID(), 12);
    EXPECT_DOUBLE_EQ(later->Get_SuperficieMax(), 250.5);
    EXPECT_DOUBLE_EQ(rates->Get_Item(1)->Get_AppuiUnitaire(), 0.15);
}

}  // namespace
