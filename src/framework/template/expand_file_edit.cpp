/*
 * Edits one block of the file in memory and carries the result back into the file's lines. The
 * values of the current block sit in slBlok, its number in FNoBlok and its title in FTitleBlok;
 * the value methods change slBlok alone, and slFile sees nothing of it until ModifBlock, AddBlock,
 * InsertBlock or ReplaceBlock runs. A value that has no line to go to, or a block number out of
 * range, raises EExpandFileError before anything is changed, whereas block number -1 stands for no
 * block and is passed over quietly.
 */
#include "framework/template/expand_file.h"

#include "framework/base/number_text.h"

#include <algorithm>

// Changing the current block --------------------------------------------------

QString TOrvCustomExpandFile::BlockDescription() const
{
    // FNoBlok may match no indexed block, so the range is tested before slList is read; error
    // messages then name the title instead.
    if (FNoBlok >= 0 && FNoBlok < NbBlocks())
        return slList[FNoBlok];
    return FTitleBlok;
}

void TOrvCustomExpandFile::CheckLine(int No, const QString& value) const
{
    // Rewriting another line instead would destroy a value of the file.
    if (No < 0 || No >= NbLinesBlok()) {
        throw EExpandFileError(
            QStringLiteral("La ligne %1 n'existe pas dans le bloc « %2 » (%3 lignes) : la valeur "
                           "« %4 » n'a pas été écrite.")
                .arg(No)
                .arg(BlockDescription())
                .arg(NbLinesBlok())
                .arg(value));
    }
}

int TOrvCustomExpandFile::LineOfName(const QString& Name, const QString& value) const
{
    // A negative number means that no line has this name. Throwing here stops the setters by name
    // before they touch slBlok.
    const int no = FindValueName(Name);
    if (no < 0) {
        throw EExpandFileError(
            QStringLiteral("Le bloc « %1 » n'a pas de valeur « %2 » : la valeur « %3 » n'a pas été "
                           "écrite.")
                .arg(BlockDescription(), Name, value));
    }
    return no;
}

QString TOrvCustomExpandFile::ValueLine(const QString& Name, const QString& value) const
{
    // Only the name is quoted, never the value: Cap and 12 give "Cap"=12 when FNameHaveQuotes is
    // set, otherwise Cap=12.
    return (FNameHaveQuotes ? u'"' + Name + u'"' : Name) + u'=' + value;
}

void TOrvCustomExpandFile::AddValue(const QString& Name, const QString& value)
{
    slBlok.Add(ValueLine(Name, value));
}

void TOrvCustomExpandFile::AddValue(const QString& Name, double Value, int nbDig)
{
    AddValue(Name, FormatNumPoint(15, nbDig, false, Value));
}

// In a block of 5 lines the numbers 0 to 5 are accepted, 5 meaning after the last line, and 6
// throws.
void TOrvCustomExpandFile::CheckInsertLine(int no, const QString& value) const
{
    // The block's end is a place to insert at, past it is none.
    if (no < 0 || no > NbLinesBlok()) {
        throw EExpandFileError(
            QStringLiteral("La ligne %1 n'existe pas dans le bloc « %2 » (%3 lignes) : « %4 » n'a pas "
                           "été inséré.")
                .arg(no)
                .arg(BlockDescription())
                .arg(NbLinesBlok())
                .arg(value));
    }
}

void TOrvCustomExpandFile::InsertValue(int no, const QString& Value)
{
    CheckInsertLine(no, Value);
    slBlok.Insert(no, Value);
}

void TOrvCustomExpandFile::InsertValue(int no, const QString& Name, const QString& Value)
{
    InsertValue(no, Name + u'=' + Value);
}

void TOrvCustomExpandFile::InsertValue(int no, const TStringList& Value)
{
    // One check before the first insertion is enough, since the block only grows in the loop. An
    // empty list has its line number checked too, with an empty text in the message.
    CheckInsertLine(no, Value.Count() > 0 ? Value[0] : QString());
    for (int i = 0; i < Value.Count(); ++i)
        slBlok.Insert(no + i, Value[i]);
}

