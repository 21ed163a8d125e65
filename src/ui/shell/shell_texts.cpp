/*
 * Builds the texts the shell shows or names files with: version, window caption, shortened path,
 * recovery copy name and generation progress. The version string read from the executable has the
 * form that the caption function cuts down. Path shortening measures text through a callback, so
 * it depends on no font or widget. Nothing is stored between calls.
 */
#include "ui/shell/shell_texts.h"

#include "framework/base/date_text.h"
#include "framework/base/date_time.h"
#include "framework/base/kesto_file_utils.h"

#include <QDateTime>
#include <QFileInfo>

QString GetExeFixedVersion(const QString& FileName)
{
    quint16 major = 0, minor = 0, release = 0, build = 0;
    QString text;
    if (!GetFileVersionNumbers(FileName, major, minor, release, build, text))
        return {};
    return QStringLiteral("%1.%2.%3.%4").arg(major).arg(minor).arg(release).arg(build);
}

void GetExeVersionAndDate(TDateTime& Date, QString& Version)
{
    const QString program = GetModuleFullName();
    Version = GetExeFixedVersion(program);
    const QDateTime written = QFileInfo(program).lastModified();
    Date = written.isValid() ? QDateTimeToDateTime(written.toLocalTime()) : 0.0;
}

QString CaptionVersion(const QString& Version)
{
    const int first = Version.indexOf(u'.');
    if (first < 0)
        return Version;
    const int second = Version.indexOf(u'.', first + 1);
    return u' ' + Version.left(second < 0 ? first : second);
}

QString MainWindowCaption(const QString& Version, const QString& ProjectTitle)
{
    if (ProjectTitle.isEmpty())
        return QStringLiteral("Sans titre");
    return QStringLiteral("Réfrigération ") + CaptionVersion(Version) + QStringLiteral(" - ") + ProjectTitle;
}

namespace
{

// Index of the n-th (1-based) occurrence of `c`, -1 when there are fewer.
int NthIndexOf(const QString& Text, QChar C, int N)
{
    int at = -1;
    for (int i = 0; i < N; ++i) {
        at = Text.indexOf(C, at + 1);
        if (at < 0)
            return -1;
    }
    return at;
}

}  // namespace

QString ShortenPath(const QString& Path, int MaxWidth, const std::function<int(const QString&)>& TextWidth)
{
    if (TextWidth(Path) <= MaxWidth)
        return Path;
    const QChar sep = Path.contains(u'\\') ? QChar(u'\\') : QChar(u'/');
    const QString dots = sep + QStringLiteral("...") + sep;
    const int lastSep = Path.lastIndexOf(sep);
    if (lastSep < 0)
        return Path;
    const QString fileName = Path.mid(lastSep + 1);
    const bool network = sep == u'\\' && Path.startsWith(u'\\');
    // In "\\srv\share\dir\f.txt" the fourth separator ends the share, so the drive part is
    // "\\srv\share". It is "C:" for "C:\dir\f.txt" and empty for a path starting with "/".
    int driveEnd = network ? NthIndexOf(Path, sep, 4) : Path.indexOf(sep);
    if (driveEnd < 0 || driveEnd > lastSep)
        driveEnd = lastSep;
    QString drive = Path.left(driveEnd);
    QString middle = Path.mid(driveEnd + 1, lastSep - driveEnd);
    QString text = Path;
    while (TextWidth(text) > MaxWidth) {
        if (!middle.isEmpty()) {
            // A non-empty middle ends with a separator, so each pass drops one whole folder and
            // the loop must end: "C:\a\b\f.txt" becomes "C:\...\b\f.txt", then "C:\...\f.txt".
            middle = middle.mid(middle.indexOf(sep) + 1);
            text = drive + dots + middle + fileName;
            continue;
        }
        const int cut = drive.lastIndexOf(sep);
        // The bare file name is returned even when it is still wider than MaxWidth.
        if (cut < 0)
            return fileName;
        drive = drive.left(cut);
        text = drive + dots + fileName;
    }
    return text;
}

QString RecoveryCopyName(TDateTime Now, const QString& ProjectExtension)
{
    // The fields run from year to second, so names sort by time. The extension is appended as
    // given and has to bring its own dot.
    return QStringLiteral("Recup_") + FormatDateTimeText(QStringLiteral("yyyymmdd_hhnnss"), Now) +
           ProjectExtension;
}

QString GenerationStatusText()
{
    return QStringLiteral("Génération des mesures");
}

QString GenerationProgressText(int Done, int Total)
{
    // The 64-bit product keeps Done * 100 from overflowing an int, and a Total of 0 gives 0%
    // instead of a division by zero. 2 of 3 gives 66.
    const qint64 percent = Total > 0 ? qint64(Done) * 100 / Total : 0;
    return GenerationStatusText() + QStringLiteral(" (") + QString::number(percent) + QStringLiteral("%)");
}
