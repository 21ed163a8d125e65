#pragma once

#include <QString>

class TfrmAdvLogWindow;

// Saving the log window's tree to a file: every node, expanded, with the
// message column and the columns the window shows. The file's extension
// (letter case ignored) picks the format: ".txt" text, ".csv" spreadsheet,
// ".html" web page, ".xml" XML; any other saves nothing. Files are UTF-8
// with a byte-order mark and replace the previous one only when whole.
enum class TLogSaveResult
{
    lsrSaved,
    lsrUnknownExtension,
    lsrFailed,
};

TLogSaveResult SaveLogToFile(const TfrmAdvLogWindow& window, const QString& fileName);

// The save dialog's filter, in the platform dialog's form.
QString KestoLogSaveFilter();

// The texts of each format, for the file writers and the tests.
QString LogAsText(const TfrmAdvLogWindow& window);
QString LogAsCsv(const TfrmAdvLogWindow& window, QChar separator);
QString LogAsHtml(const TfrmAdvLogWindow& window);
QString LogAsXml(const TfrmAdvLogWindow& window);
