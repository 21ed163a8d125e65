#pragma once

#include "framework/base/orv_exception.h"
#include "framework/base/string_list.h"
#include "framework/model/orv_object.h"
#include "framework/template/expand_file_lines.h"
#include "framework/template/tag_handler.h"
#include "framework/template/tag_value_list.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// An edit of a block-structured file that would damage it (a line outside
// the current block, a block written back over its neighbour), or a file
// that cannot be written.
class EExpandFileError : public EOrvException
{
public:
    using EOrvException::EOrvException;
};

// Edits a block-structured text file in place, such as an engine input
// file made of commands or objects with their value lines ("name = value").
//
// The file is loaded, a subclass indexes its blocks (extract), one block at
// a time is made current and its lines read and changed, then written back
// over its place in the file; blocks may be commented out, inserted, or
// appended. The class knows no file format: subclasses give the block index,
// the cleaning of lines and the formatting of blocks through the virtual
// hooks.
//
// Block edits in the file (ModifBlock, DeleteBlock, InsertBlock, AddBlock,
// ReplaceBlock) do not rebuild the block index; a caller that needs it calls
// extract again.
//
// A block entry of the index is "name=title", a name alone or a title
// alone; a title may end in "." and a section name ("SPACE.LOADS").
// A value line is cut at the first "=" outside a leading double-quoted
// part; name and value are trimmed and the name loses its double quotes.
class TOrvCustomExpandFile : public TOrvObject0
{
public:
    TOrvCustomExpandFile();
    ~TOrvCustomExpandFile() override;

    // Life cycle -----------------------------------------------------------
    // Loads the file GetFileName when it exists, then indexes its blocks.
    void Execute() override;
    // Takes a copy of the lines, then indexes their blocks. A subclass that
    // overrides extract() brings this one back with a using-declaration.
    void extract(const TStringList& cStrings);
    // extract, then block 0 made current.
    void LoadStrings(const TStringList& cStrings);
    // Writes the lines to GetFileName in the system code page (the engines
    // read nothing else), then empties the file lines, the block index and
    // the current block. Raises EExpandFileError when it cannot write.
    void Save();
    // One line per block: number, tab, first line, tab, last line, tab,
    // index entry. Raises EExpandFileError when it cannot write.
    void SaveList(const QString& Name) const;
    // Appends the lines as a new block with the entry cName=cTitle (cName
    // alone without a title, cTitle alone without a name).
    void AppendStrings(const TStringList& cStrings, const QString& cName, const QString& cTitle);

    // Properties -----------------------------------------------------------
    QString FileName() const { return GetFileName(); }
    void SetFileName(const QString& Value) { FFileName = Value; }
    const QString& DelStrg() const { return FDelStrg; }
    void SetDelStrg(const QString& Value) { FDelStrg = Value; }
    bool NameHaveQuotes() const { return FNameHaveQuotes; }
    void SetNameHaveQuotes(bool Value) { FNameHaveQuotes = Value; }
    int NoBlok() const { return FNoBlok; }
    const QString& TitleBlok() const { return FTitleBlok; }
    void SetTitleBlok(const QString& Value) { FTitleBlok = Value; }
    int NbLinesBlok() const { return slBlok.Count(); }
    int NbBlocks() const { return slList.Count(); }
    int NamesLengthBlok() const { return GetNamesLengthBlok(); }

    // Finding blocks -------------------------------------------------------
    // The index entry Blkname=TitleName (TitleName given and not Blkname),
    // else Blkname, compared without regard to case; -1 when none.
    virtual int FindBlock(const QString& Blkname, const QString& TitleName) const;
    bool ExistsBlock(const QString& Blkname, const QString& TitleName) const;
    // Blocks whose title is TitleName, or begins with the text before a "*"
    // of TitleName, as "name=block number" in file order; a block with a
    // section is listed as "section.name". With SectionName, only the
    // blocks of that section.
    TStringList FindBlocks(const QString& TitleName, const QString& SectionName) const;
    bool ExistsBlockType(const QString& TitleName) const;
    // The name of the first block of that title; empty when none.
    QString FindTitleBlock(const QString& TitleName) const;
    bool FindAndGetTitleBlock(const QString& TitleName);

