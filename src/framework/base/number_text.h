#pragma once

#include "framework/base/format_settings.h"
#include "framework/base/number_format.h"

#include <QString>

// How a number is written: exactly Decimals decimals, at most Precision
// significant digits. Callers name the fields, so that the two numbers
// cannot be swapped unseen:
//   sl.addFmt(QStringLiteral("Costs"), FCosts, {.Decimals = 2});
//   FormatNum({.Decimals = 2, .Precision = 5}, false, rate);
struct TOrvNumFmt
{
    int Decimals = 0;
    int Precision = 15;  // what listings and reports keep unless they say otherwise
};

// Number text with `Digits` decimals under `Settings` (grouped when the
// settings group), `Precision` significant digits kept; from a magnitude of
// 1e9 on, exponent form with 5 significant digits ("2.0000E+9"). Empty for
// 0 when `BlankIfZero`.
QString FormatNumWith(const TFormatSettings& Settings, int Precision, int Digits, bool BlankIfZero,
                      double Value);
// The same written into out.
void FormatNumWith(TNumberText& out, const TFormatSettings& Settings, int Precision, int Digits,
                   bool BlankIfZero, double Value);

// FormatNumWith under the user's settings, with thousand separators.
QString FormatNum(int Precision, int Digits, bool BlankIfZero, double Value);
QString FormatNum(TOrvNumFmt Fmt, bool BlankIfZero, double Value);
// FormatNumWith under the file settings: ".", no thousand separator.
QString FormatNumPoint(int Precision, int Digits, bool BlankIfZero, double Value);
// FormatNumWith under the user's settings without thousand separator.
QString FormatNumNoThousands(int Precision, int Digits, bool BlankIfZero, double Value);
// FormatNumNoThousands when `NoSpace`, else FormatNumPoint when `UsePoint`,
// else FormatNum.
QString FormatNumSelect(int Precision, int Digits, bool BlankIfZero, bool UsePoint, bool NoSpace,
                        double Value);

// Table cell: `Value` with exactly `Digits` decimals under the user's
// settings without thousand separator, then a tab; a lone tab for 0.
QString FormatNumTab(int Digits, int Precision, double Value);

// FormatNum of (Value + Ofs) × Mult when `Convert`, else of Value; a
// non-empty text is followed by a blank and the unit it is in.
QString FormatValueWithUnit(bool Convert, const QString& UnitText, const QString& ConvertedUnitText,
                            int Precision, int Digits, bool BlankIfZero, double Mult, double Ofs,
                            double Value);
