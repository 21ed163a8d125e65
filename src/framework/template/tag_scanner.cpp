#include "framework/template/tag_scanner.h"

#include "framework/base/plain_text.h"

#include <QVarLengthArray>

#include <vector>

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

// The parameters of one tag: views of the scanned text, or of the copies
// kept here when unquoting or decoding changed a parameter.
class TParamList
{
public:
    void Clear()
    {
        FViews.clear();
        FOwned.clear();
    }
    // One list serves every tag of a scan; room for the usual tag at once.
    TParamList() { FViews.reserve(16); }
    void Add(QStringView param) { FViews.push_back(param); }
    void Add(QString param)
    {
        // A QString keeps its characters where they are when the vector
        // moves it, so earlier views stay valid.
        FOwned.push_back(std::move(param));
        FViews.push_back(FOwned.back());
    }
    std::span<const QStringView> Views() const { return FViews; }

private:
    std::vector<QStringView> FViews;
    std::vector<QString> FOwned;
};

// Splits the parameter text of a tag; with `decode` each parameter that
// holds an escape is decoded.
void SplitInto(QStringView paramText, bool stripParamQuotes, bool decode, TParamList& params)
{
    // Whether the parameter being read holds a "%" or a "+".
    bool escaped = false;
    const auto add = [&](QStringView param) {
        if (decode && escaped)
            params.Add(TTagScanner::Decode(param.toString()));
        else
            params.Add(param);
    };
    const auto addOwned = [&](QString param) {
        if (decode && escaped)
            params.Add(TTagScanner::Decode(param));
        else
            params.Add(std::move(param));
    };
    const auto scan = [&](qsizetype from, qsizetype to) {
        for (qsizetype c = from; c < to; ++c) {
            const char16_t u = paramText[c].unicode();
            escaped = escaped || u == u'%' || u == u'+';
        }
    };
    const qsizetype n = paramText.size();
    qsizetype i = 0;
    while (true) {
        while (i < n && IsSplitter(paramText[i]))
            ++i;
        if (i >= n)
            break;
        // A leading quoted run loses its quotes; the parameter is then the
        // run and whatever follows the closing quote, pieced together.
        QStringView unquoted;
        bool stripped = false;
        escaped = false;
        if (stripParamQuotes && paramText[i] == u'"') {
            const qsizetype closing = paramText.indexOf(u'"', i + 1);
            const qsizetype end = closing < 0 ? n : closing;
            unquoted = paramText.mid(i + 1, end - i - 1);
            scan(i + 1, end);
            stripped = true;
            i = closing < 0 ? n : closing + 1;
        }
        const qsizetype rest = i;
        while (i < n) {
            const char16_t u = paramText[i].unicode();
            if (u == u' ' || u == u'\r' || u == u'\n')
                break;
            if (u == u'"') {
                const qsizetype closing = paramText.indexOf(u'"', i + 1);
                const qsizetype end = closing < 0 ? n : closing + 1;
                scan(i + 1, end);
                i = end;
            } else {
                escaped = escaped || u == u'%' || u == u'+';
                ++i;
            }
        }
        const QStringView tail = paramText.mid(rest, i - rest);
        if (!stripped)
            add(tail);
        else if (tail.isEmpty())
            add(unquoted);
        else
            addOwned(unquoted.toString().append(tail));
    }
}

// The text being scanned; grows at its end when the sink has more to give.
class TScanText
{
public:
    TScanText(QStringView first, ITagScanSink& sink) : FText(first), FSink(sink) {}

    QStringView View() const { return FText; }
    qsizetype Size() const { return FText.size(); }
    QChar operator[](qsizetype i) const { return FText[i]; }
    bool More()
    {
        if (!FGrown) {
            FBuffer = FText.toString();
            FGrown = true;
        }
        if (!FSink.MoreText(FBuffer))
            return false;
        FText = FBuffer;
        return true;
    }

private:
    QStringView FText;
    ITagScanSink& FSink;
    QString FBuffer;
    bool FGrown = false;
};