    // Current block --------------------------------------------------------
    // Block no becomes current when it is one (else there is none); its
    // non-blank lines after its head, cleaned. Returns no.
    int GetBlock(int no);
    int GetBlock(const QString& Blkname, const QString& TitleName);
    // Entry no of a found-blocks list; -1 (nothing changed) when no is
    // outside the list or its value is not a number.
    int GetBlock(const TStringList& sl, int no);
    bool FindAndGetBlock(int no);
    bool FindAndGetBlock(const QString& Blkname, const QString& TitleName);
    void NextBlock();
    void NewBlock();
    // For every line, the block its value names (-1 for none); a single -1
    // for an empty block.
    void SetPtrBlok();
    void GetAndSetPtrBlock(int no);
    const std::vector<int>& PtrBlok() const { return FPtrBlok; }

    // Reading the current block --------------------------------------------
    QString GetName(int no) const;
    QString GetString(int no) const;
    // The first line of that exact name; -1 when none.
    int GetLineNo(const QString& ValueName) const;
    bool ValueNameExists(const QString& ValueName) const;
    QString GetValue(int No) const;
    QString GetValue(const QString& ValueName) const;
    // The value with every text of chars replaced by a blank, trimmed.
    QString GetValue(const QString& ValueName, const QStringList& chars) const;
    QString GetValueString(const QString& ValueName) const;
    // The value without "(", ")" and double quotes, split at ",".
    TStringList GetValues(const QString& ValueName) const;
    double GetFloat(const QString& ValueName, double defo) const;
    double GetFloat(int No, double defo) const;
    int GetInteger(const QString& ValueName) const;
    int GetInteger(int No) const;
    // Reads the file, not the current block: in block Blkname/TitleName,
    // from its second line on, the value of the first line whose name
    // contains ValueName; defoValue when none.
    QString GetValue(const QString& BlkName, const QString& ValueName, const QString& TitleName,
                     const QString& defoValue) const;
    // The first line whose value contains vValue; -1 when none.
    int FindValue(const QString& vValue) const;
    // The first line whose name contains vName, ignoring case; -1 when none.
    int FindValueName(const QString& vName) const;
    TStringList GetNamesValuesBlok() const;
    TStringList GetNamesValuesBlok(int no);
    TStringList GetNamesValuesBlok(const QString& Blkname, const QString& TitleName);
    TStringList GetStringsBlok() const;
    TStringList GetStringsBlok(int no);
    TStringList GetStringsBlok(const QString& Blkname, const QString& TitleName);
    // "title=name" for every line of the first block of each title, sorted,
    // without duplicates.
    TStringList GetPropertiesList();

    // Changing the current block -------------------------------------------
    void AddValue(const QString& Name, const QString& value);
    void AddValue(const QString& Name, double Value, int nbDig);
    // Inserts before line no (at the end when no is the block's line
    // count); any other no raises EExpandFileError and changes nothing.
    void InsertValue(int no, const QString& Value);
    void InsertValue(int no, const QString& Name, const QString& Value);
    void InsertValue(int no, const TStringList& Value);
    // nb > 0: nb lines from no on; nb < 0: the -nb lines that end at no;
    // never past the block.
    void DeleteValue(int no, int nb);
    void DeleteValue(const QString& Value, int nb);
    // Line No keeps its text before "=" and gets value after it. A line
    // outside the block raises EExpandFileError and changes nothing.
    void SetValue(int No, const QString& value);
    // Item idex of the comma-separated value; nothing when there is no
    // such item.
    void SetValue(int No, int idex, const QString& value);
    void SetValue(const QString& Name, const QString& value);
    void SetValue(const QString& Name1, int idex, const QString& value);
    void SetValue(int No, double Value, int nbDig);
    void SetValue(const QString& Name, double Value, int nbDig);
    // SetValue of the first line whose value contains OldValue; false when
    // there is none.
    bool ChangeValue(const QString& OldValue, const QString& NewValue);

