#pragma once

#include "framework/base/string_list.h"

#include <QString>
#include <QStringView>

#include <span>

// One measure of the industrial programme: its seven-character code (three
// capitals naming the family, four digits) and its French name.
struct TMeasureCodeRow
{
    QStringView Code;
    QStringView Label;
};

// The rows built into the program (from measure_code_table.tsv).
std::span<const TMeasureCodeRow> MeasureCodeRowsOfProgram();

// The program-wide "code=label" list, sorted by code once filled.
TStringList& MeasureCodeTable();
// Appends the built-in rows to `table` and sorts it.
void FillMeasureCodeTable(TStringList& table);
// Fills the program-wide list once; later calls do nothing.
void FillMeasureCodeTable();
// The label of `code` (letter case ignored); empty when the table has no
// such code. Fills the table on first use.
QString GetMeasureCodeLabel(const QString& code);
