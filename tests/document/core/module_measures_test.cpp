/*
 * Checks the typed access to a list of measures and to the fields of one measure. Values are
 * written as text and read through the getters, then set and compared with the text stored in the
 * XML.
 */
#include "document/core/module_measures.h"

#include "framework/base/format_settings.h"

#include <gtest/gtest.h>

namespace
{

TEST(ModuleMeasuresTest, ItemsOutsideTheListAreNone)
{
    TXMLDocument document;
    auto* measures = document.DocumentElementAs<TXMLZqMeasures>(u"Measures");
    EXPECT_EQ(measures->Get_Item(0), nullptr);
    measures->Add()->Set_HalvekCode("B");
    measures->Insert(0)->Set_HalvekCode("A");
    EXPECT_EQ(measures->Get_Item(-1), nullptr);
    EXPECT_EQ(measures->Get_Item(2), nullptr);
    EXPECT_EQ(measures->Get_Item(0)->Get_HalvekCode(), "A");
    EXPECT_EQ(measures->Get_Item(1)->Get_HalvekCode(), "B");
}

TEST(ModuleMeasuresTest, NumbersAndFlagsReadAndWriteInOneForm)
{
    // French settings use a decimal comma, so the stored 1500.25 below shows that the XML text
    // doesn't follow the user's format.
    const TUserFormatSettingsScope comma(FrenchUserFormatSettings());
    TXMLDocument document;
    auto* measure = document.DocumentElementAs<TXMLZqMeasures>(u"Measures")->Add();
    // A flag is true for a number above zero: 2 counts, while -1 and empty text don't.
    for (auto [text, valid] : {std::pair{"2", true}, {"-1", false}, {"0", false}, {"", false}}) {
        measure->SetChildText(u"IsValid", text);
        EXPECT_EQ(measure->Get_IsValid(), valid) << text;
    }
    measure->Set_IsValid(true);
    EXPECT_EQ(measure->ChildText(u"IsValid"), "1");
    // Halves go to the even neighbour: 1234.5 gives 1234 but 1235.5 gives 1236.
    for (auto [text, savings] : {std::pair{"1234.5", 1234}, {"1235.5", 1236}, {"abc", 0}}) {
        measure->SetChildText(u"kWhSavings", text);
        EXPECT_EQ(measure->Get_kWhSavings(), savings) << text;
    }
    measure->Set_Costs(1500.25);
    EXPECT_EQ(measure->ChildText(u"Costs"), "1500.25");
    EXPECT_DOUBLE_EQ(measure->Get_Costs(), 1500.25);
    measure->Set_NumberOf(3);
    EXPECT_EQ(measure->ChildText(u"NumberOf"), "3");
    EXPECT_DOUBLE_EQ(measure->Get_ImplementationDate(), 0);
}

}  // namespace
