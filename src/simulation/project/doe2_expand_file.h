#pragma once

#include "simulation/project/input_expand_file.h"

#include <span>

// A DOE-2 or DOE-2.2 input text: one block per command. A command begins
// at a line that is neither blank nor a "$" comment and ends at its first
// line of ".." alone, or on its head line when that line ends with "..".
// A block is named by its head ("NAME=COMMAND", quotes left out) followed
// by "." and the section of the last "INPUT section" line ("SPACE.LOADS");
// an "INPUT" line itself has no section. A "$" comment on one of the two
// lines above a head is the block's title.
class TOrvDoe2ExpandFile : public TOrvInputExpandFile
{
public:
    TOrvDoe2ExpandFile(TOrvCustomCalculation* Calculation, const TStringList& Lines);

    using TOrvCustomExpandFile::extract;

    // The trimmed line; a value line as "name = value".
    QString CleanLine(const QString& line) const override;
    // The head line is a value line of the block; the title is read.
    int ReadBlockHead(const QString& line) override;
    // The block in the engine's layout: its title comment, then its lines
    // with their names padded to one width and the lines without "="
    // indented past them, but the last (its "..").
    TStringList BlockLines(bool Continued) const override;
    // The same without the title comment, which stands above the block.
    TStringList BlockLinesInPlace() const override;
    // The longest name among the block's value lines after its head.
    int GetNamesLengthBlok() const override;
    void extract() override;
    // The text of a "$" comment on one of the two lines above the current
    // block's head, the upper one first, at most 80 characters; empty
    // without a current block.
    QString GetInfoBlok() const override;

    // The lines, in any block, whose value is Name.
    int FindReferences(const QString& Name) const;
    // The same; each of the first Items.size() of them is also stored as
    // block number × 100 + its line in the block, in block order.
    int FindReferences(const QString& Name, std::span<int> Items) const;

private:
    TStringList FormatLines(bool WithTitle) const;
};
