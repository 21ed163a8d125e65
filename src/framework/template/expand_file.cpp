/*
 * Holds a text file as lines, keeps an index of the blocks in it, and reads one block at a time as
 * "name = value" lines. Loading fills slFile and calls the virtual extract, where a subclass
 * records blocks with AddBlockIndex; block i is then described by slList[i], BegBlk[i] and
 * EndBlk[i]. GetBlock copies the cleaned lines of one block into slBlok, and most readers work on
 * that copy, so a block must be made current before they are called. The searches go through the
 * index entries and return block numbers, which hold until the index is rebuilt.
 */
#include "framework/template/expand_file.h"

#include "framework/base/number_format.h"
#include "framework/base/orv_exception.h"
#include "framework/base/text_codec.h"
#include "framework/base/text_split.h"

#include <QFileInfo>

#include <algorithm>

namespace
{

// A value line cut into its name (unquoted) and value, both trimmed.
void SplitValueLine(const QString& line, QString& name, QString& value)
{
    SplitAtDelimiter(line, name, value, true, true, u'=');
}

// The same cut as views into the line, for reading without copies.
void SplitValueLine(QStringView line, QStringView& name, QStringView& value)
{
    SplitAtDelimiter(line, name, value, true, true, u'=');
}

// A block-index entry read as name, title and section: views into the
// entry, which must outlive them (the index is searched entry by entry).
struct TBlockEntry
{
    QStringView Name;
    QStringView Title;
    QStringView Section;
};

// "SPACE1=SPACE.LOADS" gives name SPACE1, title SPACE and section LOADS. Without "=",
// "SPACE.LOADS" keeps its whole text as the name and is still cut into title SPACE and section
// LOADS.
TBlockEntry ParseEntry(const QString& entry)
{
    TBlockEntry result;
    if (entry.contains(u'=')) {
        SplitValueLine(QStringView(entry), result.Name, result.Title);
    } else {
        result.Name = QStringView(entry).trimmed();
        result.Title = result.Name;
    }
    const qsizetype dot = result.Title.indexOf(u'.');
    if (dot >= 0) {
        // The section has to be taken first, since the next line shortens the title it is cut
        // from.
        result.Section = result.Title.mid(dot + 1).trimmed();
        result.Title = result.Title.left(dot).trimmed();
    }
    return result;
}

// A title TitleName asks for: the same text, or, with a "*", the same start.
bool TitleMatches(QStringView title, const QString& titleName)
{
    // Text after the star is ignored: "SPA*" and "SPA*X" both match SPACE. The comparison is
    // case-sensitive, unlike that of FindBlock.
    const qsizetype star = titleName.indexOf(u'*');
    if (star >= 0)
        return title.startsWith(QStringView(titleName).left(star));
    return title == titleName;
}

int FirstBlockOfTitle(const TStringList& blockIndex, const QString& titleName)
{
    for (int i = 0; i < blockIndex.Count(); ++i) {
        if (TitleMatches(ParseEntry(blockIndex[i]).Title, titleName))
            return i;
    }
    return -1;
}

}  // namespace

TOrvCustomExpandFile::TOrvCustomExpandFile() : FPtrBlok{-1}
{
    FPP.SetStripParamQuotes(false);
}

TOrvCustomExpandFile::~TOrvCustomExpandFile() = default;

// Life cycle ------------------------------------------------------------------

void TOrvCustomExpandFile::Execute()
{
    const QString fileName = GetFileName();
    GuardOutsideData(QStringLiteral("La lecture du fichier « %1 »").arg(fileName), [&] {
        // When there is no such file, slFile keeps the lines it had and the index is rebuilt from
        // them.
        if (!fileName.isEmpty() && QFileInfo(fileName).isFile())
            slFile.LoadFromFile(fileName, TTextEncoding::teUtf8WhenValid);
        extract();
    });
}

void TOrvCustomExpandFile::extract(const TStringList& cStrings)
{
    slFile = cStrings;
    extract();
}

