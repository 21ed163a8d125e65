/*
 * Turns plain text into HTML by replacing special characters and line breaks in one pass, and
 * wraps either that result or ready markup in a TOrvHtmlText.
 */
#include "framework/base/html_text.h"

// Must not be applied twice to a text: "<" gives "&lt;", and a second pass gives "&amp;lt;".
QString HtmlEscaped(const QString& Plain)
{
    QString html;
    html.reserve(Plain.size() + Plain.size() / 8);
    for (qsizetype i = 0; i < Plain.size(); ++i) {
        const QChar c = Plain.at(i);
        switch (c.unicode()) {
        case u'&':
            html += QStringLiteral("&amp;");
            break;
        case u'<':
            html += QStringLiteral("&lt;");
            break;
        case u'>':
            html += QStringLiteral("&gt;");
            break;
        case u'"':
            html += QStringLiteral("&quot;");
            break;
        case u'\'':
            html += QStringLiteral("&#39;");
            break;
        // A CR alone is a break too.
        case u'\r':
            // CR LF is one break.
            if (i + 1 < Plain.size() && Plain.at(i + 1) == u'\n')
                ++i;
            html += QStringLiteral("<br>");
            break;
        case u'\n':
            html += QStringLiteral("<br>");
            break;
        default:
            html += c;
        }
    }
    return html;
}

TOrvHtmlText::TOrvHtmlText(const QString& Plain) : FHtml(HtmlEscaped(Plain)) {}

TOrvHtmlText TOrvHtmlText::Markup(const QString& Html)
{
    // Starts empty because constructing from `Html` would escape it.
    TOrvHtmlText text;
    text.FHtml = Html;
    return text;
}
