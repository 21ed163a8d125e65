#pragma once

#include "framework/localization/format_settings.h"

#include <QString>

// The one place that turns numbers into text and back. Its texts reproduce
// those of the platform the stored files were first written on.
enum class TFloatFormat
{
    ffGeneral,   // shortest text of up to Precision significant digits
    ffExponent,  // Precision significant digits, "E", sign, at least Digits exponent digits
    ffFixed,     // exactly Digits decimals, no grouping
    ffNumber,    // exactly Digits decimals, grouped when the settings group
};

QString FloatToStrF(double value, TFloatFormat format, int precision, int digits,
                    const TFormatSettings& settings);

// General form with 15 significant digits.
QString FloatToStr(double value, const TFormatSettings& settings = gFileFormatSettings);

// Pattern form ("0.00", "#,##0.0", "0.###E+00", up to three ";" sections).
QString FormatFloat(const QString& pattern, double value,
                    const TFormatSettings& settings = gFileFormatSettings);

// Reads a number written with the settings' decimal separator (no grouping),
// blanks around it allowed, optional sign and exponent.
bool TryStrToFloat(const QString& text, double& value,
                   const TFormatSettings& settings = gFileFormatSettings);
double StrToFloatDef(const QString& text, double fallback,
                     const TFormatSettings& settings = gFileFormatSettings);

// Decimal integer text (optional sign, blanks around; "$" hexadecimal as the
// platform allows).
bool TryStrToInt(const QString& text, int& value);
int StrToIntDef(const QString& text, int fallback);

// Whole number nearest to value, halves to the even neighbour.
qint64 Round(double value);

// value rounded to `decimals` decimals, halves away from zero, decided on the
// exact binary value.
double RoundHalfAwayFromZero(double value, int decimals);
