/*
 * Checks a text grid that is filled by appending to a row or by writing to a given cell, and how
 * it grows, reads outside its bounds and clears.
 */
#include "framework/base/string_grid.h"

#include <gtest/gtest.h>

namespace
{

TEST(StringGrid, CellsFillFromTheLeftAndEmptyTextsStayWritten)
{
    TOrvStringGrid grid;
    grid.SetColCount(3);
    grid.SetRowCount(2);
    grid.AddCell(1, QStringLiteral("a"));
    grid.AddCell(1, QString());
    grid.AddCell(1, QStringLiteral("c"));
    // The empty text is stored as a blank, which keeps column 1 taken so that "c" goes to column
    // 2.
    EXPECT_EQ(grid.Row(1), (QStringList{"a", " ", "c"}));
    EXPECT_EQ(grid.Row(0), (QStringList{"", "", ""}));
}

TEST(StringGrid, WritingPastTheEndGrowsTheGrid)
{
    TOrvStringGrid grid;
    grid.SetColCount(2);
    grid.SetRowCount(1);
    grid.AddCell(3, QStringLiteral("x"));
    // The column comes first here. The next AddCell then finds both columns filled and adds a
    // third.
    grid.SetCell(1, 3, QStringLiteral("y"));
    grid.AddCell(3, QStringLiteral("z"));
    EXPECT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(grid.ColCount(), 3);
    EXPECT_EQ(grid.Row(3), (QStringList{"x", "y", "z"}));
    EXPECT_EQ(grid.Cell(7, 9), QString());
    // A negative column drops the write without growing anything.
    grid.SetCell(-1, 0, QStringLiteral("lost"));
    EXPECT_EQ(grid.RowCount(), 4);
}

TEST(StringGrid, CommaTextsWidthsAndClearing)
{
    TOrvStringGrid grid;
    grid.SetColCount(3);
    grid.SetRowCount(1);
    grid.SetRowCommaText(0, QStringLiteral("x,kWh,\"ÉÉ (kWh)\""));
    EXPECT_EQ(grid.Row(0), (QStringList{"x", "kWh", "ÉÉ (kWh)"}));
    grid.SetColWidth(0, 4 * grid.DefaultColWidth());
    EXPECT_EQ(grid.ColWidth(0), 4 * TOrvStringGrid::StandardColWidth);
    EXPECT_EQ(grid.ColWidth(2), TOrvStringGrid::StandardColWidth);
    grid.ClearCells();
    EXPECT_EQ(grid.Row(0), (QStringList{"", "", ""}));
    EXPECT_EQ(grid.ColCount(), 3);
}

}  // namespace
