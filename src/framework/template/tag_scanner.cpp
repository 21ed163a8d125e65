#include "framework/template/tag_scanner.h"

#include "framework/base/plain_text.h"

namespace
{

bool IsSplitter(QChar c)
{
    return c == u' ' || c == u'\r' || c == u'\n';
}

bool IsNameStart(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || u == u'_';
}

bool IsNamePart(QChar c)
{
    return IsNameStart(c) || (c.unicode() >= u'0' && c.unicode() <= u'9');
}

int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

// Position of the ">" that closes a tag whose parameters start at `from`,
// or -1 when the text ends first.
qsizetype ClosingBracket(const QString& text, qsizetype from)
{
    bool inSingle = false;
    bool inDouble = false;
    for (qsizetype i = from; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"' && !inSingle)
            inDouble = !inDouble;
        else if (c == u'\'' && !inDouble)
            inSingle = !inSingle;
        else if (c == u'>' && !inSingle && !inDouble)
            return i;
    }
    return -1;
}

}  // namespace

QString TTagScanner::Expand(const QString& text, const TTagEvent& onTag, bool stripParamQuotes)
{
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype lt = text.indexOf(u'<', i);
        if (lt < 0) {
            out.append(QStringView(text).mid(i));
            break;
        }
        out.append(QStringView(text).mid(i, lt - i));
        qsizetype j = lt + 1;
        while (j < n && detail::IsBlank(text[j]))
            ++j;
        if (j >= n || text[j] != u'#') {
            out.append(u'<');
            i = j;
            continue;
        }
        qsizetype k = j + 1;
        while (k < n && detail::IsBlank(text[k]))
            ++k;
        const qsizetype nameStart = k;
        if (k < n && IsNameStart(text[k])) {
            while (k < n && IsNamePart(text[k]))
                ++k;
        } else if (k < n) {
            ++k;
        }
        const qsizetype close = ClosingBracket(text, k);
        if (close < 0) {
            out.append(QStringView(text).mid(lt));
            break;
        }
        const QString name = text.mid(nameStart, k - nameStart);
        QStringList params =
            SplitParameters(detail::TrimBlanks(QStringView(text).mid(k, close - k)), stripParamQuotes);
        for (QString& param : params)
            param = Decode(param);
        out.append(onTag(name, params));
        i = close + 1;
    }
    return out;
}

QStringList TTagScanner::SplitParameters(const QString& paramText, bool stripParamQuotes)
{
    QStringList params;
    const qsizetype n = paramText.size();
    qsizetype i = 0;
    while (true) {
        while (i < n && IsSplitter(paramText[i]))
            ++i;
        if (i >= n)
            break;
        QString param;
        if (stripParamQuotes && paramText[i] == u'"') {
            const qsizetype closing = paramText.indexOf(u'"', i + 1);
            const qsizetype end = closing < 0 ? n : closing;
            param.append(QStringView(paramText).mid(i + 1, end - i - 1));
            i = closing < 0 ? n : closing + 1;
        }
        while (i < n && !IsSplitter(paramText[i])) {
            if (paramText[i] == u'"') {
                const qsizetype closing = paramText.indexOf(u'"', i + 1);
                const qsizetype end = closing < 0 ? n : closing + 1;
                param.append(QStringView(paramText).mid(i, end - i));
                i = end;
            } else {
                param.append(paramText[i]);
                ++i;
            }
        }
        params.append(param);
    }
    return params;
}

QString TTagScanner::Decode(const QString& param)
{
    if (!param.contains(u'%') && !param.contains(u'+'))
        return param;
    QString out;
    out.reserve(param.size());
    const qsizetype n = param.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = param[i];
        if (c == u'+') {
            out.append(u' ');
            continue;
        }
        if (c != u'%') {
            out.append(c);
            continue;
        }
        if (i + 1 < n && param[i + 1] == u'%') {
            out.append(u'%');
            ++i;
            continue;
        }
        // Positions count from 1, at the "%". Only a "%" that ends the
        // parameter is a cut-off escape; "%4" at the end is a bad one.
        if (i + 1 >= n)
            throw ETagDecodeError(
                QStringLiteral("Error decoding URL style (%XX) encoded string at position %1").arg(i + 1));
        const int high = HexDigit(param[i + 1]);
        const int low = i + 2 < n ? HexDigit(param[i + 2]) : -1;
        if (high < 0 || low < 0)
            throw ETagDecodeError(QStringLiteral("Invalid URL encoded character (%1) at position %2")
                                      .arg(param.mid(i, 3))
                                      .arg(i + 1));
        out.append(QChar(char16_t(high * 16 + low)));
        i += 2;
    }
    return out;
}
