/*
 * Keeps the cell texts as a list of rows, each exactly FColCount long. SetRowCount and SetColCount
 * uphold that length, which lets Cell and SetCell index a row after checking against the grid's
 * shape alone. The other writers go through SetCell and so grow the grid too.
 */
#include "framework/base/string_grid.h"

#include "framework/base/string_list.h"

#include <algorithm>

void TOrvStringGrid::SetRowCount(int Value)
{
    Value = std::max(Value, 0);
    while (RowCount() > Value)
        FRows.removeLast();
    while (RowCount() < Value)
        FRows.append(QStringList(FColCount));
}

void TOrvStringGrid::SetColCount(int Value)
{
    // Narrowing drops the texts of the removed columns, but their widths stay in FColWidths.
    FColCount = std::max(Value, 0);
    for (QStringList& row : FRows)
        row.resize(FColCount);
}

int TOrvStringGrid::ColWidth(int Col) const
{
    return Col >= 0 && Col < FColWidths.size() && FColWidths[Col] >= 0 ? FColWidths[Col] : FDefaultColWidth;
}

void TOrvStringGrid::SetColWidth(int Col, int Width)
{
    if (Col < 0)
        return;
    // Columns skipped over get -1, which ColWidth reads as "use the default"; setting a negative
    // width therefore restores the default.
    if (Col >= FColWidths.size())
        FColWidths.resize(Col + 1, -1);
    FColWidths[Col] = Width;
}

QString TOrvStringGrid::Cell(int Col, int Row) const
{
    if (Row < 0 || Row >= RowCount() || Col < 0 || Col >= FColCount)
        return QString();
    return FRows[Row][Col];
}

void TOrvStringGrid::SetCell(int Col, int Row, const QString& Text)
{
    if (Col < 0 || Row < 0)
        return;
    if (Col >= FColCount)
        SetColCount(Col + 1);
    if (Row >= RowCount())
        SetRowCount(Row + 1);
    FRows[Row][Col] = Text;
}

QStringList TOrvStringGrid::Row(int Row) const
{
    return Row >= 0 && Row < RowCount() ? FRows[Row] : QStringList(FColCount);
}

void TOrvStringGrid::ClearCells()
{
    for (QStringList& row : FRows)
        row.fill(QString());
}

void TOrvStringGrid::SetRowCommaText(int Row, const QString& CommaText)
{
    TStringList items;
    items.SetCommaText(CommaText);
    // Cells to the right of the last item keep their texts.
    for (int col = 0; col < items.Count(); ++col)
        SetCell(col, Row, items[col]);
}

void TOrvStringGrid::AddCell(int Row, const QString& Text)
{
    int col = 0;
    // Ends even on a full row, because Cell is empty outside the grid: with five filled columns
    // the text goes to column 5 and adds a sixth.
    while (!Cell(col, Row).isEmpty())
        ++col;
    SetCell(col, Row, Text.isEmpty() ? QStringLiteral(" ") : Text);
}
