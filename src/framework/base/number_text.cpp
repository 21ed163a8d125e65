/*
 * Writes numbers as display text by choosing the settings, the blank-for-zero rule and the
 * notation, and leaves the digits to FloatToStrF. The named variants pick one of three shared
 * settings objects and go through the QString form of FormatNumWith to the buffer form, where the
 * notation is chosen. FormatNumTab calls FloatToStrF directly, so the switch to exponent form does
 * not apply to it.
 */
#include "framework/base/number_text.h"

#include "framework/base/number_format.h"

#include <cmath>

QString FormatNumWith(const TFormatSettings& Settings, int Precision, int Digits, bool BlankIfZero,
                      double Value)
{
    if (BlankIfZero && Value == 0)
        return QString();
    TNumberText out;
    FormatNumWith(out, Settings, Precision, Digits, BlankIfZero, Value);
    return out.ToString();
}

void FormatNumWith(TNumberText& out, const TFormatSettings& Settings, int Precision, int Digits,
                   bool BlankIfZero, double Value)
{
    out.Clear();
    // The test is on the unrounded value: 0.001 with 2 decimals is not blank but reads as zero
    // with two decimals.
    if (BlankIfZero && Value == 0)
        return;
    // Columns are sized for numbers below a billion; larger ones switch to
    // a short exponent form rather than widen them.
    if (std::fabs(Value) >= 1e9)
        return FloatToStrF(out, Value, TFloatFormat::ffExponent, 5, 1, Settings);
    // NaN also lands here, since its comparison with 1e9 is false. So does 999999999.999, which 2
    // decimals then round up to ten integer digits.
    FloatToStrF(out, Value, TFloatFormat::ffNumber, Precision, Digits, Settings);
}

QString FormatNum(int Precision, int Digits, bool BlankIfZero, double Value)
{
    return FormatNumWith(gUserFormatSettings, Precision, Digits, BlankIfZero, Value);
}

QString FormatNum(TOrvNumFmt Fmt, bool BlankIfZero, double Value)
{
    return FormatNum(Fmt.Precision, Fmt.Decimals, BlankIfZero, Value);
}

QString FormatNumPoint(int Precision, int Digits, bool BlankIfZero, double Value)
{
    return FormatNumWith(gFileFormatSettings, Precision, Digits, BlankIfZero, Value);
}

QString FormatNumNoThousands(int Precision, int Digits, bool BlankIfZero, double Value)
{
    return FormatNumWith(gUserNoThousandsFormatSettings, Precision, Digits, BlankIfZero, Value);
}

QString FormatNumSelect(int Precision, int Digits, bool BlankIfZero, bool UsePoint, bool NoSpace,
                        double Value)
{
    // NoSpace is tested first, so with both flags set the user's decimal separator wins over the
    // point.
    if (NoSpace)
        return FormatNumNoThousands(Precision, Digits, BlankIfZero, Value);
    if (UsePoint)
        return FormatNumPoint(Precision, Digits, BlankIfZero, Value);
    return FormatNum(Precision, Digits, BlankIfZero, Value);
}

QString FormatNumTab(int Digits, int Precision, double Value)
{
    if (Value == 0)
        return QStringLiteral("\t");
    return FloatToStrF(Value, TFloatFormat::ffNumber, Precision, Digits, gUserNoThousandsFormatSettings) +
           u'\t';
}

QString FormatValueWithUnit(bool Convert, const QString& UnitText, const QString& ConvertedUnitText,
                            int Precision, int Digits, bool BlankIfZero, double Mult, double Ofs,
                            double Value)
{
    // BlankIfZero applies to the converted number: Value 0 with Ofs 5 and Mult 2 shows 10, while
    // Value -5 comes out blank.
    const QString text = FormatNum(Precision, Digits, BlankIfZero, Convert ? (Value + Ofs) * Mult : Value);
    if (text.isEmpty())
        return text;
    return text + u' ' + (Convert ? ConvertedUnitText : UnitText);
}
