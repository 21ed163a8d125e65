/*
 * Turns the log window's tree into one of four file formats and writes the result. SaveLogToFile
 * picks the format from the extension, has the matching LogAs function build the whole content in
 * memory, and only then writes it. Those functions share ExportColumns for the choice and order of
 * columns and Captions for the headings. They then walk the tree from the window's root, which
 * gets no row itself. Nothing here changes the window.
 */
#include "framework/logging/log_export.h"

#include "framework/base/format_settings.h"
#include "framework/base/text_codec.h"
#include "framework/logging/log_window.h"

#include <QFileInfo>
#include <QStringList>

#include <pugixml.hpp>

#include <sstream>
#include <vector>

namespace
{
using Col = TKestoLogTreeColumn;

// The message column, then the shown ones, in the tree's order.
std::vector<Col> ExportColumns(const TfrmAdvLogWindow& window)
{
    // Read once per export, so headings and rows come from the same list. The message column has
    // no flag here and is exported whatever the window shows.
    const TKestoLogColumns shown = window.Columns();
    std::vector<Col> columns{Col::colMsg};
    // The order of this table is the order of the exported columns. With only klcDate and
    // klcValeur shown, the result is message, value, date.
    const std::pair<TKestoLogColumn, Col> optional[] = {
        {TKestoLogColumn::klcValeur, Col::colValue},  {TKestoLogColumn::klcType, Col::colTyp},
        {TKestoLogColumn::klcDate, Col::colDate},     {TKestoLogColumn::klcProgress, Col::colProgress},
        {TKestoLogColumn::klcTimer, Col::colTimer},
    };
    for (const auto& [flag, column] : optional)
        if (shown.Contains(flag))
            columns.push_back(column);
    return columns;
}

// The captions stand at the same indexes as the columns, which AddXmlNodes relies on when it pairs
// them. They follow the window's language, so the headings of an export change with it.
QStringList Captions(const TfrmAdvLogWindow& window, const std::vector<Col>& columns)
{
    QStringList captions;
    for (Col column : columns)
        captions << KestoLogColumnCaption(column, window.Language());
    return captions;
}

// A node's texts in the export columns; the message indented by level.
QStringList RowTexts(const TKestoLogNode& node, const std::vector<Col>& columns, bool indent)
{
    QStringList texts;
    for (Col column : columns)
    {
        QString text = node.Text(column);
        // Two spaces for each level: a level 2 message gets four and a top-level one none. Only
        // the message column moves, so the other columns keep their texts as they are.
        if (indent && column == Col::colMsg)
            text.prepend(QString(node.Level() * 2, u' '));
        texts << text;
    }
    return texts;
}

// Quotes a field only when a reader could otherwise split or trim it: when it holds the separator,
// a quote or a line break, or has white space at either end. With ';' as separator, the text a;b
// becomes "a;b", while a,b stays bare.
QString CsvField(const QString& text, QChar separator)
{
    const bool quote = text.contains(separator) || text.contains(u'"') || text.contains(u'\n') ||
                       text.contains(u'\r') || text != text.trimmed();
    if (!quote)
        return text;
    QString quoted = text;
    // Inner quotes are doubled before the outer pair is added; the other order would double the
    // outer pair too. The text a"b ends as "a""b".
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

// Nests the elements as the nodes are nested, instead of the flat walk of the other formats. Both
// lists must have the same length, as one index serves the attribute name and its value. The UTF-8
// temporaries live until the end of the statement, and pugixml copies the strings, so nothing
// dangles.
void AddXmlNodes(const TKestoLogNode& parent, pugi::xml_node into, const std::vector<Col>& columns,
                 const QStringList& captions)
{
    for (const auto& child : parent.Children())
    {
        pugi::xml_node element = into.append_child("Noeud");
        element.append_attribute("Niveau") = child->Level();
        for (size_t index = 0; index < columns.size(); ++index)
            element.append_attribute(captions[int(index)].toUtf8().constData()) =
                child->Text(columns[index]).toUtf8().constData();
        AddXmlNodes(*child, element, columns, captions);
    }
}
}  // namespace

// The extensions offered here must agree with those tested in SaveLogToFile; a new format needs an
// entry in both, or the dialog offers a file that is refused.
QString KestoLogSaveFilter()
{
    return QStringLiteral(
        "Fichier texte (*.txt);;Fichier CSV (*.csv);;Fichier HTML (*.html);;Fichier XML (*.xml)");
}

// One line for each node, with columns parted by tabs and depth shown by indenting the message.
// The last line ends with a line feed as well.
QString LogAsText(const TfrmAdvLogWindow& window)
{
    const std::vector<Col> columns = ExportColumns(window);
    QStringList lines{Captions(window, columns).join(u'\t')};
    ForEachLogNode(window.Root(), [&](const TKestoLogNode& node) {
        lines << RowTexts(node, columns, true).join(u'\t');
    });
    return lines.join(u'\n') + u'\n';
}

QString LogAsCsv(const TfrmAdvLogWindow& window, QChar separator)
{
    const std::vector<Col> columns = ExportColumns(window);
    auto line = [separator](const QStringList& fields) {
        QStringList quoted;
        for (const QString& field : fields)
            quoted << CsvField(field, separator);
        return quoted.join(separator);
    };
    // The level gets a column of its own because the messages are not indented here. Headings and
    // rows both start with it and go through the same lambda, so they have equal field counts and
    // the same quoting.
    QStringList lines{line(QStringList{QStringLiteral("Niveau")} + Captions(window, columns))};
    ForEachLogNode(window.Root(), [&](const TKestoLogNode& node) {
        lines << line(QStringList{QString::number(node.Level())} + RowTexts(node, columns, false));
    });
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QString LogAsHtml(const TfrmAdvLogWindow& window)
{
    const std::vector<Col> columns = ExportColumns(window);
    QString html = QStringLiteral(
        "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
        "<title>%1</title>\n</head>\n<body>\n<table border=\"1\" cellspacing=\"0\">\n<tr>")
                       .arg(KestoLogWindowCaption().toHtmlEscaped());
    for (const QString& caption : Captions(window, columns))
        html += QStringLiteral("<th>%1</th>").arg(caption.toHtmlEscaped());
    html += QStringLiteral("</tr>\n");
    ForEachLogNode(window.Root(), [&](const TKestoLogNode& node) {
        // Nodes with children have the group style.
        const bool group = !node.Children().empty();
        // A group is recognised by having children at the moment of export; one that is still
        // empty looks like a plain entry.
        html += group ? QStringLiteral("<tr style=\"font-weight:bold\">") : QStringLiteral("<tr>");
        const QStringList texts = RowTexts(node, columns, false);
        for (int index = 0; index < texts.size(); ++index)
        {
            // Index 0 is the message, which ExportColumns puts first. Depth becomes padding of
            // 1.5em a level, so level 2 gives 3em.
            if (index == 0)
                html += QStringLiteral("<td style=\"padding-left:%1em\">").arg(node.Level() * 1.5);
            else
                html += QStringLiteral("<td>");
            // The text is appended after escaping, not passed through arg, so a "%1" in a message
            // stays as written.
            html += texts[index].toHtmlEscaped() + QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>\n");
    });
    return html + QStringLiteral("</table>\n</body>\n</html>\n");
}

QString LogAsXml(const TfrmAdvLogWindow& window)
{
    const std::vector<Col> columns = ExportColumns(window);
    pugi::xml_document document;
    // pugixml adds a declaration of its own when the document has none; this one, placed before
    // the root element, also names the encoding.
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    AddXmlNodes(window.Root(), document.append_child("Journal"), columns, Captions(window, columns));
    std::ostringstream out;
    document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    // The stream holds UTF-8 bytes, which fromStdString decodes again, so the caller gets text
    // like that of the other formats and encodes it once when writing.
    return QString::fromStdString(out.str());
}

TLogSaveResult SaveLogToFile(const TfrmAdvLogWindow& window, const QString& fileName)
{
    // Takes what follows the last dot: "log.old.CSV" gives "csv". A name without a dot gives an
    // empty suffix and is refused before any file is written.
    const QString extension = QFileInfo(fileName).suffix().toLower();
    QString content;
    if (extension == QLatin1String("txt"))
        content = LogAsText(window);
    else if (extension == QLatin1String("csv"))
        content = LogAsCsv(window, gUserFormatSettings.ListSeparator);
    else if (extension == QLatin1String("html"))
        content = LogAsHtml(window);
    else if (extension == QLatin1String("xml"))
        content = LogAsXml(window);
    else
        return TLogSaveResult::lsrUnknownExtension;
    return WriteUtf8BomFile(fileName, content) ? TLogSaveResult::lsrSaved
                                               : TLogSaveResult::lsrFailed;
}