// The base version only empties the index and the current block. An override has to drop the old
// entries as well, or the new ones are added after them.
void TOrvCustomExpandFile::extract()
{
    slList.Clear();
    BegBlk.clear();
    EndBlk.clear();
    NewBlock();
}

void TOrvCustomExpandFile::LoadStrings(const TStringList& cStrings)
{
    extract(cStrings);
    GetBlock(0);
}

void TOrvCustomExpandFile::Save()
{
    const QString fileName = GetFileName();
    // Nothing is cleared until the write has succeeded, so after a failure the lines and the index
    // are still there for another try.
    if (!WriteWindows1252File(fileName, slFile.Text()))
        throw EExpandFileError(QStringLiteral("Impossible d'écrire le fichier « %1 ».").arg(fileName));
    slFile.Clear();
    slList.Clear();
    BegBlk.assign(1, 0);
    EndBlk.assign(1, 0);
    NewBlock();
}

void TOrvCustomExpandFile::SaveList(const QString& Name) const
{
    TStringList lines;
    for (int i = 0; i < NbBlocks(); ++i) {
        // The entry goes in as the last argument, so a "%1" inside its text is not taken for a
        // placeholder.
        lines.Add(QStringLiteral("%1\t%2\t%3\t%4")
                      .arg(i)
                      .arg(BegBlk[static_cast<size_t>(i)])
                      .arg(EndBlk[static_cast<size_t>(i)])
                      .arg(slList[i]));
    }
    if (!lines.SaveToFile(Name))
        throw EExpandFileError(QStringLiteral("Impossible d'écrire le fichier « %1 ».").arg(Name));
}

void TOrvCustomExpandFile::AddBlockIndex(const QString& entry, int first, int last)
{
    slList.Add(entry);
    BegBlk.push_back(first);
    EndBlk.push_back(last);
}

void TOrvCustomExpandFile::AppendStrings(const TStringList& cStrings, const QString& cName,
                                         const QString& cTitle)
{
    // Taken before the lines are added: with 10 lines in the file and 3 new ones, the block runs
    // from 10 to 12. An empty list gives a last line before the first, which GetBlock reads as a
    // block without lines.
    const int first = slFile.Count();
    slFile.AddStrings(cStrings);
    QString entry = cName;
    if (!cName.isEmpty() && !cTitle.isEmpty())
        entry = cName + u'=' + cTitle;
    else if (cName.isEmpty())
        entry = cTitle;
    AddBlockIndex(entry, first, slFile.Count() - 1);
}

// Finding blocks --------------------------------------------------------------

int TOrvCustomExpandFile::FindBlock(const QString& Blkname, const QString& TitleName) const
{
    // The whole entry is compared, so "SPACE1" alone does not find "SPACE1=SPACE"; the title must
    // be given, with its section if it has one.
    if (!TitleName.isEmpty() && TitleName != Blkname)
        return slList.IndexOf(Blkname + u'=' + TitleName);
    return slList.IndexOf(Blkname);
}

bool TOrvCustomExpandFile::ExistsBlock(const QString& Blkname, const QString& TitleName) const
{
    return FindBlock(Blkname, TitleName) >= 0;
}

TStringList TOrvCustomExpandFile::FindBlocks(const QString& TitleName, const QString& SectionName) const
{
    TStringList found;
    for (int i = 0; i < NbBlocks(); ++i) {
        const TBlockEntry entry = ParseEntry(slList[i]);
        if (!TitleMatches(entry.Title, TitleName))
            continue;
        if (!SectionName.isEmpty() && entry.Section != SectionName)
            continue;
        QString name;
        if (!entry.Section.isEmpty())
            name.append(entry.Section).append(u'.');
        // Block 4 with entry "SPACE1=SPACE.LOADS" is listed as "LOADS.SPACE1=4". The number after
        // "=" is what GetBlock reads back from such a list.
        name.append(entry.Name).append(u'=').append(QString::number(i));
        found.Add(name);
    }
    return found;
}

