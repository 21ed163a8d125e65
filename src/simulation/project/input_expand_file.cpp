/*
 * Fills a tag-expanding text from named sections of the engine library. Each section operation
 * goes through SectionLines, which puts the calculation's prefix before the name and answers false
 * when the library has no such section, so that the text built so far stays as it was. GetSection,
 * GetSectionPP and AppendSection work on the current block, slBlok; AddStrings and AddStringsPP
 * write straight to slFile; AddSection fills a block and then adds it to the file.
 */
#include "simulation/project/input_expand_file.h"

#include "simulation/model/global_input_files.h"
#include "simulation/project/sim_calculation.h"

namespace
{

bool IsBlank(const QString& line)
{
    return line.trimmed().isEmpty();
}

}  // namespace

TOrvInputExpandFile::TOrvInputExpandFile(TOrvCustomCalculation* cCalculation, TUnindexed)
    : FCalculation(cCalculation)
{
    SetDelStrg(QStringLiteral("$"));
}

TOrvInputExpandFile::TOrvInputExpandFile(TOrvCustomCalculation* cCalculation)
    : TOrvInputExpandFile(cCalculation, QString())
{
}

TOrvInputExpandFile::TOrvInputExpandFile(TOrvCustomCalculation* cCalculation, const QString& cFileName)
    : TOrvInputExpandFile(cCalculation, TUnindexed{})
{
    SetFileName(cFileName);
    // Qualified so that the base version runs: a derived grammar is not yet constructed at this
    // point and indexes for itself.
    TOrvCustomExpandFile::Execute();
}

TOrvInputExpandFile::TOrvInputExpandFile(TOrvCustomCalculation* cCalculation, const TStringList& cStrings)
    : TOrvInputExpandFile(cCalculation, TUnindexed{})
{
    TOrvCustomExpandFile::extract(cStrings);
}

bool TOrvInputExpandFile::SectionLines(const QString& SectionName, TStringList& Lines) const
{
    const QString name = (FCalculation != nullptr ? FCalculation->Abrev() : QString()) + SectionName;
    const TOrvInputFile& library = EngineInputFile();
    if (!library.SectionExists(name))
        return false;
    Lines = library.GetStrings(name);
    return true;
}

bool TOrvInputExpandFile::GetSection(const QString& SectionName, bool NoTitle)
{
    TStringList lines;
    // An existing but empty section also answers false, and does so before NewBlock, so the
    // current block is not replaced.
    if (!SectionLines(SectionName, lines) || lines.IsEmpty())
        return false;
    NewBlock();
    // With NoTitle the head counts as already read, so the first non-blank line goes into the
    // block like the others.
    bool headRead = NoTitle;
    for (const QString& line : lines.Lines()) {
        if (IsBlank(line))
            continue;
        if (!headRead) {
            ReadBlockHead(line);
            headRead = true;
            continue;
        }
        slBlok.Add(CleanLine(line));
    }
    return true;
}

bool TOrvInputExpandFile::GetSectionPP(const QString& SectionName)
{
    if (!GetSection(SectionName, true))
        return false;
    ExpandBlockTags();
    return true;
}

bool TOrvInputExpandFile::AddSection(const QString& SectionName, bool NoTitle)
{
    if (!GetSection(SectionName, NoTitle))
        return false;
    AddBlock();
    return true;
}

bool TOrvInputExpandFile::AppendSection(const QString& SectionName)
{
    TStringList lines;
    if (!SectionLines(SectionName, lines))
        return false;
    for (const QString& line : lines.Lines()) {
        if (!IsBlank(line))
            slBlok.Add(CleanLine(line));
    }
    return !lines.IsEmpty();
}

bool TOrvInputExpandFile::AddStrings(const QString& SectionName)
{
    TStringList lines;
    if (!SectionLines(SectionName, lines))
        return false;
    slFile.Add(QString());
    slFile.AddStrings(lines);
    return true;
}

bool TOrvInputExpandFile::AddStringsPP(const QString& SectionName, bool Trimm)
{
    TStringList lines;
    if (!SectionLines(SectionName, lines))
        return false;
    TStringList expanded;
    // The text is expanded as a whole and split again, so a tag's value may bring several lines,
    // and Trimm judges blankness after expansion: a line that held only a tag with an empty value
    // is dropped.
    expanded.SetText(ExpandTags(lines.Text()));
    slFile.Add(QString());
    for (const QString& line : expanded.Lines()) {
        if (!Trimm || !IsBlank(line))
            slFile.Add(line);
    }
    return true;
}
