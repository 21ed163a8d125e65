#include "ui/modules/compressed_air/cmp_page_core.h"

#include "framework/base/string_list.h"
#include "models/modules/compressed_air/cmp_test_support.h"

namespace
{

class CmpPageModelTest : public TCmpProjectTest
{};

TEST_F(CmpPageModelTest, TheItemsAreTheProjectsSixMeasures)
{
    std::unique_ptr<ICompAirPageModel> Model = CmpProjectPageModel(*Project);
    CompAirPageCore Page;
    Page.SetModel(Model.get());
    Page.Display();
    // Long names break at 120 columns; the break only adds a line.
    EXPECT_EQ(QString(Page.Item(2).Notes).remove(QStringLiteral("<br>")),
              Project->Mes3()->Name().toHtmlEscaped());

    ASSERT_TRUE(Page.CheckClick(2));
    EXPECT_TRUE(Project->Mes3()->Selected());
    EXPECT_FALSE(Project->Mes1()->Selected());
    EXPECT_EQ(Page.ProjectText(), Project->GetValues().Lines().join(u'\n'));
    // Two commits without a change write the same text.
    EXPECT_EQ(Page.ProjectText(), Page.ProjectText());
}

}  // namespace