void TOrvCustomExpandFile::DeleteValue(int no, int nb)
{
    // A negative number, such as that of a failed search, deletes nothing.
    if (no < 0 || no >= NbLinesBlok() || nb == 0)
        return;
    const int first = nb > 0 ? no : std::max(0, no + nb + 1);
    const int last = nb > 0 ? std::min(NbLinesBlok() - 1, no + nb - 1) : no;
    // Going from the last line down keeps the numbers of the lines still to be deleted valid.
    for (int i = last; i >= first; --i)
        slBlok.Delete(i);
}

void TOrvCustomExpandFile::DeleteValue(const QString& Value, int nb)
{
    DeleteValue(FindValue(Value), nb);
}

// Keeps what stands before the first "=" and replaces all that follows: with value 9, "A=1=2"
// becomes "A=9". A line without "=" is taken whole as the name, so "A" becomes "A=9" too.
void TOrvCustomExpandFile::SetValue(int No, const QString& value)
{
    CheckLine(No, value);
    const QString& line = slBlok[No];
    const qsizetype equals = line.indexOf(u'=');
    slBlok.SetStrings(No, (equals < 0 ? line : line.left(equals)) + u'=' + value);
}

void TOrvCustomExpandFile::SetValue(int No, int idex, const QString& value)
{
    CheckLine(No, value);
    // The value is a comma-separated list and idex counts its items from 0: with idex 1 and value
    // 9, "1,2,3" becomes "1,9,3". An idex outside the list leaves the line alone without an error,
    // unlike a bad line number.
    QStringList items = GetValue(No).split(u',');
    if (idex < 0 || idex >= items.size())
        return;
    items[idex] = value;
    SetValue(No, items.join(u','));
}

void TOrvCustomExpandFile::SetValue(const QString& Name, const QString& value)
{
    SetValue(LineOfName(Name, value), value);
}

void TOrvCustomExpandFile::SetValue(const QString& Name1, int idex, const QString& value)
{
    SetValue(LineOfName(Name1, value), idex, value);
}

void TOrvCustomExpandFile::SetValue(int No, double Value, int nbDig)
{
    SetValue(No, FormatNumPoint(15, nbDig, false, Value));
}

void TOrvCustomExpandFile::SetValue(const QString& Name, double Value, int nbDig)
{
    SetValue(Name, FormatNumPoint(15, nbDig, false, Value));
}

// Returns whether OldValue was found, even if NewValue is the same text.
bool TOrvCustomExpandFile::ChangeValue(const QString& OldValue, const QString& NewValue)
{
    const int no = FindValue(OldValue);
    if (no >= 0)
        SetValue(no, NewValue);
    return no >= 0;
}

// Writing blocks back into the file -------------------------------------------

void TOrvCustomExpandFile::CheckBlockNumber(int No) const
{
    if (No < -1 || No >= NbBlocks()) {
        throw EExpandFileError(
            QStringLiteral("Le bloc %1 n'existe pas (le fichier en compte %2).").arg(No).arg(NbBlocks()));
    }
}

void TOrvCustomExpandFile::ModifBlock(int No)
{
    CheckBlockNumber(No);
    if (No == -1)
        return;
    // The lines are counted against the room before the first one is written, so a block that is
    // too long leaves slFile as it was.
    const TStringList lines = BlockLinesInPlace();
    const int first = BegBlk[static_cast<size_t>(No)];
    const int last = std::min(EndBlk[static_cast<size_t>(No)], slFile.Count() - 1);
    const int room = std::max(0, last - first + 1);
    // The lines after the block belong to the next one.
    if (lines.Count() > room) {
        throw EExpandFileError(
            QStringLiteral("Le bloc « %1 » compte maintenant %2 lignes et n'a place que pour %3 "
                           "dans le fichier : il n'a pas été écrit.")
                .arg(slList[No])
                .arg(lines.Count())
                .arg(room));
    }
    // The file keeps its line count, so the blocks that follow stay where BegBlk and EndBlk say. A
    // block of 3 lines in a room of 5 leaves two empty lines at its end.
    for (int i = 0; i < room; ++i)
        slFile.SetStrings(first + i, i < lines.Count() ? lines[i] : QString());
}

void TOrvCustomExpandFile::ModifBlock()
{
    ModifBlock(FNoBlok);
}

