#include "framework/base/ini_file.h"

#include "framework/base/number_format.h"
#include "framework/base/text_codec.h"

#include <QFile>

#include <algorithm>

namespace
{

bool SameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// "[name]" once trimmed; the name is the text between the brackets, trimmed.
bool ParseHead(const QString& line, QString& name)
{
    const QString trimmed = line.trimmed();
    if (trimmed.size() < 2 || !trimmed.startsWith(u'[') || !trimmed.endsWith(u']'))
        return false;
    name = trimmed.mid(1, trimmed.size() - 2).trimmed();
    return true;
}

// A key line's name and value: the trimmed texts around its first "=",
// viewed in the line, so that a reader copies only what it keeps.
struct TKeyLine
{
    QStringView Name;
    QStringView Value;
};

// A key line holds "=" and is no comment.
std::optional<TKeyLine> SplitKey(QStringView line)
{
    const QStringView trimmed = line.trimmed();
    if (trimmed.startsWith(u';'))
        return std::nullopt;
    const qsizetype separator = trimmed.indexOf(u'=');
    if (separator < 0)
        return std::nullopt;
    return TKeyLine{trimmed.left(separator).trimmed(), trimmed.mid(separator + 1).trimmed()};
}

QString SingleLine(const QString& text)
{
    // Names and values are looked up far more often than written, and
    // nearly always hold no line break: they are kept as they are.
    if (!text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    QString result = text;
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
    result.replace(u'\r', QStringLiteral("\\n"));
    result.replace(u'\n', QStringLiteral("\\n"));
    return result;
}

// A section or key name as the text holds it: on one line and without the
// blanks around it, which reading drops. Every lookup goes through it so that
// a name is found again under the spelling it was written with.
QString NameInText(const QString& name)
{
    // Names looked up are nearly always so already: they are taken as they
    // are after one look at their characters.
    const bool asIs = name.isEmpty() || (!name.front().isSpace() && !name.back().isSpace() &&
                                         std::none_of(name.begin(), name.end(),
                                                      [](QChar c) { return c == u'\r' || c == u'\n'; }));
    return asIs ? name : SingleLine(name).trimmed();
}

bool IsKeyNamed(const QString& line, const QString& wanted)
{
    const std::optional<TKeyLine> key = SplitKey(line);
    return key && SameName(key->Name, NameInText(wanted));
}

// The hash key of a name as the text holds it: equal for the names that
// SameName takes as one. It is the case folding with the ASCII letters then
// in capitals (folding leaves none, so no two keys meet), made in one pass
// for an ASCII name, whose folding only lowers its capitals.
QString FoldedKey(QStringView nameInText)
{
    const bool ascii =
        std::all_of(nameInText.begin(), nameInText.end(), [](QChar c) { return c.unicode() < 0x80; });
    QString key = ascii ? nameInText.toString() : nameInText.toString().toCaseFolded();
    for (QChar& c : key)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    return key;
}

// The same for a whole name: the names of the files read are mostly ASCII
// capitals already, kept as they are without a copy on every look-up.
QString Folded(const QString& nameInText)
{
    const bool plainCapitals = std::none_of(nameInText.begin(), nameInText.end(), [](QChar c) {
        return c.unicode() >= 0x80 || (c >= u'a' && c <= u'z');
    });
    return plainCapitals ? nameInText : FoldedKey(nameInText);
}

template <class V> void InsertFirst(QHash<QString, V>& hash, const QString& key, V value)
{
    if (!hash.contains(key))
        hash.insert(key, value);
}

}  // namespace

TIniFile::TIniFile(const QString& fileName) : FFileName(fileName)
{
    if (QFile::exists(fileName))
        LoadFromFile(fileName);
}

bool TIniFile::LoadFromFile(const QString& fileName)
{
    QString text;
    if (!ReadTextFile(fileName, text, TTextEncoding::teUtf8WhenValid))
        return false;
    FFileName = fileName;
    SetText(text);
    return true;
}

bool TIniFile::UpdateFile() const
{
    return !FFileName.isEmpty() && WriteUtf8BomFile(FFileName, Text());
}

void TIniFile::SetText(const QString& text)
{
    TStringList lines;
    lines.SetText(text);
    SetStrings(lines);
}

void TIniFile::Section::IndexKeys()
{
    Keys.clear();
    for (qsizetype i = 0; i < Lines.size(); ++i)
        if (const std::optional<TKeyLine> key = SplitKey(Lines.at(i)))
            InsertFirst(Keys, FoldedKey(key->Name), i);
}

qsizetype TIniFile::Section::LineOf(const QString& name) const
{
    return Keys.value(Folded(name), -1);
}

void TIniFile::AppendSection(Section section)
{
    InsertFirst(FSectionIndex, Folded(section.Name), static_cast<int>(FSections.size()));
    FSections.push_back(std::move(section));
}

void TIniFile::IndexSections()
{
    FSectionIndex.clear();
    for (std::size_t i = 0; i < FSections.size(); ++i)
        InsertFirst(FSectionIndex, Folded(FSections[i].Name), static_cast<int>(i));
}

void TIniFile::SetStrings(const TStringList& lines)
{
    Clear();
    QStringList* target = &FPreamble;
    for (const QString& line : lines.Lines()) {
        QString name;
        if (ParseHead(line, name)) {
            AppendSection(Section{name, line, {}, {}});
            target = &FSections.back().Lines;
        } else {
            target->append(line);
        }
    }
    for (Section& section : FSections)
        section.IndexKeys();
}

QString TIniFile::Text() const
{
    TStringList lines(FPreamble);
    for (const Section& section : FSections) {
        lines.Add(section.Head);
        lines.AddStrings(section.Lines);
    }
    return lines.Text();
}

const TIniFile::Section* TIniFile::FindSection(const QString& name) const
{
    const int index = FSectionIndex.value(Folded(NameInText(name)), -1);
    return index < 0 ? nullptr : &FSections[static_cast<std::size_t>(index)];
}

TIniFile::Section* TIniFile::FindSection(const QString& name)
{
    return const_cast<Section*>(std::as_const(*this).FindSection(name));
}

std::optional<QString> TIniFile::FindValue(const QString& section, const QString& name) const
{
    return SectionReader(section).Find(name);
}

TIniFile::TSectionReader TIniFile::SectionReader(const QString& section) const
{
    return TSectionReader(FindSection(section));
}

std::optional<QString> TIniFile::TSectionReader::Find(const QString& name) const
{
    if (!FSection)
        return std::nullopt;
    const qsizetype line = FSection->LineOf(NameInText(name));
    if (line < 0)
        return std::nullopt;
    return SplitKey(FSection->Lines.at(line))->Value.toString();
}

QString TIniFile::TSectionReader::ReadString(const QString& name, const QString& fallback) const
{
    return Find(name).value_or(fallback);
}

int TIniFile::TSectionReader::ReadInteger(const QString& name, int fallback) const
{
    return IntegerFrom(Find(name), fallback);
}

bool TIniFile::TSectionReader::ReadBool(const QString& name, bool fallback) const
{
    return BoolFrom(Find(name), fallback);
}

int TIniFile::IntegerFrom(const std::optional<QString>& text, int fallback)
{
    int value = 0;
    return text && TryStrToInt(*text, value) ? value : fallback;
}

bool TIniFile::BoolFrom(const std::optional<QString>& text, bool fallback)
{
    return IntegerFrom(text, fallback ? 1 : 0) != 0;
}

QString TIniFile::ReadString(const QString& section, const QString& name, const QString& fallback) const
{
    return FindValue(section, name).value_or(fallback);
}

void TIniFile::WriteString(const QString& section, const QString& name, const QString& value)
{
    const QString keyName = NameInText(name);
    const QString line = keyName + u'=' + SingleLine(value);
    Section* target = FindSection(section);
    if (!target) {
        // A new section goes to the end, after a blank line when text precedes it.
        QStringList& last = FSections.empty() ? FPreamble : FSections.back().Lines;
        const bool textBefore = !FSections.empty() || !FPreamble.isEmpty();
        if (textBefore && (last.isEmpty() || !last.last().trimmed().isEmpty()))
            last.append(QString());
        const QString sectionName = NameInText(section);
        AppendSection(Section{sectionName, u'[' + sectionName + u']', {line}, {}});
        FSections.back().IndexKeys();
        return;
    }
    QStringList& lines = target->Lines;
    const qsizetype existing = target->LineOf(keyName);
    if (existing >= 0) {
        lines[existing] = line;
        return;
    }
    // A new key follows the section's last line of text, before the blank
    // lines that part it from the next head: only blank lines move, so the
    // key lines keep their places.
    qsizetype at = lines.size();
    while (at > 0 && lines.at(at - 1).trimmed().isEmpty())
        --at;
    lines.insert(at, line);
    target->Keys.insert(Folded(keyName), at);
}

int TIniFile::ReadInteger(const QString& section, const QString& name, int fallback) const
{
    return IntegerFrom(FindValue(section, name), fallback);
}

void TIniFile::WriteInteger(const QString& section, const QString& name, int value)
{
    WriteString(section, name, QString::number(value));
}

bool TIniFile::ReadBool(const QString& section, const QString& name, bool fallback) const
{
    return BoolFrom(FindValue(section, name), fallback);
}

void TIniFile::WriteBool(const QString& section, const QString& name, bool value)
{
    WriteString(section, name, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool TIniFile::SectionExists(const QString& section) const
{
    // A head alone does not count: callers ask whether data was stored.
    const Section* found = FindSection(section);
    return found && !found->Keys.isEmpty();
}

bool TIniFile::ValueExists(const QString& section, const QString& name) const
{
    return FindValue(section, name).has_value();
}

QStringList TIniFile::ReadSections() const
{
    QStringList names;
    for (std::size_t i = 0; i < FSections.size(); ++i) {
        if (FSectionIndex.value(Folded(FSections[i].Name)) == static_cast<int>(i))
            names.append(FSections[i].Name);
    }
    return names;
}

QStringList TIniFile::ReadSection(const QString& section) const
{
    const TStringList values = ReadSectionValues(section);
    QStringList names;
    for (int i = 0; i < values.Count(); ++i)
        names.append(values.Names(i));
    return names;
}

TStringList TIniFile::ReadSectionValues(const QString& section) const
{
    TStringList values;
    const Section* found = FindSection(section);
    if (!found)
        return values;
    // The first line of each name, in the order of the text.
    std::vector<qsizetype> firstLines(found->Keys.cbegin(), found->Keys.cend());
    std::sort(firstLines.begin(), firstLines.end());
    for (const qsizetype i : firstLines) {
        const QString& line = found->Lines.at(i);
        const std::optional<TKeyLine> key = SplitKey(line);
        // A line without blanks around its name and value is already the
        // line asked for, and is shared rather than copied.
        if (key->Name.size() + 1 + key->Value.size() == line.size()) {
            values.Add(line);
            continue;
        }
        QString trimmed = key->Name.toString();
        trimmed += u'=';
        trimmed += key->Value;
        values.Add(trimmed);
    }
    return values;
}

void TIniFile::EraseSection(const QString& section)
{
    std::erase_if(FSections, [&](const Section& s) { return SameName(s.Name, NameInText(section)); });
    IndexSections();
}

void TIniFile::DeleteKey(const QString& section, const QString& name)
{
    if (Section* found = FindSection(section)) {
        found->Lines.removeIf([&](const QString& line) { return IsKeyNamed(line, name); });
        found->IndexKeys();
    }
}

void TIniFile::Clear()
{
    FPreamble.clear();
    FSections.clear();
    FSectionIndex.clear();
}
