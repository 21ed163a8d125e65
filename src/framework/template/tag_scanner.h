#pragma once

#include "framework/base/orv_exception.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>

#include <functional>
#include <span>

// A "%" escape of a tag parameter that cannot be decoded. It stops the
// expansion, and whatever asked for it, as the library files expect.
class ETagDecodeError : public EOrvException
{
public:
    using EOrvException::EOrvException;
};

// Receives one tag (its name and its decoded parameters) and returns the
// text that replaces it.
using TTagEvent = std::function<QString(const QString& tagName, const QStringList& params)>;

// The text a scan builds: plain appends into room on the stack (or the
// heap past it), made into a QString once, at its final size.
class TTagText
{
public:
    void Append(QStringView text) { FData.append(text.data(), text.size()); }
    void Append(QChar c) { FData.append(c); }
    void Append(QLatin1StringView text)
    {
        for (const char c : text)
            FData.append(QChar(char16_t(static_cast<unsigned char>(c))));
    }
    TTagText& operator+=(QStringView text)
    {
        Append(text);
        return *this;
    }
    TTagText& operator+=(const QString& text)
    {
        Append(QStringView(text));
        return *this;
    }
    TTagText& operator+=(QChar c)
    {
        Append(c);
        return *this;
    }
    TTagText& operator+=(char16_t c)
    {
        Append(QChar(c));
        return *this;
    }
    TTagText& operator+=(QLatin1StringView text)
    {
        Append(text);
        return *this;
    }
    qsizetype Size() const { return FData.size(); }
    QStringView View() const { return QStringView(FData.constData(), FData.size()); }
    QString ToString() const { return QString(FData.constData(), FData.size()); }

private:
    QVarLengthArray<QChar, 512> FData;
};

// What a scan that copies nothing calls back.
class ITagScanSink
{
public:
    virtual ~ITagScanSink() = default;
    // Appends the reply to one tag to out. The views live as long as the
    // call.
    virtual void OnTag(TTagText& out, QStringView name, std::span<const QStringView> params) = 0;
    // Appends what follows the scanned text to text (a line break and the
    // next line), asked for when a tag, or the blanks after a "<", run past
    // its end; false when nothing follows.
    virtual bool MoreText(QString& text)
    {
        Q_UNUSED(text);
        return false;
    }
};

// Reads template texts exactly as the library files were written for:
// - a tag is "<#" name parameters ">"; blanks may stand between "<" and "#"
//   and after "#"; the name is an ASCII letter or "_" followed by letters,
//   digits and "_", or otherwise one single character (a tag written with a
//   brace, a digit or a sign has that one character as its name);
// - the parameters run to the first ">" outside single and double quotes
//   (each kind of quote ignored inside the other), trimmed, split at blanks,
//   CR and LF outside double quotes; a parameter that begins with a double
//   quote loses that quote and its closing one (unless stripParamQuotes is
//   false: generated inputs and documents that write names quoted keep
//   them); a quoted run further in keeps its quotes; single quotes do not
//   group;
// - every parameter is URL-decoded ("+" blank, "%%" "%", "%XX" the
//   character of that code); any other "%" raises ETagDecodeError;
// - text outside tags is copied, except that blanks and line breaks right
//   after a "<" that starts no tag are dropped ("a < b" gives "a <b");
// - a tag that is never closed by ">" is copied as it stands.
// "Blank" here is any character up to U+0020 except for the splitting of
// parameters, which happens at blanks, CR and LF only.
class TTagScanner
{
public:
    // The text with every tag replaced by the reply of onTag. Replies are
    // not scanned again.
    static QString Expand(const QString& text, const TTagEvent& onTag, bool stripParamQuotes = true);

    // The same, appended to out. Names and parameters reach the sink as
    // views of the text (a parameter is copied only when unquoting or
    // decoding changes it), so that a tag costs no allocation.
    static void ExpandInto(TTagText& out, QStringView text, ITagScanSink& sink, bool stripParamQuotes = true);

    // The raw parameter text of a tag split into parameters (not decoded).
    static QStringList SplitParameters(const QString& paramText, bool stripParamQuotes = true);

    // One parameter URL-decoded; raises ETagDecodeError on a bad escape.
    static QString Decode(const QString& param);
};