bool TOrvCustomExpandFile::ExistsBlockType(const QString& TitleName) const
{
    return FirstBlockOfTitle(slList, TitleName) >= 0;
}

QString TOrvCustomExpandFile::FindTitleBlock(const QString& TitleName) const
{
    const int no = FirstBlockOfTitle(slList, TitleName);
    return no >= 0 ? ParseEntry(slList[no]).Name.toString() : QString();
}

// A miss leaves the current block as it was.
bool TOrvCustomExpandFile::FindAndGetTitleBlock(const QString& TitleName)
{
    const int no = FirstBlockOfTitle(slList, TitleName);
    if (no >= 0)
        GetBlock(no);
    return no >= 0;
}

// Current block ---------------------------------------------------------------

std::optional<int> TOrvCustomExpandFile::FoundBlockNumber(const TStringList& sl, int no)
{
    int number = -1;
    if (no < 0 || no >= sl.Count() || !TryStrToInt(sl.ValueFromIndex(no), number))
        return std::nullopt;
    return number;
}

// Returns no even when there is no such block, so the result alone does not tell whether one
// became current. The old block is dropped in either case.
int TOrvCustomExpandFile::GetBlock(int no)
{
    NewBlock();
    if (no < 0 || no >= NbBlocks())
        return no;
    FNoBlok = no;
    const int first = BegBlk[static_cast<size_t>(no)];
    // An indexed range may end beyond the lines now in the file, so it is cut at the last one.
    const int last = std::min(EndBlk[static_cast<size_t>(no)], slFile.Count() - 1);
    if (first < 0 || first > last)
        return no;
    for (int i = first + ReadBlockHead(slFile[first]); i <= last; ++i) {
        if (!QStringView(slFile[i]).trimmed().isEmpty())
            slBlok.Add(CleanLine(slFile[i]));
    }
    return no;
}

int TOrvCustomExpandFile::GetBlock(const QString& Blkname, const QString& TitleName)
{
    const int no = FindBlock(Blkname, TitleName);
    // A failed search passes -1 on, which leaves no block current.
    GetBlock(no);
    return no;
}

int TOrvCustomExpandFile::GetBlock(const TStringList& sl, int no)
{
    const std::optional<int> number = FoundBlockNumber(sl, no);
    // An unusable entry must not reach GetBlock(int), which would clear the current block.
    return number ? GetBlock(*number) : -1;
}

bool TOrvCustomExpandFile::FindAndGetBlock(int no)
{
    // Checked here because GetBlock would clear the current block for a bad number; the overload
    // by name does clear it on a miss.
    if (no < 0 || no >= NbBlocks())
        return false;
    GetBlock(no);
    return true;
}

bool TOrvCustomExpandFile::FindAndGetBlock(const QString& Blkname, const QString& TitleName)
{
    return GetBlock(Blkname, TitleName) >= 0;
}

void TOrvCustomExpandFile::NextBlock()
{
    // With no current block FNoBlok is -1, so this goes to block 0 if there is one. On the last
    // block it does nothing.
    if (FNoBlok < NbBlocks() - 1)
        GetBlock(FNoBlok + 1);
}

// FPtrBlok is not touched: it keeps describing the block for which SetPtrBlok last ran.
void TOrvCustomExpandFile::NewBlock()
{
    FNoBlok = -1;
    FTitleBlok.clear();
    slBlok.Clear();
}

void TOrvCustomExpandFile::SetPtrBlok()
{
    FPtrBlok.clear();
    // Entry i belongs to line i of the current block. The value is looked up without a title, so
    // it must equal a whole index entry.
    for (int i = 0; i < NbLinesBlok(); ++i)
        FPtrBlok.push_back(FindBlock(GetValue(i), QString()));
    if (FPtrBlok.empty())
        FPtrBlok.push_back(-1);
}

void TOrvCustomExpandFile::GetAndSetPtrBlock(int no)
{
    GetBlock(no);
    SetPtrBlok();
}

// Reading the current block ---------------------------------------------------

