/*
 * Collects named values as text in FListVal and appends the current block to the file's lines once
 * FPP has expanded its text and title.
 */
#include "framework/template/expand_file.h"

#include "framework/base/number_text.h"

void TOrvCustomExpandFile::AddListVal(const QString& name, const QString& value)
{
    FListVal.SetValues(name, value);
}

void TOrvCustomExpandFile::AddListVal(const QString& name, int value)
{
    AddListVal(name, QString::number(value));
}

void TOrvCustomExpandFile::AddListVal(const QString& name, double value, int nbdig)
{
    AddListVal(name, FormatNumPoint(15, nbdig, false, value));
}

void TOrvCustomExpandFile::ExpandBlockTags()
{
    // The expanded text replaces slBlok, so the tags are gone from the block afterwards.
    slBlok.SetText(FPP.Expand(slBlok.Text()));
    FTitleBlok = FPP.Expand(FTitleBlok);
}

void TOrvCustomExpandFile::AddBlockPP(bool HaveTitle, bool EndSection)
{
    ExpandBlockTags();
    if (HaveTitle)
        slFile.Add(QString());
    slFile.AddStrings(BlockLines(!EndSection));
}
