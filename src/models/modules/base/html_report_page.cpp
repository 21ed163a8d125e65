/*
 * Wraps finished report lines in a standalone HTML page and saves that page to a file.
 */
#include "models/modules/base/html_report_page.h"

#include "framework/base/html_text.h"
#include "framework/base/text_codec.h"

QString HtmlReportPage(const TStringList& Lines, const QString& Title, const QString& StyleSheet)
{
    QString page = QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>") +
                   HtmlEscaped(Title) + QStringLiteral("</title>\n");
    // A blank style sheet, as when the library has none, leaves the style element out.
    if (!StyleSheet.trimmed().isEmpty()) {
        // A style sheet cannot close its own element early.
        QString css = StyleSheet;
        css.replace(QStringLiteral("</"), QStringLiteral("<\\/"));
        page += QStringLiteral("<style>\n") + css + QStringLiteral("\n</style>\n");
    }
    page += QStringLiteral("</head>\n<body>\n");
    // The lines are already markup; escaping them here would show their tags as text.
    for (const QString& line : Lines.Lines())
        page += line + u'\n';
    page += QStringLiteral("</body>\n</html>\n");
    return page;
}

bool SaveHtmlReportPage(const QString& FileName, const QString& Page)
{
    return WriteUtf8BomFile(FileName, Page);
}