void TOrvCustomExpandFile::SplitBlockLine(int no, QStringView& Name, QStringView& Value) const
{
    // Emptied first so that a line outside the block reads as empty. The views point into slBlok
    // and must not be used after the block changes.
    Name = QStringView();
    Value = QStringView();
    if (no >= 0 && no < NbLinesBlok())
        SplitValueLine(QStringView(slBlok[no]), Name, Value);
}

QString TOrvCustomExpandFile::GetName(int no) const
{
    QStringView name;
    QStringView value;
    SplitBlockLine(no, name, value);
    return name.toString();
}

QString TOrvCustomExpandFile::GetString(int no) const
{
    return no >= 0 && no < NbLinesBlok() ? slBlok[no] : QString();
}

// Case-sensitive and on the whole name, unlike FindValueName.
int TOrvCustomExpandFile::GetLineNo(const QString& ValueName) const
{
    for (int i = 0; i < NbLinesBlok(); ++i) {
        QStringView name;
        QStringView value;
        SplitBlockLine(i, name, value);
        if (name == ValueName)
            return i;
    }
    return -1;
}

bool TOrvCustomExpandFile::ValueNameExists(const QString& ValueName) const
{
    return GetLineNo(ValueName) >= 0;
}

QString TOrvCustomExpandFile::GetValue(int No) const
{
    QStringView name;
    QStringView value;
    SplitBlockLine(No, name, value);
    return value.toString();
}

QString TOrvCustomExpandFile::GetValue(const QString& ValueName) const
{
    // A missing name gives line -1 and so an empty text, the same as a line without a value;
    // ValueNameExists tells them apart.
    return GetValue(GetLineNo(ValueName));
}

QString TOrvCustomExpandFile::GetValue(const QString& ValueName, const QStringList& chars) const
{
    QString value = GetValue(ValueName);
    // Blanks take the place of the texts, so the parts around them do not run together; only those
    // at the ends are trimmed.
    for (const QString& text : chars) {
        if (!text.isEmpty())
            value.replace(text, QStringLiteral(" "));
    }
    return value.trimmed();
}

QString TOrvCustomExpandFile::GetValueString(const QString& ValueName) const
{
    return GetValue(ValueName, {QStringLiteral("\"")});
}

TStringList TOrvCustomExpandFile::GetValues(const QString& ValueName) const
{
    // The value ("A", "B") reaches the split as A ,  B. The quotes are gone by then, so a comma
    // inside a quoted part also separates items.
    return SplitToStringList(
        GetValue(ValueName, {QStringLiteral("("), QStringLiteral(")"), QStringLiteral("\"")}), u',');
}

double TOrvCustomExpandFile::GetFloat(const QString& ValueName, double defo) const
{
    return GetFloat(GetLineNo(ValueName), defo);
}

double TOrvCustomExpandFile::GetFloat(int No, double defo) const
{
    return StrToFloatDef(GetValue(No), defo, gFileFormatSettings);
}

int TOrvCustomExpandFile::GetInteger(const QString& ValueName) const
{
    return GetInteger(GetLineNo(ValueName));
}

// 0 also stands for a missing line or a value that is not an integer.
int TOrvCustomExpandFile::GetInteger(int No) const
{
    return StrToIntDef(GetValue(No), 0);
}

QString TOrvCustomExpandFile::GetValue(const QString& BlkName, const QString& ValueName,
                                       const QString& TitleName, const QString& defoValue) const
{
    const int no = FindBlock(BlkName, TitleName);
    if (no < 0)
        return defoValue;
    const int last = std::min(EndBlk[static_cast<size_t>(no)], slFile.Count() - 1);
    // The first line is skipped whatever ReadBlockHead would say, and the current block stays as
    // it is.
    for (int i = BegBlk[static_cast<size_t>(no)] + 1; i <= last; ++i) {
        QString name;
        QString value;
        SplitValueLine(CleanLine(slFile[i]), name, value);
        // A partial, case-sensitive match: "AREA" also stops at "FLOOR-AREA" if that comes first.
        // A line found with an empty value returns that empty text, not defoValue.
        if (name.contains(ValueName))
            return value;
    }
    return defoValue;
}

