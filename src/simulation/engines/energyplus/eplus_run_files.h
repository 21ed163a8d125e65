#pragma once

#include <QString>
#include <QStringList>

class QIODevice;

// What the engine's error file of one step reports: its first fatal line
// and the messages of its severe errors, each joined with its "~~~"
// continuation lines.
struct TOrvEplusErrorReport
{
    QString Fatal;
    QStringList Severe;
    // Severe errors past the first EplusMaxSevereWarnings, counted only.
    int SevereLeft = 0;
};

// At most this many severe errors of one step become warnings.
inline constexpr int EplusMaxSevereWarnings = 500;
// A message is cut to this many characters: an engine line may be
// megabytes long.
inline constexpr int EplusMaxMessageChars = 2000;

// The error file read line by line up to its first fatal line ("** Fatal",
// blanks allowed before the word, as for "** Severe"): a severe
// message is the text from a line's 18th character on, each continuation
// line's text added after one blank, every ".." then made one blank.
TOrvEplusErrorReport ReadEplusErrors(QIODevice& Device);
// The same of a file; nothing when it is missing or not a regular file.
TOrvEplusErrorReport ReadEplusErrorFile(const QString& FileName);

// The engine's end line as a message: its first line with every "-" made a
// line break (LF CR); empty without a line.
QString ReadEplusRunEnd(QIODevice& Device);
QString ReadEplusRunEndFile(const QString& FileName);
