#pragma once

#include <QString>

// Links in log messages: web and file addresses are shown as links, and a
// click opens only those (an address of any other kind could start a
// program).

// The message as rich text: every character escaped, each http, https or
// file address made a link.
QString KestoLogMessageHtml(const QString& msg);

// True when the message holds an address that KestoLogMessageHtml links.
bool KestoLogMessageHasLink(const QString& msg);

// Opens an http, https or file address with the desktop; false (nothing
// opened) for any other address.
bool OpenLogLink(const QString& link);