int TOrvCustomExpandFile::FindValue(const QString& vValue) const
{
    for (int i = 0; i < NbLinesBlok(); ++i) {
        if (GetValue(i).contains(vValue))
            return i;
    }
    return -1;
}

int TOrvCustomExpandFile::FindValueName(const QString& vName) const
{
    const QString wanted = vName.toUpper();
    for (int i = 0; i < NbLinesBlok(); ++i) {
        if (GetName(i).toUpper().contains(wanted))
            return i;
    }
    return -1;
}

TStringList TOrvCustomExpandFile::GetNamesValuesBlok() const
{
    TStringList lines;
    // Rebuilt from the cut parts, so a line "A B" = 3 with a quoted name comes out as A B=3.
    for (int i = 0; i < NbLinesBlok(); ++i)
        lines.Add(GetName(i) + u'=' + GetValue(i));
    return lines;
}

TStringList TOrvCustomExpandFile::GetNamesValuesBlok(int no)
{
    // The block read stays current afterwards.
    return FindAndGetBlock(no) ? GetNamesValuesBlok() : TStringList();
}

TStringList TOrvCustomExpandFile::GetNamesValuesBlok(const QString& Blkname, const QString& TitleName)
{
    return FindAndGetBlock(Blkname, TitleName) ? GetNamesValuesBlok() : TStringList();
}

TStringList TOrvCustomExpandFile::GetStringsBlok() const
{
    return BlockLines(false);
}

TStringList TOrvCustomExpandFile::GetStringsBlok(int no)
{
    // Gives rebuilt "name=value" lines, whereas the overload without arguments gives what the
    // BlockLines hook returns.
    return GetNamesValuesBlok(no);
}

TStringList TOrvCustomExpandFile::GetStringsBlok(const QString& Blkname, const QString& TitleName)
{
    return GetNamesValuesBlok(Blkname, TitleName);
}

TStringList TOrvCustomExpandFile::GetPropertiesList()
{
    TStringList properties;
    // Both settings must precede the first Add to apply to all the lines.
    properties.SetSorted(true);
    properties.SetDuplicates(TDuplicates::dupIgnore);
    QStringList titlesDone;
    for (int i = 0; i < NbBlocks(); ++i) {
        const QString title = ParseEntry(slList[i]).Title.toString();
        if (title.isEmpty() || titlesDone.contains(title))
            continue;
        titlesDone << title;
        // This replaces the caller's current block. With titles SPACE, SPACE, WALL, blocks 0 and 2
        // are read and block 2 stays current.
        GetBlock(i);
        for (int line = 0; line < NbLinesBlok(); ++line)
            properties.Add(title + u'=' + GetName(line));
    }
    return properties;
}

// Hooks -----------------------------------------------------------------------

void TOrvCustomExpandFile::SetBlockTitle(int index, const QString& Title)
{
    static_cast<void>(index);
    static_cast<void>(Title);
}

// Used both by GetBlock and by the GetValue that reads the file directly, so an override changes
// what both see.
QString TOrvCustomExpandFile::CleanLine(const QString& line) const
{
    return line.trimmed();
}

int TOrvCustomExpandFile::ReadBlockHead(const QString& line)
{
    static_cast<void>(line);
    // With no head, the first line of a block counts as a value line.
    return 0;
}

TStringList TOrvCustomExpandFile::BlockLines(bool Continued) const
{
    static_cast<void>(Continued);
    return slBlok;
}

int TOrvCustomExpandFile::GetNamesLengthBlok() const
{
    int length = 0;
    for (int i = 0; i < NbLinesBlok(); ++i) {
        QStringView name;
        QStringView value;
        SplitBlockLine(i, name, value);
        // Lines without a value do not count: "AREA = 20" and "HEIGHT =" give 4. An empty block
        // gives 0.
        if (!value.isEmpty())
            length = std::max(length, static_cast<int>(name.size()));
    }
    return length;
}
