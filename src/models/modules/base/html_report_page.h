#pragma once

#include "framework/base/string_list.h"

#include <QString>

// A report's lines as a standalone HTML page: UTF-8 declared, the title
// escaped, the style sheet in the head and the lines as the body, so that
// any browser shows it as the viewer does.
QString HtmlReportPage(const TStringList& Lines, const QString& Title, const QString& StyleSheet);

// Writes the page atomically as UTF-8 with a byte-order mark; false when it
// could not be written (a previous file then stays whole).
bool SaveHtmlReportPage(const QString& FileName, const QString& Page);
