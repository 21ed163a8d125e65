#pragma once

#include "models/modules/refrigeration/rfg_types.h"

#include <QString>
#include <QStringList>

#include <span>

class TOrvCustomVarFile;

// Line idex (from 0) of the caption list of a component type, as the module
// library loaded it; empty when the list has no such line.
QString RfgCaptionLine(TOrvrfgComponentType TypeOf, int idex);
// The library values of a component type ("V." + tag); none before the
// library is loaded.
const TOrvCustomVarFile* RfgLibValues(TOrvrfgComponentType TypeOf);

// The refrigeration values the aid cannot do without ("AFPC", "AFRAT",
// "AFKWH", "AFMIN" of "V.PROJ"): one configuration error text per value
// missing or negative; empty when all are there.
QStringList RfgMissingProjectValues();

// Piecewise-linear interpolation in the table (X, Y). With n the smaller of
// the two last indexes, the segment is the first k in 1..n with x <= X[k]
// (k = n when there is none), so values outside the table follow the first
// or the last segment. -1 with fewer than two points or on a segment of zero
// width.
double InterpolateTable(std::span<const double> X, std::span<const double> Y, double x);

// Section and key names of the stored text. Kinds: 1 tag, 2 caption and
// number, 3 "G." + tag + ".3", 4 tag + n, 5 "X" + kind 4, 6 "GRAF",
// 7 kind 5 + ".ATTRB", 14 to 19 "[==" + kind (k - 10) + "==]". n = -1 for
// no number. Any other kind gives an empty text.
QString FormatRfgKey(TOrvrfgComponentType TypeOf, int Kind, int n);

// Library value Name at Index of a component type; -1 when absent or
// before the library is loaded.
double RfgLibValue(TOrvrfgComponentType TypeOf, const QString& Name, int Index = 0);
// A number with that many decimals in the user's format without thousands
// separator, as messages and captions show it.
QString RfgFixed(double Value, int Decimals);
