#pragma once

#include "framework/base/format_settings.h"

#include <QString>
#include <QStringView>

// The one place that turns numbers into text and back. Its texts reproduce
// those of the platform the stored files were first written on.
enum class TFloatFormat
{
    ffGeneral,   // shortest text of up to Precision significant digits
    ffExponent,  // Precision significant digits, "E", sign, at least Digits exponent digits
    ffFixed,     // exactly Digits decimals, no grouping
    ffNumber,    // exactly Digits decimals, grouped when the settings group
};

// Precision is kept within 1..18, fixed decimals within 0..18, exponent
// digits within 0..4. Decimal texts round halves away from zero on the exact
// binary value (0.125 -> "0.13", 1.005 -> "1.00"); no text reads "-0".
// NaN is "NAN", infinities "INF" and "-INF".
QString FloatToStrF(double value, TFloatFormat format, int precision, int digits,
                    const TFormatSettings& settings);

// Room for any text FloatToStrF writes, for writers that put many numbers
// into a text of their own and need no QString for each.
class TNumberText
{
public:
    void Clear() { FSize = 0; }
    void Add(QChar c) { FData[FSize++] = c.unicode(); }
    void Add(char c) { FData[FSize++] = char16_t(c); }
    void AddDigits(const char* digits, int count)
    {
        for (int i = 0; i < count; ++i)
            Add(digits[i]);
    }
    QStringView View() const { return QStringView(FData, FSize); }
    QString ToString() const { return View().toString(); }

private:
    // Sign, 18 grouped integer digits, separator and 18 decimals at most.
    char16_t FData[96];
    int FSize = 0;
};

// FloatToStrF written into out (replacing what it held).
void FloatToStrF(TNumberText& out, double value, TFloatFormat format, int precision, int digits,
                 const TFormatSettings& settings);

// General form with 15 significant digits.
QString FloatToStr(double value, const TFormatSettings& settings = gFileFormatSettings);

// Pattern form ("0.00", "#,##0.0", "0.###E+00", quoted text, up to three
// ";" sections: positive;negative;zero). Plain patterns keep 15 significant
// digits, scientific ones as many as their placeholders (18 at most); an
// empty pattern gives the general form.
QString FormatFloat(const QString& pattern, double value,
                    const TFormatSettings& settings = gFileFormatSettings);

// Reads a number written with the settings' decimal separator (no grouping),
// blanks around it allowed, optional sign and exponent; also "INF", "-INF"
// and "NAN". A number too small for a double reads as 0; one too large fails.
bool TryStrToFloat(QStringView text, double& value, const TFormatSettings& settings = gFileFormatSettings);
inline bool TryStrToFloat(const QString& text, double& value,
                          const TFormatSettings& settings = gFileFormatSettings)
{
    return TryStrToFloat(QStringView(text), value, settings);
}
double StrToFloatDef(const QString& text, double fallback,
                     const TFormatSettings& settings = gFileFormatSettings);

// Decimal integer text (optional sign, blanks around), or hexadecimal after
// "$" or "0x" covering the whole 32-bit pattern ("$FFFFFFFF" is -1).
bool TryStrToInt(QStringView text, int& value);
inline bool TryStrToInt(const QString& text, int& value)
{
    return TryStrToInt(QStringView(text), value);
}
int StrToIntDef(const QString& text, int fallback);

// Whole number nearest to value, halves to the even neighbour; limited to
// the qint64 range, NaN gives 0.
qint64 Round(double value);

// value rounded to `decimals` decimals (a negative count counts as 0),
// halves away from zero, decided on the exact binary value.
double RoundHalfAwayFromZero(double value, int decimals);
