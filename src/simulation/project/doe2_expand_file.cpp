/*
 * Splits a DOE-2 text into commands and writes a command back in the engine's column layout. The
 * constructor's extract walks the lines once and records each command's name, first and last line.
 * CleanLine, ReadBlockHead and GetInfoBlok give the base class the DOE-2 rules for a block, and
 * FormatLines lays out the current one for both output forms. FindReferences goes through the
 * block index and slFile, so it needs no current block.
 */
#include "simulation/project/doe2_expand_file.h"

#include <algorithm>

namespace
{

const QString CommandEnd = QStringLiteral("..");
const QString SectionCommand = QStringLiteral("INPUT");
constexpr int TitleMaxLength = 80;

bool IsComment(const QString& trimmed)
{
    return trimmed.isEmpty() || trimmed.startsWith(u'$');
}

QStringView TrimmedEnd(QStringView text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    return text.left(end);
}

// The value of a cleaned line: the text after its first "=", trimmed;
// none without "=".
bool LineValue(const QString& line, QString& value)
{
    const qsizetype equal = line.indexOf(u'=');
    if (equal < 0)
        return false;
    value = line.mid(equal + 1).trimmed();
    return true;
}

}  // namespace

TOrvDoe2ExpandFile::TOrvDoe2ExpandFile(TOrvCustomCalculation* Calculation, const TStringList& Lines)
    : TOrvInputExpandFile(Calculation, TUnindexed{})
{
    // Called here because, during the base constructor, a virtual call would not yet reach this
    // class's extract().
    extract(Lines);
}

QString TOrvDoe2ExpandFile::CleanLine(const QString& line) const
{
    const qsizetype equal = line.indexOf(u'=');
    if (equal < 0)
        return line.trimmed();
    // Cut as views, written once: an input holds thousands of these lines.
    const QStringView text = QStringView(line).trimmed();
    // The "=" was found in the untrimmed line, so the leading blanks are taken off: in "  A=5" it
    // is at 3, the trimmed text starts at 2, and the cut falls at 1.
    const qsizetype cut = equal - (text.data() - line.data());
    const QStringView name = text.left(cut).trimmed();
    const QStringView value = text.mid(cut + 1).trimmed();
    QString cleaned;
    cleaned.reserve(name.size() + 3 + value.size());
    cleaned.append(name).append(QLatin1String(" = ")).append(value);
    return cleaned;
}

int TOrvDoe2ExpandFile::ReadBlockHead(const QString& line)
{
    Q_UNUSED(line);
    FTitleBlok = GetInfoBlok();
    return 0;
}

TStringList TOrvDoe2ExpandFile::BlockLines(bool Continued) const
{
    Q_UNUSED(Continued);
    return FormatLines(true);
}

TStringList TOrvDoe2ExpandFile::BlockLinesInPlace() const
{
    return FormatLines(false);
}

TStringList TOrvDoe2ExpandFile::FormatLines(bool WithTitle) const
{
    TStringList lines;
    if (WithTitle) {
        const QString title = GetInfoBlok();
        if (!title.isEmpty())
            lines.Add(QStringLiteral("$ ") + title);
    }
    const int width = GetNamesLengthBlok();
    // The 3 is the length of " = ", so lines without "=" start under the values: a width of 8
    // gives 11 blanks.
    const QString indent(width + 3, u' ');
    const int last = NbLinesBlok() - 1;
    for (int i = 0; i <= last; ++i) {
        const QString& line = slBlok[i];
        const qsizetype equal = line.indexOf(u'=');
        if (equal >= 0) {
            const QStringView name = TrimmedEnd(QStringView(line).left(equal));
            const QStringView value = QStringView(line).mid(equal + 1).trimmed();
            QString formatted;
            formatted.reserve(std::max<qsizetype>(width, name.size()) + 3 + value.size());
            formatted.append(name);
            // The head's name does not count in the width and may be longer; the maximum keeps it
            // from being cut.
            formatted.resize(std::max<qsizetype>(width, name.size()), u' ');
            formatted.append(QLatin1String(" = ")).append(value);
            lines.Add(formatted);
        } else {
            lines.Add(i == last ? line : indent + line);
        }
    }
    return lines;
}