    // Writing blocks back into the file (block -1: nothing) ---------------
    // Writes the current block over the lines of block No, emptying the
    // rest of them. A block grown beyond those lines raises
    // EExpandFileError and changes nothing (ReplaceBlock writes it anew).
    void ModifBlock(int No);
    void ModifBlock();
    // Comments block No out: DelStrg "@ " before its first line, DelStrg
    // and a blank before every other.
    void DeleteBlock(int No);
    void DeleteBlock(const QString& BlkName);
    void DeleteBlock(const QString& BlkName, const QString& TitleName);
    void DeleteBlock();
    void DeleteBlock(const TStringList& sl, int no);
    void DeleteBlockOfValue(int No);
    // The lines and one empty line before the first line of block No.
    void InsertBlock(int No, const TStringList& cStrings);
    void InsertBlock(const TStringList& cStrings);
    void InsertBlock(int No);
    // An empty line and the current block at the end of the file.
    void AddBlock();
    void AddBlock(const QString& title);
    void ReplaceBlock(int No);
    void ReplaceBlock();
    bool FindGetChangeSaveBlock(const QString& Blkname, const QString& TitleName, const QString& OldValue,
                                const QString& NewValue);
    bool FindGetSetSaveBlock(const QString& Blkname, const QString& TitleName, int no, const QString& Value);
    bool FindGetSetSaveBlock(const QString& Blkname, const QString& TitleName, const QString& Name,
                             const QString& Value);

    // Template blocks ------------------------------------------------------
    // The values of the template tags: a name (compared without regard to
    // case) gets its new value, an empty text deletes it, a new name is
    // appended.
    void AddListVal(const QString& name, const QString& value);
    void AddListVal(const QString& name, int value);
    void AddListVal(const QString& name, double value, int nbdig);
    void ClearList() { FListVal.Clear(); }
    const TTagValueList& ListVal() const { return FListVal; }
    // Expands the tags of the current block's lines and of its title with
    // the reduced tag language (values, CV, TEST, TSTV, TST2V, LK, MIN,
    // MAX; no library). Parameters keep their double quotes, which the
    // engine files need around names. Raises ETagDecodeError on a bad "%"
    // escape.
    void ExpandBlockTags();
    // ExpandBlockTags, then appends to the file an empty line (HaveTitle)
    // and the block, left open for what follows unless EndSection.
    void AddBlockPP(bool HaveTitle, bool EndSection);

    // Hooks of the file formats --------------------------------------------
    virtual QString GetFileName() const { return FFileName; }
    virtual void SetBlockTitle(int index, const QString& Title);
    virtual QString CleanLine(const QString& line) const;
    // How many leading lines of a block are its head (not value lines);
    // may set TitleBlok.
    virtual int ReadBlockHead(const QString& line);
    // The current block formatted for writing; Continued: continued by
    // what follows rather than closed.
    virtual TStringList BlockLines(bool Continued) const;
    // The current block as ModifBlock writes it over a block's own lines:
    // BlockLines, less what a format keeps above a block (its title
    // comment), which stays where it stands.
    virtual TStringList BlockLinesInPlace() const { return BlockLines(false); }
    virtual int GetNamesLengthBlok() const;
    // Builds the block index from the file lines.
    virtual void extract();
    virtual QString GetInfoBlok() const { return QString(); }

protected:
    // Line no of the current block cut as GetName and GetValue cut it, as
    // views into the line; both empty outside the block.
    void SplitBlockLine(int no, QStringView& Name, QStringView& Value) const;
    // Adds an entry to the block index with its line range.
    void AddBlockIndex(const QString& entry, int first, int last);
    // The text with its template tags expanded as ExpandBlockTags does.
    QString ExpandTags(const QString& Text) { return FPP.Expand(Text); }

    TExpandFileLines slFile;
    TStringList slList;
    std::vector<int> BegBlk;
    std::vector<int> EndBlk;
    TStringList slBlok;
    int FNoBlok = -1;
    QString FTitleBlok;
    std::vector<int> FPtrBlok;
    QString FFileName;
    QString FDelStrg;
    bool FNameHaveQuotes = false;

private:
    TTagValueList FListVal;
    TTagHandler FPP{FListVal};

    // The block number entry no of a found-blocks list names.
    static std::optional<int> FoundBlockNumber(const TStringList& sl, int no);
    void CheckBlockNumber(int No) const;
    void CheckLine(int No, const QString& value) const;
    void CheckInsertLine(int no, const QString& value) const;
    // The line FindValueName finds; raises EExpandFileError when none.
    int LineOfName(const QString& Name, const QString& value) const;
    QString BlockDescription() const;
    QString ValueLine(const QString& Name, const QString& value) const;
};
