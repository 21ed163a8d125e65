#include "framework/base/decimal_rounding.h"
#include "framework/base/number_format.h"

#include <algorithm>
#include <cmath>

using detail::TDecimal;

namespace
{
// Pattern numbers keep the 15 significant digits a double holds; beyond 18
// integer digits the pattern gives way to the general form.
constexpr int PatternPrecision = 15;
constexpr int MaxPatternDigits = 18;
constexpr int MaxExponentDigits = 4;

bool IsQuote(QChar c)
{
    return c == u'"' || c == u'\'';
}

// Up to three sections: positive; negative; zero. A ";" inside quotes is
// text; a fourth section is ignored.
QList<QStringView> Sections(QStringView pattern)
{
    QList<QStringView> sections;
    QChar quote;
    qsizetype start = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (IsQuote(c))
            quote = c;
        else if (c == u';') {
            sections << pattern.mid(start, i - start);
            if (sections.size() == 3)
                return sections;
            start = i + 1;
        }
    }
    sections << pattern.mid(start);
    return sections;
}

// Whether "E+"/"E-" (either case) starts at i: the exponent of a scientific pattern.
bool IsExponentAt(QStringView section, qsizetype i)
{
    return (section[i] == u'E' || section[i] == u'e') && i + 1 < section.size() &&
           (section[i + 1] == u'+' || section[i + 1] == u'-');
}

// What the placeholders of a section ask for.
struct TPlaceholders
{
    int Integer = 0;       // "0" and "#" before the decimal point
    int MinInteger = 0;    // from the first "0" before the point
    int Decimal = 0;       // "0" and "#" after the point
    int MinDecimal = 0;    // up to the last "0" after the point
    bool Grouped = false;  // a "," somewhere
    bool Scientific = false;
    int ExponentDigits = 0;
};

TPlaceholders ScanSection(QStringView section)
{
    TPlaceholders result;
    bool point = false;
    QChar quote;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (IsQuote(c))
            quote = c;
        else if (c == u'0' || c == u'#') {
            if (point) {
                ++result.Decimal;
                if (c == u'0')
                    result.MinDecimal = result.Decimal;
            } else {
                ++result.Integer;
                if (c == u'0' && result.MinInteger == 0)
                    result.MinInteger = 1;
                else if (result.MinInteger > 0)
                    ++result.MinInteger;
            }
        } else if (c == u'.')
            point = true;
        else if (c == u',')
            result.Grouped = true;
        else if (IsExponentAt(section, i) && !result.Scientific) {
            result.Scientific = true;
            for (i += 2; i < section.size() && section[i] == u'0'; ++i)
                ++result.ExponentDigits;
            --i;
        }
    }
    return result;
}

bool HasPlaceholders(const TPlaceholders& placeholders)
{
    return placeholders.Integer + placeholders.Decimal > 0;
}

// The magnitude rounded as the section shows it.
TDecimal RoundFor(const TPlaceholders& placeholders, double magnitude)
{
    if (magnitude == 0)
        return {};
    if (placeholders.Scientific)
        return detail::RoundSignificant(
            magnitude, std::clamp(placeholders.Integer + placeholders.Decimal, 1, MaxPatternDigits));
    return detail::RoundSignificantAndDecimals(magnitude, PatternPrecision,
                                               std::min(placeholders.Decimal, MaxPatternDigits));
}

class TSectionWriter
{
public:
    TSectionWriter(QStringView section, const TPlaceholders& placeholders, const TDecimal& decimal,
                   const TFormatSettings& settings)
        : FSection(section), FPlaceholders(placeholders), FSettings(settings)
    {
        SplitDigits(decimal);
    }

    QString Write(bool minus);

private:
    void SplitDigits(const TDecimal& decimal);
    void AddIntegerDigit(qsizetype index);
    void AddExponent(QChar letter, QChar sign);

    QStringView FSection;
    const TPlaceholders& FPlaceholders;
    const TFormatSettings& FSettings;
    std::string FInteger;   // without leading zeros, padded to MinInteger
    std::string FDecimals;  // without trailing zeros beyond MinDecimal
    int FExponent = 0;
    QString FResult;
};

void TSectionWriter::SplitDigits(const TDecimal& decimal)
{
    const auto digitAt = [&](int index) {
        return index >= 0 && index < decimal.Count ? decimal.Digits[index] : '0';
    };
    // Digits before the point: all of the integer part, or in scientific
    // form as many as the integer placeholders (the exponent absorbs the rest).
    int integerDigits = 0;
    if (FPlaceholders.Scientific) {
        integerDigits = FPlaceholders.Integer;
        FExponent = decimal.Count == 0 ? 0 : decimal.Exponent + 1 - integerDigits;
    } else if (decimal.Count > 0)
        integerDigits = std::max(decimal.Exponent + 1, 0);
    const int shift = FPlaceholders.Scientific ? 0 : decimal.Exponent + 1 - integerDigits;
    for (int i = 0; i < integerDigits; ++i)
        FInteger += digitAt(i);
    FInteger.erase(0, std::min(FInteger.find_first_not_of('0'), FInteger.size()));
    if (int(FInteger.size()) < FPlaceholders.MinInteger)
        FInteger.insert(0, std::size_t(FPlaceholders.MinInteger) - FInteger.size(), '0');
    // A scientific form always shows a digit before its exponent: zero is
    // "0E+000", never "E+000".
    if (FPlaceholders.Scientific && FPlaceholders.Integer > 0 && FInteger.empty())
        FInteger.push_back('0');
    for (int i = 0; i < FPlaceholders.Decimal; ++i)
        FDecimals += digitAt(integerDigits + i + shift);
    while (int(FDecimals.size()) > FPlaceholders.MinDecimal && FDecimals.back() == '0')
        FDecimals.pop_back();
}

