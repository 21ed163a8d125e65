#pragma once

#include <QDateTime>
#include <QString>

#include <QSet>

#include <functional>

// Draws a whole number in 0..bound-1.
using TOrvRandomDraw = std::function<quint32(quint32 bound)>;

// The 14-character identifier of a new document item: year since 2000,
// month, day and hour as one base-36 digit each, then minutes, seconds and
// milliseconds in decimal (2, 2 and 3 digits), then three random base-36
// digits. The clock is read once, so the parts always belong together.
// Years outside 2000..2035 wrap around the 36 digits.
// The program's identifiers come from one TOrvUniqueIdSource over the local
// clock, so none repeats within the process.
QString GenerateUniqueID();
QString GenerateUniqueID(const QDateTime& now, const TOrvRandomDraw& draw);

// Three random digits alone give two items made in the same millisecond the
// same identifier about once in 46,656 pairs (a quick set-up makes hundreds
// at once), so the source remembers what it gave during the current
// millisecond and draws again on a repeat.
class TOrvUniqueIdSource
{
public:
    using TClock = std::function<QDateTime()>;

    TOrvUniqueIdSource(TClock Clock, TOrvRandomDraw Draw);
    QString Next();

private:
    TClock FClock;
    TOrvRandomDraw FDraw;
    QString FStamp;
    QSet<QString> FGiven;
};
