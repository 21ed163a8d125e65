#pragma once

#include <QByteArray>
#include <QString>

// Message texts of the installation are rich-text (RTF) documents; Qt's
// text widgets show HTML only. The reader keeps what a message needs (its
// text, paragraph and line breaks, tabs, bold, italic and underline) and
// drops the rest: font, colour and style tables, document information,
// pictures and every destination marked "\*". Text is escaped, so nothing
// of the file can become markup; nesting deeper than a message ever needs
// and unbalanced braces end in plain text, never in an error.
QString RtfToHtml(const QByteArray& Rtf);

// A message text as HTML: an RTF document (it starts with "{\rtf") through
// RtfToHtml, any other text taken as UTF-8 HTML as it stands.
QString MessageTextToHtml(const QByteArray& Data);