// The first "<" from `from` on, -1 when none; lines are short, a plain
// walk beats the general search.
qsizetype IndexOfLessThan(QStringView text, qsizetype from)
{
    const QChar* data = text.data();
    for (qsizetype i = from; i < text.size(); ++i) {
        if (data[i].unicode() == u'<')
            return i;
    }
    return -1;
}

// Position of the ">" that closes a tag whose parameters start at `from`,
// or -1 when the text ends first.
qsizetype ClosingBracket(TScanText& text, qsizetype from)
{
    bool inSingle = false;
    bool inDouble = false;
    qsizetype i = from;
    while (true) {
        const QStringView view = text.View();
        for (; i < view.size(); ++i) {
            const QChar c = view[i];
            if (c == u'"' && !inSingle)
                inDouble = !inDouble;
            else if (c == u'\'' && !inDouble)
                inSingle = !inSingle;
            else if (c == u'>' && !inSingle && !inDouble)
                return i;
        }
        if (!text.More())
            return -1;
    }
}

// Moves past blanks, asking for more text when they run to the end.
qsizetype SkipBlanks(TScanText& text, qsizetype i)
{
    while (true) {
        while (i < text.Size() && detail::IsBlank(text[i]))
            ++i;
        if (i < text.Size() || !text.More())
            return i;
    }
}

// Adapts a TTagEvent to the sink.
class TEventSink : public ITagScanSink
{
public:
    explicit TEventSink(const TTagEvent& onTag) : FOnTag(onTag) {}
    void OnTag(TTagText& out, QStringView name, std::span<const QStringView> params) override
    {
        QStringList list;
        list.reserve(static_cast<qsizetype>(params.size()));
        for (const QStringView param : params)
            list.append(param.toString());
        out.Append(FOnTag(name.toString(), list));
    }

private:
    const TTagEvent& FOnTag;
};

}  // namespace

QString TTagScanner::Expand(const QString& text, const TTagEvent& onTag, bool stripParamQuotes)
{
    TTagText out;
    TEventSink sink(onTag);
    ExpandInto(out, text, sink, stripParamQuotes);
    return out.ToString();
}

void TTagScanner::ExpandInto(TTagText& out, QStringView first, ITagScanSink& sink, bool stripParamQuotes)
{
    TScanText text(first, sink);
    TParamList params;
    qsizetype i = 0;
    while (i < text.Size()) {
        const qsizetype lt = IndexOfLessThan(text.View(), i);
        if (lt < 0) {
            out.Append(text.View().mid(i));
            break;
        }
        out.Append(text.View().mid(i, lt - i));
        const qsizetype j = SkipBlanks(text, lt + 1);
        if (j >= text.Size() || text[j] != u'#') {
            out.Append(u'<');
            i = j;
            continue;
        }
        qsizetype k = SkipBlanks(text, j + 1);
        const qsizetype nameStart = k;
        if (k < text.Size() && IsNameStart(text[k])) {
            while (k < text.Size() && IsNamePart(text[k]))
                ++k;
        } else if (k < text.Size()) {
            ++k;
        }
        const qsizetype close = ClosingBracket(text, k);
        if (close < 0) {
            out.Append(text.View().mid(lt));
            break;
        }
        const QStringView view = text.View();
        params.Clear();
        SplitInto(detail::TrimmedBlanks(view.mid(k, close - k)), stripParamQuotes, true, params);
        sink.OnTag(out, view.mid(nameStart, k - nameStart), params.Views());
        i = close + 1;
    }
}

QStringList TTagScanner::SplitParameters(const QString& paramText, bool stripParamQuotes)
{
    TParamList params;
    SplitInto(paramText, stripParamQuotes, false, params);
    QStringList list;
    for (const QStringView param : params.Views())
        list.append(param.toString());
    return list;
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
