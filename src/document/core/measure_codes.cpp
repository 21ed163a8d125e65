/*
 * Holds the built-in measure rows as sorted code=label strings in one program-wide list and
 * answers label lookups from it.
 */
#include "document/core/measure_codes.h"

TStringList& MeasureCodeTable()
{
    static TStringList table;
    return table;
}

void FillMeasureCodeTable(TStringList& table)
{
    for (const TMeasureCodeRow& row : MeasureCodeRowsOfProgram())
        table.Add(row.Code.toString() + u'=' + row.Label.toString());
    table.SetSorted(true);
}

void FillMeasureCodeTable()
{
    TStringList& table = MeasureCodeTable();
    // Being empty is the only sign that the list is unfilled; without this test each lookup would
    // append the rows again.
    if (table.IsEmpty())
        FillMeasureCodeTable(table);
}

QString GetMeasureCodeLabel(const QString& code)
{
    FillMeasureCodeTable();
    const TStringList& table = MeasureCodeTable();
    const int index = table.IndexOfName(code);
    return index < 0 ? QString() : table.ValueFromIndex(index);
}