void TSectionWriter::AddIntegerDigit(qsizetype index)
{
    FResult += QChar(FInteger[std::size_t(index)]);
    const qsizetype left = qsizetype(FInteger.size()) - 1 - index;
    if (FPlaceholders.Grouped && !FPlaceholders.Scientific && !FSettings.ThousandSeparator.isNull() &&
        left > 0 && left % 3 == 0)
        FResult += FSettings.ThousandSeparator;
}

void TSectionWriter::AddExponent(QChar letter, QChar sign)
{
    FResult += letter;
    if (FExponent < 0)
        FResult += u'-';
    else if (sign == u'+')
        FResult += u'+';
    FResult += QString::number(std::abs(FExponent))
                   .rightJustified(std::clamp(FPlaceholders.ExponentDigits, 1, MaxExponentDigits), u'0');
}

QString TSectionWriter::Write(bool minus)
{
    if (minus)
        FResult += u'-';
    // Integer digits are right-aligned on the integer placeholders; those
    // that have no placeholder of their own go with the first one.
    const qsizetype extra = qsizetype(FInteger.size()) - FPlaceholders.Integer;
    qsizetype nextInteger = 0;  // next digit of FInteger to write
    int integerPlaceholder = 0;
    int decimalPlaceholder = 0;
    bool point = false;
    bool exponentDone = false;
    QChar quote;
    for (qsizetype i = 0; i < FSection.size(); ++i) {
        const QChar c = FSection[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                FResult += c;
            continue;
        }
        if (IsQuote(c))
            quote = c;
        else if ((c == u'0' || c == u'#') && !point) {
            const qsizetype last = integerPlaceholder + extra;  // last digit for this placeholder
            for (; nextInteger <= last; ++nextInteger)
                AddIntegerDigit(nextInteger);
            ++integerPlaceholder;
        } else if (c == u'0' || c == u'#') {
            if (decimalPlaceholder < qsizetype(FDecimals.size()))
                FResult += QChar(FDecimals[std::size_t(decimalPlaceholder)]);
            ++decimalPlaceholder;
        } else if (c == u'.' && !point) {
            for (; nextInteger < qsizetype(FInteger.size()); ++nextInteger)  // no integer placeholder
                AddIntegerDigit(nextInteger);
            point = true;
            if (!FDecimals.empty())
                FResult += FSettings.DecimalSeparator;
        } else if (c == u',' || c == u'.')
            continue;
        else if (IsExponentAt(FSection, i) && FPlaceholders.Scientific && !exponentDone) {
            AddExponent(c, FSection[i + 1]);
            exponentDone = true;
            for (i += 2; i < FSection.size() && FSection[i] == u'0'; ++i)
                ;
            --i;
        } else
            FResult += c;
    }
    return FResult;
}
}  // namespace

QString FormatFloat(const QString& pattern, double value, const TFormatSettings& settings)
{
    if (std::isnan(value) || std::isinf(value))
        return FloatToStrF(value, TFloatFormat::ffGeneral, PatternPrecision, 0, settings);
    const QList<QStringView> sections = Sections(pattern);
    const auto usable = [&](int index) {
        return index < sections.size() && !sections[index].isEmpty() ? index : 0;
    };
    int index = value == 0 ? usable(2) : value < 0 ? usable(1) : 0;
    if (sections[index].isEmpty())
        return FloatToStrF(value, TFloatFormat::ffGeneral, PatternPrecision, 0, settings);
    TPlaceholders placeholders = ScanSection(sections[index]);
    const double magnitude = std::fabs(value);
    TDecimal decimal = RoundFor(placeholders, magnitude);
    if (decimal.Count == 0 && index != 2 && usable(2) == 2)  // rounds to zero: the zero section
    {
        index = 2;
        placeholders = ScanSection(sections[index]);
        decimal = {};
    }
    if (!placeholders.Scientific && decimal.Count > 0 && decimal.Exponent + 1 > MaxPatternDigits)
        return FloatToStrF(value, TFloatFormat::ffGeneral, PatternPrecision, 0, settings);
    const bool minus = value < 0 && index == 0 && decimal.Count > 0 && HasPlaceholders(placeholders);
    return TSectionWriter(sections[index], placeholders, decimal, settings).Write(minus);
}