int TOrvDoe2ExpandFile::GetNamesLengthBlok() const
{
    int length = 0;
    for (int i = 1; i < NbLinesBlok(); ++i) {
        const qsizetype equal = slBlok[i].indexOf(u'=');
        if (equal >= 0)
            length = std::max(length, static_cast<int>(QStringView(slBlok[i]).left(equal).trimmed().size()));
    }
    return length;
}

void TOrvDoe2ExpandFile::extract()
{
    TOrvCustomExpandFile::extract();
    QString section;
    bool open = false;
    for (int j = 0; j < slFile.Count(); ++j) {
        QString text = slFile[j].trimmed();
        if (IsComment(text))
            continue;
        // Inside a command only a line of ".." alone matters; other lines are passed over, even
        // those that end with "..".
        if (open) {
            if (text == CommandEnd) {
                EndBlk.back() = j;
                open = false;
            }
            continue;
        }
        const qsizetype equal = text.indexOf(u'=');
        if (equal >= 0)
            text = text.left(equal).remove(u'"').trimmed() + u'=' + text.mid(equal + 1).trimmed();
        // Decided before the ".." is cut off: "END .." is a whole command and is indexed as "END".
        open = !text.endsWith(CommandEnd);
        if (!open) {
            text.chop(CommandEnd.size());
            text = text.trimmed();
        }
        // "INPUT LOADS .." sets the section to ".LOADS", so a later "ROOM" = SPACE is indexed as
        // ROOM=SPACE.LOADS. An INPUT line without a second word clears the section.
        if (text.startsWith(SectionCommand)) {
            const qsizetype blank = text.indexOf(u' ');
            section = blank < 0 ? QString() : u'.' + text.mid(blank + 1).trimmed();
        } else {
            text += section;
        }
        // The end is right for a one-line command; for an open one it is moved later through
        // EndBlk.back(), which is still this block.
        AddBlockIndex(text, j, j);
    }
    // A command the text leaves open ends with the text.
    if (open)
        EndBlk.back() = slFile.Count() - 1;
}

QString TOrvDoe2ExpandFile::GetInfoBlok() const
{
    if (FNoBlok < 0 || FNoBlok >= NbBlocks())
        return QString();
    const int head = BegBlk[static_cast<size_t>(FNoBlok)];
    QString title;
    // The upper comment is read last, so that it wins.
    for (int k = head - 1; k >= std::max(0, head - 2); --k) {
        const QStringView text = k < slFile.Count() ? QStringView(slFile[k]).trimmed() : QStringView();
        if (text.startsWith(u'$'))
            title = text.mid(1, TitleMaxLength).trimmed().toString();
    }
    return title;
}

int TOrvDoe2ExpandFile::FindReferences(const QString& Name) const
{
    // An empty span stores nothing, so this only counts.
    return FindReferences(Name, std::span<int>());
}

int TOrvDoe2ExpandFile::FindReferences(const QString& Name, std::span<int> Items) const
{
    int found = 0;
    for (int block = 0; block < NbBlocks(); ++block) {
        const int last = std::min(EndBlk[static_cast<size_t>(block)], slFile.Count() - 1);
        // Lines are counted as the current block holds them: blank ones
        // are left out.
        int line = 0;
        for (int j = BegBlk[static_cast<size_t>(block)]; j <= last; ++j) {
            if (slFile[j].trimmed().isEmpty())
                continue;
            QString value;
            if (LineValue(CleanLine(slFile[j]), value) && value == Name) {
                if (static_cast<size_t>(found) < Items.size())
                    Items[static_cast<size_t>(found)] = block * 100 + line;
                ++found;
            }
            ++line;
        }
    }
    return found;
}
