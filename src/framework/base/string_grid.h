#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The texts of a grid of rows and columns, with its fixed rows and columns
// and its column widths, as a model computes them for a grid control to show.
// Cells are addressed (column, row) from 0. Writing past the last row or
// column grows the grid, so that no text is ever written outside it.
class TOrvStringGrid
{
public:
    static constexpr int StandardColWidth = 64;

    int RowCount() const { return static_cast<int>(FRows.size()); }
    void SetRowCount(int Value);
    int ColCount() const { return FColCount; }
    void SetColCount(int Value);
    int FixedRows() const { return FFixedRows; }
    void SetFixedRows(int Value) { FFixedRows = Value; }
    int FixedCols() const { return FFixedCols; }
    void SetFixedCols(int Value) { FFixedCols = Value; }
    int DefaultColWidth() const { return FDefaultColWidth; }
    void SetDefaultColWidth(int Value) { FDefaultColWidth = Value; }
    // The default width unless the column was given its own.
    int ColWidth(int Col) const;
    void SetColWidth(int Col, int Width);

    // Empty for a cell outside the grid.
    QString Cell(int Col, int Row) const;
    void SetCell(int Col, int Row, const QString& Text);
    QStringList Row(int Row) const;
    // Empties every cell; the shape stays.
    void ClearCells();
    // The texts of a comma text (quoted items allowed) from column 0 on.
    void SetRowCommaText(int Row, const QString& CommaText);
    // Puts Text into the first empty cell of the row, an empty text as a
    // blank so that the cell counts as written.
    void AddCell(int Row, const QString& Text);

private:
    QList<QStringList> FRows;
    int FColCount = 5;
    int FFixedRows = 1;
    int FFixedCols = 1;
    int FDefaultColWidth = StandardColWidth;
    QList<int> FColWidths;
};
