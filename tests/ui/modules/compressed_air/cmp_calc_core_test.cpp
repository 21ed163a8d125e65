/*
 * Checks how FillErrorList merges the audit's and a measure's messages into one list with its
 * count, caption, banner and collapsed state, first with messages from both and then with none.
 */
#include "ui/modules/compressed_air/cmp_calc_core.h"

#include <gtest/gtest.h>

namespace
{

TEST(CompAirErrorList, AuditThenMeasureMessagesUnderTheirHeadings)
{
    const TCmpErrorList List = FillErrorList(QStringLiteral("AA"), {"a1", "a2", "a3"},
                                             QStringLiteral("MESU1"), QStringLiteral("CMP1"), {"m1", "m2"});
    // Only messages count, 3 + 2 = 5, although Lines holds 7 entries with the two headings.
    EXPECT_EQ(List.Count, 5);
    EXPECT_EQ(List.Caption, QStringLiteral("Erreurs ( 5 )"));
    EXPECT_TRUE(List.BannerVisible);
    EXPECT_FALSE(List.Collapsed);
    const QStringList Expected = {"AA", "   a1", "   a2", "   a3", "[MESU1]  CMP1", "   m1", "   m2"};
    EXPECT_EQ(List.Lines, Expected);
}

TEST(CompAirErrorList, NoMessagesCollapseTheGroupAndHideTheBanner)
{
    const TCmpErrorList List =
        FillErrorList(QStringLiteral("AA"), {}, QStringLiteral("MESU1"), QStringLiteral("CMP1"), {});
    EXPECT_TRUE(List.Lines.isEmpty());
    EXPECT_EQ(List.Caption, QStringLiteral("Erreurs ( 0 )"));
    EXPECT_FALSE(List.BannerVisible);
    EXPECT_TRUE(List.Collapsed);
}

}  // namespace
