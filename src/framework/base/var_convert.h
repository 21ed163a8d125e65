#pragma once

#include <QString>
#include <QVariant>

// Tolerant reading of values that come from documents and forms. An invalid
// or null variant stands for "no value" and gives the default; the text of
// any other variant is what its QVariant::toString gives.

QString VarToStrDef(const QVariant& V, const QString& Default);

// Reads "." and the user's decimal separator alike and ignores the user's
// thousand separator, so that 1234.5 and 1234,5 both read 1234.5 in French.
double VarToFloatDef(const QVariant& V, double Default);

// The number rounded to the nearest whole number, halves to even; numbers
// beyond the range of int give its nearest bound.
int VarToIntDef(const QVariant& V, int Default);

// True when the whole number read is above 0 ("true" is no number: default).
bool VarToBoolDef(const QVariant& V, bool Default);

// General form with up to 15 significant digits and "." as decimal point,
// whatever the user's locale.
QString FloatToPointStr(double Value);
