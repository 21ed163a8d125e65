#include "simulation/model/custom_report.h"

#include "framework/base/number_format.h"

#include <cmath>

namespace
{

bool IsDelimiter(QChar c)
{
    if (c.unicode() <= u' ') {
        return true;
    }
    switch (c.unicode()) {
    case u'(':
    case u')':
    case u',':
    case u'/':
    case u':':
    case u'=':
    case u'[':
    case u']':
        return true;
    default:
        return false;
    }
}

}  // namespace

void TOrvCustomReport::Reset()
{
    FPptr = 0;
    Tokenize(QString());
}

bool TOrvCustomReport::GetLine()
{
    while (!GetIsEof()) {
        Tokenize(slReport[FPptr++]);
        if (!FPstrings.empty()) {
            return true;
        }
    }
    Tokenize(QString());
    return false;
}

QString TOrvCustomReport::GetString(int i) const
{
    return i >= 0 && i < PnbStrings() ? FPstrings[static_cast<size_t>(i)] : QString();
}

bool TOrvCustomReport::GetStringValue(int i, double& Value) const
{
    if (i < 0 || i >= PnbStrings() || FPvalueOfString[static_cast<size_t>(i)] < 0) {
        return false;
    }
    Value = FPvalues[static_cast<size_t>(FPvalueOfString[static_cast<size_t>(i)])];
    return true;
}

double TOrvCustomReport::GetValueByIndex(int i) const
{
    return i >= 0 && i < PnbValues() ? FPvalues[static_cast<size_t>(i)] : -1.0;
}

void TOrvCustomReport::Tokenize(const QString& Line)
{
    FPline = Line;
    FPstrings.clear();
    FPvalues.clear();
    FPvalueOfString.clear();
    FPdebValue = -1;
    QString word;
    bool quoted = false;
    auto flush = [&] {
        if (word.isEmpty()) {
            return;
        }
        double value = 0;
        int valueIndex = -1;
        // Infinite and undefined values would poison every minimum and sum:
        // such words stay words.
        if (TryStrToFloat(word, value) && std::isfinite(value)) {
            if (FPdebValue < 0) {
                FPdebValue = PnbStrings();
            }
            valueIndex = PnbValues();
            FPvalues.push_back(value);
        }
        FPvalueOfString.push_back(valueIndex);
        FPstrings.push_back(word);
        word.clear();
    };
    for (QChar c : Line) {
        if (c == u'"') {
            quoted = !quoted;
            word += c;
        } else if (!quoted && IsDelimiter(c)) {
            flush();
        } else {
            word += c;
        }
    }
    flush();
}
