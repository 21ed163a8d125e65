/*
 * Finds web and file addresses in log messages, renders them as links and opens them. Display and
 * detection share one pattern, so they agree on what a link is. Opening checks the address again
 * by its scheme.
 */
#include "framework/logging/log_links.h"

#include "framework/base/kesto_desktop.h"

#include <QRegularExpression>
#include <QUrl>

namespace
{
const QRegularExpression& LinkPattern()
{
    // Built once, on first use. An address ends before white space, an angle bracket or a double
    // quote.
    static const QRegularExpression pattern(QStringLiteral(R"((?:https?|file)://[^\s<>"]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}
}  // namespace

QString KestoLogMessageHtml(const QString& msg)
{
    QString html;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : LinkPattern().globalMatch(msg))
    {
        // Plain text and addresses are escaped piece by piece; escaping the whole message
        // afterwards would destroy the added tags.
        html += msg.mid(done, match.capturedStart() - done).toHtmlEscaped();
        const QString link = match.captured().toHtmlEscaped();
        html += QStringLiteral("<a href=\"%1\">%1</a>").arg(link);
        done = match.capturedEnd();
    }
    return html + msg.mid(done).toHtmlEscaped();
}

bool KestoLogMessageHasLink(const QString& msg) { return LinkPattern().match(msg).hasMatch(); }

bool OpenLogLink(const QString& link)
{
    const QUrl url(link, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https") &&
         scheme != QLatin1String("file")))
        return false;
    return KestoDesktop().OpenUrl(url);
}