void TOrvCustomExpandFile::DeleteBlock(int No)
{
    CheckBlockNumber(No);
    if (No == -1)
        return;
    const int first = BegBlk[static_cast<size_t>(No)];
    const int last = std::min(EndBlk[static_cast<size_t>(No)], slFile.Count() - 1);
    // The block is marked as deleted, not removed, so no line number moves. With "!" as FDelStrg
    // its first line would start with "!@ " and the others with "! ".
    for (int i = std::max(first, 0); i <= last; ++i) {
        const QString prefix = FDelStrg + (i == first ? QStringLiteral("@ ") : QStringLiteral(" "));
        slFile.SetStrings(i, prefix + slFile[i]);
    }
}

void TOrvCustomExpandFile::DeleteBlock(const QString& BlkName)
{
    DeleteBlock(FindBlock(BlkName, QString()));
}

void TOrvCustomExpandFile::DeleteBlock(const QString& BlkName, const QString& TitleName)
{
    DeleteBlock(FindBlock(BlkName, TitleName));
}

void TOrvCustomExpandFile::DeleteBlock()
{
    DeleteBlock(FNoBlok);
}

void TOrvCustomExpandFile::DeleteBlock(const TStringList& sl, int no)
{
    // Without a number nothing is deleted; an unmatched list is no error here.
    if (const std::optional<int> number = FoundBlockNumber(sl, no))
        DeleteBlock(*number);
}

void TOrvCustomExpandFile::DeleteBlockOfValue(int No)
{
    // The value at line No of the current block is itself the name of the block to delete.
    DeleteBlock(FindBlock(GetValue(No), QString()));
}

void TOrvCustomExpandFile::InsertBlock(int No, const TStringList& cStrings)
{
    CheckBlockNumber(No);
    if (No == -1)
        return;
    // The new lines go in front of block No, and the empty line added after them keeps them apart
    // from it.
    const int at = std::clamp(BegBlk[static_cast<size_t>(No)], 0, slFile.Count());
    for (int i = 0; i < cStrings.Count(); ++i)
        slFile.Insert(at + i, cStrings[i]);
    slFile.Insert(at + cStrings.Count(), QString());
}

void TOrvCustomExpandFile::InsertBlock(const TStringList& cStrings)
{
    InsertBlock(FNoBlok, cStrings);
}

void TOrvCustomExpandFile::InsertBlock(int No)
{
    const TStringList lines = slBlok;
    InsertBlock(No, lines);
}

void TOrvCustomExpandFile::AddBlock()
{
    // The empty line separates the new block from the last line of the file.
    slFile.Add(QString());
    slFile.AddStrings(BlockLines(false));
}

void TOrvCustomExpandFile::AddBlock(const QString& title)
{
    FTitleBlok = title;
    AddBlock();
}

void TOrvCustomExpandFile::ReplaceBlock(int No)
{
    // The old block stays in place as marked lines and the current one goes to the end of the
    // file, so it may be longer than the old one, which ModifBlock refuses. With -1 nothing is
    // marked and the block is still appended.
    DeleteBlock(No);
    AddBlock();
}

void TOrvCustomExpandFile::ReplaceBlock()
{
    ReplaceBlock(FNoBlok);
}

bool TOrvCustomExpandFile::FindGetChangeSaveBlock(const QString& Blkname, const QString& TitleName,
                                                  const QString& OldValue, const QString& NewValue)
{
    if (!FindAndGetBlock(Blkname, TitleName))
        return false;
    // The block is written back whether or not OldValue was found. A false result therefore means
    // either no such block or no such value.
    const bool changed = ChangeValue(OldValue, NewValue);
    ModifBlock();
    return changed;
}

bool TOrvCustomExpandFile::FindGetSetSaveBlock(const QString& Blkname, const QString& TitleName, int no,
                                               const QString& Value)
{
    if (!FindAndGetBlock(Blkname, TitleName))
        return false;
    // A line number outside the block throws here, before ModifBlock, so the file keeps its lines.
    SetValue(no, Value);
    ModifBlock();
    return true;
}

bool TOrvCustomExpandFile::FindGetSetSaveBlock(const QString& Blkname, const QString& TitleName,
                                               const QString& Name, const QString& Value)
{
    if (!FindAndGetBlock(Blkname, TitleName))
        return false;
    SetValue(Name, Value);
    ModifBlock();
    return true;
}
