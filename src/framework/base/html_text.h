#pragma once

#include <QString>

// A piece of HTML that is safe to put into a report. Text from a user or a
// file (names, descriptions, makers, models, workbook and period names)
// becomes HTML by the implicit conversion, which escapes it; only the
// program's own markup is taken as it stands, and only through Markup(), so
// that plain text can never reach a report unescaped by omission.
class TOrvHtmlText
{
public:
    TOrvHtmlText() = default;
    // Escapes the text: & < > " ' become entities, line breaks become <br>.
    TOrvHtmlText(const QString& Plain);  // NOLINT(google-explicit-constructor): escaping is the point
    TOrvHtmlText(const char* Plain) : TOrvHtmlText(QString::fromUtf8(Plain)) {}
    // Program markup taken as it stands ("&nbsp;", a unit written with tags).
    static TOrvHtmlText Markup(const QString& Html);
    // The non-breaking blank that fills an empty cell.
    static TOrvHtmlText Space() { return Markup(QStringLiteral("&nbsp;")); }

    const QString& Html() const { return FHtml; }
    bool IsEmpty() const { return FHtml.isEmpty(); }
    bool operator==(const TOrvHtmlText& Other) const = default;
    friend TOrvHtmlText operator+(const TOrvHtmlText& A, const TOrvHtmlText& B)
    {
        return Markup(A.FHtml + B.FHtml);
    }

private:
    QString FHtml;
};

// The escaping of TOrvHtmlText, for the few places that build markup text
// around a plain text themselves (a page title).
QString HtmlEscaped(const QString& Plain);
